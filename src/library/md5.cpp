#include "library/md5.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iostream>

namespace {

// Rotation amounts and the sine-derived additive constants of RFC 1321, section 3.4.
constexpr int S11 = 7, S12 = 12, S13 = 17, S14 = 22;
constexpr int S21 = 5, S22 = 9, S23 = 14, S24 = 20;
constexpr int S31 = 4, S32 = 11, S33 = 16, S34 = 23;
constexpr int S41 = 6, S42 = 10, S43 = 15, S44 = 21;

// A block is one chain of 64 steps, each waiting for the word the step before it worked out (b
// below): the chain's length, not the count of operations, sets the digest's speed, as the
// processor runs the operations on the older words (a, c, d, the message word and the constant)
// beside it. So each round function is written for the fewest operations between b and the sum.
// F = (b & c) | (~b & d), as d ^ (b & (c ^ d)): b takes two.
inline std::uint32_t F(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return z ^ (x & (y ^ z)); }
// H = b ^ c ^ d, as b ^ (c ^ d): b takes one.
inline std::uint32_t H(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return x ^ (y ^ z); }
// I = c ^ (b | ~d): b takes two.
inline std::uint32_t I(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return y ^ (x | ~z); }

template <std::uint32_t (*Fn)(std::uint32_t, std::uint32_t, std::uint32_t)>
inline void Step(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x,
                 int s, std::uint32_t ac) {
  a = b + std::rotl(a + x + ac + Fn(b, c, d), s);
}

// A step of the second round, G = (b & d) | (c & ~d). Its two terms have no bit in common, so
// their union is their sum: the term of the older words goes into the sum first, and b takes one
// AND and one addition (in the form of F it would take three operations).
inline void StepG(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, int s,
                  std::uint32_t ac) {
  a = b + std::rotl(a + x + ac + (c & ~d) + (b & d), s);
}

// The sixteen little-endian words of a block.
inline void DecodeBlock(std::uint32_t* words, const unsigned char* block) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(words, block, 64);
  } else {
    for (int i = 0; i < 16; ++i)
      words[i] = static_cast<std::uint32_t>(block[4 * i]) | (static_cast<std::uint32_t>(block[4 * i + 1]) << 8) |
                 (static_cast<std::uint32_t>(block[4 * i + 2]) << 16) | (static_cast<std::uint32_t>(block[4 * i + 3]) << 24);
  }
}

