/*
 * Drives the rich-text editor window and the dialog built around it as a user would: text is typed
 * through the text cursor, actions are found by their label, and results are read from the
 * document text, the modified flag, the window title and the files written. File choices and
 * questions are modal and would block the test, so each answer is prepared before the call that
 * opens the dialog. The modified flag links the cases: typing sets it, a successful save clears
 * it, and New and Open consult it before discarding text. Files are written to the temporary
 * folder of the fixture.
 */
#include "evaluations/reports/dtextedit.h"
#include "evaluations/reports/wtextedit.h"

#include "foundation/steuer/gui/steuerdatendienste.h"
#include "tests/evaluations/dateidialog_antwort.h"
#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"
#include "tests/support/testhilfen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>

#include <gtest/gtest.h>

using orvesta::test::beim_zeigen;
using orvesta::test::CDateidialogAntwort;
using orvesta::test::ImTempVerzeichnis;

namespace {

QTextEdit* textfeld(QWidget& editor) { return editor.findChild<QTextEdit*>(); }

// The label is compared in full, including the ampersand of the shortcut. An unknown label is
// recorded as a test failure, and callers use the result directly, so a renamed action has to be
// renamed here too.
QAction* aktion(QWidget& editor, const QString& text)
{
    for (QAction* a : editor.findChildren<QAction*>())
        if (a->text() == text) return a;
    ADD_FAILURE() << "no action " << text.toStdString();
    return nullptr;
}

// Appends at the end of the document, whatever the cursor position was. The text takes on the
// format of the character before it, and a line break starts a new paragraph. Being an edit
// through the cursor, it marks the document as modified and can be undone.
void tippe(QWidget& editor, const QString& text)
{
    QTextEdit* feld = textfeld(editor);
    QTextCursor cursor = feld->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    feld->setTextCursor(cursor);
}

// An unreadable file gives empty data, so the checks for content or a file signature fail for it
// as well.
QByteArray lies(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// Answers the next save question with the given button.
void antworte_frage(QMessageBox::StandardButton knopf)
{
    // The button is captured by value because the handler runs after this function has returned.
    beim_zeigen<QMessageBox>([knopf](QMessageBox& m) { m.button(knopf)->click(); });
}

class TextEditor : public ImTempVerzeichnis {};

// Compares the two forms of the text: with true the bare paragraphs for embedding, with false the
// complete HTML document.
TEST_F(TextEditor, FragmentOhneDokumentrahmen)
{
    const struct {
        const char* html;
        const char* getippt;
        const char* fragment;
    } faelle[] = {
        {"abc", "", "\n<p>abc</p>"},
        {"abc", "\ndef", "\n<p>abc</p>\n<p>def</p>"},
        {"a <b>fett</b>", "", "\n<p>a <span style=\" font-weight:600;\">fett</span></p>"},
    };
    for (const auto& f : faelle) {
        DTextEdit dialog(nullptr, CQString(), Qt::WindowFlags());
        dialog.setText(CQString(f.html));
        if (*f.getippt) tippe(dialog, QString::fromUtf8(f.getippt));
        EXPECT_EQ(QString(dialog.text(true)), QString(f.fragment)) << f.html;
        const QString voll = dialog.text(false);
        for (const char* marke : {"<!DOCTYPE", "<html>", "<head>", "<body", "</body></html>"})
            EXPECT_TRUE(voll.contains(QLatin1String(marke))) << marke;
    }
}

TEST_F(TextEditor, FragmentBehaeltAbsaetzeMitEigenemStil)
{
    DTextEdit dialog(nullptr, CQString(), Qt::WindowFlags());
    dialog.setText(CQString("<p align=\"center\">mitte</p><p style=\"margin-left:20px\">rein</p>"
                            "<p style=\"margin-top:0px; margin-bottom:0px\">glatt</p>"));
    const QString fragment = dialog.text(true);
    // The fragment begins with a line break, which would otherwise count as an empty first entry
    // and make four lines out of three paragraphs.
    const QStringList zeilen = fragment.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 3) << fragment.toStdString();
    EXPECT_TRUE(zeilen[0].startsWith(QLatin1String("<p align=\"center\" style=\""))) << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[1].contains(QLatin1String("margin-left:20px"))) << zeilen[1].toStdString();
    // A paragraph whose margins are all zero loses its style attribute altogether, while alignment
    // and a margin of its own are kept.
    EXPECT_EQ(zeilen[2], QString("<p>glatt</p>"));
}

