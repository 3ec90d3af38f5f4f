// What the stock-key benchmarks share: the keys and a directory for files.
#pragma once

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace korvu::bench {

// `count` distinct 14-character keys (4 to 14 characters used), shuffled;
// the same keys on every run.
inline std::vector<std::string> makeStockKeys(std::size_t count) {
  std::mt19937 rng(1991);
  static const char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-";
  std::set<std::string> drawn;
  while (drawn.size() < count) {
    std::string k(14, ' ');
    const std::size_t length = 4 + rng() % 11;
    for (std::size_t i = 0; i < length; ++i) k[i] = alphabet[rng() % (sizeof alphabet - 1)];
    drawn.insert(k);
  }
  std::vector<std::string> out(drawn.begin(), drawn.end());
  std::shuffle(out.begin(), out.end(), rng);
  return out;
}

// An empty temporary directory named for `name`.
inline std::filesystem::path freshBenchDir(const std::string& name) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("korvu-bench-" + name + "-" + std::to_string(std::random_device{}()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace korvu::bench
