/*
 * Shows a box of ten accounts over the current screen and returns the number the operator picks,
 * naming an account first if it has no name yet. ACCTMENU builds an AccountMenu, whose run() opens
 * the files, paints a page and passes each key to onKey() until that yields a result. start_ is
 * the record on the first line and row_ the screen row of the bar; paging changes start_ and
 * paints again from the files. The screen itself holds the line texts, and the bar, the blank test
 * and the choice read them back from there.
 */
#include "account-select/account_menu.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account-select/menu_frame.h"
#include "account-select/menu_list.h"
#include "account-select/menu_pages.h"
#include "account-select/name_entry.h"
#include "frame/clock_line.h"
#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "name-index/account_index.h"
#include "name-index/pick_list.h"
#include "platform/basic_numbers.h"
#include "platform/fixed_text.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/chart.h"
#include "records/supplier.h"

namespace korvu {

namespace {

using account_select::ListKind;

// Where the box is.
constexpr int kSaveTop = 4;
constexpr int kTop = 5;
constexpr int kLeft = 24;
constexpr int kBottom = 23;
constexpr int kRight = 57;
constexpr int kTexts = 14;
// Rows 10 to 19 are the ten account lines that showPage() fills, so its count of ten and these two
// rows must change together.
constexpr int kFirstRow = 10;
constexpr int kLastRow = 19;
constexpr int kNumberCol = 28;  // the line text spans columns 28 to 52
// Columns 28 to 31 hold the number and columns 33 to 52 the name, 20 characters.
constexpr int kNameCol = 33;
constexpr int kLineLastCol = 52;
constexpr int kBoxColour = 7;

constexpr const char* kLedgerTitle = "G/L Account Selection Menu";
constexpr const char* kVendorTitle = "Vendor Account Selection Menu";
constexpr const char* kConsignorTitle = "Consigner Acct Selection Menu";
constexpr const char* kVendorHeading = "   Acct/Vendor Account Name";
constexpr const char* kConsignorHeading = "   Acct/Consignor Acct Name";
constexpr const char* kTakenText = "SYSXXX:Account Named at Another Station";

class AccountMenu {
 public:
  AccountMenu(Frame& frame, DayWatch& watch, const AccountMenuCall& call)
      : frame_(frame),
        p_(frame.platform),
        s_(frame.platform.screen),
        watch_(watch),
        call_(call),
        switchable_(call.mode == acctmenu::kSwitchable),
        trap_(frame, kBoxTrap),
        saved_(s_, frame.context.monochrome(), kSaveTop, kLeft, kBottom, kRight),
        // The trap's waits run the box's clock line.
        idle_(frame, [this] { clockLine(); }) {
    // A mode other than ledger or consignors opens on vendors, so the switchable menu starts there
    // too.
    kind_ = call.mode == acctmenu::kLedger       ? ListKind::Ledger
            : call.mode == acctmenu::kConsignors ? ListKind::Consignors
                                                 : ListKind::Vendors;
  }
  // idle_ holds a callback bound to this object; a copy's callback would still run on the
  // original.
  AccountMenu(const AccountMenu&) = delete;
  AccountMenu& operator=(const AccountMenu&) = delete;

  AccountMenuResult run() {
    openFiles();
    // The files must be open by now, because the opening page depends on the number of accounts.
    start_ = account_select::openingStart(kind_, call_.start, count());
    showPage(kFirstRow, false);
    for (;;) {
      const int k = p_.keyboard.wait([this] { clockLine(); });
      // The message line is blanked before the key acts, so a message stays up until the next key
      // and one raised by this key is not wiped.
      s_.color(7, 0);
      s_.printAt(25, 1, std::string(59, ' '));
      if (const std::optional<AccountMenuResult> done = onKey(k)) return *done;
    }
  }

 private:
  // --- Files ---------------------------------------------------------------

  void openFiles() {
    frame_.guard([&] { chart_.emplace(p_.data(kChartFile), COAREC::kLength, OpenMode::Random); });
    if (kind_ != ListKind::Ledger) openSuppliers();
  }

  void openSuppliers() {
    // The old list is closed before the other is opened, since switchList() comes through here
    // with a file still open.
    suppliers_.reset();
    const char* name = kind_ == ListKind::Consignors ? kConsignorFile : kVendorFile;
    frame_.guard([&] { suppliers_.emplace(p_.data(name), SUPREC::kLength, OpenMode::Random); });
  }

