#include "frame/text_functions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/context.h"
#include "frame/money.h"
#include "platform/basic_numbers.h"
#include "platform/screen.h"

namespace korvu {

namespace {

// STR$ without the blank it puts before values of 0 or more.
std::string numberText(double v) {
  std::string s = basic::strDouble(v);
  if (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

// An amount already rounded to cents as the shortest decimal text, built
// from its whole cents: STR$ of an 8-byte real keeps 16 digits, so an
// amount such as 78.40, which binary cannot hold exactly, would read
// "78.40000000000001" and pass its field.
std::string centsNumberText(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= 1e13) return numberText(v);
  const long long cents = std::llround(v * 100);
  const unsigned long long a = static_cast<unsigned long long>(cents < 0 ? -cents : cents);
  std::string s = cents < 0 ? "-" : "";
  if (a >= 100) s += std::to_string(a / 100);
  if (a % 100 != 0) {
    const unsigned long long c = a % 100;
    s += '.';
    s += static_cast<char>('0' + c / 10);
    if (c % 10 != 0) s += static_cast<char>('0' + c % 10);
  } else if (a < 100) {
    s += '0';
  }
  return s;
}

}  // namespace

std::string FNLTRIM(std::string_view t) {
  const std::size_t first = t.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(t.substr(first));
}

std::string FNRTRIM(std::string_view t) {
  const std::size_t last = t.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(t.substr(0, last + 1));
}

std::string FNCENTER(std::string_view t, int width) {
  if (width <= 0) return {};
  const std::string u = FNLTRIM(FNRTRIM(t));
  const int length = static_cast<int>(u.size());
  // A text wider than the field gets no blanks in front: it is cut to the
  // width (a negative count of blanks would be an error).
  const int before = length < width ? basic::cint((width - length) / 2.0) : 0;
  std::string out(static_cast<std::size_t>(before), ' ');
  out += u;
  out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

std::string FNSCRCHR(const Screen& screen, int row, int col) {
  return std::string(1, static_cast<char>(screen.charAt(row, col)));
}

std::string FNSCRSTR(const Screen& screen, int row, int first, int last) {
  if (last < first) return {};
  return screen.span(row, first, last);
}

std::string FNSCRNUM(const Screen& screen, int row, int first, int last) {
  std::string out;
  for (char ch : FNSCRSTR(screen, row, first, last)) {
    if (ch == '-') {
      if (out.empty() || out.front() != '-') out.insert(out.begin(), '-');
    } else if (ch == '.' && !out.empty() && out.find('.') != std::string::npos) {
      break;
    } else if ((ch >= '0' && ch <= '9') || ch == '.') {
      out.push_back(ch);
    }
  }
  return out;
}

std::string FNROUND(std::string_view s) {
  return centsNumberText(roundCents(basic::val(s)));
}

std::string FNROUNDN(float x) {
  return centsNumberText(roundCents(static_cast<double>(x)));
}

std::string FNUCASE(std::string_view t, TextFunctions variant) {
  std::string out(t);
  for (char& ch : out) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 97 && c <= 126) {
      ch = static_cast<char>(c - 32);
    } else if (c < 32 && variant == TextFunctions::Current) {
      ch = ' ';
    }
  }
  return out;
}

void PRINTABLE(std::string& t, const Context& context) {
  const std::string& cfg = context.cfgstr;
  if (cfg.size() < 26 || cfg[25] == 'Y' || t.empty()) return;
  for (char& ch : t) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0xB3 || c > 0xDA) continue;
    if (c == 0xC1 || c == 0xC2 || c == 0xC4) {
      ch = '-';
    } else if (c == 0xCA || c == 0xCB || c == 0xCD) {
      ch = '=';
    } else {
      ch = ' ';
    }
  }
}

std::string FNTOPRINT(std::string_view t, const Context& context) {
  std::string out(t);
  PRINTABLE(out, context);
  return out;
}

}  // namespace korvu
