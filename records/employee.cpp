/*
 * Decodes four text fields out of an employee record and keeps a copy of all its bytes, so that
 * encode can lay the fields back over them and leave the rest as read. Numbers are worked out from
 * the texts on demand.
 */
#include "records/employee.h"

#include <algorithm>

#include "platform/basic_numbers.h"
#include "records/field_codec.h"

namespace korvu {

EMPREC EMPREC::decode(std::span<const std::uint8_t> bytes) {
  EMPREC r;
  // Input shorter than the record leaves the zeros of raw in place, which read as blanks.
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  r.name = field::text(r.raw, 0, 30);
  r.salesPerson = field::text(r.raw, 165, 2);
  r.class1Percent = field::text(r.raw, 203, 2);
  r.class2Percent = field::text(r.raw, 205, 2);
  return r;
}

std::vector<std::uint8_t> EMPREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  field::putText(out, 0, 30, name);
  field::putText(out, 165, 2, salesPerson);
  field::putText(out, 203, 2, class1Percent);
  field::putText(out, 205, 2, class2Percent);
  return out;
}

int EMPREC::salesPersonNumber() const {
  return static_cast<int>(basic::val(salesPerson));
}
double EMPREC::class1() const {
  return basic::val(class1Percent);
}
double EMPREC::class2() const {
  return basic::val(class2Percent);
}

}  // namespace korvu
