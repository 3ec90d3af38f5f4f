/*
 * Runs label templates against a temporary data directory, a test clock, test keys and printers
 * whose output can be read back. The Labels fixture writes the template and builds the frame; a
 * test then calls BARPRINT or printItemLabels and compares the printed bytes, the returned
 * outcome, the clock or the message row. Tables of cases build a new fixture per case, so files
 * and printer output do not leak from one case to the next.
 */
#include "inventory/barcode_labels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/frame.h"
#include "frame/frame_test_support.h"
#include "inventory/label_data_test_support.h"
#include "platform/keys.h"
#include "testing/data_dir.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using testing::fileBytes;
using testing::printerOutput;
using testing::widgetLabel;
using testing::writeBytes;

std::string blanks(std::size_t n) {
  return std::string(n, ' ');
}

// The item editor's frame over a fresh data directory, the clock at
// 14:03:00 unless a test says otherwise.
struct Labels {
  explicit Labels(DateTime start = DateTime{1991, 1, 15, 14, 3, 0, 0})
      : tp(dir.path(), start), context(testing::contextFrom(1)) {
    frame = std::make_unique<Frame>(tp.platform, context, programTraits(46));
  }
  void layout(const std::string& text) { writeBytes(dir / kLabelTemplateFile, text); }
  std::string printer(int n) { return printerOutput(dir.path(), n); }
  bool exists(const std::string& name) { return std::filesystem::exists(dir / name); }
  // Skips column 1 and takes the 50 columns from column 2 on, where message texts begin.
  std::string messageLine() { return tp.row(25).substr(1, 50); }

  testing::DataDir dir;
  testing::TestPlatform tp;
  Context context;
  std::unique_ptr<Frame> frame;
};

// Widths show as blanks: WIDGET is filled to 30 characters by the plain tag and to 12 by the
// "<12>" prefix. A second "<SKU>" on the same line stays as text, and the last template line ends
// in a bare line feed but prints with a full line end.
TEST(Barprint, TemplateToPrintedLabel) {
  Labels t;
  t.layout(
      "LPT2:<PRINTER>\r\n"
      "<DESC>|\r\n"
      "<12><DESCRIPTION>|<PLU>|\r\n"
      "SKU <SKU> <SKU>\r\n"
      "Price<PRICE>\r\n"
      "<LINE>\r\n"
      "<MAT>\r\n"
      "<CLASS>-<UNIT>\n");
  const LabelOutcome out = BARPRINT(*t.frame, widgetLabel());
  EXPECT_EQ(out.problem, "");
  EXPECT_EQ(t.printer(2), "WIDGET" + blanks(24) + "|\r\n" + "WIDGET" + blanks(6) +
                              "|ABC123      |\r\n"
                              "SKU 00042 <SKU>\r\n"
                              "Price $1,234.50\r\n"
                              "\r\n"
                              "012-EA\r\n");
  EXPECT_EQ(t.printer(1), "");
}

// The first call has no file at all and must not create one; the second finds a file of length 0
// and deletes it.
TEST(Barprint, NoTemplateOrAnEmptyOnePrintsNothing) {
  Labels t;
  EXPECT_EQ(BARPRINT(*t.frame, widgetLabel()).problem, "");
  EXPECT_FALSE(t.exists(kLabelTemplateFile));
  t.layout("");
  EXPECT_EQ(BARPRINT(*t.frame, widgetLabel()).problem, "");
  EXPECT_FALSE(t.exists(kLabelTemplateFile));  // the empty file is removed
  EXPECT_EQ(t.printer(1), "");
}

