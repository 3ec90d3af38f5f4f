#include "suite/init.h"

#include <string_view>

#include "frame/message_file.h"
#include "frame/message_texts.h"
#include "frame/operators.h"
#include "platform/identity.h"
#include "platform/new_file.h"
#include "records/account_files.h"
#include "records/billing_cycle.h"
#include "records/component_table.h"
#include "records/config.h"
#include "records/general_settings.h"
#include "records/inventory_files.h"
#include "records/ledger_totals.h"
#include "records/matrix.h"
#include "records/payables.h"
#include "records/purchase_history.h"
#include "records/sale_rule.h"
#include "stock-keys/fresh_stock_keys.h"

namespace korvu {

namespace {

// KORVUMES.DTA: 50-byte records. The help-notes index records (300 + p)
// start as zeros: no topic has a block yet.
std::string messageFile() {
  std::string out;
  for (int r = 1; r <= kInitialMessageRecords; ++r) {
    if (r > mesrec::kHelpIndexBase && r < mesrec::kHelpIndexBase + 100) {
      out += std::string(mesrec::kRecordLength, '\0');
    } else {
      out +=
          fitField(r <= kMessageCount ? messageText(r) : std::string_view{}, mesrec::kRecordLength);
    }
  }
  return out;
}

// KORVUSEC.DTA: 2-character level records for programs 1 to 99. Blank
// records count as level 0: every operator may start every program, and
// the report menus' idle exit (record 95) is not armed.
std::string securityFile() {
  return std::string(99 * 2, ' ');
}

}  // namespace

InitReport initDataDirectory(const std::filesystem::path& dir, const InitOptions& options) {
  makeDirectory(dir);
  InitReport report;
  auto add = [&](const std::string& name, const std::string& bytes,
                 NewFileAccess access = NewFileAccess::Shared) {
    if (writeNewFile(dir / name, bytes, access)) {
      report.created.push_back(name);
    } else {
      report.kept.push_back(name);
    }
  };
  add(mesrec::kFileName, messageFile());
  add("KORVUSEC.DTA", securityFile());
  const std::vector<std::uint8_t> config = freshConfigRecord();
  add("KORVUCNF.DTA", std::string(config.begin(), config.end()));
  add(kGeneralSettingsFile, "");
  {
    const std::vector<std::uint8_t> cycle = freshBillingCycle().encode();
    add(kBillingCycleFile, std::string(cycle.begin(), cycle.end()));
  }
  // The ten checking accounts' recap records: balance 0, no check yet.
  std::string recap;
  for (int n = 0; n < 10; ++n) recap += std::string(8, '\0') + std::string(12, ' ');
  add(kCheckingRecapFile, recap);
  for (const CreatedFiles& files :
       {createInventoryFiles(dir), createStockKeyFiles(dir), createAccountFiles(dir)}) {
    report.created.insert(report.created.end(), files.created.begin(), files.created.end());
    report.kept.insert(report.kept.end(), files.kept.begin(), files.kept.end());
  }
  // Read by the inventory reports; written by the item editor and by
  // programs of the wider suite.
  for (const char* empty : {kSaleRuleFile, kComponentTableFile, kPurchaseHistoryFile,
                            kMatrixHeadingFile, kMatrixCellFile}) {
    add(empty, "");
  }
  // The payables (a file of length 0 has no header yet: it reads as zero
  // totals and its first update writes it), the payment-history heads, in
  // step with the empty vendor and consignor files, and the payment
  // history, whose emptiness keeps no history (the check posting records
  // one only where the file holds data).
  for (const char* empty :
       {kPayablesFile, kVendorHeadFile, kConsignorHeadFile, kPaymentHistoryFile}) {
    add(empty, "");
  }
  Operator manager{options.login.empty() ? currentLogin() : options.login, "01", "99",
                   options.operatorName};
  add(kOperatorFile,
      "# login  number  level  name   (one operator a line; level 99 is the highest)\r\n" +
          formatOperator(manager) + "\r\n",
      NewFileAccess::OwnerWrites);  // operator levels hold only if others cannot edit them
  return report;
}

}  // namespace korvu
