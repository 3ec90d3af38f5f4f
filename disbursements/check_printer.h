// The printer side of checks and of the designer's test page: the lines
// sent to the printer, then "Eject Form ?".
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace korvu {

class Frame;

// Sends `lines` to `device` ("LPT1:" ...) and asks "Eject Form ?" (2000
// Hz, keys already pending discarded); Y, y or Enter send a form feed.
// `waitKey` waits for a key with the clock running. Row 25 is cleared and
// the printer closed.
void printAndEject(Frame& frame, const std::string& device, const std::vector<std::string>& lines,
                   const std::function<int()>& waitKey);

}  // namespace korvu
