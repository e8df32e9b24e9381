// Supply-interruption list and reliability key figures over faults and
// networks read from the SQLite test database the way the program loads
// them.
#include "zevav/evaluations/causwertvuliste.h"
#include "zevav/evaluations/causwertzuvkenn.h"

#include "tests/support/testhilfen.h"
#include "tests/zevav/evaluations/auswertung_datenbank_testhilfe.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/verzeichnisse.h"
#include "zevav/db/netze_laden.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungsliste_laden.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/statistiklauf.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using orvesta::test::CLeseLog;
using orvesta::test::CZevavTestDatenbank;

// Common steps of the tests below: choose the columns, reload the lists from the database, read
// the rows as text. A test saves its faults first, then calls lade_neu, and only then sets up and
// runs an evaluation.
class VUlisteDatenbank : public orvesta::test::CAuswertungsDatenbank {
protected:
    // A template because the tests pass two different evaluation classes. It has to run before
    // werte_aus, which works on the year, voltage and columns set here.
    template <class T>
    static void waehle(T& a, std::initializer_list<int> ids)
    {
        a.setze_jahr(2024);
        a.setze_auswerteevu(CQString("Alle"));
        a.setze_auswertespg(20);
        for (int i = 0; i < a.num_of_settings; ++i)
            if (a.gib_filterkennung(i) == 114) a.setze_filter_gewaehlt(i, false);
        // Each registered column is switched explicitly, on or off, so that columns ticked by
        // default do not add cells to the expected rows. An id that is not registered is passed
        // over without a message.
        for (int i = 0; i < a.erg_all; ++i) {
            bool an = false;
            for (int id : ids) an = an || a.ergall[i].first == id;
            a.ergall[i].second = an;
        }
        // Comes after the loop, since the flags in ergall must be final by then.
        a.baue_aktive_varianten();
    }
    static std::vector<QStringList> zeilen(CAuswertungen& a)
    {
        std::vector<QStringList> z;
        // value_vector holds the current row only, so its cells are copied before naechste_zeile
        // moves on. An evaluation without rows gives an empty list.
        if (a.num_of_rows <= 0 || !a.erste_zeile()) return z;
        do {
            QStringList zeile;
            for (const QVariant& v : a.value_vector) zeile << v.toString();
            z.push_back(zeile);
        } while (a.naechste_zeile());
        return z;
    }
    static void lade_neu()
    {
        // Both lists are emptied first, so what they hold afterwards comes from the import.
        // Networks are loaded before the faults that refer to them.
        leere_stoerungsliste();
        leere_netze();
        CLeseLog log;
        CImport::ImpDBNetz(&log);
        CImport::ImpDBStoerung(&log);
    }
};

// F1: one stage of 140 min; F2: that stage and a second of 20 min. One row
// per stage, each with its running number.
TEST_P(VUlisteDatenbank, StufenDerGeladenenStoerungen)
{
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    CStoerung* f1 = neue_stoerung(netz, QStringLiteral("F1"));
    ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*f1, false, true), CQString());
    CStoerung* f2 = neue_stoerung(netz, QStringLiteral("F2"));
    CVersorgungsstufen* vu = f2->neue_versorgungsstufe(true);
    vu->setze_beginn(CZeitVDN(5, 3, 2024, 9, 0, 0, 0), true, false);
    vu->setze_ende(CZeitVDN(5, 3, 2024, 9, 20, 0, 0), true);
    ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*f2, false, true), CQString());
    // Pointers taken before the reload are not used after it; the rows come from the newly loaded
    // objects.
    lade_neu();
    ASSERT_EQ(gib_alle_stoerungen().size(), 2u);

    CAuswertVUliste a;
    waehle(a, {402, CAuswertVUliste::LAUFENDE_NUMMER});
    ASSERT_TRUE(a.werte_aus(false));
    std::vector<QStringList> soll;
    for (const auto& [nummer, minuten, nr] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"F1", "140", "1"}, {"F2", "140", "1"}, {"F2", "20", "2"}})
        soll.push_back({QString::number(a.fawschluessel.spgruppe == 2 ? 20 : 0), QStringLiteral("N1"),
                        QString::fromLatin1(nummer), QString::fromLatin1(minuten), QString::fromLatin1(nr)});
    std::vector<QStringList> ist;
    for (QStringList z : zeilen(a)) {
        // What remains is voltage, network, fault number, minutes and running number.
        z.removeAt(1);  // the operator number
        ist.push_back(z);
    }
    ASSERT_EQ(ist.size(), 3u);
    // mid(1) leaves the voltage cell out on both sides. The order of the rows is part of the
    // check: F1 before F2, and stage 1 of F2 before its stage 2.
    for (size_t i = 0; i < ist.size(); ++i) EXPECT_EQ(ist[i].mid(1), soll[i].mid(1)) << i;
}

