/*
 * Reads a command line against a table from option name to a typed target pointer or a setter
 * function. Parse copies the arguments and has ParseOne take one option at a time, moving next_
 * forward, until a positional argument, "--", the end or an error; the rest is what Args returns.
 * Flags and the usage hook have to be registered before Parse. Values are written as they are
 * read, so options before a rejected one keep their new values, and a repeated option ends with
 * its last value.
 */
#include "cli/flags.h"

#include <cstddef>
#include <utility>

#include "cli/go_strconv.h"

namespace cli {

FlagSet::FlagSet(std::function<void(std::string_view)> error_output) : error_output_(std::move(error_output)) {}

void FlagSet::Bool(const std::string& name, bool* target, bool default_value) {
  *target = default_value;
  // Registering a name again replaces its earlier target, whatever its kind.
  flags_.insert_or_assign(name, target);
}

void FlagSet::Int64(const std::string& name, int64_t* target, int64_t default_value) {
  *target = default_value;
  flags_.insert_or_assign(name, target);
}

void FlagSet::String(const std::string& name, std::string* target, const std::string& default_value) {
  *target = default_value;
  flags_.insert_or_assign(name, target);
}

void FlagSet::Func(const std::string& name, Setter set) { flags_.insert_or_assign(name, std::move(set)); }

void FlagSet::SetUsage(std::function<void()> usage) { usage_ = std::move(usage); }

const std::vector<std::string>& FlagSet::Args() const { return args_; }

bool FlagSet::Parse(const std::vector<std::string>& args) {
  args_ = args;
  next_ = 0;
  Step step = Step::kParsedFlag;
  while (step == Step::kParsedFlag) step = ParseOne();
  // The options taken go in one erase, not one at a time from the front:
  // the parse stays linear in the number of arguments.
  args_.erase(args_.begin(), args_.begin() + static_cast<std::ptrdiff_t>(next_));
  next_ = 0;
  return step == Step::kDone;
}

void FlagSet::Fail(const std::string& line) {
  if (error_output_) error_output_(line + "\n");
  if (usage_) usage_();
}

// Takes the option at next_, or reports that the options are over.
FlagSet::Step FlagSet::ParseOne() {
  if (next_ == args_.size()) return Step::kDone;
  const std::string& arg = args_[next_];
  if (arg.size() < 2 || arg[0] != '-') return Step::kDone;  // positional, or a lone "-"
  size_t dashes = 1;
  if (arg[1] == '-') {
    dashes = 2;
    if (arg.size() == 2) {  // "--" ends the options and is dropped
      ++next_;
      return Step::kDone;
    }
  }
  // One or two dashes are gone here, so a dash still in front, as in "---x", is a syntax error.
  std::string name = arg.substr(dashes);
  if (name.empty() || name[0] == '-' || name[0] == '=') {
    Fail("bad flag syntax: " + arg);
    return Step::kFailed;
  }
  // Counted before the lookup, so an unknown option is also gone from Args after the failure.
  ++next_;

  bool has_value = false;
  std::string value;
  // Splits at the first equals sign only: "output=a=b" gives the name "output" and the value
  // "a=b". "-output=" has a value, an empty one, and so does not take the next argument.
  if (size_t equals = name.find('=', 1); equals != std::string::npos) {
    value = name.substr(equals + 1);
    name.resize(equals);
    has_value = true;
  }

  auto found = flags_.find(name);
  if (found == flags_.end()) {
    Fail("flag provided but not defined: -" + name);
    return Step::kFailed;
  }
  const Target& flag = found->second;

  if (bool* const* target = std::get_if<bool*>(&flag)) {
    // A boolean takes no separate argument, only an optional "=value".
    bool parsed = true;
    if (has_value && !ParseBool(value, &parsed)) {
      Fail("invalid boolean value " + Quote(value) + " for -" + name + ": parse error");
      return Step::kFailed;
    }
    **target = parsed;
    return Step::kParsedFlag;
  }

  if (!has_value) {
    if (next_ == args_.size()) {
      Fail("flag needs an argument: -" + name);
      return Step::kFailed;
    }
    value = args_[next_++];  // taken even when it begins with a dash
  }
  return SetValue(name, flag, value) ? Step::kParsedFlag : Step::kFailed;
}

bool FlagSet::SetValue(const std::string& name, const Target& flag, const std::string& value) {
  if (std::string* const* target = std::get_if<std::string*>(&flag)) {
    **target = value;
    return true;
  }
  if (const Setter* set = std::get_if<Setter>(&flag)) {
    if (const std::optional<std::string> reason = (*set)(value)) {
      Fail("invalid value " + Quote(value) + " for flag -" + name + ": " + *reason);
      return false;
    }
    return true;
  }
  // Only the integer kind is left here: ParseOne deals with booleans before calling, and the two
  // branches above return.
  const std::variant<int64_t, NumberError> number = ParseInt64(value);
  if (const NumberError* error = std::get_if<NumberError>(&number)) {
    Fail("invalid value " + Quote(value) + " for flag -" + name + ": " + NumberErrorText(*error));
    return false;
  }
  *std::get<int64_t*>(flag) = std::get<int64_t>(number);
  return true;
}

}  // namespace cli
