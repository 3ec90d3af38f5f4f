#include "account-lists/vendor_reports.h"

#include <optional>
#include <string>

#include "account-lists/number_prompt.h"
#include "account-lists/vendor_activity.h"
#include "account-lists/vendor_history.h"
#include "account-lists/vendor_lists.h"
#include "account-lists/vendor_menu_screen.h"
#include "account-lists/vendor_report.h"
#include "frame/clock12.h"
#include "frame/day_watch.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/help_notes.h"
#include "frame/message_line.h"
#include "frame/program_traits.h"
#include "frame/report_menu.h"
#include "frame/security.h"
#include "frame/station_slot.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/config.h"
#include "records/supplier.h"

namespace korvu {

namespace {

namespace vm = vendor_menu;

constexpr int kProgramNumber = 42;
constexpr int kPurchaseOrderProgram = 80;
constexpr int kTone = 2000;
constexpr int kEmptyTone = 82;
constexpr int kUnknownKeyMessage = 3;

enum Choice {
  kByNumber = 0,
  kAlphabetical = 1,
  kLabels = 2,
  kRolodex = 3,
  kHistory = 4,
  kPurchaseOrders = 5,
  kActivity = 6,
  kExit = 7,
};

class VendorReportsProgram {
 public:
  explicit VendorReportsProgram(Frame& frame)
      : frame_(frame), p_(frame.platform), s_(frame.platform.screen), watch_(p_.clock.now()) {}
  ~VendorReportsProgram() { frame_.idle = {}; }
  VendorReportsProgram(const VendorReportsProgram&) = delete;
  VendorReportsProgram& operator=(const VendorReportsProgram&) = delete;

  void run() {
    STATSLOT(frame_);
    installHeaderClock(frame_, watch_);
    frame_.guard([&] { vendors_.emplace(p_.data(kVendorFile), SUPREC::kLength); });
    startUp();
    keyLoop();
  }

 private:
  // Run on entry, after every report and at midnight.
  void startUp() {
    idleExit_.emplace(frame_);
    frame_.guard([&] { config_ = readConfig(p_.data(kConfigFile), ConfigView::Short); });
    current_ = kByNumber;
    date_ = headerDate(p_.clock.dateText());
    paintHidden(s_, frame_.context, [&] { paintVendorMenu(s_, frame_.context, date_, current_); });
    if (frame_.idle) frame_.idle();
    p_.sound.tone(kTone, 1);
  }

  void menuBar() { drawVendorChoice(s_, frame_.context, current_, true); }

  void moveTo(int next) {
    drawVendorChoice(s_, frame_.context, current_, false);
    current_ = next;
    menuBar();
  }

  void keyLoop() {
    for (;;) {
      const int k = reportMenuWait(frame_, *idleExit_, watch_, [this] { startUp(); });
      clearVendorStatus(s_);
      onKey(k);
    }
  }

  void onKey(int k) {
    switch (k) {
      case key::kTab:
      case key::kSpace:
      case key::kDown:
        return moveTo(vm::nextDown(current_));
      case key::kShiftTab:
      case key::kUp:
        return moveTo(vm::nextUp(current_));
      case key::kRight:
        return moveTo(vm::nextRight(current_));
      case key::kLeft:
        return moveTo(vm::nextLeft(current_));
      case key::kEnter:
        return runChoice(current_);
      case key::kF1:
        return help(vm::helpTopic(current_), true);
      case key::kF2:
        return help(kFunctionKeyTopic, false);
      default:
        return reportMenuKey(
            frame_, k, [this] { menuBar(); }, output_.channel);
    }
  }

  void help(int topic, bool ofChoice) {
    const std::string_view text =
        ofChoice ? std::string_view(vm::kChoices[static_cast<std::size_t>(current_)])
                 : std::string_view();
    if (reportMenuHelp(frame_, topic, text)) runChoice(current_);
  }

  // The vendor count, under lock 100 on a network.
  long vendorCount() { return vendors_ ? lockedCount(frame_, *vendors_) : 0; }

  void runChoice(int choice) {
    const long count = vendorCount();
    if (count == 0) {
      showMessageText(frame_, "SYSXXX:File has no entries" + std::string(24, ' '));
      p_.sound.tone(kEmptyTone, 1);
      return;
    }
    switch (choice) {
      case kExit:
        frame_.goBack();
      case kByNumber:
        return listByNumber();
      case kPurchaseOrders:
        return startProgram(frame_, kPurchaseOrderProgram);
      case kHistory:
        return history();
      case kActivity:
        return activity();
      default:
        MSGLINE(frame_, kUnknownKeyMessage);
        return;
    }
  }

  VendorReport report() {
    return VendorReport(frame_, output_, config_.companyName, config_.printerDigitValue());
  }

  void history() {
    VendorReport r = report();
    if (vendorHistory(frame_, r, *vendors_)) startUp();
  }

  void activity() {
    VendorReport r = report();
    vendorActivity(frame_, r, *vendors_);
    startUp();
  }

  void listByNumber() {
    VendorReport report(frame_, output_, config_.companyName, config_.printerDigitValue());
    if (!report.open()) return;
    report.heading(kVendorListTitle);
    const long count = vendorCount();
    frame_.guard([&] { printVendorListByNumber(report, *vendors_, count); });
    report.end();
    startUp();
  }

  Frame& frame_;
  Platform& p_;
  Screen& s_;
  DayWatch watch_;
  std::optional<IdleExit> idleExit_;
  std::optional<RecordFile> vendors_;
  HeaderDate date_;
  CNFREC config_;
  ReportOutput output_;
  int current_ = kByNumber;
};

}  // namespace

void runVendorReports(Platform& platform, Context& context) {
  runProgram(platform, context, programTraits(kProgramNumber), [&](Frame& frame) {
    VendorReportsProgram program(frame);
    program.run();
  });
}

}  // namespace korvu
