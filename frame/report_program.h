// The program every report menu is: a menu screen of choices, a bar on the
// current one, and the key loop that moves it and runs the choices. Each
// program gives its menu (texts, rows, columns, help topics, moves) and
// its own start-up, files and choices.
//
//   keys  Tab, Space, Down and Shift-Tab, Up: the next and the previous
//         choice, round the whole menu; Right and Left as the menu says
//         (none: the keys are not the menu's); Enter runs the choice; F1
//         its help (Enter in the box runs it), F2 the function-key notes;
//         then the keys every report menu shares (frame/report_menu)
#pragma once

#include <optional>

#include "frame/program_shell.h"
#include "frame/report_menu_screen.h"
#include "frame/report_output.h"
#include "frame/security.h"

namespace korvu {

class Frame;

// What each key at the menu blanks of the message row first: columns 1 to
// `cols` of `row` in `fg` on 0; nothing when `cols` is 0. `whenShown`: only
// when column 2 of the row holds a character.
struct MenuRowBlank {
  int row = 25;
  int cols = 0;
  int fg = 15;
  bool whenShown = false;
};

struct ReportMenu {
  ReportMenuScreen screen;
  int (*helpTopic)(int) = nullptr;
  int (*nextRight)(int) = nullptr;
  int (*nextLeft)(int) = nullptr;
  MenuRowBlank blank;
};

// Built on the program shell: its clock, date and key wait; a new day
// shows the new date unless the program overrides newDay.
class ReportMenuProgram : public ProgramShell {
 public:
  // `armNow`: the idle exit armed here, once; otherwise by the program's
  // start-up (armIdleExit).
  ReportMenuProgram(Frame& frame, const ReportMenu& menu, bool armNow = true);

 protected:
  // The idle exit from security record 95, read again.
  void armIdleExit();
  // The menu painted on a hidden page and shown, then the clock.
  void paintMenu();
  // The menu with the date read again, and a tone.
  void showMenu();
  // The header clock, the menu and its key loop.
  [[noreturn]] void openMenu();
  [[noreturn]] void keyLoop();
  // The choice's bar again (F3, after the colour panel).
  virtual void menuBar();
  // A key the program takes before the menu's own: true when taken.
  virtual bool ownKey(int) { return false; }
  virtual void runChoice(int choice) = 0;

  const ReportMenu& menu_;
  std::optional<IdleExit> idleExit_;
  ReportOutput output_;
  int current_ = 0;

 private:
  void blankRow();
  void onKey(int k);
  void moveTo(int next);
  void help(int topic, bool ofChoice);
};

}  // namespace korvu
