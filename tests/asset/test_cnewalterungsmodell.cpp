// The ageing model editor over a SQLite simulation database: the checks of
// its status line, adding rows, saving, the curve import and the table
// export, the display mode and the form's texts.
#include "asset/cnewalterungsmodell.h"

#include "asset/alterung_einstellungen.h"
#include "asset/calterungskurventabelle.h"
#include "asset/calterungsmodell.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"
#include "tests/asset/asset_testdatenbank.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyledItemDelegate>
#include <QDir>
#include <QHeaderView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <gtest/gtest.h>

using orvesta::test::CAssetTestDatenbank;
using orvesta::test::CBoxAntworten;

namespace {

// As an ageing model keys it: the operator number not required.
CBasisMengeKey schluessel(const char* nummer, uint32_t klasse = 3, uint32_t unter = 1)
{
    CBasisMengeKey k;
    k.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(2);
    k.fnetzschluessel.sternpunkt = static_cast<ESternpunkt>(1);
    k.fnetzschluessel.netz_nr = CQString(nummer);
    k.fpflicht_netznr = true;
    k.fclass = klasse;
    k.fsubclass = unter;
    k.ftyp1 = 4;
    k.ftyp2 = 0;
    // Passing the key through a CAlterungsModell gives it the form the model itself uses, so
    // comparisons with stored models match.
    return CAlterungsModell(k).fschluessel;
}

template <typename T>
T* kind(const QWidget& w, const char* name)
{
    T* k = w.findChild<T*>(QString::fromLatin1(name));
    // A wrong object name is reported here by name, which is easier to trace than a failure in the
    // caller.
    EXPECT_NE(k, nullptr) << name;
    return k;
}

std::vector<uint32_t> alter_der_tabelle(const CNewAlterungsModell& e)
{
    // Reads the ages from column 0 of the table model, so the tests see the rows as the table
    // shows them and not the curve behind it.
    std::vector<uint32_t> a;
    const CAlterTableModel* t = e.gib_tabellenmodell();
    for (int z = 0; z < t->rowCount(); ++z) a.push_back(t->data(t->index(z, 0), Qt::DisplayRole).toUInt());
    return a;
}

class AlterungsEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(orvesta::test::kopiere_support_datei(QStringLiteral("schaden_mengengeruest.inf")));
        fdb = std::make_unique<CAssetTestDatenbank>(CAssetTestDatenbank::SQLite);
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }
    // User management is a setting outside the fixture; resetting it here keeps it from reaching
    // the next test.
    void TearDown() override { setze_mit_benutzerverwaltung(false); }

    int speichere(const char* nummer, const char* name, const std::vector<uint32_t>& alter,
                  const CBasisMengeKey& k = CBasisMengeKey())
    {
        // A class of 99999999 marks the default argument, meaning no key was passed, and the key
        // is built from nummer. With a key of its own the call ignores nummer.
        CAlterungsModell m(k.fclass == 99999999u ? schluessel(nummer) : k);
        m.fname = CQString(name);
        // The rate grows with the age, for example 0.02 at age 1 and 0.06 at age 5, while both
        // bounds stay fixed. The points are handed over as raw pointers and are not deleted here.
        for (uint32_t a : alter) m.haenge_punkt_an(new CKurvenPunkt(a, 0.01 * (a + 1), 0.001, 0.5));
        // Links the points after the last one has been appended and before the model is stored.
        m.verkette_punkte();
        EXPECT_TRUE(m.db_create(true)) << m.ffehlertext.toStdString();
        return m.fid;
    }

    static void setze_bearbeiter(CNewAlterungsModell& e, const char* name)
    {
        // Sets the text as if typed, so the name need not be in the list.
        e.findChild<CComboBox*>("eAnwender")->setEditText(QString::fromUtf8(name));
    }

    // Right click on a row (-1: below the rows) and "Hinzufügen".
    static void fuege_hinzu(CNewAlterungsModell& e, int zeile)
    {
        e.setze_geklickte_zeile(zeile);
        e.NeueDatenzeile();
    }

    std::unique_ptr<CAssetTestDatenbank> fdb;
};

}  // namespace

