/*
 * Picks the customers a report covers and hands them out in print order. Each account in the
 * query's range is read and tested, and a match is written to the station's sort file while its
 * order key is kept in memory. The sort then yields record numbers of that file, not account
 * numbers, and SelectedCustomers follows them back to the customer records. The sort file must
 * therefore last until the report is printed, and its owner removes it afterwards.
 */
#include "account-lists/customer_selection.h"

#include <algorithm>
#include <filesystem>

#include "frame/frame.h"
#include "frame/message_line.h"
#include "match-sort/match_sort.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/new_file.h"
#include "platform/text_file.h"
#include "records/customer_history.h"
#include "records/field_codec.h"
#include "records/inventory_item.h"
#include "records/receipt.h"

namespace korvu {

namespace cq = customer_query;

namespace {

constexpr const char* kVoided = "VOIDED";
constexpr long kLastItem = 99998;

// Takes every key pending; true when one of them was Esc.
bool escPending(Platform& p) {
  bool esc = false;
  while (const auto k = p.keyboard.poll()) esc = esc || *k == key::kEsc;
  return esc;
}

void row25(Frame& frame, int col, std::string_view text) {
  Screen& s = frame.platform.screen;
  s.color(15, 0);
  s.printAt(25, col, text);
}

}  // namespace

// Input shorter than a record is filled up with zero bytes and a longer one is cut, so the field
// reads stay in bounds.
SRTREC SRTREC::decode(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> rec(kLength, 0);
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), rec.begin());
  return SRTREC{field::single(rec, 0), field::text(rec, 4, kKeyWidth)};
}

// Uses the same offsets as decode(): the account in the first four bytes, the key after it. A
// single holds whole numbers exactly up to 16,777,216.
std::vector<std::uint8_t> SRTREC::encode() const {
  std::vector<std::uint8_t> rec(kLength, 0);
  field::putSingle(rec, 0, account);
  field::putText(rec, 4, kKeyWidth, key);
  return rec;
}

// Station "001" gives KORVUCUS001.SRT, which keeps stations sharing a data directory apart.
std::string customerSortFileName(std::string_view station) {
  return "KORVUCUS" + std::string(station) + ".SRT";
}

CustomerSortFile::CustomerSortFile(Frame& frame, std::string_view station)
    : path_(frame.platform.data(customerSortFileName(station))) {
  frame.guard([&] {
    if (!writeNewFile(path_, {})) {
      // This station's slot is held by this run: the file is what an
      // earlier run of the station left behind.
      removeFile(path_);
      if (!writeNewFile(path_, {})) throw RunError(58, path_.string());
    }
    file_.emplace(path_, SRTREC::kLength, OpenMode::Existing);
  });
}

CustomerSortFile::~CustomerSortFile() {
  // Closed before it is removed, since some systems refuse to delete an open file.
  file_.reset();
  // An exception leaving a destructor would end the program, so a failed removal is swallowed.
  try {
    removeFile(path_);
  } catch (const RunError&) {
    // Removing is tidying up; the next run of the station removes it.
  }
}

CustomerFiles::CustomerFiles(const Platform& p)
    : customers(p.data(kCustomerFile), CUSREC::kLength),
      receipts(p.data(kReceiptFile), RCPTREC::kLength),
      itemLines(p.data(kItemLineFile), ITMREC::kLength),
      inventory(p.data(kInventoryFile), INVREC::kLength) {}

