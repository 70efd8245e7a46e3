// The notional library values kept while a comparison building is generated: a kept value is
// the library's, a changed table is read again, and every missed lookup is still counted.
#include "comparison_support.h"

#include <string>

#include "comparison/notional_lookups.h"

using comparison_testing::Shipped;

namespace notional_lookups {

TEST(NotionalLookups, KeptValuesAreTheLibrarysAndAChangedTableIsReadAgain) {
  comparison_testing::Libraries& l = Shipped();
  PROJECTTables tables = l.tables;  // its own copy, to be changed below
  const notional::LookupScope scope;
  for (int round = 0; round < 2; ++round) {
    for (int c = 1; c <= 20; ++c) {
      SCOPED_TRACE(c);
      EXPECT_EQ(notional::TableValue(tables, "tNOT_SFP", 1, c), l.tables.Value("tNOT_SFP", 1, c));
      EXPECT_EQ(notional::TableValue(tables, "tNOT_SFP", 5, c), l.tables.Value("tNOT_SFP", 5, c));
      EXPECT_EQ(notional::TableText(tables, "Not_Heat_Recovery_Sys", 1, c).view(),
                l.tables.TValue("Not_Heat_Recovery_Sys", 1, c));
    }
    EXPECT_EQ(notional::DefaultText(l.defaults, "dNOT_LIGHT_CTRL2").view(), l.defaults.TValue("dNOT_LIGHT_CTRL2"));
  }
  tables.ValueMod("tNOT_SFP", 1, 12, 7.5);
  EXPECT_EQ(notional::TableValue(tables, "tNOT_SFP", 1, 12), 7.5);
  EXPECT_EQ(notional::TableValue(l.tables, "tNOT_SFP", 1, 12), l.tables.Value("tNOT_SFP", 1, 12));
}

TEST(NotionalLookups, EveryMissedLookupIsCountedAsTheLibraryCountsIt) {
  comparison_testing::Libraries& l = Shipped();
  const notional::LookupScope scope;
  const long tablesBefore = l.tables.MissingLookups();
  const long defaultsBefore = l.defaults.MissingLookups();
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(notional::TableValue(l.tables, "No_Such_Notional_Table", 1, 1), -5555);
    EXPECT_EQ(notional::TableText(l.tables, "No_Such_Notional_Text", 1, 1).view(), "-5555");
    EXPECT_EQ(notional::DefaultText(l.defaults, "dNO_SUCH_NOTIONAL_TEXT").view(), "-5555");
  }
  EXPECT_EQ(l.tables.MissingLookups() - tablesBefore, 6);
  EXPECT_EQ(l.defaults.MissingLookups() - defaultsBefore, 3);
}

}  // namespace notional_lookups
