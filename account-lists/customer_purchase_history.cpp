/*
 * Prints one section per selected customer: a page head, the matching receipts, then a recap. Each
 * customer starts a new scan of the receipts file from record 1 to its count, and the two running
 * totals go to printRecap after that scan. On the screen a section ends in a wait for a key,
 * otherwise in a form feed. Escape stops the report after a receipt is read or at that wait, and
 * the closing lines are then left out.
 */
#include "account-lists/customer_purchase_history.h"

#include <optional>

#include "account-lists/customer_report.h"
#include "duplicate-invoices/duplicate_invoices.h"
#include "frame/frame.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/receipt.h"

namespace korvu {

namespace {
constexpr int kTone = 2000;
constexpr long kCountLock = 100;
}  // namespace

ReportEnd printPurchaseHistory(CustomerReport& r, SelectedCustomers& customers,
                               CustomerFiles& files,
                               const std::array<std::string, 10>& departments) {
  Frame& frame = r.frame();
  Platform& p = frame.platform;
  InvoiceFiles invoiceFiles(frame);
  while (const std::optional<SelectedCustomers::Customer> c = customers.next()) {
    const DuplicateCustomer who{std::to_string(c->account), c->record.name};
    double invoiced = 0, due = 0;
    r.page = 0;
    r.pageHead("Purchase History / Acct #" + who.account + " " + who.name);
    r.put(" ");
    long count = 0;
    {
      MessageLock lock(frame, kCountLock);
      // The inner block ends the lock's life before the scan begins, and the count fixes which
      // receipts this customer's scan reads.
      frame.guard([&] { count = files.receipts.count(); });
    }
    for (long n = 1; n <= count; ++n) {
      RCPTREC rec;
      frame.guard([&] { rec = RCPTREC::decode(files.receipts.read(n)); });
      if (basic::recordNumberOf(rec.customer) == c->account) {
        const InvoiceTexts t = readInvoiceTexts(frame, invoiceFiles, rec, departments);
        // The record number doubles as the invoice number: record 3 is titled "Inv # 3".
        const std::string title =
            invoiceDate(rec) + "  Inv #" + basic::strSingle(static_cast<float>(n));
        for (const std::string& l : invoiceBlock(rec, title, t)) r.put(l);
        invoiced += rec.total;
        due += rec.balanceDue;
      }
      // Tested after other customers' receipts too, so a long scan without a match can still be
      // stopped.
      if (r.escPending()) return ReportEnd::Terminated;
    }
    printRecap(frame, r.out(), r.onScreen(), who, invoiced, due, true);
    if (r.onScreen()) {
      p.screen.color(15, 0);
      p.screen.printAt(25, 2, "SYSXXX:Press any key to continue");
      p.sound.tone(kTone, 1);
      // No clock: the header it would draw into is not on the screen.
      const int k = p.keyboard.wait();
      p.screen.color(7, 0);
      if (k == key::kEsc) return ReportEnd::Terminated;
    } else {
      r.formFeed();
    }
  }
  r.endLines();
  return ReportEnd::Completed;
}

}  // namespace korvu
