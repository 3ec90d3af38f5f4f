// The writes of one posting, in order, each naming the file it writes.
// They are added once everything was read and checked, then run through
// runPostingSteps: a write that fails stops the posting with
// PostingStopped, naming its file and every later one not yet written.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cash-journal/posting_files.h"
#include "records/journal.h"
#include "records/ledger_totals.h"

namespace korvu {

class PostingSteps {
 public:
  explicit PostingSteps(PostingFiles& files) : f_(files) {}

  // The data file `name`, opened once for the whole posting.
  RecordFile& file(const std::string& name, std::size_t length);

  void add(std::string file, std::function<void()> write);
  // The journal transaction `lines`, which must start at record `tracer`.
  // `first`: before the steps already added (a posting that builds its
  // journal lines while it adds the other steps).
  void addTransaction(std::vector<GLAREC> lines, long tracer, bool first = false);
  // `line` into checking account `account`'s register, which must put it
  // at record `expected`.
  void addRegister(long account, const CAREC& line, std::string_view today, long expected);
  // `line` added to the month totals of `year` (the file opened now).
  void addTotal(int year, const GLAREC& line);

  // The writes, then the release of the posting's lock 100
  // (runPostingSteps).
  void run(RecordLock& lock);

 private:
  PostingFiles& f_;
  std::map<std::string, RecordFile> open_;
  std::vector<PostingStep> steps_;
};

}  // namespace korvu
