// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Book work off the GUI thread, one job at a time: the mazes of a book come from the program's
// one random source, so two builds never overlap. A new job asks the running one to stop and
// waits for it without blocking the caller; a job still waiting is replaced by a newer one.
class BookJobs {
 public:
  // Runs on the worker; checks `cancel` as often as it can. What it throws reaches `done` as a
  // message.
  using Job = std::function<void(const std::atomic<bool>& cancel)>;
  // Runs on the GUI thread after the job: the message of what it threw, or an empty string;
  // `cancelled` when it was asked to stop (its work is then to be ignored).
  using Done = std::function<void(const QString& error, bool cancelled)>;

  // `context` lives on the GUI thread; `done` is called there while it lives.
  explicit BookJobs(QObject* context);
  ~BookJobs();  // stops the running job and waits for it
  BookJobs(const BookJobs&) = delete;
  BookJobs& operator=(const BookJobs&) = delete;

  void Run(Job job, Done done);
  void CancelAll();
  // Stops the running job, drops the waiting one, and returns when the worker is idle: for work
  // on the caller's thread that needs the random source. Blocks for the rest of one maze at most.
  void StopAndWait();
  bool Idle() const;

 private:
  struct Entry {
    Job job;
    Done done;
  };
  void Work();

  QPointer<QObject> context_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::unique_ptr<Entry> waiting_;
  bool running_ = false;
  bool ending_ = false;
  std::atomic<bool> cancel_{false};
  std::thread worker_;
};
