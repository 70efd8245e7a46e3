// The bivalent heat-source lists of an HVAC system. The input lists the secondary heat sources
// only, entry i of the five parallel lists describing one source; the set-up of an actual
// building turns them into the lists of all sources, the secondary ones first and the system's
// own (primary) source last with the load the others leave, and weights the system's seasonal
// efficiencies by load. The zones' heating and fuel steps read the lists in that form.
#include <string>
#include <utility>
#include <vector>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/runlog.h"
#include "core/runstop.h"
#include "model/codes.h"
#include "model/hvac.h"
#include "model/monthly_values.h"

namespace {

constexpr double kNone = -5555;             // first entry of a list that holds no source
const std::string kNoneText = "-5555";

// Loads are fractions entered with a few decimals: a sum above 1 by less than this is 1.
constexpr double kLoadTolerance = 1e-9;

struct BivalentLists {
  std::vector<std::string> sources;
  std::vector<std::string> fuels;
  std::vector<double> sourceEfficiencies;
  std::vector<double> generatorEfficiencies;
  std::vector<double> loads;
};

BivalentLists ReadBivalentLists(const BOC& store, int at) {
  return {store.Vltext(at, "BH-HEAT-SOURCE"), store.Vltext(at, "BH-FUEL-TYPE"), store.Vlnum(at, "BH-HEAT-SSEFF"),
          store.Vlnum(at, "BH-HEAT-GEN-SEFF"), store.Vlnum(at, "BH-LOAD")};
}

// The number of secondary sources a list describes: none when it is empty or opens with the
// marker.
size_t Entries(const std::vector<std::string>& list) { return list.empty() || list.front() == kNoneText ? 0 : list.size(); }
size_t Entries(const std::vector<double>& list) { return list.empty() || list.front() == kNone ? 0 : list.size(); }

std::string Plural(size_t n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }

[[noreturn]] void Reject(const std::string& keyword, const std::string& name, const std::string& why) {
  StopRun("\n\nERROR: Keyword " + keyword + " of HVAC [" + name + "] " + why + "\n");
}

// The input's secondary sources must be usable before anything is taken from them: five
// lists of one length, efficiencies above 0, and loads of 0 or more that leave a share (or
// none) for the primary source.
void Check(const BivalentLists& l, const std::string& name) {
  const size_t n = Entries(l.sources);
  const std::pair<const char*, size_t> others[] = {{"BH-FUEL-TYPE", Entries(l.fuels)},
                                                   {"BH-HEAT-SSEFF", Entries(l.sourceEfficiencies)},
                                                   {"BH-HEAT-GEN-SEFF", Entries(l.generatorEfficiencies)},
                                                   {"BH-LOAD", Entries(l.loads)}};
  for (const auto& [keyword, entries] : others) {
    if (entries != n) {
      Reject(keyword, name,
             "lists " + Plural(entries, "heat source") + " where BH-HEAT-SOURCE lists " + std::to_string(n) +
                 ": every bivalent list needs one entry per secondary heat source");
    }
  }
  if (n == 0) return;
  for (const auto& [keyword, list] : {std::pair{"BH-HEAT-SSEFF", &l.sourceEfficiencies},
                                      std::pair{"BH-HEAT-GEN-SEFF", &l.generatorEfficiencies}}) {
    for (size_t i = 0; i < n; ++i) {
      if (!((*list)[i] > 0)) {
        Reject(keyword, name,
               "gives heat source " + std::to_string(i + 1) + " an efficiency of " + num2string((*list)[i], -1) +
                   ": an efficiency must be above 0");
      }
    }
  }
  double sum = 0;
  for (size_t i = 0; i < n; ++i) {
    if (l.loads[i] < 0) {
      Reject("BH-LOAD", name,
             "gives heat source " + std::to_string(i + 1) + " a load of " + num2string(l.loads[i], -1) +
                 ": a load is a share of the heating load, 0 or more");
    }
    sum += l.loads[i];
  }
  if (sum > 1 + kLoadTolerance) {
    Reject("BH-LOAD", name,
           "holds loads that sum to " + num2string(sum, -1) +
               ": the secondary heat sources can carry at most the whole heating load (1)");
  }
}

template <class T>
void EraseAt(std::vector<T>& list, size_t i) {
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

// The primary's entry: in place of the marker of an empty list, else after the secondaries.
template <class T>
void AddPrimary(std::vector<T>& list, const T& none, const T& primary) {
  if (!list.empty() && list.front() == none) list.front() = primary;
  else list.push_back(primary);
}

// 1 / (sum over the sources of load / efficiency): the efficiency of the whole supply. An
// efficiency of 0 (a primary whose generator efficiency is not given) leaves the result 0,
// "not given", rather than infinity.
double LoadWeighted(const std::vector<double>& loads, const std::vector<double>& efficiencies, size_t n) {
  double sum = 0;
  for (size_t i = 0; i < n; ++i) {
    if (efficiencies[i] == 0) return 0;
    sum += loads[i] / efficiencies[i];
  }
  return Quotient(1, sum);
}

}  // namespace

void HVAC::NormaliseBivalentLists(BOC& store) {
  const std::string& name = store.Object(position).name;
  BivalentLists l = ReadBivalentLists(store, position);
  Check(l, name);

  // District heating cannot be a secondary source; highest position first, so that the
  // positions still to be removed stay valid.
  for (size_t i = l.sources.size(); i-- > 0;) {
    if (l.sources[i] != "District heating") continue;
    EraseAt(l.sources, i);
    EraseAt(l.fuels, i);
    EraseAt(l.sourceEfficiencies, i);
    EraseAt(l.generatorEfficiencies, i);
    EraseAt(l.loads, i);
    SendLog("\nWARNING: District heating is not a valid secondary heat source in a bivalent system so it has been "
            "removed from: " + name + ".\n");
    WriteLog();
  }

  // A district-heated system has no secondary sources; nor has one whose lists are now empty.
  if (store.Vcodid(position, "HEAT-SOURCE") == codes::kDistrictHeatingSource ||
      store.Vcodid(position, "FUEL-TYPE") == codes::kDistrictHeatingFuel || l.sources.empty()) {
    if (!l.sources.empty() && l.sources.front() != kNoneText) {
      SendLog("\nWARNING: Bivalent system is not valid with district heating so all secondary heat sources have been "
              "removed from: " + name + ".\n");
      WriteLog();
    }
    l = BivalentLists{{kNoneText}, {kNoneText}, {kNone}, {kNone}, {kNone}};
  }

  AddPrimary(l.sources, kNoneText, store.Vcod(position, "HEAT-SOURCE"));
  AddPrimary(l.fuels, kNoneText, store.Vcod(position, "FUEL-TYPE"));
  AddPrimary(l.sourceEfficiencies, kNone, store.Vnum(position, "HEAT-SSEFF"));
  AddPrimary(l.generatorEfficiencies, kNone, store.Vnum(position, "HEAT-GEN-SEFF"));
  if (l.loads.front() == kNone) {
    l.loads.front() = 1;
  } else {
    double remainder = 1;
    for (double load : l.loads) remainder -= load;
    // The check allowed a sum a rounding error above 1: the primary then carries nothing.
    l.loads.push_back(remainder < 0 ? 0 : remainder);
  }

  store.ModKey(position, "BH-HEAT-SOURCE", QuotedTextList(l.sources));
  store.ModKey(position, "BH-FUEL-TYPE", QuotedTextList(l.fuels));
  store.ModKeyNumbers(position, "BH-HEAT-SSEFF", l.sourceEfficiencies.data(), l.sourceEfficiencies.size());
  store.ModKeyNumbers(position, "BH-HEAT-GEN-SEFF", l.generatorEfficiencies.data(), l.generatorEfficiencies.size());
  store.ModKeyNumbers(position, "BH-LOAD", l.loads.data(), l.loads.size());

  // From the unrounded working lists, not the six-digit text just written.
  const size_t n = l.sources.size();
  if (n > 1) {
    store.ModKeyNumber(position, "HEAT-SSEFF", LoadWeighted(l.loads, l.sourceEfficiencies, n));
    store.ModKeyNumber(position, "HEAT-GEN-SEFF", LoadWeighted(l.loads, l.generatorEfficiencies, n));
  }
  bivalent_pending = false;
}
