/*
 * Asks for a consignor number and whether to show profit, then prints that consignor's items with
 * their sales and cost. entry() repeats until a number is accepted or the prompt is left, and the
 * report is opened only after that. HistoryPrint then walks the item file once, printing in record
 * order and adding up the sold lines for the totals at the end. The page count is kept in the
 * AccountReport, which headingBlock() and room() both move.
 */
#include "account-lists/consignor_history.h"

#include <optional>
#include <string>

#include "account-lists/account_report.h"
#include "account-lists/consignor_items.h"
#include "account-lists/number_prompt.h"
#include "frame/frame.h"
#include "frame/message_line.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/inventory_item.h"
#include "records/supplier.h"

namespace korvu {

namespace {

constexpr NumberPromptLayout kPrompt{21, 27, "Enter Consignor No.   ", 48, 26, 50};
constexpr int kProfitRow = 22;
constexpr int kAnswerCol = 49;
constexpr int kPaperBlankWidth = 35;
constexpr int kTone = 2000;
constexpr int kPageLines = 56;
constexpr const char* kAmountMask = "$###,###.##";
// Both status texts are compared whole, so the trailing blank here matters.
constexpr const char* kInStock = "Inventory ";
constexpr const char* kSold = "** SOLD **";
constexpr const char* kColumnHeads = "Itm #  Item Key       -Qty-  Total Sales   Total Cost  ";

struct Request {
  // The number picks the record, while the typed text is kept as entered for the heading.
  long number = 0;
  std::string typed;
  std::string name;
  bool profit = false;
};

// Gives exactly width characters: longer text is cut, shorter text is filled with blanks.
std::string padded(std::string_view t, std::size_t width) {
  std::string f(t.substr(0, width));
  f.resize(width, ' ');
  return f;
}

std::string amount(double v) {
  return basic::printUsing(kAmountMask, v);
}

// "Show Profit? [Y/N]": Y, y or Enter turn the profit column on.
bool askProfit(Frame& frame, CoveredCells& covered) {
  Platform& p = frame.platform;
  Screen& s = p.screen;
  // Saved only once: after a refused number the question is asked again, and a second save would
  // take the old question for the screen beneath it.
  if (!covered.saved()) covered.save(s, kProfitRow, kPrompt.escCol, kPaperBlankWidth);
  s.color(frame.context.screenColor(), 0);
  s.printAt(kProfitRow, kPrompt.col, "Show Profit? ");
  s.color(15, 0);
  s.print("[Y/N]");
  p.sound.tone(kTone, 1);
  PTRERASE(frame, kPrompt.row, kPrompt.pointerCol);
  PTRMARK(frame, kProfitRow, kPrompt.pointerCol);
  s.locate(kProfitRow, kAnswerCol);
  s.setCursorVisible(true);
  const int k = waitFormKey(frame);
  s.setCursorVisible(false);
  // Any other key returned by waitFormKey counts as N.
  const bool yes = k == 'Y' || k == 'y' || k == key::kEnter;
  s.color(7, 0);
  s.printAt(kProfitRow, kAnswerCol, yes ? "Y" : "N");
  PTRERASE(frame, kProfitRow, kPrompt.pointerCol);
  return yes;
}

// The prompt rows as they were before, once the report is on paper.
struct PromptRows {
  explicit PromptRows(Frame& frame) : prompt(frame, kPrompt) {}
  void clear(Screen& s) {
    prompt.clear();
    question.restore(s);
  }
  NumberPrompt prompt;
  CoveredCells question;
};

std::optional<Request> entry(Frame& frame, PromptRows& rows, const RecordFile& consignors,
                             long count) {
  NumberPrompt& prompt = rows.prompt;
  prompt.show();
  for (;;) {
    const std::optional<std::string> t = prompt.type();
    if (!t) {
      // A question left from a refused number goes with the prompt.
      rows.question.restore(frame.platform.screen);
      return std::nullopt;
    }
    Request r;
    // The question comes before the number is checked, so a refused number means answering it
    // again.
    r.profit = askProfit(frame, rows.question);
    r.number = basic::recordNumberOf(basic::val(*t));
    // Zero means accepted; any other value is handed to refuse() and the loop goes back to typing.
    if (const int refusal = accountNumberRefusal(r.number, count)) {
      prompt.refuse(refusal);
      continue;
    }
    r.typed = *t;
    // Read only once the number is accepted, because it is used directly as the record number.
    frame.guard([&] { r.name = SUPREC::decode(consignors.read(r.number)).name; });
    return r;
  }
}

// Holds the running totals, so one object serves one run. The request is kept by reference and
// must outlive it.
class HistoryPrint {
 public:
  HistoryPrint(Frame& frame, AccountReport& report, const Request& r)
      : frame_(frame), out_(report), r_(r) {}

