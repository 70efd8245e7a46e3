#include "reports/figure_texts.h"

namespace reports {

FigureTexts& SharedFigureTexts() {
  // Made once, on the heap, and kept for the life of the process. The table is a quarter of a
  // megabyte that a run's reports touch all over: on the heap it lies in the engine's large pages,
  // cleared once as one block, where as a static of the program (or a thread's own data) each of
  // its small pages would fault in, first to read and again to write, some 130 faults a run.
  static FigureTexts* const table = new FigureTexts();
  return *table;
}

}  // namespace reports
