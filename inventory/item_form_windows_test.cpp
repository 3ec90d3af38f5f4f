// The item form's pop-up windows as Edit Inventory runs them: the form
// driven key by key with its real hooks, the windows answering from a key
// script that can look at the screen while a window waits.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/day_watch.h"
#include "frame/frame.h"
#include "frame/program_traits.h"
#include "inventory/item_form.h"
#include "inventory/item_form_test_support.h"
#include "inventory/item_form_wiring.h"
#include "inventory/label_template.h"
#include "inventory/popup_test_support.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/field_codec.h"
#include "records/purchase_history.h"

namespace korvu {
namespace {

using Files = std::map<std::string, std::string>;

Files snapshot(const std::filesystem::path& dir) {
  Files files;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    files[e.path().filename().string()] = testing::fileBytes(e.path());
  }
  return files;
}

// The files of `dir` that differ from `before` (new ones included).
std::vector<std::string> changedSince(const Files& before, const std::filesystem::path& dir) {
  std::vector<std::string> changed;
  for (const auto& [name, bytes] : snapshot(dir)) {
    const auto was = before.find(name);
    if (was == before.end() || was->second != bytes) changed.push_back(name);
  }
  return changed;
}
const std::vector<std::string> kNothing;

class WindowsTest : public testing::FormTest {
 protected:
  WindowsTest() {
    context.netflag = 1;  // every lock is taken
    INVREC lamp = testing::savedItem("BRASS LAMP");
    lamp.detail1 = "SOLID BRASS";
    lamp.crossReference = "CR000042";
    lamp.classNumber = "007";
    lamp.unitCost = "10";
    lamp.regularPrice = "25";
    lamp.freight = 1;
    lamp.onHand = 4;
    writeItem(12, lamp);
    INVREC shirt = testing::savedItem("T-SHIRT");
    shirt.unitCost = "3";
    writeItem(20, shirt);
  }

  // Edit Inventory's form with the hooks it runs with, started; `body`
  // hands it keys.
  RunOutcome drive(const std::function<void(ItemForm&)>& body) {
    return runInProcess(platform, context, [&](Platform& p, Context& c) {
      runProgram(p, c, programTraits(46), [&](Frame& frame) {
        DayWatch watch(p.clock.now());
        ItemForm form(frame, watch, editInventoryHooks());
        form.start();
        body(form);
      });
    });
  }
  static void type(ItemForm& f, std::string_view text) {
    for (char c : text) f.handleKey(static_cast<unsigned char>(c));
  }
  static void tabs(ItemForm& f, int n) {
    for (int i = 0; i < n; ++i) f.handleKey(key::kTab);
  }
  // Item n selected, the pointer on row 6.
  static void select(ItemForm& f, std::string_view n) {
    type(f, n);
    tabs(f, 2);
  }

  void setCostingMethod(std::int16_t method) {
    RecordFile cnf(dir / kConfigFile, static_cast<std::size_t>(ConfigView::Full));
    Bytes rec = cnf.read(1);
    field::putInt16(rec, 241, method);
    cnf.write(1, rec);
  }
  INVREC item(long n) {
    RecordFile inv(dir / kInventoryFile, INVREC::kLength);
    return INVREC::decode(inv.read(n));
  }
  std::vector<std::string> rows() const {
    std::vector<std::string> r;
    for (int i = 1; i <= 24; ++i) r.push_back(platform.screen.span(i, 1, Screen::kCols));
    return r;
  }
  std::string shown() const {
    std::string s;
    for (int i = 1; i <= 25; ++i) s += platform.screen.span(i, 1, Screen::kCols) + "\n";
    return s;
  }
  std::string messageShown() const { return platform.screen.span(25, 2, 60); }
  // Columns first..last of row r of the screen look() kept.
  std::string seenAt(int r, int first, int last) const {
    return seen.substr(static_cast<std::size_t>((r - 1) * (Screen::kCols + 1) + first - 1),
                       static_cast<std::size_t>(last - first + 1));
  }
  // Keeps the screen as the window shows it while it waits for a key.
  void look() {
    keys.then([this] { seen = shown(); });
  }

