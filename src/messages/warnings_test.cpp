#include "messages/warnings.h"

#include <gtest/gtest.h>

#include "messages/what_to_do.h"

namespace messages {
namespace {

TEST(WarningsTest, EachKind) {
  EXPECT_EQ(Warning({.kind = pipeline::WarningKind::kSmallSource,
                     .source_width = 32,
                     .source_height = 24,
                     .output_width = 328,
                     .output_height = 628},
                    "-"),
            "Figyelem: a forráskép (32x24) kisebb a legnagyobb kimenetnél (328x628); a nagy képek elmosódottak "
            "lesznek.");
  EXPECT_EQ(Warning({.kind = pipeline::WarningKind::kSvgWithoutLibrsvg}, "-"),
            "Figyelem: az ImageMagick saját SVG-rajzolója sok SVG-t hibásan rajzol meg, és az rsvg-convert nem "
            "található; Debianon telepítsd a librsvg2-bin csomagot, máshol tedd az rsvg-convert programot a "
            "PATH-ba.");
  EXPECT_EQ(Warning({.kind = pipeline::WarningKind::kFadesOnDarkPage, .standing_out_percent = 4},
                    HowToGiveDarkSource(Voice::kConsole)),
            "Figyelem: a kép alig látszik az Inno Setup sötét oldalán: csak 4%-a válik el a háttértől; adj meg "
            "sötét oldalra szánt képet a -dark opcióval.");
  EXPECT_EQ(Warning({.kind = pipeline::WarningKind::kFadesOnDarkPage, .standing_out_percent = 4},
                    HowToGiveDarkSource(Voice::kLog)),
            "Figyelem: a kép alig látszik az Inno Setup sötét oldalán: csak 4%-a válik el a háttértől; add meg a "
            "sötét oldalra szánt képet a 'Sötét forrásfájl (Inno Setup 6.6+, nem kötelező)' mezőben.");
  EXPECT_EQ(Warning({.kind = pipeline::WarningKind::kFirstFrameOnly, .frames = 3}, "-"),
            "Figyelem: a forráskép 3 képből áll (animáció vagy többoldalas fájl); csak az elsőt használom.");
}

}  // namespace
}  // namespace messages
