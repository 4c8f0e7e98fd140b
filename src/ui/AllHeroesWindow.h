// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

#include "ui/RecentHeroes.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace ui {

// What the window of every kept hero asks of the one who keeps them.
class KeptHeroActions {
public:
    virtual ~KeptHeroActions() = default;
    // Every kept hero, newest first.
    virtual std::vector<RecentHero> KeptHeroes() = 0;
    virtual void OpenKept(const QString& path) = 0;
    virtual void ExportKept(const QString& path) = 0;
    // Shows them in one print preview, to print or put in a PDF: the party's page, then each hero's.
    virtual void PrintPartyKept(const QStringList& paths) = 0;
    // Moves them to the desktop's trash; returns those that could not go.
    virtual QStringList TrashKept(const QStringList& paths) = 0;
    // Puts back from the trash the heroes that the last TrashKept moved there; whether there
    // are any to put back.
    virtual void RestoreKept() = 0;
    virtual bool CanRestoreKept() = 0;
};

class KeptHeroesModel;

// "Tous les héros" lists every kept hero, newest first, as a table (name, race, code, finished
// or not, date) that a filter field narrows and a click on a column's title sorts; from it the
// heroes selected are opened, exported to PDF or moved to the trash. Several may be selected
// at once.
class AllHeroesWindow final : public QDialog {
public:
    AllHeroesWindow(QWidget* parent, KeptHeroActions& actions);

    // The files of the heroes selected, in the table's order.
    QStringList SelectedPaths() const;
    QTableView& Table() { return *table_; }
    QLineEdit& Filter() { return *filter_; }
    QPushButton& OpenButton() { return *open_; }
    QPushButton& ExportButton() { return *export_; }
    QPushButton& PartyButton() { return *party_; }
    QPushButton& TrashButton() { return *trash_; }
    // "Rétablir" (Ctrl+Z in the window): the heroes last moved to the trash come back.
    QPushButton& RestoreButton() { return *restore_; }
    // Reads the kept heroes again.
    void Reload();

private:
    void ApplyFilter();
    void SelectionChanged();
    // The columns as wide as the texts of the first rows and the titles need: the first rows
    // only, however many heroes there are.
    void FitColumns();

    KeptHeroActions& actions_;
    QLineEdit* filter_;
    KeptHeroesModel* model_;
    QTableView* table_;
    QPushButton* open_;
    QPushButton* export_;
    QPushButton* party_;
    QPushButton* trash_;
    QPushButton* restore_;
};

}  // namespace ui
