// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintActions.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QLayout>
#include <QMainWindow>
#include <algorithm>

#include "faces/Text.h"
#include "hero/OutputRule.h"
#include "hero/PlayerWords.h"
#include "hero/SheetText.h"
#include "print/PartyPage.h"
#include "print/PdfExport.h"
#include "print/PreviewKeyboard.h"
#include "print/SheetPage.h"

namespace print {

namespace {

// A file name to offer for the hero: its name, without what a file name cannot hold.
QString SuggestedFileName(std::string_view name) {
    // Only what prints of the name: a NUL in it would cut the name that the dialog checks
    // before replacing a file from the one written.
    std::string stem(name);
    std::replace(stem.begin(), stem.end(), '/', '-');
    stem = hero::FileStemOf(stem);
    QString base = stem.empty() ? QStringLiteral("héros") : faces::ToQString(stem);
    base = base.simplified();
    if (base.isEmpty() || base.startsWith(QLatin1Char('.'))) base.prepend(QStringLiteral("héros"));
    return base + QStringLiteral(".pdf");
}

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

}  // namespace

namespace {

// Qt's preview opens small, a page shown at a third of its size. It opens as tall as most of
// the screen instead, as wide as a whole page at that height takes, so that the page it shows
// whole reads as on paper.
void FitPageToScreen(QPrintPreviewDialog& preview) {
    const QScreen* screen = preview.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const int height = area.height() * 9 / 10;
    // The tool bar and the dialog's margins above the page, and the view's margins beside it.
    constexpr int kAbove = 90;
    constexpr int kBeside = 80;
    const QSizeF page = QPageSize(SheetPageSize(QPageSize::A4)).size(QPageSize::Point);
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

// Qt's print preview of what `paint` draws, titled after `title`, from which Qt's print dialog
// prints it on a printer or in a PDF file. Returns once the preview is closed.
template <class Paint>
void Preview(QWidget* parent, const QString& title, Paint paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("Veldranox"));
    // The page keeps its own margins; the printer's own would move it.
    printer.setFullPage(true);
    SetUpSheetPage(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Aperçu avant impression\u00a0: ") + title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* target) {
                         // The print dialog may have chosen another paper meanwhile.
                         SetUpSheetPage(*target);
                         paint(*target);
                     });
    ReachableByKeyboard(preview);
    FitPageToScreen(preview);
    auto* kept = new KeptOnScreen(preview);
    QTimer::singleShot(0, kept, [kept] { kept->Fit(); });
    preview.exec();
}

}  // namespace

void ShowPreview(QWidget* parent, const hero::HeroSummary& summary, std::string_view name,
                 std::string_view notes, const hero::PlayPart& play) {
    const hero::SheetContent content = hero::SheetContentOf(summary, name, notes, play);
    Preview(parent, faces::ToQString(content.title),
            [&content](QPrinter& target) { PaintSheet(target, content); });
}

void ShowPartyPreview(QWidget* parent, std::span<const hero::SheetContent> party) {
    Preview(parent, QStringLiteral("Fiche de groupe"),
            [party](QPrinter& target) { PaintParty(target, party); });
}

namespace {

// Qt's own save dialog for a PDF, opened in `folder` on `suggested`; empty when given up.
QString AskPdfPath(QWidget* parent, const QString& title, const QString& folder,
                   const QString& suggested) {
    QFileDialog dialog(parent, title, folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Documents PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

// Writes what `write` makes at `path`; a failure is told in a message box.
template <class Write>
bool WriteWithMessage(QWidget* parent, const QString& title, const QString& path, Write write) {
    if (path.isEmpty()) return false;
    const std::string reason = write(QFile::encodeName(path).toStdString());
    if (reason.empty()) return true;
    QMessageBox::warning(
        parent, title,
        QStringLiteral("Le PDF n'a pas été écrit : %1.").arg(faces::ToQString(reason)));
    return false;
}

}  // namespace

bool ExportPdfWithDialog(QWidget* parent, const hero::HeroSummary& summary, std::string_view name,
                         const QString& folder, std::string_view notes,
                         const hero::PlayPart& play) {
    const hero::SheetContent content = hero::SheetContentOf(summary, name, notes, play);
    const QString title = QStringLiteral("Exporter en PDF");
    // Qt's dialog asks before replacing a file; a "Oui" given for a hero or for notes typed
    // elsewhere still loses them, so only a PDF is replaced, as on the command line.
    return WriteWithMessage(
        parent, title, AskPdfPath(parent, title, folder, SuggestedFileName(name)),
        [&](const std::string& path) {
            std::string why = hero::WhyNotReplaced(path, "un PDF", 5, hero::LooksLikePdf);
            return why.empty() ? ExportPdf(path, content) : why;
        });
}

void CopySheet(const hero::HeroSummary& summary, std::string_view name, std::string_view notes,
               const hero::PlayPart& play) {
    QGuiApplication::clipboard()->setText(
        faces::ToQString(hero::SheetText(summary, name, notes, play)));
}

}  // namespace print
