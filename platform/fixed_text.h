// Texts of a fixed width, as fields of records and screens hold them.
#pragma once

#include <string>
#include <string_view>

namespace korvu {

// `text` cut or blank-filled to exactly `width` characters (LSET).
std::string fitField(std::string_view text, std::size_t width);

}  // namespace korvu
