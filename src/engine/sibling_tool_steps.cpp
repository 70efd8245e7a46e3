// The steps that write the input files of the sibling tools: certificates, the green-deal
// report, the Section 63 action plan and the compliance documents.
#include "engine/tolv.h"

// Not built yet: no sibling-tool input file or digest file is written.
void TOLV::fCertan(int, char**) {}
void TOLV::fCertan_JER(int, char**) {}
void TOLV::fHubrin(int, char**) {}
void TOLV::fPelmot(int, char**) {}
void TOLV::fOSMIT(int, char**) {}
void TOLV::fFENTA(int, char**) {}
