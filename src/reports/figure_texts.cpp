#include "reports/figure_texts.h"

namespace reports {

FigureTexts& SharedFigureTexts() {
  // Zero-initialised: no guard on first use.
  thread_local constinit FigureTexts table;
  return table;
}

}  // namespace reports
