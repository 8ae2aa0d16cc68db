// The sentences of the warnings a run gives before its outputs.
#pragma once

#include <string>

#include "pipeline/reporter.h"

namespace messages {

// The sentence of a warning: the small source ("Figyelem: a forráskép
// (32x32) kisebb a legnagyobb kimenetnél (328x628); a nagy képek
// elmosódottak lesznek."), ImageMagick's own SVG drawing, the first image of
// several, or a picture that fades on the dark page ("Figyelem: a kép alig
// látszik az Inno Setup sötét oldalán: csak 4%-a válik el a háttértől; " +
// `how_to_give_dark_source` + "."), where the program tells its own way to a
// dark source (HowToGiveDarkSource).
std::string Warning(const pipeline::RunWarning& warning, const std::string& how_to_give_dark_source);

}  // namespace messages
