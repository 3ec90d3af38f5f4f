// The operators of an installation: which Linux logins may use the suite,
// with the operator number, name and security level each gets.
//
// KORVUOPR.DTA is a text file, one operator a line:
//
//   login  number  level  name...
//
// e.g. "mary 02 50 Mary Jones". Blank lines and lines starting with "#"
// are ignored. No password is kept: the login itself is the identity.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

}  // namespace korvu
