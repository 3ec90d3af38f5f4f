// korvu-init DIR: lays out the data directory of a fresh installation.
#include <cstdio>
#include <exception>

#include "suite/init.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: korvu-init DIR\n");
    return 2;
  }
  try {
    const korvu::InitReport r = korvu::initDataDirectory(argv[1], {});
    for (const auto& f : r.created) std::printf("created %s\n", f.c_str());
    for (const auto& f : r.kept) std::printf("kept    %s (exists)\n", f.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvu-init: %s\n", e.what());
    return 1;
  }
  return 0;
}
