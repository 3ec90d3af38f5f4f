// Stock-key look-ups (SKXSEEK, no network) against SQLite's primary-key
// look-up in a WITHOUT ROWID table over the same keys, at 1,000, 10,000 and
// 99,998 keys (the most items a file holds), both in files on the same disk.
//
// For each size both are built from the same shuffled keys, then timed
// alternately over several rounds of look-ups in a shuffled order; the
// figures are medians of the rounds and each size's ratio is taken in the
// same run. "bytes/lookup" counts the bytes the index's reads asked the
// system for (the goal is three 2,048-byte nodes: 6,144).
//
// Prints one line per size; needs SQLite (libsqlite3-dev) for the
// reference, else prints the index's figures alone.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/record_file.h"
#include "platform/screen.h"
#include "platform/sys_calls.h"
#include "stock-keys/stock_key_index.h"
#include "stock_keys.h"

#ifdef KORVU_BENCH_SQLITE
#include <sqlite3.h>
#endif

namespace korvu {
namespace {

constexpr int kRounds = 7;
constexpr std::size_t kLookupsPerRound = 20000;

using Clock = std::chrono::steady_clock;

// The system calls of the index, counting the bytes its reads ask for.
class CountingReads : public SysCalls {
 public:
  ssize_t pread(int fd, void* buf, std::size_t count, off_t offset) override {
    bytes += count;
    return SysCalls::pread(fd, buf, count, offset);
  }
  std::size_t bytes = 0;
};

struct DiskIndex {
  explicit DiskIndex(const std::vector<std::string>& keys)
      : dir(bench::freshBenchDir("lookup")),
        messages(dir / "KORVUMES.DTA", 50),
        index(dir, messages, false, screen, sys) {
    index.SKXOPEN();
    for (std::size_t i = 0; i < keys.size(); ++i) {
      index.SKXINSERT(keys[i], static_cast<long>(i) + 1);
    }
  }
  ~DiskIndex() {
    index.SKXCLOSE();
    std::filesystem::remove_all(dir);
  }
  long find(const std::string& k) {
    index.SKXSEEK(k);
    return index.found() ? index.item() : 0;
  }
  std::filesystem::path dir;
  Screen screen;
  CountingReads sys;
  RecordFile messages;
  StockKeyIndex index;
};

#ifdef KORVU_BENCH_SQLITE
// The keys as the primary key of a WITHOUT ROWID table in a file, without
// fsync (the index does not sync either).
struct SqliteTable {
  explicit SqliteTable(const std::vector<std::string>& keys) : dir(bench::freshBenchDir("sqlite")) {
    sqlite3_open((dir / "stock.db").c_str(), &db);
    exec("PRAGMA synchronous=OFF");
    exec("PRAGMA journal_mode=WAL");
    exec("CREATE TABLE stock(key TEXT PRIMARY KEY, item INTEGER NOT NULL) WITHOUT ROWID");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO stock(key, item) VALUES(?, ?)", -1, &insert, nullptr);
    exec("BEGIN");
    for (std::size_t i = 0; i < keys.size(); ++i) {
      sqlite3_bind_text(insert, 1, keys[i].data(), 14, SQLITE_STATIC);
      sqlite3_bind_int64(insert, 2, static_cast<sqlite3_int64>(i) + 1);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    exec("COMMIT");
    sqlite3_finalize(insert);
    sqlite3_prepare_v2(db, "SELECT item FROM stock WHERE key = ?", -1, &select, nullptr);
  }
  ~SqliteTable() {
    sqlite3_finalize(select);
    sqlite3_close(db);
    std::filesystem::remove_all(dir);
  }
  void exec(const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
  long find(const std::string& k) {
    sqlite3_bind_text(select, 1, k.data(), 14, SQLITE_STATIC);
    long item = 0;
    if (sqlite3_step(select) == SQLITE_ROW) {
      item = static_cast<long>(sqlite3_column_int64(select, 0));
    }
    sqlite3_reset(select);
    return item;
  }
  std::filesystem::path dir;
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;
};
#endif

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Nanoseconds per look-up of one round; counts look-ups that missed.
template <class Table>
double timeRound(Table& table, const std::vector<std::string>& keys,
                 const std::vector<std::size_t>& order, long& missed) {
  const auto start = Clock::now();
  for (std::size_t n : order) {
    if (table.find(keys[n]) != static_cast<long>(n) + 1) ++missed;
  }
  const std::chrono::duration<double, std::nano> took = Clock::now() - start;
  return took.count() / static_cast<double>(order.size());
}

void compareAt(std::size_t count) {
  const std::vector<std::string> keys = bench::makeStockKeys(count);
  std::vector<std::size_t> order(kLookupsPerRound);
  std::mt19937 rng(2024);
  for (std::size_t& n : order) n = rng() % count;

  DiskIndex index(keys);
  long missed = 0;
  std::vector<double> indexNs;
  std::size_t bytes = 0;
#ifdef KORVU_BENCH_SQLITE
  SqliteTable sqlite(keys);
  std::vector<double> sqliteNs;
  long sqliteMissed = 0;
  timeRound(sqlite, keys, order, sqliteMissed);  // warm its page cache
#endif
  timeRound(index, keys, order, missed);  // warm the system's file cache
  for (int r = 0; r < kRounds; ++r) {
    const std::size_t before = index.sys.bytes;
    indexNs.push_back(timeRound(index, keys, order, missed));
    bytes += index.sys.bytes - before;
#ifdef KORVU_BENCH_SQLITE
    sqliteNs.push_back(timeRound(sqlite, keys, order, sqliteMissed));
#endif
  }
  const double perLookup =
      static_cast<double>(bytes) / (kRounds * static_cast<double>(order.size()));
  std::printf("%6zu keys: index %7.0f ns/lookup, %6.0f bytes/lookup (goal 6144)", count,
              median(indexNs), perLookup);
#ifdef KORVU_BENCH_SQLITE
  std::printf(", SQLite WITHOUT ROWID %7.0f ns/lookup: %.2fx", median(sqliteNs),
              median(indexNs) / median(sqliteNs));
  missed += sqliteMissed;
#endif
  std::printf("%s\n", missed != 0 ? " (LOOK-UPS MISSED)" : "");
}

}  // namespace
}  // namespace korvu

int main() {
  for (std::size_t count : {1000u, 10000u, 99998u}) korvu::compareAt(count);
  return 0;
}
