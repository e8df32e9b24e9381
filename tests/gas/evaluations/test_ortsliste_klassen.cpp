// The three fault lists by fault location as evaluation objects: their
// kinds, entries, headings, titles, configuration strings, rows and the
// delete action over the marked rows.
#include "gas/evaluations/cgasauswertstoelisteanlage.h"
#include "gas/evaluations/cgasauswertstoelistekunde.h"
#include "gas/evaluations/cgasauswertstoelisteltghas.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "gas/evaluations/gas_ortsstoerungslisten_registrierung.h"

#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "gas/model/registrierung_gas.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/czeitvdn.h"

#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using orvesta::test::CGasTestZugriff;

// Runs the location lists as whole objects: made by number through the factory or built directly,
// asked for entries, headings and configuration, then evaluated over faults registered as loaded
// and read row by row or through the delete action. Each test creates a CGasTestZugriff before it
// touches a list. Faults stay owned by the test while the evaluation sees raw pointers, and they
// are detached from their nets before the test ends. The helper here returns the filter ids in
// index order and leaves out id 82, so a test comparing its result says nothing about an entry 82.
std::vector<int> filterkennungen(CGasAuswertOrtsliste& l)
{
    std::vector<int> ids;
    for (int i = 0; i < l.num_of_settings; ++i)
        if (l.gib_filterkennung(i) != 82) ids.push_back(static_cast<int>(l.gib_filterkennung(i)));
    return ids;
}

TEST(OrtslisteKlassen, KindsNamesAndMakers)
{
    CGasTestZugriff zugriff;
    // The loop below looks the factories up by number, so the registration has to come first.
    registriere_gas_ortsstoerungslisten();
    struct Fall {
        int nummer;
        const char* name;
    };
    for (const Fall& f : {Fall{23, "Orvesta.CGasAuswertStoelisteKunde"}, Fall{24, "Orvesta.CGasAuswertStoelisteAnlage"},
                          Fall{25, "Orvesta.CGasAuswertStoelisteLTGHAS"}}) {
        // An empty factory ends the test here, because the next line calls it.
        ASSERT_TRUE(static_cast<bool>(gib_gas_auswertung_fabrik(f.nummer))) << f.nummer;
        // The factory hands out a raw pointer. The unique_ptr takes ownership, and the cast below
        // only borrows the object.
        std::unique_ptr<CGasAuswertungen> a(gib_gas_auswertung_fabrik(f.nummer)());
        auto* liste = dynamic_cast<CGasAuswertOrtsliste*>(a.get());
        ASSERT_NE(liste, nullptr) << f.nummer;
        EXPECT_EQ(liste->aktuelle_auswertung, f.nummer);
        EXPECT_EQ(gib_klassenname(liste->gib_klassen_id()), f.name);
        EXPECT_TRUE(liste->mit_maske());
        EXPECT_TRUE(liste->mit_loeschen());
        EXPECT_EQ(QString(liste->gib_text_loeschen()), QString::fromUtf8("Lösche markierte Störung(en)"));
        EXPECT_FALSE(liste->ist_summierbar(0));
    }
}

TEST(OrtslisteKlassen, EntriesInRegistrationOrder)
{
    CGasTestZugriff zugriff;
    CGasAuswertStoelisteKunde liste;
    // The whole vector is compared, so a changed order, a duplicate or an extra entry fails as
    // well as a missing one.
    EXPECT_EQ(filterkennungen(liste), (std::vector<int>{89, 91, 97, 20, 83, 87, 51, 48, 47, 44, 45, 46}));
    std::vector<int> variationen, gesperrt;
    for (int i = 0; i < liste.num_of_variation; ++i) {
        variationen.push_back(static_cast<int>(liste.gib_variationskennung(i)));
        // Collects the variations that are already chosen in a freshly built list. The id is the
        // one pushed just before: 2, 11 and 1 are passed over, 5, 4 and 6 are taken.
        if (liste.ist_variation_gewaehlt(i)) gesperrt.push_back(variationen.back());
    }
    EXPECT_EQ(variationen, (std::vector<int>{2, 11, 1, 5, 4, 6}));
    EXPECT_EQ(gesperrt, (std::vector<int>{5, 4, 6}));
    // The chosen columns end with "Anz. VU"; no location-specific column is chosen.
    ASSERT_FALSE(liste.erg_typ.isEmpty());
    // back() needs an element, which is why the emptiness check before it is an ASSERT and not an
    // EXPECT.
    EXPECT_EQ(liste.erg_typ.back(), 873);
    EXPECT_FALSE(liste.erg_typ.contains(945));
}

