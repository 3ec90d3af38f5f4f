#include "disbursements/test_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvu {
namespace {

// Where the stub's room goes: 23 lines of one blank (twice with the laser
// option) before the page for the top, after it for the bottom, none when
// no stub is printed.
TEST(TestPage, TheStubsRoomFollowsTheChoice) {
  struct Case {
    const char* name;
    StubChoice choice;
    bool laser;
    std::size_t blanksBefore, blanksAfter;
  };
  const Case cases[] = {
      {"top", StubChoice::Top, false, 23, 0},
      {"top, laser", StubChoice::Top, true, 46, 0},
      {"bottom", StubChoice::Bottom, false, 0, 23},
      {"bottom, laser", StubChoice::Bottom, true, 0, 46},
      {"none", StubChoice::None, false, 0, 0},
      {"none, laser", StubChoice::None, true, 0, 0},
  };
  for (const Case& c : cases) {
    CheckLayout layout{};
    layout[0] = {1, 3};  // A on the page's first line
    if (c.laser) layout[kLaserStubs - 1] = kOptionOn;
    const std::vector<std::string> out = testPrint(layout, c.choice);
    ASSERT_EQ(out.size(), c.blanksBefore + 23 + c.blanksAfter) << c.name;
    for (std::size_t i = 0; i < c.blanksBefore; ++i) EXPECT_EQ(out[i], " ") << c.name;
    EXPECT_EQ(out[c.blanksBefore], "  #######" + std::string(70, ' ')) << c.name;
    EXPECT_EQ(out[c.blanksBefore + 22], "") << c.name;
    for (std::size_t i = 0; i < c.blanksAfter; ++i) {
      EXPECT_EQ(out[c.blanksBefore + 23 + i], " ") << c.name;
    }
  }
}

// Samples are cut so that column + length does not pass 80; positions
// past the 21 lines or column 79 print nothing, the options no sample.
TEST(TestPage, SamplesAreCutAtTheRightEdge) {
  CheckLayout layout{};
  layout[5] = {2, 70};     // F: 30 characters, 10 printed
  layout[1] = {22, 5};     // B beyond the 21 lines
  layout[14] = kOptionOn;  // O: the stub on top, no sample
  const std::vector<std::string> page = testPage(layout);
  ASSERT_EQ(page.size(), 23u);
  EXPECT_EQ(page[0], std::string(79, ' '));
  EXPECT_EQ(page[1], std::string(69, ' ') + "\x11\xC4\xC4 PAYEE ");
  EXPECT_EQ(page[21], "");
}

}  // namespace
}  // namespace korvu
