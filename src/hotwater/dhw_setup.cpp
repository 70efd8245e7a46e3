// Hot-water generator set-up: the bivalent heat-source lists and the shower types of an actual
// building's generator are checked and normalised once per record, and the generator's fuel
// tells the general object whether the building burns natural gas.
//
// In the input the six bivalent lists describe the secondary heat sources only (a first entry
// "-5555" or -5555: none). After the set-up they describe every heat source, the secondary ones
// first and the generator's own values last, all of the same length, with the load shares
// summing to 1.
#include <algorithm>
#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/runlog.h"
#include "core/runstop.h"
#include "hotwater/dhw_common.h"
#include "model/codes.h"
#include "model/dhw_generator.h"
#include "model/monthly_values.h"
#include "model/object_references.h"

namespace {


constexpr const char* kDistrictHeatingText = "District heating";
// Sums of load shares within this of 1 count as 1: shares such as 0.1 + 0.2 + 0.7 do not add
// up exactly in binary.
constexpr double kGeneratorLoadTolerance = 1e-9;

bool IsMarker(const std::vector<std::string>& list) { return list.empty() || list.front() == dhw::kNoneText; }
bool IsMarker(const std::vector<double>& list) { return list.empty() || list.front() == dhw::kNone; }

template <class List>
size_t SecondaryCount(const List& list) {
  return IsMarker(list) ? 0 : list.size();
}

template <class List>
void RemoveAt(List& list, size_t at) {
  if (at < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
}

void WarnOfGenerator(const std::string& text) {
  SendLog("\n" + text + "\n");
  WriteLog();
}

// The bivalent lists as the set-up reads and rewrites them.
struct GeneratorBivalentLists {
  std::vector<std::string> heatSource, fuel, generatorType;
  std::vector<double> generatorEff, systemEff, load;
};

class GeneratorSetUp {
 public:
  GeneratorSetUp(BOC& store, int position)
      : store_(store), at_(position), name_(store.Object(position).name),
        centralHeating_(store.Vcodid(position, "HEAT-GEN-TYPE") == codes::kCentralHeatingBoiler) {}

  void Bivalent();
  void Showers();

 private:
  [[noreturn]] void Stop(const std::string& keyword, const std::string& why) const {
    StopRun("\n\nERROR: Keyword " + keyword + " of DHW-GENERATOR [" + name_ + "] " + why + "\n");
  }
  void CheckBivalentInput(const GeneratorBivalentLists& in) const;

  BOC& store_;
  const int at_;
  const std::string name_;
  const bool centralHeating_;
};

// Input checks before the lists are normalised. The lists the set-up reads for the secondary
// sources must describe the same sources, their loads may not pass 1 and their efficiencies,
// which divide the loads, must be above 0.
void GeneratorSetUp::CheckBivalentInput(const GeneratorBivalentLists& in) const {
  struct Entry {
    const char* keyword;
    size_t count;
  };
  // A central-heating generator is described by heat sources and space-heating efficiencies,
  // any other by generator types and generator efficiencies; the two lists of the other kind
  // are rebuilt from the generator's own values. "BH-HEAT-SOURCE" always decides about
  // district heating, so when it is given it must match too.
  std::vector<Entry> read = {{"BH-FUEL-TYPE", SecondaryCount(in.fuel)}, {"BH-LOAD", SecondaryCount(in.load)}};
  if (centralHeating_) {
    read.push_back({"BH-HEAT-SOURCE", SecondaryCount(in.heatSource)});
    read.push_back({"BH-HVAC-SYSTEM-EFF", SecondaryCount(in.systemEff)});
  } else {
    read.push_back({"BH-HEAT-GEN-TYPE", SecondaryCount(in.generatorType)});
    read.push_back({"BH-DHW-GEN-SEFF", SecondaryCount(in.generatorEff)});
    if (!IsMarker(in.heatSource)) read.push_back({"BH-HEAT-SOURCE", in.heatSource.size()});
  }
  for (const Entry& e : read) {
    if (e.count != read.front().count) {
      Stop(e.keyword, "lists " + std::to_string(e.count) + " secondary heat sources where " + read.front().keyword +
                          " lists " + std::to_string(read.front().count) +
                          ": every bivalent list needs one entry per secondary heat source (the single entry "
                          "-5555 for none)");
    }
  }
  const size_t secondary = read.front().count;
  if (secondary == 0) return;

  double loads = 0.0;
  for (size_t i = 0; i < in.load.size(); ++i) {
    if (in.load[i] < 0) {
      Stop("BH-LOAD", "gives heat source " + std::to_string(i + 1) + " the load " + num2string(in.load[i], -1) +
                          ": a load cannot be below 0");
    }
    loads += in.load[i];
  }
  if (loads > 1.0 + kGeneratorLoadTolerance) {
    Stop("BH-LOAD", "gives the secondary heat sources " + num2string(loads, -1) +
                        " of the load: together they can carry at most 1");
  }
  const char* effKeyword = centralHeating_ ? "BH-HVAC-SYSTEM-EFF" : "BH-DHW-GEN-SEFF";
  const std::vector<double>& eff = centralHeating_ ? in.systemEff : in.generatorEff;
  for (size_t i = 0; i < eff.size(); ++i) {
    if (!(eff[i] > 0)) {
      Stop(effKeyword, "gives heat source " + std::to_string(i + 1) + " an efficiency of " + num2string(eff[i], -1) +
                           ": an efficiency must be above 0");
    }
  }
  const char* ownKeyword = centralHeating_ ? "HVAC-SYSTEM-EFF" : "DHW-GEN-SEFF";
  const double own = store_.Vnum(at_, ownKeyword);
  if (!(own > 0)) {
    Stop(ownKeyword, "is " + num2string(own, -1) +
                         ": the own heat source of a bivalent generator needs an efficiency above 0");
  }
}

void GeneratorSetUp::Bivalent() {
  GeneratorBivalentLists l{store_.Vltext(at_, "BH-HEAT-SOURCE"),     store_.Vltext(at_, "BH-FUEL-TYPE"),
                  store_.Vltext(at_, "BH-HEAT-GEN-TYPE"),   store_.Vlnum(at_, "BH-DHW-GEN-SEFF"),
                  store_.Vlnum(at_, "BH-HVAC-SYSTEM-EFF"), store_.Vlnum(at_, "BH-LOAD")};
  CheckBivalentInput(l);

  // District heating cannot be a secondary source.
  for (size_t i = l.heatSource.size(); i-- > 0;) {
    if (l.heatSource[i] != kDistrictHeatingText) continue;
    RemoveAt(l.heatSource, i);
    RemoveAt(l.fuel, i);
    RemoveAt(l.generatorEff, i);
    RemoveAt(l.generatorType, i);
    RemoveAt(l.systemEff, i);
    RemoveAt(l.load, i);
    WarnOfGenerator("WARNING: District heating is not a valid secondary heat source in a bivalent system so it has been "
         "removed from: " + name_ + ".");
  }
  // A generator on district heating, or one left without secondary sources, is its own only source.
  if (store_.Vcodid(at_, "HEAT-SOURCE") == codes::kDistrictHeatingSource ||
      store_.Vcodid(at_, "FUEL-TYPE") == codes::kDistrictHeatingFuel || l.heatSource.empty()) {
    if (!l.heatSource.empty() && l.heatSource.front() != dhw::kNoneText) {
      WarnOfGenerator("WARNING: Bivalent system is not valid with district heating so all secondary heat sources have been "
           "removed from: " + name_ + ".");
    }
    l = GeneratorBivalentLists{{dhw::kNoneText}, {dhw::kNoneText}, {dhw::kNoneText}, {dhw::kNone}, {dhw::kNone}, {dhw::kNone}};
  }

  // The generator's own source takes the place of the marker or follows the secondary ones.
  auto addText = [](std::vector<std::string>& list, const std::string& own) {
    if (IsMarker(list)) list.assign(1, own);
    else list.push_back(own);
  };
  auto addNumber = [](std::vector<double>& list, double own) {
    if (IsMarker(list)) list.assign(1, own);
    else list.push_back(own);
  };
  addText(l.fuel, store_.Vcod(at_, "FUEL-TYPE"));
  const size_t n = l.fuel.size();
  const std::string ownType = store_.Vcod(at_, "HEAT-GEN-TYPE");
  const std::string ownSource = store_.Vcod(at_, "HEAT-SOURCE");
  const double ownGeneratorEff = store_.Vnum(at_, "DHW-GEN-SEFF");
  const double ownSystemEff = store_.Vnum(at_, "HVAC-SYSTEM-EFF");
  if (centralHeating_) {
    l.generatorType.assign(n, ownType);
    l.generatorEff.assign(n, ownGeneratorEff);
    addNumber(l.systemEff, ownSystemEff);
    addText(l.heatSource, ownSource);
  } else {
    addText(l.generatorType, ownType);
    addNumber(l.generatorEff, ownGeneratorEff);
    l.heatSource.assign(n, ownSource);
    l.systemEff.assign(n, ownSystemEff);
  }
  // The generator's own share of the load is what the secondary sources leave.
  if (IsMarker(l.load)) {
    l.load.assign(1, 1.0);
  } else {
    double secondary = 0.0;
    for (double share : l.load) secondary += share;
    l.load.push_back(std::max(1.0 - secondary, 0.0));  // the check above keeps the sum within 1
  }

  store_.ModKey(at_, "BH-HEAT-SOURCE", QuotedTextList(l.heatSource));
  store_.ModKey(at_, "BH-FUEL-TYPE", QuotedTextList(l.fuel));
  store_.ModKeyNumbers(at_, "BH-DHW-GEN-SEFF", l.generatorEff.data(), l.generatorEff.size());
  store_.ModKey(at_, "BH-HEAT-GEN-TYPE", QuotedTextList(l.generatorType));
  store_.ModKeyNumbers(at_, "BH-HVAC-SYSTEM-EFF", l.systemEff.data(), l.systemEff.size());
  store_.ModKeyNumbers(at_, "BH-LOAD", l.load.data(), l.load.size());

  // Load-weighted efficiencies of the sources heated by the space-heating system and of the
  // dedicated ones; a group without sources keeps the generator's value.
  if (l.generatorType.size() > 1) {
    double systemSum = 0.0, generatorSum = 0.0;
    for (size_t i = 0; i < l.generatorType.size(); ++i) {
      if (GenTypeId(l.generatorType[i]) == codes::kCentralHeatingBoiler) {
        systemSum += Quotient(l.load[i], l.systemEff[i]);
      } else {
        generatorSum += Quotient(l.load[i], l.generatorEff[i]);
      }
    }
    if (systemSum > 0) store_.ModKeyNumber(at_, "HVAC-SYSTEM-EFF", 1.0 / systemSum);
    if (generatorSum > 0) store_.ModKeyNumber(at_, "DHW-GEN-SEFF", 1.0 / generatorSum);
  }
}

// The shower types served: their store positions, and their numbers without the types of
// which there are none.
void GeneratorSetUp::Showers() {
  std::vector<std::string> names;
  for (const std::string& name : store_.Vlref(at_, "SHOWERS-SERVED-REF")) {
    if (name.find_first_not_of(' ') != std::string::npos) names.push_back(name);
  }
  const std::vector<int> found = store_.Vlrefid(at_, "SHOWERS-SERVED-REF");
  std::vector<double> numbers = store_.Vlnum(at_, "SHOWERS-SERVED-NUM");

  // Each name must find exactly one shower object, and each shower type its number.
  for (const std::string& name : names) {
    std::vector<int> matches;  // distinct shower objects of that name
    for (int at : found) {
      if (store_.Object(at).name == name && std::find(matches.begin(), matches.end(), at) == matches.end()) {
        matches.push_back(at);
      }
    }
    if (matches.size() != 1) {
      Stop("SHOWERS-SERVED-REF", "names \"" + name + "\", which is not the name of exactly one SHOWER object");
    }
  }
  const size_t counted = dhw::ListsShowers(numbers) ? numbers.size() : 0;
  if (counted != names.size()) {
    Stop("SHOWERS-SERVED-NUM", "gives " + std::to_string(counted) + " numbers of showers where SHOWERS-SERVED-REF names " +
                                   std::to_string(names.size()) + " shower types: the two lists need one entry each");
  }

  std::vector<double> positions(found.begin(), found.end());
  if (positions.empty()) positions.assign(1, dhw::kNone);
  // Store positions are written as whole numbers, whatever their size.
  auto positionList = [](const std::vector<double>& list) {
    std::string text = "{ ";
    for (size_t i = 0; i < list.size(); ++i) text += (i > 0 ? ", " : "") + std::to_string(static_cast<long>(list[i]));
    return text + " }";
  };
  const std::string zeroShowers =
      "WARNING: Zero showers is not a valid input so the corresponding shower type has been removed from: " + name_ +
      ".";
  if (numbers.size() == 1 && numbers.front() == 0) {
    numbers.front() = dhw::kNone;
    positions.front() = dhw::kNone;
    WarnOfGenerator(zeroShowers);
  } else if (numbers.size() > 1) {
    for (size_t i = numbers.size(); i-- > 0;) {
      if (numbers[i] != 0) continue;
      RemoveAt(numbers, i);
      RemoveAt(positions, i);
      WarnOfGenerator(zeroShowers);
    }
    if (numbers.empty()) {
      numbers.assign(1, dhw::kNone);
      positions.assign(1, dhw::kNone);
    }
  }
  store_.ModKey(at_, "SHOWERS-SERVED-REF-ID", positionList(positions));
  store_.ModKeyNumbers(at_, "SHOWERS-SERVED-NUM", numbers.data(), numbers.size());
}

}  // namespace

void DHW_GENERATOR::Init(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  if (!bivalent_pending || store.Vcod(generalPosition, "ACT-NOT") != "ACT") return;
  GeneratorSetUp setUp(store, position);
  setUp.Bivalent();
  setUp.Showers();
  bivalent_pending = false;
}

void DHW_GENERATOR::Init_fuel(PROJECTDefaults&, PROJECTTables&, BOC& store, PROJECTDefaults&, PROJECTTables&) {
  constexpr const char* kGas = "Natural Gas";
  auto gasIsAvailable = [&] { store.ModKey(generalPosition, "NOT-FUEL", "GAS"); };
  // A generator that asks for heat from a combined heat and power generator that the building
  // lacks stops here, at set-up.
  const int chp = ChpSupplierOf(store, generalPosition, position);
  if (store.Vcod(position, "FUEL-TYPE") == kGas) return gasIsAvailable();
  if (chp != kNoObject) {
    if (store.Vcod(chp, "FUEL-TYPE") == kGas) gasIsAvailable();
    return;
  }
  const std::vector<std::string> fuels = store.Vltext(position, "BH-FUEL-TYPE");
  if (IsMarker(fuels)) return;
  for (const std::string& fuel : fuels) {
    if (fuel == kGas) return gasIsAvailable();
  }
}
