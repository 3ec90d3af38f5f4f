#include "stock-keys/fresh_stock_keys.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "platform/data_path.h"
#include "platform/new_file.h"
#include "platform/run_error.h"
#include "records/stock_key.h"
#include "stock-keys/stock_key_index.h"
#include "stock-keys/stock_key_node.h"

namespace korvu {

namespace {

// The tree as SKXINSERT grows it when every key sorts after the keys
// before it (default keys in item order): the search then always ends on
// the last entry of the rightmost path, so the builder keeps that path and
// the entry counts instead of searching. nodes_[r - 1] is record r.
class AscendingTreeBuilder {
 public:
  AscendingTreeBuilder() {
    nodes_.push_back(IDXNODE::fresh('1', "2"));
    nodes_.push_back(IDXNODE::fresh('2', "3"));
    nodes_.push_back(IDXNODE::fresh('3', "0"));
    counts_ = {1, 1, 0};  // the new leaf's pointer "0" is an empty entry
  }

  // One insertion, step for step as the index makes it: the 50/50 splits
  // of a full leaf and a full level-2 node (new nodes at the end of the
  // file, the leaf first, the level-2 separator into the root and the
  // leaf's into its level-2 node), and the very first key copied into the
  // entry-1 keys above it.
  void insert(const std::string& key, long item) {
    const bool first = counts_[2] == 0 && leaf_ == 3;
    if (count(leaf_) == IDXNODE::kEntries) {
      const bool splitNode2 = count(node2_) == IDXNODE::kEntries;
      if (splitNode2 && count(1) == IDXNODE::kEntries) {
        throw RunError(rterr::kDiskFull, std::string(kStockKeyTreeFile) + ": the root is full");
      }
      const long newLeaf = static_cast<long>(nodes_.size()) + 1;
      IDXNODE upperLeaf = node(leaf_).splitUpper();
      const std::string separator(upperLeaf.key(1));
      nodes_.push_back(upperLeaf);
      counts_.push_back(IDXNODE::kHalf);
      count(leaf_) = IDXNODE::kHalf;
      if (splitNode2) {
        const long newNode2 = newLeaf + 1;
        IDXNODE upperNode2 = node(node2_).splitUpper();
        nodes_.push_back(upperNode2);
        counts_.push_back(IDXNODE::kHalf);
        count(node2_) = IDXNODE::kHalf;
        node(1).insertAt(count(1) + 1, upperNode2.key(1), newNode2);
        ++count(1);
        node2_ = newNode2;
      }
      node(node2_).insertAt(count(node2_) + 1, separator, newLeaf);
      ++count(node2_);
      leaf_ = newLeaf;
    }
    node(leaf_).insertAt(count(leaf_) + 1, key, item);
    ++count(leaf_);
    if (first) {
      node(2).setKey(1, key);
      node(1).setKey(1, key);
    }
  }

  std::string bytes() const {
    std::string out;
    out.reserve(nodes_.size() * IDXNODE::kLength);
    for (const IDXNODE& n : nodes_) out.append(n.raw.begin(), n.raw.end());
    return out;
  }

 private:
  IDXNODE& node(long record) { return nodes_.at(static_cast<std::size_t>(record - 1)); }
  int& count(long record) { return counts_.at(static_cast<std::size_t>(record - 1)); }

  std::vector<IDXNODE> nodes_;
  std::vector<int> counts_;  // used entries of each node
  long node2_ = 2;           // the rightmost level-2 node
  long leaf_ = 3;            // the rightmost leaf
};

bool exists(const std::filesystem::path& dir, const char* name) {
  std::error_code ec;
  return std::filesystem::exists(dataPath(name, dir), ec);
}

}  // namespace

StockKeyFiles freshStockKeyFiles(long itemCount) {
  StockKeyFiles files;
  AscendingTreeBuilder tree;
  files.keys.reserve(static_cast<std::size_t>(std::max(0L, itemCount)) * kStockKeyLength);
  for (long m = 1; m <= itemCount; ++m) {
    const std::string key = defaultStockKey(m);
    tree.insert(key, m);
    files.keys += key;
  }
  files.tree = tree.bytes();
  return files;
}

std::string stockKeyTreeOf(const std::vector<std::pair<std::string, long>>& ascending) {
  AscendingTreeBuilder tree;
  for (const auto& [key, item] : ascending) tree.insert(key, item);
  return tree.bytes();
}

CreatedFiles createStockKeyFiles(const std::filesystem::path& dir) {
  CreatedFiles report;
  if (exists(dir, kStockKeyFile) || exists(dir, kStockKeyTreeFile)) {
    for (const char* name : {kStockKeyFile, kStockKeyTreeFile}) {
      if (exists(dir, name)) report.kept.emplace_back(name);
    }
    return report;
  }
  const std::filesystem::path items = dataPath(kInventoryFile, dir);
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(items, ec);
  if (ec) throwSysError(ec.value(), SysOp::Stat, items.string());
  const StockKeyFiles files = freshStockKeyFiles(static_cast<long>(size / INVREC::kLength));
  // The tree first: a key file without its tree would show keys that no
  // search finds.
  if (writeNewFile(dataPath(kStockKeyTreeFile, dir), files.tree)) {
    report.created.emplace_back(kStockKeyTreeFile);
  }
  if (writeNewFile(dataPath(kStockKeyFile, dir), files.keys)) {
    report.created.emplace_back(kStockKeyFile);
  }
  return report;
}

}  // namespace korvu
