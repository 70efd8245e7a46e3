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
#include "core/numbertext.h"
#include "core/runlog.h"
#include "core/textfile.h"

namespace {

// Keyword names are padded to this width, so the "=" of every keyword line stands in column 55.
constexpr size_t kKeywordField = 50;

// "   KEYWORD<blanks> = " of a keyword line.
std::string LineStart(std::string_view keyword) {
  std::string start = "   ";
  start += keyword;
  if (keyword.size() < kKeywordField) start.append(kKeywordField - keyword.size(), ' ');
  start += " = ";
  return start;
}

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
  std::string_view lineStart;  // written before the value's text, when not empty

  void Held(std::string_view text) {
    // A text with a line feed (which the builder writes as a file's line end) goes its own way.
    if (lineStart.size() + text.size() > TextBuilder::kRoomMax || std::memchr(text.data(), '\n', text.size()) != nullptr) {
      AppendPlain(out, lineStart);
      out.Append(text);
      return;
    }
    char* at = out.Room(lineStart.size() + text.size());
    CopyStart(at);
    if (!text.empty()) std::memcpy(at + lineStart.size(), text.data(), text.size());
    out.Advance(at + lineStart.size() + text.size());
  }
  void Number(double x) {
    if (lineStart.size() + kNumberTextMax > TextBuilder::kRoomMax) {
      AppendPlain(out, lineStart);
      out.Advance(numbers.Write(out.Room(kNumberTextMax), x));
      return;
    }
    // The line's start and the number in one piece of room.
    char* at = out.Room(lineStart.size() + kNumberTextMax);
    CopyStart(at);
    out.Advance(numbers.Write(at + lineStart.size(), x));
  }
  void CopyStart(char* at) const {
    if (!lineStart.empty()) std::memcpy(at, lineStart.data(), lineStart.size());
  }
  void Numbers(std::span<const double> list) {
    AppendPlain(out, lineStart);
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

// The keyword lines of one value: one for each definition of its keyword in the class (none for
// a keyword that the class does not define).
void AppendKeywordLines(ValueText& text, std::string_view lineStart, size_t definitions, const KeywordValue& v) {
  text.lineStart = lineStart;
  for (size_t n = definitions; n > 0; --n) {
    v.VisitText(text);
    text.out.LineEnd();
  }
  text.lineStart = {};
}

// An object's header line, "\"NAME\" = CLASS   ".
void AppendHeaderLine(TextBuilder& out, std::string_view name, std::string_view className) {
  const size_t size = name.size() + className.size() + 8;
  if (size > TextBuilder::kRoomMax || std::memchr(name.data(), '\n', name.size()) != nullptr ||
      std::memchr(className.data(), '\n', className.size()) != nullptr) {
    out.Append("\"");
    out.Append(name);
    out.Append("\" = ");
    out.Append(className);
    AppendPlain(out, "   ");
  } else {
    char* at = out.Room(size);
    *at++ = '"';
    std::memcpy(at, name.data(), name.size());
    at += name.size();
    std::memcpy(at, "\" = ", 4);
    at += 4;
    std::memcpy(at, className.data(), className.size());
    at += className.size();
    std::memcpy(at, "   ", 3);
    out.Advance(at + 3);
  }
  out.LineEnd();
}

bool Written(const KeywordValue& v, bool modifiedOnly) { return !modifiedOnly || (v.modified && !v.TextEmpty()); }

// What the writer keeps of a class whose objects it writes: for each slot, the start of its
// keyword lines and how many are written (made when the slot is first written), and its place in
// the order of the names.
struct ClassLines {
  struct SlotLines {
    std::string start;
    size_t definitions = 0;
  };
  std::vector<SlotLines> slots;
  std::vector<size_t> rank;
  bool prepared = false;

  void Prepare(const KeywordLayout& layout) {
    if (prepared) return;
    slots.resize(layout.names.size());
    rank.assign(layout.names.size(), 0);
    for (size_t r = 0; r < layout.slotsByName.size(); ++r) rank[static_cast<size_t>(layout.slotsByName[r])] = r;
    prepared = true;
  }
  const SlotLines& Of(const KeywordLayout& layout, size_t slot) {
    SlotLines& lines = slots[slot];
    if (lines.start.empty()) {
      lines.start = LineStart(layout.names[slot]);
      lines.definitions = layout.definitionsOf[slot].size();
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
  ValueText text{out, numbers, {}};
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
      const auto write = [&](int slot, const KeywordValue& v) {
        const ClassLines::SlotLines& slotLines = lines.Of(*layout, static_cast<size_t>(slot));
        AppendKeywordLines(text, slotLines.start, slotLines.definitions, v);
      };
      if (o.Defaults() == nullptr) {
        held.Fit(layout->names.size());
        o.ForEachOwnSlot([&](int slot, const KeywordValue& v) {
          if (Written(v, modifiedOnly)) held.Mark(lines.rank[static_cast<size_t>(slot)], v);
        });
        held.Take(layout->names.size(), [&](size_t rank, const KeywordValue& v) { write(layout->slotsByName[rank], v); });
      } else {
        o.ForEachSlotByName([&](int slot, const KeywordValue& v) {
          if (Written(v, modifiedOnly)) write(slot, v);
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
