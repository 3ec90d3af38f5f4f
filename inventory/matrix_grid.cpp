/*
 * Edits one stock item's three-column matrix on a text screen: quantities on hand, comments,
 * headings and column titles. A head record links to heading lists and to a chained directory of
 * cell records; columns 1 and 2 select the cell record, column 3 the cell in it. GRIDEDIT runs one
 * MatrixGrid, which opens the files, creates a missing matrix, loads it and handles keys. Typing
 * changes just field_; commit reads the field back from the screen and stores it, so moving,
 * changing mode and leaving commit first. Cells and headings are written at each commit, the
 * item's on-hand total once, on leaving.
 */
#include "inventory/matrix_grid.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/field_codec.h"
#include "records/inventory_item.h"
#include "records/matrix.h"

namespace korvu {

namespace {

// The window's layout: every row, column and text of its screen.
namespace layout {
constexpr int kTitleRow = 1;
constexpr int kDimensionCol = 64;
constexpr int kShadowRow = 2;
constexpr int kTop = 3;  // the window's body: rows 3-24, columns 1-78
constexpr int kBottom = 24;
constexpr int kRight = 78;
constexpr int kShadowCol = 79;
constexpr int kSelectionRow = 3;
constexpr int kSelectionCol = 2;
// Printed from column 2, so the three bracketed gaps start at columns 3, 20 and 37, the same as
// kColumnCol; the matrix id goes into the gap after "Mtx" and the mode name follows "Edit".
// Changing this text means changing those columns too.
constexpr const char* kSelectionLine =
    "[               ][               ][               ]  Mtx      Edit ";
constexpr int kMatrixIdCol = 59;
constexpr int kModeCol = 69;
constexpr int kTitlesRow = 5;
constexpr int kFirstHeadingRow = 7;  // heading k on row 6 + k
constexpr std::array<int, 3> kColumnCol = {3, 20, 37};
constexpr int kBoxLeft = 53;
// 78 - 53 - 1 = 24 columns between the two side borders, which stand on columns 53 and 78.
constexpr int kBoxInside = kRight - kBoxLeft - 1;
constexpr int kCellBoxTop = 5;
constexpr int kCellBoxBottom = 13;
constexpr int kTotalBoxTop = 15;
constexpr int kTotalBoxBottom = 22;
constexpr const char* kCellBoxTitle = "Individual Quantities";
constexpr const char* kTotalBoxTitle = "Total Matrix Quantities";
constexpr int kLabelCol = 55;
constexpr int kValueCol = 65;
// The width of kQuantityMask, twelve characters. The value fields of the Quantity and Comments
// modes both use it.
constexpr int kValueWidth = 12;
constexpr int kOnHandRow = 7;
constexpr int kCommentRow = 12;
constexpr int kTotalOnHandRow = 17;
constexpr std::array<const char*, 6> kValueLabels = {
    "On Hand  :", "Committed:", "Available:", "On Order :", "Qty Sold :", "Comments :"};
constexpr int kMessageRow = 25;
constexpr const char* kQuantityMask = "##,###.#####";
}  // namespace layout

constexpr int kBodyFg = 0;
constexpr int kBodyBg = 7;
constexpr int kShadowFg = 8;
constexpr std::uint8_t kShadowRowChar = 220;
constexpr std::uint8_t kShadowColChar = 222;
constexpr char kPointerChar = 16;
constexpr int kPointerFg = 31;
constexpr char kCursorMark = '_';
constexpr int kModeTone = 2000;
constexpr int kMessageTone = 82;
// The two bounds are the extremes that fill the twelve places of the quantity mask: "-9,999.99999"
// and "99,999.99999". The sign takes a digit's place, so the lower bound is a digit shorter.
constexpr double kLowestQuantity = -9999.99999;
constexpr double kHighestQuantity = 99999.99999;

constexpr const char* kMissingLabelData = "SYSXXX: Missing Key, Description, or Price.";
constexpr const char* kPrintingLabel = "SYSXXX:Printing Label.";
constexpr const char* kPointerPastEnd = "SYSXXX:Matrix Pointer Is Past The End Of File.";
constexpr const char* kHeadOfOtherItem = "SYSXXX:Matrix Head Belongs To Another Item.";
constexpr const char* kDamagedMatrix = "SYSXXX:Matrix Records Damaged - Not Changed.";

// The values index kModeNames and nextMode steps through them by number, so the order here, the
// order of the names and the 4 in nextMode go together.
enum class Mode { Quantity, Comments, LabelId, Headings };
constexpr std::array<const char*, 4> kModeNames = {"QUANTITY ", "COMMENTS ", "LABEL ID ",
                                                   "HEADINGS "};

// A quantity as the window shows it: five decimals.
double shown5(double q) {
  // A single holds 0.1 as about 0.1000000015; rounding to five decimals gives 0.1 again, so commit
  // compares what the user sees and not the noise below it.
  return std::round(q * 1e5) / 1e5;
}

// A typed on-hand quantity kept to the window's range, as the single the
// cell holds (the single nearest a bound can lie just beyond it).
float cellQuantity(double v) {
  // At the top bound singles lie 1/128 apart, so 99999.99999 becomes 100000.0, which is over the
  // bound; one step toward zero gives 99999.9921875. In the same way -9999.99999 becomes -10000
  // and steps back to about -9999.99902.
  v = std::clamp(v, kLowestQuantity, kHighestQuantity);
  float f = static_cast<float>(v);
  if (f > kHighestQuantity || f < kLowestQuantity) f = std::nextafter(f, 0.0f);
  return f;
}

// PRINT USING puts a "%" before a number too wide for its mask. Such a value, which a total or a
// difference can reach, is shown as twelve asterisks so that it can't run over the box border.
std::string quantityText(double v) {
  const std::string t = basic::printUsing(layout::kQuantityMask, v);
  if (t.size() != static_cast<std::size_t>(layout::kValueWidth) || t.front() == '%') {
    return std::string(layout::kValueWidth, '*');
  }
  return t;
}

// The record a link names: 0 for none, nothing when it cannot be a record
// of a file of `count` records (negative, a fraction, past the end).
std::optional<long> recordOf(float link, long count) {
  // With count 10, a link of 3 gives record 3, while 2.5, -1 and 11 give nothing. The link is
  // tested as a single before the cast, so a NaN is refused too, as it never equals its own floor.
  if (link == 0) return 0L;
  if (link < 1 || link != std::floor(link) || link > static_cast<float>(count)) return std::nullopt;
  return static_cast<long>(link);
}

// A heading list as the window shows it.
struct HeadingList {
  long record = 0;       // 0: none yet, shown unnamed
  bool damaged = false;  // the link or the record is not a list of this matrix
  GRDREC rec;
};

// Holds references to the caller's frame, inventory file, item and printer, so these must outlive
// it. The two matrix files stay unopened until run; no other method that reads or writes them may
// be called before that.
class MatrixGrid {
 public:
  MatrixGrid(Frame& frame, RecordFile& inventory, const GridEditItem& item,
             const MatrixLabelPrinter& printLabel)
      : frame_(frame),
        s_(frame.platform.screen),
        inventory_(inventory),
        item_(item),
        printLabel_(printLabel),
        itemNo_(static_cast<float>(item.itemNumber)),
        pointer_(item.matrixPointer),
        total_(item.onHand),
        labels_(item.labelData) {}

