// The printed note pads (F9): every pad of the operator's file that holds
// anything, on pages of 58 lines.
//
// Each page begins with the operator's name centred in 80 columns (an
// empty line when there is none), today's date and time from column 30 and
// three empty lines. Every record that is not blank is printed from column
// 10; a text line is followed by a blank and 30 underscores to write on,
// while a title or a stamp leaves its line open. A pad that printed
// anything is followed by an empty line. At line 55 the page is filled to
// line 58, "PAGE" and its number are printed from column 38 and a form
// feed ends it; the last page ends the same way.
#pragma once

#include <string_view>

namespace korvu {

class Frame;
class NoteFile;
class OutputChannel;

// Prints the pads of `file` on `out`; every line goes through the frame's
// trap, so a printer fault is retried line by line.
void printNotePads(Frame& frame, OutputChannel& out, const NoteFile& file,
                   std::string_view operatorName);

}  // namespace korvu
