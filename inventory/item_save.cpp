#include "inventory/item_save.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <string>

#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/text_functions.h"
#include "inventory/add_history.h"
#include "inventory/intake_receipt.h"
#include "inventory/item_form.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/field_codec.h"
#include "records/purchase_history.h"
#include "records/stock_key.h"
#include "records/supplier.h"
#include "rollback/atomic_change.h"

namespace korvu {

namespace {

constexpr int kQuestionTone = 2000;
constexpr int kRefuseTone = 82;
constexpr int kMessageRow = 25;
constexpr int kMessageCol = 2;
constexpr int kSaveQuestionTopic = 20;

constexpr const char* kConfirmQuestion = "SYSXXX:Is Data Correct ?  [ Y / N ]";
constexpr const char* kReceiptQuestion = "SYSXXX:Print Consignor Receipt ?  [ Y / N ]       ";
// "◄─┘" is the Enter key.
constexpr const char* kEntryComplete =
    "SYSXXX:Entry Complete. Options: \x11\xC4\xD9=Next  Esc=Exit";
constexpr const char* kSelectFirst = "Please Select Item Before Saving.";
constexpr const char* kDuplicateKey = "Duplicate Stock Keys Not Allowed";
constexpr const char* kNoPrinter = "No Printer: No Receipt";
// The rollback journal of the item record and its purchase-history entries.
constexpr const char* kSaveJournal = "KORVUINV.RBK";

// The side panel's lines after a write.
constexpr int kPanelCol = 55;
constexpr int kPanelWidth = 22;

// A quantity change below this is no change.
constexpr double kNoChange = 0.00001;

bool blankCell(const Screen& s, int row, int col) {
  const std::uint8_t c = s.charAt(row, col);
  return c == ' ' || c == 0;
}

bool blankSpan(const Screen& s, int row, int first, int last) {
  return FNLTRIM(s.span(row, first, last)).empty();
}

double valueAt(const Screen& s, int row, int first, int last) {
  return basic::val(s.span(row, first, last));
}

void printAt(Screen& s, int row, int col, std::string_view text, int fg, int bg) {
  s.color(fg, bg);
  s.locate(row, col);
  s.print(text);
}

bool isYes(int k) {
  return k == 'Y' || k == 'y' || k == key::kEnter;
}

// Step 5 of the checks: the blank fields that have a default get it.
void writeDefaults(ItemForm& f) {
  const Screen& s = f.screen();
  if (blankSpan(s, 13, 24, 25)) f.put(13, 24, "EA");
  if (blankSpan(s, 13, 27, 28)) f.put(13, 27, "EA");
  if (valueAt(s, 13, 30, 34) == 0) f.put(13, 30, "00001");
  if (valueAt(s, 14, 24, 28) == 0) f.put(14, 24, "00000");
  if (valueAt(s, 14, 30, 34) == 0) f.put(14, 30, "00000");
  if (blankCell(s, 18, 24)) f.put(18, 24, "0");
  if (blankCell(s, 18, 33)) f.put(18, 33, "0");
}

bool confirmed(ItemForm& f) {
  f.showSideHelp(kSaveQuestionTopic);
  f.showLine(std::string(kConfirmQuestion) + std::string(15, ' '), kQuestionTone);
  if (isYes(f.waitKey())) return true;
  printAt(f.screen(), kMessageRow, kMessageCol, std::string(59, ' '), 7, 0);
  f.showSideHelp(f.sideHelpTopic());
  return false;
}

// What the save writes, besides the record.
struct Written {
  INVREC record;
  double quantity = 0;  // the form's quantity, a unique item's at most 1
};

// The fields the form owns, from the screen into `r` (the fresh record).
void layFormOver(ItemForm& f, INVREC& r, bool consignment) {
  const Screen& s = f.screen();
  const ItemFormState& st = f.state();
  r.classNumber = s.span(6, 24, 26);
  r.description = s.span(7, 24, 53);
  r.detail1 = s.span(8, 24, 53);
  r.detail2 = s.span(9, 24, 53);
  r.crossReference = s.span(10, 24, 31);
  const std::string location = s.span(11, 24, 53);
  r.location = FNLTRIM(location).empty() ? f.config().companyName : location;
  r.acquiredUnder = s.span(12, 24, 33);
  r.unitIn = s.span(13, 24, 25);
  r.unitOut = s.span(13, 27, 28);
  if (st.freightChanged) r.freight = st.freightPerUnit;
  const double conversion = valueAt(s, 13, 30, 34);
  r.conversion = conversion == 0 ? 1 : conversion;
  r.minimumQuantity = valueAt(s, 14, 24, 28);
  r.maximumQuantity = valueAt(s, 14, 30, 34);
  const double month = basic::val(fitField(r.dateEntered, 2));
  if (month < 1 || month > 12) {
    // mm-dd-yy of today.
    const std::string today = f.platform().clock.dateText();
    r.dateEntered = today.substr(0, 6) + today.substr(8, 2);
  }
  r.supplierNumber = s.span(16, 24, 27);
  r.agreement = s.span(17, 24, 24);
  r.consignPercent = s.span(17, 33, 34);
  r.commissionCode = s.span(18, 24, 24);
  const std::string tax = s.span(18, 33, 33);
  r.taxCode = basic::val(tax) == 0 ? "0" : tax;
  r.unitCost = FNSCRNUM(s, 19, 24, 31);
  r.markup = FNSCRNUM(s, 20, 33, 43);
  r.regularPrice = FNSCRNUM(s, 22, 33, 43);
  r.minimumPrice = FNSCRNUM(s, 23, 33, 43);
  r.supplierType = consignment ? "2" : "1";
  r.inUseMark = "@";
}

// The stock key of item n on the files: missing default keys first, then
// the key of row 5 in place of the stored one (inserted first). False when
// the index refused the new key.
bool updateStockKeys(ItemForm& f, long n, const std::string& key) {
  Frame& frame = f.frame();
  RecordFile& keys = f.keyFile();
  StockKeyIndex& index = f.index();
  long count = 0;
  frame.guard([&] { count = keys.count(); });
  for (long m = count + 1; m <= n; ++m) {
    frame.guard([&] {
      index.SKXINSERT(defaultStockKey(m), m);
      // Already in the tree (a key file cut short): the record alone.
      if (index.result() != 0) keys.write(m, defaultStockKey(m));
    });
  }
  std::string stored;
  frame.guard([&] { stored = field::text(keys.read(n), 0, kStockKeyLength); });
  if (FNLTRIM(stored).empty()) stored = defaultStockKey(n);
  if (stored == key) return true;
  bool changed = false;
  frame.guard([&] {
    index.SKXCHANGE(stored, key, n);
    changed = index.result() == 0;
  });
  return changed;
}

// Another item holds `key` in the index.
bool keyTaken(ItemForm& f, long n, const std::string& key) {
  bool taken = false;
  StockKeyIndex& index = f.index();
  f.frame().guard([&] {
    index.SKXSEEK(key);
    taken = index.found() && index.item() != n;
  });
  return taken;
}

void refuseKey(ItemForm& f) {
  f.textMessage(kDuplicateKey);
  f.put(5, 34, std::string(kStockKeyLength, ' '));
  f.state().key = std::string(kStockKeyLength, ' ');
  f.moveTo(5, 33, 34);
}

RecordFile openHistory(Frame& frame) {
  return RecordFile(frame.platform.data(kPurchaseHistoryFile), IPHREC::kLength, OpenMode::Random,
                    frame.platform.sys);
}

// The write under lock 100, from a fresh read of record n. Nothing when a
// key conflict refused it (nothing is written then).
//
// The stock keys change first (one change of the index, whole or not at
// all), so that a refused key stops the save before anything else is
// written. The purchase-history entries and the item record then land
// together through one rollback journal: a save that fails part way leaves
// no entry that no item points to, and a save cut short is rolled back by
// the next save, from any station.
std::optional<Written> writeRecord(ItemForm& f, long n, bool consignment) {
  Frame& frame = f.frame();
  const Screen& s = f.screen();
  ItemFormState& st = f.state();
  const std::string shownKey = s.span(5, 34, 47);
  const std::string key = FNLTRIM(shownKey).empty() ? defaultStockKey(n) : shownKey;
  const bool unique = itemKind(n, f.perpetualLimit()) == ItemKind::Unique;

  MessageLock lock(frame, mesrec::kUpdateLock);
  std::optional<RecordFile> history;
  frame.guard([&] { history = openHistory(frame); });
  const std::filesystem::path journal = frame.platform.data(kSaveJournal);
  RecordFile* files[] = {&f.inventoryFile(), &*history};
  frame.guard([&] { rollBack(journal, files, frame.platform.sys); });
  INVREC r;
  frame.guard([&] { r = INVREC::decode(f.inventoryFile().read(n)); });
  if (keyTaken(f, n, key) || !updateStockKeys(f, n, key)) {
    // The second: another program changed the index without lock 100.
    lock.release();
    refuseKey(f);
    return std::nullopt;
  }

  // On hand: the fresh value plus the form's change since loading. A new
  // item (its record not in use) starts from nothing.
  const bool loaded = st.loadedItem == n;
  Written w;
  w.quantity = basic::val(FNSCRNUM(s, 15, 24, 36));
  if (unique) w.quantity = std::min(w.quantity, 1.0);
  const double freshOnHand = (loaded || r.inUse()) ? r.onHand : 0;
  double onHand = freshOnHand + (w.quantity - (loaded ? st.loadedOnHand : 0));
  if (unique) onHand = std::min(onHand, 1.0);
  const double change = loaded ? onHand - freshOnHand : 0;

  layFormOver(f, r, consignment);
  r.onHand = onHand;
  AtomicChange save(journal, f.platform().sys);
  if (std::fabs(change) > kNoChange || r.historyPointer == 0) {
    const HistoryUpdate u =
        ADDHIST(frame,
                {change, r.historyPointer, r.supplierNumber, FNSCRNUM(s, 19, 24, 31),
                 static_cast<float>(n), f.config().costingMethod.value_or(0)},
                *history, save);
    r.historyPointer = u.historyPointer;
  }
  save.write(f.inventoryFile(), n, r.encode());
  frame.guard([&] {
    // A try that failed part way is undone before the next.
    rollBack(journal, files, f.platform().sys);
    AtomicChange attempt = save;
    attempt.commit();
  });
  lock.release();
  w.record = r;
  return w;
}

// Rows 7-10 of the side panel after the write.
void showWritten(ItemForm& f, long n, double onHand) {
  Screen& s = f.screen();
  for (int row = 7; row <= 10; ++row) {
    printAt(s, row, kPanelCol, std::string(kPanelWidth, ' '), 0, 7);
  }
  printAt(s, 7, kPanelCol, "Entry Written.", 0, 7);
  printAt(
      s, 9, kPanelCol,
      fitField("SKU No. " + basic::printUsing("###########", static_cast<double>(n)), kPanelWidth),
      0, 7);
  printAt(s, 10, kPanelCol,
          fitField("On Hand " + basic::printUsing("#####.#####", onHand), kPanelWidth), 0, 7);
  f.platform().sound.tone(kQuestionTone, 1);
}

SUPREC consignorOnPanel(ItemForm& f) {
  const long number = f.state().consignorNumber;
  RecordFile& file = f.consignorFile();
  SUPREC account = SUPREC::decode({});
  f.frame().guard([&] {
    if (number >= 1 && number <= file.count()) account = SUPREC::decode(file.read(number));
  });
  return account;
}

// A consigned item's receipt: asked for when a printer is configured;
// otherwise the side panel says why there is none.
void offerReceipt(ItemForm& f, long n, const Written& w) {
  const std::optional<int> printer = f.config().printer();
  if (!printer) {
    printAt(f.screen(), 8, kPanelCol, kNoPrinter, 0, 7);
    f.platform().sound.tone(kRefuseTone, 1);
    return;
  }
  f.showLine(kReceiptQuestion, kQuestionTone);
  if (!isYes(f.waitKey())) return;
  const Clock& clock = f.platform().clock;
  const IntakeReceipt receipt{
      clock.dateText(), clock.timeText(), f.config(), consignorOnPanel(f), w.record, n, w.quantity};
  printIntakeReceipt(f.frame(), *printer, receipt);
}

// "1" or Enter: the form cleared for the next item.
void nextItem(ItemForm& f) {
  printAt(f.screen(), kMessageRow, kMessageCol, std::string(50, ' '), 7, 0);
  f.blankForm(21);
  ItemFormState& st = f.state();
  st.key = std::string(kStockKeyLength, ' ');
  st.freightPerUnit = 0;
  st.freightChanged = false;
  st.perpetual = false;
  st.selectedItem = 0;
  st.loadedItem = 0;
  st.loadedOnHand = 0;
  st.record = INVREC::decode({});
  st.prices = PriceTexts{};
  f.moveTo(5, 23, 24);
}

void entryComplete(ItemForm& f) {
  printAt(f.screen(), kMessageRow, kMessageCol, kEntryComplete, 15, 0);
  for (;;) {
    const int k = f.waitKey();
    if (k == '1' || k == key::kEnter) {
      nextItem(f);
      return;
    }
    if (k == '2' || k == key::kEsc) f.leave();
    if (k == key::kCtrlHome) {
      f.securityProgram();  // returns only when refused
      continue;
    }
    f.platform().sound.tone(kRefuseTone, 1);
  }
}

}  // namespace

void rollBackInterruptedSave(Frame& frame, RecordFile& inventory) {
  // Looked for first, so that opening the form creates no history file.
  std::error_code ec;
  if (!std::filesystem::exists(frame.platform.data(kSaveJournal), ec)) return;
  MessageLock lock(frame, mesrec::kUpdateLock);
  std::optional<RecordFile> history;
  frame.guard([&] { history = openHistory(frame); });
  RecordFile* files[] = {&inventory, &*history};
  frame.guard([&] { rollBack(frame.platform.data(kSaveJournal), files, frame.platform.sys); });
}

std::optional<SaveStop> missingRequiredField(const Screen& s, bool consignment) {
  // Checked from the bottom row up: the last failure found decides.
  std::optional<SaveStop> stop;
  auto fail = [&](int row) { stop = SaveStop{8, row, 23, 24}; };
  const std::string agreement = s.span(17, 24, 24);
  if (consignment && agreement != "1" && valueAt(s, 17, 33, 33) == 0) fail(17);
  if (blankCell(s, 17, 24)) fail(17);
  if (consignment && agreement == "0") fail(17);
  if (blankCell(s, 16, 24)) fail(16);
  if (blankCell(s, 14, 24)) fail(14);
  if (blankSpan(s, 13, 24, 25)) fail(13);
  if (blankCell(s, 7, 24)) fail(7);
  if (blankCell(s, 6, 24)) fail(6);
  if (stop) return stop;
  if (basic::val(FNSCRNUM(s, 22, 33, 43)) == 0) return SaveStop{8, 22, 32, 33};
  return std::nullopt;
}

void saveItem(ItemForm& f) {
  ItemFormState& st = f.state();
  if (st.row == 6 && st.fieldStart == 23) f.classExit();
  const Screen& s = f.screen();
  const std::string number = s.span(5, 24, 28);
  const std::string key = s.span(5, 34, 47);
  const double quantity = basic::val(FNSCRNUM(s, 15, 24, 36));

  if (!FNLTRIM(key).empty() && FNLTRIM(number).empty() && quantity > 1) {
    f.textMessage("Multiple Unique Stock Keys Not Allowed");
    f.moveTo(14, 23, 24);
    return;
  }
  const long count = f.itemCount();
  if (basic::val(number) > static_cast<double>(count)) {
    f.textMessage("Inventory Set to End at " + basic::strSingle(static_cast<float>(count)));
    f.put(5, 24, std::string(10, ' '));
    st.perpetual = false;
    f.moveTo(6, 23, 24);
    return;
  }
  // Row 5 must hold the item the form was loaded with: typing over the
  // entry and leaving it backward selects nothing. Typing blanks the
  // "Key:" label with the entry (its ":" is the key part's pointer place).
  const long n = st.selectedItem;
  const bool labelKept = s.span(5, item_form::kKeyLabelCol, item_form::kKeyLabelCol + 2) ==
                         std::string_view(item_form::kKeyLabel).substr(0, 3);
  if (!f.showsSelectedItem() || !labelKept || !isItemRecord(n, count)) {
    f.textMessage(kSelectFirst);
    f.moveTo(5, 23, 24);
    return;
  }

  f.redrawPrices(price_row::kNone);
  writeDefaults(f);
  const bool consignment = st.supplier == SupplierKind::Consignor;
  if (const auto stop = missingRequiredField(s, consignment)) {
    f.message(stop->message);
    f.moveTo(stop->row, stop->fieldStart, stop->col);
    return;
  }
  if (!confirmed(f)) return;

  const std::optional<Written> w = writeRecord(f, n, consignment);
  if (!w) return;
  showWritten(f, n, w->record.onHand);
  if (consignment) offerReceipt(f, n, *w);
  entryComplete(f);
}

}  // namespace korvu
