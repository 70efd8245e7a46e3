// Model record of an HVAC system with the zones it serves.
#pragma once

#include <array>
#include <deque>

#include "model/varnobject.h"
#include "model/zone.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct HVAC : VARNObject {
  std::deque<ZONE> zones;
  // Green-deal degradation: the current set, then the potential set (cooling SEER, duct
  // leakage, heating seasonal efficiency, specific fan power). Zero until the degradation
  // steps of a green-deal building fill them.
  std::array<double, 8> degradation{};
  // The bivalent heat-source lists are normalised once per record, however often the system
  // is set up again.
  bool bivalent_pending = true;

  // Validates and repairs the system's keywords before its zones are read.
  void Init(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTDefaults& generatorDefaults,
            PROJECTTables& hvgTables);
  // Notes on the general object whether the system burns natural gas.
  void Init_fuel(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTDefaults& generatorDefaults,
                 PROJECTTables& hvgTables);
  // Ventilation set-up and calculation of every zone served, then the system's energy by end
  // use and fuel with its CO2.
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTTables& hvgTables);
};
