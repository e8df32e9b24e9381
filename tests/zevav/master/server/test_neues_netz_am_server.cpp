// "Netzdaten -> Neu" against kora_server as a process: this test program is
// anna's desktop in client mode; the module's command runs the new-network
// dialog, the server stores the network, and it is read back from there.
#include "tests/O2_server_Zevav/prozess/kora_testserver.h"
#include "tests/zevav/entry/server/am_server_testhilfe.h"
#include "tests/zevav/app/modul_testhilfen.h"

#include "zevav/master/cneuesnetz.h"
#include "zevav/master/stammdaten_registrierung.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "zevav/app/befehle2_anbindung.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/db/anmelde_fassade.h"
#include "zevav/db/client_registrierung.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/cidatabase.h"
#include "foundation/db/ccdatabase.h"
#include "users/anmeldung/cuserman.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/db/daten_fassade.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/registrierung_strom.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

class NeuesNetzAmServer : public orvesta::test::KoraServer {};

TEST_F(NeuesNetzAmServer, NeuesNetzGespeichertUndVomServerGelesen)
{
    // Creating networks needs the right to grant rights.
    ASSERT_TRUE(aendere_bv(fanwender_recht.arg(QStringLiteral("A"), QStringLiteral("anna"))));
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    QMap<QString, QString> e;
    e.insert(QStringLiteral("OV2-Host"), ziel.section(QLatin1Char(':'), 0, 0));
    e.insert(QStringLiteral("OV2-Port"), ziel.section(QLatin1Char(':'), 1, 1));
    CClientVerbindung::setze_einstellungen_fuer_test(e);
    if (QString::number(CClientVerbindung::gib_instanz().gib_ziel().port) != ziel.section(QLatin1Char(':'), 1, 1))
        GTEST_SKIP() << "Verbindung schon zu einem anderen Server: Test allein starten";
    entry_am_server::CDesktopAnmeldung anna(ziel, "anna", "Kennwort-Anna", "pc-netz");
    ASSERT_TRUE(anna.ist_angemeldet());
    registriere_zevav_client();
    registriere_strom_einstellungen();

    orvesta::test::CTestHauptfenster haupt;
    CUX_Zevav modul(&haupt, &haupt, false);
    modul.fmdi = haupt.fmdi;
    const SDatenbefehlAnbindung alt = gib_datenbefehl_anbindung();
    registriere_zevav_stammdaten();
    setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", "10042");
    setze_einstellung_wert("/Privat/verwende_juengstes_jahr", false);
    gib_sv_privat_erfassungsjahr().setze_wert(2024u);

    // The fixture's network as the desktop holds it: its number is the last
    // used one, so the dialog proposes the next.
    auto vorhanden = std::make_shared<CGGDatensatz>();
    vorhanden->schluessel.jahr = 2024;
    vorhanden->schluessel.evunummer = CQString("10042");
    vorhanden->schluessel.netz_nr = CQString("P1");
    vorhanden->schluessel.spgruppe = static_cast<ESpannungsgruppe>(2);
    vorhanden->fiddatenbank = fnetz_id;
    gib_netzliste().push_back(vorhanden);

    QString vorschlag;
    bool dialog_gesehen = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<CNeuesNetz*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        dialog_gesehen = true;
        vorschlag = d->vNNnetzid->text();
        d->eAnwender->setEditText(QStringLiteral("anna"));
        d->cNetzauswahl1->gib_edit()->setText(QStringLiteral("2"));
        d->bNNOk->click();
    });
    // The desktop's open electricity connection, so the database guard of
    // the command lets through; the data go through the server.
    CIDataBase desktop_db(CQString("QSQLITE"), CQString(":memory:"), 0u, CQString("Zevav_DB_neues_netz"));
    QString fehler;
    ASSERT_TRUE(desktop_db.gib_verbindung()->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();
    ASSERT_TRUE(pruefe_db_verbunden(false));
    // The desktop's right to create networks, as the login of a granting
    // user leaves it.
    const bool grant = CUserMan::gib_b_grant();
    CUserMan::setze_b_grant(true);
    modul.SlotNeuNetzDaten();
    gib_datenbefehl_anbindung() = alt;
    CUserMan::setze_b_grant(grant);
    ASSERT_TRUE(dialog_gesehen);
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join('|').toStdString();
    EXPECT_EQ(vorschlag, QString("P2"));

    // The key the command created the network under.
    const CSchluessel k = modul.fneues_netz_schluessel;
    EXPECT_EQ(k.netz_nr, CQString("P2"));
    EXPECT_EQ(k.jahr, 2024u);
    EXPECT_EQ(k.evunummer, CQString("10042"));
    EXPECT_EQ(static_cast<int>(k.spgruppe), 2);
    int id = -1;
    ASSERT_TRUE(CZevavFassade::gib_instanz().gibNetzID(k, id));
    EXPECT_GT(id, fnetz_id);

    // The row the server wrote.
    EXPECT_EQ(zwei_werte(QStringLiteral("SELECT netz_nr, jahr FROM ux_netze WHERE netzid=%1").arg(id)),
              QStringLiteral("P2/2024"));
    EXPECT_EQ(zwei_werte(QStringLiteral("SELECT evunummer, sperre FROM ux_netze WHERE netzid=%1").arg(id)).section('/', 0, 0),
              QStringLiteral("10042"));
    // A number the server does not know gives no network record (the
    // facade's record as constructed counts as none).
    CSchluessel fehlt = k;
    fehlt.netz_nr = CQString("P9");
    const CNetzZeiger unbekannt = CDatenFassade::gib_instanz().gib_datensatz_basis(fehlt);
    ASSERT_TRUE(unbekannt);
    EXPECT_EQ(unbekannt->gib_iddatenbank(), -1);
    EXPECT_FALSE(gib_netz_server_dienste().gib_datensatz_basis(fehlt));
    EXPECT_EQ(gib_text_einstellung("/Orvesta/netz_zuletzt_verwendet"), CQString("P2"));
    leere_netze();
}

}  // namespace
