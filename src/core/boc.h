// The object store of one building description: the classes of the input language, the input
// objects by position from 0, the input lines and the diagnostics of the input. Every
// calculation reads and writes keyword values through it, by object position and keyword name.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/bobject.h"
#include "core/bocerror.h"
#include "core/class_list.h"
#include "core/cvline.h"
#include "core/input_lines.h"
#include "core/keyname.h"
#include "core/keywordvalue.h"
#include "core/objectindex.h"
#include "core/sline.h"

class TextBuilder;
class FileBytes;

// Values prepared for the objects of one class (BOC::PrepareValues): each with the slot of its
// keyword where its tests were found to have nothing to say, and the position its code test
// gave it.
class PreparedValues {
 public:
  size_t size() const { return entries_.size(); }

 private:
  friend class BOC;
  struct Entry {
    KeyName keyword;
    KeywordValue value;
    int slot = -1;        // -1: stored the general way
    int definition = 0;   // the number of the keyword's definition
  };
  std::shared_ptr<const KeywordLayout> layout_;  // of the class they were prepared for
  std::vector<Entry> entries_;
};

// Judges the integrity trailer of a definition file over its text as read (the path gives the
// file's base name). The store itself knows no digests: the library layer supplies the judge.
using DefinitionJudge = std::function<bool(const std::string& path, std::string_view text)>;

class BOC {
 public:
  BOC() = default;
  BOC(const BOC&) = delete;
  BOC& operator=(const BOC&) = delete;

  // ---- Filling a store -------------------------------------------------------------------
  // Loads a building input file: definition file, integrity check, input lines, the reader's
  // stages with their checks; stops the run on input errors. Without a judge the definition
  // file counts as not original.
  void Init(const std::string& inputPath, const std::string& definitionPath, const DefinitionJudge& judge = {});
  // Builds the class list from the definition file and nothing else.
  void Init_NOT(const std::string& definitionPath);
  // True when the definition file read by Init passed the judge's integrity check.
  bool IsOriginal() const { return original_; }

  // Appends an object made in code; it takes the next position, which is returned. The object
  // is bound to its class's keyword layout when its class number names a class of the store.
  int AddObject(BObject&& object);
  int AddObject(const BObject& object) { return AddObject(BObject(object)); }
  // Empties the object list (and the input lines); the classes stay.
  void ClearObjects();
  // Gives back the room of the input lines. They serve the listing and error files of loading,
  // which are written by then; a run that keeps the loaded store for its calculation calls this,
  // since a building's lines take several times the room of its input file. Lines() is empty
  // afterwards, and the input file's bytes, which the lines view, are gone with them (a copy of
  // a line taken from Lines() is valid until then); the objects keep their own source lines.
  void ReleaseInputLines() {
    lines_.Release();
    std::vector<std::shared_ptr<const FileBytes>>().swap(inputTexts_);
  }
  // Whether the objects that Init reads keep copies of their input lines (the default). A
  // building's steps never read an object's lines: they serve the reader's checks and the tests of
  // loading, so a run that keeps the loaded store for its calculation reads without them (a
  // comparison building's input file is three to four times the size of the actual building's,
  // and the objects' lines would keep it in memory through the rest of the run).
  void KeepObjectSourceLines(bool keep) { keepObjectLines_ = keep; }
  // Gives back every object but those at `positions`, which keep their positions and all they
  // hold, for a building of which the steps still to come read a few objects alone. The store
  // keeps its object count; a read of a keyword of a released object, or a write to one, stops
  // the run as for a keyword that the object does not hold, naming the object as released.
  void KeepObjects(std::span<const int> positions);

