/*
 * Prints a form through a channel opened for it alone; the open, each line and the close are
 * guarded separately, so a handled fault concerns that one step.
 */
#include "frame/printed_form.h"

#include <memory>

#include "frame/frame.h"

namespace korvu {

void printFormLine(OutputChannel& out, const FormLine& line) {
  for (const FormPiece& piece : line) {
    out.tab(piece.column);
    out.print(piece.text);
  }
  out.newLine();
}

void printForm(Frame& frame, int printer, const FormLines& lines) {
  Platform& p = frame.platform;
  const std::string device = "LPT" + std::to_string(printer) + ":";
  std::unique_ptr<OutputChannel> out;
  frame.guard(
      [&] { out = openOutput(device, p.devices, &p.screen, OutputMode::Output, p.dataDir); });
  // An open that failed and was resumed past leaves no channel to print on.
  if (!out) return;
  for (const FormLine& line : lines) frame.guard([&] { printFormLine(*out, line); });
  frame.guard([&] { out->close(); });
}

}  // namespace korvu
