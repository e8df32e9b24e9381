/*
 * Provides an HTML editor widget made of two toolbars and a QTextEdit, whose document holds the
 * text and the modified flag. The constructor builds the actions first and then connects them to
 * the editor. Format slots change the document, and the editor's signals bring the buttons back in
 * line through the show functions. Loading, opening and closing ask askSaveChanges first, which
 * can lead on to fileSave and fileSaveAs. These paths share fileName and the modified flag;
 * setDocumentFile sets the name and clears the flag.
 */
#include "evaluations/reports/wtextedit.h"

#include "evaluations/chilfesystem.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cdialog.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>

namespace {

const char* const bildpfad = ":/Orvesta_common/images/textedit";

// The theme's icon, else the program's own picture; without both the
// toolbar shows the action's text.
QIcon symbol(const char* thema, const char* datei)
{
    const QString bild = QLatin1String(bildpfad) + QLatin1String(datei);
    // The existence test keeps the fallback a null icon when the picture is missing, so no icon is
    // built on a dead path.
    return QIcon::fromTheme(QLatin1String(thema), QFile::exists(bild) ? QIcon(bild) : QIcon());
}

QPixmap farbbild(const QColor& farbe)
{
    // A new pixmap has undefined content, so it must be filled before use as the icon of the color
    // action.
    QPixmap bild(16, 16);
    bild.fill(farbe);
    return bild;
}

// Removes from the first start up to the end of the first ende behind it.
void schneide(QString& text, const QString& start, const QString& ende)
{
    // If either marker is missing, the text stays unchanged. Both markers are removed with what
    // lies between: in "a<b>c" with "<" and ">", von is 1, bis is 3, three characters go and "ac"
    // remains.
    const int von = text.indexOf(start);
    if (von < 0)
        return;
    const int bis = text.indexOf(ende, von);
    if (bis < 0)
        return;
    text.remove(von, bis + ende.size() - von);
}

} // namespace

WTextEdit::WTextEdit(QWidget* eltern, const CQString& name) : CWidget(eltern, name)
{
    layout = new QGridLayout(this);
    layout->setSpacing(gib_layout_abstand());
    layout->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(),
                               gib_layout_rand());

    // The order is fixed: buildFileActions creates toolbar1, which the other two extend, and
    // buildFormatActions creates toolbar2. textEdit is created only later, so none of the three
    // may use it.
    buildFileActions();
    buildEditActions();
    buildFormatActions();

    toolbar1->addSeparator();
    actionHilfe = new CAction(gib_icon_help(), tr("Hilfe"), this);
    connect(actionHilfe, &QAction::triggered, this, &WTextEdit::Slot_hilfe);
    toolbar1->addAction(actionHilfe);

    textEdit = new QTextEdit(this);
    layout->addWidget(toolbar1, 0, 0, 1, -1);
    layout->addWidget(toolbar2, 1, 0, 1, -1);
    layout->addWidget(textEdit, 2, 0, 1, -1);

    connect(textEdit, &QTextEdit::currentCharFormatChanged, this, &WTextEdit::currentCharFormatChanged);
    connect(textEdit, &QTextEdit::cursorPositionChanged, this, &WTextEdit::cursorPositionChanged);
    textEdit->setFocus();

    // The first state is set by hand, because the editor's signals report only later changes. It
    // needs textEdit as well as the actions built above.
    setDocumentFile(QString());
    showFontState(textEdit->font());
    showColorState(textEdit->textColor());
    showAlignmentState(textEdit->alignment());

    QTextDocument* dokument = textEdit->document();
    connect(dokument, &QTextDocument::modificationChanged, actionSave, &QAction::setEnabled);
    connect(dokument, &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
    connect(dokument, &QTextDocument::undoAvailable, actionUndo, &QAction::setEnabled);
    connect(dokument, &QTextDocument::redoAvailable, actionRedo, &QAction::setEnabled);
    // modificationChanged, undoAvailable and redoAvailable fire only on a change, so the current
    // values are copied once here.
    setWindowModified(dokument->isModified());
    actionSave->setEnabled(dokument->isModified());
    actionUndo->setEnabled(dokument->isUndoAvailable());
    actionRedo->setEnabled(dokument->isRedoAvailable());

    connect(actionUndo, &QAction::triggered, textEdit, &QTextEdit::undo);
    connect(actionRedo, &QAction::triggered, textEdit, &QTextEdit::redo);
    connect(actionCut, &QAction::triggered, textEdit, &QTextEdit::cut);
    connect(actionCopy, &QAction::triggered, textEdit, &QTextEdit::copy);
    connect(actionPaste, &QAction::triggered, textEdit, &QTextEdit::paste);
    // copyAvailable reports only when a selection appears or goes away; without a selection at the
    // start both actions must begin disabled.
    actionCut->setEnabled(false);
    actionCopy->setEnabled(false);
    connect(textEdit, &QTextEdit::copyAvailable, actionCut, &QAction::setEnabled);
    connect(textEdit, &QTextEdit::copyAvailable, actionCopy, &QAction::setEnabled);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &WTextEdit::clipboardDataChanged);

    // The document is unmodified at this point, so no save question appears while the widget is
    // being built.
    newDocument();
}

