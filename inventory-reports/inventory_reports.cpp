/*
 * Runs the inventory reports menu and carries out what is chosen there. The component, sale and
 * matrix reports are handed to their own routines. Item reports share one path: the specification
 * screen collects criteria, a selection pass finds matching items, a sort orders them, and a
 * printer writes them to the opened output. The configuration and data files are set up once
 * before the menu opens and are shared by all of these steps.
 */
#include "inventory-reports/inventory_reports.h"

#include <optional>
#include <string>

#include "frame/colour_panel.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/help_notes.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "frame/printer_panel.h"
#include "frame/program_shell.h"
#include "frame/report_menu.h"
#include "frame/report_output.h"
#include "frame/security.h"
#include "frame/station_slot.h"
#include "inventory-reports/component_tables.h"
#include "inventory-reports/editing_keys_page.h"
#include "inventory-reports/item_layouts.h"
#include "inventory-reports/matrix_listing.h"
#include "inventory-reports/menu_screen.h"
#include "inventory-reports/on_sale_report.h"
#include "inventory-reports/selection_pass.h"
#include "inventory-reports/spec_screen.h"
#include "inventory-reports/work_sort.h"
#include "platform/keys.h"
#include "screen-save/save_screen.h"

namespace korvu {

namespace {

namespace im = inventory_menu;

constexpr int kProgramNumber = 38;
constexpr int kTone = 2000;
constexpr int kWaitMessage = 28;
constexpr const char* kPressAnyKey = "SYSXXX:Press any key to continue";

class InventoryReportsProgram : public ReportMenuProgram {
 public:
  explicit InventoryReportsProgram(Frame& frame) : ReportMenuProgram(frame, im::kMenu) {}

  void run() {
    STATSLOT(frame_);
    frame_.guard([&] { config_ = readConfig(p_.data(kConfigFile), ConfigView::Full); });
    frame_.guard([&] { files_.emplace(p_); });
    // Built after the configuration has been read, because it takes the company name from it. The
    // hooks let the specification screen call up the key page and the printer panel, which belong
    // to this class.
    spec_.emplace(
        frame_, config_.companyName,
        SpecScreen::Hooks{[this] { editingKeysPage(frame_); }, [this] { printerPanel(); }});
    openMenu();
  }

 private:
  // --- The menu ------------------------------------------------------------

  void newDay() override { showMenu(); }
  void menuBar() override { im::MENUBAR(s_, current_); }

  // F2: the editing keys once an item report has run; before, the
  // function-key notes (Enter in them runs nothing).
  bool ownKey(int k) override {
    if (k != key::kF2) return false;
    if (editingKeysArmed_) {
      editingKeysPage(frame_);
      return true;
    }
    HelpCall call;
    call.topic = kFunctionKeyTopic;
    FKEYNOTES(frame_, HelpBox::Current, call);
    return true;
  }

  void printerPanel() { PRNPANEL(frame_, output_.channel); }

  void showModule() {
    s_.color(0, frame_.context.screenColor());
    s_.printAt(header::kRow, header::kModuleCol, im::kModuleText);
  }

  void runChoice(int choice) override {
    if (choice == im::kComponents) {
      PRNTCOMP(frame_, config_, output_, watch_);
      // The component report ends by restarting the program instead of going back to the menu.
      frame_.restart();
    }
    if (choice == im::kSale) {
      PRNTSALE(frame_, screenSave_, saleDates_, config_, output_, watch_);
      showModule();
      return;
    }
    if (choice == im::kMatrix) {
      PRNTMATX(frame_, config_, output_);
      showModule();
      showMenu();
      return;
    }
    // Set before the report starts, so F2 already shows the editing keys in its specification
    // screen and questions. Nothing in this class clears it again.
    editingKeysArmed_ = true;
    if (choice == im::kExit) frame_.goBack();
    s_.color(7, 0);
    s_.printAt(22, 19, std::string(59, ' '));
    itemReport(kindOf(choice));
  }

  // Maps a menu choice to its report; choices not listed count as on-order, so a new menu entry
  // needs a case here.
  static ItemReportKind kindOf(int choice) {
    switch (choice) {
      case im::kAnalysis:
        return ItemReportKind::Analysis;
      case im::kCost:
        return ItemReportKind::Cost;
      case im::kList:
        return ItemReportKind::List;
      case im::kDetail:
        return ItemReportKind::Detail;
      case im::kReorder:
        return ItemReportKind::Reorder;
      default:
        return ItemReportKind::OnOrder;
    }
  }

  // --- An item report ------------------------------------------------------

  void itemReport(ItemReportKind kind) {
    // The screen is entered once and then edited repeatedly, so a finished or aborted report
    // returns to it until some action other than Start is chosen.
    spec_->enter(kind);
    while (spec_->edit() == SpecScreen::Action::Start) startReport();
    showMenu();
  }