  void closeFiles() {
    chart_.reset();
    suppliers_.reset();
  }

  long count() {
    // Stays 0 for the ledger, which has no supplier file open.
    long n = 0;
    if (suppliers_) frame_.guard([&] { n = suppliers_->count(); });
    return n;
  }

  // --- The page ------------------------------------------------------------

  void clockLine() {
    // The flags are kept from each clock update, because the result hands them to the caller.
    flags_ = CLOCKLINE(p_, frame_.context.screenColor(), frame_.context.locktext, watch_);
  }

  std::string lineOf(long record, long n) {
    if (kind_ == ListKind::Ledger) {
      COAREC name;
      frame_.guard([&] { name = readChartRecord(*chart_, record); });
      return account_select::ledgerLine(record, name.name);
    }
    // A record past the end is not read; its line is made from an empty name. n is counted once
    // per page, so all ten lines go by the same end.
    if (record > n) return account_select::supplierLine(record, n, "");
    SUPREC account;
    frame_.guard([&] { account = SUPREC::decode(suppliers_->read(record)); });
    return account_select::supplierLine(record, n, account.name);
  }

  // `quiet`: no tone (every page but the first).
  void showPage(int highlight, bool quiet = true) {
    const bool ledger = kind_ == ListKind::Ledger;
    const long n = count();
    // Sixteen texts: 0 is the title, 1 the heading, 3 to 12 the account lines, 14 and 15 the key
    // help. 2 and 13 stay empty.
    std::vector<std::string> texts(kTexts + 2);
    texts[0] = ledger                          ? kLedgerTitle
               : kind_ == ListKind::Consignors ? kConsignorTitle
                                               : kVendorTitle;
    texts[1] = ledger                          ? account_select::ledgerHeading(start_)
               : kind_ == ListKind::Consignors ? kConsignorHeading
                                               : kVendorHeading;
    for (int i = 0; i < 10; ++i) texts[static_cast<std::size_t>(3 + i)] = lineOf(start_ + i, n);
    // In code page 437 0x18 and 0x19 draw the up and down arrows, 0x1A and 0x1B below the right
    // and left ones.
    texts[14] = std::string(" ") + "\x18\x19" + "=Select     PgUp/PgDn=Scroll";
    texts[15] = ledger        ? std::string(" Esc=Quit      ") + "\x1A\x1B" + "=Change ranges"
                : switchable_ ? " Esc=Quit    V/C=Change Ven/Con "
                              : " Esc=Quit                       ";
    MENULIST(s_, p_.sound, kBoxColour, kTop, kLeft, kTexts, texts, quiet);
    // Never on a blank line (the rows past the end of a short list).
    row_ = highlight;
    while (row_ > kFirstRow && isBlankRow(row_)) --row_;
    // MENULIST has just drawn the lines without a bar, so only the new row needs marking.
    mark(row_, true);
  }

  // Looks at what is on the screen, so it is valid only once the page has been drawn.
  bool isBlankRow(int row) const { return FNLTRIM(s_.span(row, kNumberCol, kLineLastCol)).empty(); }

  void mark(int row, bool on) {
    // The text is read back and printed in the other colours, so moving the bar needs no file
    // access.
    const std::string text = s_.span(row, kNumberCol, kLineLastCol);
    if (on) {
      s_.color(15, 0);
    } else {
      s_.color(0, kBoxColour);
    }
    s_.printAt(row, kNumberCol, text);
  }

  void moveTo(int row) {
    mark(row_, false);
    row_ = row;
    mark(row_, true);
  }

  void newStart(long start, int highlight = kFirstRow) {
    start_ = start;
    showPage(highlight);
  }

  // --- Keys ----------------------------------------------------------------

