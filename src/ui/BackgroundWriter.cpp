// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BackgroundWriter.h"

#include "ui/HeroFileIo.h"

namespace ui {

// Queues whole-file writes under mutex_ and carries them out one at a time on thread_. Ask puts a
// job in; Run takes it from the front and works on it with the lock released, while busy_ marks a
// job that has left the queue but is not done. One condition variable serves both ways: new work
// or stopping wakes Run, and a finished job wakes Flush.
BackgroundWriter::BackgroundWriter() : thread_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        // Set under the lock, so that Run cannot miss it between testing its condition and going
        // to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundWriter::Write(const QString& path, std::string bytes) {
    Ask({path, std::move(bytes), {}});
}

void BackgroundWriter::WriteMade(const QString& path, std::function<std::string()> make) {
    Ask({path, {}, std::move(make)});
}

void BackgroundWriter::Ask(Job job) {
    {
        std::lock_guard lock(mutex_);
        // Only the back of the queue is compared: A, A leaves one job, while A, B, A keeps three,
        // in that order.
        if (!jobs_.empty() && jobs_.back().path == job.path) {
            jobs_.back() = std::move(job);
        } else {
            jobs_.push_back(std::move(job));
        }
    }
    changed_.notify_all();
}

void BackgroundWriter::Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

QString BackgroundWriter::TakeError() {
    std::lock_guard lock(mutex_);
    return std::exchange(error_, QString());
}

bool BackgroundWriter::Failing(const QString& path) {
    std::lock_guard lock(mutex_);
    return failing_.contains(path);
}

void BackgroundWriter::OnFailure(std::function<void()> call) {
    std::lock_guard lock(mutex_);
    onFailure_ = std::move(call);
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, with nothing left to do
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        if (job.make) job.bytes = job.make();
        job.make = nullptr;  // what it held goes now, not with the next job
        const QString error = WriteWhole(job.path, job.bytes);
        lock.lock();
        busy_ = false;
        // The first error stays until TakeError empties it, while failing_ follows each file's
        // latest result.
        if (error_.isEmpty()) error_ = error;
        if (error.isEmpty()) {
            failing_.erase(job.path);
        } else {
            failing_.insert(job.path);
        }
        // Copied under the lock, since OnFailure may replace it meanwhile, and called without it,
        // so that the callback can use TakeError or Failing, which lock mutex_ themselves.
        const std::function<void()> told = error.isEmpty() ? nullptr : onFailure_;
        changed_.notify_all();
        if (told) {
            lock.unlock();
            told();
            lock.lock();
        }
    }
}

}  // namespace ui
