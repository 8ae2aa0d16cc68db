#include "ui/glyph_fallback.h"

#include <cwchar>
#include <vector>

namespace ui::detail {
namespace {

// Faces tried in order: Windows' own symbol and UI faces first, then faces
// that a Wine installation finds among the system's fonts.
constexpr const wchar_t* kFallbackFaces[] = {L"Segoe UI Symbol", L"Segoe UI",           L"Arial Unicode MS",
                                             L"DejaVu Sans",     L"Noto Sans Symbols2", L"FreeSans"};

}  // namespace

bool FontDrawsText(HDC dc, HFONT font, const std::wstring& text) {
  if (text.empty()) return true;
  HGDIOBJ previous = SelectObject(dc, font);
  std::vector<WORD> glyphs(text.size(), 0);
  const DWORD converted =
      GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(dc, previous);
  if (converted == GDI_ERROR) return true;  // nothing better can be known
  for (WORD glyph : glyphs) {
    if (glyph == 0xFFFF) return false;
  }
  return true;
}

HFONT FallbackFontFor(HDC dc, HFONT message_font, const std::wstring& text) {
  if (FontDrawsText(dc, message_font, text)) return message_font;
  LOGFONTW like{};
  if (GetObjectW(message_font, sizeof(like), &like) == 0) return nullptr;
  for (const wchar_t* face : kFallbackFaces) {
    LOGFONTW wanted = like;
    std::wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    wanted.lfFaceName[LF_FACESIZE - 1] = L'\0';
    HFONT font = CreateFontIndirectW(&wanted);
    if (font == nullptr) continue;
    // The system hands out a near match for a face it lacks: check the face
    // it chose, and that it draws the text.
    HGDIOBJ previous = SelectObject(dc, font);
    wchar_t chosen[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, chosen);
    SelectObject(dc, previous);
    if (_wcsicmp(chosen, face) == 0 && FontDrawsText(dc, font, text)) return font;
    DeleteObject(font);
  }
  return nullptr;
}

}  // namespace ui::detail
