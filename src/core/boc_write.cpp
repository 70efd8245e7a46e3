// Writing a store as an input file in the language that the input reader accepts: a comparison
// building assembled in code is written out and loaded again like a user's file.
//
// A comparison file holds tens of thousands of keyword lines, so the text goes straight into the
// file's buffer: each line is the start kept for its keyword ("   KEYWORD<blanks> = ", made once
// per class and slot), the value's text written where it goes (a number by the number text, with
// no string in between) and the line end.
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/boc.h"
#include "core/copy_noting.h"
#include "core/numbertext.h"
#include "core/runlog.h"
#include "core/textfile.h"

namespace {

// Keyword names are padded to this width, so the "=" of every keyword line stands in column 55.
constexpr size_t kKeywordField = 50;

// "   KEYWORD<blanks> = " of a keyword line.
std::string LineStartText(std::string_view keyword) {
  std::string start = "   ";
  start += keyword;
  if (keyword.size() < kKeywordField) start.append(kKeywordField - keyword.size(), ' ');
  start += " = ";
  return start;
}

// The start of a keyword's lines, held with blanks after it up to kRoom bytes: a start no longer
// than that (every keyword but one of more than 58 characters) is copied as a fixed number of
// bytes, in a few moves and with no call.
class LineStart {
 public:
  static constexpr size_t kRoom = 64;

  LineStart() = default;
  explicit LineStart(std::string_view keyword) : text_(LineStartText(keyword)), size_(text_.size()) {
    if (size_ < kRoom) text_.resize(kRoom, ' ');
  }
  std::string_view View() const { return {text_.data(), size_}; }
  bool Short() const { return size_ <= kRoom; }
  // Copies a short start to `at`, which has room for kRoom bytes; returns the end of the start.
  char* CopyShort(char* at) const {
    std::memcpy(at, text_.data(), kRoom);
    return at + size_;
  }

 private:
  std::string text_;
  size_t size_ = 0;
};

// Appends a text that holds no line feed (a keyword line's start, a number text).
void AppendPlain(TextBuilder& out, std::string_view text) {
  if (text.empty()) return;  // whose data may be no pointer at all
  if (text.size() > TextBuilder::kRoomMax) {
    out.Append(text);
    return;
  }
  char* at = out.Room(text.size());
  std::memcpy(at, text.data(), text.size());
  out.Advance(at + text.size());
}

// The number texts written so far, by the number's bits: a comparison building repeats its
// figures (areas, multipliers, pitches, the library's values), and a text found here is copied
// rather than worked out again. Direct-mapped: a number whose entry holds another one is written
// and takes the entry over.
class NumberTexts {
 public:
  NumberTexts() : entries_(kEntries) {}

  // Writes the number text of x at `out`, which has room for kNumberTextMax bytes; returns the
  // end of the text.
  char* Write(char* out, double x) {
    const auto bits = std::bit_cast<uint64_t>(x);
    Entry& e = entries_[static_cast<size_t>((bits * 0x9E3779B97F4A7C15u) >> (64 - kEntryBits))];
    if (e.size == 0 || e.bits != bits) {
      e.bits = bits;
      e.size = static_cast<uint8_t>(WriteNumberText(e.text, x) - e.text);
    }
    std::memcpy(out, e.text, kNumberTextMax);  // the whole entry: a copy of fixed length
    return out + e.size;
  }

 private:
  static constexpr int kEntryBits = 9;
  static constexpr size_t kEntries = size_t{1} << kEntryBits;
  struct Entry {
    uint64_t bits = 0;
    char text[kNumberTextMax] = {};
    uint8_t size = 0;  // 0: no text yet (every number text has a character)
  };
  std::vector<Entry> entries_;
};

// A value's text as KeywordValue::AppendText gives it, written at the builder's end.
struct ValueText {
  TextBuilder& out;
  NumberTexts& numbers;

  void Held(std::string_view text) { out.Append(text); }
  void Number(double x) { out.Advance(numbers.Write(out.Room(kNumberTextMax), x)); }
  void Numbers(std::span<const double> list) {
    AppendPlain(out, "{ ");
    for (size_t k = 0; k < list.size(); ++k) {
      char* at = out.Room(kNumberTextMax + 2);
      if (k > 0) {
        at[0] = ',';
        at[1] = ' ';
        at += 2;
      }
      out.Advance(numbers.Write(at, list[k]));
    }
    AppendPlain(out, " }");
  }
};

// A keyword line, its start, the value's text and the line end, written at the builder's end:
// a number or a short text in one piece of room.
struct KeywordLine {
  ValueText& value;
  const LineStart& start;

