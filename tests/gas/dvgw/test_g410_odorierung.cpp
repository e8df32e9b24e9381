// The yearly odorisation report: the checks before sending, the request
// body, and the send with its status file against the loopback server.
#include "tests/gas/dvgw/test_gasdvgw_lesen_hilfen.h"

#include "gas/dvgw/cgasdvgwkonvert.h"
#include "gas/dvgw/g410_odorierung.h"
#include "gas/dvgw/gasdvgw_antwort.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierung.h"
#include "gas/model/gas_bezeichner.h"
#include "tests/evaluations/transfer/https_testserver.h"
#include "tests/evaluations/transfer/transfer_testhilfen.h"
#include "tests/gas/model/gas_testzugriff.h"

#include "evaluations/transfer/cdvgwsoap.h"
#include "evaluations/transfer/qtsoap.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDate>

using namespace orvesta::test;

namespace {

// Records made in the collection for one test, removed afterwards.
class COdorierungsDaten {
public:
    // Each record leaves the collection before it is deleted, so the collection never holds a
    // dangling pointer. The members, among them the table descriptions, are destroyed only after
    // this body has run.
    ~COdorierungsDaten()
    {
        for (COdorierung* o : fneu) {
            COdorierungen::entferne(o);
            delete o;
        }
    }
    // The returned reference stays valid until the helper is destroyed, since the vector stores
    // pointers and may grow freely. With ha = 0 the number of house connections isn't set at all.
    COdorierung& neu(const char* teilnetz, int jahr = 2017, const char* evu = "4711", int ha = 0)
    {
        COdorierung* o = COdorierungen::neueOdorierung(CGasSchluessel(99, CQString(evu), CQString(teilnetz), jahr));
        if (ha) o->setze_uint(e_gno_i_anzahl_ha, ha);
        fneu.push_back(o);
        return *o;
    }
    // Holds only the records made through this helper, whatever else the collection contains.
    COdorierungListe liste() const { return COdorierungListe(fneu.begin(), fneu.end()); }

private:
    // The table descriptions: records keep their values.
    CGasTestZugriff fzugriff;
    std::vector<COdorierung*> fneu;
};

CZeitVDN tag(int j, int m, int t)
{
    CZeitVDN z;
    z.setze_qdatetime(QDateTime(QDate(j, m, t), QTime(0, 0)));
    return z;
}

// Cuts the message down to the part from "<odor>" to the last "</mittel>", whose 9 characters are
// added to the end position. If either tag is missing, the whole message is returned, so a failed
// comparison shows what was built.
QString koerper(const QtSoapMessage& m)
{
    // The type attributes are a program-wide switch. It is turned off only while the text is made
    // and then set to true, not to its earlier value.
    QtSoapType::setXsiTypeAktiv(false);
    const QString xml = m.toXmlString();
    QtSoapType::setXsiTypeAktiv(true);
    const int von = xml.indexOf(QStringLiteral("<odor>"));
    const int bis = xml.lastIndexOf(QStringLiteral("</mittel>"));
    return von < 0 || bis < 0 ? xml : xml.mid(von, bis + 9 - von);
}

}  // namespace

// One message per offending record: "7a" fails despite its leading digit, and "8" gives no
// message.
TEST(G410Odorierung, ChecksNameEachNonNumericNetworkAndAnEmptySelection)
{
    COdorierungsDaten daten;
    daten.neu("7a");
    daten.neu("8");
    daten.neu("x");
    EXPECT_EQ(pruefe_odorierungen(daten.liste(), CQString("4711"), CQString("2017")),
              (QStringList{QStringLiteral("4711 2017: Die Oderierungs-Teilnetznummer (7a) ist nicht numerisch!"),
                           QStringLiteral("4711 2017: Die Oderierungs-Teilnetznummer (x) ist nicht numerisch!")}));
    // With no records to take them from, operator and year in the text can come only from the
    // arguments.
    EXPECT_EQ(pruefe_odorierungen({}, CQString("4711"), CQString("2017")),
              QStringList{QStringLiteral("Für '4711' sind im Jahr 2017 keine Oderierungs-Netzbereiche definiert.")});
}

