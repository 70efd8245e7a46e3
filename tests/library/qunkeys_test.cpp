/*
 * Tests the key lists that QUNKEYS fills from the secrets: how many entries each list has, how
 * long they are, which lists share texts and which must differ. Init appends to the lists, so the
 * tests cover one fill, a second fill on the same object and a copy taken between the two. One
 * test then uses entries as keys for QUND5, and the last runs the stand-alone entry point.
 */
#include "library/qunkeys.h"

#include <gtest/gtest.h>

#include <string>

#include "library/qund5.h"
#include "library_test_support.h"

using library_testing::WithSecrets;

namespace {

class KeyTables : public WithSecrets {};

// Key texts are compared with EXPECT_TRUE so that a failure never prints one.
TEST_F(KeyTables, OneFillHasTheListsEntriesAndSharedTexts) {
  QUNKEYS keys;
  keys.Init();
  // The order of this array is also that of the counts and of the rows of lengths below; a list
  // moved here must move in all three.
  const std::deque<std::string>* lists[] = {&keys.OSMIT, &keys.GOSKA, &keys.Certan, &keys.Tuvasi, &keys.TOLVKeys, &keys.DOMUS};
  // Four lists hold the head and five texts. TOLVKeys holds the head twice and six texts, DOMUS
  // the head twice and three.
  const size_t counts[] = {6, 6, 6, 6, 8, 5};
  // Stops the test on a wrong size, because the loops below index the entries by these counts.
  for (int i = 0; i < 6; ++i) ASSERT_EQ(lists[i]->size(), counts[i]) << "list " << i;
  ASSERT_EQ(keys.versions.size(), 6u);

  const std::string& head = keys.OSMIT[0];
  EXPECT_EQ(head.size(), 32u);
  EXPECT_EQ(head.find_first_not_of("0123456789abcdef"), std::string::npos);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE((*lists[i])[0] == head) << "list " << i;
  EXPECT_TRUE(keys.TOLVKeys[1] == head);
  EXPECT_TRUE(keys.DOMUS[1] == head);

  // Shorter rows are filled up with zeros, which are not compared because the inner loop ends at
  // the list's count.
  const size_t lengths[6][8] = {
      {32, 2803, 2420, 2460, 2495, 2603}, {32, 2803, 2420, 2460, 2495, 2603},
      {32, 2562, 2374, 2447, 2221, 2460}, {32, 2562, 2374, 2447, 2221, 2460},
      {32, 32, 2040, 2363, 2671, 2784, 2546, 2139}, {32, 32, 2040, 2363, 2671},
  };
  for (int i = 0; i < 6; ++i)
    for (size_t e = 0; e < counts[i]; ++e) EXPECT_EQ((*lists[i])[e].size(), lengths[i][e]) << "list " << i << " entry " << e;

  EXPECT_TRUE(keys.OSMIT == keys.GOSKA);
  EXPECT_TRUE(keys.Certan == keys.Tuvasi);
  for (size_t e = 2; e <= 4; ++e) EXPECT_TRUE(keys.DOMUS[e] == keys.TOLVKeys[e]) << e;
  EXPECT_FALSE(keys.OSMIT[3] == keys.Certan[5]);  // the two texts of 2,460 characters differ

  // The first five versions agree and the sixth has its own; a number past the last entry gives an
  // empty text.
  for (int n = 0; n < 5; ++n) EXPECT_EQ(keys.version(n), "v3.2.c (JUL08)");
  EXPECT_EQ(keys.version(5), "v0.0.a (JUL08)");
  EXPECT_EQ(keys.version(6), "");
}

// A second fill goes behind the first, so entry 2 keeps its place and its text, and appears again
// at 6 + 2 = 8. Code that takes its digest key by index thus gets the same key after either fill.
TEST_F(KeyTables, SecondFillDoublesTheListsAndKeepsTheDigestKeys) {
  QUNKEYS keys;
  keys.Init();
  const QUNKEYS once = keys;
  keys.Init();
  EXPECT_EQ(keys.OSMIT.size(), 12u);
  EXPECT_EQ(keys.TOLVKeys.size(), 16u);
  EXPECT_EQ(keys.DOMUS.size(), 10u);
  EXPECT_EQ(keys.versions.size(), 12u);
  EXPECT_TRUE(keys.OSMIT[2] == once.OSMIT[2]);
  EXPECT_TRUE(keys.Certan[2] == once.Certan[2]);
  EXPECT_TRUE(keys.OSMIT[8] == once.OSMIT[2]);

  // A copy shares nothing with its source.
  QUNKEYS copy = once;
  copy.OSMIT[2] += "x";
  EXPECT_FALSE(copy.OSMIT[2] == once.OSMIT[2]);
}

TEST_F(KeyTables, CompliancesAndCertificatesSignTheSameTextDifferently) {
  QUNKEYS keys;
  keys.Init();
  QUND5 q;
  q.Init();
  const std::string text = "\"Building\" = GENERAL\r\n..\r\n";
  const std::string compliance = q.keyhash(keys.OSMIT[2], text);
  const std::string certificate = q.keyhash(keys.Certan[2], text);
  EXPECT_EQ(compliance.size(), 32u);
  EXPECT_NE(compliance, certificate);
  // The key stands before the text, so the keyed digest equals the plain one of both joined.
  EXPECT_EQ(compliance, q.hash(keys.OSMIT[2] + text));
}

TEST_F(KeyTables, StandAloneFillReturnsZero) {
  // A writable array, because argv holds char* and a string literal is const; the null pointer
  // ends the list as it does for main.
  char name[] = "qunkey";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(main_QUNKey(1, argv), 0);
  EXPECT_EQ(log_.Console(), "");
}

}  // namespace
