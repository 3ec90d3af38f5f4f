#include "suite/sign_on.h"

namespace korvu {

Context freshContext(const Operator& op, bool monochrome) {
  Context c;
  applyOperator(c, op);
  c.scrcolor = 3;
  c.monoflag = monochrome ? 1 : 0;
  // Several terminals on one machine are several stations: take locks.
  c.netflag = 1;
  c.outdev = "LPT1:";
  c.locktext = defaultLockTexts();
  return c;
}

}  // namespace korvu
