#include "frame/printer_panel.h"

#include <memory>
#include <string>

#include "frame/frame.h"
#include "frame/panel_box.h"
#include "frame/report_output.h"
#include "platform/keys.h"
#include "platform/text_file.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kRefuseTone = 82;
constexpr int kTitleRow = 11;
constexpr int kTitleCol = 26;
constexpr int kFirstChoice = 13;  // row of [1]; [5] is on row 17
constexpr int kLastChoice = 17;
constexpr int kBarFirst = 26;
constexpr int kBarLast = 53;
constexpr int kDigitCol = 27;
constexpr int kMessageRow = 19;
constexpr int kMessageCol = 26;
constexpr int kMessageWidth = 28;

constexpr const char* kChoices[] = {
    "         [1] - Specify Printer/Output", "         [2] - Send Printer Line Feed",
    "         [3] - Send Printer Form Feed", "         [4] - Print(All Spool Files)",
    "         [5] - Exit the Control Panel",
};

constexpr const char* kCycle[] = {"LPT1:", "LPT2:", "LPT3:", "LPT4:", "SCRN:", "SPOOL"};

std::string nextDevice(const std::string& outdev) {
  constexpr int n = sizeof kCycle / sizeof kCycle[0];
  for (int i = 0; i < n; ++i) {
    if (outdev == kCycle[i]) return kCycle[(i + 1) % n];
  }
  return kCycle[0];
}

bool isDeviceError(int code) {
  return code == rterr::kDeviceUnavailable || code == rterr::kBadFileName;
}
bool isPrinterFault(int code) {
  return code == rterr::kDeviceTimeout || code == rterr::kDeviceFault || code == rterr::kOutOfPaper;
}

class PrinterPanel {
 public:
  PrinterPanel(Frame& frame, ReportChannel& channel5)
      : frame_(frame),
        p_(frame.platform),
        c_(frame.context),
        s_(frame.platform.screen),
        channel5_(channel5) {}

  void run();

 private:
  void drawBox();
  void showTitle();
  void showBar(bool on);
  void message(std::string_view text);
  // Closes channel 5 and opens OUTDEV on it to see whether the device is
  // there; sets available_.
  void testDevice();
  void closeChannel5();
  void specify();
  void sendToPrinter(std::string_view bytes);
  void printSpoolFiles();
  // One spool file to the printer; false when printing must stop (the
  // message is shown).
  bool printOne(int n, FileClaim& claim);

  Frame& frame_;
  Platform& p_;
  Context& c_;
  Screen& s_;
  ReportChannel& channel5_;
  bool available_ = true;
  bool written_ = false;  // channel 5 carried a line feed or form feed
  int bar_ = kFirstChoice;
};

void PrinterPanel::drawBox() {
  drawPanelBox(s_);
  showTitle();
  s_.color(0, 7);
  for (int i = 0; i < 5; ++i) s_.printAt(kFirstChoice + i, 17, kChoices[i]);
}

void PrinterPanel::showTitle() {
  s_.color(c_.screenColor(), 0);
  s_.printAt(kTitleRow, kTitleCol, "Printer Output Directed to - " + c_.outdev.substr(0, 5));
}

void PrinterPanel::showBar(bool on) {
  if (on) {
    s_.color(15, 0);
  } else {
    s_.color(0, 7);
  }
  s_.printAt(bar_, kBarFirst, s_.span(bar_, kBarFirst, kBarLast));
}

void PrinterPanel::message(std::string_view text) {
  s_.color(0, 7);
  s_.printAt(kMessageRow, kMessageCol, std::string(kMessageWidth, ' '));
  s_.printAt(kMessageRow, kMessageCol, text);
}

void PrinterPanel::closeChannel5() {
  const bool wrote = written_;
  written_ = false;
  if (wrote) {
    frame_.guard([&] { channel5_.close(); });
    return;
  }
  // A printer that was only opened to test it has nothing to report (a
  // print program given no input may well end with an error).
  try {
    channel5_.close();
  } catch (const RunError&) {
  }
}

void PrinterPanel::testDevice() {
  closeChannel5();
  // The spool is no device: nothing to open (opening "SPOOL" would leave a
  // file of that name behind).
  if (c_.outdev == "SPOOL") {
    available_ = true;
    return;
  }
  available_ = true;
  std::unique_ptr<OutputChannel> ch;
  frame_.guard(
      [&] { ch = openOutput(c_.outdev, p_.devices, &s_, OutputMode::Append, p_.dataDir); });
  if (ch) {
    channel5_.open(std::move(ch));
  } else {
    available_ = false;
  }
}

void PrinterPanel::specify() {
  do {
    c_.outdev = nextDevice(c_.outdev);
    showTitle();
    testDevice();
  } while (!available_);
}

void PrinterPanel::sendToPrinter(std::string_view bytes) {
  if (!printerNumber(c_.outdev) || !available_ || !channel5_.isOpen()) return;
  p_.sound.tone(kTone, 1);
  written_ = true;
  frame_.guard([&] { channel5_.out().raw(bytes); });
}

