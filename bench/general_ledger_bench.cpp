// The General Ledger over a journal of n lines (transactions of a header,
// two account lines and a trailer, dated over the twelve months of 1991
// and spread over forty accounts), printed to the printer file: for the
// whole year (every account line printed, then the summary) and for March
// (the other months read into the balance forward or passed over). The
// journal is read once and printing follows the chains, so time grows
// linearly with n.
//
// Each size gets its own data directory (laid out as korvu-init does),
// built once and removed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "accounting-reports/accounting_reports.h"
#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "platform/keys.h"
#include "records/journal.h"
#include "testing/data_dir.h"
#include "testing/test_platform.h"

namespace {

using namespace korvu;

class Books {
 public:
  static const Books& get(long lines) {
    static std::map<long, std::unique_ptr<Books>> books;
    auto& b = books[lines];
    if (!b) b.reset(new Books(lines));
    return *b;
  }
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  explicit Books(long lines) {
    std::string bytes(GLAREC::kLength, ' ');
    bytes.reserve(static_cast<std::size_t>(lines + 1) * GLAREC::kLength);
    auto add = [&](const GLAREC& l) {
      const std::vector<std::uint8_t> rec = l.encode();
      bytes.append(rec.begin(), rec.end());
    };
    for (long t = 0; 4 * t < lines; ++t) {
      char date[16];
      std::snprintf(date, sizeof date, "%02ld-%02ld-1991", t % 12 + 1, t % 28 + 1);
      const long account = 1000 + 10 * (t % 40) * 5;
      const double amount = static_cast<double>(t % 997) + 0.25;
      add(headerLine(date, marker::kInvoiceRegister, std::to_string(t + 1)));
      add(accountLine(date, account, Reference::linked('C', static_cast<float>(t % 500 + 1)),
                      amount));
      add(accountLine(date, 4000, Reference::blank(), -amount));
      add(trailerLine(date));
    }
    std::FILE* out = std::fopen((dir_.path() / kJournalFile).c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  testing::DataDir dir_;
};

void runLedger(benchmark::State& state, const char* start, const char* end) {
  const Books& books = Books::get(state.range(0));
  for (auto _ : state) {
    std::filesystem::remove(books.path() / "LPT1.PRN");
    testing::TestPlatform tp(books.path());
    tp.keys.keys({key::kRight, key::kEnter, key::kTab})
        .type(start)
        .key(key::kTab)
        .type(end)
        .key(key::kEnter);
    Context c = testing::contextFrom(1);
    c.outdev = "LPT1:";
    c.netflag = 1;
    runInProcess(tp.platform, c, runAccountingReports);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LedgerYear(benchmark::State& state) {
  runLedger(state, "010191", "1231");
}
void BM_LedgerMarch(benchmark::State& state) {
  runLedger(state, "030191", "0331");
}

BENCHMARK(BM_LedgerYear)
    ->Arg(125'000)
    ->Arg(250'000)
    ->Arg(500'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerMarch)
    ->Arg(125'000)
    ->Arg(250'000)
    ->Arg(500'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
