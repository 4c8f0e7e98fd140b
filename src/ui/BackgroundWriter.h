// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace ui {

// Writes files whole, each as WriteWhole does, on a thread of its own, so that a click is
// drawn without waiting for the disk (a write that reaches the disk takes a millisecond or
// more, as long as the click and its redraw). The files are written in the order asked, and
// never removed; a write still waiting for its turn is replaced by a newer one of the same
// file, since only the newest matters: a file has at most one write waiting besides the one
// under way.
class BackgroundWriter {
public:
    BackgroundWriter();
    // Finishes what was asked, then stops.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void Write(const QString& path, std::string bytes);
    // The same with bytes that `make` gives, called on the writer's thread when the write's
    // turn comes: a long hero is put into words there, not on the click's thread. `make` must
    // hold everything it reads.
    void WriteMade(const QString& path, std::function<std::string()> make);
    // Returns once everything asked so far is done.
    void Flush();
    // Why the first write that failed since the last call failed, in French; empty if none did.
    QString TakeError();
    // Whether the newest write of `path` that is done failed: what the file holds is older than
    // what was asked of it. A write still waiting is not counted.
    bool Failing(const QString& path);
    // Called on the writer's thread after every write that fails, so that whoever asked hears
    // of it at once rather than at its next write.
    void OnFailure(std::function<void()> call);

private:
    struct Job {
        QString path;
        std::string bytes;
        std::function<std::string()> make;  // when set, gives the bytes
    };
    void Ask(Job job);
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    QString error_;
    std::set<QString> failing_;  // the files whose newest write done failed
    std::function<void()> onFailure_;
    std::thread thread_;  // last: it starts once everything it reads is there
};

}  // namespace ui
