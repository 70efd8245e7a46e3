// What the pages of a document share: their size and their resources (the two fonts that every
// page draws with, and the procedure sets). The library gives each page a media box and a
// resource dictionary of its own (some 3 kB of its memory a page, held until the document is
// saved: over a megabyte for the data reflection of a building of 400 zones), although a report's
// pages all have one size and differ only in the order in which they name their fonts: a page
// names F1 the font it uses first and F2 the other. A page inherits what its page tree holds, so
// the size is given once to the tree, and the document keeps one resource dictionary for each
// order of the fonts, as an object of the file, to which every page of that order refers. Each
// page's content names its fonts as it would in a dictionary of its own.
#pragma once

#include <hpdf.h>

class PdfSharedPageEntries {
 public:
  PdfSharedPageEntries(HPDF_Doc doc, HPDF_Font regular, HPDF_Font bold) : doc_(doc), fonts_{regular, bold} {}
  PdfSharedPageEntries(const PdfSharedPageEntries&) = delete;
  PdfSharedPageEntries& operator=(const PdfSharedPageEntries&) = delete;

  // A page just added, of the document's size, drops its own media box (the first page's goes to
  // the page tree) and resource dictionary; until it takes the shared resources it names no font.
  void TakeOver(HPDF_Page page);
  // The page takes the shared resources in which `first` (one of the two fonts) is F1, and names
  // its fonts in them from then on. A failure of the library is recorded as its errors are.
  void GiveResources(HPDF_Page page, HPDF_Font first);

 private:
  // The dictionary of the order in which fonts_[first] is F1, made on its first use.
  HPDF_Dict Resources(int first);

  HPDF_Doc doc_;
  HPDF_Font fonts_[2];
  HPDF_Dict resources_[2] = {nullptr, nullptr};
  bool sizeShared_ = false;
};
