/*
 * Tests the customer pick list and the upkeep of the name keys against an index and a customer
 * file in a test data directory. PickListRun sets up the files, the screen and the frame, and keys
 * are put into its script before pick() is called. The list is gone from the screen once pick()
 * returns, so WatchedKeys calls a hook at each key and the test reads the screen there. One run
 * can serve several picks, which then share the index, the screen and the recorded tones.
 */
#include "customers/account_look.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/frame.h"
#include "frame/frame_test_support.h"
#include "frame/program_traits.h"
#include "name-index/account_index.h"
#include "name-index/name_index_test_support.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/customer.h"
#include "testing/data_dir.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

std::string field(std::string text, std::size_t width) {
  // Pads a short text with blanks and cuts a long one, so the result is exactly `width`
  // characters.
  text.resize(width, ' ');
  return text;
}

struct Customer {
  std::string name;
  std::string phone;
  std::string lastActivity;
};

// Scripted keys that let the test look at the screen as each key is read.
class WatchedKeys : public KeySource {
 public:
  explicit WatchedKeys(testing::ScriptedKeys& keys) : keys_(keys) {}
  std::optional<int> poll() override {
    const std::optional<int> k = keys_.poll();
    // The key has left the script but has not yet reached the list, so the hook sees the screen as
    // the previous key left it.
    if (k && beforeKey) beforeKey(*k);
    return k;
  }
  bool exhausted() const override { return keys_.exhausted(); }
  // Empty unless a test sets it; poll() then just passes the keys on.
  std::function<void(int)> beforeKey;

 private:
  testing::ScriptedKeys& keys_;
};

// The customer editor's run: its frame, the customer master and the index,
// open as the editor opens them around the list.
struct PickListRun {
  explicit PickListRun(const std::vector<Customer>& customers) {
    Context c = testing::contextFrom(1);
    c.netflag = 1;
    context = c;
    frame = std::make_unique<Frame>(platform, context, programTraits(43));
    master.emplace(dir / kCustomerFile, CUSREC::kLength);
    // Record 1 is the cash sale customer. It gets no keys in the index, so the listed accounts
    // start at 2.
    master->write(1, cashSaleCustomer().encode());
    index = std::make_unique<AccountIndex>(dir.path(), frame->messages(), true, calls);
    index->open();
    long account = 2;
    for (const Customer& k : customers) {
      // Starts from a record of blanks, so the fields not set below are blank as well.
      CUSREC r = CUSREC::decode(std::vector<std::uint8_t>(CUSREC::kLength, ' '));
      r.name = field(k.name, 30);
      r.telephone = field(k.phone, 30);
      r.lastActivity = field(k.lastActivity, 10);
      master->write(account, r.encode());
      // The empty old name marks a new customer: there are no old keys to take out.
      saveCustomerKeys(*frame, *index, "", r.name, account);
      ++account;
    }
    platform.screen.color(7, 0);
    platform.screen.cls();
    // The box covers part of row 10, so this row shows whether the screen behind it is put back.
    platform.screen.printAt(10, 1, std::string(80, '#'));  // the form behind the box
    // Tones made during the set-up are forgotten, and tests see just those of the list.
    sound.tones.clear();
  }

  // A single blank equals no customer's key, so by default the list is shown and not skipped.
  long pick(std::string_view key = " ") { return ACCTLOOK(*frame, *index, *master, key); }
  std::string row(int r) const { return platform.screen.span(r, 1, 80); }
  // The seven list rows, columns 9 to 72.
  std::vector<std::string> listed() const {
    // The string counts from 0, so offset 8 is column 9, just inside the left border.
    std::vector<std::string> rows;
    for (int r = 11; r <= 17; ++r) rows.push_back(row(r).substr(8, 64));
    return rows;
  }
  // The accounts listed, 0 for a blank row.
  std::vector<long> accounts() const {
    std::vector<long> out;
    for (const std::string& r : listed()) {
      // The five digits after the leading blank: " 00003  adams" gives 3.
      const std::string n = r.substr(1, 5);
      out.push_back(n == "     " ? 0 : std::stol(n));
    }
    return out;
  }

