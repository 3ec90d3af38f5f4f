// What a report of the account lists writes through. Each program gives
// its own: the output opening (OPENOUT, then a cleared screen or the wait
// message), its page heading and its report end; the reports write their
// lines and keep the page line count and page number here.
#pragma once

#include <string_view>

namespace korvu {

class AccountReport {
 public:
  virtual ~AccountReport() = default;

  // The output opened; false, with nothing written, when OPENOUT refused.
  virtual bool open() = 0;
  virtual bool onScreen() const = 0;
  // The program's page heading with the report's title.
  virtual void heading(std::string_view title) = 0;
  // The program's report end.
  virtual void end() = 0;

  // PRINT text; (no new line), TAB(column), PRINT text (a whole line).
  virtual void text(std::string_view t) = 0;
  virtual void tab(int column) = 0;
  virtual void put(std::string_view t) = 0;
  void put() { put(std::string_view()); }

  int lines = 0;  // the page line count
  int page = 0;   // the page number
};

}  // namespace korvu
