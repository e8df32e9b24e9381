// The evaluation object in the evaluation service's messages and the
// adapter for the service client.
#include "evaluations/cbasisauswertungen.h"

#include "evaluations/cserverauswertungadapter.h"
#include "o2_zevav_auswertung.pb.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace {

using Ergebnis = CBasisAuswertungen::Ergebnis;

// Keeps the base's initial state, so one class can serve as filled source, as target and as the
// untouched object to compare with.
class Auswertung : public CBasisAuswertungen {
public:
    Auswertung() : CBasisAuswertungen(nullptr, CQString()) {}
};

// Every carried member set to a value other than its initial one.
void fuelle(CBasisAuswertungen& a)
{
    // The umlauts and the euro sign make the round trip check the text encoding too.
    a.sauswertungsname = QStringLiteral("Störungsliste ä€");
    a.auswerteevu = QStringLiteral("4711");
    a.fsja = QStringLiteral("Y");
    a.fsnein = QStringLiteral("No");
    a.fspace = QStringLiteral("_");
    a.fehlertext = QStringLiteral("Fehler");
    a.auswertejahr = 2024;
    a.auswertespg = 3;
    // The counters here agree with their lists: two results, one of them active, two variations,
    // three columns. Reading cuts a counter down to its list, as ZaehlerNichtGroesserAlsListen
    // shows, so a counter set too high here would not come back equal.
    a.ergall = {Ergebnis(4, true), Ergebnis(9, false)};
    a.erg_all = 2;
    // Result 9 stands here twice on purpose: the base list must keep duplicates and order.
    a.ergall_base = {Ergebnis(9, false), Ergebnis(4, false), Ergebnis(9, false)};
    a.erg_typ = {4};
    a.erg_col = 1;
    a.var_typ = {7, 8};
    a.var_col = 2;
    a.act_row = 5;
    a.num_of_colums = 3;
    a.num_of_rows = 12;
    a.start_summe_col = 2;
    a.fbreite_einstellungen = 480;
    a.b_fehler = true;
    a.type_vector = {10, 2, 6};
    a.value_vector = {QVariant(QStringLiteral("N1")), QVariant(-4), QVariant(2.5)};
    a.name_vector = {"Netz", "Anzahl", "Dauer"};
    a.info_vector = {"i0", "i1", "i2"};
    a.farb_vector = {-1, 3, 0};
    a.precision_vector = {0, 0, 2};
    a.bsumme_vector = {false, true, true};
    a.combo_such_vector = {3, -1};
    a.aktuelle_auswertung = 42;
    a.fawmode = 2;
    a.b_vari_jahr = true;
    a.b_filter = true;
    a.bildesummen = false;
    a.b_summiere = false;
    // Empties the block first, so that the entries added below have the indexes 0 and 1 that the
    // tests read.
    a.loesche_auswahl();
    a.setze_auswahl(CQString("Netz"), true, 1, 10, CQString("L"), CQString("Tipp"));
    a.fuege_variationseintrag_an(CQString("N2"), 1);
    a.markiere_variante(1);
    a.setze_auswahl(CQString("Monat"), false, 2, 0, CQString(), CQString());
    a.setze_variationswert(CQString("Mai"), false, 2);
    a.loesche_auswahl_zwei();
    a.setze_auswahl_zwei(CQString("Ort"), true, 47, 10, CQString("Suche"), CQString("Suchtipp"));
    a.fuege_filtereintrag_an(CQString("Straße"), 47);
    // In a kind 10 filter this text takes list place 0, ahead of "Ort" and the appended "Straße".
    // HinUndZurueckGibtGleicheFelder checks that order.
    a.setze_filtertext(0, CQString("Mün*"));
    a.waehle_filterwert(0, CQString("Straße"));
    // Takes the setting's number 47, while the two calls above take its index 0.
    a.sperre_filter(47);
    a.setze_auswahl_zwei(CQString("Aus"), false, 5, 1, CQString(), CQString());
    // The second message has an empty first part, which must survive the trip as well.
    a.fehlermeldungen = {{QStringLiteral("k1"), QStringLiteral("Text 1")}, {QString(), QStringLiteral("ohne")}};
}