// Compares the whole body, so element order, number format and empty elements are all fixed. No
// fault is loaded here, and therefore the items end without odour counters.
TEST(G410Odorierung, GoldenRequestBody)
{
    COdorierungsDaten daten;
    // The network number is sent as a number: "007" becomes 7 in both lists. The total of 150 is
    // 120 from this network plus 30 from network 8.
    COdorierung& a = daten.neu("007", 2017, "4711", 120);
    a.setze_bool(e_gno_b_tetrahyd, true);
    a.setze_bool(e_gno_b_scent_e, true);
    // Only the start of the period is set. The end is still sent, as an empty ODOR_TNM_AO_ZR_B.
    a.setze_zeit(e_gno_v_scent_e_v, tag(2017, 1, 1));
    a.setze_double(e_gno_d_scent_e_min1, 12.5);
    // The "dos2" value comes out as ODOR_TNM_OMKM_2_AVG, and as "0.1" without rounding digits; the
    // 20 set below is written without decimals.
    a.setze_double(e_gno_d_scent_e_dos2, 0.1);
    a.setze_uint(e_gno_i_scent_e_aeigenm, 3);
    a.setze_double(e_gno_d_tetrahyd_max2, 20);
    daten.neu("8", 2017, "4711", 30);  // no odorant: listed, no "mittel" item
    QtSoapMessage m;
    baue_odorierung_anfrage(m, QStringLiteral("urn:dvgw:g410"), daten.liste(), CQString("2017"), CQString("C-1"));
    // The operation name is expected in exactly this spelling, which the server replies further
    // down also use.
    EXPECT_EQ(m.method().name(), QStringLiteral("MeldeOdorieriung"));
    EXPECT_EQ(m.method().uri(), QStringLiteral("urn:dvgw:g410"));
    EXPECT_EQ(koerper(m).toStdString(),
              QStringLiteral(
                  "<odor><ODOR_CORPID>C-1</ODOR_CORPID><ODOR_JAHR>2017</ODOR_JAHR>"
                  "<ODOR_ANZ_HA_GESAMT>150</ODOR_ANZ_HA_GESAMT><ODOR_ANZ_TEILNETZE>2</ODOR_ANZ_TEILNETZE></odor>"
                  "<teilnetze><item><ODOR_TN_NR>7</ODOR_TN_NR><ODOR_TN_ANZ_HA>120</ODOR_TN_ANZ_HA></item>"
                  "<item><ODOR_TN_NR>8</ODOR_TN_NR><ODOR_TN_ANZ_HA>30</ODOR_TN_ANZ_HA></item></teilnetze>"
                  "<mittel><item><ODOR_TNM_NR>7</ODOR_TNM_NR><ODOR_TNM_MITTEL>SCENT_E</ODOR_TNM_MITTEL>"
                  "<ODOR_TNM_AO_ZR_V>2017-01-01</ODOR_TNM_AO_ZR_V><ODOR_TNM_AO_ZR_B></ODOR_TNM_AO_ZR_B>"
                  "<ODOR_TNM_OMKM_1_MIN>12.5</ODOR_TNM_OMKM_1_MIN><ODOR_TNM_OMKM_1_MIT>0</ODOR_TNM_OMKM_1_MIT>"
                  "<ODOR_TNM_OMKM_1_MAX>0</ODOR_TNM_OMKM_1_MAX><ODOR_TNM_OMKM_2_MIN>0</ODOR_TNM_OMKM_2_MIN>"
                  "<ODOR_TNM_OMKM_2_MIT>0</ODOR_TNM_OMKM_2_MIT><ODOR_TNM_OMKM_2_MAX>0</ODOR_TNM_OMKM_2_MAX>"
                  "<ODOR_TNM_OMKM_1_AVG>0</ODOR_TNM_OMKM_1_AVG><ODOR_TNM_OMKM_2_AVG>0.1</ODOR_TNM_OMKM_2_AVG>"
                  "<ODOR_TNM_OMKM_PKTE>0</ODOR_TNM_OMKM_PKTE><ODOR_TNM_OMKM_PRO_PKT>0</ODOR_TNM_OMKM_PRO_PKT>"
                  "<ODOR_TNM_OMKM_PRO_PKT_DL>0</ODOR_TNM_OMKM_PRO_PKT_DL>"
                  "<ODOR_TNM_OMKM_PRO_PKT_EIGEN>3</ODOR_TNM_OMKM_PRO_PKT_EIGEN></item>"
                  "<item><ODOR_TNM_NR>7</ODOR_TNM_NR><ODOR_TNM_MITTEL>TETRAHY_THT</ODOR_TNM_MITTEL>"
                  "<ODOR_TNM_AO_ZR_V></ODOR_TNM_AO_ZR_V><ODOR_TNM_AO_ZR_B></ODOR_TNM_AO_ZR_B>"
                  "<ODOR_TNM_OMKM_1_MIN>0</ODOR_TNM_OMKM_1_MIN><ODOR_TNM_OMKM_1_MIT>0</ODOR_TNM_OMKM_1_MIT>"
                  "<ODOR_TNM_OMKM_1_MAX>0</ODOR_TNM_OMKM_1_MAX><ODOR_TNM_OMKM_2_MIN>0</ODOR_TNM_OMKM_2_MIN>"
                  "<ODOR_TNM_OMKM_2_MIT>0</ODOR_TNM_OMKM_2_MIT><ODOR_TNM_OMKM_2_MAX>20</ODOR_TNM_OMKM_2_MAX>"
                  "<ODOR_TNM_OMKM_1_AVG>0</ODOR_TNM_OMKM_1_AVG><ODOR_TNM_OMKM_2_AVG>0</ODOR_TNM_OMKM_2_AVG>"
                  "<ODOR_TNM_OMKM_PKTE>0</ODOR_TNM_OMKM_PKTE><ODOR_TNM_OMKM_PRO_PKT>0</ODOR_TNM_OMKM_PRO_PKT>"
                  "<ODOR_TNM_OMKM_PRO_PKT_DL>0</ODOR_TNM_OMKM_PRO_PKT_DL>"
                  "<ODOR_TNM_OMKM_PRO_PKT_EIGEN>0</ODOR_TNM_OMKM_PRO_PKT_EIGEN></item></mittel>")
                  .toStdString());
}

