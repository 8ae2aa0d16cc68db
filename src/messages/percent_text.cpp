#include "messages/percent_text.h"

#include <cmath>
#include <cstdint>

namespace messages {

std::string PercentText(double percent) {
  const int64_t hundredths = std::llround(percent * 100);
  std::string text = std::to_string(hundredths / 100);
  const int64_t fraction = hundredths % 100;
  if (fraction != 0)
    text += fraction % 10 == 0 ? "." + std::to_string(fraction / 10)
                               : (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
  return text;
}

}  // namespace messages
