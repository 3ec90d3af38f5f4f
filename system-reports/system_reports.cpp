#include "system-reports/system_reports.h"

#include <optional>
#include <string>

#include "frame/clock12.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/help_notes.h"
#include "frame/message_line.h"
#include "frame/program_traits.h"
#include "frame/report_menu.h"
#include "frame/report_output.h"
#include "frame/security.h"
#include "platform/chain.h"
#include "platform/keys.h"
#include "records/config.h"
#include "system-reports/catalogue.h"
#include "system-reports/file_listing.h"
#include "system-reports/menu_screen.h"
#include "system-reports/report_pages.h"
#include "system-reports/text_reports.h"

namespace korvu {

namespace {

namespace ms = menu_screen;

constexpr int kProgramNumber = 41;
constexpr int kTone = 2000;

enum Choice { kDirectory = 0, kFunctions = 1, kMessages = 2, kSupport = 3, kExit = 4 };

class SystemReportsProgram {
 public:
  SystemReportsProgram(Frame& frame, std::filesystem::path programDir)
      : frame_(frame),
        p_(frame.platform),
        s_(frame.platform.screen),
        programDir_(std::move(programDir)),
        watch_(p_.clock.now()),
        idleExit_(frame) {}
  ~SystemReportsProgram() {
    // The clock hook points at this run's day watch.
    frame_.idle = {};
  }
  SystemReportsProgram(const SystemReportsProgram&) = delete;
  SystemReportsProgram& operator=(const SystemReportsProgram&) = delete;

  void run() {
    frame_.guard([&] { config_ = readConfig(p_.data(kConfigFile), ConfigView::Short); });
    installHeaderClock(frame_, watch_);
    startDay();
    paint();
    p_.sound.tone(kTone, 1);
    keyLoop();
  }

 private:
  // --- The screen ----------------------------------------------------------

  void startDay() { date_ = headerDate(p_.clock.dateText()); }

  // Painted on a hidden page and then shown, on a colour display.
  void paint() {
    paintHidden(s_, frame_.context, [&] { paintMenuScreen(s_, frame_.context, date_, current_); });
    if (frame_.idle) frame_.idle();
  }

  // Midnight: the header shows the new date.
  void newDay() {
    startDay();
    showNewDayDate(s_, frame_.context, date_);
  }

  void menuBar() { drawChoice(s_, frame_.context, current_, true); }

  void moveBar(int step) {
    drawChoice(s_, frame_.context, current_, false);
    current_ = (current_ + step + ms::kChoiceCount) % ms::kChoiceCount;
    drawChoice(s_, frame_.context, current_, true);
  }

  // --- Keys ----------------------------------------------------------------

  void keyLoop() {
    for (;;) {
      const int k = reportMenuWait(frame_, idleExit_, watch_, [this] { newDay(); });
      clearStatusRow(s_);
      onKey(k);
    }
  }

  void onKey(int k) {
    switch (k) {
      case key::kTab:
      case key::kSpace:
      case key::kDown:
        return moveBar(1);
      case key::kShiftTab:
      case key::kUp:
        return moveBar(-1);
      case key::kEnter:
        return runChoice(current_);
      case key::kF1:
        return help(current_ + 1);
      case key::kF2:
        return help(kFunctionKeyTopic);
      default:
        return reportMenuKey(
            frame_, k, [this] { menuBar(); }, output_.channel);
    }
  }

  void help(int topic) {
    HelpCall call;
    call.topic = topic;
    if (topic <= ms::kChoiceCount) {
      call.noteline[1] = std::string(ms::kChoices[static_cast<std::size_t>(topic - 1)]);
    }
    FKEYNOTES(frame_, HelpBox::Current, call);
    if (call.exec) runChoice(current_);
  }

  // --- Reports -------------------------------------------------------------

  void runChoice(int choice) {
    if (choice == kExit) frame_.goBack();
    ReportPages pages(frame_, output_, config_.companyName, config_.printerDigitValue());
    if (!pages.start(titleOf(choice))) return;
    switch (choice) {
      case kDirectory:
        filesDirectoryReport(pages, p_.dataDir, programDir_);
        break;
      case kFunctions:
        filesFunctionsReport(pages, frame_.context);
        break;
      case kMessages:
        messagesReport(pages);
        break;
      default:
        supportReport(pages);
        break;
    }
    afterReport(pages.onScreen());
  }

  static std::string titleOf(int choice) {
    switch (choice) {
      case kDirectory:
        return kDataFilesTitle;
      case kFunctions:
        return std::string(catalogueSections().front().title);
      case kMessages:
        return kMessagesTitle;
      default:
        return kSupportTitle;
    }
  }

  // Back at the menu: after the screen the whole menu again; after paper
  // the module box and row 24 as they were.
  void afterReport(bool onScreen) {
    if (onScreen) {
      paint();
      return;
    }
    s_.color(0, frame_.context.screenColor());
    s_.printAt(header::kRow, header::kModuleCol, ms::kModuleText);
    clearStatusRow(s_);
    p_.sound.tone(kTone, 1);
  }

  Frame& frame_;
  Platform& p_;
  Screen& s_;
  std::filesystem::path programDir_;
  DayWatch watch_;
  IdleExit idleExit_;
  HeaderDate date_;
  CNFREC config_;
  ReportOutput output_;
  int current_ = kDirectory;
};

}  // namespace

void runSystemReportsWith(Platform& platform, Context& context,
                          const std::filesystem::path& programDir) {
  runProgram(platform, context, programTraits(kProgramNumber), [&](Frame& frame) {
    SystemReportsProgram program(frame, programDir);
    program.run();
  });
}

void runSystemReports(Platform& platform, Context& context) {
  runSystemReportsWith(platform, context, programDirectory());
}

}  // namespace korvu
