/*
 * Builds and prints a sales report over thirteen months, ranked by quantity, dollars or profit.
 * Trends::run() asks for the measure, then reads the receipts and hands the item lines inside the
 * date window to TrendGathering::add(), which sums them by key in a table of limited size and
 * moves the weakest key to a work file when the table is full. finish() has to follow the last
 * add() and come before the tables are copied for print(), because it merges the work file back
 * and ranks the keys. Apart from rounding, the printed lines and the others then add up to the
 * column totals.
 */
#include "sales-reports/trend_report.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "frame/frame.h"
#include "frame/header.h"
#include "frame/message_line.h"
#include "frame/report_output.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/field_codec.h"
#include "records/inventory_item.h"
#include "records/receipt.h"
#include "records/supplier.h"
#include "sales-reports/pick_list.h"

namespace korvu {

namespace {

// The key takes 4 bytes, three measures of 13 months at 4 bytes take 156, and three totals take
// 12, which makes 172. displace() and finish() use the same fixed offsets, so a change to
// kTrendMonths has to be carried through here and in both.
constexpr std::size_t kOverflowLength = 172;
constexpr long kLockCounts = 100;
constexpr int kTone = 2000;
constexpr const char* kBatchInvoice = "** Operator Batch Invoice  **";
constexpr const char* kVoided = "INVOICE WAS VOIDED";
// This picture is 12 columns wide and kItemTotal 14, with the last column kept for a minus sign.
// The heading in print() is built to these widths.
constexpr const char* kMonth = " ###,###.##-";
constexpr const char* kItemTotal = " #,###,###.##-";

constexpr std::array<const char*, 4> kMeasures = {"", "By Quantity Sold", "By Dollar Volume Sold",
                                                  "By Profit Dollars Accrued"};
constexpr std::array<const char*, 4> kKinds = {"", "Inventory Items", "Vendors and Consignors",
                                               "Inventory Classes"};
constexpr std::array<const char*, 4> kKeyTitles = {"", "-SKU- Description   ",
                                                   "-V/C- Ven/Con Name  ", "------ Class ------ "};
constexpr std::array<const char*, 13> kMonthNames = {
    "",      "January ", "February ",  "March ",   "April ",    "May ",     "June ",
    "July ", "August ",  "September ", "October ", "November ", "December "};

// The Esc that stops the printing.
struct TrendStopped {};

std::size_t u(int i) {
  return static_cast<std::size_t>(i);
}

// The class text and a blank as one four-byte key.
std::int64_t classKey(const std::string& cls) {
  // Short class text is filled with blanks to three characters, so "5" and "5  " give one key. The
  // fourth blank also keeps the key from being 0, which finish() leaves out of the ranking.
  std::string t = cls.substr(0, 3);
  t.resize(3, ' ');
  t += ' ';
  std::int64_t k = 0;
  // The first character ends up in the lowest byte: "005" and the blank, hex 30 30 35 20, become
  // 0x20353030. classKeyText() reads the bytes back in that order.
  for (int i = 3; i >= 0; --i) k = (k << 8) | static_cast<unsigned char>(t[u(i)]);
  return k;
}

std::string classKeyText(std::int64_t k) {
  std::string t;
  for (int i = 0; i < 4; ++i) t += static_cast<char>((k >> (8 * i)) & 0xff);
  return t;
}

// Positions count from 1 and both ends are included, so 31 to 36 gives six characters. Text that
// ends before `first` gives an empty string, and text that ends inside the range gives what there
// is.
std::string part(const std::string& t, std::size_t first, std::size_t last) {
  if (t.size() < first) return {};
  return t.substr(first - 1, last - first + 1);
}

}  // namespace

TrendGathering::TrendGathering(Frame& frame, std::string overflow, TrendKind kind, int measure)
    : frame_(frame), overflow_(std::move(overflow)), kind_(kind), measure_(measure) {
  // The station's own name: a file left by an earlier run of this station
  // is the only one it can find.
  std::filesystem::remove(frame_.platform.data(overflow_));
  RecordFile(frame_.platform.data(overflow_), kOverflowLength);
}

// Also clears up when the gathering stops before finish(). The error_code form keeps remove() from
// throwing out of a destructor, and a file already removed is no error.
TrendGathering::~TrendGathering() {
  std::error_code ec;
  std::filesystem::remove(frame_.platform.data(overflow_), ec);
}

// Writes slot s to the next record of the work file, books its amounts under the others and sets
// them to 0. The old key stays in the slot, so the caller has to replace it.
void TrendGathering::displace(int s) {
  std::vector<std::uint8_t> rec(kOverflowLength, 0);
  if (kind_ == TrendKind::Classes) {
    const std::string t = classKeyText(t_.key[u(s)]);
    std::copy(t.begin(), t.end(), rec.begin());
  } else {
    // The number has to fit the same four bytes as a class text. A single holds whole numbers up
    // to 16,777,216 exactly and keeps the minus sign of a consignor.
    field::putSingle(rec, 0, static_cast<float>(t_.key[u(s)]));
  }
  for (int k = 1; k <= 3; ++k) {
    for (int m = 1; m <= kTrendMonths; ++m) {
      const float v = t_.figures[u(s)][u(m)][u(k)];
      field::putSingle(rec, 4 + 52 * u(k - 1) + 4 * u(m - 1), v);
      t_.others[u(m)][u(k)] += v;
      t_.figures[u(s)][u(m)][u(k)] = 0;
    }
    field::putSingle(rec, 160 + 4 * u(k - 1), t_.total[u(s)][u(k)]);
    t_.others[kTrendMonths + 1][u(k)] += t_.total[u(s)][u(k)];
    t_.total[u(s)][u(k)] = 0;
  }
  RecordFile f(frame_.platform.data(overflow_), kOverflowLength);
  f.write(++displaced_, rec);
}

void TrendGathering::add(const TrendSale& sale) {
  int s = 0;
  // Only slots up to `used` are searched: the unused ones also hold 0 and would match the real key
  // 0 of items without a supplier.
  for (int i = 1; i <= t_.used; ++i) {
    if (t_.key[u(i)] == sale.key) {
      s = i;
      break;
    }
  }
  if (s == 0) {
    s = t_.used + 1;
    if (s > kTrendSlots) {
      // The table is full, so the slot with the smallest absolute total of the chosen measure
      // gives way, the lowest slot on a tie. If items 1 to 200 sold for $1 to $200, a 201st key
      // takes the slot of item 1.
      s = 1;
      for (int i = 2; i <= t_.used; ++i) {
        if (std::fabs(t_.total[u(i)][u(measure_)]) < std::fabs(t_.total[u(s)][u(measure_)])) s = i;
      }
      // Has to run before the key is overwritten below, because displace() writes the old key to
      // the file.
      displace(s);
    }
  }
  t_.key[u(s)] = sale.key;
  for (int k = 1; k <= 3; ++k) {
    const double v = sale.value[u(k)];
    t_.grand[u(k)] += v;
    t_.figures[u(s)][u(sale.month)][u(k)] += static_cast<float>(v);
    t_.column[u(sale.month)][u(k)] += v;
    t_.column[kTrendMonths + 1][u(k)] += v;
    t_.total[u(s)][u(k)] += static_cast<float>(v);
  }
  t_.used = std::max(t_.used, s);
}

// The order matters: a key needs its displaced amounts back before its total is compared, and only
// after the ranking is it known which keys belong to the others. Call it once, as the last loop
// would count those keys again.
void TrendGathering::finish() {
  {
    const RecordFile f(frame_.platform.data(overflow_), kOverflowLength);
    for (long r = 1; r <= displaced_; ++r) {
      const auto rec = f.read(r);
      const std::int64_t key = kind_ == TrendKind::Classes
                                   ? classKey(std::string(rec.begin(), rec.begin() + 3))
                                   : static_cast<std::int64_t>(field::single(rec, 0));
      int s = 0;
      for (int i = 1; i <= t_.used; ++i) {
        if (t_.key[u(i)] == key) s = i;
      }
      if (s == 0) continue;
      for (int k = 1; k <= 3; ++k) {
        for (int m = 1; m <= kTrendMonths; ++m) {
          const float v = field::single(rec, 4 + 52 * u(k - 1) + 4 * u(m - 1));
          t_.figures[u(s)][u(m)][u(k)] += v;
          t_.others[u(m)][u(k)] -= v;
        }
        const float v = field::single(rec, 160 + 4 * u(k - 1));
        t_.total[u(s)][u(k)] += v;
        t_.others[kTrendMonths + 1][u(k)] -= v;
      }
    }
  }
  std::error_code ec;
  std::filesystem::remove(frame_.platform.data(overflow_), ec);

  std::array<bool, kTrendSlots + 1> chosen{};
  // Each place goes to the largest absolute total not yet chosen, so a heavy loss ranks beside an
  // equal gain. On a tie the lower slot wins.
  for (int i = 1; i <= kTrendLines; ++i) {
    int best = 0;
    for (int s = 1; s <= t_.used; ++s) {
      if (chosen[u(s)] || t_.key[u(s)] == 0) continue;
      if (best == 0 ||
          std::fabs(t_.total[u(s)][u(measure_)]) > std::fabs(t_.total[u(best)][u(measure_)])) {
        best = s;
      }
    }
    // Nothing rankable is left, or only zero totals. The remaining places in `order` stay 0, and
    // print() skips them.
    if (best == 0 || std::fabs(t_.total[u(best)][u(measure_)]) <= 0) break;
    chosen[u(best)] = true;
    t_.order[u(i)] = best;
  }
  // Held keys without a place, key 0 among them, are booked under the others in all three
  // measures.
  for (int s = 1; s <= t_.used; ++s) {
    if (chosen[u(s)]) continue;
    for (int k = 1; k <= 3; ++k) {
      for (int m = 1; m <= kTrendMonths; ++m) t_.others[u(m)][u(k)] += t_.figures[u(s)][u(m)][u(k)];
      t_.others[kTrendMonths + 1][u(k)] += t_.total[u(s)][u(k)];
    }
  }
}

namespace {

// Carries one report from the pick list to the closed output. It keeps references to the caller's
// objects, the company name included, so it must not outlive the call to TRENDS().
class Trends {
 public:
  Trends(Frame& frame, TrendKind kind, ReportOutput& output, const std::string& company,
         DayWatch& watch)
      : frame_(frame),
        p_(frame.platform),
        s_(frame.platform.screen),
        kind_(kind),
        out_(output),
        company_(company),
        watch_(watch) {}

