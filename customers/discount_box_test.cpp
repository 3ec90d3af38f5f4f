// The volume discount box: the rules that keep a schedule in order, and
// the box on the customer form.
#include "customers/discount_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers/customer_editor_test_support.h"
#include "platform/keys.h"

namespace korvu::testing {
namespace {

// Each case runs normaliseBreak once on a copy and compares all five breaks, so a change before
// break k would fail as well. k counts from 0: k = 2 is break 3.
TEST(DiscountBox, NormalisingABreak) {
  struct Case {
    const char* name;
    DiscountSchedule before;
    int k;
    DiscountSchedule after;
  };
  const double M = VDFREC::kNoLimit;
  const std::vector<Case> cases = {
      {"an amount of 0 on break 3 ends the schedule there",
       {{100, 200, 0, 400, 500}, {1, 2, 3, 4, 5}},
       2,
       {{100, 200, M, M, M}, {1, 2, 3, 4, 5}}},
      {"break 2 under break 1 becomes break 1 + 0.01",
       {{100, 50, 300, 400, 500}, {1, 2, 3, 4, 5}},
       1,
       {{100, 100.01, 300, 400, 500}, {1, 2, 3, 4, 5}}},
      {"a lower amount carries on to the later breaks",
       {{100, 350, 300, 300, 500}, {1, 2, 3, 4, 5}},
       1,
       {{100, 350, 350.01, 350.02, 500}, {1, 2, 3, 4, 5}}},
      {"a percent under the previous is raised",
       {{100, 200, 300, 400, 500}, {10, 5, 3, 20, 20}},
       1,
       {{100, 200, 300, 400, 500}, {10, 10, 10, 20, 20}}},
      {"the limits",
       {{2000000, M, M, M, M}, {150, 0, 0, 0, 0}},
       0,
       {{M, M, M, M, M}, {99.99F, 99.99F, 99.99F, 99.99F, 99.99F}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DiscountSchedule d = c.before;
    normaliseBreak(d, c.k);
    for (std::size_t j = 0; j < 5; ++j) {
      // Amounts made by adding 0.01 are compared with a tolerance. Percents are only copied or
      // capped, so they must match exactly.
      EXPECT_NEAR(d.amounts[j], c.after.amounts[j], 1e-6) << "break " << j + 1;
      EXPECT_EQ(d.percents[j], c.after.percents[j]) << "break " << j + 1;
    }
  }
  DiscountSchedule d{{100, 200, M, M, M}, {}};
  EXPECT_EQ(lowerBound(d, 0), 0);
  EXPECT_NEAR(lowerBound(d, 1), 100.01, 1e-9);
  // Break 3 has no limit, so the bound of break 4 stays at the limit. With break 2 set to 0 below,
  // break 3 starts from 0.
  EXPECT_EQ(lowerBound(d, 3), M);
  d.amounts[1] = 0;
  EXPECT_EQ(lowerBound(d, 2), 0);
}

// From a fresh start: account 2 loaded, the cursor on the discount row, V.
void openSchedule(EditorRun& run) {
  // These calls only queue keys; they are played by run.run(), so a test can add its own keys
  // after them.
  run.script().type("2").key(key::kTab);
  for (int k = 0; k < 5; ++k) run.script().key(key::kTab);
  run.script().key('v');
}

TEST(DiscountBox, EditedScheduleIsStoredWithItsBasis) {
  EditorRun run;
  run.putCustomer(2, sampleCustomer("ANN LEE"));
  openSchedule(run);
  // Break 2 is typed below break 1 in both fields: 50 becomes 100.01 at the Tab that leaves it,
  // and 2 percent becomes 5 when Enter reads the row. PgDn turns the starting basis 1 into 2.
  run.script().type("100").key(key::kTab).type("5").key(key::kTab).type("50").key(key::kTab);
  run.script().type("2").key(key::kPgDn).key(key::kEnter);
  // The Enter before this closed the box; this one and the y save the form, which puts the
  // schedule in the file.
  run.script().key(key::kEnter).key('y');
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  const VDFREC v = run.discount(2);
  EXPECT_EQ(v.basis, "2");
  EXPECT_EQ(v.straight, 0.0F);
  EXPECT_EQ(v.breaks[0].amount, 100.0);
  EXPECT_EQ(v.breaks[0].percent, 5.0F);
  EXPECT_NEAR(v.breaks[1].amount, 100.01, 1e-9);
  EXPECT_EQ(v.breaks[1].percent, 5.0F);  // raised to break 1's
  EXPECT_EQ(v.breaks[4].amount, VDFREC::kNoLimit);
}

// The straight discount of 7.5 is lost even though Esc leaves the box, because building the box
// sets it to 0. The typed 100 was never read from the screen, so break 1 stays 0.
TEST(DiscountBox, EscFromANewScheduleLeavesBasis0AndClearsTheBox) {
  EditorRun run;
  VDFREC straight = noVolumeDiscount();
  straight.straight = 7.5F;
  run.putCustomer(2, sampleCustomer("ANN LEE"), straight);
  openSchedule(run);
  run.script().type("100").key(key::kEsc).key(key::kEnter).key('y');
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  EXPECT_EQ(run.discount(2).basis, "0");
  EXPECT_EQ(run.discount(2).straight, 0.0F);
  EXPECT_EQ(run.discount(2).breaks[0].amount, 0.0);
}

TEST(DiscountBox, EscFromAnExistingScheduleKeepsItsBasis) {
  EditorRun run;
  VDFREC schedule = noVolumeDiscount();
  schedule.basis = "2";
  schedule.breaks[0] = {100, 5};
  run.putCustomer(2, sampleCustomer("ANN LEE"), schedule);
  openSchedule(run);
  // PgDn puts "Total Vol" on the screen, so finding "Each Sale" afterwards shows that the display
  // follows the record again.
  run.script().key(key::kPgDn).key(key::kEsc);
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  EXPECT_EQ(run.span(12, 19, 30), "Per Schedule");
  EXPECT_EQ(run.span(16, 65, 73), "Each Sale");
}

TEST(DiscountBox, HelpBoxAndBack) {
  EditorRun run;
  run.putCustomer(2, sampleCustomer("ANN LEE"));
  openSchedule(run);
  run.script().key(key::kF1);
  std::string title, last;
  // The help text is picked up while its box is still open, since it is gone once the run has
  // ended.
  run.keys.at(0, [&] {
    title = run.span(14, 5, 35);
    last = run.span(22, 5, 36);
  });
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  EXPECT_EQ(title, "Volume Discount Help Screen    ");
  EXPECT_EQ(last, "Esc=Exit             Page 1 of 1");
  // Leaving the help puts the form back.
  EXPECT_EQ(run.span(14, 4, 18), "Other Comments:");
}

}  // namespace
}  // namespace korvu::testing