// The control-data editor's path: the text comes back only after OK on a
// changed document.
TEST_F(TextEditor, SteuerdatenNehmenNurGeaendertenTextNachOk)
{
    // The control-data services know the editor through this registration; the call further down
    // reaches the dialog by that route.
    registriere_html_editor();
    const struct {
        const char* fall;
        const char* getippt;
        QDialogButtonBox::StandardButton knopf;
        bool uebernommen;
        const char* ergebnis;
    } faelle[] = {
        {"OK ohne Änderung", "", QDialogButtonBox::Ok, false, "<b>alt</b>"},
        {"OK mit Änderung", " neu", QDialogButtonBox::Ok, true, nullptr},
        {"Abbrechen mit Änderung", " neu", QDialogButtonBox::Cancel, false, "<b>alt</b>"},
    };
    for (const auto& f : faelle) {
        QString titel;
        // Prepared before the call, since bearbeite_html does not return until the dialog is
        // closed.
        beim_zeigen<DTextEdit>([&](DTextEdit& d) {
            titel = d.windowTitle();
            if (*f.getippt) tippe(d, QString::fromUtf8(f.getippt));
            d.findChild<QDialogButtonBox*>()->button(f.knopf)->click();
        });
        // The variable is both input and result. After OK without a change it has to keep its
        // exact old text, <b>alt</b>, and not the form the editor would write for it.
        CQString html("<b>alt</b>");
        const bool ergebnis = gib_steuer_gui_dienste().bearbeite_html(nullptr, CQString("Bearbeite x"), html);
        EXPECT_EQ(ergebnis, f.uebernommen) << f.fall;
        EXPECT_EQ(titel, QString("Bearbeite x")) << f.fall;
        if (f.ergebnis)
            EXPECT_EQ(QString(html), QString(f.ergebnis)) << f.fall;
        else
            EXPECT_EQ(QString(html), QString("\n<p><span style=\" font-weight:600;\">alt neu</span></p>")) << f.fall;
    }
    // With an empty editor registered, the service has nothing to open and reports false. This
    // also takes back the registration made above.
    setze_html_editor(HtmlEditor());
    CQString html("x");
    EXPECT_FALSE(gib_steuer_gui_dienste().bearbeite_html(nullptr, CQString("t"), html));
}

