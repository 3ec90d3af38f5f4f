/*
 * Holds the values that make the shared editor a vendor or a consignor editor. They are given by
 * position, so a new PayeeKind field needs its value at the same place in both tables.
 */
#include "suppliers/payee_kind.h"

#include "records/payables.h"
#include "records/supplier.h"

namespace korvu {

const PayeeKind kVendorKind{
    45,
    "Create / Edit  Vendors",
    "Module 45",
    kVendorFile,
    kVendorHeadFile,
    "Business  Name:",
    "Vendor / Account  History ",
    " Vendor/Account  History ",
    20,
    25,
    3,
    'V',
    true,
    true,
    false,
    " 2100",
};

// Expense accounts are off, so the form ends at row 14.
const PayeeKind kConsignorKind{
    44,
    "Create/Edit Consignors",
    "Module 44",
    kConsignorFile,
    kConsignorHeadFile,
    "Consignor Name:",
    "Consignor Account History",
    "Consignor Account History ",
    14,
    24,
    4,
    'P',
    false,
    false,
    true,
    " 2120",
};

}  // namespace korvu
