// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AllHeroesWindow.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr int kPathRole = Qt::UserRole;

// A name shown on one line: control characters as spaces.
QString OneLine(const QString& text) {
    QString out;
    for (const QChar c : text) out += c.category() == QChar::Other_Control ? QChar(' ') : c;
    return out.simplified();
}

}  // namespace

AllHeroesWindow::AllHeroesWindow(QWidget* parent, KeptHeroActions& actions)
    : QDialog(parent), actions_(actions) {
    setWindowTitle(QStringLiteral("Tous les héros"));
    setObjectName(QStringLiteral("AllHeroes"));
    auto* layout = new QVBoxLayout(this);

    auto* filterLabel = new QLabel(QStringLiteral("&Filtrer\u00a0:"), this);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("AllHeroesFilter"));
    filter_->setClearButtonEnabled(true);
    filter_->setPlaceholderText(QStringLiteral("nom, race, code ou date"));
    filter_->setAccessibleName(QStringLiteral("Filtrer les héros"));
    filterLabel->setBuddy(filter_);
    layout->addWidget(filterLabel);
    layout->addWidget(filter_);

    table_ = new QTableWidget(0, 5, this);
    table_->setObjectName(QStringLiteral("AllHeroesTable"));
    table_->setAccessibleName(QStringLiteral("Héros gardés"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Nom"), QStringLiteral("Race"),
                                       QStringLiteral("Code"), QStringLiteral("État"),
                                       QStringLiteral("Date")});
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumSize(640, 320);
    layout->addWidget(table_);

    auto* buttons = new QDialogButtonBox(this);
    open_ = buttons->addButton(QStringLiteral("&Ouvrir"), QDialogButtonBox::AcceptRole);
    export_ = buttons->addButton(QStringLiteral("&Exporter en PDF…"), QDialogButtonBox::ActionRole);
    party_ = buttons->addButton(QStringLiteral("Imprimer le &groupe…"), QDialogButtonBox::ActionRole);
    trash_ = buttons->addButton(QStringLiteral("Mettre à la &corbeille"), QDialogButtonBox::ActionRole);
    restore_ = buttons->addButton(QStringLiteral("&Rétablir"), QDialogButtonBox::ActionRole);
    restore_->setToolTip(QStringLiteral("Remet les héros mis à la corbeille en dernier (Ctrl+Z)"));
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, restore_, &QPushButton::click);
    buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);

    connect(filter_, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
    connect(table_, &QTableWidget::cellActivated, this, [this] { open_->click(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(open_, &QPushButton::clicked, this, [this] {
        const QStringList paths = SelectedPaths();
        if (paths.isEmpty()) return;
        accept();
        actions_.OpenKept(paths.front());
    });
    connect(export_, &QPushButton::clicked, this, [this] {
        for (const QString& path : SelectedPaths()) actions_.ExportKept(path);
    });
    connect(party_, &QPushButton::clicked, this,
            [this] { actions_.PrintPartyKept(SelectedPaths()); });
    connect(restore_, &QPushButton::clicked, this, [this] {
        if (!actions_.CanRestoreKept()) return;
        actions_.RestoreKept();
        Reload();
    });
    connect(trash_, &QPushButton::clicked, this, [this] {
        const QStringList kept = actions_.TrashKept(SelectedPaths());
        Reload();
        if (!kept.isEmpty()) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Corbeille"),
                            QStringLiteral("%1 héros n'ont pas pu aller à la corbeille\u00a0: ils sont "
                                           "ouverts dans un autre Veldranox, ou le bureau n'a pas de "
                                           "corbeille.")
                                .arg(kept.size()),
                            QMessageBox::Ok, this);
            box.exec();
        }
    });
    Reload();
}

void AllHeroesWindow::Reload() {
    const std::vector<RecentHero> heroes = actions_.KeptHeroes();
    const QLocale french(QLocale::French, QLocale::France);
    table_->setRowCount(0);
    table_->setRowCount(static_cast<int>(heroes.size()));
    for (int row = 0; row < static_cast<int>(heroes.size()); ++row) {
        const RecentHero& h = heroes[static_cast<std::size_t>(row)];
        const QStringList cells{OneLine(h.name), h.race, h.code.isEmpty() ? h.values : h.code,
                                h.finished ? QStringLiteral("terminé") : QStringLiteral("en cours"),
                                french.toString(h.when, QStringLiteral("d MMMM yyyy 'à' HH:mm"))};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setData(kPathRole, h.path);
            table_->setItem(row, column, item);
        }
    }
    table_->resizeColumnsToContents();
    ApplyFilter();
    SelectionChanged();
}

QStringList AllHeroesWindow::SelectedPaths() const {
    QStringList paths;
    for (int row = 0; row < table_->rowCount(); ++row) {
        if (table_->isRowHidden(row)) continue;
        const QTableWidgetItem* item = table_->item(row, 0);
        if (item && item->isSelected()) paths << item->data(kPathRole).toString();
    }
    return paths;
}

void AllHeroesWindow::ApplyFilter() {
    const QString wanted = filter_->text().trimmed();
    for (int row = 0; row < table_->rowCount(); ++row) {
        bool shown = wanted.isEmpty();
        for (int column = 0; !shown && column < table_->columnCount(); ++column) {
            shown = table_->item(row, column)->text().contains(wanted, Qt::CaseInsensitive);
        }
        table_->setRowHidden(row, !shown);
    }
    SelectionChanged();
}

void AllHeroesWindow::SelectionChanged() {
    const qsizetype selected = SelectedPaths().size();
    open_->setEnabled(selected == 1);
    export_->setEnabled(selected >= 1);
    party_->setEnabled(selected >= 1);
    trash_->setEnabled(selected >= 1);
    restore_->setEnabled(actions_.CanRestoreKept());
}

}  // namespace ui
