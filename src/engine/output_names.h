// Every file that a run reads or writes beside the input file is named from the input file
// name: its last four characters (normally ".inp") give way to a fixed suffix.
#pragma once

#include <string>
#include <string_view>

// The name with its last four characters replaced by the suffix ("house.inp", "_not.inp" ->
// "house_not.inp"). A name of fewer than four characters has no such ending: that is a stop
// with an "ERROR: " message naming it.
std::string DerivedName(const std::string& name, std::string_view suffix);
