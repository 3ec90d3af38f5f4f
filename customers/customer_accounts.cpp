// Choosing, loading and saving accounts on the customer form.
#include <optional>
#include <string>

#include "customers/account_look.h"
#include "customers/customer_editor_program.h"
#include "customers/customer_form_layout.h"
#include "customers/discount_box.h"
#include "customers/opening_balance.h"
#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "name-index/account_index.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/append.h"

namespace korvu {

namespace {

using namespace cform;

// Message records.
constexpr int kConfirm = 6;
constexpr int kNameMissing = 8;
constexpr int kTooHigh = 15;
constexpr int kSaved = 42;
constexpr int kBeginningOfList = 46;
constexpr int kEndOfList = 47;

constexpr const char* kCashSaleText = "SYSXXX:Cannot Edit, Reserved for Cash Sale Entries";
constexpr const char* kAssignedText = "SYS142:Transaction complete.  Account #";

// Right-aligns the number in five columns, so 3 becomes four blanks and a 3; a number of five or
// more digits is left whole.
std::string accountText(long account) {
  std::string t = std::to_string(account);
  if (t.size() < 5) t.insert(0, 5 - t.size(), ' ');
  return t;
}

}  // namespace

long CustomerEditor::customerCount() {
  long n = 0;
  frame_.guard([&] { n = customers_->count(); });
  return n;
}

// Blanks the values of the form and the history panel (the schedule
// display beside it too).
void CustomerEditor::clearForm() {
  s_.color(7, 0);
  for (int r = kAccountRow; r <= kComments1Row; ++r) {
    s_.printAt(r, kFieldCol, std::string(kLongLastCol - kFieldCol + 1, ' '));
  }
  for (int r = kComments2Row; r <= kLastRow; ++r) {
    s_.printAt(r, kFieldCol, std::string(77 - kFieldCol + 1, ' '));
  }
  clearHistory(s_);
  // The kept values go with the screen text, or a later save could write the previous account's
  // schedule or the tail of its comment. current_ and isNew_ are left to the callers.
  vdf_ = noVolumeDiscount();
  newFinance_.reset();
  oldName_.clear();
  oldComments2_.clear();
}

void CustomerEditor::blankAccount(int width) {
  s_.color(7, 0);
  s_.printAt(kAccountRow, kFieldCol, std::string(static_cast<std::size_t>(width), ' '));
  col_ = kFieldCol;
}

void CustomerEditor::refuseCashSale() {
  showMessageText(frame_, kCashSaleText);
  blankAccount(6);
}

// The number set here is provisional, since nothing is reserved: writeAccount counts again under
// its lock and takes the real one. Going backward, the cursor lands one row above kLastRow instead
// of on the name.
void CustomerEditor::newAccount(bool forward) {
  clearForm();
  count_ = customerCount();
  current_ = count_ + 1;
  isNew_ = true;
  s_.color(7, 0);
  s_.printAt(kAccountRow, kFieldCol, kNewFile);
  s_.color(7, 0);
  s_.printAt(kFinanceRow, kFieldCol, financeWord(defaultFinance_));
  moveTo(forward ? kNameRow : kLastRow - 1, kFieldCol);
}

void CustomerEditor::accountEntry(bool forward) {
  const long n =
      static_cast<long>(basic::val(FNSCRNUM(s_, kAccountRow, kFieldCol, kAccountLastCol)));
  count_ = customerCount();
  if (n == 0) {
    // Drops the save that Enter asked for; left set, the flag would make the next load go straight
    // on to save.
    saveAfterLoad_ = false;
    return newAccount(forward);
  }
  if (n == kCashSaleAccount) {
    saveAfterLoad_ = false;
    return refuseCashSale();
  }
  const bool newShown = s_.charAt(kAccountRow, 25) == 'N';
  // With 3 customers, 4 passes only while the row still shows the N of a new account, and 5 is
  // refused either way.
  if (n > count_ + 1 || (n > count_ && !newShown)) {
    saveAfterLoad_ = false;
    MSGLINE(frame_, kTooHigh);
    clearForm();
    blankAccount(5);
    current_ = 0;
    isNew_ = false;
    return;
  }
  if (newShown && isNew_) {
    // The account row still shows the new account: carry on with it.
    moveTo(forward ? kNameRow : kLastRow - 1, kFieldCol);
    return;
  }
  // Enter leaves the cursor where it is; save() moves it once the save is done or when the name is
  // missing.
  if (!saveAfterLoad_) moveTo(forward ? kNameRow : kLastRow - 1, kFieldCol);
  load(n);
}

// Works by setting saveAfterLoad_, which load() acts on at its end. A blank row counts as 0 and is
// refused like account 1, where Tab would start a new account.
void CustomerEditor::enterOnAccountRow() {
  const long n =
      static_cast<long>(basic::val(FNSCRNUM(s_, kAccountRow, kFieldCol, kAccountLastCol)));
  if (n < 2) return refuseCashSale();
  saveAfterLoad_ = true;
  accountEntry(true);
}

// Customers begin at 2, as 1 is the cash-sale account. With nothing loaded or a new form up, PgDn
// starts at 2 and PgUp falls to 1, which is refused. A refusal returns before the form is touched,
// so the account shown stays.
void CustomerEditor::browse(int k) {
  count_ = customerCount();
  long n = 0;
  if (k == key::kPgDn) {
    n = (current_ == 0 || isNew_) ? 2 : current_ + 1;
    if (n > count_) return MSGLINE(frame_, kEndOfList);
  } else if (k == key::kPgUp) {
    n = (current_ == 0 || isNew_) ? 1 : current_ - 1;
    if (n < 2) return MSGLINE(frame_, kBeginningOfList);
  } else if (k == key::kHome) {
    n = 2;
    if (n > count_) return MSGLINE(frame_, kEndOfList);
  } else {
    n = count_;
    if (n < 2) return MSGLINE(frame_, kBeginningOfList);
  }
  blankAccount(20);
  load(n);
}

void CustomerEditor::pickList() {
  long chosen = 0;
  {
    AccountIndex index(p_.dataDir, frame_.messages(), frame_.network(), p_.sys);
    frame_.guard([&] { index.open(); });
    chosen = ACCTLOOK(frame_, index, *customers_, " ");
    frame_.guard([&] { index.close(); });
  }
  if (chosen == kCashSaleAccount) return refuseCashSale();
  // A choice below 1 leaves the form as it was.
  if (chosen < 1) return;
  blankAccount(20);
  load(chosen);
}

void CustomerEditor::load(long account) {
  // Kept before vdf_ is overwritten, to tell whether a schedule is on the screen now. It needs
  // clearing only when the new account has none; otherwise DISCBOX draws the new one there.
  const std::string previousKind = vdf_.basis;
  CUSREC c;
  frame_.guard([&] { c = CUSREC::decode(customers_->read(account)); });
  // Must come before show(), which takes the discount row from vdf_ and not from its arguments.
  frame_.guard([&] { vdf_ = VDFREC::decode(discounts_->read(account)); });
  const char flag = financeFlag(frame_, account);
  const bool schedule = vdf_.basis == "1" || vdf_.basis == "2";
  if ((previousKind == "1" || previousKind == "2") && !schedule) clearScheduleDisplay(frame_);
  current_ = account;
  isNew_ = false;
  newFinance_.reset();
  show(account, c);
  s_.color(7, 0);
  s_.printAt(kFinanceRow, kFieldCol, financeWord(flag));
  oldName_ = c.name;
  oldComments2_ = c.comments2;
  // Drawn after show(), whose 30-column Comments 2 field would otherwise overwrite the part of the
  // box on that row.
  if (schedule) DISCBOX(frame_, vdf_, false);
  if (saveAfterLoad_) save();
}

void CustomerEditor::show(long account, const CUSREC& c) {
  s_.color(7, 0);
  s_.printAt(kAccountRow, kFieldCol, accountText(account) + std::string(15, ' '));
  // Cuts or pads to the full width, so a short value also wipes what the previous account left in
  // the field.
  auto field = [&](int row, const std::string& text, std::size_t width) {
    std::string t = text.substr(0, width);
    t.resize(width, ' ');
    s_.printAt(row, kFieldCol, t);
  };
  field(kNameRow, c.name, 30);
  field(kStreetRow, c.street, 30);
  field(kCityRow, c.city, 30);
  field(kPhoneRow, c.telephone, 30);
  s_.printAt(kCreditRow, kFieldCol, creditLimitText(basic::val(c.creditLimit)));
  s_.printAt(kDiscountRow, kFieldCol, discountText(vdf_.basis, vdf_.straight));
  field(kComments1Row, c.comments1, 30);
  field(kComments2Row, c.comments2, 30);
  for (int k = 0; k < kQueryFields; ++k) {
    field(kFirstQueryRow + k, c.query[static_cast<std::size_t>(k)], 20);
  }
  showHistory(s_, c);
}

bool CustomerEditor::confirmSave() {
  std::string text;
  frame_.guard([&] { text = messageRecordText(frame_.messages(), kConfirm); });
  s_.color(15, 0);
  s_.printAt(frame_.traits.messageRow, 2, fitField(text, 50));
  p_.sound.tone(2000, 1);
  // Waits for an answer: Y, y or Enter means yes, Ins is passed over, and every other key means
  // no. The question is wiped in both cases.
  for (;;) {
    const int k = waitKey();
    if (k == key::kIns) continue;
    s_.color(7, 0);
    s_.printAt(frame_.traits.messageRow, 2, std::string(50, ' '));
    return k == 'Y' || k == 'y' || k == key::kEnter;
  }
}

// writeAccount comes only after the checks and the question, so each return before it leaves the
// customer record unwritten.
void CustomerEditor::save() {
  saveAfterLoad_ = false;
  PTRERASE(frame_, row_, kColonCol, ':');
  pointerRow_ = 0;
  reformatCredit();
  reformatDiscount();
  // Looks at the first column alone, so a name that begins with a blank counts as missing.
  if (s_.charAt(kNameRow, kFieldCol) == ' ') {
    MSGLINE(frame_, kNameMissing);
    return moveTo(kNameRow, kFieldCol);
  }
  long account =
      static_cast<long>(basic::val(FNSCRNUM(s_, kAccountRow, kFieldCol, kAccountLastCol)));
  count_ = customerCount();
  // A zero on a form not begun as new starts a new form in place of saving. On a new form it
  // stands for count + 1, and writeAccount settles the final number.
  if (account == 0) {
    if (!isNew_) return newAccount(true);
    account = count_ + 1;
  } else if (account == kCashSaleAccount) {
    return refuseCashSale();
  } else if (account > count_) {
    MSGLINE(frame_, kTooHigh);
    clearForm();
    current_ = 0;
    isNew_ = false;
    return moveTo(kStreetRow, kFieldCol);
  }
  std::optional<OpeningBalance> opening;
  // Entered before the question but posted after the write, because posting takes the number that
  // writeAccount settles.
  if (setUp_) opening = openingBalanceEntry(frame_);
  if (!confirmSave()) return;

  CUSREC form;
  form.name = FNSCRSTR(s_, kNameRow, kFieldCol, kLongLastCol);
  form.street = FNSCRSTR(s_, kStreetRow, kFieldCol, kLongLastCol);
  form.city = FNSCRSTR(s_, kCityRow, kFieldCol, kLongLastCol);
  form.telephone = FNSCRSTR(s_, kPhoneRow, kFieldCol, kLongLastCol);
  form.creditLimit = FNSCRNUM(s_, kCreditRow, kFieldCol, kNumberLastCol);
  form.comments1 = FNSCRSTR(s_, kComments1Row, kFieldCol, kLongLastCol);
  // Comments 2 is typed in its first 20 columns; the rest of the screen
  // row may be under the schedule box, so the rest comes from the record.
  std::string rest = oldComments2_.size() > 20 ? oldComments2_.substr(20) : "";
  form.comments2 = FNSCRSTR(s_, kComments2Row, kFieldCol, kShortLastCol) + rest;
  for (int k = 0; k < kQueryFields; ++k) {
    form.query[static_cast<std::size_t>(k)] =
        FNSCRSTR(s_, kFirstQueryRow + k, kFieldCol, kShortLastCol);
  }
  char flag = static_cast<char>(s_.charAt(kFinanceRow, kFieldCol));
  if (flag != 'D' && flag != 'N' && flag != 'Y') flag = defaultFinance_;
  // The first letter picks the basis: Q sets 3, P keeps the schedule already in vdf_, and anything
  // else is read as a number into straight under basis 0.
  const char kind = static_cast<char>(s_.charAt(kDiscountRow, kFieldCol));
  if (kind == 'Q') {
    vdf_.basis = "3";
  } else if (kind != 'P') {
    vdf_.basis = "0";
    vdf_.straight =
        static_cast<float>(basic::val(FNSCRNUM(s_, kDiscountRow, kFieldCol, kNumberLastCol)));
  }

  writeAccount(account, form, flag);
  if (opening) {
    CUSREC posted;
    const OpeningPosting posting =
        postOpeningBalance(frame_, *customers_, account, *opening, [&](const CUSREC& c) {
          posted = c;
          showHistory(s_, c);
        });
    finishOpeningBalance(frame_, config_, posted, *opening, posting);
    paintHistoryLabels(s_, frame_.context);
  }
  // count_ was taken again inside writeAccount, so a new account saved as 3 of 3 compares equal
  // and is announced by number.
  showSaved(account, account == count_);
  clearForm();
  current_ = 0;
  isNew_ = false;
  moveTo(kAccountRow, kFieldCol);
}

// Under lock 100: a new account takes the record count + 1 now; an
// existing one is read again and only the fields the form owns change.
// The discount and finance-charge records go at the same number, and the
// name keys follow the name (the old one from the fresh read).
void CustomerEditor::writeAccount(long& account, const CUSREC& form, char flag) {
  MessageLock lock(frame_, mesrec::kUpdateLock);
  // A new account's records stand or fall together until its name keys go
  // in: a save stopped before then cuts them back, so it leaves no account
  // that its keys do not name. (Once the keys are going in, the account
  // stays: a key left pointing past the count would name the next new
  // account.)
  std::optional<AppendsTogether> together;
  if (isNew_) {
    frame_.guard([&] {
      together.emplace(std::initializer_list<RecordFile*>{&*customers_, &*discounts_});
    });
  }
  CUSREC rec;
  std::string oldName;
  if (isNew_) {
    // Replaces the number worked out in save(): if that was 2 and another station has since taken
    // 2, the count is now 2 and this gives 3.
    account = customerCount() + 1;
    rec = CUSREC::decode({});
    rec.firstActivity = p_.clock.dateText();
  } else {
    frame_.guard([&] { rec = CUSREC::decode(customers_->read(account)); });
    oldName = rec.name;
  }
  rec.name = form.name;
  rec.street = form.street;
  rec.city = form.city;
  rec.telephone = form.telephone;
  rec.creditLimit = form.creditLimit;
  rec.comments1 = form.comments1;
  rec.comments2 = form.comments2;
  rec.query = form.query;
  frame_.guard([&] { customers_->write(account, rec.encode()); });
  frame_.guard([&] { discounts_->write(account, vdf_.encode()); });
  storeFinance(frame_, account, flag, isNew_ ? newFinance_ : std::nullopt);
  // Counted while the lock still holds, so a customer added by another station afterwards does not
  // upset the comparison in save().
  count_ = customerCount();
  {
    AccountIndex index(p_.dataDir, frame_.messages(), frame_.network(), p_.sys);
    frame_.guard([&] { index.open(); });
    // After the open and before the first key: a failed open still cuts back both new records,
    // while a failure among the keys leaves them in place.
    if (together) together->done();
    saveCustomerKeys(frame_, index, oldName, rec.name, account);
    frame_.guard([&] { index.close(); });
  }
  lock.release();
}

void CustomerEditor::showSaved(long account, bool last) {
  // Only the account at the end of the file is announced by number.
  if (!last) return MSGLINE(frame_, kSaved);
  const int row = frame_.traits.messageRow;
  s_.color(15, 0);
  s_.printAt(row, 2, kAssignedText);
  s_.color(frame_.context.screenColor(), 0);
  s_.print(std::to_string(account));
  s_.color(15, 0);
  s_.print(" assigned.");
  p_.sound.tone(82, 1);
}

}  // namespace korvu
