// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

// The code the dialog shows as an example: a real one, the finished Elfe of the players'
// guide, which the program loads as it is.
inline constexpr char kExampleCode[] = "1B8D-1BG6-WX9";

// What the check says of a typed code: why it is refused, in French, or nothing once it is
// taken; and for a refused one, the one code a slip away that holds a hero, if there is one.
struct CodeVerdict {
    QString reason;
    QString mended;
};
using CodeCheck = std::function<CodeVerdict(const QString& typed)>;

// "Charger un code": one field, and under it, once a code is refused, the reason, wrapped
// and whole, the dialog growing to hold it. A refused code keeps the dialog open with the text
// kept and selected, so that one symbol can be mended; when the check knows the one code a
// slip away, a button puts it in the field. The dialog closes once the check takes a code, or
// the player gives up.
class CodeDialog final : public QDialog {
public:
    CodeDialog(QWidget* parent, CodeCheck check);

    QString Code() const;
    QString Reason() const;
    QLineEdit& Field() { return *field_; }
    // The button that offers the code mended; shown only while there is one.
    QPushButton& Mend() { return *mend_; }

    void accept() override;

private:
    // The dialog as tall as its reason, wrapped at its width, needs.
    void FitTheReason();

    CodeCheck check_;
    QLineEdit* field_;
    QLabel* reason_;
    QPushButton* mend_;
    QString mended_;
};

}  // namespace ui
