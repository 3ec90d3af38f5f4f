/*
 * Drives the printer panel with scripted keys in a scratch directory and checks the screen, the
 * tones, the printer's bytes, OUTDEV and which spool files remain. Keys are queued before the
 * panel starts, since a wait with none left throws InputEnded. Tests that read the panel's texts
 * let the keys run out, because leaving the panel restores the screen beneath it; tests of the
 * state after leaving end their script with a key that exits. OUTDEV and channel 5 outlast a run,
 * so a second run in one test starts from what the first left.
 */
#include "frame/printer_panel.h"

#include <gtest/gtest.h>

#include "frame/frame_fixture_test.h"
#include "frame/report_output.h"
#include "platform/keys.h"

namespace korvu {
namespace {

class PrinterPanelRun : public ::testing::Test {
 protected:
  std::filesystem::path spool(int n) { return run.dir / spoolFileName(n); }
  std::string printed(int lpt = 1) { return testing::printerOutput(run.dir.path(), lpt); }
  // Row 19's message area.
  std::string message() { return run.row(19).substr(25, 28); }
  // Column 26 is index 25; the label takes 29 characters and the device name five, 34 in all.
  std::string title() { return run.row(11).substr(25, 34); }
  // Runs the panel on the scripted keys; the panel is left open on the
  // screen when the keys run out.
  void runUntilKeysEnd() { EXPECT_THROW(PRNPANEL(*run.frame, channel5), InputEnded); }
  void runToExit() { PRNPANEL(*run.frame, channel5); }
  bool toneHeard(const Tone& t) {
    for (const Tone& x : run.tones()) {
      if (x == t) return true;
    }
    return false;
  }
  // Points the printer at a file in a folder that does not exist, so opening it fails and the
  // panel counts the device as unavailable.
  void makePrinterUnavailable(int n) {
    PrinterSetting s;
    s.path = (run.dir / "no-such-folder" / "LPT.PRN").string();
    run.tp.platform.devices.set(n, s);
  }

