/*
 * Tests the keyed digests and the trailer line that a protected file carries. The digest tests
 * come first and fix what the trailers rest on: the order of key and text, the chain of links and
 * the base name that goes into it. The trailer tests then write a file, have a QUND5 object put a
 * trailer line before its content, alter the bytes or the name, and compare the verdict of the
 * check. The secrets come from the fixture's secrets file, since the gate that allows protecting
 * is itself a secret. Paths lie in the scratch folder of the fixture's log.
 */
#include "library/qund5.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/runlog.h"
#include "core/textfile.h"
#include "library/secrets.h"
#include "library_test_support.h"

using library_testing::UseSecretsFile;
using library_testing::WithSecrets;
using testing_support::ExpectStop;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

namespace {

// Drops every CR, a lone one inside a line too, so the result has the same lines as the input only
// where each CR belongs to a CR LF.
std::string ToLf(const std::string& bytes) {
  std::string out;
  for (char c : bytes)
    if (c != '\r') out += c;
  return out;
}

// Changes the first occurrence only, and gives the bytes back unchanged when there is none. A case
// that expects a failed check would then fail itself, because unchanged bytes pass.
std::string Replace(std::string bytes, const std::string& from, const std::string& to) {
  const size_t at = bytes.find(from);
  if (at != std::string::npos) bytes.replace(at, from.size(), to);
  return bytes;
}

// Copies each line, so the list does not depend on the lifetime of the bytes that the views point
// into.
std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  ForEachLine(bytes, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

class Digests : public WithSecrets {};

// The argument's type picks the overload: a std::string is the text itself, a lone const char* is
// the name of a file to read. A keyed digest is the plain digest of key and text joined, so "key"
// with "text" gives the same result by either call, and an empty key gives the digest of the text
// alone.
TEST_F(Digests, PlainAndKeyedDigestsOfTextsBuffersAndFiles) {
  QUND5 q;
  q.Init();
  const std::string file = log_.Scratch().File("bytes.txt");
  WriteBytes(file, "key2\r\ntext\r\n");
  std::string text = "text";
  EXPECT_EQ(q.hash(text), "1cb251ec0d568de6a929b520c4aed8d1");
  EXPECT_EQ(q.hash("text", 4), q.hash(text));
  std::string key = "key";
  EXPECT_EQ(q.hash(key, "text", 4), "0bd4df0a4e17eca1c4b0cc69c3218e12");
  EXPECT_EQ(q.keyhash(key, text), "0bd4df0a4e17eca1c4b0cc69c3218e12");
  EXPECT_EQ(q.keyhash("", text), q.hash(text));
  // The second key goes after the text and the first before it, so what is digested here is
  // "keytextkey2".
  EXPECT_EQ(q.keyhashkey(key, text, "key2"), "803baad73be665505c8474e6fd34df6d");
  std::ostringstream stream;
  stream << "te" << "xt";
  EXPECT_EQ(q.hash(stream), q.hash(text));
  // Files are digested as stored, carriage returns included.
  std::string stored = "key2\r\ntext\r\n";
  EXPECT_EQ(q.hash(file.c_str()), q.hash(stored));
  EXPECT_EQ(q.keyhash(key, file.c_str()), q.keyhash(key, stored));
  EXPECT_EQ(q.keyhashkey(key, file.c_str(), "key2"), q.keyhashkey(key, stored, "key2"));
}

TEST_F(Digests, FileThatDoesNotOpenGivesTheKeysAloneAndGoesOn) {
  QUND5 q;
  const std::string missing = log_.Scratch().File("missing.txt");
  ::testing::internal::CaptureStderr();
  // With no key the result is an empty string, not the digest of an empty text. The keyed forms
  // below still digest their keys, joined as if the file were empty.
  EXPECT_EQ(q.hash(missing.c_str()), "");
  // The key is wrapped in a std::string because a bare literal would be taken as the name of a
  // file.
  EXPECT_EQ(q.keyhash("key", missing.c_str()), q.hash(std::string("key")));
  EXPECT_EQ(q.keyhashkey("key", missing.c_str(), "2"), q.hash(std::string("key2")));
  const std::string message = missing + " can't be opened\n";
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), message + message + message);
}

