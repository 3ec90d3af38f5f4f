// The customer query of the Customer Reports: the criteria of the sixteen
// specification lines, the keys derived from a customer record, the test
// of a customer against the criteria, and the sort key of a match.
//
// Field ids (the criteria screen's lines name them):
//    1 account number     2 name, first word   3 name, last word   4 city
//    5 state              6 zip                7 telephone prefix
//    8 credit limit       9 total balance     10 first activity
//   11 last activity     12 total volume      13 purchased class
//   14 purchased description  15 comments 1-2  16 queries 1-8
//
// Text keys compare as the stored bytes, unsigned, on the first LEN(bound)
// characters; money compares by value; dates by their date code
// (FNSOLDKEY). The sort key a match is ordered by holds every part at a
// fixed width, money and dates encoded so that text order is numeric
// order, whatever the value's width; the sort file keeps the shown form of
// the same parts cut at 50 characters.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "records/customer.h"

namespace korvu {

namespace customer_query {
inline constexpr int kFields = 16;
inline constexpr int kPriorities = 12;
inline constexpr int kAccount = 1;
inline constexpr int kFirstWord = 2;
inline constexpr int kLastWord = 3;
inline constexpr int kCity = 4;
inline constexpr int kState = 5;
inline constexpr int kZip = 6;
inline constexpr int kPhone = 7;
inline constexpr int kCreditLimit = 8;
inline constexpr int kBalance = 9;
inline constexpr int kFirstActivity = 10;
inline constexpr int kLastActivity = 11;
inline constexpr int kVolume = 12;
inline constexpr int kClass = 13;
inline constexpr int kDescription = 14;
inline constexpr int kComments = 15;
inline constexpr int kQueries = 16;
inline constexpr std::size_t kFileKeyWidth = 50;

// The name turned so that the words after its first comma come first
// (first-word key), or the words after its first blank when it has no
// comma (last-word key); a name holding ", INC" or ",INC", or turning off,
// keeps the name. `name` is the 30-character field, upper-cased.
std::string firstWordName(std::string_view name, bool turning);
std::string lastWordName(std::string_view name, bool turning);
// From the city/state/zip line.
std::string cityOf(std::string_view line);
std::string stateOf(std::string_view line);
std::string zipOf(std::string_view line);
// The telephone prefix, and the first ten digits of characters 1-15,
// zero-filled on the left (for sorting).
std::string phonePrefix(std::string_view phone);
std::string phoneDigits(std::string_view phone);
// An amount cut to cents.
double cents(double amount);
}  // namespace customer_query

// What the criteria screen gives: for each field id the from and the
// thru text as read from the screen (money through FNSCRNUM), the field id
// of each sort priority 1 to 12 (0: none), and whether names are turned.
struct CustomerCriteriaInput {
  std::array<std::string, customer_query::kFields + 1> from{};
  std::array<std::string, customer_query::kFields + 1> thru{};
  std::array<int, customer_query::kPriorities + 1> priority{};
  bool nameTurning = true;
};

// The keys of one customer, by field id (13 and 14 from the purchase test).
struct CustomerKeys {
  std::array<std::string, customer_query::kFields + 1> text{};
  double creditLimit = 0, balance = 0, volume = 0;  // cut to cents
  std::string phoneSort;                            // the telephone's digits, for sorting
};

class CustomerQuery {
 public:
  explicit CustomerQuery(const CustomerCriteriaInput& input);

  // The account range read: from the larger of 2 and the from number to
  // the smaller of `count` and the thru number.
  long firstAccount() const;
  long lastAccount(long count) const;

  CustomerKeys keysOf(long account, const CUSREC& customer) const;
  // Every test but the purchases.
  bool matches(const CustomerKeys& keys) const;

  // The purchase test runs when a class bound or a description is given.
  bool testsPurchases() const;
  bool classPasses(std::string_view itemClass) const;
  bool descriptionPasses(std::string_view description) const;

  // The matches are ordered only when the first priority names a field
  // other than the account number.
  bool sorts() const;
  // The sort key as the sort file holds it (cut at 50) and as the sort
  // orders by.
  std::string fileKey(const CustomerKeys& keys) const;
  std::string orderKey(const CustomerKeys& keys) const;

  const CustomerCriteriaInput& criteria() const { return c_; }

 private:
  bool textWithin(int id, std::string_view key) const;
  bool moneyWithin(int id, double value) const;
  bool dateWithin(int id, std::string_view code) const;

  CustomerCriteriaInput c_;
  std::array<std::string, 3> dateFrom_{}, dateThru_{};  // [1] first, [2] last activity
};

}  // namespace korvu
