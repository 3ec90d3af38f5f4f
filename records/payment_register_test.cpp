/*
 * Checks that a payment record survives decoding and encoding, and that type numbers below, inside
 * and above the named range give the right text.
 */
#include "records/payment_register.h"

#include <gtest/gtest.h>

#include "testing/test_helpers.h"

namespace korvu {
namespace {

TEST(PaymentRegisterRecord, TypeAndReferenceAtTheirOffsets) {
  std::vector<std::uint8_t> rec(ARPREC::kLength, 'x');
  // A one-digit type has a blank in front, which VAL skips.
  testing::put(rec, 25, " 7");
  testing::put(rec, 27, "4111-22 333");
  const ARPREC r = ARPREC::decode(rec);
  EXPECT_EQ(r.typeNumber(), 7);
  EXPECT_EQ(r.reference, "4111-22 333");
  EXPECT_EQ(r.encode(), rec);  // the fields not read come back as they were
}

TEST(PaymentRegisterRecord, TypeNames) {
  EXPECT_EQ(paymentTypeName(1), "CASH  ");
  EXPECT_EQ(paymentTypeName(7), "VISA  ");
  EXPECT_EQ(paymentTypeName(9), "CREDIT");
  EXPECT_EQ(paymentTypeName(0), "");
  EXPECT_EQ(paymentTypeName(12), "PMT012");
}

}  // namespace
}  // namespace korvu
