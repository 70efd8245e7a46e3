// The step sequences of the assessment branches.
#include "engine/tolv.h"

// Not built yet: a branch runs none of its comparison, report, recommendation or
// sibling-tool steps.
void TOLV::JerseyBranch(int, char**) {}
void TOLV::ScotlandBranch(int, char**) {}
void TOLV::EnglandWalesNorthernIrelandBranch(int, char**) {}
void TOLV::GreenDealBranch(int, char**) {}
void TOLV::Section63Branch(int, char**) {}
