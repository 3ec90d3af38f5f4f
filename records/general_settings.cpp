/*
 * Holds the settings record as one text over its raw bytes and looks up settings inside that text.
 */
#include "records/general_settings.h"

#include <algorithm>

#include "platform/basic_numbers.h"
#include "records/field_codec.h"

namespace korvu {

TDFREC TDFREC::decode(std::span<const std::uint8_t> bytes) {
  TDFREC r;
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  r.text = field::text(r.raw, 0, kLength);
  return r;
}

std::vector<std::uint8_t> TDFREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  field::putText(out, 0, kLength, text);
  return out;
}

double TDFREC::taxRate() const {
  // The rate is the seven characters from position 23, counted from 0; substr throws if the text
  // is shorter than 23.
  return basic::val(std::string_view(text).substr(23, 7));
}

bool TDFREC::isCashOnDelivery() const {
  // The blank after COD keeps longer words such as CODE from matching.
  return text.find("COD ") != std::string::npos || text.find("C.O.D.") != std::string::npos;
}

}  // namespace korvu
