// Loading a building: the input file into the project's store, then one typed model record
// per stored object of a known class, each set up as it is made and attached to the last
// parent of its kind read before it, then the building-level set-up.
#include <string>
#include <string_view>
#include <utility>

#include "core/runlog.h"
#include "core/runstop.h"
#include "envelope/envelope_setup_scope.h"
#include "library/qund5.h"
#include "project/project.h"
#include "model/consultation.h"

namespace {

// The numbers that the definition file gives the classes of the input language; the load
// relies on them. Classes 8, 10, 11, 19 and 23 are accepted in the input and build nothing.
enum ObjectClass : int {
  kHvacSystem = 1,
  kConstruction = 2,
  kGlazing = 3,
  kWall = 4,
  kWallBridge = 5,
  kWindow = 6,
  kWindowBridge = 7,
  kZone = 9,
  kDhwGenerator = 12,
  kSolarWaterHeating = 13,
  kPhotovoltaic = 14,
  kGeneral = 15,
  kCompliance = 16,
  kDoor = 17,
  kDoorBridge = 18,
  kChpGenerator = 20,
  kWindGenerator = 21,
  kUserRecommendation = 22,
  kSolarCollector = 24,
  kActivity = 25,
  kMeteredData = 26,
  kMeter = 27,
  kImprovementMeasure = 28,
  kShower = 29,
  kConsultation = 30,
};

// Wall "TYPE" codes: an external envelope element takes windows, doors and thermal bridges;
// an element of code 5 takes thermal bridges only.
constexpr int kExternalEnvelope = 1;
constexpr int kBridgesOnlyEnvelope = 5;

// "EPC-TYPE" code of a run without a certificate.
constexpr int kNoCertificate = 1;

// Progress: one "." for every 41 objects visited.
constexpr int kObjectsPerDot = 41;

// A record of the kind, stored at `position`, numbered `ordinal` in the list it joins, governed
// by the general and compliance objects read last.
template <class Record>
Record MakeRecord(int position, size_t ordinal, int generalPos, int compliancePos) {
  Record record;
  record.position = position;
  record.ordinal = static_cast<int>(ordinal);
  record.generalPosition = generalPos;
  record.compliancePosition = compliancePos;
  return record;
}

// A child takes its parent's position and ordinal, and its parent's parent as grandparent.
void LinkToParent(VARNObject& child, const VARNObject& parent) {
  child.parentPosition = parent.position;
  child.grandparentPosition = parent.parentPosition;
  child.parentOrdinal = parent.ordinal;
}

// Turns the objects of one loaded store into the project's model records. It keeps the last
// parent of each kind made during this load: a new parent starts the numbering of its
// children again, and every ordinal is the size of the list its record joins.
class BuildingLoader {
 public:
  BuildingLoader(PROJECT& project, PROJECTDefaults& defaults, PROJECTTables& tables, PROJECTTables& activityDb,
                 PROJECTTables& hvgTables, const std::string& coolMode, const std::string& buildingCase)
      : p_(project),
        store_(project.inputStore),
        defaults_(defaults),
        tables_(tables),
        activityDb_(activityDb),
        hvgTables_(hvgTables),
        coolMode_(coolMode),
        buildingCase_(buildingCase) {}

  void Visit(int at);

 private:
  template <class Record>
  Record Make(int at, size_t ordinal) const {
    return MakeRecord<Record>(at, ordinal, p_.generalPos, p_.compliancePos);
  }

  void AddHvac(int at);
  void AddZone(int at);
  void AddWall(int at);
  void AddWallBridge(int at);
  void AddWindow(int at);
  void AddWindowBridge(int at);
  void AddDoor(int at);
  void AddDoorBridge(int at);
  void AddDhwGenerator(int at);
  void AddSolarWaterHeating(int at);
  void AddGeneral(int at);
  void AddCompliance(int at);
  void AddMeteredData(int at);
  void AddMeter(int at);
  void AddImprovementMeasure(int at);

