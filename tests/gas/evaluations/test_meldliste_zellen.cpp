// The record-bound parts of the gas message list: catalogue per variant,
// state and criticality tests, computed cells.
#include "gas/evaluations/cgasauswertmeldliste_zellen.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/czeitvdn.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "tests/gas/model/gas_testzugriff.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

using namespace gas_meldliste;

class GasMeldlisteZellen : public ::testing::Test {
protected:
    CGasStoerung meldung(const char* inhalt, int minuten)
    {
        CGasStoerung m(CGasSchluessel(99999999, CQString("E1"), CQString(" Meldung"), 2021));
        m.setze_string(e_gs_s_meld_inhalt, CQString(inhalt));
        if (minuten >= 0) {
            m.setze_zeit(e_gs_v_meld_zeit, CZeitVDN(3, 5, 2021, 10, 0, 0, 0));
            m.setze_zeit(e_gs_v_wl_um2, CZeitVDN(3, 5, 2021, 10 + minuten / 60, minuten % 60, 0, 0));
        }
        return m;
    }
    const CDBTabelle* stoerungstabelle() { return fzugriff.gib_datenstruktur()->gib_tabelle(1); }

    orvesta::test::CGasTestZugriff fzugriff;
};

QList<int> gezeigt(const QList<QPair<int, bool>>& katalog)
{
    QList<int> l;
    for (const auto& p : katalog)
        if (p.second) l << p.first;
    return l;
}

QList<int> nummern(const QList<QPair<int, bool>>& katalog)
{
    QList<int> l;
    for (const auto& p : katalog) l << p.first;
    return l;
}

TEST(GasMeldlisteKatalog, GrundfassungUndStatusspalten)
{
    SVariante v;
    v.plausiklassen = {0, 3, 1, 2};
    const auto k = baue_katalog(v);
    // Shown by default: message time, content, then um11 and um10.
    EXPECT_EQ(gezeigt(k), (QList<int>{133, 175, 179, 174}));
    EXPECT_EQ(nummern(k).mid(0, 10), (QList<int>{11, 101, 103, 104, 105, 106, 107, 928, 190, 177}));
    // The wl pairs an1, um1, an2, um2, ...
    const int an1 = nummern(k).indexOf(156);
    ASSERT_GE(an1, 0);
    EXPECT_EQ(nummern(k).mid(an1, 4), (QList<int>{156, 165, 157, 166}));
    EXPECT_EQ(nummern(k).mid(an1 + 16, 2), (QList<int>{164, 173}));
    // Class 1 is never listed; the setting's order is kept.
    EXPECT_EQ(nummern(k).mid(k.size() - 3), (QList<int>{5001, 5004, 5003}));
    for (int variante : {138, 188, 178, 289, 910, 205, 206, 110, 913}) EXPECT_FALSE(nummern(k).contains(variante)) << variante;
}

TEST(GasMeldlisteKatalog, Kundenvarianten)
{
    SVariante eins;
    eins.kundenversion = 1;
    const auto k1 = baue_katalog(eins);
    EXPECT_EQ(nummern(k1).mid(7, 3), (QList<int>{138, 139, 118}));
    EXPECT_EQ(gezeigt(k1), (QList<int>{133, 175, 179, 205, 174, 206}));
    for (int s : {178, 910, 911, 912, 110, 193, 913, 916, 183}) EXPECT_TRUE(nummern(k1).contains(s)) << s;

    SVariante oe;
    oe.kundenversion = 4;
    oe.oesterreich = true;
    oe.meldungen_und_gebiet = true;
    const auto k4 = baue_katalog(oe);
    for (int s : {928, 221, 124}) EXPECT_FALSE(nummern(k4).contains(s)) << s;
    EXPECT_TRUE(nummern(k4).contains(188));

    SVariante v27;
    v27.kundenversion = 27;
    const auto k27 = baue_katalog(v27);
    EXPECT_FALSE(nummern(k27).contains(183));
    EXPECT_EQ(gezeigt(k27), (QList<int>{133, 175, 179, 205, 174}));
    const int wie1 = nummern(k27).indexOf(194);
    ASSERT_GE(wie1, 0);
    EXPECT_EQ(nummern(k27).mid(wie1 + 3, 3), (QList<int>{197, 289, 290}));
}

TEST_F(GasMeldlisteZellen, ZustandNachDemAbschlussdatum)
{
    CGasStoerung offen = meldung("1", 10);
    CGasStoerung zu = meldung("1", 10);
    zu.setze_zeit(e_gs_v_wl_um10, CZeitVDN(4, 5, 2021, 8, 0, 0, 0));
    EXPECT_TRUE(passt_zustand(offen, 0));
    EXPECT_TRUE(passt_zustand(zu, 0));
    EXPECT_FALSE(passt_zustand(offen, 1));
    EXPECT_TRUE(passt_zustand(zu, 1));
    EXPECT_TRUE(passt_zustand(offen, 2));
    EXPECT_FALSE(passt_zustand(zu, 2));
}

