// The two payee editors, Create/Edit Vendors (45) and Create/Edit
// Consignors (44), are one program; this table holds everything in which
// they differ.
#pragma once

namespace korvu {

struct PayeeKind {
  int programNumber;
  const char* title;       // row 3, column 30
  const char* moduleText;  // row 3, column 70
  const char* masterFile;
  const char* headFile;        // payment-history heads
  const char* nameLabel;       // row 9
  const char* historyHeading;  // row 6, column 52
  // The heading drawn again after an opening balance was posted.
  const char* postedHeading;
  int lastFormRow;              // 20 with the six expense rows, else 14
  int messageRow;               // 25 or 24
  int nameKeyType;              // index key type of the name (3 or 4)
  char anyAccountLetter;        // after the name in the type 6 key
  bool expenseAccounts;         // rows 15 to 20, the chart and KORVUVEA.DTA
  bool clearsHistory;           // clearing the form blanks the history values
  bool invoiceAsNumber;         // history field 9 as a whole number
  const char* payablesAccount;  // of the opening items
};

extern const PayeeKind kVendorKind;
extern const PayeeKind kConsignorKind;

}  // namespace korvu