// rpcSerialize writes a request and rpcDeserialize reads an answer. Writing straight into the
// request held inside an answer joins the two without a running service.
o2_zevav::MAuswertungAntwort antwort_aus(CBasisAuswertungen& a)
{
    o2_zevav::MAuswertungAntwort antwort;
    a.rpcSerialize(antwort.mutable_anfrage());
    return antwort;
}

TEST(BasisAuswertungenNachricht, HinUndZurueckGibtGleicheFelder)
{
    Auswertung quelle;
    fuelle(quelle);
    const o2_zevav::MAuswertungAntwort antwort = antwort_aus(quelle);
    // Through the wire form as well.
    o2_zevav::MAuswertungAntwort gelesen;
    ASSERT_TRUE(gelesen.ParseFromString(antwort.SerializeAsString()));
    Auswertung ziel;
    ziel.rpcDeserialize(gelesen);

    using Vergleich = std::function<bool(CBasisAuswertungen&, CBasisAuswertungen&)>;
// Pairs the member's name with a comparison of that member in two objects, so a failure names the
// field. The lambda captures nothing and works on whichever pair it is given.
#define FELD(m) {#m, [](CBasisAuswertungen& x, CBasisAuswertungen& y) { return x.m == y.m; }}
    const std::pair<const char*, Vergleich> felder[] = {
        FELD(sauswertungsname), FELD(auswerteevu), FELD(fsja), FELD(fsnein), FELD(fspace), FELD(fehlertext),
        FELD(auswertejahr), FELD(auswertespg), FELD(erg_all), FELD(erg_col), FELD(var_col), FELD(act_row),
        FELD(num_of_colums), FELD(num_of_rows), FELD(start_summe_col), FELD(fbreite_einstellungen), FELD(b_fehler),
        FELD(ergall), FELD(ergall_base), FELD(type_vector), FELD(erg_typ), FELD(var_typ), FELD(value_vector),
        FELD(name_vector), FELD(info_vector), FELD(farb_vector), FELD(precision_vector), FELD(bsumme_vector),
        FELD(combo_such_vector), FELD(aktuelle_auswertung), FELD(fawmode), FELD(b_vari_jahr), FELD(b_filter),
        FELD(bildesummen), FELD(b_summiere), FELD(num_of_variation), FELD(name_variation_vector),
        FELD(label_variation_vector), FELD(buttname_variation_vector), FELD(checked_variation_vector),
        FELD(button_variation_vector), FELD(checked_buttvariation_vector), FELD(disabled_variation_vector),
        FELD(combo_variation_vector), FELD(type_variation_vector), FELD(class_variation_vector),
        FELD(ToolTip_variation_vector), FELD(num_of_settings), FELD(name_settings_vector),
        FELD(label_settings_vector), FELD(buttname_settings_vector), FELD(checked_settings_vector),
        FELD(button_settings_vector), FELD(checked_buttsettings_vector), FELD(disabled_settings_vector),
        FELD(combo_settings_vector), FELD(type_settings_vector), FELD(class_settings_vector),
        FELD(ToolTip_settings_vector), FELD(fehlermeldungen),
    };
#undef FELD
    // Compared as a second target. If a field of the filled source equals the one in a fresh
    // object, the round trip proves nothing for it. A newly carried member therefore needs a value
    // in fuelle and a FELD entry here.
    Auswertung leer;
    for (const auto& f : felder) {
        EXPECT_TRUE(f.second(quelle, ziel)) << f.first;
        EXPECT_FALSE(f.second(quelle, leer)) << f.first << " is not set by the fixture";
    }
    // The kind-10 filter setting in detail.
    EXPECT_EQ(ziel.gib_filterliste(0), (QStringList{"Mün*", "Ort", "Straße"}));
    EXPECT_EQ(ziel.gib_filterwert(0), QStringLiteral("Straße"));
    EXPECT_EQ(ziel.gib_filterkennung(0), 47u);
    EXPECT_EQ(ziel.gib_filtertipp(0), QStringLiteral("Suchtipp"));
    EXPECT_TRUE(ziel.ist_filter_gesperrt(0));
    EXPECT_TRUE(ziel.zeigt_filter_wert(0));
    // The number of results travels under another name than the member: erg_all becomes
    // erg_all_anz.
    EXPECT_EQ(antwort.anfrage().basis().erg_all_anz(), 2);
}

