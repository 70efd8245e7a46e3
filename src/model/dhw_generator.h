// Model record of a hot-water generator with its solar water-heating systems.
#pragma once

#include <deque>

#include "model/varnobject.h"
#include "model/ses.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct DHW_GENERATOR : VARNObject {
  std::deque<SES> solarSystems;
  // The bivalent heat-source lists are normalised once per record.
  bool bivalent_pending = true;

  // Repairs the bivalent lists and the shower types of an actual building's generator, once.
  void Init(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // Notes on the general object whether the generator burns natural gas.
  void Init_fuel(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTDefaults& generatorDefaults,
                 PROJECTTables& hvgTables);
  // The generator's hot-water energy by fuel with its solar water heating.
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTTables& hvgTables);
};
