/*
 * Checks the key helpers, the range tests and the sort keys of CustomerQuery on records built in
 * memory. customer() supplies one fixed record and open() criteria that limit nothing but the
 * account range; a test changes one or a few fields of these and compares the outcome. The larger
 * tests are tables whose rows are named by SCOPED_TRACE, so a failure tells which row it came
 * from.
 */
#include "account-lists/customer_query.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace korvu {
namespace {

namespace cq = customer_query;

// Builds the 30-character form in which unturned names come back.
std::string padded(const std::string& t, std::size_t n = 30) {
  std::string s = t;
  s.resize(n, ' ');
  return s;
}

TEST(CustomerQuery, NameTurning) {
  struct Case {
    const char* name;
    bool turning;
    std::string first, last;
  };
  // The turned comma name is 29 characters long because the blank after the comma is trimmed; the
  // turned blank name keeps 30, with the blank after JOHN at its end.
  const std::vector<Case> cases = {
      {"SMITH, JOHN", true, "JOHN" + std::string(19, ' ') + "SMITH,", padded("SMITH, JOHN")},
      {"JOHN SMITH", true, padded("JOHN SMITH"), "SMITH" + std::string(20, ' ') + "JOHN "},
      {"ACME, INC", true, padded("ACME, INC"), padded("ACME, INC")},
      {"ACME,INC.", true, padded("ACME,INC."), padded("ACME,INC.")},
      {"SMITH, JOHN", false, padded("SMITH, JOHN"), padded("SMITH, JOHN")},
      {"JOHN SMITH", false, padded("JOHN SMITH"), padded("JOHN SMITH")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cq::firstWordName(c.name, c.turning), c.first);
    EXPECT_EQ(cq::lastWordName(c.name, c.turning), c.last);
  }
}

TEST(CustomerQuery, AddressAndTelephoneKeys) {
  struct Case {
    const char* line;
    std::string city, state, zip;
  };
  // The rows take the zip branches in turn: five digits after a blank, a blank inside the code, a
  // dash, and six unbroken characters. The last row has no comma, so the city is the whole line
  // and the state its first five characters.
  const std::vector<Case> cases = {
      {"SPRINGFIELD, IL 62701", "SPRINGFIELD", "IL 6 ", "62701     "},
      {"OTTAWA, ON K1A 0B1", "OTTAWA", "ON K ", "K1A 0B1   "},
      {"DALLAS, TX 75201-1234", "DALLAS", "TX 7 ", "75201-1234"},
      {"TORONTO, ON M5V2T6", "TORONTO", "ON M ", "M5V2T6    "},
      {"NO COMMA HERE 12345", "NO COMMA HERE 12345", "NO CO", "12345     "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(cq::cityOf(c.line), c.city);
    EXPECT_EQ(cq::stateOf(c.line), c.state);
    // Padded because zipOf works from the end of the line and must drop the filling first.
    EXPECT_EQ(cq::zipOf(padded(c.line)), c.zip);
  }
  EXPECT_EQ(cq::phonePrefix("  555-1234"), "555");
  EXPECT_EQ(cq::phonePrefix("(312) 555-1234"), "312");
  EXPECT_EQ(cq::phoneDigits("(312) 555-1234"), "3125551234");
  EXPECT_EQ(cq::phoneDigits("555-1234"), "0005551234");
  // Eleven digits lie within the first 15 characters, and the last of them, the 4, is dropped.
  EXPECT_EQ(cq::phoneDigits("1-800-555-1234 ext 9"), "1800555123");
}

// The values are picked for the edge cases: VIP is split across the two comments, the balance is
// negative, and one query is in lower case.
CUSREC customer() {
  CUSREC c;
  c.name = "SMITH, JOHN";
  c.street = "12 OAK ST";
  c.city = "SPRINGFIELD, IL 62701";
  c.telephone = "(217) 555-0100";
  c.comments1 = "PREFERS V";
  c.comments2 = "IP SERVICE";
  c.firstActivity = "03-15-1990";
  c.lastActivity = "11-02-1991";
  c.creditLimit = "500";
  c.totalBalance = "-15";
  c.totalVolume = "1234.5";
  c.query[2] = "golf";
  return c;
}

// Criteria with every line empty but the account range.
CustomerCriteriaInput open() {
  CustomerCriteriaInput in;
  in.from[cq::kAccount] = "2";
  in.thru[cq::kAccount] = "99999";
  return in;
}

// Every row starts from fresh open criteria, so the one field it sets decides the result.
TEST(CustomerQuery, EachFieldRangesAndPatterns) {
  struct Case {
    const char* what;
    std::function<void(CustomerCriteriaInput&)> set;
    bool match;
  };
  const std::vector<Case> cases = {
      {"nothing asked", [](auto&) {}, true},
      {"first word from JO", [](auto& c) { c.from[cq::kFirstWord] = "jo"; }, true},
      {"first word thru JOA", [](auto& c) { c.thru[cq::kFirstWord] = "JOA"; }, false},
      {"last word (name kept) from S thru S",
       [](auto& c) {
         // The name has a comma, so the last-word key keeps it as it stands and begins with S; the
         // one-letter thru bound still accepts it.
         c.from[cq::kLastWord] = "S";
         c.thru[cq::kLastWord] = "S";
       },
       true},
      {"city from T", [](auto& c) { c.from[cq::kCity] = "T"; }, false},
      {"city thru SPRINGFIELD", [](auto& c) { c.thru[cq::kCity] = "SPRINGFIELD"; }, true},
      {"state IL thru IL",
       [](auto& c) {
         // The key is "IL 6 ", and only its first two characters are compared.
         c.from[cq::kState] = "IL";
         c.thru[cq::kState] = "IL";
       },
       true},
      {"zip 627 thru 627",
       [](auto& c) {
         // "62701" is cut to "627", so equal bounds select a whole zip area.
         c.from[cq::kZip] = "627";
         c.thru[cq::kZip] = "627";
       },
       true},
      {"zip from 63", [](auto& c) { c.from[cq::kZip] = "63"; }, false},
      {"telephone prefix 217",
       [](auto& c) {
         c.from[cq::kPhone] = "217";
         c.thru[cq::kPhone] = "217";
       },
       true},
      {"telephone prefix thru 216", [](auto& c) { c.thru[cq::kPhone] = "216"; }, false},
      {"credit limit 500 thru 500",
       [](auto& c) {
         // Both money bounds are inclusive.
         c.from[cq::kCreditLimit] = "500";
         c.thru[cq::kCreditLimit] = "500";
       },
       true},
      {"balance from -10 (numeric, not text)", [](auto& c) { c.from[cq::kBalance] = "-10"; },
       false},
      {"balance from -99999.99 thru 999999.99",
       [](auto& c) {
         c.from[cq::kBalance] = "-99999.99";
         c.thru[cq::kBalance] = "999999.99";
       },
       true},
      {"volume thru 1234.49", [](auto& c) { c.thru[cq::kVolume] = "1234.49"; }, false},
      {"volume from 1234.50", [](auto& c) { c.from[cq::kVolume] = "1234.50"; }, true},
      {"first activity thru 03-14-1990", [](auto& c) { c.thru[cq::kFirstActivity] = "03-14-1990"; },
       false},
      {"first activity 03-15-1990 thru 12-31-2005",
       [](auto& c) {
         // The thru date lies in the next century and must still come after 1990 in date-code
         // order.
         c.from[cq::kFirstActivity] = "03-15-1990";
         c.thru[cq::kFirstActivity] = "12-31-2005";
       },
       true},
      {"last activity from 01-01-1992", [](auto& c) { c.from[cq::kLastActivity] = "01-01-1992"; },
       false},
      {"comments joined without a blank: VIP", [](auto& c) { c.from[cq::kComments] = "vip"; },
       true},
      {"comments: NONE", [](auto& c) { c.from[cq::kComments] = "NONE"; }, false},
      {"queries: GOLF", [](auto& c) { c.from[cq::kQueries] = " golf "; }, true},
      {"queries: TENNIS", [](auto& c) { c.from[cq::kQueries] = "TENNIS"; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CustomerCriteriaInput in = open();
    c.set(in);
    const CustomerQuery q(in);
    // The keys must come from the same query that tests them, since keysOf fills comments and
    // queries only when that query asks for them. The account number 7 plays no part in matches.
    EXPECT_EQ(q.matches(q.keysOf(7, customer())), c.match);
  }
}

TEST(CustomerQuery, AccountRange) {
  CustomerCriteriaInput in;
  in.from[cq::kAccount] = "0";
  in.thru[cq::kAccount] = "";
  EXPECT_EQ(CustomerQuery(in).firstAccount(), 2);
  // The last account, 0, is below the first, 2, so there is nothing to read.
  EXPECT_EQ(CustomerQuery(in).lastAccount(50), 0);
  in.from[cq::kAccount] = "10";
  in.thru[cq::kAccount] = "99999";
  EXPECT_EQ(CustomerQuery(in).firstAccount(), 10);
  EXPECT_EQ(CustomerQuery(in).lastAccount(50), 50);
}

TEST(CustomerQuery, PurchaseBounds) {
  CustomerCriteriaInput in = open();
  EXPECT_FALSE(CustomerQuery(in).testsPurchases());
  in.from[cq::kClass] = "10";
  in.thru[cq::kClass] = "12";
  in.from[cq::kDescription] = "lamp";
  const CustomerQuery q(in);
  EXPECT_TRUE(q.testsPurchases());
  // The class is cut to two characters for the bounds 10 and 12: "105" passes as "10" and "129" as
  // "12", while "099" and "130" fall outside as "09" and "13".
  EXPECT_TRUE(q.classPasses("105"));
  EXPECT_TRUE(q.classPasses("129"));
  EXPECT_FALSE(q.classPasses("099"));
  EXPECT_FALSE(q.classPasses("130"));
  // Both sides are upper-cased, so the criterion "lamp" is found in "Brass Lamp".
  EXPECT_TRUE(q.descriptionPasses("Brass Lamp, 3 way"));
  EXPECT_FALSE(q.descriptionPasses("TABLE"));
}

TEST(CustomerQuery, SortKeysOrderMoneyNumerically) {
  CustomerCriteriaInput in = open();
  in.priority[1] = cq::kBalance;
  in.priority[2] = cq::kAccount;
  in.priority[3] = cq::kCity;  // after the account number nothing more is added
  const CustomerQuery q(in);
  EXPECT_TRUE(q.sorts());
  // Only the balance and the account vary, so the comparisons below rest on these two parts.
  auto key = [&](const std::string& balance, long account = 5) {
    CUSREC c = customer();
    c.totalBalance = balance;
    return q.orderKey(q.keysOf(account, c));
  };
  EXPECT_LT(key("-15.00"), key("7.50"));
  EXPECT_LT(key("20.00"), key("100.00"));
  // As plain text the larger amount would come first, since "1" is below "9".
  EXPECT_LT(key("999999.99"), key("12345678.90"));
  // With equal balances the account decides; it is right-aligned in 5, so 3 comes before 12.
  EXPECT_LT(key("7.50", 3), key("7.50", 12));
  CUSREC c = customer();
  // The balance takes 8 characters and the account 5; the city, a later priority, is missing
  // because the key ends at the account.
  EXPECT_EQ(q.fileKey(q.keysOf(5, c)), padded("     -15    5", 50));

  CustomerCriteriaInput byAccount = open();
  byAccount.priority[1] = cq::kAccount;
  EXPECT_FALSE(CustomerQuery(byAccount).sorts());
  // Priority 1 is 0 here, which means no sorting.
  EXPECT_FALSE(CustomerQuery(open()).sorts());
}

TEST(CustomerQuery, SortKeysOfTextAndTelephone) {
  CustomerCriteriaInput in = open();
  in.priority[1] = cq::kCity;
  in.priority[2] = cq::kPhone;
  const CustomerQuery q(in);
  CUSREC a = customer(), b = customer();
  a.city = "AUSTIN, TX";
  b.city = "AUSTINVILLE, TX";
  // The city is filled with blanks to 30, and the blank after AUSTIN sorts before the V of
  // AUSTINVILLE.
  EXPECT_LT(q.orderKey(q.keysOf(2, a)), q.orderKey(q.keysOf(3, b)));
  b.city = a.city;
  b.telephone = "(217) 555-0099";
  // The cities and the prefixes are now equal, so only the full digits can put 0100 after 0099.
  EXPECT_GT(q.orderKey(q.keysOf(2, a)), q.orderKey(q.keysOf(3, b)));
  // In the file key the ten digits follow the six letters of the city directly, 16 characters in
  // all.
  EXPECT_EQ(q.fileKey(q.keysOf(2, a)).substr(0, 16), "AUSTIN2175550100");
}

}  // namespace
}  // namespace korvu
