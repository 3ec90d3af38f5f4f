// Shared by the selection box's tests: a fresh data directory, a program
// frame that opens the box over a caller's screen, and readers of the
// chart and the vendor and consignor files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "account-select/account_menu.h"
#include "frame/frame.h"
#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "frame/program_traits.h"
#include "platform/record_file.h"
#include "records/chart.h"
#include "records/supplier.h"
#include "testing/data_dir.h"
#include "testing/keys_with_actions.h"
#include "testing/test_platform.h"

namespace korvu::testing {

struct BoxRun {
  DataDir dir;
  TestPlatform tp{dir.path()};
  KeysWithActions keys{tp.keys};
  Platform platform{keys,      tp.clock, tp.sound, tp.display, tp.chainer, tp.platform.devices,
                    dir.path()};
  Context context = [] {
    Context c = contextFrom(1);
    c.netflag = 1;
    return c;
  }();
  std::optional<AccountMenuResult> result;
  std::vector<std::string> before;  // the caller's rows 1 to 25 as the box opened

  std::filesystem::path file(std::string_view name) const { return dir.path() / name; }
  ScriptedKeys& script() { return tp.keys; }

  // Opens the box from a caller (the cash receipts journal's frame) whose
  // screen shows a letter pattern, the entry field at row 12, column 40.
  RunOutcome run(AccountMenuCall call) {
    return runInProcess(platform, context, [&](Platform& p, Context& c) {
      runProgram(p, c, programTraits(47), [&](Frame& frame) {
        Screen& s = p.screen;
        s.color(7, 0);
        for (int r = 1; r <= Screen::kRows; ++r) {
          s.printAt(r, 1, std::string(80, static_cast<char>('A' + r - 1)));
        }
        for (int r = 1; r <= Screen::kRows; ++r) before.push_back(s.span(r, 1, Screen::kCols));
        DayWatch watch(p.clock.now());
        result = ACCTMENU(frame, watch, call);
      });
    });
  }

  void putName(long record, const std::string& name) {
    RecordFile f(file(kChartFile), COAREC::kLength);
    f.write(record, COAREC{name}.encode());
  }
  std::string chartName(long record) const {
    RecordFile f(file(kChartFile), COAREC::kLength, OpenMode::ReadOnly);
    return COAREC::decode(f.read(record)).name;
  }
  // Vendors (or consignors) 1 to n named "VENDOR 1" ...
  void putSuppliers(const char* fileName, int n) {
    RecordFile f(file(fileName), SUPREC::kLength);
    for (int i = 1; i <= n; ++i) {
      SUPREC a;
      a.name = std::string(fileName == std::string(kVendorFile) ? "vendor " : "consignor ") +
               std::to_string(i);
      f.write(i, a.encode());
    }
  }
  long supplierCount(const char* fileName) const {
    RecordFile f(file(fileName), SUPREC::kLength, OpenMode::ReadOnly);
    return f.count();
  }
  std::vector<std::uint8_t> supplierBytes(const char* fileName, long n) const {
    RecordFile f(file(fileName), SUPREC::kLength, OpenMode::ReadOnly);
    return f.read(n);
  }

  std::string row(int r) const {
    const Screen& s = platform.screen;
    return s.span(r, 1, Screen::kCols);
  }
  std::string span(int r, int first, int last) const {
    return row(r).substr(static_cast<std::size_t>(first - 1),
                         static_cast<std::size_t>(last - first + 1));
  }
  // The line text of list row r (columns 28 to 52).
  std::string line(int r) const { return span(r, 28, 52); }
  std::string dump() const {
    std::string out;
    for (int r = 1; r <= Screen::kRows; ++r) out += row(r) + "\n";
    return out;
  }
};

}  // namespace korvu::testing
