// Lines that the project-information blocks of the certificate, green-deal and Section 63 input
// files share: the conditions on stored texts and lists, and the runs of address, contact,
// insurer and software lines, all with "=" in column 25.
#pragma once

#include <string_view>

#include "writers/sibling_file.h"

class BOC;

namespace writers {

// The text of the keyword, without its double quotes, is not empty.
bool HasText(const BOC& store, int i, std::string_view keyword);
// The first element of a date-like or list keyword is not the "not given" marker -5555.
bool FirstElementGiven(const BOC& store, int i, std::string_view keyword);

// B-ADDRESS-0 to B-ADDRESS-5 (the last two from B-CITY and B-POSTCODE), each when it holds a text.
void AddressLines(BlockText& out, const BOC& store, int g);
// C-NAME, C-TELEPHONE, C-EMAIL, C-ADDRESS, C-CITY and C-POSTCODE.
void ContactLines(BlockText& out, const BOC& store, int g);
// The five insurer lines, left out together when C-INSURER is an empty quoted text.
void InsurerLines(BlockText& out, const BOC& store, int g);
// SOFT-COMP-NAME, the engine's name, value and version, the interface and the two paths, and the
// three message settings.
void SoftwareLines(BlockText& out, const BOC& store, int g);

// The floor area that the per-square-metre figures of these files divide by: AREA of the
// general object, 1 for a building that gives 0.
double CertificateArea(const BOC& store, int g);

}  // namespace writers
