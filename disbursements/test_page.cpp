/*
 * Turns a check layout into lines of text and sends them to a parallel printer. CHKSCREEN loads
 * the layout under the frame's guard and passes testPrint's lines to printAndEject. testPrint
 * takes the page from testPage and joins the blank stub lines to its front or back.
 */
#include "disbursements/test_page.h"

#include "cash-journal/journal_screen.h"
#include "disbursements/check_print.h"
#include "disbursements/check_printer.h"
#include "disbursements/layout_items.h"
#include "frame/frame.h"

namespace korvu {

std::vector<std::string> testPage(const CheckLayout& layout) {
  std::vector<std::string> page = layoutPage(sampleTexts(), layout);
  // Lines the resize adds are empty strings, and the page comes to 23 lines whatever layoutPage
  // returned.
  page.resize(kTestPageLines);
  return page;
}

std::vector<std::string> testPrint(const CheckLayout& layout, StubChoice choice) {
  const std::vector<std::string> page = testPage(layout);
  if (choice == StubChoice::None) return page;
  const std::vector<std::string> stubRoom(
      static_cast<std::size_t>(laserOn(layout) ? 2 * kTestPageLines : kTestPageLines), " ");
  std::vector<std::string> out = choice == StubChoice::Top ? stubRoom : page;
  const std::vector<std::string>& second = choice == StubChoice::Top ? page : stubRoom;
  out.insert(out.end(), second.begin(), second.end());
  return out;
}

void CHKSCREEN(Frame& frame, const TestPageCall& call, const std::function<int()>& waitKey) {
  Platform& p = frame.platform;
  drawMessage(p.screen, "SYSXXX:Sending data to printer... stand by" + std::string(17, ' '));
  CheckLayout layout{};
  frame.guard([&] {
    RecordFile file(p.data(layoutFileName(call.layoutLetter)), kLayoutRecordLength);
    layout = openLayout(file);
  });
  // The layout file is opened before this check, so digit 0 still goes through openLayout; then
  // the message is blanked and nothing prints.
  if (call.printerDigit < 1 || call.printerDigit > 4) {
    drawMessage(p.screen, std::string(58, ' '));
    return;
  }
  printAndEject(frame, "LPT" + std::to_string(call.printerDigit) + ":",
                testPrint(layout, call.stub), waitKey);
}

}  // namespace korvu