  // "SYSXXX: ... [ Y / N ]" on row 25 until Y or N: true for Y.
  bool askYesNo(std::string_view prompt) {
    s_.setCursorVisible(false);
    // The prompt is printed again on each round, which also renews it after the key page or a
    // wrong key.
    for (;;) {
      s_.color(15, 0);
      s_.printAt(25, 2, prompt);
      const int k = waitKey();
      if (k == 'Y' || k == 'y' || k == 'N' || k == 'n') {
        s_.color(15, 0);
        s_.printAt(25, 2, std::string(60, ' '));
        return k == 'Y' || k == 'y';
      }
      if (k == key::kF2 && editingKeysArmed_) {
        editingKeysPage(frame_);
        continue;
      }
      p_.sound.tone(80, 1);
    }
  }

  void rowMessage(std::string_view text) {
    s_.color(15, 0);
    s_.printAt(25, 2, text);
  }

  // Runs one item report from the specifications on the screen. Selecting and sorting come before
  // the output is opened, so stopping there leaves no output to close.
  void startReport() {
    const ItemReportKind kind = spec_->kind();
    bool freightOff = false;
    if (kind == ItemReportKind::Cost) {
      // The question is put the other way round from the flag: N sets freightOff to true.
      freightOff = !askYesNo("SYSXXX: Add freight to cost ?  [ Y / N ]");
    }
    const ItemCriteria criteria(spec_->readCriteria());
    SelectionPass pass(frame_, *files_, config_);
    std::optional<Selection> sel = pass.run(criteria, freightOff);
    std::optional<std::vector<long>> order;
    if (sel) order = sortSelection(*sel, criteria.input().sortCrit[1]);
    // Reached without an order when the selection pass or the sort gave no result. An empty
    // selection is different: it has an empty order, and the report goes on.
    if (!order) {
      rowMessage("SYSXXX:Sort Aborted.");
      spec_->showPrompt();
      return;
    }
    s_.color(15, 0);
    s_.printAt(25, 2, std::string(59, ' '));
    if (frame_.context.outdev != "SCRN:") {
      std::string wait;
      frame_.guard([&] { wait = messageRecordText(frame_.messages(), kWaitMessage); });
      rowMessage(wait);
      p_.sound.tone(kTone, 1);
    }
    if (!OPENOUT(frame_, config_.printerDigitValue(), output_)) {
      spec_->showPrompt();
      return;
    }
    const bool onScreen = frame_.context.outdev == "SCRN:";
    ItemReportPrinter::Setup setup{kind, criteria.input().sortCrit[1], onScreen, false};
    if (kind == ItemReportKind::Cost || kind == ItemReportKind::List) {
      setup.reflect = askYesNo("SYSXXX: Reflect Conversion Factor ?  [ Y / N ]");
    }
    std::optional<RecordFile> work;
    frame_.guard(
        [&] { work.emplace(p_.data(itemWorkFileName(frame_.station)), ITEMWREC::kLength); });
    // The sorted order moves into the fetch object and must not be used here afterwards.
    ItemFetch fetch(*files_, *work, std::move(*order));
    ItemReportPrinter printer(frame_, output_.channel.out(), config_, *files_, setup);
    // The closing lines are left out when print() returns false.
    if (printer.print(fetch)) printer.endLines();
    if (onScreen) {
      s_.color(15, 0);
      p_.sound.tone(kTone, 1);
      s_.printAt(25, 2, std::string(kPressAnyKey) + std::string(20, ' '));
      frame_.guard([&] { output_.channel.close(); });
      // Keys typed while the report ran must not answer the prompt.
      p_.keyboard.flush();
      p_.keyboard.wait();
      frame_.restart();
    }
    frame_.guard([&] {
      // Other devices get a page eject before closing, and control then returns to the
      // specification screen; the screen case above restarts the program.
      output_.channel.out().raw("\f");
      output_.channel.close();
    });
    s_.color(15, 0);
    s_.printAt(25, 2, std::string(59, ' '));
    spec_->showPrompt();
  }

  // Orders the matches by their keys, showing the level being worked on. An empty selection
  // returns an empty list without sorting, so that it is not taken for an abort.
  std::optional<std::vector<long>> sortSelection(const Selection& sel, int primary) {
    if (sel.orderKeys.empty()) return std::vector<long>{};
    rowMessage("SYSXXX:Sorting Data..." + std::string(28, ' '));
    std::string lastTime;
    return sortMatches(sel.orderKeys, primary, [&](int level) {
      s_.color(15, 0);
      s_.printAt(25, 24, "Level:" + std::to_string(level) + " ");
      const std::string now = p_.clock.timeText();
      // Calls the idle hook only when the clock text has changed, however often the sort reports
      // its progress.
      if (now != lastTime) {
        lastTime = now;
        if (frame_.idle) frame_.idle();
      }
      // Reads all waiting keys, so Esc counts even behind others; the callback then returns false.
      bool esc = false;
      while (const auto k = p_.keyboard.poll()) esc = esc || *k == key::kEsc;
      return !esc;
    });
  }

  CNFREC config_;
  // Optional because it can only be opened in run(), inside the guard; everything that
  // dereferences it runs later than that.
  std::optional<ReportFiles> files_;
  std::optional<SpecScreen> spec_;
  ScreenSave screenSave_;
  SaleDates saleDates_;
  bool editingKeysArmed_ = false;
};

}  // namespace

void runInventoryReports(Platform& platform, Context& context) {
  runShell<InventoryReportsProgram>(platform, context, kProgramNumber);
}

}  // namespace korvu