  // Each return closes the output channel. The gathering sits in an optional so that reset() can
  // drop it, work file included, before printing starts; the tables are copied first because
  // tables() only refers to them.
  void run() {
    const int measure = pickMeasure();
    if (measure == 0) return close();
    measure_ = measure;
    std::optional<TrendGathering> gathering;
    gathering.emplace(frame_, "KORVUOFL." + frame_.station, kind_, measure_);
    if (!gather(*gathering)) {
      gathering.reset();
      blankRow24(59);
      return close();
    }
    statusLine("SYSXXX:Sorting data... stand by           " + std::string(15, ' '));
    gathering->finish();
    const TrendTables t = gathering->tables();
    gathering.reset();
    try {
      print(t);
    } catch (const TrendStopped&) {
      s_.color(15, 0);
      frame_.guard([&] {
        out_.channel.out().printLine();
        out_.channel.out().print("Report Terminated At Operator's Request\n");
      });
      return close();
    }
    finishOutput();
    close();
  }

 private:
  int pickMeasure() {
    std::vector<std::string> texts(11);
    texts[1] = "Sales Trends - Format";
    for (int i = 1; i <= 3; ++i) texts[u(i + 2)] = " " + std::to_string(i) + ". " + kMeasures[u(i)];
    texts[9] = std::string("Esc=Exit   ") + static_cast<char>(24) + static_cast<char>(25) +
               "=Select   " + static_cast<char>(17) + static_cast<char>(196) +
               static_cast<char>(217) + "=Enter";
    const PickBox box{7, 10, 24, 32, 1, 6, 1};
    DRAWBOX(frame_, texts, box);
    return PICKLIST(frame_, box, 3, watch_);
  }

