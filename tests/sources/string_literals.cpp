#include "string_literals.h"

namespace source_checks {
namespace {

bool IsIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Reads the literal that starts at `at` (its opening quote) up to its
// closing `quote`, escapes skipped; returns the position after it.
size_t SkipQuoted(std::string_view source, size_t at, char quote, std::string* text) {
  size_t pos = at + 1;
  while (pos < source.size() && source[pos] != quote && source[pos] != '\n') {
    const size_t length = source[pos] == '\\' && pos + 1 < source.size() ? 2 : 1;
    if (text != nullptr) text->append(source.substr(pos, length));
    pos += length;
  }
  return pos < source.size() ? pos + 1 : pos;
}

// The identifier or number that ends right before `at`: a literal's prefix
// (u8, u, U, L, R and their mixes) or a number a digit separator stands in.
std::string_view TokenBefore(std::string_view source, size_t at) {
  size_t start = at;
  while (start > 0 && IsIdentifierChar(source[start - 1])) --start;
  return source.substr(start, at - start);
}

}  // namespace

std::vector<StringLiteral> StringLiterals(std::string_view source) {
  std::vector<StringLiteral> literals;
  int line = 1;
  const auto count_lines = [&](size_t from, size_t to) {
    for (size_t i = from; i < to && i < source.size(); ++i) line += source[i] == '\n';
  };
  size_t pos = 0;
  while (pos < source.size()) {
    const char c = source[pos];
    if (source.substr(pos, 2) == "//") {
      const size_t end = source.find('\n', pos);
      pos = end == std::string_view::npos ? source.size() : end;
    } else if (source.substr(pos, 2) == "/*") {
      const size_t end = source.find("*/", pos + 2);
      const size_t after = end == std::string_view::npos ? source.size() : end + 2;
      count_lines(pos, after);
      pos = after;
    } else if (c == '"') {
      const std::string_view prefix = TokenBefore(source, pos);
      StringLiteral literal{line, ""};
      if (!prefix.empty() && prefix.back() == 'R') {
        // R"delimiter( ... )delimiter"
        const size_t open = source.find('(', pos);
        const std::string closing = ")" + std::string(source.substr(pos + 1, open - pos - 1)) + "\"";
        const size_t end = source.find(closing, open);
        const size_t stop = end == std::string_view::npos ? source.size() : end;
        literal.text = std::string(source.substr(open + 1, stop - open - 1));
        const size_t after = end == std::string_view::npos ? source.size() : end + closing.size();
        count_lines(pos, after);
        pos = after;
      } else {
        pos = SkipQuoted(source, pos, '"', &literal.text);
      }
      literals.push_back(std::move(literal));
    } else if (c == '\'') {
      const std::string_view before = TokenBefore(source, pos);
      const bool separator = !before.empty() && before.front() >= '0' && before.front() <= '9';
      pos = separator ? pos + 1 : SkipQuoted(source, pos, '\'', nullptr);
    } else {
      line += c == '\n';
      ++pos;
    }
  }
  return literals;
}

}  // namespace source_checks
