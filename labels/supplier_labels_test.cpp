/*
 * Checks the lines one supplier account prints and then whole runs against a printer file or the
 * screen. The first two tests call the line builders directly. The others go through PrintRun,
 * which writes three accounts, queues the operator's keys, opens the output and prints. Keys have
 * to be queued before printing starts, because the alignment prompt reads them; a run that finds
 * none left ends with InputEnded, which some tests use to look at the screen while the prompt
 * waits.
 */
#include "labels/supplier_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/frame_fixture_test.h"
#include "frame/message_texts.h"
#include "frame/report_output.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/supplier.h"
#include "testing/line_diff.h"

namespace korvu::testing {
namespace {

// Pads with blanks to 30 characters, or cuts a longer text, so that expected lines match the full
// field width that is printed.
std::string f30(const std::string& t) {
  std::string s = t;
  s.resize(30, ' ');
  return s;
}

// An empty street becomes 30 blanks, as comment2 always is here; that is what makes a label leave
// the line out.
SUPREC account(const std::string& name, const std::string& street) {
  SUPREC a;
  a.name = f30(name);
  a.street = f30(street);
  a.cityStateZip = f30("SPRINGFIELD IL 62701");
  a.telephone = f30("217-555-1234");
  a.comment1 = f30("NET 30");
  a.comment2 = f30("");
  return a;
}

TEST(SupplierLabels, TheSixLinesOfALabel) {
  struct Case {
    const char* name;
    LabelLines lines;
    std::string street;
    std::vector<std::string> printed;
  };
  const std::string name = f30("ACME SUPPLY");
  const std::string street = f30("1 MAIN ST");
  const std::string city = f30("SPRINGFIELD IL 62701");
  const std::vector<Case> cases = {
      {"the default layout", kDefaultLabelLines, "1 MAIN ST", {"", name, street, city, "", ""}},
      // A blank street moves the city up; one more empty line keeps six.
      {"a blank street is left out", kDefaultLabelLines, "", {"", name, city, "", "", ""}},
      {"0 prints an empty line as 8 does",
       {0, 1, 0, 8, 3, 0},
       "1 MAIN ST",
       {"", name, "", "", city, ""}},
      {"the account number and the other lines",
       {7, 4, 5, 6, 1, 7},
       "1 MAIN ST",
       {"00012", f30("217-555-1234"), f30("NET 30"), name, "00012", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(labelLines(account("ACME SUPPLY", c.street), 12, c.lines), c.printed);
  }
}

// Unlike a label, a card keeps its blank lines: the empty street and comment2 stay as 30 blanks,
// so "Account #" is at index 7 whatever the account holds.
TEST(SupplierLabels, ARolodexCardTakes18Lines) {
  const std::vector<std::string> card = rolodexLines(account("ACME SUPPLY", ""), 7);
  ASSERT_EQ(card.size(), 18u);
  EXPECT_EQ(card[0], " ");
  EXPECT_EQ(card[1], f30("ACME SUPPLY"));
  EXPECT_EQ(card[2], f30(""));  // blanks kept
  EXPECT_EQ(card[6], f30(""));
  EXPECT_EQ(card[7], "Account # 7");
  for (std::size_t i = 8; i < 18; ++i) EXPECT_EQ(card[i], " ");
}

// Printing from an opened output, as the report programs do.
struct PrintRun : FrameRun {
  // Account 2 has a blank street, so runs over it show the left-out line on labels and the kept
  // one on cards.
  explicit PrintRun(const std::string& outdev = "LPT1:") : FrameRun(withOutdev(outdev)) {
    accounts.emplace(dir.path() / kConsignorFile, SUPREC::kLength);
    accounts->write(1, account("ACME SUPPLY", "1 MAIN ST").encode());
    accounts->write(2, account("BOLT WORKS", "").encode());
    accounts->write(3, account("CAPE GOODS", "9 SEA RD").encode());
  }
  // Static because it runs while the base class is being constructed, before any member of
  // PrintRun exists.
  static Context withOutdev(const std::string& outdev) {
    Context c = startContext();
    c.outdev = outdev;
    return c;
  }

  std::optional<RecordFile> accounts;
  ReportOutput output;
  bool printed = false;
  bool inputEnded = false;

  // The assertion on OPENOUT leaves only this function, so a test learns of a failed opening
  // through the recorded failure and `printed` staying false. Closing the channel takes the place
  // of the report end; after Esc it is closed already, hence the isOpen test.
  void run(SupplierPrintJob job, const std::vector<int>& keys) {
    for (int k : keys) tp.keys.key(k);
    ASSERT_TRUE(OPENOUT(*frame, 1, output));
    try {
      printed = printSupplierForms(*frame, *accounts, output.channel, job);
      if (output.channel.isOpen()) output.channel.close();
    } catch (const InputEnded&) {
      inputEnded = true;
    }
  }
  std::string paper() { return printerOutput(dir.path(), 1); }
  std::string message() { return row(25).substr(1, 50); }
};

// Six lines, as many as a real label takes; the last holds a single blank, not an empty line.
const std::string kTestLabel =
    "***  ALIGNMENT TEST LABEL  ***\r\n"
    "LINE 1 XXXXXXXXXXXXXXXXXXXXXXX\r\n"
    "LINE 2 XXXXXXXXXXXXXXXXXXXXXXX\r\n"
    "LINE 3 XXXXXXXXXXXXXXXXXXXXXXX\r\n"
    "123456789012345678901234567890\r\n"
    " \r\n";

std::string testLabels() {
  std::string t;
  for (int i = 0; i < 5; ++i) t += kTestLabel;
  return t + "\f";
}

// 1 heading, 15 numbered lines, the ruler and a blank line make the 18 lines of a real card.
std::string testCards() {
  std::string card = "*ROLODEX ALIGNMENT TEST CARD *\r\n";
  for (int l = 1; l <= 15; ++l) card += "LINE " + std::to_string(l) + "\r\n";
  card += "123456789012345678901234567890\r\n \r\n";
  std::string t;
  for (int i = 0; i < 3; ++i) t += card;
  return t + "\f";
}

// Padded to the 50 characters that PrintRun::message() cuts from row 25, so the two compare equal
// only if the rest of the field is blank.
std::string message(int n) {
  std::string t(messageText(n));
  t.resize(50, ' ');
  return t;
}

// The range 2 to 3 leaves out account 1. Account 2 prints an empty line, name and city, then the
// layout's two empty lines and one more for its missing street: six in all.
TEST(SupplierLabels, LabelsOnPaperAfterTheAlignmentTest) {
  PrintRun run;
  SupplierPrintJob job;
  job.first = 2;
  job.last = 3;
  run.run(job, {key::kEnter});
  ASSERT_FALSE(run.inputEnded) << run.tp.dump();
  EXPECT_TRUE(run.printed);
  const std::string expected = testLabels() +
                               // 2: no street
                               "\r\n"
                               "BOLT WORKS                    \r\n"
                               "SPRINGFIELD IL 62701          \r\n"
                               "\r\n\r\n\r\n"
                               // 3
                               "\r\n"
                               "CAPE GOODS                    \r\n"
                               "9 SEA RD                      \r\n"
                               "SPRINGFIELD IL 62701          \r\n"
                               "\r\n\r\n";
  // The diff comes first for a readable failure; the exact comparison after it decides on every
  // byte.
  EXPECT_EQ(lineDiff(expected, run.paper()), "");
  EXPECT_EQ(run.paper(), expected);
  EXPECT_EQ(run.message(), message(28));
  // The prompt was cleared.
  EXPECT_EQ(run.row(23).substr(3, 72), std::string(72, ' '));
}

// With no keys queued the run stops at the prompt, so the screen still shows it, and message 28 is
// not up yet.
TEST(SupplierLabels, ThePromptWaitsOnTheJobsRow) {
  for (const int row : {21, 23}) {
    PrintRun run;
    SupplierPrintJob job;
    job.promptRow = row;
    run.run(job, {});
    ASSERT_TRUE(run.inputEnded);
    EXPECT_EQ(run.row(row).substr(3, 73),
              "Check Alignment;Press ENTER (<\xD9) if Ok,if not, READJUST and press any key");
    EXPECT_EQ(run.tp.shown().cell(0, row, 4).attr, attrOf(15, 0));
    EXPECT_EQ(run.message(), std::string(50, ' '));
    EXPECT_EQ(run.tones().back().hz, 2000);
  }
}

// Three keys, but two sets of test cards on paper: the one printed before the prompt and a single
// reprint, so only one of 'x' and Ins may start the test again. No account card follows Esc.
TEST(SupplierLabels, AnotherKeyPrintsTheTestAgainAndEscGivesUp) {
  PrintRun run;
  SupplierPrintJob job;
  job.form = SupplierForm::Rolodex;
  run.run(job, {'x', key::kIns, key::kEsc});
  ASSERT_FALSE(run.inputEnded);
  EXPECT_FALSE(run.printed);
  EXPECT_FALSE(run.output.channel.isOpen());
  EXPECT_EQ(run.paper(), testCards() + testCards());
  EXPECT_EQ(run.row(23).substr(3, 72), std::string(72, ' '));
}

// An end of 0 stands for the account count, so all three cards are expected, account 2 with its
// street line of blanks.
TEST(SupplierLabels, RolodexCardsOfEveryAccountWhenTheEndIsOpen) {
  PrintRun run;
  SupplierPrintJob job;
  job.form = SupplierForm::Rolodex;
  job.last = 0;
  run.run(job, {key::kEnter});
  ASSERT_TRUE(run.printed);
  std::string expected = testCards();
  const char* names[] = {"ACME SUPPLY", "BOLT WORKS", "CAPE GOODS"};
  const char* streets[] = {"1 MAIN ST", "", "9 SEA RD"};
  for (int n = 1; n <= 3; ++n) {
    expected += " \r\n" + f30(names[n - 1]) + "\r\n" + f30(streets[n - 1]) + "\r\n" +
                f30("SPRINGFIELD IL 62701") + "\r\n" + f30("217-555-1234") + "\r\n" +
                f30("NET 30") + "\r\n" + f30("") + "\r\n" + "Account # " + std::to_string(n) +
                "\r\n";
    for (int i = 0; i < 10; ++i) expected += " \r\n";
  }
  EXPECT_EQ(lineDiff(expected, run.paper()), "");
}

TEST(SupplierLabels, TheRangeIsKeptToTheAccountsOnFile) {
  struct Case {
    long first, last;
    std::size_t labels;
  };
  // With three accounts on file, 3 to 99 prints account 3 alone, 0 to 2 starts at account 1, and 4
  // to 9 prints nothing yet still counts as printed.
  const Case cases[] = {{3, 99, 1}, {0, 2, 2}, {4, 9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " to " + std::to_string(c.last));
    PrintRun run;
    SupplierPrintJob job;
    // The number and five empty lines make each label 17 bytes, so the length of the output gives
    // the number of labels.
    job.lines = {7, 8, 8, 8, 8, 8};
    job.first = c.first;
    job.last = c.last;
    run.run(job, {key::kEnter});
    ASSERT_TRUE(run.printed);
    const std::string labels = run.paper().substr(testLabels().size());
    EXPECT_EQ(labels.size(), c.labels * std::string("00001\r\n\r\n\r\n\r\n\r\n\r\n").size());
    if (c.labels > 0) {
      EXPECT_EQ(labels.substr(0, 5), c.first == 3 ? "00003" : "00001");
    }
  }
}

// No keys are queued, so a prompt would end the input and fail the run. Six rows a label put the
// second account on row 7 and leave row 13 blank.
TEST(SupplierLabels, OnTheScreenNoAlignmentTest) {
  PrintRun run("SCRN:");
  SupplierPrintJob job;
  job.lines = {1, 7, 8, 8, 8, 8};
  job.first = 1;
  job.last = 2;
  run.run(job, {});
  ASSERT_FALSE(run.inputEnded);
  EXPECT_TRUE(run.printed);
  EXPECT_EQ(run.row(1).substr(0, 11), "ACME SUPPLY");
  EXPECT_EQ(run.row(2).substr(0, 5), "00001");
  EXPECT_EQ(run.row(7).substr(0, 10), "BOLT WORKS");
  EXPECT_EQ(run.row(8).substr(0, 5), "00002");
  EXPECT_EQ(run.row(13), std::string(80, ' '));
  EXPECT_EQ(run.message(), std::string(50, ' '));
}

}  // namespace
}  // namespace korvu::testing
