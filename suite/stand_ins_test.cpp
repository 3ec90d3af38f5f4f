#include "suite/stand_ins.h"

#include <gtest/gtest.h>

#include "frame/message_texts.h"
#include "frame/operators.h"
#include "frame/passing.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "platform/text_file.h"
#include "testing/data_dir.h"

namespace korvu {
namespace {

using testing::DataDir;
using testing::listTestOperator;
using testing::TestPlatform;

// A context as the start module hands it to a program it starts.
Context startedFromMenu() {
  Context c;
  c.prgstack[0] = "XJ";
  c.prgstack[1] = "XJ";
  // Depth 1 is the start module's own level, so a program run with this context enters its name at
  // index 2. Tests of a return to the menu lower the depth to 0 first.
  c.setDepth(1);
  c.opernum = "01";
  c.operlevel = "99";
  return c;
}

// One row of the case tables below. The label goes into the failure trace; the name is compared
// only where the stack entry is checked.
struct StandInCase {
  const char* label;
  ProgramFn run;
  const char* name;
};

// An operator file that does not list the user running the test.
void listOnlySomebodyElse(const DataDir& dir) {
  removeFile(dir / kOperatorFile);
  TextFile f(dir / kOperatorFile, TextMode::Output);
  f.writeLine("somebody-else 02 99 Someone");
}

TEST(StartModule, PlainStartSignsOnAndStartsTheChosenProgramAtDepthTwo) {
  DataDir dir;
  TestPlatform t(dir.path());
  // The keys are queued beforehand, because the program reads them while runInProcess is running.
  t.keys.type("46").key(key::kEnter);
  const RunOutcome out = runInProcess(t.platform, Context{}, runStartModule);
  ASSERT_TRUE(out.passed) << t.dump();
  EXPECT_EQ(out.passed->program, "KORVU046");
  EXPECT_FALSE(out.passed->plainStart);
  // The depth is still 1 at the hand-over: the started program moves up to 2 itself when it enters
  // its name.
  EXPECT_EQ(out.context.depth(), 1);
  EXPECT_EQ(out.context.prgstack[0], "XJ");
  EXPECT_EQ(out.context.prgstack[1], "XJ");
  EXPECT_EQ(out.context.opernum, "01");
  EXPECT_EQ(out.context.operlevel, "99");
  EXPECT_NE(out.context.netflag, 0);
  EXPECT_EQ(out.context.outdev, "LPT1:");
  EXPECT_NE(t.dump().find("46  Edit Inventory"), std::string::npos);
}

TEST(StartModule, RefusesALoginThatIsNotAnOperator) {
  DataDir dir;
  listOnlySomebodyElse(dir);
  TestPlatform t(dir.path());
  // This key answers the wait that follows the refusal message; the menu is not reached.
  t.keys.key(key::kEnter);
  const RunOutcome out = runInProcess(t.platform, Context{}, runStartModule);
  EXPECT_TRUE(out.ended);
  EXPECT_FALSE(out.passed);
  EXPECT_NE(t.row(25).find("is not an operator here"), std::string::npos) << t.dump();
}

TEST(StartModule, UnknownAndMissingProgramsStayInTheMenu) {
  DataDir dir;
  TestPlatform t(dir.path());
  // 77 is not in the program table, while 31 is in it but marked here as not installed. Both only
  // write a message and read the next number, so Esc is needed to end the run. Row 25 then shows
  // the later of the two messages.
  t.chainer.missing.insert("KORVU031");
  t.keys.type("77").key(key::kEnter);
  t.keys.type("31").key(key::kEnter);
  t.keys.key(key::kEsc);
  const RunOutcome out = runInProcess(t.platform, Context{}, runStartModule);
  EXPECT_TRUE(out.ended);
  EXPECT_NE(t.row(25).find("Edit Chart of Accounts is not installed"), std::string::npos)
      << t.dump();
}

// The security file's level for a program: "20" lets level 20 in, "30"
// keeps it out with message 50; blank (a fresh installation) lets everyone in.
TEST(StartModule, ChecksTheOperatorsLevelAgainstTheSecurityFile) {
  struct Case {
    const char* record46;
    bool starts;
  };
  for (const Case& tc : {Case{"20", true}, Case{"30", false}, Case{"  ", true}}) {
    SCOPED_TRACE(tc.record46);
    DataDir dir;
    {
      RecordFile sec(dir / "KORVUSEC.DTA", 2);
      // The record number is the program number, and each record is two characters wide.
      sec.write(46, std::string_view(tc.record46));
    }
    // The file lists level 20, and this replaces the 99 that startedFromMenu puts into the
    // context. That is why a record of "30" refuses the start.
    listTestOperator(dir.path(), "20");
    TestPlatform t(dir.path());
    Context back = startedFromMenu();
    back.setDepth(0);
    // Esc matters only when the start is refused: the menu then reads again and needs a key to
    // finish. In the other cases control has already passed on.
    t.keys.type("46").key(key::kEnter).key(key::kEsc);
    const RunOutcome out = runInProcess(t.platform, back, runStartModule);
    EXPECT_EQ(out.passed.has_value(), tc.starts);
    if (!tc.starts) {
      EXPECT_NE(t.row(25).find(std::string(messageText(50)).substr(0, 20)), std::string::npos)
          << t.dump();
    }
  }
}

TEST(StartModule, ReturningProgramLandsInTheMenuWithItsOperator) {
  DataDir dir;
  // The file must agree with the context set up below, since the start module takes the operator
  // from the file.
  listTestOperator(dir.path(), "50", "07", "RETURNING");
  TestPlatform t(dir.path());
  Context back = startedFromMenu();
  back.setDepth(0);  // as a program at depth 2 hands it back
  back.opernum = "07";
  back.opername = "RETURNING";
  back.operlevel = "50";
  back.outdev = "SPOOL";
  t.keys.type("33").key(key::kEnter);
  // The context is not empty, so the start module only confirms the operator and does not build a
  // fresh context. The output device shows the difference: SPOOL survives, where a fresh context
  // would hold LPT1:.
  const RunOutcome out = runInProcess(t.platform, back, runStartModule);
  ASSERT_TRUE(out.passed);
  EXPECT_EQ(out.passed->program, "KORVU033");
  EXPECT_EQ(out.context.opername, "RETURNING");
  EXPECT_EQ(out.context.outdev, "SPOOL");
  EXPECT_EQ(out.context.depth(), 1);
}

// A context is handed over by whoever started the program: its operator
// counts only as far as the operator file agrees. The start module and
// every stand-in take the file's, and refuse a login it does not list.
TEST(StandIns, TakeTheOperatorFromTheOperatorFileNotTheContext) {
  const StandInCase cases[] = {
      {"start module", runStartModule, "XJ"},
      {"desk-top", runDeskTop, "XJDESK"},
      {"set-up menu", runSetupMenu, "KORVU056"},
      {"not installed", [](Platform& p, Context& c) { runNotInstalled(p, c, "KORVU054"); },
       "KORVU054"},
  };
  for (const StandInCase& c : cases) {
    SCOPED_TRACE(c.label);
    DataDir dir;
    listTestOperator(dir.path(), "20", "03", "MARY");
    TestPlatform t(dir.path());
    // The context claims operator 01 at level 99, while the file lists the login as 03 at level
    // 20.
    Context forged = startedFromMenu();
    forged.opernum = "01";
    forged.opername = "ANYONE";
    forged.operlevel = "99";
    // Esc suits all four cases: it leaves the start menu and the set-up menu, and it counts as any
    // key in the other two.
    t.keys.key(key::kEsc);
    const RunOutcome out = runInProcess(t.platform, forged, c.run);
    EXPECT_EQ(out.context.opernum, "03");
    EXPECT_EQ(out.context.opername, "MARY");
    EXPECT_EQ(out.context.operlevel, "20");

    // The same context again, now with a login the file does not list. Exit code 1 marks the
    // refusal; Esc in the start menu would end with 0.
    DataDir unlisted;
    listOnlySomebodyElse(unlisted);
    TestPlatform u(unlisted.path());
    u.keys.key(key::kEnter);
    const RunOutcome refused = runInProcess(u.platform, forged, c.run);
    EXPECT_TRUE(refused.ended);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_FALSE(refused.passed);
    EXPECT_NE(u.row(25).find("is not an operator here"), std::string::npos) << u.dump();
  }
}

// Each stand-in stores its name one level up and goes back on a key.
TEST(StandIns, RunOneDeeperAndGoBack) {
  const StandInCase cases[] = {
      {"desk-top", runDeskTop, "XJDESK"},
      {"not installed", [](Platform& p, Context& c) { runNotInstalled(p, c, "KORVU054"); },
       "KORVU054"},
      {"set-up menu", runSetupMenu, "KORVU056"},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.label);
    DataDir dir;
    TestPlatform t(dir.path());
    Context c = startedFromMenu();
    c.prgstack[2] = "KORVU034";
    c.setDepth(2);
    t.keys.key(key::kEsc);
    const RunOutcome out = runInProcess(t.platform, c, tc.run);
    ASSERT_TRUE(out.passed);
    EXPECT_EQ(out.context.prgstack[3], tc.name);
    EXPECT_EQ(out.passed->program, "KORVU034");
    EXPECT_EQ(out.context.depth(), 1);
  }
}

TEST(StandIns, WithoutAContextGoToTheStartModule) {
  // No key is queued: the run must be diverted to the start module before the desk-top waits for
  // one.
  DataDir dir;
  TestPlatform t(dir.path());
  const RunOutcome out = runInProcess(t.platform, Context{}, runDeskTop);
  ASSERT_TRUE(out.passed);
  EXPECT_EQ(out.passed->program, "XJ");
  EXPECT_TRUE(out.passed->plainStart);
}

TEST(SetupMenu, StartsTheEditorsOneLevelAboveItself) {
  DataDir dir;
  TestPlatform t(dir.path());
  Context c = startedFromMenu();
  // A single key chooses here, without Enter. The menu has taken level 2, so the editor will run
  // at 3 and find KORVU056 just below itself.
  t.keys.type("2");
  const RunOutcome out = runInProcess(t.platform, c, runSetupMenu);
  ASSERT_TRUE(out.passed);
  EXPECT_EQ(out.passed->program, "KORVU045");
  EXPECT_EQ(out.context.depth(), 2);
  EXPECT_EQ(out.context.prgstack[2], "KORVU056");
}

TEST(SignOn, SignsOnAgainAndReturnsToTheStartModule) {
  DataDir dir;
  TestPlatform t(dir.path());
  Context c = startedFromMenu();
  // Signing on does not return to this caller. It sets the depth to 0 and passes control to the
  // start module, whatever the stack holds.
  c.prgstack[2] = "KORVU046";
  c.setDepth(2);
  c.opername = "OLD";
  t.keys.key('x');
  const RunOutcome out = runInProcess(t.platform, c, runSignOn);
  ASSERT_TRUE(out.passed);
  EXPECT_EQ(out.passed->program, "XJ");
  EXPECT_EQ(out.context.opername, "SYSTEM MANAGER");
  EXPECT_EQ(out.context.depth(), 0);
}

}  // namespace
}  // namespace korvu