// The 64 steps of one block for each of N digests (N independent chains, which the processor
// runs side by side: two take little more time than one). Unrolled, the lanes' words stay in
// registers.
template <int N>
[[gnu::always_inline]] inline void TransformLanes(std::uint32_t* const* states, const unsigned char* const* blocks) {
  std::uint32_t a[N], b[N], c[N], d[N], x[N][16];
  for (int l = 0; l < N; ++l) {
    a[l] = states[l][0];
    b[l] = states[l][1];
    c[l] = states[l][2];
    d[l] = states[l][3];
    DecodeBlock(x[l], blocks[l]);
  }

  // Round 1
  for (int l = 0; l < N; ++l) Step<F>(a[l], b[l], c[l], d[l], x[l][0], S11, 0xd76aa478);
  for (int l = 0; l < N; ++l) Step<F>(d[l], a[l], b[l], c[l], x[l][1], S12, 0xe8c7b756);
  for (int l = 0; l < N; ++l) Step<F>(c[l], d[l], a[l], b[l], x[l][2], S13, 0x242070db);
  for (int l = 0; l < N; ++l) Step<F>(b[l], c[l], d[l], a[l], x[l][3], S14, 0xc1bdceee);
  for (int l = 0; l < N; ++l) Step<F>(a[l], b[l], c[l], d[l], x[l][4], S11, 0xf57c0faf);
  for (int l = 0; l < N; ++l) Step<F>(d[l], a[l], b[l], c[l], x[l][5], S12, 0x4787c62a);
  for (int l = 0; l < N; ++l) Step<F>(c[l], d[l], a[l], b[l], x[l][6], S13, 0xa8304613);
  for (int l = 0; l < N; ++l) Step<F>(b[l], c[l], d[l], a[l], x[l][7], S14, 0xfd469501);
  for (int l = 0; l < N; ++l) Step<F>(a[l], b[l], c[l], d[l], x[l][8], S11, 0x698098d8);
  for (int l = 0; l < N; ++l) Step<F>(d[l], a[l], b[l], c[l], x[l][9], S12, 0x8b44f7af);
  for (int l = 0; l < N; ++l) Step<F>(c[l], d[l], a[l], b[l], x[l][10], S13, 0xffff5bb1);
  for (int l = 0; l < N; ++l) Step<F>(b[l], c[l], d[l], a[l], x[l][11], S14, 0x895cd7be);
  for (int l = 0; l < N; ++l) Step<F>(a[l], b[l], c[l], d[l], x[l][12], S11, 0x6b901122);
  for (int l = 0; l < N; ++l) Step<F>(d[l], a[l], b[l], c[l], x[l][13], S12, 0xfd987193);
  for (int l = 0; l < N; ++l) Step<F>(c[l], d[l], a[l], b[l], x[l][14], S13, 0xa679438e);
  for (int l = 0; l < N; ++l) Step<F>(b[l], c[l], d[l], a[l], x[l][15], S14, 0x49b40821);

  // Round 2
  for (int l = 0; l < N; ++l) StepG(a[l], b[l], c[l], d[l], x[l][1], S21, 0xf61e2562);
  for (int l = 0; l < N; ++l) StepG(d[l], a[l], b[l], c[l], x[l][6], S22, 0xc040b340);
  for (int l = 0; l < N; ++l) StepG(c[l], d[l], a[l], b[l], x[l][11], S23, 0x265e5a51);
  for (int l = 0; l < N; ++l) StepG(b[l], c[l], d[l], a[l], x[l][0], S24, 0xe9b6c7aa);
  for (int l = 0; l < N; ++l) StepG(a[l], b[l], c[l], d[l], x[l][5], S21, 0xd62f105d);
  for (int l = 0; l < N; ++l) StepG(d[l], a[l], b[l], c[l], x[l][10], S22, 0x02441453);
  for (int l = 0; l < N; ++l) StepG(c[l], d[l], a[l], b[l], x[l][15], S23, 0xd8a1e681);
  for (int l = 0; l < N; ++l) StepG(b[l], c[l], d[l], a[l], x[l][4], S24, 0xe7d3fbc8);
  for (int l = 0; l < N; ++l) StepG(a[l], b[l], c[l], d[l], x[l][9], S21, 0x21e1cde6);
  for (int l = 0; l < N; ++l) StepG(d[l], a[l], b[l], c[l], x[l][14], S22, 0xc33707d6);
  for (int l = 0; l < N; ++l) StepG(c[l], d[l], a[l], b[l], x[l][3], S23, 0xf4d50d87);
  for (int l = 0; l < N; ++l) StepG(b[l], c[l], d[l], a[l], x[l][8], S24, 0x455a14ed);
  for (int l = 0; l < N; ++l) StepG(a[l], b[l], c[l], d[l], x[l][13], S21, 0xa9e3e905);
  for (int l = 0; l < N; ++l) StepG(d[l], a[l], b[l], c[l], x[l][2], S22, 0xfcefa3f8);
  for (int l = 0; l < N; ++l) StepG(c[l], d[l], a[l], b[l], x[l][7], S23, 0x676f02d9);
  for (int l = 0; l < N; ++l) StepG(b[l], c[l], d[l], a[l], x[l][12], S24, 0x8d2a4c8a);

  // Round 3
  for (int l = 0; l < N; ++l) Step<H>(a[l], b[l], c[l], d[l], x[l][5], S31, 0xfffa3942);
  for (int l = 0; l < N; ++l) Step<H>(d[l], a[l], b[l], c[l], x[l][8], S32, 0x8771f681);
  for (int l = 0; l < N; ++l) Step<H>(c[l], d[l], a[l], b[l], x[l][11], S33, 0x6d9d6122);
  for (int l = 0; l < N; ++l) Step<H>(b[l], c[l], d[l], a[l], x[l][14], S34, 0xfde5380c);
  for (int l = 0; l < N; ++l) Step<H>(a[l], b[l], c[l], d[l], x[l][1], S31, 0xa4beea44);
  for (int l = 0; l < N; ++l) Step<H>(d[l], a[l], b[l], c[l], x[l][4], S32, 0x4bdecfa9);
  for (int l = 0; l < N; ++l) Step<H>(c[l], d[l], a[l], b[l], x[l][7], S33, 0xf6bb4b60);
  for (int l = 0; l < N; ++l) Step<H>(b[l], c[l], d[l], a[l], x[l][10], S34, 0xbebfbc70);
  for (int l = 0; l < N; ++l) Step<H>(a[l], b[l], c[l], d[l], x[l][13], S31, 0x289b7ec6);
  for (int l = 0; l < N; ++l) Step<H>(d[l], a[l], b[l], c[l], x[l][0], S32, 0xeaa127fa);
  for (int l = 0; l < N; ++l) Step<H>(c[l], d[l], a[l], b[l], x[l][3], S33, 0xd4ef3085);
  for (int l = 0; l < N; ++l) Step<H>(b[l], c[l], d[l], a[l], x[l][6], S34, 0x04881d05);
  for (int l = 0; l < N; ++l) Step<H>(a[l], b[l], c[l], d[l], x[l][9], S31, 0xd9d4d039);
  for (int l = 0; l < N; ++l) Step<H>(d[l], a[l], b[l], c[l], x[l][12], S32, 0xe6db99e5);
  for (int l = 0; l < N; ++l) Step<H>(c[l], d[l], a[l], b[l], x[l][15], S33, 0x1fa27cf8);
  for (int l = 0; l < N; ++l) Step<H>(b[l], c[l], d[l], a[l], x[l][2], S34, 0xc4ac5665);

  // Round 4
  for (int l = 0; l < N; ++l) Step<I>(a[l], b[l], c[l], d[l], x[l][0], S41, 0xf4292244);
  for (int l = 0; l < N; ++l) Step<I>(d[l], a[l], b[l], c[l], x[l][7], S42, 0x432aff97);
  for (int l = 0; l < N; ++l) Step<I>(c[l], d[l], a[l], b[l], x[l][14], S43, 0xab9423a7);
  for (int l = 0; l < N; ++l) Step<I>(b[l], c[l], d[l], a[l], x[l][5], S44, 0xfc93a039);
  for (int l = 0; l < N; ++l) Step<I>(a[l], b[l], c[l], d[l], x[l][12], S41, 0x655b59c3);
  for (int l = 0; l < N; ++l) Step<I>(d[l], a[l], b[l], c[l], x[l][3], S42, 0x8f0ccc92);
  for (int l = 0; l < N; ++l) Step<I>(c[l], d[l], a[l], b[l], x[l][10], S43, 0xffeff47d);
  for (int l = 0; l < N; ++l) Step<I>(b[l], c[l], d[l], a[l], x[l][1], S44, 0x85845dd1);
  for (int l = 0; l < N; ++l) Step<I>(a[l], b[l], c[l], d[l], x[l][8], S41, 0x6fa87e4f);
  for (int l = 0; l < N; ++l) Step<I>(d[l], a[l], b[l], c[l], x[l][15], S42, 0xfe2ce6e0);
  for (int l = 0; l < N; ++l) Step<I>(c[l], d[l], a[l], b[l], x[l][6], S43, 0xa3014314);
  for (int l = 0; l < N; ++l) Step<I>(b[l], c[l], d[l], a[l], x[l][13], S44, 0x4e0811a1);
  for (int l = 0; l < N; ++l) Step<I>(a[l], b[l], c[l], d[l], x[l][4], S41, 0xf7537e82);
  for (int l = 0; l < N; ++l) Step<I>(d[l], a[l], b[l], c[l], x[l][11], S42, 0xbd3af235);
  for (int l = 0; l < N; ++l) Step<I>(c[l], d[l], a[l], b[l], x[l][2], S43, 0x2ad7d2bb);
  for (int l = 0; l < N; ++l) Step<I>(b[l], c[l], d[l], a[l], x[l][9], S44, 0xeb86d391);

  for (int l = 0; l < N; ++l) {
    states[l][0] += a[l];
    states[l][1] += b[l];
    states[l][2] += c[l];
    states[l][3] += d[l];
  }
}

