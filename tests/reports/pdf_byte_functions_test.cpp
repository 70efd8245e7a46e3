// The PDF library's byte helpers, as the program defines them, answer as the library's own
// (the end of what they wrote, a forward copy that repeats an overlapping start, a bounded length),
// and they are the ones that the library calls.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <hpdf.h>
#include <hpdf_utils.h>

#include <string>

#include "library_definitions_checks.h"
#include "reports/pdf_byte_functions.h"

namespace pdf_byte_functions_test {

TEST(PdfByteFunctions, AnswerAsTheLibrarysOwn) {
  char bytes[16] = "abcdefghijklmno";
  EXPECT_EQ(HPDF_MemSet(bytes + 2, 'x', 3), bytes + 5);
  EXPECT_EQ(std::string(bytes), "abxxxfghijklmno");
  EXPECT_EQ(HPDF_MemSet(bytes, 'y', 0), bytes);

  auto* b = reinterpret_cast<HPDF_BYTE*>(bytes);
  EXPECT_EQ(HPDF_MemCpy(b + 8, b, 4), b + 12);  // apart
  EXPECT_EQ(std::string(bytes), "abxxxfghabxxmno");
  EXPECT_EQ(HPDF_MemCpy(b + 1, b, 4), b + 5);  // a little past its source: the first byte repeats
  EXPECT_EQ(std::string(bytes), "aaaaafghabxxmno");
  EXPECT_EQ(HPDF_MemCpy(b, b + 8, 4), b + 4);  // before its source: as a move
  EXPECT_EQ(std::string(bytes), "abxxafghabxxmno");

  const struct {
    const char* text;
    HPDF_INT maxlen;
    HPDF_UINT length;
  } lengths[] = {{"", -1, 0}, {"Helvetica", -1, 9}, {"Helvetica", 4, 4}, {"Helvetica", 20, 9}, {"Helvetica", 0, 0},
                 {nullptr, -1, 0}};
  for (const auto& c : lengths) EXPECT_EQ(HPDF_StrLen(c.text, c.maxlen), c.length) << (c.text ? c.text : "null");
}

TEST(PdfByteFunctions, SameAsTheLibrarysOwnHelpers) {
  // The library's own definitions, which its handle still finds.
  void* library = pdf_testing::LoadedPdfLibrary();
  ASSERT_NE(library, nullptr) << dlerror();
  using Copy = HPDF_BYTE* (*)(HPDF_BYTE*, const HPDF_BYTE*, HPDF_UINT);
  using Set = void* (*)(void*, HPDF_BYTE, HPDF_UINT);
  using Length = HPDF_UINT (*)(const char*, HPDF_INT);
  const auto copy = reinterpret_cast<Copy>(dlsym(library, "HPDF_MemCpy"));
  const auto set = reinterpret_cast<Set>(dlsym(library, "HPDF_MemSet"));
  const auto length = reinterpret_cast<Length>(dlsym(library, "HPDF_StrLen"));
  ASSERT_TRUE(copy != nullptr && set != nullptr && length != nullptr);
  ASSERT_NE(reinterpret_cast<void*>(copy), reinterpret_cast<void*>(&HPDF_MemCpy));
  // Every placement of a copy of up to 12 bytes within 32, overlapping or not, every fill and
  // every bounded length.
  const std::string start = "0123456789abcdefghijklmnopqrstu";
  for (int from = 0; from < 16; ++from) {
    for (int to = 0; to < 16; ++to) {
      for (HPDF_UINT n = 0; n <= 12; ++n) {
        std::string theirs = start, ours = start;
        auto* t = reinterpret_cast<HPDF_BYTE*>(theirs.data());
        auto* o = reinterpret_cast<HPDF_BYTE*>(ours.data());
        EXPECT_EQ(copy(t + to, t + from, n) - t, HPDF_MemCpy(o + to, o + from, n) - o);
        EXPECT_EQ(theirs, ours) << from << " " << to << " " << n;
        EXPECT_EQ(static_cast<char*>(set(t + to, 'z', n)) - theirs.data(),
                  static_cast<char*>(HPDF_MemSet(o + to, 'z', n)) - ours.data());
        EXPECT_EQ(theirs, ours);
        const HPDF_INT bound = static_cast<HPDF_INT>(n) - 1;
        EXPECT_EQ(length(start.c_str() + from, bound), HPDF_StrLen(start.c_str() + from, bound));
      }
    }
  }
  EXPECT_EQ(length(nullptr, 5), HPDF_StrLen(nullptr, 5));
  dlclose(library);
}

TEST(PdfByteFunctions, TheLibraryCallsTheProgramsHelpers) {
  pdf_byte_functions::UseCLibrary();
  pdf_testing::ExpectTheLibraryCalls({{"HPDF_MemSet", reinterpret_cast<void*>(&HPDF_MemSet)},
                                      {"HPDF_MemCpy", reinterpret_cast<void*>(&HPDF_MemCpy)},
                                      {"HPDF_StrLen", reinterpret_cast<void*>(&HPDF_StrLen)}});
}

}  // namespace pdf_byte_functions_test
