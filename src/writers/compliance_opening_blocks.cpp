// The two blocks that open both compliance input files: the project, building and client
// identification with the engine's identity, and the compliance run's settings. The UK and the
// Jersey file differ in the first block's name and in three conditional lines. Every key literal
// is 23 characters, "=" in column 22.
#include <string>
#include <string_view>

#include "core/boc.h"
#include "core/version.h"
#include "model/codes.h"
#include "model/compliance.h"
#include "writers/sibling_file.h"

namespace {

constexpr int kShellAndCoreYes = 1;  // "SHELL-AND-CORE"
constexpr int kNoCertificateRun = 1;  // "EPC-TYPE"

enum class OpeningForm { kUnitedKingdom, kJersey };

std::string OpeningBlocks(const BOC& store, int c, int g, OpeningForm form) {
  const bool uk = form == OpeningForm::kUnitedKingdom;
  writers::BlockText out;
  out.Header(uk ? "OSMIT-PROJECT" : "FENTA-PROJECT", "GENERAL");
  out.Key("  P-NAME             = ", store.Vtext(g, "P-NAME"));
  out.Key("  B-TYPE             = ", store.Vcod(g, "B-TYPE"));
  out.Key("  B-ADDRESS          = ", store.Vtext(g, "B-ADDRESS"));
  out.Key("  B-CITY             = ", store.Vtext(g, "B-CITY"));
  out.Key("  B-POSTCODE         = ", store.Vtext(g, "B-POSTCODE"));
  out.Key("  C-NAME             = ", store.Vtext(g, "C-NAME"));
  out.Key("  C-TELEPHONE        = ", store.Vtext(g, "C-TELEPHONE"));
  out.Key("  C-ADDRESS          = ", store.Vtext(g, "C-ADDRESS"));
  out.Key("  C-CITY             = ", store.Vtext(g, "C-CITY"));
  out.Key("  C-POSTCODE         = ", store.Vtext(g, "C-POSTCODE"));
  if (uk && store.Vcodid(c, "BR-TYPE") == codes::kBrEngland) {
    out.Decimals("  FOUNDATION-AREA    = ", store.Vnum(g, "FOUNDATION-AREA"), 2);
  }
  out.Quoted("  CENGINE            = ", writers::kEngineName);
  out.Key("  CENGINE-VAL        = ", writers::kEngineName);
  out.Key("  CENGINE-VERSION    = ", kTolvVersion);
  out.Key("  INTERFACE          = ", store.Vtext(g, "INTERFACE"));
  out.Key("  INTERFACE-VERSION  = ", store.Vtext(g, "INTERFACE-VERSION"));
  out.Close();

  out.Header(writers::kEngineName, "COMPLIANCE");
  out.Key("  TYPE               = ", store.Vcod(c, "BR-TYPE"));
  out.Key("  BR-STAGE           = ", store.Vcod(c, "BR-STAGE"));
  if (uk && store.Vcodid(c, "BR-TYPE") == codes::kBrScotland) {
    out.Key("  BR-S6-BTYPE        = ", store.Vcod(c, "BR-S6-BTYPE"));
  }
  out.Key("  SOLAR-GAIN-CHECK   = ", store.Vcod(c, "SOLAR-GAIN-CHECK"));
  // The UK file names a shell-and-core building only in a run without a certificate.
  if (store.Vcodid(c, "SHELL-AND-CORE") == kShellAndCoreYes &&
      (!uk || store.Vcodid(c, "EPC-TYPE") == kNoCertificateRun)) {
    out.Key("  SHELL-AND-CORE     = ", store.Vcod(c, "SHELL-AND-CORE"));
  }
  if (store.Vcodid(c, "MODULAR-PORTABLE") == codes::kYes) {
    out.Key("  MODULAR-PORTABLE   = ", store.Vcod(c, "MODULAR-PORTABLE"));
    if (store.Vcodid(c, "MODULAR-CORRECTION") == codes::kYes) {
      out.Key("  MODULAR-CORRECTION = ", store.Vcod(c, "MODULAR-CORRECTION"));
    }
  }
  out.Key("  ALT-SYS-CONSIDER   = ", store.Vtext(c, "ALT-SYS-CONSIDER"));
  out.Close();
  return out.Take();
}

}  // namespace

std::string COMPLIANCE::fINIT(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  return OpeningBlocks(store, position, generalPosition, OpeningForm::kUnitedKingdom);
}

std::string COMPLIANCE::fINIT_J(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  return OpeningBlocks(store, position, generalPosition, OpeningForm::kJersey);
}
