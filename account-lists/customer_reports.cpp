/*
 * Drives customer reporting from the criteria screen to the finished output. The set-up runs once,
 * then the program alternates between editing the criteria and running one report. A report
 * selects customers into the station's sort file, opens the output, hands both to the printer for
 * the chosen kind and closes according to how that printer ended. The criteria screen object lives
 * across reports, so its fields are still filled when a report returns to it.
 */
#include "account-lists/customer_reports.h"

#include <array>
#include <optional>
#include <string>

#include "account-lists/customer_listings.h"
#include "account-lists/customer_purchase_history.h"
#include "account-lists/customer_report.h"
#include "account-lists/customer_selection.h"
#include "account-lists/customer_spec_screen.h"
#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/program_shell.h"
#include "frame/report_output.h"
#include "frame/station_slot.h"
#include "labels/label_format.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/chart.h"
#include "records/config.h"
#include "records/customer_settings.h"

namespace korvu {

namespace {

constexpr int kProgramNumber = 37;
constexpr int kTone = 2000;
constexpr int kWaitMessage = 28;
constexpr long kCountLock = 100;
constexpr int kLabelWidth = 132;
constexpr int kReportWidth = 80;
constexpr const char* kPressAnyKey = "SYSXXX:Press any key to continue";

class CustomerReportsProgram : public ProgramShell {
 public:
  explicit CustomerReportsProgram(Frame& frame) : ProgramShell(frame) {}

  void run() {
    STATSLOT(frame_);
    frame_.guard([&] { config_ = readConfig(p_.data(kConfigFile), ConfigView::Short); });
    readDepartments();
    readQueryTitles();
    // The files must be open before the criteria screen is built below, because customerCount()
    // reads from them.
    frame_.guard([&] { files_.emplace(p_); });
    startClock();
    spec_.emplace(frame_, output_.channel, customerCount());
    spec_->paint();
    for (;;) {
      // The loop relies on goBack() not returning: otherwise leaving the screen would start a
      // report.
      if (spec_->edit(watch_) == CustomerSpecScreen::Action::Leave) frame_.goBack();
      runReport();
    }
  }

 private:
  void readDepartments() {
    frame_.guard([&] {
      RecordFile chart(p_.data(kChartFile), COAREC::kLength);
      for (int d = 0; d < kDepartments; ++d) {
        // Department d is chart record kDepartmentBase + d, so index 0 holds the base record; the
        // array has room for ten.
        departments_[static_cast<std::size_t>(d)] =
            COAREC::decode(chart.read(kDepartmentBase + d)).name;
      }
    });
  }

  void readQueryTitles() {
    frame_.guard([&] {
      const RecordFile titles(p_.data(kQueryTitleFile), QFDREC::kLength);
      // Titles are kept under their field number from 1 up, so index 0 stays empty.
      for (int k = 1; k <= kQueryFields; ++k) {
        titles_[static_cast<std::size_t>(k)] = queryTitle(titles, k);
      }
    });
  }

  // The customer count, under lock 100 on a network.
  long customerCount() {
    long count = 0;
    // Declared ahead of the guarded read, so the lock is held until the function returns.
    MessageLock lock(frame_, kCountLock);
    frame_.guard([&] { count = files_->customers.count(); });
    return count;
  }

  void row25(std::string_view text) {
    s_.color(15, 0);
    s_.printAt(25, 2, text);
  }

  int askKey(std::string_view prompt) {
    row25(prompt);
    p_.sound.tone(kTone, 1);
    return p_.keyboard.wait(frame_.idle);
  }

  int labelsAcross() {
    for (;;) {
      const int k = askKey("KORVUXXX: LABELS [1] UP  [2] UP  [3] UP  [4] UP?     ");
      // The key's distance from '0' is the number of labels across, so '3' gives 3; other keys,
      // Esc included, ask again.
      if (k >= '1' && k <= '4') return k - '0';
    }
  }

