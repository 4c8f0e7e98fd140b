// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpWindows.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QVBoxLayout>

#include "faces/BuiltInFaces.h"
#include "faces/FaceLicences.h"
#include "ui/DialogFit.h"
#include "ui/SheetMenu.h"
#include "ui/Text.h"

namespace ui {

namespace {

// One window of each kind: asked again, the one already open comes to the front.
QDialog* Reuse(QPointer<QDialog>& slot, QWidget* sheet, const QString& name,
               const QString& title) {
    if (slot) {
        slot->raise();
        slot->activateWindow();
        return nullptr;
    }
    auto* dialog = new QDialog(sheet);
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    slot = dialog;
    return dialog;
}

QDialogButtonBox* CloseButton(QDialog& dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

// The guide's headings, in order, with where each starts in the text.
struct Heading {
    QString text;
    int level;
    int position;
};

std::vector<Heading> HeadingsOf(const QTextDocument& document) {
    std::vector<Heading> headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level > 0) headings.push_back({block.text(), level, block.position()});
    }
    return headings;
}

// The README's pictures are drawn for a wide page: in the guide they fit its width.
void FitPictures(QTextDocument& document, int width) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QSize size =
                QImageReader(QStringLiteral(":/help/") + image.name()).size();
            if (!size.isValid() || size.width() <= width) continue;
            image.setWidth(width);
            image.setHeight(static_cast<double>(size.height()) * width / size.width());
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
}

QString KeysText(const QList<QKeySequence>& keys) {
    QStringList texts;
    for (const QKeySequence& key : keys) texts << key.toString(QKeySequence::NativeText);
    return texts.join(QStringLiteral(" ou "));
}

// A read-only text with a caret: the arrows move it line by line, and a screen reader reads
// the line it reaches; links still open by the keyboard.
void ReadByCaret(QTextBrowser& text) {
    text.setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
}

}  // namespace

std::vector<SheetEntry> EntriesWithKeys() {
    std::vector<SheetEntry> listed;
    for (SheetMenuTitle menu : {SheetMenuTitle::Hero, SheetMenuTitle::Edit, SheetMenuTitle::Help}) {
        for (const SheetEntry& entry : SheetEntries()) {
            if (entry.menu == menu && !entry.keys.isEmpty()) listed.push_back(entry);
        }
    }
    return listed;
}

