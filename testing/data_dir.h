// A temporary data directory laid out as korvu-init lays out a fresh
// installation, with the user running the test as operator 01 at level 99.
#pragma once

#include <string>

#include "testing/test_platform.h"

namespace korvu::testing {

class DataDir : public TempDir {
 public:
  DataDir();
};

// Writes the operator file of `dir` anew, listing the user running the test
// as operator `number` at `level`, named `name`.
void listTestOperator(const std::filesystem::path& dir, const std::string& level,
                      const std::string& number = "01", const std::string& name = "SYSTEM MANAGER");

}  // namespace korvu::testing