TEST_F(AlterungsEditor, NeuerEditorOhneModelle)
{
    CNewAlterungsModell e(nullptr, CQString(), true);
    // The checks run in a fixed order and the status shows the first failure: the missing user
    // hides the incomplete key until a name is entered.
    setze_bearbeiter(e, "");
    e.pruefe_eingaben();
    EXPECT_EQ(e.gib_status().toStdString(), "Angabe für Anwender/Bearbeiter fehlt !");
    setze_bearbeiter(e, "tester");
    e.pruefe_eingaben();
    EXPECT_EQ(e.gib_status().toStdString(), "Objektschlüssel unvollständig !");
    // The record is called default while the name field stays empty, so the field does not simply
    // mirror the record.
    EXPECT_EQ(e.gib_modell()->fname.toStdString(), "default");
    EXPECT_FALSE(kind<QPushButton>(e, "bNNOk")->isEnabled());
    EXPECT_FALSE(kind<QPushButton>(e, "bNNWeiter")->isEnabled());
    EXPECT_TRUE(kind<QLineEdit>(e, "nameBezeichnung")->text().isEmpty());
    EXPECT_EQ(kind<QLabel>(e, "lErstellername")->text().toStdString(), "TextLabel");
    EXPECT_FALSE(kind<QPushButton>(e, "pushSpeichernXML")->isVisibleTo(&e));
    EXPECT_EQ(e.windowTitle().toStdString(), "Neues Alterungsmodell");
}

// The check of an existing key asks on a copy: the edited record keeps its
// own id, name and creator.
TEST_F(AlterungsEditor, VorhandenerSchluesselUndPunktzahl)
{
    const int id = speichere("7", "gespeichert", {1, 2, 3});
    CNewAlterungsModell e(nullptr, CQString(), true);
    setze_bearbeiter(e, "tester");
    CAlterungsModell* m = e.gib_modell();
    // Although opened for a new model, the editor starts out with the stored one.
    EXPECT_EQ(m->fid, id);
    m->fname = CQString("getippt");
    m->fersteller = CQString("ich");
    // Without an id the record counts as new, and its key 7 now collides with the stored model.
    m->fid = -1;
    e.pruefe_eingaben();
    EXPECT_EQ(e.gib_status().toStdString(), "Objekt ist in der Datenbank bereits vorhanden !");
    EXPECT_EQ(m->fname.toStdString(), "getippt");
    EXPECT_EQ(m->fersteller.toStdString(), "ich");
    EXPECT_EQ(m->fid, -1);

    // Key 8 is not in the database, so the check gets past the key and reaches the curve.
    m->fschluessel = schluessel("8");
    for (uint32_t a : {1u, 2u}) m->haenge_punkt_an(new CKurvenPunkt(a, 0.1, 0.0, 0.2));
    m->verkette_punkte();
    e.pruefe_eingaben();
    EXPECT_EQ(e.gib_status().toStdString(), "Keine Daten für Alterungskurve vorhanden");
    // Two points are too few for the check and a third is enough. NeueDatenzeile updates the
    // status itself, which is why pruefe_eingaben is not called again.
    fuege_hinzu(e, 1);
    EXPECT_TRUE(e.gib_status().isEmpty()) << e.gib_status().toStdString();
    EXPECT_TRUE(kind<QPushButton>(e, "bNNOk")->isEnabled());
}

