// The check layout: where each print item stands on the check page, kept
// in the layout file ("KORVU" + layout letter + "CK.DTA", 4-byte records:
// line and column as 16-bit little-endian integers, (0, 0) = not placed).
// Record n belongs to item n; records 15 to 18 hold the stub options.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "platform/record_file.h"

namespace korvu {

struct CheckPosition {
  int line = 0;
  int column = 0;
  bool placed() const { return line > 0 && column > 0; }
};

inline constexpr int kLayoutRecords = 21;
inline constexpr std::size_t kLayoutRecordLength = 4;

// Item numbers of the stub options.
inline constexpr int kStubOnTop = 15;
inline constexpr int kStubOnBottom = 16;
inline constexpr int kNoStub = 17;
inline constexpr int kLaserStubs = 18;

// Index n - 1 holds record n.
using CheckLayout = std::array<CheckPosition, kLayoutRecords>;

// "KORVU" + letter + "CK.DTA".
std::string layoutFileName(char letter);

// Reads records 1 to `upTo` of the layout; a record beyond line 25 or
// column 132 is read as (0, 0) and written back so at once.
CheckLayout readLayout(RecordFile& file, int upTo = kLayoutRecords);

// The designer's opening of the file: an empty file gets the default
// layout (check number, date, amount in figures and words, payee name and
// address), a file of another count than 21 records gets record 21 as
// (0, 0); then the records are read as readLayout does.
CheckLayout openLayout(RecordFile& file);

void writePosition(RecordFile& file, int record, CheckPosition position);

// The designer's save of records 1 to 21: a position on lines 1 to 17 and
// columns 2 to 79 is written as it is, any other as (0, 0).
void saveLayout(RecordFile& file, const CheckLayout& layout);

// Where the stub is printed. The option records 15, 16 and 17 hold (1, 9)
// for the chosen one; the stub flag file holds something for every choice
// but Top.
enum class StubChoice { Top = 0, Bottom = 1, None = 2 };

inline constexpr CheckPosition kOptionOn{1, 9};

// The choice as the designer finds it: Bottom when the stub flag file holds
// something, else Top; then the option record 15, 16 or 17 holding line 1
// (the last of them wins).
StubChoice stubChoiceOf(const CheckLayout& layout, bool stubFlagSet);

// The laser option (two stubs): record 18 on line 1.
inline bool laserOn(const CheckLayout& layout) {
  return layout[kLaserStubs - 1].line == 1;
}

}  // namespace korvu
