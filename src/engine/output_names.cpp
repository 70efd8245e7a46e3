#include "engine/output_names.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "core/runstop.h"

namespace {

constexpr size_t kNameEnding = 4;

// Every name that a run writes beside its input, as the suffix that replaces the input's last
// four characters: the listing and error files, the result files, the data-reflection and
// results reports, the model written back by "/W", the comparison buildings' input files and
// the sibling tools' input files with their digest files. (The comparison buildings' own
// outputs are named from their input files, so they carry a longer suffix still.)
constexpr std::string_view kWrittenSuffixes[] = {
    ".bdl",       ".err",         ".sim",          "_sim.csv",          "_sim.hws",
    "_sim.ovh",   "_dr.csv",      "_dr.htm",       "_dr.pdf",           "_tolv.pdf",
    "_BDL.inp",   "_not.inp",     "_ref.inp",      "_pmb.inp",          "_osmit.inp",
    "_fenta.inp", "_epc.inp",     "_epcj.inp",     "_gdr.inp",          "_s63.inp",
    "_osmit_inpkey.txt", "_fenta_inpkey.txt", "_epc_inpkey.txt", "_epcj_inpkey.txt",
    "_gdr_inpkey.txt",   "_s63_inpkey.txt"};

// The actual building's result and report files, which a later run of the same input replaces.
constexpr std::string_view kResultSuffixes[] = {".sim",    "_sim.csv", "_sim.hws", "_sim.ovh",
                                                "_dr.csv", "_dr.htm",  "_dr.pdf",  "_tolv.pdf"};

// One spelling for every path that names the same place ("./a.inp" and "a.inp").
std::filesystem::path NormalOutputPath(const std::string& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) absolute = path;
  return absolute.lexically_normal();
}

}  // namespace

std::string DerivedName(const std::string& name, std::string_view suffix) {
  if (name.size() < kNameEnding)
    StopRun("\nERROR: Input file name \"" + name +
            "\" is too short: it must end in a four-character extension such as \".inp\"\n");
  std::string derived;
  derived.reserve(name.size() - kNameEnding + suffix.size());
  derived.append(name, 0, name.size() - kNameEnding);
  derived.append(suffix);
  return derived;
}

std::string OutputNameFault(const std::string& inputPath, const std::string& logPath, const std::string& iniPath) {
  const size_t slash = inputPath.rfind('/');
  const std::string_view fileName =
      slash == std::string::npos ? std::string_view(inputPath) : std::string_view(inputPath).substr(slash + 1);
  if (fileName.size() <= kNameEnding) {
    return "ERROR: Input file name \"" + inputPath +
           "\" is too short: the file name must be longer than its four-character extension, such as \"house.inp\"\n";
  }
  const std::filesystem::path input = NormalOutputPath(inputPath);
  auto sameAsInput = [&input](const std::string& path) { return !path.empty() && NormalOutputPath(path) == input; };
  for (std::string_view suffix : kWrittenSuffixes) {
    const std::string written = DerivedName(inputPath, suffix);
    if (sameAsInput(written)) {
      return "ERROR: Input file \"" + inputPath + "\" cannot be run: the run writes its output file \"" + written +
             "\" under the same name. Rename the input file, for example to end in \".inp\"\n";
    }
  }
  for (const std::string* path : {&logPath, &iniPath}) {
    if (sameAsInput(*path)) {
      return "ERROR: Input file \"" + inputPath + "\" cannot be run: the run writes \"" + *path +
             "\" under the same name. Rename the input file, for example to end in \".inp\"\n";
    }
  }
  return {};
}

void RemoveEarlierResults(const std::string& inputPath) {
  for (std::string_view suffix : kResultSuffixes) {
    const std::string path = DerivedName(inputPath, suffix);
    // Only files are results: a folder of that name is no earlier result and stays, and the
    // step that writes the file then fails on it as it would on any path it cannot write.
    errno = 0;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT && errno != EISDIR) {
      StopRun("\nERROR: Could not remove the earlier result file " + path + "\n");
    }
  }
}
