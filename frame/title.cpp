/*
 * Builds the product title in a long or a short form and prints it at the cursor, taking the name
 * from the configuration string when that is long enough.
 */
#include "frame/title.h"

#include "frame/context.h"
#include "platform/screen.h"

namespace korvu {

namespace {
constexpr const char* kProductTitle = "Merchantivale";
// CFGSTR's characters 13 to 25: the installation's own title.
constexpr std::size_t kCustomTitleStart = 12;
constexpr std::size_t kCustomTitleLength = 13;
}  // namespace

std::string titleText(int kind, const Context& context) {
  const std::string& cfg = context.cfgstr;
  // A 24-character string still gives the built-in name, since the custom one must be complete.
  const bool custom = cfg.size() >= kCustomTitleStart + kCustomTitleLength;
  const std::string name =
      custom ? cfg.substr(kCustomTitleStart, kCustomTitleLength) : std::string(kProductTitle);
  switch (kind) {
    case 0:
      return " " + name + " System ";
    case 1:
      return name;
    default:
      return {};
  }
}

void SHOWTITLE(Screen& screen, const Context& context, int kind) {
  screen.print(titleText(kind, context));
}

}  // namespace korvu