WTextEdit::~WTextEdit() = default;

void WTextEdit::buildFileActions()
{
    toolbar1 = new QToolBar(this);
    toolbar1->setWindowTitle(tr("File Actions"));

    actionHtml = new CAction(tr("HTML"), this);
    actionHtml->setPriority(QAction::LowPriority);
    connect(actionHtml, &QAction::triggered, this, &WTextEdit::editHTML);
    toolbar1->addAction(actionHtml);

    actionNew = new CAction(symbol("document-new", "/filenew.png"), tr("&New"), this);
    actionNew->setPriority(QAction::LowPriority);
    actionNew->setShortcut(QKeySequence::New);
    connect(actionNew, &QAction::triggered, this, &WTextEdit::fileNew);
    toolbar1->addAction(actionNew);

    actionOpen = new CAction(symbol("document-open", "/fileopen.png"), tr("&Open..."), this);
    actionOpen->setShortcut(QKeySequence::Open);
    connect(actionOpen, &QAction::triggered, this, &WTextEdit::fileOpen);
    toolbar1->addAction(actionOpen);

    actionSave = new CAction(symbol("document-save", "/filesave.png"), tr("&Save"), this);
    actionSave->setShortcut(QKeySequence::Save);
    connect(actionSave, &QAction::triggered, this, &WTextEdit::fileSave);
    actionSave->setEnabled(false);
    toolbar1->addAction(actionSave);

    actionSaveAs = new CAction(tr("Save &As..."), this);
    actionSaveAs->setPriority(QAction::LowPriority);
    connect(actionSaveAs, &QAction::triggered, this, &WTextEdit::fileSaveAs);

    actionPrint = new CAction(symbol("document-print", "/fileprint.png"), tr("&Print..."), this);
    actionPrint->setPriority(QAction::LowPriority);
    actionPrint->setShortcut(QKeySequence::Print);
    connect(actionPrint, &QAction::triggered, this, &WTextEdit::filePrint);
    toolbar1->addAction(actionPrint);

    actionPrintPreview = new CAction(gib_icon_print(), tr("Druckvorschau"), this);
    connect(actionPrintPreview, &QAction::triggered, this, &WTextEdit::filePrintPreview);
    toolbar1->addAction(actionPrintPreview);

    actionPrintPdf = new CAction(symbol("exportpdf", "/exportpdf.png"), tr("&Export PDF..."), this);
    actionPrintPdf->setPriority(QAction::LowPriority);
    actionPrintPdf->setShortcut(Qt::CTRL + Qt::Key_D);
    connect(actionPrintPdf, &QAction::triggered, this, &WTextEdit::filePrintPdf);
    toolbar1->addAction(actionPrintPdf);
}

