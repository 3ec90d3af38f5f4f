// A printed check: the page of 21 lines of 79 characters built from the
// layout, and the stub, a copy of the check screen's rows 9 to 23.
//
// Which comes first is the stub flag file's choice: a non-empty
// "KORVUCHK.DTA" prints the page first and the stub after it; empty or
// absent, the stub first. The stub block always ends with six lines of one
// blank; the layout's options leave the stub out or print it twice.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "disbursements/check_layout.h"

namespace korvu {

inline constexpr int kCheckPageLines = 21;
inline constexpr int kCheckPageWidth = 79;

struct CheckPrintData {
  std::string checkNumber;  // row 10, columns 48-60
  std::string checkDate;    // mm-dd-yyyy
  std::string shownTotal;   // row 23, columns 66-76 ("$###,###.##")
  // Payee name, street address, city/state/zip, telephone.
  std::array<std::string, 4> payee;
  // Company name and the four letterhead lines.
  std::array<std::string, 5> company;
  // The check screen's rows 9 to 23, columns 3 to 77.
  std::vector<std::string> stubRows;
};

// The twenty print items; index n - 1 holds item n.
std::array<std::string, 20> checkItems(const CheckPrintData& data);

// The 21 page lines with each placed text (index n - 1 for layout record n)
// written at its line and column, cut so that column + length does not pass
// column 80.
std::vector<std::string> layoutPage(const std::array<std::string, 20>& texts,
                                    const CheckLayout& layout);

// The page of a check: layoutPage of its print items.
std::vector<std::string> checkPage(const CheckPrintData& data, const CheckLayout& layout);

// The stub block: rows 9 and 10 cut to 63 characters (no balance); left
// out under "Do Not Print Stub", twice (six blank lines between) under
// "Print on Laser"; six lines of one blank in every case.
std::vector<std::string> stubBlock(const CheckPrintData& data, const CheckLayout& layout);

// Everything sent to the printer before the eject question.
std::vector<std::string> printedCheck(const CheckPrintData& data, const CheckLayout& layout,
                                      bool pageFirst);

}  // namespace korvu
