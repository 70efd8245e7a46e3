/*
 * Parses a text file of name=value lines into one map shared by the whole process, and hands out
 * references to its values. Setting the folder reads nothing: it drops the map and lowers the
 * loaded flag, so the next lookup works out the path and parses the file. Every fault ends the
 * run, so callers have no error to handle.
 */
#include "library/secrets.h"

#include <cstdlib>
#include <string>
#include <unordered_map>

#include "core/cvline.h"  // StringHash
#include "core/runstop.h"
#include "core/textfile.h"

namespace {

using SecretMap = std::unordered_map<std::string, std::string, StringHash, std::equal_to<>>;

struct SecretsState {
  std::string folder;
  bool loaded = false;
  // Kept after the load so that a later failed lookup can still name the file.
  std::string path;
  SecretMap entries;
};

SecretsState& State() {
  static SecretsState state;
  return state;
}

[[noreturn]] void StopSecrets(const std::string& message) { StopRun("\nERROR: " + message + "\n", 1); }

std::string SecretsPath(const std::string& folder) {
  // The variable replaces the whole path, folder included; set but empty, it counts as unset.
  if (const char* fromEnvironment = std::getenv("TOLV_SECRETS"); fromEnvironment != nullptr && *fromEnvironment != '\0')
    return fromEnvironment;
  std::string path = folder;
  // "lib" and "lib/" both give "lib/secrets/tolv.keys"; an empty folder gets no slash, which keeps
  // the path relative.
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
  return path + "secrets/tolv.keys";
}

std::string_view TrimBlanks(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Reads the file into the state; any fault stops the run. Error texts never quote a line, since
// a line may hold a secret.
void Load(SecretsState& s, std::string_view wantedEntry) {
  s.path = SecretsPath(s.folder);
  s.entries.clear();
  FileBytes bytes;
  if (!ReadFileBytes(s.path, bytes))
    StopSecrets("Could not read the secrets file " + s.path + " (needed for entry " + std::string(wantedEntry) + ")");
  size_t number = 0;
  // Captures by reference, so it reports the line being parsed when it is called.
  const auto where = [&] { return "Secrets file " + s.path + ", line " + std::to_string(number) + ": "; };
  ForEachLine(bytes.View(), [&](std::string_view line) {
    ++number;
    const std::string_view head = TrimBlanks(line);
    if (head.empty() || head.front() == '#') return;
    const size_t equals = line.find('=');
    // A line without "=" and one with only blanks before it both end up with an empty name, so one
    // test stops both.
    const std::string_view name = equals == std::string_view::npos ? std::string_view{} : TrimBlanks(line.substr(0, equals));
    if (name.empty()) StopSecrets(where() + "not of the form name=value");
    // "name=" is stored with an empty value and stops the run only if that entry is asked for.
    if (!s.entries.emplace(std::string(name), std::string(line.substr(equals + 1))).second)
      StopSecrets(where() + "entry " + std::string(name) + " is given twice");
  });
  s.loaded = true;
}

}  // namespace

void SetSecretsFolder(const std::string& libraryFolder) {
  SecretsState& s = State();
  s.folder = libraryFolder;
  s.loaded = false;
  s.entries.clear();
}

const std::string& Secret(std::string_view entry) {
  SecretsState& s = State();
  if (!s.loaded) Load(s, entry);
  const auto it = s.entries.find(entry);
  if (it == s.entries.end()) StopSecrets("Secrets file " + s.path + " has no entry " + std::string(entry));
  if (it->second.empty()) StopSecrets("Secrets file " + s.path + " has an empty entry " + std::string(entry));
  return it->second;
}