  // ---- The store's contents ----------------------------------------------------------------
  int ObjectCount() const { return static_cast<int>(objectAt_.size()); }
  const BObject& Object(int i) const;
  const std::vector<Objeto>& Classes() const { return classList_->classes; }
  // The class with number n (from 1), or nullptr.
  const Objeto* ClassByNumber(int n) const {
    // Tested by bytes, so that no division by the size of a class is made: every read and write
    // by a step asks for its object's class.
    if (n < 1) return nullptr;
    const std::vector<Objeto>& classes = classList_->classes;
    const auto at = static_cast<size_t>(n - 1);
    const std::byte* begin = reinterpret_cast<const std::byte*>(std::to_address(classes.cbegin()));
    const std::byte* end = reinterpret_cast<const std::byte*>(std::to_address(classes.cend()));
    return at * sizeof(Objeto) < static_cast<size_t>(end - begin) ? &classes[at] : nullptr;
  }
  // The first class named `name`, or nullptr.
  const Objeto* ClassByName(std::string_view name) const;
  const InputLines& Lines() const { return lines_; }
  const BOCERROR& Diagnostics() const { return diagnostics_; }
  BOCERROR& Diagnostics() { return diagnostics_; }
  const std::string& InputPath() const { return inputPath_; }
  const std::string& ListingFileName() const { return listingFile_; }
  const std::string& ErrorFileName() const { return errorFile_; }

  // ---- Reading keyword values (object position i from 0, keyword name K) ------------------
  // A keyword the object does not hold, an object position outside the store, a list element
  // past the end and a zero divisor stop the run with a message naming object and keyword.
  double Vnum(int i, KeyName K) const;
  int Vint(int i, KeyName K) const;
  std::string Vtext(int i, KeyName K) const;
  std::string Vcod(int i, KeyName K) const;
  std::string Vcod(int i, KeyName K, int n) const;  // n-th code (from 1) of K's list
  int Vcodid(int i, KeyName K) const;
  std::string Vref(int i, KeyName K) const;
  int Vrefid(int i, KeyName K) const;
  std::vector<double> Vlnum(int i, KeyName K) const;
  std::vector<std::string> Vltext(int i, KeyName K) const;
  std::vector<std::string> Vlref(int i, KeyName K) const;
  std::vector<int> Vlrefid(int i, KeyName K) const;
  double V1lnum(int i, KeyName K, int n) const;  // element n from 0
  int V1lint(int i, KeyName K, int n) const;
  std::string V1lref(int i, KeyName K, int n) const;
  std::string V1ltext(int i, KeyName K, int n) const;
  std::vector<double> Vlnum_Mul(int i, KeyName K, double f) const;
  std::vector<double> Vlnum_Div(int i, KeyName K, double d) const;

  // The stored value itself, for steps that need several of its fields at once.
  const KeywordValue& Value(int i, KeyName K) const;

  // ---- Setting keyword values --------------------------------------------------------------
  void ModKey(int i, KeyName K, std::string_view text);
  void ModKeyInp(int i, KeyName K, std::string_view text);
  // ModKey of parsed.text, for a step that sets the same text in many objects: a value made
  // by KeywordValue::Init with the keyword's type and that text is not parsed again.
  void ModKeyParsed(int i, KeyName K, const KeywordValue& parsed);
  // ModKeyParsed of a value made beforehand by KeywordValue::Init with the keyword's type, for a
  // step that writes the same values into many objects (a zone's activity values, the codes that
  // set-up writes). Where the value's tests would have nothing to say (a keyword defined once in
  // the object's class with the value's type, a number or each number of a list within the
  // keyword's limits, a code of the keyword's list, a text), it is stored without them; the store
  // is left exactly as ModKeyParsed leaves it.
  void ModKeyPrepared(int i, KeyName K, const KeywordValue& prepared);
  // Values that a step writes into many objects of one class, each found in the class's layout
  // and tested once: values[k] (made by KeywordValue::Init with the keyword's type) under
  // keywords[k], whose texts outlive the result (literals, or names kept for the run).
  PreparedValues PrepareValues(int classNumber, std::span<const KeyName> keywords,
                               std::vector<KeywordValue> values) const;
  // ModKeyPrepared of each prepared value in turn into object i: the short way for an object of
  // the class they were prepared for, the general way otherwise.
  void ModKeysPrepared(int i, const PreparedValues& prepared);
  // ModKey of the engine's number text of x (NumberText), and of the list text of x[0..n)
  // ("{ a, b, ... }" in number texts), leaving the store exactly as those would; a result is
  // stored without its text being made or parsed. A number that is not finite (inf, NaN) is
  // never stored: it stops the run with an "ERROR: " naming the object and keyword.
  void ModKeyNumber(int i, KeyName K, double x);
  void ModKeyNumbers(int i, KeyName K, const double* x, size_t n);