  GridEditResult run();

 private:
  // --- files, each statement under the trap ---
  long grdCount();
  long matCount();
  GRDREC readHeading(long r);
  // The same from the file itself, for an update under lock 100.
  GRDREC readHeadingFresh(long r);
  void writeHeading(long r, const GRDREC& rec);
  long appendHeading(const GRDREC& rec);
  INVREC readItem();
  void writeItem(const INVREC& rec);

  void createMatrix();
  // Reads the head and the cell directory; the refusal text when the
  // matrix cannot be used.
  std::optional<std::string> load();
  HeadingList listFor(int column, int a, int b);
  void loadLists();
  void loadCell();
  // The list record that holds column `column`'s headings for the
  // column-1 link a and column-2 link b, made (and linked in) when it is
  // missing; nothing when the way there is damaged. Under lock 100.
  std::optional<long> ensureList(int column, int a, int b);
  // Writes one entry of a heading list, on a fresh read.
  bool storeEntry(int column, int entry, int a, int b, const std::string& text);
  // Writes cell c's on-hand quantity and/or comment, on a fresh read.
  bool storeCell(int c, std::optional<float> onHand, std::optional<std::string> comment);
  void setDimension(int d);

  // --- the screen ---
  void printAt(int row, int col, std::string_view text) {
    s_.locate(row, col);
    s_.print(text);
  }
  void fill(int row, int first, int last, char ch, int fg, int bg);
  void paint();
  void paintTitle();
  void paintSelection();
  void paintColumns();
  void paintBoxes();
  void showCell();
  void showTotals();
  void message(int msgno);
  void messageText(std::string_view text, bool tone = true);
  void clearMessage();

  // --- the field being edited ---
  const std::string& headingOf(int column, int k) const {
    // Column 1's headings are in the head record itself, so index 0 of lists_ and titles_ is never
    // loaded. k counts from 1.
    const GRDREC& rec = column == 0 ? head_ : lists_[column].rec;
    return rec.entries[static_cast<std::size_t>(k - 1)];
  }
  // Titles come from titles_ and not from the shown lists: each column has one title, kept in the
  // list reached through heading 1, whichever list is on view.
  const std::string& titleOf(int column) const {
    const GRDREC& rec = column == 0 ? head_ : titles_[column].rec;
    return rec.entries[matrix::kTitleEntry - 1];
  }
  // These two choose which lists are shown. With dimension 3 both are 1, so columns 2 and 3 have
  // one list each. With 2, column 3's list follows column 2's heading. With 1, column 2's list
  // follows column 1's heading and column 3's list follows both. moveHeading's reload test must
  // agree with this.
  int headingLinkA() const { return d_ == 1 ? sel_[0] : 1; }
  int headingLinkB() const { return d_ == 3 ? 1 : sel_[1]; }
  MatrixCell& cell() { return cell_.cells[static_cast<std::size_t>(sel_[2] - 1)]; }
  int fieldRow() const;
  int fieldCol() const;
  int fieldWidth() const;
  std::string fieldValue();
  void enterField();
  void drawField(bool pointer);
  void showCursorMark();
  void type(char ch);
  void backspace();
  void commit();

  // --- keys ---
  void moveHeading(int step);
  void moveColumn(int step);
  void nextMode();
  void printCellLabel();
  std::string matrixId() const;

  Frame& frame_;
  Screen& s_;
  RecordFile& inventory_;
  const GridEditItem& item_;
  const MatrixLabelPrinter& printLabel_;
  // Held as a single because the matrix records' item field is compared with it directly.
  const float itemNo_;
  std::optional<RecordFile> grd_;
  std::optional<RecordFile> mat_;

  float pointer_;     // the item's matrix pointer
  long headRec_ = 0;  // the head's record
  GRDREC head_;
  int d_ = 3;
  std::array<HeadingList, 3> lists_;   // the shown lists of columns 2 and 3 ([1], [2])
  std::array<HeadingList, 3> titles_;  // the lists that hold their titles
  // The record numbers of the cell directory, kept so that storeCell can read and rewrite the
  // right one without walking the chain again.
  std::array<long, matrix::kDirectoryRecords> directory_{};
  // A copy of the directory's links for all slots, taken by load. storeCell brings an entry up to
  // date after it has stored a cell of that slot.
  std::array<float, matrix::kSlots> cellLinks_{};
  MATREC cell_;
  // Slots count from 1, so 0 means that no cell record has been loaded and makes the first
  // loadCell do its work.
  int cellSlot_ = 0;
  bool cellDamaged_ = false;

