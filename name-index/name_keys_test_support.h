// The name keys of a data directory for the fault runs of the account
// editors: the entries of each key type as a program sees them (a change
// of the index cut short rolled back first), counted into a run's figures
// with those naming an account past the master file's count.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cash-journal/money_files_test_support.h"
#include "name-index/account_index.h"
#include "platform/record_file.h"

namespace korvu::testing {

// The index file and its journal as a run's files: the journal is taken
// first (reading the keys rolls it back). `types` are the key types counted
// (figure names "<name>" and "<name> past the count"), against the count of
// `master` with records of `length`.
inline std::vector<MoneyFile> nameKeyFiles(std::string master, std::size_t length,
                                           std::vector<std::pair<int, std::string>> types) {
  auto read = [master, length, types](const RecordFile& f, MoneyFiles& m) {
    const std::filesystem::path dir = f.path().parent_path();
    const long accounts = RecordFile(dir / master, length, OpenMode::ReadOnly).count();
    RecordFile messages(dir / "KORVUMES.DTA", 50);
    AccountIndex index(dir, messages, false);
    index.open();
    for (const auto& [type, name] : types) {
      for (IndexResult r = index.first(type); r.found() && r.keyType == type;
           r = index.next(type, r.key, r.record + 1)) {
        m.figures[name] += 1;
        if (r.record > accounts) m.figures[name + " past the count"] += 1;
      }
    }
  };
  return {{kNameIndexJournal, 1, [](const RecordFile&, MoneyFiles&) {}},
          {"KORVUMAC.DTA", 1024, read}};
}

}  // namespace korvu::testing
