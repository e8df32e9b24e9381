// Printer definitions through a real settings store.
#include "foundation/core/sessionvars.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cprinter.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/shell/cseiteeinrichtenwidget.h"
#include "foundation/shell/csteuerdaten.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablebasis.h"

#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <poppler-qt5.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// The cast gives nullptr for a variable of another type; SetUp asserts on that before a test uses
// the pointers.
CQStringSteuer* text_variable(const CQString& schluessel)
{
    return dynamic_cast<CQStringSteuer*>(CVariableBasis::gib_steuervariable(schluessel.toStdString()));
}

// The 20 printer slots and the PDF output file, as the program registers them.
struct CDruckerVariablen {
    // Slot keys count from 1 and the vector from 0, so slot i sits at index i - 1.
    std::vector<CQStringSteuer*> fslots;
    CQStringSteuer* fpdfdatei = nullptr;
    CDruckerVariablen()
    {
        // Has to come before the lookups below, which fetch the variables it registers.
        registriere_druckereinstellungen();
        for (int i = 1; i <= MAX_DRUCKER; ++i) fslots.push_back(text_variable(gib_druckerschluessel(i)));
        fpdfdatei = text_variable(CQString("/Privat/Print/pdfausgabedatei"));
    }
};

// Built on first use and never deleted, so registration runs once for the whole test process. The
// variables therefore keep their values from one test to the next.
CDruckerVariablen& variablen()
{
    static CDruckerVariablen* v = new CDruckerVariablen();
    return *v;
}

// Gives each test empty printer slots and a SQLite settings store in the temporary directory, and
// hooks the store in globally for the code under test.
class DruckerEinstellungen : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test dereferences a
        // null slot.
        for (CQStringSteuer* v : variablen().fslots) ASSERT_NE(v, nullptr);
        ASSERT_NE(variablen().fpdfdatei, nullptr);
        // Clears what the previous test left behind. The PDF file variable is not reset here, so a
        // test that depends on it sets it first.
        for (CQStringSteuer* v : variablen().fslots) v->setze_qwert(CQString());
        CSessionVars::gib_instanz().setze_modus_wert(2);
        setze_amisc_kundenversion(0);
        const QString name = QStringLiteral("druckerstore");
        {
            // The inner scope ends the query and the handle before removeDatabase(); Qt warns
            // about a connection still in use if copies of it are alive.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(fverz.qpfad(QStringLiteral("steuer_data.sqlite")));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral(
                "CREATE TABLE ux_steuerdaten (st_id INTEGER PRIMARY KEY, st_key TEXT, st_modus "
                "INTEGER, st_kunde INTEGER, st_typ INTEGER, st_invis TEXT, st_ronly TEXT, st_neu "
                "TEXT, st_default TEXT, st_info TEXT)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        // Created only after the table exists in the database file.
        fdaten = std::make_unique<CSteuerDaten>();
        setze_steuerdaten(fdaten.get());
    }
    void TearDown() override
    {
        // The global pointer is taken back first, because fdaten is destroyed with the fixture
        // right after this and would leave it dangling.
        setze_steuerdaten(nullptr);
        CAmisc::gib_instanz()->uebernimm_globale_werte();
        CSessionVars::gib_instanz().setze_modus_wert(0);
    }
    static QString slot(int i) { return variablen().fslots[i - 1]->gib_qwert(); }
    static void setze_slot(int i, const QString& text) { variablen().fslots[i - 1]->setze_qwert(CQString(text)); }

    std::unique_ptr<CSteuerDaten> fdaten;
};

}  // namespace

TEST_F(DruckerEinstellungen, LeseDruckerlisteAusSlots)
{
    // Slot 1 is empty and slot 2 names a printer that is not available. Neither gives an entry nor
    // stops the search, so slot 5 is still found.
    setze_slot(2, QStringLiteral("Nicht installiert;1;0;1;1;1;1;1;"));
    setze_slot(5, QStringLiteral("PDFDatei;1;9;0;1;2;3;4;"));
    const QList<CPrinter*> liste = lese_druckerliste();
    ASSERT_EQ(liste.size(), 1);
    EXPECT_TRUE(liste[0]->ist_dateidrucker());
    // Reading a line and writing it out again must give the same text, field by field.
    EXPECT_EQ(liste[0]->gib_definitionszeile(), QStringLiteral("PDFDatei;1;9;0;1;2;3;4;"));
    // The caller owns the printers in the list.
    qDeleteAll(liste);
}

