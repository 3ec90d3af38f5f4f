/*
 * Feeds scripted keys to the account range entry and checks the range returned and the cells left
 * on the screen. RangeRun queues the whole script, then makes the call; a script that runs out
 * while the entry still waits ends in InputEnded, which the run records in inputEnded. That flag
 * tells an entry still open from one closed by Enter or Esc.
 */
#include "labels/account_range.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/frame_fixture_test.h"
#include "frame/message_texts.h"
#include "platform/keys.h"

namespace korvu::testing {
namespace {

constexpr long kCount = 12;

struct RangeRun : FrameRun {
  std::optional<AccountRange> range;
  bool inputEnded = false;

  void run(const std::vector<int>& keys) {
    for (int k : keys) tp.keys.key(k);
    try {
      range = accountRangeEntry(*frame, kCount);
    } catch (const InputEnded&) {
      inputEnded = true;
    }
  }
  // Rows and columns count from 1 and substr from 0: columns 47 to 51 are offset 46, length 5.
  std::string span(int r, int first, int last) {
    return row(r).substr(static_cast<std::size_t>(first - 1),
                         static_cast<std::size_t>(last - first + 1));
  }
  // Columns 2 to 51 are 50 cells, the width message(int) pads its text to.
  std::string message() { return span(25, 2, 51); }
};

std::vector<int> typed(const std::string& t) {
  // Each character becomes a key code as it is, so a tab character is the Tab key and a carriage
  // return is Enter.
  return {t.begin(), t.end()};
}
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A number right-aligned in the five columns.
std::string five(long n) {
  // Holds for up to five digits; a longer number would make the unsigned 5 - t.size() wrap to a
  // huge count.
  std::string t = std::to_string(n);
  return std::string(5 - t.size(), ' ') + t;
}

std::string message(int n) {
  std::string t(messageText(n));
  t.resize(50, ' ');
  return t;
}

TEST(AccountRange, TheRowsAsTheyOpen) {
  RangeRun run;
  // With no keys the first wait ends the run, so the rows stand as first drawn.
  run.run({});
  ASSERT_TRUE(run.inputEnded);
  EXPECT_EQ(run.span(21, 28, 53), "  Enter Start # \x10         ");
  EXPECT_EQ(run.span(22, 28, 53), "  Enter End   #           ");
  EXPECT_EQ(run.span(21, 44, 44), "\x10");
  EXPECT_EQ(run.span(22, 44, 44), " ");
  EXPECT_EQ(run.tp.shown().cell(0, 21, 30).attr, attrOf(run.context.screenColor(), 0));
  ASSERT_FALSE(run.tones().empty());
  EXPECT_EQ(run.tones()[0].hz, 2000);
}

TEST(AccountRange, AcceptedRanges) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    long start, end;
  };
  // In 4 Tab Tab Tab Enter, the second Tab leaves the blank end, which becomes 12, and the third
  // leaves the start again with its 4 unchanged.
  const std::vector<Case> cases = {
      {"start and end typed", typed("3\t7\r"), 3, 7},
      {"a start of 0 becomes 1", typed("0\t5\r"), 1, 5},
      {"an end above the count becomes the count", typed("2\t99\r"), 2, kCount},
      {"Tab on a blank end gives the count", typed("4\t\t\t\r"), 4, kCount},
      {"Up and Down move between the fields too",
       typed("1") + std::vector<int>{key::kDown} + typed("6") + std::vector<int>{key::kUp} +
           typed("5\r"),
       5, 6},
      {"Backspace takes the last digit back",
       typed("34") + std::vector<int>{key::kBackspace} + typed("\t8\r"), 3, 8},
      {"a digit at the first column blanks the field",
       typed("9\t10") + std::vector<int>{key::kShiftTab} + typed("2\r"), 2, 10},
      {"Ins does nothing", std::vector<int>{key::kIns} + typed("1\t1\r"), 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RangeRun run;
    run.run(c.keys);
    ASSERT_FALSE(run.inputEnded) << run.tp.dump();
    ASSERT_TRUE(run.range.has_value());
    EXPECT_EQ(run.range->start, c.start);
    EXPECT_EQ(run.range->end, c.end);
    // accept() rewrites both fields, so the rows show the corrected numbers, right-aligned: an end
    // typed as 99 shows as 12.
    EXPECT_EQ(run.span(21, 47, 51), five(c.start));
    EXPECT_EQ(run.span(22, 47, 51), five(c.end));
  }
}

TEST(AccountRange, AnEndBelowTheStartIsRefused) {
  RangeRun run;
  run.run(typed("8\t3\r"));
  // A refusal does not return, so the keys run out with the entry still waiting.
  ASSERT_TRUE(run.inputEnded);
  EXPECT_EQ(run.message(), message(15));
  EXPECT_EQ(run.span(22, 47, 51), "     ");
  EXPECT_EQ(run.span(22, 44, 44), "\x10");
  EXPECT_EQ(run.span(21, 44, 44), " ");
  // The entry goes on in the end field.
  RangeRun again;
  again.run(typed("8\t3\r9\r"));
  ASSERT_TRUE(again.range.has_value());
  EXPECT_EQ(again.range->start, 8);
  EXPECT_EQ(again.range->end, 9);
}

TEST(AccountRange, RefusedKeysShowTheirMessages) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int msg;
  };
  const std::vector<Case> cases = {
      {"a letter", typed("x"), 4},
      {"a sixth digit", typed("123456"), 2},
      {"Backspace at the first column", std::vector<int>{key::kBackspace}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RangeRun run;
    run.run(c.keys);
    ASSERT_TRUE(run.inputEnded);
    EXPECT_EQ(run.message(), message(c.msg));
  }
  // The next key clears the message line.
  RangeRun run;
  run.run(typed("x1"));
  EXPECT_EQ(run.message(), std::string(50, ' '));
  // Left-aligned, because a number is only moved to the right when its field is left or accepted.
  EXPECT_EQ(run.span(21, 47, 51), "1    ");
}

TEST(AccountRange, EscBlanksTheRowsAndGivesNothing) {
  RangeRun run;
  run.run(typed("3") + std::vector<int>{key::kEsc});
  ASSERT_FALSE(run.inputEnded);
  EXPECT_FALSE(run.range.has_value());
  EXPECT_EQ(run.span(21, 28, 63), std::string(36, ' '));
  EXPECT_EQ(run.span(22, 28, 63), std::string(36, ' '));
}

}  // namespace
}  // namespace korvu::testing
