// The console program's fixed Hungarian texts: the help and the guidance
// printed under each output section.
#pragma once

namespace cli {


void printHelp();
void printMarginRecommendations();
void printIcoInfo();
void printFaviconInfo();
void printWizardImageInfo();
void printWizardSmallImageInfo();

}  // namespace cli
