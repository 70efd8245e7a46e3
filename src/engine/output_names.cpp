#include "engine/output_names.h"

#include "core/runstop.h"

std::string DerivedName(const std::string& name, std::string_view suffix) {
  constexpr size_t kEnding = 4;
  if (name.size() < kEnding)
    StopRun("\nERROR: Input file name \"" + name +
            "\" is too short: it must end in a four-character extension such as \".inp\"\n");
  std::string derived;
  derived.reserve(name.size() - kEnding + suffix.size());
  derived.append(name, 0, name.size() - kEnding);
  derived.append(suffix);
  return derived;
}
