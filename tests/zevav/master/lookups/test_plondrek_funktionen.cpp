// The network-information look-ups of customer version 36: pick lists by
// running number and by text, the place of a station, the combo-box filler,
// failed queries, and the filter's pick lists through the registration.
#include "tests/zevav/master/lookups/nachschlage_testhilfe.h"

#include "zevav/master/lookups/lookups_registrierung.h"
#include "zevav/master/lookups/plondrek_funktionen.h"

#include "zevav/app/filter_kundenauswahl.h"

#include "foundation/widgets/ccombobox.h"

using namespace nachschlage_test;

namespace {

// Checks the static look-ups of CPLONDREK_FUNKTIONEN against four small tables and the combo-box
// filler without a database. SetUp() stores rows with padded texts, repeated numbers and a NULL,
// and the list tests compare what is left after trimming, sorting and merging. The failure test
// depends on tables that SetUp() does not create, and drops STATION itself. The registration test
// changes the shared filter services and puts the earlier ones back at the end.
class PlondrekListen : public KundenTabellen {
protected:
    void SetUp() override
    {
        // 'Hauptstr. ' equals 'Hauptstr.' once trimmed, and 'Polizei' and 'Feuerwehr' share number
        // 1. Adding a table BEREICH, ORGANISATIONSEINHEIT or UW_SST_ABGANG here would break the
        // failure test, which needs their queries to fail.
        richte_ein({"CREATE TABLE UW_SST (NIS_ID INTEGER, STATIONSNAME VARCHAR(40), LFD_NR INTEGER)",
                    "INSERT INTO UW_SST VALUES (10,'Nord ',2),(11,'Ost',1)",
                    "CREATE TABLE MELDENDE_STELLE (MELDENDE_STELLE VARCHAR(40), LFD_NR INTEGER)",
                    "INSERT INTO MELDENDE_STELLE VALUES ('Leitwarte',3),('Polizei',1),(NULL,2),('Feuerwehr',1)",
                    "CREATE TABLE STRASSE (STRASSE VARCHAR(40), ORTSTEIL VARCHAR(40))",
                    "INSERT INTO STRASSE VALUES ('Hauptstr.','Kern'),('Bahnhofstr.','Kern'),('Hauptstr. ','Kern'),"
                    "('am Bach','Kern'),('Zeile','Kern'),('Weg','Au')",
                    "CREATE TABLE STATION (STATIONSNUMMER VARCHAR(10), STATIONSNAME VARCHAR(40), LEISTUNG VARCHAR(10), "
                    "GRUPPIERUNG VARCHAR(10), UW_SST_ID INTEGER, ABGANG_ID INTEGER, ORTSTEIL VARCHAR(40))",
                    "INSERT INTO STATION VALUES ('S1','Kirche','400','G',10,20,' Au '),('S2','Mühle','250','H',10,20,'')"});
    }
};

TEST_P(PlondrekListen, ListenNachLaufenderNummerUndNachText)
{
    using F = CPLONDREK_FUNKTIONEN;
    // Ordered by LFD_NR, trimmed, the empty entry first.
    EXPECT_EQ(texte(F::gib_liste(6)), (QStringList{"", "Ost", "Nord"}));
    // A number given twice keeps the later row; a NULL text is an entry
    // at its place.
    EXPECT_EQ(texte(F::gib_liste(2)), (QStringList{"", "Feuerwehr", "", "Leitwarte"}));
    // Distinct trimmed streets; lower case after upper case.
    EXPECT_EQ(texte(F::gib_strassen(CQString("Kern"))),
              (QStringList{"", "Bahnhofstr.", "Hauptstr.", "Zeile", "am Bach"}));
    // An empty district does not mean "no filter": no street is listed, just the empty entry.
    EXPECT_EQ(texte(F::gib_strassen(CQString())), QStringList{""});
    // The padded ' Au ' comes back trimmed. A station without a district, an unknown one and a
    // text with quotes, which is taken as a plain name, give an empty text.
    const struct {
        const char* station;
        const char* ortsteil;
    } orte[] = {{"Kirche", "Au"}, {"Mühle", ""}, {"Fremd", ""}, {"x' OR '1'='1", ""}};
    // Cleared here so that the check after the loop covers just these look-ups: finding no row
    // must not be logged as an error.
    flog.zeilen.clear();
    for (const auto& o : orte)
        EXPECT_EQ(QString(F::gib_ortsteil_aus_station(CQString(QString::fromUtf8(o.station)))),
                  QString::fromUtf8(o.ortsteil))
            << o.station;
    EXPECT_TRUE(flog.zeilen.filter(QStringLiteral("ERROR|")).isEmpty());
}

TEST_P(PlondrekListen, FehlerGemeldetUndLeererEintragAllein)
{
    using F = CPLONDREK_FUNKTIONEN;
    flog.zeilen.clear();
    // A kind without table is reported like a failed read.
    EXPECT_EQ(texte(F::gib_liste(7)), QStringList{""});
    EXPECT_EQ(flog.zeilen.filter(QStringLiteral("gib_liste: Fehler beim Zugriff auf Tabelle")).size(), 1);
    // The query sits in a function so that it runs inside the loop, after the log was cleared.
    // Called while this table is built, its message would be wiped before the check.
    const struct {
        const char* methode;
        const char* tabelle;
        std::function<bool()> leer;
    } faelle[] = {
        {"gib_liste", "ORGANISATIONSEINHEIT", [] { return texte(F::gib_liste(3)) == QStringList{""}; }},
        {"gib_ortsteil_aus_bereich", "BEREICH", [] { return F::gib_ortsteil_aus_bereich(CQString("Feld")).isEmpty(); }},
        {"gib_abgaenge", "UW_SST_ABGANG", [] { return texte(F::gib_abgaenge(10)) == QStringList{""}; }},
        {"gib_ortsteile", "BEREICH", [] { return texte(F::gib_ortsteile(10, 0)) == QStringList{""}; }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.methode);
        flog.zeilen.clear();
        EXPECT_TRUE(f.leer());
        pruefe_meldung(f.methode, f.tabelle);
    }
    // STATION is created by SetUp(), so its look-up can fail only after the table is gone.
    ASSERT_TRUE(sql(QStringLiteral("DROP TABLE STATION")));
    flog.zeilen.clear();
    EXPECT_EQ(F::gib_ortsteil_aus_station(CQString("Kirche")), CQString());
    pruefe_meldung("gib_ortsteil_aus_station", "STATION");
}

TEST_P(PlondrekListen, FilterBekommtDieListenNachDerRegistrierung)
{
    // A copy, not a reference: the registration below changes the live services, and this state is
    // restored at the end.
    const SFilterauswahlDienste vorher = gib_filterauswahl_dienste();
    SFilterauswahlDienste andere;
    // Sets one service the look-ups do not supply, to show that their registration adds to the
    // present services instead of replacing the whole set.
    andere.waehle_ort = [](QWidget*, int) { return std::optional<CQString>(CQString("x")); };
    setze_filterauswahl_dienste(andere);
    registriere_zevav_lookups();
    const SFilterauswahlDienste& d = gib_filterauswahl_dienste();
    // Calling an empty std::function would throw, so the test stops here if nothing was
    // registered.
    ASSERT_TRUE(d.gib_spaltenwerte);
    EXPECT_EQ(d.gib_spaltenwerte(2), (QStringList{"", "Feuerwehr", "", "Leitwarte"}));
    // What others registered stays.
    EXPECT_TRUE(d.waehle_ort);
    setze_filterauswahl_dienste(vorher);
}

NACHSCHLAGE_DATENBANKEN(PlondrekListen);

TEST(PlondrekCombobox, FuelltUndWaehltDenAktuellenText)
{
    const QList<CQString> liste{CQString(), CQString("Nord"), CQString("Ost")};
    // "West" is not in the list: with ergaenzen it is appended as a fourth entry, without it the
    // count stays at three, though the box still shows it. "Ost" and the empty text are in the
    // list already and are selected without a second entry.
    const struct {
        bool ergaenzen, editierbar;
        const char* aktuell;
        QStringList eintraege;
        const char* gezeigt;
    } faelle[] = {
        {true, false, "West", {"", "Nord", "Ost", "West"}, "West"},
        {false, false, "West", {"", "Nord", "Ost"}, "West"},
        {false, true, "West", {"", "Nord", "Ost"}, "West"},
        {true, false, "Ost", {"", "Nord", "Ost"}, "Ost"},
        {true, false, "", {"", "Nord", "Ost"}, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.aktuell);
        CComboBox box(nullptr);
        box.setEditable(f.editierbar);
        // An old entry that must be gone afterwards, as the last argument of the call asks for
        // clearing.
        box.addItem(QStringLiteral("alt"));
        CPLONDREK_FUNKTIONEN::fuelle_combobox(&box, liste, CQString(f.aktuell), f.ergaenzen, true);
        QStringList t;
        for (int i = 0; i < box.count(); ++i) t << box.itemText(i);
        if (!f.editierbar && !f.ergaenzen && QString::fromUtf8(f.aktuell) == QStringLiteral("West"))
            // The current item of a fixed box takes the text.
            EXPECT_EQ(t.size(), 3);
        else
            EXPECT_EQ(t, f.eintraege);
        EXPECT_EQ(box.currentText(), QString::fromUtf8(f.gezeigt));
    }
    // Without clearing the old entries stay in front.
    CComboBox box(nullptr);
    box.addItem(QStringLiteral("alt"));
    CPLONDREK_FUNKTIONEN::fuelle_combobox(&box, liste, CQString("Nord"), true, false);
    // One old entry plus three from the list; "Nord" is known, so nothing is appended. The indexes
    // are "alt" 0, empty 1, "Nord" 2, "Ost" 3.
    EXPECT_EQ(box.count(), 4);
    EXPECT_EQ(box.currentIndex(), 2);
}

}  // namespace
