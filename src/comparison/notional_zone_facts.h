// What the transforms of a zone's envelope elements read of the zone and of its system: read
// for the zone's first element that needs each one and kept for the others, since the
// comparison building's transforms write nothing into the actual building's zones or systems.
#pragma once

#include <span>

#include "core/boc.h"

struct NotionalZone {
  NotionalZone(const BOC& store, int general, int zone, int system)
      : store_(store), general_(general), zone_(zone), system_(system) {}

  // The general object's "NOT-CASE".
  int NotCase() { return Read(nc_, [&] { return store_.Vint(general_, "NOT-CASE"); }); }
  int LightingClassColumn() { return Read(driver2a_, [&] { return store_.Vint(zone_, "DRIVER2A"); }); }
  int MetalCladding() { return Read(metalCladding_, [&] { return store_.Vint(zone_, "METAL-CLADDING"); }); }
  // The system's "TYPE" code.
  int SystemType() { return Read(systemType_, [&] { return store_.Vcodid(system_, "TYPE"); }); }
  std::span<const double> LightCheck() {
    if (!lightCheckRead_) lightCheck_ = store_.Value(zone_, "BR-LIGHT-CHECK").Numbers();
    lightCheckRead_ = true;
    return lightCheck_;
  }
  double Height() {
    if (!heightRead_) height_ = store_.Vnum(zone_, "HEIGHT");
    heightRead_ = true;
    return height_;
  }

 private:
  struct Kept {
    bool read = false;
    int value = 0;
  };
  template <class F>
  static int Read(Kept& kept, F read) {
    if (!kept.read) kept.value = read();
    kept.read = true;
    return kept.value;
  }

  const BOC& store_;
  int general_;
  int zone_;
  int system_;
  Kept nc_, driver2a_, metalCladding_, systemType_;
  bool lightCheckRead_ = false;
  std::span<const double> lightCheck_;
  bool heightRead_ = false;
  double height_ = 0;
};
