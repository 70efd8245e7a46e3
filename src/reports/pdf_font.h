// A font of a document as its pages draw with it: the library's font, and the widths of its codes
// by which a text is measured as the library measures it. The library measures a text of a
// standard font by adding the widths of its bytes (in thousandths of the font size) and counting
// its white-space bytes, which the word spacing widens. A page of the data reflection asks that
// of some three hundred texts, each through the library's checks and a call of its own; here the
// library is asked the width of each of the 256 bytes once per document, and a text is measured
// by the same sums, which give the library's figures exactly.
#pragma once

#include <hpdf.h>

#include <cstdint>
#include <string_view>

class PdfFont {
 public:
  explicit PdfFont(HPDF_Font font);

  HPDF_Font Handle() const { return font_; }

  // What the library's HPDF_Font_TextWidth gives as the text's width and its number of spaces.
  struct Measure {
    HPDF_UINT width = 0;
    HPDF_UINT spaces = 0;
  };
  Measure Width(std::string_view text) const {
    // A text longer than the library measures goes to the library, which records its error.
    if (text.size() > HPDF_LIMIT_MAX_STRING_LEN) [[unlikely]] return WidthByLibrary(text);
    Measure m;
    for (const char ch : text) {
      const auto c = static_cast<unsigned char>(ch);
      m.width += width_[c];
      m.spaces += space_[c];
    }
    return m;
  }
  // The same, asked of the library.
  Measure WidthByLibrary(std::string_view text) const;

 private:
  HPDF_Font font_;
  HPDF_UINT width_[256];
  uint8_t space_[256];
};
