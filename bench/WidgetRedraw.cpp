// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetRedraw.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "forms/SheetControls.h"
#include "forms/StartupControls.h"
#include "rules/magic/MagicGrid.h"
#include "session/Sheet.h"
#include "ui/FormWindow.h"
#include "ui/FrontEnd.h"

namespace bench {

namespace {

namespace sheet = forms::form2::controls;
using model::ControlId;

// The widgets that were painted since the last Take.
class PaintCounter final : public QObject {
public:
    PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    std::set<const QObject*> Take() { return std::exchange(painted_, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted_.insert(watched);
        return false;
    }

private:
    std::set<const QObject*> painted_;
};

// Lets Qt deliver what the last action posted, the repaint of the changed widgets included.
void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The action that a redraw benchmark times, apart, so that a profiler can single it out.
template <class Windows>
[[gnu::noinline]] bool ClickAndRepaint(Windows& windows, ControlId id) {
    const bool taken = windows.Click(id);
    Settle();
    return taken;
}

// The program's windows as the player sees them, with the hero sheet open.
class OpenWindows {
public:
    OpenWindows() {
        front_.Start();
        Settle();
        Press(*front_.Window(model::WindowId::Form1), forms::form1::controls::kOpenSheet);
        Settle();
    }

    ui::FormWindow& Sheet() { return *front_.Window(model::WindowId::Form2); }
    // A click on the control's widget; false if the widget would not take it.
    bool Click(ControlId id) { return Press(Sheet(), id); }

private:
    static bool Press(ui::FormWindow& window, ControlId id) {
        auto* button = qobject_cast<QAbstractButton*>(window.ControlWidget(id));
        if (!button || !button->isEnabled() || !button->isVisible()) return false;
        button->click();
        return true;
    }

    // Every recorded click keeps the hero in progress, as the player's program does, here in a
    // folder of the benchmark's own.
    QTemporaryDir heroes_;
    ui::FrontEnd front_{heroes_.path()};
};

// What one timed action did on screen.
struct Touched {
    std::size_t recordsChanged = 0;
    std::size_t widgetsPainted = 0;
    // Painted control widgets that Qt had no reason to paint: their record stayed as it was,
    // they are not the button clicked, and they neither hold, nor lie in, nor overlap a widget
    // whose record changed. A redraw that drew more than the changed records would show here.
    std::size_t paintedUnchanged = 0;
};

QRect OnWindow(const QWidget& w) { return QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size()); }

Touched Compare(ui::FormWindow& sheet, const std::vector<session::ControlSnapshot>& before,
                const std::set<const QObject*>& painted, ControlId clicked) {
    const model::FormModel& m = *sheet.Model();
    const std::vector<session::ControlSnapshot> after = session::SnapshotOf(m);
    Touched t;
    t.widgetsPainted = painted.size();
    std::vector<const QWidget*> changed;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] == before[i]) continue;
        ++t.recordsChanged;
        if (const QWidget* w = sheet.ControlWidget(ControlId{static_cast<std::uint16_t>(i)})) {
            changed.push_back(w);
        }
    }
    for (std::size_t i = 0; i < after.size(); ++i) {
        const ControlId id{static_cast<std::uint16_t>(i)};
        const QWidget* w = sheet.ControlWidget(id);
        if (!w || !painted.contains(w) || after[i] != before[i] || id == clicked) continue;
        const bool explained = std::any_of(changed.begin(), changed.end(), [w](const QWidget* c) {
            return w->isAncestorOf(c) || c->isAncestorOf(w) ||
                   OnWindow(*w).intersects(OnWindow(*c));
        });
        if (!explained) ++t.paintedUnchanged;
    }
    return t;
}

// Times a click with its redraw: the model's rules, the widgets of the changed records shown
// again, and Qt's repaint of them. `reset` clicks put the sheet back, untimed.
void Redraw(benchmark::State& state, std::vector<ControlId> setUp, ControlId timed,
            std::vector<ControlId> reset) {
    OpenWindows windows;
    PaintCounter counter;
    for (ControlId id : setUp) {
        if (!windows.Click(id)) {
            state.SkipWithError("the sheet refused a click that sets it up");
            return;
        }
        Settle();
    }
    double records = 0, painted = 0, unchanged = 0;
    for (auto _ : state) {
        const std::vector<session::ControlSnapshot> before =
            session::SnapshotOf(*windows.Sheet().Model());
        counter.Take();
        const auto start = std::chrono::steady_clock::now();
        const bool taken = ClickAndRepaint(windows, timed);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        const Touched t = Compare(windows.Sheet(), before, counter.Take(), timed);
        records += static_cast<double>(t.recordsChanged);
        painted += static_cast<double>(t.widgetsPainted);
        unchanged += static_cast<double>(t.paintedUnchanged);
        bool ok = taken;
        for (ControlId id : reset) {
            ok = ok && windows.Click(id);
            Settle();
        }
        if (!ok) {
            state.SkipWithError("the sheet refused a click");
            break;
        }
    }
    using benchmark::Counter;
    state.counters["records_changed"] = Counter(records, Counter::kAvgIterations);
    state.counters["widgets_painted"] = Counter(painted, Counter::kAvgIterations);
    state.counters["painted_unchanged"] = Counter(unchanged, Counter::kAvgIterations);
}

void Register(const std::string& name, std::vector<ControlId> setUp, ControlId timed,
              std::vector<ControlId> reset) {
    benchmark::RegisterBenchmark(
        ("redraw/" + name).c_str(),
        [=](benchmark::State& state) { Redraw(state, setUp, timed, reset); })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.2);
}

}  // namespace

void RegisterWidgetRedraw() {
    using namespace sheet;
    constexpr ControlId kForceMinus = ControlsOf(forms::Attribute::Force).minus;
    constexpr ControlId kForcePlus = ControlsOf(forms::Attribute::Force).plus;
    constexpr ControlId kMagicien = kRaceOptions[static_cast<std::size_t>(forms::Race::Magicien)];
    constexpr ControlId kHomme = kRaceOptions[static_cast<std::size_t>(forms::Race::Homme)];
    Register("race selection: Magicien", {}, kMagicien, {kHomme});
    Register("plus: Force", {kConfirmRace}, kForcePlus, {kForceMinus});
    Register("minus: Force", {kConfirmRace, kForcePlus}, kForceMinus, {kForcePlus});
    constexpr ControlId kWhiteBox = rules::magic::Box(rules::magic::MagicColour::Blanc, 1);
    Register("magic box tick: column 1", {kConfirmRace}, kWhiteBox, {kWhiteBox});
    Register("panel opening", {kConfirmRace}, kAttack, {kCancelAttack});
    Register("dice faces +", {kConfirmRace, kAttack}, kFacesUp, {kFacesDown});
}

}  // namespace bench
