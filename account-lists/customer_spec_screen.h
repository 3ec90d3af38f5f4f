// The customer report specification screen: sixteen search, match and
// range lines, each with a "from" field, most with a "thru" field and a
// sort priority, and the report type chosen with PgUp and PgDn. The screen
// is the edit buffer: the criteria are read back from its cells when a
// report runs.
//
//   rows 1-4     the frame header, "Module 37"
//   rows 5-24    a double frame; row 6 the report type at column 6 and the
//                heading, row 7 a rule
//   rows 8-23    the lines: labels from column 5, from fields from 29,
//                thru fields from 51, the sort priority at 70-71; the
//                pointer at 27, 49 or 68
//   row 25       messages, the key-state text at 61
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "account-lists/customer_query.h"
#include "frame/spec_form.h"

namespace korvu {

class DayWatch;
class Frame;
class ReportChannel;

// The highest account the five-digit account fields can name.
inline constexpr long kLastAccount = 99999;

enum class CustomerReportKind { Brief = 1, Detail, History, Rolodex, Labels };

namespace customer_spec {
inline constexpr int kFirstRow = 8;
inline constexpr int kLastRow = 23;
inline constexpr int kFromBase = 27;
inline constexpr int kThruBase = 49;
inline constexpr int kSortBase = 68;
struct Line {
  const char* label;
  int width;
  bool thru;
  bool sort;
  int field;  // the field id (customer_query.h)
};
const Line& lineAt(int row);
std::string_view reportName(CustomerReportKind kind);
}  // namespace customer_spec

class CustomerSpecScreen : public SpecForm {
 public:
  enum class Action { Run, Leave };
  CustomerSpecScreen(Frame& frame, ReportChannel& channel5, long customerCount);

  // Paints the screen with its defaults, the cursor on row 8's from field.
  void paint();
  // The key loop until Enter (Run) or Esc (Leave); a new day noticed by
  // `watch` shows the new date in the header.
  Action edit(DayWatch& watch);
  CustomerReportKind kind() const { return kind_; }
  // Leaves the current field and reads the criteria from the screen.
  CustomerCriteriaInput readCriteria();

 private:
  const customer_spec::Line& line() const { return customer_spec::lineAt(row_); }
  int width() const override { return inSort() ? 2 : line().width; }
  bool isDateRow() const { return row_ == 13 || row_ == 14; }
  bool isNumberRow() const { return row_ >= 15 && row_ <= 19; }

  void showKind();
  void leaveField();
  void onKey(int k);
  void typeChar(int k);
  void typeSort(int k);
  void writeChar(int ch);
  void tab(int step) override;
  void upDown(int step) override;
  void endValue();
  std::string sortText(int row) const;

  ReportChannel& channel5_;
  long count_ = 0;  // the customer count, at most kLastAccount
  CustomerReportKind kind_ = CustomerReportKind::Brief;
  Action action_ = Action::Leave;
};

}  // namespace korvu
