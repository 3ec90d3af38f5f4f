// The Inventory (Detail) report over an item file of n items, every one
// in use and matching, printed to the printer file, against `cat` of the
// same item file in one run: once to /dev/null (the read alone) and once
// into a file of the data directory (the read and a write of about the
// size of the report's pages). The report reads each item once for the
// selection and once for its printing; the goal is a small factor of the
// cat, and time linear in n. The report's reads and writes are also timed
// alone, as the floor under it.
//
// Each size gets its own data directory (laid out as korvu-init does),
// built once and removed at the end.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "inventory-reports/inventory_reports.h"
#include "platform/keys.h"
#include "platform/new_file.h"
#include "platform/record_file.h"
#include "records/inventory_item.h"
#include "testing/data_dir.h"
#include "testing/test_platform.h"

namespace {

using namespace korvu;

class Store {
 public:
  static const Store& get(long items) {
    static std::map<long, std::unique_ptr<Store>> stores;
    auto& s = stores[items];
    if (!s) s.reset(new Store(items));
    return *s;
  }
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  explicit Store(long items) {
    RecordFile f(dir_.path() / kInventoryFile, INVREC::kLength);
    f.truncate(0);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(items) * INVREC::kLength);
    for (long n = 1; n <= items; ++n) {
      INVREC r;
      r.classNumber = std::to_string(100 + n % 7);
      r.description = "ITEM " + std::to_string(n);
      r.inUseMark = "@";
      r.onHand = static_cast<double>(n % 13);
      r.unitCost = "1.25";
      r.regularPrice = "2.50";
      r.markup = "100";
      r.supplierType = "1";
      r.supplierNumber = "1";
      r.status = kStatusInventory;
      const std::vector<std::uint8_t> rec = r.encode();
      bytes.append(rec.begin(), rec.end());
    }
    std::FILE* out = std::fopen((dir_.path() / kInventoryFile).c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  testing::DataDir dir_;
};

// With a perpetual limit of 1000 the items above it are unique items.
void BM_DetailReport(benchmark::State& state) {
  const Store& store = Store::get(state.range(0));
  for (auto _ : state) {
    std::filesystem::remove(store.path() / "LPT1.PRN");
    testing::TestPlatform tp(store.path());
    tp.keys.keys({key::kDown, key::kDown, key::kDown, key::kEnter, key::kEnter});
    Context c = testing::contextFrom(1);
    c.outdev = "LPT1:";
    runInProcess(tp.platform, c, runInventoryReports);
  }
  state.counters["pages_MB"] =
      static_cast<double>(std::filesystem::file_size(store.path() / "LPT1.PRN")) / 1e6;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DetailReport)->Arg(10'000)->Arg(50'000)->Arg(99'998)->Unit(benchmark::kMillisecond);

// The report's reads and writes alone, without a line laid out: the item
// file read twice in order (the selection, then the fetch), the work file
// of 70-byte records written, and pages of the report's size written in
// 64 KiB blocks. What the report costs beyond this is its own work.
void BM_ReportReadsAndWritesOnly(benchmark::State& state) {
  const Store& store = Store::get(state.range(0));
  const std::filesystem::path pages = store.path() / "IO.PRN";
  const std::filesystem::path work = store.path() / "IO.WRK";
  const std::size_t pageBytes = static_cast<std::size_t>(state.range(0)) * 415;
  const std::string block(64 * 1024, ' ');
  for (auto _ : state) {
    std::uint64_t sum = 0;
    RecordFile items(store.path() / kInventoryFile, INVREC::kLength);
    const long n = items.count();
    std::string workBytes;
    workBytes.reserve(static_cast<std::size_t>(n) * 70);
    for (long r = 1; r <= n; ++r) {
      sum += items.view(r)[0];
      workBytes.append(70, '\0');
    }
    std::filesystem::remove(work);
    writeNewFile(work, workBytes);
    for (long r = 1; r <= n; ++r) sum += items.view(r)[1];
    std::filesystem::remove(pages);
    std::FILE* out = std::fopen(pages.c_str(), "wb");
    for (std::size_t done = 0; done < pageBytes; done += block.size()) {
      std::fwrite(block.data(), 1, std::min(block.size(), pageBytes - done), out);
    }
    std::fclose(out);
    benchmark::DoNotOptimize(sum);
  }
  std::filesystem::remove(pages);
  std::filesystem::remove(work);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReportReadsAndWritesOnly)->Arg(99'998)->Unit(benchmark::kMillisecond);

void BM_CatItemFile(benchmark::State& state) {
  const Store& store = Store::get(state.range(0));
  const std::string cmd = "cat '" + (store.path() / kInventoryFile).string() + "' > /dev/null";
  for (auto _ : state) {
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("cat failed");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CatItemFile)->Arg(99'998)->Unit(benchmark::kMillisecond);

// The copy replaces the one before, as the report's printer file does.
void BM_CatItemFileToFile(benchmark::State& state) {
  const Store& store = Store::get(state.range(0));
  const std::filesystem::path copy = store.path() / "CAT.PRN";
  const std::string cmd =
      "cat '" + (store.path() / kInventoryFile).string() + "' > '" + copy.string() + "'";
  for (auto _ : state) {
    std::filesystem::remove(copy);
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("cat failed");
  }
  std::filesystem::remove(copy);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CatItemFileToFile)->Arg(99'998)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