  // ---- Input checks and defaults -----------------------------------------------------------
  void ComKey(const BObject& object, KeywordValue& value, int line, int classPos, int keywordPos);
  void ComKeyExe(std::string_view K, KeywordValue& value, int objectPos, int classPos, int keywordPos);
  void Require();
  void Fill();
  void FillId(int i);
  void CODREFid();

  // ---- Writing a store as an input file ----------------------------------------------------
  void Write_INP(const std::string& path) const;
  void Write_INP_MOD(const std::string& path) const;
  std::string String_INP_MOD() const;

  // ---- Listing and error files ---------------------------------------------------------------
  void BDL();
  // The listing and error files of the lines as annotated now; stops the run when there are errors.
  void WriteBdl();
  void Parar();

 private:
  // Progress: the reader and the checks write one "." to the log for every 41 objects handled.
  static constexpr int kObjectsPerMark = 40;
  // The log's progress marks of a listing written, without writing it.
  void MarkListingProgress() const;
  // The input reader's stages after the lines are read (headerLines of them header lines).
  void InpProceso(size_t headerLines);
  struct ReadObjects;
  void AddObj(ReadObjects& read, size_t headerLines);
  // The slot of each keyword line's keyword in the objects of one class: objects of a class mostly
  // give their keywords in the same order, so the slot that followed the last one in the class's
  // previous object is tried first (taken only when its name is the keyword itself, names and
  // slots pairing one to one), and the layout's lookup answers otherwise.
  struct SlotGuesses;  // boc_load.cpp
  // The value each slot of one class was read as last, with the text it was read from: objects of
  // a class repeat their values (the same construction, orientation, length), and the same text
  // read again in the same slot, where its reading recorded nothing, makes the same value.
  struct LastValues;  // boc_load.cpp
  // Reads the object's lines [from, end) (the first of them is line number `line`, from 0), all
  // of them or the next run of them: keyword values and copies of the lines.
  void AddKey(BObject& object, const SLINE* from, const SLINE* end, int line, int classPos, SlotGuesses& guesses,
              LastValues& lastValues, std::vector<int>& slotsToResolve);
  // The objects that AddObj read, each with the slots of the values of its own that the
  // resolution pass may change (codes, references, keywords defined twice), for the pass that
  // follows it: CODREFid(&read) visits those slots of those objects alone, and walks every other
  // object whole.
  struct ReadObjects {
    struct Object {
      const BObject* object;
      size_t firstSlot;  // in slots
      size_t slots;
    };
    std::vector<Object> objects;  // in the order of the store's objects
    std::vector<int> slots;
  };
  void CODREFid(const ReadObjects* read);
  // The warning of a number text that goes on after its number, on input line `line`.
  void WarnNumberNotWhole(int line);
  // After a stage: when any diagnostic is recorded, assign the texts and write the listing and
  // error files, which stops the run when there are errors.
  void CheckStage();

