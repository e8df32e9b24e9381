// The fault-location list: its offer, one row per fault location with the
// location filter, equal fault numbers, the damage texts, durations and
// the supply-interruption delay, the force-majeure mode, a capture-mode
// error of one fault, the station names of customer version 2 (looked up
// and kept on the GUI thread, refused without the right), cancelling, the
// read right of a server session and the same rows on the server.
#include "tests/zevav/evaluations/auswertung_testdaten.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"
#include "tests/support/logmitschnitt.h"

#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertfortliste.h"
#include "zevav/evaluations/causwertfortliste_anbindung.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/stoeliste_anbindung.h"

#include "o2_zevav_auswertung.pb.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

class Fortliste : public auswertung_test::AuswertungTestdaten {
protected:
    Fortliste() : falte_anbindung(gib_fortliste_anbindung()), falte_stoeliste(gib_stoeliste_anbindung())
    {
        gib_stoeliste_anbindung().oeffne_stoerung = [this](CStoerung* st) { fgeoeffnet = st; };
    }
    ~Fortliste() override
    {
        gib_fortliste_anbindung() = falte_anbindung;
        gib_stoeliste_anbindung() = falte_stoeliste;
    }

    // The fault of the operator's 2016 network with its two locations.
    CStoerung& fall(const auswertung_test::SBetreiber& b, const char* nummer, int32_t id)
    {
        auto netz = lade_netz(b, 2016);
        netz->setze_iddatenbank(id);
        CStoerung& st = stoerung(*netz, b.anlass);
        st.setze_gg(netz);
        st.setze_o(CQString(nummer));
        st.setze_iddatenbank(id * 10);
        st.setze_ta(CZeitVDN(3, 3, 2016, 9, 30, 0, 0));
        return st;
    }
    static void waehle(CAuswertungen& a)
    {
        a.setze_jahr(2016);
        a.setze_auswerteevu(CQString("Alle"));
        a.setze_auswertespg(20);
        // Not only FNN-relevant faults.
        for (int i = 0; i < a.num_of_settings; ++i)
            if (a.gib_filterkennung(i) == 114) a.setze_filter_gewaehlt(i, false);
    }
    static void zeige(CAuswertungen& a, std::initializer_list<int> ids)
    {
        a.erg_typ = QVector<int>(ids);
        a.erg_col = a.erg_typ.size();
    }
    // Chooses the text of the setting with that id (on or off).
    static void setze_filter(CAuswertungen& a, unsigned id, unsigned label, bool an)
    {
        for (int i = 0; i < a.num_of_settings; ++i) {
            if (a.gib_filterkennung(i) != id) continue;
            a.waehle_filterwert(i, gib_einstellungs_text(label));
            a.setze_filter_gewaehlt(i, an);
        }
    }
    // The cells after the leading ones (voltage level, operator, network,
    // fault).
    static std::vector<QStringList> zellen(CAuswertungen& a)
    {
        std::vector<QStringList> z;
        for (const QStringList& zeile : orvesta::test::zeilen_als_text(a)) z.push_back(zeile.mid(a.var_col));
        return z;
    }

    SFortlisteAnbindung falte_anbindung;
    SStoelisteAnbindung falte_stoeliste;
    CStoerung* fgeoeffnet = nullptr;
};

TEST_F(Fortliste, AngebotUndRegistrierung)
{
    std::unique_ptr<CAuswertungen> aus_fabrik(erzeuge_auswertung(17));
    ASSERT_TRUE(dynamic_cast<CAuswertFortliste*>(aus_fabrik.get()));
    CAuswertFortliste a;
    EXPECT_EQ(a.erg_typ.mid(0, a.erg_col), QVector<int>{178});
    std::vector<unsigned> filter;
    for (int i = 0; i < a.num_of_settings; ++i) filter.push_back(a.gib_filterkennung(i));
    EXPECT_EQ(filter, (std::vector<unsigned>{114, 144, 148, 55, 51, 48, 47, 44, 45, 46}));
    zeige(a, {230, 178});
    EXPECT_EQ(a.gib_aktive_ueberschrift(0), QString("VU_Beg.-TA [h]"));
    EXPECT_EQ(a.gib_aktives_format(0), 4);
    EXPECT_EQ(a.gib_aktive_ueberschrift(2), QString("???"));
    EXPECT_EQ(a.gib_aktives_format(-1), 0);
    // Customer versions add their block.
    EXPECT_EQ(CAuswertFortliste::gib_angebotene_spalten(0).size(), 37u);
    EXPECT_EQ(CAuswertFortliste::gib_angebotene_spalten(2).size(), 37u + 13u);
}

