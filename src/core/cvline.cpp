#include "core/cvline.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/keywordvalue.h"
#include "core/text_hash.h"
#include "core/textfile.h"

namespace {

// Integer fields read as the C library's atoi: white space, optional sign, digits (an int that
// the digits overflow is what atoi leaves undefined; it is taken as atoi's own result here).
// Inline wherever a record's fields are read: the compiler's own choice there varies with what
// else is compiled in the same unit.
[[gnu::always_inline]] inline int LeadingInt(std::string_view s) {
  // A field of one digit (a record kind, a type, most counts) is that digit.
  if (s.size() == 1 && static_cast<unsigned char>(s[0]) - unsigned{'0'} <= 9) return s[0] - '0';
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
  const size_t signAt = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  long long value = 0;
  size_t digits = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits) {
    if (digits >= 9) return std::atoi(std::string(s).c_str());
    value = value * 10 + (s[i] - '0');
  }
  return static_cast<int>(signAt < s.size() && s[signAt] == '-' ? -value : value);
}

// A limit field as LeadingNumber reads it. Nearly every limit of the file is a short integer
// ("-6666", "0"), whose double is the integer itself (with "-0" the negative zero, as a decimal
// read gives); any other text takes the general decimal read.
double LimitValue(std::string_view s) {
  // "-6666", no limit, is nearly every limit of the file.
  if (s.size() == 5 && std::memcmp(s.data(), "-6666", 5) == 0) return -6666;
  const bool negative = !s.empty() && s[0] == '-';
  const size_t first = negative ? 1 : 0;
  if (s.size() <= first || s.size() - first > 9) return LeadingNumber(s);
  int value = 0;
  for (size_t i = first; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return LeadingNumber(s);
    value = value * 10 + (s[i] - '0');
  }
  const double magnitude = value;
  return negative ? -magnitude : magnitude;
}

const std::vector<int> kNoDefinitions;

// The first eight bytes of a name as one number, in the byte order of the name: two names whose
// keys differ compare as their keys do (a name shorter than eight bytes is filled with zero
// bytes, below every byte a longer name can have there), and only names with equal keys need a
// comparison of their texts.
uint64_t OrderKey(std::string_view name) {
  if (name.size() >= 8) {
    // Eight bytes read as one word, turned to the name's byte order on a little-endian machine.
    uint64_t word;
    std::memcpy(&word, name.data(), sizeof word);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    return word;
  }
  uint64_t key = 0;
  for (size_t i = 0; i < name.size(); ++i) key |= uint64_t{static_cast<unsigned char>(name[i])} << (56 - 8 * i);
  return key;
}

// The slots of `names` in ascending byte order of the names.
std::vector<int> SlotsInByteOrder(const std::vector<std::string>& names) {
  struct Keyed {
    uint64_t key;
    int slot;
  };
  std::vector<Keyed> keyed(names.size());
  for (size_t s = 0; s < names.size(); ++s) keyed[s] = {OrderKey(names[s]), static_cast<int>(s)};
  std::sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
    if (a.key != b.key) return a.key < b.key;
    return names[static_cast<size_t>(a.slot)] < names[static_cast<size_t>(b.slot)];
  });
  std::vector<int> slots(names.size());
  for (size_t s = 0; s < names.size(); ++s) slots[s] = keyed[s].slot;
  return slots;
}


// A text told apart from most others by two numbers: its length and its first eight bytes.
struct TextKey {
  size_t size;
  uint64_t head;
};

// Whether no two codes have the same text. Two texts are compared in full only when their keys
// agree, so a list of codes costs a comparison of two numbers per pair. `keys` is room the caller
// lends, reused from list to list.
bool DistinctTexts(const std::vector<Codigo>& codes, std::vector<TextKey>& keys) {
  const size_t count = codes.size();
  if (count < 2) return true;
  keys.resize(count);
  for (size_t c = 0; c < count; ++c) keys[c] = TextKey{codes[c].name.size(), OrderKey(codes[c].name)};
  for (size_t a = 0; a + 1 < count; ++a) {
    const TextKey key = keys[a];
    for (size_t b = a + 1; b < count; ++b) {
      if (keys[b].size == key.size && keys[b].head == key.head && codes[a].name == codes[b].name) return false;
    }
  }
  return true;
}