void WTextEdit::buildEditActions()
{
    toolbar1->addSeparator();
    // A table of references to the action members: the loop creates each action and stores it
    // straight in its member, although the entries are const. Table order is toolbar order. The
    // triggered connections follow in the constructor, once textEdit exists.
    const struct {
        CAction*& aktion;
        const char* thema;
        const char* datei;
        QString text;
        QKeySequence::StandardKey taste;
        bool niedrig;
    } aktionen[] = {
        {actionUndo, "edit-undo", "/editundo.png", tr("&Undo"), QKeySequence::Undo, false},
        {actionRedo, "edit-redo", "/editredo.png", tr("&Redo"), QKeySequence::Redo, true},
        {actionCut, "edit-cut", "/editcut.png", tr("Cu&t"), QKeySequence::Cut, true},
        {actionCopy, "edit-copy", "/editcopy.png", tr("&Copy"), QKeySequence::Copy, true},
        {actionPaste, "edit-paste", "/editpaste.png", tr("&Paste"), QKeySequence::Paste, true},
    };
    for (const auto& a : aktionen) {
        a.aktion = new CAction(symbol(a.thema, a.datei), a.text, this);
        a.aktion->setShortcut(a.taste);
        if (a.niedrig)
            a.aktion->setPriority(QAction::LowPriority);
        toolbar1->addAction(a.aktion);
    }
    // mimeData can return null, in which case Paste keeps its state. Later changes arrive through
    // clipboardDataChanged.
    if (const QMimeData* daten = QApplication::clipboard()->mimeData())
        actionPaste->setEnabled(daten->hasText());
}

void WTextEdit::buildFormatActions()
{
    toolbar1->addSeparator();
    const struct {
        CAction*& aktion;
        const char* thema;
        const char* datei;
        QString text;
        int taste;
        // The slots take no argument, so Qt drops the checked value of triggered; each slot reads
        // the state from its action instead.
        void (WTextEdit::*slot)();
    } schrift[] = {
        {actionTextBold, "format-text-bold", "/textbold.png", tr("&Bold"), Qt::CTRL + Qt::Key_B,
         &WTextEdit::textBold},
        {actionTextItalic, "format-text-italic", "/textitalic.png", tr("&Italic"),
         Qt::CTRL + Qt::Key_I, &WTextEdit::textItalic},
        {actionTextUnderline, "format-text-underline", "/textunder.png", tr("&Underline"),
         Qt::CTRL + Qt::Key_U, &WTextEdit::textUnderline},
    };
    for (const auto& s : schrift) {
        s.aktion = new CAction(symbol(s.thema, s.datei), s.text, this);
        s.aktion->setShortcut(s.taste);
        s.aktion->setPriority(QAction::LowPriority);
        s.aktion->setCheckable(true);
        connect(s.aktion, &QAction::triggered, this, s.slot);
        toolbar1->addAction(s.aktion);
    }
    // Each button's font shows its own effect wherever the action appears as text.
    QFont fett;
    fett.setBold(true);
    actionTextBold->setFont(fett);
    QFont kursiv;
    kursiv.setItalic(true);
    actionTextItalic->setFont(kursiv);
    QFont unterstrichen;
    unterstrichen.setUnderline(true);
    actionTextUnderline->setFont(unterstrichen);

    // An action group is exclusive by default, so checking one alignment unchecks the others. Its
    // single triggered signal passes the chosen action to textAlign.
    auto* gruppe = new QActionGroup(this);
    connect(gruppe, &QActionGroup::triggered, this, &WTextEdit::textAlign);
    const auto ausrichtung = [&](CAction*& aktion, const char* thema, const char* datei,
                                 const QString& text, int taste) {
        // The group as parent puts the action into the group, and the reference parameter stores
        // it in the member.
        aktion = new CAction(symbol(thema, datei), text, gruppe);
        aktion->setShortcut(taste);
        aktion->setCheckable(true);
        aktion->setPriority(QAction::LowPriority);
    };
    const QString links = tr("&Left");
    const QString mitte = tr("C&enter");
    const QString rechts = tr("&Right");
    // Creation order is the order in gruppe->actions() and so on the toolbar. Right-to-left
    // layouts get the mirrored order, with Justify last in both cases.
    if (QApplication::isLeftToRight()) {
        ausrichtung(actionAlignLeft, "format-justify-left", "/textleft.png", links, Qt::CTRL + Qt::Key_L);
        ausrichtung(actionAlignCenter, "format-justify-center", "/textcenter.png", mitte, Qt::CTRL + Qt::Key_E);
        ausrichtung(actionAlignRight, "format-justify-right", "/textright.png", rechts, Qt::CTRL + Qt::Key_R);
    } else {
        ausrichtung(actionAlignRight, "format-justify-right", "/textright.png", rechts, Qt::CTRL + Qt::Key_R);
        ausrichtung(actionAlignCenter, "format-justify-center", "/textcenter.png", mitte, Qt::CTRL + Qt::Key_E);
        ausrichtung(actionAlignLeft, "format-justify-left", "/textleft.png", links, Qt::CTRL + Qt::Key_L);
    }
    ausrichtung(actionAlignJustify, "format-justify-fill", "/textjustify.png", tr("&Justify"),
                Qt::CTRL + Qt::Key_J);
    toolbar1->addActions(gruppe->actions());

    actionTextColor = new CAction(farbbild(Qt::black), tr("&Color..."), this);
    connect(actionTextColor, &QAction::triggered, this, &WTextEdit::textColor);
    toolbar1->addAction(actionTextColor);

    toolbar2 = new QToolBar(this);
    comboStyle = new QComboBox(toolbar2);
    toolbar2->addWidget(comboStyle);
    // The position of an entry is the number textStyle receives: 0 removes the list, 1 is the
    // disc, 8 the upper Roman numbers. Change the order here only together with the switch there.
    comboStyle->addItems({QStringLiteral("Standard"), QStringLiteral("Bullet List (Disc)"),
                          QStringLiteral("Bullet List (Circle)"), QStringLiteral("Bullet List (Square)"),
                          QStringLiteral("Ordered List (Decimal)"), QStringLiteral("Ordered List (Alpha lower)"),
                          QStringLiteral("Ordered List (Alpha upper)"),
                          QStringLiteral("Ordered List (Roman lower)"),
                          QStringLiteral("Ordered List (Roman upper)")});
    // activated fires only on a choice by the user. The same holds for textActivated below, so
    // showFontState can set the boxes without formatting the text again.
    connect(comboStyle, QOverload<int>::of(&QComboBox::activated), this, &WTextEdit::textStyle);

    comboFont = new QFontComboBox(toolbar2);
    toolbar2->addWidget(comboFont);
    connect(comboFont, &QComboBox::textActivated, this, &WTextEdit::textFamily);

    comboSize = new QComboBox(toolbar2);
    comboSize->setObjectName(QStringLiteral("comboSize"));
    toolbar2->addWidget(comboSize);
    // Editable, so the user can type sizes outside the standard list; textSize checks the input.
    comboSize->setEditable(true);
    for (int groesse : QFontDatabase::standardSizes())
        comboSize->addItem(QString::number(groesse));
    connect(comboSize, &QComboBox::textActivated, this, &WTextEdit::textSize);
    // findText gives -1 for a size that is not in the list, and the box then has no current entry.
    comboSize->setCurrentIndex(comboSize->findText(QString::number(QApplication::font().pointSize())));
}

