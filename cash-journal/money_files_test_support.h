// The money files of a data directory as the ledger's own readers see them,
// for the journals' fault runs: each file's bytes, and the figures a
// posting changes (whole journal transactions and each account's sum in
// them, month totals, checking balances and last check numbers, register
// lines, the cash register's deposits), so that what one posting added
// can be compared with what another added.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cash-journal/journal_messages.h"
#include "frame/frame_test_support.h"
#include "platform/basic_numbers.h"
#include "platform/record_file.h"
#include "records/journal.h"
#include "records/ledger_totals.h"

namespace korvu::testing {

struct MoneyFiles {
  std::map<std::string, std::string> bytes;    // the files written, by name
  std::map<std::string, double> figures;       // summed figures by what they are
  std::map<std::string, std::string> texts;    // texts a posting sets
  std::map<std::string, std::size_t> lengths;  // the record length of each file
};

// A program's own further files: name and record length, and what to read
// from them into the figures and texts.
struct MoneyFile {
  std::string name;
  std::size_t length;
  std::function<void(const RecordFile&, MoneyFiles&)> read;
};

inline void readJournalFigures(const RecordFile& j, MoneyFiles& m) {
  const long count = j.count();
  for (long n = 1; n <= count; ++n) {
    const GLAREC line = GLAREC::decode(j.read(n));
    if (!line.isHeader()) continue;
    const auto t = readTransaction(j, n);
    if (!t || !t->lines.back().isTrailer()) {
      m.figures["journal: transactions cut short"] += 1;
      continue;
    }
    m.figures["journal: whole transactions"] += 1;
    for (const GLAREC& l : t->lines) {
      if (l.isHeader() || l.isTrailer()) continue;
      m.figures["journal: account " + l.account] += l.amountValue();
    }
  }
}

inline MoneyFiles readMoneyFiles(const std::filesystem::path& dir,
                                 const std::vector<MoneyFile>& own = {}) {
  std::vector<MoneyFile> files = {
      {kJournalFile, GLAREC::kLength, readJournalFigures},
      {kCheckingRecapFile, ROAREC::kLength, [](const RecordFile& f, MoneyFiles& m) {
         for (long n = 1; n <= f.count(); ++n) {
           const ROAREC r = ROAREC::decode(f.read(n));
           const std::string at = "recap " + std::to_string(n);
           m.figures[at + " balance"] += r.balance;
           m.texts[at + " last check"] = r.lastCheck;
         }
       }}};
  for (int d = 0; d <= 9; ++d) {
    files.push_back({"KORVUPL" + std::to_string(d) + ".DTA", PLREC::kLength,
                     [d](const RecordFile& f, MoneyFiles& m) {
                       for (long n = 1; n <= f.count(); ++n) {
                         const PLREC r = PLREC::decode(f.read(n));
                         for (std::size_t k = 0; k < r.months.size(); ++k) {
                           m.figures["totals " + std::to_string(d) + " record " +
                                     std::to_string(n) + " month " + std::to_string(k + 1)] +=
                               r.months[k];
                         }
                       }
                     }});
    files.push_back({"KORVUCA" + std::to_string(d) + ".DTA", CAREC::kLength,
                     [d](const RecordFile& f, MoneyFiles& m) {
                       const std::string at = "register " + std::to_string(d);
                       for (long n = 1; n <= f.count(); ++n) {
                         const CAREC r = CAREC::decode(f.read(n));
                         // A stopped posting may have written the opening
                         // record alone: the next one does not write it again.
                         if (r.description.starts_with(kOpeningBalanceText)) continue;
                         m.figures[at + " lines"] += 1;
                         m.figures[at + " amounts"] += basic::val(r.amount);
                         m.texts[at + " last line"] = r.date + r.reference + r.description;
                       }
                     }});
  }
  for (int yy = 0; yy <= 99; ++yy) {
    const std::string name = cashRegisterFile(2000 + yy);
    files.push_back({name, REGDAY::kLength, [name](const RecordFile& f, MoneyFiles& m) {
                       for (long n = 1; n <= f.count(); ++n) {
                         const REGDAY r = REGDAY::decode(f.read(n));
                         m.figures[name + " day " + std::to_string(n) + " cash deposits"] +=
                             basic::val(r.field(REGDAY::kCashDeposits));
                       }
                     }});
  }
  files.insert(files.end(), own.begin(), own.end());
  MoneyFiles m;
  for (const MoneyFile& f : files) {
    m.lengths[f.name] = f.length;
    // A file never written is missing, or empty when a writer opened it.
    std::error_code ec;
    if (std::filesystem::file_size(dir / f.name, ec) == 0 || ec) continue;
    m.bytes[f.name] = fileBytes(dir / f.name);
    const RecordFile file(dir / f.name, f.length, OpenMode::ReadOnly);
    f.read(file, m);
  }
  return m;
}

// A figure, 0 when nothing of it was read.
inline double figureOf(const MoneyFiles& m, const std::string& key) {
  const auto it = m.figures.find(key);
  return it == m.figures.end() ? 0.0 : it->second;
}

// The bytes of file `name` as read (empty when it was never written).
inline std::string bytesOf(const MoneyFiles& m, const std::string& name) {
  const auto it = m.bytes.find(name);
  return it == m.bytes.end() ? "" : it->second;
}

// The files a stopped posting names after its text, from the screen's
// rows read one after the other.
inline std::vector<std::string> namedNotWritten(const std::string& rows) {
  const std::string lead = journal_messages::kStoppedText;
  const auto at = rows.find(lead);
  if (at == std::string::npos) return {};
  std::istringstream in(rows.substr(at + lead.size()));
  std::vector<std::string> names;
  for (std::string n; in >> n;) names.push_back(n);
  return names;
}

// Every money file holds whole records.
inline void expectWholeRecords(const MoneyFiles& m) {
  for (const auto& [name, bytes] : m.bytes) {
    EXPECT_EQ(bytes.size() % m.lengths.at(name), 0u) << name;
  }
}

// What `to` holds more than `from`, figure by figure, is what `cleanTo`
// holds more than `cleanFrom`, to the cent; the texts a posting sets are
// those it set in the clean run (or, where the first try set them, set
// again).
inline void expectSameChange(const MoneyFiles& from, const MoneyFiles& to,
                             const MoneyFiles& cleanFrom, const MoneyFiles& cleanTo) {
  std::map<std::string, bool> keys;
  for (const auto* m : {&from, &to, &cleanFrom, &cleanTo}) {
    for (const auto& [k, v] : m->figures) keys[k] = true;
  }
  for (const auto& [k, unused] : keys) {
    const double change = figureOf(to, k) - figureOf(from, k);
    const double clean = figureOf(cleanTo, k) - figureOf(cleanFrom, k);
    EXPECT_LT(std::fabs(change - clean), 0.005) << k << ": " << change << " for " << clean;
  }
  auto text = [](const MoneyFiles& m, const std::string& k) {
    const auto it = m.texts.find(k);
    return it == m.texts.end() ? std::string() : it->second;
  };
  for (const auto& [k, v] : cleanTo.texts) {
    if (text(cleanFrom, k) == v) continue;
    if (text(from, k) == text(cleanFrom, k)) {
      EXPECT_EQ(text(to, k), v) << k;
    } else {
      // Set already by the first try: set again as the clean posting set it,
      // or to the next one (a check number the first try used up).
      EXPECT_TRUE(text(to, k) == v || text(to, k) != text(from, k)) << k << ": " << text(to, k);
    }
  }
}

}  // namespace korvu::testing
