/*
 * Feeds operator file text to the parser and checks which lines are kept, which are noted as
 * errors, and that a formatted operator parses back.
 */
#include "frame/operators.h"

#include <gtest/gtest.h>

namespace korvu {
namespace {

TEST(Operators, ParsesLinesAndSkipsBadOnes) {
  const std::string text =
      "# comment\r\n"
      "mary 02 50 Mary Jones\r\n"
      "\n"
      "bob 3 50 Two digits needed\n"
      "ann 04 5x Level must be digits\n"
      "joe 05 9\n"
      "  lee   06   99   Lee  Smith  \n";
  std::vector<std::string> errors;
  const auto ops = parseOperators(text, &errors);
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].login, "mary");
  EXPECT_EQ(ops[0].number, "02");
  EXPECT_EQ(ops[0].level, "50");
  EXPECT_EQ(ops[0].name, "Mary Jones");
  // "joe 05 9" is valid: the level may have one digit and the name may be missing.
  EXPECT_EQ(ops[1].login, "joe");
  EXPECT_EQ(ops[1].name, "");
  EXPECT_EQ(ops[2].login, "lee");
  EXPECT_EQ(ops[2].name, "Lee  Smith  ");
  // The lines of bob and ann; the comment and the blank line are skipped without a note.
  EXPECT_EQ(errors.size(), 2u);
}

TEST(Operators, FormatParsesBack) {
  const Operator op{"mary", "02", "50", "Mary Jones"};
  const auto ops = parseOperators(formatOperator(op));
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].login, op.login);
  EXPECT_EQ(ops[0].name, op.name);
}

}  // namespace
}  // namespace korvu