  // The longest text written in one piece with a start.
  static constexpr size_t kHeldInOnePiece = TextBuilder::kRoomMax - LineStart::kRoom - 2;

  [[gnu::always_inline]] void Held(std::string_view text) {
    TextBuilder& out = value.out;
    if (start.Short() && text.size() <= kHeldInOnePiece) {
      char* at = start.CopyShort(out.Room(LineStart::kRoom + text.size() + 2));
      // A text with a line feed (which the builder writes as a file's line end) goes the general
      // way, over what was copied.
      if (!CopyNoting(at, text.data(), text.size(), '\n')) {
        out.Advance(out.PutLineEnd(at + text.size()));
        return;
      }
    }
    AppendPlain(out, start.View());
    value.Held(text);
    out.LineEnd();
  }
  [[gnu::always_inline]] void Number(double x) {
    TextBuilder& out = value.out;
    if (start.Short()) {
      char* at = start.CopyShort(out.Room(LineStart::kRoom + kNumberTextMax + 2));
      out.Advance(out.PutLineEnd(value.numbers.Write(at, x)));
      return;
    }
    AppendPlain(out, start.View());
    value.Number(x);
    out.LineEnd();
  }
  void Numbers(std::span<const double> list) {
    AppendPlain(value.out, start.View());
    value.Numbers(list);
    value.out.LineEnd();
  }
};

// The keyword lines of one value: one for each definition of its keyword in the class (none for
// a keyword that the class does not define).
[[gnu::always_inline]] inline void AppendKeywordLines(ValueText& text, const LineStart& start, size_t definitions,
                                                     const KeywordValue& v) {
  KeywordLine line{text, start};
  for (size_t n = definitions; n > 0; --n) v.VisitText(line);
}

// An object's header line, "\"NAME\" = CLASS   ".
void AppendHeaderLine(TextBuilder& out, std::string_view name, std::string_view className) {
  const size_t size = name.size() + className.size() + 8;
  if (size + 2 <= TextBuilder::kRoomMax) {
    // In one piece of room with its line end, unless a name holds a line feed (which the builder
    // writes as a file's line end): that goes the general way, over what was copied.
    char* at = out.Room(size + 2);
    *at++ = '"';
    bool feed = CopyNoting(at, name.data(), name.size(), '\n');
    at += name.size();
    std::memcpy(at, "\" = ", 4);
    at += 4;
    feed |= CopyNoting(at, className.data(), className.size(), '\n');
    at += className.size();
    std::memcpy(at, "   ", 3);
    if (!feed) {
      out.Advance(out.PutLineEnd(at + 3));
      return;
    }
  }
  out.Append("\"");
  out.Append(name);
  out.Append("\" = ");
  out.Append(className);
  AppendPlain(out, "   ");
  out.LineEnd();
}

bool Written(const KeywordValue& v, bool modifiedOnly) { return !modifiedOnly || (v.modified && !v.TextEmpty()); }

// What the writer keeps of a class whose objects it writes: for each slot its place in the order
// of the names, and in that order the start of each keyword's lines and how many are written
// (made when the keyword is first written).
struct ClassLines {
  struct KeywordLines {
    LineStart start;
    size_t definitions = 0;
    bool made = false;
  };
  std::vector<KeywordLines> byRank;
  std::vector<size_t> rank;
  bool prepared = false;

  void Prepare(const KeywordLayout& layout) {
    if (prepared) return;
    byRank.resize(layout.names.size());
    rank.assign(layout.names.size(), 0);
    for (size_t r = 0; r < layout.slotsByName.size(); ++r) rank[static_cast<size_t>(layout.slotsByName[r])] = r;
    prepared = true;
  }
  // The lines of the keyword at that place in the order of the names.
  const KeywordLines& AtRank(const KeywordLayout& layout, size_t r) {
    KeywordLines& lines = byRank[r];
    if (!lines.made) {
      const auto slot = static_cast<size_t>(layout.slotsByName[r]);
      lines.start = LineStart(layout.names[slot]);
      lines.definitions = layout.definitionsOf[slot].size();
      lines.made = true;
    }
    return lines;
  }
};

// The values that an object holds itself, put in the order of their keywords' names: each is
// marked at its name's place, and the marks are read back in order. An object made in code holds
// a few of its class's keywords, so this visits those rather than every slot of the class.
class ValuesByName {
 public:
  // Room for the ranks of a class of `slots` slots.
  void Fit(size_t slots) {
    if (values_.size() >= slots) return;
    values_.resize(slots);
    marks_.resize((slots + 63) / 64);
  }
  // A rank below what Fit made room for.
  void Mark(size_t rank, const KeywordValue& v) {
    values_[rank] = &v;
    marks_[rank / 64] |= uint64_t{1} << (rank % 64);
  }
  // Calls f(rank, value) for every value marked, in order of rank, and clears the marks; the
  // ranks lie below `slots`, for which Fit made room.
  template <class F>
  void Take(size_t slots, F f) {
    for (size_t w = 0; w < (slots + 63) / 64; ++w) {
      for (uint64_t word = marks_[w]; word != 0; word &= word - 1) {
        const size_t rank = 64 * w + static_cast<size_t>(std::countr_zero(word));
        f(rank, *values_[rank]);
      }
      marks_[w] = 0;
    }
  }