  testing::HookedKeys keys;
  Platform platform{keys, tp.clock, tp.sound, tp.display, tp.chainer, DeviceTable{}, dir.path()};
  std::string seen;
};

struct WindowCase {
  const char* what;
  const char* item;
  int tabs;  // from row 6
  int key;
  std::vector<int> firstAnswers;  // to the form's question, the first time only
  const char* title;              // seen while the window is open
};

// Each window opens on its key and Esc closes it: the form's screen comes
// back as it was and nothing is written. The first opening lays out what
// the window makes of a fresh item (a new matrix, a blank history entry,
// the default locations, a blueprint page); the second must change nothing.
TEST_F(WindowsTest, EachWindowOpensAndEscPutsTheFormBack) {
  const WindowCase cases[] = {
      {"costs box", "12", 16, key::kF5, {}, "Item / Freight Costs"},
      {"costs box, Alt-F", "12", 16, key::alt('f'), {}, "Item / Freight Costs"},
      {"locations", "12", 0, key::alt('l'), {}, "Item Quantity By Location"},
      {"purchase history", "12", 0, key::kF3, {}, "Edit Item Purchase History - 00012 BRASS LAMP"},
      {"purchase history, Alt-H", "12", 0, key::alt('h'), {}, "Edit Item Purchase History - 00012"},
      {"matrix", "20", 0, key::kF10, {'y'}, "Individual Quantities"},
      {"blueprint", "12", 0, key::kF9, {'y'}, " Setup Amt:"},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.what);
    const RunOutcome out = drive([&](ItemForm& f) {
      select(f, c.item);
      tabs(f, c.tabs);
      const std::vector<std::string> form = rows();
      for (int k : c.firstAnswers) keys.key(k);
      keys.key(key::kEsc);
      f.handleKey(c.key);
      EXPECT_EQ(rows(), form) << shown();

      const Files files = snapshot(dir.path());
      const INVREC record = f.state().record;
      seen.clear();
      look();
      keys.key(key::kEsc);
      f.handleKey(c.key);
      EXPECT_NE(seen.find(c.title), std::string::npos) << seen;
      EXPECT_EQ(rows(), form) << shown();
      EXPECT_EQ(changedSince(files, dir.path()), kNothing);
      EXPECT_EQ(f.state().record.encode(), record.encode());
    });
    EXPECT_FALSE(out.inputEnded) << shown();
  }
}

// The matrix window writes the item record itself (the new pointer, on
// hand changed by the net change of its cells). The form takes both, so a
// later save keeps them, and the net change goes to the purchase history:
// two cells of 5 and 2 make 7 units in.
TEST_F(WindowsTest, MatrixChangesReachTheFormAndThePurchaseHistory) {
  setCostingMethod(-1);
  const RunOutcome out = drive([&](ItemForm& f) {
    select(f, "20");
    keys.key('y').type("5").key(key::kEnter).key(key::kDown).type("2").key(key::kEsc);
    f.handleKey(key::kF10);

    const INVREC stored = item(20);
    EXPECT_EQ(stored.onHand, 7);
    EXPECT_EQ(stored.matrixPointer, 1);
    EXPECT_EQ(stored.historyPointer, 1);
    const ItemFormState& s = f.state();
    EXPECT_EQ(s.record.onHand, 7);
    EXPECT_EQ(s.loadedOnHand, 7);
    EXPECT_EQ(s.record.matrixPointer, 1);
    EXPECT_EQ(s.record.historyPointer, 1);
    EXPECT_EQ(platform.screen.span(15, 24, 35), "    7.00000 ");

    RecordFile history(dir / kPurchaseHistoryFile, IPHREC::kLength);
    ASSERT_EQ(history.count(), 1);
    const IPHREC e = IPHREC::decode(history.read(1));
    EXPECT_EQ(e.purchased, 7);
    EXPECT_EQ(e.inStock, 7);
    EXPECT_EQ(e.unitCost, 3);
    EXPECT_EQ(e.item, 20);
  });
  EXPECT_FALSE(out.inputEnded) << shown();
}

