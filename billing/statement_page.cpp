/*
 * Builds the lines of a statement or notice page as text and sends them to the report channel
 * through `put`, which converts box characters and guards the write. A caller starts a customer,
 * prints the head, then adds table lines, asking after them whether the page is full, and ends
 * with the closing block. `lines_` counts the table rows used and `page_` the page number; a page
 * break renews both before the next head. The builders in statement_lines keep no state, so a line
 * can be laid out without a page.
 */
#include "billing/statement_page.h"

#include <initializer_list>
#include <utility>

#include "frame/frame.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/output_channel.h"
#include "records/customer.h"

namespace korvu {

namespace {

constexpr int kWidth = 79;
constexpr const char* kAmount = "###,###.##";
constexpr const char* kBalance = "$###,###.##";

constexpr char kH = static_cast<char>(196);
constexpr char kV = static_cast<char>(179);
constexpr char kTopLeft = static_cast<char>(218);
constexpr char kTopRight = static_cast<char>(191);
constexpr char kBottomLeft = static_cast<char>(192);
constexpr char kBottomRight = static_cast<char>(217);
constexpr char kLeftTee = static_cast<char>(195);
constexpr char kRightTee = static_cast<char>(180);
constexpr char kDownTee = static_cast<char>(194);
constexpr char kUpTee = static_cast<char>(193);
constexpr char kCross = static_cast<char>(197);

using Marks = std::initializer_list<std::pair<int, char>>;

// `width` columns of `fill` with the marks at their columns.
std::string lineOf(char fill, Marks marks, int width = kWidth) {
  // Mark columns count from 1 and must lie within `width`, as the index is not checked.
  std::string s(static_cast<std::size_t>(width), fill);
  for (const auto& [col, ch] : marks) s[static_cast<std::size_t>(col - 1)] = ch;
  return s;
}

// `text` written into `line` from column `col`.
void place(std::string& line, int col, std::string_view text) {
  const auto at = static_cast<std::size_t>(col - 1);
  // The line is first padded with blanks, because replacing from a position past its end would
  // throw. Text inside the line overwrites what stands there and shifts nothing.
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
}

// These bar columns must agree with the tees of the rules in printHead, closingRule and
// breakWhenFull, or the box lines no longer meet.
std::string tableRow() {
  return lineOf(' ', {{1, kV}, {12, kV}, {40, kV}, {53, kV}, {66, kV}, {79, kV}});
}

std::string amount(double x) {
  return basic::printUsing(kAmount, x);
}

}  // namespace

// "01-02-1991" gives "01-02-" and "91", so "01-02-91". A text under ten characters comes back
// unchanged, which also keeps substr within range.
std::string shortDate(std::string_view date) {
  const std::string t(date);
  if (t.size() < 10) return t;
  return t.substr(0, 6) + t.substr(8, 2);
}

namespace statement_lines {

std::string emptyRow() {
  return tableRow();
}

std::string historyLine(std::string_view date, std::string_view detail, double charges,
                        double payments, double balance) {
  std::string s = tableRow();
  place(s, 3, shortDate(date));
  // Twenty characters from column 16 end at 35, clear of the bar at column 40.
  place(s, 16, std::string(detail).substr(0, 20));
  place(s, 42, amount(charges));
  place(s, 55, amount(payments));
  place(s, 68, amount(balance));
  return s;
}

std::string balanceForwardLine(std::string_view date, std::string_view detail, double balance) {
  std::string s = tableRow();
  place(s, 3, shortDate(date));
  place(s, 16, std::string(detail).substr(0, 20));
  place(s, 68, amount(balance));
  return s;
}

std::string memoLine(std::string_view memo) {
  std::string s = tableRow();
  // The memo starts two columns left of the detail and may take 25 characters, ending at column
  // 38, just before the bar.
  place(s, 14, std::string(memo).substr(0, 25));
  return s;
}

std::string agingTitles() {
  std::string s = lineOf(' ', {{1, kV}, {20, kV}, {40, kV}, {60, kV}, {79, kV}});
  place(s, 5, "0 To 30 Days");
  place(s, 24, "31 To 60 Days");
  place(s, 44, "61 To 90 Days");
  place(s, 64, "Over 90 Days");
  return s;
}

// Prints the buckets as they stand; closingBlock applies the cascade before calling this.
std::string agingAmounts(const AgingBuckets& buckets) {
  std::string s = lineOf(' ', {{1, kV}, {20, kV}, {40, kV}, {60, kV}, {79, kV}});
  const std::array<int, 4> cols{7, 27, 47, 66};
  for (std::size_t i = 0; i < cols.size(); ++i) place(s, cols[i], amount(buckets.bucket[i]));
  return s;
}

// Trailing blanks do not count, so a padded message is centered by what shows. With 11 visible
// characters, 29 / 2 is 14.5, rounded to 14, and the message starts at column 36; with 40 it
// starts at 22.
int messageColumn(std::string_view message) {
  const int visible = static_cast<int>(FNRTRIM(message).size());
  return 22 + basic::cint((40 - visible) / 2.0);
}

}  // namespace statement_lines

void StatementPage::put(std::string_view line) {
  const std::string t = FNTOPRINT(line, frame_.context);
  frame_.guard([&] { out_.printLine(t); });
}

void StatementPage::formFeed() {
  if (!onScreen_) frame_.guard([&] { out_.raw("\f"); });
}

bool StatementPage::printHead() {
  const CUSREC& c = *head_.customer;
  // On the screen five blank lines set pages apart, as formFeed sends nothing there.
  if (onScreen_) {
    for (int i = 0; i < 5; ++i) put();
  }
  for (const std::string& l : head_.letterhead) {
    std::string s;
    place(s, 26, FNRTRIM(l));
    put(s);
  }
  for (int i = 0; i < 3; ++i) put();
  const std::string boxEdge = lineOf(' ', {{1, kTopLeft}, {38, kTopRight}}, 38);
  put(boxEdge);
  // The left text is cut to 30 characters, columns 6 to 35, so it stays within the 38-column box;
  // the right text starts at column 47 whatever the length of the left.
  auto addressLine = [&](std::string_view left, std::string_view right) {
    std::string s;
    if (!left.empty()) place(s, 6, std::string(left).substr(0, 30));
    place(s, 47, right);
    put(FNRTRIM(s));
  };
  std::string number = std::to_string(head_.account);
  // Pads the account to seven digits: 42 becomes "0000042". The size test matters because 7 minus
  // a larger unsigned size would wrap to a huge count.
  number = std::string(number.size() < 7 ? 7 - number.size() : 0, '0') + number;
  const std::string page = "Statement Page " + basic::printUsing("########", page_);
  addressLine(c.name, "Account Number C" + number);
  if (kind_ == PageKind::Statement) {
    addressLine(c.street, "Statement Date " + shortDate(head_.today));
    addressLine(c.city, page);
    // Takes the place of the notice's fourth address line, so both kinds of head have the same
    // height.
    put();
  } else {
    addressLine(c.street, "Statement Date " + shortDate(head_.statementDate));
    addressLine(c.city, "Reminder  Date " + shortDate(head_.today));
    addressLine({}, page);
  }
  put(lineOf(' ', {{1, kBottomLeft}, {38, kBottomRight}}, 38));
  put();
  put();
  {
    std::string title;
    if (kind_ == PageKind::Statement) {
      place(title, 37, "STATEMENT");
    } else {
      place(title, 28, "**** REMINDER NOTICE ****");
    }
    put(title);
  }
  put(lineOf(kH, {{1, kTopLeft}, {79, kTopRight}}));
  std::string titles = lineOf(' ', {{1, kV}, {79, kV}});
  place(titles, 5, "Date");
  place(titles, 16, "Transaction / Detail");
  place(titles, 45, "Charges");
  place(titles, 57, "Payments");
  place(titles, 71, "Balance");
  put(titles);
  put(lineOf(kH, {{1, kLeftTee},
                  {12, kDownTee},
                  {40, kDownTee},
                  {53, kDownTee},
                  {66, kDownTee},
                  {79, kRightTee}}));
  // This spacer row goes through `put`, not tableLine, so it does not count toward the 20 lines.
  put(tableRow());
  // Notices return before the keyboard is read, so for them the result is false on each page.
  if (kind_ == PageKind::Notice) return false;
  // Polls without waiting. A pending key other than Esc is used up here and has no effect.
  const std::optional<int> k = frame_.platform.keyboard.poll();
  if (k && *k == key::kEsc) {
    put();
    put(kStatementStoppedText);
    put();
    // The stop text takes three table rows, so on paper the closing block fills only the 17 that
    // remain.
    lines_ += 3;
    return true;
  }
  return false;
}

// Counts the line but never breaks the page; the caller does that with breakWhenFull once lines
// that belong together are out.
void StatementPage::tableLine(std::string_view line) {
  put(line);
  ++lines_;
}

// On paper the table is padded to its full height, so the closing part falls at the same place on
// each page; on the screen two blank rows do and the count stays as it was.
void StatementPage::fill() {
  if (onScreen_) {
    put(tableRow());
    put(tableRow());
    return;
  }
  for (; lines_ < kStatementLines; ++lines_) put(tableRow());
}

void StatementPage::closingRule() {
  std::string s = lineOf(kH, {{40, kLeftTee}, {53, kUpTee}, {66, kUpTee}, {79, kRightTee}});
  // Overwrites the first 39 columns, so the rule runs only from column 40 to 79 and the date and
  // detail columns stay open below it.
  place(s, 1, lineOf(' ', {{1, kV}, {12, kV}}, 39));
  put(s);
}

bool StatementPage::breakWhenFull() {
  // The count can pass 20: with 19 lines used, a history line and its memo make 21. The test
  // therefore has to be "at least", and `fill` then adds nothing.
  if (lines_ < kStatementLines) return false;
  fill();
  closingRule();
  std::string s = lineOf(' ', {{1, kV}, {12, kV}, {40, kV}, {79, kV}});
  place(s, 42, "Continued on page" + basic::strSingle(static_cast<float>(page_ + 1)) + " ");
  put(s);
  put(lineOf(kH, {{1, kBottomLeft}, {12, kUpTee}, {40, kUpTee}, {79, kBottomRight}}));
  formFeed();
  ++page_;
  // Reset before printHead, which prints the new page number and may itself add the three lines of
  // the stop text.
  lines_ = 0;
  return printHead();
}

void StatementPage::closingBlock(double balance, AgingBuckets& buckets, std::string_view message) {
  fill();
  closingRule();
  std::string s = lineOf(' ', {{1, kV}, {12, kV}, {40, kV}, {79, kV}});
  place(s, 42, "Balance This Statement >");
  place(s, 67, basic::printUsing(kBalance, balance));
  put(s);
  buckets.cascade();
  put(lineOf(kH, {{1, kLeftTee},
                  {12, kUpTee},
                  {20, kDownTee},
                  {40, kCross},
                  {60, kDownTee},
                  {79, kRightTee}}));
  put(statement_lines::agingTitles());
  put(statement_lines::agingAmounts(buckets));
  put(lineOf(kH, {{1, kBottomLeft}, {20, kUpTee}, {40, kUpTee}, {60, kUpTee}, {79, kBottomRight}}));
  buckets.clear();
  put();
  const std::string text = FNRTRIM(message);
  std::string m;
  // An empty message still prints a blank line, so the block keeps its height.
  if (!text.empty()) place(m, statement_lines::messageColumn(message), text);
  put(m);
}

}  // namespace korvu
