// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace ui {

// One program per hero file, as for the kept heroes: while a hero is bound to its own file,
// its program holds a lock on that file (QLockFile, stale once its program is gone, so that a
// lock left by a killed program is taken over). The locks live in the program's data folder,
// one a file, named after the file's canonical path, so that nothing is ever written beside a
// player's file but the file itself.
class FileHold {
public:
    // The locks go in `folder`, made when first needed.
    explicit FileHold(QString folder) : folder_(std::move(folder)) {}

    // Takes `path` for this program, letting go of the file held before; false, and the file
    // held before is still held, when another program holds it. Where no lock can be made (a
    // folder that cannot be written), the file is taken without one, as before locks existed.
    bool Take(const QString& path);
    // Lets go of the file held, if any.
    void Release();
    // Whether another program holds `path` now.
    bool HeldElsewhere(const QString& path) const;
    const QString& Held() const { return held_; }

    // The lock's file for `path`.
    QString LockPathOf(const QString& path) const;

private:
    QString folder_;
    QString held_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace ui
