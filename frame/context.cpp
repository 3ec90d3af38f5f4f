/*
 * Turns a Context into its byte block and back. Writer appends field after field; Reader walks the
 * block with a position and a failure flag that stays down once a read runs short, so decode can
 * read all the fields and test the flag once at the end. No field is tagged, so encode and decode
 * must handle them in the same order.
 */
#include "frame/context.h"

#include <cmath>

#include "platform/chain.h"
#include "platform/mbf.h"

namespace korvu {

namespace {

constexpr std::uint8_t kMagic[4] = {'K', 'V', 'C', 'X'};
constexpr std::uint8_t kVersion = 1;

class Writer {
 public:
  void text(const std::string& s) {
    // A text is cut at 65535 bytes, the most its length can express, so the length and the bytes
    // that follow agree.
    const std::size_t n = std::min<std::size_t>(s.size(), 0xFFFF);
    out.push_back(static_cast<std::uint8_t>(n & 0xFF));
    out.push_back(static_cast<std::uint8_t>(n >> 8));
    out.insert(out.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
  }
  void single(float v) {
    // A value that has no MBF form is written as a default Single, which keeps the later fields in
    // their places.
    auto b = mbf::fromFloat(v).value_or(mbf::Single{});
    out.insert(out.end(), b.begin(), b.end());
  }
  void raw(const std::array<std::uint8_t, 4>& b) { out.insert(out.end(), b.begin(), b.end()); }
  std::vector<std::uint8_t> out;
};

class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& b) : in(b) {}
  bool take(std::size_t n) {
    // Comparing with the bytes left, rather than adding n to pos, cannot overflow, as pos never
    // passes the end.
    if (!ok || in.size() - pos < n) ok = false;
    return ok;
  }
  std::string text() {
    if (!take(2)) return {};
    const std::size_t n = in[pos] | (in[pos + 1] << 8);
    pos += 2;
    if (!take(n)) return {};
    std::string s(in.begin() + static_cast<std::ptrdiff_t>(pos),
                  in.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
    return s;
  }
  float single() {
    if (!take(4)) return 0;
    std::array<std::uint8_t, 4> b{in[pos], in[pos + 1], in[pos + 2], in[pos + 3]};
    pos += 4;
    return mbf::toFloat(b);
  }
  std::array<std::uint8_t, 4> raw() {
    std::array<std::uint8_t, 4> b{};
    if (!take(4)) return b;
    for (int i = 0; i < 4; ++i) b[i] = in[pos + i];
    pos += 4;
    return b;
  }
  const std::vector<std::uint8_t>& in;
  std::size_t pos = 0;
  bool ok = true;
};

}  // namespace

// Rounds to the nearest whole number, so 1.6 is depth 2. The negated comparison also catches NaN,
// which fails every ordering test and would otherwise reach lround.
int Context::depth() const {
  // Far outside the stack stays outside it (an int cannot hold every float).
  if (!(std::fabs(prgno) < 1e6f)) return -1;
  return static_cast<int>(std::lround(prgno));
}

// Anything outside 1 to 15, and 8, falls back to 7, so callers get a usable colour even from a bad
// field.
int Context::screenColor() const {
  const int c = static_cast<int>(std::lround(scrcolor));
  return (c >= 1 && c <= 15 && c != 8) ? c : 7;
}

std::vector<std::uint8_t> Context::encode() const {
  Writer w;
  w.out.assign(std::begin(kMagic), std::end(kMagic));
  w.out.push_back(kVersion);
  w.text(stattext);
  w.single(scrcolor);
  w.text(opername);
  w.text(operlevel);
  for (const auto& s : prgstack) w.text(s);
  w.text(cfgstr);
  w.single(monoflag);
  w.single(prgno);
  w.raw(ctxspare1);
  for (const auto& s : locktext) w.text(s);
  w.single(netflag);
  w.text(outdev);
  w.raw(ctxspare2);
  w.text(opernum);
  return w.out;
}

std::optional<Context> Context::decode(const std::vector<std::uint8_t>& block) {
  // The size is tested first, because the comparison and block[4] read the first five bytes.
  if (block.size() < 5 || !std::equal(std::begin(kMagic), std::end(kMagic), block.begin()) ||
      block[4] != kVersion) {
    return std::nullopt;
  }
  Reader r(block);
  r.pos = 5;
  Context c;
  c.stattext = r.text();
  c.scrcolor = r.single();
  c.opername = r.text();
  c.operlevel = r.text();
  for (auto& s : c.prgstack) s = r.text();
  c.cfgstr = r.text();
  c.monoflag = r.single();
  c.prgno = r.single();
  c.ctxspare1 = r.raw();
  for (auto& s : c.locktext) s = r.text();
  c.netflag = r.single();
  c.outdev = r.text();
  c.ctxspare2 = r.raw();
  c.opernum = r.text();
  // The fields must use up the block exactly: a short read or a leftover byte refuses it.
  if (!r.ok || r.pos != block.size()) return std::nullopt;
  if (!std::isfinite(c.prgno) || c.depth() < 0 || c.depth() >= kStackSize) return std::nullopt;
  // Entry 0 and the entries beyond the depth are not checked, so leftovers there do no harm.
  for (int d = 0; d <= c.depth(); ++d) {
    if (d > 0 && !isProgramName(c.prgstack[d])) return std::nullopt;
  }
  return c;
}

std::array<std::string, Context::kLockTexts> defaultLockTexts() {
  std::array<std::string, Context::kLockTexts> t{};
  for (int f = 0; f < 16; ++f) {
    const bool ins = f & 8, caps = f & 4, num = f & 2, scroll = f & 1;
    std::string s;
    s += ins ? "INS " : "    ";
    s += caps ? "CAPS " : "     ";
    s += num ? "NUM " : "    ";
    s += scroll ? "SCRL" : "    ";
    // Unset flags are padded with blanks, so each text is 17 characters and covers the one before
    // it. Entry 0 stays empty: flags 192 give f = 12 and land at 13.
    t[f + 1] = s;
  }
  return t;
}

}  // namespace korvu