// Protobuf list fields grow when written to again, so rpcSerialize has to empty them first.
// Without that, name_vector would hold the three old names and the new one, four instead of 1.
TEST(BasisAuswertungenNachricht, ErneutesSchreibenErsetztDieListen)
{
    // The server answers with the request it received, written again.
    Auswertung client;
    fuelle(client);
    o2_zevav::MAuswertungAntwort antwort = antwort_aus(client);
    Auswertung server;
    server.rpcDeserialize(antwort);
    server.name_vector = {"nur"};
    server.num_of_colums = 1;
    server.rpcSerialize(antwort.mutable_anfrage());
    const o2_zevav::MBasisAuswertungen& b = antwort.anfrage().basis();
    EXPECT_EQ(b.name_vector_size(), 1);
    EXPECT_EQ(b.ergall_size(), 2);
    EXPECT_EQ(b.name_settings_vector_size(), 2);
    EXPECT_EQ(b.fehlermeldungen_size(), 2);
    Auswertung zurueck;
    zurueck.rpcDeserialize(antwort);
    EXPECT_EQ(zurueck.name_vector, (QVector<CQString>{"nur"}));
    // Lists the server did not touch must come back as the client sent them, not doubled or
    // emptied.
    EXPECT_EQ(zurueck.combo_settings_vector, client.combo_settings_vector);
}

// The flag goes into the message, but reading leaves the target's own value alone. Both directions
// are checked: a sent true does not set it, and a sent false does not clear it.
TEST(BasisAuswertungenNachricht, SeqWirdNurGeschrieben)
{
    Auswertung quelle;
    quelle.b_aw_seq = true;
    const o2_zevav::MAuswertungAntwort antwort = antwort_aus(quelle);
    EXPECT_TRUE(antwort.anfrage().basis().b_aw_seq());
    Auswertung ziel;
    ziel.rpcDeserialize(antwort);
    EXPECT_FALSE(ziel.b_aw_seq);
    ziel.b_aw_seq = true;
    Auswertung ohne;
    ziel.rpcDeserialize(antwort_aus(ohne));
    EXPECT_TRUE(ziel.b_aw_seq);
}

