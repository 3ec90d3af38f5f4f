// What both cash journals post through: the files a posting writes, and
// the stop of a posting that failed part way, naming the files it had not
// yet written.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/record_file.h"
#include "platform/run_error.h"

namespace korvu {

// Opens a data file of the current directory by name, shared.
using OpenDataFile = std::function<RecordFile(const std::string& name, std::size_t length)>;

struct PostingFiles {
  RecordFile& journal;   // "KORVUGLA.DTA"
  RecordFile& messages;  // "KORVUMES.DTA": lock 100
  RecordFile& recap;     // "KORVUROA.DTA"
  bool network = true;
  OpenDataFile open;  // the month totals, registers and cash register file
};

// A posting stopped part way: the error that stopped it, with the files
// it had not yet written (in the order it would have written them; none
// when only the release of its lock failed).
class PostingStopped : public RunError {
 public:
  PostingStopped(const RunError& cause, std::vector<std::string> notWritten);
  const std::vector<std::string>& notWritten() const { return notWritten_; }

 private:
  std::vector<std::string> notWritten_;
};

// One write of a posting and the file it writes.
struct PostingStep {
  std::string file;
  std::function<void()> write;
};

// Runs the writes in order, then releases the posting's lock 100. A write
// that fails stops the posting with PostingStopped naming its file and the
// files of every later write; a release that fails stops it naming none,
// so that the run ends in the trap (which closes the message file and so
// frees the record) rather than going on with the record held.
void runPostingSteps(const std::vector<PostingStep>& steps, RecordLock& lock);

// Releases a posting's lock 100; a release that fails stops the posting
// naming no file, as above.
void releasePostingLock(RecordLock& lock);

}  // namespace korvu
