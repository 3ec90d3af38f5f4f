/*
 * Reads a level from a numbered record of the security file and compares it with the operator's
 * own, to decide whether a program starts and whether a menu wait times out. SECREC puts the plain
 * read under the frame's guard; startProgram reads on each call, IdleExit once, when it is built.
 */
#include "frame/security.h"

#include <optional>

#include "frame/frame.h"
#include "frame/message_line.h"
#include "platform/basic_numbers.h"

namespace korvu {

double SECREC(Frame& frame, long record) {
  double level = 0;
  frame.guard([&] { level = securityLevel(frame.platform, record); });
  return level;
}

double securityLevel(const Platform& platform, long record) {
  // An absent file is a file of no records: every level counts as 0.
  std::string text;
  try {
    RecordFile file(platform.data(kSecurityFileName), kSecurityRecordLength, OpenMode::ReadOnly);
    const Bytes b = file.read(record);
    text.assign(b.begin(), b.end());
  } catch (const RunError& e) {
    if (e.code() != rterr::kFileNotFound) throw;
  }
  // NUL bytes are turned into blanks, so a record of two NULs counts as 0 like a blank one.
  for (char& c : text) {
    if (c == '\0') c = ' ';
  }
  return basic::val(text);
}

bool levelAllows(const Context& context, double level) {
  return basic::val(context.operlevel) >= level;
}

void startProgram(Frame& frame, int p) {
  if (!levelAllows(frame.context, SECREC(frame, p))) {
    MSGLINE(frame, kLevelTooLowMessage);
    return;
  }
  frame.passControl(programName(p));
}

IdleExit::IdleExit(Frame& frame)
    : frame_(frame), armed_(!levelAllows(frame.context, SECREC(frame, kIdleExitLevelRecord))) {}

int IdleExit::menuKey(const std::function<void()>& idle) {
  const std::function<void()>& hook = idle ? idle : frame_.idle;
  Keyboard& keyboard = frame_.platform.keyboard;
  if (!armed_) return keyboard.wait(hook);
  const std::optional<int> k = keyboard.waitFor(kIdleExitSeconds, hook);
  // goBack leaves by an exception, so the dereference below is reached only with a key.
  if (!k) frame_.goBack();
  return *k;
}

}  // namespace korvu
