/*
 * Runs the installer on temporary directories and checks what it leaves on disk, once from nothing
 * and once beside a file that is already there. Sizes are mostly written as a count times a record
 * length, so a changed layout fails on the line of the file concerned. The operator entry is read
 * back with findOperator instead of comparing raw text.
 */
#include "suite/init.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "frame/message_texts.h"
#include "frame/operators.h"
#include "platform/record_file.h"
#include "platform/text_file.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

TEST(Init, LaysOutMessageSecurityAndOperatorFiles) {
  testing::TempDir tmp;
  const auto dir = tmp / "store";
  const InitReport r = initDataDirectory(dir, {"clerk", "Store Manager"});
  EXPECT_TRUE(r.kept.empty());

  RecordFile mes(dir / "KORVUMES.DTA", 50, OpenMode::Existing);
  EXPECT_EQ(mes.count(), kInitialMessageRecords);
  const Bytes m50 = mes.read(50);
  std::string text(m50.begin(), m50.end());
  std::string expected(messageText(50));
  // The record is 50 bytes wide, so the expected text is filled with blanks to that width; a
  // shorter string could not compare equal.
  expected.resize(50, ' ');
  EXPECT_EQ(text, expected);

  // Help-notes index records start as zeros: no topic has a block.
  EXPECT_EQ(mes.read(346), Bytes(50, 0));

  EXPECT_EQ(fileLength(dir / "KORVUSEC.DTA"), 99 * 2);
  EXPECT_EQ(fileLength(dir / "KORVUCNF.DTA"), 512);
  // The product is 40,999,180 bytes.
  EXPECT_EQ(fileLength(dir / "KORVUINV.DTA"), 99998L * 410);
  EXPECT_EQ(fileLength(dir / "KORVUCUS.DTA"), 410);
  EXPECT_EQ(fileLength(dir / "KORVUARF.DTA"), 35);
  EXPECT_EQ(fileLength(dir / "KORVUCOA.DTA"), 801 * 20);
  EXPECT_EQ(fileLength(dir / "KORVUGLA.DTA"), 0);
  EXPECT_EQ(fileLength(dir / "KORVUROA.DTA"), 10 * 20);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "CUSTOMER"));
  // Payables, payees and their payment history: empty, no header yet.
  for (const char* name : {"KORVUAPF.DTA", "KORVUVEN.DTA", "KORVUCON.DTA", "KORVUVHF.DTA",
                           "KORVUPHF.DTA", "KORVUVPH.DTA"}) {
    EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
    EXPECT_EQ(fileLength(dir / name), 0) << name;
  }

  const auto op = findOperator(dir / kOperatorFile, "clerk");
  // ASSERT leaves the test here when no entry is found, since the lines below dereference op.
  ASSERT_TRUE(op);
  EXPECT_EQ(op->number, "01");
  EXPECT_EQ(op->level, "99");
  EXPECT_EQ(op->name, "Store Manager");

  // Operator levels hold only if nobody else can edit the file: its owner
  // alone may write it, whatever the umask; every station may read it.
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(dir / kOperatorFile).permissions(),
            perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
}

TEST(Init, NeverOverwritesAFile) {
  testing::TempDir tmp;
  {
    // The inner block destroys f before the installer runs, so the test itself no longer holds the
    // file.
    TextFile f(tmp / "KORVUSEC.DTA", TextMode::Output);
    f.write("99");
  }
  const InitReport r = initDataDirectory(tmp.path(), {"clerk", "X"});
  EXPECT_EQ(r.kept, std::vector<std::string>{"KORVUSEC.DTA"});
  // Still two bytes, where a fresh file has 99 * 2 = 198: a kept file is not lengthened either.
  EXPECT_EQ(readWholeFile(tmp / "KORVUSEC.DTA"), "99");
  // By now the first run has written the operator file, so the second login must not get in.
  const InitReport again = initDataDirectory(tmp.path(), {"other", "Y"});
  EXPECT_TRUE(again.created.empty());
  EXPECT_FALSE(findOperator(tmp / kOperatorFile, "other"));
}

}  // namespace
}  // namespace korvu
