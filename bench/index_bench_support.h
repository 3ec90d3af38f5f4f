// What the index benchmarks share: the shuffled order of look-ups, the
// timing of a whole fill, and the SQLite table they are set against.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "stock_keys.h"

#ifdef KORVU_BENCH_SQLITE
#include <sqlite3.h>
#endif

namespace korvu::bench {

// 0 to count - 1 in the order the look-ups ask for them (the same on
// every run).
inline std::vector<std::size_t> lookupOrderOf(std::size_t count) {
  std::vector<std::size_t> o(count);
  for (std::size_t i = 0; i < o.size(); ++i) o[i] = i;
  std::shuffle(o.begin(), o.end(), std::mt19937(2024));
  return o;
}

// Times fill() of a fresh store made by `make()` (a unique_ptr) per
// iteration, `count` items each; making it, `after(store)` and dropping
// it are not timed.
template <class Make, class After>
void timeWholeFills(benchmark::State& state, long count, Make make, After after) {
  for (auto _ : state) {
    state.PauseTiming();
    auto store = make();
    state.ResumeTiming();
    store->fill();
    state.PauseTiming();
    after(*store);
    store.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

template <class Make>
void timeWholeFills(benchmark::State& state, long count, Make make) {
  timeWholeFills(state, count, make, [](auto&) {});
}

#ifdef KORVU_BENCH_SQLITE
// The SQL of a table of (key, number) rows.
struct SqliteSchema {
  const char* dirName;
  const char* fileName;
  const char* createTable;
  const char* createIndex;
  const char* insert;  // binds the key and its number
  const char* select;  // binds the key, answers the number
};

// One row per key in a table in a file, key n numbered n + 1; every
// statement its own transaction, without fsync.
class SqliteTable {
 public:
  SqliteTable(const SqliteSchema& schema, const std::vector<std::string>& keys, int keyLength)
      : dir_(freshBenchDir(schema.dirName)), keys_(keys), keyLength_(keyLength) {
    sqlite3_open((dir_ / schema.fileName).c_str(), &db_);
    exec("PRAGMA synchronous=OFF");
    exec("PRAGMA journal_mode=WAL");
    exec(schema.createTable);
    exec(schema.createIndex);
    sqlite3_prepare_v2(db_, schema.insert, -1, &insert_, nullptr);
    sqlite3_prepare_v2(db_, schema.select, -1, &select_, nullptr);
  }
  ~SqliteTable() {
    sqlite3_finalize(insert_);
    sqlite3_finalize(select_);
    sqlite3_close(db_);
    std::filesystem::remove_all(dir_);
  }
  SqliteTable(const SqliteTable&) = delete;
  SqliteTable& operator=(const SqliteTable&) = delete;

  void fill() {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
      sqlite3_bind_text(insert_, 1, keys_[i].data(), keyLength_, SQLITE_STATIC);
      sqlite3_bind_int64(insert_, 2, static_cast<sqlite3_int64>(i) + 1);
      sqlite3_step(insert_);
      sqlite3_reset(insert_);
    }
  }
  long find(const std::string& key) {
    sqlite3_bind_text(select_, 1, key.data(), keyLength_, SQLITE_STATIC);
    long number = 0;
    if (sqlite3_step(select_) == SQLITE_ROW)
      number = static_cast<long>(sqlite3_column_int64(select_, 0));
    sqlite3_reset(select_);
    return number;
  }

 private:
  void exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

  std::filesystem::path dir_;
  const std::vector<std::string>& keys_;
  int keyLength_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
};
#endif

}  // namespace korvu::bench
