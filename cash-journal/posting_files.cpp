/*
 * Carries out a posting's writes one after another and turns the first failure into an error that
 * keeps the cause's code and adds the files still unwritten. The lock is released here only once
 * every write has succeeded; a failed write leaves through the throw before that call.
 */
#include "cash-journal/posting_files.h"

#include <algorithm>

namespace korvu {

namespace {

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

}  // namespace

PostingStopped::PostingStopped(const RunError& cause, std::vector<std::string> notWritten)
    : RunError(cause.code(), std::string(cause.what()) + "; not written: " + joined(notWritten)),
      notWritten_(std::move(notWritten)) {
  setUnforeseen(cause.unforeseen());
}

void runPostingSteps(const std::vector<PostingStep>& steps, RecordLock& lock) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    try {
      steps[i].write();
    } catch (const RunError& e) {
      std::vector<std::string> left;
      // Counting starts at the failed step itself: with steps on A, B, A and a failure at the
      // second, the list is B, A.
      for (std::size_t k = i; k < steps.size(); ++k) {
        if (std::find(left.begin(), left.end(), steps[k].file) == left.end()) {
          left.push_back(steps[k].file);
        }
      }
      throw PostingStopped(e, std::move(left));
    }
  }
  releasePostingLock(lock);
}

void releasePostingLock(RecordLock& lock) {
  try {
    lock.release();
  } catch (const RunError& e) {
    throw PostingStopped(e, {});
  }
}

}  // namespace korvu
