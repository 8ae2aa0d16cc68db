/*
 * Runs IsHungarian over one table of texts, each paired with the expected verdict. The true rows
 * cover accented letters, "a(z)" and listed words; the false rows guard the word boundaries and
 * the near misses.
 */
#include "hungarian_text.h"

#include <gtest/gtest.h>

namespace source_checks {
namespace {

TEST(HungarianTextTest, SentencesAndLabels) {
  // Punctuation and spaces bound a word, so "Hiba: " counts, while the underscore in "meg_path"
  // and the 's' in "ikons" carry the word on and spoil the match. The empty text gives false
  // because no search can hit in it.
  const struct {
    const char* text;
    bool hungarian;
  } cases[] = {
      {"Kép konvertáló Inno Setup telepítőhöz", true},
      {"ÜDVÖZLŐ", true},
      {"Hiba: ", true},
      {"  Hiba (", true},
      {"hiba a margó módosítás során: ", true},
      {"Figyelem: a forráskép ", true},
      {"Kimeneti mappa: ", true},
      {"  Parancs: ", true},
      {"a(z) '", true},
      {"' nem ICO fájl", true},
      {"Csak PNG, SVG vagy ICO fájlok támogatottak!", true},
      {"Nincs megadva forrásfájl!", true},
      {"Tipp: ", true},
      {"MIT licenc", true},
      // Hungarian without an accented letter: a word of the list decides.
      {"Teszt", true},
      {"Nem olvasom", true},
      {"ikon", true},
      {"meg kell adni", true},
      {"-inno 6.6 sem", true},
      {"oldal", true},
      {"minden nagyításra", true},
      {"az eredeti kimenet", true},
      {"a szkript szerint", true},
      {"legfeljebb egyetlen", true},
      // English, code and file names, some of them holding a listed word
      // inside a longer one.
      {"exit status 1", false},
      {"flag provided but not defined: -", false},
      {"magick", false},
      {"-background", false},
      {"azure", false},
      {"nemo", false},
      {"Nemo", false},
      {"test", false},
      {"Tests", false},
      {"semver", false},
      {"omega", false},
      {"ikons", false},
      {"meg_path", false},
      {"ImageMagick", false},
      {"Inno Setup:", false},
      {"OK", false},
      {"logo.png", false},
      {"", false},
  };
  // EXPECT_EQ lets the later rows run after a failure, and the streamed text names the row.
  for (const auto& c : cases) EXPECT_EQ(IsHungarian(c.text), c.hungarian) << c.text;
}

}  // namespace
}  // namespace source_checks
