#include "model/object_references.h"

#include <string>

#include "core/boc.h"
#include "core/runstop.h"

int ReferencedObject(const BOC& store, int i, KeyName K, std::string_view className) {
  const std::string name = store.Vref(i, K);
  if (name.empty() || name == " ") return kNoObject;
  // The store resolves a name it cannot find to position 0; the object there counts only when
  // it really is the one named.
  const int at = store.Vrefid(i, K);
  if (at < 0 || at >= store.ObjectCount()) return kNoObject;
  const BObject& object = store.Object(at);
  return object.ClassName() == className && object.name == name ? at : kNoObject;
}

int ChpSupplierOf(const BOC& store, int generalPosition, int user) {
  if (store.Vcod(user, "CHP") != "YES") return kNoObject;
  const int at = store.Vint(generalPosition, "CHP-POS");
  if (at < 0 || at >= store.ObjectCount() || store.Object(at).ClassName() != "CCHP-GENERATOR") {
    const BObject& object = store.Object(user);
    StopRun("\nERROR: " + object.ClassName() + " [" + object.name +
            "] has CHP = YES but the building has no CCHP-GENERATOR to supply it\n");
  }
  return at;
}
