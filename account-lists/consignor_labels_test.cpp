// Consignor labels (every consignor, after the designer) and rolodex cards
// (a range) from the Consignor Reports menu: the alignment test's prompt
// on row 21, the menu left as it was after paper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account-lists/consignor_reports_test_support.h"
#include "platform/fixed_text.h"

namespace korvu::testing {
namespace {

constexpr int kLabelsChoice = 5;
constexpr int kRolodexChoice = 6;

std::vector<std::string> alignmentLabels() {
  std::vector<std::string> lines;
  for (int i = 0; i < 5; ++i) {
    lines.insert(lines.end(), {"***  ALIGNMENT TEST LABEL  ***", "LINE 1 XXXXXXXXXXXXXXXXXXXXXXX",
                               "LINE 2 XXXXXXXXXXXXXXXXXXXXXXX", "LINE 3 XXXXXXXXXXXXXXXXXXXXXXX",
                               "123456789012345678901234567890", " "});
  }
  lines.push_back("\f");
  return lines;
}

struct LabelsRun : ConsignorRun {
  LabelsRun() {
    addConsignor(1, "MARY JONES", "4 OAK LANE", "SPRINGFIELD IL 62704");
    addConsignor(2, "ALBERT BROWN", "", "DECATUR IL 62521");
    addConsignor(3, "ANTIQUE BARN, INC", "RR 2", "PANA IL 62557");
  }
  void choose(int choice) {
    keys({key::kRight});
    for (int i = 4; i < choice; ++i) keys({key::kDown});
    keys({key::kEnter});
  }
  // The printed lines without the time of the report end.
  std::vector<std::string> printedForms() const {
    std::vector<std::string> lines = printed();
    for (std::string& l : lines) {
      if (l.starts_with("End Report ---- ")) l = "End Report ---- ";
    }
    return lines;
  }
};

TEST(ConsignorLabels, EveryConsignorAfterTheDesignerAndTheAlignmentTest) {
  LabelsRun run;
  run.choose(kLabelsChoice);
  run.keys({key::kEnter, key::kEnter});  // the default layout; the test is good
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  std::vector<std::string> expected = alignmentLabels();
  const auto f30 = [](const std::string& t) { return fitField(t, 30); };
  expected.insert(expected.end(),
                  {"", f30("MARY JONES"), f30("4 OAK LANE"), f30("SPRINGFIELD IL 62704"), "", ""});
  // No street: the city moves up, one more empty line after the six.
  expected.insert(expected.end(), {"", f30("ALBERT BROWN"), f30("DECATUR IL 62521"), "", "", ""});
  expected.insert(expected.end(),
                  {"", f30("ANTIQUE BARN, INC"), f30("RR 2"), f30("PANA IL 62557"), "", ""});
  expected.insert(expected.end(), {" ", "End Report ---- ", "\f"});
  EXPECT_EQ(run.printedForms(), expected);
  // After paper the menu stays as it was, the prompt row blank.
  EXPECT_EQ(run.highlighted(), kLabelsChoice);
  EXPECT_EQ(run.span(21, 4, 78), std::string(75, ' '));
  EXPECT_EQ(run.span(25, 2, 51), std::string(50, ' '));
}

TEST(ConsignorLabels, RolodexCardsOfTheRange) {
  LabelsRun run;
  run.choose(kRolodexChoice);
  run.text("2\t3\r");
  run.keys({key::kEnter});
  ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
  const std::vector<std::string> lines = run.printedForms();
  const std::size_t test = 3 * 18 + 1;  // three test cards and the form feed
  ASSERT_EQ(lines.size(), test + 2 * 18 + 3);
  EXPECT_EQ(lines[test], " ");
  EXPECT_EQ(lines[test + 1], fitField("ALBERT BROWN", 30));
  EXPECT_EQ(lines[test + 7], "Account # 2");
  EXPECT_EQ(lines[test + 18 + 1], fitField("ANTIQUE BARN, INC", 30));
  EXPECT_EQ(lines[test + 18 + 7], "Account # 3");
  // The range entry's rows are blanked after paper; the bar stays.
  EXPECT_EQ(run.span(21, 25, 63), std::string(39, ' '));
  EXPECT_EQ(run.span(22, 25, 63), std::string(39, ' '));
  EXPECT_EQ(run.highlighted(), kRolodexChoice);
}

TEST(ConsignorLabels, EscAtTheAlignmentTestAndOnTheScreen) {
  {
    LabelsRun run;
    run.choose(kLabelsChoice);
    run.keys({key::kEnter, key::kEsc});
    ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
    EXPECT_EQ(run.printedForms(), alignmentLabels());
    EXPECT_EQ(run.highlighted(), 0);  // the menu painted again
  }
  {
    LabelsRun run;
    run.context.outdev = "SCRN:";
    run.choose(kLabelsChoice);
    run.keys({'7', key::kEnter});
    ASSERT_TRUE(run.run().inputEnded) << run.tp.dump();
    EXPECT_EQ(run.tp.shownRow(1).substr(0, 5), "00001");
    EXPECT_EQ(run.tp.shownRow(2).substr(0, 10), "MARY JONES");
    EXPECT_EQ(run.shownSpan(25, 2, 33), "SYSXXX:Press any key to continue");
  }
  {
    ConsignorRun empty;
    empty.keys({key::kRight, key::kDown, key::kEnter});
    ASSERT_TRUE(empty.run().inputEnded);
    EXPECT_EQ(empty.span(25, 2, 51), "SYSXXX:File has no entries" + std::string(24, ' '));
  }
}

}  // namespace
}  // namespace korvu::testing
