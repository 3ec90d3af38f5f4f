// Appending to a shared record file: the new record goes at the record
// count + 1, and the count is taken and the record written while lock
// record 100 of the message file is held (on a network), so two stations
// appending at once get two different record numbers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

namespace korvu {

class RecordFile;

// Returns the record number written.
long appendRecord(RecordFile& file, RecordFile& messages, bool network,
                  std::span<const std::uint8_t> record);

// Appends that belong together (the lines of one journal transaction, a
// receipt and its item lines): when the update stops with an error part way
// (a full disk), the destructor cuts every file back to the record count it
// had when this was made, so no half update stays behind for the readers.
// Made and ended under lock 100, so no other station appended meanwhile.
// A record the update rewrites in place (a file's header of totals) can be
// kept too: it is written back as it was before the files are cut back.
// A program killed part way can still leave part of the update.
class AppendsTogether {
 public:
  AppendsTogether(std::initializer_list<RecordFile*> files);
  ~AppendsTogether();
  AppendsTogether(const AppendsTogether&) = delete;
  AppendsTogether& operator=(const AppendsTogether&) = delete;
  // Record n of `file` as it is now (when the file holds it) is put back
  // if the update stops. Call before the record is rewritten.
  void keep(RecordFile& file, long n);
  // Every append is in: nothing is cut back.
  void done() { done_ = true; }

 private:
  struct Kept {
    RecordFile* file;
    long record;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<std::pair<RecordFile*, long>> start_;
  std::vector<Kept> kept_;
  bool done_ = false;
};

}  // namespace korvu