  // How the checks fill the records they make: while reading (kind 1, by input line) or for a
  // value set in code (kind 5, by object position and keyword name).
  struct RecordForm {
    int kind;
    int textByCode;
    int line;
    std::string_view keyword;  // kept in the record's name for kind 5
  };
  void RecordError(const RecordForm& form, int code, std::string_view info = {});
  // The tests shared by ComKey and ComKeyExe, given the class that references must name.
  // fillRefIndices: also give an LREF value the positions of the objects it names.
  void TestValue(const Propiedad& definition, KeywordValue& value, const RecordForm& form,
                 std::string_view requiredClass, bool fillRefIndices);
  bool TestLimits(const Propiedad& definition, double x, const RecordForm& form);
  // A number that is not finite (too large for a double): error -5, and the value becomes 0.
  bool TestFinite(double& x, const RecordForm& form);
  // Appends to `positions` the store positions of every object of the class named by each name.
  void AppendRefPositions(const std::vector<std::string>& names, std::string_view className,
                          std::vector<int>& positions) const;
  // The default value of every keyword definition of the class, in file order.
  std::vector<KeywordValue> DefaultValues(const Objeto& cls) const;
  // The default value of every slot of class c (position in the class list), made once for the
  // class list.
  const std::shared_ptr<const SlotDefaults>& ClassDefaults(size_t c);
  // The resolution pass on one value of object o: its code position, the position of the
  // object it names or the positions of those it lists.
  void Resolve(const BObject& o, const Propiedad& d, KeywordValue& v) const;
  // The class that the objects named by a reference keyword of o must have.
  std::string_view RefClass(const BObject& o, const Propiedad& d) const;
  // The keyword definition at those positions, stopping the run when there is none. Every write
  // goes through it, so the test is inline and only the stop is not.
  const Propiedad& DefinitionAt(int classPos, int keywordPos, std::string_view K) const {
    const auto c = static_cast<size_t>(classPos);
    const auto k = static_cast<size_t>(keywordPos);
    const std::vector<Objeto>& classes = classList_->classes;
    if (c >= classes.size() || k >= classes[c].keywords.size()) [[unlikely]] StopNoDefinition(classPos, keywordPos, K);
    return classes[c].keywords[k];
  }
  [[noreturn]] void StopNoDefinition(int classPos, int keywordPos, std::string_view K) const;
  // The stop of a step that would store a number that is not finite: the first such of x[0..n),
  // named as an element of a list when `list`.
  [[noreturn]] void StopNotFinite(int i, std::string_view K, const double* x, size_t n, bool list) const;
  void SetKeyword(int i, KeyName K, std::string_view text, bool markModified);
  void SetKeyword(int i, KeyName K, std::string_view text, const KeywordValue* parsed, bool markModified);
  // Where a number write goes the short way: object i bound to its class's layout, K a keyword of
  // that class defined once, with the type `valueType`. False for any other write, which takes
  // the general way (WriteValue), with the same outcome.
  struct NumberTarget {
    BObject* object;
    int slot;
    int definition;  // position in the class's keywords
    // What the layout keeps of that definition: whether any limit is given (then a value outside
    // the range they fold into is tested as ComKeyExe tests it) and that range.
    const KeywordLayout::Definition* single;
  };
  // For ModKeyPrepared and the reader: whether the tests of a value of keyword definition d, the
  // single definition of its slot in `layout`, would record nothing, and the position (from 1)
  // that a code's test gives it (0 for other types).
  static bool TestsAreQuiet(const Propiedad& d, const KeywordLayout& layout, const KeywordLayout::Definition& single,
                            const KeywordValue& v, int& codeIndex);
  // Stores a value whose tests have nothing to say in the slot of object i, as a write does.
  void StoreQuiet(BObject& object, int slot, int definitionNumber, KeywordValue&& value);
  [[gnu::always_inline]] bool NumberTargetOf(int i, KeyName K, int valueType, NumberTarget& target) {
    BObject& object = *objectAt_[static_cast<size_t>(i)];  // i is in the store: the caller found it
    const KeywordLayout* layout = ClassLayoutOf(object);
    if (layout == nullptr) return false;
    const int slot = layout->Slot(K);
    if (slot < 0) return false;
    const KeywordLayout::Definition& single = layout->single[static_cast<size_t>(slot)];
    if (single.position < 0 || single.valueType != valueType) return false;
    target = NumberTarget{&object, slot, single.position, &single};
    return true;
  }
  // The target's keyword definition; its number is the id of a value written where the object
  // reads no default.
  const Propiedad& Definition(const NumberTarget& t) const {
    const Objeto& cls = classList_->classes[static_cast<size_t>(t.object->classNumber - 1)];
    return cls.keywords[static_cast<size_t>(t.definition)];
  }
  int DefinitionNumber(const NumberTarget& t) const { return Definition(t).number; }
  // True for a finite x within the range that the limits of a keyword defined once fold into (a
  // number is below some lower limit exactly when it is below the highest of them, above some
  // upper limit when above the lowest of them): no test of a number has anything to say.
  [[gnu::always_inline]] static bool WithinRange(const KeywordLayout::Definition& single, double x) {
    return std::isfinite(x) && x >= single.lowest && x <= single.highest;
  }
  // Stores the value that make(value) fills under the target, as a write by WriteValue would.
  // quiet(single): whether the tests of a keyword with limits would find nothing to say of the
  // value (numbers within them), so that it is stored as one of a keyword without limits.
  template <class Make, class Quiet>
  [[gnu::always_inline]] inline void StoreAtTarget(int i, KeyName K, const NumberTarget& t, const Make& make,
                                                   const Quiet& quiet);
  [[gnu::noinline]] void StoreTested(int i, KeyName K, const NumberTarget& t, KeywordValue&& value);
  // The parts of ModKeyNumber and ModKeyNumbers off their short way, out of line so that the short
  // way keeps to few registers: a write by the keyword's definitions (WriteValue), and a list
  // empty, longer than kShortList or under a name that is not constant. stored: the values
  // rounded as the text of x reads them; list: a value made by KeywordValue::InitNumbers of them.
  static constexpr size_t kShortList = 16;
  [[gnu::noinline]] void WriteNumberByDefinition(int i, KeyName K, double x, double stored);
  [[gnu::noinline]] void WriteNumbersOtherwise(int i, KeyName K, const double* x, size_t n);
  [[gnu::always_inline]] inline void StoreNumbers(int i, KeyName K, const double* x, const KeywordValue& list);
  // The lists of the usual length last written under a constant keyword name, a few of them, each
  // as given and as stored (a value made by KeywordValue::InitNumbers of its rounded numbers): the
  // steps write the same numbers under a name object after object (a year of zeros, a set point,
  // the few schedules of a building's zones in turn), and a write that repeats one of them shares
  // that value's list, neither rounding the numbers again nor looking the list up by its content.
  // Rounding depends on the numbers alone, so they are what rounding would give, and the entries
  // are the process's, not each store's: the stores of a run (a building and its comparison
  // buildings) write under the same names, and room for each name's lists is taken once.
  static constexpr size_t kRecentLists = 8;  // a power of 2
  struct WrittenLists {
    struct Entry {
      size_t count = 0;  // 0 while none is held (or `stored` is being made)
      double given[kShortList];
      KeywordValue stored;
    };
    Entry entries[kRecentLists];
    size_t next = 0;  // the entry that the next list not found replaces: the oldest
    // The stored value of the list x[0..n) (n from 1 to kShortList), bit for bit, or nullptr;
    // the latest lists are looked at first.
    [[gnu::always_inline]] const KeywordValue* Find(const double* x, size_t n) const {
      const uint64_t middle = std::bit_cast<uint64_t>(x[n / 2]);
      size_t at = next;
      for (size_t k = 0; k < kRecentLists; ++k) {
        at = (at - 1) & (kRecentLists - 1);
        const Entry& e = entries[at];
        if (e.count == n && std::bit_cast<uint64_t>(e.given[n / 2]) == middle && SameBits(e.given, x, n)) {
          return &e.stored;
        }
      }
      return nullptr;
    }
    static bool SameBits(const double* a, const double* b, size_t n) {
      uint64_t differ = 0;
      for (size_t k = 0; k < n; ++k) differ |= std::bit_cast<uint64_t>(a[k]) ^ std::bit_cast<uint64_t>(b[k]);
      return differ == 0;
    }
    // Enters x[0..n), rounded to `rounded`, in place of the oldest; its stored value.
    const KeywordValue& Remember(const double* x, size_t n, const double* rounded);
  };
  static ConstantNames<WrittenLists*> writtenListsOf_;
  // The entry of a constant name, made on its first write; nullptr for any other name.
  [[gnu::always_inline]] static WrittenLists* RecentLists(KeyName K) {
    if (WrittenLists* const* found = writtenListsOf_.Find(K)) [[likely]] return *found;
    return NewWrittenLists(K);
  }
  [[gnu::noinline]] static WrittenLists* NewWrittenLists(KeyName K);
  // A list found in none of the recent ones: rounded (stopping the run where a number is not
  // finite) and entered.
  [[gnu::noinline]] const KeywordValue& RoundAndRemember(int i, KeyName K, WrittenLists& recent, const double* x,
                                                         size_t n) const;
  [[gnu::noinline]] void WriteNumbersByDefinition(int i, KeyName K, const double* x, const KeywordValue& list);
  // After a write: errors recorded by its tests (or before it) stop the run, as after ModKey.
  void StopOnErrors() {
    if (!diagnostics_.errors.empty()) [[unlikely]] {
      diagnostics_.AddEWC();
      Parar();
    }
  }
  // Stores in object i, for every definition of K in its class, the value that
  // make(definition, value) fills, tested like input.
  template <class Make>
  void WriteValue(int i, KeyName K, bool markModified, const Make& make);

