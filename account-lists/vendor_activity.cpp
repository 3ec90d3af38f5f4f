/*
 * Prints what was purchased from each vendor of a range between two dates, with a total per
 * vendor. The purchase history is first read in one pass and grouped by vendor; then the output is
 * opened and the vendors are printed in number order from memory. Screen and paper share the line
 * printing but page differently: the screen pauses for a key, paper gets a form feed. Esc sets one
 * flag, which stops the vendor loop and changes the closing line.
 */
#include "account-lists/vendor_activity.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "account-lists/activity_box.h"
#include "account-lists/consignor_items.h"
#include "account-lists/number_prompt.h"
#include "account-lists/supplier_report.h"
#include "frame/empty_file.h"
#include "frame/frame.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/date_key.h"
#include "records/inventory_item.h"
#include "records/purchase_history.h"
#include "records/purchase_order.h"
#include "records/stock_key.h"
#include "records/supplier.h"

namespace korvu {

namespace {

constexpr int kScreenPageLines = 22;
constexpr int kPaperPageLines = 50;
constexpr int kHeadingLines = 5;
constexpr const char* kTitle = "V E N D O R   A C T I V I T Y   R E P O R T";
constexpr const char* kColumnHeads =
    "SKU   Key            Description                    Qty. Cost       Extended ";
constexpr const char* kColumnRule =
    "----- -------------- ------------------------------ ---- ---------- -----------";
constexpr const char* kPressAnyKey = "Press any key to continue.....";
constexpr const char* kInterrupted = "Report terminated at operator request.....";
constexpr const char* kExtendedMask = "$###,###.##";

std::string padded(std::string_view t, std::size_t width) {
  std::string f(t.substr(0, width));
  f.resize(width, ' ');
  return f;
}

// One record file the report opens, and whether its opening created it.
struct ReportFile {
  // Existence is tested before the file is opened, because opening can create it and the answer
  // would then be lost.
  ReportFile(Frame& frame, const char* name, std::size_t length) : path(frame.platform.data(name)) {
    std::error_code ec;
    created = !std::filesystem::exists(path, ec);
    frame.guard([&] { file.emplace(path, length); });
  }
  // Closed; when the opening created it and it is still empty, removed
  // under lock 100.
  void close(Frame& frame) {
    // The file is let go first, so that removeIfEmpty does not work on one this report still holds
    // open.
    file.reset();
    if (created) removeIfEmpty(frame, path);
  }
  std::filesystem::path path;
  bool created = false;
  std::optional<RecordFile> file;
};

struct Purchase {
  long entry = 0;
  IPHREC e;
};

// One run of the report. Construction opens the four files and run closes them, so an object
// serves for a single run. The report, the vendor file and the specification are references and
// have to outlive it.
class ActivityRun {
 public:
  ActivityRun(Frame& frame, SupplierReport& report, const RecordFile& vendors,
              const ActivitySpec& spec)
      : f_(frame),
        out_(report),
        vendors_(vendors),
        spec_(spec),
        history_(frame, kPurchaseHistoryFile, IPHREC::kLength),
        keys_(frame, kStockKeyFile, kStockKeyLength),
        items_(frame, kInventoryFile, INVREC::kLength),
        orders_(frame, kPurchaseOrderFile, POFREC::kLength) {}

  void run() {
    first_ = basic::recordNumberOf(basic::val(spec_.firstVendor));
    last_ = basic::recordNumberOf(basic::val(spec_.lastVendor));
    // Collecting comes before the output is opened: the whole pass is under the trap, and a retry
    // of it can print nothing twice.
    f_.guard([&] { collect(); });
    if (out_.open()) {
      out_.page = 1;
      // A count of 0 keeps the first vendor from ending a page that holds nothing yet.
      out_.lines = 0;
      for (long v = first_; v <= last_ && !interrupted_; ++v) vendor(v);
      finish();
    }
    // Runs even when the output was refused, so files created by the opening are still looked at
    // for removal.
    for (ReportFile* file : {&history_, &keys_, &items_, &orders_}) file->close(f_);
  }

