// Shared by the customer editor's tests: a fresh data directory, the
// editor run in-process on it, and readers of its files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "customers/customer_editor.h"
#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "platform/record_file.h"
#include "records/customer.h"
#include "records/customer_settings.h"
#include "testing/data_dir.h"
#include "testing/keys_with_actions.h"
#include "testing/line_diff.h"
#include "testing/test_platform.h"

namespace korvu::testing {

// Also cuts: text longer than the width loses its end, so a field always gets exactly its record
// width.
inline std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A customer as the editor leaves one, with some activity.
inline CUSREC sampleCustomer(const std::string& name) {
  // Decoding a record of blanks first leaves blanks, not nulls, in whatever is not set below.
  CUSREC c = CUSREC::decode(std::vector<std::uint8_t>(CUSREC::kLength, ' '));
  c.name = padded(name, 30);
  c.street = padded("12 OAK ST", 30);
  c.city = padded("SPRINGFIELD", 30);
  c.telephone = padded("(555) 123-4567", 30);
  c.comments1 = padded("GOOD CUSTOMER", 30);
  // 27 characters, more than the 20 that can be typed on this row, so the sample also carries text
  // in the part the form does not let the operator type.
  c.comments2 = padded("PAYS CASH, LIKES OAK TABLES", 30);
  c.firstActivity = "01-02-1990";
  c.lastActivity = "12-20-1990";
  c.lastInvoice = padded("417", 10);
  c.lastInvoiceAmount = padded("125.5", 10);
  c.totalVolume = padded("1250", 10);
  c.totalBalance = padded("310.25", 10);
  c.creditLimit = padded("500", 10);
  for (std::size_t k = 0; k < c.query.size(); ++k)
    c.query[k] = padded("Q" + std::to_string(k + 1), 20);
  return c;
}

// One editor run on its own data directory. The members are built in the order declared and each
// leans on those above it: tp on dir's path, keys on tp, platform on both, so the order must stay.
// Files and keys are prepared first, then run() is called, and the screen and files are read
// afterwards.
struct EditorRun {
  DataDir dir;
  TestPlatform tp{dir.path()};
  KeysWithActions keys{tp.keys};
  Platform platform{keys,      tp.clock, tp.sound, tp.display, tp.chainer, tp.platform.devices,
                    dir.path()};
  Context context = [] {
    Context c = contextFrom(1);
    c.netflag = 1;
    c.stattext = "READY";
    return c;
  }();

  std::filesystem::path file(std::string_view name) const { return dir.path() / name; }
  ScriptedKeys& script() { return tp.keys; }
  // Comes back when the scripted keys run out (inputEnded) or when the editor passes control to
  // another program (passed).
  RunOutcome run() { return runInProcess(platform, context, runCustomerEditor); }

  // Writes customer n (and a no-discount record) straight into the files.
  void putCustomer(long n, const CUSREC& c, const VDFREC& vdf = noVolumeDiscount()) {
    // Writing record n makes the file at least n records long, so a single call with 3 gives the
    // editor a customer count of 3. Both files are closed again on return.
    RecordFile f(file(kCustomerFile), CUSREC::kLength);
    f.write(n, c.encode());
    RecordFile v(file(kVolumeDiscountFile), VDFREC::kLength);
    v.write(n, vdf.encode());
  }
  std::vector<std::uint8_t> customerBytes(long n) const {
    // Opened read-only, so that looking at the result cannot alter it.
    RecordFile f(file(kCustomerFile), CUSREC::kLength, OpenMode::ReadOnly);
    return f.read(n);
  }
  CUSREC customer(long n) const { return CUSREC::decode(customerBytes(n)); }
  long customerCount() const {
    RecordFile f(file(kCustomerFile), CUSREC::kLength, OpenMode::ReadOnly);
    return f.count();
  }
  VDFREC discount(long n) const {
    RecordFile f(file(kVolumeDiscountFile), VDFREC::kLength, OpenMode::ReadOnly);
    return VDFREC::decode(f.read(n));
  }
  CFCREC finance(long n) const {
    RecordFile f(file(kFinanceChargeFile), CFCREC::kLength, OpenMode::ReadOnly);
    return CFCREC::decode(f.read(n));
  }
  long financeCount() const {
    RecordFile f(file(kFinanceChargeFile), CFCREC::kLength, OpenMode::ReadOnly);
    return f.count();
  }

  std::string row(int r) const { return screenRow(platform.screen, r); }
  std::string span(int r, int first, int last) const {
    // Columns count from 1 and both ends are included: span(7, 19, 21) takes three characters from
    // offset 18.
    return row(r).substr(static_cast<std::size_t>(first - 1),
                         static_cast<std::size_t>(last - first + 1));
  }
  std::string dump() const { return screenDump(platform.screen); }
  std::string message() const {
    // The message line without its trailing blanks; an empty string means that the last key left
    // no message.
    std::string m = span(25, 2, 51);
    while (!m.empty() && m.back() == ' ') m.pop_back();
    return m;
  }
};

}  // namespace korvu::testing
