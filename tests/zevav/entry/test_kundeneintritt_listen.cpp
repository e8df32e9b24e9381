// The customer pick lists of the occurrence pages read from the electricity
// database: fault types (Saltrevin), sub-networks and network separations
// (EnergieQuessa), the Plondrek tables; a missing table leaves the fault's
// own text.
#include "zevav/entry/cstoerungseintritt_energiequessa.h"
#include "zevav/entry/cstoerungseintritt_plondrek.h"
#include "zevav/entry/cstoerungseintritt_saltrevin.h"

#include "tests/zevav/db/strom_datenbanktest.h"

#include "zevav/db/kunden_nachschlagelisten.h"
#include "zevav/master/lookups/plondrek_funktionen.h"

#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/widgets/ccombobox.h"

#include <QWidget>

#include <memory>

using namespace orvesta::test;

namespace {

// Copies the item texts in the order of the box, so a comparison with the result also checks
// order, duplicates and empty items, not just whether a text is there.
QStringList eintraege(const CComboBox* box)
{
    QStringList t;
    for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
    return t;
}

// Turns the CQString list of a lookup function into a QStringList, keeping order and duplicates,
// so that it compares directly with the expected texts.
QStringList texte(const QList<CQString>& liste)
{
    QStringList t;
    for (const CQString& s : liste) t << s;
    return t;
}

// Fixture for tests that run against both database kinds. A test fills tables through tabelle() or
// nummeriert(), builds a page under eltern() and shows it a fault from stoerung(). The fixture
// owns both, the page through its parent widget, so a test deletes nothing.
class Kundenlisten : public CStromDatenbankTest {
protected:
    Kundenlisten() : CStromDatenbankTest("orv_kundenlisten") {}

    void TearDown() override
    {
        // Order matters: the pages were given pointers to the faults, so they go first, then the
        // faults, and the base class takes its turn only when neither is left.
        fseiten.reset();
        fstoerungen.clear();
        CStromDatenbankTest::TearDown();
    }

    // A statement with bound values on the electricity database.
    void sql(const char* text, const QVariantList& werte = {})
    {
        // Values are bound in list order, one for each question mark, so quotes or blanks in a
        // value reach the table unchanged.
        CSqlFelder felder;
        for (const QVariant& w : werte) felder.binde(w);
        CSqlAbfrage q(CQString(text), felder, CIDataBase::gib_datenbank());
        // A failed assertion leaves only this helper; the calling test goes on and its later
        // checks fail too. The message carries the statement and the driver's error.
        ASSERT_TRUE(q.isActive()) << text << ": " << q.lastError().text().toStdString();
    }
    // A one-column table with the values in this order.
    void tabelle(const char* name, const char* spalte, const QStringList& werte)
    {
        // Dropping first lets a test build the same table again with other rows. Table and column
        // names are put into the text because SQL binds only values. The pointer from constData()
        // lives until the end of the statement, long enough for the call.
        sql(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(name)).toUtf8().constData());
        sql(QStringLiteral("CREATE TABLE %1 (id INTEGER, %2 VARCHAR(40))")
                .arg(QLatin1String(name), QLatin1String(spalte))
                .toUtf8()
                .constData());
        // The id counts up from 1 in list order, so the order in which the values were given can
        // still be read from the table.
        int id = 0;
        for (const QString& w : werte)
            sql(QStringLiteral("INSERT INTO %1 (id, %2) VALUES (?, ?)")
                    .arg(QLatin1String(name), QLatin1String(spalte))
                    .toUtf8()
                    .constData(),
                {++id, w});
    }
    // A numbered table of the Plondrek lists.
    void nummeriert(const char* name, const char* spalte, const std::vector<std::pair<int, QString>>& zeilen)
    {
        // LFD_NR is given by the caller and is separate from id, so rows can be inserted in
        // another order than their numbers, or with a number twice.
        sql(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(name)).toUtf8().constData());
        sql(QStringLiteral("CREATE TABLE %1 (id INTEGER, LFD_NR INTEGER, %2 VARCHAR(40))")
                .arg(QLatin1String(name), QLatin1String(spalte))
                .toUtf8()
                .constData());
        int id = 0;
        for (const auto& [nr, text] : zeilen)
            sql(QStringLiteral("INSERT INTO %1 (id, LFD_NR, %2) VALUES (?, ?, ?)")
                    .arg(QLatin1String(name), QLatin1String(spalte))
                    .toUtf8()
                    .constData(),
                {++id, nr, text});
    }

    CStoerung* stoerung(int spgruppe)
    {
        auto s = std::make_unique<CStoerung>(0, spgruppe);
        CSchluessel k = s->gib_schluessel();
        k.jahr = 2024;
        s->setze_schluessel(k);
        s->setze_schreibschutz(false);
        // The vector holds pointers, so the address returned here stays valid when later faults
        // make the vector grow. It ends with the clear() in TearDown.
        fstoerungen.push_back(std::move(s));
        return fstoerungen.back().get();
    }
    QWidget* eltern()
    {
        if (!fseiten) fseiten = std::make_unique<QWidget>();
        return fseiten.get();
    }

    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::unique_ptr<QWidget> fseiten;
};