// The history window writes the item's history pointer itself (here the
// blank first entry it makes for an item without history); the form's
// record takes it.
TEST_F(WindowsTest, HistoryWindowPointerReachesTheForm) {
  const RunOutcome out = drive([&](ItemForm& f) {
    select(f, "12");
    keys.key(key::kEsc);
    f.handleKey(key::kF3);
    EXPECT_EQ(item(12).historyPointer, 1);
    EXPECT_EQ(f.state().record.historyPointer, 1);
    EXPECT_EQ(item(12).onHand, 4);
  });
  EXPECT_FALSE(out.inputEnded) << shown();
}

struct QuestionCase {
  const char* what;
  int key;
  std::string question;
  int answer;
  bool goesOn;
};

// A new matrix and a new blueprint table are made only when the operator
// answers Y; other keys than Y and N are refused with a tone.
TEST_F(WindowsTest, NewMatrixAndBlueprintAskFirst) {
  const QuestionCase cases[] = {
      {"matrix, N", key::kF10, "SYSXXX:Create A New Matrix ?  [ Y / N ]", 'n', false},
      {"matrix, Esc", key::kF10, "SYSXXX:Create A New Matrix ?  [ Y / N ]", key::kEsc, false},
      {"matrix, Y", key::kF10, "SYSXXX:Create A New Matrix ?  [ Y / N ]", 'Y', true},
      {"blueprint, N", key::kF9, "SYSXXX:Create A New Blueprint Table ?  [ Y / N ]", 'N', false},
      {"blueprint, y", key::kF9, "SYSXXX:Create A New Blueprint Table ?  [ Y / N ]", 'y', true},
  };
  for (const QuestionCase& c : cases) {
    SCOPED_TRACE(c.what);
    writeItem(20, testing::savedItem("T-SHIRT"));
    const RunOutcome out = drive([&](ItemForm& f) {
      select(f, "20");
      const Files before = snapshot(dir.path());
      tp.sound.tones.clear();
      look();
      keys.key('x').key(c.answer);
      if (c.goesOn) keys.key(key::kEsc);
      f.handleKey(c.key);
      EXPECT_EQ(seenAt(25, 2, 60), fitField(c.question, 59));
      EXPECT_EQ(tp.sound.tones.at(0), (Tone{2000, 1}));
      EXPECT_EQ(tp.sound.tones.at(1), (Tone{82, 1}));  // the 'x'
      const INVREC stored = item(20);
      if (c.key == key::kF10) {
        EXPECT_EQ(stored.matrixPointer != 0, c.goesOn);
        EXPECT_EQ(f.state().record.matrixPointer, stored.matrixPointer);
      } else {
        EXPECT_EQ(stored.blueprintFlag, c.goesOn ? 2 : 0);
        EXPECT_EQ(f.state().record.blueprintFlag, stored.blueprintFlag);
      }
      if (!c.goesOn) {
        EXPECT_EQ(changedSince(before, dir.path()), kNothing);
      }
    });
    EXPECT_FALSE(out.inputEnded) << shown();
  }
}

// The matrix, the history window and the blueprint act only on the item
// whose record the form holds: typed over on row 5 and left backward, row 5
// names another item, so the key is refused and the pointer goes back to
// row 5 with nothing written.
TEST_F(WindowsTest, AnotherEntryOnRow5IsRefused) {
  const std::pair<int, const char*> cases[] = {
      {key::kF10, "Please Select Item Before Using Matrix Option."},
      {key::kF3, "Please Select Item Before Editing Purchase History."},
      {key::kF9, "Please Select Item Before Using Blueprint Option."},
  };
  for (const auto& c : cases) {
    // Plain names: clang 14's lambdas cannot capture structured bindings.
    const int k = c.first;
    const std::string text = c.second;
    SCOPED_TRACE(text);
    const RunOutcome out = drive([&](ItemForm& f) {
      select(f, "12");
      const Files before = snapshot(dir.path());
      f.handleKey(key::kShiftTab);  // the key part
      f.handleKey(key::kShiftTab);  // the item number
      type(f, "20");
      f.handleKey(key::kShiftTab);  // row 23, nothing selected
      ASSERT_EQ(f.state().row, 23);
      f.handleKey(k);
      EXPECT_EQ(messageShown(), fitField(std::string("SYSXXX:") + text, 59));
      EXPECT_EQ(f.state().row, 5);
      EXPECT_FALSE(f.state().keyPart);
      EXPECT_EQ(changedSince(before, dir.path()), kNothing);
    });
    EXPECT_FALSE(out.inputEnded) << shown();
  }
}

