/*
 * Builds parts of printed forms as lists of lines, where each line holds pieces of text with the
 * column they start in. The functions append to the caller's list and print nothing, so the order
 * of the calls is the order on paper. addLetterhead() belongs first, and addSignatures() last
 * because it ends the page.
 */
#include "consignment-forms/consignment_form.h"

#include "platform/basic_numbers.h"

namespace korvu {

using namespace consignment_form;

namespace {
constexpr const char* kSignature =
    "__________________________________________________   _____/_____/_____";
}  // namespace

void addLetterhead(FormLines& lines, const CNFREC& cfg, std::string_view date,
                   std::string_view time, std::string_view classNumber, long itemNumber) {
  // PRINT of a number: a leading blank (or sign) and a trailing blank.
  const std::string reference =
      std::string(classNumber) + basic::strSingle(static_cast<float>(itemNumber)) + " ";
  lines.push_back(
      {{1, std::string(date)}, {kLetterheadCol, cfg.companyName}, {kReferenceCol, "Reference #"}});
  lines.push_back(
      {{1, std::string(time)}, {kLetterheadCol, cfg.letterhead[0]}, {kReferenceCol, reference}});
  for (int i = 1; i <= 3; ++i) lines.push_back({{kLetterheadCol, cfg.letterhead[i]}});
  addBlankLines(lines, 1);
  lines.push_back({{kLetterheadCol, cfg.letterhead[4]}});
  addBlankLines(lines, 5);
}

void addConsignor(FormLines& lines, const SUPREC& from) {
  lines.push_back({{1, "Consigned From:"}});
  addBlankLines(lines, 1);
  lines.push_back({{kBodyCol, from.name}});
  lines.push_back({{kBodyCol, from.street}});
  lines.push_back({{kBodyCol, from.cityStateZip}});
  lines.push_back({{kBodyCol, from.telephone}});
}

void addBlankLines(FormLines& lines, int count) {
  // Each line holds one blank rather than an empty text. A count of 0 adds nothing.
  for (int i = 0; i < count; ++i) lines.push_back({{1, " "}});
}

void addSignatures(FormLines& lines) {
  lines.push_back({{1, kSignature}});
  lines.push_back({{1, "( Name of Consignor )                                   (  Date  )"}});
  addBlankLines(lines, 2);
  lines.push_back({{1, kSignature}});
  lines.push_back({{1, "( Name of Consignee )                                   (  Date  )"}});
  // The form feed ejects the page, so lines added after it would print on the next sheet.
  lines.push_back({{1, "\f"}});
}

}  // namespace korvu