TEST_P(Kundenlisten, FehlertypenInAbfragereihenfolgeMitDemEigenenWert)
{
    // When fbereit is false the test ends here without a check and counts as passed, not as
    // skipped.
    if (!fbereit) return;
    // The blanks around the first Kabel must be gone in the list, while the second Kabel must
    // stay: this list is trimmed but not freed of duplicates.
    tabelle("ux_fehlertyp", "wert", {" Kabel ", "Freileitung", "Kabel", "Muffe"});
    auto* p = new CStoerungseintritt_Saltrevin(eltern(), CQString("CStoerungseintritt_Saltrevin"));
    // The fault's value is appended only if the list lacks it. Trafo becomes a fifth item, Muffe
    // is already the fourth and adds nothing, and an empty value adds an empty item at the end.
    struct Fall {
        const char* wert;
        QStringList erwartet;
    } faelle[] = {
        {"Trafo", {"Kabel", "Freileitung", "Kabel", "Muffe", "Trafo"}},
        {"Muffe", {"Kabel", "Freileitung", "Kabel", "Muffe"}},
        {"", {"Kabel", "Freileitung", "Kabel", "Muffe", ""}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        CStoerung* s = stoerung(2);
        s->setze_vadrofomess(CQString(f.wert));
        p->setze_stoerung(s);
        EXPECT_EQ(eintraege(p->form.ffehlertypcomboBox), f.erwartet);
        EXPECT_EQ(p->form.ffehlertypcomboBox->currentText(), QString::fromUtf8(f.wert));
        EXPECT_EQ(s->gib_vadrofomess(), CQString(f.wert));
    }
    // Picked by the user: stored at once.
    CStoerung* s = fstoerungen.back().get();
    // Setting the index from code does not emit activated(), which Qt keeps for a choice by the
    // user, so the signal is emitted by hand. Index 1 is Freileitung.
    p->form.ffehlertypcomboBox->setCurrentIndex(1);
    emit p->form.ffehlertypcomboBox->activated(1);
    EXPECT_EQ(s->gib_vadrofomess(), CQString("Freileitung"));

    // Read anew for every fault; without the table only the fault's value.
    sql("INSERT INTO ux_fehlertyp (id, wert) VALUES (?, ?)", {9, QStringLiteral("Schalter")});
    p->setze_stoerung(s);
    // The fault now holds Freileitung, which the table has, so nothing is appended and the new row
    // is the last item.
    EXPECT_EQ(eintraege(p->form.ffehlertypcomboBox).last(), QStringLiteral("Schalter"));
    sql("DROP TABLE ux_fehlertyp");
    p->setze_stoerung(s);
    EXPECT_EQ(eintraege(p->form.ffehlertypcomboBox), QStringList({"Freileitung"}));
}

TEST_P(Kundenlisten, TeilnetzeUndNetztrennungenSortiertOhneLeere)
{
    if (!fbereit) return;
    tabelle("HSOrvesta_Teilnetze", "teilnetze", {"Nord", " West ", "", "Nord", "Ost"});
    tabelle("HSOrvesta_Netztrennungen", "netztrennungen", {"T2", "T1"});
    // The order shows that sorting comes before trimming: " West " sorts first because of its
    // leading blank and is then shortened. The empty row and the second Nord are dropped.
    EXPECT_EQ(texte(gib_teilnetze()), QStringList({"West", "Nord", "Ost"}));
    EXPECT_EQ(texte(gib_netztrennungen()), QStringList({"T1", "T2"}));

    auto* p = new CStoerungseintritt_EnergieQuessa(eltern(), CQString("CStoerungseintritt_EnergieQuessa"));
    CStoerung* s = stoerung(5);
    s->setze_murvask_meldestelle(CQString("Ost"));
    s->setze_murvask_kuppel(CQString("T9"));
    p->setze_stoerung(s);
    // This list starts with an empty item, so that a fault can go without a sub-network. Ost is in
    // the table and adds no item.
    EXPECT_EQ(eintraege(p->form.cBTeilnetze), QStringList({"", "West", "Nord", "Ost"}));
    EXPECT_EQ(p->form.cBTeilnetze->currentText(), QStringLiteral("Ost"));
    // A stored name that the table no longer has takes the empty item's place.
    EXPECT_EQ(eintraege(p->form.cBNetztrennungen), QStringList({"T9", "T1", "T2"}));
    EXPECT_EQ(s->gib_murvask_kuppel(), CQString("T9"));

    p->form.cBNetztrennungen->setCurrentIndex(1);
    emit p->form.cBNetztrennungen->activated(1);
    EXPECT_EQ(s->gib_murvask_kuppel(), CQString("T1"));
    // Choosing the empty item must clear the stored name, not leave Ost behind.
    p->form.cBTeilnetze->setCurrentIndex(0);
    emit p->form.cBTeilnetze->activated(0);
    EXPECT_EQ(s->gib_murvask_meldestelle(), CQString(""));

    sql("DROP TABLE HSOrvesta_Netztrennungen");
    // A missing table gives an empty list instead of an error. A new fault follows because the
    // first one now holds T1, which would take the place of the empty item.
    EXPECT_TRUE(gib_netztrennungen().isEmpty());
    CStoerung* ohne = stoerung(5);
    p->setze_stoerung(ohne);
    EXPECT_EQ(eintraege(p->form.cBNetztrennungen), QStringList({""}));
}

TEST_P(Kundenlisten, PlondrekListenNachLaufenderNummer)
{
    if (!fbereit) return;
    const struct {
        int art;
        const char *tabelle, *spalte;
    } arten[] = {
        {0, "AE_VERANTWORTLICHER", "AE_VERANTWORTLICHER"},
        {1, "BEKANNTGABE_DURCH", "BEKANNTGABE_DURCH"},
        {2, "MELDENDE_STELLE", "MELDENDE_STELLE"},
        {3, "ORGANISATIONSEINHEIT", "ORGANISATIONSEINHEIT"},
        {4, "SCHALTKOMMANDOSTELLE", "SCHALTKOMMANDOSTELLE"},
        {5, "ORTSTEIL", "ORTSTEIL"},
        {6, "UW_SST", "STATIONSNAME"},
    };
    for (const auto& a : arten) {
        SCOPED_TRACE(a.tabelle);
        const QString text = QStringLiteral("Eintrag %1").arg(a.art);
        // The rows go in as number 2, then number 1, the latter with leading blanks. The expected
        // list follows the numbers, is trimmed and starts with an empty item.
        nummeriert(a.tabelle, a.spalte, {{2, text + QStringLiteral(" b")}, {1, QStringLiteral("  ") + text}});
        EXPECT_EQ(texte(CPLONDREK_FUNKTIONEN::gib_liste(a.art)), QStringList({"", text, text + QStringLiteral(" b")}));
    }
    // Kinds run from 0 to 6. The values just outside, -1 and 7, must give the lone empty item and
    // read no table.
    EXPECT_EQ(texte(CPLONDREK_FUNKTIONEN::gib_liste(-1)), QStringList{""});
    EXPECT_EQ(texte(CPLONDREK_FUNKTIONEN::gib_liste(7)), QStringList{""});

    // A number given twice keeps the later row.
    nummeriert("BEKANNTGABE_DURCH", "BEKANNTGABE_DURCH",
               {{3, "Presse"}, {1, " Leitwarte "}, {2, "Polizei"}, {2, "Feuerwehr"}});
    auto* p = new CStoerungseintritt_PLONDREK(eltern(), CQString("CStoerungseintritt_PLONDREK"));
    CStoerung* s = stoerung(2);
    s->setze_anlass_nr(47);
    s->setze_vadromitarbeiter(CQString("Bürger"));
    s->setze_droenmel_betriebsstelle(CQString("Eintrag 4 b"));
    p->setze_stoerung(s);
    // Number 1 is trimmed to Leitwarte, number 2 is Feuerwehr in place of Polizei, and number 3 is
    // Presse although it was inserted first. Bürger is in no row and is therefore appended.
    EXPECT_EQ(eintraege(p->form.fmeldung_durchcomboBox), QStringList({"", "Leitwarte", "Feuerwehr", "Presse", "Bürger"}));
    EXPECT_EQ(p->form.fmeldung_durchcomboBox->currentText(), QStringLiteral("Bürger"));
    // The rows come from the loop above. The stored text is one of them, so it is selected without
    // a further item.
    EXPECT_EQ(eintraege(p->form.fschaltkommandostellecomboBox), QStringList({"", "Eintrag 4", "Eintrag 4 b"}));
    EXPECT_EQ(p->form.fschaltkommandostellecomboBox->currentText(), QStringLiteral("Eintrag 4 b"));
    EXPECT_EQ(eintraege(p->form.fverantwortlichercomboBox), QStringList({"", "Eintrag 0", "Eintrag 0 b"}));

    // A low-voltage fault leaves the two station lists as they were.
    sql("DROP TABLE SCHALTKOMMANDOSTELLE");
    // The table is already gone, so a list that was read again would lose "Eintrag 4". That it
    // stays proves that the box was not refilled.
    CStoerung* ns = stoerung(0);
    ns->setze_anlass_nr(47);
    p->setze_stoerung(ns);
    EXPECT_EQ(eintraege(p->form.fschaltkommandostellecomboBox), QStringList({"", "Eintrag 4", "Eintrag 4 b"}));
    // This list is refilled for the low-voltage fault as well: Bürger belonged to the fault before
    // and must not remain.
    EXPECT_EQ(eintraege(p->form.fmeldung_durchcomboBox), QStringList({"", "Leitwarte", "Feuerwehr", "Presse"}));
    // Without the table only the fault's own text.
    p->setze_stoerung(s);
    EXPECT_EQ(eintraege(p->form.fschaltkommandostellecomboBox), QStringList({"", "Eintrag 4 b"}));
}

// Each test runs once for each database kind, and zevav_art_name supplies the suffix of the test
// name.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Kundenlisten,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