// Replaces the whole document and forgets the file name, so the next Save asks for one. If the
// user cancels the question, or saving fails, the old document stays in place.
void WTextEdit::loadHtml(const CQString& html)
{
    if (!askSaveChanges())
        return;
    textEdit->clear();
    setDocumentFile(QString());
    textEdit->setHtml(html);
    setzeGeaendert(false);
}

// Works like loadHtml, but takes tags in the text literally.
void WTextEdit::loadPlainText(const CQString& text)
{
    if (!askSaveChanges())
        return;
    textEdit->clear();
    setDocumentFile(QString());
    textEdit->setPlainText(text);
    setzeGeaendert(false);
}

CQString WTextEdit::documentHtml(bool fragment) const
{
    // The full form is a complete HTML page as Qt writes it. The fragment is cut out of that same
    // string, so both describe the same document.
    QString html = textEdit->document()->toHtml();
    if (!fragment)
        return CQString(html);
    // The cuts peel the page from the front: "<!DOCTYPE x><html><head>h</head><body
    // s><p>a</p></body></html>" becomes "<p>a</p>". The body marker is left open because the tag
    // carries attributes. A marker that is not found leaves its part in the text.
    schneide(html, QStringLiteral("<!DOCTYPE"), QStringLiteral("<html>"));
    schneide(html, QStringLiteral("<head>"), QStringLiteral("</head>"));
    schneide(html, QStringLiteral("<body"), QStringLiteral(">"));
    html.remove(QStringLiteral("</body></html>"));
    // Only the exact default style is shortened. A paragraph with other margins, an indent or an
    // alignment does not match and keeps its attributes.
    html.replace(QStringLiteral("<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; "
                                "margin-right:0px; -qt-block-indent:0; text-indent:0px;\">"),
                 QStringLiteral("<p>"));
    return CQString(html);
}

