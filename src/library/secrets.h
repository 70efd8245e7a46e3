// Settings that must not live in the code: the key texts of the sibling tools, the integrity
// chain and gate texts, the PDF owner password and author. They are read once per run from the
// file named by the environment variable TOLV_SECRETS, or else from secrets/tolv.keys under the
// library folder. No secret is ever logged or shown.
//
// The secrets file is a text file (CR LF or LF line ends) of lines
//     name=value
// The name may have blanks around it; the value is every character after the first "=" up to
// the line end, taken as it stands (blanks included, so a value may begin or end with one).
// Empty lines, lines of blanks and lines whose first non-blank character is "#" are comments.
// Each name may appear once.
#pragma once

#include <string>
#include <string_view>

// The entries that the engine reads.
namespace secret_entry {
inline constexpr std::string_view kIntegrityChain = "integrity-chain";    // 10 characters
inline constexpr std::string_view kCertificateGate = "certificate-gate";  // 10 characters
inline constexpr std::string_view kKeyHead = "key-head";                  // 32 hexadecimal characters
// Long key texts: "osmit-1" ... "osmit-5", "certan-1" ... "certan-5", "tolv-2" ... "tolv-7",
// each named by its entry position in its key list.
inline constexpr std::string_view kPdfOwnerPassword = "pdf-owner-password";  // 148 characters
inline constexpr std::string_view kPdfAuthor = "pdf-author";
}  // namespace secret_entry

// The library folder under which secrets/tolv.keys is found (a trailing "/" is optional).
// Forgets any secrets already read, so the next Secret reads the file again.
void SetSecretsFolder(const std::string& libraryFolder);

// The entry's text. The file is read on the first call after SetSecretsFolder (or at the
// first call of the run). A missing file, a malformed line, or a missing or empty entry stops
// the run with an "ERROR: " message that names the file and the entry (never a value). The
// reference stays valid until the next SetSecretsFolder.
const std::string& Secret(std::string_view entry);
