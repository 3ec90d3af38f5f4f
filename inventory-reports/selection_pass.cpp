/*
 * Walks a range of the item file and collects a work record and an order key for each match. For
 * an analysis, gatherSales first sums the receipts into soldQty_ and soldAmt_, indexed by item
 * number, so it has to finish before the walk looks them up. The matches stay in memory until the
 * walk ends, so an Esc during it leaves no item work file. Screen, clock and keyboard are served
 * from inside the loops.
 */
#include "inventory-reports/selection_pass.h"

#include <algorithm>
#include <cstring>

#include "frame/frame.h"
#include "inventory-reports/work_records.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/new_file.h"
#include "platform/run_error.h"
#include "platform/text_file.h"
#include "platform/whole_file.h"
#include "records/inventory_item.h"
#include "records/purchase_history.h"
#include "records/receipt.h"
#include "records/stock_key.h"

namespace korvu {

namespace {
constexpr int kStatusRow = 25;
constexpr int kCountCol = 24;
constexpr long kClockEvery = 256;  // items between two looks at the clock
constexpr long kCountEvery = 64;   // items between two updates of the count
}  // namespace

SelectionPass::SelectionPass(Frame& frame, ReportFiles& files, const CNFREC& config)
    : frame_(frame), files_(files), config_(config) {}

void SelectionPass::status(std::string_view text) {
  Screen& s = frame_.platform.screen;
  s.color(15, 0);
  s.printAt(kStatusRow, 2, text);
}

// The second number is the count of items walked so far, not the total still to come.
void SelectionPass::showCount(std::size_t found, long of) {
  Screen& s = frame_.platform.screen;
  s.color(15, 0);
  s.printAt(kStatusRow, kCountCol,
            "Items Found:" + basic::strDouble(static_cast<double>(found)) + "  of " +
                basic::strDouble(static_cast<double>(of)) + " ");
}

// Acts only when the time text has changed since the last call, so the loops may call it often at
// little cost.
void SelectionPass::clockTick() {
  const std::string now = frame_.platform.clock.timeText();
  if (now == lastTime_) return;
  lastTime_ = now;
  if (frame_.idle) frame_.idle();
  frame_.platform.screen.color(15, 0);
  frame_.platform.refresh();
}

// Empties the key queue up to the first Esc; keys typed after that Esc stay queued for the next
// reader.
bool SelectionPass::escPressed() {
  while (const auto k = frame_.platform.keyboard.poll()) {
    if (*k == key::kEsc) return true;
  }
  return false;
}

bool SelectionPass::gatherSales(const ItemCriteria& criteria) {
  Platform& p = frame_.platform;
  Screen& s = p.screen;
  status("SYSXXX:Reading Data...");
  const long items = files_.inventory.count();
  // One slot more than there are items, so an item number is its own index; slot 0 stays unused.
  soldQty_.assign(static_cast<std::size_t>(items + 1), 0);
  soldAmt_.assign(static_cast<std::size_t>(items + 1), 0);
  double total = 0;
  const long receipts = files_.receipts.count();
  const long lineCount = files_.itemLines.count();
  for (long r = 1; r <= receipts; ++r) {
    if (escPressed()) return false;
    if (r % kClockEvery == 0) clockTick();
    RCPTREC rec;
    std::string key;
    frame_.guard([&] {
      rec = RCPTREC::decode(files_.receipts.read(r));
      key = FNSOLDKEY(rec.dateText(r));
    });
    if (!criteria.soldWithin(key) || rec.isVoid()) continue;
    const long first = basic::recordNumberOf(rec.firstLine);
    // The line range is clamped to the lines that exist. A receipt with both links 0 gives the
    // range 1 to 0 and adds nothing.
    const long last = std::min(basic::recordNumberOf(rec.lastLine), lineCount);
    for (long l = std::max(first, 1L); l <= last; ++l) {
      long item = 0;
      double qty = 0, amount = 0;
      frame_.guard([&] {
        const ITMREC line = ITMREC::decode(files_.itemLines.read(l));
        item = line.itemNumber(l);
        qty = line.quantity(l);
        if (item > 0 && item < kMiscSaleItem) amount = line.extendedValue(l);
      });
      // An item number past the end of the item file has no slot to add to, yet its quantity still
      // counts in the total on the screen.
      if (item > 0 && item < kMiscSaleItem) {
        if (item <= items) {
          soldQty_[static_cast<std::size_t>(item)] += static_cast<float>(qty);
          soldAmt_[static_cast<std::size_t>(item)] += static_cast<float>(amount);
        }
      } else if (item == kMiscSaleItem) {
        continue;  // counted apart, not in the total
      }
      total += qty;
    }
    s.color(15, 0);
    s.printAt(kStatusRow, kCountCol, "Quantity:" + basic::strDouble(total) + " ");
  }
  // The sales work file, record n = item n.
  const std::filesystem::path path = p.data(salesWorkFileName(frame_.station));
  // The old file is removed first so that no records of an earlier, longer item file stay behind
  // the new ones.
  frame_.guard([&] {
    removeFile(path);
    RecordFile work(path, SALEWREC::kLength);
    for (long n = 1; n <= items; ++n) {
      work.write(
          n, SALEWREC{soldQty_[static_cast<std::size_t>(n)], soldAmt_[static_cast<std::size_t>(n)]}
                 .encode());
    }
  });
  return true;
}

std::optional<Selection> SelectionPass::run(const ItemCriteria& criteria, bool freightOff) {
  Platform& p = frame_.platform;
  const bool analysis = criteria.input().analysis;
  if (analysis && !gatherSales(criteria)) return std::nullopt;
  status("SYSXXX:Reading Data...");
  const long limit = config_.perpetualLimit();
  const int method = config_.costingMethod.value_or(0);
  const int typeMask = criteria.input().typeMask;
  const long count = files_.inventory.count();
  long first = 1, last = count;
  // Bit 2 of the type mask stands for unique items, which lie above the limit; the other three
  // types lie at or below it. With a limit of 1000, mask 2 starts the walk at 1001 and mask 13
  // ends it at 1000.
  if ((typeMask & 13) == 0) first = limit + 1;
  if ((typeMask & 2) == 0) last = std::min(last, limit);
  if (criteria.itemFrom() > first) first = basic::recordNumberOf(criteria.itemFrom());
  if (criteria.itemThru() < last) last = basic::recordNumberOf(criteria.itemThru());
  first = std::max(first, 1L);

  const std::filesystem::path workPath = p.data(itemWorkFileName(frame_.station));
  frame_.guard([&] { removeFile(workPath); });
  // The matches, written to the work file in one go at the end.
  std::string work;
  work.reserve(static_cast<std::size_t>(std::max(last - first + 1, 0L)) * ITEMWREC::kLength);
  PurchaseCost purchases(p.data(kPurchaseHistoryFile));
  Selection sel;
  // One item, key and work record for the whole walk: their texts keep
  // their storage from one item to the next. (The read's statement holds
  // two pointers, few enough to need no allocation.)
  struct {
    long n = 0;
    INVREC item;
    std::string key;
    bool decoded = false;
  } r;
  INVREC& item = r.item;
  ItemCriteria::Keys keys;
  ITEMWREC w;
  for (long n = first; n <= last; ++n) {
    r.n = n;
    // Key and flag are reset before the read. Should decoding fail and the walk go on, the item is
    // blanked below instead of keeping the fields of the item before it.
    frame_.guard([this, &r] {
      r.decoded = false;
      r.key.clear();
      INVREC::decode(files_.inventory.view(r.n), r.item);
      r.decoded = true;
      stockKeyOf(files_.stockKeys, r.n, r.key);
    });
    if (!r.decoded) item = INVREC{};
    // A record never written (all NUL bytes: the unused end of a pre-sized
    // item file) is not an item.
    const bool unwritten = item.raw[0] == 0 && std::memcmp(item.raw.data(), item.raw.data() + 1,
                                                           item.raw.size() - 1) == 0;
    const double unitCost = basic::val(item.unitCost);
    double cost = unitCost;
    // The purchase history is walked only for items up to the limit with supplier type 1, and not
    // under costing methods 0 and 3; the rest keep their own unit cost.
    if (!unwritten && method != 0 && method != 3 && n <= limit &&
        basic::val(item.supplierType) == 1) {
      frame_.guard([&] {
        cost = purchases.PURCCOST(item.onHand, item.historyPointer, unitCost).costPerUnit;
      });
    }
    if (freightOff) cost -= item.freight;
    ItemCriteria::Candidate c{n, &item, r.key, cost, 0};
    float qty = 0, amt = 0;
    // The size test keeps the lookup inside the arrays, which were sized from an earlier count of
    // the item file.
    if (analysis && n < static_cast<long>(soldQty_.size())) {
      qty = soldQty_[static_cast<std::size_t>(n)];
      amt = soldAmt_[static_cast<std::size_t>(n)];
      c.quantitySold = qty;
    }
    if (escPressed()) return std::nullopt;
    if (n % kClockEvery == 0) clockTick();
    ++sel.walked;
    if (!unwritten && criteria.matches(c, limit)) {
      criteria.sortKeys(c, limit, keys);
      // Order key and work record have to be added together: the key at index i belongs to work
      // record i + 1.
      sel.orderKeys.push_back(keys.order);
      w.item = static_cast<float>(n);
      w.quantitySold = analysis ? qty : 0;
      w.amountSold = analysis ? amt : 0;
      // The swap leaves the previous match's text in keys.file, which sortKeys has to replace at
      // the next match.
      w.sortKey.swap(keys.file);
      w.cost = cost;
      w.appendTo(work);
    }
    if (n % kCountEvery == 0 || n == last) showCount(sel.orderKeys.size(), n - first + 1);
  }
  purchases.close();
  frame_.guard([&] {
    removeFile(workPath);
    if (!writeNewFile(workPath, work)) throw RunError(58, workPath.string());
  });
  return sel;
}

}  // namespace korvu
