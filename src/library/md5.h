// The MD5 message digest of RFC 1321 as a plain value class: the message is added in pieces
// (bytes, a standard-I/O file, a stream), then the digest is closed once and read as 16 raw
// bytes or as 32 lower-case hexadecimal characters. A copy carries the whole state.
//
// Misuse (adding to or closing a closed digest, reading an open one) writes a message on the
// standard error stream and leaves the object as it was.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iosfwd>
#include <istream>

class MD5 {
 public:
  MD5();
  // The finished digest of everything from the handle's position to its end; closes the handle.
  explicit MD5(std::FILE* file);
  // The finished digest of the whole stream, from its beginning.
  explicit MD5(std::istream& stream);
  // As the stream form; the file stream is closed once read.
  explicit MD5(std::ifstream& stream);

  void update(const unsigned char* input, unsigned int length);
  // The same as first.update(firstInput, length) and second.update(secondInput, length), the two
  // digests' blocks worked out side by side: each block is a chain of dependent steps that leaves
  // the processor room for a second chain, so two digests take about the time of one.
  static void updateTogether(MD5& first, const unsigned char* firstInput, MD5& second,
                             const unsigned char* secondInput, unsigned int length);
  // Adds the file from the handle's position to its end in reads of 1024 bytes, then closes it.
  void update(std::FILE* file);
  void update(const unsigned char* input, unsigned int length, std::FILE* file);
  // Adds the whole stream from its beginning; the stream stays open.
  void update(std::istream& stream);
  // As above, then closes the file stream.
  void update(std::ifstream& stream);

  void finalize();

  // Newly allocated results that the caller releases with delete[]: 16 bytes, or 32 hexadecimal
  // characters and a terminator. Before finalize: nullptr, or an empty text.
  unsigned char* raw_digest() const;
  char* hex_digest() const;
  // The 32 hexadecimal characters written into `out` (no terminator), without an allocation;
  // before finalize, `out` is left as it was after the same message.
  void hex_digest(char* out) const;
  // The 32 hexadecimal characters of the digest of the message so far followed by `tail`,
  // written into `out`; this digest stays open and unchanged. Misuse as for update.
  void hex_digest_with(const unsigned char* tail, unsigned int length, char* out) const;

  friend std::ostream& operator<<(std::ostream& out, MD5 digest);

 private:
  void init();
  void transform(const unsigned char block[64]);
  static void transformTogether(MD5& first, const unsigned char* firstBlock, MD5& second,
                                const unsigned char* secondBlock);
  void AddCount(unsigned int length);  // to the count of bits added
  static void encode(unsigned char* output, const std::uint32_t* input, unsigned int length);
  static void memcpy(unsigned char* output, const unsigned char* input, unsigned int length);
  static void memset(unsigned char* output, unsigned char value, unsigned int length);

  std::uint32_t state_[4];
  std::uint32_t count_[2];  // bits added, modulo 2^64, low word first
  unsigned char buffer_[64];
  unsigned char digest_[16];
  bool finalized_;
};
