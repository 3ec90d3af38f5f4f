/*
 * Prepares data directories for tests; the constructor lays one out at once.
 */
#include "testing/data_dir.h"

#include <fstream>

#include "frame/operators.h"
#include "platform/identity.h"
#include "suite/init.h"

namespace korvu::testing {

DataDir::DataDir() {
  initDataDirectory(path(), {});
}

void listTestOperator(const std::filesystem::path& dir, const std::string& level,
                      const std::string& number, const std::string& name) {
  // Truncating drops operators listed before, so the file holds just this one line.
  std::ofstream out(dir / kOperatorFile, std::ios::binary | std::ios::trunc);
  out << formatOperator(Operator{currentLogin(), number, level, name}) << "\r\n";
}

}  // namespace korvu::testing
