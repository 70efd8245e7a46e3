// Process entry. Every stop of the run arrives here as a RunStop carrying its exit status.
//
// The run controller is never destroyed: once the run is over and every file it wrote is
// closed, freeing its buildings and libraries one by one would only delay the exit. The
// process ends with quick_exit after the log file is closed and the console flushed.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "core/runlog.h"
#include "core/runstop.h"
#include "engine/tolv.h"

namespace {

int Run(TOLV& controller, int argc, char** argv) {
  try {
    return controller.Run(argc, argv);
  } catch (const RunStop& stop) {
    return stop.status();
  } catch (const std::exception& error) {
    // A fault that no step turned into a stop still ends the run as a failure, with a message
    // at the end of the log instead of an abort.
    SendLog("\nERROR: " + std::string(error.what()) + "\n");
    try {
      if (LogFileKnown()) WriteLog();
    } catch (const RunStop& stop) {
      return stop.status();
    }
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  TOLV* controller = new TOLV;  // left to the end of the process on purpose, see above
  controller->processEndsWithRun = true;
  int status = Run(*controller, argc, argv);
  if (!CloseLog()) {
    std::cout << "\nERROR: Could not write file " << LogFilePath() << "\n";
    status = 1;
  }
  std::cout.flush();
  std::fflush(nullptr);
  std::quick_exit(status);
}