TEST_F(AlterungsEditor, ZeilenHinzufuegen)
{
    // Has to exist before the first message can appear, since it answers the boxes that would
    // otherwise wait for a user.
    CBoxAntworten boxen;
    CNewAlterungsModell e(nullptr, CQString(), true);
    // With no row clicked the new point gets age 0 and the default values checked below.
    fuege_hinzu(e, -1);
    ASSERT_EQ(alter_der_tabelle(e), (std::vector<uint32_t>{0}));
    const CKurvenPunkt* erster = e.gib_tabellenmodell()->gib_punkt(0);
    ASSERT_NE(erster, nullptr);
    EXPECT_DOUBLE_EQ(erster->rate, 0.1);
    EXPECT_DOUBLE_EQ(erster->lim_unten, 0.0);
    EXPECT_DOUBLE_EQ(erster->lim_oben, 0.2);

    // Ages 0, 4, 5, 7 built by hand: below 0 appends 1, 2, 3, 4.
    for (int i = 0; i < 4; ++i) fuege_hinzu(e, i);
    ASSERT_EQ(alter_der_tabelle(e), (std::vector<uint32_t>{0, 1, 2, 3, 4}));
    // The order keeps the ages distinct: 0, 1, 2, 5, 4, then 0, 1, 2, 5, 7, then 0, 1, 4, 5, 7.
    // Row 4 has given up age 4 before row 2 takes it.
    e.gib_tabellenmodell()->setData(e.gib_tabellenmodell()->index(3, 0), 5, Qt::EditRole);
    e.gib_tabellenmodell()->setData(e.gib_tabellenmodell()->index(4, 0), 7, Qt::EditRole);
    e.gib_tabellenmodell()->setData(e.gib_tabellenmodell()->index(2, 0), 4, Qt::EditRole);
    // Marks the point of age 4 by its lower bound, so it can be recognised after the deletion at
    // the end.
    e.gib_tabellenmodell()->setData(e.gib_tabellenmodell()->index(2, 2), 0.03, Qt::EditRole);
    ASSERT_EQ(alter_der_tabelle(e), (std::vector<uint32_t>{0, 1, 4, 5, 7}));
    // A new row gets the clicked age plus one. Row 2 has age 4, and 5 is already taken.
    fuege_hinzu(e, 2);
    EXPECT_EQ(boxen.texte().value(0).toStdString(),
              "Neue Zeile kann nicht eingefügt werden, da neues Alter 5 bereits vorhanden ist!");
    EXPECT_EQ(boxen.titel().value(0).toStdString(), "Fehler bei Einfügen neue Zeile");
    // Row 3 has age 5, so 6 is free and goes between 5 and 7, at index 4.
    fuege_hinzu(e, 3);
    ASSERT_EQ(alter_der_tabelle(e), (std::vector<uint32_t>{0, 1, 4, 5, 6, 7}));
    const CKurvenPunkt* neu = e.gib_tabellenmodell()->gib_punkt(4);
    // A point added below a clicked row starts with rate 0, unlike the default point with 0.1.
    EXPECT_EQ(neu->rate, 0.0);
    // Row 5 has age 7, the last one, so 8 is appended at the end.
    fuege_hinzu(e, 5);
    EXPECT_EQ(alter_der_tabelle(e).back(), 8u);
    // Age 0 is taken: without a row nothing is added.
    boxen.leere();
    fuege_hinzu(e, -1);
    EXPECT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(alter_der_tabelle(e).size(), 7u);

    // Deleting a row takes it out of the chain and of the table.
    e.setze_geklickte_zeile(1);
    // Row 1 holds age 1. Once it is gone, age 4 moves up to index 1 and still carries its 0.03, so
    // table rows and points have stayed in step.
    e.LoescheDatenzeile();
    EXPECT_EQ(alter_der_tabelle(e), (std::vector<uint32_t>{0, 4, 5, 6, 7, 8}));
    EXPECT_DOUBLE_EQ(e.gib_tabellenmodell()->gib_punkt(1)->lim_unten, 0.03);
}

// Without a clicked row the default point goes in front of the curve and
// is stored with it.
TEST_F(AlterungsEditor, PunktOhneZeileWirdGespeichert)
{
    const int id = speichere("9", "neun", {2, 3});
    // The dialog wraps the editor. It is needed here because saving has to end it with Accepted,
    // which is checked below.
    CNewAlterungsModellDlg dlg(nullptr, CQString(), false);
    ASSERT_TRUE(dlg.lade_modell(id, false));
    CNewAlterungsModell& e = *dlg.gib_editor();
    EXPECT_EQ(dlg.windowTitle().toStdString(), "Bearbeiten Alterungsmodell");
    setze_bearbeiter(e, "tester");
    fuege_hinzu(e, -1);
    ASSERT_EQ(alter_der_tabelle(e), (std::vector<uint32_t>{0, 2, 3}));
    // The stored curve had two points, too few to save; the added one brings it to the three the
    // check wants.
    EXPECT_TRUE(e.gib_status().isEmpty()) << e.gib_status().toStdString();
    e.create_object();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // A separate model reads the record, so points, user and name come from the database and not
    // from the editor's memory.
    CAlterungsModell gelesen;
    ASSERT_TRUE(gelesen.db_lese(id, true));
    ASSERT_EQ(gelesen.gib_kurve().size(), 3);
    EXPECT_EQ(gelesen.gib_kurve().at(0)->alter, 0u);
    EXPECT_EQ(gelesen.faktuellanwender.toStdString(), "tester");
    EXPECT_EQ(gelesen.fname.toStdString(), "neun");
}

