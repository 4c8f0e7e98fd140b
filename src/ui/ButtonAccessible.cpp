// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ButtonAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "ui/ControlView.h"
#include "ui/SpokenText.h"

namespace ui {

namespace {

// Gives assistive tools an interface for the push buttons, option buttons and check boxes that are
// ControlViews. Once installed, ButtonFactory is asked by Qt for an object's interface and chooses
// the role; ButtonAccessible then reads name, description and state from the live widget at each
// question, so it keeps no copy that could go stale. A press or toggle ends in click(), the same
// signal path as the mouse.
class ButtonAccessible final : public QAccessibleWidget {
public:
    ButtonAccessible(QAbstractButton* button, QAccessible::Role role)
        : QAccessibleWidget(button, role) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name: {
                // Its own name or caption; for an option, Qt's default would be its frame's title.
                const QString name = widget()->accessibleName();
                // The mnemonic mark is not part of the spoken name: a caption "&Nom" is read as
                // "Nom".
                return name.isEmpty() ? QString(Button()->text()).remove(QLatin1Char('&')) : name;
            }
            case QAccessible::Description: return SpokenDescription(*widget());
            default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The base class reports only what holds for any widget, so the button's own states are
        // added here.
        if (Button()->isCheckable()) {
            s.checkable = true;
            s.checked = Button()->isChecked();
        }
        s.pressed = Button()->isDown();
        if (const auto* command = qobject_cast<const QPushButton*>(Button())) {
            s.defaultButton = command->isDefault();
        }
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{Action()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != Action()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // On a disabled button the request is used up without effect, not handed on to the base
        // class.
        if (Button()->isEnabled()) Button()->click();
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
    // A box is toggled; a button or an option is pressed.
    const QString& Action() const {
        return role() == QAccessible::CheckBox ? toggleAction() : pressAction();
    }
};

// Qt calls this with the name of a class from the object's meta-object chain. The views declare no
// meta-object of their own, so they arrive under the name of their Qt base class. Returning null
// leaves the object to other factories or to Qt.
QAccessibleInterface* ButtonFactory(const QString& className, QObject* object) {
    // The controls of the windows only: Qt's own dialogs keep Qt's interfaces.
    if (!dynamic_cast<ControlView*>(object)) return nullptr;
    if (className == QLatin1String("QRadioButton")) {
        auto* option = qobject_cast<QRadioButton*>(object);
        if (!option || option->autoExclusive()) return nullptr;
        return new ButtonAccessible(option, QAccessible::RadioButton);
    }
    if (className == QLatin1String("QCheckBox")) {
        if (auto* box = qobject_cast<QCheckBox*>(object)) {
            return new ButtonAccessible(box, QAccessible::CheckBox);
        }
    }
    if (className == QLatin1String("QPushButton")) {
        if (auto* button = qobject_cast<QPushButton*>(object)) {
            return new ButtonAccessible(button, QAccessible::Button);
        }
    }
    return nullptr;
}

}  // namespace

void InstallButtonAccessibility() {
    // The initialiser of a static local runs once, so a repeated call does not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(&ButtonFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace ui
