#include "messages/sentence_case.h"

namespace messages {

std::string Capitalised(const std::string& text) {
  std::string result = text;
  if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') result[0] = static_cast<char>(result[0] - 'a' + 'A');
  return result;
}

}  // namespace messages
