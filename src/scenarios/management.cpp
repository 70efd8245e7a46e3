// The green-deal management scenario on a loaded building: the potential score of every answered
// question, and the current and potential degradation sets that the scores give each HVAC system
// and zone.
#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "core/runstop.h"
#include "library/librarycommon.h"
#include "project/project.h"
#include "scenarios/management_rules.h"

namespace {

using management::kHvacEntries;
using management::kZoneEntries;
using management::Level;

constexpr int kNoHeatingOrCooling = 1;  // HVAC "TYPE": the scores of such a system are not raised

// The potential score of a current score c between the question's minimum m and maximum M.
double PotentialScore(double c, double m, double M) {
  if (m > c) return m;
  if (M > c) return c + 1;
  return c;
}

// The potential-score list of one group's current scores; `keep(n)` says that question n (from
// 1) keeps its current score. A list shorter than the group is scored as far as it goes.
template <typename Keep>
void WritePotentialScores(BOC& store, const PROJECTTables& tables, int position, const char* current,
                          const char* potential, const char* group, size_t questions, Keep keep) {
  const std::span<const double> scores = store.Value(position, current).Numbers();
  if (scores.empty() || !(scores[0] >= 0)) return;
  const std::string minTable = std::string("tMIN_SCORE_") + group;
  const std::string maxTable = std::string("tMAX_SCORE_") + group;
  std::vector<double> out(std::min(questions, scores.size()));
  for (size_t k = 0; k < out.size(); ++k) {
    const int n = static_cast<int>(k) + 1;
    out[k] = keep(n) ? scores[k]
                     : PotentialScore(scores[k], tables.Value(minTable, 1, n), tables.Value(maxTable, 1, n));
  }
  store.ModKeyNumbers(position, potential, out.data(), out.size());
}

// The shares and caps of the library, read once per computation.
struct DegradationLibrary {
  double hvacShare[management::kQuestions + 1][kHvacEntries] = {};
  double zoneShare[management::kQuestions + 1][kZoneEntries] = {};
  double hvacCap[kHvacEntries] = {};
  double zoneCap[kZoneEntries] = {};
};

// Every share of the question table and every cap, or a stop naming the first one missing: no
// missing value may degrade a building.
DegradationLibrary ReadDegradationLibrary(const PROJECTDefaults& defaults) {
  DegradationLibrary lib;
  const auto read = [&defaults](const std::string& name) {
    const double v = defaults.Value(name);
    if (v == kMissingNumber) StopRun("ERROR: Missing library value " + name + "\n");
    return v;
  };
  const auto& table = management::QuestionTable();
  for (int q = 1; q <= management::kQuestions; ++q) {
    const management::QuestionEntries& entries = table[static_cast<size_t>(q - 1)];
    for (int e = 0; e < kHvacEntries; ++e) {
      if (entries.hvac & (1u << e)) lib.hvacShare[q][e] = read(management::HvacShareName(e, q));
    }
    for (int e = 0; e < kZoneEntries; ++e) {
      if (entries.zone & (1u << e)) lib.zoneShare[q][e] = read(management::ZoneShareName(e, q));
    }
  }
  for (int e = 0; e < kHvacEntries; ++e) lib.hvacCap[e] = read(management::HvacCapName(e));
  for (int e = 0; e < kZoneEntries; ++e) lib.zoneCap[e] = read(management::ZoneCapName(e));
  return lib;
}

// How far a score falls short of its maximum, as a share of it; 0 for a maximum of 0.
double Shortfall(double maximum, double score) { return maximum == 0 ? 0.0 : (maximum - score) / maximum; }

struct Shares {
  double current;
  double potential;
};

void AddToHvac(HVAC& hvac, const DegradationLibrary& lib, int q, Shares s) {
  const std::uint8_t bits = management::QuestionTable()[static_cast<size_t>(q - 1)].hvac;
  for (int e = 0; e < kHvacEntries; ++e) {
    if (!(bits & (1u << e))) continue;
    hvac.degradation[static_cast<size_t>(e)] += lib.hvacShare[q][e] * s.current;
    hvac.degradation[static_cast<size_t>(e + kHvacEntries)] += lib.hvacShare[q][e] * s.potential;
  }
}

void AddToZone(ZONE& zone, const DegradationLibrary& lib, int q, Shares s) {
  const std::uint16_t bits = management::QuestionTable()[static_cast<size_t>(q - 1)].zone;
  for (int e = 0; e < kZoneEntries; ++e) {
    if (!(bits & (1u << e))) continue;
    zone.degradation_current[static_cast<size_t>(e)] += lib.zoneShare[q][e] * s.current;
    zone.degradation_potential[static_cast<size_t>(e)] += lib.zoneShare[q][e] * s.potential;
  }
}

// The positions of one object's three lists at one level, with each question's shares. A
// position that the question or potential list lacks is not answered.
template <typename Each>
void ForEachAnswer(const BOC& store, const PROJECTTables& tables, int position, const char* ids,
                   const char* current, const char* potential, const char* maxTable, bool firstStage, Level level,
                   Each each) {
  // A list is answered when its first value is a number of 0 or more.
  const std::span<const double> c = store.Value(position, current).Numbers();
  if (c.empty() || !(c[0] >= 0)) return;
  const std::span<const double> q = store.Value(position, ids).Numbers();
  const std::span<const double> p = store.Value(position, potential).Numbers();
  for (size_t k = 0; k < c.size(); ++k) {
    if (k >= q.size() || k >= p.size() || !std::isfinite(q[k])) continue;
    const double question = std::trunc(q[k]);
    if (question < 1 || question > management::kQuestions) continue;
    const int n = static_cast<int>(question);
    if (management::QuestionTable()[static_cast<size_t>(n - 1)].level != level) continue;
    const double maximum = tables.Value(maxTable, 1, static_cast<int>(k) + 1);
    each(n, Shares{firstStage ? Shortfall(maximum, c[k]) : 0.0, Shortfall(maximum, p[k])});
  }
}

}  // namespace

