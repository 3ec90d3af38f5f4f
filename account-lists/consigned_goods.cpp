/*
 * Prints one consignor's letter in a single pass over the item file: each record is read, tested
 * and, if listed, printed at once, so items come out in record order. The line count and page
 * number live in the SupplierReport shared with the caller and are moved by hand here. print()
 * must set both before the first column heading, since the page end and the legend work from them.
 * File reads run inside frame.guard, while the printing stays outside it.
 */
#include "account-lists/consigned_goods.h"

#include <string>
#include "account-lists/consignor_items.h"

#include "frame/frame.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/fixed_text.h"
#include "platform/record_file.h"
#include "records/inventory_item.h"
#include "records/stock_key.h"
#include "records/supplier.h"

namespace korvu {

namespace {

constexpr int kLetterCol = 26;
constexpr int kFirstPageLines = 25;
constexpr int kLaterPageLines = 4;
constexpr int kLinesPerItem = 6;
constexpr int kPageEnd = 48;
constexpr int kLegendLine = 52;
constexpr const char* kMoney = "###,###.##";

constexpr const char* kHeading1 =
    "Inventory  Description & Detail Item(s)  Dated On   Agreement   Qty  Advertised";
constexpr const char* kHeading2 =
    "Stock No.  Currently Consigned In Stock  Last Stk   Amount  %   Stk  Sale Price";

class GoodsReport {
 public:
  GoodsReport(SupplierReport& report, const ConsignedGoodsInput& in) : r_(report), in_(in) {}

  void print() {
    letterhead();
    addressBox();
    r_.put("The following items are currently on consignment and in stock;");
    r_.put(" ");
    r_.lines = kFirstPageLines;
    r_.page = 0;
    columnHeading();
    Frame& frame = r_.frame();
    long count = 0;
    frame.guard([&] { count = in_.items.count(); });
    INVREC item;
    for (long n = 1; n <= count; ++n) {
      // The guard can run its body again after a failed read, so the body only fills item; a line
      // printed in here could come out twice.
      frame.guard([&] { INVREC::decode(in_.items.read(n), item); });
      if (!isListed(item)) continue;
      itemLines(n, item);
      r_.lines += kLinesPerItem;
      // Tested after a whole item, so an item's lines are never split between pages. The first
      // page ends after four items (25 + 4 x 6 = 49), a later one after eight (4 + 8 x 6 = 52).
      if (!r_.onScreen() && r_.lines >= kPageEnd) {
        legend(false);
        r_.formFeed();
        r_.lines = kLaterPageLines;
        columnHeading();
      }
    }
    if (!r_.onScreen()) legend(true);
  }

 private:
  // The supplier number is held as text and compared by value. An item with zero or fewer on hand
  // is left out.
  bool isListed(const INVREC& item) const {
    return item.isConsignment() &&
           static_cast<long>(basic::val(item.supplierNumber)) == in_.consignor && item.onHand > 0 &&
           item.status != kStatusDeleted;
  }

  void atLetterCol(std::string_view t) {
    r_.tab(kLetterCol);
    r_.put(t);
  }

  void letterhead() {
    for (std::size_t i = 0; i < 5; ++i) atLetterCol(in_.letterhead[i]);
    r_.put(" ");
    atLetterCol(in_.letterhead[5]);
    for (int i = 0; i < 4; ++i) r_.put(" ");
  }

  // Four blanks and a 30-character field fill the 34 columns between the corners, so the title,
  // date and time start to the right of the box.
  void addressBox() {
    const Context& c = r_.frame().context;
    const Clock& clock = r_.frame().platform.clock;
    const std::string inside(34, ' ');
    r_.put("Consignor:");
    r_.put(FNTOPRINT(std::string(1, '\xDA') + inside + '\xBF', c));
    r_.put("    " + fitField(in_.account.name, 30) + "       Consigned Goods Report");
    r_.put("    " + fitField(in_.account.street, 30) + "       Report Date " + clock.dateText());
    r_.put("    " + fitField(in_.account.cityStateZip, 30) + "       Report Time  " +
           clock.timeText());
    r_.put(FNTOPRINT(std::string(1, '\xC0') + inside + '\xD9', c));
    r_.put(" ");
    r_.put(" ");
  }

  void columnHeading() {
    // Raised with the heading, so that legend(), printed later at the foot, shows the number of
    // the page begun here.
    ++r_.page;
    r_.put("Item Key");
    r_.put(kHeading1);
    r_.put(kHeading2);
    r_.put(std::string(79, '-'));
    r_.put(" ");
  }

  void itemLines(long n, const INVREC& item) {
    const std::string& code = item.agreement;
    std::string key;
    // The key is fetched before the item's first line goes out, so a repeated read leaves no
    // half-printed item.
    r_.frame().guard([&] { key = itemStockKey(in_.stockKeys, n); });
    r_.put(key);

    // Padding to 10 keeps both cuts within the text even when the date is short or empty.
    // 02-14-1992 gives "02-14-" and "92", printed as 02-14-92.
    const std::string stocked = fitField(item.dateAcquired, 10);
    r_.text(fitField(item.classNumber, 3) + basic::printUsing("######", static_cast<double>(n)));
    r_.tab(12);
    r_.text(item.description);
    r_.tab(42);
    r_.text(stocked.substr(0, 6) + stocked.substr(8, 2));
    r_.tab(52);
    r_.text(basic::printUsing("##########", basic::val(code)));
    r_.tab(65);
    r_.text(basic::printUsing("###", item.onHand));
    r_.tab(70);
    r_.put(basic::printUsing(kMoney, basic::val(item.regularPrice)));

    r_.tab(12);
    r_.text(item.detail1);
    // Codes 1 and 3 carry an agreed amount; any other code leaves this column blank.
    if (code == "1" || code == "3") {
      r_.tab(52);
      r_.text(basic::printUsing(kMoney, basic::val(item.unitCost)));
    }
    r_.put();

    r_.tab(12);
    r_.text(item.detail2);
    if (code == "1") {
      r_.tab(59);
      r_.text("N/A");
    } else if (code == "2" || code == "3") {
      // The percent mask is ten wide like the money mask, so it lines up under the amount of a
      // code 3 item.
      r_.tab(52);
      r_.text(basic::printUsing("  ###.## %", basic::val(item.consignPercent)));
    }
    r_.put();
    r_.put(" ");
  }

  // Blank lines up to line 52, then the legend and the page number.
  void legend(bool last) {
    // A count already at 52, as after eight items on a later page, adds no blank lines.
    while (r_.lines < kLegendLine) {
      r_.put(" ");
      ++r_.lines;
    }
    const std::string page = basic::strSingle(static_cast<float>(r_.page));
    r_.put("Codes: 1-Flat Rate");
    r_.put("       2-Percent of Sale");
    if (last) {
      r_.put("       3-Cost plus Percent of profit" + std::string(27, ' ') + "Page" + page);
    } else {
      r_.put("       3-Cost plus Percent of profit                   Page" + page);
    }
  }

  SupplierReport& r_;
  const ConsignedGoodsInput& in_;
};

}  // namespace

void printConsignedGoods(SupplierReport& report, const ConsignedGoodsInput& in) {
  GoodsReport goods(report, in);
  goods.print();
}

}  // namespace korvu
