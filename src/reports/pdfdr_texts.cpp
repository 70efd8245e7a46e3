/*
 * Turns the values a project holds in its store into the texts of the report's tables. Objects are
 * named by their position in the store, and a table function reads keywords at that position and
 * appends texts to a DATA record in row order. Where a row does not apply it still appends "-", so
 * the entries after it keep their index. The helpers of pdf_dr_gather shorten names, drop quotes
 * and fill such rows. The store is only read, except by MarkUsedInGeometry, which has to run
 * before SummaryRecord because the counts of constructions and glazings come from its marks.
 */
#include "reports/pdfdr_texts.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/keyname.h"
#include "core/keywordvalue.h"
#include "core/runstop.h"
#include "core/version.h"
#include "model/codes.h"
#include "project/project.h"

namespace pdf_dr_gather {

// Stands in for a row that does not apply. Leaving the entry out instead would shift the rows
// below it up by one.
constexpr const char* kNotApplicable = "-";
constexpr const char* kBivalent = " (Equivalent to bivalent combination)";
// The number the store holds for a value that was not entered. It is compared exactly, so it must
// not be rounded or scaled before the test.
constexpr double kDrNotGiven = codes::kNotGivenNumber;

// Definition-file class numbers of the objects that name a construction or a glazing.
constexpr int kWallClass = 4;
constexpr int kWindowClass = 6;
constexpr int kDoorClass = 17;

// "USED-IN-GEOMETRY": code 1 is the mark, code 2 the value of an object not marked.
constexpr int kUsed = 1;
constexpr int kNotUsed = 2;

// The limit counts bytes of the string; a shorter text is returned unchanged.
std::string Cut(std::string text, size_t most) {
  if (text.size() > most) text.resize(most);
  return text;
}

// The text without its double quotes, at most `most` characters of it.
std::string Unquoted(std::string_view text, size_t most = std::string::npos) {
  // Copies the runs between quotes instead of single characters. For "Wall 1" in its quotes (8
  // characters) the first pass finds a quote at 0 and copies nothing, and the second copies the 6
  // characters from 1 up to the quote at 7. With `most` at 4, the second pass copies "Wall" and
  // the loop ends.
  std::string out;
  out.reserve(std::min(text.size(), most));
  for (size_t from = 0; from < text.size() && out.size() < most;) {
    // Without a further quote, find returns npos. Bringing it down to the text's size makes the
    // next `from` size + 1, which ends the loop; npos + 1 would wrap to 0 and start the text
    // again.
    const size_t quote = std::min(text.find('"', from), text.size());
    out.append(text.substr(from, std::min(quote - from, most - out.size())));
    from = quote + 1;
  }
  return out;
}

// The keyword's text as the store holds it, given to `use` as a view that lasts the call.
template <class Use>
decltype(auto) WithText(const BOC& store, int position, KeyName keyword, Use use) {
  // Text the value already holds is passed on without a copy, and Text() is asked only when there
  // is none. `use` must return something that owns its characters, because the view may point into
  // a temporary that ends with the return statement.
  const KeywordValue& value = store.Value(position, keyword);
  std::string_view held;
  if (value.HeldText(held)) return use(held);
  return use(std::string_view(value.Text()));
}

// The keyword's code text, valid while the store's value is unchanged.
std::string_view Code(const BOC& store, int position, KeyName keyword) {
  return store.Value(position, keyword).CodeText();
}

// The object's name, at most `most` characters.
std::string Name(const BOC& store, int position, size_t most) {
  // Quotes in the name are kept and count towards the limit, unlike in the texts that go through
  // Unquoted.
  return std::string(std::string_view(store.Object(position).name).substr(0, most));
}

// "(" multiplier ") " and the name: the first row of the object columns.
std::string MultipliedName(const BOC& store, int position, size_t most) {
  // The limit covers the name alone. With 23 for `most` and a multiplier written as 2, the result
  // can reach 27 characters: 4 for "(2) " and 23 of the name.
  std::string text = "(";
  store.Value(position, "MULTIPLIER").AppendText(text);
  text += ") ";
  text.append(std::string_view(store.Object(position).name).substr(0, most));
  return text;
}

// Either choice is enough: the building regulations or the certificate type set to England.
// GeneralTexts and ServicesTexts use it to decide whether the England-only values are shown.
bool English(const BOC& store, int compliance) {
  return store.Vcodid(compliance, "BR-TYPE") == codes::kBrEngland ||
         store.Vcodid(compliance, "EPC-TYPE") == codes::kEpcEngland;
}

// A reference's text without its quotes, at most `most` characters.
std::string Referenced(const BOC& store, int position, KeyName keyword, size_t most = std::string::npos) {
  // Quotes are dropped before the limit is applied, so they take no room from the visible text.
  // The lambda returns an owned string, as WithText requires.
  return WithText(store, position, keyword, [&](std::string_view text) { return Unquoted(text, most); });
}

// Room for the texts of a table's rows, made at once.
void Rows(DATA& record, size_t n) { record.texts.reserve(n); }

void Push(DATA& record, std::string text) { record.texts.push_back(std::move(text)); }
void PushText(DATA& record, const BOC& store, int position, KeyName keyword) {
  record.texts.push_back(store.Vtext(position, keyword));
}
// The order of the list is the order of the rows, so a keyword inserted in the middle moves the
// ones after it.
void PushTexts(DATA& record, const BOC& store, int position, std::initializer_list<KeyName> keywords) {
  for (KeyName k : keywords) PushText(record, store, position, k);
}
// Callers pass the number of rows the other branch would have filled. When a keyword is added to
// that branch, this count has to grow with it.
void PushNone(DATA& record, int n) {
  for (int i = 0; i < n; ++i) record.texts.emplace_back(kNotApplicable);
}
// The keyword's text when the row applies, else "-".
void PushIf(DATA& record, bool applies, const BOC& store, int position, KeyName keyword) {
  // One entry is appended either way, which is what lets callers list conditional rows without
  // counting them.
  if (applies) {
    PushText(record, store, position, keyword);
  } else {
    record.texts.emplace_back(kNotApplicable);
  }
}

// The building-type texts of the report, by "B-TYPE" code from 1; code 16 reads differently for
// Jersey.
constexpr const char* kBuildingTypes[22] = {
    "Retail/Financial and Professional services",
    "Restaurants and Cafes/Drinking Est./Takeaways",
    "Offices and Workshop businesses",
    "General Industrial and Special Industrial Groups",
    "Storage or Distribution",
    "Hotels",
    "Residential Inst.: Hospitals and Care Homes",
    "Residential Inst.: Residential schools",
    "Residential Inst.: Universities and colleges",
    "Secure Residential Inst.",
    "Residential spaces",
    "Non-residential Inst.: Community/Day Centre",
    "Non-residential Inst.: Libraries, Museums, and Galleries",
    "Non-residential Inst.: Education",
    "Non-residential Inst.: Primary Health Care Building",
    "Non-residential Institutions: Crown and County Courts",
    "General Assembly and Leisure, Night Clubs and Theatres",
    "Others: Passenger terminals",
    "Others: Emergency services",
    "Others: Miscellaneous 24hr activities",
    "Others: Car Parks 24 hrs",
    "Others - Stand alone utility block",
};
// A code from 1, so it stands for the entry at index 15 of the table above.
constexpr int kCourts = 16;

// The storage volume and insulation of a store: the thickness with its type in brackets.
std::string Insulation(const BOC& store, int position) {
  return store.Vtext(position, "STORE-INSULAT-THICK") + " (" + store.Vtext(position, "STORE-INSULAT-TYPE") + ")";
}

// Row 12 of a hot-water system: each shower type served with its number of showers.
std::string ShowersServed(const BOC& store, int generator) {
  // Two lists matched by index: the k-th number belongs to the k-th shower. The ids are stored as
  // doubles but are positions of objects in the store.
  const std::vector<double> ids = store.Vlnum(generator, "SHOWERS-SERVED-REF-ID");
  const std::vector<double> numbers = store.Vlnum(generator, "SHOWERS-SERVED-NUM");
  constexpr double kNone = -5555;
  // An empty list, or this value at the front of either list, means no showers are served. Only
  // the front is tested, so the value further on is not treated as an end mark.
  if (ids.empty() || numbers.empty() || ids.front() == kNone || numbers.front() == kNone) return kNotApplicable;
  std::string text;
  for (size_t k = 0; k < ids.size(); ++k) {
    const double id = ids[k];
    // Written as a negated range test so that NaN fails it too. It must come before the cast to
    // int, which is undefined for values an int cannot hold, and before the object is looked up.
    if (!(id >= 0 && id < store.ObjectCount())) {
      StopRun("[" + store.Object(generator).name + "] SHOWERS-SERVED-REF-ID names no object at position " +
              num2string(id, -1) + "\n");
    }
    // A short list of numbers stops here, naming the generator and the keyword.
    const double showers = store.V1lnum(generator, "SHOWERS-SERVED-NUM", static_cast<int>(k));
    // A shower named S1 served twice and an S2 served once give "S1 (x2) S2 (x1) ", with the space
    // after the last entry as well.
    text += store.Object(static_cast<int>(id)).name + " (x" + num2string(showers, -1) + ") ";
  }
  // The joined text is cut as a whole, so a long list can end in the middle of an entry.
  return Cut(std::move(text), 53);
}

}  // namespace pdf_dr_gather

