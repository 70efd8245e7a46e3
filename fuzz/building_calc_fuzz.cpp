// Feeds arbitrary bytes to the engine as a building input file, with the shipped keyword
// definitions and libraries: a load that succeeds goes on through the set-up and the whole
// calculation and writes the building's four result files, its CSV and HTML data reflection
// reports and its two PDF reports (the results report against the building itself), so every
// calculation step and every report table meets hostile values. Input errors and stops on faulty
// values end in a RunStop, which is caught.
// What the fuzzer looks for is a crash, a hang, a leak or undefined behaviour, and a non-finite
// number: in any value of the store after the calculation (whether it ran to the end or stopped),
// every number and every element of a list of numbers of every object, or in a result file as
// "inf" or "nan"; either aborts like a crash. A step that would store such a number stops the
// run by itself, naming the object and keyword; the check of the whole store finds one that came
// in by any other way.
//
// The listing, error, log, result and report files go to a scratch folder of the process,
// emptied after every input and removed when the process ends.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "core/boc.h"
#include "core/runlog.h"
#include "core/runstop.h"
#include "core/textfile.h"
#include "project/project.h"
#include "reports/pdf_data.h"
#include "scratch_folder.h"

namespace {

const fuzzing::ScratchFolder& Scratch() {
  static const fuzzing::ScratchFolder folder("tolv-calc-fuzz-");
  return folder;
}

struct Libraries {
  PROJECTDefaults defaults;
  PROJECTTables tables;
  PROJECTTables activityDb;
  PROJECTTables hvgTables;
};

// Loaded once for the whole session, as one run of the engine serves every building with them.
Libraries& Shipped() {
  static Libraries* libraries = [] {
    auto* l = new Libraries;
    const std::string data = TOLV_DATA_DIR;
    l->defaults.Init(data + "/VARNLib/VARNlibraryDef.lib");
    l->tables.Init(data + "/VARNLib/VARNlibraryTab.lib");
    l->hvgTables.Init(data + "/VARNLib/VARNlibraryTabHVG.lib");
    l->activityDb.Init(data + "/VARNLib/ACTlibraryTab.lib");
    return l;
  }();
  return *libraries;
}

// A cell of a result file that is a non-finite number as the number text writes one. Object
// names from the input also stand in cells (row labels), so a cell that is an object's name is
// not a number.
bool NonFinite(std::string_view cell) {
  if (!cell.empty() && (cell.front() == '-' || cell.front() == '+')) cell.remove_prefix(1);
  return cell == "inf" || cell == "nan" || cell == "infinity";
}

void CheckFinite(const std::string& path, const std::set<std::string, std::less<>>& names) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) return;
  size_t line = 1;
  size_t start = 0;
  for (size_t i = 0; i <= bytes.size(); ++i) {
    const char c = i < bytes.size() ? bytes[i] : '\n';
    if (c != ',' && c != '\n' && c != '\r') continue;
    std::string_view cell(bytes.data() + start, i - start);
    while (!cell.empty() && cell.front() == ' ') cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
    if (NonFinite(cell) && names.find(cell) == names.end()) {
      std::fprintf(stderr, "non-finite number \"%.*s\" in %s, line %zu\n", static_cast<int>(cell.size()), cell.data(),
                   path.c_str(), line);
      std::abort();
    }
    if (c == '\n') ++line;
    start = i + 1;
  }
}

// Every number the store holds, as its own or as the default it reads, is finite.
void CheckStoredNumbers(const BOC& store, const char* label) {
  for (int i = 0; i < store.ObjectCount(); ++i) {
    const BObject& object = store.Object(i);
    object.ForEachByName([&](const std::string& keyword, const KeywordValue& value) {
      const std::span<const double> numbers = value.Numbers();
      size_t bad = numbers.size();
      for (size_t k = 0; k < numbers.size() && bad == numbers.size(); ++k) {
        if (!std::isfinite(numbers[k])) bad = k;
      }
      if (std::isfinite(value.Number()) && bad == numbers.size()) return;
      std::fprintf(stderr, "non-finite number in the %s store: %s \"%s\" %s (%s)\n", label, object.ClassName().c_str(),
                   object.name.c_str(), keyword.c_str(), value.Text().c_str());
      std::abort();
    });
  }
}

void CalculateAndReport(const std::string& input, PROJECT& project) {
  Libraries& l = Shipped();
  project.Init(std::string(TOLV_DATA_DIR) + "/csv/tolv.csv", input, l.defaults, l.tables, l.activityDb,
               l.hvgTables, "NORMAL");
  project.Calc(l.defaults, l.tables, l.hvgTables);
  project.Results1(input, l.defaults, l.tables);
  project.Results(input, l.defaults, l.tables, project);
  project.Results_dhw(input, l.defaults, l.tables);
  project.Results_ovh(input, l.defaults, l.tables);
  // The reports echo the input's texts as typed ("inf" typed as a number among them), so their
  // cells are not checked for non-finite numbers; their own figures are the store's.
  project.dataref_csv(input, l.defaults, l.tables);
  project.dataref_htm(input, l.defaults, l.tables);
  project.PDF_DataReflection(input, l.defaults, l.tables);
  const BOC& store = project.inputStore;
  const double area = store.Vnum(project.generalPos, "AREA");
  DATA comparison;
  comparison.series1 = store.Vlnum_Div(project.generalPos, "KWH-HEAT-DEMAND-M", area);
  comparison.series2 = store.Vlnum_Div(project.generalPos, "KWH-COOL-DEMAND-M", area);
  project.PDF_Report(input, comparison);

  std::set<std::string, std::less<>> names;
  for (int i = 0; i < project.inputStore.ObjectCount(); ++i) names.insert(project.inputStore.Object(i).name);
  const std::string stem = input.substr(0, input.size() - 4);
  for (const char* suffix : {".sim", "_sim.csv", "_sim.hws", "_sim.ovh"}) CheckFinite(stem + suffix, names);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("TOLV_SECRETS", (std::string(TOLV_DATA_DIR) + "/secrets/tolv.keys").c_str(), 0);
  SetLogConsole(nullptr);
  std::cout.rdbuf(nullptr);  // later errors are also shown on standard output
  std::cerr.rdbuf(nullptr);  // and "Could not open file" on the error stream
  Scratch();
  Shipped();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ResetLogForTesting();  // the run log would otherwise grow over every input
  SetFileLog(Scratch().File("TOLV.log"));
  const std::string input = Scratch().File("in.inp");
  fuzzing::WriteInput(input, data, size);
  {
    PROJECT project;
    try {
      CalculateAndReport(input, project);
    } catch (const RunStop&) {
      // Input errors and stops on faulty values end the run in an orderly way.
    }
    // A load stopped by input errors may hold values that its later checks never reached and that
    // no step reads: only a store without input errors is held to what the set-up and the
    // calculation may store.
    if (project.inputStore.Diagnostics().errors.empty()) {
      CheckStoredNumbers(project.inputStore, "building's");
      CheckStoredNumbers(project.olderNotionalStore, "older comparison building's");
      CheckStoredNumbers(project.currentNotionalStore, "comparison building's");
    }
  }
  Scratch().Empty();
  return 0;
}
