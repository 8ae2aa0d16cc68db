// The sentences of the warnings a run gives before its outputs.
#pragma once

#include <string>

#include "messages/voice.h"
#include "pipeline/reporter.h"

namespace messages {

// The sentence of a warning: the small source ("Figyelem: a forráskép
// (32x32) kisebb a legnagyobb kimenetnél (328x628); a nagy képek
// elmosódottak lesznek."), ImageMagick's own SVG drawing, the first image of
// several, or a picture that fades on the dark page ("Figyelem: a kép alig
// látszik az Inno Setup sötét oldalán: csak 4%-a válik el a háttértől; " +
// HowToGiveDarkSource + "."), a dark source or the wizard pictures that fade
// on their page, BMP pictures of one colour, and the hint on a default
// margin too large for a small picture; each in the words of `voice`.
std::string Warning(const pipeline::RunWarning& warning, Voice voice);

}  // namespace messages
