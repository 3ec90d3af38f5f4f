// A sequential scan of a large record file through RecordFile (one GET per
// record, as the reports read the item file) against reading the same
// bytes in bulk: plain read() of the whole file, and `cat file > /dev/null`.
//
// The file (99,998 records of 410 bytes, about 41 MB) is built once in a
// temporary directory and removed at the end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/record_file.h"

namespace {

constexpr long kRecords = 99'998;
constexpr std::size_t kRecordLength = 410;
constexpr std::int64_t kFileBytes = kRecords * static_cast<std::int64_t>(kRecordLength);

class ScanFile {
 public:
  static const ScanFile& get() {
    static const ScanFile file;
    return file;
  }
  const std::filesystem::path& path() const { return path_; }

  ~ScanFile() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ScanFile(const ScanFile&) = delete;
  ScanFile& operator=(const ScanFile&) = delete;

 private:
  ScanFile() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "korvu-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = tmpl;
    path_ = dir_ / "KORVUINV.DTA";
    std::ofstream out(path_, std::ios::binary);
    std::string record(kRecordLength, ' ');
    for (long n = 1; n <= kRecords; ++n) {
      const std::string key = std::to_string(n);
      record.replace(0, key.size(), key);
      record[kRecordLength - 1] = static_cast<char>(n & 0x7F);
      out.write(record.data(), static_cast<std::streamsize>(record.size()));
    }
    if (!out) throw std::runtime_error("cannot write " + path_.string());
  }

  std::filesystem::path dir_;
  std::filesystem::path path_;
};

void setCounters(benchmark::State& state) {
  state.SetBytesProcessed(state.iterations() * kFileBytes);
  state.counters["records"] = benchmark::Counter(static_cast<double>(state.iterations() * kRecords),
                                                 benchmark::Counter::kIsRate);
}

void BM_RecordFileSequentialScan(benchmark::State& state) {
  const ScanFile& file = ScanFile::get();
  for (auto _ : state) {
    korvu::RecordFile f(file.path(), kRecordLength, korvu::OpenMode::ReadOnly);
    const long count = f.count();
    unsigned sum = 0;
    for (long n = 1; n <= count; ++n) sum += f.read(n)[kRecordLength - 1];
    benchmark::DoNotOptimize(sum);
  }
  setCounters(state);
}
BENCHMARK(BM_RecordFileSequentialScan)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainReadWholeFile(benchmark::State& state) {
  const ScanFile& file = ScanFile::get();
  std::vector<char> buf(64 * 1024);
  for (auto _ : state) {
    const int fd = ::open(file.path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      state.SkipWithError("cannot open the scan file");
      break;
    }
    unsigned sum = 0;
    for (ssize_t n; (n = ::read(fd, buf.data(), buf.size())) > 0;) sum += buf[0];
    ::close(fd);
    benchmark::DoNotOptimize(sum);
  }
  setCounters(state);
}
BENCHMARK(BM_PlainReadWholeFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CatToDevNull(benchmark::State& state) {
  const ScanFile& file = ScanFile::get();
  // The path is our own temporary name (letters, digits, "/-"), so the
  // command line holds nothing from data.
  const std::string command = "cat '" + file.path().string() + "' > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("cat failed");
      break;
    }
  }
  setCounters(state);
}
BENCHMARK(BM_CatToDevNull)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
