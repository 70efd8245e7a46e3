/*
 * Reads the shipped text files afresh on each call and turns them into plain values that tests can
 * compare. Fixture lists become fields, while library files are scanned one line per table, a
 * five-word header followed by the cells. No reader reports a file that fails to open: the result
 * is just empty, so a test should check that it got something.
 */
#include "shipped_data.h"

#include <fstream>
#include <sstream>

namespace shipped {

std::string DataFile(const std::string& relative) { return std::string(TOLV_DATA_DIR) + "/" + relative; }

std::vector<std::vector<std::string>> FixtureRecords(const std::string& name) {
  std::ifstream in(std::string(TOLV_FIXTURES_DIR) + "/definitions/" + name);
  std::vector<std::vector<std::string>> records;
  for (std::string line; std::getline(in, line);) {
    // Dropped before the empty test, so that a blank line ending in CR LF is skipped too.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    size_t start = 0;
    // Empty fields are kept: "a||b" gives "a", "" and "b".
    for (size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1) {
      fields.push_back(line.substr(start, bar - start));
    }
    fields.push_back(line.substr(start));
    records.push_back(std::move(fields));
  }
  return records;
}

namespace {

// A text cell runs to the first word that ends in a double quote (a lone opening quote does not
// close it), so count cells word by word.
size_t CountTextCells(std::istringstream& words) {
  size_t cells = 0;
  bool open = false;
  for (std::string w; words >> w;) {
    if (!open) {
      open = true;
      // The size test makes a lone quote open a cell. With "Gas boiler" "Oil", the word boiler"
      // closes the first cell and "Oil" opens and closes the second, giving 2. A cell left open is
      // not counted.
      if (w.size() > 1 && w.back() == '"') open = false;
    } else if (w.back() == '"') {
      open = false;
    }
    if (!open) ++cells;
  }
  return cells;
}

}  // namespace

std::map<std::string, TableShape> TableShapes(const std::string& path) {
  std::map<std::string, TableShape> shapes;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '$') continue;
    std::istringstream words(line);
    TableShape shape;
    int number = 0;
    std::string name;
    if (!(words >> shape.kind >> number >> name >> shape.rows >> shape.columns)) continue;
    if (shape.kind == 1) {
      for (double x; words >> x;) ++shape.cells;
    } else {
      shape.cells = CountTextCells(words);
    }
    // The first table of a name wins; emplace ignores later ones.
    shapes.emplace(name, shape);
  }
  return shapes;
}

std::vector<double> NumericCells(const std::string& path, const std::string& name) {
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '$') continue;
    std::istringstream words(line);
    int kind = 0, number = 0, rows = 0, columns = 0;
    std::string tableName;
    // A text table of the same name is passed over and the search goes on.
    if (!(words >> kind >> number >> tableName >> rows >> columns) || kind != 1 || tableName != name) continue;
    std::vector<double> cells;
    for (double x; words >> x;) cells.push_back(x);
    return cells;
  }
  return {};
}

const Propiedad* Keyword(const BOC& store, const std::string& className, const std::string& keyword) {
  const Objeto* c = store.ClassByName(className);
  return c == nullptr ? nullptr : c->FindKeyword(keyword);
}

std::string Join(const std::vector<std::string>& problems) {
  std::string text;
  // The leading line break sets the list below the failure message; no problems give an empty
  // text.
  for (const std::string& p : problems) text += "\n  " + p;
  return text;
}

}  // namespace shipped