TEST_F(DruckerEinstellungen, OkSpeichertNurAenderungen)
{
    setze_slot(1, QStringLiteral("Nicht installiert;1;0;1;1;1;1;1;"));
    // The second field marks the default printer. It is 0 here and 1 in the duplicate in slot 4,
    // so finding no default below proves that the duplicate was dropped whole.
    setze_slot(3, QStringLiteral("PDFDatei;0;9;0;1;2;3;4;"));
    setze_slot(4, QStringLiteral("PDFDatei;1;0;1;5;5;5;5;"));  // duplicate: first one stays
    CSeiteEinrichtenWidget dialog;
    ASSERT_EQ(dialog.gib_druckerliste()->gib_anzahl(), 1);
    // Dropping the unavailable and the duplicate entry while loading does not count as a change.
    EXPECT_FALSE(dialog.ist_geaendert());
    CQString meldung;
    EXPECT_EQ(dialog.gib_standarddrucker(meldung), nullptr);

    // Unchanged: Ok writes nothing.
    QMetaObject::invokeMethod(&dialog, "onChooseAcceptClicked");
    // The unavailable printer is still in slot 1, although the dialog's list does not hold it. A
    // save would have overwritten it.
    EXPECT_EQ(slot(1), QStringLiteral("Nicht installiert;1;0;1;1;1;1;1;"));

    // Default set and Ok: the list goes to fslots 1.., the rest is emptied.
    CQTableView* tabelle = dialog.gib_tabelle();
    tabelle->selectionModel()->select(tabelle->model()->index(0, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QMetaObject::invokeMethod(&dialog, "slot_setzeDefault");
    QMetaObject::invokeMethod(&dialog, "onChooseAcceptClicked");
    EXPECT_FALSE(dialog.ist_geaendert());
    // The entry moved up from slot 3 to slot 1, and only its second field changed, from 0 to 1.
    EXPECT_EQ(slot(1), QStringLiteral("PDFDatei;1;9;0;1;2;3;4;"));
    // Slots 3 and 4 still held the old lines, so saving must empty the slots behind the list;
    // otherwise the next load would find them again.
    for (int i = 2; i <= MAX_DRUCKER; ++i) EXPECT_TRUE(slot(i).isEmpty()) << i;

    // Cancel after another change restores the stored state.
    tabelle->selectionModel()->select(tabelle->model()->index(0, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QMetaObject::invokeMethod(&dialog, "slot_setzeDefault");
    // Changed behind the dialog's back. The sevens exist only in the slot, so finding them after
    // Cancel proves that the list was read again from the store and not from a copy kept in the
    // dialog.
    setze_slot(1, QStringLiteral("PDFDatei;0;0;1;7;7;7;7;"));
    QMetaObject::invokeMethod(&dialog, "onChooseRejectClicked");
    // The line read back has 0 in its second field, so the default set above is gone.
    EXPECT_EQ(dialog.gib_standarddrucker(meldung), nullptr);
    EXPECT_EQ(dialog.gib_druckerliste()->gib_liste().first()->gib_definitionszeile(),
              QStringLiteral("PDFDatei;0;0;1;7;7;7;7;"));
}

TEST_F(DruckerEinstellungen, PdfAusgabedateiAbbrechenAendertNichts)
{
    // A known old path, so that the checks below can tell an unchanged value from an empty one.
    variablen().fpdfdatei->setze_qwert(CQString(fverz.qpfad(QStringLiteral("alt.pdf"))));
    CPrinter drucker;
    drucker.setze_pdf_ausgabe();
    // Queued first, because the choice of file blocks in a modal dialog until this rejects it.
    QTimer::singleShot(0, []() {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    EXPECT_FALSE(drucker.waehle_pdf_ausgabedatei(nullptr));
    // Two names are in play: the printer's own output name, which the test never sets, and the
    // path from the settings variable, which gib_ausgabedatei() returns. Cancelling must leave
    // both alone.
    EXPECT_EQ(drucker.outputFileName(), QStringLiteral("zzz.pdf"));
    EXPECT_EQ(drucker.gib_ausgabedatei(), fverz.qpfad(QStringLiteral("alt.pdf")));
    EXPECT_EQ(variablen().fpdfdatei->gib_qwert(), fverz.qpfad(QStringLiteral("alt.pdf")));
}

TEST_F(DruckerEinstellungen, GemalteTestseiteAufDateidrucker)
{
    variablen().fpdfdatei->setze_qwert(CQString(fverz.qpfad(QStringLiteral("alt.pdf"))));
    CSeiteEinrichtenWidget dialog;
    CQTableView* tabelle = dialog.gib_tabelle();
    // SetUp emptied all slots, yet there is a row 0 to select: the dialog offers the file printer
    // even without a stored definition, as the PDFDatei text at the end confirms.
    tabelle->selectionModel()->select(tabelle->model()->index(0, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QString ziel = fverz.qpfad(QStringLiteral("testseite.pdf"));
    QTimer::singleShot(0, [ziel]() {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            d->selectFile(ziel);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object system.
            QMetaObject::invokeMethod(d, "accept");
        }
    });
    // Blocks in the file dialog until the timer accepts it, then paints the page. The PDF is
    // complete on return, so it can be opened straight away.
    QMetaObject::invokeMethod(&dialog, "slot_druckeTestseite");
    // The chosen path replaces alt.pdf in the settings variable.
    EXPECT_EQ(variablen().fpdfdatei->gib_qwert(), ziel);
    ASSERT_TRUE(QFile::exists(ziel));
    std::unique_ptr<Poppler::Document> dok(Poppler::Document::load(ziel));
    ASSERT_TRUE(dok);
    ASSERT_EQ(dok->numPages(), 1);
    // Declared after dok and therefore destroyed before the document it belongs to.
    std::unique_ptr<Poppler::Page> seite(dok->page(0));
    // A null rectangle makes Poppler return the text of the whole page.
    const QString text = seite->text(QRectF());
    EXPECT_TRUE(text.contains(QStringLiteral("Drucker-Testseite"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("PDFDatei"))) << text.toStdString();
}

TEST_F(DruckerEinstellungen, HtmlTestseiteGehtAnBerichtsfenster)
{
    variablen().fpdfdatei->setze_qwert(CQString(fverz.qpfad(QStringLiteral("alt.pdf"))));
    // Template for the test page. $DRUCKER becomes the printer's description, and the unknown $X
    // is replaced by nothing, so "$X Ende" comes out as " Ende".
    orvesta::test::schreibe_datei(fverz.pfad("HTML_Testseite.html"), "<p>$DRUCKER</p>\n<p>$X Ende</p>\n");
    QString geladen;
    QPointer<QObject> fenster;
    // Takes the place of the report window and receives the finished HTML file. It captures locals
    // by reference, so the factory has to be reset before this test ends.
    setze_testdruck_fenster_fabrik([&](QWidget*, const QString& titel, const QString& datei) -> QObject* {
        EXPECT_EQ(titel, QStringLiteral("Testdruck"));
        QFile f(datei);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // The content is kept here because the file is deleted in the next step.
        geladen = QString::fromUtf8(f.readAll());
        f.remove();
        // A bare QObject is enough as a window; the QPointer turns null once the dialog's code
        // deletes it.
        fenster = new QObject;
        return fenster.data();
    });
    CSeiteEinrichtenWidget dialog;
    CQTableView* tabelle = dialog.gib_tabelle();
    tabelle->selectionModel()->select(tabelle->model()->index(0, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QString ziel = fverz.qpfad(QStringLiteral("html.pdf"));
    QTimer::singleShot(0, [ziel]() {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            d->selectFile(ziel);
            QMetaObject::invokeMethod(d, "accept");
        }
    });
    QMetaObject::invokeMethod(&dialog, "slot_druckeTestseiteWE");
    setze_testdruck_fenster_fabrik(nullptr);
    EXPECT_TRUE(geladen.startsWith(QStringLiteral("<p>Drucker: 'PDFDatei' A4, Hochformat, Margins (")))
        << geladen.toStdString();
    // The description already names the newly chosen file, so the choice is made before the
    // template is filled in.
    EXPECT_TRUE(geladen.contains(QStringLiteral("Ausgabedatei: ") + ziel));
    EXPECT_TRUE(geladen.endsWith(QStringLiteral("<p> Ende</p>\n"))) << geladen.toStdString();
    CQString meldung;
    // The test printer outlives the slot call and stays available until testdruck_beendet()
    // reports the end of the print.
    CPrinter* drucker = dialog.gib_testdrucker(meldung);
    ASSERT_NE(drucker, nullptr);
    EXPECT_EQ(drucker->outputFileName(), ziel);
    dialog.testdruck_beendet();
    // No event loop is running here, so a deleteLater() would stay pending; this delivers it and
    // lets the window go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
    EXPECT_EQ(dialog.gib_testdrucker(meldung), nullptr);
}
