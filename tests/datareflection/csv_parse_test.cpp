// The CSV report read by a strict RFC 4180 reader (Python's csv module in strict mode, through
// tests/datareflection/strict_csv.py): every record has the fields of its kind, also for a
// building whose names and texts hold commas, double quotes, markup characters and non-ASCII
// letters, and those texts come back whole, each in its own cell.
#include "dataref_test_support.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace csv_parse_test {

namespace {

using testing_support::QuietLog;

struct Parsed {
  int status = -1;
  std::vector<std::vector<std::string>> records;  // line ends inside fields as "\r" and "\n"
};

// The system's interpreter where there is one (a version manager's shim in front of it costs
// seconds a start), else the first on the path.
std::string Python() { return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

Parsed StrictRead(const std::string& path) {
  const std::string command =
      Python() + " '" + std::string(TOLV_SOURCE_DIR) + "/tests/datareflection/strict_csv.py' '" + path + "' 2>&1";
  Parsed parsed;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return parsed;
  std::string out;
  char buffer[1 << 14];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  parsed.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  size_t start = 0;
  for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
    std::vector<std::string> fields;
    const std::string line = out.substr(start, end - start);
    size_t from = 0;
    for (size_t sep; (sep = line.find('\x1f', from)) != std::string::npos; from = sep + 1) {
      fields.push_back(line.substr(from, sep - from));
    }
    if (!line.empty()) fields.push_back(line.substr(from));
    parsed.records.push_back(fields);
  }
  if (parsed.status != 0) ADD_FAILURE() << out;
  return parsed;
}

// The fields after the level markers of the first record at that level with the label.
std::vector<std::string> RecordOf(const Parsed& parsed, const std::string& label, int level = -1) {
  for (const auto& record : parsed.records) {
    const dataref_testing::Row row = dataref_testing::RowOf(record);
    if (row.Label() == label && (level < 0 || row.level == level)) return row.fields;
  }
  ADD_FAILURE() << "no record " << label;
  return {};
}

// The office with names and texts that a naive CSV writer would break: commas, double quotes,
// "<", "&" and accented letters (UTF-8 bytes).
std::string HostileOffice() {
  std::string text = testing_support::ReadBytes(dataref_testing::Example("office.inp"));
  const auto replace = [&text](const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
  };
  replace("P-NAME = \"Small Office London\"", "P-NAME = \"Caf\xC3\xA9, \"Grand\" & <Co>\"");
  replace("\"12 Example Street\"", "\"12, Example Street\"");
  replace("\"External wall\"", "\"Wall, external; 10% <new> & \xC3\x9C" "ber\"");
  replace("\"Open-plan office\"", "\"Open-plan, ground floor & caf\xC3\xA9\"");
  replace("B-TYPE = Offices and Workshop businesses", "B-TYPE = Non-residential Institutions: Libraries Museums and Galleries");
  return text;
}

TEST(CsvStrictParse, EveryRecordHasItsFieldsAndHostileTextsStayInTheirCells) {
  QuietLog log;
  const project_testing::Run run = project_testing::RunInput(log, HostileOffice());
  ASSERT_EQ(run.status, 0) << log.Console();
  const Parsed parsed = StrictRead(log.Scratch().File("house_dr.csv"));
  ASSERT_EQ(parsed.status, 0);

  EXPECT_EQ(RecordOf(parsed, "Name of the project"),
            (std::vector<std::string>{"Name of the project", "\"Caf\xC3\xA9, \"Grand\" & <Co>\"", " "}));
  EXPECT_EQ(RecordOf(parsed, "Building address")[1], "\"12, Example Street\"");
  EXPECT_EQ(RecordOf(parsed, "Building type")[1], "Non-residential Institutions: Libraries, Museums, and Galleries");
  // The date and the metering correction end in a line end of their own, inside their cells.
  const std::vector<std::string> date = RecordOf(parsed, "Date");
  ASSERT_EQ(date.size(), 3u);
  EXPECT_EQ(date[1].substr(date[1].size() - 4), "\\r\\n");
  EXPECT_EQ(RecordOf(parsed, "Controls correction for sub-metering and out-of-range alarms")[1], "0\\r\\n");
  // A name in its Name row, and as a reference with the quotes that the input gives it.
  EXPECT_EQ(RecordOf(parsed, "Name", 1)[1], "Wall, external; 10% <new> & \xC3\x9C" "ber");
  EXPECT_EQ(RecordOf(parsed, "Construction")[1], "\"Wall, external; 10% <new> & \xC3\x9C" "ber\"");
  EXPECT_EQ(RecordOf(parsed, "Name", 2)[1], "Open-plan, ground floor & caf\xC3\xA9");
}

// The same reader over the shipped examples and a comparison building of a Jersey run (its note
// line first): every file passes.
TEST(CsvStrictParse, TheExamplesAndAComparisonBuildingPass) {
  for (const char* example : {"office.inp", "mixed.inp"}) {
    SCOPED_TRACE(example);
    QuietLog log;
    dataref_testing::Building b = dataref_testing::Building::OfFile(log, dataref_testing::Example(example), example);
    b.Calculate();
    b.Csv();
    const std::string path = b.InputPath().substr(0, b.InputPath().size() - 4) + "_dr.csv";
    EXPECT_EQ(StrictRead(path).status, 0);
    b.Set(b.Store().Object(b.Project().generalPos).name, "ACT-NOT", "NOT");
    b.Set("Compliance", "BR-TYPE", "Jersey");
    b.Csv();
    const Parsed parsed = StrictRead(path);
    EXPECT_EQ(parsed.status, 0);
    ASSERT_FALSE(parsed.records.empty());
    EXPECT_EQ(parsed.records.front().size(), 2u);
  }
}

}  // namespace

}  // namespace csv_parse_test
