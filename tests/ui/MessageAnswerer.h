// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace ui_test {

// Stands in for the user in front of a modal message box: whenever one is open, it lets the
// test look at it and then presses its OK button. It acts only inside the box's own event loop.
class MessageAnswerer {
public:
    using Look = std::function<void(QMessageBox&)>;

    explicit MessageAnswerer(Look look = {}) : look_(std::move(look)) {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
        timer_.start();
    }

    int Answered() const { return answered_; }

private:
    void AnswerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        ++answered_;
        if (look_) look_(*box);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->reject();
        }
    }

    Look look_;
    QTimer timer_;
    int answered_ = 0;
};

}  // namespace ui_test
