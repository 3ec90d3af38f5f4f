/*
 * Turns customer records and the typed criteria into keys of the same form, tests one against the
 * other and builds sort keys from the result. The constructor normalizes the bounds once; after
 * that the methods shown only read them. keysOf must run first for each record, since matches,
 * fileKey and orderKey work from its keys alone. The account range and the purchase criteria are
 * not part of matches, so a caller has to apply them through their own methods.
 */
#include "account-lists/customer_query.h"

#include <algorithm>
#include <cctype>

#include "frame/money.h"
#include "frame/text_functions.h"
#include "match-sort/order_keys.h"
#include "platform/basic_numbers.h"

namespace korvu {

namespace cq = customer_query;

namespace {

// Names are brought to this width before they are turned, and each text part of the order key
// takes this width.
constexpr std::size_t kLineWidth = 30;

// Gives exactly n characters: longer text is cut, shorter text is filled with blanks.
std::string fit(std::string_view t, std::size_t n) {
  std::string s(t.substr(0, std::min(n, t.size())));
  s.resize(n, ' ');
  return s;
}

std::string trimmed(std::string_view t) {
  return FNLTRIM(FNRTRIM(t));
}

std::string upper(std::string_view t) {
  return FNUCASE(t);
}

std::string rightAligned(std::string_view t, std::size_t n) {
  if (t.size() >= n) return std::string(t);
  return std::string(n - t.size(), ' ') + std::string(t);
}

// The comma in such a name does not divide a last name from a first name, so turning it would put
// INC in front. The test is case-sensitive and relies on upper-cased names.
bool incorporated(std::string_view name) {
  return name.find(", INC") != std::string_view::npos ||
         name.find(",INC") != std::string_view::npos;
}

// The number text of a money key: STR$ of the value cut to cents,
// right-aligned in 8 (a wider value keeps all its characters).
std::string moneyText(double value) {
  return rightAligned(basic::strDouble(value), 8);
}

bool isMoney(int id) {
  return id == cq::kCreditLimit || id == cq::kBalance || id == cq::kVolume;
}

// An id other than the first two falls through to the volume, so only ids that pass isMoney belong
// here.
double moneyOf(const CustomerKeys& k, int id) {
  if (id == cq::kCreditLimit) return k.creditLimit;
  if (id == cq::kBalance) return k.balance;
  return k.volume;
}

}  // namespace

std::string cq::firstWordName(std::string_view name, bool turning) {
  const std::string n = fit(name, kLineWidth);
  const std::size_t c = n.find(',');
  if (!turning || incorporated(n) || c == std::string::npos) return n;
  // For "SMITH, JOHN" the comma is at 5: the 24 characters after it come first, then "SMITH,".
  // Trimming the blank before JOHN leaves 29 characters, with 19 blanks between the two parts.
  return FNLTRIM(n.substr(c + 1) + n.substr(0, c + 1));
}

std::string cq::lastWordName(std::string_view name, bool turning) {
  const std::string n = fit(name, kLineWidth);
  if (!turning || incorporated(n) || n.find(',') != std::string::npos) return n;
  // The field is already padded, so a single word also has a blank after it: "ACME" turns into 25
  // blanks and "ACME ", and the trim brings the word back to the front. Only a name that fills all
  // 30 characters without a blank leaves here unturned.
  const std::size_t s = n.find(' ');
  if (s == std::string::npos) return n;
  return FNLTRIM(n.substr(s + 1) + n.substr(0, s + 1));
}

std::string cq::cityOf(std::string_view line) {
  const std::size_t c = line.find(',');
  return std::string(c == std::string_view::npos ? line : line.substr(0, c));
}

std::string cq::stateOf(std::string_view line) {
  const std::size_t c = line.find(',');
  if (c == std::string_view::npos) return fit(line, 5);
  // Five characters are taken before the trim, so ", IL 62701" gives " IL 6" and then "IL 6 ". The
  // stray digit does no harm to a bound of "IL", because textWithin compares only as many
  // characters as the bound has.
  return fit(FNLTRIM(line.substr(c + 1, 5)), 5);
}

std::string cq::zipOf(std::string_view line) {
  const std::string r = FNRTRIM(line);
  // Always ten characters, filled on the left, so the fixed positions tested below exist even for
  // a short or empty line.
  const std::string t = rightAligned(r.size() > 10 ? r.substr(r.size() - 10) : r, 10);
  const bool dash = t.find('-') != std::string::npos;
  // A blank at position 6 marks a code of three and three characters: "ON K1A 0B1" gives "K1A
  // 0B1". Otherwise six unbroken characters at the end are kept, then the last five; a dash keeps
  // all ten. Each result is filled to ten on the right.
  if (t[6] == ' ') return t.substr(3) + "   ";
  if (!dash && t.substr(4).find(' ') == std::string::npos) return t.substr(4) + "    ";
  if (!dash) return t.substr(5) + "     ";
  return t;
}

std::string cq::phonePrefix(std::string_view phone) {
  const std::string t = FNLTRIM(phone);
  const std::string first = fit(t, 3);
  // "(312) 555-1234" starts with "(31", so the first character is skipped and the next three,
  // "312", are taken.
  if (first.find('(') != std::string::npos) return fit(t.size() > 1 ? t.substr(1) : "", 3);
  return first;
}

std::string cq::phoneDigits(std::string_view phone) {
  std::string digits;
  for (char c : phone.substr(0, std::min<std::size_t>(15, phone.size()))) {
    if (c >= '0' && c <= '9' && digits.size() < 10) digits.push_back(c);
  }
  // The zeros give every number the same ten digits, so text order is numeric order: "555-1234"
  // becomes "0005551234".
  return std::string(10 - digits.size(), '0') + digits;
}

double cq::cents(double amount) {
  return roundCents(amount);
}

CustomerQuery::CustomerQuery(const CustomerCriteriaInput& input) : c_(input) {
  for (int id = 1; id <= cq::kFields; ++id) {
    c_.from[static_cast<std::size_t>(id)] = upper(trimmed(c_.from[static_cast<std::size_t>(id)]));
    c_.thru[static_cast<std::size_t>(id)] = upper(trimmed(c_.thru[static_cast<std::size_t>(id)]));
  }
  // Has to follow the loop above, because the date codes are made from the trimmed bounds. Ids 10
  // and 11 map to slots 1 and 2, the same mapping that dateWithin uses.
  for (int id : {cq::kFirstActivity, cq::kLastActivity}) {
    const auto i = static_cast<std::size_t>(id - cq::kFirstActivity + 1);
    dateFrom_[i] = FNSOLDKEY(c_.from[static_cast<std::size_t>(id)]);
    dateThru_[i] = FNSOLDKEY(c_.thru[static_cast<std::size_t>(id)]);
  }
}

long CustomerQuery::firstAccount() const {
  const double from = basic::val(c_.from[cq::kAccount]);
  return std::max(2L, basic::recordNumberOf(from));
}

// An empty thru number counts as 0, which is below the lowest first account, so the range is then
// empty.
long CustomerQuery::lastAccount(long count) const {
  const double thru = basic::val(c_.thru[cq::kAccount]);
  return std::min(count, basic::recordNumberOf(thru));
}

// Name, address line and prefix are upper-cased to agree with the bounds. The telephone and the
// money fields get two forms: the prefix and the plain values serve the tests, the ten digits and
// the order key's encoding serve sorting. The class and description slots stay empty.
CustomerKeys CustomerQuery::keysOf(long account, const CUSREC& cus) const {
  CustomerKeys k;
  auto& t = k.text;
  const std::string name = upper(cus.name);
  const std::string line = upper(cus.city);
  t[cq::kAccount] = rightAligned(std::to_string(account), 5);
  t[cq::kFirstWord] = cq::firstWordName(name, c_.nameTurning);
  t[cq::kLastWord] = cq::lastWordName(name, c_.nameTurning);
  t[cq::kCity] = cq::cityOf(line);
  t[cq::kState] = cq::stateOf(line);
  t[cq::kZip] = cq::zipOf(line);
  t[cq::kPhone] = cq::phonePrefix(upper(cus.telephone));
  k.phoneSort = cq::phoneDigits(cus.telephone);
  k.creditLimit = cq::cents(basic::val(cus.creditLimit));
  k.balance = cq::cents(basic::val(cus.totalBalance));
  k.volume = cq::cents(basic::val(cus.totalVolume));
  t[cq::kCreditLimit] = moneyText(k.creditLimit);
  t[cq::kBalance] = moneyText(k.balance);
  t[cq::kVolume] = moneyText(k.volume);
  t[cq::kFirstActivity] = fit(FNSOLDKEY(cus.firstActivity), 6);
  t[cq::kLastActivity] = fit(FNSOLDKEY(cus.lastActivity), 6);
  t[cq::kComments] = " ";
  // Filled only when a comment is asked for; otherwise the key is one blank. The two fields are
  // joined with nothing between them, so text that runs over from the first into the second is
  // still found.
  if (!c_.from[cq::kComments].empty()) {
    t[cq::kComments] = upper(trimmed(cus.comments1)) + upper(trimmed(cus.comments2)) + " ";
  }
  t[cq::kQueries] = " ";
  if (!c_.from[cq::kQueries].empty()) {
    std::string q;
    for (const std::string& f : cus.query) q += upper(trimmed(f));
    t[cq::kQueries] = q + " ";
  }
  return k;
}

// The key is cut to the bound's length, which makes a thru bound include everything that begins
// with it: thru "S" accepts "SMITH". An empty bound sets no limit.
bool CustomerQuery::textWithin(int id, std::string_view key) const {
  const std::string& from = c_.from[static_cast<std::size_t>(id)];
  const std::string& thru = c_.thru[static_cast<std::size_t>(id)];
  if (!from.empty() && key.substr(0, std::min(from.size(), key.size())) < from) return false;
  if (!thru.empty() && key.substr(0, std::min(thru.size(), key.size())) > thru) return false;
  return true;
}

// Compared as numbers because text order fails on signs and widths: a balance of -15 lies below a
// from bound of -10, though "-15" follows "-10" as text.
bool CustomerQuery::moneyWithin(int id, double value) const {
  const std::string& from = c_.from[static_cast<std::size_t>(id)];
  const std::string& thru = c_.thru[static_cast<std::size_t>(id)];
  if (!from.empty() && basic::val(from) > value) return false;
  if (!thru.empty() && basic::val(thru) < value) return false;
  return true;
}

bool CustomerQuery::dateWithin(int id, std::string_view code) const {
  const auto i = static_cast<std::size_t>(id - cq::kFirstActivity + 1);
  const std::string& from = dateFrom_[i];
  const std::string& thru = dateThru_[i];
  if (!from.empty() && code.substr(0, std::min(from.size(), code.size())) < from) return false;
  if (!thru.empty() && code.substr(0, std::min(thru.size(), code.size())) > thru) return false;
  return true;
}

bool CustomerQuery::matches(const CustomerKeys& k) const {
  // Relies on ids 2 to 7 being the text fields without a gap; renumbering them would change what
  // is tested here.
  for (int id = cq::kFirstWord; id <= cq::kPhone; ++id) {
    if (!textWithin(id, k.text[static_cast<std::size_t>(id)])) return false;
  }
  for (int id : {cq::kCreditLimit, cq::kBalance, cq::kVolume}) {
    if (!moneyWithin(id, moneyOf(k, id))) return false;
  }
  for (int id : {cq::kFirstActivity, cq::kLastActivity}) {
    if (!dateWithin(id, k.text[static_cast<std::size_t>(id)])) return false;
  }
  for (int id : {cq::kComments, cq::kQueries}) {
    const std::string& want = c_.from[static_cast<std::size_t>(id)];
    // A search for the text anywhere in the key, not a range; the thru bounds of these two fields
    // are not read.
    if (!want.empty() && k.text[static_cast<std::size_t>(id)].find(want) == std::string::npos) {
      return false;
    }
  }
  return true;
}

bool CustomerQuery::testsPurchases() const {
  return !c_.from[cq::kClass].empty() || !c_.thru[cq::kClass].empty() ||
         !c_.from[cq::kDescription].empty();
}

bool CustomerQuery::classPasses(std::string_view itemClass) const {
  const std::string& from = c_.from[cq::kClass];
  const std::string& thru = c_.thru[cq::kClass];
  // Needs no test for an empty from bound: both sides are then empty and neither is less.
  if (itemClass.substr(0, std::min(from.size(), itemClass.size())) < from) return false;
  if (!thru.empty() && itemClass.substr(0, std::min(thru.size(), itemClass.size())) > thru) {
    return false;
  }
  return true;
}

bool CustomerQuery::descriptionPasses(std::string_view description) const {
  // An empty criterion is found in every description, so a class range alone can decide the
  // purchase test.
  return upper(description).find(c_.from[cq::kDescription]) != std::string::npos;
}

bool CustomerQuery::sorts() const {
  const int first = c_.priority[1];
  return first != 0 && first != cq::kAccount;
}

// Parts follow each other at their own widths with no filling between them, so this key shows the
// parts but does not order reliably; orderKey does that.
std::string CustomerQuery::fileKey(const CustomerKeys& k) const {
  std::string key;
  for (int p = 1; p <= cq::kPriorities; ++p) {
    const int id = c_.priority[static_cast<std::size_t>(p)];
    // Unset priorities are skipped rather than ending the key, so gaps between them are allowed.
    if (id < 1 || id > cq::kFields) continue;
    key += id == cq::kPhone ? k.phoneSort : k.text[static_cast<std::size_t>(id)];
    // The account number already tells any two customers apart, so later parts could not change
    // the order.
    if (id == cq::kAccount) break;
  }
  return fit(key, cq::kFileKeyWidth);
}

std::string CustomerQuery::orderKey(const CustomerKeys& k) const {
  std::string key;
  for (int p = 1; p <= cq::kPriorities; ++p) {
    const int id = c_.priority[static_cast<std::size_t>(p)];
    if (id < 1 || id > cq::kFields) continue;
    if (isMoney(id)) {
      // Passed on in cents, so -15.00 goes in as -1500 and 7.50 as 750.
      key += orderedNumber(moneyOf(k, id) * 100);
    } else if (id == cq::kPhone) {
      key += k.phoneSort;
    } else {
      // Every text part at the full width of its line, so that the next
      // part starts at the same place in every key.
      key += fit(k.text[static_cast<std::size_t>(id)], kLineWidth);
    }
    if (id == cq::kAccount) break;
  }
  return key;
}

}  // namespace korvu
