/*
 * Tests the pick list and key upkeep of ACCTLOOK against real index and master files in a
 * temporary directory. GeneralListRun builds the whole environment; a test adds accounts, queues
 * keys and compares the record number that look returns. Since a list is gone from the screen once
 * the call returns, the test of its appearance uses a key source that copies the rows while the
 * list is waiting for a key.
 */
#include "suppliers/account_look.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/frame.h"
#include "frame/frame_test_support.h"
#include "frame/program_traits.h"
#include "frame/text_functions.h"
#include "name-index/account_index.h"
#include "name-index/name_index_test_support.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/supplier.h"
#include "testing/data_dir.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

// Also cuts: text longer than width loses its end.
std::string field(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// The vendor editor's run: a vendor and a consignor master, their keys kept
// as the editors keep them, the index open.
struct GeneralListRun {
  // The order matters: the index takes its messages from the frame, and look dereferences vendors,
  // so both must exist before the index is opened in the last step.
  GeneralListRun() {
    Context c = testing::contextFrom(1);
    c.netflag = 1;
    context = c;
    frame = std::make_unique<Frame>(platform, context, programTraits(45));
    vendors.emplace(dir / kVendorFile, SUPREC::kLength);
    consignors.emplace(dir / kConsignorFile, SUPREC::kLength);
    index = std::make_unique<AccountIndex>(dir.path(), frame->messages(), true, calls);
    look(acctlook::kOpen);
  }

  // Without a file the vendor master supplies the lines. Consignor lists must pass their own, or
  // record numbers from the consignor index would be looked up among the vendors.
  long look(int operation, std::string_view key = " ", long record = 0,
            const RecordFile* file = nullptr) {
    return ACCTLOOK(*frame, *index, operation, key, record,
                    supplierMaster(file ? *file : *vendors));
  }
  // Stores the record and then two keys for it: the upper-cased name under the account's own type,
  // and the same name with the letter appended under type 6. Type 6 is not a list type, so no list
  // here shows that second key.
  void add(RecordFile& file, int type, char letter, long n, const std::string& name,
           const std::string& phone = "", const std::string& last = "") {
    SUPREC r;
    r.name = field(name, 30);
    r.telephone = phone;
    r.lastActivity = last;
    file.write(n, r.encode());
    look(-type, FNUCASE(r.name), n);
    look(-6, FNUCASE(r.name) + letter, n);
  }
  std::string row(int r) const { return platform.screen.span(r, 1, 80); }

  // Members are initialised in the order they are declared: keys needs the clock, and platform
  // needs everything above it. The directory comes first and is therefore destroyed last, after
  // the files and the index that use it.
  testing::DataDir dir;
  testing::NoFlush calls;
  FakeClock clock{DateTime{1991, 1, 15, 14, 3, 0, 0}};
  testing::ScriptedKeys keys{clock};
  RecordingSound sound;
  NullDisplay display;
  testing::RecordingChainer chainer;
  Platform platform{keys, clock, sound, display, chainer, {}, dir.path()};
  Context context;
  std::unique_ptr<Frame> frame;
  std::optional<RecordFile> vendors;
  std::optional<RecordFile> consignors;
  std::unique_ptr<AccountIndex> index;
};

TEST(GeneralPickList, FindsVendorsAndConsignorsByName) {
  GeneralListRun run;
  run.add(*run.vendors, 3, 'V', 1, "Venture Supply", "(503) 555-0199", "07-04-1991");
  run.add(*run.vendors, 3, 'V', 2, "Acme Tools");
  run.add(*run.vendors, 3, 'V', 3, "Vendome Glass");
  run.add(*run.consignors, 4, 'P', 1, "Vera Lamb");
  run.add(*run.consignors, 4, 'P', 2, "Cole Baker");

  run.keys.type("ven");
  run.keys.key(key::kEnter);
  EXPECT_EQ(run.look(keytype::kVendor), 3);  // VENDOME before VENTURE
  // The fourth letter moves the choice past VENDOME to VENTURE.
  run.keys.type("vent").key(key::kEnter);
  EXPECT_EQ(run.look(keytype::kVendor), 1);
  // The consignor list holds only consignors.
  run.keys.key(key::kEnter);
  // Enter alone takes the first name in key order: COLE BAKER is record 2 and comes before VERA
  // LAMB, record 1.
  EXPECT_EQ(run.look(keytype::kConsignor, " ", 0, &*run.consignors), 2);
  run.keys.key(key::kDown).key(key::kEnter);
  EXPECT_EQ(run.look(keytype::kConsignor, " ", 0, &*run.consignors), 1);
}

TEST(GeneralPickList, ShowsTheListEvenForAnExactKeyAndItsHeadingAndLines) {
  GeneralListRun run;
  run.add(*run.vendors, 3, 'V', 1, "Venture Supply", "(503) 555-0199", "07-04-1991");
  run.keys.key(key::kEsc);
  // Esc yields 0 although the key matches exactly. Had the match been picked without showing the
  // list, this call would already return 1.
  EXPECT_EQ(run.look(keytype::kVendor, FNUCASE(field("Venture Supply", 30))), 0);
  run.keys.key(key::kEnter);
  EXPECT_EQ(run.look(keytype::kVendor, FNUCASE(field("Venture Supply", 30))), 1);
  // The box is gone again; its lines while shown are checked below.
  EXPECT_EQ(run.row(9), std::string(80, ' '));
}

TEST(GeneralPickList, HeadingAndLineWhileShown) {
  GeneralListRun run;
  run.add(*run.consignors, 4, 'P', 12, "Vera Lamb", "555-0100", "03-01-1990");
  std::string heading, line;
  // Reads the heading and the first line from the screen whenever it is asked for a key, which
  // happens while the list is up, and then closes the list with Esc. Columns 9 to 72 hold the 64
  // characters of the heading.
  struct Watch : KeySource {
    const Screen* screen = nullptr;
    std::string* heading;
    std::string* line;
    std::optional<int> poll() override {
      *heading = screen->span(9, 9, 72);
      *line = screen->span(11, 9, 72);
      return key::kEsc;
    }
    bool exhausted() const override { return false; }
  };
  Watch w;
  w.heading = &heading;
  w.line = &line;
  Platform p{w, run.clock, run.sound, run.display, run.chainer, {}, run.dir.path()};
  // The platform is built from w, so its screen can only be handed to w afterwards; this must
  // happen before the first poll, which dereferences the pointer.
  w.screen = &p.screen;
  Frame f(p, run.context, programTraits(44));
  // A second index on the same directory, tied to the new frame; it finds the key that run.add
  // stored through the first.
  AccountIndex index(run.dir.path(), f.messages(), true, run.calls);
  index.open();
  EXPECT_EQ(ACCTLOOK(f, index, keytype::kConsignor, " ", 0, supplierMaster(*run.consignors)), 0);
  EXPECT_EQ(heading, " Con #  Consignor Name                 Phone Number    Last Act ");
  // Record 12 appears as 00012, and the stored date 03-01-1990 is shortened to 03-01-90.
  EXPECT_EQ(line, " 00012  Vera Lamb                      555-0100        03-01-90 ");
}

TEST(GeneralPickList, AnEmptyListAndCharactersOutsideTheRange) {
  GeneralListRun run;
  run.add(*run.vendors, 3, 'V', 1, "Acme");
  run.add(*run.vendors, 3, 'V', 2, "Zenith");
  // No consignor keys: an empty box, Enter gives 0.
  run.keys.key(key::kEnter);
  EXPECT_EQ(run.look(keytype::kConsignor, " ", 0, &*run.consignors), 0);
  // Code 123 and above change nothing: the highlight stays on the first.
  run.keys.keys({'{', '~', key::kEnter});
  EXPECT_EQ(run.look(keytype::kVendor), 1);
  // Codes 32 to 96 are taken as typed: "Z" then "[" goes past every name.
  run.keys.keys({'Z', key::kEnter});
  EXPECT_EQ(run.look(keytype::kVendor), 2);
}

TEST(GeneralPickList, KeyMaintenanceAndOpenClose) {
  GeneralListRun run;
  // An empty key does nothing (a new account's old name).
  run.look(-3, "", -5);
  // A record of 5 inserts the key and -5 takes the same one out again, so the second find must not
  // hand back ACME.
  run.look(-3, "ACME", 5);
  EXPECT_EQ(run.index->find(3, "ACME", 0).record, 5);
  run.look(-3, "ACME", -5);
  EXPECT_NE(run.index->find(3, "ACME", 0).key, "ACME");
  // Closing does not use up the index object: the same one can be opened again.
  run.look(acctlook::kClose);
  EXPECT_FALSE(run.index->isOpen());
  run.look(acctlook::kOpen);
  EXPECT_TRUE(run.index->isOpen());
}

}  // namespace
}  // namespace korvu
