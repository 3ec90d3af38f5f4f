#include "frame/passing.h"

#include <gtest/gtest.h>

#include <functional>

#include "frame/frame.h"
#include "frame/frame_test_support.h"
#include "frame/message_file.h"
#include "frame/security.h"
#include "testing/data_dir.h"

namespace korvu {
namespace {

using testing::contextFrom;
using testing::stackName;

constexpr int kProgram = 46;

struct PassingFixture : ::testing::Test {
  testing::DataDir dir;
  testing::TestPlatform tp{dir.path()};

  RunOutcome run(Context context, const std::function<void(Frame&)>& body) {
    return runInProcess(tp.platform, context, [&](Platform& p, Context& c) {
      runProgram(p, c, programTraits(kProgram), body);
    });
  }
};

// Every way of passing control, from a program running at `depth`: where
// control goes and the depth handed over (the next program's FRAMEINIT
// adds one).
struct PassCase {
  const char* what;
  int depth;  // the depth the program runs at
  std::function<void(Frame&)> act;
  std::string program;
  int handedDepth;
};

TEST_F(PassingFixture, EachWayOfPassingControlSetsProgramAndDepth) {
  const PassCase cases[] = {
      {"back from depth 3", 3, [](Frame& f) { f.goBack(); }, stackName(2), 1},
      {"back from depth 2 to the start module", 2, [](Frame& f) { f.goBack(); }, "XJ", 0},
      {"restart at depth 3", 3, [](Frame& f) { f.restart(); }, "KORVU046", 2},
      {"Ctrl+Home from depth 4", 4, [](Frame& f) { f.ctrlHome(); }, "KORVU025", 4},
      {"Alt-D from depth 3", 3, [](Frame& f) { f.altD(); }, "XJDESK", 3},
      {"program 38 from depth 3", 3, [](Frame& f) { startProgram(f, 38); }, "KORVU038", 3},
      {"program 5 from depth 2", 2, [](Frame& f) { startProgram(f, 5); }, "KORVU005", 2},
      {"Ctrl+Home from depth 10", 10, [](Frame& f) { f.ctrlHome(); }, "KORVU025", 10},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.what);
    const RunOutcome out = run(contextFrom(c.depth - 1), c.act);
    ASSERT_TRUE(out.passed) << tp.dump();
    EXPECT_EQ(out.passed->program, c.program);
    EXPECT_FALSE(out.passed->plainStart);
    EXPECT_EQ(out.context.depth(), c.handedDepth);
    // The program's own name stays at its depth for the next one to find.
    EXPECT_EQ(out.context.prgstack[c.depth], "KORVU046");
    for (int k = 0; k < c.depth; ++k) EXPECT_EQ(out.context.prgstack[k], stackName(k)) << k;
  }
}

TEST_F(PassingFixture, CallerRunsAgainAtItsOldDepthAndRestartKeepsTheDepth) {
  // KORVU046 runs at depth 3 and goes back; its caller (index 2) starts
  // from the handed-over context and runs at depth 2 again.
  const RunOutcome back = run(contextFrom(2), [](Frame& f) { f.goBack(); });
  ASSERT_TRUE(back.passed);
  Context caller = back.context;
  ENTRYCHK(caller);
  FRAMEINIT(tp.platform, caller, back.passed->program);
  EXPECT_EQ(caller.depth(), 2);
  EXPECT_EQ(caller.prgstack[2], stackName(2));

  const RunOutcome again = run(contextFrom(2), [](Frame& f) { f.restart(); });
  ASSERT_TRUE(again.passed);
  const RunOutcome restarted = run(again.context, [](Frame& f) {
    EXPECT_EQ(f.context.depth(), 3);
    EXPECT_EQ(f.context.prgstack[3], "KORVU046");
    f.goBack();
  });
  EXPECT_EQ(restarted.passed->program, stackName(2));
}

TEST_F(PassingFixture, NoUsableContextIsAPlainStartBeforeAnythingOpensOrDraws) {
  testing::TempDir empty;  // no message file: opening it would be an error
  testing::TestPlatform bare{empty.path()};
  for (int incoming : {0, -1, 11, 40}) {
    SCOPED_TRACE(incoming);
    Context c = contextFrom(2);
    c.setDepth(incoming);
    bool ran = false;
    const RunOutcome out = runInProcess(bare.platform, c, [&](Platform& p, Context& ctx) {
      runProgram(p, ctx, programTraits(kProgram), [&](Frame&) { ran = true; });
    });
    ASSERT_TRUE(out.passed);
    EXPECT_EQ(out.passed->program, "XJ");
    EXPECT_TRUE(out.passed->plainStart);
    EXPECT_FALSE(ran);
    for (int r = 1; r <= Screen::kRows; ++r) EXPECT_EQ(bare.row(r), std::string(80, ' '));
    EXPECT_TRUE(bare.sound.tones.empty());
    EXPECT_FALSE(std::filesystem::exists(empty / "KORVUERL.DTA"));
  }
}

TEST_F(PassingFixture, DamagedCallerNameGoesToTheStartModulePlainly) {
  Context c = contextFrom(2);
  c.prgstack[2] = "bad name";
  const RunOutcome out = run(c, [](Frame& f) { f.goBack(); });
  ASSERT_TRUE(out.passed);
  EXPECT_EQ(out.passed->program, "XJ");
  EXPECT_TRUE(out.passed->plainStart);
}

TEST_F(PassingFixture, StartPastTheLastStackIndexIsRefusedAndTheProgramRunsOn) {
  // Incoming depth 10: the program runs at 11, the last index.
  bool after = false;
  const RunOutcome out = run(contextFrom(10), [&](Frame& f) {
    f.ctrlHome();
    f.altD();
    startProgram(f, 38);
    after = true;
  });
  EXPECT_FALSE(out.passed);
  EXPECT_TRUE(after);
  EXPECT_EQ(tp.row(25).substr(1, 50), fitField(kStackFullText, 50));
  EXPECT_EQ(out.context.depth(), 11);
  // The message file is still open: the program keeps running with it.
}

TEST_F(PassingFixture, MonochromeStartClearsTheScreenInColourSevenOnBlack) {
  tp.platform.screen.color(14, 1);
  tp.platform.screen.locate(10, 10);
  tp.platform.screen.print("OLD");
  Context c = contextFrom(2);
  c.monoflag = 1;
  run(c, [&](Frame&) {
    EXPECT_EQ(tp.row(10), std::string(80, ' '));
    EXPECT_EQ(tp.platform.screen.attrAt(10, 10), attrOf(7, 0));
  });
}

}  // namespace
}  // namespace korvu
