// A balance-forward statement run to the printer file over N customers
// with 20 history lines each (every line listed: the run date lies before
// them): the time per statement, for N from 1,250 to 10,000, which should
// stay flat as N grows (the run is linear in the number of customers).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "billing/billing.h"
#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/customer.h"
#include "records/customer_history.h"
#include "testing/data_dir.h"
#include "testing/test_platform.h"

namespace {

using namespace korvu;

constexpr int kLines = 20;

void layOut(const std::filesystem::path& dir, long customers) {
  RecordFile cus(dir / kCustomerFile, CUSREC::kLength);
  for (long n = 2; n <= customers + 1; ++n) {
    CUSREC c;
    c.name = "CUSTOMER " + std::to_string(n);
    c.street = "1 MAIN ST";
    c.city = "SPRINGFIELD";
    c.totalBalance = std::to_string(kLines * 10);
    cus.write(n, c.encode());
    RecordFile h = openHistory(dir, n);
    h.write(1, newAccountHeader("01-01-1990").encode());
    for (int i = 1; i <= kLines; ++i) {
      CHSREC l;
      l.date = "01-10-1991";
      l.detail = "INVOICE # " + std::to_string(i);
      l.charges = "10";
      l.payments = "0";
      l.balance = std::to_string(10 * i);
      h.write(i + 1, l.encode());
    }
  }
}

void BalanceForwardRun(benchmark::State& state) {
  const long customers = state.range(0);
  testing::DataDir dir;
  layOut(dir.path(), customers);
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(dir.path() / "LPT1.PRN");
    testing::TestPlatform tp(dir.path());
    Context context = testing::contextFrom(1);
    context.outdev = "LPT1:";
    tp.keys.key('D').type("010190").key(key::kEnter).key(key::kEnter).pause(1);
    state.ResumeTiming();
    runInProcess(tp.platform, context, runBilling);
  }
  state.counters["per_statement"] =
      benchmark::Counter(static_cast<double>(customers) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BalanceForwardRun)
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
