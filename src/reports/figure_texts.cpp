#include "reports/figure_texts.h"

#include <cstring>

namespace reports {

FigureTexts& SharedFigureTexts() {
  // A static of the program (zero-initialised, so no guard on the table itself), written through
  // once when first asked for. A run's reports touch the table's quarter of a megabyte all over,
  // and a page of it first read (a lookup that finds nothing) and then written (the text made)
  // would fault twice, once for the zero page and once for its own copy; written first, each page
  // faults once. Not on the heap: the engine's heap is in large pages, where a table this size
  // takes the largest buildings' heap across one more of them, two megabytes more of resident
  // memory at their peak. Not a thread's own data either, which is cleared in full as every
  // thread starts, the main thread's before main.
  static constinit FigureTexts table;
  static const bool written = [] {
    std::memset(static_cast<void*>(&table), 0, sizeof table);
    return true;
  }();
  (void)written;
  return table;
}

}  // namespace reports
