#include "frame/passing.h"

namespace korvu {

const StartTables& startTables() {
  static const StartTables tables = [] {
    StartTables t;
    const char* days[] = {"  Sunday ", "  Monday ", " Tuesday ", "Wednesday",
                          " Thursday", "  Friday ", " Saturday"};
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* lengths[] = {"31", "28", "31", "30", "31", "30",
                             "31", "31", "30", "31", "30", "31"};
    for (int i = 0; i < 7; ++i) t.dayname[i + 1] = days[i];
    for (int m = 0; m < 12; ++m) {
      t.monthAbbrev[m + 1] = months[m];
      t.monthDays[m + 1] = lengths[m];
    }
    return t;
  }();
  return tables;
}

void entryCheck(const Context& context) {
  if (context.depth() == 0) throw PassControl{kStartModule, true};
}

void frameInit(Platform& platform, Context& context, const std::string& name) {
  const int d = context.depth() + 1;
  if (d >= Context::kStackSize) throw PassControl{kStartModule, true};
  context.setDepth(d);
  if (context.monochrome()) {
    platform.screen.color(7, 0);
    platform.screen.cls();
  }
  context.prgstack[d] = name;
}

void goBack(Context& context) {
  if (context.depth() < 1) throw PassControl{kStartModule, true};
  const int d = context.depth() - 2;
  context.setDepth(d);
  throw PassControl{context.prgstack[d + 1]};
}

void restart(Context& context) {
  if (context.depth() < 1) throw PassControl{kStartModule, true};
  const int d = context.depth() - 1;
  context.setDepth(d);
  throw PassControl{context.prgstack[d + 1]};
}

void passTo(Context& context, const std::string& program) {
  if (context.depth() + 1 >= Context::kStackSize) throw StackFull();
  throw PassControl{program};
}

}  // namespace korvu
