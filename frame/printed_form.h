// Printed forms (receipts, invoices): a form is a list of lines, a line a
// list of pieces, each printed from its column (the line is padded with
// blanks up to the column, as TAB does), so the layout reads like the
// form: {26, company name} is "at column 26 the company name".
#pragma once

#include <string>
#include <vector>

#include "platform/output_channel.h"

namespace korvu {

class Frame;

struct FormPiece {
  int column = 1;
  std::string text;
};
using FormLine = std::vector<FormPiece>;
using FormLines = std::vector<FormLine>;

// One line with its line end.
void printFormLine(OutputChannel& out, const FormLine& line);
// Prints the form on "LPT" + `printer` + ":" (1 to 4) through the
// platform's device table, under the frame's trap (a printer fault is
// retried after a key). The channel closes after the last line, so the
// form goes out when it is printed.
void printForm(Frame& frame, int printer, const FormLines& lines);

}  // namespace korvu
