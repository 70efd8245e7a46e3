// The DHW-GENERATOR objects of a comparison building. Under the older rules each actual
// generator becomes one comparison generator of the same name with a notional fuel and seasonal
// efficiency and no store. Under the current rules it becomes one generator for all its zones
// ("_HIGH&LOW") when its heat sources allow it, otherwise one for its high-demand zones
// ("_HIGH") and one for its low-demand zones ("_LOW"), each with a store and secondary
// circulation sized from the floor area it serves where its heat sources need storage.
#include <cmath>
#include <string>
#include <vector>

#include "comparison/comparison_object.h"
#include "comparison/notional_cases.h"
#include "comparison/notional_codes.h"
#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/dhw_generator.h"
#include "model/object_references.h"

namespace {

constexpr int kChpGeneratorClass = 20;

// The notional bivalent entries of a generator, as fADJUST_BH_NOT left them on the actual
// object. Entry i is element i of the four lists; a list shorter than the fuel list reads an
// empty text or a load of 0 past its end.
struct NotionalEntries {
  std::vector<std::string> sources, fuels, genTypes;
  std::vector<double> loads;

  NotionalEntries(const BOC& store, int at)
      : sources(store.Vltext(at, "BH-HEAT-SOURCE-NOT")),
        fuels(store.Vltext(at, "BH-FUEL-TYPE-NOT")),
        genTypes(store.Vltext(at, "BH-HEAT-GEN-TYPE-NOT")),
        loads(store.Vlnum(at, "BH-LOAD-NOT")) {}
  size_t size() const { return fuels.size(); }
  const std::string& Source(size_t i) const { return i < sources.size() ? sources[i] : Empty(); }
  const std::string& GenType(size_t i) const { return i < genTypes.size() ? genTypes[i] : Empty(); }
  double Load(size_t i) const { return i < loads.size() ? loads[i] : 0.0; }
  int SourceCode(size_t i) const { return HeatSourceId(Source(i)); }
  int FuelCode(size_t i) const { return FuelTypeId(fuels[i]); }
  int GenTypeCode(size_t i) const { return GenTypeId(GenType(i)); }

 private:
  static const std::string& Empty() {
    static const std::string kEmpty;
    return kEmpty;
  }
};

// The four notional lists copied into the comparison generator as the actual object holds them.
void CopyNotionalLists(ComparisonObject& o, const BOC& store, int at) {
  o.ListText("BH-LOAD", store.Vtext(at, "BH-LOAD-NOT"));
  o.ListText("BH-FUEL-TYPE", store.Vtext(at, "BH-FUEL-TYPE-NOT"));
  o.ListText("BH-HEAT-SOURCE", store.Vtext(at, "BH-HEAT-SOURCE-NOT"));
  o.ListText("BH-HEAT-GEN-TYPE", store.Vtext(at, "BH-HEAT-GEN-TYPE-NOT"));
}

// "HEAT-GEN-EFF" and "BH-HEAT-GEN-EFF" from the entries' load shares over their efficiencies
// r_i: the generator's efficiency is 1 / (r_1 + ... + r_n), each entry's L_i / r_i. A sum of 0
// (no entry carries a load) gives 0, never an infinite efficiency.
void WriteEfficiencies(ComparisonObject& o, const NotionalEntries& entries, const std::vector<double>& shares) {
  double sum = 0.0;
  std::vector<double> efficiencies;
  efficiencies.reserve(shares.size());
  for (size_t i = 0; i < shares.size(); ++i) {
    sum += shares[i];
    const double load = entries.Load(i);
    efficiencies.push_back(shares[i] == 0 || load == 0 ? 0.0 : 1.0 / (shares[i] / load));
  }
  o.Number("HEAT-GEN-EFF", sum > 0 ? 1.0 / sum : 0.0);
  o.Numbers("BH-HEAT-GEN-EFF", efficiencies);
}

// The decision of the current rules: one generator for all zones unless a heat source needs the
// high- and low-demand zones apart.
bool ServesAllZonesTogether(const NotionalEntries& entries, int nc) {
  using namespace notional;
  if (IsScotland(nc)) return false;
  for (size_t i = 0; i < entries.size(); ++i) {
    const int gt = entries.GenTypeCode(i);
    const int fuel = entries.FuelCode(i);
    const int hs = entries.SourceCode(i);
    if (gt == kHeatPumpGenerator) return false;
    if (fuel == kNaturalGas || fuel == kLpg || IsOilOrSolidFuel(fuel)) return false;
    if (gt == kCentralHeatingBoiler && IsHeatPump(hs)) return false;
    if (gt == kCentralHeatingBoiler && hs == kDistrictHeatingSource && fuel == kDistrictHeatingFuel) return false;
  }
  return true;
}

// True when a zone of the store names the generator at `at` and is of the demand class asked
// for ("HW-DEMAND" code 1 is high demand).
bool ZoneNamesGenerator(const BOC& store, int at, bool highDemand) {
  for (int i = 0; i < store.ObjectCount(); ++i) {
    if (store.Object(i).classNumber != codes::kZoneClass) continue;
    if (ReferencedObject(store, i, "DHW-GENERATOR", "DHW-GENERATOR") != at) continue;
    if ((store.Vcodid(i, "HW-DEMAND") == 1) == highDemand) return true;
  }
  return false;
}

}  // namespace

