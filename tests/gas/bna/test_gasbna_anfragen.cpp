// The request bodies of the DVGW route: argument order, types and values of
// each transaction, the packet split and the additional data.
#include "gas/bna/gasbna_anfragen.h"

#include "gas/bna/cgasbnanetz.h"
#include "gas/bna/cgasbnazusatz.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "gas/model/registrierung_gas.h"

#include <QDomDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every body builder in these tests gets this namespace as its first argument.
// BeginnTransaktionUndPaketzahl checks that it ends up on the method element, while the arguments
// below that element have none.
const CQString kNs("urn:dvgw:vugas");

// The method element of a body.
QDomElement methode(const QtSoapMessage& m)
{
    QDomDocument dok;
    dok.setContent(m.toXmlString(), true);
    return dok.documentElement().firstChildElement().firstChildElement();
}

// "name=type:value" of each child, in order.
QStringList kinder(const QDomElement& e)
{
    QStringList liste;
    for (QDomElement k = e.firstChildElement(); !k.isNull(); k = k.nextSiblingElement()) {
        const QString typ = k.attributeNS(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                                          QStringLiteral("type"));
        if (k.firstChildElement().isNull())
            liste << k.tagName() + QLatin1Char('=') + typ.mid(4) + QLatin1Char(':') + k.text();
        else
            liste << k.tagName() + QStringLiteral("={}");
    }
    return liste;
}

// The defaults put an entry into customer group 2 with 30, 4 and 120 as duration, extent and
// customer minutes. The EIC, the begin and the _nb values stay as the constructor leaves them, and
// tests set them where they matter.
std::unique_ptr<CGasBNAUnterbrechung> eintrag(int nr, const char* kg = "2")
{
    auto u = std::make_unique<CGasBNAUnterbrechung>();
    u->flfd_nr = nr;
    u->fkundengruppe = CQString(kg);
    u->fanlass = CQString("S01");
    u->fdauer = 30;
    u->fausmass = 4;
    u->fkundenminuten = 120;
    u->fart = CQString("Letztverbraucher");
    return u;
}

// Numbers run from 1 without gaps, so the first and last LfdNr of a packet show directly which
// slice of the list it holds. The count is a separate field and has to be kept equal to the length
// of the list by hand.
void fuelle(CGasBNANetz& netz, int anzahl)
{
    for (int i = 1; i <= anzahl; ++i) netz.funterbrechungen.push_back(eintrag(i));
    netz.fanzahl_unterbrechungen = anzahl;
}

// A missing udaten element gives a null element and the loop does not run, so an empty list stands
// for "no entries" and for "no udaten" alike.
QStringList lfd_nummern(const QtSoapMessage& m)
{
    QStringList nr;
    const QDomElement udaten = methode(m).firstChildElement(QStringLiteral("udaten"));
    for (QDomElement u = udaten.firstChildElement(); !u.isNull(); u = u.nextSiblingElement())
        nr << u.firstChildElement(QStringLiteral("LfdNr")).text();
    return nr;
}

TEST(GasBNAAnfragen, BeginnTransaktionUndPaketzahl)
{
    struct Fall {
        int anzahl;
        int pakete;
        const char* leer;
        const char* in_paket;
    };
    // The values lie around the packet size of 2000. The packet count is rounded up: 2000 gives 1,
    // 2001 gives 2, and 4500 gives 3 (2000 + 2000 + 500). The count in the packet is that of the
    // first one, the smaller of the total and 2000. Zero entries mean no packet and an empty
    // report.
    for (const Fall& f : {Fall{0, 0, "true", "0"}, Fall{1, 1, "false", "1"}, Fall{1999, 1, "false", "1999"},
                          Fall{2000, 1, "false", "2000"}, Fall{2001, 2, "false", "2000"},
                          Fall{4500, 3, "false", "2000"}}) {
        CGasBNANetz netz;
        netz.fbetriebsnummer = CQString("BN<1>");
        netz.fnetznummer = CQString("1");
        netz.fjahr = 2023;
        // Only the count is set and the list stays empty, so the numbers in this body must come
        // from the field.
        netz.fanzahl_unterbrechungen = f.anzahl;
        // Starting at -1 makes the case with 0 packets meaningful: the result must have been
        // written by the call.
        int pakete = -1;
        const QtSoapMessage m = erzeuge_beginn_transaktion(kNs, netz, pakete);
        EXPECT_EQ(pakete, f.pakete) << f.anzahl;
        const QDomElement e = methode(m);
        EXPECT_EQ(e.localName(), QStringLiteral("BeginnTransaktion"));
        EXPECT_EQ(e.namespaceURI(), QString(kNs));
        // One list comparison covers order, type and value together. The year is sent as int,
        // while the counts and the packet total are sent as string. kNr is expected as 000000
        // although nothing here sets it.
        EXPECT_EQ(kinder(e), (QStringList{QStringLiteral("bNR=string:BN<1>"), QStringLiteral("kNr=string:000000"),
                                          QStringLiteral("nNr=string:1"), QStringLiteral("berichtsJahr=int:2023"),
                                          QStringLiteral("leermeldung=string:") + f.leer,
                                          QStringLiteral("paketeGesamt=string:%1").arg(f.pakete),
                                          QStringLiteral("anzahlUntGesamt=string:%1").arg(f.anzahl),
                                          QStringLiteral("anzahlUntInPaket=string:") + f.in_paket,
                                          QStringLiteral("transArt=string:EchtDaten")}))
            << f.anzahl;
        // Arguments carry no namespace; the text is escaped by the library.
        EXPECT_TRUE(e.firstChildElement().namespaceURI().isEmpty());
        // Only the opening bracket turns into an entity; a closing bracket may stand in XML text
        // as it is.
        EXPECT_TRUE(m.toXmlString().contains(QStringLiteral("BN&lt;1>")));
    }
}