  // The listing and error files.
  void Annotate(const char* head, int n, const char* tail, int line, const std::string& message);
  // Annotates every line named by a record of kind 0 or 1 with the last such record on it.
  template <class Record>
  void AnnotateLines(const std::vector<Record>& records, const char* head, const char* tail);
  // Appends a listing line: its four-character mark, the line number right-aligned to `width`
  // digits (`digits` of them its own), "]  " and the text.
  static void AppendNumberedLine(std::string& out, const char* mark, size_t k, int width, int digits,
                                 std::string_view text);
  std::string Totals() const;
  // The store written as an input file (dated: with the "$ Date" line) at the builder's end.
  void WriteInputText(TextBuilder& out, bool modifiedOnly, bool dated) const;
  // The same, dated, as the file at `path`.
  void WriteInputFile(const std::string& path, bool modifiedOnly) const;

  // Takes the class list of the definition file (shared by Init and Init_NOT): the one read
  // before in the run's scope (DefinitionFiles), or the file read, judged when a judge is given,
  // and parsed. With a judge, IsOriginal gives the verdict on the text the classes came from.
  // Init logs its stage message (`logStage`) after the read and around the parse.
  void TakeDefinitions(const std::string& definitionPath, const DefinitionJudge* judge, bool logStage);
  static FileBytes ReadDefinitionFile(const std::string& definitionPath);
  // The classes of the text; a malformed line stops the run after they are taken.
  void BuildClassList(std::string_view text, const std::string& definitionPath);