// Three locations, the middle one no cable: with "Kabel" two rows, upar 0
// and 2; switched off, every location.
TEST_F(Fortliste, EineZeileJeFehlerortMitOrtsklasse)
{
    CStoerung& st = fall(auswertung_test::betreiber()[0], "F1", 1);
    st.gib_fehlerorte()[1]->setze_vdn_code("03C", true);
    st.gib_fehlerorte()[0]->setze_vdn_code("03C", true);
    st.neuer_fehlerort(true)->setze_vdn_code("03C", true);
    st.gib_fehlerorte()[1]->setze_vdn_code("001", true);
    ASSERT_TRUE(st.gib_fehlerorte()[0]->ist_kabel());
    ASSERT_FALSE(st.gib_fehlerorte()[1]->ist_kabel());

    CAuswertFortliste a;
    waehle(a);
    zeige(a, {258});
    ASSERT_TRUE(a.werte_aus(false));
    EXPECT_EQ(a.num_of_rows, 3);
    setze_filter(a, 55, 57, true);
    ASSERT_TRUE(a.werte_aus(false));
    ASSERT_EQ(a.num_of_rows, 2);
    std::vector<int32_t> positionen;
    for (const auto& [k, z] : a.ergv) positionen.push_back(k.upar);
    EXPECT_EQ(positionen, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(zellen(a), (std::vector<QStringList>{{"03C"}, {"03C"}}));
}

// Two faults of one network with one number: both keep their rows.
TEST_F(Fortliste, GleicheNummernUeberschreibenNicht)
{
    const auto& b = auswertung_test::betreiber()[0];
    auto netz = lade_netz(b, 2016);
    for (const char* bemerkung : {"erste", "zweite"}) {
        CStoerung& st = stoerung(*netz, b.anlass);
        st.setze_gg(netz);
        st.setze_o(CQString("GLEICH"));
        st.setze_bemerkung(CQString(bemerkung));
    }
    CAuswertFortliste a;
    waehle(a);
    zeige(a, {125});
    ASSERT_TRUE(a.werte_aus(false));
    EXPECT_EQ(a.num_of_rows, 4);
    QStringList bemerkungen;
    for (const QStringList& z : zellen(a)) bemerkungen << z.value(0);
    bemerkungen.sort();
    EXPECT_EQ(bemerkungen, (QStringList{"erste", "erste", "zweite", "zweite"}));
}

// Durations, damage flag and the damage list; an unset value is empty.
TEST_F(Fortliste, DauerUndSchaeden)
{
    CStoerung& st = fall(auswertung_test::betreiber()[0], "F1", 1);
    CVDNFehlerort* eins = st.gib_fehlerorte()[0];
    CVDNFehlerort* zwei = st.gib_fehlerorte()[1];
    eins->setze_ausdauer_direkt(1.5);
    eins->setze_schaden(2);
    // Entries 2 and 4 set: no bar before the first one.
    eins->setze_schadenart_direkt(2, 5);
    eins->setze_anzschaden_direkt(2, 3);
    eins->setze_schadenart_direkt(4, 7);
    eins->setze_anzschaden_direkt(4, 1);
    zwei->setze_ausdauer_direkt(99999999.0);
    zwei->setze_schaden(1);
    CAuswertFortliste a;
    waehle(a);
    zeige(a, {180, 257, 405, 181, 195});
    ASSERT_TRUE(a.werte_aus(false));
    const std::vector<QStringList> z = zellen(a);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].mid(0, 4), (QStringList{"1:30", "1.5", "90", "?"}));
    EXPECT_EQ(z[0].value(4), QString(eins->gib_schaden_text(2, false)) + " | " + eins->gib_schaden_text(4, false));
    EXPECT_FALSE(z[0].value(4).startsWith(QLatin1Char(' ')));
    EXPECT_EQ(z[1], (QStringList{"", "", "", "J", ""}));
}

// The supply interruption begins at 10:00: a fault of 9:30 gives 0.5 h,
// one of 10:30 -0.5 h; an invalid fault begin an empty cell.
TEST_F(Fortliste, VerzugDerVersorgungsunterbrechung)
{
    struct {
        CZeitVDN beginn;
        QString stunden;
    } const faelle[] = {{CZeitVDN(3, 3, 2016, 9, 30, 0, 0), "0.5"},
                        {CZeitVDN(3, 3, 2016, 10, 30, 0, 0), "-0.5"},
                        {CZeitVDN(), ""}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.stunden.toStdString());
        leere();
        fall(auswertung_test::betreiber()[0], "F1", 1).setze_ta(f.beginn);
        CAuswertFortliste a;
        waehle(a);
        zeige(a, {230});
        ASSERT_TRUE(a.werte_aus(false));
        ASSERT_EQ(a.num_of_rows, 2);
        EXPECT_EQ(zellen(a).front(), QStringList{f.stunden});
    }
}

