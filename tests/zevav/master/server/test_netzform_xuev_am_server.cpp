// An Austrian low-voltage network ("XUEV_NS") of 2015 or later is not
// opened for editing: checking the box ends read-only, without a message.
#include "tests/O2_server_Zevav/prozess/kora_testserver.h"
#include "tests/zevav/master/netzform_testhilfe.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "zevav/db/anmelde_fassade.h"
#include "zevav/db/client_registrierung.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/daten_fassade.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/master/netzform_registrierung.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

namespace {

using netzform_test::CMdiHaupt;
using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

// The one network of the folder: Austrian scheme B, low voltage, 2015.
class XuevNetzAmServer : public orvesta::test::KoraServer {
protected:
    // Creates the network in local database mode before the test body starts the server process.
    // Key and scheme are fixed here, because the test later reads the record back only by its id.
    void lege_netz_und_stoerung_an() override
    {
        const int32_t recht = 5;
        // This object lives until the end of the function, so the network is created and written
        // while the mode is in force.
        orvesta::test::CStromServermodus modus(recht);
        setze_mit_datenbank(true);
        CSchluessel k;
        k.jahr = 2015;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString("XUEV_NS1");
        k.spgruppe = static_cast<ESpannungsgruppe>(0);
        k.netzart = static_cast<ENetzart>(2);
        k.erdschluss = static_cast<EErdschlusserfassung>(1);
        const auto netz = CGGDatensaetze::neuesNetz(k);
        ASSERT_NE(netz, nullptr);
        // The scheme is not among the key fields filled above, so it is set on the record, and
        // before the write: the test reloads the network by id and asserts ist_xuev_ns_netz() on
        // what was stored.
        netz->fschema = 3;
        // An empty string means the write succeeded; any other text is an error.
        EXPECT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        fnetz_id = netz->fiddatenbank;
        setze_mit_datenbank(false);
        // This check comes after database mode is switched off again, so its failure does not
        // leave that mode on.
        ASSERT_GT(fnetz_id, 0);
    }
};

}  // namespace

TEST_F(XuevNetzAmServer, NiederspannungsnetzAb2015NurLesend)
{
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    const int modus = CSessionVars::gib_instanz().gib_modus();
    CSessionVars::gib_instanz().setze_modus_wert(2);
    QMap<QString, QString> e;
    // The target has the form host:port, so a server reporting "host:4711" gives section 0 as the
    // host and section 1 as the port.
    e.insert(QStringLiteral("OV2-Host"), ziel.section(QLatin1Char(':'), 0, 0));
    e.insert(QStringLiteral("OV2-Port"), ziel.section(QLatin1Char(':'), 1, 1));
    CClientVerbindung::setze_einstellungen_fuer_test(e);
    CAnmeldeFassade& f = CAnmeldeFassade::gib_instanz();
    CInitAntwort init;
    ASSERT_TRUE(f.holeInit(CQString("anna"), init));
    bool ok = false;
    // The order matters: holeInit() supplies the user id, makeSession() uses it, and login()
    // follows. The && chain stops at the first failure, so ok is read only after login() has run.
    ASSERT_TRUE(f.makeSession(CQString("anna"), init.user_id, CQString("pc-netz"), CQString("Kennwort-Anna")) &&
                f.login(init.user_id, CQString("pc-netz"), ok) && ok);
    setze_anwender(CQString("anna"));
    setze_mit_datenbank(true);
    registriere_zevav_client();
    // The slot is emptied before registriere_netzform(), so a form factory set earlier cannot
    // survive into this test.
    gib_zevav_anbindung().erzeuge_netzform = nullptr;
    registriere_netzform();
    {
        // The inner block destroys the main window and the network handles before the logoff.
        CMdiHaupt haupt;
        auto netz = CDatenFassade::gib_instanz().holeNetz(fnetz_id);
        ASSERT_NE(netz, nullptr);
        ASSERT_TRUE(netz->ist_xuev_ns_netz());
        netz->setze_schreibschutz(true);
        gib_netzliste().push_back(netz);
        CNetzDat* form = haupt.oeffne(netz);
        ASSERT_NE(form, nullptr);
        // Boxes raised while opening the form are dropped, so the check below sees only those of
        // the toggle.
        fboxen.leere();
        form->Slotschreibberechtigung_toggled(true);
        EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join('|').toStdString();
        EXPECT_TRUE(netz->ist_schreibgeschuetzt());
        // Nothing is written by the refusal.
        netz->fkommentar = CQString("nicht gesichert");
        // The changed remark exists only in memory. The network is fetched again after the save,
        // and its empty remark shows that nothing was stored.
        form->SlotSpeichern();
        auto gespeichert = CDatenFassade::gib_instanz().holeNetz(fnetz_id);
        ASSERT_NE(gespeichert, nullptr);
        EXPECT_TRUE(gespeichert->fkommentar.isEmpty());
        // The network list is global and holds a handle to this record, which is released here.
        gib_netzliste().clear();
    }
    f.logoff(-1);
    setze_mit_datenbank(false);
    CSessionVars::gib_instanz().setze_modus_wert(modus);
}
