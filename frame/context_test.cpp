/*
 * Checks Context::decode and encode against blocks put together byte by byte here. As the blocks
 * do not come from encode, a mistake shared by both directions would still show. Fields starts out
 * as a valid block, and the refusal cases change one thing in it, so a refusal can be traced to
 * that change.
 */
#include "frame/context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvu {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Pieces of a hand-made block: a text is its 16-bit little-endian length
// and its bytes, a single its four MBF bytes.
Bytes text(const std::string& s) {
  Bytes b;
  b.push_back(static_cast<std::uint8_t>(s.size() & 0xFF));
  // The high byte of the length comes second: "50" becomes 02 00 35 30.
  b.push_back(static_cast<std::uint8_t>(s.size() >> 8));
  for (char c : s) b.push_back(static_cast<std::uint8_t>(c));
  return b;
}
// In MBF the last byte is the exponent, biased by 128, and the byte before it holds the sign in
// its top bit and the highest mantissa bits below an implied leading 1. So kThree is 0.75 * 2^2,
// kTwelve 0.75 * 2^4, and kTwoToThe32 0.5 * 2^33.
const Bytes kZero{0x00, 0x00, 0x00, 0x00};
const Bytes kOne{0x00, 0x00, 0x00, 0x81};
const Bytes kTwo{0x00, 0x00, 0x00, 0x82};
const Bytes kThree{0x00, 0x00, 0x40, 0x82};
const Bytes kTwelve{0x00, 0x00, 0x40, 0x84};
const Bytes kMinusOne{0x00, 0x00, 0x80, 0x81};
const Bytes kTwoToThe32{0x00, 0x00, 0x00, 0xA1};  // 4294967296

// The fields of a block, each as its bytes, in the block's order.
struct Fields {
  Bytes stattext = text("HELLO");
  Bytes scrcolor = kThree;
  Bytes opername = text("MARY JONES");
  Bytes operlevel = text("50");
  // May be shorter than the real stack; block() writes the missing entries as empty texts.
  std::vector<std::string> stack = {"XJ", "XJ", "KORVU046"};
  Bytes cfgstr = text("CFG");
  Bytes monoflag = kZero;
  Bytes prgno = kTwo;
  Bytes spare1{1, 2, 3, 4};
  Bytes netflag = kOne;
  Bytes outdev = text("LPT1:");
  Bytes spare2{5, 6, 7, 8};
  Bytes opernum = text("02");

  // The order of the add calls is the layout under test and must match the one decode reads.
  Bytes block() const {
    Bytes b{'K', 'V', 'C', 'X', 1};
    auto add = [&](const Bytes& piece) { b.insert(b.end(), piece.begin(), piece.end()); };
    add(stattext);
    add(scrcolor);
    add(opername);
    add(operlevel);
    for (int d = 0; d < Context::kStackSize; ++d) {
      add(text(d < static_cast<int>(stack.size()) ? stack[static_cast<std::size_t>(d)] : ""));
    }
    add(cfgstr);
    add(monoflag);
    add(prgno);
    add(spare1);
    // Numbered texts make a shift by one entry visible.
    for (int i = 0; i < Context::kLockTexts; ++i) add(text(i == 0 ? "" : "LT" + std::to_string(i)));
    add(netflag);
    add(outdev);
    add(spare2);
    add(opernum);
    return b;
  }
};

TEST(ContextBlock, FieldsDecodeInTheirOrderAndEncodeBackByteForByte) {
  const Bytes block = Fields{}.block();
  const auto c = Context::decode(block);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->stattext, "HELLO");
  EXPECT_EQ(c->scrcolor, 3);
  EXPECT_EQ(c->opername, "MARY JONES");
  EXPECT_EQ(c->operlevel, "50");
  EXPECT_EQ(c->prgstack[0], "XJ");
  EXPECT_EQ(c->prgstack[2], "KORVU046");
  EXPECT_EQ(c->prgstack[11], "");
  EXPECT_EQ(c->cfgstr, "CFG");
  EXPECT_EQ(c->monoflag, 0);
  EXPECT_EQ(c->depth(), 2);
  EXPECT_EQ(c->ctxspare1, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(c->locktext[0], "");
  EXPECT_EQ(c->locktext[16], "LT16");
  EXPECT_EQ(c->netflag, 1);
  EXPECT_EQ(c->outdev, "LPT1:");
  EXPECT_EQ(c->ctxspare2, (std::array<std::uint8_t, 4>{5, 6, 7, 8}));
  EXPECT_EQ(c->opernum, "02");
  // Comparing whole blocks also covers the fields and entries not looked at one by one above.
  EXPECT_EQ(c->encode(), block);
}

TEST(ContextBlock, DamagedBlocksAreNoContext) {
  struct Case {
    const char* what;
    Bytes block;
  };
  // Applies one change to a valid set of fields and returns the block made from it.
  auto with = [](auto change) {
    Fields f;
    change(f);
    return f.block();
  };
  Bytes cut = Fields{}.block();
  // The last text still announces two bytes, but only one is left.
  cut.pop_back();
  Bytes trailing = Fields{}.block();
  trailing.push_back(0);
  Bytes badMagic = Fields{}.block();
  badMagic[0] = 'k';
  const Bytes whole = Fields{}.block();
  // Nine bytes are the 5 of the header, the 2 of the first length and "HE", where the length
  // promises five characters.
  const Bytes midText(whole.begin(), whole.begin() + 9);
  Bytes badVersion = Fields{}.block();
  badVersion[4] = 2;
  const Case cases[] = {
      {"empty", {}},
      {"only the header", {'K', 'V', 'C', 'X', 1}},
      {"cut short by one byte", cut},
      {"cut in the middle of a text", midText},
      {"a trailing byte", trailing},
      {"another magic", badMagic},
      {"another version", badVersion},
      {"a text longer than the block", with([](Fields& f) {
         // Announces 65535 bytes with two present, so the read must stop at the block's end.
         f.opernum = {0xFF, 0xFF, '0', '2'};
       })},
      {"depth 12, past the stack", with([](Fields& f) { f.prgno = kTwelve; })},
      {"depth -1", with([](Fields& f) { f.prgno = kMinusOne; })},
      {"depth 2^32, which wraps to 0 as an int", with([](Fields& f) { f.prgno = kTwoToThe32; })},
      {"a stack name that is not a program", with([](Fields& f) {
         // Differs from the valid stack only in the case of the letters.
         f.stack = {"XJ", "XJ", "korvu046"};
       })},
      {"a blank name at the running depth", with([](Fields& f) {
         // The depth is 2, so entry 2 has to hold a name even though blank entries beyond it are
         // accepted.
         f.stack = {"XJ", "XJ", ""};
       })},
      {"a name with a path", with([](Fields& f) {
         // The bad name stands below the running depth, which shows that the entries on the way
         // are checked too.
         f.stack = {"XJ", "../bin/X", "KORVU046"};
       })},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Context::decode(c.block)) << c.what;
  }
}

TEST(ContextBlock, OnlyTheNamesUpToTheDepthMustBePrograms) {
  Fields f;
  f.stack = {"", "XJ", "KORVU046", "left over"};  // index 0 and beyond the depth are not checked
  EXPECT_TRUE(Context::decode(f.block()));
  // At depth 0 no entry is checked, so a wholly blank stack decodes.
  f.prgno = kZero;
  f.stack = {};
  EXPECT_TRUE(Context::decode(f.block()));
}

}  // namespace
}  // namespace korvu