 private:
  // One pass over the history: the entries of the range, by vendor.
  void collect() {
    purchases_.clear();  // a retried pass starts over
    const std::int16_t from = DATESERIAL(spec_.startDate);
    const std::int16_t to = DATESERIAL(spec_.endDate);
    const long count = history_.file->count();
    for (long n = 1; n <= count; ++n) {
      const IPHREC e = IPHREC::decode(history_.file->read(n));
      // Cut entries and those with a purchased quantity of 0 leave no line and do not enter the
      // total.
      if (e.isCut() || e.purchased == 0) continue;
      if (e.date < from || e.date > to) continue;
      // An entry from a purchase order holds the order number negated: a source of -120 means
      // order 120, whose record names the vendor. Otherwise the source is the vendor number
      // itself.
      const long v = e.fromPurchaseOrder() ? orderVendor(basic::recordNumberOf(-e.source))
                                           : basic::recordNumberOf(e.source);
      if (v >= first_ && v <= last_) purchases_[v].push_back({n, e});
    }
  }

  // Gives the vendor of an order, or 0 for an order number below 1. The answer is kept by order
  // number, so further entries of the same order need no read.
  long orderVendor(long order) {
    if (order < 1) return 0;
    auto [at, fresh] = orderVendors_.try_emplace(order, 0);
    if (fresh) at->second = POFREC::decode(orders_.file->read(order)).vendorNumber();
    return at->second;
  }

  // Prints one vendor's heading, purchases and total. An early return on Esc leaves out the total,
  // and the caller's loop ends on interrupted_.
  void vendor(long v) {
    SUPREC account;
    f_.guard([&] { account = SUPREC::decode(vendors_.read(v)); });
    name_ = account.name;
    number_ = v;
    // On paper the vendors run on down the page while the heading fits.
    if (!out_.onScreen() && out_.lines > 0 && out_.lines + kHeadingLines >= kPaperPageLines) {
      paperPageEnd();
    }
    heading();
    double total = 0;
    // A vendor without purchases gets an empty list here, so it still prints a heading and a total
    // of zero.
    for (const Purchase& p : purchases_[v]) {
      line(p);
      total += static_cast<double>(p.e.purchased) * static_cast<double>(p.e.unitCost);
      ++out_.lines;
      // After the 5 heading lines the screen takes 17 purchases, then 5 + 17 = 22 brings the
      // pause.
      if (out_.onScreen() && out_.lines >= kScreenPageLines) {
        if (!pause()) return;
        heading();
      } else if (!out_.onScreen() && out_.lines >= kPaperPageLines) {
        paperPageEnd();
        if (escPending()) return;
        heading();
      }
    }
    // 68 blanks bring the rule under the last column of kColumnRule, which is 11 wide.
    out_.put(std::string(68, ' ') + std::string(11, '-'));
    out_.put(std::string(45, ' ') +
             "TOTAL FOR THIS VENDOR:" + basic::printUsing(kExtendedMask, total));
    out_.put(std::string(68, ' ') + std::string(11, '='));
    out_.lines += 3;
    if (out_.onScreen()) {
      // The result can be ignored: pause and escPending record an Esc in interrupted_, which run
      // tests before the next vendor.
      pause();
    } else {
      escPending();
    }
  }

  // The vendor heading; on the screen on a cleared screen, a new page
  // after the first.
  void heading() {
    if (out_.onScreen()) {
      // headings_ counts across vendors, so on the screen the page number rises with every heading
      // but the first. On paper paperPageEnd raises it.
      if (headings_ > 0) ++out_.page;
      out_.text("\f");
      out_.lines = 0;
    }
    ++headings_;
    out_.put(std::string(17, ' ') + kTitle + std::string(9, ' ') +
             "PAGE: " + basic::printUsing("##", out_.page));
    out_.put("   VENDOR # " + basic::printUsing("#####", static_cast<double>(number_)) +
             std::string(7, ' ') + padded(name_, 30));
    out_.put();
    out_.put(kColumnHeads);
    out_.put(kColumnRule);
    // Added rather than set, because on paper a vendor's heading may start part way down the page.
    out_.lines += kHeadingLines;
  }