TEST(BasisAuswertungenNachricht, WerteJeTyp)
{
    const QDate datum(2024, 2, 29);
    // The 678 milliseconds are there to be lost: times travel in whole seconds, and the expected
    // value is 13:04:05.
    const QTime zeit(13, 4, 5, 678);
    // Built in UTC so that the row can tell a dropped zone from a conversion: the clock must still
    // read 13:04:05 as local time.
    const QDateTime datumzeit(datum, zeit, Qt::UTC);
    struct Fall {
        const char* was;
        QVariant wert;
        QVariant zurueck;
    };
    // Some kinds change on the way. A long long comes back as text and an invalid value as a valid
    // but empty text, while an invalid date keeps its type. 4000000000 does not fit a signed int,
    // so the unsigned kind has to be kept apart. The 1899 row lies before 1970.
    const Fall faelle[] = {
        {"bool", QVariant(true), QVariant(true)},
        {"int", QVariant(-7), QVariant(-7)},
        {"uint", QVariant(4000000000u), QVariant(4000000000u)},
        {"double", QVariant(0.125), QVariant(0.125)},
        {"text", QVariant(QStringLiteral("Ölßä")), QVariant(QStringLiteral("Ölßä"))},
        {"long long", QVariant(qlonglong(9000000000LL)), QVariant(QStringLiteral("9000000000"))},
        {"date", QVariant(datum), QVariant(datum)},
        {"time", QVariant(zeit), QVariant(QTime(13, 4, 5))},
        // Date and clock time are carried as they read; the zone is dropped.
        {"date and time", QVariant(datumzeit), QVariant(QDateTime(datum, QTime(13, 4, 5), Qt::LocalTime))},
        {"last second of a day", QVariant(QDateTime(QDate(1899, 12, 31), QTime(23, 59, 59))),
         QVariant(QDateTime(QDate(1899, 12, 31), QTime(23, 59, 59), Qt::LocalTime))},
        {"invalid date and time", QVariant(QDateTime()), QVariant(QDateTime())},
        {"invalid date", QVariant(QDate()), QVariant(QDate())},
        {"invalid", QVariant(), QVariant(QString())},
    };
    for (const Fall& f : faelle) {
        Auswertung quelle;
        quelle.value_vector = {f.wert};
        Auswertung ziel;
        ziel.rpcDeserialize(antwort_aus(quelle));
        ASSERT_EQ(ziel.value_vector.size(), 1) << f.was;
        // Compared apart from the value, because QVariant's == can hold between two different
        // types.
        EXPECT_EQ(ziel.value_vector[0].userType(), f.zurueck.userType()) << f.was;
        EXPECT_EQ(ziel.value_vector[0], f.zurueck) << f.was;
    }
    // The whole list in one message, kinds mixed within a column.
    Auswertung quelle;
    // Thirteen values in three columns make four full rows and a last row with one value. Column 0
    // then holds bool, double, date, date with time and an invalid value, so its kind changes from
    // row to row.
    quelle.num_of_colums = 3;
    for (const Fall& f : faelle) quelle.value_vector.append(f.wert);
    Auswertung ziel;
    ziel.rpcDeserialize(antwort_aus(quelle));
    ASSERT_EQ(ziel.value_vector.size(), static_cast<int>(std::size(faelle)));
    for (int i = 0; i < ziel.value_vector.size(); ++i) {
        EXPECT_EQ(ziel.value_vector[i].userType(), faelle[i].zurueck.userType()) << faelle[i].was;
        EXPECT_EQ(ziel.value_vector[i], faelle[i].zurueck) << faelle[i].was;
    }
}

// Typed columns: a column of one kind is one run, its values in one list.
TEST(BasisAuswertungenNachricht, WerteInSpaltenJeArt)
{
    Auswertung quelle;
    quelle.num_of_colums = 2;
    // r * 0.5 is a double for whole results too, so the second column stays one kind and one run.
    for (int r = 0; r < 1000; ++r) quelle.value_vector << QVariant(QStringLiteral("Netz %1").arg(r)) << QVariant(r * 0.5);
    const o2_zevav::MAuswertungAntwort antwort = antwort_aus(quelle);
    const o2_zevav::MWertTabelle& t = antwort.anfrage().basis().value_vector();
    ASSERT_EQ(t.breite(), 2u);
    ASSERT_EQ(t.spalten_size(), 2);
    EXPECT_EQ(t.spalten(0).arten_size(), 1);
    EXPECT_EQ(t.spalten(0).textlaengen_size(), 1000);
    EXPECT_EQ(t.spalten(1).arten_size(), 1);
    EXPECT_EQ(t.spalten(1).zahlen_size(), 1000);
    Auswertung ziel;
    ziel.rpcDeserialize(antwort);
    EXPECT_EQ(ziel.value_vector, quelle.value_vector);
    // A list that does not fill its last row comes back as it was.
    quelle.value_vector.removeLast();
    // Now 1999 values: the second column is one shorter than the first, and the reader must not
    // pad the list to 2000.
    ziel.rpcDeserialize(antwort_aus(quelle));
    EXPECT_EQ(ziel.value_vector, quelle.value_vector);
}

