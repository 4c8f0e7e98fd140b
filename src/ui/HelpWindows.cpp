// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpWindows.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFragment>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "faces/BuiltInFaces.h"
#include "faces/FaceLicences.h"
#include "ui/DialogFit.h"
#include "ui/SheetMenu.h"
#include "ui/Text.h"

namespace ui {

namespace {

// One window of each kind: asked again, the one already open comes to the front.
QDialog* Reuse(QPointer<QDialog>& slot, QWidget* sheet, const QString& name, const QString& title) {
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

// The Close button has the reject role, so it arrives as rejected() and ends in QDialog::reject,
// the way Escape does. That also deletes a dialog that carries WA_DeleteOnClose.
QDialogButtonBox* CloseButton(QDialog& dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

// The guide's headings, in order, with where each starts in the text.
struct Heading {
    QString text;
    int level;
    // A character offset in the document, not a height in pixels, so it stays right when the text
    // is wrapped again at another width.
    int position;
};

// Walks the blocks from first to last, so the result is in reading order. An ordinary paragraph
// has heading level 0 and is passed over.
std::vector<Heading> HeadingsOf(const QTextDocument& document) {
    std::vector<Heading> headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level > 0) headings.push_back({block.text(), level, block.position()});
    }
    return headings;
}

// The widest of the guide's pictures, in pixels; each is shown at its own size, so that every
// figure reads as on the sheet.
// A picture is one object in the text, which a screen reader cannot read: its alternative
// text, the README's own words for it, follows it on a line of its own, in italics.
void CaptionPictures(QTextDocument& document) {
    std::vector<std::pair<int, QString>> captions;  // where each caption goes, and its words
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isImageFormat()) continue;
            const QString alt = format.property(QTextFormat::ImageAltText).toString();
            if (!alt.isEmpty()) captions.emplace_back(fragment.position() + fragment.length(), alt);
        }
    }
    // From the end, so that each place still holds.
    for (auto it = captions.rbegin(); it != captions.rend(); ++it) {
        QTextCursor cursor(&document);
        cursor.setPosition(it->first);
        QTextCharFormat italic;
        italic.setFontItalic(true);
        cursor.insertText(QString(QChar::LineSeparator) + it->second, italic);
    }
}

int WidestPicture(const QTextDocument& document) {
    int widest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat()) continue;
            const QSize size = QImageReader(QStringLiteral(":/help/") +
                                            fragment.charFormat().toImageFormat().name())
                                   .size();
            widest = std::max(widest, size.width());
        }
    }
    return widest;
}

// The licence's own text, without the note for developers that opens the file: its paragraphs
// joined again, so that they wrap at the width of the window rather than at the file's.
QString LicenceParagraphsHtml(const QString& file) {
    QStringList paragraphs = file.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    if (!paragraphs.isEmpty()) paragraphs.removeFirst();
    QString html;
    for (QString paragraph : paragraphs) {
        // Each numbered condition is a paragraph of its own, its number at its head.
        paragraph = paragraph.simplified();
        if (!paragraph.isEmpty())
            html += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
    }
    return html;
}

// Two keys read as "first ou second", each written the way the platform writes it; an empty list
// gives an empty text.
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
    // The outer loop sets the order of the menus, and within one menu the entries keep the order
    // of SheetEntries(). A menu title missing from this list has its shortcuts left out of the
    // result.
    for (SheetMenuTitle menu : {SheetMenuTitle::Hero, SheetMenuTitle::Edit, SheetMenuTitle::Help}) {
        for (const SheetEntry& entry : SheetEntries()) {
            if (entry.menu == menu && !entry.keys.isEmpty()) listed.push_back(entry);
        }
    }
    return listed;
}

