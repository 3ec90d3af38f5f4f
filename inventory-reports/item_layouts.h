// The item report layouts, printed to channel 5 (the screen, a printer or
// a spool file) from the fetch in sorted order:
//
//   In Stock (Cost), In Stock (List)   one line per item, the totals
//   Inventory (Detail), Analysis       five lines per item, subtotals per
//                                      group of the primary sort criterion
//   Inventory Reorder                  items below their reorder point, a
//                                      supplier block and a page per supplier
//   Inventory On Order                 one line per item on order, a total
//
// and the page header, the page breaks (more than 45 lines), the summary
// and the end of a report or its termination by Esc.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "inventory-reports/item_fetch.h"
#include "inventory-reports/report_files.h"
#include "inventory-reports/spec_screen.h"
#include "platform/basic_numbers.h"
#include "platform/output_channel.h"
#include "records/config.h"

namespace korvu {

class Frame;

class ItemReportPrinter {
 public:
  struct Setup {
    ItemReportKind kind = ItemReportKind::Detail;
    int primarySort = 0;  // SORTCRIT(1)
    bool onScreen = false;
    bool reflect = false;  // In Stock: the conversion factor is reflected
  };
  ItemReportPrinter(Frame& frame, OutputChannel& out, const CNFREC& config, ReportFiles& files,
                    Setup setup);

  // The whole report up to (not including) its end: false when Esc
  // terminated it (the termination line is printed).
  bool print(ItemFetch& fetch);
  // The end of report lines ("End Report ----" and the time).
  void endLines();

 private:
  struct Totals {
    double items = 0, quantity = 0, value = 0, markup = 0, price = 0;
    double soldQty = 0, soldAmt = 0, soldCost = 0, orderQty = 0;
  };

  void header();
  void breakCheck();
  void line(std::string_view text = " ");
  void text(std::string_view t);
  void number(const basic::UsingMask& mask, double value);
  void formatted(const basic::UsingMask& mask, std::initializer_list<basic::UsingItem> items);
  std::string& gathered();
  bool lineOpen() const;
  void tab(int col);
  void newLine();
  void formFeed();
  void flushText();
  void colour(int fg);
  bool escPressed();
  void terminate();

  bool itemsReport(ItemFetch& fetch);
  bool detailReport(ItemFetch& fetch);
  bool reorderReport(ItemFetch& fetch);
  bool onOrderReport(ItemFetch& fetch);
  void detailItem(const FetchedItem& f);
  void subtotal();
  void supplierBlock(const INVREC& last, bool final);
  void summary();

  Frame& frame_;
  OutputChannel& out_;
  const CNFREC& config_;
  ReportFiles& files_;
  Setup setup_;
  std::string title_;
  std::vector<std::string> headings_;
  // Read or laid out for the first page, the same on every page: the
  // wait message and the centred company name and title.
  std::optional<std::string> wait_;
  std::vector<std::string> centered_;
  long limit_ = 0;
  int page_ = 0;
  int lines_ = 0;
  Totals run_;
  double sumQty_ = 0, sumCost_ = 0, sumMark_ = 0, sumPrice_ = 0, sumSold_ = 0;
  double lastConversion_ = 1;
  std::string pending_;        // the line being gathered for the screen
  std::string block_;          // lines gathered for paper
  std::size_t lineStart_ = 0;  // where in block_ the open line starts
};

// The type and status texts of the detail layout.
std::string detailTypeText(long number, const INVREC& item, double cost, long perpetualLimit);
std::string detailStatusText(long number, const INVREC& item, double cost, long perpetualLimit);

}  // namespace korvu
