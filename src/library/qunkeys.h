// The key tables of the sibling tools: the texts with which the digest files of the input
// files written for those tools are keyed. The texts are settings read from the secrets file.
#pragma once

#include <deque>
#include <string>

class QUNKEYS {
 public:
  std::deque<std::string> OSMIT;     // 0: UK compliance-document tool
  std::deque<std::string> GOSKA;     // 1: a further compliance-document tool
  std::deque<std::string> Certan;    // 2: certificate tool
  std::deque<std::string> Tuvasi;    // 3: building-emission-rate tool
  std::deque<std::string> TOLVKeys;  // 4: this engine
  std::deque<std::string> DOMUS;     // 5: domestic-rating tool
  std::deque<std::string> versions;  // 6: version labels

  // Appends the version labels, then the six key lists in this order.
  void Init();
  void Init_OSMIT();
  void Init_GOSKA();
  void Init_Certan();
  void Init_Tuvasi();
  void Init_TOLV();
  void Init_DOMUS();
  std::string version(int n) const;
};

int main_QUNKey(int argc, char** argv);