  // Ends the page without a heading; the caller prints that next, and the count has to be back at
  // 0 by then.
  void paperPageEnd() {
    out_.text("\f");
    ++out_.page;
    out_.lines = 0;
  }

  void line(const Purchase& p) {
    const long item = basic::recordNumberOf(p.e.item);
    INVREC r;
    // An item number below 1 reads no record, so its line shows a blank key and the description of
    // an empty INVREC.
    std::string key(kStockKeyLength, ' ');
    if (item >= 1) {
      // Only the reads are in this block; the line is printed after it, so a retried read does not
      // print it again.
      f_.guard([&] {
        r = INVREC::decode(items_.file->read(item));
        key = itemStockKey(*keys_.file, item);
      });
    }
    // Widened to double before multiplying, as the vendor total does, so line and total are worked
    // out alike.
    const double q = p.e.purchased;
    const double c = p.e.unitCost;
    out_.put(basic::printUsing("#####", static_cast<double>(item)) + " " + key + " " +
             padded(r.description, 30) + " " + basic::printUsing("####", q) + " " +
             basic::printUsing("$##,###.##", c) + " " + basic::printUsing(kExtendedMask, q * c));
  }

  // On the screen: the prompt and a key; false (interrupted) on Esc.
  bool pause() {
    out_.text(kPressAnyKey);
    // No header clock over the report meanwhile.
    const int k = f_.platform.keyboard.wait();
    // The prompt was written without a line end; this ends its line before anything else is
    // printed.
    out_.put();
    if (k == key::kEsc) interrupted_ = true;
    return !interrupted_;
  }

  // On paper: an Esc typed meanwhile interrupts.
  bool escPending() {
    // An empty result means no key was there, and printing goes on. A key other than Esc is taken
    // and has no effect.
    const std::optional<int> k = f_.platform.keyboard.poll();
    if (k && *k == key::kEsc) interrupted_ = true;
    return interrupted_;
  }

  // The report's own end, in place of SupplierReport::end, which is why it closes the output
  // itself. On the screen the key is awaited before the close.
  void finish() {
    out_.put(std::string(interrupted_ ? kInterrupted : "End Report ----") + " " +
             f_.platform.clock.timeText());
    if (out_.onScreen()) {
      out_.text(kPressAnyKey);
      out_.awaitKey();
    } else {
      out_.text("\f");
    }
    out_.close();
  }

  Frame& f_;
  SupplierReport& out_;
  const RecordFile& vendors_;
  const ActivitySpec& spec_;
  ReportFile history_;
  ReportFile keys_;
  ReportFile items_;
  ReportFile orders_;
  long first_ = 0;
  long last_ = 0;
  std::map<long, std::vector<Purchase>> purchases_;
  std::map<long, long> orderVendors_;
  std::string name_;
  long number_ = 0;
  int headings_ = 0;
  bool interrupted_ = false;
};

}  // namespace

void printVendorActivity(Frame& frame, SupplierReport& report, const RecordFile& vendors,
                         const ActivitySpec& spec) {
  // The temporary lives until run returns, so the references it holds stay good throughout.
  ActivityRun(frame, report, vendors, spec).run();
}

void vendorActivity(Frame& frame, SupplierReport& report, const RecordFile& vendors) {
  // The account count is taken before the box is shown. Without a specification from the box no
  // further file is opened and nothing is printed.
  const std::optional<ActivitySpec> spec = activitySpecBox(frame, lockedCount(frame, vendors));
  if (spec) printVendorActivity(frame, report, vendors, *spec);
}

}  // namespace korvu
