// The text and screen functions every program carries. Texts are CP437
// byte strings; screen rows and columns count from 1 and read the active
// page, which holds every form's typed values.
#pragma once

#include <string>
#include <string_view>

namespace korvu {

class Screen;
struct Context;

// t without leading / trailing blanks; "" when t is empty or all blanks.
std::string FNLTRIM(std::string_view t);
std::string FNRTRIM(std::string_view t);
// t trimmed on both sides and centred in `width` characters: (W - L) / 2
// blanks in front, halves to the even number, blank-filled behind. A text
// longer than the width comes back cut to the width.
std::string FNCENTER(std::string_view t, int width);

// The character shown at row, col.
std::string FNSCRCHR(const Screen& screen, int row, int col);
// The characters shown on `row` from `first` to `last`; "" when last is
// before first.
std::string FNSCRSTR(const Screen& screen, int row, int first, int last);
// The number shown from `first` to `last` on `row`, as text: digits and
// points in order, "-" in front for a minus anywhere, everything else
// skipped; a second point ends it ("12.3.4" gives "12.3").
std::string FNSCRNUM(const Screen& screen, int row, int first, int last);

// The amount of text s (its leading number, 0 if none) rounded to cents
// (roundCents), as the shortest decimal text (".5", "-1", "20").
std::string FNROUND(std::string_view s);
// The same for a 4-byte real, widened to 8 bytes first.
std::string FNROUNDN(float x);

// Which copy of the function library a module carries. The older copy
// (the desk accessories, the account selection boxes, the control number
// box, the transaction menu and the on-sale items report) differs only in
// FNUCASE: it leaves control characters as they are.
enum class TextFunctions { Current, Older };

// Codes 97 to 126 become 32 lower ("{" -> "["); control characters become
// blanks (Current) or stay (Older); everything else stays.
std::string FNUCASE(std::string_view t, TextFunctions variant = TextFunctions::Current);

// For printers without box-drawing characters (CFGSTR's 26th character not
// "Y"): codes B3h to DAh become "-" (C1h C2h C4h), "=" (CAh CBh CDh) or a
// blank. Nothing changes when CFGSTR is shorter than 26 characters.
void PRINTABLE(std::string& t, const Context& context);
std::string FNTOPRINT(std::string_view t, const Context& context);

}  // namespace korvu
