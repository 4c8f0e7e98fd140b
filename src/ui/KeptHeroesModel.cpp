// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeptHeroesModel.h"

#include <algorithm>
#include <numeric>

#include "ui/FrenchMoment.h"

namespace ui {

namespace {

// The first of a month is written "1er", and a player who types "1 janvier" still finds it.
QString DayAsNumber(const QString& date) {
    // The trailing space is part of the match: "1er janvier" gives "1 janvier". Other dates give
    // an empty text, which no filter can match, since Arrange tests only non-empty ones.
    const QString first = QStringLiteral("1er ");
    return date.startsWith(first) ? QStringLiteral("1 ") + date.mid(first.size()) : QString();
}

// A name shown on one line: control characters as spaces.
QString OneLine(const QString& text) {
    // An ordinary space also fails this test, because simplified() below has to trim the ends and
    // collapse runs: "A\n\nB" becomes "A B". Only a text with no spaces at all is returned
    // untouched.
    const bool plain = std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.isSpace();
    });
    if (plain) return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) out += c.category() == QChar::Other_Control ? QChar(' ') : c;
    return out.simplified();
}

// What a text sorts by: its letters without their accents, whatever their case, so that
// "Éowyn" sorts beside "Eowyn" and not after "Zorn".
QString SortKey(const QString& text) {
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    // On ASCII, lower case and case folding agree, so keys from both paths compare properly:
    // "Eowyn" gives "eowyn" here, and "Éowyn" gives the same below once its accent is split off
    // and dropped.
    if (ascii) return text.toLower();
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing) out += c;
    }
    return out.toCaseFolded();
}

}  // namespace

KeptHeroesModel::KeptHeroesModel(QObject* parent) : QAbstractTableModel(parent) {}

void KeptHeroesModel::Reset(std::vector<RecentHero> heroes) {
    beginResetModel();
    heroes_ = std::move(heroes);
    // The cached texts are indexed like `heroes_`, so the old ones must go before Arrange, which
    // may build them anew for the current sort or filter.
    cells_.clear();
    Arrange();
    endResetModel();
}

void KeptHeroesModel::SetFilter(const QString& text) {
    // A model reset makes views drop their selection and current row, so an unchanged filter does
    // nothing.
    if (text == filter_) return;
    beginResetModel();
    filter_ = text;
    Arrange();
    endResetModel();
}

void KeptHeroesModel::sort(int column, Qt::SortOrder order) {
    // Qt passes -1 for no sort column; the current order then stands, and `sortColumn_` stays a
    // valid index into a row's cells.
    if (column < 0 || column >= kColumns) return;
    emit layoutAboutToBeChanged();
    sortColumn_ = column;
    sortOrder_ = order;
    Arrange();
    emit layoutChanged();
}

QString KeptHeroesModel::PathAt(int row) const {
    // `row` counts the rows shown, so it goes through `shown_` to reach the hero; a row out of
    // range gives an empty path.
    return row >= 0 && row < rowCount()
               ? heroes_[static_cast<std::size_t>(shown_[static_cast<std::size_t>(row)])].path
               : QString();
}

int KeptHeroesModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int KeptHeroesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant KeptHeroesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumns) return {};
    const auto at = static_cast<std::size_t>(shown_[static_cast<std::size_t>(index.row())]);
    if (role == kPathRole) return heroes_[at].path;
    if (role != Qt::DisplayRole) return {};
    // The cache is either empty or holds every hero, so one test is enough before indexing it.
    // While it is empty, only the texts of the row asked for are made, and they are not kept.
    if (!cells_.empty()) return cells_[at][static_cast<std::size_t>(index.column())];
    return CellsOf(heroes_[at])[static_cast<std::size_t>(index.column())];
}

QVariant KeptHeroesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case Name: return QStringLiteral("Nom");
        case Race: return QStringLiteral("Race");
        case Code: return QStringLiteral("Code");
        case State: return QStringLiteral("État");
        case Date: return QStringLiteral("Date");
        default: return {};
    }
}

KeptHeroesModel::Cells KeptHeroesModel::CellsOf(const RecentHero& h) const {
    // The order must follow the Column enum, since data() and Arrange() pick a text by its column
    // number.
    return {OneLine(h.name), h.race, h.code.isEmpty() ? h.values : h.code,
            h.finished ? QStringLiteral("terminé") : QStringLiteral("en cours"),
            FrenchMoment(h.when)};
}

const std::vector<KeptHeroesModel::Cells>& KeptHeroesModel::AllCells() const {
    if (cells_.empty() && !heroes_.empty()) {
        cells_.reserve(heroes_.size());
        for (const RecentHero& h : heroes_) cells_.push_back(CellsOf(h));
    }
    return cells_;
}

void KeptHeroesModel::Arrange() {
    // Indices are sorted, not heroes, so `heroes_` keeps its newest-first order and the cached
    // texts stay matched to it.
    std::vector<int> order(heroes_.size());
    std::iota(order.begin(), order.end(), 0);
    // The heroes come newest first: the date's sort is theirs, or its reverse.
    if (sortColumn_ == Date) {
        if (sortOrder_ == Qt::AscendingOrder) std::reverse(order.begin(), order.end());
    } else if (sortColumn_ == State) {
        // The flag is compared directly, so no texts are built; false sorts before true, which
        // puts "en cours" first when ascending.
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            const bool fa = heroes_[static_cast<std::size_t>(a)].finished;
            const bool fb = heroes_[static_cast<std::size_t>(b)].finished;
            // Descending swaps the comparison instead of reversing the result, so equal heroes
            // stay newest first. With flags true, false, true, ascending gives 1, 0, 2 and
            // descending 0, 2, 1.
            return sortOrder_ == Qt::AscendingOrder ? fa < fb : fa > fb;
        });
    } else {
        const auto& cells = AllCells();
        // Each key is made once per hero, not at every comparison of the sort.
        std::vector<QString> keys(heroes_.size());
        for (std::size_t i = 0; i < heroes_.size(); ++i) {
            keys[i] = SortKey(cells[i][static_cast<std::size_t>(sortColumn_)]);
        }
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const QString& ka = keys[static_cast<std::size_t>(a)];
            const QString& kb = keys[static_cast<std::size_t>(b)];
            return sortOrder_ == Qt::AscendingOrder ? ka < kb : kb < ka;
        });
    }
    const QString wanted = filter_.trimmed();
    // A filter of spaces alone shows everything. Leaving here also means that a date or state sort
    // without a filter never builds the texts.
    if (wanted.isEmpty()) {
        shown_ = std::move(order);
        return;
    }
    const auto& cells = AllCells();
    shown_.clear();
    for (const int i : order) {
        const Cells& row = cells[static_cast<std::size_t>(i)];
        // The text must lie within a single cell. Case is ignored but accents count, unlike in the
        // sort: "eowyn" does not find "Éowyn".
        if (std::any_of(row.begin(), row.end(),
                        [&wanted](const QString& cell) {
                            return cell.contains(wanted, Qt::CaseInsensitive);
                        }) ||
            DayAsNumber(row[Date]).contains(wanted, Qt::CaseInsensitive)) {
            shown_.push_back(i);
        }
    }
}

}  // namespace ui
