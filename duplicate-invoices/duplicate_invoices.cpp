/*
 * Reprints receipts as framed 79-column blocks and closes with a recap of their totals.
 * PRINTDUPINV drives the run: for each receipt number it decodes the record, has readInvoiceTexts
 * collect the texts from the four files of InvoiceFiles, and prints the lines that invoiceBlock
 * builds. invoiceBlock itself reads no file, so whatever it shows must already be in the receipt
 * or in InvoiceTexts. File and printer access runs inside frame.guard. The totals gathered in the
 * loop go to printRecap, unless Esc ended the run.
 */
#include "duplicate-invoices/duplicate_invoices.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "frame/frame.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/output_channel.h"
#include "platform/record_file.h"
#include "records/clerk.h"
#include "records/general_settings.h"
#include "records/receipt.h"
#include "records/stock_key.h"

namespace korvu {

namespace {

constexpr int kWidth = 79;
constexpr const char* kAmount = " ##,###.##";
constexpr const char* kRecapAmount = "$###,###.##";
// Tax codes and payment bases share the settings file: basis 3 is read from record 1003, tax code
// 3 from record 3.
constexpr long kBasisBase = 1000;
constexpr const char* kMiscItem = "99999";

constexpr char kH = static_cast<char>(205);
constexpr char kV = static_cast<char>(186);
constexpr char kTopLeft = static_cast<char>(201);
constexpr char kTopRight = static_cast<char>(187);
constexpr char kBottomLeft = static_cast<char>(200);
constexpr char kBottomRight = static_cast<char>(188);
constexpr char kLeftTee = static_cast<char>(204);
constexpr char kRightTee = static_cast<char>(185);
constexpr char kDownTee = static_cast<char>(203);
constexpr char kUpTee = static_cast<char>(202);
constexpr char kCross = static_cast<char>(206);
constexpr char kAngles = static_cast<char>(175);

// Screen columns, counted from 1, of the frame's inner verticals. The column numbers in
// invoiceBlock and totalsLine depend on them, so a change here must be carried through there.
constexpr std::array<int, 8> kInner{17, 23, 27, 44, 47, 54, 57, 68};

std::string ruleWith(char left, char right, char inner) {
  std::string s(kWidth, kH);
  s.front() = left;
  s.back() = right;
  for (int c : kInner) s[static_cast<std::size_t>(c - 1)] = inner;
  return s;
}

// Columns count from 1. Text that ends past the line's end first lengthens it with blanks, so the
// replace stays within the string.
void place(std::string& line, int col, std::string_view text) {
  const auto at = static_cast<std::size_t>(col - 1);
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
}

// The result has exactly n characters, cut or padded, which keeps the borders to its right in
// their columns.
std::string fit(std::string_view t, std::size_t n) {
  std::string s(t.substr(0, std::min(n, t.size())));
  s.resize(n, ' ');
  return s;
}

// The last three characters of the decimal text of n + 1000.
std::string code3(long n) {
  // Adding 1000 supplies the leading zeros: 7 becomes 1007 and gives "007". Higher digits drop
  // out: 1234 becomes 2234 and gives "234".
  const std::string t = std::to_string(n + 1000);
  return t.substr(t.size() - 3);
}

// One row under the item lines, with verticals at columns 17, 23, 57 and 68 between the outer
// borders. The amount picture is 10 characters wide and fills columns 69 to 78, right up to the
// border at 79.
std::string totalsLine(std::string_view label, std::string_view code, std::string_view text,
                       std::string_view right, double amount) {
  std::string s(kWidth, ' ');
  s[0] = kV;
  place(s, 2, fit(label, 15));
  s[16] = kV;
  place(s, 19, code);
  s[22] = kV;
  place(s, 25, fit(text, 32));
  s[56] = kV;
  place(s, 58, fit(right, 10));
  s[67] = kV;
  place(s, 69, basic::printUsing(kAmount, amount));
  s[78] = kV;
  return s;
}

// A record number outside 1 to count() yields blanks instead of a read, so a code without a record
// leaves an empty field. Zero bytes become blanks, and the result is exactly `width` characters
// long.
std::string textOf(RecordFile& file, long n, std::size_t width) {
  if (n < 1 || n > file.count()) return std::string(width, ' ');
  const Bytes b = file.read(n);
  std::string t(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(std::min(width, b.size())));
  for (char& c : t) {
    if (c == '\0') c = ' ';
  }
  return fit(t, width);
}

}  // namespace

std::string invoiceDate(const RCPTREC& r) {
  std::string t = std::to_string(static_cast<long>(std::lround(r.date)));
  // As a number the date has lost its leading zeros: 50307 is padded to "050307" and comes out as
  // "03-07-05".
  if (t.size() < 6) t = std::string(6 - t.size(), '0') + t;
  t = t.substr(t.size() - 6);
  return t.substr(2, 2) + "-" + t.substr(4, 2) + "-" + t.substr(0, 2);
}

std::string duplicateTitle(const RCPTREC& r, long number, const DuplicateCustomer& who) {
  return "Account #C" + who.account + "  " + invoiceDate(r) + "  Inv #" +
         basic::strSingle(static_cast<float>(number));
}

InvoiceFiles::InvoiceFiles(Frame& frame) {
  const Platform& p = frame.platform;
  frame.guard([&] {
    clerks.emplace(p.data(kClerkFile), CLKREC::kLength);
    settings.emplace(p.data(kGeneralSettingsFile), TDFREC::kLength);
    items.emplace(p.data(kItemLineFile), ITMREC::kLength);
    keys.emplace(p.data(kStockKeyFile), kStockKeyLength);
  });
}

InvoiceTexts readInvoiceTexts(Frame& frame, InvoiceFiles& files, const RCPTREC& r,
                              const std::array<std::string, 10>& departments) {
  InvoiceTexts t;
  frame.guard([&] {
    // The texts start afresh inside the guarded block, so if the block were run again the item
    // lines would not be appended twice.
    t = InvoiceTexts{};
    t.departments = departments;
    const long first = basic::recordNumberOf(r.firstLine);
    const long last = basic::recordNumberOf(r.lastLine);
    // Both ends are included. A first line below 1, or one after the last, gives an invoice
    // without item lines.
    for (long n = first; n >= 1 && n <= last; ++n) {
      const ITMREC line = ITMREC::decode(files.items->read(n));
      // The first five characters of the line text are the item number, which also serves as the
      // record number in the stock key file.
      const std::string item = line.lineText.substr(0, 5);
      t.itemLines.push_back(line.lineText);
      t.itemAmounts.push_back(basic::val(line.extendedAmount));
      t.stockKeys.push_back(
          item == kMiscItem
              ? std::string(kMiscItem) + std::string(9, ' ')
              : textOf(*files.keys, basic::recordNumberOf(basic::val(item)), kStockKeyLength));
    }
    // Clerk 0 has no record and comes back blank; invoiceBlock prints HOUSE SALE in its place.
    t.clerk1 = textOf(*files.clerks, r.clerk1, 30);
    t.clerk2 = textOf(*files.clerks, r.clerk2, 30);
    // Codes below 1 fall back to 1 here and again in invoiceBlock. The two must agree, or the
    // printed code would not belong to the text beside it.
    t.tax = textOf(*files.settings, r.taxCode < 1 ? 1 : r.taxCode, TDFREC::kLength);
    t.basis = textOf(*files.settings, kBasisBase + (r.paymentBasis < 1 ? 1 : r.paymentBasis),
                     TDFREC::kLength);
  });
  return t;
}

// itemLines, itemAmounts and stockKeys are parallel: the loop runs over itemLines and uses the
// same index in the other two, so they must be at least as long.
std::vector<std::string> invoiceBlock(const RCPTREC& r, std::string_view title,
                                      const InvoiceTexts& t) {
  std::vector<std::string> out;
  out.push_back(FNCENTER(title, kWidth));
  out.emplace_back();
  out.push_back(ruleWith(kTopLeft, kTopRight, kDownTee));
  {
    std::string s(kWidth, ' ');
    s.front() = kV;
    s.back() = kV;
    for (int c : kInner) s[static_cast<std::size_t>(c - 1)] = kV;
    place(s, 2, "Item PLU / UPC#");
    place(s, 18, "SKU #");
    place(s, 24, "Cls");
    place(s, 28, "Item Description");
    place(s, 45, "SC");
    place(s, 48, "Qty Ea");
    place(s, 55, "In");
    place(s, 58, "Unit Price");
    place(s, 69, "Ext Amount");
    out.push_back(s);
  }
  out.push_back(ruleWith(kLeftTee, kRightTee, kCross));
  for (std::size_t i = 0; i < t.itemLines.size(); ++i) {
    std::string s(kWidth, ' ');
    s[0] = kV;
    place(s, 3, fit(t.stockKeys[i], 14));
    s[16] = kV;
    // The 50 characters cover columns 18 to 67, across the inner columns 23 to 57. Verticals there
    // appear in an item row just where the line text carries them.
    place(s, 18, fit(t.itemLines[i], 50));
    s[67] = kV;
    place(s, 69, basic::printUsing(kAmount, t.itemAmounts[i]));
    s[78] = kV;
    out.push_back(s);
  }
  {
    std::string s = ruleWith(kLeftTee, kRightTee, kCross);
    // These four verticals end here, since the totals rows do not continue them. Columns 17, 23,
    // 57 and 68 keep their crosses and run on to the bottom rule.
    for (int c : {27, 44, 47, 54}) s[static_cast<std::size_t>(c - 1)] = kUpTee;
    out.push_back(s);
  }
  const int dept = r.department;
  // A department outside 0 to 9 has no entry in the array and prints an empty name.
  const std::string deptName =
      dept >= 0 && dept <= 9 ? t.departments[static_cast<std::size_t>(dept)] : std::string();
  const auto clerkText = [](int n, const std::string& name) {
    return n <= 0 ? std::string("HOUSE SALE")
                  : name.substr(0, std::min<std::size_t>(22, name.size()));
  };
  const long tax = r.taxCode < 1 ? 1 : r.taxCode;
  const long basis = r.paymentBasis < 1 ? 1 : r.paymentBasis;
  const std::string angles(3, kAngles);
  out.push_back(totalsLine("Dpt / Store No.", code3(dept), deptName, "Sub Total ", r.subTotal));
  out.push_back(totalsLine("Rep / (One) No.", code3(r.clerk1), clerkText(r.clerk1, t.clerk1),
                           "Other Amt ", r.other));
  out.push_back(totalsLine("Rep / (Two) No.", code3(r.clerk2), clerkText(r.clerk2, t.clerk2),
                           "Sales Tax ", r.salesTax));
  out.push_back(
      totalsLine("Tax / Basis No.", code3(tax), t.tax.substr(0, 22), "Shipping  ", r.shipping));
  out.push_back(
      totalsLine("Pmt / Basis No.", code3(basis), t.basis.substr(0, 22), "Charges   ", r.charges));
  out.push_back(totalsLine("Chk / CCard No.", "000", r.checkNumber, "Total Amt ", r.total));
  // The amount received is shown net: 100 received with a deduction of 5 prints as 95. The balance
  // below comes straight from the receipt and is not worked out here.
  out.push_back(totalsLine("Approved by" + angles, "000", r.approvedBy, "Amt Rec'd ",
                           r.received - r.deduction));
  out.push_back(totalsLine("Add. Detail" + angles, "000", r.memo, "Balance   ", r.balanceDue));
  {
    std::string s(kWidth, kH);
    s.front() = kBottomLeft;
    s.back() = kBottomRight;
    for (int c : {17, 23, 57, 68}) s[static_cast<std::size_t>(c - 1)] = kUpTee;
    out.push_back(s);
  }
  for (int i = 0; i < 3; ++i) out.emplace_back();
  return out;
}

void printRecap(Frame& frame, OutputChannel& out, bool onScreen, const DuplicateCustomer& who,
                double invoiced, double due, bool coloured) {
  Screen& s = frame.platform.screen;
  auto put = [&](std::string_view line) {
    const std::string t = FNTOPRINT(line, frame.context);
    frame.guard([&] { out.printLine(t); });
  };
  put("");
  put("");
  if (onScreen) {
    put(FNCENTER("ACCOUNT #" + who.account, 76));
    put(FNCENTER(who.name, 76));
    put("");
  }
  const bool colour = onScreen && coloured;
  const std::string rule(11, kH);
  // Label and amount are sent separately so that the colour can change between them; print leaves
  // the line open and printLine ends it. An empty amount, as with the RECAP rule, just closes the
  // line.
  auto at25 = [&](std::string_view label, std::string_view amount) {
    frame.guard([&] { out.tab(25); });
    if (colour) s.color(frame.context.screenColor(), 0);
    const std::string l = FNTOPRINT(label, frame.context);
    frame.guard([&] { out.print(l); });
    if (colour) s.color(7, 0);
    frame.guard([&] { out.printLine(amount); });
  };
  at25(rule + " RECAP " + rule, "");
  put("");
  at25("TOTAL OF INVOICES ", basic::printUsing(kRecapAmount, invoiced));
  // The amount paid is derived, not summed from the receipts: 500 invoiced with 120 due gives 380.
  at25("TOTAL AMOUNT PAID ", basic::printUsing(kRecapAmount, invoiced - due));
  at25("TOTAL BALANCE DUE ", basic::printUsing(kRecapAmount, due));
}

void PRINTDUPINV(Frame& frame, OutputChannel& out, bool onScreen, const std::vector<long>& list,
                 const std::array<std::string, 10>& departments, RecordFile& receipts,
                 const DuplicateCustomer& who) {
  TrapVariant trap(frame, kSilentTrap);
  Platform& p = frame.platform;
  auto put = [&](std::string_view line) {
    const std::string t = FNTOPRINT(line, frame.context);
    frame.guard([&] { out.printLine(t); });
  };
  InvoiceFiles files(frame);
  double invoiced = 0, due = 0;
  bool stopped = false;
  for (long number : list) {
    // The keyboard is polled once per receipt, before anything of it is read, so Esc never cuts a
    // block in half.
    const std::optional<int> k = p.keyboard.poll();
    if (k && *k == key::kEsc) {
      stopped = true;
      break;
    }
    RCPTREC r;
    frame.guard([&] { r = RCPTREC::decode(receipts.read(number)); });
    const InvoiceTexts t = readInvoiceTexts(frame, files, r, departments);
    // The page feed comes before each invoice and none follows the last, so on paper the recap
    // continues below the last block.
    if (!onScreen) frame.guard([&] { out.raw("\f"); });
    for (const std::string& l : invoiceBlock(r, duplicateTitle(r, number, who), t)) put(l);
    invoiced += r.total;
    due += r.balanceDue;
  }
  Screen& s = p.screen;
  // Both ways out of the function call this. On paper it returns at once; on the screen it waits
  // with the frame's idle hook running.
  auto pressAnyKey = [&] {
    if (!onScreen) return;
    s.color(15, 0);
    s.printAt(25, 2, "SYSXXX:Press any key to continue");
    p.sound.tone(2000, 1);
    p.keyboard.wait(frame.idle);
  };
  if (stopped) {
    put("");
    put(kDuplicatesStoppedText);
    pressAnyKey();
    // Leaving here skips the recap, whose sums would cover just the invoices printed before Esc.
    return;
  }
  printRecap(frame, out, onScreen, who, invoiced, due);
  pressAnyKey();
}

}  // namespace korvu