constexpr unsigned kFileBlock = 1024;

const unsigned char kPadding[64] = {0x80};

// The two lower-case hexadecimal characters of every byte value.
constexpr auto kHexPairs = [] {
  std::array<char, 512> pairs{};
  constexpr char kHex[] = "0123456789abcdef";
  for (int i = 0; i < 256; ++i) {
    pairs[2 * i] = kHex[i >> 4];
    pairs[2 * i + 1] = kHex[i & 0x0F];
  }
  return pairs;
}();

void WriteHexPairs(const unsigned char digest[16], char* out) {
  for (int i = 0; i < 16; ++i) std::memcpy(out + 2 * i, &kHexPairs[2 * digest[i]], 2);
}

}  // namespace

MD5::MD5() { init(); }

MD5::MD5(std::FILE* file) {
  init();
  update(file);
  finalize();
}

MD5::MD5(std::istream& stream) {
  init();
  update(stream);
  finalize();
}

MD5::MD5(std::ifstream& stream) {
  init();
  update(stream);
  finalize();
}

void MD5::init() {
  finalized_ = false;
  count_[0] = count_[1] = 0;
  state_[0] = 0x67452301;
  state_[1] = 0xefcdab89;
  state_[2] = 0x98badcfe;
  state_[3] = 0x10325476;
  memset(buffer_, 0, sizeof buffer_);
  memset(digest_, 0, sizeof digest_);
}