// The year decides the layout of an item: for 2016 it closes directly after ODOR_TNM_OMKM_2_MAX,
// while the 2017 body continues with averages and measuring points.
TEST(G410Odorierung, Before2017TheItemsEndWithTheMeasurementsAndEmptyMittelIsSent)
{
    COdorierungsDaten daten;
    daten.neu("1", 2016).setze_bool(e_gno_b_gasodor, true);
    QtSoapMessage m;
    baue_odorierung_anfrage(m, QString(), daten.liste(), CQString("2016"), CQString("C"));
    const QString k = koerper(m);
    EXPECT_TRUE(k.contains(QStringLiteral("<ODOR_TNM_MITTEL>GASODOR_S_FREE</ODOR_TNM_MITTEL>")));
    EXPECT_TRUE(k.contains(QStringLiteral("<ODOR_TNM_OMKM_2_MAX>0</ODOR_TNM_OMKM_2_MAX></item>"))) << k.toStdString();
    EXPECT_FALSE(k.contains(QStringLiteral("_AVG")));

    // A network without any odorant flag gives no item, but the "mittel" element itself must still
    // be in the message.
    COdorierungsDaten ohne;
    ohne.neu("2", 2018);
    QtSoapMessage leer;
    baue_odorierung_anfrage(leer, QString(), ohne.liste(), CQString("2018"), CQString("C"));
    // Written out here instead of through koerper(), which looks for a closing "</mittel>" that an
    // empty element may not have. Both XML spellings of an empty element are accepted.
    QtSoapType::setXsiTypeAktiv(false);
    const QString xml = leer.toXmlString();
    QtSoapType::setXsiTypeAktiv(true);
    EXPECT_TRUE(xml.contains(QStringLiteral("<mittel/>")) || xml.contains(QStringLiteral("<mittel></mittel>")))
        << xml.toStdString();
}