TEST(OrtslisteKlassen, HeadingsAndTitles)
{
    CGasTestZugriff zugriff;
    CGasAuswertStoelisteAnlage liste;
    EXPECT_EQ(QString(liste.gib_ergebnisueberschrift(-1)), QStringLiteral("???"));
    EXPECT_EQ(QString(liste.gib_ergebnisueberschrift(liste.erg_all)), QStringLiteral("???"));
    EXPECT_EQ(QString(liste.gib_aktive_ueberschrift(liste.erg_col)), QStringLiteral("???"));
    EXPECT_EQ(liste.gib_aktives_format(-1), 0);
    // Status columns are numbered 5001 plus the kind of check, so 5001 belongs to kind 0 and 5002
    // to kind 1.
    EXPECT_EQ(QString(liste.gib_statusspalte_titel(5001)), QStringLiteral("BNetzA-Status"));
    EXPECT_EQ(QString(liste.gib_statusspalte_titel(5002)), QStringLiteral("DVGW-Status"));
    liste.setze_auswertungsname(CQString("Anlagen"));
    // Mode 1 shows the bare name. Mode 2 appends a suffix, and just the end of that title is
    // compared.
    liste.setze_modus(1);
    EXPECT_EQ(QString(liste.gib_titel()), QStringLiteral("Anlagen"));
    liste.setze_modus(2);
    EXPECT_TRUE(QString(liste.gib_titel()).endsWith(QStringLiteral(" (Stationsfilter)")));
}

TEST(OrtslisteKlassen, ConfigurationStringPerList)
{
    CGasTestZugriff zugriff;
    // The setting outlives the two lists, so its old value is kept here and put back on the last
    // line. The checks between are EXPECTs, which do not leave the test early, so the restore is
    // reached even when one of them fails.
    const CQString vorher = gib_sv_gas_auswertkonf_stoelisteltghas().gib_qwert();
    CGasAuswertStoelisteLTGHAS ltg;
    CGasAuswertStoelisteKunde kunde;
    ltg.schreibe_konfiguration(CQString("0;x;"));
    EXPECT_EQ(QString(ltg.lese_konfiguration()), QStringLiteral("0;x;"));
    // If both lists shared one setting, the customer list would now return the text written
    // through the pipeline list.
    EXPECT_NE(QString(kunde.lese_konfiguration()), QStringLiteral("0;x;"));
    gib_sv_gas_auswertkonf_stoelisteltghas().setze_qwert(vorher);
}

