// The engine's version text, shown by the help text, the run banner, the result files, the
// sibling-tool input files, the data reflection reports and the PDF documents.
#pragma once

inline constexpr const char* kTolvVersion = "v6.1.a.0";
