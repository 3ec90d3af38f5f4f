/*
 * Moves control between programs by setting the depth in the context and throwing PassControl. The
 * functions that compute a Handover change nothing; handOver alone applies it, so a target can be
 * looked at before leaving.
 */
#include "frame/passing.h"

#include "platform/chain.h"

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
    // The tables count from 1, so index 0 stays an empty string.
    for (int i = 0; i < 7; ++i) t.dayname[i + 1] = days[i];
    for (int m = 0; m < 12; ++m) {
      t.monthAbbrev[m + 1] = months[m];
      t.monthDays[m + 1] = lengths[m];
    }
    return t;
  }();
  return tables;
}

void ENTRYCHK(const Context& context) {
  const int d = context.depth();
  if (d < 1 || d >= Context::kStackSize - 1) throw PassControl{kStartModule, true};
}

void FRAMEINIT(Platform& platform, Context& context, const std::string& name) {
  const int d = context.depth() + 1;
  // Tested before the context or screen changes, since d is used as an index into prgstack below.
  if (d < 1 || d >= Context::kStackSize) throw PassControl{kStartModule, true};
  context.setDepth(d);
  if (context.monochrome()) {
    platform.screen.color(7, 0);
    platform.screen.cls();
  }
  context.prgstack[d] = name;
}

namespace {

Handover toStackEntry(const Context& context, int newDepth) {
  // At depth 5, going back passes newDepth 3 and reads slot 4, the caller; restarting passes 4 and
  // reads slot 5, the program itself.
  const int target = newDepth + 1;
  // The range tests come first so that prgstack is not read with an index outside the array.
  if (context.depth() < 1 || target < 0 || target >= Context::kStackSize ||
      !isProgramName(context.prgstack[target])) {
    return Handover{kStartModule, 0, true};
  }
  return Handover{context.prgstack[target], newDepth, false};
}

}  // namespace

Handover backHandover(const Context& context) {
  return toStackEntry(context, context.depth() - 2);
}

Handover restartHandover(const Context& context) {
  return toStackEntry(context, context.depth() - 1);
}

void handOver(Context& context, const Handover& h) {
  // A plain start carries no context, so the depth is left alone.
  if (!h.plainStart) context.setDepth(h.depth);
  throw PassControl{h.program, h.plainStart};
}

void goBack(Context& context) {
  handOver(context, backHandover(context));
}

void restart(Context& context) {
  handOver(context, restartHandover(context));
}

bool roomToPass(const Context& context) {
  return context.depth() + 1 < Context::kStackSize;
}

void passTo(Context& context, const std::string& program) {
  // StackFull has to come before PassControl: it lets the running program continue, while
  // PassControl ends it.
  if (!roomToPass(context)) throw StackFull();
  throw PassControl{program};
}

}  // namespace korvu