CQString WTextEdit::documentPlainText() const { return CQString(textEdit->toPlainText()); }

bool WTextEdit::isDocumentModified() const { return textEdit->document()->isModified(); }

void WTextEdit::setHelpActionVisible(bool sichtbar)
{
    if (actionHilfe)
        actionHilfe->setVisible(sichtbar);
}

// New stays available even when the rest is hidden. Hiding the others also changes what New does,
// because fileNew looks at the visibility of actionOpen.
void WTextEdit::setFileActionsVisible(bool sichtbar)
{
    actionNew->setVisible(true);
    for (CAction* a : {actionOpen, actionSave, actionSaveAs, actionPrint, actionPrintPreview, actionPrintPdf})
        a->setVisible(sichtbar);
}

// A Cancel or a failed save keeps the widget open with its text.
void WTextEdit::closeEvent(QCloseEvent* ereignis)
{
    if (askSaveChanges())
        ereignis->accept();
    else
        ereignis->ignore();
}

// Replaces the text without asking, so the caller must have settled unsaved changes first, as
// fileOpen does. A missing or unreadable file returns false and leaves the document untouched.
bool WTextEdit::loadFile(const QString& datei)
{
    QFile datei_lesen(datei);
    if (!datei_lesen.exists() || !datei_lesen.open(QIODevice::ReadOnly))
        return false;
    const QByteArray daten = datei_lesen.readAll();
    // The codec is chosen from the bytes themselves, such as a byte order mark or a charset entry
    // in the HTML header.
    const QString text = Qt::codecForHtml(daten)->toUnicode(daten);
    // Text without markup is decoded again from the raw bytes in the local encoding, because the
    // HTML guess does not apply to it.
    if (Qt::mightBeRichText(text))
        textEdit->setHtml(text);
    else
        textEdit->setPlainText(QString::fromLocal8Bit(daten));
    // Follows the text change, so the loaded file starts out as unmodified.
    setDocumentFile(datei);
    return true;
}