  // Each read under the trap; the lines go out through the report.
  void run(const RecordFile& items, const RecordFile& keys) {
    headingBlock();
    long count = 0;
    frame_.guard([&] { count = items.count(); });
    for (long n = 1; n <= count; ++n) {
      INVREC item;
      frame_.guard([&] { item = INVREC::decode(items.read(n)); });
      if (!isConsignedBy(item, r_.number)) continue;
      // The two tests can both hold: an item marked sold with a sold quantity of 0 gets both
      // lines. An item still marked as inventory gets only the in-stock line even if some units
      // were sold, and only sold lines feed the totals.
      const bool inStock = item.sold == 0 || item.status == kInStock;
      const bool sold = item.status == kSold;
      if (!inStock && !sold) continue;
      std::string key;
      // Fetched only for items that will print, and before their line goes out, so a repeated read
      // prints nothing twice.
      frame_.guard([&] { key = itemStockKey(keys, n); });
      if (inStock) inStockLine(n, key);
      if (sold) soldLine(n, key, item);
    }
    totals();
  }

 private:
  void headingBlock() {
    out_.put(" ");
    out_.put("Consignor  #" + r_.typed + padded(r_.name, 30));
    out_.put(" ");
    if (r_.profit) {
      out_.put(std::string(kColumnHeads) + "     Profit");
      out_.put(" ");
    } else {
      out_.put(std::string(kColumnHeads) + " ");
    }
    // Added to the count, not set, so on the first page it builds on what the report already
    // holds; room() zeroes the count before later headings.
    out_.lines += 5;
  }

  // Before each item line: from line 56 on, a new page.
  void room() {
    // After a page change the count is 5 and each line takes 2, so 26 item lines fit (5 + 52 = 57)
    // before the next change. On the screen the heading is repeated without a form feed.
    if (out_.lines >= kPageLines) {
      out_.lines = 0;
      if (!out_.onScreen()) out_.text("\f");
      headingBlock();
    }
    // Two, for the item line and the blank line that follows it.
    out_.lines += 2;
  }

  void inStockLine(long n, const std::string& key) {
    room();
    out_.put(basic::printUsing("#####", static_cast<double>(n)) + " " + key + "  In Stock");
    out_.put("  ");
  }

  void soldLine(long n, const std::string& key, const INVREC& item) {
    room();
    std::string line = basic::printUsing("#####", static_cast<double>(n)) + "  " + key + " " +
                       basic::printUsing("#####", item.sold) + "  " + amount(item.amountSold) +
                       "  " + amount(item.costOfSales) + "  ";
    if (r_.profit) line += amount(item.amountSold - item.costOfSales) + "  ";
    out_.put(line);
    out_.put("  ");
    // Profit is summed even when its column is off; totals() prints it only on request.
    sales_ += item.amountSold;
    cost_ += item.costOfSales;
    profit_ += item.amountSold - item.costOfSales;
  }

  // The totals line is left open: the report end's first line ends it.
  void totals() {
    // The totals do not go through room(), so they follow the last item without a page change.
    out_.put(std::string("                             ===========  ===========  ") +
             (r_.profit ? "===========" : ""));
    std::string line =
        "                     TOTALS  " + amount(sales_) + "  " + amount(cost_) + "  ";
    if (r_.profit) line += amount(profit_);
    out_.text(line);
  }

  Frame& frame_;
  AccountReport& out_;
  const Request& r_;
  double sales_ = 0;
  double cost_ = 0;
  double profit_ = 0;
};

}  // namespace

// Returns false when the prompt is left or the report cannot be opened, true once the report has
// ended.
bool consignorHistory(Frame& frame, AccountReport& report, const RecordFile& consignors,
                      const RecordFile& items, const RecordFile& stockKeys) {
  Platform& p = frame.platform;
  long count = 0;
  frame.guard([&] { count = consignors.count(); });
  PromptRows rows(frame);
  const std::optional<Request> r = entry(frame, rows, consignors, count);
  if (!r) return false;
  if (!report.open()) {
    rows.clear(p.screen);
    return false;
  }
  report.heading(kConsignorHistoryTitle);
  HistoryPrint(frame, report, *r).run(items, stockKeys);
  // On the screen the report is showing, and putting the old cells back would write over it.
  if (!report.onScreen()) rows.clear(p.screen);
  report.end();
  return true;
}

}  // namespace korvu
