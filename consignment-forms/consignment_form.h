// The printed forms of consigned goods: the intake receipt a consignor
// signs when goods come in, and the return receipt when they go back.
// Both open with the store's letterhead and the item's reference number,
// name the consignor, and close with two signature lines and a form feed.
//
// The lines are printed forms' lines (frame/printed_form.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/printed_form.h"
#include "records/config.h"
#include "records/supplier.h"

namespace korvu {

class Frame;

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

}  // namespace korvu