bool PrinterPanel::printOne(int n, FileClaim& claim) {
  const std::string name = spoolFileName(n);
  p_.sound.tone(kTone, 1);
  message("PRINTING " + name + "/STAND BY");

  // The panel's handler answers printer faults with "go on"; here a fault
  // stops the run instead, so that a spool file that did not reach the
  // printer whole is kept.
  bool stopped = false;
  ScopedHandler stopOnFault(frame_, [&](const RunError& e) {
    if (isPrinterFault(e.code()) || isDeviceError(e.code())) {
      stopped = true;
      return Resume::Next;
    }
    return Resume::Trap;
  });
  std::unique_ptr<OutputChannel> printer;
  frame_.guard(
      [&] { printer = openOutput(c_.outdev, p_.devices, &s_, OutputMode::Append, p_.dataDir); });
  if (printer) {
    printer->setWidth(255);  // the report's own lines, never wrapped again
    std::optional<TextFile> in;
    frame_.guard([&] { in.emplace(claim.path(), TextMode::Input); });
    while (!stopped && in) {
      std::optional<std::string> line;
      frame_.guard([&] { line = in->readLine(); });
      if (!line) break;
      frame_.guard([&] { printer->printLine(*line); });
    }
    if (!stopped) frame_.guard([&] { printer->close(); });
  } else {
    stopped = true;
  }
  if (stopped) {
    p_.sound.tone(kRefuseTone, 1);
    message(kPrintIncompleteText);
    return false;
  }
  frame_.guard([&] { claim.removeAndRelease(); });
  return true;
}

void PrinterPanel::printSpoolFiles() {
  if (!available_) return;
  if (c_.outdev == "SPOOL") {
    p_.sound.tone(kRefuseTone, 1);
    message(kNoPrinterText);
    return;
  }
  p_.sound.tone(kTone, 1);
  for (int n = 1; n <= kSpoolFiles; ++n) {
    FileClaim::Attempt attempt{ClaimStatus::Missing, {}};
    frame_.guard([&] {
      attempt = FileClaim::tryClaim(p_.data(spoolFileName(n)), FileClaim::IfMissing::Fail);
    });
    if (attempt.status == ClaimStatus::HeldElsewhere) {
      p_.sound.tone(kRefuseTone, 1);
      message("Stopped: " + spoolFileName(n) + " In Use");
      return;
    }
    std::int64_t size = 0;
    if (attempt.status == ClaimStatus::Claimed) frame_.guard([&] { size = attempt.claim.size(); });
    if (size == 0) {
      if (attempt.status == ClaimStatus::Claimed) {
        frame_.guard([&] { attempt.claim.removeAndRelease(); });
      }
      if (n == 1) {
        p_.sound.tone(kRefuseTone, 1);
        message(kSpoolEmptyText);
      } else {
        p_.sound.tone(kTone, 1);
        message(kPrintCompleteText);
      }
      return;
    }
    if (!printOne(n, attempt.claim)) return;
  }
}

void PrinterPanel::run() {
  // Opening a device that is not there marks it unavailable; a printer
  // that times out, faults or runs out of paper sounds a tone; the panel
  // goes on after both. Anything else goes to the error trap.
  ScopedHandler handler(frame_, [this](const RunError& e) {
    if (isDeviceError(e.code())) {
      available_ = false;
      return Resume::Next;
    }
    if (isPrinterFault(e.code())) {
      p_.sound.tone(kRefuseTone, 1);
      return Resume::Next;
    }
    return Resume::Trap;
  });

  c_.outdev = isSpoolDevice(c_.outdev) ? std::string("SPOOL") : acceptedOutdev(c_.outdev);
  testDevice();

  PopupSave saved(s_, c_, true);
  drawBox();
  p_.sound.tone(kTone, 1);
  showBar(true);
  if (!available_) {
    specify();
    p_.sound.tone(kTone, 1);
  }

  const std::function<void()> idle = [this] {
    if (frame_.idle) frame_.idle();
  };
  for (;;) {
    const int k = p_.keyboard.wait(idle);
    message("");
    int choice = 0;
    if (k == key::kTab || k == key::kDown) {
      showBar(false);
      bar_ = bar_ == kLastChoice ? kFirstChoice : bar_ + 1;
      showBar(true);
      continue;
    }
    if (k == key::kUp || k == key::kShiftTab) {
      showBar(false);
      bar_ = bar_ == kFirstChoice ? kLastChoice : bar_ - 1;
      showBar(true);
      continue;
    }
    if (k == key::kEnter) {
      choice = s_.charAt(bar_, kDigitCol) - '0';
      if (choice < 1 || choice > 5) choice = bar_ - kFirstChoice + 1;  // the bar's own line
    } else if (k >= '1' && k <= '5') {
      choice = k - '0';
    } else if (k == key::kF4 || k == key::kEsc) {
      choice = 5;
    } else {
      p_.sound.tone(kRefuseTone, 1);
      continue;
    }
    showBar(false);
    bar_ = kFirstChoice + choice - 1;
    showBar(true);
    switch (choice) {
      case 1:
        p_.sound.tone(kTone, 1);
        specify();
        break;
      case 2:
        sendToPrinter("\n\r\n");
        break;
      case 3:
        sendToPrinter("\r\f");
        break;
      case 4:
        printSpoolFiles();
        break;
      default:
        closeChannel5();
        saved.restore();
        return;
    }
  }
}

}  // namespace

void PRNPANEL(Frame& frame, ReportChannel& channel5) {
  PrinterPanel(frame, channel5).run();
}

}  // namespace korvu
