// One building of a run: the object store of its input file, the typed model records made from
// that store, and the few values that the run keeps beside them. The run controller holds one
// project per building slot; a step empties a slot with Reset, loads a file into it with Init,
// calculates it with Calc and hands it to the writers, which are operations of the project too.
#pragma once

#include <array>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "core/boc.h"
#include "model/varnobject.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/qunkeys.h"
#include "model/activity.h"
#include "model/cchp_generator.h"
#include "model/cold_generator.h"
#include "model/compliance.h"
#include "model/construction.h"
#include "model/dhw_generator.h"
#include "model/general.h"
#include "model/glass.h"
#include "model/hvac.h"
#include "model/metered_data.h"
#include "model/pvs.h"
#include "model/rec_project.h"
#include "model/rec_user.h"
#include "model/shower.h"
#include "model/solar_collector.h"
#include "model/wind_generator.h"

namespace results {
class SectionText;
}  // namespace results
namespace dataref {
struct ObjectTallies;
}  // namespace dataref

struct DATA;  // the PDF reports' data record (reports/pdf_data.h)

// The head of a project is never filled; the recommendation steps apply the head's rating
// operations to the project as a whole.
class PROJECT : public VARNObject {
 public:
  // The stores: the loaded input, and the two in which comparison buildings are assembled
  // from it (the older-method and the current notional building).
  BOC inputStore;
  BOC olderNotionalStore;
  BOC currentNotionalStore;
  BOC variantNotionalStore;  // the second current-method variant's, which no step of a run fills
  QUNKEYS keys;  // the sibling tools' key tables, filled by each load

  // Model records by value, each list in input order. Records stay in place while later ones
  // are appended (deques), and child lists live inside their parents.
  std::deque<CONSTRUCTION> constructions;
  std::deque<GLASS> glazings;
  std::deque<SHOWER> showers;
  std::deque<COLD_GENERATOR> coldGenerators;  // no input class fills it
  std::deque<DHW_GENERATOR> dhwGenerators;
  std::deque<CHP_GENERATOR> chpGenerators;
  std::deque<PVS> photovoltaics;
  std::deque<WIND_GENERATOR> windGenerators;
  std::deque<HVAC> hvacs;
  std::deque<SOLAR_COLLECTOR> solarCollectors;
  std::deque<ACTIVITY> activities;
  std::deque<METERED_DATA> meteredData;
  std::deque<GENERAL> generals;
  std::deque<COMPLIANCE> compliances;
  std::deque<REC_USER> userRecommendations;

  REC_PROJECT recProject;  // head of the recommendation-project object of certificate runs

  // Store positions set by the latest load; -1 when there is none.
  int generalPos = -1;
  int compliancePos = -1;
  int recProjectPos = -1;

  std::string earlierCertificateText;  // the earlier-stage certificate data of the certificate step

  // Modular-building check: CO2, primary energy and delivered energy, each as the comparison
  // building's value, its target and a pass flag. No step of a run writes them, so they stay 0.
  std::array<double, 9> modularCheck{};

  std::ostringstream auditText;  // audit blocks that a Section 63 run collects across steps

  // Where the "/W" option writes the input store back, and whether the load is to do so.
  std::string modelOutputPath;
  bool writeModel = false;

  PROJECT() = default;
  PROJECT(const PROJECT&) = delete;
  PROJECT& operator=(const PROJECT&) = delete;

  // Kept for the family of project operations; it does nothing and no step of a run calls it.
  void DtoV() {}

  // Empties the fifteen object lists with every record and child list in them and clears the
  // write-model flag. The stores, key tables, positions, texts and check figures are left for
  // the next load to set.
  void Reset();

  // What stays of a calculated comparison building once its own steps are done: the steps after
  // them read its general object (the recommendations' benchmarks, the results report's
  // comparison demand) and its audit text in the sibling tools' files, and nothing else, while
  // the whole building would take as much room as the actual one through the rest of the run.
  // Every record but the general ones and every object of the store but theirs are given back;
  // the general objects keep their store positions. The caller keeps the audit text first.
  void KeepGeneralOnly();
  bool reduced = false;        // by KeepGeneralOnly since the latest load
  std::string keptAuditLabel;  // the audit text made before, and its label
  std::string keptAudit;

