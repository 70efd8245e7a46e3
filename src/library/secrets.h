// Settings that must not live in the code: the key texts of the sibling tools, the integrity
// chain and gate texts, the PDF owner password and author. They are read once per run from the
// file named by the environment variable TOLV_SECRETS, or else from secrets/tolv.keys under the
// library folder. No secret is ever logged or shown.
#pragma once

#include <string>
#include <string_view>

// The library folder under which secrets/tolv.keys is found (with its trailing "/").
void SetSecretsFolder(const std::string& libraryFolder);

// The entry's text. A missing file, or a missing or empty entry, stops the run with an
// "ERROR: " message that names the entry (never a value).
const std::string& Secret(std::string_view entry);
