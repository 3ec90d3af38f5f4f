// What the run time has left of memory, as the programs' Alt-M shows it:
// three figures in kilobytes, the machine's free memory, the same with
// the buffers the system can give back, and the free swap space.
#pragma once

#include <array>

namespace korvu {

// Zeros when the system does not tell.
std::array<long, 3> freeMemoryFigures();

}  // namespace korvu