  // Loads an input file into the emptied project: the definition file and the input into the
  // input store, one model record per object of a known class with its set-up, then the
  // building-level set-up. A non-empty cool mode is written into "COOL-SET-POINT-MODE" and a
  // non-empty building case into "NOT-TYPE" of every general object. The short form loads
  // with no building case (the actual building keeps the "NOT-TYPE" of its file).
  void Init(const std::string& definitionPath, const std::string& inputPath, PROJECTDefaults& defaults,
            PROJECTTables& tables, PROJECTTables& activityDb, PROJECTTables& hvgTables, std::string coolMode,
            std::string buildingCase);
  void Init(const std::string& definitionPath, const std::string& inputPath, PROJECTDefaults& defaults,
            PROJECTTables& tables, PROJECTTables& activityDb, PROJECTTables& hvgTables, std::string coolMode);

  // Sets up the loaded building again on the records it already has, from its current keyword
  // values, as a re-run of the actual building needs: hot-water generators, combined heat and
  // power generators, activities, each HVAC system followed by its zones with their walls and
  // windows, the general and compliance objects, then the fuels as at loading. Records keep
  // what a first set-up does once (the normalised bivalent lists).
  void SetUpAgain(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECTTables& activityDb,
                  PROJECTTables& hvgTables);

