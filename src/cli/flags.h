// Command-line option parser in the manner of Go's `flag` package: single- or
// double-dash options, "-name=value" or "-name value", booleans set by their
// name alone, parsing that stops at the first positional argument, and one
// error line plus a call of the usage hook on a rejected command line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

class FlagSet {
 public:
  // error_output receives the parser's one error line, with its trailing "\n".
  explicit FlagSet(std::function<void(std::string_view)> error_output);

  // Registering a flag sets *target to the default value. The target must
  // outlive the FlagSet. Names are given without dashes.
  void Bool(const std::string& name, bool* target, bool default_value);
  void Int64(const std::string& name, int64_t* target, int64_t default_value);
  void String(const std::string& name, std::string* target, const std::string& default_value);

  // A flag whose value `set` reads: it returns nothing when it took the
  // value, else the reason ("parse error"), which makes the parser's
  // "invalid value %q for flag -%s: %v" line.
  void Func(const std::string& name, std::function<std::optional<std::string>(const std::string&)> set);

  // Called after an error line. The parser prints no listing of its own.
  void SetUsage(std::function<void()> usage);

  // Parses args (without the program name). On a rejected command line it
  // writes one error line, calls the usage hook and returns false; the caller
  // is expected to exit with status 2.
  bool Parse(const std::vector<std::string>& args);

  // The positional arguments left after parsing.
  const std::vector<std::string>& Args() const;

 private:
  using Setter = std::function<std::optional<std::string>(const std::string&)>;
  using Target = std::variant<bool*, int64_t*, std::string*, Setter>;
  enum class Step { kParsedFlag, kDone, kFailed };

  Step ParseOne();
  bool SetValue(const std::string& name, const Target& flag, const std::string& value);
  void Fail(const std::string& line);

  std::function<void(std::string_view)> error_output_;
  std::function<void()> usage_;
  std::map<std::string, Target, std::less<>> flags_;
  std::vector<std::string> args_;
  size_t next_ = 0;  // the first argument not yet parsed, while Parse() runs
};

}  // namespace cli
