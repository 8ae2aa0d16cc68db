// The console program's help, and the guidance it shares with the report's
// sections.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace messages {

// "Használat: orvik [opciók] <forrásfájl.svg|png|ico>": in the help and
// after a command line without a source.
std::string UsageLine();

// The help, line by line, for the program of `version`: the product title,
// what it makes, the usage, "Opciók:" and `option_lines` under it (the
// option table as the help lists it), examples, margin recommendations and
// requirements.
std::vector<std::string> HelpLines(std::string_view version, const std::vector<std::string>& option_lines);

// "  Ajánlott margók a kép típusa szerint:" and a line for each kind of
// picture: in the help, and under the report's trim heading.
std::vector<std::string> MarginRecommendations();

}  // namespace messages
