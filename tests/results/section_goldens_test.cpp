// Every section on the small building with its hand-set figures, byte for byte against its
// golden file under tests/fixtures/results/golden/. The sections run in the order of the
// engineering report, since two of them store values that later ones print.
//
// After a deliberate change of a layout, TOLV_UPDATE_GOLDEN=1 rewrites the golden files; read
// the difference before committing it.
#include "results_test_support.h"

#include <cstdlib>
#include <functional>
#include <string>

// Its own namespace: the test program compiles its files as one unit.
namespace results_section_goldens_test {

namespace {

using results_testing::SmallBuilding;
using testing_support::QuietLog;

std::string GoldenPath(const std::string& name) { return results_testing::Fixture("golden/" + name + ".txt"); }

void ExpectGolden(const std::string& name, const std::string& text) {
  if (std::getenv("TOLV_UPDATE_GOLDEN") != nullptr) {
    testing_support::WriteBytes(GoldenPath(name), text);
    return;
  }
  EXPECT_EQ(text, testing_support::ReadBytes(GoldenPath(name))) << "section " << name;
}

TEST(SectionGoldens, EverySectionOfTheSmallBuilding) {
  QuietLog log;
  SmallBuilding b(log);
  PROJECT& p = b.Project();
  results_testing::SectionLibraries l;
  using Section = std::function<std::string()>;
  const std::pair<const char*, Section> sections[] = {
      {"lv_d", [&] { return p.Report_lv_d(l.defaults, l.tables); }},
      {"ld_tm", [&] { return p.Report_ld_tm(l.defaults, l.tables); }},
      {"ld_sg", [&] { return p.Report_ld_sg(l.defaults, l.tables); }},
      {"ld_i", [&] { return p.Report_ld_i(l.defaults, l.tables); }},
      {"ld_c", [&] { return p.Report_ld_c(l.defaults, l.tables); }},
      {"ld_h", [&] { return p.Report_ld_h(l.defaults, l.tables); }},
      {"ld_sc", [&] { return p.Report_ld_sc(l.defaults, l.tables); }},
      {"sv_ae", [&] { return p.Report_sv_ae(l.defaults, l.tables); }},
      {"hvac_end_uses", [&] { return p.Report_HVAC_END_USES(l.defaults, l.tables); }},
      {"hvac_fuel", [&] { return p.Report_HVAC_FUEL(l.defaults, l.tables); }},
      {"beps", [&] { return p.Report_BEPS(l.defaults, l.tables); }},
      {"end_uses", [&] { return p.Report_END_USES(l.defaults, l.tables); }},
      {"fuel", [&] { return p.Report_FUEL(l.defaults, l.tables); }},
      {"renewables", [&] { return p.Report_RENEWABLES(l.defaults, l.tables); }},
      {"kgco2_disp", [&] { return p.Report_KGCO2_DISP(l.defaults, l.tables); }},
      {"peps", [&] { return p.Report_PEPS(l.defaults, l.tables); }},
      {"br_check", [&] { return p.Report_BR_CHECK(l.defaults, l.tables, p); }},
      {"dhw", [&] { return p.Report_dhw(l.defaults, l.tables); }},
      {"ovh", [&] { return p.Report_ovh(l.defaults, l.tables); }},
  };
  for (const auto& [name, section] : sections) ExpectGolden(name, section());
  EXPECT_TRUE(b.Store().Diagnostics().errors.empty());
}

}  // namespace

}  // namespace results_section_goldens_test
