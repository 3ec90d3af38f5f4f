/*
 * Checks that the key files computed in memory for a fresh installation match, byte for byte, what
 * the live index writes when it inserts the same default keys one at a time. The remaining tests
 * run the on-disk creation step in a temporary directory: with an item file present, with one key
 * file already there, and with no item file. The index takes its lock through the message file, so
 * tests that open an index set one up first.
 */
#include "stock-keys/fresh_stock_keys.h"

#include <gtest/gtest.h>

#include "frame/frame_test_support.h"
#include "frame/message_file.h"
#include "platform/run_error.h"
#include "platform/screen.h"
#include "records/stock_key.h"
#include "stock-keys/stock_key_index.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using testing::fileBytes;

// The key files as the index itself leaves them after inserting every
// item's default key in item order, one SKXINSERT at a time.
StockKeyFiles insertedOneByOne(const std::filesystem::path& dir, long items) {
  RecordFile messages(dir / mesrec::kFileName, mesrec::kRecordLength);
  Screen screen;
  {
    // The inner scope destroys the index, and with it its open files, before the bytes are read
    // back.
    StockKeyIndex index(dir, messages, false, screen);
    index.SKXOPEN();
    for (long m = 1; m <= items; ++m) index.SKXINSERT(defaultStockKey(m), m);
  }
  return {fileBytes(dir / kStockKeyFile), fileBytes(dir / kStockKeyTreeFile)};
}

// Item counts around the splits: a leaf holds 100 keys, a level-2 node
// 100 leaves, and both split 50/50.
TEST(FreshStockKeys, SameBytesAsInsertingEveryDefaultKey) {
  // 101 is the first count that splits a leaf (50 keys stay, 51 end up in the new one), and each
  // further 50 keys split again. The 101st leaf, at 5051 keys, is the first to split a level-2
  // node.
  for (long items : {0L, 1L, 99L, 100L, 101L, 151L, 5000L, 5051L, 12000L}) {
    SCOPED_TRACE(items);
    testing::TempDir dir;
    const StockKeyFiles expected = insertedOneByOne(dir.path(), items);
    const StockKeyFiles built = freshStockKeyFiles(items);
    EXPECT_EQ(built.keys.size(), static_cast<std::size_t>(items) * kStockKeyLength);
    EXPECT_TRUE(built.keys == expected.keys);
    EXPECT_EQ(built.tree.size(), expected.tree.size());
    EXPECT_TRUE(built.tree == expected.tree);
  }
}

TEST(FreshStockKeys, LaysOutKeysForEveryItemRecord) {
  testing::TempDir dir;
  // Only the file's size counts: it is divided by the record length to give 25 items, so zero
  // bytes will do.
  testing::writeBytes(dir / kInventoryFile, std::string(25 * 410, '\0'));
  const CreatedFiles report = createStockKeyFiles(dir.path());
  EXPECT_EQ(report.created, (std::vector<std::string>{kStockKeyTreeFile, kStockKeyFile}));
  EXPECT_EQ(fileBytes(dir / kStockKeyFile), freshStockKeyFiles(25).keys);
  EXPECT_EQ(fileBytes(dir / kStockKeyTreeFile), freshStockKeyFiles(25).tree);

  // Found by the index.
  RecordFile messages(dir / mesrec::kFileName, mesrec::kRecordLength);
  Screen screen;
  StockKeyIndex index(dir.path(), messages, false, screen);
  index.SKXOPEN();
  // A seek also rests on the nearest lower key, so found() is what proves an exact match.
  index.SKXSEEK(defaultStockKey(25));
  EXPECT_TRUE(index.found());
  EXPECT_EQ(index.item(), 25);
}

TEST(FreshStockKeys, LeavesExistingKeyFilesAlone) {
  for (const char* existing : {kStockKeyFile, kStockKeyTreeFile}) {
    SCOPED_TRACE(existing);
    testing::TempDir dir;
    testing::writeBytes(dir / kInventoryFile, std::string(10 * 410, '\0'));
    testing::writeBytes(dir / existing, "KEEP");
    const CreatedFiles report = createStockKeyFiles(dir.path());
    EXPECT_TRUE(report.created.empty());
    EXPECT_EQ(report.kept, std::vector<std::string>{existing});
    EXPECT_EQ(fileBytes(dir / existing), "KEEP");
  }
}

TEST(FreshStockKeys, AMissingItemFileIsAnError) {
  testing::TempDir dir;
  try {
    // The item file is measured before anything is written, so the error leaves no key file
    // behind.
    createStockKeyFiles(dir.path());
    FAIL() << "no error";
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), rterr::kFileNotFound);
  }
  EXPECT_FALSE(std::filesystem::exists(dir / kStockKeyFile));
}

}  // namespace
}  // namespace korvu
