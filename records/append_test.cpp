// Appends that stand or fall together: an update stopped part way leaves
// every file as it was, records kept in place included.
#include "records/append.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/record_file.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

struct AppendFiles {
  testing::TempDir dir;
  RecordFile totals{dir.path() / "T.DTA", 4};
  RecordFile lines{dir.path() / "L.DTA", 4};
  AppendFiles() {
    totals.write(1, std::string("T100"));
    lines.write(1, std::string("L001"));
  }
  // Rewrites the header in place and appends a line to each file, then
  // stops (or ends in order).
  void update(bool stop) {
    AppendsTogether together{&totals, &lines};
    together.keep(totals, 1);
    totals.write(1, std::string("T150"));
    totals.write(2, std::string("T050"));
    together.keep(totals, 2);  // appended: cut back, not put back
    lines.write(2, std::string("L002"));
    if (stop) throw std::runtime_error("disk full");
    together.done();
  }
};

TEST(AppendsTogether, AStoppedUpdateCutsTheAppendsBackAndPutsKeptRecordsBack) {
  AppendFiles f;
  EXPECT_THROW(f.update(true), std::runtime_error);
  EXPECT_EQ(f.totals.count(), 1);
  EXPECT_EQ(f.lines.count(), 1);
  const Bytes head = f.totals.read(1);
  EXPECT_EQ(std::string(head.begin(), head.end()), "T100");
}

TEST(AppendsTogether, AnUpdateThatEndsInOrderStays) {
  AppendFiles f;
  f.update(false);
  EXPECT_EQ(f.totals.count(), 2);
  EXPECT_EQ(f.lines.count(), 2);
  const Bytes head = f.totals.read(1);
  EXPECT_EQ(std::string(head.begin(), head.end()), "T150");
}

}  // namespace
}  // namespace korvu