  // The object at position i, stopping the run when i lies outside the store. Every read goes
  // through it, so the test is inline and only the stop is not.
  const BObject& ObjectAt(int i, std::string_view K) const {
    if (static_cast<size_t>(i) >= objectCount_) [[unlikely]] StopOutsideStore(i, K);
    return *objectAt_[static_cast<size_t>(i)];
  }
  [[noreturn]] void StopOutsideStore(int i, std::string_view K) const;
  // The value of K in object i, stopping the run when the object does not hold K. Every read goes
  // through it: the way of a constant name that the object's layout has been asked before is
  // inline, every other way (and every stop) is HeldOtherwise.
  [[gnu::always_inline]] const KeywordValue& Held(int i, KeyName K) const {
    if (const KeywordValue* v = HeldInline(i, K)) [[likely]] return *v;
    return HeldOtherwise(i, K);
  }
  [[gnu::always_inline]] const KeywordValue* HeldInline(int i, KeyName K) const {
    if (static_cast<size_t>(i) >= objectCount_) [[unlikely]] return nullptr;
    return objectAt_[static_cast<size_t>(i)]->FindKnown(K);
  }
  [[gnu::noinline]] const KeywordValue& HeldOtherwise(int i, KeyName K) const;
  // read(value) of the value of K in object i where the inline way of Held does not find it, out
  // of line, so that a read whose inline way calls nothing keeps no registers across a call.
  template <class Read>
  [[gnu::noinline]] auto ReadOtherwise(int i, KeyName K, Read read) const;
  [[noreturn]] void StopNotHeld(int i, std::string_view K) const;
  [[noreturn]] void StopListElement(int i, std::string_view K, int n) const;
  // V1lnum where its inline way does not find the element.
  [[gnu::noinline]] double ElementOtherwise(int i, KeyName K, int n) const;
  // Vcodid of a value its short way does not take: the codes of every definition scanned.
  [[gnu::noinline]] int CodeNumberByScan(int i, KeyName K) const;
  // The definitions named K in the class of object i.
  const Objeto& ClassOf(int i, std::string_view K) const;

