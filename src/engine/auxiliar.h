// Small functions shared by every subsystem.
#pragma once

#include <string>

// The file-open guard: when a file did not open, writes "Could not open file <name>" and a line
// feed to the standard error stream and ends the run with exit status 1, writing no log.
void assure(bool opened, const std::string& name);

// Stream form: checks that a just-opened stream is open.
template <class Stream>
void assure(const Stream& stream, const std::string& name) {
  assure(stream.is_open(), name);
}
