/*
 * Turns a failed file open into a thrown RunStop carrying status 1.
 */
#include "engine/auxiliar.h"

#include <iostream>

#include "core/runstop.h"

void assure(bool opened, const std::string& name) {
  if (opened) return;
  std::cerr << "Could not open file " << name << "\n";
  throw RunStop(1, "Could not open file " + name);
}
