#include "model/monthly_values.h"

#include "core/boc.h"
#include "core/auxiliar.h"
#include "core/numbertext.h"

std::string NumberText(double x) { return num2string(x, -1); }

Monthly ReadMonthly(const BOC& store, int i, KeyName K) {
  // One array returned on every way, so that the months are copied straight into the caller's.
  Monthly months;
  const std::span<const double> list = store.Value(i, K).Numbers();
  if (list.size() < 12) [[unlikely]] {
    store.V1lnum(i, K, static_cast<int>(list.size()));  // past the end: stops the run
    months.fill(0.0);
    return months;
  }
  for (size_t m = 0; m < 12; ++m) months[m] = list[m];
  return months;
}

std::string MonthlyText(const Monthly& values) { return NumberListText(values.data(), values.size()); }

void WriteMonthly(BOC& store, int i, KeyName K, const Monthly& values) {
  store.ModKeyNumbers(i, K, values.data(), values.size());
}

std::string QuotedTextList(const std::vector<std::string>& texts) {
  std::string text = "{ ";
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) text += ", ";
    text += '"' + texts[i] + '"';
  }
  return text + " }";
}
