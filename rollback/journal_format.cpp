/*
 * Packs a journal into bytes and parses it back, accepting only a complete and undamaged one. The
 * magic, the two counts, the file entries and the record entries form the body; a checksum and an
 * end mark close it, so a file cut short has no valid trailer. decode checks the trailer first and
 * still tests the counts, lengths and indexes it reads, giving nullopt on a mismatch.
 */
#include "rollback/journal_format.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace korvu::journal {

namespace {

constexpr char kMagic[8] = {'K', 'O', 'R', 'V', 'U', 'J', 'N', 'L'};
constexpr char kEnd[8] = {'J', 'N', 'L', 'E', 'N', 'D', 'S', '.'};
constexpr std::size_t kTrailer = 16;
constexpr std::size_t kMaxName = 255;

// This is 64-bit FNV-1a and relies on unsigned wraparound. Changing the constants or the order of
// xor and multiply would make journals already on disk unreadable.
std::uint64_t checksum(std::span<const std::uint8_t> bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (std::uint8_t b : bytes) {
    h ^= b;
    h *= 1099511628211ull;
  }
  return h;
}

// Writes the lowest byte first on any machine: 300 in two bytes becomes 44, 1. The value must fit
// in size bytes.
void put(Bytes& out, std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putBytes(Bytes& out, std::span<const std::uint8_t> bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

// Reads the body front to back; every read is checked against the end.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool ok() const { return ok_; }
  bool atEnd() const { return at_ == bytes_.size(); }
  std::uint64_t number(int size) {
    if (!take(static_cast<std::size_t>(size))) return 0;
    std::uint64_t v = 0;
    // take has already moved at_ past the number, so its bytes begin at at_ - size.
    for (int i = 0; i < size; ++i) v |= std::uint64_t{bytes_[at_ - size + i]} << (8 * i);
    return v;
  }
  std::span<const std::uint8_t> bytes(std::size_t n) {
    if (!take(n)) return {};
    return bytes_.subspan(at_ - n, n);
  }

 private:
  bool take(std::size_t n) {
    // Compares with what is left, because at_ + n could wrap for a huge n. A failure sticks, so
    // callers may read several values and test ok() once.
    if (!ok_ || bytes_.size() - at_ < n) {
      ok_ = false;
      return false;
    }
    at_ += n;
    return true;
  }
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

}  // namespace

Bytes encode(const Journal& journal) {
  Bytes out(std::begin(kMagic), std::end(kMagic));
  put(out, journal.files.size(), 2);
  put(out, journal.records.size(), 4);
  for (const FileEntry& f : journal.files) {
    put(out, f.name.size(), 2);
    out.insert(out.end(), f.name.begin(), f.name.end());
    put(out, f.recordLength, 4);
    put(out, static_cast<std::uint64_t>(f.countBefore), 8);
  }
  for (const RecordEntry& r : journal.records) {
    put(out, r.file, 2);
    put(out, static_cast<std::uint64_t>(r.record), 8);
    putBytes(out, r.before);
    putBytes(out, r.after);
  }
  // The sum is taken before put appends to out, so it covers the whole body, magic included, but
  // not itself.
  put(out, checksum(out), 8);
  out.insert(out.end(), std::begin(kEnd), std::end(kEnd));
  return out;
}

std::optional<Journal> decode(std::span<const std::uint8_t> bytes) {
  // 8 + 6 + 16 = 30 bytes is a journal with no entries; anything shorter would put the slices
  // below out of range.
  if (bytes.size() < sizeof kMagic + 6 + kTrailer) return std::nullopt;
  const auto body = bytes.first(bytes.size() - kTrailer);
  const auto trailer = bytes.last(kTrailer);
  if (std::memcmp(trailer.data() + 8, kEnd, sizeof kEnd) != 0) return std::nullopt;
  Reader sum(trailer);
  if (sum.number(8) != checksum(body)) return std::nullopt;
  if (std::memcmp(body.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;

  Reader in(body.subspan(sizeof kMagic));
  Journal j;
  const auto files = in.number(2);
  const auto records = in.number(4);
  for (std::uint64_t i = 0; i < files && in.ok(); ++i) {
    FileEntry f;
    const auto nameLength = in.number(2);
    // This also catches a body that has run out, since number then returns 0.
    if (nameLength == 0 || nameLength > kMaxName) return std::nullopt;
    const auto name = in.bytes(nameLength);
    f.name.assign(name.begin(), name.end());
    f.recordLength = in.number(4);
    const auto count = in.number(8);
    // The count is compared while still unsigned, because long may have only 32 bits and the cast
    // below must not change the value.
    if (f.recordLength == 0 || f.recordLength > 65535 ||
        count > static_cast<std::uint64_t>(std::numeric_limits<long>::max())) {
      return std::nullopt;
    }
    f.countBefore = static_cast<long>(count);
    j.files.push_back(std::move(f));
  }
  for (std::uint64_t i = 0; i < records && in.ok(); ++i) {
    RecordEntry r;
    r.file = in.number(2);
    const auto record = in.number(8);
    // The file index must pass before it is used to look up the record length below.
    if (r.file >= j.files.size() || record == 0 ||
        record > static_cast<std::uint64_t>(std::numeric_limits<long>::max())) {
      return std::nullopt;
    }
    r.record = static_cast<long>(record);
    const std::size_t n = j.files[r.file].recordLength;
    const auto before = in.bytes(n);
    r.before.assign(before.begin(), before.end());
    const auto after = in.bytes(n);
    r.after.assign(after.begin(), after.end());
    j.records.push_back(std::move(r));
  }
  // Bytes left over mean that the counts do not describe the body, so they are refused just like
  // missing ones.
  if (!in.ok() || !in.atEnd()) return std::nullopt;
  return j;
}

}  // namespace korvu::journal