  std::optional<AccountMenuResult> onKey(int k) {
    const bool ledger = kind_ == ListKind::Ledger;
    switch (k) {
      case key::kUp:
        if (row_ > kFirstRow) {
          moveTo(row_ - 1);
        } else {
          // Up from the top line shows the page before with the bar at the bottom; showPage()
          // moves it up if that row is blank.
          newStart(account_select::pageUpStart(kind_, start_, count()), kLastRow);
        }
        return std::nullopt;
      case key::kDown:
        down();
        return std::nullopt;
      case key::kPgUp:
        newStart(account_select::pageUpStart(kind_, start_, count()));
        return std::nullopt;
      case key::kPgDn:
        newStart(account_select::pageDownStart(kind_, start_, count()));
        return std::nullopt;
      case key::kTab:
      case key::kRight:
        if (ledger) {
          newStart(account_select::nextRangeStart(start_));
        } else {
          down();
        }
        return std::nullopt;
      case key::kShiftTab:
      case key::kLeft:
        if (ledger) {
          newStart(account_select::previousRangeStart(start_));
        } else {
          down();
        }
        return std::nullopt;
      case 'V':
      case 'v':
      case 'C':
      case 'c':
        switchList(k == 'V' || k == 'v' ? ListKind::Vendors : ListKind::Consignors);
        return std::nullopt;
      case key::kEnter:
        return choose();
      case key::kEsc:
      case key::kF10:
        return leave();
      // Ins makes no tone: it only changes the keyboard's insert state, which name() looks at when
      // typing starts.
      case key::kIns:
        return std::nullopt;
      default:
        p_.sound.tone(500, 1);
        return std::nullopt;
    }
  }

  void down() {
    const bool lastRow = row_ == kLastRow;
    // In the supplier lists a blank next row counts as the end of the page. With three vendors
    // from record 1 the bar stops on row 12, and Down there asks for the next page instead of
    // moving to row 13. The ledger goes by the last row alone.
    if (!lastRow && !(kind_ != ListKind::Ledger && isBlankRow(row_ + 1))) {
      moveTo(row_ + 1);
      return;
    }
    newStart(account_select::pageDownStart(kind_, start_, count()));
  }

  void switchList(ListKind to) {
    // The low tone refuses the switch: the ledger has no other list, and the caller must have
    // asked for the switchable mode.
    if (kind_ == ListKind::Ledger || !switchable_) {
      p_.sound.tone(500, 1);
      return;
    }
    p_.sound.tone(2000, 1);
    // openSuppliers() picks the file by kind_, so the kind changes first. The new list starts at
    // record 1, as the old start may lie past its end.
    kind_ = to;
    openSuppliers();
    newStart(1);
  }

  // --- Choosing and naming -------------------------------------------------

  int list() const {
    // Tells the caller which list the number belongs to, which after V or C need not be the one it
    // opened with.
    return kind_ == ListKind::Ledger       ? acctmenu::kLedger
           : kind_ == ListKind::Consignors ? acctmenu::kConsignors
                                           : acctmenu::kVendors;
  }

  std::optional<AccountMenuResult> choose() {
    if (isBlankRow(row_)) {
      p_.sound.tone(500, 1);
      return std::nullopt;
    }
    // The number is taken from the four columns of the line as shown, not worked out from start_
    // and row_.
    long number = static_cast<long>(basic::val(s_.span(row_, kNumberCol, kNumberCol + 3)));
    if (s_.span(row_, kNameCol, kLineLastCol) == kNotAssigned) {
      const std::optional<long> named = name(number);
      // Another station was quicker; the menu stays open on the page shown again.
      if (!named) return std::nullopt;
      number = *named;
    }
    // The screen under the box comes back before the number is printed; the other way round, a
    // field lying under the box would get its old text again.
    saved_.restore();
    closeFiles();
    s_.color(7, 0);
    s_.printAt(call_.row, call_.col + 1, account_select::fourDigits(number + 10000) + "  ");
    return AccountMenuResult{true, number, flags_, list()};
  }

  AccountMenuResult leave() {
    saved_.restore();
    closeFiles();
    return AccountMenuResult{false, 0, flags_, list()};
  }

