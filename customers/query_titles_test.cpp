// The query field titles editor (F4 on the customer form).
#include "customers/query_titles.h"

#include <gtest/gtest.h>

#include <string>

#include "customers/customer_editor_test_support.h"
#include "platform/keys.h"

namespace korvu::testing {
namespace {

// Opens the file afresh, so the tests check what was stored and not what the screen shows.
std::string storedTitle(const EditorRun& run, int k) {
  RecordFile f(run.file(kQueryTitleFile), QFDREC::kLength, OpenMode::ReadOnly);
  return QFDREC::decode(f.read(k)).title;
}

// No title is typed here, so the stored titles are the defaults, written on opening and again by
// the save on Esc.
TEST(QueryTitles, F4OnAnEmptyFileWritesTheDefaults) {
  EditorRun run;
  run.script().key(key::kF4).key(key::kEsc);
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  RecordFile f(run.file(kQueryTitleFile), QFDREC::kLength, OpenMode::ReadOnly);
  ASSERT_EQ(f.count(), 8);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(storedTitle(run, k), defaultQueryTitle(k));
}

TEST(QueryTitles, EditingSavesAndTheFormShowsTheNewTitles) {
  EditorRun run;
  // Title 3 renamed ("*" refused), title 2 blanked; Enter leaves.
  run.script().key(key::kF4).key(key::kDown).key(key::kEnter).key(key::kCtrlEnd).key(key::kUp);
  // The Up before this ended the edit of title 2 and selected title 1, so two Downs reach title 3.
  // Its first letter wipes the old title.
  run.script().key(key::kDown).key(key::kDown).key(key::kEnter).type("Birth*day").key(key::kEnter);
  ASSERT_TRUE(run.run().inputEnded) << run.dump();
  EXPECT_EQ(storedTitle(run, 2), "Query Field #2");
  EXPECT_EQ(storedTitle(run, 3), "Birthday      ");
  EXPECT_EQ(storedTitle(run, 1), "Query Field #1");
  // Title 3 is on row 15 + 3 = 18; 14 title columns from column 4 put the colon in column 18.
  EXPECT_EQ(run.span(18, 4, 18), "Birthday      :");
  EXPECT_EQ(run.span(9, 45, 50), std::string(6, ' '));  // the box is gone
}

// No key leaves the editor, so the box is still up when the cells are checked.
TEST(QueryTitles, TheBox) {
  EditorRun run;
  run.script().key(key::kF4);
  std::string screen;
  run.keys.at(0, [&] { screen = run.dump(); });
  ASSERT_TRUE(run.run().inputEnded) << screen;
  EXPECT_EQ(run.span(7, 45, 73), "   Customer Query Definition ");
  EXPECT_EQ(run.span(10, 45, 72), "  QUERY #1:   Query Field #1");
  EXPECT_EQ(run.span(17, 45, 72), "  QUERY #8:   Query Field #8");
  EXPECT_EQ(run.platform.screen.attrAt(10, 47), attrOf(15, 0));
  EXPECT_EQ(run.platform.screen.attrAt(11, 47), attrOf(0, 7));
}

}  // namespace
}  // namespace korvu::testing
