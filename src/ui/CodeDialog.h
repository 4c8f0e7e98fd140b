// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;

namespace ui {

// The code the dialog shows as an example: a real one, the finished Elfe of the players'
// guide, which the program loads as it is.
inline constexpr char kExampleCode[] = "1B8D-1BG6-WX9";

// Says why a typed code is refused, in French, or nothing once it is taken.
using CodeCheck = std::function<QString(const QString& typed)>;

// "Charger un code": one field, and under it, once a code is refused, the reason. A refused
// code keeps the dialog open with the text kept and selected, so that one symbol can be
// mended; the dialog closes once the check takes it, or the player gives up.
class CodeDialog final : public QDialog {
public:
    CodeDialog(QWidget* parent, CodeCheck check);

    QString Code() const;
    QString Reason() const;
    QLineEdit& Field() { return *field_; }

    void accept() override;

private:
    CodeCheck check_;
    QLineEdit* field_;
    QLabel* reason_;
};

}  // namespace ui