void DHW_GENERATOR::fADJUST_BH_NOT(PROJECTDefaults&, PROJECTTables&, BOC& store, int at) {
  std::vector<std::string> sources = store.Vltext(at, "BH-HEAT-SOURCE");
  std::vector<std::string> genTypes = store.Vltext(at, "BH-HEAT-GEN-TYPE");
  std::vector<std::string> fuels = store.Vltext(at, "BH-FUEL-TYPE");
  std::vector<double> loads = store.Vlnum(at, "BH-LOAD");
  if (store.Vcodid(at, "HEAT-GEN-TYPE") == codes::kCentralHeatingBoiler && store.Vcodid(at, "CHP") == codes::kYes) {
    // The last combined heat and power generator of the store decides.
    std::string fuel;
    double share = 0.0;
    for (int i = 0; i < store.ObjectCount(); ++i) {
      if (store.Object(i).classNumber != kChpGeneratorClass) continue;
      fuel = store.Vcod(i, "FUEL-TYPE");
      share = store.Vnum(i, "BUILD-CHP-DHEAT");
    }
    sources.emplace_back("LTHW boiler");
    genTypes.emplace_back("Using Central Heating boiler");
    fuels.push_back(fuel);
    for (double& load : loads) load *= 1.0 - share;
    loads.push_back(share);
  }
  store.ModKey(at, "BH-HEAT-SOURCE-NOT", QuotedListText(sources));
  store.ModKey(at, "BH-HEAT-GEN-TYPE-NOT", QuotedListText(genTypes));
  store.ModKey(at, "BH-FUEL-TYPE-NOT", QuotedListText(fuels));
  store.ModKey(at, "BH-LOAD-NOT", NumberListTextOf(loads));
}

void DHW_GENERATOR::Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, int at) {
  ComparisonObject o(comparison, store.Object(at).name, "DHW-GENERATOR");
  o.Code("HEAT-GEN-TYPE", store.Vcod(at, "HEAT-GEN-TYPE"));
  fADJUST_BH_NOT(defaults, tables, store, at);
  const NotionalEntries entries(store, at);

  const int nc = store.Vint(generalPosition, "NOT-CASE");
  const int actualFuel = store.Vcodid(at, "FUEL-TYPE");
  const bool byRule = notional::IsJersey(nc) || notional::IsScotland(nc) ||
                      (notional::IsWales(nc) && actualFuel == notional::kDistrictHeatingFuel);
  if (!byRule) {
    o.Code("FUEL-TYPE", store.Vcod(generalPosition, "NOT-FUEL") == "GAS" ? "Natural Gas" : "Oil");
  } else {
    const int fuel =
        FuelNot2013(store.Vcodid(at, "HEAT-SOURCE"), actualFuel, store.Vcodid(at, "HEAT-GEN-TYPE"), nc);
    o.Code("FUEL-TYPE", store.Vcod(at, "FUEL-TYPE", fuel));
    std::vector<double> fuelIds;
    fuelIds.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
      fuelIds.push_back(FuelNot2013(entries.SourceCode(i), entries.FuelCode(i), entries.GenTypeCode(i), nc));
    }
    o.Numbers("BH-FUEL-ID-NOT", fuelIds);
  }
  o.Code("STORE-SYSTEM", "NO");

  if (notional::IsOlder(nc)) {
    o.Number("HEAT-GEN-EFF", tables.Value("DHW_NOT_EFF", 1, nc));
  } else {
    std::vector<double> shares;
    shares.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
      shares.push_back(fHEAT_GEN_EFF_BH(defaults, tables, store, entries.Source(i), entries.fuels[i],
                                        entries.GenType(i), entries.Load(i), generalPosition));
    }
    WriteEfficiencies(o, entries, shares);
  }
  CopyNotionalLists(o, store, at);
  o.AppendTo(comparison);
}

