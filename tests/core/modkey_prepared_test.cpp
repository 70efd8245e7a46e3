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

// The store and its diagnostics after the writes, with the stop they ended in ("" for none).
std::string After(const std::vector<Write>& writes, bool prepared) {
  QuietLog log;
  Loaded l = LoadText(log, kBuilding);
  EXPECT_FALSE(l.stopped) << l.stopText;
  std::string stop;
  try {
    for (const Write& w : writes) {
      KeywordValue v;
      v.Init(w.type, w.text);
      if (prepared) {
        l.store->ModKeyPrepared(w.object, w.keyword, v);
      } else {
        l.store->ModKeyParsed(w.object, w.keyword, v);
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
    EXPECT_EQ(After(writes, true), After(writes, false));
  }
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
