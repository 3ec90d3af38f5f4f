/*
 * Checks that account records pass through decode and encode without losing a byte, and that
 * appends number accounts by count under lock 100. The codec tests work on bytes in memory, while
 * the append tests use record files in a temporary folder.
 */
#include "records/supplier.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/record_file.h"
#include "platform/run_error.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes fixture() {
  std::string s;
  s += "ACME SUPPLY CO.               ";
  s += "12 MAIN ST                    ";
  s += "SPRINGFIELD IL 62701          ";
  s += "(217) 555-0100                ";
  s += "NET 30                        ";
  s += std::string(30, '\0');  // never written
  s += "01-02-1991";
  s += "03-04-1991";
  s += "INV-77    ";
  s += "    125.50";
  s += "   1200.00";
  s += "     75.25";
  return Bytes(s.begin(), s.end());
}

TEST(Supplier, DecodesTwelveFieldsAndEncodesTheSameBytes) {
  const Bytes in = fixture();
  ASSERT_EQ(in.size(), SUPREC::kLength);
  const SUPREC r = SUPREC::decode(in);
  EXPECT_EQ(r.name, "ACME SUPPLY CO.               ");
  EXPECT_EQ(r.telephone, "(217) 555-0100                ");
  // The NUL bytes of the unwritten field read as spaces, yet the encode below must give the NULs
  // back.
  EXPECT_EQ(r.comment2, std::string(30, ' '));
  EXPECT_EQ(r.firstActivity, "01-02-1991");
  EXPECT_EQ(r.lastInvoice, "INV-77    ");
  EXPECT_EQ(r.balanceDue, "     75.25");
  EXPECT_EQ(r.encode(), in);

  SUPREC changed = r;
  // One character for a ten-byte field has to come out padded, and the 230 bytes before it must
  // stay as they were.
  changed.balanceDue = "0";
  const Bytes out = changed.encode();
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 230), Bytes(in.begin(), in.begin() + 230));
  EXPECT_EQ(std::string(out.begin() + 230, out.end()), "0         ");
}

TEST(Supplier, RandomBytesDecodeAndEncodeUnchanged) {
  // The fixed seed makes a failing round repeatable.
  std::mt19937 rng(240);
  for (int round = 0; round < 500; ++round) {
    Bytes in(SUPREC::kLength);
    for (auto& b : in) b = static_cast<std::uint8_t>(rng());
    ASSERT_EQ(SUPREC::decode(in).encode(), in);
  }
}

class SupplierAppend : public ::testing::Test {
 protected:
  // Declared before the files, so it is there when they open and is destroyed after them.
  testing::TempDir dir;
  RecordFile vendors{dir / "KORVUVEN.DTA", SUPREC::kLength};
  RecordFile messages{dir / "KORVUMES.DTA", 50};
};

TEST_F(SupplierAppend, AppendsAtCountPlusOne) {
  SUPREC a;
  a.name = "FIRST";
  SUPREC b;
  b.name = "SECOND";
  EXPECT_EQ(appendSupplier(vendors, messages, true, a), 1);
  EXPECT_EQ(appendSupplier(vendors, messages, true, b), 2);
  EXPECT_EQ(vendors.count(), 2);
  EXPECT_EQ(SUPREC::decode(vendors.read(2)).name, "SECOND" + std::string(24, ' '));
  EXPECT_FALSE(messages.holds(100));  // released after the append
}

TEST_F(SupplierAppend, HeldLockStopsTheAppendBeforeAnythingIsWritten) {
  // A second handle on the same message file plays the other station; its lock must conflict
  // although both live in one process.
  RecordFile otherStation(dir / "KORVUMES.DTA", 50);
  otherStation.lock(100);
  SUPREC a;
  a.name = "WAITING";
  try {
    appendSupplier(vendors, messages, true, a);
    FAIL() << "append went ahead under another station's lock";
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), rterr::kPermissionDenied);
  }
  // The refused append must leave no record behind, so the next one still gets number 1.
  // otherStation holds lock 100 to the end, so that append succeeds only if it does not ask for
  // the lock.
  EXPECT_EQ(vendors.count(), 0);
  // Without a network no lock is taken.
  EXPECT_EQ(appendSupplier(vendors, messages, false, a), 1);
}

}  // namespace
}  // namespace korvu
