// The keyword definition file: one CSVLINE per line, split at its commas and parsed by its
// record kind, and the class, keyword and code definitions built from those lines.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/compact_text.h"
#include "core/keyname.h"

// The comma-terminated fields of one definition line, as views of it: the first kMax of them
// (no record reads further) and how many the line has.
class DefinitionFields {
 public:
  void Split(std::string_view line);
  // The same for a line within a larger text that may be read up to `readableEnd` (the end of
  // the text, at or past the line's end): blocks that run past the line's end are read whole.
  void Split(std::string_view line, const char* readableEnd);
  // The fields of a line of at most 64 bytes whose commas are the set bits of `commas` (bit i
  // for byte i).
  void Cut(std::string_view line, uint64_t commas);
  size_t Count() const { return count_; }
  std::string_view operator[](size_t i) const {
    if (i >= count_ || i >= kMax) return {};
    const size_t begin = i == 0 ? 0 : commas_[i - 1] + 1;
    return std::string_view(line_ + begin, commas_[i] - begin);
  }
  // 1 class, 2 keyword, 3 code; 0 for a comment ("$" in field 0) and any other line.
  int RecordKind() const;
  // True when a line of `fieldCount` fields holds as many as its record kind needs.
  static bool Enough(int recordKind, size_t fieldCount);

 private:
  static constexpr size_t kMax = 16;
  // The most commas one block of the line can add (a block is at most 64 bytes).
  static constexpr size_t kBlock = 64;
  const char* line_ = nullptr;
  // Where the first kMax commas are in the line, and room for the rest of the block that held
  // the last of them.
  size_t commas_[kMax + kBlock] = {};
  size_t count_ = 0;
};

// One line of the definition file.
struct CSVLINE {
  int recordKind = 0;     // 0 comment or ignored, 1 class, 2 keyword, 3 code
  std::string lineText;   // the line as read
  int number = 0;         // field 2
  std::string name;       // field 3
  int valueType = 0;      // keyword lines: field 4
  std::string target;     // keyword lines of types other than NUM and LNUM: field 6
  bool targetByCode = false;  // ... and field 7 is exactly "K"
  std::string defaultText;    // keyword lines: field 5
  double errorMin = 0, errorMax = 0, warningMin = 0, warningMax = 0, certMin = 0, certMax = 0;
  std::string keywordExtra;   // keyword lines: field 12
  int minCount = 0, maxCount = 0;  // class lines: fields 4 and 5
  std::string classExtra;          // class lines: field 6
  std::vector<std::string> fields; // the comma-terminated fields, in order (filled by Init)
  size_t fieldCount = 0;            // how many comma-terminated fields the line has

  // Parses lineText into fields, recordKind and the fields of its record kind.
  void Init();
  // The same for a line given as a view, without keeping its text or its list of fields: what
  // the store's definition reader needs of each line.
  void Parse(std::string_view line);
  void pKey();  // keyword line (record kind 2)
  void pObj();  // class line (record kind 1)
  void pCod();  // code line (record kind 3)

  // True when the line holds as many fields as its record kind needs.
  bool WellFormed() const;

 private:
  DefinitionFields split_;  // the fields of the line being parsed
};

// An allowed code of a code keyword.
struct Codigo {
  int number = 0;
  std::string name;
};

// A keyword definition of a class.
struct Propiedad {
  int number = 0;
  std::string name;
  int valueType = 0;
  std::string defaultText;
  double errorMin = -6666, errorMax = -6666, warningMin = -6666, warningMax = -6666;
  double certMin = -6666, certMax = -6666;
  std::string target;
  bool targetByCode = false;
  std::string keywordExtra;
  std::vector<Codigo> codes;

  explicit Propiedad(const CSVLINE& line);
  // The keyword of a definition line's fields (record kind 2), read as a parsed line reads them.
  explicit Propiedad(const DefinitionFields& fields);
  Propiedad() = default;