// A comment ("$" in field 0) is no record, whatever follows.
bool IsComment(std::string_view line) { return line.size() >= 2 && line[0] == '$' && line[1] == ','; }

// A line's record kind (DefinitionFields::RecordKind), inline where every line is read.
[[gnu::always_inline]] inline int KindOf(const DefinitionFields& f) {
  if (f[0] == "$") return 0;
  const int kind = LeadingInt(f[1]);
  return kind >= 1 && kind <= 3 ? kind : 0;
}

// The fields of each record kind, read into a parsed line or straight into the record it defines
// (the members share their names).
template <class Class>
void ReadClass(const DefinitionFields& f, Class& r) {
  r.number = LeadingInt(f[2]);
  r.name = f[3];
  r.minCount = LeadingInt(f[4]);
  r.maxCount = LeadingInt(f[5]);
  r.classExtra = f[6];
}

template <class Keyword>
void ReadKeyword(const DefinitionFields& f, Keyword& r) {
  r.number = LeadingInt(f[2]);
  r.name = f[3];
  r.valueType = LeadingInt(f[4]);
  r.defaultText = f[5];
  // Field 6 is the lower error limit of a number and the named class of any other type; the
  // member a type does not have reads as on a line parsed afresh, never as the line before left
  // it (a parsed line may be reused for every line).
  if (r.valueType == NUM || r.valueType == LNUM) {
    r.errorMin = LimitValue(f[6]);
    r.target.clear();
    r.targetByCode = false;
  } else {
    r.errorMin = 0;
    r.target = f[6];
    r.targetByCode = f[7] == "K";
  }
  r.errorMax = LimitValue(f[7]);
  r.warningMin = LimitValue(f[8]);
  r.warningMax = LimitValue(f[9]);
  r.certMin = LimitValue(f[10]);
  r.certMax = LimitValue(f[11]);
  r.keywordExtra = f[12];
}

}  // namespace

void DefinitionFields::Cut(std::string_view line, uint64_t commas) {
  line_ = line.data();
  size_t count = 0;
  // At most 64 commas: the room past the first kMax holds them all.
  for (; commas != 0; commas &= commas - 1) commas_[count++] = static_cast<size_t>(std::countr_zero(commas));
  count_ = count;
}

void DefinitionFields::Split(std::string_view line) { Split(line, line.data() + line.size()); }

void DefinitionFields::Split(std::string_view line, const char* readableEnd) {
  // Fields are short (a record line has a comma every five bytes), so one pass over the bytes
  // beats a search per comma. It takes sixteen bytes at a time where the processor compares
  // them at once, then eight at a time, finding the commas among them as the zero bytes of the
  // word xor ",,,,,,,,": in each byte, the low seven bits plus 0x7F reach the top bit unless they
  // are all zero, and no sum carries into the next byte, so the bytes whose top bit the sum, the
  // byte and 0x7F all leave clear are exactly the commas. Once the first kMax commas are kept
  // only the count goes on.
  line_ = line.data();
  const char* const end = line.data() + line.size();
  const char* p = line.data();
  size_t count = 0;
  // `found` has one bit per comma of the block at `block`, `step` bits to a byte.
  const auto take = [&](uint64_t found, const char* block, int step) {
    const auto offset = static_cast<size_t>(block - line_);
    if (count >= kMax) {
      count += static_cast<size_t>(std::popcount(found));
      return;
    }
    // Every comma of the block is written, with no count to test on the way: the room past the
    // first kMax holds a whole block's.
    for (; found != 0; found &= found - 1) commas_[count++] = offset + static_cast<size_t>(std::countr_zero(found) / step);
  };

#if defined(__SSE2__)
  const __m128i comma = _mm_set1_epi8(',');
  // Where 64 bytes may be read from the block's start (the line runs on in a text that holds it),
  // a block of up to 64 bytes is compared at once, its bytes past the line's end masked off: a
  // record line is nearly always one such block, with one bit per comma in one word.
  for (; p < end && readableEnd - p >= 64; p += 64) {
    uint64_t found = 0;
    for (int part = 0; part < 4; ++part) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
      const auto bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, comma)));
      found |= uint64_t{bits} << (16 * part);
    }
    const auto left = static_cast<size_t>(end - p);
    if (left < 64) found &= (uint64_t{1} << left) - 1;
    take(found, p, 1);
  }
  if (p > end) p = end;
  for (; end - p >= 16; p += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, comma)));
    if (found != 0) take(found, p, 1);
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    for (; end - p >= 8; p += 8) {
      uint64_t word;
      std::memcpy(&word, p, sizeof word);
      const uint64_t x = word ^ 0x2C2C2C2C2C2C2C2Cull;
      const uint64_t found = ~(((x & kLow7) + kLow7) | x | kLow7);
      if (found != 0) take(found, p, 8);
    }
  }
  for (; p != end; ++p) {
    if (*p == ',') take(1, p, 1);
  }
  count_ = count;
}

