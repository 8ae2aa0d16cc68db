/*
 * Tells Hungarian text by plain substring searches, tried in turn until one hits: an accented
 * letter, "a(z)", then a listed word. The first two count anywhere in the text, but a listed word
 * has to stand alone, since it may also sit inside a longer foreign word.
 */
#include "hungarian_text.h"

#include <array>

namespace source_checks {
namespace {

// Hungarian's accented letters, in UTF-8.
constexpr std::array<std::string_view, 18> kLetters = {
    "á", "é", "í", "ó", "ö", "ő", "ú", "ü", "ű", "Á", "É", "Í", "Ó", "Ö", "Ő", "Ú", "Ü", "Ű",
};

// Words of the program's sentences and labels that have no accented letter,
// and that no English text or code of the program uses.
constexpr std::array<std::string_view, 37> kWords = {
    "Hiba",     "hiba",   "Figyelem",   "Kimeneti", "kimeneti", "mappa",      "Parancs",  "Tipp", "Nincs",   "nincs",
    "Kinyerve", "nem",    "Nem",        "vagy",     "az",       "Az",         "egy",      "kell", "csak",    "Csak",
    "keret",    "licenc", "Klasszikus", "Teszt",    "teszt",    "meg",        "sem",      "ikon", "megadva", "oldal",
    "eredeti",  "minden", "kimenet",    "szkript",  "szerint",  "legfeljebb", "egyetlen",
};

bool IsWordChar(char c) {
  // The bytes of a non-ASCII UTF-8 character are all 0x80 or above, so an accented letter never
  // ends a word; without the cast they would be negative where char is signed.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

bool HasWord(std::string_view text, std::string_view word) {
  // A hit inside a longer word does not end the search: in "nemo nem" the "nem" at 0 fails on the
  // 'o', the one at 5 passes.
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const bool starts = at == 0 || !IsWordChar(text[at - 1]);
    const size_t end = at + word.size();
    const bool ends = end == text.size() || !IsWordChar(text[end]);
    if (starts && ends) return true;
  }
  return false;
}

}  // namespace

bool IsHungarian(std::string_view text) {
  for (const std::string_view letter : kLetters) {
    if (text.find(letter) != std::string_view::npos) return true;
  }
  if (text.find("a(z)") != std::string_view::npos || text.find("A(z)") != std::string_view::npos) return true;
  for (const std::string_view word : kWords) {
    if (HasWord(text, word)) return true;
  }
  return false;
}

}  // namespace source_checks