QString GuideMarkdown() {
    QFile file(QStringLiteral(":/help/guide.md"));
    // If the guide cannot be opened the text is empty, and ShowGuide then shows a window with no
    // contents and no headings.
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
    CaptionPictures(*text->document());
    for (const Heading& heading : HeadingsOf(*text->document())) {
        auto* item = new QListWidgetItem(heading.text, contents);
        item->setData(Qt::UserRole, heading.position);
        // The sections' parts stand under their section.
        if (heading.level > 2) item->setText(QStringLiteral("    ") + heading.text);
        item->setData(Qt::AccessibleTextRole, heading.text);
    }
    QObject::connect(
        contents, &QListWidget::currentItemChanged, text, [text](QListWidgetItem* item) {
            if (!item) return;
            const QTextBlock block = text->document()->findBlock(item->data(Qt::UserRole).toInt());
            // The heading at the top of the view, and the reading cursor on it.
            text->setTextCursor(QTextCursor(block));
            // A picture wider than the view may have scrolled it sideways.
            text->horizontalScrollBar()->setValue(0);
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
    // Wide enough for the widest picture beside the contents, as far as the screen allows;
    // a picture wider than that scrolls, it is never made smaller.
    int width = 900;
    if (const QScreen* screen = sheet ? sheet->screen() : QGuiApplication::primaryScreen()) {
        const int room = screen->availableGeometry().width() * 9 / 10;
        constexpr int kBesidePictures = 90;  // the text's margins, its scroll bar, the dialog's
        width = std::clamp(
            WidestPicture(*text->document()) + contents->maximumWidth() + kBesidePictures,
            std::min(width, room), room);
    }
    SizeWithinScreen(*dialog, QSize(width, 640));
    dialog->show();
    text->horizontalScrollBar()->setValue(0);
    text->verticalScrollBar()->setValue(0);
    text->setFocus();
}

void ShowShortcuts(QWidget* sheet) {
    static QPointer<QDialog> open;
    QDialog* dialog =
        Reuse(open, sheet, QStringLiteral("Shortcuts"), QStringLiteral("Raccourcis clavier"));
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
    QDialog* dialog =
        Reuse(open, sheet, QStringLiteral("About"), QStringLiteral("À propos de Veldranox"));
    if (!dialog) return;
    auto* tabs = new QTabWidget(dialog);
    tabs->setObjectName(QStringLiteral("AboutTabs"));
    QString html = QStringLiteral(
                       "<h2>Veldranox %1</h2>"
                       "<p>Création de la fiche d'un héros pour un jeu de rôle "
                       "médiéval-fantastique.</p>"
                       "<p>Veldranox est un logiciel libre\u00a0: vous pouvez le redistribuer et "
                       "le modifier selon les termes de la GNU General Public License, version 3 "
                       "ou (à votre choix) toute version ultérieure. Il est fourni sans aucune "
                       "garantie. Le texte complet de cette licence accompagne le programme, "
                       "dans share/doc/veldranox/copyright.</p>"
                       "<h3>Polices</h3>")
                       .arg(QStringLiteral(VELDRANOX_VERSION).toHtmlEscaped());
    for (const faces::FaceLicence& face : faces::kFaceLicences) {
        html += QStringLiteral("<p><b>%1</b> (version %2)<br>%3<br>%4.</p>")
                    .arg(ToQString(face.families).toHtmlEscaped(),
                         ToQString(face.version).toHtmlEscaped(),
                         ToQString(face.copyright).toHtmlEscaped(),
                         ToQString(face.licence).toHtmlEscaped());
    }
    html += QStringLiteral("<p><a href=\"#polices\">Lire la licence des polices</a></p>");
    auto* text = new QTextBrowser(tabs);
    text->setObjectName(QStringLiteral("AboutText"));
    text->setAccessibleName(QStringLiteral("À propos de Veldranox"));
    text->setOpenLinks(false);
    ReadByCaret(*text);
    text->setHtml(html);
    tabs->addTab(text, QStringLiteral("À &propos"));

    // The fonts' notice and licence word for word, as the program carries them, after what
    // they say in French: a licence's own words are the ones that bind.
    auto* licence = new QTextBrowser(tabs);
    licence->setObjectName(QStringLiteral("FontLicenceText"));
    licence->setAccessibleName(QStringLiteral("Licence des polices"));
    ReadByCaret(*licence);
    licence->setHtml(
        QStringLiteral(
            "<p>Les polices Veldranox Sans et Veldranox Mono, intégrées au programme pour "
            "que ses fenêtres et sa page imprimée se ressemblent partout, sont les polices "
            "Liberation Sans et Liberation Mono réduites aux caractères latins, et renommées "
            "comme leur licence le demande d'une police modifiée. Elles sont sous la SIL Open "
            "Font License, version 1.1. Elles peuvent accompagner tout logiciel et gardent leur "
            "licence, qui n'est pas celle du programme. Voici leur avis de droit d'auteur et le "
            "texte de leur licence, en anglais, la langue dans laquelle ils font foi\u00a0:</p>"
            "<hr>") +
        LicenceParagraphsHtml(faces::BuiltInFacesLicence()));
    tabs->addTab(licence, QStringLiteral("&Licence des polices"));
    QObject::connect(text, &QTextBrowser::anchorClicked, tabs,
                     [tabs, licence](const QUrl&) { tabs->setCurrentWidget(licence); });

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(tabs);
    layout->addWidget(CloseButton(*dialog));
    SizeWithinScreen(*dialog, QSize(560, 460));
    dialog->show();
    text->setFocus();
}

}  // namespace ui
