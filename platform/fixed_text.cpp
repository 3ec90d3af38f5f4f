/*
 * Cuts, then pads: at width 3, ABCD gives ABC and A gains two blanks.
 */
#include "platform/fixed_text.h"

namespace korvu {

std::string fitField(std::string_view text, std::size_t width) {
  std::string s(text.substr(0, width));
  s.resize(width, ' ');
  return s;
}

}  // namespace korvu
