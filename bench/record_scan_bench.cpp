// A report's pass over the item file against `cat` of the same file: the
// largest item file (99,998 records of 410 bytes, about 41 MB) read one GET
// per record through RecordFile, alone and with every field of every
// record decoded (INVREC, one record reused as a report keeps it; from a
// copy, and in place as the report programs read), and
// `cat FILE` started with an argument vector (no shell), output to
// /dev/null, as the product starts outside programs.
//
// The three are timed alternately over fifteen rounds from the system's
// file cache; the figures are medians of the rounds and the ratios are
// taken against `cat` of the same run (the goal for scan plus decode: 2x).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/record_file.h"
#include "records/inventory_item.h"

extern char** environ;

namespace {

constexpr long kRecords = 99'998;
constexpr int kRounds = 15;

using Clock = std::chrono::steady_clock;

// A temporary item file of kRecords items with every field written.
class ScanFile {
 public:
  ScanFile() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "korvu-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = tmpl;
    path_ = dir_ / korvu::kInventoryFile;
    korvu::RecordFile out(path_, korvu::INVREC::kLength);
    korvu::INVREC item;
    for (long n = 1; n <= kRecords; ++n) {
      const std::string number = std::to_string(n);
      item.classNumber = "100";
      item.description = "ITEM " + number + " BRASS LAMP";
      item.detail1 = "DETAIL ONE";
      item.detail2 = "DETAIL TWO";
      item.unitIn = "EA";
      item.crossReference = number;
      item.unitOut = "EA";
      item.location = "SHELF " + number;
      item.onHand = static_cast<double>(n % 50);
      item.sold = static_cast<double>(n % 7);
      item.amountSold = n * 1.25;
      item.costOfSales = n * 0.75;
      item.conversion = 1;
      item.status = korvu::kStatusInventory;
      item.unitCost = "10.00";
      item.regularPrice = "25.00";
      out.write(n, item.encode());
    }
  }
  ~ScanFile() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ScanFile(const ScanFile&) = delete;
  ScanFile& operator=(const ScanFile&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path dir_;
  std::filesystem::path path_;
};

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// `cat PATH` with an argument vector, its output to /dev/null.
double timeCat(const std::filesystem::path& path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::string program = "cat";
  std::string file = path.string();
  std::array<char*, 3> argv{program.data(), file.data(), nullptr};
  const auto start = Clock::now();
  pid_t pid = -1;
  const int rc = ::posix_spawnp(&pid, "cat", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (rc != 0 || ::waitpid(pid, &status, 0) != pid || status != 0) {
    throw std::runtime_error("cat failed");
  }
  return secondsSince(start);
}

// One GET per record: the bytes alone, every field of each decoded from a
// copy, or every field decoded where the bytes lie (RecordFile::view, as
// the report programs scan).
enum class Pass { Scan, DecodeCopy, DecodeInPlace };

double timeScan(const std::filesystem::path& path, Pass pass, unsigned& check) {
  const auto start = Clock::now();
  korvu::RecordFile f(path, korvu::INVREC::kLength, korvu::OpenMode::ReadOnly);
  std::array<std::uint8_t, korvu::INVREC::kLength> record;
  korvu::INVREC item;
  const long count = f.count();
  for (long n = 1; n <= count; ++n) {
    switch (pass) {
      case Pass::Scan:
        f.read(n, record);
        check += record[3];
        break;
      case Pass::DecodeCopy:
        f.read(n, record);
        korvu::INVREC::decode(record, item);
        check += static_cast<unsigned>(item.description[5]) + static_cast<unsigned>(item.onHand);
        break;
      case Pass::DecodeInPlace:
        korvu::INVREC::decode(f.view(n), item);
        check += static_cast<unsigned>(item.description[5]) + static_cast<unsigned>(item.onHand);
        break;
    }
  }
  return secondsSince(start);
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main() {
  const ScanFile file;
  std::vector<double> cat, scan, copied, inPlace;
  unsigned check = 0;
  timeCat(file.path());  // the file into the system's cache
  for (int r = 0; r < kRounds; ++r) {
    cat.push_back(timeCat(file.path()));
    scan.push_back(timeScan(file.path(), Pass::Scan, check));
    copied.push_back(timeScan(file.path(), Pass::DecodeCopy, check));
    inPlace.push_back(timeScan(file.path(), Pass::DecodeInPlace, check));
  }
  const double c = median(cat);
  std::printf(
      "%ld records of %zu bytes: cat %.1f ms; scan %.1f ms: %.2fx cat; "
      "scan + decode of every field from a copy %.1f ms: %.2fx cat; "
      "in place %.1f ms: %.2fx cat (goal 2x)%s\n",
      kRecords, korvu::INVREC::kLength, c * 1e3, median(scan) * 1e3, median(scan) / c,
      median(copied) * 1e3, median(copied) / c, median(inPlace) * 1e3, median(inPlace) / c,
      check == 0 ? " (nothing read)" : "");
  return 0;
}
