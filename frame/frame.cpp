#include "frame/frame.h"

#include <cassert>
#include <new>
#include <stdexcept>
#include <utility>

#include "frame/error_trap.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "frame/operators.h"

namespace korvu {

namespace {

// A failure that is not a run-time error (a value that does not fit, no
// memory left) reaches the trap as the run-time error BASIC would have
// raised, so it is shown, logged and ended like any other.
RunError asRunError(const std::exception& e) {
  int code = rterr::kInternalError;
  if (dynamic_cast<const std::bad_alloc*>(&e) || dynamic_cast<const std::length_error*>(&e)) {
    code = rterr::kOutOfMemory;
  } else if (dynamic_cast<const std::out_of_range*>(&e)) {
    code = rterr::kSubscriptOutOfRange;
  } else if (dynamic_cast<const std::overflow_error*>(&e) ||
             dynamic_cast<const std::range_error*>(&e)) {
    code = rterr::kOverflow;
  }
  return RunError(code, e.what());
}

}  // namespace

Frame::Frame(Platform& platform_, Context& context_, ProgramTraits traits_)
    : platform(platform_), context(context_), traits(std::move(traits_)) {
  ENTRYCHK(context);
  FRAMEINIT(platform, context, traits.name);
  guard([&] { messages_.emplace(openMessageFile(platform)); });
  // The operator is who the operator file says runs this program, not who
  // the handed-over context says; a login not listed goes no further.
  if (const auto refusal = confirmOperator(platform, context)) {
    showMessageText(*this, *refusal + kRefusalTail);
    platform.keyboard.wait();
    throw EndRun{1};
  }
}

RecordFile& Frame::messages() {
  if (!messages_) {
    guard([&] { messages_.emplace(openMessageFile(platform)); });
  } else if (!messages_->isOpen()) {
    // Assigned in place: locks and references to channel 7 stay valid.
    guard([&] { *messages_ = openMessageFile(platform); });
  }
  return *messages_;
}

void Frame::closeFiles() {
  if (messages_) messages_->close();
}

bool Frame::guard(const std::function<void()>& statement) {
  // The handlers' answer to one failure: true when it abandons the
  // statement. The trap itself returns only to retry.
  auto abandons = [this](const RunError& e) {
    Resume answer = Resume::Trap;
    // Newest handler first; a handler may install or remove others, so
    // walk by index.
    for (std::size_t i = handlers_.size(); i-- > 0 && answer == Resume::Trap;) {
      answer = (*handlers_[i])(e);
    }
    if (answer == Resume::Trap) ERRTRAP(*this, e);
    return answer == Resume::Next;
  };
  // Under a lock whose taking was abandoned nothing runs: the update it
  // guards is abandoned with it.
  if (abandonedLocks_ > 0) return false;
  for (;;) {
    try {
      statement();
      return true;
    } catch (const RunError& e) {
      if (abandons(e)) return false;
    } catch (const InputEnded&) {
      throw;  // a test's key script ran out: not the program's error
    } catch (const std::exception& e) {
      if (abandons(asRunError(e))) return false;
    }
    // Retry: round again.
  }
}

void Frame::run(const std::function<void()>& body) {
  try {
    body();
    return;
  } catch (const RunError& e) {
    ERRTRAP(*this, e, false);
  } catch (const InputEnded&) {
    throw;
  } catch (const std::exception& e) {
    ERRTRAP(*this, asRunError(e), false);
  }
  throw EndRun{1};
}

void Frame::requireStartable(const std::string& program) {
  guard([&] {
    if (!platform.chainer.installed(program)) {
      throw RunError(rterr::kFileNotFound, "program " + program + " is not installed");
    }
  });
}

void Frame::goBack() {
  const Handover h = backHandover(context);
  if (!h.plainStart) requireStartable(h.program);
  closeFiles();
  handOver(context, h);
}

void Frame::restart() {
  const Handover h = restartHandover(context);
  if (!h.plainStart) requireStartable(h.program);
  closeFiles();
  handOver(context, h);
}

void Frame::passControl(const std::string& program) {
  if (!roomToPass(context)) {
    showMessageText(*this, kStackFullText);
    return;
  }
  requireStartable(program);
  closeFiles();
  passTo(context, program);
}

void runProgram(Platform& platform, Context& context, const ProgramTraits& traits,
                const std::function<void(Frame&)>& body) {
  Frame frame(platform, context, traits);
  frame.run([&] { body(frame); });
}

ScopedHandler::ScopedHandler(Frame& frame, ErrorHandler handler)
    : frame_(frame), handler_(std::move(handler)) {
  frame_.handlers_.push_back(&handler_);
}

ScopedHandler::~ScopedHandler() {
  assert(!frame_.handlers_.empty() && frame_.handlers_.back() == &handler_);
  frame_.handlers_.pop_back();
}

ScopedIdle::ScopedIdle(Frame& frame, std::function<void()> idle)
    : frame_(frame), callerIdle_(std::move(frame.idle)) {
  frame_.idle = std::move(idle);
}

ScopedIdle::~ScopedIdle() {
  frame_.idle = std::move(callerIdle_);
}

TrapVariant::TrapVariant(Frame& frame, TrapOptions options) : frame_(frame), saved_(frame.trap_) {
  frame_.trap_ = options;
}

TrapVariant::~TrapVariant() {
  frame_.trap_ = saved_;
}

MessageLock::MessageLock(Frame& frame, long record) : frame_(frame), record_(record) {
  if (!frame_.network()) return;
  RecordFile& messages = frame_.messages();
  held_ = frame_.guard([&] { messages.lock(record_); });
  if (!held_) {
    abandoned_ = true;
    ++frame_.abandonedLocks_;
  }
}

MessageLock::~MessageLock() {
  if (abandoned_) --frame_.abandonedLocks_;
  if (!held_) return;
  try {
    if (frame_.messages_ && frame_.messages_->isOpen()) frame_.messages_->unlock(record_);
  } catch (...) {
    // Closing the message file releases the lock in any case.
  }
}

void MessageLock::release() {
  if (!held_) return;
  held_ = false;
  RecordFile& messages = frame_.messages();
  frame_.guard([&] { messages.unlock(record_); });
}

}  // namespace korvu
