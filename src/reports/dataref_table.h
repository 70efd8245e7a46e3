// The rows of the data reflection reports, in their two forms: a line of the comma-separated
// report ("_dr.csv") or a block of the web page ("_dr.htm"). The table writers tell a table's rows
// once, as label, value, comment and the object a value names; a Table writes them in its
// report's form. Every row is written at the table's nesting level, which sets its leading
// marker cells: ">" before a title row and "." before the other rows, one for each level, in a
// CSV field of its own or in a cell of the page.
//
// The texts that come from the input stand in the value cells, and are made safe for their
// form: a CSV value that holds a comma, a double quote or a line end is quoted as RFC 4180 does,
// so that the names and texts of the input, the business types with their commas and the values
// that end in a line end of their own (the date, the metering corrections) each stay in one
// cell; a value of the page has "&", "<", ">" and '"' written as character references, so that
// no text of the input can change the page's structure. Labels, titles and comments are the
// report's own texts (none of which holds a comma, a double quote or a line end) and are written
// as they stand.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/textfile.h"
#include "reports/figure_texts.h"

class KeywordValue;

namespace dataref {

enum class Form { Csv, Html };

// The comment of a row that has none.
inline constexpr std::string_view kBlank = " ";
// The link index of a value that names no object.
inline constexpr int kNoLink = -1;

// Store positions of the objects that enclose a nested table of the page: element j - 1 holds
// the object at level j (the HVAC system or hot-water generator, the zone, the envelope element,
// the door or window).
using Ancestors = std::array<int, 5>;

class Table {
 public:
  Table(Form form, TextBuilder& out, int level)
      : form_(form),
        out_(out),
        level_(level),
        rowMarkers_(2 * static_cast<size_t>(level > 0 ? level : 0)),
        figures_(reports::SharedFigureTexts()) {}
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  Form GetForm() const { return form_; }
  bool Html() const { return form_ == Form::Html; }
  int Level() const { return level_; }

  // The title row of an object table: i, "/", n and the kind text ("2/3 Zone"). In the page the
  // title text ends in a line feed of its own, which stands inside the title cell.
  void Title(int i, int n, std::string_view kind);
  // A title row with a fixed title (the general and rating tables).
  void TitleText(std::string_view title);
  // The page's title row of a nested table: a marker cell linked to the table of each enclosing
  // object, outermost first, then the table's own; shaded silver down to the zones' level.
  void NestedTitle(const Ancestors& ancestors, int i, int n, std::string_view kind);
  // The same with the whole title text, its line feed included.
  void NestedTitleText(const Ancestors& ancestors, std::string_view title);
  // A section heading inside a table (the page puts a row of empty cells before it).
  void Subtitle(std::string_view heading);

  // A data row. A link of 0 or more makes the page's value a link to the table of the object at
  // that store position; the CSV form shows no links.
  void Row(std::string_view label, std::string_view value, std::string_view comment = kBlank, int link = kNoLink);
  // A data row whose value is the keyword's stored text.
  void Row(std::string_view label, const KeywordValue& value, std::string_view comment = kBlank, int link = kNoLink);
  // A row whose value is a number in the engine's number text (six significant digits).
  void NumberRow(std::string_view label, double value, std::string_view comment = kBlank, int link = kNoLink);

  // The object summary's title row and rows: label, count, area text, comment.
  void SummaryTitle();
  void SummaryRow(std::string_view label, int count, std::string_view area, std::string_view comment);

  // The separator between groups of the general tables: a line of one blank in the CSV file, a
  // row of four empty cells in the page.
  void PlainLine();
  // The two lines that close a table of the page; nothing in the CSV file.
  void Close();
  // A line or a piece of the page's frame written as it stands (the Jersey note, the empty line
  // after each table, the opening of a table).
  void Raw(std::string_view text) { out_.Append(text); }

  // A value composed of several pieces (a count and a name, a share and a collector): the text
  // is built here and handed to Row, until the next call of Compose.
  std::string& Compose() {
    compose_.clear();
    return compose_;
  }

 private:
  void Markers(char marker);           // CSV: the marker and a comma, level times
  // CSV: a data row whose value needs no quotes, and one whose value may.
  void LineOf(std::string_view label, std::string_view value, std::string_view comment);
  void QuotedLine(std::string_view label, std::string_view value, std::string_view comment);
  void NumberLine(std::string_view label, double value, std::string_view comment);
  // CSV: the same piece by piece, for a line too long for one piece of room.
  [[gnu::noinline]] void SlowLine(std::string_view label, std::string_view value, std::string_view comment);
  void Field(std::string_view text);   // a CSV value, quoted where it needs it
  void Plain(std::string_view text);   // a text of the report's own
  void Copied(std::string_view text);  // text without a line end, as it stands
  void TitleRow(std::string_view title);
  void HtmlText(std::string_view text);  // a value of the page, with its references
  void HtmlMarkerCells(std::string_view markerLine);
  void HtmlHeaderCell(std::string_view heading, bool silver);
  void HtmlBodyCell(std::string_view text);
  void HtmlTitle(std::string_view title, const Ancestors* ancestors, bool silver);
  void HtmlRow(std::string_view label, std::string_view value, std::string_view comment, int link);

  const Form form_;
  TextBuilder& out_;
  const int level_;
  const size_t rowMarkers_;  // the bytes of a data row's marker fields
  reports::FigureTexts& figures_;
  std::string text_;     // a keyword's stored text or a title, as a row writes it
  std::string compose_;  // see Compose
};

// The fixed pieces of the page: its head with the style sheet, its end, and the opening of an
// object table with the anchor "ref" and the object's store position, which the page's links
// point to.
std::string_view PageHead();
std::string_view PageEnd();
void AppendTableStart(TextBuilder& out, int position);
// The spacer paragraph and table start that open the summary and rating tables.
std::string_view SmallTableStart();

}  // namespace dataref