// The known answer depends on the chain text, so the test writes a secrets file of its own and
// puts it in use before the first digest is worked out.
TEST_F(Digests, ChainedIntegrityDigestKnownAnswerAndLengths) {
  const std::string secrets = log_.Scratch().File("known.keys");
  WriteBytes(secrets, "integrity-chain=Chain-Text\n");
  UseSecretsFile(secrets);
  QUND5 q;
  // Base name, content, content length, name length, chain; then each link over all before it.
  EXPECT_EQ(q.fqunhash("x.lib", "1 0 A 2\n", 2),
            "0ad08554703f9bffed52052a6851ede1bb47c1393d1cf2d0ac82d1c00b4c4b16d9debfe27df4b5e833011ac28ea16b6c");
  // Each digest is 32 hexadecimal digits and the chain holds one more digest than it has links:
  // 100 links give 101 * 32 = 3232 characters, 1000 give 1001 * 32 = 32032, and the two links
  // above give 96.
  const std::string hundred = q.fqunhash("x.lib", "1 0 A 2\n", 100);
  EXPECT_EQ(hundred.size(), 3232u);
  EXPECT_EQ(q.fqunhash("x.lib", "1 0 A 2\n", 1000).size(), 32032u);
  // The first digest does not depend on the number of links, and a count of zero or below gives
  // that digest alone.
  EXPECT_EQ(q.fqunhash("x.lib", "1 0 A 2\n", 0), hundred.substr(0, 32));
  EXPECT_EQ(q.fqunhash("x.lib", "1 0 A 2\n", -3), hundred.substr(0, 32));
  // The lengths keep name and content apart: moving a byte across the boundary changes the digest.
  EXPECT_NE(q.fqunhash("x.li", "b1 0 A 2\n", 0), hundred.substr(0, 32));
}

// Both separators count on every platform, and the last of either kind decides: "lib\mixed/x.lib"
// gives "x.lib". A path that ends in a separator has an empty base name.
TEST(TrailerBaseName, TheBareFileNameAfterEitherSeparator) {
  EXPECT_EQ(TrailerBaseName("VARNlibraryDef.lib"), "VARNlibraryDef.lib");
  EXPECT_EQ(TrailerBaseName("/opt/tolv/VARNLib/VARNlibraryDef.lib"), "VARNlibraryDef.lib");
  EXPECT_EQ(TrailerBaseName("C:\\tolv\\VARNLib\\VARNlibraryDef.lib"), "VARNlibraryDef.lib");
  EXPECT_EQ(TrailerBaseName("lib\\mixed/x.lib"), "x.lib");
  EXPECT_EQ(TrailerBaseName("folder/"), "");
}

// A protected file, and the checks of what may and may not change under its trailer.
class Trailer : public WithSecrets {
 protected:
  // Writes the bytes and protects them in place, replacing a file of that name from an earlier
  // call. The gate must be the integrity chain's own text: with any other, flibprotect leaves the
  // file without a trailer and reports nothing.
  std::string Protected(const std::string& name, const std::string& bytes) {
    const std::string path = log_.Scratch().File(name);
    WriteBytes(path, bytes);
    q.flibprotect(path.c_str(), Secret(secret_entry::kIntegrityChain));
    return path;
  }
  // Reads the file from disk. The form of flibcheck with a second argument judges the text handed
  // to it instead, so a test can pass changed bytes without writing them.
  bool Check(const std::string& path) { return q.flibcheck(path.c_str()); }
  QUND5 q;
};

