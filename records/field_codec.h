// Reading and writing the fields of a fixed-length record in place.
//
// A record is kept as the bytes it was read with; each field is read from
// and written to its offset in those bytes. Three rules hold for every
// field kind:
//
//   1. Every access checks offset + width against the record's length and
//      throws std::out_of_range past it (a layout fault, never data).
//   2. Reading never fails: a NUL byte in a text reads as a blank, so an
//      unwritten text is blanks and an unwritten number is zero.
//   3. Writing a value the bytes already hold keeps the bytes as they are.
//      An MBF double carries two more mantissa bits than an IEEE double, and
//      an unwritten text holds NULs; a field that was read and not changed
//      therefore goes back to the file byte for byte.
//
// Texts are CP437 bytes in a std::string, written left-justified and
// blank-padded (BASIC's LSET): a longer value is cut to the width.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include "platform/fixed_text.h"

namespace korvu::field {

using In = std::span<const std::uint8_t>;
using Out = std::span<std::uint8_t>;

// Text of `width` bytes at `offset`, NULs read as blanks.
std::string text(In rec, std::size_t offset, std::size_t width);
void putText(Out rec, std::size_t offset, std::size_t width, std::string_view value);

// 16-bit little-endian integer.
std::int16_t int16(In rec, std::size_t offset);
void putInt16(Out rec, std::size_t offset, std::int16_t value);

// MBF single (4 bytes) and double (8 bytes). Writing a value MBF cannot
// hold throws RunError 6 (overflow) and leaves the bytes unchanged.
float single(In rec, std::size_t offset);
void putSingle(Out rec, std::size_t offset, float value);
double dbl(In rec, std::size_t offset);
void putDouble(Out rec, std::size_t offset, double value);

// True when every byte of the text is a blank or NUL.
bool isBlank(std::string_view text);

}  // namespace korvu::field
