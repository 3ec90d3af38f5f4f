#include "suite/stand_ins.h"

#include <cstdlib>
#include <cstring>

#include "frame/message_file.h"
#include "frame/message_texts.h"
#include "frame/passing.h"
#include "frame/security.h"
#include "platform/keys.h"
#include "platform/run_error.h"
#include "suite/program_list.h"
#include "suite/sign_on.h"
#include "suite/stand_in_screen.h"

namespace korvu {

namespace {

bool monochromeSetting() {
  const char* v = std::getenv("KORVU_MONO");
  return v && std::strcmp(v, "1") == 0;
}

// The security file decides who may start a program: the level check every
// suite menu makes, with message 50 when the operator's level is too low.
bool mayStart(Platform& p, const Context& c, int number) {
  if (levelAllows(c, securityLevel(p, number))) return true;
  std::string text(messageText(kLevelTooLowMessage));
  try {
    text = messageRecordText(openMessageFile(p), kLevelTooLowMessage);
  } catch (const RunError&) {
    // No message file: the installed text will do.
  }
  showStandInMessage(p, text);
  return false;
}

// The operator the file lists for the running login, into the context;
// a login not listed is told so and the program ends.
void requireOperator(Platform& p, Context& c) {
  if (const auto refusal = confirmOperator(p, c)) {
    showStandInMessage(p, *refusal + kRefusalTail);
    waitAnyKey(p);
    throw EndRun{1};
  }
}

// A context with nothing in it: the start module was started plainly.
bool isEmptyContext(const Context& c) {
  return c.prgstack[0].empty() && c.opernum.empty();
}

void drawStartMenu(Platform& p, const Context& c) {
  drawStandInScreen(p, c, "Start Menu", "XJ");
  Screen& s = p.screen;
  s.locate(5, 3);
  s.print("Operator " + c.opernum + " " + c.opername + "   Level " + c.operlevel);
  int i = 0;
  for (const ProgramEntry& e : startMenuPrograms()) {
    const int row = 7 + i % 11;
    const int col = i < 11 ? 4 : 42;
    s.locate(row, col);
    s.print((e.number < 10 ? "0" : "") + std::to_string(e.number) + "  " + e.title);
    ++i;
  }
  s.locate(20, 3);
  s.print("Type a program number and press Enter; Esc leaves the system.");
  s.locate(22, 3);
  s.print("Program number: __");
}

// Reads up to two digits at row 22, column 19; nothing on Esc.
std::optional<int> readProgramNumber(Platform& p) {
  std::string typed;
  Screen& s = p.screen;
  for (;;) {
    s.locate(22, 19);
    s.print(typed + std::string(2 - typed.size(), '_'));
    s.locate(22, 19 + static_cast<int>(typed.size()));
    s.setCursorVisible(true);
    const int k = p.keyboard.wait();
    s.setCursorVisible(false);
    if (k == key::kEsc) return std::nullopt;
    if (k >= '0' && k <= '9' && typed.size() < 2) {
      typed.push_back(static_cast<char>(k));
    } else if (k == key::kBackspace && !typed.empty()) {
      typed.pop_back();
    } else if (k == key::kEnter && !typed.empty()) {
      return std::stoi(typed);
    } else {
      p.sound.tone(82, 1);
    }
  }
}

}  // namespace

void runStartModule(Platform& p, Context& c) {
  if (isEmptyContext(c)) {
    drawStandInScreen(p, c, "Start Menu", "XJ");
    const SignOnResult who = identifyOperator(p);
    if (!who.op) {
      showStandInMessage(p, who.refusal + kRefusalTail);
      waitAnyKey(p);
      throw EndRun{1};
    }
    c = freshContext(*who.op, monochromeSetting());
  } else {
    drawStandInScreen(p, c, "Start Menu", "XJ");
    requireOperator(p, c);
  }
  // The start module keeps its name at index 0 and at the level of the
  // programs' caller, so a program it starts runs at depth 2 and going
  // back from it lands here.
  c.prgstack[0] = kStartModule;
  c.setDepth(1);
  c.prgstack[1] = kStartModule;
  drawStartMenu(p, c);
  for (;;) {
    const auto number = readProgramNumber(p);
    if (!number) throw EndRun{0};
    const ProgramEntry* e = findStartMenuProgram(*number);
    if (!e) {
      showStandInMessage(p, "SYSXXX:There is no program " + std::to_string(*number));
    } else if (!p.chainer.installed(e->name)) {
      showStandInMessage(p, std::string("SYSXXX:") + e->title + " is not installed");
    } else if (mayStart(p, c, e->number)) {
      passTo(c, e->name);
    }
  }
}

void runSignOn(Platform& p, Context& c) {
  ENTRYCHK(c);
  FRAMEINIT(p, c, kSecurityProgram);
  drawStandInScreen(p, c, "Operator Sign-On", kSecurityProgram);
  const SignOnResult who = identifyOperator(p);
  if (!who.op) {
    showStandInMessage(p, who.refusal + kRefusalTail);
    waitAnyKey(p);
    goBack(c);
  }
  applyOperator(c, *who.op);
  p.screen.locate(10, 10);
  p.screen.print("Operator " + c.opernum + " " + c.opername + " signed on at level " + c.operlevel +
                 ".");
  p.screen.locate(12, 10);
  p.screen.print("Press any key for the start menu.");
  waitAnyKey(p);
  c.setDepth(0);
  throw PassControl{kStartModule};
}

void runDeskTop(Platform& p, Context& c) {
  ENTRYCHK(c);
  FRAMEINIT(p, c, kDeskTopProgram);
  drawStandInScreen(p, c, "Desk-Top", kDeskTopProgram);
  requireOperator(p, c);
  p.screen.locate(10, 10);
  p.screen.print("Today is " + p.clock.dateText() + ", " + p.clock.timeText() + ".");
  p.screen.locate(12, 10);
  p.screen.print("Press any key to go back.");
  waitAnyKey(p);
  goBack(c);
}

void runSetupMenu(Platform& p, Context& c) {
  ENTRYCHK(c);
  FRAMEINIT(p, c, "KORVU056");
  drawStandInScreen(p, c, "System Set-Up", "KORVU056");
  requireOperator(p, c);
  struct Choice {
    char key;
    int number;
    const char* program;
    const char* title;
  };
  static constexpr Choice kChoices[] = {{'1', 43, "KORVU043", "Set Up Customers"},
                                        {'2', 45, "KORVU045", "Set Up Vendors"},
                                        {'3', 44, "KORVU044", "Set Up Consignors"}};
  Screen& s = p.screen;
  int row = 8;
  for (const Choice& ch : kChoices) {
    s.locate(row, 20);
    s.print(std::string("[") + ch.key + "] - " + ch.title);
    row += 2;
  }
  s.locate(16, 20);
  s.print("[Esc] - Back");
  for (;;) {
    const int k = p.keyboard.wait();
    if (k == key::kEsc) goBack(c);
    const Choice* chosen = nullptr;
    for (const Choice& ch : kChoices) {
      if (k == ch.key) chosen = &ch;
    }
    if (!chosen) {
      p.sound.tone(82, 1);
      continue;
    }
    if (!p.chainer.installed(chosen->program)) {
      showStandInMessage(p, std::string("SYSXXX:") + chosen->title + " is not installed");
      continue;
    }
    if (!mayStart(p, c, chosen->number)) continue;
    // The editor runs one level above this menu and finds KORVU056 below
    // its own name: that is set-up mode.
    try {
      passTo(c, chosen->program);
    } catch (const StackFull&) {
      showStandInMessage(p, "SYSXXX:Too many programs started - go back first");
    }
  }
}

void runNotInstalled(Platform& p, Context& c, const std::string& name) {
  ENTRYCHK(c);
  FRAMEINIT(p, c, name);
  drawStandInScreen(p, c, "Not Installed", name);
  requireOperator(p, c);
  p.screen.locate(10, 10);
  p.screen.print("Program " + name + " is not installed here.");
  p.screen.locate(12, 10);
  p.screen.print("Press any key to go back.");
  waitAnyKey(p);
  goBack(c);
}

}  // namespace korvu
