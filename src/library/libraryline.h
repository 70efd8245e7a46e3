// Reading the fields of one library record line, as formatted stream input reads them: fields
// are separated by runs of blanks or tabs, and each read starts where the previous one ended.
// The defaults loader and the table loader share these rules.
#pragma once

#include <string>
#include <string_view>

class LibraryLineReader {
 public:
  explicit LibraryLineReader(std::string_view line) : rest_(line) {}

  // An integer (optional sign, digits) at the next field's start; the read stops after its
  // digits. False, and nothing consumed, when there is none or it does not fit an int.
  bool ReadInt(int& value);
  // A number in the form stream input of a double reads it (optional sign, digits, "." as
  // decimal point, optional exponent); the read stops after the number.
  bool ReadNumber(double& value);
  // A word: the next run of characters other than blanks and tabs.
  bool ReadWord(std::string_view& word);
  // A quoted text read word by word up to the first word that ends in a double quote (a first
  // word that is a lone quote opens the text and does not close it); the words are joined by
  // single blanks, without the first character of the first word and the closing quote.
  // False when the line ends before the closing word.
  bool ReadQuotedText(std::string& text);
  // The same without a copy where it can: a text of one word is given as a view of the line;
  // a text of several words is joined into `joined` and the view shows that.
  bool ReadQuotedText(std::string_view& text, std::string& joined);

  // What is left of the line after the fields read so far.
  std::string_view Rest() const { return rest_; }

 private:
  void SkipBlanks();
  std::string_view rest_;
};

// True for the characters that separate the fields of a library line.
inline bool IsFieldSeparator(char c) { return c == ' ' || c == '\t'; }
