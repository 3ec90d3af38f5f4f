// The Edit Inventory form: one full-screen form on which the operator
// selects an item by number or stock key, edits its fields under each
// row's typing rules, sees its prices recomputed at every keystroke, and
// opens the pop-ups (item_form_hooks.h).
//
// The screen is the edit buffer: the typed values live in the cells of
// item_form_layout.h and are read back from there. ItemFormState holds the
// rest of the program's shared variables. The key loop blanks the message
// area and puts the cursor cell back before every key, then dispatches it
// through one table (item_form.cpp) that reads like the key table of the
// form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frame/day_watch.h"
#include "frame/frame.h"
#include "frame/message_file.h"
#include "inventory/item_form_hooks.h"
#include "inventory/item_form_layout.h"
#include "inventory/item_pricing.h"
#include "platform/record_file.h"
#include "records/config.h"
#include "records/inventory_item.h"
#include "stock-keys/stock_key_index.h"

namespace korvu {

enum class SupplierKind { None, Vendor, Consignor };

struct ItemFormState {
  // The cursor, and the current field: its row and start column (the
  // column just left of it, where the pointer stands).
  int row = 5;
  int col = 24;
  int fieldStart = 23;
  bool keyPart = false;    // in the stock-key part of row 5
  bool perpetual = false;  // the item selected is perpetual (number at most the limit)

  // The supplier of the form (kept with the supplier panel).
  SupplierKind supplier = SupplierKind::None;
  long vendorNumber = 1;
  long consignorNumber = 1;
  bool newSupplierEntry = false;

  // The prices' working texts and the conversion factor.
  PriceTexts prices;
  double conversion = 1;

  // The item: the record buffer as read (a save writes it back with the
  // form's fields laid over it), the item loaded from a record in use
  // (0: none) and its on-hand quantity as read, and the stock key shown
  // (blank: the item's default key).
  INVREC record;
  long selectedItem = 0;  // the item whose record `record` holds, new or in use (0: none)
  long loadedItem = 0;
  double loadedOnHand = 0;
  std::string key;
  // From the costs box, for the save.
  double freightPerUnit = 0;
  bool freightChanged = false;

  std::string rememberedLocation;  // Shift+Home
  std::string today;               // mm-dd-yyyy, from the start of the day
  bool leapYear = false;
  std::uint8_t keyboardState = 0;  // the flags the class menu last read
};

class ItemForm {
 public:
  // Opens the files (the configuration record, the item, vendor,
  // consignor, clerk and class files, the stock-key index) under the
  // frame's trap.
  ItemForm(Frame& frame, DayWatch& watch, ItemFormHooks hooks);
  ~ItemForm();
  ItemForm(const ItemForm&) = delete;
  ItemForm& operator=(const ItemForm&) = delete;

  // Start-up, then the key loop until Esc or Ctrl+Home pass control on.
  [[noreturn]] void run();
  // Start-up only: the screen painted, the first vendor shown, the pointer
  // on row 5 (tests drive the form key by key after it).
  void start();
  // One key as the key loop takes it: the message area blanked, then the
  // key dispatched.
  void handleKey(int key);

  // --- What pop-ups and the save use --------------------------------------
  Frame& frame() { return frame_; }
  Platform& platform() { return frame_.platform; }
  Screen& screen() { return frame_.platform.screen; }
  ItemFormState& state() { return state_; }
  const CNFREC& config() const { return config_; }
  DayWatch& dayWatch() { return watch_; }
  RecordFile& inventoryFile() { return *inventory_; }
  RecordFile& vendorFile() { return *vendors_; }
  RecordFile& consignorFile() { return *consignors_; }
  RecordFile& clerkFile() { return *clerks_; }
  RecordFile& classFile() { return *classes_; }
  RecordFile& keyFile() { return *keyFile_; }
  StockKeyIndex& index() { return *index_; }

  // The number of item records ("KORVUINV.DTA").
  long itemCount();
  // The configuration's perpetual limit.
  long perpetualLimit() const { return config_.perpetualLimit(); }
  // The item number at row 5, columns 24-28, as its value.
  double itemNumberShown() const;
  // The cursor is in the item-number or key part of row 5.
  bool onSelectionRow() const { return state_.row == item_form::kFirstRow; }
  // Row 5 shows the item whose record the form holds: false once another
  // entry was typed there and the cursor left backward without selecting it.
  bool showsSelectedItem() const {
    return state_.selectedItem > 0 && itemNumberShown() == static_cast<double>(state_.selectedItem);
  }

