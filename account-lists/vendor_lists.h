// The vendor list by account number: three lines per vendor (number, name,
// street and telephone; the city line and the first comment line from
// column 34; an empty line), a new page when the line count passes 56.
#pragma once

#include "account-lists/vendor_report.h"

namespace korvu {

class RecordFile;

inline constexpr const char* kVendorListTitle = "Vendor Listing";

// Vendors 1 to `count` of `vendors`, after the report's first heading.
void printVendorListByNumber(VendorReport& report, const RecordFile& vendors, long count);

}  // namespace korvu
