// What the Customer Reports share on channel 5: the page head, the
// alignment test and its prompt, Esc during a report, and the closing
// lines.
//
//   page head   the page number up by 1; on the screen the first page
//               clears the screen, on paper message 28 with a tone; the
//               company name and the title upper-cased and centred in 79
//               columns, an empty line, "AS OF " mm/dd/yy with "PAGE" at
//               column 70, a line holding one blank
//   alignment   on paper message 41, the test, a form feed and the prompt
//               until Enter (print) or Esc (back to the screen); on the
//               screen the screen is cleared
//   terminated  a blank line and "Report terminated at operator's request
//               ----------------"; on paper a form feed
//   end lines   a blank line, "End Report ---- " and the time
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace korvu {

class Frame;
class OutputChannel;

class CustomerReport {
 public:
  CustomerReport(Frame& frame, OutputChannel& out, bool onScreen, std::string company)
      : frame_(frame), out_(out), onScreen_(onScreen), company_(std::move(company)) {}

  bool onScreen() const { return onScreen_; }
  Frame& frame() { return frame_; }
  OutputChannel& out() { return out_; }
  const std::string& company() const { return company_; }

  void text(std::string_view t);
  void tab(int column);
  void put(std::string_view t = {});
  void formFeed();

  void pageHead(std::string_view title);
  // True (and the key taken) when Esc is pending; other keys are dropped.
  bool escPending();
  // The alignment test and prompt; false when Esc asked to go back.
  bool alignment(const std::function<void()>& printTest);
  void terminated();
  void endLines();

  int page = 0;   // the page number
  int lines = 0;  // the page line count

 private:
  Frame& frame_;
  OutputChannel& out_;
  bool onScreen_ = false;
  std::string company_;
};

// n as five digits with leading zeros.
std::string accountDigits(long n);

}  // namespace korvu
