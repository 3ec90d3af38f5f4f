#include "suppliers/payee_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "suppliers/payee_editor_test_support.h"

namespace korvu {
namespace {

using testing::EditorRun;
using testing::padded;
using testing::payee;

void twelveConsignors(EditorRun& run) {
  for (long n = 1; n <= 12; ++n) run.putAccount(n, payee("CONSIGNOR " + std::to_string(n)));
  RecordFile heads(run.file(kConsignorHeadFile), PHHEAD::kLength);
  for (long n = 1; n <= 12; ++n) heads.write(n, PHHEAD{static_cast<float>(n), 0}.encode());
}

TEST(PayeeEditor, NewConsignorGetsTheNextNumberItsKeysAndItsHead) {
  EditorRun run(false);
  twelveConsignors(run);
  std::string newFile, message;
  run.script().key(key::kTab);
  run.script().type("Vera Lamb").key(key::kEnter).key('Y').key(key::kEsc);
  run.keys.at(10, [&] { newFile = run.span(8, 19, 32); });
  run.keys.at(1, [&] { message = run.message(); });
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.passed) << run.dump();
  EXPECT_EQ(newFile, "      New File");
  EXPECT_EQ(message, "SYS142:Transaction complete.  Account # 13 assigned.");
  EXPECT_EQ(run.account(13).name, padded("Vera Lamb"));
  EXPECT_EQ(run.account(13).firstActivity, "01-15-1991");
  EXPECT_EQ(run.indexed(4, padded("VERA LAMB")), 13);
  EXPECT_EQ(run.indexed(6, padded("VERA LAMB") + "P"), 13);
  EXPECT_EQ(run.count(kConsignorHeadFile, PHHEAD::kLength), 13);
  EXPECT_EQ(run.record(kConsignorHeadFile, PHHEAD::kLength, 13), std::vector<std::uint8_t>(8, 0));
  // The others' heads are untouched.
  EXPECT_EQ(PHHEAD::decode(run.record(kConsignorHeadFile, PHHEAD::kLength, 12)).first, 12);
}

TEST(PayeeEditor, TwoStationsPreparingNewFilesGetConsecutiveNumbers) {
  EditorRun run(false);
  twelveConsignors(run);
  std::string message;
  run.script().key(key::kTab).type("Second Station").key(key::kEnter).key('Y').key(key::kEsc);
  // While this station types, another saves its new consignor as 13 (and
  // its head record, as every new account gets).
  run.keys.at(5, [&] {
    run.putAccount(13, payee("FIRST STATION"));
    RecordFile heads(run.file(kConsignorHeadFile), PHHEAD::kLength);
    heads.write(13, PHHEAD{}.encode());
  });
  run.keys.at(1, [&] { message = run.message(); });
  run.run();
  EXPECT_EQ(message, "SYS142:Transaction complete.  Account # 14 assigned.");
  EXPECT_EQ(run.account(13).name, padded("FIRST STATION"));
  EXPECT_EQ(run.account(14).name, padded("Second Station"));
  EXPECT_EQ(run.indexed(4, padded("SECOND STATION")), 14);
  EXPECT_EQ(run.count(kConsignorHeadFile, PHHEAD::kLength), 14);
}

TEST(PayeeEditor, AHeadFileOutOfStepStillGetsTheNewAccountsHeadAtItsRecord) {
  EditorRun run(false);
  twelveConsignors(run);
  std::filesystem::resize_file(run.file(kConsignorHeadFile), 10 * PHHEAD::kLength);
  run.script().key(key::kTab).type("Vera").key(key::kEnter).key('Y').key(key::kEsc);
  run.run();
  EXPECT_EQ(run.count(kConsignorHeadFile, PHHEAD::kLength), 13);
  EXPECT_EQ(run.record(kConsignorHeadFile, PHHEAD::kLength, 13), std::vector<std::uint8_t>(8, 0));
}

TEST(PayeeEditor, RenamingAVendorMovesBothKeys) {
  EditorRun run(true);
  run.putAccount(1, payee("ACME TOOLS"));
  run.putAccount(2, payee("OLD NAME"));
  // Saved once as it is, then renamed.
  std::string message;
  run.script().type("2").key(key::kTab).key(key::kEnter).key('Y');
  run.script().type("2").key(key::kTab).key(key::kCtrlEnd).type("New Name").key(key::kEnter);
  run.script().key('y').key(key::kEsc);
  run.keys.at(1, [&] { message = run.message(); });
  run.run();
  EXPECT_EQ(message, "SYS142:Transaction complete.  Account # 2 assigned.");
  EXPECT_EQ(run.account(2).name, padded("New Name"));
  EXPECT_EQ(run.indexed(3, padded("OLD NAME")), -1);
  EXPECT_EQ(run.indexed(6, padded("OLD NAME") + "V"), -1);
  EXPECT_EQ(run.indexed(3, padded("NEW NAME")), 2);
  EXPECT_EQ(run.indexed(6, padded("NEW NAME") + "V"), 2);
}

TEST(PayeeEditor, ABalancePostedByAnotherStationBetweenLoadAndSaveSurvives) {
  EditorRun run(true);
  run.putAccount(1, payee("ACME TOOLS", "100.00"));
  run.putAccount(2, payee("ZENITH"));
  std::string message;
  run.script().type("1").key(key::kTab).key(key::kDown).type("1 Main St");
  run.script().key(key::kEnter).key('Y').key(key::kEsc);
  // After the account is loaded, a check posted elsewhere lowers its
  // balance.
  run.keys.at(12, [&] {
    SUPREC a = run.account(1);
    a.balanceDue = "40.00";
    run.putAccount(1, a);
  });
  run.keys.at(1, [&] { message = run.message(); });
  run.run();
  const SUPREC a = run.account(1);
  EXPECT_EQ(FNRTRIM(a.street), "1 Main St");
  EXPECT_EQ(FNRTRIM(a.balanceDue), "40.00");
  EXPECT_EQ(FNRTRIM(a.volume), "100.00");
  EXPECT_EQ(message, "SYS142:Transaction complete.");  // message 42: not the last
}

}  // namespace
}  // namespace korvu
