// The PDF library's encryption of objects, done by the engine's own cipher.
//
// An encrypted document (every report the engine writes) has each of its objects' strings and
// streams encrypted with RC4 under a key of the object's own, which the library makes when it
// writes the object (HPDF_Encrypt_InitKey: an MD5 digest and a key schedule for every object,
// strings or none), sets up again for each string and stream (HPDF_Encrypt_Reset) and applies
// (HPDF_Encrypt_CryptBuf). The library's cipher divides for every byte of a key schedule and
// keeps its positions in memory, which the processor must store and load again for every byte;
// with some 1,250 objects and 1.2 MB of page content in the data reflection of a building of
// 400 zones, that was about 7% of the whole run. The library calls those three functions
// through its table of imported symbols, so the definitions that pdf_encryption.cpp gives the
// program take their place: the same key, the same state left in the library's record and the
// same bytes, from a key schedule without a division and a cipher that keeps its positions in
// registers (rc4_cipher.h). The two keys that a document's encryption dictionary holds (its /O
// and /U entries, HPDF_Encrypt_CreateOwnerKey and HPDF_Encrypt_CreateUserKey: some 40 key
// schedules each in revision 3) are made so too. A program into which they are not linked, or a
// build of the library that binds its own calls, simply keeps the library's functions, with the
// same bytes.
#pragma once

namespace pdf_encryption {

// Referenced where a document is saved, so that the linker takes pdf_encryption.cpp (and its
// definitions of the library's functions) into every program that saves one.
void UseOwnCipher();

}  // namespace pdf_encryption
