// One line of a building input file, with the fields that the input reader fills.
#pragma once

#include <string>
#include <string_view>

// Line kinds, as the input reader classifies lines.
enum LineKind : int {
  kBlankOrComment = 0,
  kContent = 1,
  kContentWithComment = 2,
  kHeader = 3,
  kEnd = 4,
  kKeyword = 5,
  kContinuation = 6,
  kLibraryEntry = 7,
  kSyntaxError = -1,
};

struct SLINE {
  int kind = 0;
  std::string raw;         // the line as read, without its line end
  std::string listing;     // what the listing and error files show for the line
  std::string content;     // the part before a comment, or the whole line
  std::string objectName = " ";
  std::string className = " ";
  std::string keyword = " ";
  std::string value = " ";
  int status = 0;          // 0, or -1 when the line breaks the grammar

  SLINE() = default;
  explicit SLINE(std::string_view line) : raw(line), listing(line), content(line) {}

  // The line operations of the input reader.
  void pComments();
  void pLibrary();
  bool ObjEnd() const;
  void pObj();
  bool pKey();
  bool cKey();
  static bool LibFind(const std::string& entryName, const char* ignored);
};
