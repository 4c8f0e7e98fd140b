// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AllHeroesWindow.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QItemSelectionModel>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "ui/KeptHeroesModel.h"

namespace ui {

namespace {

// The rows that the columns' widths are measured on.
constexpr int kMeasuredRows = 100;

}  // namespace

// Builds the widgets, connects them, then loads the rows. The window does no file work itself:
// each button turns the selected rows into paths with SelectedPaths and hands them to `actions_`,
// which is kept by reference and so has to outlive the window. The widgets and the model are
// children of the window or of its button box, which delete them.
AllHeroesWindow::AllHeroesWindow(QWidget* parent, KeptHeroActions& actions)
    : QDialog(parent), actions_(actions) {
    setWindowTitle(QStringLiteral("Tous les héros"));
    setObjectName(QStringLiteral("AllHeroes"));
    auto* layout = new QVBoxLayout(this);

    // The buddy makes Alt+F move the focus to the field. The letters marked by & in this window's
    // own labels (F, O, E, G, C, R) have to stay different, or one key would fit two controls.
    auto* filterLabel = new QLabel(QStringLiteral("&Filtrer\u00a0:"), this);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("AllHeroesFilter"));
    filter_->setClearButtonEnabled(true);
    filter_->setPlaceholderText(QStringLiteral("nom, race, code ou date"));
    filter_->setAccessibleName(QStringLiteral("Filtrer les héros"));
    filterLabel->setBuddy(filter_);
    layout->addWidget(filterLabel);
    layout->addWidget(filter_);

