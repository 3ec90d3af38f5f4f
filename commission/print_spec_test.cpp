// The print specification box of the detail and payments reports: its
// defaults, the fields' keys and the forcing of the employee numbers.
#include "commission/print_spec.h"

#include <gtest/gtest.h>

#include "commission/commission_test_support.h"
#include "frame/error_trap.h"

namespace korvu::testing {
namespace {

// The box of the detail report, over 40 employees, with `keys` typed.
CommissionRun& openBox(CommissionRun& run, const std::vector<int>& keys = {}) {
  // Forty records make 40 both the default last number and the upper limit of the clerk numbers.
  for (long e = 1; e <= 40; ++e) run.addEmployee(e, "CLERK " + std::to_string(e), "0", "", "");
  // Tab and Enter choose the detail report, then the date range is typed. The end date is given
  // without its year.
  run.script().keys({key::kTab, key::kEnter}).type("010191").key(key::kTab).type("0131");
  // This Enter accepts the dates and brings up the box, so whatever is in `keys` goes to the box.
  run.script().key(key::kEnter);
  for (int k : keys) run.script().key(k);
  // The run ends when the script has no more keys. If none of them closed the box, it is still on
  // the screen for the checks.
  run.run();
  return run;
}

TEST(PrintSpec, BoxAndDefaults) {
  CommissionRun run;
  openBox(run);
  EXPECT_EQ(run.span(11, 23, 56), "Print Specifications     ( LPT1: )") << run.dump();
  EXPECT_EQ(run.span(14, 23, 42), "All Items Y/N ?: NO ");
  EXPECT_EQ(run.span(15, 23, 44), "First Clerk #  : 1    ");
  EXPECT_EQ(run.span(16, 23, 44), "Last  Clerk #  : 40   ");
  EXPECT_EQ(run.span(17, 23, 42), "Use Table Y/N ?: NO ");
  // One cell of a label and one of a field. The cursor rests on row 14, so the cell at row 15 is
  // not shown in reverse.
  EXPECT_EQ(run.attr(14, 30), attrOf(0, 7));
  EXPECT_EQ(run.attr(15, 40), attrOf(0, 7));
}

TEST(PrintSpec, SpoolOutputFitsTheBox) {
  // After a spooled report OUTDEV names that report's spool file; the box
  // shows the spool, which the next report goes to, inside its frame.
  CommissionRun run;
  // Shown as it stands, this name would make the title 40 characters long, from column 23 to 62,
  // and overwrite the right border at column 58.
  run.context.outdev = "SPOOL12.SPL";
  openBox(run);
  EXPECT_EQ(run.span(11, 23, 56), "Print Specifications     ( SPOOL )") << run.dump();
  // The border's vertical line is still in column 58.
  EXPECT_EQ(run.span(11, 58, 58), "\xB3");
}

TEST(PrintSpec, FieldKeys) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int row;
    std::string shown;  // columns 40-44
  };
  // Cases that test the forcing end with a key that leaves the field, since that is when it
  // happens. The insert case stays in its field: 132 is above 40 and would become 40 on leaving.
  // In the Del case "123" turns into "23" at the first column, then Ctrl-End clears from the
  // second column on and leaves "2". The Right case starts on the one-column field of row 14, so a
  // single Right already reaches row 15.
  const std::vector<Case> cases = {
      {"y is YES", {'y'}, 14, "YES  "},
      {"any other key is NO", {'Y', 'x'}, 14, "NO   "},
      {"typing at the first column blanks the field", {key::kDown, '2', key::kUp}, 15, "2    "},
      {"a last number of 0 becomes 1", {key::kDown, key::kDown, '0', key::kUp}, 16, "1    "},
      {"above the count becomes the count",
       {key::kDown, key::kDown, '9', '9', key::kTab},
       16,
       "40   "},
      {"letters are refused", {key::kDown, 'a', key::kShiftTab}, 15, "1    "},
      {"Del and Ctrl-End",
       {key::kDown, '1', '2', '3', key::kHome, key::kDel, key::kRight, key::kCtrlEnd, key::kDown},
       15,
       "2    "},
      {"Backspace", {key::kDown, '1', '2', key::kBackspace, key::kDown}, 15, "1    "},
      {"insert state", {key::kDown, '1', '2', key::kLeft, key::kIns, '3'}, 15, "132  "},
      {"Right at the end goes on", {key::kRight, '2', key::kUp}, 15, "2    "},
      {"Up from the first wraps to the last", {key::kUp, 'y'}, 17, "YES  "},
  };
  for (const Case& c : cases) {
    // Each case gets its own run, so a value typed in one cannot show up in the next.
    CommissionRun run;
    openBox(run, c.keys);
    EXPECT_EQ(run.span(c.row, 40, 44), c.shown) << c.name << "\n" << run.dump();
  }
}

TEST(PrintSpec, EscLeavesWithoutAReport) {
  for (int k : {key::kEsc, key::kF7}) {
    CommissionRun run;
    openBox(run, {k});
    // Row 14 lies inside the box as well, so finding this text there shows that the box has been
    // painted over.
    EXPECT_EQ(run.span(14, 29, 52), "Commission Report Detail") << run.dump();
    EXPECT_EQ(run.printed(), std::vector<std::string>{});
  }
}

TEST(PrintSpec, LastBelowFirstBecomesFirst) {
  CommissionRun run;
  // The numbers are 3 and 1 when Enter comes, so the last one is raised to 3 and the report still
  // runs to its end.
  openBox(run, {key::kDown, '3', key::kDown, '1', key::kEnter});
  const std::vector<std::string> lines = run.printed();
  long footers = 0;
  // The comparison counts as 0 or 1, so the sum is the number of footer lines; one means the
  // report was printed once and completed.
  for (const std::string& l : lines) footers += l.starts_with("This report is based");
  EXPECT_EQ(footers, 1) << run.dump();
}

// With no employee records, a clerk number field left empty-handed still
// names employee 1: the reports print their footer, not the error trap.
TEST(PrintSpec, NoEmployeesLeaveTheClerkNumbersAtOne) {
  // One Down stands on the first clerk number, two on the last.
  for (int down : {1, 2}) {
    CommissionRun run;
    run.script().keys({key::kTab, key::kEnter}).type("010191").key(key::kTab).type("0131");
    run.script().key(key::kEnter);
    for (int i = 0; i < down; ++i) run.script().key(key::kDown);
    // Tab leaves the number field, which forces it into range with a record count of 0.
    run.script().key(key::kTab);
    run.run();
    EXPECT_EQ(run.span(14 + down, 40, 44), "1    ") << run.dump();
    // The first run stops with the box open. This second one repeats its keys and adds Enter, to
    // see the report itself.
    CommissionRun report;
    report.script().keys({key::kTab, key::kEnter}).type("010191").key(key::kTab).type("0131");
    report.script().key(key::kEnter);
    for (int i = 0; i < down; ++i) report.script().key(key::kDown);
    // After one Down, Tab moves to the last number and Enter is pressed there; after two, Enter is
    // pressed on the Use Table field. Both ways the last number 0 has become 1 before the report
    // starts.
    report.script().keys({key::kTab, key::kEnter});
    report.run();
    EXPECT_FALSE(std::filesystem::exists(report.data(kErrorLogName))) << report.dump();
    long footers = 0;
    for (const std::string& l : report.printed()) footers += l.starts_with("This report is based");
    EXPECT_EQ(footers, 1) << report.dump();
  }
}

}  // namespace
}  // namespace korvu::testing
