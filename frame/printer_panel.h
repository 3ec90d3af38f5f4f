// PRNPANEL: the printer control panel of the report programs (F4).
//
//   [1] the next output device: LPT1: LPT2: LPT3: LPT4: SCRN: SPOOL, and
//       round again; a device that cannot be opened is passed over
//   [2] a line feed and [3] a form feed to the printer
//   [4] print every spool file from SPOOL1.SPL on, in order, each deleted
//       once it has gone to the printer
//   [5], F4, Esc: leave
//
// Printing stops at the first spool file that is missing or empty (the
// later ones wait for a later run), at one another station holds (a report
// still being written, or printed elsewhere), and at the first printer
// fault: the file being printed and those after it are kept, and the panel
// says that printing did not complete.
#pragma once

namespace korvu {

class Frame;
class ReportChannel;

// Panel texts shown in the message area (row 19, 28 columns from 26).
inline constexpr const char* kSpoolEmptyText = "SYSXXX:Spool Empty          ";
inline constexpr const char* kPrintCompleteText = "Print Complete / Spool Empty";
inline constexpr const char* kNoPrinterText = "Printer Not Specified";
inline constexpr const char* kPrintIncompleteText = "Printing Did Not Complete";

// Shows the panel until the operator leaves it. May change OUTDEV; leaves
// channel 5 closed.
void PRNPANEL(Frame& frame, ReportChannel& channel5);

}  // namespace korvu
