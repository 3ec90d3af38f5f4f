/*
 * Checks the name test on its own, then the mapping from DOS names to paths against real files in
 * a temporary directory. The fixture puts one file at the top and one in a subdirectory before
 * each test, and some tests add rival spellings. The expected paths need a file system that tells
 * upper and lower case apart.
 */
#include "platform/data_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/new_file.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

TEST(IsPlainDataName, StaysInsideTheDataDirectory) {
  const struct {
    const char* name;
    bool plain;
  } cases[] = {
      {"KORVUINV.DTA", true},
      {"CUSTOMER\\C12.DTA", true},
      {"CUSTOMER/C12.DTA", true},
      {"SPOOL12.SPL", true},
      {"..X", true},  // a name beginning with dots, not the parent
      {"", false},
      {"..", false},
      {"../KORVUINV.DTA", false},
      {"..\\KORVUINV.DTA", false},
      {"CUSTOMER\\..\\..\\X", false},
      {"/etc/passwd", false},
      {"\\KORVUINV.DTA", false},
      {"C:KORVUINV.DTA", false},
      {"C:\\KORVU\\KORVUINV.DTA", false},
      {"COM1:", false},
      {"A//B", false},
      {"A\\", false},
      {"./A", false},
      {"A\nB", false},
      {"A\x7f", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isPlainDataName(c.name), c.plain) << c.name;
}

class DataPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(dir / "CUSTOMER");
    // A fatal failure here keeps the test body from running on a half-built tree.
    ASSERT_TRUE(writeNewFile(dir / "CUSTOMER" / "C12.DTA", "x"));
    ASSERT_TRUE(writeNewFile(dir / "KORVUINV.DTA", "x"));
  }
  testing::TempDir dir;
};

TEST_F(DataPathTest, ExactThenCaseInsensitiveThenExact) {
  const struct {
    const char* name;
    std::filesystem::path expected;
  } cases[] = {
      {"KORVUINV.DTA", "KORVUINV.DTA"},
      {"korvuinv.dta", "KORVUINV.DTA"},
      {"CUSTOMER\\C12.DTA", "CUSTOMER/C12.DTA"},
      {"customer\\c12.dta", "CUSTOMER/C12.DTA"},
      {"Customer/C12.dta", "CUSTOMER/C12.DTA"},
      {"CUSTOMER\\C13.DTA", "CUSTOMER/C13.DTA"},  // to be created: as named
      {"customer\\c13.dta", "customer/c13.dta"},
      {"NEW\\X.DTA", "NEW/X.DTA"},
  };
  // For "customer\c13.dta" the folder matches CUSTOMER but the file matches nothing, so the
  // partial result is dropped and the name comes back in its own lower case.
  for (const auto& c : cases)
    EXPECT_EQ(dataPath(c.name, dir.path()), dir.path() / c.expected) << c.name;
}

TEST_F(DataPathTest, ExactNamePreferredAndChoiceIsStable) {
  ASSERT_TRUE(writeNewFile(dir / "korvuinv.dta", "y"));
  EXPECT_EQ(dataPath("korvuinv.dta", dir.path()), dir / "korvuinv.dta");
  ASSERT_TRUE(writeNewFile(dir / "Korvumes.dta", "a"));
  ASSERT_TRUE(writeNewFile(dir / "korvumes.DTA", "b"));
  // Both files match but for case, and neither exactly. "K" (0x4B) sorts before "k" (0x6B), so the
  // first one wins whatever order the directory lists them in.
  EXPECT_EQ(dataPath("KORVUMES.DTA", dir.path()), dir / "Korvumes.dta");
}

TEST_F(DataPathTest, NamesLeavingTheDirectoryAreNotSearched) {
  ASSERT_TRUE(writeNewFile(dir / "CUSTOMER" / "SECRET", "x"));
  EXPECT_EQ(dataPath("..\\secret", dir / "CUSTOMER"), dir / "CUSTOMER" / "../secret");
  // Joining an absolute path replaces the left side, so the directory vanishes from the result.
  EXPECT_EQ(dataPath("/etc/passwd", dir.path()), std::filesystem::path("/etc/passwd"));
}

TEST_F(DataPathTest, RelativeToTheCurrentDirectory) {
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  const auto found = dataPath("customer\\c12.dta");
  // The current directory belongs to the whole process, so it is put back before the result is
  // checked.
  std::filesystem::current_path(before);
  EXPECT_EQ(found, std::filesystem::path("CUSTOMER/C12.DTA"));
}

}  // namespace
}  // namespace korvu
