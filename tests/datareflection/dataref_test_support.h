// The data reflection reports in tests: a shipped example loaded (and, where a test needs the
// calculated figures, calculated) in the test's scratch folder, its keywords changed by name,
// and the CSV text read back as records of fields the way RFC 4180 splits them.
#pragma once

#include "project/project_test_support.h"

#include <string>
#include <string_view>
#include <vector>

#include "load_support.h"
#include "reports/dataref_tables.h"

namespace dataref_testing {

using testing_support::QuietLog;

inline std::string Fixture(const std::string& name) { return testing_support::Fixture("datareflection/" + name); }
inline std::string Example(const std::string& name) { return std::string(TOLV_SOURCE_DIR) + "/examples/" + name; }

// A building loaded from an input text into the test's scratch folder.
class Building {
 public:
  Building(const QuietLog& log, const std::string& text, const std::string& name = "house.inp")
      : loaded_(project_testing::LoadText(log, text, {}, name)) {
    EXPECT_FALSE(loaded_.stopped) << log.Console();
  }
  static Building OfFile(const QuietLog& log, const std::string& path, const std::string& name = "house.inp") {
    return Building(log, testing_support::ReadBytes(path), name);
  }

  PROJECT& Project() { return *loaded_.project; }
  BOC& Store() { return loaded_.project->inputStore; }
  const std::string& InputPath() const { return loaded_.inputPath; }
  project_testing::Libraries& Libraries() { return project_testing::Shipped(); }

  int At(std::string_view name) {
    for (int i = 0; i < Store().ObjectCount(); ++i)
      if (Store().Object(i).name == name) return i;
    ADD_FAILURE() << "no object " << name;
    return -1;
  }
  void Set(std::string_view name, const std::string& keyword, const std::string& text) {
    Store().ModKey(At(name), keyword, text);
  }
  void Calculate() {
    project_testing::Libraries& l = Libraries();
    Project().Calc(l.defaults, l.tables, l.hvgTables);
  }
  // The report written beside the input, read back with its CR LF line ends as LF.
  std::string Csv() {
    project_testing::Libraries& l = Libraries();
    Project().dataref_csv(InputPath(), l.defaults, l.tables);
    return testing_support::TextOf(InputPath().substr(0, InputPath().size() - 4) + "_dr.csv");
  }

 private:
  project_testing::Loaded loaded_;
};

// The records of a CSV text split as RFC 4180 does: fields separated by commas, a field in
// double quotes may hold commas, line ends and doubled quotes. An empty line is a record of no
// fields.
inline std::vector<std::vector<std::string>> Records(std::string_view text) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false, any = false;
  for (size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (quoted) {
      if (c == '"' && k + 1 < text.size() && text[k + 1] == '"') {
        field += '"';
        ++k;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
      continue;
    }
    if (c == '"') {
      quoted = any = true;
    } else if (c == ',') {
      fields.push_back(field);
      field.clear();
      any = true;
    } else if (c == '\n') {
      if (any || !field.empty()) fields.push_back(field);
      records.push_back(fields);
      fields.clear();
      field.clear();
      any = false;
    } else {
      field += c;
      any = true;
    }
  }
  if (any || !field.empty()) {
    fields.push_back(field);
    records.push_back(fields);
  }
  return records;
}

// One row of an object table: its level (the leading marker fields) and the fields after them.
struct Row {
  int level = 0;
  std::vector<std::string> fields;
  const std::string& Label() const { return fields.front(); }
  std::string Value() const { return fields.size() > 1 ? fields[1] : ""; }
  std::string Comment() const { return fields.size() > 2 ? fields[2] : ""; }
};

inline Row RowOf(const std::vector<std::string>& record) {
  Row row;
  size_t k = 0;
  while (k < record.size() && (record[k] == ">" || record[k] == ".")) ++k;
  row.level = static_cast<int>(k);
  row.fields.assign(record.begin() + static_cast<long>(k), record.end());
  if (row.fields.empty()) row.fields.emplace_back();
  return row;
}

// The rows of one table's text (as a writer returns it), its title row first.
inline std::vector<Row> Rows(std::string_view table) {
  std::vector<Row> rows;
  for (const auto& record : Records(table)) rows.push_back(RowOf(record));
  return rows;
}

// The labels of a table's rows after its title; a section heading is shown in brackets.
inline std::vector<std::string> Labels(std::string_view table) {
  std::vector<std::string> labels;
  const std::vector<Row> rows = Rows(table);
  for (size_t k = 1; k < rows.size(); ++k) {
    labels.push_back(rows[k].fields.size() == 1 ? "[" + rows[k].Label() + "]" : rows[k].Label());
  }
  return labels;
}

// The value of the first row with that label, or "<none>".
inline std::string ValueOf(std::string_view table, std::string_view label) {
  for (const Row& row : Rows(table))
    if (row.fields.size() > 1 && row.Label() == label) return row.Value();
  return "<none>";
}

inline bool HasLabel(std::string_view table, std::string_view label) {
  for (const std::string& l : Labels(table))
    if (l == label) return true;
  return false;
}

}  // namespace dataref_testing