  std::deque<BObject> objects_;
  // By position, each object of objects_ (which never moves one), so that a read finds its object
  // without the deque's index arithmetic; once KeepObjects has run, objects_ holds the kept
  // objects alone and the released positions point at `released_`.
  std::vector<BObject*> objectAt_;
  // objectAt_.size(), kept beside it wherever objectAt_ changes (AddObject, ClearObjects,
  // KeepObjects), so that a read tests a position against one number.
  size_t objectCount_ = 0;
  // What a released position answers: an object of no class that holds no keyword.
  BObject released_;
  // The classes, never changed once read, shared with the other stores of the run that read the
  // same definition file.
  std::shared_ptr<const ClassList> classList_ = std::make_shared<const ClassList>();
  // The keyword layout of each class by its number (none at 0), made with the class list, so that
  // a read or a write by slot tests with one comparison that an object is bound to its class's
  // layout (ClassLayoutOf); and beside it the texts of the layout's `codes`, for a code read that
  // compares a text longer than a word.
  struct ClassLayout {
    const KeywordLayout* layout = nullptr;
    size_t codeTextsAt = 0;  // where the texts of its layout's codes begin in codeTexts_
  };
  std::vector<ClassLayout> layoutByClass_;
  size_t layoutCount_ = 0;  // layoutByClass_.size(), so that a read tests a class number against one number
  // Views of the class list's code names, made once for each class list (stores reading the
  // same definition file share theirs), and where a read finds them.
  struct CodeTexts {
    std::vector<std::string_view> texts;
    std::vector<size_t> at;  // by class number
  };
  std::shared_ptr<const CodeTexts> codeTexts_;
  const std::string_view* codeText_ = nullptr;  // codeTexts_->texts.data()
  void TakeClassList(std::shared_ptr<const ClassList> list);
  // The entry of object o's class where o is bound to its class's layout (as a store binds every
  // object whose class number names one of its classes); nullptr otherwise.
  [[gnu::always_inline]] const ClassLayout* ClassEntryOf(const BObject& o) const {
    const auto n = static_cast<size_t>(o.classNumber);
    if (n >= layoutCount_) return nullptr;
    const ClassLayout& entry = layoutByClass_[n];
    return entry.layout == o.BoundLayout() && entry.layout != nullptr ? &entry : nullptr;
  }
  [[gnu::always_inline]] const KeywordLayout* ClassLayoutOf(const BObject& o) const {
    const ClassLayout* entry = ClassEntryOf(o);
    return entry != nullptr ? entry->layout : nullptr;
  }
  // (class name, object name) -> positions, for references; the names are the objects' own.
  static std::pair<std::string_view, std::string_view> NamesAt(const void* store, int position) {
    const BObject& object = *static_cast<const BOC*>(store)->objectAt_[static_cast<size_t>(position)];
    return {object.ClassName(), object.name};
  }
  ObjectIndex objectsByName_{&BOC::NamesAt, this};
  BOCERROR diagnostics_;
  InputLines lines_;
  // The bytes of each input file read, which the lines view: each in a block of its own, so a later
  // read moves none.
  std::vector<std::shared_ptr<const FileBytes>> inputTexts_;  // shared with the objects' source lines
  std::string inputPath_;
  std::string listingFile_ = "default.bdl";
  std::string errorFile_;
  bool original_ = false;
  bool keepObjectLines_ = true;
};
