// The quantity list window: rows and sums of the filter's key (on SQLite and
// MariaDB), key mode, pick mode, the context menu, deleting with and without
// the right, the CSV output, the form, and the damage module's quantity
// command that opens the window.
#include "asset/clistemengeobject.h"

#include "asset/cbasismengefilter.h"
#include "asset/mengen_registrierung.h"
#include "damage/cdailyschaden.h"
#include "damage/schaden_registrierung.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "tests/asset/mengen_fenster_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>

namespace {

using orvesta::test::CBoxAntworten;
using orvesta::test::CMengenFensterRahmen;
using orvesta::test::CMengeTestDatenbank;

// Fixture for the list's behaviour on both databases. Here the frame itself is created for a
// database kind, so it is held by pointer and built in SetUp.
class MengeListe : public ::testing::TestWithParam<CMengeTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CMengeTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        frahmen = std::make_unique<CMengenFensterRahmen>(GetParam());
        ASSERT_TRUE(frahmen->ist_bereit()) << frahmen->gib_fehler().toStdString();
    }
    void TearDown() override
    {
        // User management is a process-wide switch that one test turns on. Turning it off here
        // also covers a test that an ASSERT ended early, so the next test does not start with it.
        setze_mit_benutzerverwaltung(false);
        frahmen.reset();
    }

    // Records of two operators; the one with a quote in its number twice.
    void speichere_drei()
    {
        // The quantities make the sums telling: 2.5 + 1.5 = 4 for the quoted operator and 11 with
        // the third record. The first two differ only in construction year, so without it they
        // fall together into one key.
        fid1 = CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("O'Neil", 2020, 3, 1, 1, 1980), 2.5);
        fid2 = CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("O'Neil", 2020, 3, 1, 1, 1990), 1.5);
        fid3 = CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("B", 2020, 3, 1, 1, 1990), 7);
    }
    // A key that restricts nothing: empty operator, years 0, and 999 for class, subclass and both
    // types. The voltage group is set separately to 20, which adds no condition either.
    static CBasisMengeKey alle()
    {
        CBasisMengeKey k = CMengenFensterRahmen::schluessel("", 0, 999, 999, 999, 0, 999);
        k.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(20);
        return k;
    }
    std::unique_ptr<CListeMengeObject> neue_liste(QWidget* eltern = nullptr, bool auswahl = false)
    {
        return std::make_unique<CListeMengeObject>(COVmisc::gib_instanz(), CVDNmisc::gib_instanz(), eltern,
                                                   CQString(), nullptr, auswahl);
    }
    // Reads the ids from column 0 and sorts them, so the comparisons do not depend on the display
    // order. They are compared with fid1, fid2 and fid3, which ascend in the order of saving.
    static QList<int> ids(CListeMengeObject& liste)
    {
        QList<int> werte;
        for (int z = 0; z < liste.gib_tabelle()->rowCount(); ++z) werte << liste.gib_tabelle()->item(z, 0)->text().toInt();
        std::sort(werte.begin(), werte.end());
        return werte;
    }
    static QString ergebnis(CListeMengeObject& liste) { return liste.findChild<QLabel*>("ergebnis")->text(); }

    std::unique_ptr<CMengenFensterRahmen> frahmen;
    int fid1 = -1, fid2 = -1, fid3 = -1;
};

