// The start of every run: the help text, the command line, the ini file, the log file, the
// library and definition paths, the output names and the run banner.
#include <cctype>
#include <filesystem>
#include <string_view>
#include <vector>

#include "core/runlog.h"
#include "core/runstop.h"
#include "core/textfile.h"
#include "core/auxiliar.h"
#include "engine/output_names.h"
#include "engine/tolv.h"
#include "core/version.h"

namespace {

constexpr std::string_view kOptionLetters = "?FIW";
constexpr size_t kOptionHelp = 0, kOptionFile = 1, kOptionIni = 2, kOptionWrite = 3;

constexpr const char* kIniFileName = "TOLV.ini";
constexpr const char* kLogFileName = "TOLV.log";

// Library and definition files, relative to the library folder.
constexpr const char* kDefaultsFile = "VARNLib/VARNlibraryDef.lib";
constexpr const char* kTablesFile = "VARNLib/VARNlibraryTab.lib";
constexpr const char* kHvgTablesFile = "VARNLib/VARNlibraryTabHVG.lib";
constexpr const char* kActivityFile = "VARNLib/ACTlibraryTab.lib";
constexpr const char* kDefinitionFile = "csv/tolv.csv";

// The line padded with blanks at its end to the width; the help text keeps its columns.
std::string Padded(std::string_view line, size_t width) {
  std::string out(line);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out + "\n";
}

// A stop before the log folder is known: the console has the message, no log file is written.
[[noreturn]] void StopWithoutLogFile(std::string_view message) {
  SendLog(message);
  throw RunStop(1, message.empty() ? "command line refused" : std::string(message));
}

// "/F": records the working folder in TOLV.ini as library and log folder, with the input file
// beside it, so that a later "/I TOLV.ini" runs the same file from anywhere.
void WriteIniForLaterRuns(const std::string& inputArgument) {
  std::error_code error;
  const std::filesystem::path workingFolder = std::filesystem::current_path(error);
  if (error) StopWithoutLogFile(std::string("ERROR: Could not read the working folder to write ") + kIniFileName + "\n");
  std::string folderLine = workingFolder.string();
  if (folderLine.empty() || folderLine.back() != '/') folderLine += '/';
  const std::string inputLine =
      std::filesystem::path(inputArgument).is_relative() ? folderLine + inputArgument : inputArgument;
  // The log folder is not known yet, so a failed write cannot go to the log.
  WriteTextFile(kIniFileName, folderLine + "\n" + inputLine + "\n" + folderLine + "\n", /*stopLogsFailure=*/false);
}

}  // namespace

std::string TOLV::show_help() {
  std::string help;
  help +=
      "TOLV is a computer program that provides an analysis of a building's energy consumption. TOLV estimates "
      "the monthly energy use and carbon emissions of a building when given a description of the building's "
      "geometry, construction, and its building services equipment. TOLV was originally based on the Dutch "
      "methodology NEN 2916:1998, Energy Performance of Non-Residential Buildings. It has been developed in order "
      "to comply with the emerging CEN standards, where a full description of the methodology implemented in TOLV "
      "can be found. The purpose of the program is to aid in the analysis of energy usage in buildings through a "
      "simplified calculation that maintains simplicity and consistency for the user.\n";
  help += "\n";
  help += Padded("TOLV /?|/F|/I source", 70);
  help += "\n";
  help += Padded("  /?      Displays this help", 70);
  help += Padded("  /F      To run an input INP file specified as the second parameter", 70);
  help += Padded("  /I      To run TOLV with the configuration of the TOLV.ini file", 70);
  help += Padded("          supplied as the second parameter.", 70);
  help += Padded("  source  Specifies the INP file or INI file required by the previous", 70);
  help += Padded("          options.", 70);
  help += "\n";
  help += Padded("   e.g. ./TOLV /F inp/test.inp", 61);
  help += Padded("   e.g. ./TOLV /I TOLV.ini", 62);
  help += "\n";
  help += std::string("TOLV ") + kTolvVersion + "\n";
  help += "TOLV engine team: calculation core for non-domestic building energy use\n";
  help += "\n";
  return help;
}

void TOLV::Init(int argc, char** argv) {
  writeModel = false;
  SendLog("\n\n");

  // Every run's output opens with the help text; too few arguments end the run with it.
  SendLog(show_help());
  if (argc < 3) StopWithoutLogFile("");

  // The option: "/" and one letter of "?FIW" in either case; "/?" only asks for the help.
  const std::string_view optionArgument = argv[1];
  size_t letter = std::string_view::npos;
  if (optionArgument.size() == 2 && optionArgument[0] == '/')
    letter = kOptionLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(optionArgument[1]))));
  if (letter == std::string_view::npos || letter == kOptionHelp) StopWithoutLogFile("");
  option = letter;

  const std::string source = argv[2];
  if (option == kOptionFile) {
    libraryFolder.clear();
    logFolder.clear();
    inputPath = source;
  } else if (option == kOptionIni) {
    std::vector<std::string> lines;
    assure(ReadTextLines(source, lines), source);
    if (lines.size() < 2) StopWithoutLogFile("ERROR: Wrong ini file\n");
    libraryFolder = lines[0];
    inputPath = lines[1];
    logFolder = lines.size() >= 3 ? lines[2] : lines[0];
  } else if (option == kOptionWrite) {
    libraryFolder.clear();
    logFolder.clear();
    writeModel = true;
    inputPath = source;
  }

  // Nothing is written before the output names are known to stay within the input's own name.
  const std::string fault = OutputNameFault(inputPath, logFolder + kLogFileName, option == kOptionFile ? kIniFileName : "");
  if (!fault.empty()) StopWithoutLogFile(fault);
  if (option == kOptionFile) WriteIniForLaterRuns(source);

  // From here on the log file holds the whole log so far.
  SetFileLog(logFolder + kLogFileName);
  WriteLog();

  defaultsPath = libraryFolder + kDefaultsFile;
  tablesPath = libraryFolder + kTablesFile;
  hvgTablesPath = libraryFolder + kHvgTablesFile;
  activityPath = libraryFolder + kActivityFile;
  definitionPath = libraryFolder + kDefinitionFile;

  bdlName = DerivedName(inputPath, "_BDL.inp");
  notName = DerivedName(inputPath, "_not.inp");
  osmitName = DerivedName(inputPath, "_osmit.inp");
  fentaName = DerivedName(inputPath, "_fenta.inp");
  refName = DerivedName(inputPath, "_ref.inp");
  pmbName = DerivedName(inputPath, "_pmb.inp");
  epcName = DerivedName(inputPath, "_epc.inp");
  epcjName = DerivedName(inputPath, "_epcj.inp");
  gdrName = DerivedName(inputPath, "_gdr.inp");
  gdrCsvName = DerivedName(inputPath, "_gdr.csv");
  epcPerName = DerivedName(inputPath, "_epc.per");
  s63Name = DerivedName(inputPath, "_s63.inp");
  s63CsvName = DerivedName(inputPath, "_s63.csv");

  SendLog(std::string("TOLV ") + kTolvVersion + " RUN on: " + Ahora() + "\nFile: " + inputPath + "\n\n");
  WriteLog();
}