  void statusLine(const std::string& t) {
    s_.color(15, 0);
    s_.printAt(24, 2, t);
  }
  void blankRow24(int n) {
    s_.color(7, 0);
    s_.printAt(24, 1, std::string(u(n), ' '));
  }

  bool gather(TrendGathering& g) {
    std::optional<RecordFile> receipts, lines, items;
    long receiptCount = 0, itemCount = 0;
    frame_.guard([&] {
      receipts.emplace(p_.data(kReceiptFile), RCPTREC::kLength);
      lines.emplace(p_.data(kItemLineFile), ITMREC::kLength);
      // The item file has to exist already. If it is missing the report stops, where another mode
      // could leave an empty file behind.
      items.emplace(p_.data(kInventoryFile), INVREC::kLength, OpenMode::Existing);
    });
    {
      MessageLock lock(frame_, kLockCounts);
      frame_.guard([&] {
        receiptCount = receipts->count();
        itemCount = items->count();
      });
    }
    p_.sound.tone(kTone, 1);
    s_.color(15 + 16, 4);
    s_.printAt(header::kRow, header::kModuleCol, " Wait .. ");
    statusLine("SYSXXX:Reading data...");
    s_.color(frame_.context.screenColor(), 0);
    s_.print(" Items found: ");
    const DateTime now = p_.clock.now();
    // Full-year YYYYMMDD numbers, so the window may span a century.
    const long start = (now.year - 1) * 10000L + now.month * 100L;
    // Days 00 and 32 lie outside every month, so both end months count in full. On March 5, 1992
    // the window runs from 19910300 to 19920332: February 28, 1991 is out and March 1, 1991 is in.
    const long end = now.year * 10000L + now.month * 100L + 32;
    for (long r = 1; r <= receiptCount; ++r) {
      if (escPending()) return false;
      bool used = false;
      frame_.guard([&] {
        const RCPTREC rc = RCPTREC::decode(receipts->read(r));
        if (rc.soldTo.find(kVoided) != std::string::npos || rc.firstLine <= 0) return;
        const ReceiptDate d = rc.receiptDate(r);
        const long date = d.year * 10000L + d.month * 100L + d.day;
        if (date < start || date > end) return;
        used = true;
        // Month 1 is this month a year ago and month 13 is this month. In March 1992 a sale of
        // January 1992 gives 12 + 1 - 3 + 1 = 11. The date check above keeps the result within 1
        // to 13, which add() needs for its indexes.
        const int month = (d.year - (now.year - 1)) * 12 + d.month - now.month + 1;
        const bool batch = rc.soldTo.starts_with(kBatchInvoice);
        const RCPTREC::Lines ls = rc.lines(r);
        for (long l = ls.first; l <= ls.last; ++l) {
          const ITMREC line = ITMREC::decode(lines->read(l));
          const long n = static_cast<long>(basic::val(part(line.lineText, 1, 5)));
          // The item number is also the record number, so lines without a number or with one
          // beyond the counted records are skipped before the read.
          if (n <= 0 || n > itemCount) continue;
          const INVREC item = INVREC::decode(items->read(n));
          const double f = item.conversion < 1 ? 1 : item.conversion;
          double c = basic::val(line.unitCost);
          if (batch) c /= f;
          const double q = basic::val(part(line.lineText, 31, 36));
          const double a = basic::val(line.extendedAmount);
          TrendSale sale;
          sale.month = month;
          // Profit is the line amount less quantity times unit cost: 3 units costing 4.00 each and
          // sold for 30.00 give 18.00.
          sale.value = {0, q, a, a - q * c};
          sale.key = keyOf(n, item);
          g.add(sale);
        }
      });
      if (used) {
        s_.color(15, 0);
        s_.printAt(
            24, 37,
            FNLTRIM(basic::strDouble(std::floor(g.tables().grand[u(measure_)] * 100) / 100)) +
                "    ");
      }
    }
    return true;
  }

