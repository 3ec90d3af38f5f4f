// The page of a statement or reminder notice on report channel 5: the
// letterhead, the address box, the title, the transaction table of up to
// 20 lines a page, the page continuation, and the closing block with the
// balance, the aging box and the message. Box characters go through
// FNTOPRINT, so a printer without them gets printable ones.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "billing/aging.h"

namespace korvu {

class Frame;
class OutputChannel;
struct CHSREC;
struct CUSREC;

inline constexpr int kStatementLines = 20;
inline constexpr const char* kStatementStoppedText = "Report terminated at operators request.";

enum class PageKind { Statement, Notice };

// What the page head shows besides the customer.
struct PageHead {
  long account = 0;
  const CUSREC* customer = nullptr;
  std::array<std::string, 6> letterhead{};  // the six lines at column 26
  std::string today;                        // mm-dd-yyyy
  std::string statementDate;                // notices: the last statement's date
};

// mm-dd-yy of a date text mm-dd-yyyy.
std::string shortDate(std::string_view date);

// The table's lines as 79 characters of code page 437 (tested one by one).
namespace statement_lines {
std::string emptyRow();
std::string historyLine(std::string_view date, std::string_view detail, double charges,
                        double payments, double balance);
std::string balanceForwardLine(std::string_view date, std::string_view detail, double balance);
std::string memoLine(std::string_view memo);
std::string agingTitles();
std::string agingAmounts(const AgingBuckets& buckets);
// The message's first column: 22 + (40 - L) / 2, halves to even.
int messageColumn(std::string_view message);
}  // namespace statement_lines

class StatementPage {
 public:
  StatementPage(Frame& frame, OutputChannel& out, bool onScreen, PageKind kind)
      : frame_(frame), out_(out), onScreen_(onScreen), kind_(kind) {}

  bool onScreen() const { return onScreen_; }
  int page() const { return page_; }
  int lines() const { return lines_; }
  // A new customer: page 1, no lines.
  void startCustomer(const PageHead& head) {
    head_ = head;
    page_ = 1;
    lines_ = 0;
  }

  // The page head. For statements a pending key is read after it: true when
  // it was Esc (the termination text is then printed).
  bool printHead();
  // A counted table line (already laid out).
  void tableLine(std::string_view line);
  // After a line: when the page holds 20 lines, the continuation and the
  // next head. True when Esc stopped at that head.
  bool breakWhenFull();
  // The closing block: `balance` in "$###,###.##", the aging box (the
  // cascade applied, the buckets cleared after) and the message.
  void closingBlock(double balance, AgingBuckets& buckets, std::string_view message);
  // A form feed on paper.
  void formFeed();

 private:
  void put(std::string_view line = {});
  void fill();
  void closingRule();

  Frame& frame_;
  OutputChannel& out_;
  bool onScreen_;
  PageKind kind_;
  PageHead head_;
  int page_ = 1;
  int lines_ = 0;
};

}  // namespace korvu
