// SHOWTITLE: the product title, printed at the cursor. The report
// programs, the journals and the item delete program print the title box
// of row 3 with it.
#pragma once

#include <string>

namespace korvu {

class Screen;
struct Context;

// kind 0: the long form (" Merchantivale System ", 22 characters, or " ",
// CFGSTR's characters 13 to 25 and " System " when CFGSTR has 25 or more
// characters); kind 1: the short form ("Merchantivale" or those 13
// characters); any other kind: nothing.
std::string titleText(int kind, const Context& context);
void SHOWTITLE(Screen& screen, const Context& context, int kind);

}  // namespace korvu