TEST_F(AlterungsEditor, NeuesModellSpeichernUndWeiter)
{
    CBoxAntworten boxen;
    CNewAlterungsModell e(nullptr, CQString(), true);
    // Counts the signal that tells others about the stored model; one save must send it exactly
    // once.
    QSignalSpy gemeldet(&e, &CNewAlterungsModell::update_signal);
    setze_bearbeiter(e, "tester");
    e.gib_modell()->fschluessel = schluessel("n1");
    kind<QLineEdit>(e, "nameBezeichnung")->setText(QStringLiteral("Kabel"));
    // Starts at -1 for the point of age 0, then clicks rows 0 and 1 to append ages 1 and 2, which
    // makes three points.
    for (int i = -1; i < 2; ++i) fuege_hinzu(e, i);
    ASSERT_TRUE(e.gib_status().isEmpty()) << e.gib_status().toStdString();
    e.create_objects();
    EXPECT_EQ(gemeldet.count(), 1);
    EXPECT_EQ(boxen.texte().value(0).toStdString(), "Objekt in Datenbank ergänzt");
    // The editor stays open after create_objects and checks again. The key it has just stored now
    // counts as taken, so the same model cannot be created twice by accident.
    EXPECT_EQ(e.gib_status().toStdString(), "Objekt ist in der Datenbank bereits vorhanden !");
    const int id = e.gib_modell()->fid;
    CAlterungsModell gelesen;
    ASSERT_TRUE(gelesen.db_lese(id, true));
    EXPECT_EQ(gelesen.fname.toStdString(), "Kabel");
    EXPECT_EQ(gelesen.fersteller.toStdString(), "tester");
    EXPECT_EQ(gelesen.gib_kurve().size(), 3);

    // A failed write names the record's error.
    setze_asset_datenbank(nullptr);
    // A fresh key keeps the save from being stopped as a duplicate, so the write itself is what
    // fails without a database.
    e.gib_modell()->fschluessel = schluessel("n2");
    e.create_object();
    EXPECT_EQ(e.gib_status().toStdString(),
              "Das Objekt konnte in der Datenbank nicht angelegt werden!\nDatenbank nicht initialisiert !");
    // Puts back the fixture's database, which still owns the connection, so nothing after this
    // works on a null pointer.
    setze_asset_datenbank(fdb.get());
}

