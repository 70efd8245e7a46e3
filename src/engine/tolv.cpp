#include "engine/tolv.h"

#include <memory>

#include "core/runstop.h"

int TOLV::Run(int argc, char** argv) {
  Init(argc, argv);
  Defaults();
  // Loading the actual building, its calculation and the branch of steps that its run-type
  // codes select come next; until they exist the run ends here, as a failure, so that no
  // caller mistakes it for a complete assessment.
  StopRun("\nERROR: This version of TOLV cannot load a building yet\n");
}

int tolv(int argc, char** argv) {
  // Eight building projects and four libraries: too large for the stack, and never copied.
  const auto controller = std::make_unique<TOLV>();
  return controller->Run(argc, argv);
}
