/*
 * Reads and writes class names as fixed 20-byte records addressed by class number, and fills a new
 * file with placeholders. Names are always handed out at full width, so callers comparing them
 * must allow for trailing blanks.
 */
#include "records/item_class_file.h"

#include <cstdio>

#include "frame/message_file.h"
#include "platform/record_file.h"

namespace korvu {

std::string className(const RecordFile& classes, int n) {
  const Bytes bytes = classes.read(n);
  std::string name(kClassRecordLength, ' ');
  for (std::size_t i = 0; i < kClassRecordLength && i < bytes.size(); ++i) {
    // NULs, and positions beyond a short read, keep the blank set above.
    if (bytes[i] != 0) name[i] = static_cast<char>(bytes[i]);
  }
  return name;
}

void writeClassName(RecordFile& classes, int n, std::string_view name) {
  classes.write(n, fitField(name, kClassRecordLength));
}

bool layOutEmptyClassFile(RecordFile& classes) {
  // Any existing content, even a partial record, stops the layout, so names already entered are
  // not overwritten.
  if (classes.size() != 0) return false;
  const std::string unassigned = fitField(kUnassignedClass, kClassRecordLength);
  for (int n = 1; n <= kClassCount; ++n) classes.write(n, unassigned);
  return true;
}

std::string classNumberText(int n) {
  char digits[16];
  // Pads but never cuts: 7 gives "007", 1000 would give four digits.
  std::snprintf(digits, sizeof digits, "%03d", n);
  return digits;
}

}  // namespace korvu