// Edits the HTML source in a second dialog. Confirming replaces the document and marks it as
// modified, cancelling leaves both text and flag alone.
TEST_F(TextEditor, DirektHtmlMachtDasDokumentGeaendert)
{
    const struct {
        const char* neu;
        bool ok;
        bool geaendert;
        const char* text;
    } faelle[] = {
        {nullptr, true, true, "abc"},  // confirmed unchanged: still counts as a change
        {"<p>x<i>y</i></p>", true, true, "xy"},
        {"<p>z</p>", false, false, "abc"},
    };
    for (const auto& f : faelle) {
        WTextEdit editor(nullptr, CQString());
        editor.loadHtml(CQString("abc"));
        QString quelle;
        beim_zeigen<QDialog>([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QString("Direkt HTML Editor"));
            orvesta::test::pruefe_texte_passen(&d);
            QTextEdit* feld = d.findChild<QTextEdit*>();
            // Read before the new text is entered: the dialog has to offer the fragment form,
            // without the document frame.
            quelle = feld->toPlainText();
            if (f.neu) feld->setPlainText(QString::fromUtf8(f.neu));
            d.findChild<QDialogButtonBox*>()->button(f.ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        editor.editHTML();
        EXPECT_EQ(quelle, QString("\n<p>abc</p>"));
        EXPECT_EQ(editor.isDocumentModified(), f.geaendert) << f.text;
        EXPECT_EQ(QString(editor.documentPlainText()), QString(f.text));
    }
}

// The ending of the chosen name decides the format: .htm and .html, in upper or lower case, are
// written as HTML, anything else as an ODF document.
TEST_F(TextEditor, SpeichernUnterWaehltFormatNachEndung)
{
    // An ending other than HTML is kept and extended: notes.txt becomes notes.txt.odt, just as
    // report becomes report.odt.
    const struct {
        const char* gewaehlt;
        const char* datei;
        bool odf;
    } faelle[] = {
        {"report", "report.odt", true},
        {"Report.HTML", "Report.HTML", false},
        {"seite.htm", "seite.htm", false},
        {"notes.txt", "notes.txt.odt", true},
    };
    for (const auto& f : faelle) {
        WTextEdit editor(nullptr, CQString());
        editor.loadHtml(CQString("<p>Inhalt <b>fett</b></p>"));
        // Makes the document modified, so that the cleared flag afterwards is the work of the
        // save.
        tippe(editor, QStringLiteral("!"));
        CDateidialogAntwort antwort;
        antwort.waehle(fverz.qpfad(f.gewaehlt));
        ASSERT_TRUE(editor.fileSaveAs()) << f.gewaehlt;
        const QByteArray daten = lies(fverz.qpfad(f.datei));
        ASSERT_FALSE(daten.isEmpty()) << f.datei;
        if (f.odf) {
            // An ODF document is a ZIP archive, which starts with the letters PK.
            EXPECT_TRUE(daten.startsWith("PK")) << f.datei;
        } else {
            EXPECT_TRUE(daten.contains("<html>")) << f.datei;
            EXPECT_TRUE(daten.contains("fett")) << f.datei;
        }
        EXPECT_FALSE(editor.isDocumentModified());
        // The [*] is Qt's placeholder for the modified marker; windowTitle() returns it literally,
        // whether or not a marker is being displayed.
        EXPECT_EQ(editor.windowTitle(), QString(f.datei) + QStringLiteral("[*] - Rich Text"));
    }
    WTextEdit editor(nullptr, CQString());
    tippe(editor, QStringLiteral("x"));
    // With no file chosen, the prepared answer acts as a cancelled dialog: nothing is saved and
    // the document stays modified.
    CDateidialogAntwort abbruch;
    EXPECT_FALSE(editor.fileSaveAs());
    EXPECT_TRUE(editor.isDocumentModified());
}

// Saves, saves again under the same name and reads the file into a new editor. The umlauts check
// that writing and reading agree on the encoding.
TEST_F(TextEditor, HtmlDateiHinUndZurueck)
{
    const QString pfad = fverz.qpfad("runde.html");
    {
        WTextEdit editor(nullptr, CQString());
        editor.loadHtml(CQString("<p>Zeile <i>eins</i> äöü</p><ul><li>Punkt</li></ul>"));
        tippe(editor, QStringLiteral(" Ende"));
        CDateidialogAntwort antwort;
        antwort.waehle(pfad);
        ASSERT_TRUE(editor.fileSaveAs());
        // Save writes again under the chosen name.
        tippe(editor, QStringLiteral("."));
        ASSERT_TRUE(editor.fileSave());
        EXPECT_FALSE(editor.isDocumentModified());
    }
    WTextEdit editor(nullptr, CQString());
    CDateidialogAntwort antwort;
    antwort.waehle(pfad);
    editor.fileOpen();
    // Typing goes to the end of the document, which is the list item, so both additions appear
    // there: Punkt, then Ende, then the full stop of the second save.
    EXPECT_EQ(QString(editor.documentPlainText()), QString::fromUtf8("Zeile eins äöü\nPunkt Ende."));
    EXPECT_TRUE(editor.documentHtml(true).contains(QLatin1String("<li")));
    EXPECT_FALSE(editor.isDocumentModified());
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("runde.html[*] - Rich Text"));
    // A file that is not rich text comes in as plain text.
    const QString text = fverz.qpfad("klar.txt");
    orvesta::test::schreibe_datei(text.toStdString(), "a < b\nc");
    antwort.waehle(text);
    editor.fileOpen();
    // The less-than sign and the line break have to arrive unchanged, which they would not if the
    // text were parsed as HTML.
    EXPECT_EQ(QString(editor.documentPlainText()), QString("a < b\nc"));
}

TEST_F(TextEditor, FehlgeschlagenesSpeichernLaesstDokumentGeaendert)
{
    WTextEdit editor(nullptr, CQString());
    CDateidialogAntwort antwort;
    // The folder fehlt does not exist, so the file cannot be created. The save has to report this
    // and keep the flag, or the user could lose the text without being asked.
    antwort.waehle(fverz.qpfad("fehlt/x.html"));
    tippe(editor, QStringLiteral("y"));
    EXPECT_FALSE(editor.fileSaveAs());
    EXPECT_TRUE(editor.isDocumentModified());
    EXPECT_FALSE(QFile::exists(fverz.qpfad("fehlt/x.html")));
}

// For the PDF export any ending counts: out becomes out.pdf, but out.dat is written under just
// that name.
TEST_F(TextEditor, PdfExportHaengtEndungNurOhneEndungAn)
{
    const struct {
        const char* gewaehlt;
        const char* datei;
    } faelle[] = {{"out", "out.pdf"}, {"out.dat", "out.dat"}, {"b.pdf", "b.pdf"}};
    for (const auto& f : faelle) {
        WTextEdit editor(nullptr, CQString());
        editor.loadHtml(CQString("<h1>Bericht</h1><p>Text</p>"));
        CDateidialogAntwort antwort;
        antwort.waehle(fverz.qpfad(f.gewaehlt));
        editor.filePrintPdf();
        // The first bytes identify the content as PDF, which matters for out.dat, where the name
        // does not.
        EXPECT_TRUE(lies(fverz.qpfad(f.datei)).startsWith("%PDF")) << f.datei;
        EXPECT_EQ(antwort.titel(), QStringList{"Export PDF"});
    }
    EXPECT_FALSE(QFile::exists(fverz.qpfad("out.dat.pdf")));
}

// New asks before it discards changed text. Cancel keeps the text, Discard empties the document,
// and Save goes on to the file dialog.
TEST_F(TextEditor, SpeicherfrageEntscheidetUeberNeu)
{
    const struct {
        QMessageBox::StandardButton antwort;
        const char* danach;
    } faelle[] = {
        {QMessageBox::Cancel, "abc"},
        {QMessageBox::Discard, ""},
    };
    for (const auto& f : faelle) {
        WTextEdit editor(nullptr, CQString());
        tippe(editor, QStringLiteral("abc"));
        antworte_frage(f.antwort);
        editor.fileNew();
        EXPECT_EQ(QString(editor.documentPlainText()), QString(f.danach));
        // After Cancel the text abc is still unsaved and so still modified; after Discard the new
        // document is unmodified.
        EXPECT_EQ(editor.isDocumentModified(), *f.danach != 0);
    }
    // Save whose file dialog is cancelled stops the New.
    WTextEdit editor(nullptr, CQString());
    tippe(editor, QStringLiteral("abc"));
    CDateidialogAntwort abbruch;
    antworte_frage(QMessageBox::Save);
    editor.fileNew();
    EXPECT_EQ(QString(editor.documentPlainText()), QString("abc"));
    // The file dialog must have been opened once; otherwise the text might have survived for
    // another reason.
    EXPECT_EQ(abbruch.anzahl(), 1);
}

TEST_F(TextEditor, OeffnenFragtNachUngespeichertenAenderungen)
{
    const QString pfad = fverz.qpfad("andere.html");
    orvesta::test::schreibe_datei(pfad.toStdString(), "<html><body><p>andere</p></body></html>");
    WTextEdit editor(nullptr, CQString());
    tippe(editor, QStringLiteral("ungespeichert"));
    CDateidialogAntwort antwort;
    antwort.waehle(pfad);
    antworte_frage(QMessageBox::Cancel);
    editor.fileOpen();
    // The question comes before the file dialog. After Cancel the dialog is not opened at all,
    // which leaves the prepared choice available for the second attempt.
    EXPECT_EQ(antwort.anzahl(), 0);
    EXPECT_EQ(QString(editor.documentPlainText()), QString("ungespeichert"));
    antworte_frage(QMessageBox::Discard);
    editor.fileOpen();
    EXPECT_EQ(QString(editor.documentPlainText()), QString("andere"));
}

// Hiding the file actions takes away Open but leaves New and HTML. New then empties the text
// without a question, and the document counts as modified afterwards, unlike the ordinary New.
TEST_F(TextEditor, NeuBeiVerstecktenDateiaktionenLeertOhneFrage)
{
    WTextEdit editor(nullptr, CQString());
    editor.setFileActionsVisible(false);
    EXPECT_TRUE(aktion(editor, "&New")->isVisible());
    EXPECT_FALSE(aktion(editor, "&Open...")->isVisible());
    EXPECT_TRUE(aktion(editor, "HTML")->isVisible());
    tippe(editor, QStringLiteral("weg"));
    editor.fileNew();  // a question would block here
    EXPECT_TRUE(editor.documentPlainText().isEmpty());
    EXPECT_TRUE(editor.isDocumentModified());
}

TEST_F(TextEditor, ListenstilUndStandard)
{
    WTextEdit editor(nullptr, CQString());
    editor.loadHtml(CQString("<p style=\"-qt-block-indent:1\">eins</p>"));
    QTextEdit* feld = textfeld(editor);
    editor.textStyle(8);
    QTextList* liste = feld->textCursor().currentList();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->format().style(), QTextListFormat::ListUpperRoman);
    // The paragraph had a block indent of 1. Turning it into a list moves that into the list
    // format, one step deeper, so 1 + 1 = 2, and the block's own indent goes back to 0, or the
    // text would be indented twice.
    EXPECT_EQ(liste->format().indent(), 2);
    EXPECT_EQ(feld->textCursor().blockFormat().indent(), 0);
    // A list already there keeps its indent and takes the new style.
    editor.textStyle(4);
    ASSERT_NE(feld->textCursor().currentList(), nullptr);
    EXPECT_EQ(feld->textCursor().currentList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(feld->textCursor().currentList()->format().indent(), 2);
    // Style 0 is the standard paragraph and takes the text out of its list.
    editor.textStyle(0);
    EXPECT_EQ(feld->textCursor().currentList(), nullptr);
}

// Text that is not a number, and numbers that are zero or negative, leave the size of 9 points as
// it was.
TEST_F(TextEditor, SchriftgroesseNurPositiv)
{
    const struct {
        const char* text;
        double punkte;
    } faelle[] = {{"14", 14}, {"10.5", 10.5}, {"0", 9}, {"-3", 9}, {"abc", 9}, {"", 9}};
    for (const auto& f : faelle) {
        WTextEdit editor(nullptr, CQString());
        editor.loadHtml(CQString("<p><span style=\"font-size:9pt\">wort</span></p>"));
        QTextEdit* feld = textfeld(editor);
        QTextCursor cursor = feld->textCursor();
        // The cursor stands inside the word with nothing selected, so the new size has to apply to
        // the whole word under it.
        cursor.setPosition(2);
        feld->setTextCursor(cursor);
        editor.textSize(QString::fromLatin1(f.text));
        QTextCursor pruefung(feld->document());
        // The format at a position is that of the character before it. Position 3 therefore reads
        // the third letter, which lies behind the cursor set at 2.
        pruefung.setPosition(3);
        EXPECT_DOUBLE_EQ(pruefung.charFormat().fontPointSize(), f.punkte) << f.text;
    }
}

TEST_F(TextEditor, AusrichtungsknoepfeFolgenDerLeserichtung)
{
    const auto reihenfolge = [](WTextEdit& editor) {
        QStringList texte;
        // The alignment buttons are the toolbar actions that belong to an action group, which is
        // how they are told apart from the rest.
        for (QAction* a : editor.findChild<QToolBar*>()->actions())
            if (a->actionGroup()) texte << a->text();
        return texte;
    };
    {
        WTextEdit editor(nullptr, CQString());
        EXPECT_EQ(reihenfolge(editor), (QStringList{"&Left", "C&enter", "&Right", "&Justify"}));
    }
    // The direction holds for the whole application and is evaluated while the editor is
    // constructed. It is set just before and reset right after, so later tests are not affected,
    // and the button order has to stay as it was built.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    WTextEdit editor(nullptr, CQString());
    QApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(reihenfolge(editor), (QStringList{"&Right", "C&enter", "&Left", "&Justify"}));
}

TEST_F(TextEditor, NeuerEditorUnbenanntUndUnveraendert)
{
    WTextEdit editor(nullptr, CQString());
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("untitled.txt[*] - Rich Text"));
    EXPECT_FALSE(editor.isDocumentModified());
    // Nothing has been changed, selected or undone yet, so none of these actions has anything to
    // work on.
    for (const char* text : {"&Save", "Cu&t", "&Copy", "&Undo", "&Redo"})
        EXPECT_FALSE(aktion(editor, text)->isEnabled()) << text;
    tippe(editor, QStringLiteral("x"));
    EXPECT_TRUE(aktion(editor, "&Save")->isEnabled());
    EXPECT_TRUE(aktion(editor, "&Undo")->isEnabled());
    EXPECT_TRUE(editor.isWindowModified());
    editor.setHelpActionVisible(false);
    EXPECT_FALSE(aktion(editor, "Hilfe")->isVisible());
}

TEST_F(TextEditor, TexteUndBild)
{
    DTextEdit dialog(nullptr, CQString(), Qt::WindowFlags());
    dialog.setText(CQString("<h2>Hinweis</h2><p>Die Störung wurde <b>gemeldet</b>.</p>"
                            "<ul><li>Netzbetreiber informiert</li><li>Bericht erstellt</li></ul>"));
    EXPECT_EQ(dialog.windowTitle(), QString("WYSIWYG HTML Editor"));
    dialog.show();
    // Lets the dialog finish its layout, so that the check for fitting texts and the picture see
    // the final sizes.
    QCoreApplication::processEvents();
    orvesta::test::pruefe_texte_passen(&dialog);
    const QString ordner = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ordner);
    EXPECT_TRUE(dialog.grab().save(ordner + "/htmleditor.png"));
}

}  // namespace
