// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OptionAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRadioButton>

namespace ui {

namespace {

// Describes a radio button to assistive tools, reading its caption and checked state from the
// widget at each query, so nothing here can go stale.
class OptionAccessible final : public QAccessibleWidget {
public:
    explicit OptionAccessible(QRadioButton* option)
        : QAccessibleWidget(option, QAccessible::RadioButton) {}

    // Its own name or caption; the widget's default would be the title of its frame.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? Option()->text() : name;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Option()->isChecked();
        return s;
    }

    QStringList actionNames() const override {
        // Press is put ahead of the actions the base class offers, such as taking the focus.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (Option()->isEnabled()) Option()->click();
    }

private:
    // The cast holds because the constructor accepts nothing but a QRadioButton.
    QRadioButton* Option() const { return static_cast<QRadioButton*>(widget()); }
};

// Qt asks with the object's class name, then those of its base classes, so subclasses of
// QRadioButton arrive here too. A null result leaves the object to the other factories, as for
// auto-exclusive buttons.
QAccessibleInterface* OptionFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QRadioButton")) return nullptr;
    auto* option = qobject_cast<QRadioButton*>(object);
    if (!option || option->autoExclusive()) return nullptr;
    return new OptionAccessible(option);
}

}  // namespace

void InstallOptionAccessibility() {
    // The static's initialiser runs once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&OptionFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace ui
