#include "suite/init.h"

#include <string_view>

#include "frame/message_texts.h"
#include "platform/identity.h"
#include "platform/new_file.h"
#include "suite/operators.h"

namespace korvu {

namespace {

std::string padded(std::string_view text, std::size_t width) {
  std::string s(text.substr(0, width));
  s.resize(width, ' ');
  return s;
}

// KORVUMES.DTA: 50-byte records.
std::string messageFile() {
  std::string out;
  for (int r = 1; r <= kInitialMessageRecords; ++r) {
    out += padded(r <= kMessageCount ? messageText(r) : std::string_view{}, 50);
  }
  return out;
}

// KORVUSEC.DTA: 2-character level records for programs 1 to 99. Blank
// records count as level 0: every operator may start every program, and
// the report menus' idle exit (record 95) is not armed.
std::string securityFile() { return std::string(99 * 2, ' '); }

}  // namespace

InitReport initDataDirectory(const std::filesystem::path& dir, const InitOptions& options) {
  makeDirectory(dir);
  InitReport report;
  auto add = [&](const std::string& name, const std::string& bytes) {
    if (writeNewFile(dir / name, bytes)) {
      report.created.push_back(name);
    } else {
      report.kept.push_back(name);
    }
  };
  add("KORVUMES.DTA", messageFile());
  add("KORVUSEC.DTA", securityFile());
  Operator manager{options.login.empty() ? currentLogin() : options.login, "01", "99",
                   options.operatorName};
  add(kOperatorFile,
      "# login  number  level  name   (one operator a line; level 99 is the highest)\r\n" +
          formatOperator(manager) + "\r\n");
  return report;
}

}  // namespace korvu
