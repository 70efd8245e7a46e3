// The run type of a fuzzed assessment: the first two bytes of the input choose the codes of the
// six run-type keywords of the building's compliance object; the rest is the building text.
//   byte 0: BR-TYPE = code (b % 7) + 1, EPC-TYPE = code (b / 7 % 5) + 1
//   byte 1: GD-TYPE = bit 0, GD-STAGE = bit 1, S63-TYPE = bit 2, S63-STAGE = code (b / 8 % 3) + 1
// fuzz/make_calc_seeds.py writes the examples in this form, with the codes they name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzing {

inline constexpr std::string_view kRunTypeKeywords[] = {"BR-TYPE",  "EPC-TYPE",  "GD-TYPE",
                                                        "GD-STAGE", "S63-TYPE", "S63-STAGE"};

// The code texts of the six keywords, as the keyword definitions name them.
inline constexpr std::string_view kBrTypeCodes[] = {"None",     "England",    "Scotland", "England and Wales without guide values",
                                                    "Not in use", "Jersey", "Wales"};
inline constexpr std::string_view kEpcTypeCodes[] = {"None", "EPC England", "EPC Wales", "EPC Scotland",
                                                     "EPC Northern Ireland"};
inline constexpr std::string_view kGdTypeCodes[] = {"None", "Green Deal"};
inline constexpr std::string_view kGdStageCodes[] = {"Stage 1", "Stage 2"};
inline constexpr std::string_view kS63TypeCodes[] = {"None", "Scotland Section 63 Action Plan"};
inline constexpr std::string_view kS63StageCodes[] = {"Scottish Building Regulations 2002", "All Prescriptive Measures",
                                                      "Selected Prescriptive Measures"};

// Whether the line (without its line end) sets one of the six keywords.
inline bool SetsRunType(std::string_view line) {
  size_t at = line.find_first_not_of(" \t");
  if (at == std::string_view::npos) return false;
  line.remove_prefix(at);
  for (std::string_view keyword : kRunTypeKeywords) {
    if (line.substr(0, keyword.size()) != keyword) continue;
    const std::string_view rest = line.substr(keyword.size());
    const size_t sign = rest.find_first_not_of(" \t");
    if (sign != std::string_view::npos && rest[sign] == '=') return true;
  }
  return false;
}

// Whether the line opens a compliance object: `"name" = COMPLIANCE`.
inline bool OpensCompliance(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  constexpr std::string_view kHead = "= COMPLIANCE";
  return line.size() >= kHead.size() && line.substr(line.size() - kHead.size()) == kHead;
}

// The building text of the fuzzed bytes with the run type that their first two bytes choose.
inline std::string WithRunType(const uint8_t* data, size_t size) {
  const uint8_t first = size > 0 ? data[0] : 0;
  const uint8_t second = size > 1 ? data[1] : 0;
  const size_t skip = size < 2 ? size : 2;
  std::string codes;
  const auto add = [&codes](std::string_view keyword, std::string_view code) {
    codes.append("   ").append(keyword).append(" = ").append(code).append("\n");
  };
  add("BR-TYPE", kBrTypeCodes[first % 7]);
  add("EPC-TYPE", kEpcTypeCodes[first / 7 % 5]);
  add("GD-TYPE", kGdTypeCodes[second & 1]);
  add("GD-STAGE", kGdStageCodes[(second >> 1) & 1]);
  add("S63-TYPE", kS63TypeCodes[(second >> 2) & 1]);
  add("S63-STAGE", kS63StageCodes[second / 8 % 3]);

  const std::string_view building(reinterpret_cast<const char*>(data) + skip, size - skip);
  std::string text;
  text.reserve(building.size() + codes.size() + 64);
  bool placed = false;
  for (size_t start = 0; start < building.size();) {
    size_t end = building.find('\n', start);
    end = end == std::string_view::npos ? building.size() : end + 1;
    const std::string_view line = building.substr(start, end - start);
    start = end;
    std::string_view bare = line;
    if (!bare.empty() && bare.back() == '\n') bare.remove_suffix(1);
    if (SetsRunType(bare)) continue;
    text.append(line);
    if (!placed && OpensCompliance(bare)) {
      if (line.back() != '\n') text += '\n';
      text += codes;
      placed = true;
    }
  }
  if (!placed) {
    if (!text.empty() && text.back() != '\n') text += '\n';
    text += "\"Run type\" = COMPLIANCE\n" + codes + "   ..\n";
  }
  return text;
}

}  // namespace fuzzing
