// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's print preview, opened as tall as the screen, a whole page in view, its tools reached by
// the keyboard and its title bar kept on the screen: the library that the program opens at its
// first preview.
#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "preview/PreviewKeyboard.h"
#include "preview/PreviewRequest.h"

namespace preview {

namespace {

// The widths of the bar's buttons from `from` on, up to the next separator.
int GroupWidth(const QToolBar& bar, const QList<QAction*>& actions, qsizetype from) {
    int width = 0;
    for (qsizetype i = from; i < actions.size() && !actions[i]->isSeparator(); ++i) {
        if (const QWidget* w = bar.widgetForAction(actions[i])) width += w->sizeHint().width();
    }
    return width;
}

// The preview's tool bar is wider than a screen at a large scale, and its last buttons (the
// page's setup and the print) would hide behind an arrow: the groups of buttons that do not
// fit go down to a second row, and the dialog is made as wide as its rows, as far as the
// screen allows. Done once the dialog is shown, at the size Qt gave it.
void FitToolBar(QPrintPreviewDialog& preview) {
    auto* bar = preview.findChild<QToolBar*>();
    auto* bars = bar ? qobject_cast<QMainWindow*>(bar->parentWidget()) : nullptr;
    auto* layout = preview.layout();
    const QScreen* screen = preview.screen();
    if (!bars || !layout || !screen) return;
    const QMargins around = layout->contentsMargins();
    const int margins = around.left() + around.right();
    const int room = screen->availableGeometry().width() - margins;
    int width = bar->sizeHint().width();
    if (width > room) {
        const QList<QAction*> actions = bar->actions();
        // What the bar takes besides its buttons: its handle, margins and separators.
        int used = width;
        for (qsizetype i = 0; i < actions.size(); ++i) {
            if (actions[i]->isSeparator()) used -= GroupWidth(*bar, actions, i + 1);
        }
        qsizetype split = actions.size();
        for (qsizetype i = 0; i < actions.size(); ++i) {
            if (!actions[i]->isSeparator()) continue;
            const int next = GroupWidth(*bar, actions, i + 1);
            if (used + next > room) {
                split = i;
                break;
            }
            used += next;
        }
        if (split < actions.size()) {
            auto* second = new QToolBar(bars);
            second->setIconSize(bar->iconSize());
            second->setMovable(bar->isMovable());
            second->setFloatable(bar->isFloatable());
            for (qsizetype i = split + 1; i < actions.size(); ++i) {
                bar->removeAction(actions[i]);
                second->addAction(actions[i]);
            }
            bar->removeAction(actions[split]);
            bars->addToolBarBreak(bars->toolBarArea(bar));
            bars->addToolBar(bars->toolBarArea(bar), second);
            width = std::max(bar->sizeHint().width(), second->sizeHint().width());
        }
    }
    preview.resize(std::max(preview.width(), std::min(width, room) + margins), preview.height());
    // Widened, it stays on the screen.
    const QRect area = screen->availableGeometry();
    QRect frame = preview.frameGeometry();
    if (frame.right() > area.right()) frame.moveRight(area.right());
    if (frame.left() < area.left()) frame.moveLeft(area.left());
    preview.move(frame.topLeft());
}

// Qt's preview opens small, a page shown at a third of its size. It opens as tall as most of
// the screen instead, as wide as a whole page at that height takes, so that the page it shows
// whole reads as on paper.
void FitPageToScreen(QPrintPreviewDialog& preview, QSizeF page) {
    const QScreen* screen = preview.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const int height = area.height() * 9 / 10;
    // The tool bar and the dialog's margins above the page, and the view's margins beside it.
    constexpr int kAbove = 90;
    constexpr int kBeside = 80;
    const int width = static_cast<int>((height - kAbove) * page.width() / page.height()) + kBeside;
    preview.resize(std::min(std::max(width, preview.width()), area.width()), height);
}

QMargins FrameMargins(const QWidget& w) {
    const QRect outer = w.frameGeometry();
    const QRect inner = w.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// While the window manager reparents the dialog, its frame is for a moment a window of a
// pixel, and the margins read from it are negative: no frame is known yet.
bool FrameKnown(const QMargins& margins) {
    return margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 &&
           margins.bottom() >= 0;
}

QRect AvailableArea(const QWidget& w) {
    const QScreen* screen = w.screen();
    return screen ? screen->availableGeometry() : QRect();
}

// Once shown, the dialog stays on the screen at the size it was given, its title bar
// included, the whole page in view.
void KeepOnScreen(QPrintPreviewDialog& preview, QSize size) {
    const QRect area = AvailableArea(preview);
    if (area.isEmpty()) return;
    const QMargins margins = FrameMargins(preview);
    QRect frame(preview.frameGeometry().topLeft(), size.grownBy(margins));
    if (frame.bottom() > area.bottom()) frame.moveBottom(area.bottom());
    if (frame.top() < area.top()) frame.moveTop(area.top());
    if (frame.right() > area.right()) frame.moveRight(area.right());
    if (frame.left() < area.left()) frame.moveLeft(area.left());
    // The client area, placed and sized at once: a move alone would carry the size that the
    // window manager last reported, which may be older than the one the dialog was given.
    const QRect client = frame.marginsRemoved(margins);
    if (client != preview.geometry()) preview.setGeometry(client);
    if (auto* view = preview.findChild<QPrintPreviewWidget*>()) view->fitInView();
}

// The window manager draws its frame round the dialog some time after it is shown: until then
// the frame is the dialog itself, and a dialog moved to the screen's top would have its title
// bar above it. The dialog is kept on the screen again once its frame is known, which no event
// of its own tells: the first of its moves, resizes, paints or activations after it has one.
// On a loaded machine a placement asked for before the frame was known may still arrive after
// it, and put the title bar back above the screen: a move or resize that leaves the frame off
// the screen is mended too, a few times at most, so that a window manager that insists on its
// own placement is not fought for ever.
class KeptOnScreen final : public QObject {
public:
    explicit KeptOnScreen(QPrintPreviewDialog& preview) : QObject(&preview), preview_(preview) {
        preview.installEventFilter(this);
    }

    // The dialog shown at the size it opens with: the tool bar fitted, the frame kept in.
    void Fit() {
        FitToolBar(preview_);
        ChainTools(preview_);
        Keep();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &preview_ || !fitted_) return false;
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Paint:
            case QEvent::WindowActivate: {
                const QMargins margins = FrameMargins(preview_);
                if (!FrameKnown(margins)) break;
                if (margins != margins_) {
                    Keep();
                } else if (!OnScreen() && mends_left_ > 0) {
                    --mends_left_;
                    Keep();
                }
                break;
            }
            default: break;
        }
        return false;
    }

private:
    void Keep() {
        if (!fitted_) size_ = preview_.size();
        fitted_ = true;
        margins_ = FrameMargins(preview_);
        KeepOnScreen(preview_, size_);
    }

