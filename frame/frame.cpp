#include "frame/frame.h"

#include <cassert>

#include "frame/error_trap.h"
#include "frame/message_file.h"
#include "frame/message_line.h"

namespace korvu {

Frame::Frame(Platform& platform_, Context& context_, ProgramTraits traits_)
    : platform(platform_), context(context_), traits(std::move(traits_)) {
  ENTRYCHK(context);
  FRAMEINIT(platform, context, traits.name);
  guard([&] { messages_.emplace(openMessageFile(platform)); });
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
  for (;;) {
    try {
      statement();
      return true;
    } catch (const RunError& e) {
      Resume answer = Resume::Trap;
      // Newest handler first; a handler may install or remove others, so
      // walk by index.
      for (std::size_t i = handlers_.size(); i-- > 0 && answer == Resume::Trap;) {
        answer = (*handlers_[i])(e);
      }
      if (answer == Resume::Next) return false;
      if (answer == Resume::Trap) ERRTRAP(*this, e);
      // Retry: round again.
    }
  }
}

void Frame::run(const std::function<void()>& body) {
  try {
    body();
  } catch (const RunError& e) {
    ERRTRAP(*this, e, false);
    throw EndRun{1};
  }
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

TrapVariant::TrapVariant(Frame& frame, TrapOptions options) : frame_(frame), saved_(frame.trap_) {
  frame_.trap_ = options;
}

TrapVariant::~TrapVariant() {
  frame_.trap_ = saved_;
}

MessageLock::MessageLock(Frame& frame, long record) : frame_(frame), record_(record) {
  if (!frame_.network()) return;
  RecordFile& messages = frame_.messages();
  frame_.guard([&] { messages.lock(record_); });
  held_ = true;
}

MessageLock::~MessageLock() {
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
