// One executable for every suite program that is not installed here; it
// is built under each of their names and takes its name from argv[0].
#include <filesystem>
#include <string>

#include "frame/program.h"
#include "suite/stand_ins.h"

int main(int argc, char** argv) {
  const std::string name =
      argc > 0 ? std::filesystem::path(argv[0]).filename().string() : std::string("KORVU000");
  return korvu::programMain(
      [&](korvu::Platform& p, korvu::Context& c) { korvu::runNotInstalled(p, c, name); });
}
