/*
 * Fills the tables that Width adds up, measuring one-byte texts through the same library call that
 * also takes over-long ones.
 */
#include "reports/pdf_font.h"

PdfFont::PdfFont(HPDF_Font font) : font_(font) {
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<char>(c);
    const Measure m = WidthByLibrary(std::string_view(&byte, 1));
    width_[c] = m.width;
    // A one-byte text counts at most one space, so eight bits hold it.
    space_[c] = static_cast<uint8_t>(m.spaces);
  }
}

PdfFont::Measure PdfFont::WidthByLibrary(std::string_view text) const {
  const HPDF_TextWidth w =
      HPDF_Font_TextWidth(font_, reinterpret_cast<const HPDF_BYTE*>(text.data()), static_cast<HPDF_UINT>(text.size()));
  return {w.width, w.numspace};
}
