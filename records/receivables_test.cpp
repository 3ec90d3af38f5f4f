/*
 * Checks the receivables records against hand-built bytes, then appends to real files. The record
 * tests cover round trips, damaged fields and reads past the end. The append tests share a fixture
 * with an empty receivables file and a message file for the lock, and check record numbers, header
 * contents and lock release.
 */
#include "records/receivables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/record_file.h"
#include "records/numeric_text.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::put;

TEST(Receivables, EntryAndHeaderRoundTrip) {
  Bytes entry(ARFREC::kLength, ' ');
  put(entry, 0, " 150.25");
  put(entry, 10, "03-07-1991");
  put(entry, 20, " 1207");
  put(entry, 30, {'C', 0x00, 0x00, 0x64, 0x86});  // customer 57
  const ARFREC e = ARFREC::decode(entry);
  EXPECT_DOUBLE_EQ(e.openValue(), 150.25);
  EXPECT_EQ(e.invoiceDate, "03-07-1991");
  EXPECT_EQ(e.invoiceValue(), 1207);
  EXPECT_EQ(e.customerAccount(), 57);
  EXPECT_EQ(e.encode(), entry);
  // An entry built from its parts must equal the hand-made bytes, which also proves that short
  // texts are filled with blanks.
  EXPECT_EQ(ARFREC::entry(57, "03-07-1991", " 1207", " 150.25").encode(), entry);

  Bytes head(ARFHEAD::kLength, ' ');
  put(head, 0, "1500.5");
  put(head, 10, " 3");
  const ARFHEAD h = ARFHEAD::decode(head);
  EXPECT_DOUBLE_EQ(h.totalValue(), 1500.5);
  EXPECT_EQ(h.countValue(), 3);
  EXPECT_EQ(h.encode(), head);
}

TEST(Receivables, DamagedFieldsAreErrors) {
  Bytes entry(ARFREC::kLength, ' ');
  put(entry, 0, "15O.25");                        // a letter O
  put(entry, 30, {'C', 0x00, 0x00, 0x40, 0x81});  // 1.5: no account
  const ARFREC e = ARFREC::decode(entry);
  EXPECT_THROW(e.openValue(7), RecordDamaged);
  EXPECT_THROW(e.customerAccount(7), RecordDamaged);
  // Past the end: zero bytes, no tag.
  EXPECT_THROW(ARFREC::decode(Bytes{}).customerAccount(), RecordDamaged);
  // Zero bytes in an amount count as 0, so it is the missing tag that reveals a record past the
  // end.
  EXPECT_DOUBLE_EQ(ARFREC::decode(Bytes{}).openValue(), 0);
}

// Each test gets its own directory and files. The directory is declared first so that it outlives
// the files opened in it.
class ReceivablesAppend : public ::testing::Test {
 protected:
  testing::TempDir dir;
  RecordFile arf{dir / kReceivablesFile, ARFREC::kLength};
  RecordFile messages{dir / "KORVUMES.DTA", 50};
};

TEST_F(ReceivablesAppend, FirstWriterStoresTheHeaderAndTheTotalsFollow) {
  EXPECT_EQ(appendReceivable(arf, messages, true, ARFREC::entry(2, "01-15-1991", "1", "100.10")),
            2);
  EXPECT_EQ(appendReceivable(arf, messages, true, ARFREC::entry(3, "01-15-1991", "2", "20.237")),
            3);
  const ARFHEAD h = ARFHEAD::decode(arf.read(1));
  EXPECT_EQ(h.total, "120.33    ");
  // The number text starts with a blank for the sign, and the header itself is not counted.
  EXPECT_EQ(h.count, " 2        ");
  EXPECT_EQ(std::string(h.raw.begin() + 20, h.raw.end()), std::string(15, ' '));
  EXPECT_EQ(ARFREC::decode(arf.read(3)).customerAccount(), 3);
  EXPECT_FALSE(messages.holds(100));
}

TEST_F(ReceivablesAppend, DamagedHeaderStopsTheAppendBeforeTheEntry) {
  Bytes head(ARFHEAD::kLength, ' ');
  // The count is left blank, which reads as 0, so only the total can cause the error.
  put(head, 0, "12X4");
  arf.write(1, head);
  EXPECT_THROW(appendReceivable(arf, messages, true, ARFREC::entry(2, "01-15-1991", "1", "5")),
               RecordDamaged);
  EXPECT_EQ(arf.count(), 1);
  // The exception must release the lock on its way out.
  EXPECT_FALSE(messages.holds(100));
}

}  // namespace
}  // namespace korvu