  testing::DataDir dir;
  testing::NoFlush calls;
  FakeClock clock{DateTime{1991, 1, 15, 14, 3, 0, 0}};
  testing::ScriptedKeys keys{clock};
  WatchedKeys watched{keys};
  RecordingSound sound;
  NullDisplay display;
  testing::RecordingChainer chainer;
  // Takes the devices declared above it, so it has to be declared after them. Members are
  // destroyed in reverse order: the index goes before the frame whose messages it was given, and
  // the data directory goes last.
  Platform platform{watched, clock, sound, display, chainer, {}, dir.path()};
  Context context;
  std::unique_ptr<Frame> frame;
  std::optional<RecordFile> master;
  std::unique_ptr<AccountIndex> index;
};

// Twenty customers, accounts 2 to 21, listed in name order as A.. T.
std::vector<Customer> twenty() {
  std::vector<Customer> out;
  for (int i = 0; i < 20; ++i) {
    // Gives AARON, BARON and so on to TARON, so name order and account order are the same.
    out.push_back({std::string(1, static_cast<char>('A' + i)) + "ARON",
                   "555-01" + std::to_string(10 + i), "03-14-1991"});
  }
  return out;
}

TEST(CustomerPickList, DrawsTheBoxAndTheFirstPage) {
  PickListRun run({{"Smith, John", "(503) 555-0199", "07-04-1991"},
                   {"adams hardware", "555-0100", ""},
                   {"SMITH, JOHN", "555-0123", "12-31-2001"}});
  std::vector<std::string> rows;
  run.watched.beforeKey = [&](int) {
    // Appends all 25 rows at each key read. Esc is the one key in the script, so rows holds a
    // single screen.
    for (int i = 1; i <= 25; ++i) rows.push_back(run.row(i));
  };
  run.keys.key(key::kEsc);
  EXPECT_EQ(run.pick(), 0);
  // Stops the test here if the hook did not run exactly once, since the checks below index into
  // rows.
  ASSERT_EQ(rows.size(), 25u);
  // rows[7] is screen row 8, and 66 characters from offset 7 are columns 8 to 73, both borders
  // included.
  EXPECT_EQ(rows[7].substr(7, 66), "\xDA" + std::string(64, '\xC4') + "\xBF");
  EXPECT_EQ(rows[8].substr(7, 66),
            "\xB3 Cus #  Customer Name                  Phone Number    Last Inv \xB3");
  EXPECT_EQ(rows[9].substr(7, 66), "\xC3" + std::string(64, '\xC4') + "\xB4");
  // In name order (the names upper-cased), the same name in account order;
  // the name as it is stored; no last activity: blanks.
  EXPECT_EQ(rows[10].substr(8, 64),
            " 00003  adams hardware                 555-0100                 ");
  EXPECT_EQ(rows[11].substr(8, 64),
            " 00002  Smith, John                    (503) 555-0199  07-04-91 ");
  EXPECT_EQ(rows[12].substr(8, 64),
            " 00004  SMITH, JOHN                    555-0123        12-31-01 ");
  EXPECT_EQ(rows[13].substr(8, 64), std::string(64, ' '));
  EXPECT_EQ(rows[17].substr(7, 66), "\xC3" + std::string(64, '\xC4') + "\xB4");
  EXPECT_EQ(rows[18].substr(7, 66),
            "\xB3 \x11\xC4\xD9 = Enter highlighted item         Cursor "
            "\x18\x19 = Scan one item \xB3");
  EXPECT_EQ(rows[19].substr(7, 66),
            "\xB3 Esc = Exit without selecting         PgUp/PgDn = Scan one page \xB3");
  EXPECT_EQ(rows[20].substr(7, 66), "\xC0" + std::string(64, '\xC4') + "\xD9");
  // Left: the form behind the box is back.
  EXPECT_EQ(run.row(10), std::string(80, '#'));
  // Row 11 was empty before the list opened and must be empty again.
  EXPECT_EQ(run.row(11), std::string(80, ' '));
  EXPECT_EQ(run.sound.tones.front(), (Tone{2000, 1}));
}

