// The text file writer converts line ends into a buffer of fixed size and writes it out as it
// fills, so a line feed may fall on either side of a buffer's end: whatever the pieces, the file
// holds exactly the text's on-disk form.
#include <gtest/gtest.h>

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

}  // namespace
