/*
 * Sends the lines to the device, then lets one key decide about the form feed; opening and closing
 * run inside frame.guard, the printing between them does not.
 */
#include "disbursements/check_printer.h"

#include <memory>

#include "cash-journal/journal_screen.h"
#include "frame/frame.h"
#include "platform/keys.h"
#include "platform/output_channel.h"

namespace korvu {

void printAndEject(Frame& frame, const std::string& device, const std::vector<std::string>& lines,
                   const std::function<int()>& waitKey) {
  Platform& p = frame.platform;
  std::unique_ptr<OutputChannel> out;
  frame.guard([&] {
    out = openOutput(device, p.devices, &p.screen, OutputMode::Append, p.dataDir, p.sys);
  });
  out->setWidth(255);
  for (const std::string& line : lines) out->printLine(line);
  p.sound.tone(2000, 1);
  drawMessage(p.screen, "SYSXXX:Eject Form ?  [ Y / N ]" + std::string(29, ' '));
  // Flushed after the lines are sent, so a key hit during printing cannot answer. Ins is skipped;
  // other keys count as no.
  p.keyboard.flush();
  int k = waitKey();
  while (k == key::kIns) k = waitKey();
  if (k == 'Y' || k == 'y' || k == key::kEnter) out->raw("\f");
  drawMessage(p.screen, std::string(58, ' '));
  frame.guard([&] { out->close(); });
}

}  // namespace korvu
