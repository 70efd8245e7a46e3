// The four library files of the shipped data folder, as the benchmark programs load them: once
// per program, before any building, the way one run of the engine serves every building.
#pragma once

#include <string>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"

struct ShippedLibraries {
  PROJECTDefaults defaults;
  PROJECTTables tables;
  PROJECTTables activityDb;
  PROJECTTables hvgTables;

  ShippedLibraries() {
    const std::string data = TOLV_DATA_DIR;
    defaults.Init(data + "/VARNLib/VARNlibraryDef.lib");
    tables.Init(data + "/VARNLib/VARNlibraryTab.lib");
    hvgTables.Init(data + "/VARNLib/VARNlibraryTabHVG.lib");
    activityDb.Init(data + "/VARNLib/ACTlibraryTab.lib");
  }
};
