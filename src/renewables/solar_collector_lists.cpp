/*
 * Reads and writes list keywords in the object store for the collector's steps, and settles what a
 * list means when it is unwritten, too short or holds a single value. ClearList and ReadAppendable
 * work as a pair: one puts the marker back, the other turns it into an empty list.
 */
#include "renewables/solar_collector_lists.h"

#include "core/auxiliar.h"
#include "core/boc.h"
#include "renewables/solar_plane.h"

namespace collector {

std::vector<double> ReadAppendable(const BOC& store, int position, KeyName K) {
  std::vector<double> values = store.Vlnum(position, K);
  if (!values.empty() && values.front() == kNotWritten) values.clear();
  return values;
}

std::vector<double> ReadAtLeast(const BOC& store, int position, KeyName K, size_t count) {
  std::vector<double> values = store.Vlnum(position, K);
  // With 9 values where 12 are needed, this asks for element 9, one past the last, which is 8.
  if (values.size() < count) store.V1lnum(position, K, static_cast<int>(values.size()));  // stops the run
  return values;
}

Monthly ReadMonthlyOrOne(const BOC& store, int position, KeyName K) {
  const std::span<const double> values = store.Value(position, K).Numbers();
  if (values.size() == 1) {
    Monthly months;
    months.fill(values.front());
    return months;
  }
  return ReadMonthly(store, position, K);
}

void WriteList(BOC& store, int position, KeyName K, const std::vector<double>& values) {
  store.ModKeyNumbers(position, K, values.data(), values.size());
}

// The number in this text must stay equal to kNotWritten, which ReadAppendable compares with the
// first element.
void ClearList(BOC& store, int position, KeyName K) { store.ModKey(position, K, "{ -5555 }"); }

int ListInteger(const BOC& store, int position, KeyName K, int n) {
  return static_cast<int>(store.V1lnum(position, K, n));
}

std::string WeatherSuffix(const BOC& store, int generalPosition) { return "_" + WeatherCode(store, generalPosition); }

}  // namespace collector
