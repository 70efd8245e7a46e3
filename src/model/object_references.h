// Which object a reference keyword names. A reference that was never given, or whose name
// matches no object of the class it must name, names none: the answer is -1, so that store
// position 0 stays an ordinary object like any other.
#pragma once

#include <string_view>

#include "core/keyname.h"

class BOC;

inline constexpr int kNoObject = -1;

// The store position of the object of class `className` that the reference keyword K of
// object i names, or kNoObject.
int ReferencedObject(const BOC& store, int i, KeyName K, std::string_view className);

// The combined heat and power generator that the HVAC system or hot-water generator at `user`
// takes heat from: kNoObject when its "CHP" is not "YES", otherwise the object that the general
// object's "CHP-POS" records (the generator's set-up writes it). A "CHP" of "YES" in a building
// without such a generator is an input error: the run stops naming the object and the keyword.
int ChpSupplierOf(const BOC& store, int generalPosition, int user);