TEST_P(MengeListe, FilterListetZeilenUndSummen)
{
    speichere_drei();
    auto liste = neue_liste();
    // Construction year 0 leaves the year open, so both records of this operator match.
    CBasisMengeKey k = CMengenFensterRahmen::schluessel("O'Neil", 2020, 3, 1, 1, 0);
    liste->Slot_liste_objekte(k);
    EXPECT_EQ(ids(*liste), QList<int>({fid1, fid2}));
    EXPECT_DOUBLE_EQ(liste->gib_summe_menge(), 4.0);
    EXPECT_TRUE(ergebnis(*liste).startsWith(QStringLiteral("Objekte gefunden: 2\t")));
    EXPECT_TRUE(ergebnis(*liste).endsWith(QStringLiteral("Summen: Anzahl 0\t\tMenge 4")));
    // The slot also passes the key on to the filter widget, so what the form shows agrees with the
    // rows.
    EXPECT_EQ(liste->gib_filter()->gib_objekt().fschluessel.fnetzschluessel.evunummer.toStdString(), "O'Neil");

    // One construction year.
    k.fbjahr = 1990;
    // Of the two years, 1980 drops out and the second record remains.
    liste->Slot_liste_objekte(k);
    EXPECT_EQ(ids(*liste), QList<int>({fid2}));

    // Everything: no condition at all.
    liste->Slot_liste_objekte(alle());
    EXPECT_EQ(ids(*liste), QList<int>({fid1, fid2, fid3}));
    EXPECT_DOUBLE_EQ(liste->gib_summe_menge(), 11.0);

    // Class 999 lists every class of the operator even with a subclass set.
    CBasisMengeKey klassen = CMengenFensterRahmen::schluessel("B", 2020, 999, 1, 1, 0);
    liste->Slot_liste_objekte(klassen);
    EXPECT_EQ(ids(*liste), QList<int>({fid3}));

    // A subclass not chosen lists nothing and leaves the summary line.
    const QString vorher = ergebnis(*liste);
    liste->Slot_liste_objekte(CMengenFensterRahmen::schluessel("B", 2020, 3, 99999999, 99999999, 0));
    EXPECT_EQ(liste->gib_tabelle()->rowCount(), 0);
    EXPECT_EQ(ergebnis(*liste), vorher);

    // Nothing found: the line is hidden.
    liste->Slot_liste_objekte(CMengenFensterRahmen::schluessel("C", 2020, 3, 1, 1, 0));
    EXPECT_EQ(liste->gib_tabelle()->rowCount(), 0);
    EXPECT_TRUE(liste->findChild<QLabel*>("ergebnis")->isHidden());
}

TEST_P(MengeListe, SchluesselmodusEineZeileJeSchluessel)
{
    speichere_drei();
    auto liste = neue_liste();
    // Switches from one row per record to one row per key, before the list is filled. The
    // construction year disappears from the columns, since records that differ only in it now
    // share a row.
    liste->setze_mit_mengen(false);
    EXPECT_FALSE(liste->gib_spalten().contains(QStringLiteral("Baujahr")));
    liste->Slot_liste_objekte(alle());
    // Three records, two keys: the two of the quoted operator merge. The id column still exists
    // but is hidden.
    ASSERT_EQ(liste->gib_tabelle()->rowCount(), 2);
    EXPECT_TRUE(liste->gib_tabelle()->isColumnHidden(0));
    EXPECT_EQ(ergebnis(*liste), QStringLiteral("Objekte gefunden: 2"));
    // No context menu in key mode.
    liste->gib_tabelle()->selectRow(0);
    EXPECT_TRUE(liste->gib_menue_eintraege().isEmpty());
}

TEST_P(MengeListe, AuswahlmodusGibtDenMarkiertenSatz)
{
    speichere_drei();
    QDialog dialog;
    auto* layout = new QGridLayout(&dialog);
    // Pick mode is the last argument, true. The dialog is parent and owner of the list, and it is
    // the dialog that addobject_slot closes with a result.
    auto* liste = new CListeMengeObject(COVmisc::gib_instanz(), CVDNmisc::gib_instanz(), &dialog, CQString("assimenge"),
                                        nullptr, true);
    layout->addWidget(liste, 0, 0);
    liste->setze_mit_mengen(false);
    liste->Slot_liste_objekte(alle());
    // Nothing selected: accepted, nothing taken.
    liste->addobject_slot();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(liste->gib_ausgewaehltes_objekt(), nullptr);

    // The first call left the result at Accepted. Without this reset the second check would pass
    // even if the slot did nothing.
    dialog.setResult(QDialog::Rejected);
    liste->gib_tabelle()->selectRow(0);
    // In key mode the id column is hidden but filled, and it names the record that the slot must
    // return. It is read before the slot closes the dialog.
    const int id = liste->gib_tabelle()->item(0, 0)->text().toInt();
    liste->addobject_slot();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The returned record belongs to the caller; the unique_ptr deletes it at the end of the test.
    std::unique_ptr<CMengeObject> gewaehlt(liste->gib_ausgewaehltes_objekt());
    ASSERT_NE(gewaehlt, nullptr);
    EXPECT_EQ(gewaehlt->gib_id(), id);
}

