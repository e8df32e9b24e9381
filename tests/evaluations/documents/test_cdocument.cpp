// The document list of a record: what the holder sets comes back in display
// order, removing after sorting deletes the row's own file, a list that may
// not be changed offers only viewing and attaches nothing.
#include "evaluations/documents/cdocument.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Checks a CDocument list against real files in a temporary folder that is new for each test. A
// test fills the rows with setze_dokumente, sorts and selects through the table view, calls the
// list's actions directly, then compares rows, files on disk and recorded box texts. On disk a
// file is named prefix plus stored name, so D001.pdf under P_ is P_D001.pdf. Box answers are given
// to fboxen before the action that asks, and leere is called between steps so that later counts
// start at zero.
void lege_an(const QString& pfad)
{
    QFile f(pfad);
    // ASSERT_TRUE needs a function returning void and leaves only this helper; the calling test
    // runs on after a failure.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// Reads one column through the view's own model, so the texts come in the order shown, after any
// sorting. Column 0 holds the description, column 1 the file name with its prefix.
QStringList spalte(const CDocument& d, int spalte)
{
    QStringList t;
    const QAbstractItemModel* m = d.gib_tabelle()->model();
    for (int z = 0; z < m->rowCount(); ++z) t << m->index(z, spalte).data().toString();
    return t;
}

class Dokumentliste : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works with an invalid
    // folder.
    void SetUp() override
    {
        ASSERT_TRUE(fordner.isValid());
        fliste.setze_dokumentenordner(CQString(fordner.path()));
    }
    QTemporaryDir fordner;
    // Declared after fordner and therefore destroyed before it: the list is gone by the time the
    // folder is removed.
    CDocument fliste{nullptr, CQString("doku")};
    orvesta::test::CBoxAntworten fboxen;
};

TEST_F(Dokumentliste, ListenKommenOhnePrefixInAnzeigereihenfolgeZurueck)
{
    fliste.setze_dokumente(CQString("AB_12_"), {"D000.pdf", "D001.jpg", "D002.txt"}, {"Zeta", "Alpha", "Mitte"});
    EXPECT_EQ(spalte(fliste, 1), QStringList({"AB_12_D000.pdf", "AB_12_D001.jpg", "AB_12_D002.txt"}));
    auto liste = fliste.gib_dokumente();
    EXPECT_EQ(liste.first, QStringList({"D000.pdf", "D001.jpg", "D002.txt"}));
    EXPECT_EQ(liste.second, QStringList({"Zeta", "Alpha", "Mitte"}));
    // Sorting by description gives Alpha (D001), Mitte (D002), Zeta (D000). Both returned lists
    // must follow the same order, or a description would end up with another row's file.
    fliste.gib_tabelle()->sortByColumn(0, Qt::AscendingOrder);
    liste = fliste.gib_dokumente();
    EXPECT_EQ(liste.second, QStringList({"Alpha", "Mitte", "Zeta"}));
    EXPECT_EQ(liste.first, QStringList({"D001.jpg", "D002.txt", "D000.pdf"}));
    // A new record replaces the rows.
    fliste.setze_dokumente(CQString("X_"), qMakePair(QStringList{"D000.pdf"}, QStringList{"Neu"}));
    EXPECT_EQ(fliste.gib_dokumente().first, QStringList({"D000.pdf"}));
}

TEST_F(Dokumentliste, EntfernenNachSortierungLoeschtDieDateiDerGewaehltenZeile)
{
    for (const char* n : {"P_D000.pdf", "P_D001.pdf", "P_D002.pdf"}) lege_an(fordner.filePath(n));
    int geaendert = 0;
    // Counts the change signal: it must stay at 0 when the question is answered "Nein" and rise by
    // one for each row removed.
    QObject::connect(&fliste, &CDocument::DokumenteGeaendert, [&geaendert] { ++geaendert; });
    fliste.setze_dokumente(CQString("P_"), {"D000.pdf", "D001.pdf", "D002.pdf"}, {"c", "a", "b"});
    fliste.gib_tabelle()->sortByColumn(0, Qt::AscendingOrder);
    // Shown row 0 is "a", but the first entry passed in was "c" with D000. A row number used
    // without regard to the sorting would delete P_D000.pdf, which is checked below.
    fliste.gib_tabelle()->selectRow(0);  // "a" = D001
    // Asked first: "Nein" keeps file and row.
    fboxen.antworte(QStringLiteral("Nein"));
    fliste.DeleteDoc();
    EXPECT_EQ(fboxen.texte(), QStringList({"Soll das Dokument 'a' gelöscht werden?"}));
    EXPECT_TRUE(QFile::exists(fordner.filePath("P_D001.pdf")));
    EXPECT_EQ(fliste.gib_dokumente().second, QStringList({"a", "b", "c"}));
    EXPECT_EQ(geaendert, 0);

    fboxen.leere();
    fboxen.antworte(QStringLiteral("Ja"));
    fliste.DeleteDoc();
    EXPECT_FALSE(QFile::exists(fordner.filePath("P_D001.pdf")));
    EXPECT_TRUE(QFile::exists(fordner.filePath("P_D000.pdf")));
    EXPECT_EQ(fliste.gib_dokumente().second, QStringList({"b", "c"}));
    EXPECT_EQ(geaendert, 1);
    EXPECT_EQ(fboxen.texte().size(), 1);
    fboxen.leere();

    // A file that is gone already: the message, and the row goes all the same.
    ASSERT_TRUE(QFile::remove(fordner.filePath("P_D002.pdf")));
    fliste.gib_tabelle()->selectRow(0);  // "b" = D002
    fliste.DeleteDoc();
    // Two boxes this time: the question and, as the last one, the message about the missing file.
    ASSERT_EQ(fboxen.texte().size(), 2);
    EXPECT_TRUE(fboxen.texte().last().contains("nicht vorhanden")) << fboxen.texte().last().toStdString();
    EXPECT_EQ(fliste.gib_dokumente().second, QStringList({"c"}));
    EXPECT_EQ(geaendert, 2);
}

