/*
 * Prints the customer listings, rolodex cards and mailing labels through a CustomerReport. Each
 * print function draws customers from SelectedCustomers::next() until none is left, writes them
 * with text(), tab() and put(), and polls escPending() between whole customers or label rows. The
 * two listings share the report's line counter with their heading code to decide when a page is
 * full; cards and labels leave the counter alone and start with an alignment test that can cancel
 * the run. Only a completed report calls endLines() here.
 */
#include "account-lists/customer_listings.h"

#include <optional>

#include "account-lists/customer_report.h"
#include "frame/frame.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"

namespace korvu {

namespace {

// Compared after a whole customer is printed, so a customer is never split over two pages and the
// counter may pass the limit: the two-line listing breaks at 9 + 17 x 3 = 60.
constexpr int kPageLines = 58;
// Counter value at the top of a detail page; with 13 lines a block, 6 + 4 x 13 = 58 makes exactly
// four blocks fill the page.
constexpr int kDetailTop = 6;
constexpr std::size_t kLabelWidth = 30;
constexpr const char* kBriefTitle = "Customer Listing - Brief";
constexpr const char* kDetailTitle = "Customer Listing - Detail";
constexpr const char* kAmount = "###,###.##";

// Gives exactly n characters, cut or padded with blanks; an empty text becomes n blanks and so
// holds its column.
std::string fit(std::string_view t, std::size_t n) {
  std::string s(t.substr(0, std::min(n, t.size())));
  s.resize(n, ' ');
  return s;
}

// A positive number comes with a leading blank, so "ACCOUNT #" and 3 print as "ACCOUNT # 3". The
// float holds whole numbers exactly up to 16,777,216.
std::string numberText(long n) {
  return basic::strSingle(static_cast<float>(n));
}

// Follows pageHead() and sets the line counter outright instead of adding to it. The value is the
// number of the next line to print: 5 page head lines and 2 lines here give 8, or 9 with the 3
// lines of the two-line form.
void briefHeads(CustomerReport& r, bool oneLine) {
  const std::string rule(79, '-');
  if (oneLine) {
    r.put("ACCT. CUSTOMER NAME        ADDRESS            CITY/STATE/ZIP     TELEPHONE NO.");
    r.put(rule);
    r.lines = 8;
  } else {
    r.put("ACCT  CUSTOMER NAME                  CITY/STATE/ZIP");
    r.put("      STREET ADDRESS                 TELEPHONE NO.                  ACCOUNT BAL");
    r.put(rule);
    r.lines = 9;
  }
}

// Heads the second and later detail pages; the first is headed by pageHead(). It only prints
// r.page and leaves the counter alone, so the caller must set both beforehand.
void detailPageHead(CustomerReport& r, std::string_view company) {
  r.put(FNCENTER(company, 79));
  r.put(FNCENTER(kDetailTitle, 79));
  r.put();
  r.text(r.frame().platform.clock.dateText());
  r.tab(70);
  r.put("Page" + basic::printUsing("######", r.page));
  r.put(std::string(79, '-'));
  r.put();
}

}  // namespace

ReportEnd printBriefListing(CustomerReport& r, SelectedCustomers& customers, bool oneLine) {
  r.pageHead(kBriefTitle);
  briefHeads(r, oneLine);
  while (true) {
    // Asked before the next customer is drawn, so Esc ends the listing between customers.
    if (r.escPending()) return ReportEnd::Terminated;
    const std::optional<SelectedCustomers::Customer> c = customers.next();
    if (!c) break;
    const CUSREC& cus = c->record;
    if (oneLine) {
      r.text(accountDigits(c->account));
      r.tab(7);
      // Each width stops one column short of the next tab, 7 + 20 = 27 before 28 for instance,
      // which keeps a blank between columns; the telephone ends at column 79.
      r.text(FNUCASE(fit(cus.name, 20)));
      r.tab(28);
      r.text(FNUCASE(fit(cus.street, 18)));
      r.tab(47);
      r.text(FNUCASE(fit(cus.city, 18)));
      r.tab(66);
      r.put(FNUCASE(fit(cus.telephone, 14)));
      r.lines += 1;
    } else {
      r.text(accountDigits(c->account));
      r.tab(7);
      // Name and street are neither cut nor padded here, so the second column starts at 38, under
      // its heading, only if they come 30 characters wide: 7 + 30 and one blank.
      r.put(cus.name + " " + cus.city);
      r.tab(7);
      r.put(cus.street + " " + cus.telephone + "  " +
            basic::printUsing(kAmount, basic::val(cus.totalBalance)));
      r.put(" ");
      r.lines += 3;
    }
    if (r.lines >= kPageLines) {
      // On the screen the count starts again at 0 with no new heading; on paper briefHeads()
      // replaces the 0 with 8 or 9.
      r.lines = 0;
      if (!r.onScreen()) {
        r.formFeed();
        r.pageHead(kBriefTitle);
        briefHeads(r, oneLine);
      }
    }
  }
  r.endLines();
  return ReportEnd::Completed;
}

ReportEnd printDetailListing(CustomerReport& r, SelectedCustomers& customers,
                             const QueryTitles& titles) {
  r.pageHead(kDetailTitle);
  r.lines = kDetailTop;
  while (true) {
    if (r.escPending()) return ReportEnd::Terminated;
    const std::optional<SelectedCustomers::Customer> c = customers.next();
    if (!c) break;
    const CUSREC& cus = c->record;
    auto pair = [&](std::string_view left, std::string_view right) {
      r.text(left);
      r.tab(53);
      r.put(right);
    };
    pair("Account No.   :" + numberText(c->account), "First Activity : " + cus.firstActivity);
    pair("Customer Name : " + cus.name, "Last  Activity : " + cus.lastActivity);
    pair("Address       : " + cus.street,
         "Last Invoice # : " + basic::printUsing("##########", basic::val(cus.lastInvoice)));
    pair("City/State/Zip: " + cus.city,
         "Invoice Amount : " + basic::printUsing(kAmount, basic::val(cus.lastInvoiceAmount)));
    pair("Phone Number  : " + cus.telephone,
         "Total $ Volume : " + basic::printUsing(kAmount, basic::val(cus.totalVolume)));
    pair("Other Comments: " + cus.comments1,
         "Credit $ Limit : " + basic::printUsing(kAmount, basic::val(cus.creditLimit)));
    pair("Other Comments: " + cus.comments2,
         "Total  Balance : " + basic::printUsing(kAmount, basic::val(cus.totalBalance)));
    // Titles count from 1 and query fields from 0, so n = 1 prints title 1 with query[0] on the
    // left and title 5 with query[4] on the right.
    for (std::size_t n = 1; n <= 4; ++n) {
      r.text(titles[n] + ": " + cus.query[n - 1]);
      r.tab(38);
      r.put(titles[n + 4] + ": " + cus.query[n + 3]);
    }
    r.put(" ");
    r.put(" ");
    // Seven pairs, four rows of query fields and two blank lines; keep this equal to what the
    // block prints, or the page breaks drift.
    r.lines += 13;
    if (r.lines >= kPageLines) {
      r.lines = kDetailTop;
      // Raised here because detailPageHead() does not do it. Unlike the brief listing, the heading
      // is repeated on the screen too, only without the form feed.
      ++r.page;
      if (!r.onScreen()) r.formFeed();
      detailPageHead(r, r.company());
    }
  }
  r.endLines();
  return ReportEnd::Completed;
}

ReportEnd printRolodexCards(CustomerReport& r, SelectedCustomers& customers) {
  const bool go = r.alignment([&] {
    // A test card has 18 lines, 1 + 15 + 1 + 1, the same as a real card, so cards set by the test
    // stay in step.
    for (int card = 0; card < 3; ++card) {
      r.put("*ROLODEX ALIGNMENT TEST CARD *");
      for (int l = 1; l <= 15; ++l) r.put("LINE " + std::to_string(l));
      r.put("123456789012345678901234567890");
      r.put(" ");
    }
  });
  if (!go) return ReportEnd::Cancelled;
  while (const std::optional<SelectedCustomers::Customer> c = customers.next()) {
    const CUSREC& cus = c->record;
    r.put(" ");
    r.put("ACCOUNT #" + numberText(c->account));
    for (const std::string* t :
         {&cus.name, &cus.street, &cus.city, &cus.telephone, &cus.comments1, &cus.comments2}) {
      r.put(*t);
    }
    // Fills the card up to 18 lines: one blank, the account, six fields and these ten. Blank
    // fields still take their line.
    for (int l = 0; l < 10; ++l) r.put(" ");
    if (r.escPending()) return ReportEnd::Terminated;
  }
  r.endLines();
  return ReportEnd::Completed;
}

// `at` moves on only when a line is written, so it can fall behind the layout position after a
// blank field; the loop at the end fills what is left over.
std::array<std::string, 6> customerLabelLines(const LabelLines& layout, long account,
                                              const CUSREC& cus) {
  const std::array<const std::string*, 6> fields = {&cus.name,      &cus.street,    &cus.city,
                                                    &cus.telephone, &cus.comments1, &cus.comments2};
  std::array<std::string, 6> out;
  std::size_t at = 0;
  for (const int choice : layout) {
    if (choice >= 1 && choice <= 6) {
      const std::string t = fit(*fields[static_cast<std::size_t>(choice - 1)], kLabelWidth);
      if (t == std::string(kLabelWidth, ' ')) continue;  // skipped: the lines below move up
      out[at++] = t;
    } else if (choice == 7) {
      out[at++] = accountDigits(account) + std::string(25, ' ');
    } else {
      // A choice outside 1 to 7 is a wanted blank line and keeps its place, unlike a blank field.
      out[at++] = std::string(kLabelWidth, ' ');
    }
  }
  for (; at < 6; ++at) out[at] = std::string(kLabelWidth, ' ');
  return out;
}

// `across` must be at least 1, since the alignment loop advances by it and would not end with 0.
ReportEnd printLabels(CustomerReport& r, SelectedCustomers& customers, const LabelLines& layout,
                      int across) {
  const auto printRow = [&](const std::vector<std::array<std::string, 6>>& labels) {
    for (std::size_t line = 0; line < 6; ++line) {
      std::string t;
      for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) t += "    ";
        t += labels[i][line];
      }
      r.put(t);
    }
  };
  const bool go = r.alignment([&] {
    const std::array<std::string, 6> test = {
        "**** ALIGNMENT TEST LABEL ****", "LINE NUMBER 1 XXXXXXXXXXXXXXXX",
        "LINE NUMBER 2 XXXXXXXXXXXXXXXX", "LINE NUMBER 3 XXXXXXXXXXXXXXXX",
        "123456789012345678901234567890", fit(" ", kLabelWidth)};
    // Prints four test labels in all; with three across the second row holds one and two empty
    // positions.
    for (int printed = 0; printed < 4; printed += across) {
      std::vector<std::array<std::string, 6>> row;
      for (int i = 0; i < across; ++i) {
        row.push_back(printed + i < 4 ? test : std::array<std::string, 6>{});
      }
      for (auto& l : row) {
        for (auto& t : l) t = fit(t, kLabelWidth);
      }
      printRow(row);
    }
  });
  if (!go) return ReportEnd::Cancelled;
  for (bool more = true; more;) {
    std::vector<std::array<std::string, 6>> row;
    for (int i = 0; i < across; ++i) {
      const std::optional<SelectedCustomers::Customer> c = customers.next();
      if (!c) {
        more = false;
        // No customer for the first position means the previous row was the last, so the row stays
        // empty and nothing is printed. Further along, the rest of the row is filled with blank
        // labels, and next() is asked again for each position, so it must go on answering none.
        if (i == 0) break;
        std::array<std::string, 6> empty;
        empty.fill(std::string(kLabelWidth, ' '));
        row.push_back(empty);
        continue;
      }
      row.push_back(customerLabelLines(layout, c->account, c->record));
    }
    if (row.empty()) break;
    printRow(row);
    if (r.escPending()) return ReportEnd::Terminated;
  }
  r.endLines();
  return ReportEnd::Completed;
}

}  // namespace korvu