TEST_F(GasMeldlisteZellen, KritikalitaetUndKritischeZeit)
{
    // "1" is a critical content, "5" is not; -1: no times.
    struct SFall {
        const char* inhalt;
        int minuten;
        bool modus1, modus2, modus3;
        unsigned krit_zeit;
    } const faelle[] = {
        {"1", 30, true, false, false, 30},
        {"1", 31, true, false, true, 31},
        {"1", -1, true, false, true, 99999998},
        {"1", 0, true, false, false, 99999999},
        {"5", 45, false, true, false, 45},
        {"5", -1, false, true, false, 99999998},
    };
    for (const SFall& f : faelle) {
        const CGasStoerung m = meldung(f.inhalt, f.minuten);
        const std::string fall = std::string(f.inhalt) + "/" + std::to_string(f.minuten);
        EXPECT_TRUE(passt_kritikalitaet(m, 0)) << fall;
        EXPECT_EQ(passt_kritikalitaet(m, 1), f.modus1) << fall;
        EXPECT_EQ(passt_kritikalitaet(m, 2), f.modus2) << fall;
        EXPECT_EQ(passt_kritikalitaet(m, 3), f.modus3) << fall;
        EXPECT_EQ(gib_krit_zeit(m), f.krit_zeit) << fall;
    }
    CGasStoerung ohne_daten = meldung("1", 45);
    ohne_daten.setze_bool(e_gs_b_wl_keineDaten, true);
    EXPECT_EQ(gib_krit_zeit(ohne_daten), 99999999u);
}

TEST_F(GasMeldlisteZellen, KommentarbloeckeUndPruefschalter)
{
    const CQString kommentar("Gas riecht\n<Zel-EOB>\nKeller");
    CGasStoerung m = meldung("1", 5);
    m.setze_kommentar(kommentar);
    const CDBTabelle* t = stoerungstabelle();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(gib_zelle(m, e_gs_x_kommentar, t, -1).toString(), QStringLiteral("Gas riecht | Keller"));
    EXPECT_EQ(gib_zelle(m, 870, t, -1).toString(), QStringLiteral("Keller"));
    EXPECT_EQ(gib_zelle(m, 871, t, -1).toString(), QString());

    struct SFall {
        const char* schalter;
        const char* erwartet;  // 913..916
    } const faelle[] = {{"0100", "JNJJ"}, {"1011", "NJNN"}, {"111", "JJJJ"}, {"", "JJJJ"}};
    for (const SFall& f : faelle) {
        m.setze_string(e_gs_s_keine_plausi, CQString(f.schalter));
        QString ist;
        for (int s = 913; s <= 916; ++s) ist += gib_zelle(m, s, t, -1).toString();
        EXPECT_EQ(ist, QString::fromLatin1(f.erwartet)) << f.schalter;
    }
}

TEST_F(GasMeldlisteZellen, GespeicherteSpaltenNachTyp)
{
    const CDBTabelle* t = stoerungstabelle();
    ASSERT_NE(t, nullptr);
    CGasStoerung m = meldung("1", 5);
    m.setze_string(e_gs_s_meld_name, CQString("Meier"));
    m.setze_bool(e_gs_b_hinweis_wie1, true);
    EXPECT_EQ(gib_zelle(m, e_gs_s_meld_name, t, -1).toString(), QStringLiteral("Meier"));
    EXPECT_EQ(gib_zelle(m, e_gs_b_hinweis_wie1, t, -1).toString(), QStringLiteral("ja"));
    EXPECT_EQ(gib_zelle(m, e_gs_b_hinweis_wie2, t, -1).toString(), QStringLiteral("nein"));
    EXPECT_EQ(gib_zelle(m, e_gs_v_meld_zeit, t, -2).toDateTime(), QDateTime(QDate(2021, 5, 3), QTime(10, 0)));
    EXPECT_EQ(gib_zelle(m, e_gs_b_lock, t, -1).toString(), QString());
    m.setze_bool(e_gs_b_lock, true);
    EXPECT_EQ(gib_zelle(m, e_gs_b_lock, t, -1).toString(), QStringLiteral("gelockt"));
    // A computed number without a rule starts empty: text or no value.
    EXPECT_EQ(gib_zelle(m, 899, t, -1), QVariant(QString()));
    EXPECT_FALSE(gib_zelle(m, 899, t, 0).isValid());
    // Monday, 3 May 2021.
    EXPECT_EQ(gib_zelle(m, 909, t, -1).toString(), QStringLiteral("Montag"));
    EXPECT_EQ(gib_zelle(m, 891, t, 0).toUInt(), 5u);
}

TEST(GasMeldlisteFehlertext, MarkenWerdenZeilenumbrueche)
{
    EXPECT_EQ(bereinige_fehlertext(CQString("R1 fehlt\\n\\nR2 falsch\\n\\n")), CQString("R1 fehlt\nR2 falsch"));
    EXPECT_EQ(bereinige_fehlertext(CQString("nur eins")), CQString("nur eins"));
}

}  // namespace
