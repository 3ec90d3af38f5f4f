#include "platform/file_claim.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "platform/output_channel.h"
#include "platform/run_error.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

void writeFile(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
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

// Another station's printer panel deletes the empty spool file (and, in
// one case, a third station makes it again) after our open and before our
// lock: the timing is forced by doing it inside the lock call.
class DeletedBeforeTheLock : public SysCalls {
 public:
  DeletedBeforeTheLock(std::filesystem::path path, bool remake, int times)
      : path_(std::move(path)), remake_(remake), times_(times) {}
  int setLock(int fd, struct flock* lock) override {
    if (times_-- > 0) {
      std::filesystem::remove(path_);
      if (remake_) writeFile(path_, "");
    }
    return SysCalls::setLock(fd, lock);
  }
  int closes = 0;
  int close(int fd) override {
    ++closes;
    return SysCalls::close(fd);
  }

 private:
  std::filesystem::path path_;
  bool remake_;
  int times_;
};

TEST(FileClaim, FileDeletedBetweenOpenAndLockIsNeverClaimed) {
  struct Case {
    FileClaim::IfMissing ifMissing;
    bool remake;  // a new file is made under the name at once
    int times;    // how many tries the race hits
    ClaimStatus status;
  };
  const Case cases[] = {
      // OPENOUT creates a missing spool file: it claims the one the name
      // leads to after the race.
      {FileClaim::IfMissing::Create, false, 1, ClaimStatus::Claimed},
      {FileClaim::IfMissing::Create, true, 1, ClaimStatus::Claimed},
      {FileClaim::IfMissing::Create, false, 3, ClaimStatus::Claimed},
      // The printer panel takes only files that exist: the file is gone.
      {FileClaim::IfMissing::Fail, false, 1, ClaimStatus::Missing},
      {FileClaim::IfMissing::Fail, true, 1, ClaimStatus::Claimed},
      // A name replaced on every try counts as busy, and nothing leaks.
      {FileClaim::IfMissing::Create, true, 1000, ClaimStatus::HeldElsewhere},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "create " << (c.ifMissing == FileClaim::IfMissing::Create)
                                      << " remake " << c.remake << " times " << c.times);
    testing::TempDir dir;
    const auto p = dir / "SPOOL1.SPL";
    writeFile(p, "");
    DeletedBeforeTheLock sys(p, c.remake, c.times);
    auto a = FileClaim::tryClaim(p, c.ifMissing, sys);
    ASSERT_EQ(a.status, c.status);
    if (c.status != ClaimStatus::Claimed) {
      EXPECT_FALSE(a.claim.held());
      continue;
    }
    // The claim holds the file the name leads to: nobody else can claim
    // it, and what is written through the claim is in that file.
    EXPECT_EQ(FileClaim::tryClaim(p, FileClaim::IfMissing::Fail).status,
              ClaimStatus::HeldElsewhere);
    auto out = openClaimedFile(a.claim);
    out->printLine("REPORT LINE");
    out->close();
    EXPECT_EQ(readFile(p), "REPORT LINE\r\n");
    a.claim.release();
    // Each try's descriptor, the report channel's, then the claim's.
    EXPECT_EQ(sys.closes, c.times + 2);
  }
}

TEST(FileClaim, ClaimedFileIsEmptiedAndWrittenThroughTheClaimEvenWhenTheNameMoves) {
  testing::TempDir dir;
  const auto p = dir / "SPOOL7.SPL";
  writeFile(p, "OLD CONTENTS");
  auto a = FileClaim::tryClaim(p, FileClaim::IfMissing::Fail);
  ASSERT_EQ(a.status, ClaimStatus::Claimed);
  // The name now leads elsewhere; the report still goes to the claimed file.
  std::filesystem::rename(p, dir / "MOVED.SPL");
  writeFile(p, "");
  auto out = openClaimedFile(a.claim);
  out->printLine("NEW");
  out->close();
  EXPECT_EQ(readFile(dir / "MOVED.SPL"), "NEW\r\n");
  EXPECT_EQ(readFile(p), "");
  // Closing the channel leaves the claim held.
  EXPECT_EQ(FileClaim::tryClaim(dir / "MOVED.SPL", FileClaim::IfMissing::Fail).status,
            ClaimStatus::HeldElsewhere);
}

}  // namespace
}  // namespace korvu
