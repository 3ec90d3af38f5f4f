/*
 * Checks the output channels from the column arithmetic up to real devices. An in-memory channel
 * first runs the shared layout code through a table of cases, comparing both the bytes and the
 * column left behind. Then come printer names and the settings read from the environment. The
 * fixture tests open real channels through openOutput(), write, close and read the result back
 * from a temporary directory or the screen; the close comes before the read. Failures are compared
 * as run-time error codes.
 */
#include "platform/output_channel.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <functional>

#include "platform/new_file.h"
#include "platform/run_error.h"
#include "platform/screen.h"
#include "platform/text_file.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using testing::errorOf;

// Keeps the emitted bytes in a string, so the column, width and zone logic of the base class is
// tested with no device behind it.
class CaptureChannel : public OutputChannel {
 public:
  explicit CaptureChannel(int width) : OutputChannel(width) {}
  std::string out;

 protected:
  void emit(std::string_view bytes) override { out += bytes; }
};

std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

TEST(OutputChannelColumns, PrintTabSpcZoneAndWidth) {
  // Zones start at 1, 15, 29, 43, 57 and 71. At width 80 the one at 71 would need column 84, so 57
  // is the last whole zone and a comma from column 58 starts a new line. At width 132 the last is
  // 113 to 126. TAB and SPC count modulo the width: TAB(85) on 80 gives column 5 and SPC(83) gives
  // 3 blanks, yet TAB(132) on 132 stays at 132.
  const struct {
    const char* what;
    int width;
    std::function<void(OutputChannel&)> run;
    std::string bytes;
    // Can be one more than the width: ten characters at width 10 leave column 11. The line end is
    // held back until more text comes, so printLine() on a full line writes one CR LF, not two.
    int column;
  } cases[] = {
      {"text advances", 10, [](OutputChannel& c) { c.print("abc"), c.print("def"); }, "abcdef", 7},
      {"fills the line exactly", 10, [](OutputChannel& c) { c.print("abcdef"), c.print("ghij"); },
       "abcdefghij", 11},
      {"next text on a new line", 10, [](OutputChannel& c) { c.print("abcdefghij"), c.print("k"); },
       "abcdefghij\r\nk", 2},
      {"text that would pass the width", 10,
       [](OutputChannel& c) { c.print("abcdef"), c.print("ghijk"); }, "abcdef\r\nghijk", 6},
      {"long text broken at the width", 4, [](OutputChannel& c) { c.print("abcdefghij"); },
       "abcd\r\nefgh\r\nij", 3},
      {"a full line gets one line end", 5, [](OutputChannel& c) { c.printLine("abcde"); },
       "abcde\r\n", 1},
      {"no limit at 255", 255, [](OutputChannel& c) { c.print(std::string(300, 'x')); },
       std::string(300, 'x'), 301},
      {"tab forward", 80, [](OutputChannel& c) { c.print("ab"), c.tab(10); }, "ab" + blanks(7), 10},
      {"tab to the column it is at", 80, [](OutputChannel& c) { c.print("abcd"), c.tab(5); },
       "abcd", 5},
      {"tab back: new line first", 80, [](OutputChannel& c) { c.print("abcdefgh"), c.tab(5); },
       "abcdefgh\r\n" + blanks(4), 5},
      {"tab past the width", 80, [](OutputChannel& c) { c.tab(85); }, blanks(4), 5},
      {"tab 0 is column 1", 80, [](OutputChannel& c) { c.tab(0); }, "", 1},
      {"tab 132 on a 132 line", 132, [](OutputChannel& c) { c.tab(132); }, blanks(131), 132},
      {"spc", 80, [](OutputChannel& c) { c.print("a"), c.spc(3), c.print("b"); }, "a   b", 6},
      {"spc past the width", 80, [](OutputChannel& c) { c.spc(83); }, blanks(3), 4},
      {"spc wraps", 10, [](OutputChannel& c) { c.print("abcdefgh"), c.spc(4); }, "abcdefgh  \r\n  ",
       3},
      {"zones", 80, [](OutputChannel& c) { c.print("ab"), c.zone(), c.print("c"), c.zone(); },
       "ab" + blanks(12) + "c" + blanks(13), 29},
      {"from a zone start", 80, [](OutputChannel& c) { c.tab(15), c.zone(); }, blanks(28), 29},
      {"last whole zone at 57", 80, [](OutputChannel& c) { c.tab(44), c.zone(); }, blanks(56), 57},
      {"no whole zone left", 80, [](OutputChannel& c) { c.tab(58), c.zone(); }, blanks(57) + "\r\n",
       1},
      {"zones at 132", 132, [](OutputChannel& c) { c.tab(100), c.zone(); }, blanks(112), 113},
      {"zones at 132, end", 132, [](OutputChannel& c) { c.tab(114), c.zone(); },
       blanks(113) + "\r\n", 1},
      {"zones without a limit", 255, [](OutputChannel& c) { c.tab(72), c.zone(); }, blanks(84), 85},
      {"raw bytes keep the column", 80,
       [](OutputChannel& c) {
         // The literal is split because E is a hex digit and would otherwise be read as part of
         // the \x1b escape.
         c.print("abc"), c.raw(
                             "\x1b"
                             "E");
       },
       "abc\x1b"
       "E",
       4},
      {"raw CR", 80, [](OutputChannel& c) { c.print("abc"), c.raw("\r"); }, "abc\r", 1},
      {"raw LF", 80, [](OutputChannel& c) { c.print("abc"), c.raw("\n"); }, "abc\n", 1},
      {"raw form feed", 80, [](OutputChannel& c) { c.print("abc"), c.raw("\r\f"); }, "abc\r\f", 1},
      {"newline", 80, [](OutputChannel& c) { c.print("abc"), c.newLine(); }, "abc\r\n", 1},
      {"narrower width", 80,
       [](OutputChannel& c) { c.setWidth(3), c.print("abcd"), c.printLine(); }, "abc\r\nd\r\n", 1},
  };
  // A new channel for each case, so every one starts at column 1 with its own width.
  for (const auto& c : cases) {
    CaptureChannel ch(c.width);
    c.run(ch);
    EXPECT_EQ(ch.out, c.bytes) << c.what;
    EXPECT_EQ(ch.column(), c.column) << c.what;
  }
}

