// The choice of the one branch of steps that a run takes after the actual building, from the
// actual building's run-type codes.
#pragma once

enum class RunBranch {
  kJersey,
  kScotland,
  kEnglandWalesNorthernIreland,
  kGreenDeal,
  kSection63,
  kNone,
};

// The code numbers that decide the branch, as the compliance object holds them.
struct RunTypeCodes {
  int epcType = 1;  // "EPC-TYPE"
  int brType = 1;   // "BR-TYPE"
  int gdType = 1;   // "GD-TYPE"
  int s63Type = 1;  // "S63-TYPE"
};

// The first branch that applies, tested in the order Jersey, Scotland, England-Wales-Northern
// Ireland, green deal, Section 63: a jurisdiction always wins over a green-deal or Section 63
// assessment named beside it.
RunBranch SelectBranch(const RunTypeCodes& codes);

// The notional case of the current notional building: Scotland 18 (a Scottish compliance check
// or certificate), Wales 15 (a Welsh compliance check, or a Welsh certificate beside a check
// that is neither Scottish nor Welsh), otherwise 12 (England and Northern Ireland).
int CurrentNotionalCase(int brType, int epcType);
