#include "reports/figure_texts.h"

namespace reports {

FigureTexts& SharedFigureTexts() {
  // Zero-initialised: no guard on first use. A plain static, not a thread's own: the program's
  // thread-local data is cleared in full for every thread as it starts (the main thread too, before
  // main), where a static's pages are given zeroed by the system as the table first touches them.
  // The reports run on the program's one thread.
  static constinit FigureTexts table;
  return table;
}

}  // namespace reports