int DefinitionFields::RecordKind() const { return KindOf(*this); }

bool DefinitionFields::Enough(int recordKind, size_t fieldCount) {
  switch (recordKind) {
    case 1: return fieldCount >= 7;
    case 2: return fieldCount >= 13;
    case 3: return fieldCount >= 4;
    default: return true;
  }
}

void CSVLINE::Parse(std::string_view line) {
  split_.Split(line);
  fieldCount = split_.Count();
  recordKind = 0;
  switch (split_.RecordKind()) {
    case 1: pObj(); break;
    case 2: pKey(); break;
    case 3: pCod(); break;
    default: break;
  }
}

void CSVLINE::Init() {
  Parse(lineText);
  fields.clear();
  size_t start = 0;
  for (size_t comma; (comma = lineText.find(',', start)) != std::string::npos; start = comma + 1) {
    fields.emplace_back(lineText, start, comma - start);
  }
}

void CSVLINE::pObj() {
  ReadClass(split_, *this);
  recordKind = 1;
}

void CSVLINE::pKey() {
  ReadKeyword(split_, *this);
  recordKind = 2;
}

void CSVLINE::pCod() {
  number = LeadingInt(split_[2]);
  name = split_[3];
  recordKind = 3;
}

bool CSVLINE::WellFormed() const { return DefinitionFields::Enough(recordKind, fieldCount); }

Propiedad::Propiedad(const CSVLINE& line)
    : number(line.number),
      name(line.name),
      valueType(line.valueType),
      defaultText(line.defaultText),
      errorMin(line.errorMin),
      errorMax(line.errorMax),
      warningMin(line.warningMin),
      warningMax(line.warningMax),
      certMin(line.certMin),
      certMax(line.certMax),
      target(line.target),
      targetByCode(line.targetByCode),
      keywordExtra(line.keywordExtra) {}

namespace {

// A field as a text of its own: an empty field (most keywords' extra field) without a call.
std::string FieldText(std::string_view field) { return field.empty() ? std::string() : std::string(field); }

}  // namespace

Propiedad::Propiedad(const DefinitionFields& f)
    : number(LeadingInt(f[2])),
      name(f[3]),
      valueType(LeadingInt(f[4])),
      defaultText(f[5]),
      // Field 6 is the lower error limit of a number and the named class of any other type, as
      // ReadKeyword reads it.
      errorMin(valueType == NUM || valueType == LNUM ? LimitValue(f[6]) : 0),
      errorMax(LimitValue(f[7])),
      warningMin(LimitValue(f[8])),
      warningMax(LimitValue(f[9])),
      certMin(LimitValue(f[10])),
      certMax(LimitValue(f[11])),
      target(valueType == NUM || valueType == LNUM ? std::string() : FieldText(f[6])),
      targetByCode(valueType != NUM && valueType != LNUM && f[7] == "K"),
      keywordExtra(FieldText(f[12])) {}

Objeto::Objeto(const CSVLINE& line)
    : number(line.number),
      name(line.name),
      minCount(line.minCount),
      maxCount(line.maxCount),
      classExtra(line.classExtra) {}

size_t KeywordLayout::Probe(std::string_view keyword) const {
  const size_t mask = byHash_.size() - 1;
  // The short-name hash of the store's object index (keyword names are 3 to 30 characters).
  for (size_t at = text_hash::Finish(text_hash::Mix(text_hash::kMultiplier, keyword)) & mask;; at = (at + 1) & mask) {
    const int slot = byHash_[at];
    if (slot == kEmpty || names[static_cast<size_t>(slot)] == keyword) return at;
  }
}

int KeywordLayout::LookUpSlot(std::string_view keyword) const {
  if (byHash_.empty()) return -1;
  const int slot = byHash_[Probe(keyword)];
  if (slot == kEmpty) return -1;
  GuessFor(keyword.data()) = SlotGuess{this, keyword.data(), static_cast<size_t>(slot)};
  return slot;
}

