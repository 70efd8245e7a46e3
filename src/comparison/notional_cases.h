// The notional cases ("NOT-CASE") that select a comparison building's rule set, and the bands
// in which the transforms test them. A case is also the column of every notional library table.
#pragma once

namespace notional {

inline constexpr int kOlderCase = 1;         // the notional building of the older method
inline constexpr int kReferenceCase = 2;     // the reference building of certificates
inline constexpr int kSection63Case = 3;     // the older notional building of a Section 63 first stage
inline constexpr int kJerseyCase = 9;        // Jersey
inline constexpr int kEnglandCase = 12;      // current notional: England and Northern Ireland
inline constexpr int kWalesCase = 15;        // current notional: Wales
inline constexpr int kScotlandCase = 18;     // current notional: Scotland

// The bands: 8 or less older, 9 to 11 Jersey, 12 to 14 England, 15 to 17 Wales, 18 on Scotland.
inline constexpr bool IsOlder(int n) { return n <= 8; }
inline constexpr bool IsJersey(int n) { return n >= 9 && n <= 11; }
inline constexpr bool IsEngland(int n) { return n >= 12 && n <= 14; }
inline constexpr bool IsWales(int n) { return n >= 15 && n <= 17; }
inline constexpr bool IsScotland(int n) { return n >= 18; }
inline constexpr bool IsCurrent(int n) { return n >= 12; }

}  // namespace notional
