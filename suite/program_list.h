// The programs the start module offers, by number.
#pragma once

#include <span>
#include <string>

namespace korvu {

struct ProgramEntry {
  int number;         // the two digits typed at the start menu
  const char* name;   // executable name
  const char* title;  // shown in the menu
};

std::span<const ProgramEntry> startMenuPrograms();
const ProgramEntry* findStartMenuProgram(int number);

}  // namespace korvu