namespace {

const QByteArray kAngenommen =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<ns:MeldeOdorieriungResponse xmlns:ns=\"urn:dvgw:g410\"><return><accepted>true</accepted></return>"
    "</ns:MeldeOdorieriungResponse></soap:Body></soap:Envelope>";
// The refusal also arrives with HTTP 200; only the accepted element and the error code tell it
// from success.
const QByteArray kAbgelehnt =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<ns:MeldeOdorieriungResponse xmlns:ns=\"urn:dvgw:g410\"><return><accepted>false</accepted>"
    "<errorCode>E7</errorCode></return></ns:MeldeOdorieriungResponse></soap:Body></soap:Envelope>";

// One row of the send test. A send can be accepted only if it went out, so angenommen implies
// gesendet.
struct SSendeFall {
    const char* name;
    const char* teilnetz;  // null: no record
    // The rows that must not send still carry the accepting reply: a request made by mistake would
    // succeed and set the date, and the test would notice.
    QByteArray rumpf;
    bool gesendet;      // a request went out
    bool angenommen;
};

class G410OdorierungSenden : public ::testing::TestWithParam<SSendeFall> {
protected:
    void SetUp() override
    {
        // Old dates are in place before the dialog reads the file, so clearing them can be
        // observed.
        fportal.ordner().schreibe(QStringLiteral("DVGW_2017_4711_status.conf"),
                                  "DVGWDatum_Odorierung;alt\nDVGWDatum_Status;alt\n");
    }
    CDvgwPortal fportal;
};

}  // namespace

// Covers both ways to fail: the checks stop the send with a message box, or the portal refuses it.
// In both, the old date must disappear and no new one may be set.
TEST_P(G410OdorierungSenden, TheDateIsSetOnlyAfterAnAcceptedSend)
{
    const SSendeFall& f = GetParam();
    COdorierungsDaten daten;
    if (f.teilnetz) daten.neu(f.teilnetz, 2017, "4711", 10).setze_bool(e_gno_b_spotl_z, true);
    // The handler keeps a reference to the test parameter, which lives as long as the test.
    fportal.starte([&](const SHttpAnfrage&) { return http_antwort(200, "OK", f.rumpf); });
    CGasDVGWKonvert d(nullptr, CQString("CDVGWKonvert"), false, Qt::WindowFlags());
    CDvgwPortal::melde_an("2017");
    dvgw_firmen_id = CQString("C-9");
    d.lese_dvgw_status();
    // Makes sure the old date was really loaded. Otherwise an empty field after a refused send
    // would prove nothing.
    ASSERT_EQ(d.fdatum_odorierung, QStringLiteral("alt"));
    // A reference, not a copy: it is taken before the send and read afterwards, when it shows the
    // refusals recorded meanwhile.
    const QStringList& abgelehnt = fportal.abgelehnt();
    QStringList texte;
    // Must stand before the slot is called, as the boxes open during that call.
    CFensterFaenger<QMessageBox> boxen([&](QMessageBox& box) { texte << box.text(); });
    d.SendeOdorieriung_slot();
    EXPECT_EQ(fportal.server().anzahl_anfragen(), f.gesendet ? 1 : 0) << f.name;
    if (f.gesendet) {
        const QByteArray rumpf = fportal.server().anfragen().first().rumpf;
        EXPECT_TRUE(rumpf.contains("MeldeOdorieriung")) << rumpf.constData();
        EXPECT_TRUE(rumpf.contains("<ODOR_CORPID>C-9</ODOR_CORPID>")) << rumpf.constData();
        EXPECT_TRUE(rumpf.contains("<ODOR_TNM_MITTEL>SPOT_Z</ODOR_TNM_MITTEL>")) << rumpf.constData();
        EXPECT_FALSE(rumpf.contains("xsi:type")) << rumpf.constData();
        EXPECT_TRUE(texte.isEmpty());
    } else {
        ASSERT_EQ(texte.size(), 1);
        // The two unsent cases are told apart by their text: a network number that isn't numeric,
        // or no record for operator and year.
        EXPECT_TRUE(texte[0].contains(f.teilnetz ? QStringLiteral("(7a)") : QStringLiteral("keine Oderierungs")));
    }
    EXPECT_EQ(!d.fdatum_odorierung.isEmpty(), f.angenommen) << f.name;
    // The status date is emptied in all four cases, even when the report was accepted.
    EXPECT_TRUE(d.fdatum_status.isEmpty());
    EXPECT_EQ(abgelehnt.size(), f.gesendet && !f.angenommen ? 1 : 0);
    if (!abgelehnt.isEmpty()) EXPECT_EQ(abgelehnt[0], QStringLiteral("Sende Geruchsmeldestatistik"));
    const QByteArray datei = fportal.ordner().lies(QStringLiteral("DVGW_2017_4711_status.conf"));
    // The file follows the field: the date line is empty exactly when the report wasn't accepted.
    EXPECT_EQ(datei.contains("DVGWDatum_Odorierung;\n"), !f.angenommen) << datei.constData();
    EXPECT_TRUE(datei.contains("DVGWDatum_Status;\n")) << datei.constData();
}