void PROJECT::fSET_POTENTIAL_SCORES(PROJECTDefaults&, PROJECTTables& tables) {
  BOC& store = inputStore;
  WritePotentialScores(store, tables, generalPos, "MNG-CURRENT-GEN", "MNG-POTENTIAL-GEN", "GENERAL", 8,
                       [](int) { return false; });
  for (HVAC& hvac : hvacs) {
    const bool unmanaged = store.Vcodid(hvac.position, "TYPE") == kNoHeatingOrCooling;
    WritePotentialScores(store, tables, hvac.position, "MNG-CURRENT-HVAC", "MNG-POTENTIAL-HVAC", "HVAC", 8,
                         [unmanaged](int) { return unmanaged; });
    for (ZONE& zone : hvac.zones) {
      WritePotentialScores(store, tables, zone.position, "MNG-CURRENT-ZONE", "MNG-POTENTIAL-ZONE", "ZONE", 2,
                           [unmanaged](int n) { return unmanaged && n == 1; });
    }
  }
}

void PROJECT::fCALC_DEGRADATION(PROJECTDefaults& defaults, PROJECTTables& tables) {
  const DegradationLibrary lib = ReadDegradationLibrary(defaults);
  BOC& store = inputStore;
  const bool firstStage = store.Vcodid(compliancePos, "GD-STAGE") == 1;
  // The sets are computed afresh, so that computing them again gives the same sets.
  for (HVAC& hvac : hvacs) {
    hvac.degradation.fill(0.0);
    for (ZONE& zone : hvac.zones) {
      zone.degradation_current.fill(0.0);
      zone.degradation_potential.fill(0.0);
    }
  }

  // General questions reach every system and every zone.
  ForEachAnswer(store, tables, generalPos, "MNG-ID-GEN", "MNG-CURRENT-GEN", "MNG-POTENTIAL-GEN",
                "tMAX_SCORE_GENERAL", firstStage, Level::General, [&](int q, Shares s) {
                  for (HVAC& hvac : hvacs) {
                    AddToHvac(hvac, lib, q, s);
                    for (ZONE& zone : hvac.zones) AddToZone(zone, lib, q, s);
                  }
                });
  // A system's questions reach the system and its zones.
  for (HVAC& hvac : hvacs) {
    ForEachAnswer(store, tables, hvac.position, "MNG-ID-HVAC", "MNG-CURRENT-HVAC", "MNG-POTENTIAL-HVAC",
                  "tMAX_SCORE_HVAC", firstStage, Level::Hvac, [&](int q, Shares s) {
                    AddToHvac(hvac, lib, q, s);
                    for (ZONE& zone : hvac.zones) AddToZone(zone, lib, q, s);
                  });
  }
  // A zone's questions reach the zone.
  for (HVAC& hvac : hvacs) {
    for (ZONE& zone : hvac.zones) {
      ForEachAnswer(store, tables, zone.position, "MNG-ID-ZONE", "MNG-CURRENT-ZONE", "MNG-POTENTIAL-ZONE",
                    "tMAX_SCORE_ZONE", firstStage, Level::Zone,
                    [&](int q, Shares s) { AddToZone(zone, lib, q, s); });
    }
  }

  // The cap of an entry limits the sum of all contributions, in both sets; no lower limit.
  for (HVAC& hvac : hvacs) {
    for (int e = 0; e < 2 * kHvacEntries; ++e) {
      double& d = hvac.degradation[static_cast<size_t>(e)];
      if (d > lib.hvacCap[e % kHvacEntries]) d = lib.hvacCap[e % kHvacEntries];
    }
    for (ZONE& zone : hvac.zones) {
      for (int e = 0; e < kZoneEntries; ++e) {
        for (auto* set : {&zone.degradation_current, &zone.degradation_potential}) {
          double& d = (*set)[static_cast<size_t>(e)];
          if (d > lib.zoneCap[e]) d = lib.zoneCap[e];
        }
      }
    }
  }
}