TEST(GasBNAAnfragen, PaketeTeilenDieEintraegeNachLaufenderNummer)
{
    CGasBNANetz netz;
    fuelle(netz, 4500);
    // Packet numbers start at 1. Packet n begins at entry (n - 1) * 2000 + 1, so packet 3 of 4500
    // entries holds 4001 to 4500.
    const QStringList p1 = lfd_nummern(erzeuge_trans_unterbrechungen(kNs, CQString("T1"), netz, 1));
    ASSERT_EQ(p1.size(), 2000);
    EXPECT_EQ(p1.first(), QStringLiteral("1"));
    EXPECT_EQ(p1.last(), QStringLiteral("2000"));
    const QStringList p3 = lfd_nummern(erzeuge_trans_unterbrechungen(kNs, CQString("T1"), netz, 3));
    ASSERT_EQ(p3.size(), 500);
    EXPECT_EQ(p3.first(), QStringLiteral("4001"));
    EXPECT_EQ(p3.last(), QStringLiteral("4500"));
    // Packet 4 would begin at entry 6001, past the end of the list. The result is a body without
    // entries, not an error.
    EXPECT_TRUE(lfd_nummern(erzeuge_trans_unterbrechungen(kNs, CQString("T1"), netz, 4)).isEmpty());

    // One entry more than a full packet: the second packet holds just that one.
    CGasBNANetz klein;
    fuelle(klein, 2001);
    EXPECT_EQ(lfd_nummern(erzeuge_trans_unterbrechungen(kNs, CQString("T1"), klein, 2)),
              QStringList{QStringLiteral("2001")});
    const QDomElement e = methode(erzeuge_trans_unterbrechungen(kNs, CQString("T1"), klein, 2));
    EXPECT_EQ(kinder(e), (QStringList{QStringLiteral("transNr=string:T1"), QStringLiteral("paketNr=int:2"),
                                      QStringLiteral("udaten={}")}));
}