// Four loaded faults of 2022: K1 (location 4, net N1, operator E1, number
// 00002), K2 (location 5, net N2, E1, 00001), K3 (location 12: an
// installation) and K4 (location 4 without net: a message). By hand: K2 and
// K1 are listed, the net numbers descending (N2 before N1); the grouping
// cells are net, pressure stage, fault number, then the operator, which is
// added since every operator is chosen.
TEST(OrtslisteKlassen, GoldenRowsOfTheCustomerList)
{
    CGasTestZugriff zugriff;
    CGasNetz n1(CGasSchluessel(2, CQString("E1"), CQString("N1"), 2022));
    CGasNetz n2(CGasSchluessel(2, CQString("E1"), CQString("N2"), 2022));
    std::vector<std::unique_ptr<CGasStoerung>> faelle;
    // Builds a fault for 2022, marks it as completely read and registers it. The net is passed
    // twice, as text in the key and as a pointer, and the two need not agree.
    auto neu = [&](const char* netz, const char* evu, const char* nummer, const char* ort, CGasNetz* n) {
        auto s = std::make_unique<CGasStoerung>(CGasSchluessel(2, CQString(evu), CQString(netz), 2022));
        s->setze_nummer(CQString(nummer));
        s->setze_string(e_gs_s_stoerort, CQString(ort));
        s->setze_netz(n);
        s->setze_komplett_eingelesen(true);
        // The raw pointer is registered before the move below empties s. Moving the unique_ptr
        // does not move the fault, so the registered address stays valid while faelle lives.
        CGasStoerung::fuege_geladene_stoerung_hinzu(s.get());
        faelle.push_back(std::move(s));
    };
    neu("N1", "E1", "00002", "4", &n1);
    neu("N2", "E1", "00001", "5", &n2);
    neu("N1", "E1", "00003", "12", &n1);
    // The key still names N1. What makes this fault a message is the null net pointer, and under
    // the default filter it is left out.
    neu("N1", "E2", "00004", "4", nullptr);

    CGasAuswertStoelisteKunde liste;
    // The report year has to match the year 2022 in the keys of the faults.
    liste.auswertejahr = 2022;
    liste.auswerteevu = CQString("Alle");
    liste.auswertespg = 99;
    ASSERT_TRUE(liste.auswerten(nullptr));
    EXPECT_EQ(liste.num_of_rows, 2);
    QStringList zeilen;
    // Both calls report whether a row is there, so an empty result skips the loop. value_vector
    // holds the cells of the current row.
    for (bool weiter = liste.erste_zeile(); weiter; weiter = liste.naechste_zeile()) {
        // Four grouping cells plus at least one result cell. With fewer than five, back() would be
        // a grouping cell and not the count of interruptions. Index 1, the pressure stage, is not
        // compared.
        ASSERT_GE(liste.value_vector.size(), 5);
        zeilen << QStringList{liste.value_vector[0].toString(), liste.value_vector[2].toString(),
                              liste.value_vector[3].toString(), liste.value_vector.back().toString()}
                      .join('|');
    }
    EXPECT_EQ(zeilen.join('\n'), QStringLiteral("N2|00001|E1|0\nN1|00002|E1|0"));
    // The fault of a row by its grouping cells (no window: key order).
    EXPECT_EQ(liste.finde_stoerung_zeile(1), faelle[0].get());
    // The result has rows 0 and 1, so row 5 gives a null pointer instead of a fault.
    EXPECT_EQ(liste.finde_stoerung_zeile(5), nullptr);

    // Deleting row 0 with the row's fault refused for rights, row 1 deleted.
    faelle[1]->setze_schreibrecht(false);
    // The list receives just a pointer to this object, so it must live through the delete calls
    // below. Only frage, loesche and melde_fehler are filled, and the run has to manage without
    // the other services.
    SGasLoeschlaufDienste dienste;
    std::vector<CGasStoerung*> geloescht;
    CQString meldung;
    dienste.frage = [](const CQString&) { return true; };
    // Records the fault but does not free it, so the pointers stay valid for the comparison and
    // for faelle.
    dienste.loesche = [&](CGasStoerung* s) {
        geloescht.push_back(s);
        return true;
    };
    dienste.melde_fehler = [&](const CQString&, const CQString& text) { meldung = text; };
    liste.floeschdienste = &dienste;
    // The protocol of a run over two marked rows: -2 announces them, 0 and 1 are the rows, -1
    // closes. Row 0 is K2 and is refused, row 1 is K1 and is deleted, which leaves one error for
    // the report.
    for (int wert : {-2, 0, 1, -1}) liste.loesche_zeile(wert);
    EXPECT_EQ(geloescht, (std::vector<CGasStoerung*>{faelle[0].get()}));
    EXPECT_EQ(QString(meldung), QStringLiteral("1 Fehler beim Löschen der Gas-Störungen"));
    // The closing call has set the state back, so the list is ready for another run.
    EXPECT_EQ(liste.floeschzustand, 0);
    for (auto& s : faelle) s->setze_netz(nullptr);
}