  std::int64_t keyOf(long n, const INVREC& item) const {
    switch (kind_) {
      case TrendKind::Items:
        return n;
      case TrendKind::Suppliers: {
        const auto v = static_cast<std::int64_t>(basic::val(item.supplierNumber));
        // The sign keeps vendor 12 and consignor 12 apart, and label() uses it to choose the file
        // that holds the name.
        return item.isConsignment() ? -v : v;
      }
      case TrendKind::Classes:
        return classKey(item.classNumber);
    }
    return 0;
  }

  // Takes the waiting keys up to the first Esc; other keys met on the way are dropped.
  bool escPending() {
    while (const auto k = p_.keyboard.poll()) {
      if (*k == key::kEsc) return true;
    }
    return false;
  }

  void text(std::string_view t) {
    frame_.guard([&] { out_.channel.out().print(t); });
  }
  void line(std::string_view t = {}) {
    frame_.guard([&] { out_.channel.out().printLine(t); });
  }
  // An exception leaves print() from inside its nested loops in one step. run() catches it and
  // writes the termination notice to the output.
  void stopCheck() {
    if (escPending()) throw TrendStopped{};
  }

  // The result is cut or filled to 19 characters, since the first amount column starts right after
  // it on each page.
  std::string label(std::int64_t key) {
    std::string t;
    switch (kind_) {
      case TrendKind::Items: {
        std::string d;
        frame_.guard([&] {
          const RecordFile f(p_.data(kInventoryFile), INVREC::kLength);
          d = INVREC::decode(f.read(key)).description;
        });
        t = basic::printUsing("#####", static_cast<double>(key)) + " " + d.substr(0, 13);
        break;
      }
      case TrendKind::Suppliers: {
        const bool vendor = key > 0;
        const std::int64_t n = vendor ? key : -key;
        std::string name;
        frame_.guard([&] {
          const RecordFile f(p_.data(vendor ? kVendorFile : kConsignorFile), SUPREC::kLength);
          name = SUPREC::decode(f.read(n)).name;
        });
        // Adding 10000 and dropping the first digit pads with zeros: 12 becomes 10012 and then
        // 0012.
        t = std::string(vendor ? "V" : "C") + std::to_string(10000 + n).substr(1) + " " +
            name.substr(0, 13);
        break;
      }
      case TrendKind::Classes:
        t = "------- " + classKeyText(key) + "-------";
        break;
    }
    t.resize(19, ' ');
    return t;
  }

