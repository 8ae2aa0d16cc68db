/*
 * Gives the controls the system's message font at the window's DPI, and a label whose text that
 * font cannot draw a fallback face. A DPI change replaces the fonts and refits the labels; a text
 * change refits one label and lays the form out again. font_ is shared with the layout's
 * measuring, and fallback_fonts_ owns the extra fonts until the next DPI change.
 */
#include "ui/form.h"

#include <algorithm>

#include "ui/glyph_fallback.h"
#include "ui/text.h"

namespace ui::detail {
namespace {

HFONT MessageFontFor(UINT dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi)) {
    return CreateFontIndirectW(&metrics.lfMessageFont);
  }
  // Older systems: the system DPI's metrics, scaled.
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
    // A height of -12 at a system DPI of 96 becomes -18 at 144.
    metrics.lfMessageFont.lfHeight =
        MulDiv(metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), static_cast<int>(GetDpiForSystem()));
    return CreateFontIndirectW(&metrics.lfMessageFont);
  }
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

}  // namespace

void Form::ApplyDpi(UINT new_dpi) {
  dpi = new_dpi;
  HFONT old = font_;
  font_ = MessageFontFor(dpi);
  for (HWND control : controls_) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  // Only now that the controls have been sent the new font may the old one go: a control does not
  // own the font it draws with.
  if (old != nullptr) DeleteObject(old);
  for (HFONT font : fallback_fonts_) DeleteObject(font);
  fallback_fonts_.clear();
  for (HWND label : labels_) FitLabelFont(label);
  HDC dc = GetDC(hwnd);
  HGDIOBJ previous = SelectObject(dc, font_);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  text_height_ = tm.tmHeight;
  SelectObject(dc, previous);
  ReleaseDC(hwnd, dc);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void Form::FitLabelFont(HWND label) {
  if (font_ == nullptr) return;
  const std::wstring text = Wide(WindowText(label));
  HDC dc = GetDC(hwnd);
  // A fallback face the label has already keeps serving while it draws the
  // new text, so that each new text does not make another font.
  const auto current = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
  // Text the message font can draw fails this test, so a label gets the message font back once it
  // no longer needs the fallback.
  const bool keep =
      current != font_ && current != nullptr && !FontDrawsText(dc, font_, text) && FontDrawsText(dc, current, text);
  HFONT font = keep ? current : FallbackFontFor(dc, font_, text);
  ReleaseDC(hwnd, dc);
  if (keep) return;
  if (font == nullptr) font = font_;  // no face has them: the message font's boxes
  if (font != font_) fallback_fonts_.push_back(font);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void Form::TextChanged(HWND control) {
  if (std::find(labels_.begin(), labels_.end(), control) == labels_.end()) return;
  FitLabelFont(control);
  Relayout();
}

}  // namespace ui::detail
