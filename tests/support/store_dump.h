// Everything a store holds, as text: every object with every keyword value it answers for, each
// field of the value written exactly (numbers with 17 digits), its source lines and the
// diagnostics. Two stores with the same dump answer every reader alike.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/boc.h"

namespace testing_support {

// Seventeen significant digits tell any two different finite doubles apart, so equal text means
// equal value: 0.1 comes out as 0.10000000000000001, and -0 keeps its sign. The longest finite
// result has 24 characters, which fits the buffer.
inline std::string Exact(double x) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", x);
  return buffer;
}

// `text` has to return a std::string, since the separator added before it is a plain char pointer.
// An empty list gives [] and two items give [a|b].
template <class Items, class F>
std::string Joined(const Items& items, F text) {
  std::string out = "[";
  for (size_t k = 0; k < items.size(); ++k) out += (k > 0 ? "|" : "") + text(items[k]);
  return out + "]";
}

inline std::string DumpValue(const KeywordValue& v) {
  std::string out = "id=" + std::to_string(v.id) + " type=" + std::to_string(v.type) + " text=<" + v.Text() + ">";
  out += " number=" + Exact(v.Number()) + " ref=<" + v.RefName() + "> refIndex=" + std::to_string(v.RefIndex());
  out += " code=<" + std::string(v.CodeText()) + "> codeIndex=" + std::to_string(v.CodeIndex());
  out += " numbers=" + Joined(v.Numbers(), Exact);
  // The angle brackets keep an empty list, [], apart from a list holding one empty string, [<>].
  out += " refNames=" + Joined(v.RefNames(), [](const std::string& s) { return "<" + s + ">"; });
  out += " texts=" + Joined(v.Texts(), [](const std::string& s) { return "<" + s + ">"; });
  out += " refIndices=" + Joined(v.RefIndices(), [](int p) { return std::to_string(p); });
  out += v.modified ? " modified" : "";
  return out;
}

inline std::string DumpStore(const BOC& store) {
  std::string out;
  // Objects are labelled by position, so the same objects in a different order give a different
  // dump.
  for (int i = 0; i < store.ObjectCount(); ++i) {
    const BObject& o = store.Object(i);
    out += "#" + std::to_string(i) + " <" + o.name + "> = <" + o.ClassName() + "> class " +
           std::to_string(o.classNumber) + ", " + std::to_string(o.KeywordCount()) + " keywords\n";
    o.ForEachByName([&](const std::string& keyword, const KeywordValue& v) {
      out += "  " + keyword + ": " + DumpValue(v) + "\n";
    });
    for (size_t k = 0; k < o.sourceLines.size(); ++k) {
      const SLINE line = o.sourceLines[k];
      out += "  line " + std::to_string(line.kind) + "/" + std::to_string(line.status) + " <" + std::string(line.Raw()) +
             "> listing <" + std::string(line.Listing()) + "> value <" + std::string(line.Value()) + ">\n";
    }
  }
  const BOCERROR& d = store.Diagnostics();
  // Generic, so that each list may have its own record type as long as it has the fields used
  // here. The line is written as stored, without the 1 that ErrorCodes in load_support.h adds.
  auto records = [&](const char* what, const auto& list) {
    for (const auto& r : list) {
      out += std::string(what) + " kind " + std::to_string(r.kind) + " code " + std::to_string(r.code) + " line " +
             std::to_string(r.line) + " <" + r.name + "> <" + r.message + ">\n";
    }
  };
  records("error", d.errors);
  records("warning", d.warnings);
  records("cwarning", d.cwarnings);
  return out;
}

}  // namespace testing_support
