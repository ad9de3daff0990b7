// SPDX-License-Identifier: MIT
#include "print/book_jobs.h"

#include <new>

#include "base/exception.h"

// worker_ is the last member, so the thread starts only once the mutex, the condition and the
// flags exist.
BookJobs::BookJobs(QObject* context) : context_(context), worker_([this] { Work(); }) {}

BookJobs::~BookJobs() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
    // The waiting job is dropped without its done being called; ending_ makes Work return rather
    // than take it.
    waiting_.reset();
    cancel_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void BookJobs::Run(Job job, Done done) {
  {
    std::lock_guard lock(mutex_);
    if (waiting_) {
      // Never started: its caller still hears that it ended, cancelled.
      QMetaObject::invokeMethod(
          context_, [done = std::move(waiting_->done)] { done(QString(), true); },
          Qt::QueuedConnection);
    }
    waiting_ = std::make_unique<Entry>(Entry{std::move(job), std::move(done)});
    // Only a running job is asked to stop: Work clears cancel_ before each job, so a stop asked
    // while idle would not carry over.
    if (running_) cancel_ = true;
  }
  wake_.notify_all();
}

void BookJobs::CancelAll() {
  std::lock_guard lock(mutex_);
  if (running_) cancel_ = true;
}

void BookJobs::StopAndWait() {
  std::unique_lock lock(mutex_);
  if (waiting_) {
    QMetaObject::invokeMethod(
        context_, [done = std::move(waiting_->done)] { done(QString(), true); },
        Qt::QueuedConnection);
    waiting_.reset();
  }
  if (running_) cancel_ = true;
  wake_.wait(lock, [this] { return !running_; });
}

bool BookJobs::Idle() const {
  std::lock_guard lock(mutex_);
  return !running_ && !waiting_;
}

void BookJobs::Work() {
  for (;;) {
    std::unique_ptr<Entry> entry;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return ending_ || waiting_; });
      // ending_ is tested first, so a job still waiting at destruction is never started.
      if (ending_) return;
      entry = std::move(waiting_);
      running_ = true;
      cancel_ = false;
    }
    QString error;
    try {
      // Runs outside the lock, so Run, CancelAll and Idle answer while the job works; the job
      // reads cancel_ as an atomic.
      entry->job(cancel_);
    } catch (const Exception& e) {
      error = QString::fromStdString(e.Message());
    } catch (const std::bad_alloc&) {
      error = QString::fromStdString(EOutOfMemory().Message());
    }
    {
      std::lock_guard lock(mutex_);
      running_ = false;
      // Read under the lock with running_ already false, so a CancelAll from here on no longer
      // changes what done hears.
      const bool cancelled = cancel_;
      QMetaObject::invokeMethod(
          context_, [done = std::move(entry->done), error, cancelled] { done(error, cancelled); },
          Qt::QueuedConnection);
    }
    // Wakes StopAndWait, which waits for running_ to turn false.
    wake_.notify_all();
  }
}