  void runReport() {
    const CustomerReportKind kind = spec_->kind();
    const CustomerQuery query(spec_->readCriteria());
    LabelLines layout = kDefaultLabelLines;
    // The designer at its default place; Esc in it goes back to the screen.
    if (kind == CustomerReportKind::Labels && !LABELFMT(p_, frame_.context.monochrome(), layout)) {
      spec_->showPrompt();
      return;
    }
    // A local object, so its destructor removes the sort file on each early return below.
    CustomerSortFile sortFile(frame_, frame_.station);
    // The count is taken anew for each report, since the one given to the criteria screen dates
    // from the program's start.
    std::optional<std::vector<long>> order =
        selectCustomers(frame_, *files_, query, customerCount(), sortFile.file());
    // No value means Esc stopped the selection; an empty list is a valid result and goes on to
    // printing.
    if (!order) {
      // 20 characters and 40 blanks cover the 60 columns of the reading and sorting messages.
      row25("SYSXXX:Sort Aborted." + std::string(40, ' '));
      spec_->showPrompt();
      return;
    }
    // Opened only after the selection, so an aborted one leaves no channel to close.
    if (!OPENOUT(frame_, config_.printerDigitValue(), output_)) {
      spec_->showPrompt();
      return;
    }
    const bool onScreen = frame_.context.outdev == "SCRN:";
    MSGLINE(frame_, kWaitMessage);
    SelectedCustomers customers(sortFile.file(), files_->customers, std::move(*order));
    CustomerReport report(frame_, output_.channel.out(), onScreen, config_.companyName);
    ReportEnd end = ReportEnd::Completed;
    switch (kind) {
      case CustomerReportKind::Brief: {
        const int k = askKey("SYSXXX:Type Report [1] 1 Line Brief  [2] 2 line Detail");
        // Only '1' picks the one line form; whatever else is pressed gives the two line detail.
        end = printBriefListing(report, customers, k == '1');
        break;
      }
      case CustomerReportKind::Detail:
        end = printDetailListing(report, customers, titles_);
        break;
      case CustomerReportKind::History:
        end = printPurchaseHistory(report, customers, *files_, departments_);
        break;
      case CustomerReportKind::Rolodex:
        end = printRolodexCards(report, customers);
        break;
      case CustomerReportKind::Labels: {
        const int across = labelsAcross();
        output_.channel.out().setWidth(kLabelWidth);
        end = printLabels(report, customers, layout, across);
        // Back to 80 columns, because finish() still writes to the same channel.
        output_.channel.out().setWidth(kReportWidth);
        break;
      }
    }
    finish(report, end);
  }

  // Cancelled goes back to the criteria screen with nothing more printed. Otherwise a report on
  // the screen waits for a key and restarts the program, even when terminated, while a terminated
  // one on paper returns to the criteria.
  void finish(CustomerReport& report, ReportEnd end) {
    if (end == ReportEnd::Cancelled) {
      frame_.guard([&] { output_.channel.close(); });
      showMessageText(frame_, "");
      spec_->showPrompt();
      return;
    }
    if (end == ReportEnd::Terminated) report.terminated();
    if (report.onScreen()) {
      row25(std::string(kPressAnyKey) + std::string(20, ' '));
      p_.sound.tone(kTone, 1);
      frame_.guard([&] { output_.channel.close(); });
      // Drops keys typed ahead, so that the wait below needs a fresh one.
      p_.keyboard.flush();
      // No clock: the header it would draw into is not on the screen.
      p_.keyboard.wait();
      frame_.restart();
    }
    if (end == ReportEnd::Terminated) {
      frame_.guard([&] { output_.channel.close(); });
      row25("SYSXXX:Report terminated at operator's request");
      p_.sound.tone(kTone, 1);
      spec_->showPrompt();
      return;
    }
    frame_.guard([&] {
      // Only a completed paper report gets here; a terminated one has had its form feed from
      // terminated().
      output_.channel.out().raw("\r\f");
      output_.channel.close();
    });
    frame_.restart();
  }

  CNFREC config_;
  std::array<std::string, 10> departments_{};
  QueryTitles titles_{};
  std::optional<CustomerFiles> files_;
  ReportOutput output_;
  std::optional<CustomerSpecScreen> spec_;
};

}  // namespace

void runCustomerReports(Platform& platform, Context& context) {
  runShell<CustomerReportsProgram>(platform, context, kProgramNumber);
}

}  // namespace korvu
