// The component values of an Austrian network saved on this desktop (the
// client of a kora_server process) go to the server with the network, are
// stored there in one row and come back when the network is read again; the
// network's delete takes the row along.
#include "tests/O2_server_Zevav/prozess/kora_testserver.h"
#include "tests/zevav/entry/server/am_server_testhilfe.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "zevav/db/anmelde_fassade.h"
#include "zevav/db/client_registrierung.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/daten_fassade.h"
#include "zevav/db/netz_zugriff.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

namespace {

using entry_am_server::CDesktopKundenversion;
using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

// One Austrian medium-voltage network of scheme B, 2015, without component
// values; the server runs as customer 24.
class NetzkomponentenAmServer : public orvesta::test::KoraServer {
protected:
    void SetUp() override
    {
        KoraServer::SetUp();
        if (HasFatalFailure()) return;
        schreibe_steuerdatei(fstrom_name, 24);
    }
    void lege_netz_und_stoerung_an() override
    {
        const int32_t recht = 5;
        orvesta::test::CStromServermodus modus(recht);
        setze_mit_datenbank(true);
        CSchluessel k;
        k.jahr = 2015;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString("OE_MS1");
        k.spgruppe = static_cast<ESpannungsgruppe>(2);
        k.netzart = static_cast<ENetzart>(2);
        k.erdschluss = static_cast<EErdschlusserfassung>(1);
        const auto netz = CGGDatensaetze::neuesNetz(k);
        ASSERT_NE(netz, nullptr);
        netz->fschema = 3;
        EXPECT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        fnetz_id = netz->fiddatenbank;
        setze_mit_datenbank(false);
        ASSERT_GT(fnetz_id, 0);
    }
    // "k00/k42" of the network's rows, "-" for none; the row count.
    QString zeile() const
    {
        return zwei_werte(QStringLiteral("SELECT k00, k42 FROM ux_netz_komponenten WHERE nid=%1").arg(fnetz_id));
    }
    QString anzahl() const
    {
        return zwei_werte(QStringLiteral("SELECT COUNT(*), 0 FROM ux_netz_komponenten WHERE nid=%1").arg(fnetz_id));
    }
};

}  // namespace

TEST_F(NetzkomponentenAmServer, GespeichertMitDemNetzUndWiederGelesen)
{
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    CDesktopKundenversion desktop(24);
    QMap<QString, QString> e;
    e.insert(QStringLiteral("OV2-Host"), ziel.section(QLatin1Char(':'), 0, 0));
    e.insert(QStringLiteral("OV2-Port"), ziel.section(QLatin1Char(':'), 1, 1));
    CClientVerbindung::setze_einstellungen_fuer_test(e);
    CAnmeldeFassade& f = CAnmeldeFassade::gib_instanz();
    CInitAntwort init;
    ASSERT_TRUE(f.holeInit(CQString("anna"), init));
    bool ok = false;
    ASSERT_TRUE(f.makeSession(CQString("anna"), init.user_id, CQString("pc-netz"), CQString("Kennwort-Anna")) &&
                f.login(init.user_id, CQString("pc-netz"), ok) && ok);
    setze_anwender(CQString("anna"));
    setze_mit_datenbank(true);
    registriere_zevav_client();
    ASSERT_TRUE(ist_oesterreich_variante());
    EXPECT_EQ(anzahl(), QStringLiteral("0/0"));
    {
        auto netz = CDatenFassade::gib_instanz().holeNetz(fnetz_id);
        ASSERT_NE(netz, nullptr);
        ASSERT_TRUE(netz->ist_oe_schema());
        EXPECT_TRUE(netz->gib_komponenten(false).empty());

        std::vector<int32_t> werte;
        for (int i = 0; i < 15; ++i) werte.push_back(100 + i);
        netz->setze_komponenten(werte, false);
        ASSERT_EQ(CImport::SchreibeNetz(netz, false, true), CQString());
        EXPECT_EQ(zeile(), QStringLiteral("100/114"));
        auto gelesen = CDatenFassade::gib_instanz().holeNetz(fnetz_id);
        ASSERT_NE(gelesen, nullptr);
        EXPECT_EQ(gelesen->gib_komponenten(false), werte);

        // Saved again: the same row holds the new values.
        werte[0] = 7;
        werte[14] = 0;
        gelesen->setze_komponenten(werte, false);
        ASSERT_EQ(CImport::SchreibeNetz(gelesen, false, true), CQString());
        EXPECT_EQ(anzahl(), QStringLiteral("1/0"));
        EXPECT_EQ(zeile(), QStringLiteral("7/0"));
        auto wieder = CDatenFassade::gib_instanz().holeNetz(fnetz_id);
        ASSERT_NE(wieder, nullptr);
        EXPECT_EQ(wieder->gib_komponenten(false), werte);

        // The delete takes the row with the network.
        EXPECT_EQ(CImport::loescheNetz(wieder), CQString());
        EXPECT_EQ(anzahl(), QStringLiteral("0/0"));
        gib_netzliste().clear();
    }
    f.logoff(-1);
    setze_mit_datenbank(false);
}