void MD5::update(const unsigned char* input, unsigned int length) {
  if (finalized_) {
    std::cerr << "MD5::update:  Can't update a finalized digest!" << std::endl;
    return;
  }
  if (length == 0) return;
  unsigned int index = (count_[0] >> 3) & 0x3F;  // bytes already buffered
  AddCount(length);

  const unsigned int room = 64 - index;
  unsigned int i = 0;
  if (length >= room) {
    memcpy(buffer_ + index, input, room);
    transform(buffer_);
    // Whole blocks are transformed where they lie in the input, without a copy.
    for (i = room; i + 63 < length; i += 64) transform(input + i);
    index = 0;
  }
  memcpy(buffer_ + index, input + i, length - i);
}

void MD5::AddCount(unsigned int length) {
  const std::uint32_t bits = length << 3;
  if ((count_[0] += bits) < bits) count_[1]++;
  count_[1] += length >> 29;
}

void MD5::updateTogether(MD5& first, const unsigned char* firstInput, MD5& second, const unsigned char* secondInput,
                         unsigned int length) {
  // Side by side only where both take whole blocks: two open digests, and at least two blocks'
  // bytes, so that each fills the block it has begun.
  if (&first == &second || first.finalized_ || second.finalized_ || length < 128) {
    first.update(firstInput, length);
    second.update(secondInput, length);
    return;
  }
  // Each digest's blocks in order: the one it has begun, completed from its input, then those
  // that lie whole in its input.
  struct Blocks {
    MD5& digest;
    const unsigned char* input;
    unsigned int begun;  // bytes buffered before
    unsigned int count;  // blocks to transform
    const unsigned char* At(unsigned int k) const {
      if (begun == 0) return input + 64 * k;
      return k == 0 ? digest.buffer_ : input + (64 - begun) + 64 * (k - 1);
    }
    void Begin(unsigned int length) {
      begun = (digest.count_[0] >> 3) & 0x3F;
      count = (begun + length) / 64;
      digest.AddCount(length);
      if (begun != 0) std::memcpy(digest.buffer_ + begun, input, 64 - begun);
    }
    void Keep(unsigned int length) const {  // the bytes after the last whole block, buffered
      const unsigned int used = 64 * count - begun;
      std::memcpy(digest.buffer_, input + used, length - used);
    }
  };
  Blocks one{first, firstInput, 0, 0};
  Blocks two{second, secondInput, 0, 0};
  one.Begin(length);
  two.Begin(length);
  const unsigned int both = std::min(one.count, two.count);
  for (unsigned int k = 0; k < both; ++k) transformTogether(first, one.At(k), second, two.At(k));
  for (unsigned int k = both; k < one.count; ++k) first.transform(one.At(k));
  for (unsigned int k = both; k < two.count; ++k) second.transform(two.At(k));
  one.Keep(length);
  two.Keep(length);
}

void MD5::update(std::FILE* file) {
  if (file == nullptr) return;
  unsigned char block[kFileBlock];
  size_t got;
  while ((got = std::fread(block, 1, kFileBlock, file)) > 0) update(block, static_cast<unsigned int>(got));
  std::fclose(file);
}

void MD5::update(const unsigned char* input, unsigned int length, std::FILE* file) {
  update(input, length);
  update(file);
}

void MD5::update(std::istream& stream) {
  // Read in blocks from the beginning: the whole content is digested, also when the stream's
  // length cannot be found by seeking; a stream that cannot go back is read from where it is.
  stream.clear();
  stream.seekg(0, std::ios::beg);
  if (!stream) stream.clear();
  char block[kFileBlock * 16];
  while (stream) {
    stream.read(block, sizeof block);
    const std::streamsize got = stream.gcount();
    if (got <= 0) break;
    update(reinterpret_cast<const unsigned char*>(block), static_cast<unsigned int>(got));
  }
}

