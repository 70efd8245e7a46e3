// The management measures of a calculated green-deal building in priority order: every question
// whose potential score improves on its current score, with that potential score.
#include <cmath>
#include <vector>

#include "project/project.h"
#include "scenarios/management_rules.h"

namespace {

// Starting value of the search for the smallest score; a position still at it afterwards has no
// improvement to offer and is skipped.
constexpr double kNoBuildingWideScore = 99;
// Lies between 1 and 2, so the raised question comes after the rest of the first group and before
// the second.
constexpr double kLightingDominantPriority = 1.5;
constexpr int kLightingQuestionWhenLightingDominates = 5;
constexpr int kLightingQuestionOtherwise = 13;
constexpr double kNothingPlaced = -5555;

struct Candidate {
  int question;
  double potential;
  double priority;
};

bool AnsweredList(const std::vector<double>& scores) { return !scores.empty() && scores[0] >= 0; }

// The smallest potential score that improves on its current score, per position, over objects.
void HoldBest(const std::vector<double>& current, const std::vector<double>& potential, std::vector<double>& best) {
  if (!AnsweredList(current)) return;
  // The shortest of the three lists bounds the walk. Systems going from 1 to 2 and from 3 to 4
  // hold 2, and one staying at 4 adds nothing.
  for (size_t k = 0; k < best.size() && k < current.size() && k < potential.size(); ++k) {
    if (potential[k] > current[k] && potential[k] < best[k]) best[k] = potential[k];
  }
}

}  // namespace

// Reads the potential lists, so fSET_POTENTIAL_SCORES has to fill them first. Candidates are
// gathered level by level, given priorities, then placed group by group.
void PROJECT::fPREP_MANAGEMENT_MEASURES(PROJECTDefaults&, PROJECTTables& tables) {
  BOC& store = inputStore;
  std::vector<double> hvacBest(8, kNoBuildingWideScore);
  std::vector<double> zoneBest(2, kNoBuildingWideScore);
  for (const HVAC& hvac : hvacs) {
    HoldBest(store.Vlnum(hvac.position, "MNG-CURRENT-HVAC"), store.Vlnum(hvac.position, "MNG-POTENTIAL-HVAC"),
             hvacBest);
    for (const ZONE& zone : hvac.zones) {
      HoldBest(store.Vlnum(zone.position, "MNG-CURRENT-ZONE"), store.Vlnum(zone.position, "MNG-POTENTIAL-ZONE"),
               zoneBest);
    }
  }

  // The general questions count only when the building's list is answered, as the others do.
  const std::vector<double> current = store.Vlnum(generalPos, "MNG-CURRENT-GEN");
  const std::vector<double> potential = store.Vlnum(generalPos, "MNG-POTENTIAL-GEN");
  const bool generalAnswered = AnsweredList(current);
  std::vector<Candidate> candidates;
  const auto general = [&](size_t from, size_t to) {
    if (!generalAnswered) return;
    for (size_t k = from; k < to; ++k) {
      if (k < current.size() && k < potential.size() && potential[k] > current[k]) {
        candidates.push_back({management::kGeneralQuestionOfPosition[k], potential[k], 0});
      }
    }
  };
  const auto held = [&](const std::vector<double>& best, int firstQuestion) {
    for (size_t k = 0; k < best.size(); ++k) {
      if (best[k] != kNoBuildingWideScore) candidates.push_back({firstQuestion + static_cast<int>(k), best[k], 0});
    }
  };
  // The order of these calls is part of the result: within a priority group, candidates keep the
  // order in which they are gathered here.
  general(0, 4);
  held(hvacBest, management::kFirstHvacQuestion);
  general(4, 6);
  held(zoneBest, management::kFirstZoneQuestion);
  general(6, 8);

  const double lighting = store.Vnum(generalPos, "KWH-LI");
  // Lighting must exceed both heating and cooling; a tie does not count. With 50 against 40 and 30
  // question 5 is raised, with 50 against 50 and 30 question 13.
  const bool lightingDominates = lighting > store.Vnum(generalPos, "KWH-HEAT") && lighting > store.Vnum(generalPos, "KWH-COOL");
  const int raised = lightingDominates ? kLightingQuestionWhenLightingDominates : kLightingQuestionOtherwise;
  for (Candidate& c : candidates) {
    c.priority = c.question == raised ? kLightingDominantPriority : tables.Value("tMANAGE_PRIORITY", 1, c.question);
  }

  std::vector<double> ids, scores;
  const auto place = [&](auto belongs) {
    for (const Candidate& c : candidates) {
      if (!belongs(c.priority)) continue;
      ids.push_back(c.question);
      scores.push_back(c.potential);
    }
  };
  // A priority of 1.5 also truncates to 1, so it is excluded here or its question would be listed
  // twice. A priority that truncates to none of 1, 2 and 3 is not placed.
  place([](double p) { return std::trunc(p) == 1 && p != kLightingDominantPriority; });
  place([](double p) { return p == kLightingDominantPriority; });
  place([](double p) { return std::trunc(p) == 2; });
  place([](double p) { return std::trunc(p) == 3; });
  // Keeps the written lists from being empty: a single -5555 in each stands for no measure.
  if (ids.empty()) {
    ids.push_back(kNothingPlaced);
    scores.push_back(kNothingPlaced);
  }
  store.ModKeyNumbers(generalPos, "MNG-ID-ORDERED", ids.data(), ids.size());
  store.ModKeyNumbers(generalPos, "MNG-POTENTIAL-ORDERED", scores.data(), scores.size());
}
