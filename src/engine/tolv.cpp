#include "engine/tolv.h"

#include <memory>

int tolv(int argc, char** argv) {
  // Eight building projects and four libraries: too large for the stack, and never copied.
  const auto controller = std::make_unique<TOLV>();
  return controller->Run(argc, argv);
}
