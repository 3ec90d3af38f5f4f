// Mailing labels and rolodex cards of a supplier file (vendors
// "KORVUVEN.DTA" or consignors "KORVUCON.DTA", both SUPREC), printed on
// the report output once it is open. The vendor and consignor reports
// programs both print through here; what differs between them is in the
// job.
//
//   screen   the screen is cleared; no alignment test
//   paper    an alignment test (five test labels of six lines, or three
//            test cards of 18 lines) and a form feed, then the prompt
//            "Check Alignment;Press ENTER ..." at column 4 of the job's
//            prompt row: Enter prints, Esc gives up, another key prints
//            the test again; then message 28
//   labels   six lines an account: each print line the chosen 30-
//            character line (left out when all blanks), the account number
//            as five digits, or an empty line; one empty line after the
//            six for each line left out, so every label takes six lines
//   rolodex  18 lines an account: " ", the six lines as they stand,
//            "Account #" and the number with a leading blank, ten " "
//
// The account count is taken under lock 100 on a network. The program's
// own report end follows.
#pragma once

#include <string>
#include <vector>

#include "labels/label_format.h"

namespace korvu {

class Frame;
class RecordFile;
class ReportChannel;
struct SUPREC;

enum class SupplierForm { Labels, Rolodex };

struct SupplierPrintJob {
  SupplierForm form = SupplierForm::Labels;
  LabelLines lines = kDefaultLabelLines;  // labels: the designer's choices
  long first = 1;                         // the account range; the end is
  long last = 0;                          // kept to the count, 0 = the count
  int promptRow = 23;                     // the alignment prompt's row
};

// Prints the job's accounts of `accounts` on `output` (channel 5, opened by
// the program's output opening). False when Esc at the alignment prompt
// gave up: nothing more is printed, the prompt is blanked and the channel
// is closed. True when
// the accounts were printed; the channel stays open for the report end.
bool printSupplierForms(Frame& frame, RecordFile& accounts, ReportChannel& output,
                        const SupplierPrintJob& job);

// The lines one account prints, without the channel: six for a label, 18
// for a rolodex card.
std::vector<std::string> labelLines(const SUPREC& account, long number, const LabelLines& lines);
std::vector<std::string> rolodexLines(const SUPREC& account, long number);

}  // namespace korvu
