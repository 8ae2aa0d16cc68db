/*
 * Checks whole warning texts, built from hand-set values, in one or both voices. The numbers are
 * chosen, not measured, so the tests cover the wording and the place of each value but not when a
 * warning is given.
 */
#include "messages/warnings.h"

#include <gtest/gtest.h>

namespace messages {
namespace {

TEST(WarningsTest, EachKind) {
  // Width and height differ in both sizes, so a swap of the two, or of source and output, would
  // show.
  EXPECT_EQ(Warning(pipeline::warning::SmallSource{.source_width = 32,
                                                   .source_height = 24,
                                                   .output_width = 328,
                                                   .output_height = 628},
                    Voice::kConsole),
            "Figyelem: a forráskép (32x24) kisebb a legnagyobb kimenetnél (328x628); a nagy képek elmosódottak "
            "lesznek.");
  EXPECT_EQ(Warning(pipeline::warning::SvgWithoutLibrsvg{}, Voice::kConsole),
            "Figyelem: az ImageMagick saját SVG-rajzolója sok SVG-t hibásan rajzol meg, és az rsvg-convert nem "
            "található; Debianon telepítsd a librsvg2-bin csomagot, máshol tedd az rsvg-convert programot a "
            "PATH-ba.");
  EXPECT_EQ(Warning(pipeline::warning::FadesOnDarkPage{.standing_out_percent = 4}, Voice::kConsole),
            "Figyelem: a kép alig látszik az Inno Setup sötét oldalán: csak 4%-a válik el a háttértől; adj meg "
            "sötét oldalra szánt képet a -dark opcióval.");
  // The same warning as above in the other voice: the text is equal up to the semicolon, then the
  // log names the window's field instead of -dark.
  EXPECT_EQ(Warning(pipeline::warning::FadesOnDarkPage{.standing_out_percent = 4}, Voice::kLog),
            "Figyelem: a kép alig látszik az Inno Setup sötét oldalán: csak 4%-a válik el a háttértől; add meg a "
            "sötét oldalra szánt képet a 'Sötét forrásfájl (Inno Setup 6.6+, nem kötelező)' mezőben.");
  EXPECT_EQ(Warning(pipeline::warning::FirstFrameOnly{.frames = 3}, Voice::kConsole),
            "Figyelem: a forráskép 3 képből áll (animáció vagy többoldalas fájl); csak az elsőt használom.");
  EXPECT_EQ(Warning(pipeline::warning::DarkSourceFadesOnDarkPage{.standing_out_percent = 7}, Voice::kLog),
            "Figyelem: a sötét oldalra szánt kép is alig látszik az Inno Setup sötét oldalán: csak 7%-a válik el a "
            "háttértől.");
  // Zero is printed as a plain number and has no wording of its own.
  EXPECT_EQ(Warning(pipeline::warning::FadesOnLightPage{.standing_out_percent = 0}, Voice::kConsole),
            "Figyelem: a kép alig látszik a telepítő fehér oldalán: csak 0%-a válik el a háttértől; a wizard "
            "képekhez sötétebb vagy színes kép kell.");
  EXPECT_EQ(Warning(pipeline::warning::BmpOfOneColour{}, Voice::kLog),
            "Figyelem: a BMP wizard képek egyszínű fehér képek lesznek: a BMP nem tárol átlátszóságot, ezért a kép "
            "fehér alapra kerül, és maga is fehér.");
  // The two values fit together: 13 px is 81.25% of a 16 px side, which is 81 without the
  // fraction.
  EXPECT_EQ(Warning(pipeline::warning::LargeDefaultMargin{.margin = 13, .margin_percent = 81}, Voice::kConsole),
            "Tipp: az alapértelmezett 13 px-es margó a kép hosszabb oldalának 81%-a; a -margin 5% opció bármekkora "
            "forrásból ugyanazt a kompozíciót adja.");
  // The window's label ends in a colon, which stays inside the quotes.
  EXPECT_EQ(Warning(pipeline::warning::LargeDefaultMargin{.margin = 13, .margin_percent = 81}, Voice::kLog),
            "Tipp: az alapértelmezett 13 px-es margó a kép hosszabb oldalának 81%-a; a 'Margó (px vagy %):' mezőbe "
            "írt 5% bármekkora forrásból ugyanazt a kompozíciót adja.");
}

}  // namespace
}  // namespace messages