// Only the digits 1 to 4 count, with at most one colon and nothing after it, so a file name such
// as LPT1.PRN is not taken for the printer.
TEST(PrinterNumber, Names) {
  const struct {
    const char* name;
    std::optional<int> n;
  } cases[] = {
      {"LPT1:", 1},
      {"lpt4:", 4},
      {"Lpt2", 2},
      {"LPT5:", std::nullopt},
      {"LPT0:", std::nullopt},
      {"LPT1::", std::nullopt},
      {"SCRN:", std::nullopt},
      {"LPT", std::nullopt},
      {"", std::nullopt},
      {"LPT1.PRN", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(printerNumber(c.name), c.n) << c.name;
}

// Puts the named variables back when the test ends, also when an assertion leaves it early, so
// later tests in the process see the environment they started with.
class EnvironmentGuard {
 public:
  explicit EnvironmentGuard(std::vector<std::string> names) : names_(std::move(names)) {
    for (const auto& n : names_) {
      const char* v = std::getenv(n.c_str());
      // The value is copied, since a later setenv() may invalidate the pointer from getenv(). A
      // variable that was not set is kept as nullopt, so that it is removed again rather than set
      // to something.
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
  }
  ~EnvironmentGuard() {
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (saved_[i]) {
        ::setenv(names_[i].c_str(), saved_[i]->c_str(), 1);
      } else {
        ::unsetenv(names_[i].c_str());
      }
    }
  }

 private:
  std::vector<std::string> names_;
  std::vector<std::optional<std::string>> saved_;
};

TEST(DeviceTable, FromEnvironment) {
  // Must come before the first setenv(), or it would save the test's own values.
  EnvironmentGuard guard({"KORVU_LPT1", "KORVU_LPT2", "KORVU_LPT3", "KORVU_LPT4"});
  ::setenv("KORVU_LPT1", "|lp  -d front\tdesk", 1);
  ::setenv("KORVU_LPT2", "/var/spool/korvu/lpt2.txt", 1);
  ::unsetenv("KORVU_LPT3");
  ::setenv("KORVU_LPT4", "", 1);
  const DeviceTable t = DeviceTable::fromEnvironment();
  EXPECT_EQ(t.lpt(1).kind, PrinterSetting::Kind::Program);
  // Two blanks or a tab separate arguments just as one blank does, and the leading bar is not part
  // of the program name.
  EXPECT_EQ(t.lpt(1).argv, (std::vector<std::string>{"lp", "-d", "front", "desk"}));
  EXPECT_EQ(t.lpt(2).kind, PrinterSetting::Kind::File);
  EXPECT_EQ(t.lpt(2).path, "/var/spool/korvu/lpt2.txt");
  EXPECT_EQ(t.lpt(3).kind, PrinterSetting::Kind::File);
  EXPECT_EQ(t.lpt(3).path, "LPT3.PRN");
  EXPECT_EQ(t.lpt(4).path, "LPT4.PRN");
}

class DeviceTest : public ::testing::Test {
 protected:
  PrinterSetting fileAt(const std::filesystem::path& p) {
    PrinterSetting s;
    s.path = p.string();
    return s;
  }
  PrinterSetting program(std::vector<std::string> argv) {
    PrinterSetting s;
    s.kind = PrinterSetting::Kind::Program;
    s.argv = std::move(argv);
    return s;
  }
  testing::TempDir dir;
  DeviceTable devices;
  Screen screen;
};

TEST_F(DeviceTest, PrinterFileAppendsAtWidth80) {
  // Only printer 2 is redirected, so the output also shows that the number in the name picks the
  // table entry.
  devices.set(2, fileAt(dir / "printer.out"));
  for (int run = 0; run < 2; ++run) {
    auto ch = openOutput("lpt2:", devices, nullptr);
    EXPECT_EQ(ch->width(), 80);
    ch->printLine("REPORT " + std::to_string(run));
    ch->close();
  }
  // Output mode would empty a data file, but a printer still appends: both reports stay. The 81
  // dashes at width 80 become 80, a CR LF and one more.
  auto ch = openOutput("LPT2:", devices, nullptr, OutputMode::Output);
  ch->print(std::string(81, '-'));
  ch->close();
  EXPECT_EQ(readWholeFile(dir / "printer.out"),
            "REPORT 0\r\nREPORT 1\r\n" + std::string(80, '-') + "\r\n-");
}

TEST_F(DeviceTest, PrinterDefaultsToLptFileInTheDataDirectory) {
  // The table is untouched here, so the entry has no path and the name is made from the printer
  // number.
  auto ch = openOutput("LPT3:", devices, nullptr, OutputMode::Output, dir.path());
  ch->printLine("X");
  ch->close();
  EXPECT_EQ(readWholeFile(dir / "LPT3.PRN"), "X\r\n");
}

TEST_F(DeviceTest, UnavailablePrinterFile) {
  devices.set(1, fileAt(dir / "NOSUCH" / "printer.out"));
  EXPECT_EQ(errorOf([&] { openOutput("LPT1:", devices, nullptr); }), rterr::kDeviceUnavailable);
  // A FIFO no one reads is a printer switched off, not a hang.
  const auto fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  devices.set(1, fileAt(fifo));
  EXPECT_EQ(errorOf([&] { openOutput("LPT1:", devices, nullptr); }), rterr::kDeviceUnavailable);
  // A directory cannot be opened for writing.
  devices.set(1, fileAt(dir.path()));
  EXPECT_EQ(errorOf([&] { openOutput("LPT1:", devices, nullptr); }), rterr::kDeviceUnavailable);
}

TEST_F(DeviceTest, PrinterProgramGetsTheOutputOnItsInput) {
  const auto out = dir / "piped.out";
  devices.set(1, program({"tee", out.string()}));  // found on PATH; its own output to /dev/null
  auto ch = openOutput("LPT1:", devices, nullptr);
  ch->printLine("LINE 1");
  ch->raw("\f");
  ch->close();
  // Read straight after close(), so close() has to wait for the program to finish; otherwise the
  // file could still be incomplete.
  EXPECT_EQ(readWholeFile(out), "LINE 1\r\n\f");
}

TEST_F(DeviceTest, PrinterProgramFailures) {
  // Reads all its input before failing, so the writes succeed and only the exit status tells of
  // the failure. That is why the error is expected from close().
  devices.set(1, program({"/bin/sh", "-c", "cat > /dev/null; exit 1"}));
  auto failing = openOutput("LPT1:", devices, nullptr);
  failing->printLine("LINE");
  EXPECT_EQ(errorOf([&] { failing->close(); }), rterr::kDeviceFault);

  // A program that cannot be started must fail at the open, whether given by path, looked up on
  // PATH or missing altogether.
  devices.set(1, program({"/nonexistent/korvu-printer"}));
  EXPECT_EQ(errorOf([&] { openOutput("LPT1:", devices, nullptr); }), rterr::kDeviceUnavailable);
  devices.set(1, program({"korvu-no-such-printer-program"}));
  EXPECT_EQ(errorOf([&] { openOutput("LPT1:", devices, nullptr); }), rterr::kDeviceUnavailable);
  devices.set(1, program({}));
  EXPECT_EQ(errorOf([&] { openOutput("LPT1:", devices, nullptr); }), rterr::kDeviceUnavailable);
}

TEST_F(DeviceTest, PrinterProgramThatStopsReadingIsADeviceFault) {
  // Closes its input at once: our writes meet a broken pipe, which must be
  // error 25 and must not end this process by SIGPIPE.
  devices.set(1, program({"/bin/sh", "-c", "exec 0<&-; sleep 0.2"}));
  auto ch = openOutput("LPT1:", devices, nullptr);
  const std::string line(1000, 'x');
  int code = 0;
  // The first writes may still fit in the pipe or come before the program closes its input, so
  // lines are sent until one fails. The limit keeps the test from running forever.
  for (int i = 0; i < 100000 && code == 0; ++i) code = errorOf([&] { ch->printLine(line); });
  EXPECT_EQ(code, rterr::kDeviceFault);
  // The fault has been seen already; whatever close() reports after it does not matter here.
  errorOf([&] { ch->close(); });
}

TEST_F(DeviceTest, ScreenIsATeletype) {
  auto ch = openOutput("scrn:", devices, &screen);
  EXPECT_EQ(ch->width(), 80);
  ch->printLine("HELLO");
  ch->print("AB");
  ch->raw("\r");
  ch->raw("\n");  // the LF of the CR LF above: no second line
  ch->print("CD");
  EXPECT_EQ(screen.span(1, 1, 6), "HELLO ");
  EXPECT_EQ(screen.span(2, 1, 3), "AB ");
  EXPECT_EQ(screen.span(3, 1, 3), "CD ");
  // The column is 3 after CD, so 85 characters would pass the width: a new line starts first, row
  // 4 takes 80 and row 5 the other 5.
  ch->print(std::string(85, '='));  // wraps at the width
  EXPECT_EQ(screen.span(4, 1, 80), std::string(80, '='));
  EXPECT_EQ(screen.span(5, 1, 6), "===== ");
  // A form feed clears the screen and puts the cursor home.
  ch->raw("\f");
  EXPECT_EQ(screen.span(1, 1, 80), std::string(80, ' '));
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.col(), 1);
  // Without a Screen to write on, the device counts as unavailable.
  EXPECT_EQ(errorOf([&] { openOutput("SCRN:", devices, nullptr); }), rterr::kDeviceUnavailable);
}

TEST_F(DeviceTest, DataFilesOutputAndAppend) {
  {
    auto ch = openOutput("SPOOL1.SPL", devices, nullptr, OutputMode::Output, dir.path());
    EXPECT_EQ(ch->width(), 255);
    // At width 255 there is no limit, so the 200 characters stay on one line.
    ch->printLine(std::string(200, 'a'));
    ch->close();
  }
  {
    // The lower-case name must reach the same file, as the joined contents below show.
    auto ch = openOutput("spool1.spl", devices, nullptr, OutputMode::Append, dir.path());
    ch->printLine("MORE");
    ch->close();
  }
  EXPECT_EQ(readWholeFile(dir / "SPOOL1.SPL"), std::string(200, 'a') + "\r\nMORE\r\n");
  {
    // Opening for output empties the file even when nothing is written.
    auto ch = openOutput("SPOOL1.SPL", devices, nullptr, OutputMode::Output, dir.path());
    ch->close();
  }
  EXPECT_EQ(fileLength(dir / "SPOOL1.SPL"), 0);
  const char* refused[] = {"../SPOOL1.SPL", "/tmp/x", "COM1:", "C:\\X", ""};
  for (const char* name : refused) {
    EXPECT_EQ(errorOf([&] { openOutput(name, devices, nullptr, OutputMode::Output, dir.path()); }),
              rterr::kBadFileName)
        << name;
  }
  // This name stays inside the data directory, so it is not a bad name; the missing subdirectory
  // gives a different error.
  EXPECT_EQ(errorOf([&] {
              openOutput("NOSUCH\\X.SPL", devices, nullptr, OutputMode::Output, dir.path());
            }),
            rterr::kPathNotFound);
}

}  // namespace
}  // namespace korvu
