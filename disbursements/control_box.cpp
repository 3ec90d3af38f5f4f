/*
 * Lets the clerk pick one open payables item of a single payee from a paged list drawn over the
 * current screen. run() saves the screen, has buildIndex() scan the payables file unless that was
 * done before, and filters the index down to the payee's control numbers. draw() reads the records
 * of the shown page and paints them, and the key loop moves a bar or changes the page. The painted
 * screen doubles as state: the bar, the end of the list and the chosen number are read back from
 * it.
 */
#include "disbursements/control_box.h"

#include <algorithm>

#include "account-select/menu_frame.h"
#include "account-select/menu_list.h"
#include "cash-journal/journal_screen.h"
#include "frame/message_file.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "records/date_key.h"
#include "records/payables.h"
#include "records/supplier.h"

namespace korvu {

namespace {

constexpr std::size_t kIndexLimit = 1000;
constexpr int kPage = 10;
constexpr int kFirstRow = 10;
constexpr int kLastRow = 19;

// Gives both kinds of payee one signed number, so the index needs no letter: "V0012" becomes 12
// and "P0012" becomes -12. An empty key gives 0.
long payeeNumber(const std::string& key) {
  const long n = static_cast<long>(basic::val(key.size() > 1 ? key.substr(1, 4) : ""));
  return !key.empty() && key[0] == 'V' ? n : -n;
}

std::string fiveDigits(long n) {
  std::string t = std::to_string(n);
  return std::string(t.size() < 5 ? 5 - t.size() : 0, '0') + t;
}

}  // namespace

void ControlNumberBox::buildIndex(ControlBoxFiles f) {
  if (built_) return;
  long count = 0, start = 0;
  {
    // The lock lasts for this block only; the longer scan below runs without it.
    RecordLock lock(f.messages, mesrec::kUpdateLock, f.network);
    count = f.payables.count();
    start = static_cast<long>(basic::val(APFHEAD::decode(f.payables.read(1)).scanStart));
  }
  start = std::clamp(start, 2L, count + 1);
  for (long n = start; n <= count && index_.size() < kIndexLimit; ++n) {
    const APFREC item = APFREC::decode(f.payables.read(n));
    // A zero amount due counts as paid. Such records take no place in the index, so the limit
    // counts open items and not records scanned.
    if (basic::val(item.amountDue) == 0) continue;
    index_.emplace_back(n, payeeNumber(item.payee));
  }
  built_ = true;
}

bool ControlNumberBox::run(Screen& s, Sound& sound, ControlBoxFiles f, const std::string& payeeKey,
                           const std::string& today, int row, int col,
                           const std::function<int()>& waitKey) {
  MenuFrame saved(s, false, 4, 24, 23, 57);
  buildIndex(f);
  const long payee = payeeNumber(payeeKey);
  std::vector<long> list;
  for (const auto& [control, owner] : index_)
    if (owner == payee) list.push_back(control);
  const long abs = payee < 0 ? -payee : payee;
  std::string name;
  if (abs > 0) name = SUPREC::decode((payee > 0 ? f.vendors : f.consignors).read(abs)).name;
  const int todayKey = DATESERIAL(today);
  const long listCount = static_cast<long>(list.size());
  long pageStart = 1;
  int bar = kFirstRow;

  auto draw = [&] {
    std::vector<std::string> texts{"Control Number Selection Menu", " " + FNUCASE(name), ""};
    std::vector<double> amounts;
    for (long i = pageStart; i < pageStart + kPage; ++i) {
      if (i > listCount) {
        // A short page is filled up to ten rows, so the footer keeps its place and amounts[i]
        // belongs to row 10 + i.
        texts.emplace_back("");
        amounts.push_back(0);
        continue;
      }
      const long control = list[static_cast<std::size_t>(i - 1)];
      const APFREC item = APFREC::decode(f.payables.read(control));
      // The discount still holds on its last day: June 20 against a discount date of June 20 shows
      // the discount, against June 19 the due date and full amount.
      const bool discount =
          DATESERIAL(item.discountDate) != 0 && todayKey <= DATESERIAL(item.discountDate);
      texts.push_back(" " + fiveDigits(control) + "  " +
                      (discount ? item.discountDate : item.dueDate));
      amounts.push_back(basic::val(discount ? item.discountAmount : item.amountDue));
    }
    texts.emplace_back("");
    texts.push_back(std::string(1, static_cast<char>(24)) + " " +
                    std::string(1, static_cast<char>(25)) + "=Select     PgUp/PgDn=Scroll");
    texts.emplace_back(" Esc=Quit      ");
    MENULIST(s, sound, 7, 5, 24, 14, texts, true);
    for (std::size_t i = 0; i < amounts.size(); ++i) {
      if (amounts[i] == 0) continue;
      s.color(0, 7);
      putText(s, kFirstRow + static_cast<int>(i), 45, basic::printUsing("$###,###.##", amounts[i]));
    }
    bar = kFirstRow;
    // The bar is the row's own text rewritten in other colours, so the amounts must be on the
    // screen before this.
    const std::string line = FNSCRSTR(s, bar, 25, 56);
    s.color(15, 0);
    putText(s, bar, 25, line);
  };
  auto moveBar = [&](int to) {
    const std::string old = FNSCRSTR(s, bar, 25, 56);
    s.color(0, 7);
    putText(s, bar, 25, old);
    bar = to;
    const std::string now = FNSCRSTR(s, bar, 25, 56);
    s.color(15, 0);
    putText(s, bar, 25, now);
  };
  auto nextPage = [&] {
    pageStart += kPage;
    if (pageStart > listCount) pageStart = 1;
    draw();
  };
  auto previousPage = [&] {
    // With 23 items, going back from the first page starts at 14, then 4, then 1.
    pageStart =
        pageStart == 1 ? std::max(1L, listCount + 1 - kPage) : std::max(1L, pageStart - kPage);
    draw();
  };
  draw();
  for (;;) {
    const int k = waitKey();
    switch (k) {
      case key::kEnter: {
        // The row starts with a blank in column 25, so the five digits stand in 26 to 30. They
        // must be read before restore() takes the box off the screen.
        const std::string digits = FNSCRSTR(s, bar, 26, 30);
        saved.restore();
        s.color(0, 0);
        putText(s, row, col + 1, digits + " ");
        return true;
      }
      case key::kEsc:
      case key::kF10:
        saved.restore();
        return false;
      case key::kDown:
      case key::kTab:
      case key::kRight:
      case key::kShiftTab:
      case key::kLeft:
        // The dates begin in column 33, so blanks there mean that no item follows on this page.
        if (bar == kLastRow || FNLTRIM(FNSCRSTR(s, bar + 1, 33, 52)).empty()) {
          nextPage();
        } else {
          moveBar(bar + 1);
        }
        break;
      case key::kUp:
        if (bar == kFirstRow) {
          previousPage();
        } else {
          moveBar(bar - 1);
        }
        break;
      case key::kPgDn:
        nextPage();
        break;
      case key::kPgUp:
        previousPage();
        break;
      case key::kHome:
        pageStart = 1;
        draw();
        break;
      case key::kIns:
        break;
      default:
        sound.tone(500, 0.5);
        break;
    }
  }
}

}  // namespace korvu
