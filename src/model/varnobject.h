// The head that every model record of a building project carries: where its object stands in
// the input store and where its parents and its governing general and compliance objects stand.
// Links between records other than containment are these store positions.
#pragma once

#include <string>
#include <string_view>

#include "core/textfile.h"

class PROJECTDefaults;

class VARNObject {
 public:
  int position = 0;                 // the object's position in the input store, from 0
  int ordinal = 0;                  // its number from 0 among the earlier objects of its kind in its list
  int parentPosition = 0;           // store position of the parent; 0 without a parent
  int grandparentPosition = 0;      // the parent's parent; 0 where there is none
  int greatGrandparentPosition = 0; // a window's or door's HVAC system; 0 for every other object
  int parentOrdinal = 0;            // the parent's ordinal; 0 without a parent
  int generalPosition = -1;         // last general object read before this one (its own for a general object)
  int compliancePosition = -1;      // last compliance object read before this one

  // The text with a carriage return before every line feed: the on-disk form of a generated
  // file, over which its keyed digest is taken. It is the text file writer's own conversion,
  // so the digested form and the file can never differ.
  static std::string md5ready(std::string_view text) { return ToCrLf(text); }

  // Debug line on standard output: a blank, the position, " [", the ordinal, "] ".
  void TEST() const;

  // ---- Rating classes of a recommendation (defined in scenarios/) ----
  // The impact class (1 HIGH, 2 MEDIUM, 3 LOW) of a measure that takes the building's annual
  // energy, or its CO2, from `before` to `after`: by the relative saving against the library's
  // thresholds. A `before` of 0 logs a warning and rates HIGH.
  static int fIMPACT_ENERGY(const PROJECTDefaults& defaults, double before, double after);
  static int fIMPACT_CO2(const PROJECTDefaults& defaults, double before, double after);
  // The CO2-saving-per-pound class (1 GOOD, 2 FAIR, 3 POOR) of a payback times the payback
  // factor of the fuel concerned.
  static int fCARBON_SAVING_POUND(const PROJECTDefaults& defaults, double value);
};
