// A value made beforehand is stored the short way where its tests have nothing to say, and the
// general way otherwise: either way the store, its diagnostics and any stop are those that
// ModKeyParsed of the same value gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/boc.h"
#include "load_support.h"
#include "store_dump.h"

namespace modkey_prepared_test {

using testing_support::DumpStore;
using testing_support::kGeneral;
using testing_support::Loaded;
using testing_support::LoadText;
using testing_support::QuietLog;

namespace {

const std::string kBuilding = kGeneral +
                              "\"R\" = ROOM\n   AREA = 10\n   ..\n"
                              "\"R2\" = ROOM\n   AREA = 20\n   USE = HALL\n   LOADS = ( 1, 2 )\n   ..\n"
                              "\"S\" = SYSTEM\n   MAIN-ROOM = \"R\"\n   ROOM = ROOM\n   ..\n";

struct Write {
  int object;
  const char* keyword;
  int type;  // of the value made
  const char* text;
};

// How the writes are made: ModKeyParsed, ModKeyPrepared, or ModKeysPrepared of values prepared
// for the class of the object given (-1: of the object written).
enum class Way { kParsed, kPrepared, kPreparedForClass };

// The store and its diagnostics after the writes, with the stop they ended in ("" for none).
std::string After(const std::vector<Write>& writes, Way way, int preparedFor = -1) {
  QuietLog log;
  Loaded l = LoadText(log, kBuilding);
  EXPECT_FALSE(l.stopped) << l.stopText;
  std::string stop;
  try {
    for (const Write& w : writes) {
      KeywordValue v;
      v.Init(w.type, w.text);
      switch (way) {
        case Way::kParsed: l.store->ModKeyParsed(w.object, w.keyword, v); break;
        case Way::kPrepared: l.store->ModKeyPrepared(w.object, w.keyword, v); break;
        case Way::kPreparedForClass: {
          const int of = preparedFor >= 0 ? preparedFor : w.object;
          const int classNumber = of < l.store->ObjectCount() ? l.store->Object(of).classNumber : 0;
          const KeyName names[] = {KeyName(std::string_view(w.keyword))};
          std::vector<KeywordValue> values;
          values.push_back(v);
          l.store->ModKeysPrepared(w.object, l.store->PrepareValues(classNumber, names, std::move(values)));
          break;
        }
      }
    }
  } catch (const RunStop& s) {
    stop = s.what();
  }
  return DumpStore(*l.store) + "stop: " + stop;
}

}  // namespace

TEST(ModKeyPrepared, LeavesTheStoreAsModKeyParsedDoes) {
  const std::vector<std::vector<Write>> cases = {
      // Within every limit, held already or read from the default, written twice.
      {{1, "AREA", NUM, "100"}, {1, "HEIGHT", NUM, "3.5"}, {1, "HEIGHT", NUM, "4"}, {0, "RESULT", NUM, "1e300"}},
      // Past the certificate, the warning and the error limits, and not finite.
      {{1, "AREA", NUM, "450"}, {1, "AREA", NUM, "600"}},
      {{1, "AREA", NUM, "2000"}},
      {{0, "RESULT", NUM, "1e999"}},
      // The not-given markers pass the limits as the defaults they stand for.
      {{1, "HEIGHT", NUM, "-6666"}},
      // Lists: within the limits, one element past the warning and the error limits, none at all.
      {{2, "LOADS", LNUM, "{ 1, 2, 3 }"}, {1, "LOADS", LNUM, "{ 1, 2, 3 }"}, {0, "RESULT-M", LNUM, "( 1e999 )"}},
      {{2, "LOADS", LNUM, "{ 1, 60, 3 }"}},
      {{2, "LOADS", LNUM, "{ 1, 200 }"}},
      {{2, "LOADS", LNUM, "{ }"}},
      // Codes of the list, the first of a text, and a code outside it.
      {{1, "USE", COD, "HALL"}, {2, "USE", COD, "STORE"}, {0, "MODE", COD, "MIXED-MODE"}},
      {{1, "USE", COD, "GARAGE"}},
      // Texts and lists of texts; references, resolved the general way.
      {{1, "NOTE", TEXT, "\"n\""}, {1, "TAGS", LTEXT, "{ \"a\", \"b\" }"}},
      {{3, "MAIN-ROOM", REF, "\"R2\""}, {3, "SERVES", LREF, "( \"R\", \"R2\" )"}, {3, "TARGET", REF, "\"R\""}},
      {{3, "MAIN-ROOM", REF, "\"nowhere\""}},
      // A value made with another type than the keyword's, and a keyword the class lacks.
      {{1, "AREA", TEXT, "75"}, {1, "USE", TEXT, "HALL"}},
      {{1, "NOPE", NUM, "1"}},
      // An object position outside the store.
      {{9, "AREA", NUM, "1"}},
  };
  for (const std::vector<Write>& writes : cases) {
    SCOPED_TRACE(std::string(writes.front().keyword) + " = " + writes.front().text);
    const std::string parsed = After(writes, Way::kParsed);
    EXPECT_EQ(After(writes, Way::kPrepared), parsed);
    EXPECT_EQ(After(writes, Way::kPreparedForClass), parsed);
    // Prepared for the rooms, written into the general and the system object as well.
    EXPECT_EQ(After(writes, Way::kPreparedForClass, 1), parsed);
  }
}

// Values prepared for a class are written the general way into an object of a store whose
// classes are others: here the rooms' keywords lie in other slots.
TEST(ModKeyPrepared, ValuesPreparedForOtherClassesGoTheGeneralWay) {
  QuietLog log;
  std::string definitions = testing_support::ReadBytes(testing_support::ReaderDefs());
  const std::string area = ",2,1,AREA,1,REQ,0,1000,1,500,5,400,m2,\n";
  const size_t at = definitions.find(area);
  ASSERT_NE(at, std::string::npos);
  definitions.erase(at, area.size());
  definitions.insert(definitions.find(",2,5,NOTE"), area);  // AREA after LOADS
  const std::string reordered = log.Scratch().File("reordered.csv");
  testing_support::WriteBytes(reordered, definitions);

  Loaded before = LoadText(log, kBuilding);
  std::vector<KeywordValue> values(2);
  values[0].Init(NUM, "100");
  values[1].Init(COD, "STORE");
  const KeyName names[] = {"AREA", "USE"};
  const PreparedValues prepared = before.store->PrepareValues(2, names, std::move(values));
  Loaded a = LoadText(log, kBuilding, reordered, "a.inp");
  Loaded b = LoadText(log, kBuilding, reordered, "b.inp");
  ASSERT_FALSE(a.stopped) << a.stopText;
  b.store->ModKeysPrepared(1, prepared);
  KeywordValue areaValue;
  areaValue.Init(NUM, "100");
  KeywordValue use;
  use.Init(COD, "STORE");
  a.store->ModKeyParsed(1, "AREA", areaValue);
  a.store->ModKeyParsed(1, "USE", use);
  EXPECT_EQ(DumpStore(*b.store), DumpStore(*a.store));
  EXPECT_EQ(b.store->Vnum(1, "AREA"), 100);
}

// A value that is no longer as Init made it (an id, a modified mark) goes the general way, which
// parses its text again.
TEST(ModKeyPrepared, ValuesMarkedOtherwiseAreParsedAgain) {
  QuietLog log;
  Loaded a = LoadText(log, kBuilding);
  Loaded b = LoadText(log, kBuilding, testing_support::ReaderDefs(), "b.inp");
  KeywordValue v;
  v.Init(NUM, "12");
  v.modified = true;
  a.store->ModKeyParsed(1, "AREA", v);
  b.store->ModKeyPrepared(1, "AREA", v);
  v.modified = false;
  v.id = 7;
  a.store->ModKeyParsed(1, "HEIGHT", v);
  b.store->ModKeyPrepared(1, "HEIGHT", v);
  EXPECT_EQ(DumpStore(*b.store), DumpStore(*a.store));
  EXPECT_FALSE(b.store->Value(1, "AREA").modified);
}

}  // namespace modkey_prepared_test
