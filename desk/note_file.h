// The note pad file of one operator: "KORVUN" + OPERNUM + ".DTA", random
// access, shared, 30-byte records, each one text field (NOTEREC):
//
//   RECORD     SIZE TYPE  DESCRIPTION
//   8p - 7       30 text  title line of pad p (p = 1 to 48)
//   8p - 6..8p-1 30 text  the six text lines of pad p
//   8p           30 text  eighth line of pad p: printed, never shown or written
//   385          30 text  the number of the pad saved last, left-aligned ("7")
//
// A title that begins with character code 1 is a template's title; one
// that begins with "Dated:" is a date stamp. A file of length 0 is filled
// with records 1 to 384 of 30 blanks when a pad opens; record 385 is
// written by the first save. NUL bytes (a file cut short, a record never
// written) read as blanks.
//
// The file belongs to one operator; two stations signed on with the same
// number save under lock record 100 of the message file, so their writes
// of a pad do not interleave.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/record_file.h"

namespace korvu {

namespace notefile {
inline constexpr std::size_t kRecordLength = 30;
inline constexpr int kPads = 48;
inline constexpr int kLinesPerPad = 6;
inline constexpr long kPadRecords = 384;  // 8 records for each of the 48 pads
inline constexpr long kLastPadRecord = 385;
inline constexpr char kTemplateMark = '\x01';
inline constexpr std::string_view kStampMark = "Dated:";

// "KORVUN" + the operator number + ".DTA"; an empty number is "00".
std::string fileName(std::string_view opernum);
// An operator number that can name a file: letters and digits only.
bool usableOperatorNumber(std::string_view opernum);
// The pad that opens: the number in the first two characters of record
// 385; anything but 1 to 48 (blank, not a number, out of range) is pad 1.
int padFromRecord(std::string_view record);
}  // namespace notefile

struct NotePadText {
  std::string title;                                      // 30 characters
  std::array<std::string, notefile::kLinesPerPad> lines;  // 30 characters each
  std::string eighth;                                     // 30 characters
};

class NoteFile {
 public:
  // Opens the file (made when absent) and fills an empty one. Throws
  // RunError.
  explicit NoteFile(const std::filesystem::path& path);

  // Record n as text, NUL bytes as blanks.
  std::string record(long n) const;
  NotePadText read(int pad) const;
  // The title and the six lines of `pad` (the eighth record stays).
  void write(int pad, const std::string& title,
             const std::array<std::string, notefile::kLinesPerPad>& lines);
  int lastPad() const;
  void setLastPad(int pad);

 private:
  RecordFile file_;
};

}  // namespace korvu
