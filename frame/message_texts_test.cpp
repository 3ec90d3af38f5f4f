#include "frame/message_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace korvu {
namespace {

constexpr std::size_t kRecordWidth = 50;  // one message-file record

TEST(MessageTexts, EveryNumberHasARecordSizedPrintableText) {
  for (int n = 1; n <= kMessageCount; ++n) {
    SCOPED_TRACE("message " + std::to_string(n));
    const std::string_view text = messageText(n);
    EXPECT_FALSE(text.empty());
    EXPECT_LE(text.size(), kRecordWidth);
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      EXPECT_TRUE(byte >= 32 && byte != 127) << "control byte " << int{byte};
    }
    EXPECT_NE(text.back(), ' ') << "the record's blank fill comes from the file";
  }
}

TEST(MessageTexts, EachTextCarriesItsOwnNumber) {
  // A row moved out of place in the table shows up here.
  for (int n = 1; n <= kMessageCount; ++n) {
    const std::string prefix = "SYS" + std::to_string(100 + n) + ":";
    EXPECT_EQ(messageText(n).substr(0, prefix.size()), prefix) << "message " << n;
  }
}

TEST(MessageTexts, NumbersOutsideTheTableHaveNoText) {
  for (const int n : {-1, 0, kMessageCount + 1, 96, 100, 200}) {
    EXPECT_TRUE(messageText(n).empty()) << "message " << n;
  }
}

// The error trap shows 30 to 38 and waits for a key: it retries after 33,
// 34, 36 and 38 (Esc goes back only after 33) and ends the program after
// 30, 31, 32 and 37. The level check of a program start shows 50.
TEST(MessageTexts, ErrorTrapAndLevelCheckTextsSayWhatHappened) {
  struct Case {
    int number;
    std::string_view says;
    bool retries;
  };
  const Case cases[] = {
      {30, "I/O Error", false},          {31, "Disk Full", false},
      {32, "Device Unavailable", false}, {33, "Device Not Ready", true},
      {34, "Disk Not Ready", true},      {36, "Out of Paper", true},
      {37, "Access Error", false},       {38, "Record Locked", true},
      {50, "Level Too Low", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("message " + std::to_string(c.number));
    const std::string_view text = messageText(c.number);
    EXPECT_NE(text.find(c.says), std::string_view::npos) << text;
    const bool saysRetry = text.find("etry") != std::string_view::npos;
    EXPECT_EQ(saysRetry, c.retries) << text;
  }
  EXPECT_NE(messageText(33).find("Esc"), std::string_view::npos);
  for (const int n : {30, 31, 32, 34, 36, 37, 38}) {
    EXPECT_EQ(messageText(n).find("Esc"), std::string_view::npos) << "message " << n;
  }
}

// Texts that the programs also show themselves in the same situations.
TEST(MessageTexts, TextsSharedWithTheProgramsAreExact) {
  EXPECT_EQ(messageText(3), "SYS103:Invalid Operator Response");
  EXPECT_EQ(messageText(6), "SYS106:Is data correct ?  [ Y / N ]");
  EXPECT_EQ(messageText(41), "SYS141:Sending Data to Printer ... Stand by");
  EXPECT_EQ(messageText(42), "SYS142:Transaction complete.");
}

}  // namespace
}  // namespace korvu
