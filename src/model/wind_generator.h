// Model record of a wind turbine on the building's site. Month by month: the mean wind speed at
// the hub from the weather location's wind and the log law of the terrain, the mean power
// density of the wind, the turbine's efficiency by speed band and size class, and the
// electricity it generates, scaled by the building's fitted-out share, with the CO2 and primary
// energy that electricity displaces. Every value lives as a keyword of its object.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct WIND_GENERATOR : VARNObject {
  // The electricity the generator displaces, by month.
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "SPEED-CORR-M", "AVG-POWER-DENS-M", "EFF-M", then "KWH-DISP-M", "KWH-DISP" and the CO2 and
  // primary energy displaced.
  void fKWH_DISP(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // A generator has no improvement recommendation of its own.
  void Recommendation(PROJECTDefaults&, PROJECTTables&, BOC&) {}
  void TEST() const { VARNObject::TEST(); }
};

// The speed band, 1 to 8, of a mean hub-height wind speed in m/s: below 3, then one band per
// m/s from 3 (each lower bound included), and 9 or more.
int WindSpeedBand(double speed);