namespace pdf_dr {

using namespace pdf_dr_gather;

// ---- First page ----

std::string ProjectName(const BOC& store, int general) { return Referenced(store, general, "P-NAME", 48); }

// The Jersey wording is tested before the table is read, as it replaces the text of one code. Code
// 3 reads index 2, "Offices and Workshop businesses"; a code outside 1 to 22 gives an empty text
// and never reaches the array.
std::string BuildingTypeText(const BOC& store, int general, int compliance) {
  const int code = store.Vcodid(general, "B-TYPE");
  if (code == kCourts && store.Vcodid(compliance, "BR-TYPE") == codes::kBrJersey)
    return "Non-residential Institutions: Law Courts";
  return code >= 1 && code <= 22 ? kBuildingTypes[code - 1] : "";
}

// An area that was entered wins over the calculated one. GeneralTexts shows the calculated area
// regardless, so the two places can differ.
std::string BuildingAreaText(const BOC& store, int general) {
  return store.Vnum(general, "BUILDING-AREA") != kDrNotGiven ? store.Vtext(general, "BUILDING-AREA")
                                                             : store.Vtext(general, "BUILDING-AREA-CALC");
}

// Fills nine rows: six address parts, one row with two areas, then weather, orientation and
// storeys. The area row keeps its slash in both cases: 250 with a foundation area of 180 reads
// "250 / 180" for England and "250 / -" elsewhere.
void GeneralTexts(const BOC& store, int general, int compliance, DATA& record) {
  for (KeyName keyword :
       std::initializer_list<KeyName>{"B-ADDRESS-0", "B-ADDRESS-1", "B-ADDRESS-2", "B-ADDRESS-3", "B-CITY", "B-POSTCODE"})
    Push(record, Referenced(store, general, keyword));
  const std::string area = store.Vtext(general, "BUILDING-AREA-CALC");
  Push(record, English(store, compliance) ? area + " / " + store.Vtext(general, "FOUNDATION-AREA") : area + " / -");
  PushTexts(record, store, general, {"WEATHER", "BUILD-ORIENTATION", "MAX-STOREY"});
}

void ServicesTexts(const BOC& store, int general, int compliance, DATA& record) {
  PushText(record, store, general, "ELEC-POWER-FACTOR");
  // The setting is read as a number and any value below 1 shows as "YES". HvacTexts treats
  // "METERING" the same way.
  Push(record, store.Vnum(general, "LIGHT-METERING") < 1 ? "YES" : "NO");
  PushTexts(record, store, general, {"DH-CO2F", "DH-PRIMF"});
  // The row exists for every building, but carries a value only for England.
  PushIf(record, English(store, compliance), store, general, "DH-NEW");
}

void AssessorTexts(const BOC& store, int general, DATA& record) {
  for (KeyName keyword :
       std::initializer_list<KeyName>{"C-NAME", "C-TELEPHONE", "C-ADDRESS", "C-CITY", "C-POSTCODE", "C-EMAIL"})
    Push(record, Referenced(store, general, keyword));
}

// Fills eight rows on every path. The first five are unconditional; the other three are either all
// "-" for a building that is not modular, or one entry each from the three steps below.
void AnalysisTexts(const BOC& store, int compliance, DATA& record) {
  PushTexts(record, store, compliance, {"BR-TYPE", "EPC-TYPE", "BR-STAGE", "SHELL-AND-CORE", "MODULAR-PORTABLE"});
  if (store.Vcodid(compliance, "MODULAR-PORTABLE") != codes::kYes) {
    PushNone(record, 3);
    return;
  }
  PushText(record, store, compliance, "MODULAR-YEARS");
  constexpr int kShortUse = 1;  // "MODULAR-YEARS": planned use of less than two years
  PushIf(record, store.Vcodid(compliance, "MODULAR-YEARS") == kShortUse, store, compliance, "DISTRESS-PURCHASE");
  if (store.Vcodid(compliance, "MODULAR-CORRECTION") == codes::kYes) {
    // One row, two sources: the Jersey regulations keep this date under a keyword of their own, so
    // the choice depends on "BR-TYPE" and not on the correction itself.
    if (store.Vcodid(compliance, "BR-TYPE") == codes::kBrJersey) {
      PushText(record, store, compliance, "MODULAR-DATE-JERSEY");
    } else {
      PushText(record, store, compliance, "MODULAR-ADL2-T3");
    }
  } else {
    PushNone(record, 1);
  }
}

void SoftwareTexts(const BOC& store, int general, DATA& record) {
  // The version comes from the program's own constant, while the two interface rows come from the
  // project's data.
  Push(record, kTolvVersion);
  Push(record, Referenced(store, general, "INTERFACE"));
  Push(record, Referenced(store, general, "INTERFACE-VERSION"));
}

// Goes through every object of the store once. Windows lead to a glazing by "GLASS", walls and
// doors to a construction by "CONSTRUCTION", and objects of other classes are passed over. It
// needs a store it can change, so it has to run before code that holds the project as const and
// reads the marks.
void MarkUsedInGeometry(BOC& store) {
  for (int i = 0; i < store.ObjectCount(); ++i) {
    const int kind = store.Object(i).classNumber;
    int named = -1;
    if (kind == kWindowClass) {
      named = store.Vrefid(i, "GLASS");
    } else if (kind == kWallClass || kind == kDoorClass) {
      named = store.Vrefid(i, "CONSTRUCTION");
    } else {
      continue;
    }
    // A reference that names no object marks nothing.
    if (named < 0) continue;
    // Writes only where the code still says not marked, so a construction shared by many walls is
    // not written again for each of them, and an object with any other code is left alone.
    if (store.Vcodid(named, "USED-IN-GEOMETRY") == kNotUsed) store.ModKey(named, "USED-IN-GEOMETRY", "YES");
  }
}

bool UsedInGeometry(const BOC& store, int position) { return store.Vcodid(position, "USED-IN-GEOMETRY") == kUsed; }

// Assigns both lists of the record, replacing what was there, unlike the functions that append.
// Entry k of the counts and entry k of the texts describe the same kind of object, 14 in all, with
// "-" where a kind has no area.
void SummaryRecord(const PROJECT& project, DATA& record) {
  const BOC& store = project.inputStore;
  int constructions = 0;
  // Counts only constructions that carry the mark, so before MarkUsedInGeometry has run this
  // reflects whatever marks the data came with.
  for (const CONSTRUCTION& c : project.constructions) constructions += UsedInGeometry(store, c.position) ? 1 : 0;
  int glazings = 0;
  for (const GLASS& g : project.glazings) glazings += UsedInGeometry(store, g.position) ? 1 : 0;

  // Solar systems are held by their hot-water generator, so their number is summed over the
  // generators. A system's multiplier scales its area but not the count.
  int solarThermal = 0;
  double solarThermalArea = 0;
  for (const DHW_GENERATOR& generator : project.dhwGenerators) {
    solarThermal += static_cast<int>(generator.solarSystems.size());
    for (const SES& s : generator.solarSystems)
      solarThermalArea += store.Vnum(s.position, "AREA") * store.Vnum(s.position, "MULTIPLIER");
  }
  double photovoltaicArea = 0;
  for (const PVS& p : project.photovoltaics)
    photovoltaicArea += store.Vnum(p.position, "AREA") * store.Vnum(p.position, "MULTIPLIER");

  // The counts are numbers of objects as entered. Multipliers go into the areas only: one wall
  // with multiplier 2 in a zone with multiplier 3 counts as 1 wall but adds its area 6 times.
  int zones = 0, walls = 0, doors = 0, windows = 0;
  double zoneArea = 0, wallArea = 0, doorArea = 0, windowArea = 0, collectorArea = 0;
  for (const HVAC& hvac : project.hvacs) {
    zones += static_cast<int>(hvac.zones.size());
    for (const ZONE& zone : hvac.zones) {
      const double zoneArea1 = store.Vnum(zone.position, "AREA");
      const double zoneMultiplier = store.Vnum(zone.position, "MULTIPLIER");
      walls += static_cast<int>(zone.walls.size());
      for (const WALL& wall : zone.walls) {
        const double wallMultiplier = store.Vnum(wall.position, "MULTIPLIER");
        // An area of 10, a wall multiplier of 2 and a zone multiplier of 3 add 10 * 2 * 3 = 60.
        wallArea += store.Vnum(wall.position, "AREA") * wallMultiplier * zoneMultiplier;
        // The collector area is gathered from the walls, not from the collector objects, whose
        // number is all that is taken from project.solarCollectors.
        collectorArea += store.Vnum(wall.position, "SC-AREA") * wallMultiplier * zoneMultiplier;
        // Doors and windows are multiplied once more than the wall that holds them: a door of area
        // 2 with multiplier 1 in the wall above adds 2 * 1 * 2 * 3 = 12.
        doors += static_cast<int>(wall.doors.size());
        for (const DOOR& door : wall.doors)
          doorArea += store.Vnum(door.position, "AREA") * store.Vnum(door.position, "MULTIPLIER") * wallMultiplier *
                      zoneMultiplier;
        windows += static_cast<int>(wall.windows.size());
        for (const WINDOW& window : wall.windows)
          windowArea += store.Vnum(window.position, "AREA") * store.Vnum(window.position, "MULTIPLIER") *
                        wallMultiplier * zoneMultiplier;
      }
      zoneArea += zoneArea1 * zoneMultiplier;
    }
  }

  // This order and that of the texts below must be changed together, since nothing but the index
  // ties a count to its area.
  record.counts = {constructions,
                   glazings,
                   static_cast<int>(project.dhwGenerators.size()),
                   static_cast<int>(project.showers.size()),
                   solarThermal,
                   static_cast<int>(project.photovoltaics.size()),
                   static_cast<int>(project.windGenerators.size()),
                   static_cast<int>(project.chpGenerators.size()),
                   static_cast<int>(project.solarCollectors.size()),
                   static_cast<int>(project.hvacs.size()),
                   zones,
                   walls,
                   doors,
                   windows};
  const auto area = [](double x) { return num2string(x, -1); };
  record.texts = {kNotApplicable,       kNotApplicable,     kNotApplicable, kNotApplicable,  area(solarThermalArea),
                  area(photovoltaicArea), kNotApplicable,   kNotApplicable, area(collectorArea), kNotApplicable,
                  area(zoneArea),       area(wallArea),     area(doorArea), area(windowArea)};
}

void ConstructionTexts(const BOC& store, int construction, DATA& record) {
  Rows(record, 5);
  Push(record, Unquoted(store.Object(construction).name, 40));
  PushTexts(record, store, construction, {"U-VALUE", "U-VALUE-CORR"});
  // V1lnum counts from 0, as the loop in ShowersServed shows, so index 1 is the second number of
  // the "CM" list.
  Push(record, num2string(store.V1lnum(construction, "CM", 1), -1));
  PushText(record, store, construction, "METAL-CLADDING");
}

void GlazingTexts(const BOC& store, int glazing, DATA& record) {
  Rows(record, 4);
  constexpr int kHorizontal = 1;  // "U-VALUE-CORR"
  Push(record, Unquoted(store.Object(glazing).name, 40));
  std::string u = store.Vtext(glazing, "U-VALUE");
  // For a glazing this keyword is a code that only adds a note to the U-value, while
  // ConstructionTexts shows the same keyword as a row of its own.
  if (store.Vcodid(glazing, "U-VALUE-CORR") == kHorizontal) u += " (Horizontal)";
  Push(record, std::move(u));
  PushTexts(record, store, glazing, {"TOT-SOL-TRANS", "LIG-SOL-TRANS"});
}

// ---- Object pages ----

void HotWaterTexts(const BOC& store, const DHW_GENERATOR& generator, DATA& record) {
  Rows(record, 13);
  const int g = generator.position;
  Push(record, Name(store, g, 53));
  PushTexts(record, store, g, {"HEAT-GEN-TYPE", "FUEL-TYPE"});
  // A central heating boiler gets "-" in place of an efficiency for hot water. For other
  // generators, two or more numbers in "BH-DHW-GEN-SEFF" mark the value as that of a bivalent
  // combination.
  if (store.Vcodid(g, "HEAT-GEN-TYPE") == codes::kCentralHeatingBoiler) {
    PushNone(record, 1);
  } else {
    std::string efficiency = store.Vtext(g, "DHW-GEN-SEFF");
    if (store.Vlnum(g, "BH-DHW-GEN-SEFF").size() >= 2) efficiency += kBivalent;
    Push(record, std::move(efficiency));
  }
  PushTexts(record, store, g, {"CHP", "STORE-SYSTEM"});
  // Six rows depend on the storage: volume, insulation and four on secondary circulation. Each
  // branch below has to add up to these six: 2 and then 1 + 3.
  if (Code(store, g, "STORE-SYSTEM") != "YES") {
    PushNone(record, 6);
  } else {
    // Without a volume the insulation is left out too, even if its keywords hold values.
    if (store.Vnum(g, "STORE-VOL") == kDrNotGiven) {
      PushNone(record, 2);
    } else {
      PushText(record, store, g, "STORE-VOL");
      Push(record, Insulation(store, g));
    }
    // The answer itself is still shown when there is no circulation; only the loss, pump power and
    // loop length become "-".
    if (Code(store, g, "SEC-CIRCULATION") != "YES") {
      PushText(record, store, g, "SEC-CIRCULATION");
      PushNone(record, 3);
    } else {
      Push(record, store.Vtext(g, "SEC-CIRCULATION") +
                       (Code(store, g, "SEC-CIRC-TS") == "YES" ? " (Time-controlled)" : " (Not time-controlled)"));
      PushTexts(record, store, g, {"SEC-CIRC-LOSS/M", "SEC-PUMP-POWER", "SEC-LOOP-LENGTH"});
    }
  }
  Push(record, ShowersServed(store, g));
}

void ShowerTexts(const BOC& store, int shower, DATA& record) {
  Rows(record, 6);
  Push(record, Name(store, shower, 53));
  PushTexts(record, store, shower, {"TYPE", "BATH-PRESENT", "WWHRS-FITTED"});
  // Without heat recovery both remaining rows are "-", so a pump power is shown only when recovery
  // is fitted and the pump is used as well.
  if (store.Vcodid(shower, "WWHRS-FITTED") != codes::kYes) {
    PushNone(record, 2);
    return;
  }
  PushText(record, store, shower, "HEAT-REC-SEFF");
  PushIf(record, store.Vcodid(shower, "PUMP-USED") == codes::kYes, store, shower, "PUMP-POWER");
}

void SolarThermalTexts(const BOC& store, int system, int generator, DATA& record) {
  Rows(record, 19);
  constexpr int kParametersUnknown = 2;    // "COLLECTOR-PAR-KNOWN"
  constexpr int kSeparateCylinder = 1;     // "SES-PRE-HEAT-TYPE"
  constexpr int kPumpedByMains = 3;        // "SES-CIRC-SYS"
  const int s = system;
  // The first two rows name the system and the generator that holds it, read from two different
  // positions; everything below is read from the system.
  Push(record, MultipliedName(store, s, 53));
  Push(record, Name(store, generator, 53));
  PushTexts(record, store, s, {"AREA", "SES-ORIENTATION", "SES-INCLINATION"});
  // The collector type and the measured parameters exclude each other: the first branch gives 1
  // text and 4 dashes, the second 1 dash and 4 texts, so five rows are filled either way.
  if (store.Vcodid(s, "COLLECTOR-PAR-KNOWN") == kParametersUnknown) {
    PushText(record, store, s, "COLLECTOR-TYPE");
    PushNone(record, 4);
  } else {
    PushNone(record, 1);
    PushTexts(record, store, s, {"SIGMA-ZERO", "A1", "A2", "IAM"});
  }
  PushTexts(record, store, s, {"SES-STORE-VOL", "SES-PRE-HEAT-TYPE"});
  if (store.Vcodid(s, "SES-PRE-HEAT-TYPE") == kSeparateCylinder) {
    Push(record, Insulation(store, s));
  } else {
    PushNone(record, 1);
  }
  PushText(record, store, s, "HEAT-EXCHANGE");
  PushIf(record, store.Vcodid(s, "HEAT-EXCH-LOSS-KNOWN") == codes::kYes, store, s, "HEAT-EXCH-LOSS");
  PushIf(record, store.Vcodid(s, "U-LOOP-P-KNOWN") == codes::kYes, store, s, "U-LOOP-P");
  PushTexts(record, store, s, {"PIPE-INSULAT", "SES-CIRC-SYS"});
  // A known auxiliary power is shown only for this circulation type; with another type the row is
  // "-" even when the keyword holds a number.
  PushIf(record,
         store.Vcodid(s, "SES-CIRC-SYS") == kPumpedByMains && store.Vcodid(s, "AUX-POWER-KNOWN") == codes::kYes, store,
         s, "AUX-POWER");
}

void PhotovoltaicTexts(const BOC& store, int system, DATA& record) {
  Rows(record, 8);
  // An array is described by its area and module type, or else by its peak power.
  constexpr double kSmallestArea = 0.1;
  // An area of exactly 0.1 or less, including 0, counts as not given. Exactly one description is
  // then shown: area and module type with "-" for the peak power, or the reverse.
  const bool byArea = store.Vnum(system, "AREA") > kSmallestArea;
  Push(record, MultipliedName(store, system, 53));
  PushIf(record, byArea, store, system, "AREA");
  PushIf(record, byArea, store, system, "WATT-PEAK-TYPE");
  PushIf(record, !byArea, store, system, "KW-PEAK");
  PushTexts(record, store, system, {"SES-ORIENTATION", "SES-INCLINATION", "OVERSHADE-TYPE", "VENT-STRATEGY"});
}

void WindTexts(const BOC& store, int generator, DATA& record) {
  Rows(record, 5);
  Push(record, MultipliedName(store, generator, 53));
  PushTexts(record, store, generator, {"TERRAIN-TYPE", "AREA", "HUB-HEIGHT", "POWER"});
}

void ChpTexts(const BOC& store, int generator, DATA& record) {
  Rows(record, 8);
  const int g = generator;
  // Unlike the other generators, this table starts with the fuel and has no row for a name.
  PushTexts(record, store, g, {"FUEL-TYPE", "HEAT-SEER"});
  // The electrical efficiency of a unit without a heat-to-power ratio is no number.
  const double ratio = store.Vnum(g, "HEAT-POWER-RATIO");
  // The electrical efficiency is the heat efficiency divided by the heat-to-power ratio: 0.5 with
  // a ratio of 2 gives 0.25. The test for 0 comes first to avoid the division.
  Push(record, ratio == 0 ? kNotApplicable : num2string(store.Vnum(g, "HEAT-SEER") / ratio, 3));
  // Shares are held as fractions and shown as percentages, so 0.6 is written as 60.
  Push(record, num2string(100 * store.Vnum(g, "BUILD-CHP-SHEAT"), -1));
  Push(record, num2string(100 * store.Vnum(g, "BUILD-CHP-DHEAT"), -1));
  PushText(record, store, g, "TRIGENERATION");
  if (Code(store, g, "TRIGENERATION") == "YES") {
    PushText(record, store, g, "COOL-SEER");
    Push(record, num2string(100 * store.Vnum(g, "BUILD-CHP-SCOOL"), -1));
  } else {
    PushNone(record, 2);
  }
}

void SolarCollectorTexts(const BOC& store, int collector, DATA& record) {
  Rows(record, 13);
  constexpr int kTranspired = 1;     // "TYPE-COLLECTOR"
  constexpr int kNonTranspired = 2;
  const int c = collector;
  Push(record, Name(store, c, 53));
  PushTexts(record, store, c, {"TYPE-COLLECTOR", "SHADING-FACTOR"});
  // The two type tests are separate, so each type fills its own block and dashes the other. A code
  // that is neither leaves all seven rows as "-".
  if (store.Vcodid(c, "TYPE-COLLECTOR") == kTranspired) {
    PushTexts(record, store, c, {"CONTROL-TYPE", "TYPE", "OPERATION-TYPE", "ABSORTIVITY"});
  } else {
    PushNone(record, 4);
  }
  if (store.Vcodid(c, "TYPE-COLLECTOR") == kNonTranspired) {
    PushTexts(record, store, c, {"COLLECTOR-HEIGHT", "AIR-TEMP-COEFF", "AIR-FLOW-RATE-COEFF"});
  } else {
    PushNone(record, 3);
  }
  PushText(record, store, c, "FAN-INDEPENDENT");
  if (store.Vcodid(c, "FAN-INDEPENDENT") == codes::kYes) {
    PushTexts(record, store, c, {"SFP", "AIR-FLOW-RATE-DES"});
  } else {
    PushNone(record, 2);
  }
}

void HvacTexts(const BOC& store, const PROJECTTables& tables, int system, DATA& record) {
  Rows(record, 20);
  constexpr int kConstantSpeed = 1;      // "VARIABLE-SPEED-PUMP"
  constexpr int kConvectors = 3;         // "TYPE": central heating using water, convectors
  constexpr int kFannedRoomHeater = 6;   // "TYPE": other local room heater, fanned
  constexpr int kNoHeatRecovery = 1;     // "HEAT-REC-SYSTEM"
  const int s = system;
  Push(record, Name(store, s, 82));
  PushText(record, store, s, "TYPE");
  const int type = store.Vcodid(s, "TYPE");
  // Looks up, by the system's type code, whether a group of rows applies. The type therefore
  // decides what is shown, and values left in the store from another type stay hidden.
  const auto flag = [&](KeyName table) { return tables.Value(table, 1, type) == 1; };

  if (flag("tSYS_HEAT")) {
    PushTexts(record, store, s, {"HEAT-SOURCE", "FUEL-TYPE"});
    std::string efficiency = store.Vtext(s, "HEAT-GEN-SEFF");
    // More than one entry in "BH-HEAT-SOURCE" marks the efficiency as that of several heat sources
    // working together.
    if (store.Vltext(s, "BH-HEAT-SOURCE").size() > 1) efficiency += kBivalent;
    Push(record, std::move(efficiency));
    PushText(record, store, s, "CHP");
  } else {
    PushNone(record, 4);
  }
  PushIf(record, store.Vcodid(s, "VARIABLE-SPEED-PUMP") != kConstantSpeed, store, s, "VARIABLE-SPEED-PUMP-TYPE");
  PushIf(record, flag("tSYS_RAD"), store, s, "RADIANT-EFF");
  // The fanned room heater has a fan by its type alone; convectors have one only when
  // "FANNED-CONVECTORS" says so.
  const bool integralFan =
      type == kFannedRoomHeater || (type == kConvectors && store.Vcodid(s, "FANNED-CONVECTORS") == codes::kYes);
  PushIf(record, integralFan, store, s, "FAN-POWER-W/KW");
  if (flag("tSYS_COOL")) {
    PushTexts(record, store, s, {"CHILLER-TYPE", "FUEL-TYPE-COOL", "COOL-GEN-SEER", "COOL-GEN-EER", "MIXED-MODE"});
  } else {
    PushNone(record, 5);
  }
  if (flag("tSYS_VENT")) {
    PushText(record, store, s, "HEAT-REC-SYSTEM");
    const bool recovery = store.Vcodid(s, "HEAT-REC-SYSTEM") != kNoHeatRecovery;
    PushIf(record, recovery, store, s, "HEAT-REC-SEFF");
    PushIf(record, recovery, store, s, "HEAT-REC-VAR-EFF");
    // The duct leakage depends on the fan power as well: with an "SFP" of 0 both rows are "-".
    const bool fans = store.Vnum(s, "SFP") > 0;
    PushIf(record, fans, store, s, "SFP");
    PushIf(record, fans, store, s, "DUCT-LEAKAGE-PC");
  } else {
    PushNone(record, 5);
  }
  if (type == codes::kNoHeatingOrCooling) {
    PushNone(record, 1);
  } else {
    Push(record, store.Vnum(s, "METERING") < 1 ? "YES" : "NO");
  }
}

// ---- Zone pages ----

void ZoneVentilationTexts(const BOC& store, int zone, int system, DATA& record) {
  Rows(record, 17);
  constexpr int kTerminalFans = 14;      // "TYPE" of the system: fan coils and the next type
  constexpr int kTerminalFansLast = 15;
  constexpr int kNoDemandControl = 1;    // "F-CTRL-VENT-DEM"
  constexpr int kByOccupants = 2;
  constexpr int kByGasSensors = 3;
  constexpr int kNoHeatRecovery = 1;     // "HEAT-REC-SYSTEM"
  const int z = zone;
  // The first row names the system serving the zone, not the zone. Apart from this row and the
  // system's type, the values come from the zone.
  Push(record, Name(store, system, 47));
  PushText(record, store, z, "DESTRAT-FAN");
  const bool mechanical = Code(store, z, "Q-V-TYPE") == "Mechanical";
  if (!mechanical) {
    Push(record, "Natural");
  } else {
    Push(record, Code(store, z, "VENT-ZONE-HVAC") == "HVAC" ? "Mechanical - by HVAC system" : "Mechanical");
  }
  // Only ventilation set at the zone itself shows a fan power and heat recovery here. For
  // ventilation by the system these rows are "-", and HvacTexts shows that system's own values.
  const bool local = mechanical && Code(store, z, "VENT-ZONE-HVAC") == "ZONE";
  PushIf(record, local, store, z, "VENT-SFP");
  PushIf(record, local, store, z, "HEAT-REC-SYSTEM");
  // No heat recovery is the first code of "HEAT-REC-SYSTEM" ("No heat recovery").
  const bool recovery = local && store.Vcodid(z, "HEAT-REC-SYSTEM") != kNoHeatRecovery;
  PushIf(record, recovery, store, z, "HEAT-REC-SEFF");
  PushIf(record, recovery, store, z, "HEAT-REC-VAR-EFF");
  PushText(record, store, z, "VENT-MECH-EXH");
  const bool exhaust = Code(store, z, "VENT-MECH-EXH") == "YES";
  PushIf(record, exhaust, store, z, "Q-V-M-EXH");
  PushIf(record, exhaust, store, z, "VENT-SFP-EXH");
  PushIf(record, exhaust, store, z, "VENT-MECH-EXH-QUN");
  const int systemType = store.Vcodid(system, "TYPE");
  // The system's type decides whether the row applies, but the fan power of the terminal units is
  // the zone's.
  PushIf(record, systemType == kTerminalFans || systemType == kTerminalFansLast, store, z, "SFP-TU");
  const int demand = store.Vcodid(z, "F-CTRL-VENT-DEM");
  if (demand == kNoDemandControl) {
    Push(record, "None");
  } else if (demand == kByOccupants) {
    Push(record, "Dependent on number of occupants");
  } else if (demand == kByGasSensors) {
    Push(record, "Dependent on gas sensors");
  } else {
    // A code without wording of its own falls back to the store's text, and the flow regulation
    // row below is then "-".
    PushText(record, store, z, "F-CTRL-VENT-DEM");
  }
  PushIf(record, demand == kByOccupants || demand == kByGasSensors, store, z, "FLOW-REGU-TYPE");
  const bool nightCooling = Code(store, z, "NIGHT-COOLING") == "YES";
  PushIf(record, nightCooling, store, z, "MAX-HOURS-NC");
  PushIf(record, nightCooling, store, z, "MAX-FLOW-NC");
  PushIf(record, nightCooling, store, z, "SFP-NC");
}

void ZoneLightingTexts(const BOC& store, int zone, DATA& record) {
  Rows(record, 13);
  const int z = zone;
  PushText(record, store, z, "LIGHT-LUX-DESIGN");
  // The view stays usable through the function because the store is const here and nothing changes
  // the value. At most one of the three cases matches, so the rows of the others, or all four rows
  // for a different word, show "-".
  const std::string_view lightCase = Code(store, z, "LIGHT-CASE");
  PushIf(record, lightCase == "DESIGN", store, z, "LIGHT-ACT-WATT");
  PushIf(record, lightCase == "CHOSEN", store, z, "LAMP-BALLAST-EFF");
  PushIf(record, lightCase == "CHOSEN", store, z, "LIGHT-OUTPUT-RATIO");
  PushIf(record, lightCase == "UNKNOWN", store, z, "LIGHT-TYPE");
  // Air-extracting luminaires take a gain factor of their own, below 1.
  const double gain = store.Vnum(z, "LIGHT-GAIN-F");
  // A gain that was not entered and a gain of 1 both read as "NO"; the test for the missing value
  // is needed because that number also differs from 1.
  Push(record, gain != kDrNotGiven && gain != 1 ? "YES" : "NO");
  const std::string_view control = Code(store, z, "LIGHT-CONTROL");
  if (control == "BOTH") {
    Push(record, "MANUAL+PHOTOELECTRIC");
  } else {
    PushText(record, store, z, "LIGHT-CONTROL");
  }
  const bool photoelectric = control == "PHOTOELECTRIC" || control == "BOTH";
  if (photoelectric) {
    std::string type = store.Vtext(z, "LIGHT-PHOTO-TYPE");
    if (store.Vcodid(z, "LIGHT-PH-BACK") == codes::kYes) type += " (with different sensor for back)";
    Push(record, std::move(type));
  } else {
    PushNone(record, 1);
  }
  const std::string constant = store.Vtext(z, "CONSTANT-ILLUM");
  Push(record, constant);
  // The parasitic power row applies to photoelectric control or to constant illuminance, so it can
  // hold a value while the sensor row above is "-".
  PushIf(record, photoelectric || constant == "YES", store, z, "LIGHT-PARAS-PW");
  if (Code(store, z, "LIGHT-DL-AUT-ZONE") == "NO") {
    Push(record, "No, zoned by user");
  } else {
    PushText(record, store, z, "LIGHT-DL-AUT-ZONE");
  }
  PushText(record, store, z, "LIGHT-OCC-SENS-T");
  PushIf(record, Code(store, z, "LIGHT-OCC-SENS-T") != "NONE", store, z, "LIGHT-PARAS-PW-OCC");
}

void ZoneDisplayLightingTexts(const BOC& store, int zone, DATA& record) {
  Rows(record, 3);
  PushText(record, store, zone, "LIGHT-DISPLAY-EFF");
  // The lamp efficacy is shown only when the display lighting power is above 0; the other two rows
  // do not depend on it.
  if (store.Vnum(zone, "LIGHT-DISP-PW-ORI") > 0) {
    Push(record, num2string(store.Vnum(zone, "LAMP-BALLAST-EFF-DL"), -1));
  } else {
    PushNone(record, 1);
  }
  PushText(record, store, zone, "LIGHT-TIME-SWITCH");
}

void ZoneHotWaterTexts(const BOC& store, int zone, DATA& record) {
  Rows(record, 2);
  Push(record, Referenced(store, zone, "DHW-GENERATOR", 47));
  PushText(record, store, zone, "DHW-PIPE-LEN");
}

void ZoneShellTexts(const BOC& store, int zone, int compliance, DATA& record) {
  // One row, controlled by the project-wide compliance object although the value belongs to the
  // zone.
  PushIf(record, Code(store, compliance, "SHELL-AND-CORE") == "YES", store, zone, "SHELL-ASSUMED");
}

void ZoneThermalBridgeTexts(const BOC& store, int zone, DATA& record) {
  Rows(record, 14);
  // Named by literals, so that the store finds their slots by the names' addresses.
  static constexpr KeyName kMetalClad[7] = {"JNCT-ROOF-WALL-MC", "JNCT-WALL-GRND-MC", "JNCT-WALL-WALL-MC",
                                            "JNCT-WALL-FLR-MC",  "JNCT-LINTEL-MC",    "JNCT-SILL-MC",
                                            "JNCT-JAMB-MC"};
  static constexpr KeyName kNotMetalClad[7] = {"JNCT-ROOF-WALL", "JNCT-WALL-GRND", "JNCT-WALL-WALL", "JNCT-WALL-FLR",
                                               "JNCT-LINTEL",    "JNCT-SILL",      "JNCT-JAMB"};
  // Fills fourteen rows, the seven metal-clad junctions first. Both arrays list the junctions in
  // the same order, so row k and row k + 7 are the same junction in the two kinds of cladding.
  for (KeyName k : kMetalClad) PushText(record, store, zone, k);
  for (KeyName k : kNotMetalClad) PushText(record, store, zone, k);
}

void EnvelopeTexts(const BOC& store, int wall, DATA& record) {
  Rows(record, 6);
  // A roof of this pitch or less is flat.
  constexpr double kFlatPitch = 10;
  const int w = wall;
  Push(record, MultipliedName(store, w, 23));
  const std::string kind = store.Vtext(w, "TYPE-ENV");
  if (kind == "Roof") {
    // The limit itself is still flat: a pitch of 10 gives "Flat roof" and 10.5 gives "Pitched
    // roof". Other element kinds show the store's text.
    Push(record, store.Vnum(w, "PITCH") <= kFlatPitch ? "Flat roof" : "Pitched roof");
  } else {
    Push(record, kind);
  }
  PushTexts(record, store, w, {"AREA", "ORIENTATION"});
  // Four codes get shorter words for what lies beyond the element; the codes not listed keep the
  // store's own text.
  switch (store.Vcodid(w, "TYPE")) {
    case 2: Push(record, "Strongly ventilated"); break;
    case 3: Push(record, "Unheated"); break;
    case 4: Push(record, "Conditioned"); break;
    case 6: Push(record, "Same"); break;
    default: PushText(record, store, w, "TYPE"); break;
  }
  Push(record, Referenced(store, w, "CONSTRUCTION", 25));
}

void WindowTexts(const BOC& store, int window, int wall, DATA& record) {
  Rows(record, 9);
  constexpr int kRoof = 2;           // "TYPE-ENV" of the holding element
  constexpr int kNoShading = 3;      // "SHADING-POSITION"
  const int w = window;
  Push(record, MultipliedName(store, w, 23));
  Push(record, Name(store, wall, 27));
  std::string area = store.Vtext(w, "AREA");
  // Display windows are tested first, so one in a roof reads "(Display)" and its opening type is
  // not shown. Anything other than "NO" counts as a display window.
  if (Code(store, w, "DISP-WIND") != "NO") {
    area += "   (Display)";
  } else if (store.Vcodid(wall, "TYPE-ENV") == kRoof) {
    area += "   (" + store.Vtext(w, "ROOF-OPENING-TYPE") + ")";
  }
  Push(record, std::move(area));
  Push(record, Referenced(store, w, "GLASS", 25));
  PushText(record, store, w, "SHADING-POSITION");
  // Colour and translucency describe the shading, so both are "-" without one. The shading factor
  // below is shown in either case.
  const bool shaded = store.Vcodid(w, "SHADING-POSITION") != kNoShading;
  PushIf(record, shaded, store, w, "SHADING-COLOUR");
  PushIf(record, shaded, store, w, "SHADING-TRANSLUCENCY");
  std::string factor = store.Vtext(w, "SHADING-FACTOR");
  if (store.Vcodid(w, "BRISE-SOLEIL") == codes::kYes) factor += " (with brise-soleil)";
  Push(record, std::move(factor));
  Push(record, store.Vtext(w, "FRAME-FACTOR") + " / " + store.Vtext(w, "ASPECT-RATIO"));
}

void DoorTexts(const BOC& store, int door, int wall, DATA& record) {
  Rows(record, 5);
  Push(record, MultipliedName(store, door, 23));
  Push(record, Name(store, wall, 27));
  PushText(record, store, door, "AREA");
  switch (store.Vcodid(door, "TYPE")) {
    case 1: Push(record, "Personnel"); break;
    case 2: Push(record, "Vehicle access"); break;
    // Every code other than 1 and 2 reads as a high usage entrance, including one outside the
    // expected range.
    default: Push(record, "High usage entrance"); break;
  }
  Push(record, Referenced(store, door, "CONSTRUCTION", 25));
}

// Adds up the bridges attached to the walls themselves and to their windows and doors. A wall with
// 2, holding one window with 1 and one door with none, gives 3. Multipliers are not applied, and a
// zone without walls gives 0.
int UserThermalBridges(const ZONE& zone) {
  int n = 0;
  for (const WALL& wall : zone.walls) {
    n += static_cast<int>(wall.tmBridges.size());
    for (const WINDOW& window : wall.windows) n += static_cast<int>(window.tmBridges.size());
    for (const DOOR& door : wall.doors) n += static_cast<int>(door.tmBridges.size());
  }
  return n;
}

}  // namespace pdf_dr