// A value a peer's message does not carry keeps its place as an empty
// value; the list ends where a column ends.
TEST(BasisAuswertungenNachricht, UnvollstaendigeSpaltenLesenLeer)
{
    // Built by hand, because rpcSerialize would not write such columns. An entry of arten and the
    // entry of laengen at the same place form a run; the values lie in a separate list per kind.
    o2_zevav::MAuswertungAntwort antwort;
    o2_zevav::MWertTabelle* t = antwort.mutable_anfrage()->mutable_basis()->mutable_value_vector();
    t->set_breite(2);
    o2_zevav::MWertSpalte* a = t->add_spalten();
    a->add_arten(2);  // int
    a->add_laengen(2);
    a->add_ganzzahlen(1);  // the second value is missing
    o2_zevav::MWertSpalte* b = t->add_spalten();
    b->add_arten(77);  // unknown kind
    b->add_laengen(1);
    b->add_arten(1);  // text
    // With the unknown kind this column announces six rows, but the first column ends after two.
    // Two rows of two columns give the four values expected below.
    b->add_laengen(5);
    b->mutable_texte()->append("xy");
    b->add_textlaengen(1);
    // The first text takes the "x" and leaves one byte. This length asks for five and gets what is
    // left, "y", which shows once this column is read alone.
    b->add_textlaengen(5);  // past the carried bytes
    Auswertung ziel;
    ziel.rpcDeserialize(antwort);
    // Values are laid out row by row, so index 1 is the unknown kind of column two and index 2 is
    // the second int that was not carried. Both keep their places as invalid values.
    ASSERT_EQ(ziel.value_vector.size(), 4);
    EXPECT_EQ(ziel.value_vector[0], QVariant(1));
    EXPECT_FALSE(ziel.value_vector[1].isValid());
    EXPECT_FALSE(ziel.value_vector[2].isValid());
    EXPECT_EQ(ziel.value_vector[3], QVariant(QStringLiteral("x")));
    t->set_breite(1);
    // With a width of 1 only the first column is read, so the swap makes the text column readable
    // to its later rows. It is undone afterwards so that a and b are columns 0 and 1 again.
    t->mutable_spalten()->SwapElements(0, 1);
    ziel.rpcDeserialize(antwort);
    ASSERT_GE(ziel.value_vector.size(), 3);
    EXPECT_EQ(ziel.value_vector[2], QVariant(QStringLiteral("y")));
    t->mutable_spalten()->SwapElements(0, 1);
    t->set_breite(2);

    // Values not carried cost nothing on the wire: a message announcing
    // billions of them gives no more than a bound of them.
    a->Clear();
    a->add_arten(0);
    a->add_laengen(4000000000u);
    b->Clear();
    t->set_breite(1);
    ziel.rpcDeserialize(antwort);
    EXPECT_EQ(ziel.value_vector.size(), 1024);

    // The table holds two columns. A width beyond that gives an empty list instead of rows filled
    // up with empty values.
    t->set_breite(5);  // more columns than sent
    ziel.rpcDeserialize(antwort);
    EXPECT_TRUE(ziel.value_vector.isEmpty());
}