// True when the customer's invoices hold a line that passes the class test and one that passes the
// description test. The two may be different lines, even on different receipts, because the flags
// outlast both loops. A customer without a history file fails.
bool purchasesPass(Frame& frame, CustomerFiles& files, const CustomerQuery& query, long account,
                   CustomerKeys& keys) {
  const std::filesystem::path path = frame.platform.data(historyFileName(account));
  bool pass = false;
  frame.guard([&] {
    // Reset inside the guarded body, so the result doesn't depend on an earlier pass through it.
    pass = false;
    if (!std::filesystem::exists(path)) return;
    const RecordFile history(path, CHSREC::kLength, OpenMode::ReadOnly);
    const long lines = history.count();
    const long receiptCount = files.receipts.count();
    const long lineCount = files.itemLines.count();
    bool classSeen = false, descSeen = false;
    // Record 1 is the history's header, so the lines start at 2.
    for (long n = 2; n <= lines && !pass; ++n) {
      const CHSREC h = CHSREC::decode(history.read(n));
      if (h.detail.rfind(history::kInvoice, 0) != 0) continue;
      // The receipt number follows the invoice mark, from position 10 of the detail.
      const long receipt = basic::recordNumberOf(basic::val(h.detail.substr(10, 10)));
      if (receipt < 1 || receipt > receiptCount) continue;
      const RCPTREC r = RCPTREC::decode(files.receipts.read(receipt));
      if (r.soldTo.find(kVoided) != std::string::npos) continue;
      const long first = basic::recordNumberOf(r.firstLine);
      // Both ends are held to lines that exist: with 10 lines on file, a receipt from 0 to 12 is
      // read from 1 to 10.
      const long last = std::min(basic::recordNumberOf(r.lastLine), lineCount);
      for (long l = std::max(first, 1L); l <= last && !pass; ++l) {
        const ITMREC line = ITMREC::decode(files.itemLines.read(l));
        const long item = basic::recordNumberOf(basic::val(line.lineText.substr(0, 5)));
        if (item < 1 || item > kLastItem) continue;
        const Bytes inv = files.inventory.read(item);
        const std::string itemClass = field::text(inv, 0, 3);
        const std::string description = field::text(inv, 3, 30);
        if (query.classPasses(itemClass)) {
          classSeen = true;
          // The keys take the matching line's text for sorting; a later match overwrites it until
          // both tests have passed.
          keys.text[cq::kClass] = itemClass;
        }
        if (query.descriptionPasses(description)) {
          descSeen = true;
          keys.text[cq::kDescription] = description;
        }
        pass = classSeen && descSeen;
      }
    }
  });
  return pass;
}

std::optional<SelectedCustomers::Customer> SelectedCustomers::next() {
  if (at_ >= order_.size()) return std::nullopt;
  // The position moves on before the reads, so a read that throws isn't tried again by the next
  // call.
  const SRTREC rec = SRTREC::decode(sortFile_.read(order_[at_++]));
  Customer c;
  c.account = basic::recordNumberOf(rec.account);
  c.record = CUSREC::decode(customers_.read(c.account));
  return c;
}

// No value means Esc was pressed; an empty list means that nothing matched. The numbers returned
// count records of sortFile from 1.
std::optional<std::vector<long>> selectCustomers(Frame& frame, CustomerFiles& files,
                                                 const CustomerQuery& query, long count,
                                                 RecordFile& sortFile) {
  Platform& p = frame.platform;
  row25(frame, 2, "SYSXXX:Reading Data..." + std::string(38, ' '));
  std::string lastTime = p.clock.timeText();
  auto clock = [&] {
    const std::string now = p.clock.timeText();
    // Idle work and the refresh run only when the time text has changed, not for every customer.
    if (now != lastTime) {
      lastTime = now;
      if (frame.idle) frame.idle();
      p.refresh();
    }
  };
  std::vector<std::string> orderKeys;
  long read = 0;
  const long last = query.lastAccount(count);
  const bool purchases = query.testsPurchases();
  for (long account = query.firstAccount(); account <= last; ++account) {
    CUSREC cus;
    frame.guard([&] { cus = CUSREC::decode(files.customers.read(account)); });
    ++read;
    clock();
    CustomerKeys keys = query.keysOf(account, cus);
    // The purchase files are searched only once the customer's own fields match, which spares
    // reads. purchasesPass also fills in the class and description keys, so the order and file
    // keys must be built after it.
    const bool match =
        query.matches(keys) && (!purchases || purchasesPass(frame, files, query, account, keys));
    if (escPending(p)) return std::nullopt;
    if (match) {
      orderKeys.push_back(query.orderKey(keys));
      const SRTREC rec{static_cast<float>(account), query.fileKey(keys)};
      // Taken after the push, so the first match is record 1 and orderKeys[i] belongs to record i
      // + 1.
      const long n = static_cast<long>(orderKeys.size());
      frame.guard([&] { sortFile.write(n, rec.encode()); });
    }
    // The second figure is the customers read so far, not the size of the range.
    row25(frame, 24,
          "Items Found:" + basic::strSingle(static_cast<float>(orderKeys.size())) + "  of " +
              basic::strSingle(static_cast<float>(read)) + " ");
  }
  // With no sorting asked for, or fewer than two matches, the order is that of writing: three
  // matches give 1, 2, 3, by rising account.
  if (!query.sorts() || orderKeys.size() < 2) {
    std::vector<long> order(orderKeys.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<long>(i + 1);
    return order;
  }
  row25(frame, 2, "SYSXXX:Sorting Data..." + std::string(38, ' '));
  return sortMatches(orderKeys, [&](int level) {
    row25(frame, 24, "Level:" + std::to_string(level) + " ");
    clock();
    // False tells the sort that Esc was pressed; the other pending keys are dropped.
    return !escPending(p);
  });
}

}  // namespace korvu
