#include "inventory/item_form.h"
#include "inventory/item_save.h"

#include <algorithm>

#include "frame/clock12.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/clerk.h"
#include "records/item_class_file.h"
#include "records/stock_key.h"
#include "records/supplier.h"

namespace korvu {

namespace {

constexpr int kStartTone = 2000;
constexpr int kRefuseTone = 82;
constexpr std::size_t kMessageWidth = 59;  // row 25, columns 2 to 60
constexpr std::size_t kTextWidth = 52;     // after "SYSXXX:"

}  // namespace

// The key table of the form. Characters 32 to 122 are typed into the
// current field; every key not listed gives message 3.
const ItemForm::KeyBinding ItemForm::kKeyTable[] = {
    // key              effect
    {key::kBackspace, &ItemForm::onBackspace},      // blank left of the cursor
    {key::kTab, &ItemForm::onForward},              // leave the field forward
    {key::kDown, &ItemForm::onForward},             //
    {key::kShiftTab, &ItemForm::onBackward},        // leave the field backward
    {key::kUp, &ItemForm::onBackward},              //
    {key::kEnter, &ItemForm::onEnter},              // the save (or the panel's Enter)
    {key::kEsc, &ItemForm::onEsc},                  // back to the caller
    {key::kLeft, &ItemForm::onLeft},                // within the field
    {key::kRight, &ItemForm::onRight},              //
    {key::kHome, &ItemForm::onHome},                // location memory
    {key::kEnd, &ItemForm::onSupplierScan},         // last vendor or consignor
    {key::kPgUp, &ItemForm::onSupplierScan},        // previous one
    {key::kPgDn, &ItemForm::onSupplierScan},        // next one
    {key::kIns, &ItemForm::onIns},                  // nothing: the keyboard's own state
    {key::kDel, &ItemForm::onDelete},               // delete under the cursor
    {key::kCtrlEnd, &ItemForm::onCtrlEnd},          // blank to the field's end
    {key::kCtrlHome, &ItemForm::onCtrlHome},        // the security program
    {key::kF1, &ItemForm::onHelp},                  // help for the field (class menu)
    {key::kF2, &ItemForm::onFunctionKeys},          // the function-key page
    {key::kF3, &ItemForm::onPurchaseHistory},       // purchase history
    {key::alt('h'), &ItemForm::onPurchaseHistory},  //
    {key::kF5, &ItemForm::onCostsBox},              // item and freight costs
    {key::alt('f'), &ItemForm::onCostsBox},         //
    {key::kF9, &ItemForm::onBlueprint},             // blueprint price table
    {key::kF10, &ItemForm::onMatrix},               // matrix
    {key::alt('b'), &ItemForm::onLabels},           // labels
    {key::alt('l'), &ItemForm::onLocations},        // location quantities
    {key::alt('s'), &ItemForm::onScale},            // the scale
};

ItemForm::ItemForm(Frame& frame, DayWatch& watch, ItemFormHooks hooks)
    : frame_(frame), watch_(watch), hooks_(std::move(hooks)) {
  // The boxes and the error trap run the form's clock while they wait.
  frame_.idle = [this] { drawClock(); };
  openFiles();
}

ItemForm::~ItemForm() {
  frame_.idle = {};
}

void ItemForm::openFiles() {
  Platform& p = platform();
  frame_.guard([&] { config_ = readConfig(p.data(kConfigFile), ConfigView::Full); });
  frame_.guard([&] {
    inventory_.emplace(p.data(kInventoryFile), INVREC::kLength, OpenMode::Existing, p.sys);
  });
  rollBackInterruptedSave(frame_, *inventory_);
  frame_.guard(
      [&] { vendors_.emplace(p.data(kVendorFile), SUPREC::kLength, OpenMode::Random, p.sys); });
  frame_.guard([&] {
    consignors_.emplace(p.data(kConsignorFile), SUPREC::kLength, OpenMode::Random, p.sys);
  });
  frame_.guard(
      [&] { clerks_.emplace(p.data(kClerkFile), CLKREC::kLength, OpenMode::Random, p.sys); });
  frame_.messages();
  frame_.guard(
      [&] { classes_.emplace(p.data(kClassFile), kClassRecordLength, OpenMode::Random, p.sys); });
  index_.emplace(p.dataDir, frame_.messages(), frame_.network(), p.screen, p.sys);
  // A rollback of the index is said on the message line; one before the
  // form is drawn, once it is.
  index_->setNotice([this](std::string_view text) {
    if (drawn_) {
      textMessage(text);
    } else {
      pendingNotice_ = text;
    }
  });
  frame_.guard([&] { index_->SKXOPEN(); });
  frame_.guard(
      [&] { keyFile_.emplace(p.data(kStockKeyFile), kStockKeyLength, OpenMode::Random, p.sys); });
}

// ---------------------------------------------------------------------------
// Start and the key loop

void ItemForm::start() {
  state_ = ItemFormState{};
  startOfDay();
  paint();
  Screen& s = screen();
  s.color(15, 0);
  s.locate(25, 2);
  s.print(std::string("SYSXXX:") + frame_.context.stattext);
  drawn_ = true;
  if (!pendingNotice_.empty()) {
    textMessage(pendingNotice_);
    pendingNotice_.clear();
  }
  if (vendorFile().count() > 0) {
    state_.supplier = SupplierKind::Vendor;
    state_.vendorNumber = 1;
    hooks_.supplier.show(*this);
  }
  PTRMARK(frame_, state_.row, state_.fieldStart);
  showSideHelp(sideHelpTopic());
  platform().sound.tone(kStartTone, 1);
}

void ItemForm::startOfDay() {
  const Platform& p = frame_.platform;
  state_.today = p.clock.dateText();
  const int year = static_cast<int>(basic::val(state_.today.substr(6, 4)));
  state_.leapYear = isLeapYear(year);
}

void ItemForm::paint() {
  item_form::paintForm(screen(), frame_.context, headerDate(state_.today));
  drawClock();
}

void ItemForm::run() {
  start();
  for (;;) {
    KEYSTAT(frame_);
    showCursor();
    std::optional<int> k;
    try {
      k = waitKeyOrNewDay(platform(), watch_, [this] { idle(); });
    } catch (const InputEnded&) {
      hideCursor();
      throw;
    }
    if (!k) {
      hideCursor();
      newDay();
      continue;
    }
    handleKey(*k);
  }
}

void ItemForm::handleKey(int k) {
  hideCursor();
  blankMessageArea();
  if (k >= 32 && k <= 122) {
    typeChar(k);
    return;
  }
  for (const KeyBinding& b : kKeyTable) {
    if (b.key == k) {
      (this->*b.handler)(k);
      return;
    }
  }
  message(3);
}

int ItemForm::waitKey() {
  for (;;) {
    KEYSTAT(frame_);
    if (auto k = waitKeyOrNewDay(platform(), watch_, [this] { idle(); })) return *k;
    newDay();
  }
}

// Midnight: the new date in the form's header.
void ItemForm::newDay() {
  startOfDay();
  item_form::showFormDate(screen(), frame_.context, headerDate(state_.today));
}

void ItemForm::idle() {
  drawClock();
  KEYSTAT(frame_);
}

// The form's clock stands at columns 57 and 66 of its header box.
void ItemForm::drawClock() {
  Platform& p = platform();
  const DateTime now = p.clock.now();
  if (watch_.notice(now)) {
    for (int i = 0; i < 3; ++i) p.sound.beep();
  }
  Screen& s = p.screen;
  const int row = s.row(), col = s.col(), fg = s.foreground(), bg = s.background();
  const ClockCells cells = clockCells(now.hour, now.minute, now.second);
  s.color(0, frame_.context.screenColor());
  s.locate(3, item_form::kClockCol);
  s.print(cells.time);
  s.locate(3, item_form::kClockSuffixCol);
  s.print(cells.suffix);
  s.color(fg, bg);
  s.locate(row, col);
}

// While waiting, a blank cell under the cursor shows a blinking "_" and
// any other character is shown bright; the separators stay as they are.
void ItemForm::showCursor() {
  Screen& s = screen();
  cursorShown_ = false;
  if (state_.col < 1 || state_.col > Screen::kCols) return;
  const std::uint8_t c = s.charAt(state_.row, state_.col);
  if (c == 0xB3 || c == '/') return;
  cursorWasBlank_ = c == ' ';
  if (cursorWasBlank_) {
    s.color(item_form::kCursorBlank, 0);
    s.locate(state_.row, state_.col);
    s.print(std::string(1, item_form::kCursorMark));
  } else {
    s.color(item_form::kCursorChar, 0);
    s.locate(state_.row, state_.col);
    s.print(std::string(1, static_cast<char>(c)));
  }
  s.locate(state_.row, state_.col);
  cursorShown_ = true;
}

void ItemForm::hideCursor() {
  if (!cursorShown_) return;
  cursorShown_ = false;
  Screen& s = screen();
  const std::uint8_t c = s.charAt(state_.row, state_.col);
  const char shown = cursorWasBlank_ && c == item_form::kCursorMark ? ' ' : static_cast<char>(c);
  put(state_.row, state_.col, std::string(1, shown));
}

std::optional<item_form::Field> ItemForm::currentField() const {
  return item_form::fieldAt(state_.row, state_.fieldStart);
}

// ---------------------------------------------------------------------------
// Messages and screen helpers

void ItemForm::message(int msgno) {
  MSGLINE(frame_, msgno);
}

void ItemForm::textMessage(std::string_view text) {
  showLine("SYSXXX:" + fitField(text, kTextWidth), kRefuseTone);
}

void ItemForm::showLine(std::string_view text, int hz) {
  Screen& s = screen();
  s.color(15, 0);
  platform().sound.tone(hz, 1);
  s.locate(25, 2);
  s.print(fitField(text, kMessageWidth));
}

void ItemForm::blankMessageArea() {
  Screen& s = screen();
  s.color(7, 0);
  s.locate(25, 1);
  s.print(std::string(kMessageWidth, ' '));
}

void ItemForm::put(int row, int col, std::string_view text) {
  Screen& s = screen();
  s.color(item_form::kValueColour, 0);
  s.locate(row, col);
  s.print(text.substr(0, static_cast<std::size_t>(std::max(0, Screen::kCols - col + 1))));
}

void ItemForm::putLabel(int row, int col, std::string_view text) {
  Screen& s = screen();
  s.color(frame_.context.screenColor(), 0);
  s.locate(row, col);
  s.print(text);
}

long ItemForm::itemCount() {
  long n = 0;
  frame_.guard([&] { n = inventory_->count(); });
  return n;
}

double ItemForm::itemNumberShown() const {
  return basic::val(frame_.platform.screen.span(5, 24, 28));
}

// ---------------------------------------------------------------------------
// Pointer and help

void ItemForm::moveTo(int row, int fieldStart, int col) {
  PTRERASE(frame_, state_.row, state_.fieldStart, item_form::pointerRestore(state_.fieldStart));
  state_.row = row;
  state_.fieldStart = fieldStart;
  state_.col = col;
  state_.keyPart = row == item_form::kFirstRow && fieldStart == 33;
  PTRMARK(frame_, row, fieldStart);
  showSideHelp(sideHelpTopic());
}

void ItemForm::showSideHelp(int topic) {
  item_form::showSideHelp(screen(), topic);
}

int ItemForm::sideHelpTopic() const {
  const int row = state_.row;
  const int start = state_.fieldStart;
  if (start == 52) return 19;  // the new-supplier panel
  if (row == 5 && state_.keyPart) return 0;
  if (row == 13 && start == 29) return 21;  // conversion factor
  if (row == 17 && start == 32) return 22;  // percentage
  if (row == 18 && start == 32) return 23;  // tax code
  return row > 8 ? row - 5 : row - 4;
}

int ItemForm::helpTopic() const {
  const int row = state_.row;
  const int start = state_.fieldStart;
  if (start == 52) return 21;  // the new-supplier panel
  if (row == 5 && state_.keyPart) return 1;
  if (row == 18 && start == 32) return 22;  // tax code
  if (row == 21) return 23;                 // margin
  int topic = row - 3;
  if (row > 8) topic -= 1;
  if (row > 17) topic += 1;
  if (row == 17 && start == 32) topic += 1;  // percentage
  if (row > 21) topic -= 1;
  return topic;
}

// ---------------------------------------------------------------------------
// Prices

namespace {

// The price row whose field the cursor is in (its text shows as typed).
int currentPriceRow(const ItemFormState& s) {
  if (s.row == price_row::kCost && s.fieldStart == 23) return s.row;
  if (s.row > price_row::kCost && s.row <= price_row::kMinimum && s.fieldStart == 32) return s.row;
  return price_row::kNone;
}

// The row whose computation runs: the price rows, and row 13 only in the
// conversion factor.
int computedRow(const ItemFormState& s) {
  if (s.row == price_row::kConversion && s.fieldStart == 29) return s.row;
  return currentPriceRow(s);
}

}  // namespace

void ItemForm::gatherPrices() {
  const Screen& s = screen();
  double f = basic::val(FNSCRNUM(s, 13, 30, 34));
  if (f == 0) {
    // A factor of 0 counts as 1. While the cursor is in the factor the
    // field keeps what is typed ("0" before "5"); leaving it writes 00001.
    f = 1;
    if (!(state_.row == price_row::kConversion && state_.fieldStart == 29)) put(13, 30, "00001");
  }
  state_.conversion = f;
  PriceTexts& t = state_.prices;
  t.cost = FNSCRNUM(s, 19, 24, 31);
  t.markup = FNSCRNUM(s, 20, 33, 43);
  t.margin = FNSCRNUM(s, 21, 33, 43);
  t.price = FNSCRNUM(s, 22, 33, 43);
  t.minimum = FNSCRNUM(s, 23, 33, 43);
  applyGatheringRule(t);
}

void ItemForm::recomputePrices() {
  gatherPrices();
  const bool cleared = computePrices(state_.prices, computedRow(state_), state_.conversion,
                                     config_.minimumPricePercent());
  redrawPrices(currentPriceRow(state_));
  if (cleared) {
    if (const auto f = currentField()) state_.col = f->first;
    message(5);
  }
}

void ItemForm::redrawPrices(int currentRow) {
  const PriceDisplay d = priceDisplay(state_.prices, state_.conversion, currentRow);
  for (int i = 0; i < 5; ++i) {
    put(price_row::kCost + i, kPriceInFirstCol, d.in[static_cast<std::size_t>(i)]);
    put(price_row::kCost + i, kPriceOutFirstCol, d.out[static_cast<std::size_t>(i)]);
  }
}

void ItemForm::applyCostsBox(double unitCostWithFreight, double totalFreight) {
  put(19, kPriceInFirstCol, fitField(priceText(unitCostWithFreight), kPriceInWidth));
  double quantity = basic::val(FNSCRNUM(screen(), 15, 24, 36));
  if (quantity == 0) quantity = 1;
  state_.freightPerUnit = totalFreight / quantity;
  state_.freightChanged = true;
  recomputePrices();
}

// ---------------------------------------------------------------------------
// Rows 6 and 15, blanking

void ItemForm::showQuantity(double quantity) {
  put(15, 24, basic::printUsing("#####.#####-", quantity));
}

void ItemForm::showClass(const std::string& classText) {
  const std::string c = fitField(classText, 3);
  const bool digits =
      std::all_of(c.begin(), c.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  const int n = digits ? static_cast<int>(basic::val(c)) : 0;
  if (n > 0) {
    std::string name;
    frame_.guard([&] { name = className(*classes_, n); });
    put(6, 24, classNumberText(n) + " " + name);
  } else {
    put(6, 24, c);
    put(6, 28, std::string(20, ' '));
  }
}

void ItemForm::classExit() {
  std::string c = screen().span(6, 24, 26);
  if (FNLTRIM(c).empty()) c = "000";
  showClass(c);
}

void ItemForm::blankForm(int width) {
  for (int row = 6; row <= 12; ++row) put(row, 24, std::string(30, ' '));
  for (int row = 13; row <= 23; ++row)
    put(row, 24, std::string(static_cast<std::size_t>(width), ' '));
  item_form::drawSeparators(screen(), frame_.context);
  item_form::drawNotes(screen());
}

// ---------------------------------------------------------------------------
// Leaving

void ItemForm::leave() {
  index_->SKXCLOSE();
  frame_.goBack();
}

void ItemForm::securityProgram() {
  index_->SKXCLOSE();
  frame_.ctrlHome();
  // Refused (the program stack is full): the form goes on.
  frame_.guard([&] { index_->SKXOPEN(); });
}

}  // namespace korvu
