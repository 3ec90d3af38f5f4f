#include "suppliers/payee_save.h"

#include <initializer_list>
#include <optional>

#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/text_functions.h"
#include "name-index/account_index.h"
#include "name-index/pick_list.h"
#include "platform/record_file.h"
#include "records/append.h"
#include "records/supplier.h"
#include "suppliers/account_look.h"
#include "suppliers/payee_kind.h"

namespace korvu {

namespace {

void moveNameKeys(Frame& frame, const PayeeKind& kind, const RecordFile& master,
                  const std::string& oldName, const std::string& newName, long n) {
  AccountIndex index(frame.platform.dataDir, frame.messages(), frame.network(), frame.platform.sys);
  const AccountMaster m = supplierMaster(master);
  ACCTLOOK(frame, index, acctlook::kOpen, "", 0, m);
  moveSupplierKeys(frame, index, kind.nameKeyType, kind.anyAccountLetter, oldName, newName, n);
  ACCTLOOK(frame, index, acctlook::kClose, "", 0, m);
}

}  // namespace

PayeeSaved savePayee(Frame& frame, const PayeeKind& kind, RecordFile& master, RecordFile* expense,
                     long current, long formCount, const PayeeForm& form,
                     const std::string& today) {
  MessageLock lock(frame, mesrec::kUpdateLock);
  // A new account's records stand or fall together until its name keys go
  // in: a save stopped before then cuts them back, so it leaves no account
  // that its keys do not name. (Once the keys are going in, the account
  // stays: a key left pointing past the count would name the next new
  // account.)
  std::optional<AppendsTogether> together;
  if (current == formCount + 1) {
    frame.guard([&] {
      if (expense) {
        together.emplace(std::initializer_list<RecordFile*>{&master, expense});
      } else {
        together.emplace(std::initializer_list<RecordFile*>{&master});
      }
    });
  }
  long n = current;
  SUPREC account;
  std::string oldName;
  if (current == formCount + 1) {
    frame.guard([&] { n = master.count() + 1; });
    // The head of a new account is written at its own record whatever the
    // head file held, so it never links into another account's chain.
    frame.guard([&] {
      RecordFile heads(frame.platform.data(kind.headFile), PHHEAD::kLength, OpenMode::Random,
                       frame.platform.sys);
      heads.write(n, PHHEAD{}.encode());
    });
    account = SUPREC::decode({});
    account.firstActivity = today;
  } else {
    frame.guard([&] { account = SUPREC::decode(master.read(n)); });
    oldName = account.name;
  }
  account.name = form.fields[0];
  account.street = form.fields[1];
  account.cityStateZip = form.fields[2];
  account.telephone = form.fields[3];
  account.comment1 = form.fields[4];
  account.comment2 = form.fields[5];
  frame.guard([&] { master.write(n, account.encode()); });
  if (expense) frame.guard([&] { expense->write(n, form.expense.encode()); });
  if (together) together->done();
  moveNameKeys(frame, kind, master, oldName, account.name, n);
  PayeeSaved saved;
  saved.account = n;
  frame.guard([&] { saved.count = master.count(); });
  lock.release();
  return saved;
}

}  // namespace korvu