TEST_P(MengeListe, MenueJeAuswahl)
{
    speichere_drei();
    auto liste = neue_liste();
    liste->Slot_liste_objekte(alle());
    // With nothing marked there is no menu at all, not even "Quit".
    EXPECT_TRUE(liste->gib_menue_eintraege().isEmpty());
    liste->gib_tabelle()->selectRow(0);
    EXPECT_EQ(liste->gib_menue_eintraege(),
              QStringList({"Mengengerüst bearbeiten", "Neues Mengengerüst (mit diesem Schlüssel)", "Löschen Mengengerüst",
                           "Quit"}));
    liste->gib_tabelle()->selectAll();
    EXPECT_EQ(liste->gib_menue_eintraege(), QStringList({"Löschen Mengengerüste", "Quit"}));
}

TEST_P(MengeListe, LoeschenMitUndOhneRecht)
{
    speichere_drei();
    auto liste = neue_liste();
    liste->Slot_liste_objekte(alle());

    // Without the right: refused with the record's reason, nothing deleted.
    setze_mit_benutzerverwaltung(true);
    liste->gib_tabelle()->selectAll();
    {
        CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("Ja"));
        liste->Slot_Delete();
        // Three records are marked but the refusal appears once. The ASSERT also guards the access
        // to the second text.
        ASSERT_EQ(boxen.texte().size(), 2);
        EXPECT_EQ(boxen.texte().at(0), QStringLiteral("Sollen die 3 Objekte wirklich gelöscht werden?"));
        EXPECT_EQ(boxen.texte().at(1), QStringLiteral("Das Objekt konnte in der Datenbank nicht gelöscht werden!\n"
                                                      "Keine Berechtigung zum Ändern des Mengengerüstes !"));
    }
    EXPECT_EQ(frahmen->anzahl_saetze(), 3);
    setze_mit_benutzerverwaltung(false);

    // "Nein" deletes nothing.
    liste->gib_tabelle()->selectAll();
    {
        CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("Nein"));
        liste->Slot_Delete();
    }
    EXPECT_EQ(frahmen->anzahl_saetze(), 3);

    liste->gib_tabelle()->clearSelection();
    // In the usual selection mode the second selectRow would replace the first. MultiSelection
    // keeps both, which marks rows 0 and 2 with a gap and checks that deleting handles separate
    // rows.
    liste->gib_tabelle()->setSelectionMode(QAbstractItemView::MultiSelection);
    liste->gib_tabelle()->selectRow(0);
    liste->gib_tabelle()->selectRow(2);
    {
        CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("Ja"));
        liste->Slot_Delete();
        EXPECT_EQ(boxen.texte(), QStringList({"Sollen die 2 Objekte wirklich gelöscht werden?"}));
    }
    // Of three records two are gone, both in the database and in the refilled list.
    EXPECT_EQ(frahmen->anzahl_saetze(), 1);
    EXPECT_EQ(liste->gib_tabelle()->rowCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, MengeListe,
                         ::testing::Values(CMengeTestDatenbank::SQLite, CMengeTestDatenbank::MariaDB),
                         orvesta::test::menge_art_name);

// Fixture for tests that need one run and no database parameter: CSV output, form, windows and
// customer version. The frame is a plain member, built before SetUp checks it.
class MengeListeFenster : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(frahmen.ist_bereit()) << frahmen.gib_fehler().toStdString(); }
    CMengenFensterRahmen frahmen;
};

