/*
 * Writes a percentage either rounded to hundredths or with as many digits as it takes to read the
 * same number back.
 */
#include "messages/percent_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace messages {

std::string PercentText(double percent) {
  // Whole hundredths avoid binary fractions: 2.25 becomes 225, then 2 and 25.
  const int64_t hundredths = std::llround(percent * 100);
  std::string text = std::to_string(hundredths / 100);
  const int64_t fraction = hundredths % 100;
  if (fraction != 0)
    text += fraction % 10 == 0 ? "." + std::to_string(fraction / 10)
                               : (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
  return text;
}

std::string ExactPercentText(double percent) {
  char text[64];
  // The negated test also sends NaN here.
  if (!(std::fabs(percent) < 1e15)) {  // beyond whole digits: the exponent form
    // Seventeen significant digits are enough for a double to survive the round trip.
    for (int digits = 1; digits <= 17; ++digits) {
      std::snprintf(text, sizeof text, "%.*g", digits, percent);
      if (std::strtod(text, nullptr) == percent) break;
    }
    return text;
  }
  for (int decimals = 0; decimals <= 17; ++decimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, percent);
    if (std::strtod(text, nullptr) == percent) break;
  }
  return text;
}

}  // namespace messages
