#include "hungarian_text.h"

#include <gtest/gtest.h>

namespace source_checks {
namespace {

TEST(HungarianTextTest, SentencesAndLabels) {
  const struct {
    const char* text;
    bool hungarian;
    bool error;
  } cases[] = {
      {"Kép konvertáló Inno Setup telepítőhöz", true, false},
      {"ÜDVÖZLŐ", true, false},
      {"Hiba: ", true, true},
      {"  Hiba (", true, true},
      {"hiba a margó módosítás során: ", true, true},
      {"Figyelem: a forráskép ", true, true},
      {"Kimeneti mappa: ", true, false},
      {"  Parancs: ", true, false},
      {"a(z) '", true, false},
      {"' nem ICO fájl", true, false},
      {"Csak PNG, SVG vagy ICO fájlok támogatottak!", true, true},
      {"Nincs megadva forrásfájl!", true, true},
      {"Tipp: ", true, false},
      {"MIT licenc", true, false},
      // English, code and file names.
      {"exit status 1", false, false},
      {"flag provided but not defined: -", false, false},
      {"magick", false, false},
      {"-background", false, false},
      {"azure", false, false},
      {"nemo", false, false},
      {"ImageMagick", false, false},
      {"Inno Setup:", false, false},
      {"logo.png", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsHungarian(c.text), c.hungarian) << c.text;
    EXPECT_EQ(IsErrorText(c.text), c.error) << c.text;
  }
}

}  // namespace
}  // namespace source_checks
