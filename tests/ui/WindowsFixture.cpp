// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowsFixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <string>

#include "forms/StartupControls.h"
#include "model/ControlKind.h"

namespace ui_test {

namespace {

// Checks a window's widgets against the model's records, and drives a started front end the way a
// player would. SetUp makes the front end over the scratch folder and starts it. The lookups then
// turn a name or an id into a widget of Form2 when there is one, otherwise of Form1, and the
// clicks and keys go to that widget. Windows let go of stay until their deferred deletion is run,
// which opening the sheet and tearing down both do.
QString Text(const std::string& s) { return QString::fromStdString(s); }

// A widget of another kind yields a marker text, so the caption comparison reports it instead of
// passing over it.
QString Shown(const QWidget& w) {
    if (const auto* label = qobject_cast<const QLabel*>(&w)) return label->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&w)) return frame->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) return button->text();
    return QStringLiteral("<no caption>");
}

}  // namespace

::testing::AssertionResult MirrorsRecords(const ui::FormWindow& window) {
    const model::FormModel* m = window.Model();
    if (!m) return ::testing::AssertionFailure() << "the window has no model";
    const auto controls = m->Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const model::ControlState& r = controls[i];
        const std::string name(r.Name());
        // A record's position in Controls() is its control id, which is how records and widgets
        // are paired.
        const QWidget* w = window.ControlWidget(model::ControlId{static_cast<std::uint16_t>(i)});
        if (!w) return ::testing::AssertionFailure() << name << " has no widget";
        const QWidget* parent = w->parentWidget();
        if (Shown(*w) != Text(r.caption)) {
            return ::testing::AssertionFailure() << name << " shows \"" << Shown(*w).toStdString()
                                                 << "\" for \"" << r.caption << "\"";
        }
        // Asked relative to its direct parent, a widget gives its own flag: an enabled button in a
        // disabled frame is true here and false for isEnabled() below.
        if (w->isEnabledTo(parent) != r.enabled) {
            return ::testing::AssertionFailure() << name << " own Enabled differs";
        }
        if (w->isVisibleTo(parent) != r.visible) {
            return ::testing::AssertionFailure() << name << " own Visible differs";
        }
        // On screen the frame governs: a control is live and shown only with its frame.
        const model::ControlState* frame =
            m->Container(model::ControlId{static_cast<std::uint16_t>(i)});
        const bool frameEnabled = !frame || frame->enabled;
        const bool frameVisible = !frame || frame->visible;
        if (w->isEnabled() != (r.enabled && frameEnabled)) {
            return ::testing::AssertionFailure() << name << " is drawn with the wrong Enabled";
        }
        // While the window is hidden, isVisible() is false for its children whatever their records
        // say, so this is compared only once it is shown.
        if (window.isVisible() && w->isVisible() != (r.visible && frameVisible)) {
            return ::testing::AssertionFailure() << name << " is drawn with the wrong Visible";
        }
        // Any value other than 0 counts as checked, so 1 and -1 both match a ticked box.
        if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable()) {
            if (b->isChecked() != (r.value != 0)) {
                return ::testing::AssertionFailure()
                       << name << " checked " << b->isChecked() << " for Value " << r.value;
            }
        }
        if (r.Kind() == model::ControlKind::Label) {
            const QColor expected =
                r.foreColor ? QColor(r.foreColor->red, r.foreColor->green, r.foreColor->blue)
                            : QApplication::palette().color(QPalette::WindowText);
            // The Active group is named because a disabled label's palette would otherwise answer
            // with its Disabled colour.
            if (w->palette().color(QPalette::Active, QPalette::WindowText) != expected) {
                return ::testing::AssertionFailure()
                       << name << " text colour "
                       << w->palette()
                              .color(QPalette::Active, QPalette::WindowText)
                              .name()
                              .toStdString()
                       << " for " << expected.name().toStdString();
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The front end is not started here; the caller does that.
std::unique_ptr<ui::FrontEnd> WindowsTest::MakeFrontEnd() const {
    return std::make_unique<ui::FrontEnd>(HeroFolder());
}

void WindowsTest::SetUp() {
    ASSERT_TRUE(scratch_.isValid());
    front_ = MakeFrontEnd();
    front_->Start();
    ASSERT_NE(Form1(), nullptr);
}

void WindowsTest::TearDown() {
    // The front end goes first, so that deletions its windows post on the way out are run by the
    // next line.
    front_.reset();
    DeleteDiscarded();
}

// The id comes from the program's front window and the widget from Form2 or Form1, so both must be
// the same window.
QWidget* WindowsTest::Widget(std::string_view name) {
    ui::FormWindow* window = Form2() ? Form2() : Form1();
    if (!window) return nullptr;
    return window->ControlWidget(Id(name));
}

QWidget* WindowsTest::Widget(model::ControlId id) {
    ui::FormWindow* window = Form2() ? Form2() : Form1();
    if (!window) return nullptr;
    return window->ControlWidget(id);
}

QAbstractButton* WindowsTest::Button(std::string_view name) {
    return qobject_cast<QAbstractButton*>(Widget(name));
}

QAbstractButton* WindowsTest::Button(model::ControlId id) {
    return qobject_cast<QAbstractButton*>(Widget(id));
}

// An unknown name fails the test without stopping it, and a default id is returned.
model::ControlId WindowsTest::Id(std::string_view name) {
    const model::FormModel* front = front_->Program().Front();
    const auto id = front ? front->Find(name) : std::nullopt;
    if (!id) ADD_FAILURE() << "no control " << name << " in the window in front";
    return id.value_or(model::ControlId{});
}

void WindowsTest::MouseClick(std::string_view name) {
    QWidget* w = Widget(name);
    ASSERT_NE(w, nullptr) << name;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void WindowsTest::MouseClick(model::ControlId id) {
    QWidget* w = Widget(id);
    ASSERT_NE(w, nullptr) << "control " << id.index;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// The key is drawn only when the first draw picks it, so a seed repeats the same actions. Draws of
// 5 and 4 give 5 % 3 = 2, a key, then 4 % 4 = 0, Space, reported as "key 32".
std::string WindowsTest::ActAtRandom(std::string_view name, std::mt19937& random) {
    static const Qt::Key kKeys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Up, Qt::Key_Down};
    switch (random() % 3) {
        case 0: MouseClick(name); return "mouse";
        case 1: Button(name)->click(); return "click()";
        default: {
            const Qt::Key key = kKeys[random() % std::size(kKeys)];
            Widget(name)->setFocus();
            QTest::keyClick(Widget(name), key);
            return "key " + std::to_string(key);
        }
    }
}

void WindowsTest::OpenSheet() {
    MouseClick(forms::form1::controls::kOpenSheet);
    ASSERT_NE(Form2(), nullptr);
    DeleteDiscarded();
}

void WindowsTest::DeleteDiscarded() {
    // With no receiver named, this covers every object's pending deletion and leaves other posted
    // events queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace ui_test
