// The brief customer listing over n customers (99,998 and the cash-sale
// account fill the five-digit account numbers) sorted by account balance,
// printed to the printer file: the selection reads every customer, the
// sort orders the matches, and the listing reads each customer again in
// that order. BigO reports the growth over the sizes; the goal is
// n log n at most.
//
// Each size gets its own data directory (laid out as korvu-init does),
// built once and removed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "account-lists/customer_reports.h"
#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/customer.h"
#include "testing/data_dir.h"
#include "testing/test_platform.h"

namespace {

using namespace korvu;

class Store {
 public:
  static const Store& get(long customers) {
    static std::map<long, std::unique_ptr<Store>> stores;
    auto& s = stores[customers];
    if (!s) s.reset(new Store(customers));
    return *s;
  }
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  explicit Store(long customers) {
    std::mt19937 gen(static_cast<unsigned>(customers));
    std::uniform_int_distribution<long> cents(-9999999, 99999999);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(customers + 1) * CUSREC::kLength);
    const std::vector<std::uint8_t> cash = cashSaleCustomer().encode();
    bytes.append(cash.begin(), cash.end());
    for (long n = 2; n <= customers + 1; ++n) {
      CUSREC c;
      c.name = "CUSTOMER " + std::to_string(n);
      c.street = std::to_string(n) + " MAIN ST";
      c.city = "SPRINGFIELD, IL 62701";
      c.telephone = "(217) 555-0100";
      c.totalBalance = basic::strDouble(static_cast<double>(cents(gen)) / 100);
      const std::vector<std::uint8_t> rec = c.encode();
      bytes.append(rec.begin(), rec.end());
    }
    std::FILE* out = std::fopen((dir_.path() / kCustomerFile).c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  testing::DataDir dir_;
};

void BM_ListingByBalance(benchmark::State& state) {
  const Store& store = Store::get(state.range(0));
  for (auto _ : state) {
    std::filesystem::remove(store.path() / "LPT1.PRN");
    testing::TestPlatform tp(store.path());
    // Row 16's sort column (the balance) priority 1, Enter, the one-line form.
    for (int i = 0; i < 8; ++i) tp.keys.key(key::kDown);
    tp.keys.keys({'\t', '\t', '1', key::kEnter}).pause(1).key('1');
    Context c = testing::contextFrom(1);
    c.outdev = "LPT1:";
    runInProcess(tp.platform, c, runCustomerReports);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ListingByBalance)
    ->Arg(12'500)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(99'998)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

}  // namespace

BENCHMARK_MAIN();
