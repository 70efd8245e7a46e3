// Process entry. Every stop of the run arrives here as a RunStop carrying its exit status.
#include <exception>
#include <string>

#include "core/runlog.h"
#include "core/runstop.h"
#include "engine/tolv.h"

int main(int argc, char** argv) {
  try {
    return tolv(argc, argv);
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