  // The number the line is chosen with after naming (the shown one, or the
  // vendor's new number); nothing when the account was named meanwhile at
  // another station (the page is shown again).
  std::optional<long> name(long shown) {
    NameEntry entry(s_, p_.sound, row_);
    NameEntry::Outcome outcome = NameEntry::Outcome::Typing;
    // A key loop of its own: until naming is finished, keys go to the entry and not to onKey(), so
    // V or C is just a letter here.
    while (outcome == NameEntry::Outcome::Typing) {
      const int k = p_.keyboard.wait([this] { clockLine(); });
      s_.color(7, 0);
      s_.printAt(25, 1, std::string(59, ' '));
      // Insert as the keyboard has it now (Ins may have come just before).
      flags_ = p_.keyboard.flags();
      outcome = entry.key(k, p_.keyboard.insertOn());
    }
    const std::string& text = entry.text();
    // Leaving the entry, or finishing it with blanks, writes nothing; the account is still chosen,
    // unnamed, under the number shown.
    if (outcome == NameEntry::Outcome::Leave || FNLTRIM(text).empty()) return shown;
    if (kind_ == ListKind::Ledger) return nameAccount(shown, text);
    // A supplier is appended as a new record, so its number may differ from the one on the line.
    return nameSupplier(text);
  }

  std::optional<long> nameAccount(long account, const std::string& text) {
    // Accounts go in tens from 1000: 1000 / 10 - 99 is record 1, 1100 is record 11 and 1190 is
    // record 20, so the checking range is 1100 to 1190.
    const long record = account / 10 - 99;
    const bool checking = record >= 11 && record <= 20;
    // "CHECKING / " takes 11 characters, so 9 of the typed name fill the 20 of the name column.
    const std::string name = checking ? "CHECKING / " + text.substr(0, 9) : text;
    bool taken = false;
    {
      MessageLock lock(frame_, mesrec::kUpdateLock);
      // The record is read again under the lock, because the page may be older than another
      // station's change. Testing and writing within one lock keeps two stations from both naming
      // the account.
      COAREC now;
      frame_.guard([&] { now = readChartRecord(*chart_, record); });
      taken = now.isAssigned();
      if (!taken) frame_.guard([&] { chart_->write(record, COAREC{name}.encode()); });
      lock.release();
    }
    if (!taken) return account;
    showMessageText(frame_, kTakenText);
    // Painting the page again, with the bar where it was, shows the name the other station gave.
    showPage(row_);
    return std::nullopt;
  }

  long nameSupplier(const std::string& text) {
    SUPREC account;
    // The record is filled with blanks before the name and the date of first activity are set.
    account.raw.fill(' ');
    account.name = text;
    account.firstActivity = p_.clock.dateText();
    long number = 0;
    frame_.guard([&] {
      number = appendSupplier(*suppliers_, frame_.messages(), frame_.network(), account);
    });
    // The index entry needs the record number, which is known only after the append.
    indexName(account.name, number);
    return number;
  }

  // The new account's name keys, as its editor keeps them: the 30-character
  // name upper-cased (type 3 vendor, 4 consignor), and the same followed by
  // "V" or "P" (type 6), so it can be found by name at once.
  void indexName(const std::string& name, long number) {
    const bool consignor = kind_ == ListKind::Consignors;
    AccountIndex index(p_.dataDir, frame_.messages(), frame_.network());
    frame_.guard([&] { index.open(); });
    moveSupplierKeys(frame_, index, consignor ? keytype::kConsignor : keytype::kVendor,
                     consignor ? 'P' : 'V', "", fitField(name, 30), number);
    frame_.guard([&] { index.close(); });
  }

  Frame& frame_;
  Platform& p_;
  Screen& s_;
  DayWatch& watch_;
  const AccountMenuCall call_;
  const bool switchable_;
  // Members are destroyed in reverse order: the idle callback goes first, then the saved screen,
  // then the trap.
  TrapVariant trap_;
  MenuFrame saved_;
  ScopedIdle idle_;
  ListKind kind_ = ListKind::Ledger;
  // Optional, so that reset() can close the file before this object ends.
  std::optional<RecordFile> chart_;      // channel 50
  std::optional<RecordFile> suppliers_;  // channel 51: vendors or consignors
  long start_ = 1;
  // A screen row, not a record: the record under the bar is start_ + row_ - kFirstRow, so start 11
  // and row 12 mean record 13.
  int row_ = kFirstRow;
  std::uint8_t flags_ = 0;
};

}  // namespace

AccountMenuResult ACCTMENU(Frame& frame, DayWatch& watch, const AccountMenuCall& call) {
  AccountMenu box(frame, watch, call);
  return box.run();
}

}  // namespace korvu