    bool OnScreen() const {
        const QRect area = AvailableArea(preview_);
        return area.isEmpty() || area.contains(preview_.frameGeometry());
    }

    static constexpr int kMends = 4;
    QPrintPreviewDialog& preview_;
    bool fitted_ = false;
    int mends_left_ = kMends;
    QSize size_;  // as the dialog opens, its tool bar fitted
    QMargins margins_;
};

// Qt's print preview of what the request draws, from which Qt's print dialog prints it on a
// printer or in a PDF file. Returns once the preview is closed.
void Preview(const PreviewRequest& request) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(request.docName);
    printer.setCreator(QStringLiteral("Veldranox"));
    // The page keeps its own margins; the printer's own would move it.
    printer.setFullPage(true);
    request.setUp(printer);
    QPrintPreviewDialog preview(&printer, request.parent);
    preview.setWindowTitle(request.title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&request](QPrinter* target) {
                         request.setUp(*target);
                         request.paint(*target);
                     });
    ReachableByKeyboard(preview);
    FitPageToScreen(preview, request.page);
    auto* kept = new KeptOnScreen(preview);
    QTimer::singleShot(0, kept, [kept] { kept->Fit(); });
    preview.exec();
}

}  // namespace

}  // namespace preview

// The library's one entry, looked up by its name (preview::kPreviewEntry).
extern "C" __attribute__((visibility("default"))) void veldranox_preview_1(
    const preview::PreviewRequest& request) {
    preview::Preview(request);
}
