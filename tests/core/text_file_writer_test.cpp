// The text file writer converts line ends into a buffer of fixed size and writes it out as it
// fills, so a line feed may fall on either side of a buffer's end: whatever the pieces, the file
// holds exactly the text's on-disk form.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/textfile.h"
#include "test_support.h"

namespace {

using testing_support::QuietLog;
using testing_support::ReadBytes;

TEST(TextFileWriter, PiecesOfAnySizeGiveTheOnDiskFormOfTheWholeText) {
  QuietLog log;
  // Texts of line feeds only, of no line feed, and of mixed lines, beyond several buffers.
  std::mt19937 random(7);
  std::string mixed;
  for (int i = 0; i < 60000; ++i) mixed += std::string(random() % 12, 'a' + static_cast<char>(i % 26)) + "\n";
  const std::vector<std::string> texts = {std::string(200000, '\n'), std::string(200000, 'x'), mixed,
                                          std::string(65535, 'y') + "\n\n" + std::string(65534, 'z') + "\n"};
  // Whole, in pieces that land line feeds on the buffer's edges, and in random pieces.
  const std::vector<size_t> pieceSizes = {0, 1, 2, 32767, 32768, 65535, 65536, 65537};
  int file = 0;
  for (const std::string& text : texts) {
    for (size_t piece : pieceSizes) {
      const std::string path = log.Scratch().File("out" + std::to_string(file++) + ".txt");
      TextFileWriter writer(path);
      for (size_t at = 0; at < text.size();) {
        const size_t n = piece == 0 ? text.size() : std::min(piece == 2 ? 1 + random() % 5000 : piece, text.size() - at);
        writer.Write(std::string_view(text).substr(at, n));
        at += n;
      }
      writer.Write("");
      writer.Close();
      EXPECT_EQ(ReadBytes(path), ToCrLf(text)) << "text of " << text.size() << " bytes in pieces of " << piece;
    }
  }
}

// A section is made of single characters, line ends, texts with and without line feeds, and
// figures written in place: the same pieces give, in memory, the text as written (LF line
// ends) and, in a file's text, its on-disk form, wherever the buffer's end falls.
TEST(TextBuilder, MemoryKeepsThePiecesAndAFileGetsTheirOnDiskForm) {
  QuietLog log;
  std::mt19937 random(11);
  std::string lines;
  for (int i = 0; i < 20000; ++i) lines += std::string(random() % 9, 'l') + "\n";
  const std::string run(3 * TextBuilder::kRoomMax + 5, 'r');  // no line feed, longer than any room
  const std::vector<std::pair<const char*, std::function<void(TextBuilder&)>>> cases = {
      {"characters", [](TextBuilder& t) {
         for (int i = 0; i < 150000; ++i) t.Append(i % 7 == 0 ? '\n' : static_cast<char>('a' + i % 26));
       }},
      {"line ends", [](TextBuilder& t) {
         for (int i = 0; i < 70000; ++i) t.LineEnd();
       }},
      {"texts", [&](TextBuilder& t) {
         for (int i = 0; i < 20000; ++i) t.Append(i % 3 == 0 ? "a line\n" : i % 3 == 1 ? "\n\ntwo" : "no feed");
       }},
      {"room written in place", [](TextBuilder& t) {
         for (size_t i = 0; i < 30000; ++i) {
           char* at = t.Room(40);
           const size_t n = 1 + i % 40;
           std::memset(at, static_cast<int>('0' + i % 10), n);
           t.Advance(at + n);
           if (i % 5 == 0) t.LineEnd();
         }
       }},
      {"texts made at run time", [](TextBuilder& t) {
         // Not literals: searched for their line feeds as they are copied, a feed at either end,
         // inside, or none, at every length up to well past a word.
         for (int i = 0; i < 20000; ++i) {
           std::string piece(static_cast<size_t>(i % 41), static_cast<char>('a' + i % 26));
           if (i % 4 == 1 && !piece.empty()) piece[static_cast<size_t>(i) % piece.size()] = '\n';
           if (i % 9 == 2) piece += '\n';
           t.Append(std::string_view(piece));
         }
       }},
      {"long texts", [&](TextBuilder& t) {
         t.Append(run);
         t.Append(lines);
         t.Append("");
         t.Append(run);
       }},
  };
  int file = 0;
  for (const auto& [name, make] : cases) {
    TextBuilder memory;
    make(memory);
    const std::string text = memory.Take();
    EXPECT_EQ(text.find('\r'), std::string::npos) << name;
    EXPECT_EQ(memory.Take(), "") << name << ": taking starts the text again";
    const std::string path = log.Scratch().File("built" + std::to_string(file++) + ".txt");
    TextFileWriter writer(path);
    make(writer.Text());
    writer.Close();
    EXPECT_EQ(ReadBytes(path), ToCrLf(text)) << name;
  }
}

// A run writes lines through room it keeps itself and hands back at its end: the same bytes as
// the builder's own writes, when its room runs out many times over, when its text goes through
// the builder between lines, and with the builder written to between runs.
TEST(TextRun, LinesWrittenThroughItsRoomAreTheBuildersText) {
  QuietLog log;
  std::string expected;
  const auto write = [&expected](TextBuilder& t, bool keepExpected) {
    for (int r = 0; r < 4; ++r) {
      TextRun run(t);
      for (size_t i = 0; i < 9000; ++i) {
        const size_t n = 1 + (i * 7 + static_cast<size_t>(r)) % 300;
        char* at = run.Take(n + 2);
        std::memset(at, static_cast<int>('a' + i % 26), n);
        run.Advance(run.PutLineEnd(at + n));
        if (keepExpected) expected += std::string(n, static_cast<char>('a' + i % 26)) + "\n";
        if (i % 1000 == 999) {
          run.Append("two\nlines");
          run.LineEnd();
          if (keepExpected) expected += "two\nlines\n";
        }
      }
      run.End();
      t.Append("between runs\n");
      if (keepExpected) expected += "between runs\n";
    }
  };
  TextBuilder memory;
  write(memory, true);
  EXPECT_EQ(memory.Take(), expected);
  const std::string path = log.Scratch().File("run.txt");
  TextFileWriter writer(path);
  write(writer.Text(), false);
  writer.Close();
  EXPECT_EQ(ReadBytes(path), ToCrLf(expected));
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A file that only its name reaches is replaced by a new file, not truncated in place; a second
// name of the same file and a symbolic link are written through as before, so every name reads
// the new text and the link stays a link.
TEST(OutputFiles, AFileOfOneNameIsMadeAnewALinkIsWrittenThrough) {
  QuietLog log;
  const std::string plain = log.Scratch().File("plain.sim");
  const std::string earlier = "an earlier run's result, longer than the new one\n";
  testing_support::WriteBytes(plain, earlier);
  std::FILE* held = std::fopen(plain.c_str(), "rb");  // a reader of the earlier file, still open
  ASSERT_NE(held, nullptr);
  WriteTextFile(plain, "new\n");
  EXPECT_EQ(ReadBytes(plain), "new\r\n");
  // A file truncated in place would have read empty.
  EXPECT_EQ(testing_support::ReadToEndAndClose(held, earlier.size() + 1), earlier);

  const std::string shared = log.Scratch().File("shared.sim");
  const std::string second = log.Scratch().File("second-name.sim");
  testing_support::WriteBytes(shared, "old text\n");
  fs::create_hard_link(shared, second);
  WriteFileBytes(shared, "new bytes");
  EXPECT_EQ(ReadBytes(second), "new bytes");

  const std::string target = log.Scratch().File("target.sim");
  const std::string link = log.Scratch().File("link.sim");
  testing_support::WriteBytes(target, "old text\n");
  fs::create_symlink(target, link);
  TextFileWriter writer(link);
  writer.Write("through the link\n");
  writer.Close();
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(ReadBytes(target), "through the link\r\n");
}

// A writer that the run leaves without closing it (a stop while the file was being written)
// removes what it wrote: no short file stands under the name, nor the earlier run's file.
TEST(OutputFiles, AWriterLeftUnclosedLeavesNoFile) {
  QuietLog log;
  const std::string path = log.Scratch().File("stopped.sim");
  testing_support::WriteBytes(path, "an earlier run's result\n");
  {
    TextFileWriter writer(path);
    writer.Write(std::string(200000, 'x'));  // more than the writer's buffer: some reached the file
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
}

}  // namespace
