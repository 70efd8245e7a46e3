// The rows of the data reflection reports. The table writers tell a table's rows once, as
// label, value, comment and the object a value names; a Table writes them in its report's form.
// Every row is written at the table's nesting level, which sets its leading marker fields: ">"
// before a title row and "." before the other rows, one for each level.
//
// A value that holds a comma, a double quote or a line end is quoted as RFC 4180 does, so that
// the names and texts of the input, the business types with their commas and the values that end
// in a line end of their own (the date, the metering corrections) each stay in one cell. Labels,
// titles and comments are the report's own texts, none of which holds such a character; they
// are written as they stand.
#pragma once

#include <string>
#include <string_view>

#include "core/textfile.h"

class KeywordValue;

namespace dataref {

enum class Form { Csv };

// The comment of a row that has none.
inline constexpr std::string_view kBlank = " ";
// The link index of a value that names no object.
inline constexpr int kNoLink = -1;

class Table {
 public:
  Table(Form form, TextBuilder& out, int level) : form_(form), out_(out), level_(level) {}
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  Form GetForm() const { return form_; }
  int Level() const { return level_; }

  // The title row of an object table: i, "/", n and the kind text ("2/3 Zone").
  void Title(int i, int n, std::string_view kind);
  // A title row with a fixed title (the general and rating tables).
  void TitleText(std::string_view title);
  // A section heading inside a table.
  void Subtitle(std::string_view heading);

  // A data row. The link is the store position of the object that the value names, kNoLink for
  // none; the CSV form shows no links.
  void Row(std::string_view label, std::string_view value, std::string_view comment = kBlank, int link = kNoLink);
  // A data row whose value is the keyword's stored text.
  void Row(std::string_view label, const KeywordValue& value, std::string_view comment = kBlank, int link = kNoLink);
  // A row whose value is a number in the engine's number text (six significant digits).
  void NumberRow(std::string_view label, double value, std::string_view comment = kBlank);

  // The object summary's title row and rows: label, count, area text, comment.
  void SummaryTitle();
  void SummaryRow(std::string_view label, int count, std::string_view area, std::string_view comment);

  // The separator between groups of the general tables: a line of one blank.
  void PlainLine();
  // A line written as it stands (the Jersey note, the empty line after each table).
  void Raw(std::string_view text) { out_.Append(text); }

  // A value composed of several pieces (a count and a name, a share and a collector): the text
  // is built here and handed to Row, until the next call of Compose.
  std::string& Compose() {
    compose_.clear();
    return compose_;
  }

 private:
  void Markers(char marker);  // the marker and a comma, level times
  void Field(std::string_view text);  // a value, quoted where it needs it
  void Plain(std::string_view text);  // a text of the report's own
  void Copied(std::string_view text); // text without a line end, as it stands
  void TitleRow(std::string_view title);

  const Form form_;
  TextBuilder& out_;
  const int level_;
  std::string text_;     // a keyword's stored text or a title, as a row writes it
  std::string compose_;  // see Compose
};

}  // namespace dataref
