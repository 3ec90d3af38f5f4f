// The sales log-on files of one year, written by the sales screens:
//
//   "KORVUL" + yy + ".DTA"  LOGIDX, 1464 bytes, record n = sales person n:
//                           366 MBF singles, field d the entry record of
//                           the first entry of day d of the year (0 none)
//   "KORVUT" + yy + ".DTA"  LOGITEM, 20 bytes: three MBF commission parts
//                           at 4, 8 and 12, the next entry of the same
//                           person and day at 16 (0 the last)
//
// A day's entries are a chain. The walk adds each entry once; a link back
// into the chain (a loop) or past the end of the entry file is cut: the
// entry holding it gets 0 as its next entry, written under lock 100 on a
// fresh read and only when the link is still the one walked, so an entry
// a sales screen appended meanwhile is never lost. Only that link field
// is ever written here.
#pragma once

#include <string>

#include "platform/record_file.h"

namespace korvu {

class Frame;

inline constexpr std::size_t kLogIndexLength = 1464;
inline constexpr std::size_t kLogItemLength = 20;
inline constexpr int kLogDays = 366;

std::string logIndexFileName(int year);
std::string logItemFileName(int year);

class LogOnFiles {
 public:
  // Opens the two files of `year` (four digits) in the data directory.
  LogOnFiles(Frame& frame, int year);

  // The commission logged for sales person `person` on days `firstDay` to
  // `lastDay` of the year, the damaged chains cut on the way.
  double commission(int person, int firstDay, int lastDay);

 private:
  double dayCommission(long first);
  void cutLink(long entry, long link);
  Frame& frame_;
  RecordFile index_;
  RecordFile items_;
};

}  // namespace korvu
