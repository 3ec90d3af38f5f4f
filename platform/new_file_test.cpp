/*
 * Runs writeNewFile under several umasks and compares the permission bits the file ends up with,
 * then checks that a second write to the same path is refused.
 */
#include "platform/new_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "testing/test_platform.h"

namespace korvu {
namespace {

// The umask of the test run, put back afterwards.
class Umask {
 public:
  // The umask belongs to the whole process; setting it returns the old one, kept for the
  // destructor.
  explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
  ~Umask() { ::umask(saved_); }

 private:
  mode_t saved_;
};

TEST(NewFile, OwnerWritesIsExactlyReadWriteForTheOwnerAndReadForOthersWhateverTheUmask) {
  using std::filesystem::perms;
  const perms all = perms::owner_read | perms::owner_write | perms::group_read |
                    perms::group_write | perms::others_read | perms::others_write;
  const perms ownerWrites =
      perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
  struct Case {
    mode_t umask;
    NewFileAccess access;
    perms expected;
  };
  // Shared is tried only at umask 0, where its 0666 comes through uncut.
  const Case cases[] = {
      {0, NewFileAccess::Shared, all},
      {0, NewFileAccess::OwnerWrites, ownerWrites},
      {022, NewFileAccess::OwnerWrites, ownerWrites},
      {077, NewFileAccess::OwnerWrites, ownerWrites},  // others must still read it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "umask " << c.umask);
    testing::TempDir dir;
    // Declared after dir, so the old umask is back before dir is destroyed.
    Umask mask(c.umask);
    ASSERT_TRUE(writeNewFile(dir / "F", "x", c.access));
    EXPECT_EQ(std::filesystem::status(dir / "F").permissions(), c.expected);
    EXPECT_FALSE(writeNewFile(dir / "F", "y", c.access));  // never overwritten
  }
}

}  // namespace
}  // namespace korvu