// The costs box gets the quantity of row 15, the cost without freight and
// the freight per unit; accepted, its unit cost with freight goes into the
// cost field and the freight per unit is kept for the save. 4 units in,
// 40.00 for the goods and 8.00 freight: 12.00 a unit, 2.00 of it freight.
TEST_F(WindowsTest, CostsBoxTakesTheFormsCostsAndGivesThemBack) {
  const RunOutcome out = drive([&](ItemForm& f) {
    select(f, "12");
    tabs(f, 16);
    look();
    keys.type("40").key(key::kTab).type("8").key(key::kEnter);
    f.handleKey(key::kF5);
    EXPECT_NE(seen.find("Quantity In:      4.00"), std::string::npos) << seen;
    EXPECT_NE(seen.find("Item Cost @:      9.00"), std::string::npos) << seen;
    EXPECT_NE(seen.find("Freight   @:      1.00"), std::string::npos) << seen;
    EXPECT_EQ(basic::val(platform.screen.span(19, 24, 31)), 12);
    EXPECT_EQ(f.state().freightPerUnit, 2);
    EXPECT_TRUE(f.state().freightChanged);
  });
  EXPECT_FALSE(out.inputEnded) << shown();
  EXPECT_EQ(item(12).unitCost, "10        ");
}

// The box starts from the item record's cost (10.00, 1.00 of it freight),
// not from a cost typed over it on the form.
TEST_F(WindowsTest, CostsBoxStartsFromTheRecordsCostLessItsFreight) {
  const RunOutcome out = drive([&](ItemForm& f) {
    select(f, "12");
    tabs(f, 16);
    type(f, "20");
    look();
    keys.key(key::kEsc);
    f.handleKey(key::kF5);
    EXPECT_NE(seen.find("Item Cost @:      9.00"), std::string::npos) << seen;
    EXPECT_NE(seen.find("Freight   @:      1.00"), std::string::npos) << seen;
    EXPECT_EQ(basic::val(platform.screen.span(19, 24, 31)), 20);
  });
  EXPECT_FALSE(out.inputEnded) << shown();
}

// Alt-B prints one label per unit of row 15 from the form's fields.
TEST_F(WindowsTest, LabelsCarryTheFormsFields) {
  giveKey(12, "LAMP-7");
  testing::writeBytes(dir / kLabelTemplateFile,
                      "LPT1:<PRINTER>\r\n"
                      "<SKU>|<PLU>|<CR>|<CLASS>|<UNIT>|\r\n"
                      "<DESC>|<DETAIL1>|\r\n"
                      "<BIN>|<PRICE>\r\n");
  const RunOutcome out = drive([&](ItemForm& f) {
    select(f, "LAMP-7");
    f.handleKey(key::alt('b'));
  });
  EXPECT_FALSE(out.inputEnded) << shown();
  const std::string label =
      "00012|LAMP-7|CR000042|007|EA|\r\n"
      "BRASS LAMP" +
      std::string(20, ' ') + "|SOLID BRASS" + std::string(19, ' ') +
      "|\r\n"
      "SHELF 1" +
      std::string(23, ' ') + "|    $25.00\r\n";
  EXPECT_EQ(testing::printerOutput(dir.path(), 1), label + label + label + label);
}

}  // namespace
}  // namespace korvu
