#include "suite/sign_on.h"

#include "platform/identity.h"
#include "platform/text_file.h"

namespace korvu {

SignOnResult identifyOperator(const Platform& p) {
  SignOnResult r;
  const std::string login = currentLogin();
  const auto path = p.data(kOperatorFile);
  if (fileLength(path) < 0) {
    r.refusal = "SYSXXX:No operator file " + std::string(kOperatorFile) + " in this directory";
    return r;
  }
  r.op = findOperator(path, login);
  if (!r.op) r.refusal = "SYSXXX:Login " + login + " is not an operator here";
  return r;
}

void applyOperator(Context& c, const Operator& op) {
  c.opernum = op.number;
  c.opername = op.name;
  c.operlevel = op.level;
}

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
