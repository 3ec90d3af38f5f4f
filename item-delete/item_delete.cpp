#include "item-delete/item_delete.h"

#include <memory>
#include <optional>
#include <string>

#include "frame/clock12.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/help_notes.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "frame/program_shell.h"
#include "frame/program_traits.h"
#include "frame/text_functions.h"
#include "item-delete/item_delete_screen.h"
#include "item-delete/return_receipt.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/output_channel.h"
#include "platform/record_file.h"
#include "platform/run_error.h"
#include "records/config.h"
#include "records/field_codec.h"
#include "records/inventory_item.h"
#include "records/stock_key.h"
#include "records/supplier.h"

namespace korvu {

namespace {

namespace ds = delete_screen;

constexpr int kProgramNumber = 33;
constexpr int kHelpTopic = 1;

// Message records.
constexpr int kStartOfField = 1;
constexpr int kEndOfField = 2;
constexpr int kInvalidKey = 3;
constexpr int kTooHigh = 15;
constexpr int kTooLow = 16;

constexpr const char* kSoldText = "SYS173:Cannot Delete, Item Already Sold   ";
constexpr const char* kPerpetualText = "SYS174:Cannot Delete Perpetual Item Number";
constexpr const char* kDoneText = "SYS172:Item Has Been ";
constexpr const char* kChangedText = "SYSXXX:Item Changed by Another Station - Try Again";
constexpr const char* kNoPrinterText = "SYSXXX:Item Deleted - No Printer for the Receipt";

// A status that reads "* D..." is a deleted item: the question restores it.
bool isDeletedStatus(const std::string& status) {
  return status.starts_with("* D");
}

bool isYes(int k) {
  return k == 'Y' || k == 'y';
}

// What the delete or restore of an item decides on, besides its number:
// the in-use mark, the status (sold, deleted or not) and the on-hand
// quantity it sets.
bool decisionChanged(const INVREC& shown, const INVREC& fresh) {
  return fresh.inUseMark != shown.inUseMark || fresh.status != shown.status ||
         fresh.onHand != shown.onHand;
}

class ItemDeleteProgram : public ProgramShell {
 public:
  explicit ItemDeleteProgram(Frame& frame) : ProgramShell(frame) {}

  void run() {
    openFiles();
    // Painted on a hidden page and then shown, on a colour display.
    paintScreen([&] { paintDeleteScreen(s_, frame_.context, date_); });
    prompt();
    keyLoop();
  }

 private:
  // --- Start ---------------------------------------------------------------

  void openFiles() {
    frame_.guard([&] { config_ = readConfig(p_.data(kConfigFile), ConfigView::Short); });
    frame_.guard([&] {
      items_.emplace(p_.data(kInventoryFile), INVREC::kLength, OpenMode::Existing, p_.sys);
    });
    frame_.guard([&] {
      consignors_.emplace(p_.data(kConsignorFile), SUPREC::kLength, OpenMode::Random, p_.sys);
    });
    // The stock keys are only shown. A store that never gave an item a key
    // has no key file yet: every item then shows the default (blank) key.
    frame_.guard([&] {
      try {
        stockKeys_.emplace(p_.data(kStockKeyFile), kStockKeyLength, OpenMode::ReadOnly, p_.sys);
      } catch (const RunError& e) {
        if (e.code() != rterr::kFileNotFound) throw;
      }
    });
  }

  // --- Keys ----------------------------------------------------------------

  void prompt() {
    p_.sound.tone(2000, 1);
    drawPrompt(s_);
    entryCol_ = ds::kEntryFirstCol;
  }

  void keyLoop() {
    for (;;) {
      s_.locate(ds::kPromptRow, entryCol_);
      s_.setCursorVisible(true);
      const auto k = nextKey();
      if (!k) continue;
      blankMessageArea(s_);
      onKey(*k);
    }
  }

  void onKey(int k) {
    if (k >= '0' && k <= '9') {
      typeDigit(static_cast<char>(k));
    } else if (k == key::kBackspace) {
      backspace();
    } else if (k == key::kEnter) {
      s_.setCursorVisible(false);
      lookUp();
    } else if (k == key::kEsc) {
      frame_.goBack();
    } else if (k == key::kF1 || k == key::kF2) {
      HelpCall call;
      call.topic = k == key::kF1 ? kHelpTopic : kFunctionKeyTopic;
      FKEYNOTES(frame_, HelpBox::Older, call);
    } else if (k == key::kIns) {
      // Nothing: the keyboard keeps the Insert state.
    } else if (k == key::kCtrlHome) {
      frame_.ctrlHome();
    } else {
      MSGLINE(frame_, kInvalidKey);
    }
  }

  void typeDigit(char digit) {
    if (entryCol_ > ds::kEntryLastCol) {
      MSGLINE(frame_, kEndOfField);
      return;
    }
    drawEntryDigit(s_, entryCol_, digit);
    ++entryCol_;
  }

  void backspace() {
    if (entryCol_ == ds::kEntryFirstCol) {
      MSGLINE(frame_, kStartOfField);
      return;
    }
    --entryCol_;
    drawEntryDigit(s_, entryCol_, ' ');
  }

  // --- The item ------------------------------------------------------------

