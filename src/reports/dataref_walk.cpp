// The walk over a calculated building that puts the data reflection tables in their order and
// nesting, in the CSV file and on the page alike, and the object tallies of the summary. Each
// table is followed by an empty line; a list without objects gives no table and nothing nested
// under it. Positions i/n count within the list walked: over the whole building for the
// top-level objects and the HVAC systems, within the parent for the rest.
#include <string>
#include <string_view>

#include "model/codes.h"
#include "project/project.h"
#include "reports/dataref_reads.h"
#include "reports/dataref_tables.h"

namespace dataref {

Building BuildingOf(const PROJECT& project, const PROJECTTables& tables) {
  return {project.inputStore, project.generalPos, project.compliancePos, tables};
}

ObjectTallies CountObjects(const PROJECT& p) {
  const Reads s(p.inputStore);
  ObjectTallies n;
  n.constructions = static_cast<int>(p.constructions.size());
  n.glazings = static_cast<int>(p.glazings.size());
  n.showerTypes = static_cast<int>(p.showers.size());
  n.hotWaterSystems = static_cast<int>(p.dhwGenerators.size());
  for (const DHW_GENERATOR& g : p.dhwGenerators) {
    n.solarWaterSystems += static_cast<int>(g.solarSystems.size());
    for (const SES& k : g.solarSystems) n.solarWaterArea += Number(s, k.position, "AREA") * Number(s, k.position, "MULTIPLIER");
  }
  n.pvSystems = static_cast<int>(p.photovoltaics.size());
  for (const PVS& k : p.photovoltaics) n.pvArea += Number(s, k.position, "AREA") * Number(s, k.position, "MULTIPLIER");
  n.windGenerators = static_cast<int>(p.windGenerators.size());
  n.chpGenerators = static_cast<int>(p.chpGenerators.size());
  n.solarCollectors = static_cast<int>(p.solarCollectors.size());
  n.hvacSystems = static_cast<int>(p.hvacs.size());
  for (const HVAC& h : p.hvacs) {
    n.zones += static_cast<int>(h.zones.size());
    for (const ZONE& z : h.zones) {
      const double zoneMultiplier = Number(s, z.position, "MULTIPLIER");
      n.envelopes += static_cast<int>(z.walls.size());
      for (const WALL& w : z.walls) {
        const double wallMultiplier = Number(s, w.position, "MULTIPLIER");
        n.solarCollectorArea += Number(s, w.position, "SC-AREA") * wallMultiplier * zoneMultiplier;
        n.envelopeArea += Number(s, w.position, "AREA") * wallMultiplier * zoneMultiplier;
        n.doors += static_cast<int>(w.doors.size());
        n.windows += static_cast<int>(w.windows.size());
        n.thermalBridges += static_cast<int>(w.tmBridges.size());
        for (const DOOR& d : w.doors) {
          n.doorArea += Number(s, d.position, "AREA") * Number(s, d.position, "MULTIPLIER") * wallMultiplier * zoneMultiplier;
          n.thermalBridges += static_cast<int>(d.tmBridges.size());
        }
        for (const WINDOW& k : w.windows) {
          n.windowArea += Number(s, k.position, "AREA") * Number(s, k.position, "MULTIPLIER") * wallMultiplier * zoneMultiplier;
          n.thermalBridges += static_cast<int>(k.tmBridges.size());
        }
      }
    }
  }
  return n;
}

namespace {

// How an object table is titled: by the writer ("i/n" and the kind), or on the page as a table
// nested under others, whose title row links to the tables of its ancestors.
enum class Titled { kOwn, kNested };

// The tables of the walk, one table writer for each level of nesting, each table titled "i/n"
// and its kind within its own list. On the page every object table opens with its anchor and
// ends with the lines that close it.
class Nesting {
 public:
  Nesting(const Building& b, Form form, TextBuilder& out)
      : b_(b), out_(out), levels_{{form, out, 1}, {form, out, 2}, {form, out, 3}, {form, out, 4}, {form, out, 5}} {}

  // Every object of the list at `level`, titled with `kind`: its rows by `rows`, then what
  // `nested` writes under it.
  template <class List, class Rows, class Nested>
  void Each(const List& list, int level, Titled titled, std::string_view kind, Rows rows, Nested nested) {
    Table& t = levels_[static_cast<size_t>(level - 1)];
    const int n = static_cast<int>(list.size());
    int i = 0;
    for (const auto& object : list) {
      ++i;
      if (t.Html()) {
        // The object's own position, where the title rows of its children find it.
        if (titled == Titled::kNested) ancestors_[static_cast<size_t>(level - 1)] = object.position;
        AppendTableStart(out_, object.position);
        out_.Append('\n');
      }
      if (t.Html() && titled == Titled::kNested) t.NestedTitle(ancestors_, i, n, kind);
      else t.Title(i, n, kind);
      rows(b_, object, t);
      t.Close();
      out_.Append('\n');
      nested(object);
    }
  }
  template <class List, class Rows>
  void Each(const List& list, int level, Titled titled, std::string_view kind, Rows rows) {
    Each(list, level, titled, kind, rows, [](const auto&) {});
  }

