#include "testing/data_dir.h"

#include "suite/init.h"

namespace korvu::testing {

DataDir::DataDir() { initDataDirectory(path(), {}); }

}  // namespace korvu::testing
