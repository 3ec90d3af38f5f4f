/*
 * Gathers record writes in memory, lands them behind a journal, and undoes them from that journal
 * after an interruption. AtomicChange keeps the writes in a list, with a map from file and record
 * number to the place in it; commit makes a journal of the list durable before it touches a record
 * file. rollBack works in two passes: it restores records within each old length, then cuts off
 * appended ones. Both delete the journal last, after the flushes, because it holds the old bytes.
 */
#include "rollback/atomic_change.h"

#include <algorithm>

#include "platform/run_error.h"
#include "platform/whole_file.h"
#include "rollback/journal_format.h"

namespace korvu {

AtomicChange::AtomicChange(std::filesystem::path journalPath, SysCalls& sys)
    : journalPath_(std::move(journalPath)), sys_(sys) {}

Bytes AtomicChange::read(const RecordFile& file, long n) const {
  if (auto it = where_.find({&file, n}); it != where_.end()) return writes_[it->second].bytes;
  return file.read(n);
}

void AtomicChange::write(RecordFile& file, long n, std::span<const std::uint8_t> bytes) {
  if (n < 1) {
    throw RunError(rterr::kBadRecordNumber,
                   "bad record number " + std::to_string(n) + " in " + file.path().string());
  }
  if (bytes.size() > file.recordLength()) {
    throw RunError(rterr::kFieldOverflow, std::to_string(bytes.size()) + " bytes for a record of " +
                                              std::to_string(file.recordLength()) + " in " +
                                              file.path().string());
  }
  // Filled to the full record length because the journal stores no length for a record's bytes;
  // its decode takes recordLength of them.
  Bytes record(file.recordLength(), 0);
  std::copy(bytes.begin(), bytes.end(), record.begin());
  if (auto it = where_.find({&file, n}); it != where_.end()) {
    writes_[it->second].bytes = std::move(record);
    return;
  }
  // An index stays valid when push_back moves the list. The key is the file object's address, so
  // two RecordFile objects on one path count as two files.
  where_[{&file, n}] = writes_.size();
  writes_.push_back({&file, n, std::move(record)});
}

long AtomicChange::count(const RecordFile& file) const {
  long n = file.count();
  for (const Write& w : writes_) {
    // The highest record number counts, not the number of writes: a lone write of record 9 to a
    // file of five gives 9.
    if (w.file == &file) n = std::max(n, w.record);
  }
  return n;
}

void AtomicChange::discard() {
  writes_.clear();
  where_.clear();
}

void AtomicChange::commit() {
  if (writes_.empty()) return;
  // Taken out and cleared before anything can throw, so after a failed commit the caller has to
  // make the writes again.
  std::vector<Write> writes = std::move(writes_);
  discard();

  // (1) The journal: what every record holds now and will hold.
  journal::Journal j;
  std::vector<RecordFile*> files;
  for (const Write& w : writes) {
    auto at = std::find(files.begin(), files.end(), w.file);
    if (at == files.end()) {
      files.push_back(w.file);
      j.files.push_back(
          {w.file->path().filename().string(), w.file->recordLength(), w.file->count()});
      at = files.end() - 1;
    }
    // Every old record is read in this loop, before the first write below, so the journal shows
    // the files as they were before the change.
    j.records.push_back(
        {static_cast<std::size_t>(at - files.begin()), w.record, w.file->read(w.record), w.bytes});
  }
  // A journal still waiting for its rollback makes the commit fail here, before any record is
  // touched.
  writeDurableFile(journalPath_, journal::encode(j), sys_);

  // (2) to (4).
  for (const Write& w : writes) w.file->write(w.record, w.bytes);
  for (RecordFile* f : files) f->flush();
  deleteFile(journalPath_, sys_);
}

namespace {

// True when `now` is `after` up to some byte and `before` from there on
// (all of `after`, all of `before`, or a write of `after` cut short).
bool partWritten(const Bytes& now, const Bytes& before, const Bytes& after) {
  const std::size_t n = now.size();
  if (before.size() != n || after.size() != n) return false;
  std::size_t prefix = 0;
  while (prefix < n && now[prefix] == after[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < n && now[n - 1 - suffix] == before[n - 1 - suffix]) ++suffix;
  // With before AAAA and after BBBB, BBAA gives 2 + 2 = 4 and passes, while BABA gives 1 + 1 and
  // fails. The sum can exceed n where before and after share bytes.
  return prefix + suffix >= n;
}

}  // namespace

Recovery rollBack(const std::filesystem::path& journalPath, std::span<RecordFile* const> files,
                  SysCalls& sys) {
  const std::optional<Bytes> bytes = readWholeBytes(journalPath, sys);
  if (!bytes) return Recovery::NoJournal;
  const std::optional<journal::Journal> j = journal::decode(*bytes);
  if (!j) {
    // Cut short while it was written: the change never touched a file.
    deleteFile(journalPath, sys);
    return Recovery::NoJournal;
  }

  bool diverged = false;
  std::vector<RecordFile*> named;  // the file of each of the journal's files
  for (const journal::FileEntry& f : j->files) {
    auto it = std::find_if(files.begin(), files.end(), [&](const RecordFile* file) {
      return file->path().filename() == f.name && file->recordLength() == f.recordLength;
    });
    // A null holds the place of a file not found, since the journal's records refer to files by
    // index.
    named.push_back(it == files.end() ? nullptr : *it);
    if (it == files.end()) diverged = true;
  }

  // Records inside each file's old length go back one by one.
  std::vector<bool> touched(j->files.size(), false);
  for (const journal::RecordEntry& r : j->records) {
    RecordFile* file = named[r.file];
    if (!file || r.record <= 0 || r.record > j->files[r.file].countBefore) continue;
    const Bytes now = file->read(r.record);
    // Records restored by an earlier rollback that failed part way end here, which lets the work
    // be run again.
    if (now == r.before) continue;
    if (!partWritten(now, r.before, r.after)) {
      diverged = true;
      continue;
    }
    file->write(r.record, r.before);
    touched[r.file] = true;
  }

  // Appended records: the file is cut back to its old count when all it
  // holds past that count is the change's (or nothing).
  for (std::size_t i = 0; i < j->files.size(); ++i) {
    RecordFile* file = named[i];
    if (!file) continue;
    const long before = j->files[i].countBefore;
    const auto length = static_cast<std::int64_t>(file->recordLength());
    const std::int64_t size = file->size();
    if (size <= before * length) continue;
    // Rounded up so that a torn last record is examined too: 85 bytes in records of 16 give (85 +
    // 15) / 16 = 6, not 5.
    const long last = static_cast<long>((size + length - 1) / length);
    bool ours = true;
    for (long n = before + 1; n <= last && ours; ++n) {
      const Bytes now = file->read(n);
      auto entry =
          std::find_if(j->records.begin(), j->records.end(),
                       [&](const journal::RecordEntry& r) { return r.file == i && r.record == n; });
      // A record without an entry may be a gap before a later append, which is all zero bytes;
      // other content there is not the change's.
      ours = entry == j->records.end()
                 ? std::all_of(now.begin(), now.end(), [](std::uint8_t b) { return b == 0; })
                 : partWritten(now, entry->before, entry->after);
    }
    // Cutting works only from the end, so one foreign record keeps the whole tail, the change's
    // own appends included.
    if (!ours) {
      diverged = true;
      continue;
    }
    file->truncate(before);
    touched[i] = true;
  }

  for (std::size_t i = 0; i < named.size(); ++i) {
    if (touched[i]) named[i]->flush();
  }
  deleteFile(journalPath, sys);
  return diverged ? Recovery::Diverged : Recovery::RolledBack;
}

}  // namespace korvu