void MD5::update(std::ifstream& stream) {
  update(static_cast<std::istream&>(stream));
  stream.close();
}

void MD5::finalize() {
  if (finalized_) {
    std::cerr << "MD5::finalize:  Already finalized this digest!" << std::endl;
    return;
  }
  unsigned char bits[8];
  encode(bits, count_, 8);  // the count before the closing bytes are added
  const unsigned int index = (count_[0] >> 3) & 0x3F;
  const unsigned int padLength = index < 56 ? 56 - index : 120 - index;
  update(kPadding, padLength);
  update(bits, 8);
  encode(digest_, state_, 16);
  memset(buffer_, 0, sizeof buffer_);
  finalized_ = true;
}

unsigned char* MD5::raw_digest() const {
  if (!finalized_) {
    std::cerr << "MD5::raw_digest:  Can't get digest if you haven't " << "finalized the digest!" << std::endl;
    return nullptr;
  }
  unsigned char* out = new unsigned char[16];
  std::memcpy(out, digest_, 16);
  return out;
}

char* MD5::hex_digest() const {
  char* out = new char[33];
  out[0] = '\0';
  hex_digest(out);
  if (finalized_) out[32] = '\0';
  return out;
}

void MD5::hex_digest(char* out) const {
  if (!finalized_) {
    std::cerr << "MD5::hex_digest:  Can't get digest if you haven't " << "finalized the digest!" << std::endl;
    return;
  }
  WriteHexPairs(digest_, out);
}

void MD5::hex_digest_with(const unsigned char* tail, unsigned int length, char* out) const {
  if (finalized_) {
    std::cerr << "MD5::update:  Can't update a finalized digest!" << std::endl;
    return;
  }
  MD5 copy = *this;
  const unsigned int index = (count_[0] >> 3) & 0x3F;
  if (size_t{index} + length + 9 > 64) {
    copy.update(tail, length);
    copy.finalize();
    copy.hex_digest(out);
    return;
  }
  // The tail, the closing 0x80 and the count of bits fit in the block begun: it is closed in
  // place with the one transform that finalize would make.
  std::uint32_t bits[2] = {count_[0] + (length << 3), count_[1]};
  if (bits[0] < (length << 3)) bits[1]++;
  memcpy(copy.buffer_ + index, tail, length);
  copy.buffer_[index + length] = 0x80;
  std::memset(copy.buffer_ + index + length + 1, 0, 56 - (index + length + 1));
  encode(copy.buffer_ + 56, bits, 8);
  copy.transform(copy.buffer_);
  unsigned char digest[16];
  encode(digest, copy.state_, 16);
  WriteHexPairs(digest, out);
}

std::ostream& operator<<(std::ostream& out, MD5 digest) {
  char* hex = digest.hex_digest();
  out << hex;
  delete[] hex;
  return out;
}

void MD5::transform(const unsigned char block[64]) {
  std::uint32_t* const states[1] = {state_};
  const unsigned char* const blocks[1] = {block};
  TransformLanes<1>(states, blocks);
}

void MD5::transformTogether(MD5& first, const unsigned char* firstBlock, MD5& second, const unsigned char* secondBlock) {
  std::uint32_t* const states[2] = {first.state_, second.state_};
  const unsigned char* const blocks[2] = {firstBlock, secondBlock};
  TransformLanes<2>(states, blocks);
}

void MD5::encode(unsigned char* output, const std::uint32_t* input, unsigned int length) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(output, input, length);  // the words are stored least significant byte first
    return;
  }
  for (unsigned int i = 0, j = 0; j < length; ++i, j += 4) {
    output[j] = static_cast<unsigned char>(input[i] & 0xff);
    output[j + 1] = static_cast<unsigned char>((input[i] >> 8) & 0xff);
    output[j + 2] = static_cast<unsigned char>((input[i] >> 16) & 0xff);
    output[j + 3] = static_cast<unsigned char>((input[i] >> 24) & 0xff);
  }
}

void MD5::memcpy(unsigned char* output, const unsigned char* input, unsigned int length) {
  if (length > 0) std::memcpy(output, input, length);
}

void MD5::memset(unsigned char* output, unsigned char value, unsigned int length) {
  std::memset(output, value, length);
}
