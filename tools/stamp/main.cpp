// tolv-stamp: writes the integrity trailer onto the keyword definition file and the library
// files, or checks it. The trailer is made with the chain text of the secrets file, which is
// found as the engine finds it: the file named by TOLV_SECRETS, else secrets/tolv.keys under
// the library folder (given with --library, or else the folder above the first file's folder,
// as in csv/tolv.csv and VARNLib/*.lib).
//
//   tolv-stamp [--library DIR] FILE...           stamp each file, replacing a trailer it has
//   tolv-stamp --check [--library DIR] FILE...   check each file; exit status 1 if one fails
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/runlog.h"
#include "core/runstop.h"
#include "core/textfile.h"
#include "core/auxiliar.h"
#include "library/qund5.h"
#include "library/secrets.h"

namespace {

int Usage() {
  std::cerr << "usage: tolv-stamp [--check] [--library DIR] FILE...\n";
  return 2;
}

std::string LibraryFolderOf(const std::string& file) {
  const std::filesystem::path above = std::filesystem::path(file).parent_path().parent_path();
  return above.empty() ? std::string() : above.string() + "/";
}

// Takes off a library trailer that opens the file, so that the new one is made over the
// content alone; a file without one is left as it is.
void RemoveTrailer(const std::string& path) {
  std::vector<std::string> lines;
  assure(ReadTextLines(path, lines), path);
  if (lines.empty() || lines.front().compare(0, kLibraryTrailerTag.size(), kLibraryTrailerTag) != 0) return;
  std::string content;
  for (size_t i = 1; i < lines.size(); ++i) content.append(lines[i]).append("\n");
  WriteTextFile(path, content);
}

int Run(int argc, char** argv) {
  bool check = false;
  std::string library;
  bool libraryGiven = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--check") {
      check = true;
    } else if (argument == "--library") {
      if (++i == argc) return Usage();
      library = argv[i];
      libraryGiven = true;
    } else if (!argument.empty() && argument[0] == '-') {
      return Usage();
    } else {
      files.push_back(argument);
    }
  }
  if (files.empty()) return Usage();
  SetSecretsFolder(libraryGiven ? library : LibraryFolderOf(files.front()));

  QUND5 q;
  q.Init();
  int status = 0;
  for (const std::string& file : files) {
    if (!check) {
      RemoveTrailer(file);
      q.flibprotect(file.c_str(), Secret(secret_entry::kIntegrityChain));
    }
    const bool passes = q.flibcheck(file.c_str());
    std::cout << (passes ? (check ? "OK      " : "stamped ") : "FAILED  ") << file << "\n";
    if (!passes) status = 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // The tool reports on its own streams and keeps no run log: a stop's message goes to the
  // error stream, and the log file it would rewrite is the null device.
  SetLogConsole(&std::cerr);
  SetFileLog("/dev/null");
  try {
    return Run(argc, argv);
  } catch (const RunStop& stop) {
    return stop.status();
  }
}
