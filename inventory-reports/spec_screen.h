// The item specification screen of the six item reports: sixteen lines,
// one per item property, each with a "from" value and a "thru" value or a
// single search text, and a sort number. The screen is the edit buffer:
// the criteria are read back from its cells when a report starts.
//
//   row 5        double-line box top, columns 2-79
//   row 6        "Type Report [........] Search/Match/Range - ..." (SCRCOLOR)
//   row 7        rules under the heading (40) and under "Sort" (4)
//   rows 8-23    the sixteen lines at column 5; from-fields from column 29,
//                thru-fields from 51, sort numbers at 74-75
//   row 25       messages, prompts, the key-state text at 61
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "frame/spec_form.h"
#include "inventory-reports/item_criteria.h"

namespace korvu {

class Frame;

// The six item reports.
enum class ItemReportKind { Analysis, Cost, List, Detail, Reorder, OnOrder };

namespace spec_screen {
inline constexpr int kFirstRow = 8;
inline constexpr int kLastRow = 23;
inline constexpr int kFromBase = 27;
inline constexpr int kThruBase = 49;
inline constexpr int kSortBase = 72;
inline constexpr int kLines = 16;
// FIELDWIDTH(line) for lines 1..14; 30 for the mask lines 15 and 16.
int fieldWidth(int line);
// LINECRIT(line): the criterion of screen line 1..16.
int lineCriterion(int line);
// The line's text as painted (73 characters).
std::string_view lineText(int line);
// STATMASK, TYPEMASK, SUPMASK as shown.
std::string statusMaskText(int mask);
std::string typeMaskText(int mask);
std::string supplierMaskText(int mask);
}  // namespace spec_screen

class SpecScreen : public SpecForm {
 public:
  enum class Action { Start, Leave };
  struct Hooks {
    std::function<void()> editingKeys;   // F2
    std::function<void()> printerPanel;  // F4
  };
  SpecScreen(Frame& frame, std::string companyName, Hooks hooks);

  // A new entry from the menu: masks reset, the screen painted.
  void enter(ItemReportKind kind);
  ItemReportKind kind() const { return kind_; }
  // The key loop until Enter (Start) or Esc (Leave).
  Action edit();
  // Leaves the current field (its reformatting), puts the cursor at the
  // field's start, and reads the criteria back from the screen.
  CriteriaInput readCriteria();

  int statMask() const { return statMask_; }
  int typeMask() const { return typeMask_; }
  int supMask() const { return supMask_; }

 private:
  int line() const { return row_ - 7; }
  int width() const override;

  void paint();
  void paintMasks();
  void leaveField();
  void onKey(int k);
  void typeChar(int k);
  void writeChar(int ch);
  std::string field(int row, int base, int w) const;
  void tab(int step) override;
  void upDown(int step) override;
  void pageMask(int step);

  std::string company_;
  Hooks hooks_;
  ItemReportKind kind_ = ItemReportKind::Detail;
  int statMask_ = 15;
  int typeMask_ = 15;
  int supMask_ = 3;
  Action action_ = Action::Leave;
};

}  // namespace korvu