TEST_F(AlterungsEditor, ImportUndExport)
{
    CBoxAntworten boxen;
    CNewAlterungsModell e(nullptr, CQString(), true);
    setze_bearbeiter(e, "tester");
    const QString quelle = QString::fromStdString(orvesta::test::quellpfad("tests/asset/daten/alterungskurve.csv"));
    const QString kopie = QDir::current().absoluteFilePath(QStringLiteral("Kurve A.alt.csv"));
    // QFile::copy does not overwrite, so a copy left by an earlier run would make it fail.
    QFile::remove(kopie);
    ASSERT_TRUE(QFile::copy(quelle, kopie));
    ASSERT_TRUE(e.importiere_datei(kopie));
    // Only the last suffix is cut off, so the inner dot stays in the name.
    EXPECT_EQ(e.gib_modell()->fname.toStdString(), "Kurve A.alt");
    EXPECT_EQ(kind<QLineEdit>(e, "nameBezeichnung")->text().toStdString(), "Kurve A.alt");
    ASSERT_EQ(alter_der_tabelle(e), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_DOUBLE_EQ(e.gib_tabellenmodell()->gib_punkt(0)->rate, 0.02);

    const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("export.csv"));
    // schreibe_tabelle returns an error text; empty means the file was written.
    ASSERT_TRUE(e.schreibe_tabelle(ziel).isEmpty());
    QFile datei(ziel);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    datei.close();
    // The file begins with the three bytes of the UTF-8 byte order mark, which mid(3) skips below,
    // and its lines end in a bare line feed.
    EXPECT_TRUE(inhalt.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(inhalt.contains('\r'));
    const QList<QByteArray> zeilen = inhalt.mid(3).split('\n');
    // One heading and three points make four lines; a line feed at the end of the file would add
    // an empty fifth part, so the check asks for at least four.
    ASSERT_GE(zeilen.size(), 4);
    EXPECT_EQ(zeilen.at(0).toStdString(), "Alter;Rate;unt. Grenze;ob. Grenze");
    EXPECT_EQ(zeilen.at(1).toStdString(), "0;0.020000000;0.010000000;0.030000000");

    // Read back, the exported file swaps rate and lower bound.
    ASSERT_TRUE(e.importiere_datei(ziel));
    // The export writes age, rate, lower and upper bound, while the import takes the second column
    // as lower bound and the third as rate. The rate 0.02 therefore comes back as lower bound and
    // 0.01 as rate; the upper bound 0.03 keeps its place.
    EXPECT_EQ(e.gib_modell()->fname.toStdString(), "export");
    EXPECT_DOUBLE_EQ(e.gib_tabellenmodell()->gib_punkt(0)->rate, 0.01);
    EXPECT_DOUBLE_EQ(e.gib_tabellenmodell()->gib_punkt(0)->lim_unten, 0.02);
    EXPECT_DOUBLE_EQ(e.gib_tabellenmodell()->gib_punkt(0)->lim_oben, 0.03);

    // A file that cannot be opened gives a message and false, and the model keeps the name from
    // the last good import.
    EXPECT_FALSE(e.importiere_datei(QDir::current().absoluteFilePath(QStringLiteral("fehlt.csv"))));
    EXPECT_TRUE(boxen.texte().value(0).startsWith(QStringLiteral("Kann Datei '")));
    EXPECT_EQ(e.gib_modell()->fname.toStdString(), "export");
}

TEST_F(AlterungsEditor, AnzeigemodusFormUndBild)
{
    const int id = speichere("5", "Anzeige", {0, 5, 10, 20, 30, 40});
    auto* e = new CNewAlterungsModell(nullptr, CQString(), false);
    ASSERT_TRUE(e->lade_modell(id, false));
    // Called after loading. It locks the inputs and the table cells but leaves the export to CSV
    // usable.
    e->setze_anzeigemodus();
    EXPECT_EQ(e->windowTitle().toStdString(), "Anzeigen Alterungsmodell");
    EXPECT_FALSE(kind<QPushButton>(*e, "bNNOk")->isEnabled());
    EXPECT_FALSE(kind<QLineEdit>(*e, "nameBezeichnung")->isEnabled());
    EXPECT_TRUE(kind<QPushButton>(*e, "pushSpeichernCSV")->isEnabled());
    EXPECT_EQ(e->gib_tabelle()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(kind<QLineEdit>(*e, "nameBezeichnung")->text().toStdString(), "Anzeige");
    EXPECT_EQ(alter_der_tabelle(*e).size(), 6u);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(e));
    e->show();
    // Grows the window to at least 1400 by 900 without going below its size hint; the events
    // processed next carry out the layout before widths are measured.
    e->resize(e->sizeHint().expandedTo(QSize(1400, 900)));
    QApplication::processEvents();
    // The curve table shows its values whole.
    const QHeaderView* kopf = e->gib_tabelle()->horizontalHeader();
    const QFontMetrics masse(e->gib_tabelle()->font());
    // The delegate formats 0.01 just as the cells do, so the measured width is that of a value as
    // displayed.
    const QString wert = CAlterSpinBoxDelegate().displayText(0.01, e->gib_tabelle()->locale());
    for (int spalte = 1; spalte < 4; ++spalte) {
        // Strictly wider than the text, so there is some room left around it; the second check
        // does the same for the heading.
        EXPECT_GT(kopf->sectionSize(spalte), masse.horizontalAdvance(wert)) << spalte;
        EXPECT_GE(kopf->sectionSize(spalte), kopf->sectionSizeHint(spalte)) << spalte;
    }
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(e->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/alterungsmodell_editor.png")));
    // The database holds a single model, so this id does not exist and loading has to report it.
    EXPECT_FALSE(e->lade_modell(id + 100, false));
    delete e;
}

TEST_F(AlterungsEditor, AchsenUndFarben)
{
    gib_sv_privat_alterungsmodelle_farbe_rate().setze_qwert(CQString("#123456"));
    // Not a colour, so the lower bound must fall back to its default #99CA53, while the valid
    // colour of the rate is taken as given. The upper bound is not set and shows its own default.
    gib_sv_privat_alterungsmodelle_farbe_unten().setze_qwert(CQString("kein Farbwert"));
    struct SFall {
        CBasisMengeKey schluessel;
        const char* titel;
    };
    // Class and subclass decide the unit on the vertical axis: 3 and 1 count failures per
    // kilometre, 1 and 2 per piece.
    const SFall faelle[] = {
        {schluessel("km", 3, 1), "Anzahl Ausfälle pro Jahr und Kilometer"},
        {schluessel("st", 1, 2), "Anzahl Ausfälle pro Jahr und Stück"},
    };
    for (const SFall& f : faelle) {
        // The number can be empty because the key passed along already contains one.
        const int id = speichere("", "achse", {1, 2, 3}, f.schluessel);
        CNewAlterungsModell e(nullptr, CQString(), false);
        ASSERT_TRUE(e.lade_modell(id, false));
        QtCharts::QChart* chart = e.gib_chartview()->chart();
        // Three curves are drawn: the rate and its two bounds, with the lower bound in second
        // place.
        ASSERT_EQ(chart->series().size(), 3);
        EXPECT_EQ(chart->series().at(1)->name().toStdString(), "untere Grenze Konfidenzintervall");
        ASSERT_FALSE(chart->axes(Qt::Vertical).isEmpty());
        EXPECT_EQ(chart->axes(Qt::Vertical).first()->titleText().toStdString(), f.titel);
        EXPECT_EQ(chart->axes(Qt::Horizontal).first()->titleText().toStdString(), "Bau-/Betriebsjahr");
        EXPECT_EQ(e.gib_tabellenmodell()->ffarbe_rate.toStdString(), "#123456");
        EXPECT_EQ(e.gib_tabellenmodell()->ffarbe_unten.toStdString(), "#99CA53");
        EXPECT_EQ(e.gib_tabellenmodell()->ffarbe_oben.toStdString(), "#F6A625");
    }
    // The colours are settings that outlast the editor, so they are reset for the tests that
    // follow.
    gib_sv_privat_alterungsmodelle_farbe_rate().setze_qwert(CQString());
    gib_sv_privat_alterungsmodelle_farbe_unten().setze_qwert(CQString());
}

// Abbruch closes the free window, and with it its sub-window.
TEST_F(AlterungsEditor, FreiesFensterSchliesstSeinenRahmen)
{
    const int id = speichere("f", "frei", {1, 2, 3});
    // QPointer becomes null when its object is destroyed, which lets the test see the deletion
    // without touching freed memory. The window must not be deleted by hand here, as closing it
    // does that.
    QPointer<CNewAlterungsModell> e = new CNewAlterungsModell(nullptr, CQString(), false);
    ASSERT_TRUE(e->lade_modell(id, false));
    e->setze_anzeigemodus();
    e->zeige_im_mdi_fenster();
    // Taken after the window has been placed in its frame, because only then is the frame its
    // parent.
    QPointer<QWidget> rahmen = e->parentWidget();
    ASSERT_FALSE(rahmen.isNull());
    e->reject_slot();
    // Deferred deletions normally wait for the event loop, which does not run here. Several rounds
    // are sent because destroying one window can schedule the next.
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(e.isNull());
    EXPECT_TRUE(rahmen.isNull());
}
