// The console program's fixed Hungarian texts: the help and the guidance
// printed under each output section.
#pragma once

#include <string_view>

namespace cli {

// The usage line, in the help and after a command line without a source.
inline constexpr std::string_view kUsageLine = "Használat: orvik [opciók] <forrásfájl.svg|png|ico>";

void printHelp();
void printMarginRecommendations();
void printIcoInfo();
void printFaviconInfo();
void printWizardImageInfo();
void printWizardSmallImageInfo();

}  // namespace cli