  // The current wall's "TYPE" code: whether it takes windows, doors or thermal bridges. Read
  // for the wall's first child and kept for the others: nothing that the load does between them
  // writes a wall's type.
  int WallType() {
    if (wallType_ == kTypeNotRead) wallType_ = store_.Vcodid(wall_->position, "TYPE");
    return wallType_;
  }
  static bool TakesOpenings(int wallType) { return wallType == kExternalEnvelope; }
  static bool TakesBridges(int wallType) {
    return wallType == kExternalEnvelope || wallType == kBridgesOnlyEnvelope;
  }
  // The object is left out of the model: the wall it follows cannot take it.
  void WarnLeftOut(int at, std::string_view kind) const;

  // Stops the run when the parent that the object must follow has not been read.
  void RequireParent(const void* parent, int at, std::string_view rule) const;
  // Stops the run when the object's set-up would find no governing general or compliance object.
  void RequireGoverningObjects(int at) const;
  std::string Describe(int at) const;

  PROJECT& p_;
  BOC& store_;
  PROJECTDefaults& defaults_;
  PROJECTTables& tables_;
  PROJECTTables& activityDb_;
  PROJECTTables& hvgTables_;
  const std::string& coolMode_;
  const std::string& buildingCase_;

  // The last parents made during this load; records stay in place while later ones are
  // appended to their deques.
  HVAC* hvac_ = nullptr;
  ZONE* zone_ = nullptr;  // of the current HVAC system
  WALL* wall_ = nullptr;  // of the current zone
  static constexpr int kTypeNotRead = -1;
  int wallType_ = kTypeNotRead;  // of wall_, once read
  DHW_GENERATOR* dhwGenerator_ = nullptr;
  METERED_DATA* meteredData_ = nullptr;
  GENERAL* general_ = nullptr;
  size_t consultations_ = 0;  // consultation records keep no list, only their numbering
};

void BuildingLoader::Visit(int at) {
  switch (store_.Object(at).classNumber) {
    case kHvacSystem: AddHvac(at); break;
    case kConstruction: p_.constructions.push_back(Make<CONSTRUCTION>(at, p_.constructions.size())); break;
    case kGlazing: p_.glazings.push_back(Make<GLASS>(at, p_.glazings.size())); break;
    case kWall: AddWall(at); break;
    case kWallBridge: AddWallBridge(at); break;
    case kWindow: AddWindow(at); break;
    case kWindowBridge: AddWindowBridge(at); break;
    case kZone: AddZone(at); break;
    case kDhwGenerator: AddDhwGenerator(at); break;
    case kSolarWaterHeating: AddSolarWaterHeating(at); break;
    case kPhotovoltaic: p_.photovoltaics.push_back(Make<PVS>(at, p_.photovoltaics.size())); break;
    case kGeneral: AddGeneral(at); break;
    case kCompliance: AddCompliance(at); break;
    case kDoor: AddDoor(at); break;
    case kDoorBridge: AddDoorBridge(at); break;
    case kChpGenerator: {
      RequireGoverningObjects(at);
      CHP_GENERATOR record = Make<CHP_GENERATOR>(at, p_.chpGenerators.size());
      record.Init(store_);
      p_.chpGenerators.push_back(record);
      break;
    }
    case kWindGenerator: p_.windGenerators.push_back(Make<WIND_GENERATOR>(at, p_.windGenerators.size())); break;
    case kUserRecommendation:
      p_.userRecommendations.push_back(Make<REC_USER>(at, p_.userRecommendations.size()));
      break;
    case kSolarCollector:
      p_.solarCollectors.push_back(Make<SOLAR_COLLECTOR>(at, p_.solarCollectors.size()));
      break;
    case kActivity: {
      RequireGoverningObjects(at);
      ACTIVITY record = Make<ACTIVITY>(at, p_.activities.size());
      record.Init(defaults_, tables_, activityDb_, store_);
      p_.activities.push_back(record);
      break;
    }
    case kMeteredData: AddMeteredData(at); break;
    case kMeter: AddMeter(at); break;
    case kImprovementMeasure: AddImprovementMeasure(at); break;
    case kShower: {
      SHOWER record = Make<SHOWER>(at, p_.showers.size());
      record.Init(defaults_, tables_, store_);
      p_.showers.push_back(record);
      break;
    }
    case kConsultation: {
      // Its factors go into the general tables; the record itself is not kept.
      CONSULTATION record = Make<CONSULTATION>(at, consultations_++);
      record.Init(tables_, store_);
      break;
    }
    default: break;  // accepted in the input, no model record
  }
}

void BuildingLoader::AddHvac(int at) {
  RequireGoverningObjects(at);
  HVAC record = Make<HVAC>(at, p_.hvacs.size());
  record.Init(defaults_, tables_, store_, defaults_, hvgTables_);
  hvac_ = &p_.hvacs.emplace_back(std::move(record));
  zone_ = nullptr;
  wall_ = nullptr;
}

void BuildingLoader::AddZone(int at) {
  RequireParent(hvac_, at, "the HVAC-SYSTEM that serves it");
  RequireGoverningObjects(at);
  ZONE record = Make<ZONE>(at, hvac_->zones.size());
  LinkToParent(record, *hvac_);
  record.Init(defaults_, tables_, activityDb_, store_);
  zone_ = &hvac_->zones.emplace_back(std::move(record));
  wall_ = nullptr;
}

void BuildingLoader::AddWall(int at) {
  RequireParent(zone_, at, "the ZONE it belongs to (a ZONE given after the last HVAC-SYSTEM)");
  RequireGoverningObjects(at);
  WALL record = Make<WALL>(at, zone_->walls.size());
  LinkToParent(record, *zone_);
  record.Init(defaults_, tables_, store_);
  wall_ = &zone_->walls.emplace_back(std::move(record));
  wallType_ = kTypeNotRead;
}

constexpr std::string_view kFollowsWall = "the WALL it belongs to (a WALL given after the last ZONE)";

void BuildingLoader::AddWallBridge(int at) {
  RequireParent(wall_, at, kFollowsWall);
  if (!TakesBridges(WallType())) return WarnLeftOut(at, "WALL-TM-BRIDGE");
  TM_BRIDGE record = Make<TM_BRIDGE>(at, wall_->tmBridges.size());
  LinkToParent(record, *wall_);
  wall_->tmBridges.push_back(record);
}

void BuildingLoader::AddWindow(int at) {
  RequireParent(wall_, at, kFollowsWall);
  if (!TakesOpenings(WallType())) return WarnLeftOut(at, "WINDOW");
  RequireGoverningObjects(at);
  WINDOW record = Make<WINDOW>(at, wall_->windows.size());
  LinkToParent(record, *wall_);
  record.greatGrandparentPosition = wall_->grandparentPosition;
  record.Init(defaults_, tables_, store_);
  wall_->windows.push_back(std::move(record));
}

void BuildingLoader::AddDoor(int at) {
  RequireParent(wall_, at, kFollowsWall);
  if (!TakesOpenings(WallType())) return WarnLeftOut(at, "DOOR");
  DOOR record = Make<DOOR>(at, wall_->doors.size());
  LinkToParent(record, *wall_);
  record.greatGrandparentPosition = wall_->grandparentPosition;
  wall_->doors.push_back(std::move(record));
}

// A window or door bridge joins the last window or door of the current wall. A wall that takes
// no openings has none, and neither has a wall whose openings were all left out: such a
// bridge is left out the same way.
void BuildingLoader::AddWindowBridge(int at) {
  RequireParent(wall_, at, kFollowsWall);
  if (!TakesBridges(WallType()) || wall_->windows.empty()) return WarnLeftOut(at, "WINDOW-TM-BRIDGE");
  WINDOW& window = wall_->windows.back();
  TM_BRIDGE record = Make<TM_BRIDGE>(at, window.tmBridges.size());
  LinkToParent(record, window);
  window.tmBridges.push_back(record);
}

void BuildingLoader::AddDoorBridge(int at) {
  RequireParent(wall_, at, kFollowsWall);
  if (!TakesBridges(WallType()) || wall_->doors.empty()) return WarnLeftOut(at, "DOOR-TM-BRIDGE");
  DOOR& door = wall_->doors.back();
  TM_BRIDGE record = Make<TM_BRIDGE>(at, door.tmBridges.size());
  LinkToParent(record, door);
  door.tmBridges.push_back(record);
}

void BuildingLoader::AddDhwGenerator(int at) {
  RequireGoverningObjects(at);
  DHW_GENERATOR record = Make<DHW_GENERATOR>(at, p_.dhwGenerators.size());
  record.Init(defaults_, tables_, store_);
  dhwGenerator_ = &p_.dhwGenerators.emplace_back(std::move(record));
}

void BuildingLoader::AddSolarWaterHeating(int at) {
  RequireParent(dhwGenerator_, at, "the DHW-GENERATOR it belongs to");
  SES record = Make<SES>(at, dhwGenerator_->solarSystems.size());
  LinkToParent(record, *dhwGenerator_);
  dhwGenerator_->solarSystems.push_back(record);
}

void BuildingLoader::AddGeneral(int at) {
  p_.generalPos = at;
  GENERAL record = Make<GENERAL>(at, p_.generals.size());
  if (!buildingCase_.empty()) store_.ModKey(at, "NOT-TYPE", buildingCase_);
  general_ = &p_.generals.emplace_back(std::move(record));
  if (!coolMode_.empty()) p_.SetCoolSetPointMode(coolMode_);
}

void BuildingLoader::AddCompliance(int at) {
  p_.compliancePos = at;
  COMPLIANCE record = Make<COMPLIANCE>(at, p_.compliances.size());
  record.keys.Init();
  record.Init(tables_, store_);
  p_.compliances.push_back(std::move(record));
}

void BuildingLoader::AddMeteredData(int at) {
  METERED_DATA record = Make<METERED_DATA>(at, p_.meteredData.size());
  record.Init(defaults_, tables_, store_);
  meteredData_ = &p_.meteredData.emplace_back(std::move(record));
}

void BuildingLoader::AddMeter(int at) {
  RequireParent(meteredData_, at, "the METERED-DATA object it belongs to");
  METER record = Make<METER>(at, meteredData_->meters.size());
  LinkToParent(record, *meteredData_);
  meteredData_->meters.push_back(record);
}

void BuildingLoader::AddImprovementMeasure(int at) {
  RequireParent(general_, at, "the GENERAL object it belongs to");
  IMPROVEMENT_MEASURE record = Make<IMPROVEMENT_MEASURE>(at, general_->improvementMeasures.size());
  LinkToParent(record, *general_);
  general_->improvementMeasures.push_back(record);
}

void BuildingLoader::WarnLeftOut(int at, std::string_view kind) const {
  SendLog("\nWARNING: Attempt to add " + std::string(kind) + " " + store_.Object(at).name +
          " to non-external envelope " + store_.Object(wall_->position).name);
}

std::string BuildingLoader::Describe(int at) const {
  const BObject& object = store_.Object(at);
  return object.ClassName() + " \"" + object.name + "\" in " + store_.InputPath();
}

void BuildingLoader::RequireParent(const void* parent, int at, std::string_view rule) const {
  if (parent == nullptr) StopRun("\nERROR: " + Describe(at) + " must follow " + std::string(rule) + "\n");
}

void BuildingLoader::RequireGoverningObjects(int at) const {
  if (p_.generalPos < 0 || p_.compliancePos < 0) {
    StopRun("\nERROR: " + Describe(at) + " must follow the GENERAL and COMPLIANCE objects of the building\n");
  }
}

// Fuels: only systems that serve a zone, and only hot-water generators that a zone named
// during its set-up, say whether the building burns natural gas.
void SetUpFuels(PROJECT& p, PROJECTDefaults& defaults, PROJECTTables& tables, PROJECTTables& hvgTables) {
  BOC& store = p.inputStore;
  for (HVAC& hvac : p.hvacs) {
    if (!hvac.zones.empty()) hvac.Init_fuel(defaults, tables, store, defaults, hvgTables);
  }
  for (DHW_GENERATOR& generator : p.dhwGenerators) {
    if (store.Vcod(generator.position, "ACTIVATED") == "YES") {
      generator.Init_fuel(defaults, tables, store, defaults, hvgTables);
    }
  }
}

}  // namespace

