/*
 * Converts clerk records to and from bytes, keeping the input in raw so that encode replaces the
 * 30 name bytes and returns the rest unchanged.
 */
#include "records/clerk.h"

#include <algorithm>

#include "records/field_codec.h"

namespace korvu {

CLKREC CLKREC::decode(std::span<const std::uint8_t> bytes) {
  CLKREC r;
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  r.name = field::text(r.raw, 0, 30);
  return r;
}

std::vector<std::uint8_t> CLKREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  field::putText(out, 0, 30, name);
  return out;
}

}  // namespace korvu
