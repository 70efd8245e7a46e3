// The grammar of the input language as the reader applies it: comments, quotes, header, keyword,
// end and library-entry lines, lists over several lines, and the object structure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/boc.h"
#include "core/line_scan.h"
#include "core/textfile.h"
#include "load_support.h"

using testing_support::kGeneral;
using testing_support::Loaded;
using testing_support::LoadText;
using testing_support::QuietLog;

namespace {

using Codes = std::vector<std::string>;

// An input text (after the general object's three lines), the errors it gives as "line:code"
// with lines counted in the whole file, and, for inputs that load, one keyword text to check.
struct GrammarCase {
  const char* what;
  std::string body;
  Codes errors;
  int object = -1;  // store position of the object to check, -1 for none
  const char* keyword = "";
  const char* text = "";
};

TEST(InputGrammar, LinesAsTheReaderReadsThem) {
  const GrammarCase cases[] = {
      // Comments and quotes.
      {"comment right after a value", "\"R\" = ROOM\n   AREA = 5$ note\n   ..\n", {}, 1, "AREA", "5"},
      {"comment after a blank", "\"R\" = ROOM\n   AREA = 5 $ note\n   ..\n", {}, 1, "AREA", "5"},
      {"dollar inside quotes is text", "\"R\" = ROOM\n   AREA = 1\n   NOTE = \"a $ b\" $ c\n   ..\n", {}, 1, "NOTE",
       "\"a $ b\""},
      {"quote never closed", "\"R\" = ROOM\n   AREA = 1\n   NOTE = \"open\n   ..\n", {"6:-1"}},
      {"object name may hold a dollar", "\"R$1\" = ROOM\n   AREA = 1\n   ..\n", {}, 1, "AREA", "1"},
      // Keyword lines.
      {"no blank before the equals sign", "\"R\" = ROOM\n   AREA= 1\n   ..\n", {"5:-1"}},
      {"only blanks after the equals sign", "\"R\" = ROOM\n   AREA =   \n   ..\n", {"5:-1"}},
      {"no blank after the equals sign", "\"R\" = ROOM\n   AREA =7\n   ..\n", {}, 1, "AREA", "7"},
      {"word between keyword and equals sign", "\"R\" = ROOM\n   AREA m2 = 8\n   ..\n", {}, 1, "AREA", "8"},
      {"trailing blanks never reach a value", "\"R\" = ROOM\n   AREA = 12   \n   ..\n", {}, 1, "AREA", "12"},
      {"keyword in the first column", "\"R\" = ROOM\nAREA = 3\n   ..\n", {}, 1, "AREA", "3"},
      {"indented header", "   \"R\" = ROOM\n   AREA = 3\n   ..\n", {}, 1, "AREA", "3"},
      // Lists over several lines.
      {"list closed on its line despite trailing blanks", "\"R\" = ROOM\n   AREA = 1\n   LOADS = ( 1, 2 )   \n   ..\n",
       {}, 1, "LOADS", "( 1, 2 )"},
      {"list continued on an indented line",
       "\"R\" = ROOM\n   AREA = 1\n   LOADS = ( 1, 2,\n        3, 4 )\n   ..\n", {}, 1, "LOADS", "( 1, 2, 3, 4 )"},
      {"list continued over three lines",
       "\"R\" = ROOM\n   AREA = 1\n   LOADS = ( 1,\n  2,\n  3 )  $ done\n   ..\n", {}, 1, "LOADS", "( 1, 2, 3 )"},
      {"lone closing bracket", "\"R\" = ROOM\n   AREA = 1\n   LOADS = ( 1, 2,\n   )\n   ..\n", {"7:-1"}},
      {"comment line ends the list early",
       "\"R\" = ROOM\n   AREA = 1\n   LOADS = ( 1, 2,\n$ a comment\n      3 )\n   ..\n", {"8:-1"}},
      {"list left open by an end line", "\"R\" = ROOM\n   AREA = 1\n   LOADS = ( 1, 2,\n   ..\n", {}, 1, "LOADS",
       "( 1, 2,"},
      // Header lines.
      {"header name with a blank", "\"Zone 1\" = ROOM\n   AREA = 1\n   ..\n", {}, -1},
      {"header without blanks around the equals sign", "\"Zone 1\"=ROOM\n   AREA = 1\n   ..\n", {}, -1},
      {"header without quotes", "Zone = ROOM\n   AREA = 1\n   ..\n", {"4:-1"}},
      {"header with one quote", "\"Zone = ROOM\n   AREA = 1\n   ..\n", {"4:-1", "5:-1"}},
      {"header without a class", "\"Zone\" =   \n   AREA = 1\n   ..\n", {"4:-1"}},
      // End lines.
      {"indented end line with text after it", "\"R\" = ROOM\n   AREA = 1\n .. end of room\n", {}, 1, "AREA", "1"},
      {"end line in the first column", "\"R\" = ROOM\n   AREA = 1\n..\n   ..\n", {"6:-1"}},
      {"two end lines in a row", "\"R\" = ROOM\n   AREA = 1\n   ..\n   ..\n", {"7:-1"}},
      // Blank lines, blanks-only lines and tabs.
      {"empty line", "\"R\" = ROOM\n\n   AREA = 1\n   ..\n", {}, 1, "AREA", "1"},
      {"line of blanks only", "\"R\" = ROOM\n   AREA = 1\n    \n   ..\n", {"6:-1"}},
      {"tab before a comment is content", "\"R\" = ROOM\n   AREA = 1\n\t$ note\n   ..\n", {"6:-1"}},
      {"keyword indented with a tab", "\"R\" = ROOM\n   AREA = 1\n\tHEIGHT = 2\n   ..\n", {"6:-4"}},
      // Library entries.
      {"library entry between objects", "LIBRARY-ENTRY = \"lib\"\n\"R\" = ROOM\n   AREA = 1\n   ..\n", {}, 1, "AREA", "1"},
      {"library entry without an equals sign", "LIBRARY-ENTRY \"lib\"\n\"R\" = ROOM\n   AREA = 1\n   ..\n", {}, 1,
       "AREA", "1"},
      {"library entry without its quotes", "\"R\" = ROOM\n   AREA = 1\n   LIBRARY-ENTRY = lib\n   ..\n", {"6:-1"}},
      {"library entry ends the object's keywords",
       "\"R\" = ROOM\n   AREA = 1\n   LIBRARY-ENTRY = \"lib\"\n   COLOUR = RED\n   HEIGHT = 99\n   ..\n", {}, 1,
       "HEIGHT", "3"},
      {"a lone LIBRARY-ENTRY word is a keyword line", "\"R\" = ROOM\n   AREA = 1\n   LIBRARY-ENTRY\n   ..\n", {"6:-1"}},
      // Object structure.
      {"missing end line joins the next header to the object",
       "\"R\" = ROOM\n   AREA = 1\n\"S\" = ROOM\n   AREA = 2\n   ..\n", {"6:-4"}},
      {"unknown class: one error, none for its keywords",
       "\"X\" = LABORATORY\n   COLOUR = RED\n   AREA = 99999\n   ..\n\"R\" = ROOM\n   AREA = 1\n   ..\n", {"4:-3"}},
      {"keyword given twice keeps its first value", "\"R\" = ROOM\n   AREA = 1\n   AREA = 2\n   ..\n", {}, 1, "AREA",
       "1"},
      {"second occurrence is still tested", "\"R\" = ROOM\n   AREA = 1\n   AREA = 2000\n   ..\n", {"6:-5"}},
      {"last object without an end line", "\"R\" = ROOM\n   AREA = 6", {}, 1, "AREA", "6"},
  };
  for (const GrammarCase& c : cases) {
    SCOPED_TRACE(c.what);
    QuietLog log;
    Loaded l = LoadText(log, kGeneral + c.body);
    EXPECT_EQ(l.ErrorCodes(), c.errors);
    EXPECT_EQ(l.stopped, !c.errors.empty());
    if (c.object >= 0 && !l.stopped) {
      EXPECT_EQ(l.store->Vtext(c.object, c.keyword), c.text);
    }
  }
}

// The comment rule, character by character: quotes pair from the first character on, and the
// first "$" outside a pair starts the comment; a quote left open is a syntax error. Every line of
// up to eight characters from quotes, dollars, a letter and a blank is read as that rule says.
TEST(InputGrammar, CommentsFollowThePairingOfQuotesOnEveryShortLine) {
  const char alphabet[] = {'"', '$', 'a', ' '};
  for (size_t length = 1; length <= 8; ++length) {
    size_t combinations = 1;
    for (size_t k = 0; k < length; ++k) combinations *= 4;
    for (size_t code = 0; code < combinations; ++code) {
      std::string text;
      for (size_t k = 0, c = code; k < length; ++k, c /= 4) text += alphabet[c % 4];
      // The rule as stated, for a line whose first non-blank character is not a "$".
      const size_t first = text.find_first_not_of(' ');
      if (first == std::string::npos || text[first] == '$') continue;
      int kind = kContent;
      size_t contentSize = text.size();
      bool quoted = false;
      for (size_t i = 0; i < text.size() && kind == kContent; ++i) {
        if (text[i] == '"') {
          quoted = !quoted;
        } else if (text[i] == '$' && !quoted) {
          kind = kContentWithComment;
          contentSize = i;
        }
      }
      if (kind == kContent && quoted) kind = kSyntaxError;
      SLINE line(text);
      line.pComments();
      ASSERT_EQ(line.kind, kind) << "<" << text << ">";
      if (kind == kContentWithComment) {
        ASSERT_EQ(line.Content(), text.substr(0, contentSize)) << "<" << text << ">";
      }
      ASSERT_EQ(line.status, kind == kSyntaxError ? -1 : 0) << "<" << text << ">";
    }
  }
}

// The one-scan readings of a plain keyword or end line and of a plain content line (a header's)
// against the line operations one after another, on every line of up to six characters from
// blanks, a keyword letter, "=", parentheses, dollars, quotes, dots and an "L", and on lines as
// input files have them: where a scan takes a line, the operations read it the same way, field for
// field.
TEST(InputGrammar, PlainKeywordLinesReadInOneScanAsTheOperationsReadThem) {
  std::vector<std::string> texts = {"   U-VALUE = 0.26", "   CM = ( 150, 150 )", "   LOADS = ( 1,", "K =  5   ",
                                    "   A = b = c", "\tTAB = 1", "   X Y = 2", "   LIB = 1", "   .. = 3",
                                    "   K = \"q\"", "   K = 5 $ c", "   K =", "   K= 5", "K =\t", "   K = 1\r",
                                    "   LIBRARY-ENTRY = 1", "LIBRARY-ENTRY x = 2", "   LIBRARY-ENTRYX = 1",
                                    "   LIBRARY-ENTRY", "  LIBRARY-ENTRY= 1", "   LENGTH = 5", "   ..",
                                    "..", "   ..   ", "   .. $ c", "   ...", "   .. \"", "   ..\r",
                                    "\"Zone 1\" = ZONE", "\"\" = ROOM   ", "  \"a $ b\" = ROOM",
                                    "\"a\" = ROOM $ c", "LIBRARY-ENTRY \"x\"", "   ", "\"R\"=ROOM",
                                    "\"R\" x = ROOM", "\"R\" x = ROOM = SPACE", "\"R\"x=ROOM", "   K x = 1",
                                    "   K x= 1 = 2", "   K  ==  1"};
  // Lines as the comparison buildings' inputs write them, their keywords padded to a wide column,
  // with a dollar or a quote at every place in turn, and a quote at every pair of places, three
  // quotes at every place after a pair of them (each length around the sixteen bytes that the scan
  // compares at a time).
  // Up to the longest line a scan takes (127 bytes) and past it, the "=" and the value's start on
  // either side of the 64th byte, where a scan's first word ends.
  for (const size_t padding : {0, 7, 8, 9, 20, 23, 24, 25, 40, 41, 42, 43, 44, 45, 60, 76, 91, 92, 93, 100}) {
    const std::string line = "   ELEC-POWER-FACTOR" + std::string(padding, ' ') + " = 0.90 to 0.95";
    texts.push_back(line);
    for (size_t at = 0; at < line.size(); ++at) {
      for (const char mark : {'$', '"'}) {
        std::string marked = line;
        marked[at] = mark;
        texts.push_back(std::move(marked));
      }
      for (size_t second = at + 1; second < line.size(); ++second) {
        std::string quoted = line;
        quoted[at] = '"';
        quoted[second] = '"';
        texts.push_back(quoted);
        if (at == 3 && second == 4) {
          for (size_t third = second + 1; third < line.size(); ++third) {
            std::string three = quoted;
            three[third] = '"';
            texts.push_back(std::move(three));
          }
        }
      }
    }
  }
  // Keywords, blanks and values that end or begin at each place around the 64th byte, and lines
  // whose first 64 bytes are blanks.
  for (size_t size = 55; size <= 66; ++size) {
    texts.push_back("   " + std::string(size, 'K') + " = 5");
    texts.push_back("   " + std::string(size, 'K') + "   =   7 8");
    texts.push_back(std::string(size, ' ') + "K = 1");
    texts.push_back(std::string(size + 6, ' ') + "K" + std::string(size - 50, ' ') + "= 1");
    texts.push_back("   K" + std::string(size, ' ') + "=" + std::string(size - 50, ' ') + "( 1,");
    texts.push_back("   " + std::string(size, '.'));
  }
  const char alphabet[] = {' ', 'K', '=', '(', ')', '$', '"', '.', 'L'};
  constexpr size_t kLetters = sizeof alphabet;
  for (size_t length = 1; length <= 6; ++length) {
    size_t combinations = 1;
    for (size_t k = 0; k < length; ++k) combinations *= kLetters;
    for (size_t code = 0; code < combinations; ++code) {
      std::string text;
      for (size_t k = 0, c = code; k < length; ++k, c /= kLetters) text += alphabet[c % kLetters];
      texts.push_back(std::move(text));
    }
  }
  // Header lines with a quote, a dollar, a blank or an equals sign at every place, around the
  // pieces of sixteen bytes that the scan reads and its longest line.
  for (const size_t nameSize : {1, 12, 13, 14, 28, 29, 60, 110, 116, 117, 118, 125}) {
    const std::string header = "\"" + std::string(nameSize, 'n') + "\" = WINDOW   ";
    texts.push_back(header);
    // A class name that runs to the line's end, of which a header keeps 100 characters.
    texts.push_back("\"" + std::string(nameSize % 9, 'n') + "\" = " + std::string(nameSize, 'C'));
    for (size_t at = 0; at < header.size(); ++at) {
      for (const char mark : {'"', '$', ' ', '='}) {
        std::string marked = header;
        marked[at] = mark;
        texts.push_back(std::move(marked));
      }
    }
  }
  size_t plain = 0;
  size_t ends = 0;
  size_t contents = 0;
  size_t headers = 0;
  for (const std::string& text : texts) {
    SLINE content = SLINE::Viewing(text);
    if (content.ReadPlainContent()) {
      ++contents;
      SLINE line = SLINE::Viewing(text);
      line.pComments();
      ASSERT_EQ(line.kind, kContent) << "<" << text << ">";
      ASSERT_EQ(line.status, 0) << "<" << text << ">";
      line.pLibrary();
      ASSERT_EQ(line.kind, kContent) << "<" << text << ">";
      ASSERT_EQ(line.status, 0) << "<" << text << ">";
      EXPECT_EQ(content.kind, line.kind) << "<" << text << ">";
      EXPECT_EQ(content.status, line.status) << "<" << text << ">";
      EXPECT_EQ(content.Content(), line.Content()) << "<" << text << ">";
      // The header's name and class, where pObj finds them.
      SLINE header = content;
      header.kind = kHeader;
      line.kind = kHeader;
      line.pObj();
      if (header.ReadPlainHeader()) {
        ++headers;
        ASSERT_EQ(line.status, 0) << "<" << text << ">";
        EXPECT_EQ(header.kind, line.kind) << "<" << text << ">";
        EXPECT_EQ(header.status, line.status) << "<" << text << ">";
        EXPECT_EQ(header.Content(), line.Content()) << "<" << text << ">";
        EXPECT_EQ(header.ObjectName(), line.ObjectName()) << "<" << text << ">";
        EXPECT_EQ(header.ClassName(), line.ClassName()) << "<" << text << ">";
        EXPECT_EQ(header.Keyword(), line.Keyword()) << "<" << text << ">";
        EXPECT_EQ(header.Value(), line.Value()) << "<" << text << ">";
      } else {
        // A line the scan takes is either broken for pObj or of the form left to it: something
        // other than blanks between the name's closing quote and the "=".
        const size_t open = text.find('"');
        const size_t close = open == std::string::npos ? open : text.find('"', open + 1);
        const size_t afterName = close == std::string::npos ? close : text.find_first_not_of(' ', close + 1);
        const bool otherForm = afterName != std::string::npos && text[afterName] != '=';
        if (text.size() <= LineScan::kLongest && !otherForm) {
          EXPECT_EQ(line.status, -1) << "<" << text << ">";
        }
        EXPECT_EQ(header.status, 0) << "<" << text << ">";
        EXPECT_EQ(header.ObjectName(), " ") << "<" << text << ">";
      }
    } else {
      ASSERT_EQ(content.kind, 0) << "<" << text << ">";
    }
    SLINE scanned = SLINE::Viewing(text);
    const SLINE::PlainKeyword answer = scanned.ReadPlainKeyword();
    if (answer == SLINE::kNotPlain) {
      ASSERT_EQ(scanned.kind, 0) << "<" << text << ">";
      continue;
    }
    SLINE line = SLINE::Viewing(text);
    line.pComments();
    ASSERT_EQ(line.kind, kContent) << "<" << text << ">";
    line.pLibrary();
    ASSERT_EQ(line.kind, kContent) << "<" << text << ">";
    if (answer == SLINE::kPlainEnd) {
      ++ends;
      ASSERT_TRUE(line.ObjEnd()) << "<" << text << ">";
      EXPECT_EQ(scanned.kind, kEnd) << "<" << text << ">";
      EXPECT_EQ(scanned.status, 0) << "<" << text << ">";
      EXPECT_EQ(scanned.Content(), line.Content()) << "<" << text << ">";
      EXPECT_EQ(scanned.Keyword(), line.Keyword()) << "<" << text << ">";
      EXPECT_EQ(scanned.Value(), line.Value()) << "<" << text << ">";
      continue;
    }
    ++plain;
    ASSERT_FALSE(line.ObjEnd()) << "<" << text << ">";
    line.kind = kKeyword;
    const bool continues = line.pKey();
    ASSERT_EQ(line.status, 0) << "<" << text << ">";
    EXPECT_EQ(scanned.kind, line.kind) << "<" << text << ">";
    EXPECT_EQ(scanned.status, line.status) << "<" << text << ">";
    EXPECT_EQ(scanned.Content(), line.Content()) << "<" << text << ">";
    EXPECT_EQ(scanned.Keyword(), line.Keyword()) << "<" << text << ">";
    EXPECT_EQ(scanned.Value(), line.Value()) << "<" << text << ">";
    EXPECT_EQ(scanned.ObjectName(), line.ObjectName()) << "<" << text << ">";
    EXPECT_EQ(answer == SLINE::kPlainKeywordContinues, continues) << "<" << text << ">";
  }
  EXPECT_GT(plain, 5000u);
  EXPECT_GT(ends, 400u);
  EXPECT_GT(contents, 10000u);
  EXPECT_GT(headers, 1000u);
}

// The reader takes each line from the file's bytes and classifies it as it goes, scanning a line
// of up to 127 bytes once for both: the lines it holds are those that ForEachLine splits the
// text into, each with the kind, status and fields that the grammar's passes give it one after
// another. Inputs of lines of every length around the scan's pieces and its longest line, with
// CR LF and LF ends, a carriage return of their own, a last line with and without its line end.
TEST(InputGrammar, LinesAreTakenFromTheTextAsTheGrammarReadsThem) {
  // The grammar's passes in turn, as the reader applied them before it read lines in one scan.
  const auto general = [](std::vector<SLINE>& lines) {
    bool expectHeader = true, continues = false;
    SLINE* keywordLine = nullptr;
    for (SLINE& l : lines) {
      l.pComments();
      if (l.kind == kContent || l.kind == kContentWithComment) l.pLibrary();
      if (l.kind == kBlankOrComment || l.kind == kLibraryEntry || l.kind == kSyntaxError) {
        continues = false;
      } else if (expectHeader) {
        l.kind = kHeader;
        expectHeader = continues = false;
        l.pObj();
      } else if (l.ObjEnd()) {
        l.kind = kEnd;
        expectHeader = true;
        continues = false;
      } else if (continues) {
        l.kind = kKeyword;
        continues = l.cKey();
        keywordLine->AppendToValue(l.Value());
      } else {
        l.kind = kKeyword;
        continues = l.pKey();
        keywordLine = &l;
      }
    }
  };
  std::vector<std::string> bodies;
  for (size_t width = 0; width <= 140; ++width) {
    const std::string name = "\"" + std::string(width, 'r') + "\" = ROOM";
    const std::string keyword = "   AREA" + std::string(width, ' ') + " = 5";
    const std::string list = "   LOADS = ( 1," + std::string(width, ' ');
    const std::string more = std::string(width % 7 + 1, ' ') + "2 )";
    const std::string comment = "   NOTE" + std::string(width, ' ') + "= \"a $ b\" $ c";
    bodies.push_back(name + "\n" + keyword + "\n" + list + "\n" + more + "\n" + comment + "\n   ..\n");
    bodies.push_back(name + "\r\n" + keyword + "\r\n   ..\r\n" + std::string(width, ' ') + "\r\r\n");
    bodies.push_back(name + "\n" + keyword);
    bodies.push_back(name + "\n" + keyword + "\r");
    // A comment line right after a line, its "$" in the scan's piece that holds the line feed
    // before it; text between the keyword or the name and the "=".
    bodies.push_back(name + "\n$ c\n" + keyword + "\n$ note\n   ..\n$\n\"" + std::string(width, 'r') + "\" x = ROOM\n   AREA x" + std::string(width, ' ') +
                     "= 5\n   ..\n");
  }
  // The lines of a body followed by a long comment line are scanned where more than a scan's
  // reach of text follows them, as the lines of a file's middle are; without it, as its last.
  const std::string tail = "\n$" + std::string(2 * LineScan::kLongest, '-') + "\n";
  std::vector<std::string> inputs;
  for (const std::string& body : bodies) {
    inputs.push_back(body);
    inputs.push_back(body + tail);
  }
  for (const std::string& body : inputs) {
    const std::string input = kGeneral + body;
    QuietLog log;
    Loaded l = LoadText(log, input);
    std::vector<SLINE> expected;
    ForEachLine(input, [&](std::string_view line) { expected.push_back(SLINE(std::string(line))); });
    general(expected);
    const auto& lines = l.store->Lines();
    ASSERT_EQ(lines.size(), expected.size()) << body;
    for (size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE("line " + std::to_string(i + 1) + " of <" + body + ">");
      ASSERT_EQ(lines[i].Raw(), expected[i].Raw());
      EXPECT_EQ(lines[i].kind, expected[i].kind);
      // A line that the grammar finds broken is annotated by the listing when the load stops.
      if (expected[i].status != -1) {
        EXPECT_EQ(lines[i].Listing(), expected[i].Listing());
      }
      EXPECT_EQ(lines[i].Content(), expected[i].Content());
      EXPECT_EQ(lines[i].ObjectName(), expected[i].ObjectName());
      EXPECT_EQ(lines[i].ClassName(), expected[i].ClassName());
      EXPECT_EQ(lines[i].Keyword(), expected[i].Keyword());
      EXPECT_EQ(lines[i].Value(), expected[i].Value());
      // The keyword and value read at once, as the reader reads them, of lines short and long,
      // and of a keyword whose list its continuation lines extend.
      EXPECT_EQ(lines[i].KeywordAndValue().keyword, expected[i].Keyword());
      EXPECT_EQ(lines[i].KeywordAndValue().value, expected[i].Value());
    }
  }
}

TEST(InputGrammar, HeaderNamesAndClasses) {
  const std::pair<const char*, const char*> headers[] = {
      {"\"Zone 1\" = ROOM", "Zone 1"},
      {"\"Zone 1\"=ROOM", "Zone 1"},
      {"\"\" = ROOM", ""},
      {"  \"a = b\" junk = ROOM trailing words", "a = b"},
  };
  for (const auto& [header, name] : headers) {
    QuietLog log;
    Loaded l = LoadText(log, kGeneral + header + "\n   AREA = 1\n   ..\n");
    ASSERT_FALSE(l.stopped) << header;
    EXPECT_EQ(l.store->Object(1).name, name);
    EXPECT_EQ(l.store->Object(1).ClassName(), "ROOM");
    EXPECT_EQ(l.store->Object(1).classNumber, 2);
  }
}

TEST(InputGrammar, LineKindsAndFieldsOfEachLine) {
  QuietLog log;
  Loaded l = LoadText(log, "$ heading\n" + kGeneral +
                               "\"R\" = ROOM $ the room\n"
                               "   LOADS = ( 1,\n"
                               "      2 )\n"
                               "LIBRARY-ENTRY = \"lib\"\n"
                               "   AREA = 4\n"
                               "   ..\n");
  ASSERT_TRUE(l.stopped);  // AREA after the library entry belongs to no object: ROOM lacks AREA
  const auto& lines = l.store->Lines();
  ASSERT_EQ(lines.size(), 10u);
  const int kinds[] = {kBlankOrComment, kHeader, kKeyword, kEnd, kHeader, kKeyword, kContinuation, kLibraryEntry,
                       kKeyword, kEnd};
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].kind, kinds[i]) << "line " << i + 1;
  EXPECT_EQ(lines[4].Content(), "\"R\" = ROOM ");
  EXPECT_EQ(lines[4].ObjectName(), "R");
  EXPECT_EQ(lines[4].ClassName(), "ROOM");
  EXPECT_EQ(lines[4].Keyword(), " ");
  EXPECT_EQ(lines[5].Keyword(), "LOADS");
  EXPECT_EQ(lines[5].Value(), "( 1, 2 )");
  EXPECT_EQ(lines[6].Value(), " 2 )");
  EXPECT_EQ(lines[6].Keyword(), " ");
  EXPECT_EQ(lines[0].ObjectName(), " ");
  EXPECT_EQ(l.ErrorCodes(), (std::vector<std::string>{"0:-11"}));
}

