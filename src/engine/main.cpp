// Process entry. Every stop of the run arrives here as a RunStop carrying its exit status.
#include <iostream>

#include "core/runstop.h"

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  try {
    std::cout << "TOLV /?|/F|/I source\n";
    return 1;
  } catch (const RunStop& stop) {
    return stop.status();
  }
}
