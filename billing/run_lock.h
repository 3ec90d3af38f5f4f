// The billing run's hold on lock record 100 of the message file: taken at
// start-up and for every run, released at each turn of the menu loop. On a
// network "NETWORK FILES LOCKED" stands at row 8 column 55 while it is held.
// A station that finds the record held by another says so on row 25 and
// tries again after a short sleep until it is free.
#pragma once

namespace korvu {

class Frame;

inline constexpr const char* kNetworkLockedText = "NETWORK FILES LOCKED";
inline constexpr const char* kRunLockWaitText = "SYSXXX:Waiting for another station's billing run";

class RunLock {
 public:
  explicit RunLock(Frame& frame) : frame_(frame) {}
  ~RunLock();
  RunLock(const RunLock&) = delete;
  RunLock& operator=(const RunLock&) = delete;

  bool held() const { return held_; }
  // Takes the lock (and shows the notice when `show`).
  void take(bool show);
  // Lets it go and blanks the notice.
  void release();

 private:
  Frame& frame_;
  bool held_ = false;
  bool locked_ = false;
};

}  // namespace korvu
