// What every input file written for a sibling tool shares: the text assembled whole in memory
// from the file head, blocks in the input language's block syntax and the texts the caller hands
// in; the file written in its on-disk form in one piece; and the digest file beside it, the keyed
// MD5 of the key and the very bytes written.
#pragma once

#include <deque>
#include <string>
#include <string_view>

class PROJECTDefaults;
class PROJECTTables;

namespace writers {

// The product name that the files give as their engine and as the name of their run blocks.
inline constexpr std::string_view kEngineName = "TOLV";

// The text of a sibling-tool file as it is assembled: every line ended by a line feed (the file
// writer makes CR LF of them). A key line is its fixed literal (two blanks, the key, the blanks
// that put "=" in its block's column, "= ") followed at once by the value.
class BlockText {
 public:
  BlockText() { text_.reserve(4096); }

  // The header line of a block: the name in double quotes, " = " and the type.
  void Header(std::string_view name, std::string_view type);
  // A whole line as given.
  void Line(std::string_view line) {
    text_.append(line);
    text_ += '\n';
  }
  // The closing line of a block.
  void Close() { Line("  .."); }
  // A key line whose value is a text written as it stands (a stored text, a code text).
  void Key(std::string_view literal, std::string_view value);
  // A key line whose value is a number in the default number format (six significant digits).
  void Number(std::string_view literal, double x);
  // A key line whose value is the number rounded to n decimals, then in the default format.
  void Decimals(std::string_view literal, double x, int n);
  // A key line whose value is a whole number.
  void Whole(std::string_view literal, long long n);
  // A key line whose value is a name between double quotes.
  void Quoted(std::string_view literal, std::string_view name);
  // Text appended as it stands (another block's text, a caller's text).
  void Append(std::string_view text) { text_.append(text); }

  const std::string& Text() const { return text_; }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// The four lines that open a sibling-tool file: "$ ", the title line as given (a trailing blank
// kept), "$ Created on " followed by the local time text, which ends its own line, and "$ ".
std::string FileHead(std::string_view title);

// The digest file beside a sibling-tool file: its name with the last four characters (".inp")
// replaced by "_inpkey.txt".
std::string DigestFileName(const std::string& path);

// The digest key of a tool: the third text of its key list. A list without one (a key table
// that was never filled) stops the run naming the tool, never a key.
const std::string& DigestKey(const std::deque<std::string>& list, std::string_view tool);

// Writes the assembled text (line feeds only) as the file at `path` in its on-disk form, a
// carriage return before every line feed, then the digest file beside it: the 32 lower-case
// hexadecimal characters of the MD5 of the key followed by those very bytes, with no line end.
// A file that does not open ends the run with "Could not open file <path>", a write or close
// that fails with "ERROR: Could not write file <path>" (the short file removed), exit status 1
// either way; an earlier digest file beside a file that failed so is removed too, so that none
// stands beside a short or missing file.
void WriteSignedFile(const std::string& path, std::string_view text, const std::string& key);

// A library value that a signed file shows: a name that the library lacks, or a cell beyond its
// table, stops the run with "ERROR: Missing library value <name>" and exit status 1 while the
// text is still in memory, before any file is touched, so that no -5555 reaches a signed file.
double RequiredTableValue(const PROJECTTables& tables, std::string_view name, int row, int column);
double RequiredDefault(const PROJECTDefaults& defaults, std::string_view name);

// A figure per square metre of the building-level lines; 0 for a building without floor area,
// which has no such figure.
inline double PerArea(double x, double area) { return area == 0.0 ? 0.0 : x / area; }

}  // namespace writers
