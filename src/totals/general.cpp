// Set-up of the general object after loading, and the order of the building totals.
#include "model/general.h"

#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/runlog.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"

namespace {

// Code numbers of the general and compliance objects that the set-up tests.
constexpr int kEpcWales = 3;                      // "EPC-TYPE"
constexpr int kEpcNorthernIreland = 5;
constexpr int kDisclosureUndefined = 13;          // "C-REL-PART-DISC" "Not defined"
constexpr int kTransactionUndefined = 7;          // "TRANSACTION-TYPE" "Not defined"
constexpr int kTransactionPublicDisplay = 8;      // "TRANSACTION-TYPE": Scottish certificates only
constexpr int kGreenDealStage2 = 2;               // "GD-STAGE"
constexpr int kNoCertificate = 1;                 // "EPC-TYPE" "None"
constexpr int kAsBuilt = 2;                       // "BR-STAGE"
constexpr int kShellAssumed = 1;                  // zone "SHELL-ASSUMED" "YES"

// The foundation area that the input form fills in when the assessor gives none.
constexpr double kDefaultFoundationArea = 10000.0;

[[noreturn]] void Stop(const std::string& message) { StopRun("\n\n" + message + "\n"); }

// The four address lines without their quotes, the non-empty ones joined by ", ", quoted.
std::string JoinedAddress(const BOC& store, int general) {
  std::string joined;
  for (const char* line : {"B-ADDRESS-0", "B-ADDRESS-1", "B-ADDRESS-2", "B-ADDRESS-3"}) {
    const std::string text = StripQuotes(store.Vtext(general, line));
    if (text.empty()) continue;
    if (!joined.empty()) joined += ", ";
    joined += text;
  }
  return "\"" + joined + "\"";
}

}  // namespace

void GENERAL::Init(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const int general = position;
  const int compliance = compliancePosition;
  const bool actual = store.Vcod(general, "ACT-NOT") == "ACT";
  const int brType = store.Vcodid(compliance, "BR-TYPE");

  // A Scottish actual building counts district heating at the factors of grid electricity,
  // whatever its input gives.
  if (brType == codes::kBrScotland && actual) {
    store.ModKeyNumber(general, "DH-CO2F", defaults.Value("dKGCO2_ELEC"));
    store.ModKeyNumber(general, "DH-PRIMF", defaults.Value("dKWH_PRIM_ELEC"));
  }

  // The building's own district-heating factors replace the library's for the rest of the run.
  const double dhCo2 = store.Vnum(general, "DH-CO2F");
  const double dhPrimary = store.Vnum(general, "DH-PRIMF");
  if (dhCo2 >= 0.0 && dhPrimary >= 0.0) {
    const bool jersey = brType == codes::kBrJersey;
    tables.ValueMod(jersey ? "tKGCO2_JER" : "tKGCO2_2019", 1, totals::kDistrictHeating, dhCo2);
    tables.ValueMod(jersey ? "tKWH_PRIM_JER" : "tKWH_PRIM_2019", 1, totals::kDistrictHeating, dhPrimary);
  }

  store.ModKey(general, "B-ADDRESS", JoinedAddress(store, general));

  // The certificate and foundation-area checks apply to the actual building only, in this
  // order, so an input that fails several stops at the first.
  if (actual) {
    const std::string& name = store.Object(general).name;
    const int epcType = store.Vcodid(compliance, "EPC-TYPE");
    const bool ukCertificate = epcType == codes::kEpcEngland || epcType == kEpcWales || epcType == kEpcNorthernIreland;
    if (ukCertificate && store.Vcodid(general, "C-REL-PART-DISC") == kDisclosureUndefined) {
      Stop("ERROR: \"Related Party Disclosure\" is undefined in " + name);
    }
    if (ukCertificate || epcType == codes::kEpcScotland) {
      const int transaction = store.Vcodid(general, "TRANSACTION-TYPE");
      if (transaction == kTransactionUndefined) Stop("ERROR: \"Transaction Type\" is undefined in " + name);
      if (transaction == kTransactionPublicDisplay && epcType != codes::kEpcScotland) {
        Stop("ERROR: The option selected for \"Transaction Type\" cannot be used except for Scotland EPCs.");
      }
    }
    if (store.Vcodid(compliance, "GD-TYPE") == codes::kGreenDeal && store.Vcodid(compliance, "GD-STAGE") == kGreenDealStage2 &&
        store.Vtext(general, "RRN-EPC").empty()) {
      Stop("ERROR: \"RRN-EPC\" has not been provided " + name);
    }
    if (brType == codes::kBrEngland || epcType == codes::kEpcEngland) {
      const double foundation = store.Vnum(general, "FOUNDATION-AREA");
      if (foundation == kDefaultFoundationArea) {
        SendLog("\nWARNING: The calculation will run with the \"foundation area\" set to the default of " +
                num2string(foundation, -1) + " m2.\n");
        WriteLog();
      } else if (foundation < 1.0) {
        Stop("ERROR: The Notional building's PV array cannot be created with " + num2string(foundation, -1) +
             " m2 as the value for \"foundation area\".");
      }
    }
  }

  fSC_ACTUAL_RATIO(tables, store);
}

void GENERAL::fSC_ACTUAL_RATIO(PROJECTTables&, BOC& store) {
  const int compliance = compliancePosition;
  // The run-wide part of the test; the zone's own flag completes it.
  const bool shellRun = store.Vcodid(compliance, "SHELL-AND-CORE") == codes::kYes &&
                        store.Vcodid(compliance, "EPC-TYPE") == kNoCertificate &&
                        store.Vcodid(compliance, "BR-STAGE") == kAsBuilt;
  double assumed = 0.0;
  double other = 0.0;
  for (int i = 0, n = store.ObjectCount(); i < n; ++i) {
    if (store.Object(i).classNumber != codes::kZoneClass) continue;
    const double area = store.Vnum(i, "AREA");
    if (shellRun && store.Vcodid(i, "SHELL-ASSUMED") == kShellAssumed) {
      assumed += area;
    } else {
      other += area;
    }
  }
  const double total = assumed + other;
  store.ModKeyNumber(compliance, "SC-ACTUAL-RATIO", total > 0.0 ? other / total : 1.0);
}

void GENERAL::Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  fAREA(defaults, tables, store);
  fENERGY_DEMAND(defaults, tables, store);
  fENERGY_END_USE(defaults, tables, store);
  // Either path leaves the building's displaced CO2 in "KG-CO2-DISP" for the CO2 totals.
  if (totals::IsScottishAssessment(store, position, compliancePosition)) {
    fDISP_ENERGY_RENEWABLES(defaults, tables, store);
  } else {
    fENERGY_RENEWABLES(defaults, tables, store);
    fKG_CO2_DISP(defaults, tables, store);
  }
  fKG_CO2(defaults, tables, store);
}