TEST_F(Dokumentliste, NameAusDerDatenbankFuehrtNieAusDemOrdner)
{
    QTemporaryDir draussen;
    lege_an(draussen.filePath("wichtig.pdf"));
    // Both temporary folders are created side by side, so "../", the other folder's name and the
    // file name lead from the document folder to a file that really exists. The prefix is empty so
    // that nothing stands before the "../".
    const QString flucht = QStringLiteral("../") + QDir(draussen.path()).dirName() + QStringLiteral("/wichtig.pdf");
    fliste.setze_dokumente(CQString(""), {flucht}, {"x"});
    fliste.gib_tabelle()->selectRow(0);
    // An empty path is how the list refuses a name that leaves the folder.
    EXPECT_EQ(QString(fliste.gib_gewaehlten_pfad()), QString());
    fboxen.antworte(QStringLiteral("Ja"));
    fliste.DeleteDoc();
    EXPECT_TRUE(QFile::exists(draussen.filePath("wichtig.pdf")));
    fboxen.leere();
    // Filled again so that ShowDoc has a row to work on, whatever DeleteDoc did with the old one.
    fliste.setze_dokumente(CQString(""), {flucht}, {"x"});
    fliste.gib_tabelle()->selectRow(0);
    fliste.ShowDoc();
    ASSERT_EQ(fboxen.texte().size(), 1);
    EXPECT_TRUE(fboxen.texte().first().contains("nicht vorhanden"));
}

TEST_F(Dokumentliste, OhneBearbeitungNurAnzeigenUndKeinAnhang)
{
    fliste.setze_dokumente(CQString("P_"), {"D000.pdf"}, {"a"});
    // Opens the context menu on the first row and returns its entries. The menu is found as a
    // child of the list, and each one is deleted after reading, otherwise the second call would
    // also collect the entries of the first.
    const auto eintraege = [this] {
        fliste.RechteMaustaste(fliste.gib_tabelle()->model()->index(0, 0), QPoint(10, 10));
        QStringList texte;
        for (QMenu* m : fliste.findChildren<QMenu*>()) {
            for (QAction* a : m->actions()) texte << a->text();
            m->close();
            delete m;
        }
        return texte;
    };
    EXPECT_EQ(eintraege(), QStringList({"Löschen", "Ändern", "Anzeigen", "Beenden"}));
    fliste.setEnabled(false);
    EXPECT_FALSE(fliste.ist_editierbar());
    EXPECT_EQ(eintraege(), QStringList({"Anzeigen", "Beenden"}));
    QTemporaryDir quelle;
    lege_an(quelle.filePath("neu.pdf"));
    // No timer answers an upload dialog here, so the drop has to return without opening one.
    fliste.slotDropFile({quelle.filePath("neu.pdf")}, false);
    EXPECT_EQ(fliste.gib_dokumente().first.size(), 1);
    // Looked at before P_D000.pdf is created below; a file found here could only come from the
    // refused drop.
    EXPECT_EQ(QDir(fordner.path()).entryList(QDir::Files).size(), 0);
    // Nor do removing and changing, called directly.
    lege_an(fordner.filePath("P_D000.pdf"));
    fliste.gib_tabelle()->selectRow(0);
    // With "Ja" ready, a question would not stop the deletion. The empty box list below shows that
    // it was not even asked.
    fboxen.antworte(QStringLiteral("Ja"));
    fliste.DeleteDoc();
    fliste.EditDoc();
    EXPECT_TRUE(QFile::exists(fordner.filePath("P_D000.pdf")));
    EXPECT_EQ(fliste.gib_dokumente().first, QStringList({"D000.pdf"}));
    EXPECT_TRUE(fboxen.texte().isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Dokumentliste, OhneOrdnerWirdNichtsGeoeffnetOderGeloescht)
{
    // A null folder switches the store off: the selected row yields an empty path, and showing it
    // ends in the message for a missing file.
    fliste.setze_dokumentenordner(CQString());
    fliste.setze_dokumente(CQString("P_"), {"D000.pdf"}, {"a"});
    fliste.gib_tabelle()->selectRow(0);
    EXPECT_EQ(QString(fliste.gib_gewaehlten_pfad()), QString());
    fliste.ShowDoc();
    ASSERT_EQ(fboxen.texte().size(), 1);
    EXPECT_TRUE(fboxen.texte().first().contains("nicht vorhanden"));
}

TEST_F(Dokumentliste, AblegenSpeichertJedeBestaetigteDateiAbgebrocheneNicht)
{
    QTemporaryDir quelle;
    for (const char* n : {"Bericht.final.pdf", "Bericht", "drei.txt"}) lege_an(quelle.filePath(n));
    fliste.setze_dokumente(CQString("K_"), QStringList(), QStringList());
    QStringList vorschlaege;
    int dialoge = 0;
    // Accepts the first and third dialog, cancels the second.
    QTimer zeitgeber;
    // slotDropFile blocks while each dialog is open, so the answers come from this timer, which
    // fires inside the dialog's event loop and must be started before the drop. The property marks
    // a dialog as handled, so a further tick before it closes does not count it twice.
    QObject::connect(&zeitgeber, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != QLatin1String("docupload") || w->property("erledigt").toBool()) return;
        w->setProperty("erledigt", true);
        ++dialoge;
        auto* d = qobject_cast<QDialog*>(w);
        vorschlaege << w->findChild<QLineEdit*>("linedescEdit")->text();
        if (dialoge == 2)
            d->reject();
        else
            w->findChild<QPushButton*>("pokButton")->click();
    });
    zeitgeber.start(5);
    fliste.slotDropFile({quelle.filePath("Bericht.final.pdf"), quelle.filePath("Bericht"), quelle.filePath("drei.txt")},
                        false);
    EXPECT_EQ(dialoge, 3);
    // The suggested description is the file name without its last suffix only: "Bericht.final.pdf"
    // gives "Bericht.final", and a name without a dot stays whole.
    EXPECT_EQ(vorschlaege, QStringList({"Bericht.final", "Bericht", "drei"}));
    const auto liste = fliste.gib_dokumente();
    // Numbers run separately for each suffix, so both accepted files get D000.
    EXPECT_EQ(liste.first, QStringList({"D000.pdf", "D000.txt"}));
    EXPECT_EQ(liste.second, QStringList({"Bericht.final", "drei"}));
    EXPECT_TRUE(QFile::exists(fordner.filePath("K_D000.pdf")));
    EXPECT_TRUE(QFile::exists(fordner.filePath("K_D000.txt")));
}

