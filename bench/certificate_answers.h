// The answers that the general object of an actual building in a certificate run must give
// before the building is calculated (related-party disclosure, transaction type, and the
// foundation area that the comparison building's photovoltaic array is sized on), as keyword
// lines of the benchmarks' generated buildings.
#pragma once

inline constexpr const char* kCertificateAnswers =
    "   C-REL-PART-DISC = Not related to the owner\n   TRANSACTION-TYPE = Voluntary re-issue\n"
    "   FOUNDATION-AREA = 2500\n";