bool DHW_GENERATOR::fCOMBINED_HIGH_LOW(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, int at) {
  fADJUST_BH_NOT(defaults, tables, store, at);
  const int nc = store.Vint(generalPosition, "NOT-CASE");
  const bool together = ServesAllZonesTogether(NotionalEntries(store, at), nc);
  store.ModKey(at, "COMBINED-HIGH-LOW", together ? "YES" : "NO");
  return together;
}

void DHW_GENERATOR::Notional2021(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison,
                                 int at) {
  if (fCOMBINED_HIGH_LOW(defaults, tables, store, at)) {
    fNotional_CHOICE(defaults, tables, store, comparison, at, "_HIGH&LOW", true, store.Vnum(at, "AREA-SERVED"));
    return;
  }
  // A generator that a comparison zone names is always made, even when no zone of its demand
  // class has floor area, so that every zone's reference finds its generator on reload.
  const double high = store.Vnum(at, "AREA-SERVED-HIGH");
  const double low = store.Vnum(at, "AREA-SERVED-LOW");
  const bool highNamed = high > 0 || ZoneNamesGenerator(store, at, true);
  const bool lowNamed = low > 0 || ZoneNamesGenerator(store, at, false);
  if (highNamed) fNotional_CHOICE(defaults, tables, store, comparison, at, "_HIGH", true, high);
  if (lowNamed) fNotional_CHOICE(defaults, tables, store, comparison, at, "_LOW", false, low);
}

void DHW_GENERATOR::fNotional_CHOICE(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison,
                                     int at, const std::string& suffix, bool h, double area) {
  ComparisonObject o(comparison, store.Object(at).name + suffix, "DHW-GENERATOR");
  o.Code("HEAT-GEN-TYPE", store.Vcod(at, "HEAT-GEN-TYPE"));
  const int nc = store.Vint(generalPosition, "NOT-CASE");
  const int fuel = FuelNot2021(store.Vcodid(at, "HEAT-SOURCE"), store.Vcodid(at, "FUEL-TYPE"),
                               store.Vcodid(at, "HEAT-GEN-TYPE"), nc, h);
  o.Code("FUEL-TYPE", store.Vcod(at, "FUEL-TYPE", fuel));

  const NotionalEntries entries(store, at);
  std::vector<double> fuelIds;
  fuelIds.reserve(entries.size());
  double storedLoad = 0.0;
  bool storage = false;
  for (size_t i = 0; i < entries.size(); ++i) {
    const int hs = entries.SourceCode(i);
    const int f = entries.FuelCode(i);
    const int gt = entries.GenTypeCode(i);
    fuelIds.push_back(FuelNot2021(hs, f, gt, nc, h));
    if (fSTORE_NOT2021(hs, f, gt, nc, h)) {
      storage = true;
      storedLoad += entries.Load(i);
    }
  }
  o.Numbers("BH-FUEL-ID-NOT", fuelIds);
  o.Code("STORE-SYSTEM", storage ? "YES" : "NO");

  const double volume = storedLoad * area;
  if (storage && volume > 0) {
    o.Number("STORE-VOL", volume * defaults.Value("dNOT_HWS_STORE"));
    o.Code("STORE-INSULAT-TYPE", defaults.TValue("dNOT_INSUL_TYPE"));
    o.Number("STORE-INSULAT-THICK", defaults.Value("dNOT_INSUL_THICK"));
    o.Code("SEC-CIRCULATION", "YES");
    const double loop = defaults.Value("DHW_5") * std::sqrt(volume);
    o.Number("SEC-LOOP-LENGTH", loop);
    o.Number("SEC-CIRC-LOSS/M", defaults.Value("dNOT_CIRC_LOSS"));
    o.Number("SEC-PUMP-POWER", (defaults.Value("DHW_7") * loop + defaults.Value("DHW_8")) / defaults.Value("DHW_9"));
    o.Code("SEC-CIRC-TS", "NO");
  }

  std::vector<double> shares;
  shares.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    shares.push_back(fHEAT_GEN_EFF_BH2021(defaults, tables, store, entries.Source(i), entries.fuels[i],
                                          entries.GenType(i), entries.Load(i), generalPosition, h));
  }
  WriteEfficiencies(o, entries, shares);
  CopyNotionalLists(o, store, at);
  o.AppendTo(comparison);
}