int KeywordLayout::SlotOfNew(KeyName keyword) const {
  if (!keyword.IsConstant()) return SlotOfText(keyword.view());
  const int slot = LookUpSlot(keyword.view());
  known_.Enter(keyword, slot);
  return slot;
}

void Objeto::BuildLayout() {
  auto layout = std::make_shared<KeywordLayout>();
  const size_t count = keywords.size();
  size_t tableSize = 8;
  while (tableSize < 2 * count) tableSize *= 2;
  layout->byHash_.assign(tableSize, KeywordLayout::kEmpty);
  layout->names.reserve(count);
  layout->definitionsOf.reserve(count);
  size_t codeRoom = 0;  // every code of the class: room enough for those the layout keeps
  for (size_t d = 0; d < count; ++d) {
    const Propiedad& keyword = keywords[d];
    codeRoom += keyword.codes.size();
    int& slot = layout->byHash_[layout->Probe(keyword.name)];
    if (slot == KeywordLayout::kEmpty) {
      // A name's first definition: its slot's list is made holding it, at its size.
      slot = static_cast<int>(layout->names.size());
      layout->names.push_back(keyword.name);
      layout->definitionsOf.emplace_back(1, static_cast<int>(d));
    } else {
      layout->definitionsOf[static_cast<size_t>(slot)].push_back(static_cast<int>(d));
    }
  }
  layout->slotsByName = SlotsInByteOrder(layout->names);
  const size_t slots = layout->names.size();
  layout->single.resize(slots);
  layout->codes.reserve(codeRoom);
  std::vector<TextKey> textKeys;
  for (size_t slot = 0; slot < slots; ++slot) {
    const std::vector<int>& definitions = layout->definitionsOf[slot];
    if (definitions.size() != 1) continue;
    const Propiedad& d = keywords[static_cast<size_t>(definitions.front())];
    const std::vector<Codigo>& codes = d.codes;
    const size_t codeCount = codes.size();
    const bool distinct = DistinctTexts(codes, textKeys);
    KeywordLayout::Definition& single = layout->single[slot];
    single = KeywordLayout::Definition{definitions.front(), d.valueType, d.HasLimits(), distinct, 0, 0};
    if (single.limited) {
      for (const double low : {d.errorMin, d.warningMin, d.certMin}) {
        if (low != Propiedad::kNoLimit) single.lowest = std::max(single.lowest, low);
      }
      for (const double high : {d.errorMax, d.warningMax, d.certMax}) {
        if (high != Propiedad::kNoLimit) single.highest = std::min(single.highest, high);
      }
    }
    if (distinct && codeCount != 0) {
      single.firstCode = static_cast<uint32_t>(layout->codes.size());
      single.codeCount = static_cast<uint32_t>(codeCount);
      for (const Codigo& code : codes) {
        layout->codes.push_back(KeywordLayout::Code{CompactText::InlineWordOf(code.name), code.number});
      }
    }
  }
  layout_ = std::move(layout);
}

const std::vector<int>& Objeto::DefinitionsOf(KeyName keyword) const {
  if (!layout_) return kNoDefinitions;
  const int slot = layout_->Slot(keyword);
  return slot < 0 ? kNoDefinitions : layout_->definitionsOf[static_cast<size_t>(slot)];
}

const Propiedad* Objeto::FindKeyword(KeyName keyword) const {
  const std::vector<int>& defs = DefinitionsOf(keyword);
  return defs.empty() ? nullptr : &keywords[static_cast<size_t>(defs.front())];
}

bool ClassListBuilder::Admit(int recordKind, bool wellFormed, int lineNumber) {
  const bool orphan = (recordKind == 2 && classes_.empty()) ||
                      (recordKind == 3 && (classes_.empty() || classes_.back().keywords.empty()));
  if (orphan || !wellFormed) {
    if (malformed_ == 0) malformed_ = lineNumber;
  }
  return !orphan;
}

void ClassListBuilder::Expect(std::string_view text) {
  keywordsPerClass_.clear();
  codesPerKeyword_.clear();
  ForEachLine(text, [&](std::string_view line) {
    if (line.size() < 3 || line[0] != ',' || line[2] != ',') return;
    switch (line[1]) {
      case '1': keywordsPerClass_.push_back(0); break;
      case '2':
        if (!keywordsPerClass_.empty()) {
          ++keywordsPerClass_.back();
          codesPerKeyword_.push_back(0);
        }
        break;
      case '3':
        if (!keywordsPerClass_.empty() && keywordsPerClass_.back() > 0) ++codesPerKeyword_.back();
        break;
      default: break;
    }
  });
}

