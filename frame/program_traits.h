// What differs from program to program in the frame's shared routines:
// where the message line and the key-state text sit, and how many blanks
// follow a message. Each program looks its traits up by number; no shared
// routine branches on a program's name.
#pragma once

#include <string>

namespace korvu {

struct ProgramTraits {
  int number = 0;        // program number p: "KORVU0" + two digits
  std::string name;      // the name stored at PRGSTACK(PRGNO)
  int messageRow = 25;   // MSGLINE: row of the message line (column 2)
  int messagePad = 0;    // MSGLINE: blanks printed after the 50 characters
  int keyStateRow = 25;  // KEYSTAT: row of the key-state text
  int keyStateCol = 61;  // KEYSTAT: its first column
};

// The traits of program p (30 to 48); throws std::out_of_range for any
// other number.
const ProgramTraits& programTraits(int number);

// "KORVU0" followed by the two digits of p (0 to 99): the name that
// starts program p.
std::string programName(int number);

}  // namespace korvu