TEST(CustomerPickList, TypedLettersFindTheFirstNameAtOrAfterThem) {
  PickListRun run(
      {{"Smith, John", "", ""}, {"adams", "", ""}, {"SMITH, JOHN", "", ""}, {"SMYTHE", "", ""}});
  // "SM" finds account 2, the first of the two equal names. Down moves to account 4, because
  // account 3, adams, sorts before both.
  run.keys.type("sm").key(key::kDown).key(key::kEnter);
  EXPECT_EQ(run.pick(), 4);  // the second SMITH, JOHN
  run.keys.type("smy").key(key::kEnter);
  EXPECT_EQ(run.pick(), 5);
  // A text after every name shows an empty page; Enter there gives 0.
  run.keys.type("ZZ").key(key::kEnter);
  EXPECT_EQ(run.pick(), 0);
  // Backspace takes the last letter back without a new search.
  run.keys.type("SMZ").key(key::kBackspace).key(key::kEnter);
  EXPECT_EQ(run.pick(), 0);
}

TEST(CustomerPickList, TheSearchTextShowsAndHoldsTenCharacters) {
  PickListRun run(twenty());
  // K is the eleventh letter, and accounts start at 2, so KARON is account 12.
  run.keys.type("k").key(key::kEnter);
  EXPECT_EQ(run.pick(), 12);  // KARON
  // Within the list: the typed text in parentheses, right-aligned.
  std::string shown;
  // Eleven letters, one more than the search text holds. The k is refused with the low tone and
  // does not appear.
  run.keys.type("abcdefghijk").key(key::kEsc);
  run.watched.beforeKey = [&](int k) {
    // Twelve characters from column 33: ten letters and the two parentheses.
    if (k == key::kEsc) shown = run.row(9).substr(32, 12);
  };
  run.sound.tones.clear();
  EXPECT_EQ(run.pick(), 0);
  EXPECT_EQ(shown, "(ABCDEFGHIJ)");
  EXPECT_EQ(run.sound.tones.back(), (Tone{500, 0.5}));
}

