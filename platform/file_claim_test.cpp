#include "platform/file_claim.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "platform/run_error.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

void writeFile(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

TEST(FileClaim, SecondClaimFailsUntilTheFirstIsReleased) {
  testing::TempDir dir;
  const auto p = dir / "SPOOL1.SPL";
  auto first = FileClaim::tryClaim(p, FileClaim::IfMissing::Create);
  ASSERT_EQ(first.status, ClaimStatus::Claimed);
  EXPECT_TRUE(first.claim.held());
  EXPECT_TRUE(std::filesystem::exists(p));
  EXPECT_EQ(first.claim.size(), 0);

  // A second claim in the same process is another open description, so it
  // is refused as another station's would be.
  auto second = FileClaim::tryClaim(p, FileClaim::IfMissing::Create);
  EXPECT_EQ(second.status, ClaimStatus::HeldElsewhere);
  EXPECT_FALSE(second.claim.held());

  first.claim.release();
  auto third = FileClaim::tryClaim(p, FileClaim::IfMissing::Fail);
  EXPECT_EQ(third.status, ClaimStatus::Claimed);
}

TEST(FileClaim, ClosingAnotherDescriptorOfTheFileKeepsTheClaim) {
  testing::TempDir dir;
  const auto p = dir / "SPOOL2.SPL";
  auto claim = FileClaim::tryClaim(p, FileClaim::IfMissing::Create);
  ASSERT_EQ(claim.status, ClaimStatus::Claimed);
  {
    std::ofstream out(p, std::ios::binary);
    out << "REPORT\r\n";
  }  // this descriptor closes here
  EXPECT_EQ(claim.claim.size(), 8);
  EXPECT_EQ(FileClaim::tryClaim(p, FileClaim::IfMissing::Fail).status, ClaimStatus::HeldElsewhere);
}

TEST(FileClaim, MissingFileIsReportedWhenNotToBeCreated) {
  testing::TempDir dir;
  const auto p = dir / "SPOOL3.SPL";
  auto a = FileClaim::tryClaim(p, FileClaim::IfMissing::Fail);
  EXPECT_EQ(a.status, ClaimStatus::Missing);
  EXPECT_FALSE(std::filesystem::exists(p));
}

TEST(FileClaim, RemoveDeletesAndReleases) {
  testing::TempDir dir;
  const auto p = dir / "SPOOL4.SPL";
  writeFile(p, "x");
  auto a = FileClaim::tryClaim(p, FileClaim::IfMissing::Fail);
  ASSERT_EQ(a.status, ClaimStatus::Claimed);
  EXPECT_EQ(a.claim.size(), 1);
  a.claim.removeAndRelease();
  EXPECT_FALSE(a.claim.held());
  EXPECT_FALSE(std::filesystem::exists(p));
}

TEST(FileClaim, MovedClaimStaysHeld) {
  testing::TempDir dir;
  const auto p = dir / "SPOOL5.SPL";
  FileClaim kept;
  {
    auto a = FileClaim::tryClaim(p, FileClaim::IfMissing::Create);
    kept = std::move(a.claim);
  }
  EXPECT_TRUE(kept.held());
  EXPECT_EQ(FileClaim::tryClaim(p, FileClaim::IfMissing::Fail).status, ClaimStatus::HeldElsewhere);
}

// A lock call that fails for a reason other than a held lock is an error,
// not a busy file.
class FailingLock : public SysCalls {
 public:
  int setLock(int, struct flock*) override {
    errno = ENOLCK;
    return -1;
  }
  int closes = 0;
  int close(int fd) override {
    ++closes;
    return SysCalls::close(fd);
  }
};

TEST(FileClaim, LockFailureOtherThanHeldThrowsAndClosesTheDescriptor) {
  testing::TempDir dir;
  FailingLock sys;
  EXPECT_THROW(FileClaim::tryClaim(dir / "SPOOL6.SPL", FileClaim::IfMissing::Create, sys),
               RunError);
  EXPECT_EQ(sys.closes, 1);
}

}  // namespace
}  // namespace korvu
