/*
 * Tests how the secrets file is found, read and checked. A test writes a file, puts it in use and
 * asks for entries through Secret, which reads the file on first use and then answers from memory
 * until the folder is set again. The later tests go through the faults that end the run and check
 * the shipped development secrets for the lengths and characters their users expect.
 */
#include "library/secrets.h"

#include <gtest/gtest.h>

#include <string>

#include "core/textfile.h"
#include "library_test_support.h"

using library_testing::UseSecretsFile;
using library_testing::WithSecrets;
using testing_support::ExpectStop;
using testing_support::WriteBytes;

namespace {

class SecretsFile : public WithSecrets {
 protected:
  // Writes the bytes and makes that file the one in use, so the next Secret reads it. The path is
  // returned for tests that rewrite the file behind the reader's back.
  std::string Write(const std::string& bytes) {
    const std::string path = log_.Scratch().File("test.keys");
    WriteBytes(path, bytes);
    UseSecretsFile(path);
    return path;
  }
};

// Blanks around a name are dropped, but the value runs unchanged from the first equals sign to the
// line end: "  spaced  = x=y # not a comment " is the entry "spaced", and its value keeps its
// outer blanks, the second equals sign and the #. Only a line whose first character after blanks
// is # is a comment.
TEST_F(SecretsFile, ValuesAreTakenAsTheyStandAfterTheFirstEquals) {
  Write("# a comment = not an entry\r\n"
        "\r\n"
        "   \t\r\n"
        "  # an indented comment\n"
        "plain=abc\r\n"
        "  spaced  = x=y # not a comment \r\n"
        "lf-only=last\n"
        "no-line-end=end");
  // EXPECT_TRUE prints the expression and not the value that was read.
  EXPECT_TRUE(Secret("plain") == "abc");
  EXPECT_TRUE(Secret("spaced") == " x=y # not a comment ");
  EXPECT_TRUE(Secret("lf-only") == "last");
  EXPECT_TRUE(Secret("no-line-end") == "end");
}

TEST_F(SecretsFile, ReadOnceUntilTheFolderIsSetAgain) {
  const std::string path = Write("entry=first\n");
  EXPECT_TRUE(Secret("entry") == "first");
  WriteBytes(path, "entry=second\n");
  EXPECT_TRUE(Secret("entry") == "first");
  // Setting the folder, even to an empty one, drops the entries held in memory, so the next call
  // sees the rewritten file.
  SetSecretsFolder("");
  EXPECT_TRUE(Secret("entry") == "second");
}

TEST_F(SecretsFile, TheEnvironmentOverridesTheLibraryFolder) {
  // Without TOLV_SECRETS the file is secrets/tolv.keys under the library folder.
  const std::string folder = log_.Scratch().File("lib");
  std::filesystem::create_directories(folder + "/secrets");
  WriteBytes(folder + "/secrets/tolv.keys", "entry=from-folder\n");
  ::unsetenv("TOLV_SECRETS");
  SetSecretsFolder(folder);  // no trailing separator: one is supplied
  EXPECT_TRUE(Secret("entry") == "from-folder");
  const std::string other = log_.Scratch().File("other.keys");
  WriteBytes(other, "entry=from-environment\n");
  ::setenv("TOLV_SECRETS", other.c_str(), 1);
  // The folder is set again after the variable has changed because entries already read would
  // otherwise still be served. This time it ends in a separator.
  SetSecretsFolder(folder + "/");
  EXPECT_TRUE(Secret("entry") == "from-environment");
}

TEST_F(SecretsFile, FaultsStopNamingFileAndEntryButNeverAValue) {
  const std::string path = log_.Scratch().File("test.keys");
  struct Case {
    const char* bytes;  // nullptr: no file
    const char* entry;
    std::string message;
  };
  // The whole file is checked before an entry is given: asking for "a" stops on a malformed second
  // line although "a" stands on the first. An entry given twice is a fault even with equal values,
  // and names are compared without their blanks, so " b " repeats "b".
  const Case cases[] = {
      {nullptr, "osmit-2", "ERROR: Could not read the secrets file " + path + " (needed for entry osmit-2)"},
      {"osmit-1=SECRET-VALUE\n", "osmit-2", "ERROR: Secrets file " + path + " has no entry osmit-2"},
      {"osmit-2=\n", "osmit-2", "ERROR: Secrets file " + path + " has an empty entry osmit-2"},
      {"a=1\nSECRET-VALUE\n", "a", "ERROR: Secrets file " + path + ", line 2: not of the form name=value"},
      {"=SECRET-VALUE\n", "a", "ERROR: Secrets file " + path + ", line 1: not of the form name=value"},
      {"a=SECRET-VALUE\r\na=SECRET-VALUE\r\n", "a", "ERROR: Secrets file " + path + ", line 2: entry a is given twice"},
      // Comments and empty lines count as lines; a last line without its end is read too.
      {"# c\n\n  \t\r\n a = 1\nb=2\nSECRET-VALUE", "a", "ERROR: Secrets file " + path + ", line 6: not of the form name=value"},
      {"\n\n\n\nb=SECRET-VALUE\n b =x", "b", "ERROR: Secrets file " + path + ", line 6: entry b is given twice"},
  };
  for (const Case& c : cases) {
    // Each case starts without a file, so one with no bytes really meets a missing one.
    std::filesystem::remove(path);
    if (c.bytes != nullptr) WriteBytes(path, c.bytes);
    UseSecretsFile(path);
    // The message is compared with the whole log text, so nothing of the case before may remain.
    ResetLogForTesting();
    SetFileLog(log_.Scratch().File("TOLV.log"));
    const RunStop stop = ExpectStop([&] { Secret(c.entry); });
    EXPECT_EQ(stop.status(), 1);
    EXPECT_EQ(LogText(), "\n" + c.message + "\n");
    EXPECT_EQ(LogText().find("SECRET-VALUE"), std::string::npos);
  }
}

// The development secrets shipped for the example building and the tests have the forms that
// the key tables, the trailers and the PDF reports expect.
TEST_F(SecretsFile, ShippedDevelopmentSecretsHaveTheirForms) {
  library_testing::UseShippedSecrets();
  // Accepts the characters from blank to tilde. The loop uses unsigned char so that a byte above
  // 0x7f counts as large and not as negative where char is signed.
  const auto printable = [](const std::string& s) {
    for (unsigned char c : s)
      if (c < 0x20 || c > 0x7e) return false;
    return true;
  };
  const std::string& head = Secret(secret_entry::kKeyHead);
  EXPECT_EQ(head.size(), 32u);
  EXPECT_EQ(head.find_first_not_of("0123456789abcdef"), std::string::npos);
  struct Sized {
    std::string entry;
    size_t length;
  };
  // The key table test expects these same lengths for the list entries, so a shipped text of
  // another length has to be changed in both places.
  const Sized sized[] = {
      {"integrity-chain", 10}, {"certificate-gate", 10}, {"pdf-owner-password", 148},
      {"osmit-1", 2803},       {"osmit-2", 2420},        {"osmit-3", 2460},
      {"osmit-4", 2495},       {"osmit-5", 2603},        {"certan-1", 2562},
      {"certan-2", 2374},      {"certan-3", 2447},       {"certan-4", 2221},
      {"certan-5", 2460},      {"tolv-2", 2040},         {"tolv-3", 2363},
      {"tolv-4", 2671},        {"tolv-5", 2784},         {"tolv-6", 2546},
      {"tolv-7", 2139},
  };
  for (const Sized& s : sized) {
    // A failure prints the two lengths and the entry's name, but not the text.
    EXPECT_EQ(Secret(s.entry).size(), s.length) << s.entry;
    EXPECT_TRUE(printable(Secret(s.entry))) << s.entry;
  }
  // Both have 10 characters, and the pair below 2460 each, so the lengths alone would not show one
  // text standing in for the other.
  EXPECT_FALSE(Secret(secret_entry::kIntegrityChain) == Secret(secret_entry::kCertificateGate));
  EXPECT_FALSE(Secret("osmit-3") == Secret("certan-5"));
  EXPECT_TRUE(printable(Secret(secret_entry::kPdfAuthor)));
}

}  // namespace
