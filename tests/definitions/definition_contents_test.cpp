// The shipped keyword definition file against the list of classes, keywords and codes that the
// engine reads and writes, and the rules every definition must keep for the reader and the steps.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "shipped_data.h"
#include "test_support.h"

namespace {

const char* const kTypeNames[] = {"", "NUM", "TEXT", "REF", "COD", "LNUM", "LREF", "LTEXT"};

class ShippedDefinitions : public ::testing::Test {
 protected:
  void SetUp() override { store_.Init_NOT(shipped::DataFile("csv/tolv.csv")); }

  const Propiedad* KeywordOf(const std::string& classNumber, const std::string& keyword) const {
    const Objeto* c = store_.ClassByNumber(std::stoi(classNumber));
    return c == nullptr ? nullptr : c->FindKeyword(keyword);
  }

  testing_support::QuietLog log_;
  BOC store_;
};

// One pass over the expected list, so that a file that lost several entries names all of them.
TEST_F(ShippedDefinitions, HoldEveryClassKeywordAndCodeTheEngineUses) {
  std::vector<std::string> problems;
  const auto records = shipped::FixtureRecords("expected_definitions.txt");
  ASSERT_GT(records.size(), 1000u);
  for (const auto& r : records) {
    const std::string where = r.size() > 2 ? "class " + r[1] + " " + r[2] : r[0];
    if (r[0] == "class") {
      const Objeto* c = store_.ClassByNumber(std::stoi(r[1]));
      if (c == nullptr) problems.push_back("no class " + r[1]);
      else if (!r[2].empty() && c->name != r[2]) problems.push_back("class " + r[1] + " is " + c->name + ", not " + r[2]);
      continue;
    }
    const Propiedad* k = KeywordOf(r[1], r[2]);
    if (k == nullptr) {
      problems.push_back(where + ": keyword missing");
      continue;
    }
    if (r[0] == "key") {
      if (k->valueType < 1 || k->valueType > 7 || r[3] != kTypeNames[k->valueType]) {
        problems.push_back(where + ": type " + std::to_string(k->valueType) + ", expected " + r[3]);
      }
    } else if (r[0] == "code") {
      const size_t n = std::stoul(r[3]);
      if (n > k->codes.size() || k->codes[n - 1].name != r[4]) problems.push_back(where + ": code " + r[3] + " is not " + r[4]);
    } else if (r[0] == "count") {
      if (k->codes.size() != std::stoul(r[3])) {
        problems.push_back(where + ": " + std::to_string(k->codes.size()) + " codes, expected " + r[3]);
      }
    } else if (r[0] == "has") {
      bool found = false;
      for (const Codigo& code : k->codes) found = found || code.name == r[3];
      if (!found) problems.push_back(where + ": no code " + r[3]);
    }
  }
  EXPECT_TRUE(problems.empty()) << shipped::Join(problems);
}

TEST_F(ShippedDefinitions, NumberClassesKeywordsAndCodesByPosition) {
  ASSERT_EQ(store_.Classes().size(), 30u);
  std::vector<std::string> problems;
  for (const Objeto& c : store_.Classes()) {
    if (&c - &store_.Classes()[0] + 1 != c.number) problems.push_back("class " + c.name + " has number " + std::to_string(c.number));
    for (size_t i = 0; i < c.keywords.size(); ++i) {
      const Propiedad& k = c.keywords[i];
      if (k.number != static_cast<int>(i) + 1) problems.push_back(c.name + " " + k.name + ": keyword number " + std::to_string(k.number));
      for (size_t j = 0; j < k.codes.size(); ++j) {
        if (k.codes[j].number != static_cast<int>(j) + 1) {
          problems.push_back(c.name + " " + k.name + " " + k.codes[j].name + ": code number " + std::to_string(k.codes[j].number));
        }
      }
    }
  }
  EXPECT_TRUE(problems.empty()) << shipped::Join(problems);
}

// Names are compared byte for byte with input files: they must be unique where they are looked up
// and must survive the input reader (no outer blanks, no comment sign, no library-entry keyword).
TEST_F(ShippedDefinitions, UseUniqueNamesThatInputFilesCanSpell) {
  std::vector<std::string> problems;
  auto badName = [](const std::string& s) {
    return s.empty() || s.front() == ' ' || s.back() == ' ' || s.find('$') != std::string::npos;
  };
  std::set<std::string> classNames;
  for (const Objeto& c : store_.Classes()) {
    if (!classNames.insert(c.name).second || badName(c.name)) problems.push_back("class name " + c.name);
    std::set<std::string> keywords;
    for (const Propiedad& k : c.keywords) {
      if (!keywords.insert(k.name).second || badName(k.name) || k.name.find(' ') != std::string::npos ||
          k.name == "LIBRARY-ENTRY") {
        problems.push_back(c.name + ": keyword name " + k.name);
      }
      std::set<std::string> codes;
      for (const Codigo& code : k.codes) {
        if (!codes.insert(code.name).second || badName(code.name)) problems.push_back(c.name + " " + k.name + ": code " + code.name);
      }
      if (k.valueType == COD && k.codes.empty()) problems.push_back(c.name + " " + k.name + ": a code keyword without codes");
      if (k.valueType != COD && !k.codes.empty()) problems.push_back(c.name + " " + k.name + ": codes on a keyword that is no code");
    }
  }
  EXPECT_TRUE(problems.empty()) << shipped::Join(problems);
}

// A default is stored as the keyword's text, parsed by its type and written back into comparison
// files: a code default must be a code, a text default a quoted text, a list default a list.
TEST_F(ShippedDefinitions, GiveEveryKeywordADefaultOfItsType) {
  std::vector<std::string> problems;
  for (const Objeto& c : store_.Classes()) {
    for (const Propiedad& k : c.keywords) {
      const std::string& d = k.defaultText;
      const std::string where = c.name + " " + k.name + " default '" + d + "'";
      if (d == "REQ") continue;
      // The one empty text: a green-deal second stage stops when the certificate reference is empty.
      if (c.name == "GENERAL" && k.name == "RRN-EPC" && d.empty()) continue;
      if (d == "NC" || d == "EXP") {
        // Blank values: references that name nothing, values the activity data always write, and
        // the activity object's database values, which development mode tells apart by the blank.
        const bool allowed = k.valueType == REF || k.valueType == LREF ||
                             (c.name == "ZONE" && (k.valueType == NUM || k.valueType == LNUM)) ||
                             c.name == "ACTIVITY" || (c.name == "COLD_GENERATOR" && k.name == "GEN-COP");
        if (!allowed) problems.push_back(where + ": blank default");
        continue;
      }
      switch (k.valueType) {
        case COD: {
          bool found = false;
          for (const Codigo& code : k.codes) found = found || code.name == d;
          if (!found) problems.push_back(where + ": not a code");
          break;
        }
        case TEXT:
        case REF:
          if (d.size() < 2 || d.front() != '"' || d.back() != '"') problems.push_back(where + ": not quoted");
          break;
        case LNUM:
        case LTEXT:
          if (d.size() < 3 || d.front() != '(' || d.back() != ')') problems.push_back(where + ": not a list");
          break;
        case NUM: {
          std::istringstream s(d);
          double x = 0;
          std::string rest;
          if (!(s >> x) || (s >> rest)) problems.push_back(where + ": not a number");
          break;
        }
        default:
          problems.push_back(where + ": unexpected");
      }
    }
  }
  EXPECT_TRUE(problems.empty()) << shipped::Join(problems);
}

// A reference names a class of the file; a "K"-marked one names a code keyword of its own class
// that stands before it, since that keyword must be read first in every object.
TEST_F(ShippedDefinitions, PointReferencesAtClassesOrEarlierCodeKeywords) {
  std::vector<std::string> problems;
  for (const Objeto& c : store_.Classes()) {
    for (size_t i = 0; i < c.keywords.size(); ++i) {
      const Propiedad& k = c.keywords[i];
      if (k.valueType != REF && k.valueType != LREF) continue;
      if (!k.targetByCode) {
        if (store_.ClassByName(k.target) == nullptr) problems.push_back(c.name + " " + k.name + ": no class " + k.target);
        continue;
      }
      bool earlier = false;
      for (size_t j = 0; j < i; ++j) {
        earlier = earlier || (c.keywords[j].name == k.target && c.keywords[j].valueType == COD);
      }
      if (!earlier) problems.push_back(c.name + " " + k.name + ": " + k.target + " is no earlier code keyword");
    }
  }
  EXPECT_TRUE(problems.empty()) << shipped::Join(problems);
}

}  // namespace
