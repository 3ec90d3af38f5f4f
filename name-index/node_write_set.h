// The node writes of one change of the name index, held until commit() so
// that a change is written at one point. Reads through the set see its own
// writes; count() includes the nodes it appends.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "platform/record_file.h"

namespace korvu {

class NodeWriteSet {
 public:
  Bytes read(const RecordFile& file, long n) const;
  void write(RecordFile& file, long n, std::span<const std::uint8_t> bytes);
  long count(const RecordFile& file) const;
  // Writes the records in the order they were first written.
  void commit();
  bool empty() const { return order_.empty(); }

 private:
  RecordFile* file_ = nullptr;
  std::map<long, Bytes> writes_;
  std::vector<long> order_;
};

}  // namespace korvu
