// A temporary data directory laid out as korvu-init lays out a fresh
// installation, with the user running the test as operator 01 at level 99.
#pragma once

#include "testing/test_platform.h"

namespace korvu::testing {

class DataDir : public TempDir {
 public:
  DataDir();
};

}  // namespace korvu::testing