// An answer without a body is not ignored: it wipes what the object held. b_aw_seq is the
// exception, as reading does not touch it.
TEST(BasisAuswertungenNachricht, AntwortOhneBasisLeertAlles)
{
    Auswertung ziel;
    fuelle(ziel);
    ziel.b_aw_seq = true;
    ziel.rpcDeserialize(o2_zevav::MAuswertungAntwort());
    EXPECT_TRUE(ziel.ergall.isEmpty());
    EXPECT_TRUE(ziel.name_vector.isEmpty());
    EXPECT_TRUE(ziel.value_vector.isEmpty());
    EXPECT_TRUE(ziel.combo_settings_vector.isEmpty());
    EXPECT_TRUE(ziel.fehlermeldungen.isEmpty());
    EXPECT_TRUE(ziel.sauswertungsname.isEmpty());
    EXPECT_TRUE(ziel.fsja.isEmpty());
    // The counters must fall together with the lists, since code that walks a list by its counter
    // would otherwise run past the end.
    for (int n : {ziel.erg_all, ziel.erg_col, ziel.var_col, ziel.num_of_colums, ziel.num_of_rows, ziel.num_of_variation,
                  ziel.num_of_settings, ziel.aktuelle_auswertung, ziel.auswertejahr})
        EXPECT_EQ(n, 0);
    EXPECT_FALSE(ziel.bildesummen);
    EXPECT_TRUE(ziel.b_aw_seq);
}

TEST(BasisAuswertungenNachricht, ZaehlerNichtGroesserAlsListen)
{
    Auswertung quelle;
    fuelle(quelle);
    o2_zevav::MAuswertungAntwort antwort = antwort_aus(quelle);
    auto* b = antwort.mutable_anfrage()->mutable_basis();
    // Each count is cut to what its list holds: 50 results become 2, -3 becomes 0, 9 variations
    // become 2 and 1000 columns become 3.
    b->set_erg_all_anz(50);
    b->set_erg_col(-3);
    b->set_var_col(9);
    b->set_num_of_colums(1000);
    b->set_num_of_variation(7);
    b->set_num_of_settings(2);
    // The filter settings are spread over parallel lists, so the shortest one sets the count. Two
    // are announced, but with one tooltip left just one setting remains usable.
    b->mutable_tooltip_settings_vector()->RemoveLast();  // one list shorter
    Auswertung ziel;
    ziel.rpcDeserialize(antwort);
    EXPECT_EQ(ziel.erg_all, 2);
    EXPECT_EQ(ziel.erg_col, 0);
    EXPECT_EQ(ziel.var_col, 2);
    EXPECT_EQ(ziel.num_of_colums, 3);
    EXPECT_EQ(ziel.num_of_variation, 2);
    EXPECT_EQ(ziel.num_of_settings, 1);
    // Reads stay in range.
    EXPECT_EQ(ziel.gib_filtertipp(1), QStringLiteral("?sind"));
    // Index 1 is still valid here, as ergall has two entries, the second with number 9.
    EXPECT_EQ(ziel.gib_ergebnisnummer(1), 9u);
}

// The adapter works on the evaluation itself and takes its class number from aktuelle_auswertung,
// here 42.
TEST(BasisAuswertungenNachricht, AdapterFuerDenDienst)
{
    Auswertung a;
    fuelle(a);
    CServerAuswertungAdapter adapter(a);
    EXPECT_EQ(adapter.gib_auswertungs_klassen_id(), 42u);
    o2_zevav::MAuswertungAnfrage anfrage;
    anfrage.set_class_id(adapter.gib_auswertungs_klassen_id());
    adapter.rpcSerialize(anfrage);
    EXPECT_EQ(anfrage.basis().aktuelle_auswertung(), 42);

    o2_zevav::MAuswertungAntwort antwort;
    *antwort.mutable_anfrage() = anfrage;
    antwort.mutable_anfrage()->mutable_basis()->set_num_of_rows(99);
    // The number of rows differs from the evaluation's 12, so an answer wrongly taken would be
    // seen. The same message is then accepted once its class number is 42.
    antwort.mutable_anfrage()->set_class_id(43);  // another evaluation's answer
    adapter.rpcDeserialize(antwort);
    EXPECT_EQ(a.num_of_rows, 12);
    antwort.mutable_anfrage()->set_class_id(42);
    adapter.rpcDeserialize(antwort);
    EXPECT_EQ(a.num_of_rows, 99);
}

}  // namespace
