/*
 * Holds node writes in a map by node number, where read() looks before the file, until commit()
 * sends them to the file last passed to write().
 */
#include "name-index/node_write_set.h"

#include <algorithm>

namespace korvu {

Bytes NodeWriteSet::read(const RecordFile& file, long n) const {
  const auto it = writes_.find(n);
  return it != writes_.end() ? it->second : file.read(n);
}

void NodeWriteSet::write(RecordFile& file, long n, std::span<const std::uint8_t> bytes) {
  file_ = &file;
  // A node written again keeps its first place in the order; only its bytes change.
  if (!writes_.contains(n)) order_.push_back(n);
  writes_[n] = Bytes(bytes.begin(), bytes.end());
}

long NodeWriteSet::count(const RecordFile& file) const {
  long n = file.count();
  // The map is sorted, so its last key is the highest pending node.
  if (!writes_.empty()) n = std::max(n, writes_.rbegin()->first);
  return n;
}

void NodeWriteSet::commit() {
  for (const long n : order_) file_->write(n, writes_.at(n));
  writes_.clear();
  order_.clear();
}

}  // namespace korvu
