// Small buildings for the zone and system energy steps: a building loaded from text with the
// shipped libraries, keyword values set by hand where the steps before these (set-up, heat
// balance, lighting) would have written them, and readers of the monthly results.
#pragma once

#include "project/project_test_support.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/auxiliar.h"

namespace zone_energy_testing {

using Months = std::array<double, 12>;

inline Months Same(double v) {
  Months m;
  m.fill(v);
  return m;
}

inline std::string ListText(const Months& values) {
  std::string text = "{ ";
  for (size_t i = 0; i < values.size(); ++i) text += (i > 0 ? ", " : "") + num2string(values[i], -1);
  return text + " }";
}

// The store's six-significant-digit form of a number.
inline double Stored(double x) { return std::stod(num2string(x, -1)); }

// Six significant digits: the precision of every value a step writes back.
inline double Tolerance(double expected) { return 1e-5 * std::abs(expected) + 1e-9; }
#define EXPECT_CLOSE(actual, expected) EXPECT_NEAR(actual, expected, zone_energy_testing::Tolerance(expected))

// A building of one general and one compliance object, then the caller's systems and zones.
struct BuildingText {
  std::string general = "   WEATHER = LON\n";
  std::string compliance = "   BR-TYPE = None\n";
  std::string body;

  // A keyword given in `lines` replaces the default line of the same keyword (an object keeps the
  // first value of a keyword it reads).
  static std::string WithDefaults(const std::string& lines, const std::vector<std::string>& defaults) {
    std::string text = lines;
    for (const std::string& d : defaults) {
      const std::string key = d.substr(0, d.find(" ="));
      if (lines.find("   " + key + " =") == std::string::npos) text += "   " + d + "\n";
    }
    return text;
  }
  BuildingText& System(const std::string& name, const std::string& type, const std::string& lines = "") {
    body += "\"" + name + "\" = HVAC-SYSTEM\n   TYPE = " + type + "\n" +
            WithDefaults(lines, {"HEAT-SOURCE = LTHW boiler", "FUEL-TYPE = Natural Gas", "HEAT-SSEFF = 0.8",
                                 "HEAT-GEN-SEFF = 0.9", "COOL-SSEER = 2.5"}) +
            "   ..\n";
    return *this;
  }
  BuildingText& Zone(const std::string& name, const std::string& lines = "") {
    body += "\"" + name + "\" = ZONE\n" + WithDefaults(lines, {"AREA = 100", "HEIGHT = 3", "ACTIVITY = 2"}) + "   ..\n";
    return *this;
  }
  BuildingText& Raw(const std::string& text) {
    body += text;
    return *this;
  }
  std::string Text() const { return project_testing::Preamble(general, compliance) + body; }
};

// A loaded building whose steps the tests call one by one.
class Building {
 public:
  explicit Building(const BuildingText& text) : loaded_(project_testing::LoadText(log_, text.Text())) {
    if (loaded_.stopped) ADD_FAILURE() << "the building did not load:\n" << log_.Console();
  }

  // False when the load stopped (the constructor has then recorded the failure with the log).
  bool Loaded() const { return !loaded_.stopped; }

  BOC& Store() { return loaded_.project->inputStore; }
  PROJECT& Project() { return *loaded_.project; }
  // A system or zone that the building lacks (a load that stopped has none) fails the test with
  // a message naming it rather than an unexplained range error.
  HVAC& System(size_t i = 0) {
    auto& systems = loaded_.project->hvacs;
    if (i >= systems.size()) Missing("system " + std::to_string(i), systems.size());
    return systems[i];
  }
  ZONE& ZoneOf(size_t system = 0, size_t zone = 0) {
    auto& zones = System(system).zones;
    if (zone >= zones.size()) Missing("zone " + std::to_string(zone) + " of system " + std::to_string(system), zones.size());
    return zones[zone];
  }
  const testing_support::QuietLog& Log() const { return log_; }

  PROJECTDefaults& Defaults() { return project_testing::Shipped().defaults; }
  PROJECTTables& Tables() { return project_testing::Shipped().tables; }
  PROJECTTables& GeneratorTables() { return project_testing::Shipped().hvgTables; }

  int General() const { return loaded_.project->generalPos; }
  int Compliance() const { return loaded_.project->compliancePos; }

  // Writes a keyword as a step would and fails the test when the store records an error.
  void Set(int position, const std::string& keyword, const std::string& text) {
    Store().ModKey(position, keyword, text);
    EXPECT_TRUE(Store().Diagnostics().errors.empty()) << keyword << " = " << text;
  }
  void Set(int position, const std::string& keyword, double value) { Set(position, keyword, num2string(value, -1)); }
  void Set(int position, const std::string& keyword, const Months& values) { Set(position, keyword, ListText(values)); }

  Months Monthly(int position, const std::string& keyword) {
    const std::vector<double> list = Store().Vlnum(position, keyword);
    Months m{};
    EXPECT_GE(list.size(), 12u) << keyword;
    for (size_t i = 0; i < 12 && i < list.size(); ++i) m[i] = list[i];
    return m;
  }
  double Number(int position, const std::string& keyword) { return Store().Vnum(position, keyword); }

  // What the steps before the zone and system energy steps leave on a zone that is heated by a
  // one-source system: room demands, heat-balance coefficients, peak gains, outdoor air, the
  // service strategy, lighting and equipment energy. Each test changes what it looks at.
  void SetUpstream(const ZONE& zone, double heatingMj = 1000, double coolingMj = 0) {
    const int z = zone.position;
    Set(z, "Q-DEM-HEAT-M-ROOM", Same(heatingMj));
    Set(z, "Q-DEM-COOL-M-ROOM", Same(coolingMj));
    Set(z, "H-TR", 100.0);
    Set(z, "H-VENT-HEAT", Same(40));
    Set(z, "H-INF-HEAT", Same(20));
    Set(z, "AE-PLG", 8.0);
    Set(z, "AE-PSG", 12.0);
    Set(z, "OA-FLOW-PERS", Same(200));
    Set(z, "SERVICE-STRATEGY", 1.0);
    Set(z, "Q-PRIM-LI-M", Same(360));
    Set(z, "KWH-LI-M", Same(100));
    Set(z, "Q-PRIM-EQUP-M", Same(720));
    Set(z, "SC-KWH-AUX", Same(0));
    Set(z, "OPT-FLOW-NC", Same(0));
  }

  // The bivalent lists as the system set-up leaves them for a system of one heat source.
  void SetSingleSource(const HVAC& hvac) {
    const int h = hvac.position;
    Set(h, "BH-HEAT-SOURCE", "{ \"" + Store().Vcod(h, "HEAT-SOURCE") + "\" }");
    Set(h, "BH-FUEL-TYPE", "{ \"" + Store().Vcod(h, "FUEL-TYPE") + "\" }");
    Set(h, "BH-HEAT-SSEFF", "{ " + num2string(Store().Vnum(h, "HEAT-SSEFF"), -1) + " }");
    Set(h, "BH-HEAT-GEN-SEFF", "{ " + num2string(Store().Vnum(h, "HEAT-GEN-SEFF"), -1) + " }");
    Set(h, "BH-LOAD", "{ 1 }");
  }

 private:
  [[noreturn]] void Missing(const std::string& what, size_t count) const {
    const std::string message = "the building has no " + what + " (it has " + std::to_string(count) + ")" +
                                (loaded_.stopped ? "; its load stopped" : "");
    ADD_FAILURE() << message;
    throw std::out_of_range(message);
  }

  testing_support::QuietLog log_;
  project_testing::Loaded loaded_;
};

}  // namespace zone_energy_testing
