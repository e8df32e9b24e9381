// The job-order list: its offer, the rows of a worked example with the
// status filter, cells by column type, equal fault numbers, a network with
// a bad capture mode, the row action, cancelling, desktop and server
// alike, the read right of a server session.
#include "zevav/evaluations/causwertauftragliste.h"

#include "datensatzliste_testhilfe.h"
#include "lokal_server_testhilfe.h"

#include "foundation/gui/covmisc.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertauftragliste_anbindung.h"
#include "foundation/db/cdbdaten.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

using datensatzliste_test::DatensatzlisteTest;
using stoe_test::neue_auswertung;
using stoe_test::setze_einstellung;

constexpr int STATUS = 500 + 825;
constexpr int ANUM = 500 + 804;

class Auftragliste : public DatensatzlisteTest {
protected:
    // A fault of the network with one job order per status (804 left unset).
    CStoerung& fall(const std::shared_ptr<CGGDatensatz>& n, const char* nummer, std::initializer_list<int> status)
    {
        CStoerung& st = fehler(n, {});
        st.setze_o(CQString(nummer));
        for (int s : status) {
            CAuftrag* a = st.neuer_auftrag();
            a->gib_daten().setze_int(CAuftrag::SPALTE_STATUS, s);
            a->gib_daten().setze_int(CAuftrag::SPALTE_NUMMER, 99999999);
        }
        return st;
    }
    static std::unique_ptr<CAuswertAuftragliste> liste(std::initializer_list<int> spalten = {STATUS})
    {
        return neue_auswertung<CAuswertAuftragliste>(spalten);
    }
    // The status cell (last cell) of every row.
    static QStringList statusspalte(CAuswertungen& a)
    {
        QStringList s;
        for (const QStringList& z : zeilen(a)) s << z.value(z.size() - 1);
        return s;
    }
};

TEST_F(Auftragliste, AngebotUndEinstellungen)
{
    std::unique_ptr<CAuswertungen> erzeugt(erzeuge_auswertung(34));
    ASSERT_NE(dynamic_cast<CAuswertAuftragliste*>(erzeugt.get()), nullptr);
    CAuswertAuftragliste a;
    EXPECT_EQ(a.erg_all, 49);
    EXPECT_EQ(a.erg_typ, (QVector<int>{313, 173, 172, 286, 171, STATUS}));
    std::vector<unsigned> filter;
    for (int i = 0; i < a.num_of_settings; ++i) filter.push_back(a.gib_filterkennung(i));
    EXPECT_EQ(filter, (std::vector<unsigned>{130, 48, 47, 44, 45, 46}));
    std::vector<unsigned> varianten;
    for (int i = 0; i < a.num_of_variation; ++i) varianten.push_back(a.gib_variationskennung(i));
    EXPECT_EQ(varianten, (std::vector<unsigned>{2, 26, 1, 3}));
    EXPECT_FALSE(a.ist_summierbar(0));
    EXPECT_TRUE(a.mit_maske());

    // Headings and formats of job-order columns follow the description.
    a.erg_typ = {500 + 815, 500 + 817, 500 + 818, STATUS, 84, 500 + 846};
    a.erg_col = a.erg_typ.size();
    EXPECT_EQ(a.gib_aktive_ueberschrift(3), QString("Status"));
    EXPECT_EQ(a.gib_aktive_ueberschrift(5), QString("?gui?"));
    EXPECT_EQ(a.gib_aktive_ueberschrift(6), QString("???"));
    EXPECT_EQ(a.gib_aktives_format(0), 1);
    EXPECT_EQ(a.gib_aktives_format(1), -2);
    EXPECT_EQ(a.gib_aktives_format(2), -2);
    EXPECT_EQ(a.gib_aktives_format(3), -1);
    EXPECT_EQ(a.gib_aktives_format(4), 0);
    EXPECT_EQ(a.gib_aktives_format(9), 0);
}

