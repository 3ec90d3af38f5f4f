/*
 * Decodes a component table from a zero-filled 850-byte copy of the input, so a short record
 * yields items and quantities of 0 where its bytes run out.
 */
#include "records/component_table.h"

#include <algorithm>
#include <vector>

#include "records/field_codec.h"

namespace korvu {

TBLREC TBLREC::decode(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> rec(kLength, 0);
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), rec.begin());
  TBLREC t;
  for (std::size_t k = 0; k < kComponents; ++k) {
    t.components[k].item = field::single(rec, 8 * k);
    t.components[k].quantity = field::single(rec, 8 * k + 4);
  }
  t.title = field::text(rec, 800, 25);
  return t;
}

}  // namespace korvu
