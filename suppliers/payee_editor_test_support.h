// Shared by the payee editor tests: a fresh data directory, the editor run
// in-process on it, keys that can run another station's work between them,
// and readers of the files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "frame/text_functions.h"
#include "name-index/account_index.h"
#include "platform/record_file.h"
#include "records/chart.h"
#include "records/payables.h"
#include "records/supplier.h"
#include "suppliers/payee_editor.h"
#include "testing/data_dir.h"
#include "testing/keys_with_actions.h"
#include "testing/test_platform.h"

namespace korvu::testing {

// Keys between which another station works.
using StationKeys = KeysWithActions;

// Fills up to the field width with blanks, and cuts a longer text to it.
inline std::string padded(std::string text, std::size_t width = 30) {
  text.resize(width, ' ');
  return text;
}

// Decoding no bytes gives a record of blank fields, so a test sets only what it needs. Volume and
// balance start out equal, which shows later which of the two a save or posting has changed.
inline SUPREC payee(const std::string& name, const std::string& balance = "") {
  SUPREC r = SUPREC::decode({});
  r.name = padded(name);
  r.firstActivity = "01-02-1991";
  r.volume = balance;
  r.balanceDue = balance;
  return r;
}

// One station with its directory, devices and context. The order of the members matters: the
// platform refers to the keys and to the test devices, and these need the directory's path, so
// each must be built before its user.
struct EditorRun {
  // Set-up mode is made by placing KORVU056 in slot 2 of the program stack, one level deeper than
  // in a normal run.
  explicit EditorRun(bool vendor, bool setUp = false) : vendor(vendor) {
    context = contextFrom(setUp ? 2 : 1);
    if (setUp) context.prgstack[2] = "KORVU056";
    context.netflag = 1;
  }

  bool vendor;
  DataDir dir;
  TestPlatform tp{dir.path()};
  // Wraps the scripted keys: tests fill tp.keys through script(), while the editor reads through
  // this wrapper, which runs the actions in between.
  StationKeys keys{tp.keys};
  Platform platform{keys,      tp.clock, tp.sound, tp.display, tp.chainer, tp.platform.devices,
                    dir.path()};
  Context context;

  std::filesystem::path file(std::string_view name) const { return dir.path() / name; }
  const char* masterName() const { return vendor ? kVendorFile : kConsignorFile; }
  int messageRow() const { return vendor ? 25 : 24; }

  // Writes the master record alone, with no index key, head or expense record; a test that needs
  // those must write them or save through the editor.
  void putAccount(long n, const SUPREC& a) {
    RecordFile f(file(masterName()), SUPREC::kLength);
    f.write(n, a.encode());
  }
  SUPREC account(long n) const {
    RecordFile f(file(masterName()), SUPREC::kLength, OpenMode::ReadOnly);
    return SUPREC::decode(f.read(n));
  }
  // A file that does not exist counts as 0 records, so a test can check that nothing was posted.
  // An incomplete record at the end is not counted.
  long count(const char* name, std::size_t length) const {
    if (!std::filesystem::exists(file(name))) return 0;
    return static_cast<long>(std::filesystem::file_size(file(name)) / length);
  }
  std::vector<std::uint8_t> record(const char* name, std::size_t length, long n) const {
    RecordFile f(file(name), length, OpenMode::ReadOnly);
    return f.read(n);
  }
  void putChart(long account, const std::string& name) {
    RecordFile f(file(kChartFile), COAREC::kLength);
    COAREC c;
    c.name = name;
    // Ten account numbers share a record, starting with 1000 to 1009 in record 1; 1200 gives 120 -
    // 99 = 21.
    f.write(account / 10 - 99, c.encode());
  }
  // The index entry of (type, key) found, -1 when the key is not there.
  long indexed(int type, const std::string& key) {
    RecordFile messages(file("KORVUMES.DTA"), 50);
    AccountIndex index(dir.path(), messages, false);
    index.open();
    const IndexResult r = index.find(type, key, 0);
    // A result counts only if both key and type are the ones asked for, so a neighbouring entry is
    // not taken for a match.
    return r.found() && r.key == key && r.keyType == type ? r.record : -1;
  }

  ScriptedKeys& script() { return tp.keys; }
  RunOutcome run() {
    return runInProcess(platform, context, vendor ? runVendorEditor : runConsignorEditor);
  }

  std::string row(int r) const { return screenRow(platform.screen, r); }
  // Columns count from 1 and both ends are included: span(8, 19, 32) is 14 characters from offset
  // 18.
  std::string span(int r, int first, int last) const {
    return row(r).substr(static_cast<std::size_t>(first - 1),
                         static_cast<std::size_t>(last - first + 1));
  }
  std::string dump() const { return screenDump(platform.screen); }
  std::string message() const { return FNRTRIM(span(messageRow(), 2, 59)); }
};

}  // namespace korvu::testing
