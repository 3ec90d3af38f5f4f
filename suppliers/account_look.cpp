/*
 * Turns an operation number into work on the account name index: opening, closing, keeping a key
 * or showing a pick list. For a list it fills in a style with heading, search filter and line
 * builder, and showPickList does the rest. Lines of types 2 to 5 are built from the master record
 * whose number the index entry carries; table lines need only the entry itself.
 */
#include "suppliers/account_look.h"

#include <optional>
#include <string>

#include "frame/frame.h"
#include "name-index/account_index.h"
#include "name-index/pick_list.h"
#include "platform/fixed_text.h"
#include "platform/record_file.h"
#include "records/field_codec.h"

namespace korvu {

namespace {

// The columns must line up with the text accountListLine builds. Only kTables reaches the default,
// because ACCTLOOK admits list types alone.
const char* headingOf(int listType) {
  switch (listType) {
    case keytype::kCustomer:
      return " Cus #  Customer Name                  Phone Number    Last Inv ";
    case keytype::kVendor:
      return " Ven #  Vendor Name                    Phone Number    Last Act ";
    case keytype::kConsignor:
      return " Con #  Consignor Name                 Phone Number    Last Act ";
    case keytype::kEmployee:
      return " Emp #  Employee Name                  Phone Number    Emp From ";
    default:
      return " Table  Description                                             ";
  }
}

// A positive operation outside these types, such as 6, shows nothing and makes ACCTLOOK return the
// record it was given.
bool isListType(int operation) {
  return (operation >= keytype::kCustomer && operation <= keytype::kEmployee) ||
         operation == acctlook::kTables;
}

// a to z upper-cased; codes 32 to 96 as typed; nothing else.
std::optional<char> generalSearchChar(int k) {
  if (k >= 'a' && k <= 'z') return static_cast<char>(k - 32);
  if (k >= 32 && k <= 96) return static_cast<char>(k);
  return std::nullopt;
}

// Adding 100000 supplies the leading zeros: 12 becomes 100012, whose last five digits are 00012.
// Above 99999 only the low five digits remain.
std::string fiveDigits(long record) {
  const std::string number = std::to_string(record + 100000);
  return number.substr(number.size() - 5);
}

long pickList(Frame& frame, AccountIndex& index, int listType, std::string_view key,
              const AccountMaster& master) {
  PickListStyle style;
  style.keyType = listType;
  style.heading = headingOf(listType);
  style.searchChar = generalSearchChar;
  style.exactKeyPicks = false;
  if (listType == acctlook::kTables) {
    style.line = [](const IndexResult& at) {
      return " " + fiveDigits(at.record) + "  " + fitField(at.key, 25) + "  ";
    };
  } else {
    style.line = [&](const IndexResult& at) {
      std::vector<std::uint8_t> rec;
      frame.guard([&] { rec = master.file->read(at.record); });
      // Pads a short record with zero bytes so that every field lies inside it; the max keeps a
      // resize from cutting a longer one. With the supplier layout the minimum is 190 + 10 = 200
      // bytes.
      rec.resize(std::max(rec.size(), master.lastActivity.offset + master.lastActivity.width));
      rec.resize(std::max(rec.size(), master.telephone.offset + master.telephone.width));
      rec.resize(std::max(rec.size(), master.name.offset + master.name.width));
      auto text = [&](const MasterField& f) { return field::text(rec, f.offset, f.width); };
      return accountListLine(at.record, text(master.name), text(master.telephone),
                             text(master.lastActivity));
    };
  }
  return showPickList(frame, index, style, key);
}

}  // namespace

// Keeps the address of the file, so the file must outlive the returned master.
AccountMaster supplierMaster(const RecordFile& file) {
  return AccountMaster{&file, {0, 30}, {90, 30}, {190, 10}};
}

long ACCTLOOK(Frame& frame, AccountIndex& index, int operation, std::string_view key, long record,
              const AccountMaster& master) {
  if (operation == acctlook::kOpen) {
    frame.guard([&] { index.open(); });
  } else if (operation == acctlook::kClose) {
    frame.guard([&] { index.close(); });
  } else if (operation < 0) {
    keepAccountKey(frame, index, -operation, key, record);
  } else if (isListType(operation)) {
    return pickList(frame, index, operation, key, master);
  }
  return record;
}

}  // namespace korvu
