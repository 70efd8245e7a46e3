// The role keywords that make a loaded building an actual, notional, reference or
// potentially-managed building.
#include <string>

#include "core/runlog.h"
#include "project/project.h"

void PROJECT::SetCoolSetPointMode(std::string mode) { inputStore.ModKey(generalPos, "COOL-SET-POINT-MODE", mode); }

void PROJECT::SetNotCase(int notionalCase) { inputStore.ModKey(generalPos, "NOT-CASE", std::to_string(notionalCase)); }

void PROJECT::Potentially_Managed(PROJECTDefaults&, PROJECTTables&, PROJECTTables&) {
  SendLog("\nUpdating building definition...");
  inputStore.ModKey(generalPos, "NOT-TYPE", "PMB");
}