void PROJECT::Init(const std::string& definitionPath, const std::string& inputPath, PROJECTDefaults& defaults,
                   PROJECTTables& tables, PROJECTTables& activityDb, PROJECTTables& hvgTables, std::string coolMode,
                   std::string buildingCase) {
  // A slot loaded again starts from fresh key tables and an empty store, and its records
  // take their governing objects from this input only.
  keys = QUNKEYS{};
  keys.Init();
  inputStore.ClearObjects();
  generalPos = -1;
  compliancePos = -1;

  SendLog("\n-Initializing BOC construction... ");
  inputStore.KeepObjectSourceLines(false);
  inputStore.Init(inputPath, definitionPath, [](const std::string& path, std::string_view text) {
    QUND5 integrity;
    integrity.Init();
    return integrity.flibcheck(path.c_str(), text);
  });
  if (!inputStore.IsOriginal()) StopRun("\nERROR: TOLV Matrix is corrupted. Please reinstall TOLV \n");
  inputStore.ReleaseInputLines();
  SendLog("+OK\n");

  SendLog("Creating TOLV Objects...");
  BuildingLoader loader(*this, defaults, tables, activityDb, hvgTables, coolMode, buildingCase);
  const envelope::EnvelopeSetUpScope buildingFacts;  // what windows read of the building, read once
  const int objectCount = inputStore.ObjectCount();
  for (int at = 0, sinceDot = 0; at < objectCount; ++at) {
    loader.Visit(at);
    if (++sinceDot == kObjectsPerDot) {
      SendLog(".");
      sinceDot = 0;
    }
  }

  // The building-level set-up needs the building's general and compliance objects.
  if (generals.empty() || compliances.empty()) {
    StopRun("\nERROR: The input file " + inputPath + " has no " + (generals.empty() ? "GENERAL" : "COMPLIANCE") +
            " object: the building cannot be set up\n");
  }
  GENERAL& general = generals.front();
  general.compliancePosition = compliancePos;
  general.Init(defaults, tables, inputStore);
  compliances.front().Init(tables, inputStore);
  if (inputStore.Vcodid(compliancePos, "EPC-TYPE") != kNoCertificate) Create_RecProject();
  SendLog(" OK\n");

  SetUpFuels(*this, defaults, tables, hvgTables);

  // "/W": the set-up store goes back out as an input file, and the run ends there.
  if (writeModel) {
    inputStore.Write_INP_MOD(modelOutputPath);
    StopRun("");
  }
}

