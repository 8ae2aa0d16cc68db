// A share in percent as the user writes it.
#pragma once

#include <string>

namespace messages {

// "5", "7.5", "2.25": to hundredths, without trailing zeros.
std::string PercentText(double percent);

}  // namespace messages