TEST(CustomerPickList, PagesThroughTheCustomers) {
  PickListRun run(twenty());
  const std::vector<long> first = {2, 3, 4, 5, 6, 7, 8};
  const struct {
    std::vector<int> keys;
    // The page expected after the keys, with 0 for a blank row. Twenty customers fill two pages of
    // seven and leave six for the third. End shows the last seven, 15 to 21, so PgUp from there
    // gives 8 to 14, a page that paging down from the start does not show.
    std::vector<long> page;
  } cases[] = {
      {{}, first},
      {{key::kPgDn}, {9, 10, 11, 12, 13, 14, 15}},
      {{key::kPgDn, key::kPgDn}, {16, 17, 18, 19, 20, 21, 0}},
      {{key::kPgDn, key::kPgDn, key::kPgUp}, {9, 10, 11, 12, 13, 14, 15}},
      {{key::kPgDn, key::kPgUp}, first},
      {{key::kPgUp}, first},  // before the start: as Home
      {{key::kPgDn, key::kHome}, first},
      {{key::kEnd}, {15, 16, 17, 18, 19, 20, 21}},
      {{key::kEnd, key::kPgUp}, {8, 9, 10, 11, 12, 13, 14}},
      {{key::kEnd, key::kPgDn}, {21, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("after " + std::to_string(c.keys.size()) + " keys, expect " +
                 std::to_string(c.page.front()));
    std::vector<long> seen;
    for (const int k : c.keys) run.keys.key(k);
    // F7 leaves the list, and it also tells the hook when to read the page: the keys of the case
    // have been handled by then.
    run.keys.key(key::kF7);
    run.watched.beforeKey = [&](int k) {
      if (k == key::kF7) seen = run.accounts();
    };
    EXPECT_EQ(run.pick(), 0);
    EXPECT_EQ(seen, c.page);
  }
}

TEST(CustomerPickList, TheHighlightStaysInsideTheSevenRows) {
  PickListRun run(twenty());
  // Six Downs reach the seventh row; the other two must leave the highlight there, on account 8.
  for (int i = 0; i < 8; ++i) run.keys.key(key::kDown);
  run.keys.key(key::kEnter);
  std::vector<std::uint8_t> colours;  // of rows 11 and 12 as each key is read
  run.watched.beforeKey = [&](int) {
    // Two cells for each key, so the even entries belong to row 11 and the odd ones to row 12.
    colours.push_back(run.platform.screen.attrAt(11, 40));
    colours.push_back(run.platform.screen.attrAt(12, 9));
  };
  EXPECT_EQ(run.pick(), 8);
  // Eight Downs and an Enter are nine keys with two colours each.
  ASSERT_EQ(colours.size(), 18u);
  EXPECT_EQ(colours[0], attrOf(15, 0));  // the highlight starts on row 11
  EXPECT_EQ(colours[1], attrOf(0, 7));
  EXPECT_EQ(colours[2], attrOf(0, 7));  // one Down: row 12
  EXPECT_EQ(colours[3], attrOf(15, 0));
  // The second pick below is checked by its result and tone, so the colours are no longer
  // collected.
  run.watched.beforeKey = nullptr;
  EXPECT_EQ(run.sound.tones.back(), (Tone{2000, 1}));
  // Tab and Shift-Tab together end on the first row and Up cannot go above it, so Enter picks
  // account 2.
  run.keys.key(key::kTab).key(key::kShiftTab).key(key::kUp).key(key::kEnter);
  run.sound.tones.clear();
  EXPECT_EQ(run.pick(), 2);
  EXPECT_EQ(run.sound.tones.back(), (Tone{2000, 1}));
}

TEST(CustomerPickList, AnEmptyIndexListsNothing) {
  // The customer file still holds the cash sale record, but nothing is in the index, so the page
  // is blank and Enter gives 0.
  PickListRun run({});
  run.keys.key(key::kDown).key(key::kEnter);
  EXPECT_EQ(run.pick(), 0);
  run.keys.key(key::kEnd).key(key::kEnter);
  EXPECT_EQ(run.pick(), 0);
}

TEST(CustomerPickList, AnExactKeyIsTheResultWithNoList) {
  PickListRun run(twenty());
  std::vector<std::string> before;
  for (int r = 1; r <= 25; ++r) before.push_back(run.row(r));
  // The name has to be padded to 30 characters, because keys keep their trailing blanks. CARON is
  // the third name and so account 4.
  EXPECT_EQ(run.pick(field("CARON", 30)), 4);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(run.row(r), before[r - 1]);
  // The list sounds a tone when it opens, so silence shows that it never did.
  EXPECT_TRUE(run.sound.tones.empty());
}

TEST(CustomerKeys, ASaveMovesBothKeysToTheNewName) {
  PickListRun run({{"Old Name", "", ""}});
  // Both names are padded as in the stored record, so that the old keys match those the set-up put
  // in.
  saveCustomerKeys(*run.frame, *run.index, field("Old Name", 30), field("New Name", 30), 2);
  // NEW NAME sorts before OLD, so a search from there could find nothing but the old key.
  EXPECT_FALSE(run.index->find(keytype::kCustomer, "OLD", 0).found());
  const IndexResult r = run.index->find(keytype::kCustomer, "NEW", 0);
  EXPECT_EQ(r.record, 2);
  EXPECT_EQ(r.key, field("NEW NAME", 30));
  // An empty text finds the first key of the type.
  const IndexResult any = run.index->find(keytype::kAnyAccount, "", 0);
  EXPECT_EQ(any.key, field("NEW NAME", 30) + "C");
  EXPECT_EQ(any.record, 2);
  // OLD NAME would sort after the new key. Nothing follows, so the old key of this type has gone
  // too.
  EXPECT_FALSE(run.index->next(keytype::kAnyAccount, any.key, 3).found());
  // An empty key changes nothing.
  keepAccountKey(*run.frame, *run.index, keytype::kCustomer, "", 9);
  // Had the empty key been stored for account 9, the index would hold a second customer; the last
  // one is still account 2.
  EXPECT_EQ(run.index->last(keytype::kCustomer).record, 2);
}

}  // namespace
}  // namespace korvu
