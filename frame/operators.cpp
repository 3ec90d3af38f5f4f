/*
 * Looks up the running login in the operator file and copies the operator found into the context.
 * Control runs from confirmOperator through identifyOperator and findOperator to parseOperators,
 * and the file is read again on each lookup. A failure travels back as refusal text, and the
 * context is then left unchanged.
 */
#include "frame/operators.h"

#include <cctype>
#include <sstream>

#include "platform/identity.h"
#include "platform/text_file.h"

namespace korvu {

namespace {

bool allDigits(const std::string& s, std::size_t minLen, std::size_t maxLen) {
  if (s.size() < minLen || s.size() > maxLen) return false;
  // The unsigned char matters: isdigit is undefined for negative values other than EOF.
  for (unsigned char c : s) {
    if (!std::isdigit(c)) return false;
  }
  return true;
}

}  // namespace

std::vector<Operator> parseOperators(const std::string& text, std::vector<std::string>* errors) {
  std::vector<Operator> out;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // With CR LF line ends getline leaves the '\r', which would otherwise become part of the name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream fields(line);
    Operator op;
    if (!(fields >> op.login) || op.login[0] == '#') continue;
    // A missing number or level stays empty and fails allDigits below, so a short line is noted as
    // an error.
    fields >> op.number >> op.level;
    // Blanks before the name are dropped, those inside and after it are kept, and an empty name is
    // accepted.
    std::getline(fields >> std::ws, op.name);
    if (!allDigits(op.number, 2, 2) || !allDigits(op.level, 1, 2)) {
      if (errors) errors->push_back("line " + std::to_string(lineNo) + ": " + line);
      continue;
    }
    out.push_back(op);
  }
  return out;
}

std::string formatOperator(const Operator& op) {
  return op.login + " " + op.number + " " + op.level + " " + op.name;
}

std::optional<Operator> findOperator(const std::filesystem::path& path, const std::string& login) {
  const auto text = readWholeFile(path);
  if (!text || login.empty()) return std::nullopt;
  // If a login is listed twice, the first well-formed line wins.
  for (const Operator& op : parseOperators(*text)) {
    if (op.login == login) return op;
  }
  return std::nullopt;
}

SignOnResult identifyOperator(const Platform& p) {
  SignOnResult r;
  const std::string login = currentLogin();
  const auto path = p.data(kOperatorFile);
  if (fileLength(path) < 0) {
    r.refusal = "SYSXXX:No operator file " + std::string(kOperatorFile) + " in this directory";
    return r;
  }
  r.op = findOperator(path, login);
  if (!r.op) r.refusal = "SYSXXX:Login " + login + " is not an operator here";
  return r;
}

void applyOperator(Context& c, const Operator& op) {
  c.opernum = op.number;
  c.opername = op.name;
  c.operlevel = op.level;
}

std::optional<std::string> confirmOperator(const Platform& p, Context& c) {
  const SignOnResult who = identifyOperator(p);
  if (!who.op) return who.refusal;
  applyOperator(c, *who.op);
  return std::nullopt;
}

}  // namespace korvu