// "ohne Höhere Gewalt" drops a force-majeure fault also while switched off.
TEST_F(Fortliste, HoehereGewaltAuchAusgeschaltet)
{
    CStoerung& hg = fall(auswertung_test::betreiber()[0], "HG", 1);
    hg.setze_hg(2);
    fall(auswertung_test::betreiber()[1], "OHNE", 2);
    ASSERT_TRUE(hg.ist_hoehere_gewalt());
    CAuswertFortliste a;
    waehle(a);
    ASSERT_TRUE(a.werte_aus(false));
    EXPECT_EQ(a.num_of_rows, 4);
    setze_filter(a, 51, 52, false);
    ASSERT_TRUE(a.werte_aus(false));
    ASSERT_EQ(a.num_of_rows, 2);
    for (const auto& [k, z] : a.ergv) EXPECT_EQ(k.spar, QString("OHNE"));
}

// A network whose capture mode is outside 0 to 4 fails its fault only; the
// run goes on and answers true.
TEST_F(Fortliste, FehlerhafterErfassungsmodusNurFuerDieseStoerung)
{
    CStoerung& kaputt = fall(auswertung_test::betreiber()[0], "KAPUTT", 1);
    std::dynamic_pointer_cast<CGGDatensatz>(kaputt.gib_gg())->setze_schema(7);
    fall(auswertung_test::betreiber()[1], "GUT", 2);
    CAuswertFortliste a;
    waehle(a);
    zeige(a, {86, 258});
    orvesta::test::CLogMitschnitt log;
    ASSERT_TRUE(a.werte_aus(false));
    ASSERT_EQ(a.num_of_rows, 2);
    for (const auto& [k, z] : a.ergv) EXPECT_EQ(k.spar, QString("GUT"));
    // Logged with the fault's key.
    const QString zeile = log.zeilen.filter(QStringLiteral("Fehlerhafter EModus")).join(QLatin1Char('\n'));
    EXPECT_TRUE(zeile.contains(QString(kaputt.gib_schluessel_text()))) << log.zeilen.join('\n').toStdString();
}

// An empty result says why.
TEST_F(Fortliste, LeeresErgebnisWirdBegruendet)
{
    struct {
        bool mit_fall;
        uint32_t jahr;
        const char* grund;
    } const faelle[] = {{false, 2016, "keine Störungen geladen"}, {true, 2015, "keine Störung passt"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.grund);
        leere();
        if (f.mit_fall) fall(auswertung_test::betreiber()[0], "F1", 1);
        CAuswertFortliste a;
        waehle(a);
        a.setze_jahr(f.jahr);
        orvesta::test::CLogMitschnitt log;
        ASSERT_TRUE(a.werte_aus(false));
        EXPECT_EQ(a.num_of_rows, 0);
        EXPECT_EQ(log.zeilen.filter(QStringLiteral("Ergebnis leer")).filter(QString::fromUtf8(f.grund)).size(), 1)
            << log.zeilen.join('\n').toStdString();
    }
}

// Customer version 2, medium voltage: an empty place text shows the
// station name of the customer table and keeps it in the location; the
// table is read on the GUI thread although the run is on a worker.
TEST_F(Fortliste, Kundenversion2StationsnameAufDerGuiSeite)
{
    setze_kundenversion(2);
    CStoerung& st = fall(auswertung_test::betreiber()[0], "MS1", 1);
    ASSERT_TRUE(st.ist_mittelspannung());
    st.gib_fehlerorte()[0]->setze_zwischenstat(CQString("ST1"));
    st.gib_fehlerorte()[1]->setze_zwischenstat(CQString("ST9"));
    st.gib_fehlerorte()[1]->setze_ort(CQString("schon da"));
    std::atomic<bool> auf_gui{true};
    gib_fortliste_anbindung().gib_stationsname = [&auf_gui](const CQString& netz, const CQString& station) {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) auf_gui = false;
        return netz == QLatin1String("0100-2016") && station == QLatin1String("ST1") ? CQString("Station Eins")
                                                                                    : CQString();
    };
    CAuswertFortliste a;
    waehle(a);
    zeige(a, {317});
    std::atomic<bool> fertig{false};
    bool ergebnis = false;
    std::thread arbeiter([&] {
        ergebnis = a.werte_aus(false);
        fertig = true;
    });
    while (!fertig) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    arbeiter.join();
    ASSERT_TRUE(ergebnis);
    EXPECT_TRUE(auf_gui);
    EXPECT_EQ(zellen(a), (std::vector<QStringList>{{"Station Eins"}, {"schon da"}}));
    EXPECT_EQ(st.gib_fehlerorte()[0]->gib_ort(), QString("Station Eins"));
    EXPECT_EQ(st.gib_fehlerorte()[1]->gib_ort(), QString("schon da"));
}

