// The fixed pieces of the data reflection page: its head with the style sheet, its end, and the
// openings of its tables. The page declares no character set: its text is single-byte, and the
// spacers hold the non-wrapping space of the Western single-byte code page (0xA0).
#include <charconv>

#include "reports/dataref_table.h"

namespace dataref {

// Two tab characters and a line end: how nearly every line of the page's frame ends.
#define DR_PAGE_TABS "\t\t\n"

// Opens a table without an anchor, so no link can jump to it by name; AppendTableStart is the form
// for a table that is a link target. The view is over a string literal and stays valid for the
// whole run. The table tag is left open: rows and the end tag have to follow. When editing the
// spacer, close the literal before a digit or a letter from A to F, because a hex escape takes in
// every hex digit after it.
std::string_view SmallTableStart() {
  // 23 non-wrapping spaces (0xA0 in the page's single-byte text) and one blank.
  return "<p class=MsoNormal><span style='font-size:10.0pt;mso-bidi-font-size:12.0pt;" DR_PAGE_TABS
         "font-family:Arial'><span style='mso-tab-count:2'>"
         "\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0"
         " </span><o:p></o:p></span></p>" DR_PAGE_TABS
         DR_PAGE_TABS
         "<table class=MsoNormalTable border=0 cellspacing=0 cellpadding=0" DR_PAGE_TABS
         " style='border-collapse:collapse;mso-yfti-tbllook:191;mso-padding-alt:0cm 5.4pt 0cm 5.4pt'>" DR_PAGE_TABS;
}

// Writes a spacer, an anchor named after the position and an open table tag to the end of the
// text. Position 12 gives the name ref12, and a link to this table has to use exactly that name.
// The anchor's tag is split around the number, so the three steps below must stay in this order.
void AppendTableStart(TextBuilder& out, int position) {
  // 59 non-wrapping spaces and one blank, then the anchor and the table's start tag.
  out.Append("<p class=MsoNormal><span style='font-size:10.0pt;mso-bidi-font-size:12.0pt;" DR_PAGE_TABS
             "font-family:Arial'><span style='mso-tab-count:5'>"
             "\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0"
             "\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0"
             "\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0"
             " </span><o:p></o:p></span></p>" DR_PAGE_TABS
             DR_PAGE_TABS
             "<a name=\"ref");
  // Sixteen characters hold any 32-bit int, whose longest text, -2147483648, has eleven.
  char* at = out.Room(16);
  // The conversion ignores the locale, so no digit grouping can get into the name, and it writes
  // no terminating zero. It returns the end of what it wrote: for 305 that is three characters
  // past the start, and the text grows by just those.
  out.Advance(std::to_chars(at, at + 16, position).ptr);
  // Closes the quote opened before the number and ends the empty anchor, so that a jump lands
  // right above the table. The table tag matches the one in SmallTableStart; change both together
  // to keep the two kinds of table alike.
  out.Append("\"></a>\n"
             "<table class=MsoNormalTable border=0 cellspacing=0 cellpadding=0" DR_PAGE_TABS
             " style='border-collapse:collapse;mso-yfti-tbllook:191;mso-padding-alt:0cm 5.4pt 0cm 5.4pt'>" DR_PAGE_TABS);
}

// Closes the body and the document. PageHead stops after the head, so the body's start tag belongs
// to the text written between the two.
std::string_view PageEnd() { return "</body>\n</html>\n"; }

// A macro rather than a constant, because only literals are joined to their neighbours at compile
// time.
#define DR_T "\t"
std::string_view PageHead() {
  return "<html>\n"
         "\n"
         "<head>\n"
         "<style>\n"
         "<!--\n"
         " /* Font Definitions */\n"
         "@font-face\n"
         DR_T "{font-family:TimesNewRoman;\n"
         DR_T "panose-1:0 0 0 0 0 0 0 0 0 0;\n"
         DR_T "mso-font-charset:0;\n"
         DR_T "mso-generic-font-family:auto;\n"
         DR_T "mso-font-format:other;\n"
         DR_T "mso-font-pitch:auto;\n"
         DR_T "mso-font-signature:3 0 0 0 1 0;}\n"
         " /* Style Definitions */\n"
         "p.MsoNormal, li.MsoNormal, div.MsoNormal\n"
         DR_T "{mso-style-parent:\"\";\n"
         DR_T "margin:0cm;\n"
         DR_T "margin-bottom:.0001pt;\n"
         DR_T "mso-pagination:widow-orphan;\n"
         DR_T "font-size:12.0pt;\n"
         DR_T "font-family:\"Times New Roman\";\n"
         DR_T "mso-fareast-font-family:\"Times New Roman\";}\n"
         "h1\n"
         DR_T "{mso-style-next:Normal;\n"
         DR_T "margin:0cm;\n"
         DR_T "margin-bottom:.0001pt;\n"
         DR_T "mso-pagination:widow-orphan;\n"
         DR_T "page-break-after:avoid;\n"
         DR_T "mso-outline-level:1;\n"
         DR_T "font-size:10.0pt;\n"
         DR_T "mso-bidi-font-size:12.0pt;\n"
         DR_T "font-family:Arial;\n"
         DR_T "mso-font-kerning:0pt;}\n"
         "p.MsoTitle, li.MsoTitle, div.MsoTitle\n"
         DR_T "{margin:0cm;\n"
         DR_T "margin-bottom:.0001pt;\n"
         DR_T "text-align:center;\n"
         DR_T "mso-pagination:widow-orphan;\n"
         DR_T "font-size:14.0pt;\n"
         DR_T "mso-bidi-font-size:12.0pt;\n"
         DR_T "font-family:Arial;\n"
         DR_T "mso-fareast-font-family:\"Times New Roman\";\n"
         DR_T "font-weight:bold;}\n"
         "p.Numbered, li.Numbered, div.Numbered\n"
         DR_T "{mso-style-name:Numbered;\n"
         DR_T "mso-style-update:auto;\n"
         DR_T "margin-top:0cm;\n"
         DR_T "margin-right:0cm;\n"
         DR_T "margin-bottom:4.0pt;\n"
         DR_T "margin-left:18.0pt;\n"
         DR_T "text-indent:-18.0pt;\n"
         DR_T "mso-pagination:none;\n"
         DR_T "mso-list:l0 level1 lfo1;\n"
         DR_T "mso-layout-grid-align:none;\n"
         DR_T "punctuation-wrap:simple;\n"
         DR_T "text-autospace:none;\n"
         DR_T "font-size:12.0pt;\n"
         DR_T "mso-bidi-font-size:10.0pt;\n"
         DR_T "font-family:\"Times New Roman\";\n"
         DR_T "mso-fareast-font-family:\"Times New Roman\";\n"
         DR_T "color:black;}\n"
         "@page Section1\n"
         DR_T "{size:595.3pt 841.9pt;\n"
         DR_T "margin:2.0cm 2.0cm 2.0cm 2.0cm;\n"
         DR_T "mso-header-margin:35.45pt;\n"
         DR_T "mso-footer-margin:35.45pt;\n"
         DR_T "mso-paper-source:0;}\n"
         "div.Section1\n"
         DR_T "{page:Section1;}\n"
         " /* List Definitions */\n"
         "@list l0\n"
         DR_T "{mso-list-id:609362443;\n"
         DR_T "mso-list-type:simple;\n"
         DR_T "mso-list-template-ids:-2136304350;}\n"
         "@list l0:level1\n"
         DR_T "{mso-level-style-link:Numbered;\n"
         DR_T "mso-level-text:\"%1\\. \";\n"
         DR_T "mso-level-tab-stop:none;\n"
         DR_T "mso-level-number-position:left;\n"
         DR_T "mso-level-legacy:yes;\n"
         DR_T "mso-level-legacy-indent:18.0pt;\n"
         DR_T "mso-level-legacy-space:0cm;\n"
         DR_T "margin-left:18.0pt;\n"
         DR_T "text-indent:-18.0pt;\n"
         DR_T "font-family:TimesNewRoman;}\n"
         "ol\n"
         DR_T "{margin-bottom:0cm;}\n"
         "ul\n"
         DR_T "{margin-bottom:0cm;}\n"
         "-->\n"
         "</style>\n"
         "</head>\n";
}
#undef DR_T
#undef DR_PAGE_TABS

}  // namespace dataref
