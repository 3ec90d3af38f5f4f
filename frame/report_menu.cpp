/*
 * Handles what the report menus have in common at the keyboard: the wait for a key, the shared
 * keys and the help box. A menu waits first, tries its own keys on the result, and passes on what
 * it did not take.
 */
#include "frame/report_menu.h"

#include "frame/day_watch.h"
#include "frame/frame.h"
#include "frame/help_notes.h"
#include "frame/message_line.h"
#include "frame/printer_panel.h"
#include "frame/security.h"
#include "platform/keys.h"

namespace korvu {

namespace {
constexpr int kInvalidKey = 3;
}

int reportMenuWait(Frame& frame, IdleExit& idleExit, DayWatch& watch,
                   const std::function<void()>& newDay) {
  frame.platform.screen.setCursorVisible(false);
  return idleExit.menuKey([&] {
    // Runs on each idle pass; newDay follows only when takeNewDay reports a change.
    formIdle(frame);
    if (watch.takeNewDay()) newDay();
  });
}

void reportMenuKey(Frame& frame, int k, const MenuBarFn& menubar, ReportChannel& channel5) {
  switch (k) {
    case key::kF3:
      return COLORPNL(frame, menubar);
    case key::kF4:
      return PRNPANEL(frame, channel5);
    case key::kEsc:
      frame.goBack();
    case key::kCtrlHome:
      return frame.ctrlHome();
    case key::kIns:
      return;
    default:
      if (k == key::alt('d')) return frame.altD();
      MSGLINE(frame, kInvalidKey);
  }
}

bool reportMenuHelp(Frame& frame, int topic, std::string_view choiceText) {
  HelpCall call;
  call.topic = topic;
  // Index 0 stays as HelpCall sets it; an empty text leaves index 1 alone too.
  if (!choiceText.empty()) call.noteline[1] = std::string(choiceText);
  FKEYNOTES(frame, HelpBox::Current, call);
  return call.exec;
}

}  // namespace korvu
