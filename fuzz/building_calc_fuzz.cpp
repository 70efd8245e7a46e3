// Feeds arbitrary bytes to the whole run controller as one assessment: the first two bytes choose
// the run-type codes of the building's compliance object (and so the branch: none, England,
// Wales, Northern Ireland, Scotland, Jersey, green deal, Section 63, and their stages), the rest
// is the building input file. The run goes through an ini file into a scratch folder of the
// process, with the shipped keyword definitions and libraries, exactly as a caller's "/I" run:
// the actual building, every comparison building its branch derives, their result files and
// reports, and the sibling tools' input files with their digests. Input errors and stops on
// faulty values end in a RunStop, which is caught, as the process entry does.
//
// What the fuzzer looks for, besides a crash, a hang, a leak or undefined behaviour:
// - a non-finite number in any value of a building's stores after the run (whether it ran to
//   the end or stopped), or in a result file as "inf" or "nan": a step that would store such a
//   number stops the run by itself, naming the object and keyword, so one that is found came in
//   by another way. A run gives back its buildings once the branch's last file is written (the
//   compliance and certificate branches reset every store there), which would leave nothing to
//   check: inputs of even length keep them whole to the end, those of odd length give them back
//   as a caller's run does, so that both ways are fuzzed;
// - a run that ends with exit status 0 and leaves a file half-written: every PDF it wrote must
//   end with its "%%EOF" marker, and every digest file must hold the keyed digest of the bytes
//   of the file it signs as they stand on disk.
// Either aborts like a crash.
//
// Every input runs with the same shipped libraries, loaded and checked once for the process; each
// run takes copies of them (a copy of a table set shares its tables until the run changes a
// cell), and the determinism test of the examples holds a run with copied libraries to the bytes
// of one that read the files. The runs also share one reading of the definition file, in a scope
// that stays open around them all.
//
// The code lines of the six run-type keywords are taken out of the building text and the chosen
// ones put at the head of its first compliance object (a compliance object is added at the end
// when the text has none), so that the fuzzer reaches every branch from any building.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/boc.h"
#include "core/class_list.h"
#include "core/runlog.h"
#include "core/runstop.h"
#include "core/textfile.h"
#include "engine/tolv.h"
#include "library/qund5.h"
#include "library/secrets.h"
#include "run_type_prefix.h"
#include "scratch_folder.h"