// The protected file starts with a tag of 15 characters, its blank included, then the 3232
// characters of a chain of 100 links, then CR LF. The content follows, and its LF line ends have
// become CR LF.
TEST_F(Trailer, ProtectWritesTagChainAndContentWithCrLf) {
  const std::string path = Protected("t.lib", "$ comment\n1 0 A 2\n");
  const std::string bytes = ReadBytes(path);
  const size_t eol = bytes.find("\r\n");
  ASSERT_EQ(eol, 15u + 3232u);
  EXPECT_EQ(bytes.substr(0, 15), "$,qunprotected ");
  EXPECT_EQ(bytes.substr(15, 3232).find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(bytes.substr(eol), "\r\n$ comment\r\n1 0 A 2\r\n");
  EXPECT_TRUE(Check(path));
}

TEST_F(Trailer, WhatBreaksTheCheckAndWhatDoesNot) {
  const std::string original = "$ library\n1 0 A 2.5\n2 0 T \"x y\"\n";
  struct Case {
    const char* what;
    std::function<std::string(const std::string&)> change;  // from the protected bytes
    bool passes;
  };
  // Line ends may change because the check works on lines, but a line more or fewer, even an empty
  // one, breaks it. The digits begin at 15, so position 20 lies in the chain and 15 + 3231 is its
  // last digit. The changed tag differs only in its last letter, at position 13.
  const Case cases[] = {
      {"unchanged", [](const std::string& b) { return b; }, true},
      {"LF line ends", [](const std::string& b) { return ToLf(b); }, true},
      {"last line end removed", [](const std::string& b) { return b.substr(0, b.size() - 2); }, true},
      {"a content byte changed", [](const std::string& b) { return Replace(b, "2.5", "2.6"); }, false},
      {"a blank added in a line", [](const std::string& b) { return Replace(b, "A 2.5", "A  2.5"); }, false},
      {"a line added", [](const std::string& b) { return b + "1 1 B 3\r\n"; }, false},
      {"an empty line added", [](const std::string& b) { return b + "\r\n"; }, false},
      {"a line removed", [](const std::string& b) { return Replace(b, "1 0 A 2.5\r\n", ""); }, false},
      {"a trailer digit changed", [](const std::string& b) { return b.substr(0, 20) + (b[20] == '0' ? "1" : "0") + b.substr(21); },
       false},
      {"trailer one character short", [](const std::string& b) { return b.substr(0, 15 + 3231) + b.substr(15 + 3232); }, false},
      {"tag changed", [](const std::string& b) { return "$,qunprotecteD" + b.substr(14); }, false},
      {"trailer moved to the end",
       [](const std::string& b) {
         // The 2 takes in the CR LF, so the trailer moves as a whole line and the content becomes
         // the start of the file.
         const size_t eol = b.find("\r\n") + 2;
         return b.substr(eol) + b.substr(0, eol);
       },
       false},
  };
  const std::string path = Protected("lib.lib", original);
  const std::string protectedBytes = ReadBytes(path);
  for (const Case& c : cases) {
    // Each change starts from the protected bytes, not from the case before, and goes back to the
    // same path because the base name is part of the digest.
    WriteBytes(path, c.change(protectedBytes));
    EXPECT_EQ(Check(path), c.passes) << c.what;
  }
}

// The check of a file's text as its lines stream gives the verdict of the check of the whole file,
// whatever the lengths of its lines: the streamed lines are digested in large pieces, and a line
// may fill a piece exactly, straddle two or be longer than one.
TEST_F(Trailer, StreamedCheckAgreesWithTheWholeFileCheckForEveryLineLength) {
  std::string content;
  // Lengths run from 0 to below 1500 in steps of 37 that wrap round, so line ends fall at many
  // different offsets.
  for (int i = 0; i < 200; ++i) content += std::string(static_cast<size_t>(i * 37 % 1500), 'a' + i % 26) + "\n";
  // The first long line makes 65536 bytes with its LF, the second one byte more, and an empty line
  // stands between them.
  content += std::string(65535, 'x') + "\n\n" + std::string(65536, 'y') + "\n" + std::string(200000, 'z') + "\n";
  for (int i = 0; i < 50; ++i) content += "1 " + std::to_string(i) + " T" + std::to_string(i) + " 1 1 0.5\n";
  content += "last line without its end";
  const std::string path = Protected("long.lib", content);
  const std::string bytes = ReadBytes(path);
  EXPECT_TRUE(Check(path));
  EXPECT_TRUE(q.flibcheck(path.c_str(), std::string_view(bytes)));
  // The view points into a temporary string, which lives until the end of this whole expression
  // and so through the call.
  EXPECT_TRUE(q.flibcheck(path.c_str(), std::string_view(ToLf(bytes))));
  // Neither the tag nor the hexadecimal digits contain an x, a z or a T, so each position lies in
  // the content, far apart from the others.
  for (const size_t at : {bytes.find('x') + 65534, bytes.find('z') + 123456, bytes.find("T49")}) {
    std::string changed = bytes;
    changed[at] = '#';
    EXPECT_FALSE(q.flibcheck(path.c_str(), std::string_view(changed))) << at;
  }
}

// The check of a text as read agrees with the check of the file's lines read one by one, for
// every mix of line ends: LF lines digested where they lie, CR LF lines gathered with a LF, a lone
// CR inside a line, CR CR LF, empty lines, long lines either way, a last line with no end or a
// lone CR for one.
TEST_F(Trailer, TextCheckAgreesWithTheLineCheckForEveryLineEnd) {
  const std::vector<std::string> contents = {
      "1 0 A 1 1 5\n$ c\n\n2 0 T 1 1 \"x\"\n",
      "a\rb\n\r\nc\r\r\nd\n",
      std::string(20000, 'L') + "\n" + std::string(1500, 's') + "\n\n" + std::string(17000, 'M') + "\nend\n",
  };
  // The seed is fixed, so every run checks the same mixes and a failing one can be repeated from
  // its number.
  std::mt19937_64 random(20250614);
  for (size_t c = 0; c < contents.size(); ++c) {
    const std::string path = Protected("ends" + std::to_string(c) + ".lib", contents[c]);
    const std::string written = ReadBytes(path);  // CR LF after every line
    // The changed byte is an X put after the first LF, which ends the trailer, so it lands at the
    // start of the first content line. Cutting one byte from the end leaves a lone CR, cutting two
    // leaves no line end at all.
    std::vector<std::pair<std::string, std::string>> variants = {
        {"as written", written},
        {"LF", ToLf(written)},
        {"no last line end", written.substr(0, written.size() - 2)},
        {"a CR for the last line end", written.substr(0, written.size() - 1)},
        {"an extra CR before the last LF", written.substr(0, written.size() - 2) + "\r\r\n"},
        {"a byte changed", Replace(written, "\n", "\nX")},
        {"an empty line at the end", written + "\n"},
    };
    for (int k = 0; k < 12; ++k) {
      // Each line end chosen at random between CR LF and LF.
      std::string mixed;
      for (size_t i = 0; i < written.size(); ++i) {
        // Only a CR directly before a LF may go. In CR CR LF the first CR is followed by another
        // CR and stays, so lone CRs inside lines survive the mixing.
        if (written[i] == '\r' && i + 1 < written.size() && written[i + 1] == '\n' && random() % 2 == 0) continue;
        mixed += written[i];
      }
      variants.emplace_back("mixed " + std::to_string(k), mixed);
    }
    // The verdict expected is worked out from the lines and not written down for each variant,
    // since the same edit can keep the lines of one content and alter those of another: ToLf also
    // removes the lone CR of "a\rb".
    for (const auto& [what, bytes] : variants) {
      WriteBytes(path, bytes);
      const bool byLines = Check(path);
      EXPECT_EQ(q.flibcheck(path.c_str(), std::string_view(bytes)), byLines) << c << " " << what;
      // It passes exactly when the lines read are those protected.
      EXPECT_EQ(byLines, LinesOf(bytes) == LinesOf(written)) << c << " " << what;
    }
  }
}

// The two copies hold the same bytes and lie in the same folder; only the name differs, so only
// the name can explain the different verdicts.
TEST_F(Trailer, BoundToTheBaseNameNotTheFolder) {
  const std::string path = Protected("VARNlibraryTab.lib", "1 0 A 1 1 5\n");
  const std::filesystem::path elsewhere = log_.Scratch().Path() / "other" / "VARNLib";
  std::filesystem::create_directories(elsewhere);
  std::filesystem::copy_file(path, elsewhere / "VARNlibraryTab.lib");
  std::filesystem::copy_file(path, elsewhere / "VARNlibraryTabHVG.lib");
  EXPECT_TRUE(Check((elsewhere / "VARNlibraryTab.lib").string()));
  EXPECT_FALSE(Check((elsewhere / "VARNlibraryTabHVG.lib").string()));
}

// A file needs a trailer line to pass, so neither no bytes nor one empty line will do.
TEST_F(Trailer, EmptyAndTrailerOnlyFiles) {
  const std::string empty = log_.Scratch().File("empty.lib");
  WriteBytes(empty, "");
  EXPECT_FALSE(Check(empty));
  const std::string blank = log_.Scratch().File("blank.lib");
  WriteBytes(blank, "\n");
  EXPECT_FALSE(Check(blank));
  // Protecting an empty file leaves the trailer alone, for an empty content: it passes.
  const std::string onlyTrailer = Protected("only.lib", "");
  EXPECT_EQ(ReadBytes(onlyTrailer).size(), 15u + 3232u + 2u);
  EXPECT_TRUE(Check(onlyTrailer));
}

// The check takes the first line as the trailer and everything after it as content, the older
// trailer included. Protecting is therefore not idempotent: each call puts another line in front.
TEST_F(Trailer, ProtectingAgainStacksATrailerThatStillPasses) {
  const std::string path = Protected("twice.lib", "1 0 A 2\n");
  const std::string once = ReadBytes(path);
  q.flibprotect(path.c_str(), Secret(secret_entry::kIntegrityChain));
  const std::string twice = ReadBytes(path);
  EXPECT_TRUE(Check(path));
  EXPECT_EQ(twice.substr(twice.size() - once.size()), once);  // the old trailer is now content
}

// A refused gate gives no sign to the caller, neither a result nor a message, so the file's bytes
// are the only evidence. Each of the two protect calls also refuses the other's gate.
TEST_F(Trailer, WrongGateLeavesTheFileAsItWasAndSaysNothing) {
  const std::string path = log_.Scratch().File("plain.lib");
  WriteBytes(path, "1 0 A 2\n");
  ::testing::internal::CaptureStderr();
  q.flibprotect(path.c_str(), "not-a-gate");
  q.flibprotect(path.c_str(), Secret(secret_entry::kCertificateGate));
  q.fcertprotect(path.c_str(), Secret(secret_entry::kIntegrityChain));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(log_.Console(), "");
  EXPECT_EQ(ReadBytes(path), "1 0 A 2\n");
}

// This tag has 10 characters and its chain 1000 links, hence 10 + 32032 up to the line end.
// Neither check accepts a file protected by the other call.
TEST_F(Trailer, CertificatePairUsesItsOwnTagChainAndGate) {
  const std::string path = log_.Scratch().File("cert.lib");
  WriteBytes(path, "1 0 A 2\n");
  q.fcertprotect(path.c_str(), Secret(secret_entry::kCertificateGate));
  const std::string bytes = ReadBytes(path);
  EXPECT_EQ(bytes.substr(0, 10), "$,quncert ");
  EXPECT_EQ(bytes.find("\r\n"), 10u + 32032u);
  EXPECT_TRUE(q.fcertcheck(path.c_str()));
  EXPECT_FALSE(Check(path));
  const std::string library = Protected("lib.lib", "1 0 A 2\n");
  EXPECT_FALSE(q.fcertcheck(library.c_str()));
}

// Unlike the plain digests, which report a missing file and go on, these four calls end the run
// with status 1.
TEST_F(Trailer, ChecksAndProtectsOfAFileThatDoesNotOpenEndTheRun) {
  const std::string missing = log_.Scratch().File("missing.lib");
  const std::function<void()> calls[] = {
      [&] { q.flibcheck(missing.c_str()); },
      [&] { q.fcertcheck(missing.c_str()); },
      [&] { q.flibprotect(missing.c_str(), Secret(secret_entry::kIntegrityChain)); },
      [&] { q.fcertprotect(missing.c_str(), Secret(secret_entry::kCertificateGate)); },
  };
  for (const auto& call : calls) {
    // The log is compared as a whole, so the message of the call before must be gone first.
    ResetLogForTesting();
    const RunStop stop = ExpectStop(call);
    EXPECT_EQ(LogText(), "Could not open file " + missing + "\n");
    EXPECT_EQ(stop.status(), 1);
  }
  EXPECT_FALSE(std::filesystem::exists(log_.Scratch().File("TOLV.log")));  // no log file named yet
}

}  // namespace
