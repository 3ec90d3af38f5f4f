// The stock-key index on disk against SQLite (an indexed table in a file)
// and std::map, for the largest inventory: 99,998 keys inserted in random
// order (look-ups: stock_key_lookup_bench). Run with the argument 0 (no network: no
// record locks) or 1 (lock record 102 around every operation, as with
// NETFLAG set).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "index_bench_support.h"
#include "platform/record_file.h"
#include "platform/screen.h"
#include "stock-keys/stock_key_index.h"
#include "stock_keys.h"

namespace korvu {
namespace {

constexpr long kKeys = 99998;

// The keys, key n for item n + 1.
const std::vector<std::string>& keys() {
  static const std::vector<std::string> all = bench::makeStockKeys(kKeys);
  return all;
}

// The order in which lookups ask for the keys.
const std::vector<std::size_t>& lookupOrder() {
  static const std::vector<std::size_t> order = bench::lookupOrderOf(keys().size());
  return order;
}

struct DiskIndex {
  explicit DiskIndex(bool network)
      : dir(bench::freshBenchDir(network ? "idx-net" : "idx")),
        messages(dir / "KORVUMES.DTA", 50),
        index(dir, messages, network, screen) {
    index.SKXOPEN();
  }
  ~DiskIndex() {
    index.SKXCLOSE();
    std::filesystem::remove_all(dir);
  }
  void fill() {
    for (long i = 0; i < kKeys; ++i) index.SKXINSERT(keys()[i], i + 1);
  }
  std::filesystem::path dir;
  Screen screen;
  RecordFile messages;
  StockKeyIndex index;
};

void BM_IndexInsertAll(benchmark::State& state) {
  bench::timeWholeFills(state, kKeys,
                        [&] { return std::make_unique<DiskIndex>(state.range(0) != 0); });
}
BENCHMARK(BM_IndexInsertAll)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MapInsertAll(benchmark::State& state) {
  for (auto _ : state) {
    std::map<std::string, long> m;
    for (long i = 0; i < kKeys; ++i) m.emplace(keys()[i], i + 1);
    benchmark::DoNotOptimize(m);
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_MapInsertAll)->Unit(benchmark::kMillisecond);

void BM_MapFind(benchmark::State& state) {
  static const std::map<std::string, long> m = [] {
    std::map<std::string, long> out;
    for (long i = 0; i < kKeys; ++i) out.emplace(keys()[i], i + 1);
    return out;
  }();
  const auto& order = lookupOrder();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(m.find(keys()[order[i]]));
    if (++i == order.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MapFind);

#ifdef KORVU_BENCH_SQLITE
// One row per key in a table with a unique index on the key, in a file;
// every statement its own transaction (as every index operation stands
// alone), without fsync (the index does not sync either).
const bench::SqliteSchema kStockTable{
    "sqlite",
    "stock.db",
    "CREATE TABLE stock(key TEXT NOT NULL, item INTEGER NOT NULL)",
    "CREATE UNIQUE INDEX stock_key ON stock(key)",
    "INSERT INTO stock(key, item) VALUES(?, ?)",
    "SELECT item FROM stock WHERE key = ?"};

void BM_SqliteInsertAll(benchmark::State& state) {
  bench::timeWholeFills(
      state, kKeys, [] { return std::make_unique<bench::SqliteTable>(kStockTable, keys(), 14); });
}
BENCHMARK(BM_SqliteInsertAll)->Iterations(1)->Unit(benchmark::kMillisecond);

#endif

}  // namespace
}  // namespace korvu

BENCHMARK_MAIN();