namespace {

const fuzzing::ScratchFolder& Scratch() {
  static const fuzzing::ScratchFolder folder("tolv-calc-fuzz-");
  return folder;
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
  // A load stopped by input errors may hold values that its later checks never reached and that
  // no step reads: only a store without input errors is held to what the set-up and the
  // calculation may store.
  if (!store.Diagnostics().errors.empty()) return;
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

void CheckBuildings(const TOLV& run, std::set<std::string, std::less<>>& names) {
  run.slots.ForEachMade([&](const PROJECT& slot) {
    CheckStoredNumbers(slot.inputStore, "building's");
    CheckStoredNumbers(slot.olderNotionalStore, "older comparison building's");
    CheckStoredNumbers(slot.currentNotionalStore, "comparison building's");
    for (int i = 0; i < slot.inputStore.ObjectCount(); ++i) names.insert(slot.inputStore.Object(i).name);
  });
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

[[noreturn]] void HalfWritten(const std::string& path, const char* what) {
  std::fprintf(stderr, "the run ended with status 0 and left %s %s\n", path.c_str(), what);
  std::abort();
}

// The entry of the secrets file whose key signs the digest of the file of that name, or empty.
std::string_view DigestKeyEntry(std::string_view signedName) {
  for (const char* suffix : {"_osmit.inp", "_fenta.inp"}) {
    if (EndsWith(signedName, suffix)) return "osmit-2";
  }
  for (const char* suffix : {"_epc.inp", "_epcj.inp", "_gdr.inp", "_s63.inp"}) {
    if (EndsWith(signedName, suffix)) return "certan-2";
  }
  return {};
}

// Every file that a complete run wrote is whole.
void CheckComplete(const std::vector<std::filesystem::path>& written) {
  constexpr std::string_view kDigestSuffix = "_inpkey.txt";
  for (const std::filesystem::path& file : written) {
    const std::string path = file.string();
    const std::string name = file.filename().string();
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) HalfWritten(path, "unreadable");
    if (EndsWith(name, ".pdf")) {
      std::string_view tail(bytes);
      while (!tail.empty() && (tail.back() == '\n' || tail.back() == '\r')) tail.remove_suffix(1);
      if (!EndsWith(tail, "%%EOF")) HalfWritten(path, "without its end-of-file marker");
    } else if (EndsWith(name, kDigestSuffix)) {
      const std::string signedPath = path.substr(0, path.size() - kDigestSuffix.size()) + ".inp";
      const std::string_view entry = DigestKeyEntry(std::filesystem::path(signedPath).filename().string());
      if (entry.empty()) HalfWritten(path, "beside no file of a sibling tool");
      std::string signedBytes;
      if (!ReadFileBytes(signedPath, signedBytes)) HalfWritten(path, "beside no file that it signs");
      QUND5 digests;
      digests.Init();
      if (digests.keyhash(Secret(entry), signedBytes) != bytes) HalfWritten(path, "that does not match its file");
    }
  }
}

// The shipped libraries, loaded and checked once: every input runs with the same library folder,
// and each run takes copies of these in place of reading the four files again, which would
// otherwise be most of the time of a small building's run.
const TOLV::LoadedLibraries& ShippedLibraries() {
  static const TOLV::LoadedLibraries* const loaded = [] {
    const TOLV::LoadedLibraries* libraries = TOLV::LoadedLibraries::LoadFrom(std::string(TOLV_DATA_DIR) + "/");
    if (!libraries->AllOriginal()) {
      std::fprintf(stderr, "the shipped libraries under %s do not pass their integrity check\n", TOLV_DATA_DIR);
      std::abort();
    }
    return libraries;
  }();
  return *loaded;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("TOLV_SECRETS", (std::string(TOLV_DATA_DIR) + "/secrets/tolv.keys").c_str(), 0);
  SetLogConsole(nullptr);
  std::cout.rdbuf(nullptr);  // later errors are also shown on standard output
  std::cerr.rdbuf(nullptr);  // and "Could not open file" on the error stream
  Scratch();
  ShippedLibraries();
  // Every run joins this scope: the definition file is read, judged and parsed once for them all.
  // It is held by a static pointer, so it lives (and is reachable) for the whole process.
  static DefinitionFiles::RunScope* const definitionScope = new DefinitionFiles::RunScope;
  (void)definitionScope;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ResetLogForTesting();  // the run log would otherwise grow over every input
  const std::string input = Scratch().File("in.inp");
  const std::string ini = Scratch().File("run.ini");
  const std::string text = fuzzing::WithRunType(data, size);
  fuzzing::WriteInput(input, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  const std::string iniText = std::string(TOLV_DATA_DIR) + "/\n" + input + "\n" + Scratch().File("") + "\n";
  fuzzing::WriteInput(ini, reinterpret_cast<const uint8_t*>(iniText.data()), iniText.size());
  {
    const auto run = std::make_unique<TOLV>();
    run->loadedLibraries = &ShippedLibraries();
    run->releaseBuildingsWhenDone = size % 2 == 1;
    std::string program = "tolv", option = "/I", source = ini;
    char* argv[] = {program.data(), option.data(), source.data(), nullptr};
    int status = 1;
    try {
      status = run->Run(3, argv);
    } catch (const RunStop& stop) {
      status = stop.status();
    }
    CloseLog();
    std::set<std::string, std::less<>> names;
    CheckBuildings(*run, names);
    std::vector<std::filesystem::path> written;
    for (const auto& entry : std::filesystem::directory_iterator(Scratch().File(""))) {
      const std::string name = entry.path().filename().string();
      if (name == "in.inp" || name == "run.ini") continue;
      written.push_back(entry.path());
      for (const char* suffix : {".sim", "_sim.csv", "_sim.hws", "_sim.ovh"}) {
        if (EndsWith(name, suffix)) CheckFinite(entry.path().string(), names);
      }
    }
    if (status == 0) CheckComplete(written);
  }
  Scratch().Empty();
  return 0;
}