// The accepted printer may be written in small letters and without its colon. For a refused device
// the HELLO line is dropped without a further error, which is why lastError is still the bad file
// name at the end.
TEST(Barprint, DevicesMustBePrintersOrPlainDataFiles) {
  struct Case {
    const char* device;
    std::string problem;  // empty: accepted
  };
  const Case cases[] = {
      {"LPT3:", ""},
      {"lpt3", ""},
      {"LABELS.TXT", ""},
      {"../LABELS.TXT", "SYSXXX:Label printer not allowed: ../LABELS.TXT"},
      {"/tmp/LABELS.TXT", "SYSXXX:Label printer not allowed: /tmp/LABELS.TXT"},
      {"COM1:", "SYSXXX:Label printer not allowed: COM1:"},
      {"SCRN:", "SYSXXX:Label printer not allowed: SCRN:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    Labels t;
    t.layout(std::string(c.device) + "<PRINTER>\r\nHELLO\r\n");
    const LabelOutcome out = BARPRINT(*t.frame, widgetLabel());
    EXPECT_EQ(out.problem, c.problem);
    // A plain file name prints into the data directory; otherwise the text is looked for at
    // printer 3, which stays empty for the refused names.
    const std::string printed =
        t.exists("LABELS.TXT") ? fileBytes(t.dir / "LABELS.TXT") : t.printer(3);
    EXPECT_EQ(printed, c.problem.empty() ? "HELLO\r\n" : "");
    if (!c.problem.empty()) {
      EXPECT_EQ(out.lastError, rterr::kBadFileName);
    }
  }
}

TEST(Barprint, PrintingErrorsAreKeptAndTheLabelGoesOn) {
  Labels t;
  PrinterSetting gone;
  // The folder does not exist, so opening printer 3 fails both for appending and for output.
  gone.path = (t.dir / "no-such-folder" / "LPT3.PRN").string();
  t.tp.platform.devices.set(3, gone);
  t.layout("BEFORE ANY DEVICE\r\nLPT3:<PRINTER>\r\nLOST\r\nLPT1:<PRINTER>\r\nKEPT\r\n");
  const LabelOutcome out = BARPRINT(*t.frame, widgetLabel());
  // Two things go wrong in this label, but the line printed before any device line came first, so
  // its text is the one handed back.
  EXPECT_EQ(out.problem, "SYSXXX:Label template names no printer.");
  EXPECT_EQ(t.printer(1), "KEPT\r\n");

  t.layout("LPT3:<PRINTER>\r\nLOST\r\nLPT1:<PRINTER>\r\nKEPT\r\n");
  EXPECT_EQ(BARPRINT(*t.frame, widgetLabel()).problem, "SYSXXX:Label printer LPT3: error 68.");
  // Printer 1 still holds the line from the first label, and the second label's line is added
  // behind it.
  EXPECT_EQ(t.printer(1), "KEPT\r\nKEPT\r\n");
}

// The second case leaves the seconds at 0. The third would wait 42 seconds if the filled-in SKU
// 00042 counted as the number, and the last asks for an hour but stops after two seconds because
// the date changes.
TEST(Barprint, PauseWaitsByTheClock) {
  struct Case {
    const char* what;
    DateTime start;
    const char* line;
    DateTime end;
  };
  const Case cases[] = {
      {"three seconds", {1991, 1, 15, 14, 3, 0, 0}, "3 <PAUSE>", {1991, 1, 15, 14, 3, 3, 0}},
      {"no number, no wait", {1991, 1, 15, 14, 3, 0, 0}, "<PAUSE>", {1991, 1, 15, 14, 3, 0, 0}},
      {"a value is not the number",
       {1991, 1, 15, 14, 3, 0, 0},
       "<SKU> <PAUSE>",
       {1991, 1, 15, 14, 3, 0, 0}},
      {"midnight ends it", {1991, 1, 15, 23, 59, 58, 0}, "3600 <PAUSE>", {1991, 1, 16, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Labels t(c.start);
    t.layout(std::string("LPT1:<PRINTER>\r\n") + c.line + "\r\nAFTER\r\n");
    BARPRINT(*t.frame, widgetLabel());
    EXPECT_EQ(t.tp.clock.now(), c.end);
    EXPECT_EQ(t.printer(1), "AFTER\r\n");  // the pause line itself prints nothing
  }
}

// The brackets show where an argument begins and ends, so the description must arrive without the
// blanks that fill it on a printed line. Two runs leave two lines in the log because output is
// appended.
TEST(Barprint, ShellLinesRunTheProgramWithWholeArguments) {
  Labels t;
  t.layout("LPT1:<PRINTER>\r\n<SHELL> printf [%s][%s]\\n <SKU> <DESC>\r\n<SKU>\r\n");
  BARPRINT(*t.frame, widgetLabel());
  BARPRINT(*t.frame, widgetLabel());
  EXPECT_EQ(fileBytes(t.dir / kLabelProgramLog), "[00042][WIDGET]\n[00042][WIDGET]\n");
  EXPECT_EQ(t.printer(1), "00042\r\n00042\r\n");  // the printer opened again after the program
}

// An item's texts never run anything: not when they hold "<SHELL>", not
// when they hold what a shell would take for commands.
TEST(Barprint, ItemTextsRunNothingUnintended) {
  // The texts must stay within the 30 characters of the printed description, since the expected
  // line below is padded by 30 minus their length.
  const std::string hostile[] = {
      "<SHELL> touch PWNED", "x; touch PWNED",   "$(touch PWNED)",
      "`touch PWNED`",       "a && touch PWNED", "a | touch PWNED",
  };
  for (const std::string& text : hostile) {
    SCOPED_TRACE(text);
    Labels t;
    LabelData d = widgetLabel();
    d.description = text;
    t.layout("LPT1:<PRINTER>\r\n<DESC>\r\n<SHELL> touch <DESC>\r\n");
    EXPECT_EQ(BARPRINT(*t.frame, d).problem, "");
    // A "<SHELL>" that comes from the description is printed as text: the template's own words
    // decide what kind of line it is.
    EXPECT_EQ(t.printer(1), text + blanks(30 - text.size()) + "\r\n");
    EXPECT_FALSE(t.exists("PWNED"));
    EXPECT_TRUE(t.exists(text));  // touch got the description as one file name
  }
}

TEST(Barprint, TheProgramMustBeNamedByTheTemplate) {
  Labels t;
  LabelData d = widgetLabel();
  // A program that really exists, so the directory MADE would appear if the description were
  // accepted as the program's name.
  d.description = "mkdir";
  t.layout("<SHELL> <DESC> MADE\r\n<SHELL> no-such-barcode-program <SKU>\r\n");
  EXPECT_EQ(BARPRINT(*t.frame, d).problem, "SYSXXX:Label program must be named by the template.");
  EXPECT_FALSE(t.exists("MADE"));
  // The second line's failure is not in the outcome, since the first problem is kept, but the log
  // shows that the label went on and tried the program.
  EXPECT_NE(fileBytes(t.dir / kLabelProgramLog).find("no-such-barcode-program: cannot be started"),
            std::string::npos);

  t.layout("<SHELL> no-such-barcode-program <SKU>\r\n");
  EXPECT_EQ(BARPRINT(*t.frame, d).problem,
            "SYSXXX:Label program cannot be started: no-such-barcode-program");
}

TEST(PrintItemLabels, OneLabelPerUnitUntilEsc) {
  struct Case {
    const char* what;
    double quantity;
    bool esc;
    int labels;
  };
  const Case cases[] = {
      {"three", 3, false, 3},
      {"whole units only", 2.7, false, 2},
      {"Esc makes the current label the last", 5, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Labels t;
    t.layout("LPT1:<PRINTER>\r\n<SKU>\r\n");
    // Esc is waiting before the run starts, yet one label is printed because the keys are looked
    // at after a label and not before it.
    if (c.esc) t.tp.keys.key(key::kEsc);
    printItemLabels(*t.frame, widgetLabel(), c.quantity);
    std::string want;
    for (int n = 0; n < c.labels; ++n) want += "00042\r\n";
    EXPECT_EQ(t.printer(1), want);
    EXPECT_EQ(t.tp.row(25).substr(0, 59), blanks(59));
  }
}

TEST(PrintItemLabels, WarnsAndReportsAtTheEnd) {
  Labels t;
  t.layout("LPT1:<PRINTER>\r\n<SKU>\r\n");
  LabelData d = widgetLabel();
  d.stockKey = "  ";
  // With quantity 0 no label is printed and the message row is not cleared, so the warning can
  // still be read there.
  printItemLabels(*t.frame, d, 0);
  EXPECT_EQ(t.tp.row(25).substr(1, 59),
            "SYSXXX:Missing Key, Description, Price, or Quantity." + blanks(7));
  EXPECT_EQ(t.printer(1), "");

  PrinterSetting gone;
  gone.path = (t.dir / "no-such-folder" / "LPT3.PRN").string();
  t.tp.platform.devices.set(3, gone);
  t.layout("LPT3:<PRINTER>\r\n<SKU>\r\n");
  // Both labels fail in the same way, but one text is shown, after the "Printing #" line has been
  // cleared.
  const LabelOutcome out = printItemLabels(*t.frame, widgetLabel(), 2);
  EXPECT_EQ(out.lastError, rterr::kDeviceUnavailable);
  EXPECT_EQ(t.messageLine(), "SYSXXX:Label printer LPT3: error 68." + blanks(14));
}

}  // namespace
}  // namespace korvu
