// Deleting faults and setting force majeure on them as the desktop's list
// actions do, against a kora_server process: the server refuses without
// the write right, a closed fault without the closed-fault right and a
// fault locked by another user, and then changes nothing.
#include "kora_testserver.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"

#include <gtest/gtest.h>

namespace {

using namespace orvesta::test;

// The network with the open fault ST-1 and the closed fault ST-2.
class StoerungsaktionenAmServer : public KoraServer {
protected:
    void lege_netz_und_stoerung_an() override
    {
        const std::vector<int> ids = speichere_netz_und_stoerungen({{"ST-1", "vorher", false}, {"ST-2", "vorher", true}});
        ASSERT_EQ(ids.size(), 2u);
        fstoerung_id = ids[0];
        fabgeschlossen_id = ids[1];
        ASSERT_GT(fnetz_id, 0);
        ASSERT_GT(fstoerung_id, 0);
        ASSERT_GT(fabgeschlossen_id, 0);
    }
    // The right of the users' group on the network: "W" faults and closed
    // faults, "S" faults only, "R" reading.
    void gruppenrecht(const char* recht)
    {
        ASSERT_TRUE(aendere_bv(QStringLiteral("UPDATE %1 SET %2='%3'").arg(frechte_tabelle, frecht_spalte,
                                                                           QString::fromLatin1(recht))));
    }
    QString zeile(int id) const
    {
        return zwei_werte(QStringLiteral("SELECT coment, closed FROM ux_stoerungen WHERE stid=%1").arg(id));
    }
    // The fault as the desktop reads it with force majeure set (and its
    // remark changed, to see the write in the row).
    static o2_zevav::MStoerung mit_hoeherer_gewalt(CKoraKlient& k, int id)
    {
        o2_zevav::MLeseEineStoerungAntwort gelesen;
        EXPECT_TRUE(k.lese(id, gelesen).ok());
        o2_zevav::MStoerung st = gelesen.stoer();
        st.mutable_b()->set_fnaturkatastrophe("Sturm");
        st.mutable_b()->set_fhoehere_gewalt(true);
        st.mutable_st()->set_fbemerkung("mit HG");
        return st;
    }
    int fabgeschlossen_id = -1;
};

TEST_F(StoerungsaktionenAmServer, LoeschenNurMitRechtOhneFremdeSperre)
{
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    CKoraKlient anna(ziel);
    CKoraKlient bernd(ziel);
    ASSERT_TRUE(anna.melde_an("anna", "Kennwort-Anna").ok());
    ASSERT_TRUE(bernd.melde_an("bernd", "Kennwort-Bernd").ok());
    const QString offen = zeile(fstoerung_id);
    const QString zu = zeile(fabgeschlossen_id);
    ASSERT_NE(zu, QStringLiteral("-"));

    // Locked by bernd: anna gets no lock, and the delete is refused; his
    // lock stays.
    o2_zevav::MLockStoerungAntwort gesperrt;
    ASSERT_TRUE(bernd.sperre(fstoerung_id, gesperrt).ok());
    ASSERT_FALSE(gesperrt.islocked());
    o2_zevav::MLockStoerungAntwort belegt;
    ASSERT_TRUE(anna.sperre(fstoerung_id, belegt).ok());
    EXPECT_TRUE(belegt.islocked());
    o2_zevav::MLoescheStoerungAntwort fremd;
    ASSERT_TRUE(anna.loesche(fstoerung_id, fremd).ok());
    EXPECT_FALSE(fremd.errmsg().empty());
    EXPECT_EQ(zeile(fstoerung_id), offen);
    EXPECT_EQ(sperre_der_stoerung(), QStringLiteral("X/bernd"));
    o2_zevav::MLoescheLockStoerungAntwort frei;
    ASSERT_TRUE(bernd.gib_frei(fstoerung_id, false, frei).ok());

    // Closed, with the right on faults but not on closed faults.
    gruppenrecht("S");
    o2_zevav::MLoescheStoerungAntwort abgeschlossen;
    ASSERT_TRUE(anna.loesche(fabgeschlossen_id, abgeschlossen).ok());
    EXPECT_NE(abgeschlossen.errmsg().find("Bearbeitung abgeschlossen, keine Rechte"), std::string::npos)
        << abgeschlossen.errmsg();
    EXPECT_EQ(zeile(fabgeschlossen_id), zu);

    // Reading only.
    gruppenrecht("R");
    o2_zevav::MLoescheStoerungAntwort ohne_recht;
    ASSERT_TRUE(anna.loesche(fstoerung_id, ohne_recht).ok());
    EXPECT_FALSE(ohne_recht.errmsg().empty());
    EXPECT_EQ(zeile(fstoerung_id), offen);

    // With the full right both go, each locked first as the desktop does.
    gruppenrecht("W");
    for (int id : {fstoerung_id, fabgeschlossen_id}) {
        o2_zevav::MLockStoerungAntwort eigene;
        ASSERT_TRUE(anna.sperre(id, eigene).ok());
        EXPECT_FALSE(eigene.islocked()) << id;
        o2_zevav::MLoescheStoerungAntwort geloescht;
        ASSERT_TRUE(anna.loesche(id, geloescht).ok());
        EXPECT_EQ(geloescht.errmsg(), "") << id;
        EXPECT_EQ(zeile(id), QStringLiteral("-")) << id;
    }
    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
}

// Force majeure is a write of the fault: the closed-fault right as for
// deleting, the write right and no lock of another user.
TEST_F(StoerungsaktionenAmServer, HoehereGewaltNurMitRechtOhneFremdeSperre)
{
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    CKoraKlient anna(ziel);
    CKoraKlient bernd(ziel);
    ASSERT_TRUE(anna.melde_an("anna", "Kennwort-Anna").ok());
    ASSERT_TRUE(bernd.melde_an("bernd", "Kennwort-Bernd").ok());
    const QString zu = zeile(fabgeschlossen_id);
    const o2_zevav::MStoerung hg_zu = mit_hoeherer_gewalt(anna, fabgeschlossen_id);
    const o2_zevav::MStoerung hg_offen = mit_hoeherer_gewalt(anna, fstoerung_id);

    gruppenrecht("S");
    o2_zevav::MSchreibeStoeAntwort abgeschlossen;
    ASSERT_TRUE(anna.schreibe(hg_zu, abgeschlossen, false).ok());
    EXPECT_NE(abgeschlossen.errmsg().find("Bearbeitung abgeschlossen, keine Rechte"), std::string::npos)
        << abgeschlossen.errmsg();
    EXPECT_EQ(zeile(fabgeschlossen_id), zu);
    // Nothing changed in the server's record either.
    o2_zevav::CStoerungAntwort gehalten;
    ASSERT_TRUE(bernd.gib(fabgeschlossen_id, gehalten).ok());
    EXPECT_EQ(gehalten.st().fbemerkung(), "vorher");
    EXPECT_FALSE(gehalten.b().fhoehere_gewalt());

    // Locked by bernd: refused.
    gruppenrecht("W");
    o2_zevav::MLockStoerungAntwort gesperrt;
    ASSERT_TRUE(bernd.sperre(fstoerung_id, gesperrt).ok());
    const QString offen = zeile(fstoerung_id);
    o2_zevav::MSchreibeStoeAntwort fremd;
    ASSERT_TRUE(anna.schreibe(hg_offen, fremd, false).ok());
    EXPECT_FALSE(fremd.errmsg().empty());
    EXPECT_EQ(zeile(fstoerung_id), offen);
    o2_zevav::MLoescheLockStoerungAntwort frei;
    ASSERT_TRUE(bernd.gib_frei(fstoerung_id, false, frei).ok());

    // Reading only: refused.
    gruppenrecht("R");
    o2_zevav::MSchreibeStoeAntwort ohne_recht;
    ASSERT_TRUE(anna.schreibe(hg_offen, ohne_recht, false).ok());
    EXPECT_FALSE(ohne_recht.errmsg().empty());
    EXPECT_EQ(zeile(fstoerung_id), offen);

    // The right on faults sets it on the open fault; the full right on the
    // closed one.
    gruppenrecht("S");
    o2_zevav::MSchreibeStoeAntwort gesetzt;
    ASSERT_TRUE(anna.schreibe(hg_offen, gesetzt, false).ok());
    EXPECT_EQ(gesetzt.errmsg(), "");
    EXPECT_EQ(zeile(fstoerung_id).section(QLatin1Char('/'), 0, 0), QStringLiteral("mit HG"));
    gruppenrecht("W");
    ASSERT_TRUE(anna.schreibe(hg_zu, gesetzt, false).ok());
    EXPECT_EQ(gesetzt.errmsg(), "");
    EXPECT_EQ(zeile(fabgeschlossen_id).section(QLatin1Char('/'), 0, 0), QStringLiteral("mit HG"));
    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
}

}  // namespace
