/*
 * Drives modal file dialogs and message boxes without a user. The calls under test block in their
 * own event loop, so a test first arms a timer that will answer the dialog and then makes the
 * call. The control variable passed in gives the start folder and takes up the result, which the
 * tests compare with the returned path. The drag dialog is tested without an event loop, through
 * the mime data it builds.
 */
#include "foundation/shell/cfiledialog.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QAbstractButton>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

using orvesta::test::ImTempVerzeichnis;

namespace {

// Answers the next file dialog with the name.
void antworte(const QString& name)
{
    // The name is captured by value, as this function has returned long before the timer fires.
    // While no file dialog is the active modal widget, the timer arms itself again every 50 ms.
    QTimer::singleShot(50, [name]() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            antworte(name);
            return;
        }
        // The folder is set first because the input field then gets the bare file name.
        dialog->setDirectory(QFileInfo(name).absolutePath());
        // Qt's own dialog names its input field this way; a dialog without such a field gets the
        // name by selectFile.
        if (auto* feld = dialog->findChild<QLineEdit*>("fileNameEdit"))
            feld->setText(QFileInfo(name).fileName());
        else
            dialog->selectFile(name);
        // accept() is protected in QFileDialog, so it is called through the meta object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

} // namespace

class CFileDialogTest : public ImTempVerzeichnis {};

TEST_F(CFileDialogTest, EndungAnhaengenUndVerzeichnisMerken)
{
    // Control variables register process-wide, so they outlive the test.
    static CQStringSteuer variable(CQString("/Test/Dateiwahl"), "", CQString(), false);
    struct Fall {
        const char* eingabe;
        // The ending is appended unless the name has it in either case: "LISTE.CSV" stays,
        // "liste.txt" becomes "liste.txt.csv".
        const char* endung;
    } faelle[] = {{"liste", "/liste.csv"}, {"LISTE.CSV", "/LISTE.CSV"}, {"liste.txt", "/liste.txt.csv"}};
    for (const Fall& f : faelle) {
        variable.setze_qwert(CQString(fverz.qpfad()));
        antworte(fverz.qpfad(f.eingabe));
        const QString pfad = CFileDialog::waehle_datei(nullptr, &variable, "CSV-Datei", "vorschlag", ".csv",
                                                       "Speichern", false, false);
        EXPECT_EQ(pfad, fverz.qpfad() + f.endung) << f.eingabe;
        // With both flags false the variable gets the folder; with both true, as in
        // UeberschreibenAblehnen, it gets the full path.
        EXPECT_EQ(QString(variable.gib_qwert()), QFileInfo(pfad).absolutePath());
    }
}

TEST_F(CFileDialogTest, LesenMerktDatei)
{
    orvesta::test::schreibe_datei(fverz.pfad("netz.xml"), "<a/>");
    // Control variables register process-wide, so they outlive the test.
    static CQStringSteuer variable(CQString("/Test/Dateiwahl_lesen"), "", CQString(), false);
    variable.setze_qwert(CQString(fverz.qpfad()));
    antworte(fverz.qpfad("netz.xml"));
    const QString pfad = CFileDialog::waehle_datei_lesen(nullptr, &variable, "Netzdaten (*.xml)", "Lesen", true);
    EXPECT_EQ(pfad, fverz.qpfad("netz.xml"));
    EXPECT_EQ(QString(variable.gib_qwert()), pfad);
}

TEST_F(CFileDialogTest, DragDialogUndDragDaten)
{
    orvesta::test::schreibe_datei(fverz.pfad("post.eml"), "Subject: x\r\n\r\nText");
    CDragFileDialog dialog(nullptr, QString());
    EXPECT_EQ(dialog.windowTitle(), QString("Datei Ziehen"));
    EXPECT_EQ(dialog.objectName(), QString("ui_DragFileDialog"));
    dialog.setze_datei(fverz.qpfad("post.eml"));
    EXPECT_EQ(dialog.gib_drag_feld()->text(), fverz.qpfad("post.eml"));
    EXPECT_TRUE(dialog.gib_drag_feld()->isReadOnly());
    EXPECT_EQ(dialog.gib_drag_feld()->toolTip(), QString("Hier linke Maustaste drücken, halten, dann ziehen"));
    // The caller owns the mime data. Building them directly avoids starting a real drag.
    std::unique_ptr<QMimeData> daten(dialog.gib_drag_feld()->baue_drag_daten());
    ASSERT_EQ(daten->urls().size(), 1);
    EXPECT_EQ(daten->urls().at(0).toLocalFile(), fverz.qpfad("post.eml"));
    EXPECT_EQ(daten->data("message/rfc822"), QByteArray("Subject: x\r\n\r\nText"));
    dialog.setze_kopftext("Kopf");
    EXPECT_EQ(dialog.gib_kopf()->text(), QString("Kopf"));

    CDragFileDialog mit_titel(nullptr, "Log");
    EXPECT_EQ(mit_titel.windowTitle(), QString("Log"));
    // This file does not exist; the mail format is expected for the .eml file but not here.
    mit_titel.setze_datei(fverz.qpfad("a.log"));
    std::unique_ptr<QMimeData> log(mit_titel.gib_drag_feld()->baue_drag_daten());
    EXPECT_FALSE(log->hasFormat("message/rfc822"));
}

namespace {

// Clicks the button with that text in the next message box.
void klicke_in_meldung(const QString& knopf)
{
    // While the file dialog is still in front the cast gives null, so the timer waits on until the
    // question appears.
    QTimer::singleShot(50, [knopf]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            klicke_in_meldung(knopf);
            return;
        }
        for (QAbstractButton* b : box->buttons())
            if (b->text() == knopf)
                b->click();
    });
}

} // namespace

TEST_F(CFileDialogTest, UeberschreibenAblehnen)
{
    orvesta::test::schreibe_datei(fverz.pfad("da.txt.csv"), "x");
    // Control variables register process-wide, so they outlive the test.
    static CQStringSteuer variable(CQString("/Test/Dateiwahl_frage"), "", CQString(), false);
    variable.setze_qwert(CQString(fverz.qpfad()));
    // The ending is added before the check, so "da.txt" leads to the question about the existing
    // "da.txt.csv".
    antworte(fverz.qpfad("da.txt"));
    klicke_in_meldung("Nein");
    EXPECT_TRUE(CFileDialog::waehle_datei(nullptr, &variable, "CSV-Datei", "v", ".csv", "S", true, true).isEmpty());
    // A refusal leaves the variable at the folder it was set to.
    EXPECT_EQ(QString(variable.gib_qwert()), fverz.qpfad());
    antworte(fverz.qpfad("da.txt"));
    klicke_in_meldung("Ja");
    EXPECT_EQ(CFileDialog::waehle_datei(nullptr, &variable, "CSV-Datei", "v", ".csv", "S", true, true),
              fverz.qpfad("da.txt.csv"));
    EXPECT_EQ(QString(variable.gib_qwert()), fverz.qpfad("da.txt.csv"));
}
