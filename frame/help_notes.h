// FKEYNOTES: the help-notes box. F1 on a menu choice or a form field shows
// the topic's notes, F2 the program's function-key page (topic 25). The
// notes live in the message file, so each installation writes its own: an
// operator of level 99 may edit the box and store it, everyone else reads.
//
// Two variants: the current box (the report programs), whose first line is
// a title the caller fills and whose Enter runs the menu choice; and the
// older box (the editors and journals), whose eight lines all come from the
// file.
//
// Message file layout (50-byte records):
//
//   300 + p          index of program p: 25 int16 LE, slot k at bytes 2k-2
//                    and 2k-1 holds the block number s of topic k (0: none)
//   391 + 10 s ...   the block of s (s >= 1): +0 the title row as stored,
//                    +1 to +7 the note lines, +8 and +9 unused; a line is
//                    the 46 characters of its row, blank-filled to 50
//
// A topic's block is made the first time the topic is opened: under lock
// 100 the index record is read again (another station may have made the
// block meanwhile), and the new block starts at record 391 + 10 s for the
// first whole s >= 1 that lies past the file's last record, so it never
// overlays another topic's block or the index records, whatever the
// file's record count.
#pragma once

#include <array>
#include <string>

namespace korvu {

class Frame;

enum class HelpBox {
  Current,  // report programs
  Older,    // editors and journals
};

struct HelpCall {
  int topic = 0;  // HELPTOPIC: 1 to 24 a topic, 25 the function-key page
  int mode = 0;   // HELPMODE: 0 from the file (level 99 edits), else shown as filled
  std::array<std::string, 9> noteline{};  // NOTELINE(1..8); [0] unused
  bool exec = false;                      // EXECFLAG (current box): run the choice
};

inline constexpr int kFunctionKeyTopic = 25;

// Shows the box; on return `call.topic` is 0 (and `call.mode` 0 in the
// current box), `call.exec` tells whether Enter left a topic, and the
// screen is as before.
void FKEYNOTES(Frame& frame, HelpBox box, HelpCall& call);

// Where a new block goes in a message file of `recordCount` records: the
// first 391 + 10 s (s >= 1) past the last record. Returns s.
int newHelpBlock(long recordCount);
// The first record of block s.
inline long helpBlockStart(int s) {
  return 391 + 10L * s;
}

}  // namespace korvu
