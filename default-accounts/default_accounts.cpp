/*
 * Finds the record that belongs to an entry field, then either hands its saved account back or
 * checks and stores a new one. DEFACCT asks defaultSlotOf first and opens the file only for a
 * field in the table. Both directions pass their text through the same clean-up, and the account
 * argument is changed only on recall.
 */
#include "default-accounts/default_accounts.h"

#include "frame/frame.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/record_file.h"
#include "records/default_account.h"

namespace korvu {

namespace {

constexpr const char* kSavedText = "KORVUXXX: Default entry saved.";
constexpr const char* kOutOfRangeText = "KORVUXXX: Default entry out of range.";

constexpr int kCashReceipts = 47;
constexpr int kDisbursements = 48;
constexpr int kOtherProgram = 51;
constexpr int kFirstLineRow = 12;
constexpr int kLastLineRow = 20;
constexpr int kSourceCol = 4;
constexpr int kDestinationCol = 35;

// The typing mark becomes a blank; blanks around are removed.
std::string prepared(std::string text) {
  // Only the first mark is replaced, and before trimming: "1120_" becomes "1120 " and then "1120".
  if (const auto mark = text.find('_'); mark != std::string::npos) text[mark] = ' ';
  return FNRTRIM(FNLTRIM(text));
}

}  // namespace

std::optional<DefaultSlot> defaultSlotOf(int program, int row, int col) {
  if (program == kDisbursements && row == 10 && col == 4) return DefaultSlot{1, 1100, 1199, "1100"};
  if (program == kOtherProgram && row == 7 && col == 38) {
    return DefaultSlot{12, 1100, 1199, "1100"};
  }
  if (program != kCashReceipts || row < kFirstLineRow || row > kLastLineRow || row % 2 != 0) {
    return std::nullopt;
  }
  const int line = (row - kFirstLineRow) / 2;  // 0 to 4
  if (col == kSourceCol) return DefaultSlot{2 + 2 * line, 1000, 1199, "1000"};
  if (col == kDestinationCol) return DefaultSlot{3 + 2 * line, 1000, 1199, "1100"};
  return std::nullopt;
}

void DEFACCT(Frame& frame, int program, int row, int col, int mode, int showRow, int showCol,
             std::string& account) {
  const std::optional<DefaultSlot> slot = defaultSlotOf(program, row, col);
  if (!slot) return;
  Platform& p = frame.platform;
  std::optional<RecordFile> file;
  frame.guard([&] { file.emplace(p.data(kDefaultAccountFile), DFTREC::kLength); });
  const std::string text = prepared(account);
  if (mode == kRecall) {
    DFTREC saved;
    frame.guard([&] { saved = DFTREC::decode(file->read(slot->slot)); });
    const std::string kept = prepared(saved.account);
    // A record whose value is 0, such as a blank one, counts as never saved.
    account = basic::val(kept) == 0 ? slot->fallback : kept;
    return;
  }
  // The number serves the range check only; the text itself is stored.
  const double value = basic::val(text);
  const bool inRange =
      value >= static_cast<double>(slot->low) && value <= static_cast<double>(slot->high);
  if (inRange) frame.guard([&] { file->write(slot->slot, DFTREC{text}.encode()); });
  Screen& s = p.screen;
  s.color(15, 0);
  s.printAt(showRow, showCol, inRange ? kSavedText : kOutOfRangeText);
  if (inRange) {
    p.sound.tone(2000, 1);
  } else {
    p.sound.tone(82, 1);
  }
  s.color(7, 0);
}

}  // namespace korvu
