/*
 * Prints an item report from records fetched one at a time, either line by line on the screen or
 * in blocks for paper. print() chooses a layout; the layout sets its title and headings, prints
 * the first page header, then prints each item, adds it to the totals, counts lines and polls for
 * Esc. run_ gathers the figures of the current group and the sum fields those of the whole report;
 * a layout that ends in summary() must move the first into the second before calling it. Page
 * number and centred titles are not reset, so one object serves one report.
 */
#include "inventory-reports/item_layouts.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/text_functions.h"
#include "inventory-reports/report_texts.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/supplier.h"

namespace korvu {

namespace {

constexpr int kWidth = 79;
// A break comes only once the count has passed this value, so 46 counted lines fit a page.
constexpr int kPageLines = 45;
constexpr int kTone = 2000;
constexpr int kWaitMessage = 28;
// The masks each report line uses, read once.
const basic::UsingMask kItemsMask(
    "##### \\            \\\\ \\ \\                     \\ #####.### ");
// A pair of backslashes marks a text field as wide as the marks and the blanks between them. In
// the mask above, the key field touches the class field, so key 5 in class 200 prints as 5200.
const basic::UsingMask kOnOrderMask(
    "##### \\            \\ \\    \\ \\                     \\ #####.## #####.## ######.##");
const basic::UsingMask kTwoAmounts("###,###.## ###,###.##");
const basic::UsingMask kCommas10Places2("######,###.##");
const basic::UsingMask kCommas7Places2("###,###.##");
const basic::UsingMask kCommas9Places2("#,###,###.##");
const basic::UsingMask kDigits5("#####");
const basic::UsingMask kDigits5Places1("#####.#");
const basic::UsingMask kDigits5Places2("#####.##");
const basic::UsingMask kDigits5Places4("#####.####");
const basic::UsingMask kDigits6Places2("######.##");
const basic::UsingMask kDigits6Places3("######.###");
const basic::UsingMask kDigits7("#######");
const basic::UsingMask kDigits7Places2("#######.##");
const basic::UsingMask kDigits7Places3("#######.###");
const basic::UsingMask kDigits8Places3("########.###");

constexpr const char* kTerminated = "REPORT TERMINATED AT OPERATOR'S REQUEST ----------------";
// On paper the lines gathered are written once they reach this size (and
// at the end of the report).
constexpr std::size_t kPaperBlock = 64 * 1024;

std::string using1(const basic::UsingMask& mask, double v) {
  return mask.format(v);
}

std::string_view leftTrimmed(std::string_view t) {
  const std::size_t first = t.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : t.substr(first);
}

std::string rightIn(std::string_view t, std::size_t w) {
  std::string s(t);
  if (s.size() >= w) return s.substr(s.size() - w);
  return std::string(w - s.size(), ' ') + s;
}

}  // namespace

// The tests run in order and a later match replaces an earlier one. A matrix pointer therefore
// overrides the perpetual, service and unique texts, but a number above the limit with no cost
// ends as a rental item even with a pointer set. With limit 1000, number 5 at cost 0 is a service
// item, or stays perpetual when its supplier type is 2.
std::string detailTypeText(long n, const INVREC& it, double cost, long limit) {
  std::string t = n <= limit ? "Perpetual Item" : "Unique Item";
  if (n <= limit && cost > 0) t = "Perpetual Item";
  if (n <= limit && it.supplierType != "2" && cost == 0) t = "Service Item";
  if (n > limit && cost > 0) t = "Unique Item";
  if (it.matrixPointer > 0) t = "Matrix Item";
  if (n > limit && cost == 0) t = "Rental Item";
  return t;
}

// Up to the limit the stock decides, zero or less being a back order, but a costless item not of
// supplier type 2 is a service whatever its stock. Above the limit the record's own status is
// used. Trailing blanks go first so that the text ends at the right edge: "Inventory " becomes "
// Inventory".
std::string detailStatusText(long n, const INVREC& it, double cost, long limit) {
  std::string t;
  if (n <= limit && it.onHand > 0) t = "Inventory ";
  if (n <= limit && it.onHand <= 0) t = "Back Order";
  if (n <= limit && it.supplierType != "2" && cost == 0) t = "Service ";
  if (n > limit) t = it.status;
  return rightIn(FNRTRIM(t), 10);
}

ItemReportPrinter::ItemReportPrinter(Frame& frame, OutputChannel& out, const CNFREC& config,
                                     ReportFiles& files, Setup setup)
    : frame_(frame), out_(out), config_(config), files_(files), setup_(setup) {
  limit_ = config.perpetualLimit();
}

// A line is gathered and written as one statement: TAB pads the gathered
// text to its column (on a new line when the text is already past it). On
// paper the line is gathered at the end of the block it goes out in, from
// `lineStart_`; on the screen in a text of its own, printed at its end.
std::string& ItemReportPrinter::gathered() {
  return setup_.onScreen ? pending_ : block_;
}

bool ItemReportPrinter::lineOpen() const {
  return setup_.onScreen ? !pending_.empty() : block_.size() > lineStart_;
}

void ItemReportPrinter::text(std::string_view t) {
  gathered() += t;
}

void ItemReportPrinter::number(const basic::UsingMask& mask, double v) {
  mask.appendTo(gathered(), v);
}

void ItemReportPrinter::formatted(const basic::UsingMask& mask,
                                  std::initializer_list<basic::UsingItem> items) {
  mask.appendTo(gathered(), std::span<const basic::UsingItem>(items.begin(), items.size()));
}

// Columns count from 1, so column 9 pads to 8 characters. On the screen lineStart_ stays 0, which
// lets the same arithmetic serve both modes. It is read again for the padding because newLine()
// may just have moved it.
void ItemReportPrinter::tab(int col) {
  const auto to = static_cast<std::size_t>(std::max(col, 1) - 1);
  if (gathered().size() - lineStart_ > to) newLine();
  gathered().resize(lineStart_ + to, ' ');
}

// Every line fits the width, so nothing needs breaking.
void ItemReportPrinter::newLine() {
  if (setup_.onScreen) {
    frame_.guard([&] { out_.printLine(pending_); });
    pending_.clear();
  } else {
    block_ += "\r\n";
    lineStart_ = block_.size();
  }
}

// The whole lines go out as they are; a line still open is printed (the
// channel then knows its column).
void ItemReportPrinter::flushText() {
  if (setup_.onScreen) {
    if (pending_.empty()) return;
    frame_.guard([&] { out_.print(pending_); });
    pending_.clear();
    return;
  }
  // Both views point into block_, so it can be cleared only after they are printed. lineStart_
  // then goes back to 0 with it, or the next tab() would subtract a start beyond the text.
  const std::string_view whole = std::string_view(block_).substr(0, lineStart_);
  const std::string_view open = std::string_view(block_).substr(lineStart_);
  if (!whole.empty()) frame_.guard([&] { out_.raw(whole); });
  if (!open.empty()) frame_.guard([&] { out_.print(open); });
  block_.clear();
  lineStart_ = 0;
}

void ItemReportPrinter::line(std::string_view t) {
  text(t);
  newLine();
}

// An open line has to leave first. lineStart_ is set past the form feed, which keeps it out of the
// column arithmetic and lets flushText() send it with the whole lines. On the screen a page break
// is just another header.
void ItemReportPrinter::formFeed() {
  if (lineOpen()) flushText();
  if (setup_.onScreen) return;
  block_ += '\f';
  lineStart_ = block_.size();
}

// The colour is the screen's: lines gathered for paper can wait.
void ItemReportPrinter::colour(int fg) {
  if (setup_.onScreen || lineOpen()) flushText();
  frame_.platform.screen.color(fg, 0);
}

// Each layout sets title_ and headings_ before its first call: the centred title is kept from page
// 1, so a later change of title_ would not show, and headings_[0] is read without a check.
void ItemReportPrinter::header() {
  Platform& p = frame_.platform;
  Screen& s = p.screen;
  ++page_;
  lines_ = 0;
  if (setup_.onScreen) {
    if (page_ == 1) {
      s.color(7, 0);
      s.cls();
    }
    colour(frame_.context.screenColor());
  } else {
    // The message is read once a report (again while it cannot be read).
    if (!wait_) frame_.guard([&] { wait_ = messageRecordText(frame_.messages(), kWaitMessage); });
    s.color(15, 0);
    s.printAt(25, 2, wait_ ? *wait_ : std::string());
    p.sound.tone(kTone, 1);
  }
  if (centered_.empty()) {
    centered_ = {FNCENTER(config_.companyName, kWidth), FNCENTER(title_, kWidth)};
  }
  line(centered_[0]);
  line(centered_[1]);
  line(" ");
  line(" ");
  text("AS OF " + shortSlashDate(p.clock.dateText()));
  tab(70);
  text("Page " + using1(kDigits5, page_));
  newLine();
  line(" ");
  line(" ");
  line(headings_[0]);
  for (std::size_t i = 1; i < headings_.size(); ++i) {
    if (FNLTRIM(headings_[i]).empty()) continue;
    line(headings_[i]);
    // Further headings use up page space. Five heading lines start the count at 4, so Detail, at 5
    // lines an item, reaches 49 and breaks after its ninth item when no subtotal falls between.
    ++lines_;
  }
  line(std::string(kWidth, '-'));
  colour(7);
  line(" ");
}

void ItemReportPrinter::breakCheck() {
  if (lines_ <= kPageLines) return;
  formFeed();
  header();
}

// Called once for each item printed, this is also where a full block of paper output goes to the
// channel. It empties the keyboard queue, so an Esc behind other keys still counts and those other
// keys are lost.
bool ItemReportPrinter::escPressed() {
  if (setup_.onScreen || lineOpen() || block_.size() >= kPaperBlock) flushText();
  bool esc = false;
  while (const auto k = frame_.platform.keyboard.poll()) {
    if (*k == key::kEsc) esc = true;
  }
  return esc;
}

void ItemReportPrinter::terminate() {
  Platform& p = frame_.platform;
  Screen& s = p.screen;
  p.sound.beep();
  s.color(15, 0);
  s.printAt(25, 2, "SYSXXX:Report Terminated" + std::string(26, ' '));
  line(" ");
  const int c = frame_.context.screenColor();
  colour(c > 9 ? c : c + 8);
  line(kTerminated);
  colour(7);
}

bool ItemReportPrinter::print(ItemFetch& fetch) {
  bool whole = false;
  switch (setup_.kind) {
    case ItemReportKind::Cost:
    case ItemReportKind::List:
      whole = itemsReport(fetch);
      break;
    case ItemReportKind::Detail:
    case ItemReportKind::Analysis:
      whole = detailReport(fetch);
      break;
    case ItemReportKind::Reorder:
      whole = reorderReport(fetch);
      break;
    default:
      whole = onOrderReport(fetch);
      break;
  }
  // Finished and terminated reports can both leave lines gathered; on paper anything under 64 KB
  // may not have gone out yet.
  flushText();
  return whole;
}

void ItemReportPrinter::endLines() {
  colour(7);
  line(" ");
  text("End Report ---- " + frame_.platform.clock.timeText());
  flushText();
}

// --- In Stock (Cost) and (List) ---------------------------------------------

bool ItemReportPrinter::itemsReport(ItemFetch& fetch) {
  const bool cost = setup_.kind == ItemReportKind::Cost;
  title_ = cost ? "Inventory Items Report  (Cost)" : "Inventory Items Report  (List)";
  headings_ = {std::string("Item# Key           Cls Item Description              Qty") +
               (cost ? "      Cost      Ext." : "      List      Ext.")};
  header();
  FetchedItem f;
  while (fetch.next(f)) {
    const INVREC& it = f.item;
    const double conv = f.conversion;
    // With the factor reflected the quantity is multiplied and the unit cost divided by it, so the
    // extended cost stays the same: 2 on hand at 2.50 with factor 2 gives 4 at 1.25, still 5.00.
    // The list extension does grow, to 5.00 x 4 = 20.00 instead of 10.00, as the price is not
    // divided.
    const double q = setup_.reflect ? it.onHand * conv : it.onHand;
    const double price = basic::val(it.regularPrice);
    const double unit = setup_.reflect ? f.cost / conv : f.cost;
    const double ext = setup_.reflect ? q * f.cost / conv : q * f.cost;
    const std::string_view desc = std::string_view(it.description).substr(0, 30);
    formatted(kItemsMask, {static_cast<double>(f.number), f.stockKey, it.classNumber, desc, q});
    if (cost) {
      formatted(kTwoAmounts, {unit, ext});
    } else {
      formatted(kTwoAmounts, {price, price * q});
    }
    newLine();
    run_.quantity += q;
    run_.value += ext;
    // Weighted by quantity, so that summary() can divide by the total quantity: mark-ups of 100 on
    // 3 and 2 pieces give 500 / 5 = 100.
    run_.markup += basic::val(it.markup) * q;
    run_.price += price * q;
    ++lines_;
    breakCheck();
    if (escPressed()) {
      terminate();
      return false;
    }
  }
  colour(frame_.context.screenColor());
  tab(49);
  text("==========");
  tab(70);
  text("===========");
  newLine();
  colour(7);
  tab(48);
  number(kDigits7Places3, run_.quantity);
  tab(67);
  number(kCommas10Places2, cost ? run_.value : run_.price);
  newLine();
  formFeed();
  sumQty_ = run_.quantity;
  sumCost_ = run_.value;
  sumMark_ = run_.markup;
  sumPrice_ = run_.price;
  summary();
  return true;
}

// --- Inventory (Detail) and Inventory Analysis ------------------------------

bool ItemReportPrinter::detailReport(ItemFetch& fetch) {
  const bool analysis = setup_.kind == ItemReportKind::Analysis;
  title_ = analysis ? "Inventory Analysis Report" : "Inventory Items Report ( Detail )";
  headings_ = {
      "Item #  Key             Item Description                  Acquired         Cost",
      "Class   Cross Ref. No.  Item Detail                                     Mark Up",
      "        Ven / Con  No.  Item Detail                                   Priced At",
      "On Hand Item Type       Item Location                                    Status",
      "        Conversion",
  };
  auto replace = [&](std::size_t h, std::size_t col, std::string_view t) {
    std::string& s = headings_[h];
    if (s.size() < col - 1 + t.size()) s.resize(col - 1 + t.size(), ' ');
    s.replace(col - 1, t.size(), t);
  };
  if (analysis) {
    replace(1, 58, "Last Sold");
    replace(2, 1, "Minimum");
    replace(2, 58, " Qty Sold");
    replace(3, 58, " Amt Sold");
    headings_[4] =
        "Maximum Conversion                                         Avg M/U     Avg Sale";
  } else {
    replace(3, 58, "Last Sold");
  }
  header();
  // The item and the one before it, fetched into the two in turn.
  std::array<FetchedItem, 2> fetched;
  std::size_t at = 0;
  bool any = false;
  while (fetch.next(fetched[at])) {
    const FetchedItem& f = fetched[at];
    if (any) {
      const FetchedItem& previous = fetched[1 - at];
      const int crit = setup_.primarySort;
      const INVREC& a = previous.item;
      const INVREC& b = f.item;
      // Only these criteria form groups; under another one the report is a single group with one
      // subtotal at its end. For 10 and 11 the first character of the sort key decides. Equal
      // values must arrive together, or a group is split into several subtotals.
      const bool brk =
          (crit == 3 && a.classNumber != b.classNumber) ||
          (crit == 9 && a.supplierType + a.supplierNumber != b.supplierType + b.supplierNumber) ||
          ((crit == 10 || crit == 11) && std::string_view(previous.sortKey).substr(0, 1) !=
                                             std::string_view(f.sortKey).substr(0, 1));
      // Printed before the new item is added to run_, so the figures are those of the finished
      // group. Its five lines are then covered by the breakCheck() below.
      if (brk) subtotal();
    }
    breakCheck();
    detailItem(f);
    // Set after the group test, so that subtotal() for a closing group still sees the conversion
    // of that group's last item.
    lastConversion_ = f.conversion;
    any = true;
    at = 1 - at;
    if (escPressed()) {
      terminate();
      return false;
    }
  }
  // Closes the last group and moves its totals to the sum fields that summary() needs. With no
  // items at all it prints a subtotal of zeros.
  subtotal();
  formFeed();
  summary();
  return true;
}

void ItemReportPrinter::detailItem(const FetchedItem& f) {
  const bool analysis = setup_.kind == ItemReportKind::Analysis;
  const INVREC& it = f.item;
  const double conv = f.conversion;
  const double price = basic::val(it.regularPrice);
  const double markup = basic::val(it.markup);
  number(kDigits7, static_cast<double>(f.number));
  tab(9);
  text(f.stockKey);
  tab(25);
  text(it.description);
  tab(57);
  text(it.dateAcquired);
  tab(70);
  number(kCommas7Places2, f.cost / conv);
  newLine();

  text("    ");
  text(it.classNumber);
  tab(9);
  text(it.crossReference);
  tab(25);
  text(it.detail1);
  if (analysis) {
    tab(57);
    text(it.lastSoldDate);
  }
  tab(70);
  number(kDigits7Places2, markup);
  newLine();

  if (analysis) number(kDigits7, it.minimumQuantity);
  tab(9);
  text(it.supplierType == "2" ? "Con. No. " : "Ven. No. ");
  text(it.supplierNumber);
  tab(25);
  text(it.detail2);
  if (analysis) {
    tab(57);
    number(kDigits6Places3, f.quantitySold);
  }
  tab(70);
  number(kCommas7Places2, price);
  newLine();

  number(kDigits5Places1, it.onHand);
  tab(9);
  text(detailTypeText(f.number, it, f.cost, limit_));
  tab(25);
  text(leftTrimmed(it.location));
  tab(57);
  if (analysis) {
    number(kCommas7Places2, f.amountSold);
  } else {
    text(it.lastSoldDate);
  }
  tab(70);
  text(detailStatusText(f.number, it, f.cost, limit_));
  newLine();

  if (analysis) number(kDigits7, it.maximumQuantity);
  tab(9);
  text(lastFive(basic::recordNumberOf(conv)));
  if (analysis) {
    // Without a cost the mark-up column stays blank rather than divide by zero, while the average
    // sale is still printed. For 2 sold at 5.00 in all, cost 1.00 and conversion 1, the mark-up is
    // 5 / 2 x 100 - 100 = 150 and the average 2.50.
    if (f.quantitySold > 0) {
      if (f.cost != 0) {
        tab(57);
        number(kCommas7Places2, f.amountSold / (f.quantitySold * f.cost) * conv * 100 - 100);
      }
      tab(70);
      number(kCommas7Places2, f.amountSold / f.quantitySold);
    } else {
      tab(65);
      text("--");
      tab(78);
      text("--");
    }
  }
  newLine();
  if (analysis) line("");
  // Must match the lines printed above, including the blank line that Analysis adds, or pages
  // break at the wrong place.
  lines_ += analysis ? 6 : 5;
  breakCheck();
  run_.items += 1;
  // Quantity and price are counted in converted units, while value multiplies the undivided cost
  // by the stock as recorded. Conversion 2, 2 on hand, cost 2.50 and price 5.00 add 4 to the
  // quantity, 5.00 to the value and 20.00 to the price.
  run_.quantity += it.onHand * conv;
  run_.soldQty += f.quantitySold;
  run_.soldAmt += f.amountSold;
  run_.soldCost += f.quantitySold * f.cost / conv;
  run_.value += it.onHand * f.cost;
  run_.markup += markup * it.onHand;
  run_.price += price * it.onHand * conv;
}

void ItemReportPrinter::subtotal() {
  const bool analysis = setup_.kind == ItemReportKind::Analysis;
  line(" ");
  tab(16);
  if (analysis) {
    text("Sub Totals:  Items Sold    Total Amt   Avg. Mark Up    Avg. Sale");
    newLine();
    tab(29);
    number(kDigits6Places3, run_.soldQty);
    tab(42);
    number(kCommas7Places2, run_.soldAmt);
    // One test covers both averages, so items sold without cost show an average sale of 0 as well.
    const bool none = run_.soldCost == 0 || run_.soldQty == 0;
    tab(57);
    number(kCommas7Places2, none ? 0 : run_.soldAmt / run_.soldCost * 100 - 100);
    tab(68);
    number(kCommas9Places2, none ? 0 : run_.soldAmt / run_.soldQty);
    newLine();
    sumQty_ += run_.soldQty;
    sumSold_ += run_.soldAmt;
    sumCost_ += run_.soldCost;
    sumPrice_ += run_.price;
    run_.soldQty = run_.soldAmt = run_.soldCost = run_.price = 0;
  } else {
    text("Sub Totals:    Items       Cost    Avg. Mark Up    Selling Price");
    newLine();
    tab(28);
    number(kDigits5Places2, run_.quantity);
    tab(37);
    number(kCommas7Places2, run_.value);
    tab(53);
    // run_.markup is weighted by stock as recorded and run_.quantity by converted stock, hence the
    // factor: for a group of one item with mark-up 100, 2 on hand and conversion 2, 200 x 2 / 4 =
    // 100. An empty group gives 0.
    number(kCommas7Places2, run_.quantity == 0 ? 0 : run_.markup * lastConversion_ / run_.quantity);
    tab(68);
    number(kCommas9Places2, run_.price);
    newLine();
    // Every group adds to the summary's totals.
    sumQty_ += run_.quantity;
    sumCost_ += run_.value;
    sumPrice_ += run_.price;
    sumMark_ += run_.markup;
    run_.quantity = run_.value = run_.price = run_.markup = 0;
  }
  tab(16);
  text(std::string(64, '-'));
  newLine();
  line(" ");
  lines_ += 5;
}

// --- Inventory Reorder ------------------------------------------------------

bool ItemReportPrinter::reorderReport(ItemFetch& fetch) {
  title_ = "Inventory Reorder Report";
  headings_ = {
      "Item #  Key             Cls  C/R No.    Last Acq.                     Unit Cost",
      "        Item Description                  On Hand   Reorder Point     Order Qty",
      "        Item Detail(1)                   On Order   Maximum Level      Extended",
  };
  header();
  // A copy of the last item listed, not just fetched: f is overwritten by the next fetch, and
  // skipped items must not set off a supplier block.
  std::optional<INVREC> previous;
  FetchedItem f;
  while (fetch.next(f)) {
    const INVREC& it = f.item;
    // Stock on order counts as if on hand. With conversion 1, 3 on hand and 4 on order against a
    // minimum of 10 is listed; meeting the minimum exactly is not.
    if (it.onHand + it.onOrder >= it.minimumQuantity / f.conversion) continue;
    if (previous && (previous->supplierType != it.supplierType ||
                     previous->supplierNumber != it.supplierNumber)) {
      // Must come before the item is printed and added, since it prints and clears the totals of
      // the previous supplier.
      supplierBlock(*previous, false);
    }
    const double orderQty = it.maximumQuantity - it.onHand - it.onOrder;
    number(kDigits5, static_cast<double>(f.number));
    tab(9);
    text(f.stockKey);
    tab(25);
    text(it.classNumber);
    tab(30);
    text(it.crossReference);
    tab(40);
    text(it.dateAcquired);
    tab(70);
    number(kCommas7Places2, f.cost);
    newLine();
    tab(9);
    text(it.description);
    tab(40);
    number(kDigits5Places4, it.onHand);
    tab(61);
    number(kDigits5, it.minimumQuantity);
    tab(70);
    text(rightIn(std::string(10, ' ') + "x" + basic::strDouble(orderQty), 10));
    newLine();
    tab(9);
    text(it.detail1);
    tab(40);
    number(kDigits5Places4, it.onOrder);
    tab(61);
    number(kDigits5, it.maximumQuantity);
    tab(70);
    number(kCommas7Places2, orderQty * f.cost);
    newLine();
    line("");
    line("");
    run_.items += 1;
    run_.quantity += it.onHand;
    run_.orderQty += orderQty;
    run_.value += orderQty * f.cost;
    run_.markup += basic::val(it.markup);
    run_.price += basic::val(it.regularPrice);
    lines_ += 5;
    breakCheck();
    previous = it;
    if (escPressed()) {
      terminate();
      return false;
    }
  }
  if (previous) supplierBlock(*previous, true);
  formFeed();
  summary();
  return true;
}

void ItemReportPrinter::supplierBlock(const INVREC& it, bool final) {
  // Counts the block's eight lines before printing them, so that it moves to a new page whole:
  // with 40 lines used the count becomes 48 and the break comes first.
  lines_ += 8;
  breakCheck();
  const bool consignor = it.supplierType == "2";
  line("Supplier Information: " + std::string(consignor ? "CONSIGNOR " : "VENDOR ") +
       it.supplierNumber);
  line(" ");
  SUPREC sup;
  const long n = basic::recordNumberOf(basic::val(it.supplierNumber));
  // Only types 1 and 2 are looked up, and only from record 1 on. For any other supplier a record
  // decoded from no data is used, so the block keeps its shape.
  if (n >= 1 && (it.supplierType == "1" || consignor)) {
    frame_.guard(
        [&] { sup = SUPREC::decode((consignor ? files_.consignors : files_.vendors).read(n)); });
  } else {
    sup = SUPREC::decode({});
  }
  line(sup.name);
  text(sup.street);
  tab(70);
  text("Sub Totals");
  newLine();
  text(sup.cityStateZip);
  tab(70);
  text("----------");
  newLine();
  text(sup.telephone);
  tab(64);
  text("Items ");
  tab(70);
  // Items here is the quantity to order, not the number of items: orders of 13 and 5 give 18.
  number(kDigits6Places3, run_.orderQty);
  newLine();
  text(sup.comment1);
  tab(64);
  text("Cost $");
  tab(70);
  number(kCommas7Places2, run_.value);
  newLine();
  line(sup.comment2);
  lines_ += 8;
  if (!final) {
    formFeed();
    header();
  }
  sumQty_ += run_.orderQty;
  sumCost_ += run_.value;
  sumMark_ += run_.markup;
  sumPrice_ += run_.price;
  run_.quantity = run_.orderQty = run_.value = run_.markup = run_.price = 0;
}

// --- Inventory On Order -----------------------------------------------------

bool ItemReportPrinter::onOrderReport(ItemFetch& fetch) {
  title_ = "Inventory On Order Report";
  headings_ = {"Item# Key            Vender Description             On Order     Cost      Ext"};
  header();
  FetchedItem f;
  while (fetch.next(f)) {
    const INVREC& it = f.item;
    if (it.onOrder == 0) continue;
    const double unit = basic::val(it.unitCost);
    // Turns the supplier type into a letter: type 1 gives 86, V, and type 2 gives 67, C. A code
    // outside the printable range becomes a blank, as type 4 does with 29. Supplier 1 of type 1
    // shows as V00001.
    const int code = 105 - 19 * static_cast<int>(basic::val(it.supplierType));
    const char kind = code >= 32 && code < 127 ? static_cast<char>(code) : ' ';
    const std::string supplier =
        std::string(1, kind) + lastFive(basic::recordNumberOf(basic::val(it.supplierNumber)));
    formatted(kOnOrderMask, {static_cast<double>(f.number), f.stockKey, supplier, it.description,
                             it.onOrder, unit, it.onOrder * unit});
    newLine();
    run_.value += it.onOrder * unit;
    ++lines_;
    breakCheck();
    if (escPressed()) {
      terminate();
      return false;
    }
  }
  formFeed();
  line(std::string(70, ' ') + "---------");
  line(std::string(70, ' ') + using1(kDigits6Places2, run_.value));
  line(std::string(70, ' ') + "=========");
  return true;
}

// --- Summary ----------------------------------------------------------------

void ItemReportPrinter::summary() {
  const Screen& s = frame_.platform.screen;
  const bool items = setup_.kind == ItemReportKind::Cost || setup_.kind == ItemReportKind::List;
  const bool analysis = setup_.kind == ItemReportKind::Analysis;
  colour(frame_.context.screenColor());
  text(FNCENTER(config_.companyName, kWidth));
  newLine();
  if (!setup_.onScreen) {
    // On paper the page also carries screen rows 2 to 24. The wait message of header() is in row
    // 25 and so is not copied; in screen mode these rows hold the report itself.
    for (int r = 2; r <= 24; ++r) line(FNTOPRINT(s.span(r, 1, kWidth), frame_.context));
  }
  line(" ");
  line(" ");
  line(" Summary");
  line(" ");
  colour(7);
  line(std::string(analysis ? " Total Items Sold    " : " Total Items Listed  ") +
       using1(kDigits8Places3, sumQty_));
  const double qty = sumQty_ == 0 ? 1 : sumQty_;
  if (items) line(" Average Mark Up   % " + using1(kCommas9Places2, sumMark_ / qty));
  line(" Total Cost of Items " + using1(kCommas9Places2, sumCost_));
  if (items) {
    // With no cost the price stands in for it, so the mark-up comes out as 0: 4.00 / 4.00 x 100 -
    // 100. With price 16.00 and cost 8.00 it is 100.
    const double cost = sumCost_ == 0 ? sumPrice_ : sumCost_;
    line(" Total Items Mark Up " +
         using1(kCommas9Places2, sumPrice_ == 0 ? 0 : sumPrice_ / cost * 100 - 100));
    line(" Total Selling Price " + using1(kCommas9Places2, sumPrice_));
  }
  if (analysis) {
    // No cost sold (nothing sold, or only items of no cost): no mark-up, as
    // the subtotal shows, rather than -100 or the amount sold x 100.
    const double markUp = sumCost_ == 0 ? 0 : sumSold_ / sumCost_ * 100 - 100;
    line(" Average Mark Up   % " + using1(kCommas9Places2, markUp));
    line(" Total Amount Sold $ " + using1(kCommas9Places2, sumSold_));
  }
}

}  // namespace korvu
