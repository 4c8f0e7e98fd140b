// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ContainerAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QScrollArea>

#include "model/FormModel.h"
#include "ui/ControlViews.h"
#include "ui/FormWindow.h"
#include "ui/SpokenText.h"

namespace ui {

namespace {

// A hidden control, a frame that is never shown, a piece of the dice: Qt's own interfaces list
// every child widget, shown or not, and a screen reader would read them all.
class ShownChildrenAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) return SpokenDescription(*widget());
        return QAccessibleWidget::text(t);
    }

    // Count, child and index all go through Shown(), so they agree as long as nothing is shown or
    // hidden in between. With children A, B, C and B hidden, the count is 2 and C has index 1; an
    // index kept from before B was hidden then points elsewhere.
    int childCount() const override { return static_cast<int>(Shown().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = Shown();
        if (index < 0 || index >= shown.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(shown[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        // An interface whose object is no widget gives a null pointer here, which the list does
        // not hold, so the answer is -1.
        return static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> Shown() const {
        QList<QWidget*> shown;
        AddShown(*widget(), shown);
        return shown;
    }

    // The scroll area of the sheet's client area is no level of its own: a reader finds the
    // controls where they stand in the window, as on a screen that needs no scrolling.
    static void AddShown(const QWidget& of, QList<QWidget*>& shown) {
        const auto* window = dynamic_cast<const FormWindow*>(&of);
        for (QObject* o : of.children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || w->isHidden()) continue;
            if (w->property(kSaidWithAnother).toBool()) continue;
            if (window && w == window->Scroller()) {
                AddShown(window->ClientArea(), shown);
                continue;
            }
            shown.push_back(w);
        }
    }
};

// The page that the sheet's controls stand in, read as part of the window: its parent is the
// window, past the scroll area and its viewport, and it lists the controls shown.
class ClientAreaAccessible final : public ShownChildrenAccessible {
public:
    ClientAreaAccessible(QWidget* page, FormWindow* window)
        : ShownChildrenAccessible(page, QAccessible::Client), window_(window) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(window_);
    }

private:
    FormWindow* window_;
};

class WindowAccessible final : public ShownChildrenAccessible {
public:
    WindowAccessible(FormWindow* window, bool dialog)
        : ShownChildrenAccessible(window, dialog ? QAccessible::Dialog : QAccessible::Window) {}
};

class FrameAccessible final : public ShownChildrenAccessible {
public:
    explicit FrameAccessible(QGroupBox* frame)
        : ShownChildrenAccessible(frame, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return ShownChildrenAccessible::text(t);
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? static_cast<QGroupBox*>(widget())->title() : name;
    }

    // It takes the focus when the play gives it, though never by Tab.
    QAccessible::State state() const override {
        QAccessible::State s = ShownChildrenAccessible::state();
        // Qt derives this state from the focus policy, which a plain group box leaves at none, so
        // it has to be set by hand.
        s.focusable = true;
        s.focused = widget()->hasFocus();
        return s;
    }
};

QAccessibleInterface* ContainerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QWidget")) {
        if (auto* window = dynamic_cast<FormWindow*>(object)) {
            const model::FormModel* m = window->Model();
            const bool dialog = m && m->Window().def->fixedDialog;
            return new WindowAccessible(window, dialog);
        }
        if (auto* page = qobject_cast<QWidget*>(object)) {
            auto* window = dynamic_cast<FormWindow*>(page->window());
            if (window && window->Scroller() && page == &window->ClientArea()) {
                return new ClientAreaAccessible(page, window);
            }
        }
    }
    if (className == QLatin1String("QGroupBox")) {
        if (auto* frame = dynamic_cast<FrameView*>(object)) return new FrameAccessible(frame);
    }
    return nullptr;
}

}  // namespace

void InstallContainerAccessibility() {
    // As a static local, this installs the factory on the first call and does nothing on later
    // ones.
    static const bool installed = [] {
        QAccessible::installFactory(&ContainerFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace ui
