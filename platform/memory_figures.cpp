/*
 * Scales the counts from one sysinfo call by their unit, cutting each to whole kilobytes.
 */
#include "platform/memory_figures.h"

#include <sys/sysinfo.h>

namespace korvu {

std::array<long, 3> freeMemoryFigures() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return {0, 0, 0};
  // A unit of 0 is taken as one byte.
  const unsigned long long unit = info.mem_unit == 0 ? 1 : info.mem_unit;
  auto kb = [&](unsigned long long n) { return static_cast<long>(n * unit / 1024); };
  return {kb(info.freeram), kb(info.freeram + info.bufferram), kb(info.freeswap)};
}

}  // namespace korvu
