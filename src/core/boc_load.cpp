// Loading a building input file: the definition file, the input lines, and the reader's stages
// that classify the lines, assemble and check the objects, fill defaults and resolve codes and
// references, with the listing and error files written after each stage that leaves a diagnostic.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/boc.h"
#include "core/line_scan.h"
#include "core/runlog.h"
#include "core/runstop.h"
#include "core/textfile.h"
#include "core/auxiliar.h"

namespace {

// Output names replace the last four characters of the input name (its ".inp").
constexpr size_t kExtensionLength = 4;

// Lines are held with 32-bit positions.
constexpr size_t kLongestLine = UINT32_MAX - 1;

bool IsReferenceType(int valueType) { return valueType == REF || valueType == LREF; }

uint64_t NameWord(const char* p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// Whether n bytes at a and at b are the same, compared eight bytes at a time (the last eight
// overlapping those before), fewer than eight a byte at a time: the names compared (a keyword
// of a layout, a class) are some five to twenty-five characters.
[[gnu::always_inline]] inline bool SameBytes(const char* a, const char* b, size_t n) {
  if (n < sizeof(uint64_t)) {
    for (size_t i = 0; i < n; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  for (size_t i = 0; i + sizeof(uint64_t) < n; i += sizeof(uint64_t)) {
    if (NameWord(a + i) != NameWord(b + i)) return false;
  }
  return NameWord(a + n - sizeof(uint64_t)) == NameWord(b + n - sizeof(uint64_t));
}

// Whether a name of the definitions is the name on a line.
bool SameName(const std::string& name, std::string_view keyword) {
  return name.size() == keyword.size() && SameBytes(name.data(), keyword.data(), keyword.size());
}

}  // namespace

namespace {

// The grammar's passes over the input lines: comments, library entries, the line's role, then its
// header or keyword (and the continuation lines of a list). One walk applies them to each line in
// turn as the line is taken from the text: each pass only reads what the earlier passes made of
// the same line and of the lines before it, so the walk classifies every line as the passes one
// after another would. The syntax errors of each pass are kept apart, to be recorded pass by pass
// in their lines' order, as separate passes would record them.
struct GrammarWalk {
  std::vector<int> commentErrors, libraryErrors, headerErrors, keywordErrors;
  InputLines& lines;  // those taken so far
  // Where the walk stands. A walk over a text holds it in a variable of its own while it goes,
  // which the compiler keeps in registers: no store into a line (whose bytes may be any object's,
  // for all it knows) makes it read again.
  struct State {
    bool expectHeader = true;  // the first content line of the file and the first after each end line open an object
    bool continues = false;    // the list of the last keyword line goes on
    size_t keywordLine = 0;    // the last keyword line's place in the lines
    size_t headers = 0;        // the header lines among them
  } state;

  explicit GrammarWalk(InputLines& taken) : lines(taken) {}

  // Line i, fresh, with what a scan found in it (read only where the scan took the line whole),
  // from where the walk stands (s).
  void Take(SLINE& l, int i, const LineScan& scan, State& s) {
    if (scan.whole && !s.expectHeader && !s.continues) {
      // Nearly every line is a keyword line or an end line of the plainest form, read in one scan.
      const SLINE::PlainKeyword plain = l.ReadPlainKeyword(scan);
      if (plain == SLINE::kPlainEnd) {
        s.expectHeader = true;
        return;
      }
      if (plain != SLINE::kNotPlain) {
        s.continues = plain == SLINE::kPlainKeywordContinues;
        s.keywordLine = static_cast<size_t>(i);
        return;
      }
    }
    if (scan.whole && s.expectHeader && l.ReadPlainContent(scan)) {
      // A header line of the plainest form, which the comment and library passes leave as it is.
      l.kind = kHeader;
      ++s.headers;
      s.expectHeader = false;
      s.continues = false;
      if (!l.ReadPlainHeader(scan)) l.pObj();
      if (l.status == -1) headerErrors.push_back(i);
      return;
    }
    l.pComments();
    if (l.status == -1) commentErrors.push_back(i);
    if (l.kind == kContent || l.kind == kContentWithComment) {
      l.pLibrary();
      if (l.status == -1) libraryErrors.push_back(i);
    }
    if (l.kind == kBlankOrComment || l.kind == kLibraryEntry || l.kind == kSyntaxError) {
      s.continues = false;
      return;
    }
    if (s.expectHeader) {
      l.kind = kHeader;
      ++s.headers;
      s.expectHeader = false;
      s.continues = false;
      l.pObj();
      if (l.status == -1) headerErrors.push_back(i);
    } else if (l.ObjEnd()) {
      l.kind = kEnd;
      s.expectHeader = true;
      s.continues = false;
    } else if (s.continues) {
      l.kind = kKeyword;
      s.continues = l.cKey();
      if (l.status == -1) keywordErrors.push_back(i);
      lines[s.keywordLine].AppendToValue(l.Value());
    } else {
      l.kind = kKeyword;
      s.continues = l.pKey();
      if (l.status == -1) keywordErrors.push_back(i);
      s.keywordLine = static_cast<size_t>(i);
    }
  }
};

// The scans of lines in pieces of 16 bytes, which read no further than a line feed's piece
// (the padding after the text holds the last piece).
struct LineScans {
  static constexpr bool kReadsAhead = false;
  [[gnu::always_inline]] static LineScan At(const char* p) { return LineScan::At(p); }
};

// The lines of a text, each without its line end (CR LF or LF), as ForEachLine splits a text, and
// each classified by the grammar as it is taken. A line of the common length is scanned once for
// both: where it ends and what the one-scan readings ask of it. The padding's line feed ends a
// last line that has none. A scan that reads ahead (Scans::kReadsAhead: the kLongest + 1 bytes
// from the line's start) takes the lines before the text's last kLongest bytes, the 16-byte scan
// those after.
template <class Scans>
inline void TakeLines(GrammarWalk& walk, std::string_view text, const std::string& inputPath) {
  InputLines& lines = walk.lines;
  const char* const bytes = text.data();
  const size_t size = text.size();
  int index = static_cast<int>(lines.size());  // the next line's
  GrammarWalk::State state = walk.state;
  size_t at = 0;
  // Takes the lines that begin before `until`, each scanned by S::At.
  const auto take = [&]<class S>(size_t until, S) {
    for (; at < until; ++index) {
      const char* const line = bytes + at;
      const LineScan scan = S::At(line);
      size_t feed = scan.feed;
      if (!scan.whole) {
        const void* found = std::memchr(line, '\n', size - at);
        feed = found != nullptr ? static_cast<size_t>(static_cast<const char*>(found) - line) : size - at;
      }
      const size_t rawSize = feed > 0 && line[feed - 1] == '\r' ? feed - 1 : feed;
      if (rawSize >= kLongestLine) {
        StopRun("\nERROR: Line " + std::to_string(lines.size() + 1) + " of " + inputPath + " is too long\n");
      }
      SLINE& l = lines.emplace_back();
      l.View(std::string_view(line, rawSize));
      walk.Take(l, index, scan, state);
      at += feed + 1;
    }
  };
  if constexpr (Scans::kReadsAhead) take(size > LineScan::kLongest ? size - LineScan::kLongest : 0, Scans{});
  take(size, LineScans{});
  walk.state = state;
}

// The walk of the 16-byte scans (a processor without AVX2), with everything it calls inline, so
// that no function it calls holds a line's scan by reference and the scan stays in registers.
[[gnu::flatten]] void TakeLinesNarrow(GrammarWalk& walk, std::string_view text, const std::string& inputPath) {
  TakeLines<LineScans>(walk, text, inputPath);
}

#if TOLV_LINE_SCAN_WIDE
// The scans of lines in pieces of 32 bytes.
struct WideLineScans {
  static constexpr bool kReadsAhead = true;
  [[gnu::target(TOLV_LINE_SCAN_WIDE_TARGET)]] static LineScan At(const char* p) { return LineScan::WideAt(p); }
};

// The walk built for the processors that run the wide scans, with everything it calls inline.
[[gnu::target(TOLV_LINE_SCAN_WIDE_TARGET), gnu::flatten]] void TakeLinesWide(GrammarWalk& walk, std::string_view text,
                                                                           const std::string& inputPath) {
  TakeLines<WideLineScans>(walk, text, inputPath);
}
#endif

}  // namespace

void BOC::Init(const std::string& inputPath, const std::string& definitionPath, const DefinitionJudge& judge) {
  diagnostics_.Init();
  original_ = false;
  TakeDefinitions(definitionPath, &judge, /*logStage=*/true);

  SendLog("  Reading Input file...");
  if (inputPath.size() < kExtensionLength) {
    StopRun("\nERROR: The input file name \"" + inputPath +
            "\" is too short: its listing and error files are named by replacing its last four characters "
            "(the \".inp\")\n");
  }
  auto text = std::make_shared<FileBytes>();
  assure(ReadFileBytes(inputPath, *text), inputPath);
  inputTexts_.push_back(text);
  GrammarWalk walk(lines_);
#if TOLV_LINE_SCAN_WIDE
  if (LineScan::WideRuns()) {
    TakeLinesWide(walk, text->View(), inputPath);
  } else {
    TakeLinesNarrow(walk, text->View(), inputPath);
  }
#else
  TakeLinesNarrow(walk, text->View(), inputPath);
#endif
  for (const std::vector<int>* pass : {&walk.commentErrors, &walk.libraryErrors, &walk.headerErrors, &walk.keywordErrors}) {
    for (int line : *pass) {
      Serror e;
      e.Init(0, -1, 1, line);
      diagnostics_.errors.push_back(std::move(e));
    }
  }
  inputPath_ = inputPath;
  const std::string stem = inputPath.substr(0, inputPath.size() - kExtensionLength);
  listingFile_ = stem + ".bdl";
  errorFile_ = stem + ".err";
  SendLog(" OK\n");

  SendLog("  Processing Input file...\n");
  InpProceso(walk.state.headers);
  SendLog("  OK!\n");
}

void BOC::CheckStage() {
  if (diagnostics_.Empty()) return;
  diagnostics_.AddEWC();
  BDL();
}

void BOC::InpProceso(size_t headerLines) {
  // The lines were classified as they were read (Init), their syntax errors recorded.
  CheckStage();

  SendLog("    Adding Objects...");
  ReadObjects read;
  AddObj(read, headerLines);
  SendLog(" OK\n");
  CheckStage();

  Require();
  CheckStage();

  SendLog("\n    Assigning Default values to keywords...");
  Fill();
  SendLog(" OK\n");
  CheckStage();

  SendLog("\n    Checking Code Keywords...");
  CODREFid(&read);
  SendLog(" OK\n");

  SendLog("    Writing BDL...");
  BDL();
  SendLog(" OK\n");
}

// The slots of one class's keywords as its objects give them: objects of a class mostly give their
// keywords in the same order, so the slot that followed a keyword's slot last time is tried first,
// by comparing its name with the line's keyword, before the layout is asked.
struct BOC::SlotGuesses {
  struct Guess {
    const char* name = nullptr;  // the guessed slot's name (the layout's)
    uint32_t size = UINT32_MAX;  // its size; before a slot is found, one that no keyword has
    int slot = -1;
  };
  std::vector<Guess> next;  // by the slot before (+1; 0 at an object's first keyword): the slot after it
  int last = -1;            // the slot of the object's last keyword found

  [[gnu::always_inline]] int SlotOf(const KeywordLayout& layout, std::string_view keyword) {
    if (!next.empty()) [[likely]] {
      const Guess& guess = next[static_cast<size_t>(last + 1)];
      if (Names(guess, keyword)) [[likely]] {
        last = guess.slot;
        return last;
      }
      // An object that leaves out a keyword its class's objects mostly give: the slot that
      // followed the guessed one, which the guess for the slot before is kept as it is for.
      if (guess.slot >= 0) {
        const Guess& after = next[static_cast<size_t>(guess.slot + 1)];
        if (Names(after, keyword)) {
          last = after.slot;
          return last;
        }
      }
    }
    return SlotOfNew(layout, keyword);
  }
  static bool Names(const Guess& guess, std::string_view keyword) {
    return guess.size == keyword.size() && SameBytes(guess.name, keyword.data(), keyword.size());
  }
  [[gnu::noinline]] int SlotOfNew(const KeywordLayout& layout, std::string_view keyword) {
    if (next.empty()) next.assign(layout.names.size() + 1, Guess{});
    const int slot = layout.Slot(keyword);
    if (slot < 0) return slot;
    const std::string& name = layout.names[static_cast<size_t>(slot)];
    next[static_cast<size_t>(last + 1)] = {name.data(), static_cast<uint32_t>(name.size()), slot};
    last = slot;
    return slot;
  }
};

// A value's reading depends on its text, its keyword's definition and, for a reference, on the
// objects read before it; while a file is read objects are only added, so a name found stays
// found and its first object stays the first. The same text read again in the same slot makes the
// same value then, and is stored as a copy of the last one without being read and tested again.
// Taken again is only a reading that recorded nothing (a line with a diagnostic gets its own) and
// that was made where the object holds it (not one made aside: a keyword given twice, or a
// reference whose class a code of its own object gives).
struct BOC::LastValues {
  struct Last {
    const char* text = nullptr;  // the text it was read from, which the input lines hold
    uint32_t size = UINT32_MAX;  // its size; before a value is kept, one that no text has
    bool resolved = false;       // its slot is one for the resolution pass
    const KeywordValue* value = nullptr;  // where an object read before holds it (values never move)
  };
  // The last few different values of a slot, the oldest given up for a new one: a slot's values
  // take turns among a few (a wall's four orientations, the constructions of its kinds).
  static constexpr uint32_t kKept = 4;
  struct Slot {
    std::array<Last, kKept> last;
    uint32_t next = 0;  // the one to give up next
  };
  std::vector<Slot> bySlot;  // empty until the class's first object is read

  [[gnu::always_inline]] const Last* Same(int slot, std::string_view text) const {
    for (const Last& last : bySlot[static_cast<size_t>(slot)].last) {
      if (last.size == text.size() && SameBytes(last.text, text.data(), text.size())) return &last;
    }
    return nullptr;
  }
  void Keep(int slot, std::string_view text, const KeywordValue& value, bool resolved) {
    if (text.size() >= UINT32_MAX) return;
    Slot& kept = bySlot[static_cast<size_t>(slot)];
    kept.last[kept.next] = {text.data(), static_cast<uint32_t>(text.size()), resolved, &value};
    kept.next = (kept.next + 1) % kKept;
  }
  // Forgets every value kept: an object bound again holds its values anew.
  void Forget() { std::fill(bySlot.begin(), bySlot.end(), Slot{}); }
};

void BOC::AddObj(ReadObjects& read, size_t headerLines) {
  int count = 0;
  // The input file's bytes, which the lines view: the objects' source lines keep positions in them.
  const std::shared_ptr<const FileBytes> none;
  const std::shared_ptr<const FileBytes>& input = inputTexts_.empty() ? none : inputTexts_.back();
  const std::string_view inputText = input ? input->View() : std::string_view();
  const std::vector<Objeto>& classes = classList_->classes;
  std::vector<SlotGuesses> guesses(classes.size());
  std::vector<LastValues> lastValues(classes.size());
  std::vector<const BObject*> firstOfClass(classes.size(), nullptr);  // by class, its first object read
  std::vector<int> classAfter(classes.size(), -1);  // by class, the class of the object that last followed one
  int lastClass = -1;  // the position of the class of the last header, -1 for none found
  // Room for an object for each header line (an object of no known class takes none) at once.
  objectAt_.reserve(objectAt_.size() + headerLines);
  objectsByName_.Reserve(objectAt_.size() + headerLines);
  read.objects.reserve(headerLines);
  int i = 0;
  const InputLines::const_iterator linesEnd = lines_.end();
  for (InputLines::const_iterator header = lines_.begin(); header != linesEnd;) {
    if (header->kind != kHeader) {
      ++header;
      ++i;
      continue;
    }
    // The object's lines: the header, then its keyword, continuation, blank and comment lines up
    // to the end line (or a library entry), which closes its keywords.
    size_t keywordLines = 0;
    InputLines::const_iterator end = header;
    for (++end; end != linesEnd; ++end) {
      if (end->kind == kKeyword) ++keywordLines;
      else if (end->kind != kContinuation && end->kind != kBlankOrComment) break;
    }
    const size_t lines = end - header;
    const int first = i;
    // Objects of one class mostly come one after another, and the classes of a building's objects
    // in the same order again and again (a zone, its walls, their windows): the class of the
    // object before is tried first, then the class that followed it last time.
    const std::string_view className = header->ClassName();
    if (lastClass < 0 || !SameName(classes[static_cast<size_t>(lastClass)].name, className)) {
      const int guess = lastClass < 0 ? -1 : classAfter[static_cast<size_t>(lastClass)];
      if (guess >= 0 && SameName(classes[static_cast<size_t>(guess)].name, className)) {
        lastClass = guess;
      } else {
        auto found = classList_->byName.find(className);
        const int before = lastClass;
        lastClass = found == classList_->byName.end() ? -1 : found->second;
        if (before >= 0 && lastClass >= 0) classAfter[static_cast<size_t>(before)] = lastClass;
      }
    }
    if (lastClass < 0) {
      // No object is built; its keyword lines are passed over without further diagnostics.
      Serror e;
      e.Init(1, -3, 1, first);
      diagnostics_.errors.push_back(std::move(e));
    } else {
      const int classPos = lastClass;
      const Objeto& cls = classes[static_cast<size_t>(classPos)];
      // The object is made where the store keeps it and filled there; it takes its position once
      // it is read, as AddObject gives one (the references read meanwhile name earlier objects
      // alone). A read that fails part way takes it out again.
      BObject& object = objects_.emplace_back();  // empty, as Reset leaves an object
      struct Unmade {
        std::deque<BObject>* objects;
        ~Unmade() {
          if (objects != nullptr) objects->pop_back();
        }
      } unmade{&objects_};
      object.name = header->ObjectName();
      // The class's name as kept for its first object, found once for the class.
      const BObject*& namedClass = firstOfClass[static_cast<size_t>(classPos)];
      if (namedClass != nullptr) object.SetClassNameOf(*namedClass);
      else object.SetClassName(header->ClassName());
      object.classNumber = cls.number;
      object.Bind(cls.Layout());
      if (keepObjectLines_) {
        // Room for the object's lines at once, so that keeping them costs no growth step by step.
        size_t textBytes = 0;
        for (InputLines::const_iterator l = header; l != end; ++l) textBytes += SourceLines::PackedSize(*l, inputText);
        object.sourceLines.ShareText(input, inputText);
        object.sourceLines.reserve(lines, textBytes);
        object.sourceLines.push_back(*header);
      }
      object.ReserveValues(keywordLines);
      const size_t firstSlot = read.slots.size();
      // The object's lines after its header, a run of them at a time in the blocks that hold them.
      InputLines::const_iterator keywords = header;
      SlotGuesses& classGuesses = guesses[static_cast<size_t>(classPos)];
      classGuesses.last = -1;
      LastValues& classValues = lastValues[static_cast<size_t>(classPos)];
      if (classValues.bySlot.empty()) classValues.bySlot.resize(cls.Layout()->names.size());
      int line = first + 1;
      InputLines::ForEachRun(++keywords, end, [&](const SLINE* from, const SLINE* to) {
        AddKey(object, from, to, line, classPos, classGuesses, classValues, read.slots);
        line += static_cast<int>(to - from);
      });
      if (keepObjectLines_) object.sourceLines.shrink_to_fit();
      // As AddObject takes an object: bound to the layout of the class its number names (nearly
      // always the class found by its name, whose layout it holds already).
      const Objeto* numbered = ClassByNumber(object.classNumber);
      if (numbered != nullptr && numbered->Layout().get() != object.BoundLayout()) {
        object.Bind(numbered->Layout());
        classValues.Forget();
      }
      const int position = static_cast<int>(objectAt_.size());
      objectAt_.push_back(&object);
      objectCount_ = objectAt_.size();
      unmade.objects = nullptr;
      objectsByName_.Add(object.ClassName(), object.name, position);
      read.objects.push_back({&object, firstSlot, read.slots.size() - firstSlot});
      if (namedClass == nullptr) namedClass = &object;
      if (++count > kObjectsPerMark) {
        SendLog(".");
        count = 0;
      }
    }
    // No header lies among the object's lines: the walk goes on at the line that closed them.
    i += static_cast<int>(lines);
    header = end;
  }
}

[[gnu::noinline]] void BOC::WarnNumberNotWhole(int line) {
  // A number that goes on after its leading number ("0,18", "12abc") is read as that number; the
  // listing says so on its line.
  Swarn w;
  w.Init(1, -1, 0, line);
  w.message = "Number text not read whole";
  diagnostics_.warnings.push_back(std::move(w));
}

[[gnu::flatten]] void BOC::AddKey(BObject& object, const SLINE* from, const SLINE* end, int line, int classPos,
                                   SlotGuesses& guesses, LastValues& lastValues, std::vector<int>& slotsToResolve) {
  const Objeto& cls = classList_->classes[static_cast<size_t>(classPos)];
  // The object is bound to its class's layout: a keyword's slot, found once, leads to its
  // definitions and to the place of its value.
  const KeywordLayout& layout = *cls.Layout();
  const auto recordedCount = [this] {
    return diagnostics_.errors.size() + diagnostics_.warnings.size() + diagnostics_.cwarnings.size();
  };
  for (const SLINE* it = from; it != end; ++it, ++line) {
    const SLINE& l = *it;
    if (l.kind == kKeyword) {
      const SLINE::KeywordAndValueParts parts = l.KeywordAndValue();
      const int slot = guesses.SlotOf(layout, parts.keyword);
      if (slot < 0) {
        Serror e;
        e.Init(1, -4, 1, line);
        diagnostics_.errors.push_back(std::move(e));
      } else {
        const KeywordLayout::Definition& single = layout.single[static_cast<size_t>(slot)];
        if (single.position >= 0) {
          // A keyword defined once (nearly every one): where the value's tests would record
          // nothing, they are not run, and the value is stored as they would leave it. A keyword
          // given before keeps its first value: the second is made aside, tested and dropped. So
          // is a reference whose class a code keyword of the object gives, which its test reads
          // from the object; any other value is made where the object holds it.
          const Propiedad& definition = cls.keywords[static_cast<size_t>(single.position)];
          const bool held = object.FindAt(slot) != nullptr;
          const bool aside = held || (IsReferenceType(definition.valueType) && definition.targetByCode);
          // Reads the value into `value` and runs its tests; whether the resolution pass changes
          // it (it does references and codes, but for a code of distinct texts that the tests
          // found, which it would find again), and whether the reading recorded nothing.
          struct Read {
            bool resolved;
            bool silent;
          };
          const auto read = [&](KeywordValue& value) __attribute__((always_inline)) {
            const bool whole = value.Init(definition.valueType, parts.value);
            int codeIndex = 0;
            Read outcome;
            if (TestsAreQuiet(definition, layout, single, value, codeIndex)) {
              // Quiet: a code of the keyword's list (found, codeIndex > 0), or a value that is
              // no reference.
              if (codeIndex > 0) value.SetCodeIndex(codeIndex);
              outcome = {single.valueType == COD && !single.distinctCodes, whole};
            } else {
              const size_t recorded = recordedCount();
              ComKey(object, value, line, classPos, single.position);
              outcome = {IsReferenceType(single.valueType) ||
                             (single.valueType == COD && !(single.distinctCodes && value.CodeIndex() > 0)),
                         whole && recordedCount() == recorded};
            }
            if (!whole) WarnNumberNotWhole(line);
            value.id = definition.number;
            return outcome;
          };
          if (!aside) {
            KeywordValue& value = object.AddAt(slot);
            if (const LastValues::Last* same = lastValues.Same(slot, parts.value)) {
              // The fresh value holds nothing to give back: the copy is made in its place.
              std::destroy_at(&value);
              std::construct_at(&value, *same->value);
              if (same->resolved) slotsToResolve.push_back(slot);
            } else {
              const Read outcome = read(value);
              if (outcome.resolved) slotsToResolve.push_back(slot);
              if (outcome.silent) lastValues.Keep(slot, parts.value, value, outcome.resolved);
            }
          } else {
            KeywordValue spare;
            const bool resolved = read(spare).resolved;
            if (!held) {
              object.InsertAt(slot, std::move(spare));
              if (resolved) slotsToResolve.push_back(slot);
            }
          }
        } else {
          [&]() __attribute__((noinline)) {
            for (int d : layout.definitionsOf[static_cast<size_t>(slot)]) {
              const Propiedad& definition = cls.keywords[static_cast<size_t>(d)];
              KeywordValue value;
              const bool whole = value.Init(definition.valueType, parts.value);
              ComKey(object, value, line, classPos, d);
              if (!whole) WarnNumberNotWhole(line);
              value.id = definition.number;
              // A keyword given twice keeps its first value; the second is tested all the same.
              if (object.InsertAt(slot, std::move(value))) slotsToResolve.push_back(slot);
            }
          }();
        }
      }
    }
    if (keepObjectLines_) object.sourceLines.push_back(l);
  }
}