 private:
  const Building& b_;
  TextBuilder& out_;
  Table levels_[5];
  Ancestors ancestors_{};
};

using RowWriter = void (*)(const Building&, int, Table&);

// The rows of a table that needs only the object's position.
auto ByPosition(RowWriter rows) {
  return [rows](const Building& b, const auto& object, Table& t) { rows(b, object.position, t); };
}

}  // namespace

void WriteReport(const PROJECT& project, Form form, const PROJECTTables& tables, TextBuilder& out) {
  const Building b = BuildingOf(project, tables);
  const Reads& s = b.reads;
  const int g = b.general;
  const bool html = form == Form::Html;

  if (html) {
    out.Append(PageHead());
    out.Append('\n');
  } else if (CodeText(s, g, "ACT-NOT") == "NOT" && Code(s, b.compliance, "BR-TYPE") == codes::kBrJersey) {
    // The page names the building's role in its title instead.
    out.Append(",Please remember that for Jersey extension '_not' refers to the Reference building for compliance and "
               "'_ref' refers to the Notional building for EPCs\n");
  }
  Table top(form, out, 0);
  GeneralTables(b, g, top);
  out.Append('\n');
  SummaryTable(b, g, CountObjects(project), top);
  out.Append('\n');

  // The titles of the thermal bridges name the kind of their parent, and the page names the
  // windows with the rooflights.
  const std::string wallBridge = html ? " " + std::string(kWallBridge) : CsvBridgeKind(kWallBridge);
  const std::string doorBridge = html ? " " + std::string(kDoorBridge) : CsvBridgeKind(kDoorBridge);
  const std::string windowBridge = html ? " " + std::string(kWindowBridge) : CsvBridgeKind(kWindowBridge);
  const std::string_view windowKind = html ? kPageWindowKind : kWindowKind;

  const Titled own = Titled::kOwn, nested = Titled::kNested;
  const bool actual = CodeText(s, g, "ACT-NOT") == "ACT";
  Nesting nest(b, form, out);
  nest.Each(project.constructions, 1, own, kConstructionKind, ByPosition(ConstructionRows));
  nest.Each(project.glazings, 1, own, kGlazingKind, ByPosition(GlazingRows));
  nest.Each(project.showers, 1, own, kShowerKind, ByPosition(ShowerRows));
  nest.Each(project.dhwGenerators, 1, nested, kHotWaterKind,
            ByPosition(actual ? HotWaterRows : ComparisonHotWaterRows), [&](const DHW_GENERATOR& generator) {
              nest.Each(generator.solarSystems, 2, nested, kSolarWaterKind, ByPosition(SolarWaterRows));
            });
  nest.Each(project.photovoltaics, 1, own, kPvKind, ByPosition(PvRows));
  nest.Each(project.windGenerators, 1, own, kWindKind, ByPosition(WindRows));
  // The page has the combined heat and power generators before the solar collectors.
  if (html) nest.Each(project.chpGenerators, 1, own, kChpKind, ByPosition(ChpRows));
  nest.Each(project.solarCollectors, 1, own, kCollectorKind, ByPosition(CollectorRows));
  if (!html) nest.Each(project.chpGenerators, 1, own, kChpKind, ByPosition(ChpRows));
  nest.Each(project.hvacs, 1, nested, kHvacKind, ByPosition(actual ? HvacRows : ComparisonHvacRows),
            [&](const HVAC& hvac) {
    nest.Each(hvac.zones, 2, nested, kZoneKind, ByPosition(ZoneRows), [&](const ZONE& zone) {
      nest.Each(zone.walls, 3, nested, kEnvelopeKind, ByPosition(EnvelopeRows), [&](const WALL& wall) {
        nest.Each(wall.tmBridges, 4, nested, wallBridge, ByPosition(ThermalBridgeRows));
        nest.Each(wall.doors, 4, nested, kDoorKind, ByPosition(DoorRows), [&](const DOOR& door) {
          nest.Each(door.tmBridges, 5, nested, doorBridge, ByPosition(ThermalBridgeRows));
        });
        nest.Each(
            wall.windows, 4, nested, windowKind,
            [&wall](const Building& bb, const WINDOW& window, Table& t) { WindowRows(bb, window.position, wall.position, t); },
            [&](const WINDOW& window) {
              nest.Each(window.tmBridges, 5, nested, windowBridge, ByPosition(ThermalBridgeRows));
            });
      });
    });
  });

  if (TextIs(s, g, "ACT-NOT", "NOT")) ComparisonRatingTable(b, b.compliance, top);
  else ActualRatingTable(b, b.compliance, top);
  out.Append('\n');
  if (html) {
    out.Append(PageEnd());
    out.Append('\n');
  }
}

}  // namespace dataref
