// A share in percent as the user writes it.
#pragma once

#include <string>

namespace messages {

// "5", "7.5", "2.25": to hundredths, without trailing zeros.
std::string PercentText(double percent);

// The share as exactly as it was given: the fewest digits that read back as
// the same number ("45.0001", "1e+300"), never rounded to hundredths.
std::string ExactPercentText(double percent);

}  // namespace messages