// Each choice is labelled with the status it selects; 5 is never chosen.
TEST_F(Auftragliste, StatuswahlWaehltDenGenanntenStatus)
{
    auto n = netz("1", 10, 0);
    fall(n, "F1", {1, 5, 6, 8, 3});
    struct SFall {
        unsigned wahl;
        int status;
        QString positionen;
    };
    const SFall faelle[] = {{131, 1, "0"}, {133, 3, "4"}, {135, 6, "2"}, {136, 7, ""}, {137, 8, "3"}};
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.wahl);
        EXPECT_EQ(CAuswertAuftragliste::gib_status_der_wahl(f.wahl), f.status);
        auto a = liste();
        const CQString label = CAuswertAuftragliste::gib_statuslabel(f.wahl);
        const CInfoBasis* katalog = finde_infobasis(CQString("Auftragsstatus"));
        const CQString code = CQString(QString::number(f.status));
        const CQString text = katalog && katalog->existiert_code(code, false) ? katalog->gib_kurztext(code) : code;
        EXPECT_EQ(label, text.isEmpty() ? code : text);
        setze_einstellung(*a, 130, true, label);
        ASSERT_TRUE(a->werte_aus(false));
        QStringList positionen;
        for (const auto& [k, zellen] : a->ergv) positionen << QString::number(k.upar);
        EXPECT_EQ(positionen.join(","), f.positionen);
    }
    // Switched on with its own label, or off: every job order.
    for (bool an : {true, false}) {
        auto a = liste();
        setze_einstellung(*a, 130, an, CAuswertAuftragliste::gib_statuslabel(130));
        ASSERT_TRUE(a->werte_aus(false));
        EXPECT_EQ(a->num_of_rows, 5);
    }
}

TEST_F(Auftragliste, ZeilenEinesBeispiels)
{
    auto n = netz("1", 10, 0);
    CStoerung& st = fall(n, "F1", {2, 4});
    CAuftrag* a0 = st.gib_auftraege()[0];
    a0->gib_daten().setze_zeit(817, CZeitVDN(2, 3, 2023, 9, 30, 0, 0));
    a0->gib_daten().setze_zeit(818, CZeitVDN(2, 3, 2023, 9, 30, 0, 0));
    a0->gib_daten().setze_string(805, CQString("Huber"));
    st.setze_bemerkung(CQString("Kabel"));

    auto a = liste({84, 125, ANUM, 500 + 805, 500 + 817, 500 + 818});
    ASSERT_TRUE(a->werte_aus(false));
    // Key cells: voltage level, operator (all operators), network, fault.
    EXPECT_EQ(a->var_typ, (QVector<int>{3, 1, 5, 9}));
    ASSERT_EQ(a->num_of_rows, 2);
    ASSERT_TRUE(a->erste_zeile());
    ASSERT_EQ(a->value_vector.size(), 10);
    EXPECT_EQ(a->value_vector[1].toString(), QString("0100"));
    EXPECT_EQ(a->value_vector[2].toString(), QString("1"));
    EXPECT_EQ(a->value_vector[3].toString(), QString("F1"));
    EXPECT_EQ(a->value_vector[4].toInt(), st.gib_iddatenbank());
    EXPECT_EQ(a->value_vector[5].toString(), QString("Kabel"));
    // An unset number is empty, never 99999999.
    EXPECT_EQ(a->value_vector[6].toString(), QString());
    EXPECT_EQ(a->value_vector[7].toString(), QString("Huber"));
    EXPECT_EQ(a->value_vector[8].toDateTime(), QDateTime(QDate(2023, 3, 2), QTime(9, 30)));
    // Only VDN times carry a date-time; a date-time column stays text.
    EXPECT_EQ(a->value_vector[9].type(), QVariant::String);
    ASSERT_TRUE(a->naechste_zeile());
    EXPECT_TRUE(a->value_vector[8].toString().isEmpty());
    EXPECT_FALSE(a->naechste_zeile());
}

// Two faults of one network with one number keep a row each.
TEST_F(Auftragliste, GleicheStoerungsnummernUeberschreibenNicht)
{
    auto n = netz("1", 10, 0);
    fall(n, "7", {1});
    fall(n, "7", {2});
    fall(n, "10", {3});
    auto a = liste();
    ASSERT_TRUE(a->werte_aus(false));
    ASSERT_EQ(a->num_of_rows, 3);
    QStringList nummern;
    for (const QStringList& z : zeilen(*a)) nummern << z.value(3);
    // Numbers compare as texts: "10" before "7".
    EXPECT_EQ(nummern, (QStringList{"10", "7", "7"}));
}

// A network with an unknown capture mode fails its fault's cells: the
// fault is logged and left out, the run goes on.
TEST_F(Auftragliste, FehlerhafterErfassungsmodusBeendetDenLaufNicht)
{
    auto schlecht = netz("1", 10, 0);
    schlecht->setze_schema(9);
    auto gut = netz("2", 10, 0);
    fall(schlecht, "F1", {1});
    fall(gut, "F2", {1, 2});
    auto a = liste({86});
    ASSERT_TRUE(a->werte_aus(false));
    ASSERT_EQ(a->num_of_rows, 2);
    for (const QStringList& z : zeilen(*a)) {
        EXPECT_EQ(z.value(2), QString("2"));
        EXPECT_EQ(z.value(4), QString("B"));
    }
}

