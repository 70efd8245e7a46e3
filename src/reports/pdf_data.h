// The record through which the PDF writers hand what is to be shown to the functions that draw
// it: the cell texts of a data reflection table, the number series of a results chart and the
// object counts of the data reflection's summary table. The writer that owns a record fills it
// just before a drawing call and empties or discards it afterwards; the drawing functions read
// its lists by position, and a chart may change the numbers it was given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DATA {
  std::vector<std::string> texts;
  std::vector<double> series1;
  std::vector<double> series2;
  std::vector<double> series3;
  std::vector<double> series4;
  std::vector<double> series5;
  std::vector<double> series6;
  std::vector<std::int32_t> counts;

  DATA() = default;
  // Always passed by reference: a copy would hide the changes a chart makes.
  DATA(const DATA&) = delete;
  DATA& operator=(const DATA&) = delete;
};
