// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <vector>

#include "ui/RecentHeroes.h"

namespace ui {

// The kept heroes as the roster's table shows them: name, race, code (or the six values),
// finished or not, date; narrowed by a filter and sorted by a column. Nothing is made for a
// row until something asks for it: the table asks only for the rows it draws, and the texts
// of every row are made once, at the first filter or sort that needs them, so that ten
// thousand heroes open as fast as ten.
class KeptHeroesModel final : public QAbstractTableModel {
public:
    static constexpr int kPathRole = Qt::UserRole;
    static constexpr int kColumns = 5;
    enum Column { Name, Race, Code, State, Date };

    explicit KeptHeroesModel(QObject* parent = nullptr);

    // The heroes, newest first, in place of the ones before; the filter and the sort stand.
    void Reset(std::vector<RecentHero> heroes);
    // Only the heroes one of whose texts holds `text`, whatever its case; all when empty.
    void SetFilter(const QString& text);
    // The hero file of a row.
    QString PathAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    using Cells = std::array<QString, kColumns>;
    Cells CellsOf(const RecentHero& hero) const;
    // Every hero's texts, made at the first call.
    const std::vector<Cells>& AllCells() const;
    void Arrange();

    std::vector<RecentHero> heroes_;
    mutable std::vector<Cells> cells_;  // empty until a filter or a sort needs them
    std::vector<int> shown_;            // the rows shown, as indices into heroes_
    QString filter_;
    int sortColumn_ = Date;
    Qt::SortOrder sortOrder_ = Qt::DescendingOrder;
};

}  // namespace ui
