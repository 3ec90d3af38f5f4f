/*
 * Converts the four-byte account record to and from text; short input is zero-filled, so it reads
 * blank, and longer input is cut.
 */
#include "records/default_account.h"

#include "records/field_codec.h"

namespace korvu {

DFTREC DFTREC::decode(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> raw(bytes.begin(), bytes.end());
  raw.resize(kLength, 0);
  return {field::text(raw, 0, kLength)};
}

std::vector<std::uint8_t> DFTREC::encode() const {
  std::vector<std::uint8_t> out(kLength, ' ');
  field::putText(out, 0, kLength, account);
  return out;
}

}  // namespace korvu
