#include "reports/pdf_shared_page_entries.h"

#include <hpdf_doc.h>
#include <hpdf_objects.h>
#include <hpdf_pages.h>

#include <initializer_list>

void PdfSharedPageEntries::TakeOver(HPDF_Page page) {
  if (!sizeShared_) {
    // The same numbers as the page's own box, so the size reads as it did.
    const HPDF_Box box = HPDF_Page_GetMediaBox(page);
    HPDF_Dict tree = static_cast<HPDF_PageAttr>(page->attr)->parent;
    HPDF_Array shared = HPDF_Box_Array_New(doc_->mmgr, box);
    if (shared == nullptr || HPDF_Dict_Add(tree, "MediaBox", shared) != HPDF_OK) return;
    sizeShared_ = true;
  }
  HPDF_Dict_RemoveElement(page, "MediaBox");
  HPDF_Dict_RemoveElement(page, "Resources");
}

HPDF_Dict PdfSharedPageEntries::Resources(int first) {
  if (resources_[first] != nullptr) return resources_[first];
  // An object of the file (the library frees it if it cannot enter it), so that every page can
  // refer to it; the entries are those the library gives a page, in its order.
  HPDF_Dict resources = HPDF_Dict_New(doc_->mmgr);
  if (resources == nullptr || HPDF_Xref_Add(doc_->xref, resources) != HPDF_OK) return nullptr;
  HPDF_Array procedures = HPDF_Array_New(doc_->mmgr);
  if (procedures == nullptr || HPDF_Dict_Add(resources, "ProcSet", procedures) != HPDF_OK) return nullptr;
  for (const char* name : {"PDF", "Text", "ImageB", "ImageC", "ImageI"})
    if (HPDF_Array_AddName(procedures, name) != HPDF_OK) return nullptr;
  HPDF_Dict fonts = HPDF_Dict_New(doc_->mmgr);
  if (fonts == nullptr || HPDF_Dict_Add(resources, "Font", fonts) != HPDF_OK) return nullptr;
  if (HPDF_Dict_Add(fonts, "F1", fonts_[first]) != HPDF_OK || HPDF_Dict_Add(fonts, "F2", fonts_[1 - first]) != HPDF_OK)
    return nullptr;
  resources_[first] = resources;
  return resources;
}

void PdfSharedPageEntries::GiveResources(HPDF_Page page, HPDF_Font first) {
  HPDF_Dict resources = Resources(first == fonts_[0] ? 0 : 1);
  if (resources == nullptr || HPDF_Dict_Add(page, "Resources", resources) != HPDF_OK) return;
  // The library names a page's fonts in the dictionary that the page keeps for them.
  static_cast<HPDF_PageAttr>(page->attr)->fonts =
      static_cast<HPDF_Dict>(HPDF_Dict_GetItem(resources, "Font", HPDF_OCLASS_DICT));
}
