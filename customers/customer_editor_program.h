// The customer editor's module state and its routines, shared by the
// files that hold them: customer_editor.cpp (start-up, the key loop and
// the typing rules) and customer_accounts.cpp (choosing, loading and
// saving accounts).
#pragma once

#include <optional>
#include <string>

#include "customers/finance_charge.h"
#include "desk/desk_accessories.h"
#include "frame/program_shell.h"
#include "platform/record_file.h"
#include "records/config.h"
#include "records/customer.h"
#include "records/customer_settings.h"

namespace korvu {

class CustomerEditor : public ProgramShell {
 public:
  explicit CustomerEditor(Frame& frame);

  void run();

 private:
  // --- Start-up and screen (customer_editor.cpp) ---
  void openFiles();
  void paint();
  void keyLoop();
  void onKey(int k);

  // The cursor mark and the row pointer.
  void mark();
  void unmark();
  void moveTo(int row, int col);

  // Field editing.
  void type(char c);
  void typeAccountDigit(char c);
  void typePhone(char c);
  void typeDiscount(char c);
  void typeFinance(char c);
  void place(char c);
  int lastTypedCol() const;
  void left();
  void right();
  void backspace();
  void del();
  void ctrlEnd();
  void tab();
  void down();
  void shiftTab();
  void up();
  void leaveRow();
  void reformatCredit();
  void reformatDiscount();
  void openSchedule();
  void openFinanceBox();
  void accountKeyOnly(int k);

  // --- Accounts (customer_accounts.cpp) ---
  long customerCount();
  void clearForm();
  void blankAccount(int width);
  void refuseCashSale();
  void accountEntry(bool forward);
  void newAccount(bool forward);
  void enterOnAccountRow();
  void browse(int k);
  void pickList();
  void load(long account);
  void show(long account, const CUSREC& c);
  void save();
  bool confirmSave();
  void writeAccount(long& account, const CUSREC& form, char financeFlag);
  void showSaved(long account, bool last);

  DeskAccessories desk_;  // F6, F7, F8
  CNFREC config_;
  std::optional<RecordFile> customers_;  // channel 3
  std::optional<RecordFile> discounts_;  // channel 30

  int row_ = 6;
  int col_ = 19;
  int markRow_ = 0, markCol_ = 0;
  bool markBlank_ = false;
  int pointerRow_ = 0;

  long current_ = 0;          // the account shown (0: none)
  bool isNew_ = false;        // the form holds a new account
  long count_ = 0;            // the customer count
  std::string oldName_;       // the name as loaded
  std::string oldComments2_;  // comments 2 as loaded (columns 21 to 30 are not typed)
  bool setUp_ = false;        // started from the set-up menu
  char defaultFinance_ = 'N';
  bool saveAfterLoad_ = false;
  VDFREC vdf_;                               // the account's volume discount record
  std::optional<FinanceParams> newFinance_;  // a new account's parameters, kept for its save
};

}  // namespace korvu