// True means the caller may discard the current text: nothing was changed, it has been saved, or
// the user gave it up.
bool WTextEdit::askSaveChanges()
{
    if (!textEdit->document()->isModified())
        return true;
    // Paths starting with ":/" are Qt resources, which are read-only, so there is nothing to offer
    // for saving.
    if (QString(fileName).startsWith(QLatin1String(":/")))
        return true;
    const QMessageBox::StandardButton antwort = QMessageBox::warning(
        this, tr("Application"), tr("The document has been modified.\nDo you want to save your changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Passes on the result of saving, so a failed write or a cancelled file dialog also stops the
    // caller.
    if (antwort == QMessageBox::Save)
        return fileSave();
    return antwort != QMessageBox::Cancel;
}

// Sets the name that fileSave writes to and clears the modified flag. An empty name means no file
// yet: the title shows "untitled.txt", but fileName stays empty and Save goes to the file dialog.
void WTextEdit::setDocumentFile(const QString& datei)
{
    fileName = CQString(datei);
    setzeGeaendert(false);
    const QString gezeigt = datei.isEmpty() ? QStringLiteral("untitled.txt") : QFileInfo(datei).fileName();
    // Qt shows its modified marker in place of [*]; without this placeholder setWindowModified
    // could not mark the title.
    setWindowTitle(tr("%1[*] - %2").arg(gezeigt, tr("Rich Text")));
    setWindowModified(false);
}

void WTextEdit::setzeGeaendert(bool geaendert)
{
    // Loading resets the flag without a signal: Save and the marker follow here.
    textEdit->document()->setModified(geaendert);
    if (actionSave)
        actionSave->setEnabled(geaendert);
    setWindowModified(geaendert);
}

void WTextEdit::newDocument()
{
    if (!askSaveChanges())
        return;
    textEdit->clear();
    setDocumentFile(QString());
}

// With the file actions visible this is an ordinary new document, including the save question.
// With them hidden it empties the text at once and marks it as changed, so a surrounding dialog
// that checks isDocumentModified sees the deletion as an edit.
void WTextEdit::fileNew()
{
    if (actionOpen->isVisible()) {
        newDocument();
        return;
    }
    textEdit->clear();
    setDocumentFile(QString());
    // Must come after setDocumentFile, which clears the flag.
    setzeGeaendert(true);
}

void WTextEdit::fileOpen()
{
    // Unsaved changes are not dropped without the question.
    if (!askSaveChanges())
        return;
    const QString datei = QFileDialog::getOpenFileName(this, tr("Open File..."), QString(),
                                                       tr("HTML-Files (*.htm *.html);;All Files (*)"));
    if (!datei.isEmpty())
        loadFile(datei);
}

bool WTextEdit::fileSave()
{
    // No endless loop arises: fileSaveAs sets a non-empty name before it calls back here.
    if (fileName.isEmpty())
        return fileSaveAs();
    // Formatted in memory, written beside the file and then renamed: a
    // failed write leaves the old file as it was.
    QBuffer puffer;
    // The file suffix selects the output format: "Brief.HTML" gives "html". A format the writer
    // does not know makes write return false before the target is touched.
    QTextDocumentWriter schreiber(&puffer, QFileInfo(fileName).suffix().toLower().toLatin1());
    if (!schreiber.write(textEdit->document()))
        return false;
    QSaveFile ziel(fileName);
    if (!ziel.open(QIODevice::WriteOnly) || ziel.write(puffer.data()) != puffer.data().size()
        || !ziel.commit())
        return false;
    // Reached only after a successful commit, so the document counts as changed until the new file
    // is in place.
    setzeGeaendert(false);
    return true;
}

bool WTextEdit::fileSaveAs()
{
    QString datei = QFileDialog::getSaveFileName(
        this, tr("Save as..."), QString(), tr("ODF files (*.odt);;HTML-Files (*.htm *.html);;All Files (*)"));
    if (datei.isEmpty())
        return false;
    // Any other ending gets .odt appended rather than replaced: "brief.txt" becomes
    // "brief.txt.odt", while "brief.HTM" stays as it is.
    if (!datei.endsWith(QLatin1String(".odt"), Qt::CaseInsensitive)
        && !datei.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)
        && !datei.endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
        datei += QStringLiteral(".odt");
    // A failed write must not leave the document looking saved.
    const bool geaendert = textEdit->document()->isModified();
    // fileSave takes its target from fileName, so the name has to be set first. This clears the
    // flag, which is why its old value was kept above.
    setDocumentFile(datei);
    if (fileSave())
        return true;
    setzeGeaendert(geaendert);
    return false;
}

void WTextEdit::filePrint()
{
    QPrinter drucker(QPrinter::HighResolution);
    QPrintDialog dialog(&drucker, this);
    // The selection is offered as a print range only when there is one.
    if (textEdit->textCursor().hasSelection())
        dialog.addEnabledOption(QAbstractPrintDialog::PrintSelection);
    dialog.setWindowTitle(tr("Print Document"));
    if (dialog.exec() == QDialog::Accepted)
        textEdit->print(&drucker);
}

// The preview asks for its pages through paintRequested, and printPreview draws them on the
// printer it passes along.
void WTextEdit::filePrintPreview()
{
    QPrinter drucker(QPrinter::HighResolution);
    QPrintPreviewDialog vorschau(&drucker, this);
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this, &WTextEdit::printPreview);
    vorschau.exec();
}

void WTextEdit::printPreview(QPrinter* drucker) { textEdit->print(drucker); }

void WTextEdit::filePrintPdf()
{
    QString datei = QFileDialog::getSaveFileName(this, QStringLiteral("Export PDF"), QString(),
                                                 QStringLiteral("*.pdf"));
    if (datei.isEmpty())
        return;
    // The ending is added only when there is none: "bericht" becomes "bericht.pdf", and an ending
    // the user typed is kept. The output format is set explicitly below and does not depend on the
    // name.
    if (QFileInfo(datei).suffix().isEmpty())
        datei += QStringLiteral(".pdf");
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    textEdit->document()->print(&drucker);
}

// Common path of the character format slots. Merging changes only the properties set in format, so
// making a word bold keeps its font, size and color.
void WTextEdit::applyCharFormat(const QTextCharFormat& format)
{
    QTextCursor cursor = textEdit->textCursor();
    // textCursor returns a copy, so selecting the word here does not alter the selection the user
    // sees.
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // Also applies the format to the editor's current character format, so text typed next gets it
    // even where there was no word.
    textEdit->mergeCurrentCharFormat(format);
}

// The button has already switched when triggered arrives, so isChecked is the wanted new state.
// Underline and italic work the same way.
void WTextEdit::textBold()
{
    QTextCharFormat format;
    format.setFontWeight(actionTextBold->isChecked() ? QFont::Bold : QFont::Normal);
    applyCharFormat(format);
}

void WTextEdit::textUnderline()
{
    QTextCharFormat format;
    format.setFontUnderline(actionTextUnderline->isChecked());
    applyCharFormat(format);
}

void WTextEdit::textItalic()
{
    QTextCharFormat format;
    format.setFontItalic(actionTextItalic->isChecked());
    applyCharFormat(format);
}

void WTextEdit::textFamily(const QString& familie)
{
    QTextCharFormat format;
    format.setFontFamily(familie);
    applyCharFormat(format);
}

void WTextEdit::textSize(const QString& groesse)
{
    const qreal punkte = groesse.toDouble();
    if (punkte > 0) {
        QTextCharFormat format;
        format.setFontPointSize(punkte);
        applyCharFormat(format);
    }
}

void WTextEdit::textStyle(int stil)
{
    QTextCursor cursor = textEdit->textCursor();
    if (stil == 0) {
        // Merging a format without an object index would change nothing:
        // each paragraph gets its own format back without the list.
        QTextDocument* dokument = textEdit->document();
        // Without a selection, start and end are the same position and only the current paragraph
        // is handled. With one, the loop includes the paragraph in which it ends.
        const QTextBlock ende = dokument->findBlock(cursor.selectionEnd());
        // The edit block joins all paragraph changes into a single undo step.
        cursor.beginEditBlock();
        for (QTextBlock b = dokument->findBlock(cursor.selectionStart()); b.isValid(); b = b.next()) {
            QTextBlockFormat absatz = b.blockFormat();
            // An object index of -1 belongs to no list, which detaches the paragraph.
            absatz.setObjectIndex(-1);
            QTextCursor(b).setBlockFormat(absatz);
            if (b == ende)
                break;
        }
        cursor.endEditBlock();
        return;
    }
    // Entry 1 of the style box has no case of its own: it keeps this start value, as would an
    // unexpected number.
    QTextListFormat::Style art = QTextListFormat::ListDisc;
    switch (stil) {
    case 2: art = QTextListFormat::ListCircle; break;
    case 3: art = QTextListFormat::ListSquare; break;
    case 4: art = QTextListFormat::ListDecimal; break;
    case 5: art = QTextListFormat::ListLowerAlpha; break;
    case 6: art = QTextListFormat::ListUpperAlpha; break;
    case 7: art = QTextListFormat::ListLowerRoman; break;
    case 8: art = QTextListFormat::ListUpperRoman; break;
    default: break;
    }
    cursor.beginEditBlock();
    QTextBlockFormat absatz = cursor.blockFormat();
    QTextListFormat liste;
    if (cursor.currentList()) {
        // Inside a list its format is taken over, so the indent stays and only the style changes.
        liste = cursor.currentList()->format();
    } else {
        // The indent moves from the paragraph to the list so that it does not count twice: a
        // paragraph at indent 2 gives a list at indent 3 and goes to 0 itself.
        liste.setIndent(absatz.indent() + 1);
        absatz.setIndent(0);
        cursor.setBlockFormat(absatz);
    }
    liste.setStyle(art);
    // Puts the selected paragraphs, or the current one, into a new list. Items of an old list
    // outside the selection stay where they are.
    cursor.createList(liste);
    cursor.endEditBlock();
}

void WTextEdit::textColor()
{
    // Cancelling the color dialog returns an invalid color, and the text then keeps its own.
    const QColor farbe = QColorDialog::getColor(textEdit->textColor(), this);
    if (!farbe.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(QBrush(farbe));
    applyCharFormat(format);
    showColorState(farbe);
}

// AlignAbsolute keeps left and right as the user sees them; without it Qt would swap them in
// right-to-left paragraphs.
void WTextEdit::textAlign(QAction* aktion)
{
    if (aktion == actionAlignLeft)
        textEdit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    else if (aktion == actionAlignCenter)
        textEdit->setAlignment(Qt::AlignHCenter);
    else if (aktion == actionAlignRight)
        textEdit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    else if (aktion == actionAlignJustify)
        textEdit->setAlignment(Qt::AlignJustify);
}

// Runs when the cursor reaches differently formatted text as well as after a format change, and
// only updates the display.
void WTextEdit::currentCharFormatChanged(const QTextCharFormat& format)
{
    showFontState(format.font());
    showColorState(format.foreground().color());
}

void WTextEdit::cursorPositionChanged() { showAlignmentState(textEdit->alignment()); }

void WTextEdit::clipboardDataChanged()
{
    if (const QMimeData* daten = QApplication::clipboard()->mimeData())
        actionPaste->setEnabled(daten->hasText());
}

void WTextEdit::showFontState(const QFont& schrift)
{
    // QFontInfo gives the family really used, which can differ from the requested one when that
    // font is not installed.
    comboFont->setCurrentIndex(comboFont->findText(QFontInfo(schrift).family()));
    comboSize->setCurrentIndex(comboSize->findText(QString::number(schrift.pointSize())));
    // setChecked does not emit triggered, so showing the state does not start the format slots.
    actionTextBold->setChecked(schrift.bold());
    actionTextItalic->setChecked(schrift.italic());
    actionTextUnderline->setChecked(schrift.underline());
}

void WTextEdit::showColorState(const QColor& farbe) { actionTextColor->setIcon(farbbild(farbe)); }

void WTextEdit::showAlignmentState(Qt::Alignment ausrichtung)
{
    // Checking one action is enough, as the exclusive group clears the others.
    if (ausrichtung & Qt::AlignLeft)
        actionAlignLeft->setChecked(true);
    else if (ausrichtung & Qt::AlignHCenter)
        actionAlignCenter->setChecked(true);
    else if (ausrichtung & Qt::AlignRight)
        actionAlignRight->setChecked(true);
    else if (ausrichtung & Qt::AlignJustify)
        actionAlignJustify->setChecked(true);
}

// Does nothing when there is no help system.
void WTextEdit::Slot_hilfe()
{
    if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem())
        hilfe->hilfe_slot(CQString("htmleditor"));
}

// Opens the body fragment as source text in a modal dialog. Only OK replaces the document;
// fileName stays, so a later Save still goes to the same file.
void WTextEdit::editHTML()
{
    CDialog dialog(this, CQString(), Qt::WindowFlags());
    dialog.setWindowTitle(tr("Direkt HTML Editor"));
    dialog.resize(700, 400);
    auto* raster = new QGridLayout(&dialog);
    raster->setSpacing(gib_layout_abstand());
    raster->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(), gib_layout_rand());
    auto* quelle = new QTextEdit(&dialog);
    // Keeps pasted formatting out of the source, which has to remain plain text with visible tags.
    quelle->setAcceptRichText(false);
    quelle->setPlainText(documentHtml(true));
    raster->addWidget(quelle, 0, 0);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, &dialog);
    raster->addWidget(knoepfe, 1, 0);
    connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString text = quelle->toPlainText();
    textEdit->clear();
    textEdit->setHtml(text);
    // setHtml leaves the document unmodified, so the flag is set afterwards. It is set after every
    // OK, even when the source was not touched.
    setzeGeaendert(true);
}
