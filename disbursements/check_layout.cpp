/*
 * Converts the check layout between 4-byte file records and an array of positions, and derives the
 * stub choice from that array. openLayout settles the record count first and then hands over to
 * readLayout, which may itself write while reading. Writes go through writePosition, so the byte
 * form is set in one place.
 */
#include "disbursements/check_layout.h"

#include "records/field_codec.h"

namespace korvu {

std::string layoutFileName(char letter) {
  return std::string("KORVU") + letter + "CK.DTA";
}

void writePosition(RecordFile& file, int record, CheckPosition position) {
  Bytes rec(kLayoutRecordLength, 0);
  field::putInt16(rec, 0, static_cast<std::int16_t>(position.line));
  field::putInt16(rec, 2, static_cast<std::int16_t>(position.column));
  file.write(record, rec);
}

CheckLayout readLayout(RecordFile& file, int upTo) {
  CheckLayout layout{};
  // With a smaller upTo, the entries past it stay (0, 0) from the initialisation.
  for (int n = 1; n <= upTo && n <= kLayoutRecords; ++n) {
    const Bytes rec = file.read(n);
    CheckPosition p{field::int16(rec, 0), field::int16(rec, 2)};
    if (p.line > 25 || p.column > 132) {
      p = {};
      writePosition(file, n, p);
    }
    layout[static_cast<std::size_t>(n - 1)] = p;
  }
  return layout;
}

void saveLayout(RecordFile& file, const CheckLayout& layout) {
  for (int n = 1; n <= kLayoutRecords; ++n) {
    const CheckPosition p = layout[static_cast<std::size_t>(n - 1)];
    // These limits are narrower than readLayout's: (20, 100) survives a read but is saved as (0,
    // 0). The option mark (1, 9) lies inside them, so stub choices survive a save.
    const bool kept = p.line >= 1 && p.line <= 17 && p.column >= 2 && p.column <= 79;
    writePosition(file, n, kept ? p : CheckPosition{});
  }
}

StubChoice stubChoiceOf(const CheckLayout& layout, bool stubFlagSet) {
  StubChoice choice = stubFlagSet ? StubChoice::Bottom : StubChoice::Top;
  if (layout[kStubOnTop - 1].line == 1) choice = StubChoice::Top;
  if (layout[kStubOnBottom - 1].line == 1) choice = StubChoice::Bottom;
  if (layout[kNoStub - 1].line == 1) choice = StubChoice::None;
  return choice;
}

CheckLayout openLayout(RecordFile& file) {
  if (file.count() == 0) {
    // Blanking all 21 records first leaves the items without a default unplaced.
    for (int n = 1; n <= kLayoutRecords; ++n) writePosition(file, n, {});
    const std::pair<int, CheckPosition> defaults[] = {{1, {3, 56}}, {2, {8, 54}},  {4, {8, 68}},
                                                      {5, {5, 8}},  {6, {11, 10}}, {7, {12, 10}},
                                                      {8, {13, 10}}};
    for (const auto& [record, position] : defaults) writePosition(file, record, position);
  } else if (file.count() != kLayoutRecords) {
    writePosition(file, kLayoutRecords, {});
  }
  return readLayout(file);
}

}  // namespace korvu