void PROJECT::Init(const std::string& definitionPath, const std::string& inputPath, PROJECTDefaults& defaults,
                   PROJECTTables& tables, PROJECTTables& activityDb, PROJECTTables& hvgTables, std::string coolMode) {
  Init(definitionPath, inputPath, defaults, tables, activityDb, hvgTables, std::move(coolMode), std::string());
}

void PROJECT::SetUpAgain(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECTTables& activityDb,
                         PROJECTTables& hvgTables) {
  if (generals.empty() || compliances.empty()) {
    StopRun("\nERROR: The building has no GENERAL or no COMPLIANCE object: it cannot be set up again\n");
  }
  BOC& store = inputStore;
  for (DHW_GENERATOR& generator : dhwGenerators) generator.Init(defaults, tables, store);
  // Its monthly lists start again from zero, ready for this calculation's heat.
  for (CHP_GENERATOR& generator : chpGenerators) generator.Init(store);
  for (ACTIVITY& activity : activities) activity.Init(defaults, tables, activityDb, store);
  // In the order of loading: each system before the zones that follow it, each zone before its
  // walls, each wall before its windows.
  const envelope::EnvelopeSetUpScope buildingFacts;
  for (HVAC& hvac : hvacs) {
    hvac.Init(defaults, tables, store, defaults, hvgTables);
    for (ZONE& zone : hvac.zones) {
      zone.Init(defaults, tables, activityDb, store);
      for (WALL& wall : zone.walls) {
        wall.Init(defaults, tables, store);
        for (WINDOW& window : wall.windows) window.Init(defaults, tables, store);
      }
    }
  }
  generals.front().Init(defaults, tables, store);
  compliances.front().Init(tables, store);
  SetUpFuels(*this, defaults, tables, hvgTables);
  ReplayScenarioValues();
}

void PROJECT::ReplayScenarioValues() {
  if (scenarioValues.empty()) return;
  for (const ScenarioValue& v : scenarioValues) inputStore.ModKeyParsed(v.position, v.keyword, v.value);
  for (HVAC& hvac : hvacs) {
    for (ZONE& zone : hvac.zones) {
      zone.light_t_start = inputStore.Vlnum(zone.position, "LIGHT-T-START");
      zone.light_t_end = inputStore.Vlnum(zone.position, "LIGHT-T-END");
    }
  }
}
