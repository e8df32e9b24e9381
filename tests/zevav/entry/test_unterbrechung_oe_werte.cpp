// The arithmetic of the Austrian-scheme row without widgets: the split of
// the network users, the operator list, the texts and the duration.
#include "zevav/entry/unterbrechung_oe_werte.h"

#include "tests/zevav/entry/zeitzone_testhilfe.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <cstdlib>
#include <string>

using namespace unterbrechung_oe;

namespace {

constexpr int32_t NG = 99999999;
using Felder = std::array<SAufteilungsfeld, ANZAHL_AUFTEILUNG>;
using Werte = std::array<int32_t, ANZAHL_AUFTEILUNG>;

// Edits from texts: "-" never set (invalid, empty), "" emptied by the user
// (valid before 2015, invalid from 2015 on), a number valid.
Felder felder(std::initializer_list<const char*> texte, unsigned jahr)
{
    Felder f;
    int i = 0;
    for (const char* t : texte) {
        const std::string s(t);
        f[i].text = s == "-" ? QString() : QString::fromLatin1(t);
        f[i].gueltig = s == "-" ? false : (s.empty() ? jahr < 2015 : true);
        ++i;
    }
    return f;
}

TEST(UnterbrechungOeWerte, AufteilungNachJahrUndFeld)
{
    struct Fall {
        const char* was;
        unsigned jahr;
        std::initializer_list<const char*> texte;
        int ausloeser;
        int nur_loeschen;
        Werte werte;
        uint32_t netzbenutzer;
        int ergaenzt;  // number of edits filled with "0"
    } faelle[] = {
        {"2014 first value fills the others with 0", 2014, {"3", "-", "-", "-", "-", "-", "-", "-"}, 0, -1,
         {3, 0, 0, 0, 0, 0, 0, 0}, NG, 7},
        {"2014 emptied edit: only that code not set", 2014, {"", "0", "0", "0", "0", "0", "0", "0"}, 0, 0,
         {-1, -1, -1, -1, -1, -1, -1, -1}, NG, 0},
        {"2014 earlier emptied edit counts 0", 2014, {"", "4", "-", "4", "-", "-", "-", "-"}, 1, -1,
         {0, 4, 0, 4, 0, 0, 0, 0}, 4, 5},
        {"2015 equal sums give the count", 2015, {"5", "0", "0", "0", "5", "0", "0", "0"}, 4, -1,
         {5, 0, 0, 0, 5, 0, 0, 0}, 5, 0},
        {"2015 unequal sums: not set", 2015, {"5", "1", "0", "0", "5", "0", "0", "0"}, 1, -1,
         {5, 1, 0, 0, 5, 0, 0, 0}, NG, 0},
        {"2015 emptied edit is cleared and counts 0", 2015, {"5", "", "0", "0", "5", "0", "0", "0"}, 1, -1,
         {5, NG, 0, 0, 5, 0, 0, 0}, 5, 0},
        {"2015 no edit: everything 0", 2015, {"-", "-", "-", "-", "-", "-", "-", "-"}, -1, -1,
         {0, 0, 0, 0, 0, 0, 0, 0}, 0, 8},
        {"2014 no edit: nothing stored", 2014, {"2", "-", "-", "2", "-", "-", "-", "-"}, -1, 8,
         {-1, -1, -1, -1, -1, -1, -1, -1}, NG, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Felder e = felder(f.texte, f.jahr);
        const QString text = f.ausloeser >= 0 ? e[f.ausloeser].text : QString();
        const SAufteilung a = berechne_aufteilung(e, f.ausloeser, text, f.jahr);
        EXPECT_EQ(a.nur_loeschen, f.nur_loeschen);
        if (f.nur_loeschen >= 0) continue;
        EXPECT_EQ(a.werte, f.werte);
        EXPECT_EQ(a.netzbenutzer, f.netzbenutzer);
        int ergaenzt = 0;
        for (bool b : a.null_ergaenzen) ergaenzt += b ? 1 : 0;
        EXPECT_EQ(ergaenzt, f.ergaenzt);
    }
}

TEST(UnterbrechungOeWerte, AufteilungInDieStufeMitMinuten)
{
    for (unsigned jahr : {2014u, 2015u}) {
        SCOPED_TRACE(jahr);
        CStoerung st(2, 2);
        CSchluessel k = st.gib_schluessel();
        k.jahr = jahr;
        st.setze_schluessel(k);
        CVersorgungsstufen* v = st.neue_versorgungsstufe(true);
        v->setze_beginn_direkt(CZeitVDN(QDateTime(QDate(2015, 3, 1), QTime(10, 0))));
        v->setze_ende_direkt(CZeitVDN(QDateTime(QDate(2015, 3, 1), QTime(11, 30))));
        const SAufteilung a =
            berechne_aufteilung(felder({"5", "", "0", "0", "5", "0", "0", "0"}, jahr), 1, QString(), jahr);
        schreibe_aufteilung(*v, a);
        if (jahr < 2015) {
            // Before 2015 only the emptied code changes.
            EXPECT_EQ(v->gib_rt_r_i(), NG);
            EXPECT_EQ(v->gib_rt_r_s(), NG);
            continue;
        }
        EXPECT_EQ(v->gib_rt_r_s(), 5);
        EXPECT_EQ(v->gib_rt_r_i(), 0);
        EXPECT_EQ(v->gib_rt_k_h(), 5);
        EXPECT_DOUBLE_EQ(v->gib_rt_r_s_min(), 450.0);
        EXPECT_DOUBLE_EQ(v->gib_rt_k_h_min(), 450.0);
        EXPECT_DOUBLE_EQ(v->gib_rt_r_i_min(), 0.0);
        EXPECT_FALSE(ist_netzbenutzer_eingebbar(*v, jahr));
    }
}

TEST(UnterbrechungOeWerte, NetzbenutzerNurBis2014OhneAufteilungEingebbar)
{
    CStoerung st(2, 2);
    CVersorgungsstufen* v = st.neue_versorgungsstufe(true);
    EXPECT_TRUE(ist_netzbenutzer_eingebbar(*v, 2014));
    EXPECT_FALSE(ist_netzbenutzer_eingebbar(*v, 2015));
    v->setze_kundenklasse(6, 0);
    EXPECT_FALSE(ist_netzbenutzer_eingebbar(*v, 2014));
}

TEST(UnterbrechungOeWerte, NetzbetreiberAnzeigeUndAuswahl)
{
    const std::map<CQString, CQString> katalog{
        {CQString("2000"), CQString("Zwei")},
        {CQString("3000"), CQString("Drei")},
        {CQString("10042"), CQString("Eigen")}};
    const auto name = [&](const QString& nr) {
        const auto it = katalog.find(CQString(nr));
        return it == katalog.end() ? nr : QString(it->second);
    };
    struct Fall {
        const char* gespeichert;
        const char* anzeige;
    } faelle[] = {{"", ""}, {"2000", "Zwei"}, {"3000;;2000;", "Drei; Zwei"}, {";4711", "4711"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gespeichert);
        EXPECT_EQ(gib_netzbetreiber_anzeige(QString::fromLatin1(f.gespeichert), name), QString::fromLatin1(f.anzeige));
    }

    // The own operator is never offered, also when it is stored.
    const SNetzbetreiberAngebot a =
        gib_netzbetreiber_angebot(QStringLiteral("10042;3000"), QStringLiteral("10042"), katalog);
    EXPECT_EQ(a.eintraege.size(), 2u);
    EXPECT_EQ(a.eintraege.count(CQString("10042")), 0u);
    ASSERT_EQ(a.vorauswahl.size(), 1u);
    EXPECT_EQ(QString(a.vorauswahl.begin()->first), QStringLiteral("3000"));

    EXPECT_EQ(verbinde_nummern(a.eintraege), QStringLiteral("2000;3000"));
    EXPECT_EQ(verbinde_namen(a.eintraege), QStringLiteral("Zwei; Drei"));
    EXPECT_EQ(verbinde_nummern({}), QString());
}

TEST(UnterbrechungOeWerte, TexteDerZahlen)
{
    struct Fall {
        int32_t int1;
        const char* text;
    // A negative number is none ("0"), as in the other rows.
    } auftraege[] = {{7, "7"}, {0, "0"}, {9, "9"}, {10, "0"}, {12, "0"}, {NG, "0"}, {-3, "0"}};
    for (const Fall& f : auftraege) EXPECT_EQ(schaltauftrag_text(f.int1), QString::fromLatin1(f.text)) << f.int1;

    struct Zahl {
        double wert;
        const char* text;
    } zahlen[] = {{99999999.0, ""}, {0.0, "0"}, {2.5, "2.5"}, {1.23456789, "1.23457"}, {1234567.0, "1.23457e+06"}};
    for (const Zahl& z : zahlen) EXPECT_EQ(wert_text(z.wert), QString::fromLatin1(z.text)) << z.wert;
    EXPECT_EQ(anzahl_text(99999999u), QString());
    EXPECT_EQ(anzahl_text(0u), QStringLiteral("0"));
    EXPECT_EQ(anzahl_text(4711u), QStringLiteral("4711"));
}

using erfassung_test::Zone;

TEST(UnterbrechungOeWerte, DauerUeberMitternachtUndZeitumstellung)
{
    Zone zone("Europe/Berlin");
    struct Fall {
        QDateTime beginn;
        QDateTime ende;
        double stunden;
    } faelle[] = {
        {QDateTime(QDate(2024, 5, 1), QTime(23, 30)), QDateTime(QDate(2024, 5, 2), QTime(0, 45)), 1.25},
        // Spring forward: 01:30 to 03:30 local is one hour.
        {QDateTime(QDate(2024, 3, 31), QTime(1, 30)), QDateTime(QDate(2024, 3, 31), QTime(3, 30)), 1.0},
        // Fall back: 01:30 to 03:30 local is three hours.
        {QDateTime(QDate(2024, 10, 27), QTime(1, 30)), QDateTime(QDate(2024, 10, 27), QTime(3, 30)), 3.0},
        {QDateTime(QDate(2024, 5, 1), QTime(10, 0)), QDateTime(QDate(2024, 5, 1), QTime(10, 0)), 99999999.0},
        {QDateTime(QDate(2024, 5, 1), QTime(10, 0)), QDateTime(QDate(2024, 5, 1), QTime(9, 0)), 99999999.0},
        {QDateTime(QDate(2024, 5, 1), QTime(10, 0)), QDateTime(), 99999999.0},
    };
    CStoerung st(2, 2);
    CVersorgungsstufen* v = st.neue_versorgungsstufe(true);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beginn.toString() + QStringLiteral(" - ") + f.ende.toString());
        v->setze_beginn_direkt(CZeitVDN(f.beginn));
        v->setze_ende_direkt(f.ende.isValid() ? CZeitVDN(f.ende) : CZeitVDN());
        EXPECT_DOUBLE_EQ(dauer_stunden(*v), f.stunden);
    }
}

TEST(UnterbrechungOeWerte, AusfallminutenWerdenZurueckgesetzt)
{
    CStoerung st(2, 2);
    CVersorgungsstufen* v = st.neue_versorgungsstufe(true);
    v->setze_ausgef_mwmin(1);
    v->setze_ausgef_mvamin(2);
    v->setze_ausgef_kundenmin(3);
    v->setze_ausgef_stationenmin(4);
    v->loesche_ausfallminuten();
    EXPECT_FALSE(v->ist_ausgef_mwmin_gesetzt());
    EXPECT_FALSE(v->ist_ausgef_mvamin_gesetzt());
    EXPECT_FALSE(v->ist_ausgef_kundenmin_gesetzt());
    EXPECT_FALSE(v->ist_ausgef_stationenmin_gesetzt());
}

}  // namespace