QString GuideMarkdown() {
    QFile file(QStringLiteral(":/help/guide.md"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

void ShowGuide(QWidget* sheet) {
    static QPointer<QDialog> open;
    QDialog* dialog =
        Reuse(open, sheet, QStringLiteral("Guide"), QStringLiteral("Guide du joueur"));
    if (!dialog) return;
    auto* contents = new QListWidget(dialog);
    contents->setObjectName(QStringLiteral("GuideContents"));
    contents->setAccessibleName(QStringLiteral("Sommaire"));
    auto* text = new QTextBrowser(dialog);
    text->setObjectName(QStringLiteral("GuideText"));
    text->setAccessibleName(QStringLiteral("Guide du joueur"));
    text->setOpenLinks(false);
    ReadByCaret(*text);
    // The README's pictures are built in beside the text, under the same names.
    text->setSearchPaths({QStringLiteral(":/help")});
    text->document()->setMarkdown(GuideMarkdown());
    FitPictures(*text->document(), 600);
    for (const Heading& heading : HeadingsOf(*text->document())) {
        auto* item = new QListWidgetItem(heading.text, contents);
        item->setData(Qt::UserRole, heading.position);
        // The sections' parts stand under their section.
        if (heading.level > 2) item->setText(QStringLiteral("    ") + heading.text);
        item->setData(Qt::AccessibleTextRole, heading.text);
    }
    QObject::connect(contents, &QListWidget::currentItemChanged, text,
                     [text](QListWidgetItem* item) {
                         if (!item) return;
                         const QTextBlock block =
                             text->document()->findBlock(item->data(Qt::UserRole).toInt());
                         // The heading at the top of the view, and the reading cursor on it.
                         text->setTextCursor(QTextCursor(block));
                         text->verticalScrollBar()->setValue(static_cast<int>(
                             text->document()->documentLayout()->blockBoundingRect(block).top()));
                     });
    contents->setMaximumWidth(contents->sizeHintForColumn(0) + 30);
    auto* row = new QHBoxLayout;
    row->addWidget(contents);
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(row);
    layout->addWidget(CloseButton(*dialog));
    SizeWithinScreen(*dialog, QSize(900, 640));
    dialog->show();
    text->verticalScrollBar()->setValue(0);
    text->setFocus();
}

void ShowShortcuts(QWidget* sheet) {
    static QPointer<QDialog> open;
    QDialog* dialog = Reuse(open, sheet, QStringLiteral("Shortcuts"),
                            QStringLiteral("Raccourcis clavier"));
    if (!dialog) return;
    auto* table = new QTableWidget(dialog);
    table->setObjectName(QStringLiteral("ShortcutsTable"));
    table->setAccessibleName(QStringLiteral("Raccourcis clavier"));
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels(
        {QStringLiteral("Menu"), QStringLiteral("Commande"), QStringLiteral("Touches")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);
    for (const SheetEntry& entry : EntriesWithKeys()) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(PlainText(TitleOf(entry.menu).toUtf8())));
        table->setItem(row, 1, new QTableWidgetItem(PlainText(entry.text)));
        table->setItem(row, 2, new QTableWidgetItem(KeysText(entry.keys)));
    }
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    auto* note = new QLabel(
        QStringLiteral("F10 ouvre la barre de menus ; Maj+F10 ou la touche Menu, le menu de la "
                       "fiche. Une entrée grisée ne peut pas servir pour l'instant, et ses "
                       "touches ne font rien."),
        dialog);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(table);
    layout->addWidget(note);
    layout->addWidget(CloseButton(*dialog));
    SizeWithinScreen(*dialog, QSize(560, 420));
    dialog->show();
    table->setFocus();
    table->setCurrentCell(0, 0);
}

void ShowAbout(QWidget* sheet) {
    static QPointer<QDialog> open;
    QDialog* dialog = Reuse(open, sheet, QStringLiteral("About"),
                            QStringLiteral("À propos de Veldranox"));
    if (!dialog) return;
    QString html = QStringLiteral(
                       "<h2>Veldranox %1</h2>"
                       "<p>Création de la fiche d'un héros pour un jeu de rôle "
                       "médiéval-fantastique.</p>"
                       "<p>Veldranox est un logiciel libre : vous pouvez le redistribuer et le "
                       "modifier selon les termes de la GNU General Public License, version 3 "
                       "ou (à votre choix) toute version ultérieure. Il est fourni sans aucune "
                       "garantie.</p>"
                       "<h3>Polices</h3>")
                       .arg(QStringLiteral(VELDRANOX_VERSION).toHtmlEscaped());
    for (const faces::FaceLicence& face : faces::kFaceLicences) {
        html += QStringLiteral("<p><b>%1</b> (version %2)<br>%3<br>%4.</p>")
                    .arg(ToQString(face.families).toHtmlEscaped(),
                         ToQString(face.version).toHtmlEscaped(),
                         ToQString(face.copyright).toHtmlEscaped(),
                         ToQString(face.licence).toHtmlEscaped());
    }
    // The fonts' notice and licence word for word, as the program carries them.
    html += QStringLiteral("<pre>%1</pre>").arg(faces::BuiltInFacesLicence().toHtmlEscaped());
    html += QStringLiteral("<p>Le texte complet de la licence du programme l'accompagne, dans "
                           "share/doc/veldranox/copyright.</p>");
    auto* text = new QTextBrowser(dialog);
    text->setObjectName(QStringLiteral("AboutText"));
    text->setAccessibleName(QStringLiteral("À propos de Veldranox"));
    ReadByCaret(*text);
    text->setHtml(html);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addWidget(CloseButton(*dialog));
    SizeWithinScreen(*dialog, QSize(520, 420));
    dialog->show();
    text->setFocus();
}

}  // namespace ui
