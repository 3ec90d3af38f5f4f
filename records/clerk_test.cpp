/*
 * Decodes one full clerk record and checks that encoding it gives back the same bytes, then that a
 * new name changes nothing beyond its own field.
 */
#include "records/clerk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvu {
namespace {

TEST(Clerk, NameIsReadAndTheOtherFieldsKept) {
  std::string s = "MARY JONES" + std::string(20, ' ') + "001" + "ABC" + "XYZ" + "1234" + "99" +
                  std::string("\x01\x02\x03\x04\x05", 5);
  const std::vector<std::uint8_t> in(s.begin(), s.end());
  ASSERT_EQ(in.size(), CLKREC::kLength);
  CLKREC r = CLKREC::decode(in);
  EXPECT_EQ(r.name, "MARY JONES" + std::string(20, ' '));
  EXPECT_EQ(r.encode(), in);
  // The shorter name must be padded with blanks, leaving no letters of the old one.
  r.name = "ANN";
  const auto out = r.encode();
  EXPECT_EQ(std::string(out.begin(), out.begin() + 30), "ANN" + std::string(27, ' '));
  EXPECT_EQ(std::vector<std::uint8_t>(out.begin() + 30, out.end()),
            std::vector<std::uint8_t>(in.begin() + 30, in.end()));
}

}  // namespace
}  // namespace korvu
