// Whether the text of a string literal is Hungarian: a sentence or a label
// the user reads, which src/messages words.
#pragma once

#include <string_view>

namespace source_checks {

// A letter of Hungarian's own (á, é, í, ó, ö, ő, ú, ü, ű and their capitals),
// "a(z)", or one of the words without such letters the program's sentences
// use ("Hiba", "Figyelem", "Kimeneti", "mappa", "nem", "vagy", "Teszt", ...)
// standing as a word of its own.
bool IsHungarian(std::string_view text);

}  // namespace source_checks
