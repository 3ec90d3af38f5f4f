// "Vendor   Activity   Report": for each vendor of a range, the purchases
// of a date range recorded in the items' purchase history ("KORVUIPH.DTA"),
// item, stock key, description, quantity, unit cost and extended cost,
// with a total per vendor.
//
// An entry names its vendor directly or, when its source is negative,
// through the purchase order of that number ("KORVUPOF.DTA"); entries cut
// out of their list, of quantity 0, or dated outside the range are left
// out.
//
// Each vendor starts with its heading (on the screen a cleared screen):
// the report title and "PAGE:", "VENDOR #" with the number and name, the
// column heads and their rule. On the screen a full page (line 22) waits
// for a key; on paper a page ends with a form feed at line 50, the
// vendors running on down the page in between. Esc at a wait, or pending
// on paper at a page end or a vendor's end, ends the report as
// interrupted.
//
// A purchase history or purchase order file that the report's opening
// created is removed again, while still empty, under lock 100.
#pragma once

#include <string>
#include <vector>

namespace korvu {

class Frame;
class RecordFile;
class SupplierReport;
struct ActivitySpec;

// The report for `spec`, from the output opening to the output closed.
void printVendorActivity(Frame& frame, SupplierReport& report, const RecordFile& vendors,
                         const ActivitySpec& spec);

// The whole choice: the box, then the report. The menu is repainted after
// it in every case.
void vendorActivity(Frame& frame, SupplierReport& report, const RecordFile& vendors);

}  // namespace korvu