    model_ = new KeptHeroesModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("AllHeroesTable"));
    table_->setAccessibleName(QStringLiteral("Héros gardés"));
    table_->setModel(model_);
    table_->setWordWrap(false);
    // Every row one line high: the table never measures the rows it does not draw.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    // Set before sorting is enabled, because enabling it sorts at once by the column and order
    // that the header shows.
    table_->horizontalHeader()->setSortIndicator(KeptHeroesModel::Date, Qt::DescendingOrder);
    table_->setSortingEnabled(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the buttons; the arrows move within it. Empty, it has no cell
    // to show the focus on: the table shows it by its own frame in the highlight colour.
    table_->setTabKeyNavigation(false);
    table_->setStyleSheet(
        QStringLiteral("QTableWidget:focus { border: 2px solid palette(highlight); }"));
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumSize(640, 320);
    layout->addWidget(table_);

    auto* buttons = new QDialogButtonBox(this);
    open_ = buttons->addButton(QStringLiteral("&Ouvrir"), QDialogButtonBox::AcceptRole);
    export_ = buttons->addButton(QStringLiteral("&Exporter en PDF…"), QDialogButtonBox::ActionRole);
    party_ =
        buttons->addButton(QStringLiteral("Imprimer le &groupe…"), QDialogButtonBox::ActionRole);
    trash_ =
        buttons->addButton(QStringLiteral("Mettre à la &corbeille"), QDialogButtonBox::ActionRole);
    restore_ = buttons->addButton(QStringLiteral("&Rétablir"), QDialogButtonBox::ActionRole);
    restore_->setToolTip(QStringLiteral("Remet les héros mis à la corbeille en dernier (Ctrl+Z)"));
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    // click() does nothing on a disabled button, so the shortcut follows the same condition as the
    // button.
    connect(undo, &QShortcut::activated, restore_, &QPushButton::click);
    buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);

    connect(filter_, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
    // Connected after setModel, which gives the table a new selection model; a connection made to
    // an earlier one would miss this table's changes.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { SelectionChanged(); });
    // Goes through the button, so activating a row while several are selected opens nothing.
    connect(table_, &QTableView::activated, this, [this] { open_->click(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(open_, &QPushButton::clicked, this, [this] {
        // The paths are read before the window closes, and the hero is opened only after accept().
        const QStringList paths = SelectedPaths();
        if (paths.isEmpty()) return;
        accept();
        actions_.OpenKept(paths.front());
    });
    connect(export_, &QPushButton::clicked, this, [this] {
        // SelectedPaths runs once, before the first export, so the list stays fixed during the
        // loop.
        for (const QString& path : SelectedPaths()) actions_.ExportKept(path);
    });
    connect(party_, &QPushButton::clicked, this,
            [this] { actions_.PrintPartyKept(SelectedPaths()); });
    connect(restore_, &QPushButton::clicked, this, [this] {
        // The button's state dates from the last SelectionChanged, so the condition is asked again
        // at the press.
        if (!actions_.CanRestoreKept()) return;
        actions_.RestoreKept();
        Reload();
    });
    connect(trash_, &QPushButton::clicked, this, [this] {
        const QStringList kept = actions_.TrashKept(SelectedPaths());
        // Reloads before the message, so the table behind the box already shows what is left.
        Reload();
        if (!kept.isEmpty()) {
            QMessageBox box(
                QMessageBox::Warning, QStringLiteral("Corbeille"),
                QStringLiteral("%1 héros n'ont pas pu aller à la corbeille\u00a0: ils sont "
                               "ouverts dans un autre Veldranox, ou le bureau n'a pas de "
                               "corbeille.")
                    .arg(kept.size()),
                QMessageBox::Ok, this);
            box.exec();
        }
    });
    // Has to come last: it reaches SelectionChanged, which uses all the action buttons.
    Reload();
}

// Qt clears a selection without emitting selectionChanged when a model is reset, hence the direct
// call that brings the buttons up to date. Widths are fitted again here, which replaces those the
// user dragged, but not while filtering.
void AllHeroesWindow::Reload() {
    model_->Reset(actions_.KeptHeroes());
    FitColumns();
    SelectionChanged();
}

void AllHeroesWindow::FitColumns() {
    const QFontMetrics metrics = table_->fontMetrics();
    const QFontMetrics titles = table_->horizontalHeader()->fontMetrics();
    // With 250 heroes 100 rows are measured; with none, the titles alone set the widths.
    const int rows = std::min(model_->rowCount(), kMeasuredRows);
    // The margins that the style puts around a cell's text and a title's, with the sort mark.
    const int margin =
        2 * table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 8;
    const int titleMargin =
        margin + table_->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, table_) + 8;
    // The last column is left out because it stretches over the remaining width. For the others
    // the widest text wins: with a margin of 14 and a title margin of 38, a title of 60 pixels
    // needs 98 and a cell of 90 needs 104, so the column gets 104.
    for (int column = 0; column < KeptHeroesModel::kColumns - 1; ++column) {
        int width = titles.horizontalAdvance(
                        model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()) +
                    titleMargin;
        for (int row = 0; row < rows; ++row) {
            width = std::max(
                width,
                metrics.horizontalAdvance(model_->index(row, column).data().toString()) + margin);
        }
        table_->horizontalHeader()->resizeSection(column, width);
    }
}

QStringList AllHeroesWindow::SelectedPaths() const {
    // The selection lists rows in no promised order; the set sorts them, so rows picked as 5 then
    // 2 give the paths of 2 then 5. The view's row numbers go straight to PathAt because no proxy
    // model stands between table and model.
    std::set<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows.insert(index.row());
    QStringList paths;
    for (const int row : rows) paths << model_->PathAt(row);
    return paths;
}

// Filtering can take selected rows away, so the buttons are refreshed even if no selection signal
// comes.
void AllHeroesWindow::ApplyFilter() {
    model_->SetFilter(filter_->text());
    SelectionChanged();
}

// Opening takes exactly one hero, the other actions one or more: with three selected, only
// "Ouvrir" goes off. Restoring depends on the last move to the trash, not on the selection.
void AllHeroesWindow::SelectionChanged() {
    const qsizetype selected = table_->selectionModel()->selectedRows().size();
    open_->setEnabled(selected == 1);
    export_->setEnabled(selected >= 1);
    party_->setEnabled(selected >= 1);
    trash_->setEnabled(selected >= 1);
    restore_->setEnabled(actions_.CanRestoreKept());
}

}  // namespace ui