// Month grouping: a fault begun in March reads 03_März, one without a
// valid begin time an empty cell (never "-1_?").
TEST(OrtslisteKlassen, MonthCellsAndTheFaultWithoutBegin)
{
    CGasTestZugriff zugriff;
    CGasNetz netz(CGasSchluessel(2, CQString("E1"), CQString("N1"), 2022));
    std::vector<std::unique_ptr<CGasStoerung>> faelle;
    for (int i = 0; i < 2; ++i) {
        auto s = std::make_unique<CGasStoerung>(CGasSchluessel(2, CQString("E1"), CQString("N1"), 2022));
        s->setze_nummer(CQString(i == 0 ? "00001" : "00002"));
        // Location 2 is one of the codes that the pipeline list takes.
        s->setze_string(e_gs_s_stoerort, CQString("2"));
        s->setze_netz(&netz);
        s->setze_komplett_eingelesen(true);
        if (i == 0) s->setze_zeit(e_gs_v_ta, CZeitVDN(15, 3, 2022, 10, 0, 0, 0));
        CGasStoerung::fuege_geladene_stoerung_hinzu(s.get());
        faelle.push_back(std::move(s));
    }
    CGasAuswertStoelisteLTGHAS liste;
    liste.auswertejahr = 2022;
    liste.auswerteevu = CQString("Alle");
    liste.auswertespg = 99;
    // The variation is searched by its id 11, since its index depends on the registration order.
    // Its value is picked by the display text of grouping 12, the month.
    for (int i = 0; i < liste.num_of_variation; ++i)
        if (liste.gib_variationskennung(i) == 11) {
            liste.setze_variation_gewaehlt(i, true);
            liste.waehle_variationswert(i, CGasmisc::gib_variablentitel(12));
        }
    ASSERT_TRUE(liste.auswerten(nullptr));
    // The position of grouping 12 also serves as the index into value_vector. If the grouping is
    // absent, the value stays -1 and the ASSERT stops before it is used as an index.
    int monat = -1;
    for (int i = 0; i < liste.gib_anzahl_gruppierungen(); ++i)
        if (liste.gib_gruppierung(i) == 12) monat = i;
    ASSERT_GE(monat, 0);
    QStringList zellen;
    for (bool weiter = liste.erste_zeile(); weiter; weiter = liste.naechste_zeile())
        zellen << liste.value_vector[monat].toString();
    // Sorting makes the comparison independent of the row order and puts the empty cell first. Two
    // cells also show that the fault without a begin time is still listed.
    zellen.sort();
    EXPECT_EQ(zellen, (QStringList{QString(), QString::fromUtf8("03_März")}));
    for (auto& s : faelle) s->setze_netz(nullptr);
}

// A fault whose full record cannot be read is logged and left out; the run
// goes on with the next.
TEST(OrtslisteKlassen, UnreadableFaultIsLoggedAndLeftOut)
{
    CGasTestZugriff zugriff;
    // Created before the evaluation, so that messages logged during the run are captured.
    orvesta::test::CLogMitschnitt log;
    CGasNetz netz(CGasSchluessel(2, CQString("E1"), CQString("N1"), 2022));
    std::vector<std::unique_ptr<CGasStoerung>> faelle;
    // The unreadable fault is registered first and the readable one second. The single row found
    // below therefore shows that the run continued after the failure.
    for (bool gelesen : {false, true}) {
        auto s = std::make_unique<CGasStoerung>(CGasSchluessel(2, CQString("E1"), CQString("N1"), 2022));
        s->setze_nummer(CQString(gelesen ? "00002" : "00001"));
        s->setze_string(e_gs_s_stoerort, CQString("12"));
        s->setze_netz(&netz);
        s->setze_komplett_eingelesen(gelesen);
        CGasStoerung::fuege_geladene_stoerung_hinzu(s.get());
        faelle.push_back(std::move(s));
    }
    CGasAuswertStoelisteAnlage liste;
    liste.auswertejahr = 2022;
    liste.auswerteevu = CQString("Alle");
    liste.auswertespg = 99;
    ASSERT_TRUE(liste.auswerten(nullptr));
    EXPECT_EQ(liste.num_of_rows, 1);
    EXPECT_EQ(liste.finde_stoerung_zeile(0), faelle[1].get());
    // At least one error line is required, not exactly one, so further error messages do not fail
    // the test.
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("ERROR|")).size() >= 1) << log.zeilen.join('\n').toStdString();
    for (auto& s : faelle) s->setze_netz(nullptr);
}

}  // namespace