TEST(InputGrammar, AllSyntaxErrorsOfAFileAreReportedTogether) {
  QuietLog log;
  // Error records are made pass by pass: comments, library entries, headers, keyword lines.
  Loaded l = LoadText(log, "\"G\" = GENERAL\n   TITLE = \"x\n   LIBRARY-ENTRY = y\n   T=1\n   ..\nbad header\n   ..\n");
  ASSERT_TRUE(l.stopped);
  EXPECT_EQ(l.ErrorCodes(), (std::vector<std::string>{"2:-1", "3:-1", "6:-1", "4:-1"}));
  // The run stopped before any object was added.
  EXPECT_EQ(l.store->ObjectCount(), 0);
  EXPECT_EQ(LogText().find("Adding Objects"), std::string::npos);
}

TEST(InputGrammar, EmptyInputAddsNoObjectsAndReportsEveryRequiredClass) {
  QuietLog log;
  Loaded l = LoadText(log, "");
  ASSERT_TRUE(l.stopped);
  EXPECT_EQ(l.store->ObjectCount(), 0);
  EXPECT_EQ(l.ErrorCodes(), (std::vector<std::string>{"0:-9", "0:-9"}));
  EXPECT_EQ(l.store->Diagnostics().errors[0].message, "       *** ERROR *** At least 1 GENERAL needed");
  EXPECT_EQ(l.store->Diagnostics().errors[1].message, "       *** ERROR *** At least 1 ROOM needed");
}

TEST(InputGrammar, CrLfAndLfInputsReadAlike) {
  const std::string lf = kGeneral + "\"R\" = ROOM\n   AREA = 5 $ c\n   LOADS = ( 1,\n     2 )\n   ..\n";
  std::string crlf;
  for (char ch : lf) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  QuietLog log;
  Loaded a = LoadText(log, lf, testing_support::ReaderDefs(), "lf.inp");
  Loaded b = LoadText(log, crlf, testing_support::ReaderDefs(), "crlf.inp");
  ASSERT_FALSE(a.stopped);
  ASSERT_FALSE(b.stopped);
  EXPECT_EQ(b.store->Vtext(1, "AREA"), "5");
  EXPECT_EQ(b.store->Vlnum(1, "LOADS"), (std::vector<double>{1, 2}));
  ASSERT_EQ(a.store->Lines().size(), b.store->Lines().size());
  for (size_t i = 0; i < a.store->Lines().size(); ++i) EXPECT_EQ(a.store->Lines()[i].Raw(), b.store->Lines()[i].Raw());
  EXPECT_EQ(a.Listing(), b.Listing());
}

}  // namespace
