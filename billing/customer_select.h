// SELECTCUST: the pop-up list of customers of the single statement's
// account prompt (F1). It pages through the customer file 13 accounts at a
// time, moves a highlight, and prints the chosen account number at row 23
// column 16 (left-aligned in five columns, grey on black), where the
// prompt reads it. The screen under the box is saved and put back through
// SAVESCRN.
#pragma once

#include <string>

namespace korvu {

class Frame;
class RecordFile;
class ScreenSave;

// The page's 18 texts: title, column head, 13 account lines, (16 unused),
// and the two key-help lines, for the page starting at account `first`.
struct SelectPage {
  std::string title, head;
  std::string lines[13];
  std::string help1, help2;
};
SelectPage selectPage(RecordFile& customers, long count, long first);

void SELECTCUST(Frame& frame, RecordFile& customers, ScreenSave& save);

}  // namespace korvu
