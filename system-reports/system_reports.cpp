/*
 * Runs the System Reports menu as program 41. The program object reads the configuration, then
 * opens the menu of its base class, which comes back through runChoice for a chosen line.
 * runChoice starts the pages, hands them to one report function and then repairs the menu. The
 * configuration has to be read first, since its company name and printer digit go into the
 * ReportPages built for each report.
 */
#include "system-reports/system_reports.h"

#include <optional>
#include <string>

#include "frame/frame.h"
#include "frame/header.h"
#include "frame/help_notes.h"
#include "frame/message_line.h"
#include "frame/program_shell.h"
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

// The values index kChoices, so both must keep the same order. kMessages = 2 stands on row 11 + 2
// * 2 = 15.
enum Choice { kDirectory = 0, kFunctions = 1, kMessages = 2, kSupport = 3, kExit = 4 };

class SystemReportsProgram : public ReportMenuProgram {
 public:
  SystemReportsProgram(Frame& frame, std::filesystem::path programDir)
      : ReportMenuProgram(frame, ms::kMenu), programDir_(std::move(programDir)) {}

  void run() {
    frame_.guard([&] { config_ = readConfig(p_.data(kConfigFile), ConfigView::Short); });
    openMenu();
  }

 private:
  // --- Reports -------------------------------------------------------------

  void runChoice(int choice) override {
    // Relies on goBack not returning: kExit would otherwise reach the default cases below and
    // print the support report.
    if (choice == kExit) frame_.goBack();
    ReportPages pages(frame_, output_, config_.companyName, config_.printerDigitValue());
    // No report ran, so there is nothing for afterReport to repair.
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
        // The catalogue's first section gives the title of the report's first page.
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
      paintMenu();
      return;
    }
    // Sets the box's menu colours again, which start replaced with those of the wait sign.
    s_.color(0, frame_.context.screenColor());
    s_.printAt(header::kRow, header::kModuleCol, ms::kModuleText);
    clearStatusRow(s_);
    p_.sound.tone(kTone, 1);
  }

  std::filesystem::path programDir_;
  CNFREC config_;
};

}  // namespace

void runSystemReportsWith(Platform& platform, Context& context,
                          const std::filesystem::path& programDir) {
  runShell<SystemReportsProgram>(platform, context, kProgramNumber, programDir);
}

void runSystemReports(Platform& platform, Context& context) {
  runSystemReportsWith(platform, context, programDirectory());
}

}  // namespace korvu