  // The message line: message record n (MSGLINE), a text in the form's
  // own text-message form ("SYSXXX:" and the text blank-filled to 52
  // characters, 82 Hz), and a whole line of the program's own at row 25,
  // column 2 with a tone of `hz`.
  void message(int msgno);
  void textMessage(std::string_view text);
  void showLine(std::string_view text, int hz);
  // Row 25, columns 1-59 blank.
  void blankMessageArea();

  // Values in 7 on 0; labels and separators in SCRCOLOR on 0.
  void put(int row, int col, std::string_view text);
  void putLabel(int row, int col, std::string_view text);

  // Moves the pointer and the cursor to the field of `row` starting at
  // `fieldStart`, column `col`, with that field's side help.
  void moveTo(int row, int fieldStart, int col);
  void showSideHelp(int topic);
  // The side help topic and the F1 topic of the current field.
  int sideHelpTopic() const;
  int helpTopic() const;

  // Prices: gathered from the screen (the conversion factor of 0 or blank
  // becomes "00001"), the computation of the current row with message 5
  // on a clear, and the redraw with a current price row or none.
  void gatherPrices();
  void recomputePrices();
  void redrawPrices(int currentRow);
  // The costs box's answer: the unit cost with freight into the cost
  // field, the freight per unit from the total (quantity 0 counts as 1),
  // the freight-changed flag, and the prices computed again.
  void applyCostsBox(double unitCostWithFreight, double totalFreight);

  // Row 15 and row 6 as the form shows them.
  void showQuantity(double quantity);
  void showClass(const std::string& classText);
  // Leaving row 6: the blank class becomes "000" and the name is shown.
  void classExit();

  // Blanks the form for the next item (rows 6-12 for 30 columns, rows
  // 13-23 for `width` columns from column 24) and draws the separators
  // and the rounding notes again.
  void blankForm(int width);

  // A key with the clock and key state running (for questions asked on
  // the form); nothing when a new day began meanwhile.
  int waitKey();

  // Leaving: the index closed, then the files; back to the caller or to
  // the security program.
  [[noreturn]] void leave();
  void securityProgram();

 private:
  using KeyHandler = void (ItemForm::*)(int);
  struct KeyBinding {
    int key;
    KeyHandler handler;
  };
  static const KeyBinding kKeyTable[];

  void openFiles();
  void startOfDay();
  void newDay();
  void paint();
  void idle();
  void drawClock();
  void showCursor();
  void hideCursor();
  std::optional<item_form::Field> currentField() const;

  // Typing and editing (item_form_editing.cpp).
  void typeChar(int key);
  bool typeInto(const item_form::Field& f, char ch);
  void placeChar(const item_form::Field& f, char ch);
  void onBackspace(int key);
  void onDelete(int key);
  void onCtrlEnd(int key);
  void onLeft(int key);
  void onRight(int key);
  void onIns(int key);

  // Leaving fields (item_form_navigation.cpp).
  void onForward(int key);
  void onBackward(int key);
  void forward();
  void backward();
  void onEnter(int key);
  void writeBlankDefault(int row, int first, int last, std::string_view value);
  void uniqueDefaults();
  void rewriteFiveDigits(int row, int first);
  void rewriteQuantity();
  void leavePricesTo(int row, int fieldStart);

  // Row 5 (item_form_selection.cpp).
  void selectItem();
  void clearEntry();
  bool keyPartExit();
  void loadItem(long n);
  void showRecord();

  // Keys that open boxes (item_form_popups.cpp).
  void onEsc(int key);
  void onCtrlHome(int key);
  void onHome(int key);
  void onSupplierScan(int key);
  void onHelp(int key);
  void onFunctionKeys(int key);
  void onPurchaseHistory(int key);
  void onCostsBox(int key);
  void onBlueprint(int key);
  void onMatrix(int key);
  void onLabels(int key);
  void onLocations(int key);
  void onScale(int key);
  void openClassMenu();
  void rememberLocation();
  void pasteLocation();
  bool shiftHeld() const;

  Frame& frame_;
  DayWatch& watch_;
  ItemFormHooks hooks_;
  ItemFormState state_;
  CNFREC config_;
  std::optional<RecordFile> inventory_;   // channel 2
  std::optional<RecordFile> vendors_;     // 3
  std::optional<RecordFile> consignors_;  // 4
  std::optional<RecordFile> clerks_;      // 6, not read
  std::optional<RecordFile> classes_;     // 51
  std::optional<StockKeyIndex> index_;    // 101 and 102
  std::optional<RecordFile> keyFile_;     // "KORVUIDK.DTA", read for step 7 of the look-up
  bool drawn_ = false;                    // the form is on the screen
  std::string pendingNotice_;             // the index's notice before the form was drawn
  // The cursor cell as the wait showed it.
  bool cursorShown_ = false;
  bool cursorWasBlank_ = false;
};

}  // namespace korvu