  // Calculates the loaded building in its fixed order.
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECTTables& hvgTables);
  // "NET-AREA" of every wall reached through the HVAC systems.
  void f_WALL_netarea(PROJECTDefaults& defaults, PROJECTTables& tables);

  // ---- Building totals and compliance ------------------------------------------------------
  // Links of the solar air collectors with the walls that carry them (count, positions, areas,
  // orientations, inclination classes) and the zones they supply (count, total share, the
  // share-weighted mean heating set point), in the order of the systems, zones and walls.
  void fSC_WALL_connection(PROJECTDefaults& defaults, PROJECTTables& tables);
  void fSC_ZONE_connection(PROJECTDefaults& defaults, PROJECTTables& tables);
  // The building's energy by fuel and month (the general record's tables), its primary energy and,
  // for Jersey, its power-factor-corrected delivered energy, from the per-fuel tables of the HVAC
  // systems and hot-water generators, the heat of combined heat and power and the electricity of
  // pumps, solar water heating and collector fans.
  void fENERGY_FUEL_TYPE(PROJECTDefaults& defaults, PROJECTTables& tables);
  // Q_PRIM_DHW: the delivered energy of the hot-water generators, MJ.
  void fQ_PRIM_DHW(PROJECTDefaults& defaults, PROJECTTables& tables);
  double Q_PRIM_DHW = 0.0;
  // "BUILDING-ENVIRONMENT" of the general object: the service strategy whose zones emit the most.
  void fBUILDING_ENVIRONMENT(PROJECTDefaults& defaults, PROJECTTables& tables);
  // GENERAL::fMAIN_FUEL_TYPE on the first general record.
  void fMAIN_FUEL_TYPE(PROJECTDefaults& defaults, PROJECTTables& tables);
  // The solar-gain limit check of every HVAC system of a calculated building, with its log line.
  void fSolarGainCheck(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECTTables& hvgTables);
  // The photovoltaic total "Q-DISP" of the arrays (MJ) and its ceiling; no step reads them.
  void fQ_PRIM_PV(PROJECTDefaults& defaults, PROJECTTables& tables);
  void fQ_PRIM_PV_MAX(PROJECTDefaults& defaults, PROJECTTables& tables);
  double Q_PRIM_PV = 0.0;
  double Q_PRIM_PV_MAX = 0.0;

  // On an older-method notional building: "IF" and "RB" of its compliance object, the CO2-weighted
  // means of its zones' improvement factors and renewable benchmarks.
  void fIFRBCO2(PROJECTDefaults& defaults, PROJECTTables& tables);
  // On the actual building, against a calculated comparison building: the comparison figures,
  // the targets (with the modular factors) and their pass codes on the compliance object.
  void fIF_RB_CHECK(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECT& comparison);
  // The same check kept in modularCheck (in the order of totals::KeptComparisonValue) instead
  // of keywords; the run does not call it.
  void fIF_RB_CHECK_OPTION2(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECT& comparison);
  // On the actual building, against the reference building: "KG-CO2-REF", "KG-CO2-REF-IFRB" and
  // for Jersey the reference energy and primary energy.
  void fREF_CO2(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECT& reference);
  // "S-ENG-EPC-RATING": the asset rating from the building's CO2 and the reduced reference CO2
  // per m2. A zero area or a zero reduced reference CO2 stops the run.
  void fCALC_ASSET_RATING(PROJECTDefaults& defaults, PROJECTTables& tables);
  // "KG-CO2-TYP": a comparison building's CO2 reduced as the reference CO2 is; the run does not
  // call it.
  void fTYP_CO2(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECT& comparison);
  // ---- End of building totals and compliance -----------------------------------------------

  // ---- Building roles --------------------------------------------------------------------------
  // Writes the text into "COOL-SET-POINT-MODE" of the object at the general position.
  void SetCoolSetPointMode(std::string mode);
  // Writes the notional case, as its decimal digits, into "NOT-CASE" of the general object.
  void SetNotCase(int notionalCase);
  // Marks the loaded building as the potentially-managed building ("NOT-TYPE" "PMB"), with its
  // log line; the library sets are not read.
  void Potentially_Managed(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECTTables& hvgTables);

  // ---- Comparison buildings (defined in comparison/) -----------------------------------------
  // On the calculated actual building: the comparison building of the current method (the
  // notional photovoltaic array from notional case 12, the current hot-water rules from 12) and
  // of the older method, each assembled in its own comparison store and written to `path` as an
  // input file. The notional case is read from the general object, where the caller wrote it.
  // The caller empties the comparison store afterwards.
  void Notional2013(const std::string& path, const std::string& definitionPath, PROJECTDefaults& defaults,
                    PROJECTTables& tables);
  void Notional(const std::string& path, const std::string& definitionPath, PROJECTDefaults& defaults,
                PROJECTTables& tables);
  // The second current-method variant, assembled in a store of its own; no step of a run calls
  // it (it changes cells of the run's table set for the rest of the run).
  void Notional2021(const std::string& path, const std::string& definitionPath, PROJECTDefaults& defaults,
                    PROJECTTables& tables);
  // On a loaded comparison building: turns it into the reference building, by the Jersey rules
  // for "BR-TYPE" Jersey and by the standard rules otherwise. Only the general tables are read.
  void Reference(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECTTables& hvgTables);
  // The actual building's roof-light, roof-area and heat-pump figures for the notional transform.
  void fPREP_FOR_NOTIONAL(PROJECTDefaults& defaults, PROJECTTables& tables);

  // ---- Recommendations of certificate runs (defined in scenarios/) --------------------------
  // The comparison building's benchmarks of the latest recommendation run.
  DATA_REC dataRec;
  // On the calculated actual building of a certificate run, against its comparison building:
  // the user's own recommendations first, then the lists and ratings of every HVAC system and
  // hot-water generator, then the building-level families in their fixed order (hot water,
  // heating and cooling, lighting, envelope, solar water heating, photovoltaics, wind, combined
  // heat and power). The first rating recorded for a code on an object stands, so this order
  // decides which ratings stand.
  void Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables, const PROJECT& comparison);
  void DHG_Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables, const PROJECT& comparison);
  void HVAC_Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables, const PROJECT& comparison);
  void ZONE_Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables, const PROJECT& comparison);
  void ENVELOPE_Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables,
                               const PROJECT& comparison);
  void SES_Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables, const PROJECT& comparison);
  void PVS_Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables, const PROJECT& comparison);
  void WIND_Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables, const PROJECT& comparison);
  void CHP_Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables, const PROJECT& comparison);
  // Records one rated building-level measure under its code keyword on the recommendation-project
  // object.
  void Write_Rec_Keyword(const PROJECTDefaults& defaults, const PROJECTTables& tables, std::string code,
                         int energyImpact, int co2Impact, double payback, int saving);
  // Debug listing of every recommendation list of the building on standard output; no step of
  // a run calls it.
  void fLNUM_CHECK(const PROJECTDefaults& defaults, const PROJECTTables& tables, const BOC& store) const;

  // ---- Green-deal management scenario, applied before a building is calculated ------------
  // The potential score of every answered management question, beside its current score.
  void fSET_POTENTIAL_SCORES(PROJECTDefaults& defaults, PROJECTTables& tables);
  // The current and potential degradation sets of every HVAC system and zone, from the scores;
  // the same sets however often it runs. A degradation share or cap that the library lacks stops.
  void fCALC_DEGRADATION(PROJECTDefaults& defaults, PROJECTTables& tables);
  // The set in force written into the building's keywords, once per loaded building.
  void fAPPLY_DEGRADATION(PROJECTDefaults& defaults, PROJECTTables& tables);
  // "MNG-ID-ORDERED" and "MNG-POTENTIAL-ORDERED": the questions that can improve, by priority.
  void fPREP_MANAGEMENT_MEASURES(PROJECTDefaults& defaults, PROJECTTables& tables);
  // ---- Section 63 prescriptive scenario, applied by the re-run of a later stage -----------
  // The selected measures applied to the building, once per loaded building, and
  // "S63-VALID-MEASURES" written.
  void fAPPLY_PRESCRIPTIVE(PROJECTDefaults& defaults, PROJECTTables& tables);

  // What the scenarios wrote into the store, replayed after every later set-up (which derives
  // activity values and efficiencies again), so that a re-run calculates the degraded or improved
  // building without applying the scenario a second time.
  struct ScenarioValue {
    int position;
    const char* keyword;  // a name of static storage
    KeywordValue value;   // as the scenario left it
  };
  std::vector<ScenarioValue> scenarioValues;
  bool degradationApplied = false;
  bool prescriptiveApplied = false;
  // Writes scenarioValues back and refreshes the zones' copies of their lighting times.
  void ReplayScenarioValues();

  // ---- Result files ----------------------------------------------------------------------------
  // The four plain-text result files of a calculated building, each named from the input path
  // with its last four characters replaced: the banner, then the file's sections in their fixed
  // order. A file that does not open, or a write or close that fails, stops the run.
  void Results1(const std::string& inputPath, PROJECTDefaults& defaults, PROJECTTables& tables);     // ".sim"
  // "_sim.csv"; the compliance check of a user's building is made against the comparison project.
  void Results(const std::string& inputPath, PROJECTDefaults& defaults, PROJECTTables& tables, PROJECT& comparison);
  void Results_dhw(const std::string& inputPath, PROJECTDefaults& defaults, PROJECTTables& tables);  // "_sim.hws"
  void Results_ovh(const std::string& inputPath, PROJECTDefaults& defaults, PROJECTTables& tables);  // "_sim.ovh"

  // The sections of the result files, each returning its whole text. Every section reads the
  // store as the calculation left it; two also store building values for later steps.
  // Exterior surfaces; stores "BUILDING-W/K" and "BUILDING-ALPHA" on the general object and
  // "BUILDING-W/M2K" and "BUILDING-EXT-AREA" on the compliance object.
  std::string Report_lv_d(PROJECTDefaults& defaults, PROJECTTables& tables);
  std::string Report_ld_tm(PROJECTDefaults& defaults, PROJECTTables& tables);  // thermal bridges
  std::string Report_ld_sc(PROJECTDefaults& defaults, PROJECTTables& tables);  // solar air collectors
  std::string Report_ld_sg(PROJECTDefaults& defaults, PROJECTTables& tables);  // zone solar gains
  std::string Report_ld_i(PROJECTDefaults& defaults, PROJECTTables& tables);   // zone internal gains
  std::string Report_ld_c(PROJECTDefaults& defaults, PROJECTTables& tables);   // zone cooling demand
  std::string Report_ld_h(PROJECTDefaults& defaults, PROJECTTables& tables);   // zone heating demand
  std::string Report_sv_ae(PROJECTDefaults& defaults, PROJECTTables& tables);  // fan auxiliary energy
  std::string Report_HVAC_END_USES(PROJECTDefaults& defaults, PROJECTTables& tables);
  std::string Report_HVAC_FUEL(PROJECTDefaults& defaults, PROJECTTables& tables);
  std::string Report_END_USES(PROJECTDefaults& defaults, PROJECTTables& tables);  // building end uses
  std::string Report_FUEL(PROJECTDefaults& defaults, PROJECTTables& tables);      // building energy by fuel
  // Low and zero carbon generation; stores "KWH-PVS", "KWH-WIND", "KWH-CHP" and "KWH-SES" on the
  // general object.
  std::string Report_RENEWABLES(PROJECTDefaults& defaults, PROJECTTables& tables);
  std::string Report_KGCO2_DISP(PROJECTDefaults& defaults, PROJECTTables& tables);  // displaced CO2
  std::string Report_PEPS(PROJECTDefaults& defaults, PROJECTTables& tables);  // building energy per m2
  std::string Report_BEPS(PROJECTDefaults& defaults, PROJECTTables& tables);  // system energy per m2
  // The compliance check of a user's building against the comparison project.
  std::string Report_BR_CHECK(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECT& comparison);
  std::string Report_dhw(PROJECTDefaults& defaults, PROJECTTables& tables);  // hot-water storage
  std::string Report_ovh(PROJECTDefaults& defaults, PROJECTTables& tables);  // overheating risk
  // The same sections written at the end of `out`: a result file as it is being written, or a
  // section text of its own.
  void Report_lv_d(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out);
  void Report_ld_tm(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out);
  void Report_ld_sc(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out);
  void Report_ld_sg(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out);
  void Report_ld_i(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out);
  void Report_ld_c(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out);
  void Report_ld_h(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out);
  void Report_sv_ae(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out);
  void Report_HVAC_END_USES(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out);
  void Report_HVAC_FUEL(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out);
  void Report_END_USES(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out);
  void Report_FUEL(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out);
  void Report_RENEWABLES(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out);
  void Report_KGCO2_DISP(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out);
  void Report_PEPS(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out);
  void Report_BEPS(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out);
  void Report_BR_CHECK(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECT& comparison,
                       results::SectionText& out);
  void Report_dhw(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out);
  void Report_ovh(PROJECTDefaults& defaults, PROJECTTables& tables, results::SectionText& out);
  // ---- end of result files ------------------------------------------------------------------

  // ---- Data reflection reports of a calculated building, named from the input path ----------
  void dataref_htm(const std::string& inputPath, PROJECTDefaults& defaults, PROJECTTables& tables);  // "_dr.htm"
  void dataref_csv(const std::string& inputPath, PROJECTDefaults& defaults, PROJECTTables& tables);  // "_dr.csv"
  void PDF_DataReflection(const std::string& inputPath, PROJECTDefaults& defaults,
                          PROJECTTables& tables);  // "_dr.pdf"

  // ---- The tables of the CSV data reflection report, each returned as its lines ------------
  // Object tables take the nesting level, the object's store position and its place i of n in
  // the list it is taken from; the defaults are not read, and only the HVAC system tables read
  // the tables. The general, summary and rating tables take level 0 from the report.
  std::string Report_CSVdr_general(int level, int general, PROJECTDefaults& defaults, PROJECTTables& tables) const;
  std::string Report_CSVdr_summary(int level, int general, const dataref::ObjectTallies& tallies,
                                   PROJECTDefaults& defaults, PROJECTTables& tables) const;
  std::string Report_CSVdr_rating(int level, int compliance, PROJECTDefaults& defaults, PROJECTTables& tables) const;
  std::string Report_CSVdr_rating_act(int level, int compliance, PROJECTDefaults& defaults,
                                      PROJECTTables& tables) const;
  std::string Report_CSVdr_envelope_construction(int level, int position, int i, int n, PROJECTDefaults& defaults,
                                                 PROJECTTables& tables) const;
  std::string Report_CSVdr_glazing(int level, int position, int i, int n, PROJECTDefaults& defaults,
                                   PROJECTTables& tables) const;
  std::string Report_CSVdr_shower(int level, int position, int i, int n, PROJECTDefaults& defaults,
                                  PROJECTTables& tables) const;
  std::string Report_CSVdr_dhw_generator(int level, int position, int i, int n, PROJECTDefaults& defaults,
                                         PROJECTTables& tables) const;
  std::string Report_CSVdr_dhw_generator_not(int level, int position, int i, int n, PROJECTDefaults& defaults,
                                             PROJECTTables& tables) const;
  std::string Report_CSVdr_ses(int level, int position, int i, int n, PROJECTDefaults& defaults,
                               PROJECTTables& tables) const;
  std::string Report_CSVdr_pvs(int level, int position, int i, int n, PROJECTDefaults& defaults,
                               PROJECTTables& tables) const;
  std::string Report_CSVdr_wind_generator(int level, int position, int i, int n, PROJECTDefaults& defaults,
                                          PROJECTTables& tables) const;
  std::string Report_CSVdr_solar_collector(int level, int position, int i, int n, PROJECTDefaults& defaults,
                                           PROJECTTables& tables) const;
  std::string Report_CSVdr_chp_generator(int level, int position, int i, int n, PROJECTDefaults& defaults,
                                         PROJECTTables& tables) const;
  std::string Report_CSVdr_hvac(int level, int position, int i, int n, PROJECTDefaults& defaults,
                                PROJECTTables& tables) const;
  std::string Report_CSVdr_hvac_not(int level, int position, int i, int n, PROJECTDefaults& defaults,
                                    PROJECTTables& tables) const;
  std::string Report_CSVdr_zone(int level, int position, int i, int n, PROJECTDefaults& defaults,
                                PROJECTTables& tables) const;
  std::string Report_CSVdr_envelope(int level, int position, int i, int n, PROJECTDefaults& defaults,
                                    PROJECTTables& tables) const;
  // `kind` names the bridge's parent ("Door - Additional Thermal Bridge").
  std::string Report_CSVdr_thermal_bridge(int level, int position, int i, int n, std::string kind,
                                          PROJECTDefaults& defaults, PROJECTTables& tables) const;
  std::string Report_CSVdr_door(int level, int position, int i, int n, PROJECTDefaults& defaults,
                                PROJECTTables& tables) const;
  // `wall` is the envelope element that holds the window.
  std::string Report_CSVdr_window(int level, int position, int wall, int i, int n, PROJECTDefaults& defaults,
                                  PROJECTTables& tables) const;
  // ---- End of the CSV data reflection tables ---------------------------------------------------

  // ---- The pieces of the HTML data reflection page, each returned as its text --------------
  // The page's head, its end, and the opening of an object table with its anchor.
  std::string Report_HTMdr_init(PROJECTDefaults& defaults, PROJECTTables& tables) const;
  std::string Report_HTMdr_end(PROJECTDefaults& defaults, PROJECTTables& tables) const;
  std::string Report_HTMdr_start_table(int position) const;
  // The title row of a nested table, whose marker cells link to the tables of the objects in
  // `ancestors` (element j - 1 the one at level j); the title text ends in its line feed.
  std::string Report_HTMdr_table_newtitle(int level, const std::array<int, 5>& ancestors, std::string title) const;
  // The body opening with the general tables, the summary and the rating tables.
  std::string Report_HTMdr_general(int level, int general, PROJECTDefaults& defaults, PROJECTTables& tables) const;
  std::string Report_HTMdr_summary(int level, int general, const dataref::ObjectTallies& tallies,
                                   PROJECTDefaults& defaults, PROJECTTables& tables) const;
  std::string Report_HTMdr_rating(int level, int compliance, PROJECTDefaults& defaults, PROJECTTables& tables) const;
  std::string Report_HTMdr_rating_act(int level, int compliance, PROJECTDefaults& defaults,
                                      PROJECTTables& tables) const;
  // Tables of top-level objects, with their own title rows.
  std::string Report_HTMdr_envelope_construction(int level, int position, int i, int n, PROJECTDefaults& defaults,
                                                 PROJECTTables& tables) const;
  std::string Report_HTMdr_glazing(int level, int position, int i, int n, PROJECTDefaults& defaults,
                                   PROJECTTables& tables) const;
  std::string Report_HTMdr_shower(int level, int position, int i, int n, PROJECTDefaults& defaults,
                                  PROJECTTables& tables) const;
  std::string Report_HTMdr_pvs(int level, int position, int i, int n, PROJECTDefaults& defaults,
                               PROJECTTables& tables) const;
  std::string Report_HTMdr_wind_generator(int level, int position, int i, int n, PROJECTDefaults& defaults,
                                          PROJECTTables& tables) const;
  std::string Report_HTMdr_chp_generator(int level, int position, int i, int n, PROJECTDefaults& defaults,
                                         PROJECTTables& tables) const;
  std::string Report_HTMdr_solar_collector(int level, int position, int i, int n, PROJECTDefaults& defaults,
                                           PROJECTTables& tables) const;
  // Tables that the page opens and titles itself: their rows and closing lines.
  std::string Report_HTMdr_dhw_generator(int level, int position, PROJECTDefaults& defaults,
                                         PROJECTTables& tables) const;
  std::string Report_HTMdr_dhw_generator_not(int level, int position, PROJECTDefaults& defaults,
                                             PROJECTTables& tables) const;
  std::string Report_HTMdr_ses(int level, int position, PROJECTDefaults& defaults, PROJECTTables& tables) const;
  std::string Report_HTMdr_hvac(int level, int position, PROJECTDefaults& defaults, PROJECTTables& tables) const;
  std::string Report_HTMdr_hvac_not(int level, int position, PROJECTDefaults& defaults, PROJECTTables& tables) const;
  std::string Report_HTMdr_zone(int level, int position, PROJECTDefaults& defaults, PROJECTTables& tables) const;
  std::string Report_HTMdr_envelope(int level, int position, PROJECTDefaults& defaults, PROJECTTables& tables) const;
  std::string Report_HTMdr_thermal_bridge(int level, int position, PROJECTDefaults& defaults,
                                          PROJECTTables& tables) const;
  std::string Report_HTMdr_door(int level, int position, PROJECTDefaults& defaults, PROJECTTables& tables) const;
  std::string Report_HTMdr_window(int level, int position, int wall, PROJECTDefaults& defaults,
                                  PROJECTTables& tables) const;
  // ---- End of the HTML data reflection page ----------------------------------------------------
  // ---- PDF results report ---------------------------------------------------------------------
  // "_tolv.pdf" of the actual building: the main page with its end-use and CO2 charts and, in
  // every run but a green-deal or Section 63 one, the demand page against the comparison
  // building, whose monthly heating and cooling demand per m2 of this building's floor area
  // `comparison` holds in series1 and series2. A report that cannot be written stops the run.
  void PDF_Report(const std::string& inputPath, DATA& comparison);

  // ---- Sibling-tool input files (defined in writers/) --------------------------------------------
  // The audit text of this calculated building, labelled with its role ("ACTUAL", "NOTIONAL",
  // "REFERENCE"): its building-data block and one block per HVAC system that serves a zone, in
  // the sibling tools' input language. `store` is this building's own store; the library sets
  // are not read, and nothing changes.
  std::string fTOOLAUDIT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, std::string label);
  // The Section 63 audit block of this building with the given label, in the sibling tools'
  // input language.
  std::string fTOOLAUDIT_S63(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, std::string label);
  // The green-deal audit text: the by-fuel end-use lists and, for "ASSET-IMPROVED", the
  // management measures of every system and zone.
  std::string fTOOLAUDIT_GD(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, std::string label);
  // The certificate input file ("_epc.inp") of this actual building: the file head, the
  // project-information blocks, the recommendation blocks and the audit text handed in, signed
  // with the certificate tool's key. The blocks read the store and change nothing.
  void fWriteCertanFile(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, const std::string& path,
                        std::string auditText);
  std::string fINIT_EPC(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  std::string fINIT_REC_PROJECT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  std::string fINIT_REC_QUN(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  std::string fCORE_REC(std::vector<double> list, PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  std::string fINIT_REC_USER(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // The Scottish certificate re-created from the earlier stage's certificate data: its own head,
  // then the text handed in (the earlier data with the potential-rating line inserted).
  void fWriteCertanFile_WithPER(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store,
                                const std::string& path, std::string recreatedText);
  // "  PER = " with KG-CO2 per m2 of floor area (0 counts as 1), to the nearest whole number.
  std::string fPotentialRatingLine(const BOC& store) const;
  // The Jersey certificate input file ("_epcj.inp") and its two project-information blocks.
  void fWriteCertanFile_J(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, const std::string& path,
                          std::string auditText);
  std::string fINIT_EPC_J(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // The Section 63 action-plan input file ("_s63.inp") and its blocks.
  void fWritePelmotFile(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, const std::string& path,
                        std::string auditText);
  std::string fINIT_S63(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // The green-deal report input file ("_gdr.inp") and its blocks.
  void fWriteHubrinFile(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, const std::string& path,
                        std::string auditText);
  std::string fINIT_GDR(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // ---- End of sibling-tool input files -----------------------------------------------------------

  // Appends the "Recommendation Project" object (class 23, "REC-PROJECT") to the input store
  // with every keyword of its class at its default, and records its position.
  void Create_RecProject();

  // Checks the input file against the stamp that the user interface left in the stamp file
  // and records "YES" or "NO" as "INTERFACE-VAL-OK" on the general object.
  void INP_Validate(const char* inputPath, const char* stampPath);

  // Debug listings of the model records on standard output.
  void TEST() const;
  void Names() const;
};
