/*
 * Checks that the employee fields come from their own offsets and that bytes between them survive
 * a round trip, then that an empty input acts as an unwritten record.
 */
#include "records/employee.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvu {
namespace {

TEST(Employee, ReadFieldsAtTheirOffsetsAndTheRestKept) {
  std::vector<std::uint8_t> in(EMPREC::kLength);
  // Filling the gaps with changing letters makes a lost or shifted byte show up in the final
  // comparison.
  for (std::size_t i = 0; i < in.size(); ++i) in[i] = static_cast<std::uint8_t>('A' + i % 26);
  auto put = [&](std::size_t at, const std::string& t) {
    std::copy(t.begin(), t.end(), in.begin() + static_cast<long>(at));
  };
  put(0, "JOHN SMITH" + std::string(20, ' '));
  // One number is right-aligned and another below left-aligned; both must convert.
  put(165, " 7");
  put(203, "15");
  put(205, "5 ");
  const EMPREC e = EMPREC::decode(in);
  EXPECT_EQ(e.name, "JOHN SMITH" + std::string(20, ' '));
  EXPECT_EQ(e.salesPersonNumber(), 7);
  EXPECT_EQ(e.class1(), 15);
  EXPECT_EQ(e.class2(), 5);
  EXPECT_EQ(e.encode(), in);
}

TEST(Employee, UnwrittenRecordIsNoSalesPerson) {
  const EMPREC e = EMPREC::decode(std::vector<std::uint8_t>{});
  EXPECT_EQ(e.salesPersonNumber(), 0);
  EXPECT_EQ(e.class1(), 0);
  EXPECT_EQ(e.encode().size(), EMPREC::kLength);
}

}  // namespace
}  // namespace korvu
