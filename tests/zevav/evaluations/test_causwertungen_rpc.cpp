// The electricity state of an evaluation in the service message: every
// member and the three result maps there and back, equal keys, a request
// written twice, and message values that do not fit the object.
#include "zevav/evaluations/causwertungen.h"

#include "o2_zevav_auswertung.pb.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <functional>
#include <iterator>
#include <utility>

namespace {

// Sends the state of a CAuswertungen through a MAuswertungAntwort and back, and checks what the
// reader does with values that do not fit. The usual path is fuelle on a source object,
// antwort_aus to write its request part into a message, rpcDeserialize on a second object, and
// then a comparison. Keys come from schluessel, whose fixed seq and upar2 put further key members
// through the round trip. Some tests change the message between writing and reading, or write into
// it a second time.
CASchluessel schluessel(uint32_t jahr, const char* evu, const char* spar = "")
{
    CASchluessel k;
    k.jahr = jahr;
    k.evunummer = CQString(evu);
    k.spar = CQString(spar);
    k.seq = 7;
    k.upar2 = 3;
    return k;
}

// Each value has to differ from what a newly constructed object holds, because the round trip test
// also compares the source with an untouched object and fails on a match. A new member needs a
// line here and a FELD entry there.
void fuelle(CAuswertungen& a)
{
    a.b_spannungs_gruppe = true;
    a.b_nurrelevant = true;
    a.b_nurnichtrelevant = true;
    a.b_filter_sbegvon = true;
    a.b_filter_sbegbis = true;
    a.b_filter_intervall = true;
    a.anlass_typ = 4;
    a.filter_sbegvon = CZeitVDN(3, 2, 2021, 4, 5, 6, 0);
    a.filter_sbegbis = CZeitVDN(30, 11, 2022, 22, 58, 57, 0);
    a.fawschluessel = schluessel(2021, "Süd", "009");
    a.filterschluessel = schluessel(2022, "Nörd");
    // The second row has a key but no values, so the round trip has to tell an empty row from a
    // missing one.
    a.erg = {{schluessel(2021, "10"), {1.5, 99999999.0, 0}}, {schluessel(2021, "11"), {}}};
    a.farb = {{schluessel(2021, "10"), {-1, 3}}};
    a.ergv = {{schluessel(2020, "12"), {QVariant(QStringLiteral("Straße")), QVariant(4), QVariant(QDate(2020, 2, 29))}}};
    a.b_filter_stoerung = true;
    a.schwelle_stoerung = 3;
    a.schwelle_vu = 5;
    // 123 is the default, so 124 is both within the accepted values and different from an
    // untouched object.
    a.disqual_methode_in_ms = 124;
    a.s_filter = 2;
    a.suchin = CQString("in Übersicht");
    a.i_filter = 6;
    a.suchbegriff = CQString("Mühle*");
    a.suchAnlass = CQString("Bagger");
    a.suchHR = CQString("HR ä");
    a.suchGemeinde = CQString("Österreich");
    a.suchAmt = CQString("Amt ß");
    a.suchKreis = CQString("Kreis");
    a.suchEGebiet = CQString("Gebiet");
    a.suchUW = CQString("UW Nord");
    a.suchAbzweig = CQString("Abzweig 3");
    a.num_of_rows = 2;
}

// rpcSerialize writes the request, while rpcDeserialize takes the whole response, so the request
// is written into the response that encloses it.
o2_zevav::MAuswertungAntwort antwort_aus(CAuswertungen& a)
{
    o2_zevav::MAuswertungAntwort antwort;
    a.rpcSerialize(antwort.mutable_anfrage());
    return antwort;
}

class Auswertung : public CAuswertungen {
public:
    Auswertung() : CAuswertungen(nullptr, CQString()) {}
};

TEST(AuswertungenNachricht, HinUndZurueckGibtJedesFeld)
{
    Auswertung quelle;
    fuelle(quelle);
    o2_zevav::MAuswertungAntwort gelesen;
    // Going through bytes puts the umlauts, the empty row and the result cells through the wire
    // form, not just through the message object in memory.
    ASSERT_TRUE(gelesen.ParseFromString(antwort_aus(quelle).SerializeAsString()));
    Auswertung ziel;
    ziel.rpcDeserialize(gelesen);

    using Vergleich = std::function<bool(CAuswertungen&, CAuswertungen&)>;
// Pairs the member's name as text with a comparison of that member, so a failure in the loop below
// names the member.
#define FELD(m) {#m, [](CAuswertungen& x, CAuswertungen& y) { return x.m == y.m; }}
    const std::pair<const char*, Vergleich> felder[] = {
        FELD(b_spannungs_gruppe), FELD(b_nurrelevant), FELD(b_nurnichtrelevant), FELD(b_filter_sbegvon),
        FELD(b_filter_sbegbis), FELD(b_filter_intervall), FELD(anlass_typ), FELD(filter_sbegvon),
        FELD(filter_sbegbis), FELD(fawschluessel), FELD(filterschluessel), FELD(erg), FELD(farb), FELD(ergv),
        FELD(b_filter_stoerung), FELD(schwelle_stoerung), FELD(schwelle_vu), FELD(disqual_methode_in_ms),
        FELD(s_filter), FELD(suchin), FELD(i_filter), FELD(suchbegriff), FELD(suchAnlass), FELD(suchHR),
        FELD(suchGemeinde), FELD(suchAmt), FELD(suchKreis), FELD(suchEGebiet), FELD(suchUW), FELD(suchAbzweig),
        FELD(num_of_rows),
    };
#undef FELD
    // The counter-check: if the source equalled a fresh object in some member, its equality with
    // the target would prove nothing.
    Auswertung leer;
    for (const auto& f : felder) {
        EXPECT_TRUE(f.second(quelle, ziel)) << f.first;
        EXPECT_FALSE(f.second(quelle, leer)) << f.first << " is not set by the fixture";
    }
    // The base part travels along.
    EXPECT_EQ(gelesen.anfrage().basis().num_of_rows(), 2);
    // The empty row comes back as an empty row.
    ASSERT_EQ(ziel.erg.count(schluessel(2021, "11")), 1u);
    EXPECT_TRUE(ziel.erg.at(schluessel(2021, "11")).empty());
}

TEST(AuswertungenNachricht, LeereKartenSchreibenKeineEintraege)
{
    Auswertung quelle;
    const o2_zevav::MAuswertungAntwort antwort = antwort_aus(quelle);
    ASSERT_TRUE(antwort.anfrage().has_auswertung());
    EXPECT_EQ(antwort.anfrage().auswertung().erg_size(), 0);
    EXPECT_EQ(antwort.anfrage().auswertung().farb_size(), 0);
    EXPECT_FALSE(antwort.anfrage().auswertung().has_ergv());
    Auswertung ziel;
    // The target starts full, so empty maps afterwards show that reading replaces the old rows
    // instead of adding to them.
    fuelle(ziel);
    ziel.rpcDeserialize(antwort);
    EXPECT_TRUE(ziel.erg.empty());
    EXPECT_TRUE(ziel.farb.empty());
    EXPECT_TRUE(ziel.ergv.empty());
    EXPECT_EQ(ziel.suchGemeinde, CQString());
}

TEST(AuswertungenNachricht, ErneutesSchreibenErsetztDieZeilen)
{
    Auswertung client;
    fuelle(client);
    o2_zevav::MAuswertungAntwort antwort = antwort_aus(client);
    Auswertung server;
    server.rpcDeserialize(antwort);
    server.erg = {{schluessel(2030, "1"), {9}}};
    // The request still holds the two erg rows of the client. They have to be dropped before
    // writing: one entry is expected, where appending would give three, and farb must stay at one
    // instead of doubling.
    server.rpcSerialize(antwort.mutable_anfrage());
    EXPECT_EQ(antwort.anfrage().auswertung().erg_size(), 1);
    EXPECT_EQ(antwort.anfrage().auswertung().farb_size(), 1);
    Auswertung zurueck;
    zurueck.rpcDeserialize(antwort);
    EXPECT_EQ(zurueck.erg, server.erg);
}

TEST(AuswertungenNachricht, GleicheSchluesselBehaltenDenErsten)
{
    o2_zevav::MAuswertungAntwort antwort;
    o2_zevav::MAuswertungen* m = antwort.mutable_anfrage()->mutable_auswertung();
    // Both maps receive the same key twice, first with 1 and then with 2. The reader keeps the
    // entry that came first, so 1 remains.
    for (double w : {1.0, 2.0}) {
        auto* e = m->add_erg();
        schluessel(2020, "10").rpcSerialize(*e->mutable_schluessel());
        e->add_values(w);
        auto* f = m->add_farb();
        schluessel(2020, "10").rpcSerialize(*f->mutable_schluessel());
        f->add_values(static_cast<int32_t>(w));
    }
    Auswertung ziel;
    ziel.rpcDeserialize(antwort);
    ASSERT_EQ(ziel.erg.size(), 1u);
    EXPECT_EQ(ziel.erg.begin()->second, std::vector<double>{1.0});
    EXPECT_EQ(ziel.farb.begin()->second, std::vector<int32_t>{1});
}

// Rows of mixed kinds, empty cells and differing widths come back as they
// went; rows of one width carry one width, not one per row.
TEST(AuswertungenNachricht, ZeilenInTypisiertenSpalten)
{
    Auswertung quelle;
    // The row number goes into spar and makes 50 distinct keys. Column 1 is empty whenever r is
    // divisible by 3: r = 3 gives an empty cell, r = 4 gives 1.0. The remainders keep day and hour
    // valid.
    for (int r = 0; r < 50; ++r)
        quelle.ergv[schluessel(2020, "10", QByteArray::number(r).constData())] = {
            QVariant(QStringLiteral("Netz %1").arg(r)), r % 3 ? QVariant(r * 0.25) : QVariant(),
            QVariant(static_cast<uint>(r)), QVariant(QDateTime(QDate(2020, 1, 1 + r % 28), QTime(r % 24, 7, 9)))};
    o2_zevav::MAuswertungAntwort antwort = antwort_aus(quelle);
    const o2_zevav::MErgebnisZeilen& z = antwort.anfrage().auswertung().ergv();
    EXPECT_EQ(z.schluessel_size(), 50);
    EXPECT_EQ(z.breite(), 4u);
    EXPECT_EQ(z.breiten_size(), 0);
    ASSERT_EQ(z.spalten_size(), 4);
    // All 50 cells of this column are texts, and a single kind entry covers them.
    EXPECT_EQ(z.spalten(0).arten_size(), 1);
    Auswertung ziel;
    ziel.rpcDeserialize(antwort);
    ASSERT_EQ(ziel.ergv.size(), quelle.ergv.size());
    // Only q is tested against its end while g advances with it, which is why the sizes are
    // asserted equal first.
    for (auto q = quelle.ergv.begin(), g = ziel.ergv.begin(); q != quelle.ergv.end(); ++q, ++g) {
        EXPECT_EQ(g->first, q->first);
        ASSERT_EQ(g->second.size(), 4u);
        // An empty cell reads as the empty text.
        EXPECT_EQ(g->second[1], q->second[1].isValid() ? q->second[1] : QVariant(QString()));
        EXPECT_EQ(g->second[0], q->second[0]);
        EXPECT_EQ(g->second[2], q->second[2]);
        EXPECT_EQ(g->second[3], q->second[3]);
    }

    // The first row shrinks to 2 cells and the last grows to 5. One common width no longer
    // describes the rows, so each of the 50 now carries its own.
    quelle.ergv.begin()->second.resize(2);
    std::prev(quelle.ergv.end())->second.emplace_back(7);
    antwort = antwort_aus(quelle);
    EXPECT_EQ(antwort.anfrage().auswertung().ergv().breiten_size(), 50);
    ziel.rpcDeserialize(antwort);
    EXPECT_EQ(ziel.ergv.begin()->second.size(), 2u);
    EXPECT_EQ(std::prev(ziel.ergv.end())->second.size(), 5u);
    EXPECT_EQ(std::prev(ziel.ergv.end())->second[4], QVariant(7));
    // The neighbour of the shortened row shows whether cells are still assigned to the right row
    // once widths differ.
    EXPECT_EQ(std::next(ziel.ergv.begin())->second.size(), 4u);
    EXPECT_EQ(std::next(ziel.ergv.begin())->second[0], std::next(quelle.ergv.begin())->second[0]);
}

// Values from a peer that do not fit are refused; nothing points into the
// maps that were replaced.
TEST(AuswertungenNachricht, UnpassendeWerteWerdenAbgewiesen)
{
    Auswertung quelle;
    fuelle(quelle);
    o2_zevav::MAuswertungAntwort antwort = antwort_aus(quelle);
    o2_zevav::MAuswertungAnfrage* anfrage = antwort.mutable_anfrage();
    anfrage->mutable_auswertung()->set_disqual_methode_in_ms(999);
    anfrage->mutable_basis()->set_num_of_rows(1000);
    // A value kind the evaluation cannot read keeps its column.
    o2_zevav::MErgebnisZeilen* zeilen = anfrage->mutable_auswertung()->mutable_ergv();
    // The row from fuelle has three cells. Width 4 and a fourth column of kind 99 add a cell that
    // comes back as an invalid QVariant, while the cells before it stay readable.
    zeilen->set_breite(4);
    zeilen->add_spalten()->add_arten(99);
    zeilen->mutable_spalten(3)->add_laengen(1);

    Auswertung ziel;
    ziel.erg = {{schluessel(1999, "alt"), {1}}, {schluessel(1999, "alt2"), {2}}};
    ziel.num_of_rows = 2;
    // Starts a walk over the old rows. Reading replaces those maps, so the walk position has to be
    // dropped with them.
    ASSERT_TRUE(ziel.erste_zeile());
    ziel.rpcDeserialize(antwort);
    EXPECT_EQ(ziel.disqual_methode_in_ms, 123);
    EXPECT_EQ(ziel.num_of_rows, 2);
    ASSERT_EQ(ziel.ergv.size(), 1u);
    const std::vector<QVariant>& werte = ziel.ergv.begin()->second;
    ASSERT_EQ(werte.size(), 4u);
    EXPECT_FALSE(werte[3].isValid());
    EXPECT_EQ(werte[0], QVariant(QStringLiteral("Straße")));
    // The row walk starts anew on the new rows.
    EXPECT_FALSE(ziel.naechste_zeile());
    ASSERT_TRUE(ziel.erste_zeile());
    // fuelle supplies two rows: the first step finds one, the next step the other, and then the
    // walk ends.
    EXPECT_TRUE(ziel.naechste_zeile());
    EXPECT_FALSE(ziel.naechste_zeile());

    for (int m : {122, 123, 124}) {
        anfrage->mutable_auswertung()->set_disqual_methode_in_ms(m);
        ziel.rpcDeserialize(antwort);
        EXPECT_EQ(ziel.disqual_methode_in_ms, m);
    }
}

TEST(AuswertungenNachricht, OhneTeilnachrichtGeltenDieVorgaben)
{
    Auswertung ziel;
    fuelle(ziel);
    // A response without a request resets the filled object to its defaults instead of leaving it
    // as it was. For disqual_methode_in_ms that means 123, not 0.
    ziel.rpcDeserialize(o2_zevav::MAuswertungAntwort());
    EXPECT_FALSE(ziel.b_spannungs_gruppe);
    EXPECT_TRUE(ziel.erg.empty());
    EXPECT_EQ(ziel.fawschluessel, CASchluessel());
    EXPECT_EQ(ziel.num_of_rows, 0);
    EXPECT_EQ(ziel.disqual_methode_in_ms, 123);
    // There is no result to compare; the test passes if a null target is tolerated.
    ziel.rpcSerialize(nullptr);
}

}  // namespace
