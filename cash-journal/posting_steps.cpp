/*
 * Queues a posting's writes as closures and carries them out later, in queue order, under a lock
 * the caller already holds. The closures keep this object's address, so it must stay in place
 * until run returns.
 */
#include "cash-journal/posting_steps.h"

#include "records/chart.h"

namespace korvu {

RecordFile& PostingSteps::file(const std::string& name, std::size_t length) {
  // The length matters only on the first call for a name; later calls return the file already
  // open.
  auto it = open_.find(name);
  if (it == open_.end()) it = open_.emplace(name, f_.open(name, length)).first;
  return it->second;
}

void PostingSteps::add(std::string file, std::function<void()> write) {
  steps_.push_back({std::move(file), std::move(write)});
}

void PostingSteps::addTransaction(std::vector<GLAREC> lines, long tracer, bool first) {
  PostingStep step{kJournalFile, [this, lines = std::move(lines), tracer] {
                     const long t = appendTransaction(f_.journal, f_.messages, f_.network, lines);
                     if (t != tracer) throw RunError(63, "journal header at " + std::to_string(t));
                   }};
  steps_.insert(first ? steps_.begin() : steps_.end(), std::move(step));
}

void PostingSteps::addRegister(long account, const CAREC& line, std::string_view today,
                               long expected) {
  const std::string name = checkingRegisterFile(account);
  // `today` is copied into a string because the caller's view may be gone when the step runs.
  add(name, [this, name, line, today = std::string(today), expected] {
    const long n =
        appendRegisterLine(file(name, CAREC::kLength), f_.messages, f_.network, line, today);
    if (n != expected) {
      throw RunError(63, name + ": register line at " + std::to_string(n) + ", expected " +
                             std::to_string(expected));
    }
  });
}

void PostingSteps::addTotal(int year, const GLAREC& line) {
  const std::string name = monthTotalsFile(year);
  // Opened while steps are still being queued, so a totals file that cannot be opened fails before
  // run writes anything.
  file(name, PLREC::kLength);
  add(name, [this, name, line] { addLineToMonthTotal(file(name, PLREC::kLength), line); });
}

void PostingSteps::run(RecordLock& lock) {
  runPostingSteps(steps_, lock);
}

}  // namespace korvu
