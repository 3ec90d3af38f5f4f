// The supplier panel of the item form: row 16 holds the vendor or
// consignor number, and a single-line box at rows 15-21, columns 45-77
// shows that account (the box and its labels are drawn with the form).
//
//   row 16  column 24-27  the number typed or chosen   column 53  "Vendor #" n / "Consigner #" n
//   rows 17-20  column 53  name, street, city/state/zip, telephone (23 characters each)
//
// From row 16 the operator switches between vendor ("V") and consignor
// ("C"), types a number, scans the accounts with PgUp, PgDn and End (on any
// row), or types "0" to enter a new account into rows 17-20, which Enter
// then saves (appended at the count + 1 under lock 100) or abandons.
//
// The form keeps the cursor and its editing engine (the panel lines are
// typed like the form's text fields, field start 52); the panel draws,
// reads the files and tells the form where the cursor goes next.
#pragma once

#include <array>
#include <string>

#include "platform/record_file.h"

namespace korvu {

class Frame;

struct FormCursor {
  int row = 16;
  int col = 24;
  int fieldStart = 23;
  bool operator==(const FormCursor&) const = default;
};

struct PanelStep {
  FormCursor cursor;
  bool sideHelp = false;  // the form shows its side help for the cursor's row
  long written = 0;       // the account number appended, 0 when none
};

class SupplierPanel {
 public:
  // The form's supplier kind: none until a vendor file holds an account or
  // the operator chooses one.
  enum class Kind { None, Vendor, Consignor };

  // `vendors` and `consignors` are the form's channels 3 and 4.
  SupplierPanel(Frame& frame, RecordFile& vendors, RecordFile& consignors);

  // The panel's variables, for a form that keeps its own copy of them:
  // taken before a call and given back after it. Setting draws nothing.
  struct Selection {
    Kind kind = Kind::None;
    long vendor = 1;
    long consignor = 1;
    bool entering = false;
    bool operator==(const Selection&) const = default;
  };
  Selection selection() const { return {kind_, vendor_, consignor_, entering_}; }
  void setSelection(const Selection& s);

  // Start of the form: a vendor form showing vendor 1 when the vendor file
  // holds an account; otherwise no kind until the operator picks one.
  void start();
  // An item was loaded: its kind and account number, shown.
  void select(Kind kind, long number);
  // Shows the current account of the form's kind again.
  void showCurrent();

  Kind kind() const { return kind_; }
  long vendor() const { return vendor_; }
  long consignor() const { return consignor_; }
  // The current number of the form's kind (0 when there is no kind).
  long current() const;
  // Set while a new account is typed into rows 17-20.
  bool entering() const { return entering_; }

  // A character (32 to 122) typed on row 16 with the cursor at `at`.
  PanelStep typeOnRow16(int key, FormCursor at);
  // PgUp, PgDn or End, on any row; the cursor stays where it is.
  void scan(int key);
  // Enter while a new account is being typed (entering() is true).
  PanelStep enter(FormCursor at);

 private:
  RecordFile& fileOf(Kind kind);
  long count(Kind kind);
  long& numberOf(Kind kind);
  void show(Kind kind);
  void writeNumber();
  void blankLines();
  void abandon();
  PanelStep save();
  std::array<std::string, 4> typedLines() const;

  Frame& frame_;
  RecordFile& vendors_;
  RecordFile& consignors_;
  Kind kind_ = Kind::None;
  long vendor_ = 1;
  long consignor_ = 1;
  bool entering_ = false;
};

// Appends a new account with the four typed lines to `file` (vendors or
// consignors): fields 1-4 the lines, 7 and 8 today's date, the rest empty.
// The count is taken and the record written under lock 100 (on a network;
// a lock another station holds is waited for). Returns the account number.
long appendNewSupplier(Frame& frame, RecordFile& file, const std::array<std::string, 4>& lines);

}  // namespace korvu
