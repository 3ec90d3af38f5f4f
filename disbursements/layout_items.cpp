/*
 * Holds the fixed table of the check's print items and hands out their samples. makeItems() builds
 * the table once, layoutItems() shares it, and sampleTexts() copies the samples out by record
 * number.
 */
#include "disbursements/layout_items.h"

namespace korvu {

namespace {

// A framed sample: the text between the characters 17, 196, 196 and
// 196, 196, 16 (30 characters in all).
std::string framed(const char* text) {
  return std::string("\x11\xC4\xC4") + text + "\xC4\xC4\x10";
}

// The order of the rows is the item number, because users of the table index it with n - 1. The
// menu texts start with two blanks, and menuLine() puts its check mark on the first.
std::array<LayoutItem, kLayoutItems> makeItems() {
  // Sample E comes to 70 characters: 31 dashes on both sides of the 6 of " TEXT " and an arrow at
  // either end.
  const std::string dashes(31, '\xC4');
  return {{
      {'A', "  A. Check Number (#######)   ", "#######"},
      {'B', "  B. Check Date (##-##-####)  ", "##-##-####"},
      {'C', "  C. Check Date (##-##-##)    ", "##-##-##"},
      {'D', "  D. Check Amount (Numeric)   ", "$##,###.##"},
      {'E', "  E. Check Amount (Text)      ", "\x11" + dashes + " TEXT " + dashes + "\x10"},
      {'F', "  F. Payee Name               ", framed(" PAYEE NAME PRINTS HERE ")},
      {'G', "  G. Payee Address            ", framed(" PAYEE STREET ADDRESS 1 ")},
      {'H', "  H. Payee City/State/Zip     ", framed(" PAYEE CITY, STATE  ZIP ")},
      {'I', "  I. Payee Phone Number       ", framed(" PAYEE TELEPHONE NUMBER ")},
      {'J', "  J. Your Company Name        ", framed(" YOUR COMPANY NAME HERE ")},
      {'K', "  K. Your Company Address 1   ", framed(" YOUR COMPANY ADDRESS 1 ")},
      {'L', "  L. Your Company Address 2   ", framed(" YOUR COMPANY ADDRESS 2 ")},
      {'M', "  M. Your Company Cty/St/Zp   ", framed(" YOUR COMPANY CTY/ST/ZP ")},
      {'N', "  N. Your Company Telephone   ", framed(" YOUR COMPANY TELEPHONE ")},
      {'O', "  O. Print Stub on Top        ", ""},
      {'P', "  P. Print Stub on Bottom     ", ""},
      {'Q', "  Q. Do Not Print Stub        ", ""},
      {'R', "  R. Print on Laser (2 Stubs) ", ""},
      {'S', "  S. Payee Name              ", framed(" PAYEE NAME PRINTS HERE ")},
  }};
}

}  // namespace

const std::array<LayoutItem, kLayoutItems>& layoutItems() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::array<LayoutItem, kLayoutItems> items = makeItems();
  return items;
}

std::array<std::string, 20> sampleTexts() {
  std::array<std::string, 20> texts{};
  // The 19 items fill indexes 0 to 18; index 19, for record 20, stays empty.
  for (std::size_t i = 0; i < layoutItems().size(); ++i) texts[i] = layoutItems()[i].sample;
  return texts;
}

}  // namespace korvu