  // True when any of its limits is given (-6666 is none): only then has a number of the keyword
  // anything to be tested against.
  static constexpr double kNoLimit = -6666;
  bool HasLimits() const {
    return errorMin != kNoLimit || errorMax != kNoLimit || warningMin != kNoLimit || warningMax != kNoLimit ||
           certMin != kNoLimit || certMax != kNoLimit;
  }
};

// Transparent string hashing, so maps keyed by std::string accept std::string_view lookups.
struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using NameIndex = std::unordered_map<std::string, int, StringHash, std::equal_to<>>;

// The keyword layout of a class, built once when the class list is complete: each distinct
// keyword name gets a slot (in file order of its first definition), so that an object holds its
// values by slot and a keyword name leads to its slot through `Slot`.
struct KeywordLayout {
  std::vector<std::string> names;               // slot -> keyword name
  std::vector<std::vector<int>> definitionsOf;  // slot -> definition positions with that name
  std::vector<int> slotsByName;                 // slots in ascending byte order of their names
  // By slot, what a write or a code read needs of a keyword defined once (nearly every keyword):
  // the position of its definition (-1 for a keyword defined more than once, which takes the
  // general way), its type, whether any limit is given, and whether its codes' texts are all
  // distinct (so that the code a check found for a value is the first of its text).
  struct Definition {
    int position = -1;
    int valueType = 0;
    bool limited = false;
    bool distinctCodes = false;
    uint32_t firstCode = 0;  // where its codes begin in `codes`, for a code keyword of distinct codes
    uint32_t codeCount = 0;
    // The limits given folded into one range: a number is below some lower limit exactly when it
    // is below the highest of them, and above some upper limit when above the lowest of them.
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
  };
  std::vector<Definition> single;
  // The codes of the code keywords defined once with distinct texts, keyword after keyword: each
  // code's number and the word of its text when that is short (CompactText::InlineWordOf, 0 for
  // a longer one), so that a code read compares one word.
  struct Code {
    uintptr_t word;
    int number;
  };
  std::vector<Code> codes;

  // The slot of the keyword, or -1 when the class has none of that name.
  [[gnu::always_inline]] int Slot(KeyName keyword) const {
    // A constant name (a literal of the steps) is found by its address among the constant names
    // this layout has been asked for: an address and a length stand for one text for the whole
    // process, so no text is compared. Each is looked up by its text once, when first asked for.
    // Any other name is among none of them.
    if (const int* slot = known_.Find(keyword)) [[likely]] return *slot;
    return SlotOfNew(keyword);
  }
  // Slot for a constant name asked for before, inline with no call: the slot, or -1 where that does
  // not settle it (a name of no slot, or one that Slot has to look up).
  [[gnu::always_inline]] int KnownSlot(KeyName keyword) const {
    const int* slot = known_.Find(keyword);
    return slot != nullptr ? *slot : -1;
  }

 private:
  // A name given as text at run time: a small table of recent answers, keyed by the layout and
  // the address of the name, guesses the slot. A guess is taken only when that slot's name is the
  // keyword itself (names and slots pair one to one), so an address reused for other text, or a
  // layout rebuilt at the same address, is never mistaken; otherwise the hash lookup answers and
  // becomes the next guess.
  int SlotOfText(std::string_view keyword) const {
    const SlotGuess& guess = GuessFor(keyword.data());
    if (guess.layout == this && guess.data == keyword.data() && guess.slot < names.size()) {
      const std::string& name = names[guess.slot];
      if (name.size() == keyword.size() && std::memcmp(name.data(), keyword.data(), keyword.size()) == 0) {
        return static_cast<int>(guess.slot);
      }
    }
    return LookUpSlot(keyword);
  }
  struct SlotGuess {
    const KeywordLayout* layout = nullptr;
    const char* data = nullptr;
    size_t slot = 0;
  };
  static constexpr size_t kGuesses = 2048;  // a power of 2
  SlotGuess& GuessFor(const char* data) const {
    const auto key = (reinterpret_cast<uintptr_t>(data) >> 3) ^ (reinterpret_cast<uintptr_t>(this) >> 5);
    return Guesses()[key & (kGuesses - 1)];
  }
  int LookUpSlot(std::string_view keyword) const;
  // One table for the program, which reads its stores on one thread, made on first use on the
  // heap: there it lies in the engine's large pages, where as a static of the program (or a
  // thread's own data) each of its small pages would fault in, once to read and again to write.
  static SlotGuess* Guesses() {
    static SlotGuess* const table = new SlotGuess[kGuesses]();
    return table;
  }