  std::string columnText(int c, double month, double total, const char* pct) const {
    if (c <= kTrendMonths) return basic::printUsing(kMonth, month);
    if (c == kTrendMonths + 1) return basic::printUsing(kItemTotal, total);
    return basic::printUsing(pct, total);
  }

  void print(const TrendTables& t) {
    const bool screen = frame_.context.outdev == "SCRN:";
    if (screen) {
      s_.color(7, 0);
      s_.cls();
    } else {
      p_.sound.tone(kTone, 1);
      statusLine("SYSXXX:Sending data to printer... stand by" + std::string(15, ' '));
    }
    std::string h;
    const int now = p_.clock.now().month;
    for (int i = 0; i < kTrendMonths; ++i) {
      // Wraps round the year: starting from March, i = 10 gives 12 % 12 + 1 = 1, January, and i =
      // 12 gives March again.
      const int m = (now - 1 + i) % 12 + 1;
      std::string name = kMonthNames[u(m)];
      name = std::string(u(std::max(0, 11 - static_cast<int>(name.size()))), ' ') + name;
      h += name.substr(0, 10) + "  ";
    }
    h += "  Item Total   Percent ";
    // A grand total of 0 is replaced by 1 to keep the percentages from dividing by zero.
    const double g = t.grand[u(measure_)] == 0 ? 1 : t.grand[u(measure_)];
    const int scr = frame_.context.screenColor();
    const auto& oth = t.others;
    const auto& col = t.column;
    for (int page = 1; page <= 3; ++page) {
      stopCheck();
      s_.color(scr, 0);
      frame_.guard([&] { out_.channel.out().tab(11); });
      text(FNCENTER(FNLTRIM(FNRTRIM(company_)), 60) + "  Page" + " " + std::to_string(page));
      line();
      line(FNCENTER("Sales Trend Report", 79));
      line(FNCENTER(std::string("For ") + kKinds[u(static_cast<int>(kind_))], 79));
      line(FNCENTER(kMeasures[u(measure_)], 79));
      line();
      // Five months fill 60 characters of heading, so the pages start at 0, 60 and 120. The title
      // is 20 characters, one more than a label, hence 59 and a line of 79.
      line(kKeyTitles[u(static_cast<int>(kind_))] + h.substr(u(60 * page - 60), 59));
      line(FNTOPRINT(
          std::string(19, static_cast<char>(196)) + " " + std::string(58, static_cast<char>(196)),
          frame_.context));
      s_.color(7, 0);
      const int first = 5 * page - 4;
      for (int i = 1; i <= kTrendLines; ++i) {
        const int s = t.order[u(i)];
        if (s == 0 || t.key[u(s)] == 0) continue;
        stopCheck();
        std::string l = label(t.key[u(s)]);
        const double total = t.total[u(s)][u(measure_)];
        for (int c = first; c <= first + 4; ++c) {
          const double m = c <= kTrendMonths ? t.figures[u(s)][u(c)][u(measure_)] : 0;
          l += columnText(c, m, c == 15 ? total / g * 100 : total, "  ####.## ");
        }
        line(l);
      }
      stopCheck();
      std::string others = "*** All Others *** ";
      std::string totals = "***** Totals ***** ";
      for (int c = first; c <= first + 4; ++c) {
        const double om = c <= kTrendMonths ? oth[u(c)][u(measure_)] : 0;
        const double ot = oth[kTrendMonths + 1][u(measure_)];
        others += columnText(c, om, c == 15 ? ot / g * 100 : ot, "  ####.##-");
        const double cm = c <= kTrendMonths ? col[u(c)][u(measure_)] : 0;
        const double ct = col[kTrendMonths + 1][u(measure_)];
        totals += columnText(c, cm, c == 15 ? ct / g * 100 : ct, "  ####.##-");
      }
      line(others);
      s_.color(scr, 0);
      line(FNTOPRINT(std::string(20, ' ') + std::string(58, static_cast<char>(205)),
                     frame_.context));
      s_.color(7, 0);
      if (screen) {
        line(totals);
        line();
      } else {
        text(totals + "\f");
      }
    }
  }

  void finishOutput() {
    if (frame_.context.outdev == "SCRN:") {
      p_.sound.tone(kTone, 1);
      statusLine("SYSXXX:Press any key to continue" + std::string(20, ' '));
      // Keys typed during the printing are dropped first, or one of them would end the wait at
      // once.
      p_.keyboard.flush();
      p_.keyboard.wait(frame_.idle);
      blankRow24(59);
      p_.sound.tone(kTone, 1);
    } else {
      blankRow24(59);
      p_.sound.tone(kTone, 1);
    }
  }

  void close() {
    frame_.guard([&] { out_.channel.close(); });
  }

  Frame& frame_;
  Platform& p_;
  Screen& s_;
  TrendKind kind_;
  ReportOutput& out_;
  const std::string& company_;
  DayWatch& watch_;
  int measure_ = 1;
};

}  // namespace

void TRENDS(Frame& frame, TrendKind kind, ReportOutput& output, const std::string& companyName,
            DayWatch& watch) {
  Trends trends(frame, kind, output, companyName, watch);
  trends.run();
}

}  // namespace korvu
