#include "frame/program_traits.h"

#include <array>
#include <stdexcept>

#include "platform/basic_numbers.h"

namespace korvu {

namespace {

struct Row {
  int number;
  int messageRow;
  int messagePad;
  int keyStateRow;
  int keyStateCol;
};

// One row per program: message line row and trailing blanks, key-state
// row and column.
constexpr std::array<Row, 19> kRows = {{
    {30, 25, 20, 25, 61},  // billing and statements
    {31, 25, 0, 25, 61},   // chart of accounts
    {32, 24, 0, 24, 60},   // ledger balances
    {33, 25, 0, 25, 61},   // item delete and restore
    {34, 25, 9, 25, 61},   // accounting reports
    {35, 25, 20, 25, 61},  // commission reports
    {36, 25, 20, 25, 60},  // consignor reports
    {37, 25, 0, 25, 61},   // customer reports
    {38, 25, 0, 25, 61},   // inventory reports
    {39, 25, 20, 25, 61},  // invoice reports
    {40, 24, 20, 24, 61},  // sales reports
    {41, 25, 0, 24, 61},   // system reports
    {42, 25, 20, 25, 61},  // vendor reports
    {43, 25, 0, 25, 61},   // customers
    {44, 24, 0, 24, 61},   // consignors
    {45, 25, 0, 25, 61},   // vendors
    {46, 25, 0, 25, 61},   // inventory items
    {47, 25, 0, 25, 61},   // cash receipts
    {48, 25, 0, 25, 61},   // cash disbursements
}};

const std::array<ProgramTraits, 19>& table() {
  static const std::array<ProgramTraits, 19> traits = [] {
    std::array<ProgramTraits, 19> t;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
      const Row& r = kRows[i];
      t[i] = ProgramTraits{r.number,     programName(r.number), r.messageRow,
                           r.messagePad, r.keyStateRow,         r.keyStateCol};
    }
    return t;
  }();
  return traits;
}

}  // namespace

const ProgramTraits& programTraits(int number) {
  for (const ProgramTraits& t : table()) {
    if (t.number == number) return t;
  }
  throw std::out_of_range("no program number " + std::to_string(number));
}

std::string programName(int number) {
  if (number < 0 || number > 99) throw std::out_of_range("program number out of range");
  // STR$ gives " 7"; the name takes the last two characters of "0" + digits.
  std::string digits = "0" + basic::strSingle(static_cast<float>(number)).substr(1);
  return "KORVU0" + digits.substr(digits.size() - 2);
}

}  // namespace korvu