TEST_F(Auftragliste, ZeilenaktionOeffnetDieStoerung)
{
    for (unsigned version : {0u, 33u}) {
        SCOPED_TRACE(version);
        setze_kundenversion(version);
        auto n = netz(version == 0 ? "1" : "2", 10, 0);
        CStoerung& st = fall(n, "F1", {1});
        st.setze_kokrs_nr(CQString("K9"));
        auto a = liste();
        ASSERT_TRUE(a->werte_aus(false));
        ASSERT_EQ(a->num_of_rows, 1);
        fgeoeffnet = nullptr;
        a->zeige_maske(0);
        EXPECT_EQ(fgeoeffnet, &st);
        // The fault left memory: only the signal, nothing opened.
        gib_alle_stoerungen().clear();
        fgeoeffnet = nullptr;
        a->zeige_maske(0);
        EXPECT_EQ(fgeoeffnet, nullptr);
    }
    setze_kundenversion(0);
}

// The designation of the cost assignment: asked once per assignment and
// run, empty without an order text or without the module's service.
TEST_F(Auftragliste, BezeichnungDerKontierung)
{
    auto n = netz("1", 10, 0);
    for (const char* nummer : {"F1", "F2", "F3"}) {
        CStoerung& st = fall(n, nummer, {1});
        st.setze_kokrs_nr(CQString("K1"));
        st.setze_moart(CQString("PM01"));
        if (QString(nummer) != "F3") st.setze_motext(CQString("4711"));
    }
    int fragen = 0;
    gib_auftragliste_anbindung().gib_abrechnungsbeschreibung = [&](const CQString& k, const CQString& art,
                                                                   const CQString& text) {
        ++fragen;
        return CQString(k + "/" + art + "/" + text);
    };
    auto a = liste({286});
    ASSERT_TRUE(a->werte_aus(false));
    gib_auftragliste_anbindung() = SAuftraglisteAnbindung();
    QStringList zellen;
    for (const QStringList& z : zeilen(*a)) zellen << z.last();
    EXPECT_EQ(zellen, (QStringList{"K1/PM01/4711", "K1/PM01/4711", ""}));
    EXPECT_EQ(fragen, 1);
    auto ohne = liste({286});
    ASSERT_TRUE(ohne->werte_aus(false));
    for (const QStringList& z : zeilen(*ohne)) EXPECT_EQ(z.last(), QString());
}

// Cancelled at the second fault: false, the first fault's rows stay.
TEST_F(Auftragliste, AbbruchBehaeltDieZeilen)
{
    CAbbruch abbruch;
    auto n = netz("1", 10, 0);
    fall(n, "F1", {1, 2});
    fall(n, "F2", {1});
    auto a = liste();
    brich_bei_zweiter_stoerung_ab(abbruch, *a);
    EXPECT_FALSE(a->werte_aus(false));
    // The rows of the first fault stay.
    ASSERT_EQ(a->num_of_rows, 2);
    for (const auto& [k, zellen] : a->ergv) EXPECT_EQ(k.spar, QString("F1"));
    ohne_abbruch();
}

TEST_F(Auftragliste, LokalWieAmServerUndNurLesbareNetze)
{
    auto n1 = netz("1", 10, 0);
    n1->setze_iddatenbank(11);
    auto n2 = netz("2", 10, 0);
    n2->setze_iddatenbank(12);
    fall(n1, "F1", {1, 6});
    fall(n2, "F2", {8});
    const auto erzeuge = [] {
        return std::unique_ptr<CAuswertungen>(liste({84, STATUS, ANUM}).release());
    };
    const orvesta::test::SLokalUndServer r = orvesta::test::rechne_lokal_und_am_server(erzeuge);
    ASSERT_EQ(r.lokal.size(), 3u);
    EXPECT_EQ(r.lokal, r.server);

    SAuswertungsSitzung sitzung;
    sitzung.darf_lesen = [](int32_t netz) { return netz != 12; };
    const orvesta::test::SLokalUndServer nur = orvesta::test::rechne_lokal_und_am_server(erzeuge, sitzung);
    ASSERT_EQ(nur.server.size(), 2u);
    for (const QStringList& z : nur.server) EXPECT_EQ(z.value(2), QString("1"));
}

}  // namespace
