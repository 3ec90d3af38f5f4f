/*
 * Lays pads out as 30-byte records and reads them back as text with blanks for NUL bytes. Each pad
 * has eight records in a row, and one record after the last pad holds the number of the pad to
 * open next. No lock is taken here: whoever saves must hold one around write and setLastPad
 * together.
 */
#include "desk/note_file.h"

#include "platform/basic_numbers.h"
#include "platform/fixed_text.h"

namespace korvu {

namespace notefile {

std::string fileName(std::string_view opernum) {
  return "KORVUN" + std::string(opernum.empty() ? "00" : opernum) + ".DTA";
}

// An empty number passes, and fileName then uses "00" for it. Dots and path separators fail.
bool usableOperatorNumber(std::string_view opernum) {
  for (char c : opernum) {
    const bool letterOrDigit =
        (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letterOrDigit) return false;
  }
  return true;
}

int padFromRecord(std::string_view record) {
  const double n = basic::val(record.substr(0, 2));
  // The range is tested before the cast, so "7 " opens pad 7 while "60" opens pad 1.
  return (n >= 1 && n <= kPads) ? static_cast<int>(n) : 1;
}

}  // namespace notefile

using namespace notefile;

NoteFile::NoteFile(const std::filesystem::path& path) : file_(path, kRecordLength) {
  if (file_.size() != 0) return;
  const std::string blank(kRecordLength, ' ');
  for (long n = 1; n <= kPadRecords; ++n) file_.write(n, blank);
}

std::string NoteFile::record(long n) const {
  const Bytes bytes = file_.read(n);
  std::string text(bytes.begin(), bytes.end());
  for (char& c : text) {
    if (c == '\0') c = ' ';
  }
  return text;
}

NotePadText NoteFile::read(int pad) const {
  // Pad 3 begins at record 17: the title is 17, the lines are 18 to 23 and the eighth record is
  // 24.
  const long first = 8L * pad - 7;
  NotePadText t;
  t.title = record(first);
  for (int i = 0; i < kLinesPerPad; ++i)
    t.lines[static_cast<std::size_t>(i)] = record(first + 1 + i);
  t.eighth = record(first + 7);
  return t;
}

void NoteFile::write(int pad, const std::string& title,
                     const std::array<std::string, kLinesPerPad>& lines) {
  const long first = 8L * pad - 7;
  file_.write(first, fitField(title, kRecordLength));
  for (int i = 0; i < kLinesPerPad; ++i) {
    file_.write(first + 1 + i, fitField(lines[static_cast<std::size_t>(i)], kRecordLength));
  }
}

int NoteFile::lastPad() const {
  return padFromRecord(record(kLastPadRecord));
}

void NoteFile::setLastPad(int pad) {
  file_.write(kLastPadRecord, fitField(std::to_string(pad), kRecordLength));
}

}  // namespace korvu
