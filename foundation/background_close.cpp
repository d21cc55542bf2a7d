#include "foundation/background_close.h"

#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace firedesk {

namespace {

class BackgroundCloser {
 public:
  BackgroundCloser() = default;
  BackgroundCloser(const BackgroundCloser&) = delete;
  BackgroundCloser& operator=(const BackgroundCloser&) = delete;

  ~BackgroundCloser() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    work_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void hand_over(FileDescriptor file) {
    std::unique_lock lock(mutex_);
    if (!stopping_ && start_thread()) {
      waiting_.push_back(file.release());
      work_.notify_all();
    }
    // Otherwise `file` closes itself here, in the caller.
  }

  bool wait_until_closed() {
    std::unique_lock lock(mutex_);
    const bool any_open = !waiting_.empty() || closing_;
    closed_.wait(lock, [this] { return waiting_.empty() && !closing_; });
    return any_open;
  }

 private:
  bool start_thread() {
    if (thread_.joinable()) return true;
    try {
      thread_ = std::thread([this] { close_until_stopped(); });
      return true;
    } catch (const std::system_error&) {
      return false;
    }
  }

  void close_until_stopped() {
    std::unique_lock lock(mutex_);
    for (;;) {
      work_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      if (waiting_.empty()) return;
      std::vector<int> batch;
      batch.swap(waiting_);
      closing_ = true;
      lock.unlock();
      // Nothing was written through these descriptors, so a failing close
      // loses nothing.
      for (const int fd : batch) (void)::close(fd);
      lock.lock();
      closing_ = false;
      closed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable closed_;
  std::vector<int> waiting_;
  bool closing_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

BackgroundCloser& background_closer() {
  static BackgroundCloser closer;
  return closer;
}

}  // namespace

void close_in_background(FileDescriptor file) { background_closer().hand_over(std::move(file)); }

bool wait_for_background_closes() { return background_closer().wait_until_closed(); }

}  // namespace firedesk
