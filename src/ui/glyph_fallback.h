// A font for text the message font has no glyphs for (the check and ballot
// marks, say): the message font when it draws every character, else the
// first of a few common faces that does, at the message font's height.
#pragma once

#include <windows.h>

#include <string>

namespace ui::detail {

// Whether `font` has a glyph for every character of `text`.
bool FontDrawsText(HDC dc, HFONT font, const std::wstring& text);

// `message_font` when it draws `text`; otherwise a new font (the caller owns
// it) made like `message_font` but with a face that draws it; nullptr when no
// such face is installed.
HFONT FallbackFontFor(HDC dc, HFONT message_font, const std::wstring& text);

}  // namespace ui::detail
