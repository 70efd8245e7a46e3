#include "library/qunkeys.h"

#include <string>

#include "library/secrets.h"

namespace {

// Appends the head text, then the long key texts "<tool>-<first>" ... "<tool>-<last>" of the
// secrets file, in entry order.
void AppendKeys(std::deque<std::string>& list, const char* tool, int first, int last) {
  for (int entry = first; entry <= last; ++entry) list.push_back(Secret(std::string(tool) + "-" + std::to_string(entry)));
}

const std::string& Head() { return Secret(secret_entry::kKeyHead); }

}  // namespace

void QUNKEYS::Init() {
  for (int i = 0; i < 5; ++i) versions.emplace_back("v3.2.c (JUL08)");
  versions.emplace_back("v0.0.a (JUL08)");
  Init_OSMIT();
  Init_GOSKA();
  Init_Certan();
  Init_Tuvasi();
  Init_TOLV();
  Init_DOMUS();
}

// The UK compliance-document tool and the further compliance-document tool share their texts.
void QUNKEYS::Init_OSMIT() {
  OSMIT.push_back(Head());
  AppendKeys(OSMIT, "osmit", 1, 5);
}

void QUNKEYS::Init_GOSKA() {
  GOSKA.push_back(Head());
  AppendKeys(GOSKA, "osmit", 1, 5);
}

// The certificate tool and the building-emission-rate tool share theirs.
void QUNKEYS::Init_Certan() {
  Certan.push_back(Head());
  AppendKeys(Certan, "certan", 1, 5);
}

void QUNKEYS::Init_Tuvasi() {
  Tuvasi.push_back(Head());
  AppendKeys(Tuvasi, "certan", 1, 5);
}

// This engine's own list, of which the domestic-rating tool's holds the first five entries.
void QUNKEYS::Init_TOLV() {
  TOLVKeys.push_back(Head());
  TOLVKeys.push_back(Head());
  AppendKeys(TOLVKeys, "tolv", 2, 7);
}

void QUNKEYS::Init_DOMUS() {
  DOMUS.push_back(Head());
  DOMUS.push_back(Head());
  AppendKeys(DOMUS, "tolv", 2, 4);
}

std::string QUNKEYS::version(int n) const {
  if (n < 0 || static_cast<size_t>(n) >= versions.size()) return {};
  return versions[static_cast<size_t>(n)];
}

int main_QUNKey(int, char**) {
  QUNKEYS keys;
  keys.Init();
  return 0;
}
