// The renumbering tool of the library files changes the number fields and nothing else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "test_support.h"

using testing_support::ReadBytes;
using testing_support::ScratchDir;
using testing_support::WriteBytes;

namespace {

// Each kind counts from 0 in file order: the kind 1 records 5, 7 and -3 become 0, 1 and 2, and the
// kind 2 records 9 and 4 become 0 and 1.
TEST(LibraryNumbers, RenumbersPerKindKeepingEveryOtherByte) {
  ScratchDir scratch;
  const std::string file = scratch.File("t.lib");
  // The comment, the kind 3 line, the record with x for a number and the blank line must stay
  // whole, as must the tabs, the leading space, the lone LF and the missing last line end.
  WriteBytes(file,
             "$,qunprotected 00\r\n"
             "$ 1 7 a comment\r\n"
             "1 5 A 1 1 1.5\r\n"
             "2 9 T 1 1 \"x  y\"\n"
             "1\t7\tB 1 1 2\r\n"
             " 1 -3 C 1 1 3\r\n"
             "3 4 X\r\n"
             "1 x Y\r\n"
             "\r\n"
             "2 4 U 1 1 \"y\"");
  const std::string command = "python3 '" + std::string(TOLV_SOURCE_DIR) + "/tools/library_numbers.py' '" + file + "' >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadBytes(file),
            "$,qunprotected 00\r\n"
            "$ 1 7 a comment\r\n"
            "1 0 A 1 1 1.5\r\n"
            "2 0 T 1 1 \"x  y\"\n"
            "1\t1\tB 1 1 2\r\n"
            " 1 2 C 1 1 3\r\n"
            "3 4 X\r\n"
            "1 x Y\r\n"
            "\r\n"
            "2 1 U 1 1 \"y\"");
}

}  // namespace