TEST_F(Dokumentliste, PdfGehtAlsEinzigesArgumentAnDenLeserOhneShell)
{
    // A reader that writes its arguments, one a line, into a file.
    QTemporaryDir werkzeug;
    const QString ausgabe = werkzeug.filePath("argumente.txt");
    const QString leser = werkzeug.filePath("leser.sh");
    {
        // The block closes the file before the script is started; until then its text may still be
        // buffered, and Linux refuses to execute a file that is open for writing.
        QFile f(leser);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(ausgabe).toUtf8());
    }
    QFile::setPermissions(leser, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    erzeuge_allgemeine_einstellungen();
    ASSERT_TRUE(setze_einstellung_wert("/Privat/pdfReader", CQString(leser)));

    // Blanks, "$(...)" and ";" would split the name or run touch if a shell parsed it. The
    // upper-case suffix must still reach the PDF reader, and mid(2) takes off "P_" because the
    // list adds the prefix itself.
    const QString name = QStringLiteral("P_D000 $(touch boese) ; x.PDF");
    lege_an(fordner.filePath(name));
    fliste.setze_dokumente(CQString("P_"), {name.mid(2)}, {"a"});
    fliste.gib_tabelle()->selectRow(0);
    fliste.ShowDoc();
    QFile gelesen(ausgabe);
    // The reader runs as a separate process, so this waits up to 200 times 10 ms for its output.
    // The redirection creates the file before printf fills it, hence the further 50 ms.
    for (int i = 0; i < 200 && !gelesen.exists(); ++i) QTest::qWait(10);
    QTest::qWait(50);
    ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly));
    // Exactly one line means exactly one argument; a split name would give several.
    EXPECT_EQ(QString::fromUtf8(gelesen.readAll()), fordner.filePath(name) + QLatin1Char('\n'));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("boese")));
    EXPECT_FALSE(QFile::exists(fordner.filePath("boese")));
    EXPECT_TRUE(fboxen.texte().isEmpty());
    // The setting outlives this test, while the script is deleted together with its folder.
    setze_einstellung_wert("/Privat/pdfReader", CQString());
}

TEST_F(Dokumentliste, TextePassenUndBildschirmfoto)
{
    fliste.setze_dokumente(CQString("2024_10042_2_7_12_"), {"D000.pdf", "D001.jpg"},
                           {"Störungsbericht Umspannwerk Nord", "Foto der Muffe"});
    fliste.resize(661, 309);
    fliste.show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&fliste));
    // Saving an image does not create missing folders.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(fliste.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/dokumentliste.png")));
}

}  // namespace
