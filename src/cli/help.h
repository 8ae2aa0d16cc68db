// The console program's fixed Hungarian texts: the help and the guidance
// printed under each output section.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace cli {

// The usage line, in the help and after a command line without a source.
inline constexpr std::string_view kUsageLine = "Használat: orvik [opciók] <forrásfájl.svg|png|ico>";

void printHelp();
void printMarginRecommendations();
// The application icon section's lines, its sizes as the run makes them.
void printIcoInfo(std::span<const int64_t> sizes);
void printFaviconInfo();
void printWizardImageInfo();
void printWizardSmallImageInfo();

}  // namespace cli