TEST_F(MengeListeFenster, CsvMitKopfzeileUndZeilen)
{
    // The operator contains a semicolon, the separator of the CSV file, so the row would gain a
    // column if the text were written as it stands.
    CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("A;1", 2020, 3, 1, 1, 1980), 2.5);
    CListeMengeObject liste(COVmisc::gib_instanz(), CVDNmisc::gib_instanz(), nullptr, CQString(), nullptr, false);
    CBasisMengeKey k = CMengenFensterRahmen::schluessel("A;1", 2020, 3, 1, 1, 0);
    liste.Slot_liste_objekte(k);
    ASSERT_EQ(liste.gib_tabelle()->rowCount(), 1);
    const QString datei = QDir::current().absoluteFilePath(QStringLiteral("liste.csv"));
    EXPECT_TRUE(QString(liste.schreibe_csv(datei)).isEmpty());
    const QString text = QString::fromStdString(orvesta::test::lese_datei(datei.toStdString()));
    EXPECT_FALSE(text.contains(QLatin1Char('\r')));
    // The file uses plain line feeds, as the check before shows, so splitting at them leaves no
    // stray characters. Two lines remain: header and record.
    const QStringList zeilen = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 2);
    // Compares the end of the header, which leaves room for a mark in front of "ID".
    EXPECT_TRUE(zeilen.at(0).endsWith(QStringLiteral("ID;Erfassungsjahr;Netzbetreiber;Spannungsgruppe;Objekttyp;"
                                                     "Komponente;Typ1;Typ2;Baujahr;Anzahl;Menge")))
        << zeilen.at(0).toStdString();
    // Either form keeps the columns intact: the text in quotes or the semicolon replaced by an
    // underscore.
    EXPECT_TRUE(zeilen.at(1).contains(QStringLiteral(";2020;\"A;1\";")) || zeilen.at(1).contains(QStringLiteral(";2020;A_1;")))
        << zeilen.at(1).toStdString();
    // Construction year 1980, count 0 and the 2 of the quantity 2.5. Together with the ending
    // "500" this fixes three decimals while leaving the decimal sign open, as in 2,500 or 2.500.
    EXPECT_TRUE(zeilen.at(1).contains(QStringLiteral(";1980;0;2")));
    EXPECT_TRUE(zeilen.at(1).endsWith(QStringLiteral("500"))) << zeilen.at(1).toStdString();
    QFile::remove(datei);
}

TEST_F(MengeListeFenster, FormPasstUndBild)
{
    CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 1, 1980), 2.5);
    CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 1, 1995), 12.25);
    CListeMengeObject liste(COVmisc::gib_instanz(), CVDNmisc::gib_instanz(), nullptr, CQString(), nullptr, false);
    // The most recent record's key with construction year 0 is listed at once.
    EXPECT_EQ(liste.gib_tabelle()->rowCount(), 2);
    // The newest record has year 1995, yet the filter starts with 0. That is why the 1980 record
    // of the same key is listed too.
    EXPECT_EQ(liste.gib_filter()->gib_objekt().fschluessel.fbjahr, 0u);
    liste.resize(1100, 700);
    orvesta::test::pruefe_texte_passen(&liste);
    EXPECT_TRUE(liste.grab().save(CMengenFensterRahmen::artefakt("menge_liste.png")));
}

TEST_F(MengeListeFenster, MengenbefehlDesSchadensmodulsOeffnetDieListe)
{
    registriere_schadensmodul_dienste();
    // The services are shared by the whole process. The present command is remembered before
    // registriere_mengen_dienste replaces it and is put back at the end, so other tests find it
    // unchanged.
    const auto vorher = gib_schadensmodul_dienste().zeige_mengenliste;
    registriere_mengen_dienste();
    QMainWindow fenster;
    QAction* vor = fenster.menuBar()->addAction(QStringLiteral("&Störungsdaten"));
    {
        // The module lives in an inner block, so it is gone before the main window and the menu
        // action it was given.
        CDailySchaden modul(COVmisc::gib_instanz(), nullptr, &fenster, vor, nullptr, nullptr, CQString());
        ASSERT_NE(modul.gib_aktion_menge(), nullptr);
        modul.gib_aktion_menge()->trigger();
        const QList<QMdiSubWindow*> fenster_liste = frahmen.mdi()->subWindowList();
        ASSERT_EQ(fenster_liste.size(), 1);
        auto* liste = qobject_cast<CListeMengeObject*>(fenster_liste.first()->widget());
        ASSERT_NE(liste, nullptr);
        // The list knows its own frame, and it must be the one the main area reports.
        EXPECT_EQ(liste->gib_mdi_fenster(), fenster_liste.first());
        EXPECT_EQ(liste->windowTitle(), QStringLiteral("Liste Mengengerüst"));
        // Closing the frame deletes the list with it.
        QPointer<CListeMengeObject> wache(liste);
        fenster_liste.first()->close();
        // Delivers the deletion that close() has scheduled, as no event loop runs here; the
        // QPointer turns null only after that.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(wache.isNull());
    }
    gib_schadensmodul_dienste().zeige_mengenliste = vorher;
}

}  // namespace

