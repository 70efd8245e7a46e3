// The four libraries of a run, loaded once before any building, and the clean-up of the files
// that earlier sibling-tool runs leave beside the input file.
#include <cstdio>
#include <string_view>

#include "core/runlog.h"
#include "core/runstop.h"
#include "engine/output_names.h"
#include "engine/tolv.h"
#include "library/secrets.h"

namespace {

// A library that fails its integrity check: its message goes on the line after its
// "Initialising ..." text, and the run ends.
[[noreturn]] void StopCorrupt(std::string_view message) { StopRun("\n" + std::string(message) + "\n"); }

// A library that passed: "OK" ends its "Initialising ..." line.
void LoadedOk() {
  SendLog("OK\n");
  WriteLog();
}

}  // namespace

TOLV::LoadedLibraries* TOLV::LoadedLibraries::LoadFrom(const std::string& folder) {
  auto* libraries = new LoadedLibraries;
  libraries->libraryFolder = folder;
  SetSecretsFolder(folder);
  libraries->defaults.Init(folder + "VARNLib/VARNlibraryDef.lib");
  PROJECTTables::InitPair(libraries->tables, folder + "VARNLib/VARNlibraryTab.lib", libraries->hvgTables,
                          folder + "VARNLib/VARNlibraryTabHVG.lib");
  libraries->activityTables.Init(folder + "VARNLib/ACTlibraryTab.lib");
  return libraries;
}

void TOLV::Defaults() {
  // The integrity check of every library and definition file reads its chain text from the
  // secrets file under the library folder.
  SetSecretsFolder(libraryFolder);
  const LoadedLibraries* loaded =
      loadedLibraries != nullptr && loadedLibraries->libraryFolder == libraryFolder ? loadedLibraries : nullptr;

  SendLog("Initialising Default values... ");
  if (loaded != nullptr) {
    defaults = loaded->defaults;
  } else {
    defaults.Init(defaultsPath);
  }
  if (!defaults.IsOriginal()) StopCorrupt("ERROR: Default values are corrupted. Please reinstall TOLV ");
  LoadedOk();

  SendLog("Initialising Default tables... ");
  // Both table files are read before either verdict is looked at, and so their digests are
  // worked out side by side.
  if (loaded != nullptr) {
    tables = loaded->tables;
    hvgTables = loaded->hvgTables;
  } else {
    PROJECTTables::InitPair(tables, tablesPath, hvgTables, hvgTablesPath);
  }
  if (!tables.IsOriginal()) StopCorrupt("ERROR: Tables values are corrupted. Please reinstall TOLV ");
  if (!hvgTables.IsOriginal()) StopCorrupt("ERROR: HVAC Tables are corrupted. Please reinstall TOLV ");
  LoadedOk();

  SendLog("Initialising standard activity values... ");
  if (loaded != nullptr) {
    activityTables = loaded->activityTables;
  } else {
    activityTables.Init(activityPath);
  }
  if (!activityTables.IsOriginal()) StopCorrupt("ERROR: Activity values are corrupted. Please reinstall TOLV ");
  LoadedOk();
}

void TOLV::fDeleteDevFiles() {
  static constexpr std::string_view kSuffixes[] = {
      "_epc.inp",   "_epc_inpkey.txt",   "_epc.bdl",   "_epc.err",   "_ber.inp",   "_ber_inpkey.txt",
      "_ber.bdl",   "_ber.err",          "_osmit.inp", "_osmit_inpkey.txt", "_osmit.bdl", "_osmit.err",
      "_goska.inp", "_goska_inpkey.txt", "_goska.bdl", "_goska.err", "_fenta.inp", "_fenta_inpkey.txt",
      "_fenta.bdl", "_fenta.err",        "_gdr.inp",   "_gdr_inpkey.txt",   "_gdr.bdl",   "_gdr.err"};
  // A file that is not there is no error: the point is only that none is left.
  for (std::string_view suffix : kSuffixes) std::remove(DerivedName(inputPath, suffix).c_str());
}