TEST(GasBNAAnfragen, UnterbrechungNachKundengruppeUndAnteil)
{
    CGasBNANetz netz;
    auto kg1 = eintrag(1, "1");
    kg1->feic = CQString("EIC-X");
    // The arguments start with day, month and year, then hour, minute and second. The body must
    // turn them round to 2023-02-05 and pad the time to 07:08:09.
    kg1->fbeginn = CZeitVDN(5, 2, 2023, 7, 8, 9, 0);
    auto kg2 = eintrag(2, "2");
    kg2->feic = CQString("EIC-A");
    // kg2 has an _nb extent but not fnb_anteil, so its body still carries the plain extent 4. Its
    // EIC is sent, whereas nur_lv, which has an EIC but no _nb extent set here, sends an empty
    // vug_ETSO.
    kg2->fausmass_nb = 1;
    auto nb = eintrag(3, "2");
    // With this flag the body takes extent and minutes from the _nb fields, here 7 and 77 instead
    // of 4 and 120.
    nb->fnb_anteil = true;
    nb->feic = CQString("EIC-A");
    nb->fausmass_nb = 7;
    nb->fkundenminuten_nb = 77;
    nb->fart = CQString("nachgelagerterNetzbetreiber");
    auto nur_lv = eintrag(4, "2");
    nur_lv->feic = CQString("EIC-B");
    auto stoe = std::make_shared<CGasBNAStoe>(nullptr);
    stoe->fanmerkung = CQString("Bagger & Co");
    stoe->fnb_name = CQString("Stadtwerke");
    // The remark and the operator name of the body come from this attached record. It must be
    // attached before kg1 is moved into the list, since the pointer is null afterwards.
    kg1->fbna_stoe = stoe;
    netz.funterbrechungen.push_back(std::move(kg1));
    netz.funterbrechungen.push_back(std::move(kg2));
    netz.funterbrechungen.push_back(std::move(nb));
    netz.funterbrechungen.push_back(std::move(nur_lv));
    netz.fanzahl_unterbrechungen = 4;

    const QDomElement udaten =
        methode(erzeuge_trans_unterbrechungen(kNs, CQString("T9"), netz, 1)).firstChildElement(QStringLiteral("udaten"));
    QList<QStringList> u;
    for (QDomElement k = udaten.firstChildElement(); !k.isNull(); k = k.nextSiblingElement()) u << kinder(k);
    // The checks below index u directly, so a wrong size has to end the test here.
    ASSERT_EQ(u.size(), 4);
    // The pair of the entry's own group is sent as int, and the pair of the other group as the
    // string "0". Group 1 sends an empty vug_ETSO even though the entry has the EIC EIC-X.
    EXPECT_EQ(u[0], (QStringList{"LfdNr=string:1", "stAnlassID=string:S01", "vug_ANM=string:Bagger & Co",
                                 "vug_nb_name=string:Stadtwerke", "vug_Beginndatum=string:2023-02-05",
                                 "vug_BeginnZeit=string:07:08:09", "vug_EG=string:1", "UnterbrechungsArt=string:",
                                 "vug_Dauer=int:30", "vug_AUSM_EG1=int:4", "vug_KMIN_EG1=int:120",
                                 "vug_AUSM_EG2=string:0", "vug_KMIN_EG2=string:0", "vug_ETSO=string:",
                                 "vug_NB_betroffen=string:Letztverbraucher"}));
    // mid(9) skips the fields from LfdNr to vug_Dauer, which leaves the two group pairs, vug_ETSO
    // and vug_NB_betroffen.
    EXPECT_EQ(u[1].mid(9), (QStringList{"vug_AUSM_EG1=string:0", "vug_KMIN_EG1=string:0", "vug_AUSM_EG2=int:4",
                                        "vug_KMIN_EG2=int:120", "vug_ETSO=string:EIC-A",
                                        "vug_NB_betroffen=string:Letztverbraucher"}));
    // An entry without a begin sends empty date and time.
    EXPECT_EQ(u[1][4], QStringLiteral("vug_Beginndatum=string:"));
    EXPECT_EQ(u[1][5], QStringLiteral("vug_BeginnZeit=string:"));
    EXPECT_EQ(u[2].mid(9), (QStringList{"vug_AUSM_EG1=string:0", "vug_KMIN_EG1=string:0", "vug_AUSM_EG2=int:7",
                                        "vug_KMIN_EG2=int:77", "vug_ETSO=string:EIC-A",
                                        "vug_NB_betroffen=string:nachgelagerterNetzbetreiber"}));
    EXPECT_EQ(u[3][13], QStringLiteral("vug_ETSO=string:"));
}

// The output folder is a global setting. Each test points it to its own temporary folder and puts
// the old value back afterwards, so later tests in the same process do not look for files in a
// deleted folder.
class GasBNAAnfragenZusatz : public ::testing::Test {
protected:
    void SetUp() override
    {
        falt = gib_sv_gas_bna_gas_ausgabeordner().gib_qwert();
        gib_sv_gas_bna_gas_ausgabeordner().setze_qwert(CQString(fordner.path()));
        fnetz.fbetriebsnummer = CQString("BN1");
        fnetz.fnetznummer = CQString("1");
        fnetz.fjahr = 2023;
        // The count is written as an unsigned 32-bit number, so -1 appears as 4294967295.
        fnetz.fanzahl_lv = -1;
        // The two quotas show both outcomes: 0.1234567 is rounded to 0.123457, and 99999999.0 is
        // sent as an empty text.
        fnetz.fquote_kg1 = 0.1234567;
        fnetz.fquote_kg2 = 99999999.0;
    }
    void TearDown() override { gib_sv_gas_bna_gas_ausgabeordner().setze_qwert(falt); }

    QTemporaryDir fordner;
    CQString falt;
    CGasBNANetz fnetz;
};

