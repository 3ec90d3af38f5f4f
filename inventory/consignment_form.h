// The printed forms of consigned goods: the intake receipt a consignor
// signs when goods come in, and the return receipt when they go back.
// Both open with the store's letterhead and the item's reference number,
// name the consignor, and close with two signature lines and a form feed.
//
// A line is a list of pieces, each printed from its column (the line is
// padded with blanks up to the column, as TAB does), so the layout reads
// like the form: {26, company name} is "at column 26 the company name".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/output_channel.h"
#include "records/config.h"
#include "records/supplier.h"

namespace korvu {

class Frame;

struct FormPiece {
  int column = 1;
  std::string text;
};
using FormLine = std::vector<FormPiece>;
using FormLines = std::vector<FormLine>;

namespace consignment_form {
inline constexpr int kLetterheadCol = 26;
inline constexpr int kReferenceCol = 68;
inline constexpr int kBodyCol = 5;
}  // namespace consignment_form

// Lines 1 to 12: the date, company name and "Reference #"; the time,
// letterhead line 1 and the reference (class and item number as PRINT
// shows a number); letterhead lines 2 to 4; a blank line; letterhead line
// 5; five blank lines.
void addLetterhead(FormLines& lines, const CNFREC& config, std::string_view date,
                   std::string_view time, std::string_view classNumber, long itemNumber);
// "Consigned From:", a blank line, and the consignor's name, street,
// city/state/zip and telephone at the body column.
void addConsignor(FormLines& lines, const SUPREC& consignor);
// Lines of one blank each.
void addBlankLines(FormLines& lines, int count);
// The consignor's and the consignee's signature lines and the form feed.
void addSignatures(FormLines& lines);

// One line with its line end.
void printFormLine(OutputChannel& out, const FormLine& line);
// Prints the form on "LPT" + `printer` + ":" (1 to 4) through the
// platform's device table, under the frame's trap (a printer fault is
// retried after a key). The channel closes after the form feed, so the
// form goes out when it is printed.
void printForm(Frame& frame, int printer, const FormLines& lines);

}  // namespace korvu
