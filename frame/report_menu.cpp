#include "frame/report_menu.h"

#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/printer_panel.h"
#include "platform/keys.h"

namespace korvu {

namespace {
constexpr int kInvalidKey = 3;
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

}  // namespace korvu
