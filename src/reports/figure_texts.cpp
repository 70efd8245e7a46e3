#include "reports/figure_texts.h"

#include <cstring>

#include "core/resident_pages.h"

namespace reports {

FigureTexts& SharedFigureTexts() {
  // A static of the program (zero-initialised, so no guard on the table itself), made resident
  // once when first asked for. A run's reports touch the table's quarter of a megabyte all over,
  // and a page of it first read (a lookup that finds nothing) and then written (the text made)
  // would fault twice, once for the zero page and once for its own copy. Its pages are made
  // resident in one call instead, far cheaper on a virtual machine than a fault for each; where the
  // system cannot, the table is written through once, so that each page faults once. Not on the
  // heap: the engine's heap is in large pages, where a table this size takes the largest
  // buildings' heap across one more of them, two megabytes more of resident memory at their
  // peak. Not a thread's own data either, which is cleared in full as every thread starts, the
  // main thread's before main.
  static constinit FigureTexts table;
  static const bool resident = [] {
    if (!MakeResidentForWriting(&table, sizeof table)) std::memset(static_cast<void*>(&table), 0, sizeof table);
    return true;
  }();
  (void)resident;
  return table;
}

}  // namespace reports
