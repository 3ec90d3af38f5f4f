/*
 * Turns the data of one check into the lines meant for the printer. checkItems makes twenty texts,
 * layoutPage sets them on a blank page at the layout's positions, and stubBlock copies the screen
 * rows; printedCheck joins page and stub in the order asked for. Everything here works on strings
 * and nothing is sent to a device.
 */
#include "disbursements/check_print.h"

#include <algorithm>

#include "disbursements/amount_words.h"

namespace korvu {
namespace {

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// Trims first, so the blanks of a screen field do not count towards the width; a longer text is
// returned whole, not cut.
std::string rightAligned(std::string_view text, std::size_t width) {
  std::string t = trimmed(text);
  if (t.size() >= width) return t;
  return std::string(width - t.size(), ' ') + t;
}

// The figures of the shown total (digits and the point).
std::string figuresOf(std::string_view shown) {
  std::string figures;
  for (char c : shown)
    if ((c >= '0' && c <= '9') || c == '.') figures += c;
  return figures;
}

}  // namespace

std::array<std::string, 20> checkItems(const CheckPrintData& data) {
  std::array<std::string, 20> items{};
  items[0] = rightAligned(data.checkNumber, 7);
  items[1] = data.checkDate;
  items[2] = data.checkDate.substr(0, 6) +
             (data.checkDate.size() >= 2 ? data.checkDate.substr(data.checkDate.size() - 2) : "");
  // Stars make up for figures shorter than nine characters: "$  1,234.56" leaves 1234.56, seven
  // characters, and so becomes "**$1234.56".
  const std::string figures = figuresOf(data.shownTotal);
  items[3] = std::string(figures.size() < 9 ? 9 - figures.size() : 0, '*') + "$" + figures;
  std::string words = amountInWords(data.shownTotal);
  if (words.size() < 70) words += std::string(70 - words.size(), '-');
  items[4] = words;
  for (std::size_t i = 0; i < 4; ++i) items[5 + i] = data.payee[i];
  for (std::size_t i = 0; i < 5; ++i) items[9 + i] = data.company[i];
  // The payee name is item 6 and again item 19. Indexes 14 to 17 and 19 stay empty, and an empty
  // text changes nothing on the page.
  items[18] = data.payee[0];
  return items;
}

std::vector<std::string> layoutPage(const std::array<std::string, 20>& texts,
                                    const CheckLayout& layout) {
  std::vector<std::string> page(kCheckPageLines, std::string(kCheckPageWidth, ' '));
  for (std::size_t n = 0; n < texts.size(); ++n) {
    const CheckPosition p = layout[n];
    // Positions past the page (lines 22 to 25, columns 80 on) print nothing.
    if (!p.placed() || p.line > kCheckPageLines || p.column > kCheckPageWidth) continue;
    // A text at column 70 gets 80 - 70 = 10 characters. Replacing just as many characters as are
    // written keeps the line at 79; where two items overlap, the later one wins.
    const std::size_t room = static_cast<std::size_t>(80 - p.column);
    const std::string text = texts[n].substr(0, room);
    std::string& line = page[static_cast<std::size_t>(p.line - 1)];
    const std::size_t at = static_cast<std::size_t>(p.column - 1);
    line.replace(at, std::min(text.size(), line.size() - at), text.substr(0, line.size() - at));
  }
  return page;
}

std::vector<std::string> checkPage(const CheckPrintData& data, const CheckLayout& layout) {
  return layoutPage(checkItems(data), layout);
}

std::vector<std::string> stubBlock(const CheckPrintData& data, const CheckLayout& layout) {
  std::vector<std::string> block;
  auto copyScreen = [&] {
    for (std::size_t i = 0; i < data.stubRows.size(); ++i) {
      const std::string& row = data.stubRows[i];
      // The rows start at screen column 3, so 63 characters end at column 65, just before the
      // balance at 66.
      block.push_back(i < 2 ? row.substr(0, 63) : row);
    }
  };
  // A line number other than 0 in this record is the switch; once it is set, the laser option is
  // not looked at.
  if (layout[kNoStub - 1].line == 0) {
    copyScreen();
    if (laserOn(layout)) {
      block.insert(block.end(), 6, " ");
      copyScreen();
    }
  }
  block.insert(block.end(), 6, " ");
  return block;
}

std::vector<std::string> printedCheck(const CheckPrintData& data, const CheckLayout& layout,
                                      bool pageFirst) {
  std::vector<std::string> page = checkPage(data, layout);
  std::vector<std::string> stub = stubBlock(data, layout);
  std::vector<std::string> out = pageFirst ? page : stub;
  const std::vector<std::string>& second = pageFirst ? stub : page;
  out.insert(out.end(), second.begin(), second.end());
  return out;
}

}  // namespace korvu