// Two overhead-line outages in a network year of 100 km, loaded from the
// database: 2 / 100 = 0.02 outages per km and year.
TEST_P(VUlisteDatenbank, KenngroessenDerGeladenenDaten)
{
    orvesta::test::TempArbeitsverzeichnis wurzel;
    // Root and working directory are global settings. They are noted before being pointed at the
    // temporary folder and put back at the end.
    const QString alte_wurzel = gib_orvesta_root().absolutePath();
    const QString alte_arbeit = gib_arbeitsverzeichnis_dir().absolutePath();
    QDir(wurzel.qpfad()).mkpath(QStringLiteral("support"));
    // A rule line holds column id, a letter, kind, format, marking, heading and description: the
    // first one defines column 8 of kind d with format 6 and the heading Rate.
    orvesta::test::schreibe_datei(wurzel.pfad("support/zuvkenn.inf"),
                                  "8;a;d;6;0;Rate;r\n36;a;d;1;0;Bezug;b\n37;a;i;0;0;Anzahl;n\n");
    setze_orvesta_root(CQString(wurzel.qpfad()));
    setze_arbeitsverzeichnis(CQString(wurzel.qpfad()));
    // The rules are kept once read. Forgetting them after the root has changed makes the next
    // evaluation read the file written above.
    CAuswertZuvkenn::vergiss_regeln();

    auto netz = CGGDatensaetze::neuesNetz(schluessel(QStringLiteral("N1")));
    netz->setze_schema(1);
    netz->addiere_vdn_freileitungwert(0, 100.0);
    ASSERT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
    for (const char* nummer : {"F1", "F2"}) {
        // Scheme B, as the equipment statistics count it.
        auto* st = new CStoerung(1, 2);
        st->setze_schluessel(netz->schluessel);
        st->setze_gg(netz);
        st->setze_o(CQString(nummer));
        st->setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
        st->setze_anlass_nr(3);
        st->setze_schreibschutz(false);
        gib_alle_stoerungen().push_back(st);
        CVDNFehlerort* fe = st->neuer_fehlerort(true);
        fe->setze_ltg(2);
        fe->setze_schaden(2);
        fe->setze_ausfallart_code("1", true);
        st->setze_auswirkung(2);
        st->setze_unterbrechung(1);
        st->setze_pruefstatus_vdn(1);
        ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
    }
    lade_neu();
    ASSERT_EQ(gib_alle_stoerungen().size(), 2u);

    {
        // The inner block ends the life of the evaluation before the global lists are cleared
        // below.
        CAuswertZuvkenn a;
        waehle(a, {8, 36, 37});
        ASSERT_TRUE(a.werte_aus(false));
        bool gefunden = false;
        for (const auto& [k, w] : a.erg) {
            // Rows of other equipment are passed over; gefunden makes the test fail if no
            // overhead-line row exists at all. The values stand in the order of the chosen columns
            // 8, 36, 37.
            if (QString(k.spar) != QStringLiteral("Freileitung")) continue;
            gefunden = true;
            ASSERT_EQ(w.size(), 3u);
            EXPECT_NEAR(w[0], 0.02, 1e-9);
            EXPECT_DOUBLE_EQ(w[1], 100.0);
            EXPECT_DOUBLE_EQ(w[2], 2.0);
        }
        EXPECT_TRUE(gefunden);
    }
    // The computation fills global lists, which would otherwise carry over into the next test. The
    // rules are forgotten once more, so those of the temporary folder do not outlive it.
    loesche_auswertungsklassen();
    gib_auswertungs_stoerungen().clear();
    gib_statistik_netze().clear();
    gib_kumulierte_netze().clear();
    CAuswertZuvkenn::vergiss_regeln();
    setze_arbeitsverzeichnis(CQString(alte_arbeit));
    setze_orvesta_root(CQString(alte_wurzel));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, VUlisteDatenbank, ::testing::Values(CZevavTestDatenbank::SQLite),
                         orvesta::test::zevav_art_name);

}  // namespace