  std::array<int, 3> sel_ = {1, 1, 1};  // the selected heading of each column
  int col_ = 0;                         // the current column, 0..2
  Mode mode_ = Mode::Quantity;
  // Starts at the caller's figure and moves with each stored quantity change; run takes the
  // difference at the end as the net change.
  double total_;  // the item's quantity on hand as changed here
  GridEditItem::LabelData labels_;

  // Held at the full width of the field, so drawing it covers the old text; pos_ runs from 0 up to
  // that width, where typing is refused.
  std::string field_;  // the field as typed
  int pos_ = 0;
  bool fresh_ = true;  // nothing typed since the field was entered
};

// ---------------------------------------------------------------------------
// Files

long MatrixGrid::grdCount() {
  // Starts at 0 so that a count which was not obtained makes recordOf refuse every link except 0.
  long n = 0;
  frame_.guard([&] { n = grd_->count(); });
  return n;
}

long MatrixGrid::matCount() {
  long n = 0;
  frame_.guard([&] { n = mat_->count(); });
  return n;
}

GRDREC MatrixGrid::readHeading(long r) {
  GRDREC rec;
  frame_.guard([&] { rec = GRDREC::decode(grd_->read(r)); });
  return rec;
}

GRDREC MatrixGrid::readHeadingFresh(long r) {
  GRDREC rec;
  frame_.guard([&] { rec = GRDREC::decode(grd_->read(r)); });
  return rec;
}

void MatrixGrid::writeHeading(long r, const GRDREC& rec) {
  const std::vector<std::uint8_t> bytes = rec.encode();
  frame_.guard([&] { grd_->write(r, bytes); });
}

long MatrixGrid::appendHeading(const GRDREC& rec) {
  // The new record's number is the count plus one, so the caller must hold the update lock: two
  // stations appending at once would otherwise get the same number.
  const long r = grdCount() + 1;
  writeHeading(r, rec);
  return r;
}

INVREC MatrixGrid::readItem() {
  INVREC rec;
  frame_.guard([&] { rec = INVREC::decode(inventory_.read(item_.itemNumber)); });
  return rec;
}

void MatrixGrid::writeItem(const INVREC& rec) {
  const std::vector<std::uint8_t> bytes = rec.encode();
  frame_.guard([&] { inventory_.write(item_.itemNumber, bytes); });
}

void MatrixGrid::createMatrix() {
  // The item is read again once the lock is held, because the pointer given by the caller may be
  // out of date and a second matrix would orphan the first.
  MessageLock lock(frame_, mesrec::kUpdateLock);
  INVREC rec = readItem();
  if (rec.matrixPointer != 0) {
    // Another station made the matrix meanwhile.
    pointer_ = rec.matrixPointer;
    return;
  }
  // New records go behind the n existing ones: head n + 1, column-2 list n + 2, column-3 list n +
  // 3, directory from n + 4. With n = 10 the head is record 11, the lists are 12 and 13, and the
  // directory starts at 14.
  const long n = grdCount();
  const auto link = [](long r) { return static_cast<float>(r); };

  GRDREC head = GRDREC::fresh(itemNo_, matrix::kHeadBase + 3);
  head.entries[matrix::kTitleEntry - 1] = "Layer Number 01";
  // The head's title link is used for the cell directory, and link 0 for the column-2 list of
  // heading 1. load and listFor follow these same places.
  head.links[matrix::kTitleEntry - 1] = link(n + 4);
  head.links[0] = link(n + 2);
  GRDREC second = GRDREC::fresh(itemNo_, matrix::kColumn2List);
  second.entries[matrix::kTitleEntry - 1] = "Layer Number 02";
  second.links[0] = link(n + 3);
  GRDREC third = GRDREC::fresh(itemNo_, matrix::kColumn3List);
  third.entries[matrix::kTitleEntry - 1] = "Layer Number 03";
  writeHeading(n + 1, head);
  writeHeading(n + 2, second);
  writeHeading(n + 3, third);
  for (int p = 0; p < matrix::kDirectoryRecords; ++p) {
    GridDirectory dir;
    // Each directory record names the one after it: the one at n + 4 + p points to n + 5 + p, and
    // the last holds 0.
    dir.next = p + 1 < matrix::kDirectoryRecords ? link(n + 5 + p) : 0;
    const std::vector<std::uint8_t> bytes = dir.encode();
    frame_.guard([&] { grd_->write(n + 4 + p, bytes); });
  }
  // The item gets its pointer last, when all records of the matrix have been written, so a
  // creation that stops halfway leaves no item pointing at an incomplete matrix.
  rec.matrixPointer = link(n + 1);
  writeItem(rec);
  pointer_ = rec.matrixPointer;
}

std::optional<std::string> MatrixGrid::load() {
  const long count = grdCount();
  const std::optional<long> head = recordOf(pointer_, count);
  // A pointer beyond the file has its own text; a zero, negative or fractional one is reported as
  // damage.
  if (!head || *head == 0)
    return pointer_ > static_cast<float>(count) ? kPointerPastEnd : kDamagedMatrix;
  headRec_ = *head;
  head_ = readHeading(headRec_);
  // Refuses a record that isn't a head or that carries another item's number, before any of its
  // links are followed.
  if (!head_.isHead() || head_.item != itemNo_) return kHeadOfOtherItem;
  d_ = head_.dimension();

  // Walks exactly kDirectoryRecords links from the head, so a chain that loops can't hang it. A
  // zero, an impossible link or one back to the head ends the load, since storeCell needs all the
  // directory records.
  float link = head_.links[matrix::kTitleEntry - 1];
  for (int p = 0; p < matrix::kDirectoryRecords; ++p) {
    const std::optional<long> r = recordOf(link, count);
    if (!r || *r == 0 || *r == headRec_) return kDamagedMatrix;
    GridDirectory dir;
    frame_.guard([&] { dir = GridDirectory::decode(grd_->read(*r)); });
    directory_[static_cast<std::size_t>(p)] = *r;
    // Directory record p covers the kSlotsPerDirectory slots that start at index
    // kSlotsPerDirectory * p.
    std::copy(dir.cells.begin(), dir.cells.end(),
              cellLinks_.begin() + matrix::kSlotsPerDirectory * p);
    link = dir.next;
  }
  loadLists();
  loadCell();
  return std::nullopt;
}

// Goes from the head's link for heading a to a column-2 list, and for column 2 (the third column)
// on through that list's link for heading b. It creates nothing: a missing list comes back as a
// fresh one with record 0, and a bad link or wrong kind as a fresh one marked damaged, so the
// screen has entries to draw in each case.
HeadingList MatrixGrid::listFor(int column, int a, int b) {
  const long count = grdCount();
  const auto at = [&](std::optional<long> r, std::int16_t kind) {
    HeadingList l;
    l.rec = GRDREC::fresh(itemNo_, kind);
    if (!r) {
      l.damaged = true;
      return l;
    }
    if (*r == 0) return l;
    GRDREC rec = readHeading(*r);
    if (rec.kind != kind) {
      l.damaged = true;
      return l;
    }
    l.record = *r;
    l.rec = rec;
    return l;
  };
  const HeadingList second =
      at(recordOf(head_.links[static_cast<std::size_t>(a - 1)], count), matrix::kColumn2List);
  if (column == 1) return second;
  // Damage on the way carries over to the third column's list. When the second list is merely
  // missing, the third can't exist either and is shown unnamed.
  if (second.damaged) return at(std::nullopt, matrix::kColumn3List);
  if (second.record == 0) return at(0L, matrix::kColumn3List);
  return at(recordOf(second.rec.links[static_cast<std::size_t>(b - 1)], count),
            matrix::kColumn3List);
}

void MatrixGrid::loadLists() {
  // The shown lists depend on the dimension and the selection; the title lists are always those of
  // heading 1. Both use head_, so head_ must be current before the call.
  lists_[1] = listFor(1, headingLinkA(), 1);
  lists_[2] = listFor(2, headingLinkA(), headingLinkB());
  titles_[1] = listFor(1, 1, 1);
  titles_[2] = listFor(2, 1, 1);
  for (int c = 1; c <= 2; ++c) {
    if (lists_[c].damaged || titles_[c].damaged) messageText(kDamagedMatrix);
  }
}

void MatrixGrid::loadCell() {
  const int slot = matrix::slotOf(sel_[0], sel_[1]);
  // A move within column 3 stays in the same record, so nothing is read. The loaded copy, and its
  // damaged mark, stay until another slot is selected.
  if (slot == cellSlot_) return;
  cellSlot_ = slot;
  cellDamaged_ = false;
  // A slot with link 0 has no record yet and is shown as this blank one; storeCell makes the
  // record when there is something to keep.
  cell_ = MATREC::blank(itemNo_, static_cast<std::int16_t>(slot));
  const std::optional<long> r =
      recordOf(cellLinks_[static_cast<std::size_t>(slot - 1)], matCount());
  if (r && *r == 0) return;
  if (r) {
    MATREC rec;
    frame_.guard([&] { rec = MATREC::decode(mat_->read(*r)); });
    // The record must name both this item and this slot, so a stray link can't show another cell's
    // figures. On a mismatch the blank record stays on view and cellDamaged_ makes storeCell
    // refuse to write.
    if (rec.item == itemNo_ && rec.slot == slot) {
      cell_ = rec;
      return;
    }
  }
  cellDamaged_ = true;
  messageText(kDamagedMatrix);
}

std::optional<long> MatrixGrid::ensureList(int column, int a, int b) {
  // The head is read and checked again under the lock, and head_ takes the result, so links added
  // since the load are followed and not made a second time.
  GRDREC head = readHeadingFresh(headRec_);
  if (!head.isHead() || head.item != itemNo_) return std::nullopt;
  head_ = head;
  if (column == 0) return headRec_;

  const long count = grdCount();
  std::optional<long> second = recordOf(head.links[static_cast<std::size_t>(a - 1)], count);
  if (!second) return std::nullopt;
  GRDREC list;
  if (*second == 0) {
    list = GRDREC::fresh(itemNo_, matrix::kColumn2List);
    // The list is appended before the head is given its number. If the work stops between the two
    // writes, an unused record is left behind, but no link to a record that was never written.
    second = appendHeading(list);
    head.links[static_cast<std::size_t>(a - 1)] = static_cast<float>(*second);
    writeHeading(headRec_, head);
    head_ = head;
  } else {
    list = readHeadingFresh(*second);
    if (list.kind != matrix::kColumn2List) return std::nullopt;
  }
  if (column == 1) return second;

  // The records are counted again because the append above may have made the file longer.
  std::optional<long> third = recordOf(list.links[static_cast<std::size_t>(b - 1)], grdCount());
  if (!third) return std::nullopt;
  if (*third == 0) {
    third = appendHeading(GRDREC::fresh(itemNo_, matrix::kColumn3List));
    list.links[static_cast<std::size_t>(b - 1)] = static_cast<float>(*third);
    writeHeading(*second, list);
  } else if (readHeadingFresh(*third).kind != matrix::kColumn3List) {
    return std::nullopt;
  }
  return third;
}

// The inner block ends the lock before the lists are read again, and the refusal releases it
// before its message is shown, so other stations aren't kept waiting for the screen.
bool MatrixGrid::storeEntry(int column, int entry, int a, int b, const std::string& text) {
  {
    MessageLock lock(frame_, mesrec::kUpdateLock);
    const std::optional<long> r = ensureList(column, a, b);
    if (!r) {
      lock.release();
      messageText(kDamagedMatrix);
      return false;
    }
    GRDREC rec = readHeadingFresh(*r);
    rec.entries[static_cast<std::size_t>(entry - 1)] = text;
    writeHeading(*r, rec);
    // loadLists follows the links in head_, and column 1 is drawn from it, so it must match what
    // was just written.
    if (column == 0) head_ = rec;
  }
  loadLists();
  return true;
}

bool MatrixGrid::storeCell(int c, std::optional<float> onHand, std::optional<std::string> comment) {
  if (cellDamaged_) {
    messageText(kDamagedMatrix);
    return false;
  }
  const auto apply = [&](MATREC& rec) {
    MatrixCell& cell = rec.cells[static_cast<std::size_t>(c)];
    if (onHand) cell.onHand = *onHand;
    if (comment) cell.comment = *comment;
  };
  // Slots count from 1: slot 1 is entry 0 of the first directory record, and slot
  // kSlotsPerDirectory + 1 is entry 0 of the second.
  const int p = (cellSlot_ - 1) / matrix::kSlotsPerDirectory;
  const int j = (cellSlot_ - 1) % matrix::kSlotsPerDirectory;
  const long dirRecord = directory_[static_cast<std::size_t>(p)];

  MessageLock lock(frame_, mesrec::kUpdateLock);
  GridDirectory dir;
  // The link comes from the file and not from cellLinks_, because another station may have given
  // this slot a record since the load; a second record would hide the first.
  frame_.guard([&] { dir = GridDirectory::decode(grd_->read(dirRecord)); });
  const float link = dir.cells[static_cast<std::size_t>(j)];
  const std::optional<long> r = recordOf(link, matCount());
  MATREC rec;
  if (r && *r == 0) {
    // The slot has no record, so the blank copy on screen is the base. If the edited record still
    // holds nothing, no file is written, the link stays 0 and the call succeeds all the same.
    rec = cell_;
    apply(rec);
    if (!rec.holdsNothing()) {
      // The cell record is written before the directory names it.
      const std::vector<std::uint8_t> bytes = rec.encode();
      long n = 0;
      frame_.guard([&] {
        n = mat_->count() + 1;
        mat_->write(n, bytes);
      });
      dir.cells[static_cast<std::size_t>(j)] = static_cast<float>(n);
      const std::vector<std::uint8_t> dirBytes = dir.encode();
      frame_.guard([&] { grd_->write(dirRecord, dirBytes); });
    }
  } else {
    // The slot has a record (perhaps made by another station meanwhile):
    // only the edited values change.
    if (r) frame_.guard([&] { rec = MATREC::decode(mat_->read(*r)); });
    if (!r || rec.item != itemNo_ || rec.slot != cellSlot_) {
      lock.release();
      cellDamaged_ = true;
      messageText(kDamagedMatrix);
      return false;
    }
    apply(rec);
    const std::vector<std::uint8_t> bytes = rec.encode();
    frame_.guard([&] { mat_->write(*r, bytes); });
  }
  // The cached link and the loaded record now match the files, and values another station put in
  // the same record come into view.
  cellLinks_[static_cast<std::size_t>(cellSlot_ - 1)] = dir.cells[static_cast<std::size_t>(j)];
  cell_ = rec;
  return true;
}

// The dimension is kept in the head's kind, as kHeadBase plus d. d_ follows after the write, so a
// refused change leaves the old setting in force. No list is moved or removed; just the choice of
// lists to show changes.
void MatrixGrid::setDimension(int d) {
  {
    MessageLock lock(frame_, mesrec::kUpdateLock);
    GRDREC head = readHeadingFresh(headRec_);
    if (!head.isHead() || head.item != itemNo_) {
      lock.release();
      messageText(kDamagedMatrix);
      return;
    }
    head.kind = static_cast<std::int16_t>(matrix::kHeadBase + d);
    writeHeading(headRec_, head);
    head_ = head;
  }
  d_ = d;
}

// ---------------------------------------------------------------------------
// Screen

void MatrixGrid::fill(int row, int first, int last, char ch, int fg, int bg) {
  // Writes the cells directly, both ends included, without using the current print color.
  for (int c = first; c <= last; ++c) {
    s_.setCell(s_.activePage(), row, c, Cell{static_cast<std::uint8_t>(ch), attrOf(fg, bg)});
  }
}

void MatrixGrid::paint() {
  using namespace layout;
  fill(kTitleRow, 1, Screen::kCols, ' ', kBodyFg, 0);
  fill(kShadowRow, 1, Screen::kCols, ' ', kBodyFg, 0);
  fill(kShadowRow, 2, kShadowCol, static_cast<char>(kShadowRowChar), kShadowFg, 0);
  for (int r = kTop; r <= kBottom; ++r) {
    fill(r, 1, kRight, ' ', kBodyFg, kBodyBg);
    fill(r, kShadowCol, kShadowCol, static_cast<char>(kShadowColChar), kShadowFg, 0);
    fill(r, Screen::kCols, Screen::kCols, ' ', kBodyFg, 0);
  }
  fill(kMessageRow, 1, Screen::kCols, ' ', 7, 0);
  paintTitle();
  paintSelection();
  paintColumns();
  paintBoxes();
  showCell();
  showTotals();
  // loadLists and loadCell may have reported damage before this repaint, which has just blanked
  // the message row, so the message is shown again.
  bool damaged = cellDamaged_;
  for (int c = 1; c <= 2; ++c) damaged = damaged || lists_[c].damaged || titles_[c].damaged;
  if (damaged) messageText(kDamagedMatrix);
}

void MatrixGrid::paintTitle() {
  using namespace layout;
  fill(kTitleRow, 1, Screen::kCols, ' ', kBodyFg, 0);
  const std::string title = " " + FNRTRIM(item_.description) + " ";
  s_.color(frame_.context.screenColor(), 0);
  // Centers the title in 78 columns: a 20-character description becomes 22 with its blanks and
  // starts at column (78 - 22) / 2 = 28. A long title starts at column 1, and the dimension text
  // printed next covers whatever reaches column 64.
  printAt(kTitleRow, std::max(1, (78 - static_cast<int>(title.size())) / 2), title);
  printAt(kTitleRow, kDimensionCol, " " + std::to_string(d_) + " Dimension ");
}

std::string MatrixGrid::matrixId() const {
  std::string id;
  // Selected headings 2, 1 and 3 give "BAC".
  for (int k : sel_) id.push_back(static_cast<char>('A' + k - 1));
  return id;
}

void MatrixGrid::paintSelection() {
  using namespace layout;
  s_.color(kBodyFg, kBodyBg);
  // Printed before the headings because its blanks wipe out the previous ones, which a shorter
  // heading wouldn't cover.
  printAt(kSelectionRow, kSelectionCol, kSelectionLine);
  for (int c = 0; c < 3; ++c) {
    printAt(kSelectionRow, kColumnCol[static_cast<std::size_t>(c)],
            FNUCASE(headingOf(c, sel_[static_cast<std::size_t>(c)])));
  }
  const std::string id = matrixId();
  for (int c = 0; c < 3; ++c) {
    if (c == col_)
      s_.color(15, 0);
    else
      s_.color(kBodyFg, kBodyBg);
    printAt(kSelectionRow, kMatrixIdCol + c, id.substr(static_cast<std::size_t>(c), 1));
  }
  s_.color(kBodyFg, kBodyBg);
  printAt(kSelectionRow, kModeCol, kModeNames[static_cast<std::size_t>(mode_)]);
}

void MatrixGrid::paintColumns() {
  using namespace layout;
  for (int c = 0; c < 3; ++c) {
    const int col = kColumnCol[static_cast<std::size_t>(c)];
    s_.color(kBodyFg, kBodyBg);
    printAt(kTitlesRow, col, fitField(titleOf(c), matrix::kHeadingWidth));
    for (int k = 1; k <= matrix::kHeadings; ++k) {
      if (k == sel_[static_cast<std::size_t>(c)])
        s_.color(15, 0);
      else
        s_.color(kBodyFg, kBodyBg);
      printAt(kFirstHeadingRow + k - 1, col, fitField(headingOf(c, k), matrix::kHeadingWidth));
    }
  }
}

void MatrixGrid::paintBoxes() {
  using namespace layout;
  s_.color(kBodyFg, kBodyBg);
  const auto box = [&](int top, int bottom, const char* title) {
    printAt(top, kBoxLeft, "\xDA" + std::string(kBoxInside, '\xC4') + "\xBF");
    for (int r = top + 1; r < bottom; ++r) {
      printAt(r, kBoxLeft, "\xB3" + std::string(kBoxInside, ' ') + "\xB3");
    }
    printAt(bottom, kBoxLeft, "\xC0" + std::string(kBoxInside, '\xC4') + "\xD9");
    printAt(top + 1, kBoxLeft + 1, FNCENTER(title, kBoxInside));
  };
  box(kCellBoxTop, kCellBoxBottom, kCellBoxTitle);
  box(kTotalBoxTop, kTotalBoxBottom, kTotalBoxTitle);
  for (std::size_t i = 0; i < kValueLabels.size(); ++i) {
    printAt(kOnHandRow + static_cast<int>(i), kLabelCol, kValueLabels[i]);
  }
  // The totals box takes the first five labels only; there is no comment for the item as a whole.
  for (std::size_t i = 0; i < 5; ++i) {
    printAt(kTotalOnHandRow + static_cast<int>(i), kLabelCol, kValueLabels[i]);
  }
}

void MatrixGrid::showCell() {
  using namespace layout;
  const MatrixCell& c = cell();
  s_.color(kBodyFg, kBodyBg);
  // Available is worked out as on hand less committed and is not stored. The cast makes the
  // subtraction run in double, so single rounding adds nothing to it.
  const double values[] = {c.onHand, c.committed, static_cast<double>(c.onHand) - c.committed,
                           c.onOrder, c.sold};
  for (int i = 0; i < 5; ++i) printAt(kOnHandRow + i, kValueCol, quantityText(values[i]));
  printAt(kCommentRow, kValueCol, fitField(c.comment, matrix::kCommentWidth));
}

void MatrixGrid::showTotals() {
  using namespace layout;
  s_.color(kBodyFg, kBodyBg);
  // On hand is the running total_, so it follows each stored change at once; the other figures are
  // the caller's and don't change while the window is open.
  const double values[] = {total_, item_.committed, total_ - item_.committed, item_.onOrder,
                           item_.sold};
  for (int i = 0; i < 5; ++i) printAt(kTotalOnHandRow + i, kValueCol, quantityText(values[i]));
}

// The text stays on row 25 until run clears it after the next key. The print color is left at 15
// on 0, so later painting sets its own.
void MatrixGrid::messageText(std::string_view text, bool tone) {
  s_.color(15, 0);
  if (tone) frame_.platform.sound.tone(kMessageTone, 1);
  printAt(layout::kMessageRow, 1, fitField(text, mesrec::kRecordLength));
}

void MatrixGrid::message(int msgno) {
  std::string text;
  frame_.guard([&] { text = messageRecordText(frame_.messages(), msgno); });
  messageText(text);
}

void MatrixGrid::clearMessage() {
  fill(layout::kMessageRow, 1, Screen::kCols, ' ', 7, 0);
}

// ---------------------------------------------------------------------------
// The field

int MatrixGrid::fieldRow() const {
  switch (mode_) {
    case Mode::Quantity:
      return layout::kOnHandRow;
    case Mode::Comments:
      return layout::kCommentRow;
    case Mode::LabelId:
      // The field is the selected heading itself, so it moves with the selection: heading 3 is on
      // row 7 + 3 - 1 = 9.
      return layout::kFirstHeadingRow + sel_[static_cast<std::size_t>(col_)] - 1;
    case Mode::Headings:
      return layout::kTitlesRow;
  }
  return layout::kOnHandRow;
}

int MatrixGrid::fieldCol() const {
  return (mode_ == Mode::Quantity || mode_ == Mode::Comments)
             ? layout::kValueCol
             : layout::kColumnCol[static_cast<std::size_t>(col_)];
}

int MatrixGrid::fieldWidth() const {
  return (mode_ == Mode::Quantity || mode_ == Mode::Comments) ? layout::kValueWidth
                                                              : matrix::kHeadingWidth;
}

std::string MatrixGrid::fieldValue() {
  switch (mode_) {
    case Mode::Quantity:
      return quantityText(cell().onHand);
    case Mode::Comments:
      return fitField(cell().comment, matrix::kCommentWidth);
    case Mode::LabelId:
      return fitField(headingOf(col_, sel_[static_cast<std::size_t>(col_)]), matrix::kHeadingWidth);
    case Mode::Headings:
      return fitField(titleOf(col_), matrix::kHeadingWidth);
  }
  return {};
}

// Shows the stored value with the typing position at its start. While fresh_ is set, the first
// accepted character replaces the whole value instead of overwriting one place.
void MatrixGrid::enterField() {
  field_ = fieldValue();
  pos_ = 0;
  fresh_ = true;
}

void MatrixGrid::drawField(bool pointer) {
  const int row = fieldRow(), col = fieldCol();
  if (mode_ == Mode::LabelId)
    s_.color(15, 0);
  else
    s_.color(kBodyFg, kBodyBg);
  printAt(row, col, field_);
  // The pointer stands left of the field; the values' labels end in ":".
  const bool value = mode_ == Mode::Quantity || mode_ == Mode::Comments;
  if (pointer)
    s_.color(kPointerFg, 0);
  else
    s_.color(kBodyFg, kBodyBg);
  // The pointer covers the column left of the field. For the two value fields that is the last
  // column of the label, so the ":" has to be put back when the pointer goes.
  printAt(row, col - 1, std::string(1, pointer ? kPointerChar : (value ? ':' : ' ')));
  if (mode_ == Mode::LabelId || mode_ == Mode::Headings) {
    s_.color(kBodyFg, kBodyBg);
    printAt(layout::kSelectionRow, layout::kColumnCol[static_cast<std::size_t>(col_)],
            FNUCASE(field_));
  }
}

// The cursor is shown as "_" at the typing position, where the field is
// blank there (drawing the field again takes it away, before anything
// reads the field back from the screen).
void MatrixGrid::showCursorMark() {
  // At the end of a full field there is no place left for the mark.
  if (pos_ >= fieldWidth()) return;
  const int row = fieldRow(), col = fieldCol() + pos_;
  Cell c = s_.cell(s_.activePage(), row, col);
  if (c.ch != ' ') return;
  c.ch = kCursorMark;
  s_.setCell(s_.activePage(), row, col, c);
}

void MatrixGrid::type(char ch) {
  // Tested before the fresh field is cleared, so a refused key leaves the stored value on view. A
  // minus sign can't be typed, though a negative quantity already stored is shown.
  if (mode_ == Mode::Quantity && !((ch >= '0' && ch <= '9') || ch == '.')) {
    message(4);
    return;
  }
  if (fresh_) {
    field_.assign(static_cast<std::size_t>(fieldWidth()), ' ');
    pos_ = 0;
    fresh_ = false;
  }
  if (pos_ >= fieldWidth()) {
    message(2);
    return;
  }
  field_[static_cast<std::size_t>(pos_++)] = ch;
  drawField(true);
}

void MatrixGrid::backspace() {
  // In a field just entered the position is 0, so backspace gives a message and leaves the value
  // as it is.
  if (pos_ == 0) {
    message(1);
    return;
  }
  fresh_ = false;
  field_[static_cast<std::size_t>(--pos_)] = ' ';
  drawField(true);
}

// Stores the edited field if it differs from the stored value, then repaints and enters the field
// again, so it shows what is kept and not what was typed. It works on the current mode, column and
// selection, which is why callers change those afterwards.
void MatrixGrid::commit() {
  using namespace layout;
  // Must come before the reads below: they take the value from the screen, and this puts field_
  // there and removes the cursor mark and the pointer.
  drawField(false);
  const int c = sel_[2] - 1;

  // The on-hand field, read back and kept to its range.
  const double typed = basic::val(FNSCRNUM(s_, kOnHandRow, kValueCol, kValueCol + kValueWidth - 1));
  const float onHand = cellQuantity(typed);
  if (mode_ == Mode::Quantity) {
    // Both sides are rounded to the five decimals shown, so an untouched field writes nothing.
    // Going from 12.5 to 20 gives a change of 7.5, which total_ takes only if the cell was stored.
    const double change = shown5(onHand) - shown5(cell().onHand);
    if (change != 0 && storeCell(c, onHand, std::nullopt)) total_ += change;
  } else if (mode_ == Mode::Comments) {
    const std::string comment = FNSCRSTR(s_, kCommentRow, kValueCol, kValueCol + kValueWidth - 1);
    // The stored comment is fitted to the field's width first, as the text read from the screen
    // has that width; otherwise trailing blanks would count as a change.
    if (comment != fitField(cell().comment, matrix::kCommentWidth)) {
      storeCell(c, std::nullopt, comment);
    }
  } else {
    const int col = kColumnCol[static_cast<std::size_t>(col_)];
    std::string heading = FNSCRSTR(s_, fieldRow(), col, col + matrix::kHeadingWidth - 1);
    // A heading can't be emptied: blanks store the unnamed text.
    if (field::isBlank(heading)) heading = matrix::kUnnamed;
    const bool title = mode_ == Mode::Headings;
    const int entry = title ? matrix::kTitleEntry : sel_[static_cast<std::size_t>(col_)];
    // Refers into head_ or a loaded list, both of which storeEntry replaces, so it must not be
    // used after that call.
    const std::string& stored = title ? titleOf(col_) : headingOf(col_, entry);
    if (heading != stored) {
      storeEntry(col_, entry, title ? 1 : headingLinkA(), title ? 1 : headingLinkB(), heading);
    }
  }
  paintSelection();
  paintColumns();
  showCell();
  showTotals();
  enterField();
}

// ---------------------------------------------------------------------------
// Keys

void MatrixGrid::moveHeading(int step) {
  // The commit comes first because it writes to the heading and cell that are still selected.
  commit();
  int& k = sel_[static_cast<std::size_t>(col_)];
  // Wraps at both ends: from heading 1 a step of -1 gives kHeadings, and from kHeadings a step of
  // 1 gives 1.
  k = (k - 1 + step + matrix::kHeadings) % matrix::kHeadings + 1;
  // The lists that depend on the moved column, by the dimension setting.
  if ((col_ == 0 && d_ == 1) || (col_ == 1 && (d_ == 1 || d_ == 2))) loadLists();
  loadCell();
  paintSelection();
  paintColumns();
  showCell();
  enterField();
}

void MatrixGrid::moveColumn(int step) {
  commit();
  // The added 3 keeps the sum from going negative: from column 0 a step of -1 gives 2. The
  // selection stays, so no list or cell is loaded.
  col_ = (col_ + step + 3) % 3;
  paintSelection();
  enterField();
}

void MatrixGrid::nextMode() {
  commit();
  // Goes through quantity, comments, label id and headings, then back to quantity.
  mode_ = static_cast<Mode>((static_cast<int>(mode_) + 1) % 4);
  frame_.platform.sound.tone(kModeTone, 1);
  paintSelection();
  enterField();
}

void MatrixGrid::printCellLabel() {
  commit();
  // Entry 7 takes the matrix id and entries 8 to 10 the three selected headings. They are set
  // before the checks below, so run hands them back to the caller even when the label is refused.
  labels_[7] = matrixId();
  for (int c = 0; c < 3; ++c) {
    labels_[static_cast<std::size_t>(8 + c)] =
        fitField(headingOf(c, sel_[static_cast<std::size_t>(c)]), matrix::kHeadingWidth);
  }
  // A label needs a stock key, a description and a price other than zero.
  if (FNLTRIM(item_.stockKey).empty() || FNLTRIM(item_.description).empty() ||
      basic::val(item_.regularPrice) == 0) {
    messageText(kMissingLabelData);
    return;
  }
  messageText(kPrintingLabel, false);
  if (printLabel_) {
    printLabel_(MatrixLabel{item_.description, item_.regularPrice, item_.stockKey, labels_});
  }
  clearMessage();
}

GridEditResult MatrixGrid::run() {
  GridEditResult result;
  // The result is filled in with the unchanged values first, so the early return for a refused
  // matrix gives the caller usable figures.
  result.returned = true;
  result.onHand = item_.onHand;
  result.labelData = labels_;
  frame_.guard([&] {
    grd_.emplace(frame_.platform.data(kMatrixHeadingFile), GRDREC::kLength, OpenMode::Random);
  });
  frame_.guard([&] {
    mat_.emplace(frame_.platform.data(kMatrixCellFile), MATREC::kLength, OpenMode::Random);
  });
  if (pointer_ == 0) createMatrix();
  // Set before the load so that the caller learns a newly made matrix's pointer even when the load
  // is then refused.
  result.matrixPointer = pointer_;
  if (const std::optional<std::string> refusal = load()) {
    messageText(*refusal);
    // Waits for a key so that the refusal can be read before the window is left.
    frame_.platform.keyboard.wait();
    result.refused = true;
    return result;
  }

  paint();
  enterField();
  const bool cursorWas = s_.cursorVisible();
  s_.setCursorVisible(true);
  const double totalAtEntry = total_;
  for (bool leave = false; !leave;) {
    // The order matters: drawing removes the old cursor mark, the new one is put on top, and the
    // cursor is placed last because printing moves it.
    drawField(true);
    showCursorMark();
    s_.locate(fieldRow(), fieldCol() + std::min(pos_, fieldWidth()));
    const int k = frame_.platform.keyboard.wait();
    // The old message goes before the key is handled, so one caused by this key stays up until the
    // next.
    clearMessage();
    switch (k) {
      case key::kUp:
      case key::kShiftTab:
      case key::kPgUp:
        moveHeading(-1);
        break;
      case key::kDown:
      case key::kTab:
      case key::kPgDn:
        moveHeading(1);
        break;
      case key::kLeft:
        moveColumn(-1);
        break;
      case key::kRight:
        moveColumn(1);
        break;
      case key::kEnter:
        commit();
        break;
      case key::kHome:
        nextMode();
        break;
      case key::kBackspace:
        backspace();
        break;
      // Ignored without the message that other unused keys get.
      case key::kIns:
        break;
      case key::kEsc:
        // Leaving keeps what was typed; there is no way out that drops the field.
        commit();
        leave = true;
        break;
      default:
        if (k == key::alt('D')) {
          // The field is stored before the dimension changes, because d_ decides which list a
          // heading belongs to.
          commit();
          // Steps from 3 to 2 to 1 and back to 3. The selection then returns to the first
          // headings, and lists and cell are loaded before the repaint draws them.
          setDimension(d_ == 1 ? 3 : d_ - 1);
          sel_ = {1, 1, 1};
          loadLists();
          loadCell();
          paint();
          enterField();
        } else if (k == key::alt('B')) {
          printCellLabel();
        } else if (k >= 32 && k <= 254) {
          type(static_cast<char>(k));
        } else {
          message(3);
        }
        break;
    }
  }
  s_.setCursorVisible(cursorWas);

  // The cells were written as they were edited; the item's total is still to be changed. With no
  // net change the item isn't written and the result keeps the caller's quantity.
  result.netChange = total_ - totalAtEntry;
  if (result.netChange != 0) {
    // On a fresh read: other fields, and what other stations did to the
    // quantity meanwhile, survive.
    MessageLock lock(frame_, mesrec::kUpdateLock);
    INVREC rec = readItem();
    // Adds the difference instead of storing total_: if the window opened at 100 and took off 5
    // while another station brought the item to 90, the result is 85 and not 95.
    rec.onHand += result.netChange;
    writeItem(rec);
    result.onHand = rec.onHand;
  }
  result.labelData = labels_;
  return result;
}

}  // namespace

GridEditResult GRIDEDIT(Frame& frame, RecordFile& inventory, const GridEditItem& item,
                        const MatrixLabelPrinter& printLabel) {
  // Declared before the grid is built, so it stays in force for all of run and until the grid and
  // its files are gone.
  TrapVariant trap(frame, kSilentTrap);
  return MatrixGrid(frame, inventory, item, printLabel).run();
}

}  // namespace korvu