  void clearEntry() {
    blankEntry(s_);
    entryCol_ = ds::kEntryFirstCol;
  }

  void refuse(int msgno) {
    clearEntry();
    MSGLINE(frame_, msgno);
  }

  void refuse(const char* text) {
    clearEntry();
    showMessageText(frame_, text);
  }

  INVREC readItem(long n) {
    INVREC item;
    frame_.guard([&] { item = INVREC::decode(items_->read(n)); });
    return item;
  }

  std::string stockKey(long n) {
    if (!stockKeys_) return std::string(kStockKeyLength, ' ');
    Bytes bytes;
    frame_.guard([&] { bytes = stockKeys_->read(n); });
    return field::text(bytes, 0, kStockKeyLength);
  }

  bool isPerpetual(long n) const {
    return itemKind(n, config_.perpetualLimit()) == ItemKind::Perpetual;
  }

  void show(long n, const INVREC& item) {
    drawItem(s_, frame_.context, ItemView{n, stockKey(n), isPerpetual(n), &item});
  }

  void lookUp() {
    const long n = static_cast<long>(
        basic::val(FNSCRSTR(s_, ds::kPromptRow, ds::kEntryFirstCol, ds::kEntryLastCol)));
    if (n < 1) return refuse(kTooLow);
    long count = 0;
    frame_.guard([&] { count = items_->count(); });
    // 99999 is the point of sale's miscellaneous item, never a record.
    if (!isItemRecord(n, count)) return refuse(kTooHigh);

    const INVREC shown = readItem(n);
    show(n, shown);
    if (isPerpetual(n)) return refuse(kPerpetualText);
    if (shown.status == kStatusSold) return refuse(kSoldText);

    const bool restore = isDeletedStatus(shown.status);
    if (!confirm(restore)) return prompt();
    change(n, shown, restore);
  }

  bool confirm(bool restore) {
    p_.sound.tone(2000, 1);
    drawQuestion(s_, restore);
    for (;;) {
      const int k = waitKey();
      if (k == key::kIns) continue;
      return isYes(k) || k == key::kEnter;
    }
  }

  // Deletes or restores item n, which showed as `shown` when the operator
  // confirmed. The record is read again under lock 100 and the decision
  // taken again: when what it rests on is as shown, the status and on-hand
  // are written and every other byte goes back as just read, so another
  // station's unrelated change (a sale's last price, an edited text)
  // stays.
  void change(long n, const INVREC& shown, bool restore) {
    INVREC fresh;
    bool written = false;
    {
      MessageLock lock(frame_, mesrec::kUpdateLock);
      fresh = readItem(n);
      if (!decisionChanged(shown, fresh)) {
        fresh.status = restore ? kStatusInventory : kStatusDeleted;
        fresh.onHand = restore ? 1.0 : 0.0;
        frame_.guard([&] { items_->write(n, fresh.encode()); });
        written = true;
      }
      lock.release();
    }
    if (!written) {
      show(n, fresh);
      showMessageText(frame_, kChangedText);
      return prompt();
    }

    bool noPrinter = false;
    if (!restore && fresh.isConsignment()) noPrinter = !offerReceipt(n, fresh);
    show(n, fresh);
    if (noPrinter) {
      showMessageText(frame_, kNoPrinterText);
    } else {
      drawPlainMessage(s_, std::string(kDoneText) + (restore ? "Restored" : "Deleted"));
    }
    prompt();
  }

  // --- The return receipt --------------------------------------------------

  // Asks for the receipt and prints it; false when it was asked for and no
  // printer is set up.
  bool offerReceipt(long n, const INVREC& item) {
    for (;;) {
      p_.sound.tone(2000, 1);
      drawReceiptQuestion(s_);
      const int k = waitKey();
      if (k == 'N' || k == 'n' || k == key::kEsc) return true;
      if (isYes(k)) return printReceipt(n, item);
    }
  }

  SUPREC readConsignor(const INVREC& item) {
    // The account number's first four characters, as the item form keeps it.
    const long number = basic::recordNumberOf(basic::val(item.supplierNumber.substr(0, 4)));
    SUPREC consignor = SUPREC::decode({});
    if (number >= 1) {
      frame_.guard([&] { consignor = SUPREC::decode(consignors_->read(number)); });
    }
    return consignor;
  }

  // The receipt goes to "LPT" + the printer digit + ":", and goes out when
  // it is printed: the channel closes after the form feed.
  bool printReceipt(long n, const INVREC& item) {
    const std::optional<int> printer = config_.printer();
    if (!printer) return false;
    const SUPREC consignor = readConsignor(item);
    printForm(frame_, *printer,
              returnReceiptLines(
                  {p_.clock.dateText(), p_.clock.timeText(), &config_, &consignor, &item, n}));
    return true;
  }

  CNFREC config_;
  std::optional<RecordFile> items_;       // channel 2
  std::optional<RecordFile> consignors_;  // channel 4
  std::optional<RecordFile> stockKeys_;   // channel 101, read only
  int entryCol_ = ds::kEntryFirstCol;     // where the next digit goes
};

}  // namespace

void runItemDelete(Platform& platform, Context& context) {
  runShell<ItemDeleteProgram>(platform, context, kProgramNumber);
}

}  // namespace korvu
