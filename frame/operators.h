// The operators of an installation: which Linux logins may use the suite,
// with the operator number, name and security level each gets.
//
// KORVUOPR.DTA is a text file, one operator a line:
//
//   login  number  level  name...
//
// e.g. "mary 02 50 Mary Jones". Blank lines and lines starting with "#"
// are ignored. No password is kept: the login itself is the identity.
//
// The file, not the handed-over context, says who the operator is: every
// program takes the number, name and level for the login that runs it
// from here, and a login that is not listed is refused. The levels hold as
// far as the data directory's permissions do: korvu-init makes the file
// writable by its owner only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frame/context.h"
#include "platform/platform.h"

namespace korvu {

inline constexpr const char* kOperatorFile = "KORVUOPR.DTA";

struct Operator {
  std::string login;
  std::string number;  // two digits
  std::string level;   // digits, "99" highest
  std::string name;
};

// Parses the operator file's text. Malformed lines are skipped; `errors`
// (when given) gets one note per skipped line.
std::vector<Operator> parseOperators(const std::string& text,
                                     std::vector<std::string>* errors = nullptr);

std::string formatOperator(const Operator& op);

// The operator for `login` in the file at `path`, if listed.
std::optional<Operator> findOperator(const std::filesystem::path& path, const std::string& login);

struct SignOnResult {
  std::optional<Operator> op;
  std::string refusal;  // why not, for the message line
};

// Looks the running login up in the data directory's operator file.
SignOnResult identifyOperator(const Platform& p);

// Puts the operator into the context (OPERNUM, OPERNAME, OPERLEVEL).
void applyOperator(Context& c, const Operator& op);

// Every program's check at its start: the context's operator becomes the
// one the file lists for the running login (a context whose operator
// fields disagree with the file is not believed). Nothing when the login
// is listed; otherwise the refusal to show before the program ends.
std::optional<std::string> confirmOperator(const Platform& p, Context& c);

// What a refused login is told before the program ends.
inline constexpr const char* kRefusalTail = " - press a key";

}  // namespace korvu
