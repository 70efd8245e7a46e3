// Process entry. Every stop of the run arrives here as a RunStop carrying its exit status.
#include <exception>
#include <iostream>

#include "core/runstop.h"
#include "engine/tolv.h"

int main(int argc, char** argv) {
  try {
    return tolv(argc, argv);
  } catch (const RunStop& stop) {
    return stop.status();
  } catch (const std::exception& error) {
    // A fault that no step turned into a stop still ends the run as a failure, with a message
    // instead of an abort.
    std::cerr << "ERROR: " << error.what() << "\n";
    return 1;
  }
}
