#include "frame/security.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "frame/frame.h"
#include "frame/frame_test_support.h"
#include "frame/message_texts.h"
#include "testing/data_dir.h"

namespace korvu {
namespace {

using testing::contextFrom;

struct SecurityFixture : ::testing::Test {
  testing::DataDir dir;
  testing::TestPlatform tp{dir.path()};

  // KORVUSEC.DTA with `records` 2-character records, record `p` holding
  // `level` (the others blank).
  void securityFile(int records, long p, const std::string& level) {
    std::string bytes(static_cast<std::size_t>(records) * 2, ' ');
    if (p <= records) bytes.replace(static_cast<std::size_t>(p - 1) * 2, 2, fitField(level, 2));
    testing::writeBytes(dir / kSecurityFileName, bytes);
  }

  // Runs KORVU040 for the test's login listed at `operlevel`.
  RunOutcome run(const std::string& operlevel, const std::function<void(Frame&)>& body) {
    testing::listTestOperator(dir.path(), operlevel);
    return runInProcess(tp.platform, contextFrom(2, operlevel), [&](Platform& p, Context& c) {
      runProgram(p, c, programTraits(40), body);
    });
  }
};

TEST_F(SecurityFixture, LevelCheckComparesNumbersAndRefusesWithMessage50) {
  struct Case {
    const char* operlevel;
    std::optional<std::string> record;  // nothing: record 38 past the end
    bool allowed;
  };
  const Case cases[] = {
      {"20", "20", true},  // only strictly lower levels are refused
      {"9", "10", false},  // numbers, not texts
      {"99", "10", true},        {"10", "9", true},
      {"0", "10", false},        {"5", "  ", true},  // a blank record is level 0
      {"5", "x1", true},                             // no leading number: level 0
      {"0", std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level '" << c.operlevel << "' record '"
                                      << c.record.value_or("(past the end)") << "'");
    tp.platform.screen.cls();
    if (c.record) {
      securityFile(99, 38, *c.record);
    } else {
      securityFile(37, 38, "");
    }
    bool stayed = false;
    const RunOutcome out = run(c.operlevel, [&](Frame& f) {
      startProgram(f, 38);
      stayed = true;
    });
    if (c.allowed) {
      ASSERT_TRUE(out.passed);
      EXPECT_EQ(out.passed->program, "KORVU038");
      EXPECT_EQ(out.context.depth(), 3);  // unchanged: KORVU038 runs one deeper
    } else {
      EXPECT_FALSE(out.passed);
      EXPECT_TRUE(stayed);
      // KORVU040's message line is row 24.
      EXPECT_EQ(tp.row(24).substr(1, 50), fitField(messageText(kLevelTooLowMessage), 50));
    }
  }
}

// OPERLEVEL is compared by its numeric value: an empty one is level 0.
TEST(SecurityLevel, AnEmptyOperatorLevelCountsAsZero) {
  EXPECT_FALSE(levelAllows(contextFrom(2, ""), 10));
  EXPECT_TRUE(levelAllows(contextFrom(2, ""), 0));
}

TEST_F(SecurityFixture, MissingSecurityFileLetsEveryOperatorPass) {
  std::filesystem::remove(dir / kSecurityFileName);
  const RunOutcome out = run("0", [](Frame& f) { startProgram(f, 41); });
  ASSERT_TRUE(out.passed);
  EXPECT_EQ(out.passed->program, "KORVU041");
  EXPECT_FALSE(std::filesystem::exists(dir / kSecurityFileName));
}

TEST_F(SecurityFixture, IdleExitGoesBackAfterThirtySecondsWithoutAKey) {
  securityFile(99, kIdleExitLevelRecord, "50");
  // Keys after 20 s each start the 30 seconds again; then 31 s pass.
  tp.keys.pause(20).key('a').pause(29).key('b').pause(31).key('c');
  std::vector<int> keys;
  const RunOutcome out = run("10", [&](Frame& f) {
    IdleExit menu(f);
    EXPECT_TRUE(menu.armed());
    for (;;) keys.push_back(menu.menuKey());
  });
  EXPECT_EQ(keys, (std::vector<int>{'a', 'b'}));
  ASSERT_TRUE(out.passed);
  EXPECT_EQ(out.passed->program, testing::stackName(2));
  EXPECT_EQ(out.context.depth(), 1);
}

TEST_F(SecurityFixture, IdleExitIsNotArmedForHighLevelsOrABlankRecord) {
  struct Case {
    const char* record95;
    const char* operlevel;
  };
  for (const Case& c : {Case{"50", "50"}, Case{"  ", "0"}, Case{"50", "99"}}) {
    SCOPED_TRACE(c.record95);
    securityFile(99, kIdleExitLevelRecord, c.record95);
    tp.keys.pause(31).key('x');
    int got = 0;
    const RunOutcome out = run(c.operlevel, [&](Frame& f) {
      IdleExit menu(f);
      EXPECT_FALSE(menu.armed());
      got = menu.menuKey();
    });
    EXPECT_FALSE(out.passed);
    EXPECT_EQ(got, 'x');
  }
}

}  // namespace
}  // namespace korvu