 private:
  std::vector<const KeywordValue*> values_;
  std::vector<uint64_t> marks_;
};

}  // namespace

void BOC::WriteInputText(TextBuilder& out, bool modifiedOnly, bool dated) const {
  NumberTexts numbers;
  ValueText text{out, numbers};
  AppendPlain(out, "$ ");
  out.LineEnd();
  AppendPlain(out, "$ Version ");
  if (!objectAt_.empty()) {
    if (const KeywordValue* version = objectAt_.front()->Find("INTERFACE-VERSION")) version->VisitText(text);
  }
  out.LineEnd();
  if (dated) {
    AppendPlain(out, "$ Date ");
    out.Append(Ahora());  // Ahora's text ends with its own line end
  }
  AppendPlain(out, "$ Notional input file for TOLV ");
  out.LineEnd();
  AppendPlain(out, "$ ");
  out.LineEnd();

  std::vector<ClassLines> classLines(Classes().size());
  ValuesByName held;
  for (int i = 0; i < ObjectCount(); ++i) {
    const BObject& o = *objectAt_[static_cast<size_t>(i)];
    const Objeto* found = ClassByNumber(o.classNumber);
    const Objeto& cls = found != nullptr ? *found : ClassOf(i, "");
    AppendHeaderLine(out, o.name, o.ClassName());
    const KeywordLayout* layout = o.BoundLayout();
    if (layout != nullptr && layout == cls.Layout().get()) {
      // By slot, in the order of the names; a keyword outside the layout is one that the class
      // does not define, which no line is written for.
      ClassLines& lines = classLines[static_cast<size_t>(o.classNumber - 1)];
      lines.Prepare(*layout);
      const auto write = [&](size_t rank, const KeywordValue& v) __attribute__((always_inline)) {
        const ClassLines::KeywordLines& keywordLines = lines.AtRank(*layout, rank);
        AppendKeywordLines(text, keywordLines.start, keywordLines.definitions, v);
      };
      if (o.Defaults() == nullptr) {
        held.Fit(layout->names.size());
        o.ForEachOwnSlot([&](int slot, const KeywordValue& v) {
          if (Written(v, modifiedOnly)) held.Mark(lines.rank[static_cast<size_t>(slot)], v);
        });
        held.Take(layout->names.size(), write);
      } else {
        o.ForEachSlotByName([&](int slot, const KeywordValue& v) {
          if (Written(v, modifiedOnly)) write(lines.rank[static_cast<size_t>(slot)], v);
        });
      }
    } else {
      o.ForEachByName([&](const std::string& keyword, const KeywordValue& v) {
        if (Written(v, modifiedOnly)) AppendKeywordLines(text, LineStart(keyword), cls.DefinitionsOf(keyword).size(), v);
      });
    }
    AppendPlain(out, "   ..");
    out.LineEnd();
  }
}

void BOC::WriteInputFile(const std::string& path, bool modifiedOnly) const {
  // Every object's class is found (or the run stopped) before the file is touched.
  for (int i = 0; i < ObjectCount(); ++i) {
    if (ClassByNumber(objectAt_[static_cast<size_t>(i)]->classNumber) == nullptr) ClassOf(i, "");
  }
  TextFileWriter file(path);
  WriteInputText(file.Text(), modifiedOnly, true);
  file.Close();
}

void BOC::Write_INP(const std::string& path) const { WriteInputFile(path, false); }

void BOC::Write_INP_MOD(const std::string& path) const { WriteInputFile(path, true); }

std::string BOC::String_INP_MOD() const {
  TextBuilder text;
  WriteInputText(text, true, false);
  return text.Take();
}