// Without the write right, or while the fault is being edited, the name is
// shown but the location stays as it was.
TEST_F(Fortliste, Kundenversion2OhneRechtNichtsGeaendert)
{
    setze_kundenversion(2);
    gib_fortliste_anbindung().gib_stationsname = [](const CQString&, const CQString&) {
        return CQString("Station Eins");
    };
    for (const bool in_bearbeitung : {false, true}) {
        SCOPED_TRACE(in_bearbeitung);
        leere();
        CStoerung& st = fall(auswertung_test::betreiber()[0], "MS1", 1);
        st.gib_fehlerorte()[0]->setze_zwischenstat(CQString("ST1"));
        if (in_bearbeitung)
            st.setze_schreibschutz(false);
        else
            st.setze_schreibrechte(false);
        CAuswertFortliste a;
        waehle(a);
        zeige(a, {317});
        ASSERT_TRUE(a.werte_aus(false));
        EXPECT_EQ(zellen(a).front(), QStringList{"Station Eins"});
        EXPECT_EQ(st.gib_fehlerorte()[0]->gib_ort(), QString());
    }
}

// Customer version 24: the current cable data of the GIS id beside the
// recorded ones; "Kabeltausch" says whether they differ.
TEST_F(Fortliste, Kundenversion24Kabeldaten)
{
    setze_kundenversion(24);
    gib_fortliste_anbindung().gib_kabeldaten = [](unsigned fid) {
        return fid == 17 ? QPair<int, CQString>(1990, CQString("NA2XS")) : QPair<int, CQString>(2001, CQString("X"));
    };
    struct {
        int32_t fid;
        QStringList soll;
    } const faelle[] = {{17, {"NA2XS", "1990", "Nein"}}, {18, {"X", "2001", "Ja"}}, {0, {"", "", ""}}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fid);
        leere();
        CStoerung& st = fall(auswertung_test::betreiber()[0], "K1", 1);
        CVDNFehlerort* fe = st.gib_fehlerorte()[0];
        ASSERT_TRUE(fe->ist_kabel());
        fe->setze_int4(f.fid);
        fe->setze_int3(1990);
        fe->setze_strasse(CQString("NA2XS"));
        CAuswertFortliste a;
        waehle(a);
        zeige(a, {1001, 1002, 1003});
        ASSERT_TRUE(a.werte_aus(false));
        EXPECT_EQ(zellen(a).front(), f.soll);
    }
}

TEST_F(Fortliste, MaskeUndAbbruch)
{
    fall(auswertung_test::betreiber()[0], "F1", 1);
    CStoerung& zweite = fall(auswertung_test::betreiber()[1], "F2", 2);
    CAuswertFortliste a;
    waehle(a);
    ASSERT_TRUE(a.werte_aus(false));
    const std::vector<QStringList> zeilen = orvesta::test::zeilen_als_text(a);
    int zeile = -1;
    for (size_t i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].contains(QStringLiteral("F2"))) zeile = static_cast<int>(i);
    ASSERT_GE(zeile, 0);
    a.zeige_maske(zeile);
    EXPECT_EQ(fgeoeffnet, &zweite);

    a.fabbruch = true;
    EXPECT_FALSE(a.werte_aus(false));
    EXPECT_EQ(a.num_of_rows, 0);
}

// Desktop and server give the same rows; a session sees only the networks
// it may read; a message of another kind is refused.
TEST_F(Fortliste, LokalGleichServerUndLeserecht)
{
    fall(auswertung_test::betreiber()[0], "F1", 1).setze_bemerkung(CQString("eins"));
    fall(auswertung_test::betreiber()[1], "F2", 2).setze_bemerkung(CQString("zwei"));
    const auto erzeuge = [] {
        auto a = std::make_unique<CAuswertFortliste>();
        waehle(*a);
        zeige(*a, {84, 125, 258, 180});
        return std::unique_ptr<CAuswertungen>(a.release());
    };
    const orvesta::test::SLokalUndServer r = orvesta::test::rechne_lokal_und_am_server(erzeuge);
    ASSERT_EQ(r.lokal.size(), 4u);
    EXPECT_EQ(r.server, r.lokal);

    SAuswertungsSitzung nur_2;
    nur_2.darf_lesen = [](int32_t id) { return id == 2; };
    const orvesta::test::SLokalUndServer s = orvesta::test::rechne_lokal_und_am_server(erzeuge, nur_2);
    ASSERT_EQ(s.server.size(), 2u);
    for (const QStringList& z : s.server) EXPECT_EQ(z.value(5), QString("zwei"));

    CAuswertFortliste a;
    o2_zevav::MAuswertungAntwort fremd;
    fremd.mutable_anfrage()->mutable_stoeliste();
    a.rpcDeserialize(fremd);
    EXPECT_EQ(a.num_of_rows, 0);
}

}  // namespace