#include "asset/cnewmengeobject.h"
#include "tests/support/modalantwort.h"

#include <QPushButton>
#include <QComboBox>
#include <QSpinBox>

namespace {

TEST_F(MengeListeFenster, NeuMitDiesemSchluesselZeigtDenNeuenSatz)
{
    CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 1, 1980), 2.5);
    CListeMengeObject liste(COVmisc::gib_instanz(), CVDNmisc::gib_instanz(), nullptr, CQString(), nullptr, false);
    liste.Slot_liste_objekte(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 1, 0));
    ASSERT_EQ(liste.gib_tabelle()->rowCount(), 1);
    liste.gib_tabelle()->selectRow(0);
    // The answer has to be prepared before Slot_Neu, because the dialog opens inside that call. It
    // enters a user, changes the construction year and presses the button that saves.
    orvesta::test::beim_zeigen<CNewMengeObject>([](CNewMengeObject& d) {
        d.findChild<QComboBox*>("eAnwender")->setEditText(QStringLiteral("tester"));
        // The year 2004 is the one difference from the marked record's key and shows which record
        // is listed afterwards.
        d.gib_filter()->findChild<QSpinBox*>("baujahrspinBox")->setValue(2004);
        d.findChild<QPushButton*>("bNNOk")->click();
    }, true);
    liste.Slot_Neu();
    // The list follows the new record's key (its construction year).
    ASSERT_EQ(liste.gib_tabelle()->rowCount(), 1);
    // Column 8 is the construction year. One row is shown although two records are stored, since
    // the list now filters by 2004 and the 1980 record drops out.
    EXPECT_EQ(liste.gib_tabelle()->item(0, 8)->text(), QStringLiteral("2004"));
    EXPECT_EQ(frahmen.anzahl_saetze(), 2);
}

TEST_F(MengeListeFenster, SpaltenDerKundenversion38)
{
    // Must exist before the list is constructed, since the columns follow the customer version.
    // One type column takes the place of two, which gives ten columns instead of eleven.
    const orvesta::test::CMengeKunde kunde(38);
    CListeMengeObject liste(COVmisc::gib_instanz(), CVDNmisc::gib_instanz(), nullptr, CQString(), nullptr, false);
    EXPECT_EQ(liste.gib_spalten(), QStringList({"ID", "Erfassungsjahr", "Netzbetreiber", "Spannungsebene", "Objekttyp",
                                                "Komponente", "Typ", "Baujahr", "Anzahl", "Menge [km]"}));
    EXPECT_TRUE(liste.gib_tabelle()->horizontalHeader()->toolTip().contains(
        QStringLiteral("Einheit Länge in km bei Kabeln und Freileitungen")));
}

}  // namespace

#include "asset/cvisualisieremenge.h"

namespace {

TEST_F(MengeListeFenster, VisualisierenOeffnetDasDiagramm)
{
    const int id = CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 1, 1980), 2.5);
    CListeMengeObject liste(COVmisc::gib_instanz(), CVDNmisc::gib_instanz(), nullptr, CQString(), nullptr, false);
    liste.Slot_liste_objekte(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 1, 0));
    // Slot_Show takes the record from the marked row, so the row has to be selected first.
    liste.gib_tabelle()->selectRow(0);
    liste.Slot_Show();
    const QList<QMdiSubWindow*> fenster = frahmen.mdi()->subWindowList();
    ASSERT_EQ(fenster.size(), 1);
    auto* diagramm = qobject_cast<CVisualisiereMenge*>(fenster.first()->widget());
    ASSERT_NE(diagramm, nullptr);
    EXPECT_EQ(diagramm->gib_objekt().gib_id(), id);
    // One record gives one category, its construction year.
    EXPECT_EQ(diagramm->gib_kategorien(), QStringList({"1980"}));
    fenster.first()->close();
}

}  // namespace
