// The engine headers come before GoogleTest: their debug listings are named TEST, like
// GoogleTest's macro.
#include "engine/tolv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/runlog.h"
#include "core/textfile.h"
#include "engine_test_support.h"
#include "test_support.h"

using engine_testing::LogOpening;
using engine_testing::RunTolv;
using engine_testing::WorkingFolder;
using testing_support::ExpectStop;
using testing_support::QuietLog;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

namespace fs = std::filesystem;

namespace {

std::time_t FixedClock() { return 1767603784; }  // a January morning in 2026

std::string Banner(const std::string& input) {
  return std::string("TOLV v6.1.a.0 RUN on: ") + Ahora() + "\nFile: " + input + "\n\n";
}

// Every file under the folder, as paths relative to it.
std::vector<std::string> FilesUnder(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(HelpText, HasItsSeventeenLinesAndColumns) {
  const std::string help = TOLV::show_help();
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(help.substr(start, end - start));
  ASSERT_EQ(lines.size(), 17u);
  ASSERT_EQ(help.back(), '\n');
  EXPECT_EQ(lines[0].size(), 703u);
  EXPECT_EQ(lines[0].substr(0, 36), "TOLV is a computer program that prov");
  EXPECT_EQ(lines[2], "TOLV /?|/F|/I source" + std::string(50, ' '));
  for (int i : {2, 4, 5, 6, 7, 8, 9}) EXPECT_EQ(lines[i].size(), 70u) << "line " << i + 1;
  EXPECT_EQ(lines[11].size(), 61u);
  EXPECT_EQ(lines[12].size(), 62u);
  EXPECT_EQ(lines[14], "TOLV v6.1.a.0");
  EXPECT_EQ(lines[15].size(), 71u);
  for (int i : {1, 3, 10, 13, 16}) EXPECT_EQ(lines[i], "") << "line " << i + 1;
  EXPECT_EQ(help.find("/W"), std::string::npos);
  EXPECT_EQ(help.find('\\'), std::string::npos);
}

// Every way the command line and the ini file can end a run, run through the entry function in
// a working folder of its own. Each case's folder holds an empty "lib/" and "logs/".
TEST(CommandLine, ExitStatusConsoleAndLogFileOfEachCase) {
  struct Case {
    const char* label;
    std::vector<std::string> arguments;  // after the program name
    const char* ini;                     // written to "run.ini" when not null
    int status;
    const char* bannerInput;  // the input named by the run banner; null when the run stops before it
    std::string afterHelp;    // the console after the two empty lines and the help text (and banner)
    std::string reason;       // a file that did not open: the line that ends console and log file
    const char* logFile;      // where the log file lies; null when there must be none
  };
  const std::string defaultsMissing = "Could not open file VARNLib/VARNlibraryDef.lib\n";
  const std::string libDefaultsMissing = "Could not open file lib/VARNLib/VARNlibraryDef.lib\n";
  const Case cases[] = {
      {"no arguments", {}, nullptr, 1, nullptr, "", "", nullptr},
      {"one argument", {"/I"}, nullptr, 1, nullptr, "", "", nullptr},
      {"help alone", {"/?"}, nullptr, 1, nullptr, "", "", nullptr},
      {"help with a source", {"/?", "house.inp"}, nullptr, 1, nullptr, "", "", nullptr},
      {"unknown letter", {"/X", "house.inp"}, nullptr, 1, nullptr, "", "", nullptr},
      {"no slash", {"I", "run.ini"}, nullptr, 1, nullptr, "", "", nullptr},
      {"dash instead of slash", {"-I", "run.ini"}, nullptr, 1, nullptr, "", "", nullptr},
      {"option too long", {"/II", "run.ini"}, nullptr, 1, nullptr, "", "", nullptr},
      {"missing ini file", {"/I", "missing.ini"}, nullptr, 1, nullptr, "", "Could not open file missing.ini\n",
       nullptr},
      {"a folder as the ini file", {"/I", "lib"}, nullptr, 1, nullptr, "", "Could not open file lib\n", nullptr},
      {"a device as the ini file", {"/I", "/dev/zero"}, nullptr, 1, nullptr, "", "Could not open file /dev/zero\n",
       nullptr},
      {"ini of one line", {"/I", "run.ini"}, "lib/\n", 1, nullptr, "ERROR: Wrong ini file\n", "", nullptr},
      {"empty ini", {"/I", "run.ini"}, "", 1, nullptr, "ERROR: Wrong ini file\n", "", nullptr},
      {"two lines: log in the library folder", {"/i", "run.ini"}, "lib/\nhouse.inp\n", 1, "house.inp",
       "Initialising Default values... ", libDefaultsMissing, "lib/TOLV.log"},
      {"three lines and more", {"/I", "run.ini"}, "lib/\nhouse.inp\nlogs/\nignored\nignored too\n", 1, "house.inp",
       "Initialising Default values... ", libDefaultsMissing, "logs/TOLV.log"},
      {"CR LF ini", {"/I", "run.ini"}, "lib/\r\nhouse.inp\r\nlogs/\r\n", 1, "house.inp",
       "Initialising Default values... ", libDefaultsMissing, "logs/TOLV.log"},
      {"last line without line end", {"/I", "run.ini"}, "lib/\nhouse.inp", 1, "house.inp",
       "Initialising Default values... ", libDefaultsMissing, "lib/TOLV.log"},
      {"empty library line: working folder", {"/I", "run.ini"}, "\nhouse.inp\n", 1, "house.inp",
       "Initialising Default values... ", defaultsMissing, "TOLV.log"},
      {"log folder missing", {"/I", "run.ini"}, "lib/\nhouse.inp\nnowhere/\n", 1, nullptr, "",
       "Could not open file nowhere/TOLV.log\n", nullptr},
      // Output names that would leave the input's own name stop the run before it writes
      // anything, the log file included.
      {"input name too short", {"/I", "run.ini"}, "lib/\nab\nlogs/\n", 1, nullptr,
       "ERROR: Input file name \"ab\" is too short: the file name must be longer than its four-character "
       "extension, such as \"house.inp\"\n",
       "", nullptr},
      {"file name too short in a folder", {"/I", "run.ini"}, "lib/\nshort/ab\nlogs/\n", 1, nullptr,
       "ERROR: Input file name \"short/ab\" is too short: the file name must be longer than its four-character "
       "extension, such as \"house.inp\"\n",
       "", nullptr},
      {"extension alone", {"/F", "logs/.inp"}, nullptr, 1, nullptr,
       "ERROR: Input file name \"logs/.inp\" is too short: the file name must be longer than its four-character "
       "extension, such as \"house.inp\"\n",
       "", nullptr},
      {"input named like its report", {"/I", "run.ini"}, "lib/\nlogs/office.sim\nlogs/\n", 1, nullptr,
       "ERROR: Input file \"logs/office.sim\" cannot be run: the run writes its output file \"logs/office.sim\" "
       "under the same name. Rename the input file, for example to end in \".inp\"\n",
       "", nullptr},
      {"input named like its listing", {"/W", "house.bdl"}, nullptr, 1, nullptr,
       "ERROR: Input file \"house.bdl\" cannot be run: the run writes its output file \"house.bdl\" under the "
       "same name. Rename the input file, for example to end in \".inp\"\n",
       "", nullptr},
      {"input named like the run log", {"/I", "run.ini"}, "lib/\n./logs/TOLV.log\nlogs/\n", 1, nullptr,
       "ERROR: Input file \"./logs/TOLV.log\" cannot be run: the run writes \"logs/TOLV.log\" under the same "
       "name. Rename the input file, for example to end in \".inp\"\n",
       "", nullptr},
      {"input named like the ini file of /F", {"/F", "TOLV.ini"}, nullptr, 1, nullptr,
       "ERROR: Input file \"TOLV.ini\" cannot be run: the run writes \"TOLV.ini\" under the same name. Rename "
       "the input file, for example to end in \".inp\"\n",
       "", nullptr},
      {"write model", {"/w", "house.inp"}, nullptr, 1, "house.inp", "Initialising Default values... ",
       defaultsMissing, "TOLV.log"},
      {"arguments after the source are not read", {"/W", "house.inp", "/?", "x"}, nullptr, 1, "house.inp",
       "Initialising Default values... ", defaultsMissing, "TOLV.log"},
  };
  QuietLog log;
  SetClock(FixedClock);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ResetLogForTesting();
    const fs::path folder = log.Scratch().Path() / ("case" + std::to_string(++n));
    fs::create_directories(folder / "lib");
    fs::create_directories(folder / "logs");
    WorkingFolder here(folder);
    if (c.ini != nullptr) WriteBytes("run.ini", c.ini);

    const std::string consoleBefore = log.Console();
    std::vector<std::string> arguments{"tolv"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto result = RunTolv(arguments);

    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.errors, "");  // every message of a run, its stop included, is on the console
    std::string expected = "\n\n" + TOLV::show_help();
    if (c.bannerInput != nullptr) expected += Banner(c.bannerInput);
    expected += c.afterHelp;
    if (!c.reason.empty()) expected += (expected.back() == '\n' ? "" : "\n") + c.reason;
    EXPECT_EQ(log.Console().substr(consoleBefore.size()), expected);

    std::vector<std::string> expectedFiles;
    if (c.ini != nullptr) expectedFiles.push_back("run.ini");
    if (c.logFile != nullptr) expectedFiles.push_back(c.logFile);
    std::sort(expectedFiles.begin(), expectedFiles.end());
    EXPECT_EQ(FilesUnder(folder), expectedFiles);
    if (c.logFile != nullptr) {
      const std::string logFile = ReadBytes(c.logFile);
      EXPECT_EQ(logFile.substr(0, LogOpening().size()), LogOpening());
      // The log of a stop ends with its reason.
      if (!c.reason.empty()) {
        EXPECT_TRUE(logFile.ends_with(ToCrLf(c.reason))) << logFile;
      }
    }
  }
}

TEST(CommandLine, LogFileHoldsHelpAndBannerBeforeTheLibrariesAreTouched) {
  QuietLog log;
  SetClock(FixedClock);
  WorkingFolder here(log.Scratch().Path());
  fs::create_directories("logs");
  WriteBytes("run.ini", "lib/\nin/house.inp\nlogs/\n");
  EXPECT_EQ(RunTolv({"tolv", "/I", "run.ini"}).status, 1);
  // The defaults library did not open: its "Initialising" line and the reason close the file.
  EXPECT_EQ(ReadBytes("logs/TOLV.log"),
            LogOpening() + ToCrLf(Banner("in/house.inp") +
                                  "Initialising Default values... \nCould not open file lib/VARNLib/VARNlibraryDef.lib\n"));
}

TEST(CommandLine, OptionFRecordsTheWorkingFolderForLaterIniRuns) {
  QuietLog log;
  WorkingFolder here(log.Scratch().Path());
  const std::string folder = fs::current_path().string() + "/";
  struct Case {
    std::string input;
    std::string iniInputLine;
  };
  const Case cases[] = {
      {"test.inp", folder + "test.inp"},
      {"inp/test.inp", folder + "inp/test.inp"},
      {"/data/buildings/test.inp", "/data/buildings/test.inp"},  // an absolute path stays as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    ResetLogForTesting();
    const auto result = RunTolv({"tolv", "/F", c.input});
    EXPECT_EQ(result.status, 1);  // no libraries in the working folder
    EXPECT_TRUE(ReadBytes("TOLV.log").ends_with("\r\nCould not open file VARNLib/VARNlibraryDef.lib\r\n"));
    EXPECT_EQ(ReadBytes("TOLV.ini"), folder + "\r\n" + c.iniInputLine + "\r\n" + folder + "\r\n");
    // The run itself keeps working relative to the folder: its log is here, its input as given.
    EXPECT_NE(ReadBytes("TOLV.log").find("File: " + c.input + "\r\n"), std::string::npos);
  }

  // A later "/I" run reads the file that "/F" wrote.
  TOLV controller;
  std::string program = "tolv", option = "/I", ini = "TOLV.ini";
  char* argv[] = {program.data(), option.data(), ini.data(), nullptr};
  ResetLogForTesting();
  controller.Init(3, argv);
  EXPECT_EQ(controller.libraryFolder, folder);
  EXPECT_EQ(controller.logFolder, folder);
  EXPECT_EQ(controller.inputPath, "/data/buildings/test.inp");
}

TEST(CommandLine, OptionFStopsWhenTheIniFileCannotBeWritten) {
  QuietLog log;
  WorkingFolder here(log.Scratch().Path());
  fs::create_directories("TOLV.ini");  // a folder where the file should go
  const auto result = RunTolv({"tolv", "/F", "test.inp"});
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(log.Console().ends_with("\nCould not open file TOLV.ini\n"));
  EXPECT_FALSE(fs::exists("TOLV.log"));  // the log folder is not known yet
}

// What Init leaves in the run controller for each option.
TEST(CommandLineInit, FoldersPathsAndOutputNames) {
  QuietLog log;
  WorkingFolder here(log.Scratch().Path());
  fs::create_directories("logs");
  WriteBytes("run.ini", "/opt/tolv/\n/home/a/house.inp\nlogs/\n");
  auto init = [](TOLV& controller, std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    controller.Init(static_cast<int>(arguments.size()), argv.data());
  };

  TOLV ini;
  init(ini, {"tolv", "/I", "run.ini"});
  EXPECT_EQ(ini.option, 2u);
  EXPECT_FALSE(ini.writeModel);
  EXPECT_EQ(LogFilePath(), "logs/TOLV.log");
  EXPECT_EQ(ini.defaultsPath, "/opt/tolv/VARNLib/VARNlibraryDef.lib");
  EXPECT_EQ(ini.tablesPath, "/opt/tolv/VARNLib/VARNlibraryTab.lib");
  EXPECT_EQ(ini.hvgTablesPath, "/opt/tolv/VARNLib/VARNlibraryTabHVG.lib");
  EXPECT_EQ(ini.activityPath, "/opt/tolv/VARNLib/ACTlibraryTab.lib");
  EXPECT_EQ(ini.definitionPath, "/opt/tolv/csv/tolv.csv");
  EXPECT_EQ(ini.inputPath, "/home/a/house.inp");
  const std::pair<const std::string*, const char*> names[] = {
      {&ini.bdlName, "/home/a/house_BDL.inp"},   {&ini.notName, "/home/a/house_not.inp"},
      {&ini.osmitName, "/home/a/house_osmit.inp"}, {&ini.fentaName, "/home/a/house_fenta.inp"},
      {&ini.refName, "/home/a/house_ref.inp"},   {&ini.pmbName, "/home/a/house_pmb.inp"},
      {&ini.epcName, "/home/a/house_epc.inp"},   {&ini.epcjName, "/home/a/house_epcj.inp"},
      {&ini.gdrName, "/home/a/house_gdr.inp"},   {&ini.gdrCsvName, "/home/a/house_gdr.csv"},
      {&ini.epcPerName, "/home/a/house_epc.per"}, {&ini.s63Name, "/home/a/house_s63.inp"},
      {&ini.s63CsvName, "/home/a/house_s63.csv"},
  };
  for (const auto& [name, expected] : names) EXPECT_EQ(*name, expected);

  ResetLogForTesting();
  TOLV write;
  init(write, {"tolv", "/W", "house.txt"});
  EXPECT_EQ(write.option, 3u);
  EXPECT_TRUE(write.writeModel);
  EXPECT_EQ(write.libraryFolder, "");
  EXPECT_EQ(write.logFolder, "");
  EXPECT_EQ(write.defaultsPath, "VARNLib/VARNlibraryDef.lib");
  EXPECT_EQ(write.definitionPath, "csv/tolv.csv");
  EXPECT_EQ(write.bdlName, "house_BDL.inp");  // whatever the last four characters were
  EXPECT_EQ(write.notName, "house_not.inp");
  EXPECT_FALSE(fs::exists("TOLV.ini"));       // "/W" neither reads nor writes an ini file
}

}  // namespace