void ClassListBuilder::Add(const CSVLINE& line, int lineNumber) {
  if (line.recordKind == 0 || !Admit(line.recordKind, line.WellFormed(), lineNumber)) return;
  switch (line.recordKind) {
    case 1: classes_.emplace_back(line); break;
    case 2: classes_.back().keywords.emplace_back(line); break;
    case 3: classes_.back().keywords.back().codes.push_back({line.number, line.name}); break;
    default: break;
  }
}

void ClassListBuilder::AddLines(std::string_view text) {
  const char* at = text.data();
  const char* const end = at + text.size();
  int number = 0;
  while (at < end) {
#if defined(__SSE2__)
    // A line that ends within the 64 bytes from its start (nearly every line) is cut in the same
    // reading that finds its end: one word of bits for its commas and one for the line feeds.
    if (end - at >= 64) {
      const __m128i comma = _mm_set1_epi8(',');
      const __m128i feed = _mm_set1_epi8('\n');
      uint64_t commas = 0;
      uint64_t feeds = 0;
      for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * part));
        commas |= uint64_t{static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, comma)))} << (16 * part);
        feeds |= uint64_t{static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, feed)))} << (16 * part);
      }
      if (feeds != 0) {
        const auto lineFeed = static_cast<size_t>(std::countr_zero(feeds));
        size_t length = lineFeed;
        if (length > 0 && at[length - 1] == '\r') --length;
        const std::string_view line(at, length);
        ++number;
        if (!IsComment(line)) {
          split_.Cut(line, commas & ((uint64_t{1} << lineFeed) - 1));
          TakeFields(number);
        }
        at += lineFeed + 1;
        continue;
      }
    }
#endif
    // A longer line, or one near the end of the text: its end is searched for, as ForEachLine
    // does, and its fields split apart.
    const char* const lineFeed = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
    const char* const next = lineFeed == nullptr ? end : lineFeed + 1;
    const char* stop = lineFeed == nullptr ? end : lineFeed;
    if (stop > at && stop[-1] == '\r') --stop;
    const std::string_view line(at, static_cast<size_t>(stop - at));
    ++number;
    if (!IsComment(line)) {
      split_.Split(line, end);
      TakeFields(number);
    }
    at = next;
  }
}

void ClassListBuilder::TakeFields(int lineNumber) {
  const int kind = KindOf(split_);
  if (kind == 0 || !Admit(kind, DefinitionFields::Enough(kind, split_.Count()), lineNumber)) return;
  switch (kind) {
    case 1: {
      Objeto& added = classes_.emplace_back();
      ReadClass(split_, added);
      const size_t c = classes_.size() - 1;
      if (c < keywordsPerClass_.size()) added.keywords.reserve(keywordsPerClass_[c]);
      break;
    }
    case 2: {
      Propiedad& added = classes_.back().keywords.emplace_back(split_);
      if (keywordsTaken_ < codesPerKeyword_.size()) added.codes.reserve(codesPerKeyword_[keywordsTaken_]);
      ++keywordsTaken_;
      break;
    }
    case 3:
      classes_.back().keywords.back().codes.push_back({LeadingInt(split_[2]), std::string(split_[3])});
      break;
    default: break;
  }
}

std::vector<Objeto> ClassListBuilder::Finish(int* malformedLine) {
  for (Objeto& c : classes_) {
    // A class's keyword list grew by doubling as its lines came (unless Expect sized it): cut to
    // its size, it does not keep up to half of its room unused for the rest of the run.
    if (c.keywords.capacity() != c.keywords.size()) c.keywords.shrink_to_fit();
    c.BuildLayout();
  }
  if (malformedLine != nullptr) *malformedLine = malformed_;
  return std::move(classes_);
}

std::vector<Objeto> BuildClasses(const std::vector<CSVLINE>& lines, int* malformedLine) {
  ClassListBuilder builder;
  for (size_t i = 0; i < lines.size(); ++i) builder.Add(lines[i], static_cast<int>(i) + 1);
  return builder.Finish(malformedLine);
}
