// Two definition-file classes compared field by field: the number, name and counts of the class,
// every keyword's definition (limits by their bits, so that -6666 and NaN compare as written) and
// codes, and the layout made from them. For the tests that hold a way of reading the classes to
// the plain one.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "core/cvline.h"

namespace testing_support {

inline uint64_t DoubleBits(double x) {
  uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

inline void ExpectSameClass(const Objeto& got, const Objeto& want) {
  EXPECT_EQ(got.number, want.number);
  EXPECT_EQ(got.name, want.name);
  EXPECT_EQ(got.minCount, want.minCount);
  EXPECT_EQ(got.maxCount, want.maxCount);
  EXPECT_EQ(got.classExtra, want.classExtra);
  ASSERT_EQ(got.keywords.size(), want.keywords.size()) << got.name;
  for (size_t k = 0; k < got.keywords.size(); ++k) {
    const Propiedad& g = got.keywords[k];
    const Propiedad& w = want.keywords[k];
    SCOPED_TRACE(got.name + " " + g.name);
    EXPECT_EQ(g.number, w.number);
    EXPECT_EQ(g.name, w.name);
    EXPECT_EQ(g.valueType, w.valueType);
    EXPECT_EQ(g.defaultText, w.defaultText);
    EXPECT_EQ(g.target, w.target);
    EXPECT_EQ(g.targetByCode, w.targetByCode);
    EXPECT_EQ(g.keywordExtra, w.keywordExtra);
    const double gl[] = {g.errorMin, g.errorMax, g.warningMin, g.warningMax, g.certMin, g.certMax};
    const double wl[] = {w.errorMin, w.errorMax, w.warningMin, w.warningMax, w.certMin, w.certMax};
    for (int l = 0; l < 6; ++l) EXPECT_EQ(DoubleBits(gl[l]), DoubleBits(wl[l])) << "limit " << l;
    ASSERT_EQ(g.codes.size(), w.codes.size());
    for (size_t i = 0; i < g.codes.size(); ++i) {
      EXPECT_EQ(g.codes[i].number, w.codes[i].number);
      EXPECT_EQ(g.codes[i].name, w.codes[i].name);
    }
  }
  EXPECT_EQ(got.Layout()->names, want.Layout()->names);
  EXPECT_EQ(got.Layout()->definitionsOf, want.Layout()->definitionsOf);
  EXPECT_EQ(got.Layout()->slotsByName, want.Layout()->slotsByName);
}

}  // namespace testing_support