  testing::FrameRun run;
  ReportChannel channel5;
};

TEST_F(PrinterPanelRun, DrawsThePanel) {
  // "x" is no choice: it leaves the bar on [1] and makes the refusal the last tone heard.
  run.keys().key('x');
  runUntilKeysEnd();
  EXPECT_EQ(title(), "Printer Output Directed to - LPT1:");
  EXPECT_EQ(run.row(13).substr(16, 37), "         [1] - Specify Printer/Output");
  EXPECT_EQ(run.row(17).substr(16, 37), "         [5] - Exit the Control Panel");
  EXPECT_EQ(run.screen().attrAt(13, 26), attrOf(15, 0));  // the bar
  EXPECT_EQ(run.screen().attrAt(14, 26), attrOf(0, 7));
  EXPECT_EQ(run.tones().front(), (Tone{2000, 1}));
  EXPECT_EQ(run.tones().back(), (Tone{82, 1}));  // "x" refused
}

TEST_F(PrinterPanelRun, PrintsThreeSpoolFilesInOrderAndDeletesThem) {
  testing::writeBytes(spool(1), "REPORT ONE\r\n\f");
  testing::writeBytes(spool(2), "REPORT TWO\r\nLINE 2\r\n");
  testing::writeBytes(spool(3), "REPORT THREE\r\n");
  run.keys().key('4');
  runUntilKeysEnd();
  // The form feed after SPOOL1.SPL's last line end is read as a line of its own, so printLine()
  // adds a line end to it: \f goes out as \f\r\n.
  EXPECT_EQ(printed(), "REPORT ONE\r\n\f\r\nREPORT TWO\r\nLINE 2\r\nREPORT THREE\r\n");
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(std::filesystem::exists(spool(n))) << n;
  EXPECT_EQ(message(), kPrintCompleteText);
}

// With SPOOL2.SPL missing the size stays 0, which past the first file counts as the end of the
// spool: the panel reports completion and never looks at SPOOL3.SPL.
TEST_F(PrinterPanelRun, AGapStopsTheRun) {
  testing::writeBytes(spool(1), "ONE\r\n");
  testing::writeBytes(spool(3), "THREE\r\n");
  run.keys().key('4');
  runUntilKeysEnd();
  EXPECT_EQ(printed(), "ONE\r\n");
  EXPECT_FALSE(std::filesystem::exists(spool(1)));
  EXPECT_EQ(testing::fileBytes(spool(3)), "THREE\r\n");  // left for a later run
  EXPECT_EQ(message(), kPrintCompleteText);
}

TEST_F(PrinterPanelRun, NoSpoolFiles) {
  run.keys().key('4');
  runUntilKeysEnd();
  EXPECT_EQ(message(), kSpoolEmptyText);
  EXPECT_EQ(run.tones().back(), (Tone{82, 1}));
  EXPECT_EQ(printed(), "");
}

// An empty file that could be claimed is deleted before the message, and as it is the first one
// the spool counts as empty, not as printed.
TEST_F(PrinterPanelRun, AnEmptyFirstFileIsDeleted) {
  testing::writeBytes(spool(1), "");
  run.keys().key('4');
  runUntilKeysEnd();
  EXPECT_FALSE(std::filesystem::exists(spool(1)));
  EXPECT_EQ(message(), kSpoolEmptyText);
}

TEST_F(PrinterPanelRun, AFileBeingWrittenStopsTheRunAndIsKept) {
  testing::writeBytes(spool(1), "ONE\r\n");
  // SPOOL2.SPL is claimed by a report still being written: empty, but not
  // free to delete.
  auto writing = FileClaim::tryClaim(spool(2), FileClaim::IfMissing::Create);
  // `writing` holds its claim until the test ends, so the panel finds the file held elsewhere and
  // stops before it looks at the size; by size alone it would delete the file.
  ASSERT_EQ(writing.status, ClaimStatus::Claimed);
  testing::writeBytes(spool(3), "THREE\r\n");
  run.keys().key('4');
  runUntilKeysEnd();
  EXPECT_EQ(printed(), "ONE\r\n");
  EXPECT_TRUE(std::filesystem::exists(spool(2)));
  EXPECT_EQ(testing::fileBytes(spool(3)), "THREE\r\n");
  EXPECT_EQ(message().substr(0, 26), "Stopped: SPOOL2.SPL In Use");
}

TEST_F(PrinterPanelRun, APrinterFaultKeepsTheFileAndThoseAfterIt) {
  // A printer program that takes every job but fails the one holding
  // PAPERJAM, as a printer that faults in the middle of a run.
  const std::string out = (run.dir / "PRINTED").string();
  PrinterSetting printer;
  printer.kind = PrinterSetting::Kind::Program;
  // cat reads until its input ends, so the script can fail a job only once the whole of it has
  // been handed over. The panel must therefore take the result of the close into account before it
  // deletes a spool file.
  printer.argv = {"/bin/sh", "-c",
                  "f=$(mktemp) || exit 2; cat > \"$f\"; cat \"$f\" >> '" + out +
                      "'; if grep -q PAPERJAM \"$f\"; then rm -f \"$f\"; exit 1; fi; rm -f \"$f\""};
  run.tp.platform.devices.set(1, printer);
  testing::writeBytes(spool(1), "FIRST\r\n");
  testing::writeBytes(spool(2), "PAPERJAM\r\n");
  testing::writeBytes(spool(3), "THIRD\r\n");
  run.keys().key('4');
  runUntilKeysEnd();
  EXPECT_FALSE(std::filesystem::exists(spool(1)));
  EXPECT_EQ(testing::fileBytes(spool(2)), "PAPERJAM\r\n");
  EXPECT_EQ(testing::fileBytes(spool(3)), "THIRD\r\n");
  EXPECT_EQ(message().substr(0, 25), kPrintIncompleteText);
  // Only the first job is compared, because the script appends the jammed job to the output before
  // failing it.
  EXPECT_EQ(testing::fileBytes(out).substr(0, 7), "FIRST\r\n");
}

TEST_F(PrinterPanelRun, PrintingNeedsAPrinter) {
  run.context.outdev = "SPOOL";
  testing::writeBytes(spool(1), "ONE\r\n");
  run.keys().key('4');
  runUntilKeysEnd();
  EXPECT_EQ(message().substr(0, 21), kNoPrinterText);
  EXPECT_EQ(testing::fileBytes(spool(1)), "ONE\r\n");
  EXPECT_FALSE(std::filesystem::exists(run.dir / "SPOOL"));  // the spool is no file
}

// Each pass is a new panel run with one press of [1], going on from the OUTDEV of the pass before.
// From LPT1: the first press tries LPT2:, finds it unavailable and ends on LPT3:.
TEST_F(PrinterPanelRun, DeviceCycleSkipsAnUnavailablePrinter) {
  makePrinterUnavailable(2);
  const char* expected[] = {"LPT3:", "LPT4:", "SCRN:", "SPOOL", "LPT1:"};
  for (const char* device : expected) {
    run.keys().key('1');
    runUntilKeysEnd();
    EXPECT_EQ(run.context.outdev, device);
    EXPECT_EQ(title(), std::string("Printer Output Directed to - ") + device);
    // The run ended by InputEnded, not by choice 5, so the panel did not close channel 5 itself.
    channel5.close();
  }
}

// Six presses are one full round: LPT2:, LPT3:, LPT4:, SCRN:, SPOOL and LPT1: again.
TEST_F(PrinterPanelRun, DeviceCycleWithEveryDeviceThere) {
  for (int i = 0; i < 6; ++i) run.keys().key('1');
  runUntilKeysEnd();
  EXPECT_EQ(run.context.outdev, "LPT1:");
}

// The panel tests OUTDEV before its first key and moves on by itself when that fails, so Esc alone
// is enough to end on LPT3:.
TEST_F(PrinterPanelRun, AnUnavailableDeviceAtTheStartGoesToTheNext) {
  makePrinterUnavailable(2);
  run.context.outdev = "LPT2:";
  run.keys().key(key::kEsc);
  runToExit();
  EXPECT_EQ(run.context.outdev, "LPT3:");
}

// The two feeds go out raw and unseparated, \n\r\n and then \r\f, and Esc closes channel 5 behind
// them.
TEST_F(PrinterPanelRun, LineFeedAndFormFeedBytes) {
  run.keys().keys({'2', '3', key::kEsc});
  runToExit();
  EXPECT_EQ(printed(), "\n\r\n\r\f");
  EXPECT_FALSE(channel5.isOpen());
}

// SCRN: can be open on channel 5 too, so it is the check for a printer number, not the open
// channel, that holds the bytes back.
TEST_F(PrinterPanelRun, LineAndFormFeedDoNothingOnScreenOrSpool) {
  for (const char* device : {"SCRN:", "SPOOL"}) {
    run.context.outdev = device;
    run.keys().keys({'2', '3', key::kEsc});
    runToExit();
    EXPECT_EQ(printed(), "") << device;
  }
}

TEST_F(PrinterPanelRun, BarMovesAndEnterTakesItsDigit) {
  // Down twice to [3], Enter: a form feed; then up three lines, past [1]
  // round to [5], Enter: leave.
  run.keys().keys({key::kDown, key::kTab, key::kEnter, key::kUp, key::kUp, key::kUp, key::kEnter});
  runToExit();
  EXPECT_EQ(printed(), "\r\f");
}

TEST_F(PrinterPanelRun, LeavingRestoresTheScreen) {
  Screen& s = run.screen();
  s.locate(12, 20);
  s.print("UNDER THE PANEL");
  s.copyPage(0, 1);
  run.keys().key(key::kF4);
  runToExit();
  EXPECT_EQ(run.row(12).substr(19, 15), "UNDER THE PANEL");
  EXPECT_NE(s.charAt(10, 15), 0xDA);
}

// The name is reduced to SPOOL before the device test; otherwise it would be opened as a device,
// and [1] would not find it in the cycle.
TEST_F(PrinterPanelRun, ASpoolFileNameInOutdevBecomesTheSpool) {
  run.context.outdev = "SPOOL4.SPL";
  run.keys().key(key::kEsc);
  runToExit();
  EXPECT_EQ(run.context.outdev, "SPOOL");
}

}  // namespace
}  // namespace korvu