TEST_F(GasBNAAnfragenZusatz, NetzdatenMitZusatzdatei)
{
    CGasBNAZusatz z;
    z.vug_Bericht_Text = CQString("Bericht");
    z.vug_kommentar_text = CQString("Kommentar");
    z.vug_ANSPRECH = CQString("Frau Muster");
    z.vug_Kontakt = CQString("0123");
    z.Vug_NB_Art = 2;
    // The file is written under a name spelled out from year, operator number and network number.
    // The next check compares it with the name the code derives, so a differing name shows up
    // there and not only as missing texts in the body.
    ASSERT_TRUE(schreibe_BNADatei(CQString(fordner.filePath(QStringLiteral("GAS_2023_BN1_1_zusatz.xml"))), z));
    EXPECT_EQ(QString(gib_gas_bna_zusatzdatei(fnetz)), fordner.filePath(QStringLiteral("GAS_2023_BN1_1_zusatz.xml")));

    struct Summe {
        double wert;
        const char* text;
    };
    // Sums are cut towards zero, not rounded: 1234.9 gives 1234 and -7.9 gives -7, where rounding
    // down would give -8. For -0.5 the text must be "0" without a sign. The value 1234567.0 checks
    // that large sums keep all their digits and do not change to exponent form.
    for (const Summe& s : {Summe{1234.9, "1234"}, Summe{-0.5, "0"}, Summe{-7.9, "-7"}}) {
        fnetz.fsumme_leistung = s.wert;
        fnetz.fsumme_kap_vor = 1234567.0;
        const QDomElement e = methode(erzeuge_trans_netzdaten(kNs, CQString("T5"), fnetz));
        EXPECT_EQ(e.localName(), QStringLiteral("TransNetzdaten"));
        EXPECT_EQ(kinder(e), (QStringList{"transNr=string:T5", "ndaten={}"}));
        EXPECT_EQ(kinder(e.firstChildElement(QStringLiteral("ndaten"))),
                  (QStringList{"vug_Bericht_Text=string:Bericht", "vug_ANZ_LV=string:4294967295",
                               QStringLiteral("vug_SUM_LST=string:") + s.text, "vug_SUM_KAP_VOR=string:1234567",
                               "vug_SUM_KAP_NACH=string:0", "vug_kommentar_text=string:Kommentar",
                               "A_qu_kg1=string:0.123457", "A_qu_kg2=string:", "a_Optional=string:0",
                               "vug_ANSPRECH=string:Frau Muster", "vug_Kontakt=string:0123", "Vug_NB_Art=string:2",
                               "vug_dopplung=string:NichtGesetzt"}));
    }
}

// The temporary folder is new for this test and no additional file is written, so the texts are
// empty and Vug_NB_Art is 1, not the 2 that the other test stores.
TEST_F(GasBNAAnfragenZusatz, OhneZusatzdateiDieVorgaben)
{
    const QDomElement nd =
        methode(erzeuge_trans_netzdaten(kNs, CQString("T5"), fnetz)).firstChildElement(QStringLiteral("ndaten"));
    const QStringList k = kinder(nd);
    EXPECT_EQ(k[0], QStringLiteral("vug_Bericht_Text=string:"));
    EXPECT_EQ(k[11], QStringLiteral("Vug_NB_Art=string:1"));
    EXPECT_EQ(k[12], QStringLiteral("vug_dopplung=string:NichtGesetzt"));
}

TEST(GasBNAAnfragen, DieKurzenRuempfe)
{
    // These bodies have the same single argument and differ only in the name of the method
    // element, which kinder() does not show. That is why localName() is checked separately below.
    EXPECT_EQ(kinder(methode(erzeuge_rueckgabe_netzdaten(kNs, CQString("T7")))), QStringList{"transNr=string:T7"});
    EXPECT_EQ(kinder(methode(erzeuge_abschluss_transaktion(kNs, CQString("T7")))), QStringList{"transNr=string:T7"});
    EXPECT_EQ(kinder(methode(erzeuge_ergebnis_pruefung(kNs, CQString("T7")))), QStringList{"transNr=string:T7"});
    const QDomElement r = methode(erzeuge_rueckgabe_unterbrechungen(kNs, CQString("T7"), 3));
    EXPECT_EQ(r.localName(), QStringLiteral("RueckgabeUnterbrechungen"));
    EXPECT_EQ(kinder(r), (QStringList{"transNr=string:T7", "paketNr=int:3"}));
    EXPECT_EQ(methode(erzeuge_ergebnis_pruefung(kNs, CQString("T7"))).localName(), QStringLiteral("ErgebnisPruefung"));
    EXPECT_EQ(methode(erzeuge_abschluss_transaktion(kNs, CQString("T7"))).localName(),
              QStringLiteral("AbschlussTransaktion"));
}

}  // namespace