  // A constant name asked for the first time, looked up by its text and entered in known_, or a
  // name given as text (SlotOfText); out of line, so that Slot stays small enough to be inlined.
  [[gnu::noinline]] int SlotOfNew(KeyName keyword) const;
  // The slots of the constant names asked for (a name outside the class too, with slot -1), kept
  // for as long as the layout lives. The engine runs on one thread; the table only grows, and
  // only here.
  mutable ConstantNames<int> known_;

  // The slots by name: an open-addressed table of slot numbers (kEmpty where none) at the hash
  // of their names, probed one entry on from a taken one. It is at least twice as large as the
  // slots, so a probe ends soon, and it holds no copy of a name: a slot's name is names[slot].
  friend struct Objeto;
  static constexpr int kEmpty = -1;
  std::vector<int> byHash_;
  // Where `keyword` is in byHash_, or the empty entry where it would go.
  size_t Probe(std::string_view keyword) const;
};

// A class of the input language.
struct Objeto {
  int number = 0;
  std::string name;
  int minCount = -6666, maxCount = -6666;
  std::string classExtra;
  std::vector<Propiedad> keywords;  // in file order

  explicit Objeto(const CSVLINE& line);
  Objeto() = default;

  // Builds the keyword layout; called once the class's keyword list is complete.
  void BuildLayout();
  const std::shared_ptr<const KeywordLayout>& Layout() const { return layout_; }

  // The positions (in `keywords`) of every definition named `keyword`, in file order.
  const std::vector<int>& DefinitionsOf(KeyName keyword) const;
  // The first definition named `keyword`, or nullptr.
  const Propiedad* FindKeyword(KeyName keyword) const;

 private:
  std::shared_ptr<const KeywordLayout> layout_;
};

// Builds the class list from the parsed lines of a definition file, in file order. Lines that
// the format does not foresee (a keyword line before the first class, a code line before the
// first keyword of its class, a record line with too few fields) are reported through
// `malformedLine` (1-based line number of the first such line, 0 when there is none).
std::vector<Objeto> BuildClasses(const std::vector<CSVLINE>& lines, int* malformedLine);

// The same, a line at a time as the file is read.
class ClassListBuilder {
 public:
  // Sizes the lists for the text whose lines AddLines is about to take: the class, keyword and
  // code lines are counted first, by the record kind field alone, so that each class's keyword
  // list and each keyword's code list is made at its size at once. A count that proves wrong
  // costs nothing but the growth it was to spare.
  void Expect(std::string_view text);
  // Takes the parsed line number `lineNumber` (from 1).
  void Add(const CSVLINE& line, int lineNumber);
  // Takes every line of the text in order (the first is line 1), each without its line end as
  // ForEachLine cuts them, as read: each line's fields go straight into the class, keyword or
  // code they define, with no parsed line in between. A line is split reading the text past its
  // end where the text goes on.
  void AddLines(std::string_view text);
  // The classes with their keyword layouts; the first malformed line through `malformedLine`.
  std::vector<Objeto> Finish(int* malformedLine);

 private:
  // Whether a record line of that kind is taken: an orphan is not; an orphan or a record with
  // too few fields is malformed.
  bool Admit(int recordKind, bool wellFormed, int lineNumber);
  // Takes line number `lineNumber`, whose fields split_ holds.
  void TakeFields(int lineNumber);
  std::vector<Objeto> classes_;
  // What Expect counted, by class and by keyword in file order, and the keywords taken so far.
  std::vector<uint32_t> keywordsPerClass_;
  std::vector<uint32_t> codesPerKeyword_;
  size_t keywordsTaken_ = 0;
  DefinitionFields split_;
  int malformed_ = 0;
};