INSTANTIATE_TEST_SUITE_P(Faelle, G410OdorierungSenden,
                         ::testing::Values(SSendeFall{"accepted", "3", kAngenommen, true, true},
                                           SSendeFall{"refused", "3", kAbgelehnt, true, false},
                                           SSendeFall{"not numeric", "7a", kAngenommen, false, false},
                                           SSendeFall{"no record", nullptr, kAngenommen, false, false}));

// Both networks use the same odorant over the same period, and only network 5 has a fault. The
// counters therefore depend on the fault, not on the odorant or its dates.
TEST(G410Odorierung, OdourCountersComeOnlyWithFaultsInTheOdorantsPeriod)
{
    COdorierungsDaten daten;
    for (const char* teilnetz : {"5", "6"}) {
        COdorierung& o = daten.neu(teilnetz, 2017);
        o.setze_bool(e_gno_b_tetrahyd, true);
        o.setze_zeit(e_gno_v_tetrahyd_v, tag(2017, 1, 1));
        o.setze_zeit(e_gno_v_tetrahyd_b, tag(2017, 12, 31));
    }
    // A fault of partial network 5 inside the period, but no odour report.
    auto* s = new CGasStoerung(CGasSchluessel(2, CQString("4711"), CQString("N1"), 2017));
    s->setze_string(e_gs_s_teilnetz_nr, CQString("5"));
    // 1 June lies between 1 January and 31 December 2017, the period set for the odorant. As the
    // fault is no odour report, the counters appear but all stay 0.
    s->setze_zeit(e_gs_v_ta, tag(2017, 6, 1));
    CGasStoerung::fuege_geladene_stoerung_hinzu(s);
    QtSoapMessage m;
    baue_odorierung_anfrage(m, QString(), daten.liste(), CQString("2017"), CQString("C"));
    // Taken out of the shared list before it is deleted, and before the assertions, so that a
    // failing ASSERT can't leave the fault behind for later tests.
    CGasStoerung::entferne_geladene_stoerung(s);
    delete s;
    const QString k = koerper(m);
    // Splits the body at the item of network 6. ODOR_TNM_NR occurs only in the "mittel" items; the
    // network list uses ODOR_TN_NR and can't match by mistake.
    const int zweites = k.indexOf(QStringLiteral("<ODOR_TNM_NR>6</ODOR_TNM_NR>"));
    ASSERT_GT(zweites, 0) << k.toStdString();
    const QString erstes_item = k.left(zweites);
    EXPECT_TRUE(erstes_item.contains(QStringLiteral(
        "<ODOR_TNM_GM_GESAMT>0</ODOR_TNM_GM_GESAMT><ODOR_TNM_GM_N_BEST>0</ODOR_TNM_GM_N_BEST>"
        "<ODOR_TNM_GM_BEST>0</ODOR_TNM_GM_BEST><ODOR_TNM_GM_BEST_INNEN>0</ODOR_TNM_GM_BEST_INNEN>"
        "<ODOR_TNM_GM_BEST_AUSSEN>0</ODOR_TNM_GM_BEST_AUSSEN><ODOR_TNM_GM_BEST_G600>0</ODOR_TNM_GM_BEST_G600>"
        "<ODOR_TNM_GM_BEST_VLEIT>0</ODOR_TNM_GM_BEST_VLEIT></item>")))
        << erstes_item.toStdString();
    EXPECT_FALSE(k.mid(zweites).contains(QStringLiteral("ODOR_TNM_GM_"))) << "no fault of partial network 6";
}
