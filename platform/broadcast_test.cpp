/*
 * Checks how the setting becomes a command, then runs a real printf to show that the message
 * arrives unchanged. The environment is changed only through a guard object that restores it.
 */
#include "platform/broadcast.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "testing/test_platform.h"

namespace korvu {
namespace {

// Sets KORVU_BROADCAST for one test and puts the old value back.
class BroadcastSetting {
 public:
  explicit BroadcastSetting(const char* value) {
    // Copied at once, because the setenv or unsetenv below may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv("KORVU_BROADCAST")) saved_ = old;
    if (value) {
      ::setenv("KORVU_BROADCAST", value, 1);
    } else {
      ::unsetenv("KORVU_BROADCAST");
    }
  }
  ~BroadcastSetting() {
    if (saved_) {
      ::setenv("KORVU_BROADCAST", saved_->c_str(), 1);
    } else {
      ::unsetenv("KORVU_BROADCAST");
    }
  }

 private:
  // Empty when the variable was unset, which the destructor must tell apart from set but blank.
  std::optional<std::string> saved_;
};

TEST(Broadcast, CommandFromTheSettingOrWall) {
  struct Case {
    const char* value;
    std::vector<std::string> command;
  };
  const Case cases[] = {
      {nullptr, {"wall"}},
      {"", {"wall"}},
      {"   ", {"wall"}},
      {"store-notice", {"store-notice"}},
      {" /usr/local/bin/notice  -q\t--all ", {"/usr/local/bin/notice", "-q", "--all"}},
  };
  for (const Case& c : cases) {
    BroadcastSetting setting(c.value);
    EXPECT_EQ(broadcastCommand(), c.command) << (c.value ? c.value : "(unset)");
  }
}

TEST(Broadcast, TheMessageIsOneArgumentAndNoShellSeesIt) {
  testing::TempDir dir;
  const std::string message = "Meet at 3 \"sharp\"; $(touch X) `touch Y` | tee Z & rm -f *";
  // printf reuses its format for extra arguments, so a message split in two would show up as two
  // bracketed pieces.
  const auto argv = broadcastArguments({"printf", "[%s]"}, message);
  ASSERT_EQ(argv.size(), 3u);
  EXPECT_EQ(argv.back(), message);
  const OutsideRun r = sendBroadcast(argv, dir / "KORVUNET.LOG", dir.path());
  EXPECT_EQ(r.end, OutsideRun::End::Exited);
  EXPECT_EQ(r.status, 0);
  std::ifstream in(dir / "KORVUNET.LOG", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "[" + message + "]");
  // A shell would have run the touch and tee commands, leaving these files in the working
  // directory.
  for (const char* made : {"X", "Y", "Z"}) EXPECT_FALSE(std::filesystem::exists(dir / made));
}

}  // namespace
}  // namespace korvu
