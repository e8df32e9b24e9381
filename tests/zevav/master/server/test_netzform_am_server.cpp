// The network data form against kora_server as a process: this program is
// the desktop of "anna" (client mode); the network was created through the
// model and database path. Editing takes the server's lock, the values and
// the comment are saved in one call, the lock goes with the release save;
// reopened from the server the values are the same; "bernd" sees the lock,
// and a save without the lock is refused by the server.
#include "tests/O2_server_Zevav/prozess/kora_testserver.h"
#include "tests/zevav/entry/server/am_server_testhilfe.h"
#include "tests/zevav/master/netzform_testhilfe.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "tests/support/formpruefung.h"
#include "zevav/db/anmelde_fassade.h"
#include "zevav/db/client_registrierung.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/daten_fassade.h"
#include "zevav/master/cnetzallg_b.h"
#include "zevav/master/cnetzanl.h"
#include "zevav/master/cnetzbuttons.h"
#include "foundation/gui/cspeichern.h"
#include "zevav/master/cnetzstrk.h"
#include "foundation/widgets/clineedit.h"
#include "zevav/master/cqspinbox.h"
#include "zevav/master/netzform_registrierung.h"
#include "zevav/app/cqtabwidget.h"
#include "zevav/master/netzwerte_umsetzung.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stromglobal.h"
#include "zevav/db/netz_zugriff.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/model/vdnnetzwerte.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QAbstractButton>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using netzform_test::CMdiHaupt;
using netzform_test::verarbeite;
using orvesta::test::CKoraKlient;
using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

class NetzformAmServer : public orvesta::test::KoraServer {};

// The network as the desktop reads it from the server, in its store.
std::shared_ptr<CGGDatensatz> lies_netz(int id)
{
    auto netz = CDatenFassade::gib_instanz().holeNetz(id);
    if (!netz) return nullptr;
    netz->setze_schreibschutz(true);
    gib_netzliste().clear();
    gib_netzliste().push_back(netz);
    return netz;
}

}  // namespace

TEST_F(NetzformAmServer, BearbeitenSichernWiederOeffnenUndSperre)
{
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    entry_am_server::CDesktopAnmeldung anna(ziel, "anna", "Kennwort-Anna", "pc-netz");
    ASSERT_TRUE(anna.ist_angemeldet());
    registriere_zevav_client();
    gib_zevav_anbindung().erzeuge_netzform = nullptr;
    registriere_netzform();
    // The fixture's box closer answers every box and keeps its text.
    auto& boxen = fboxen;
    CMdiHaupt haupt;
    CKoraKlient bernd(ziel);
    ASSERT_TRUE(bernd.melde_an("bernd", "Kennwort-Bernd").ok());

    auto netz = lies_netz(fnetz_id);
    ASSERT_NE(netz, nullptr);
    CNetzDat* form = haupt.oeffne(netz);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(netz->ist_schreibgeschuetzt());
    EXPECT_FALSE(form->ist_netz_gesperrt());

    // Editing starts: the server's lock is the form's.
    form->gib_schreiber_check()->click();
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_TRUE(form->ist_netz_gesperrt());
    EXPECT_FALSE(netz->ist_schreibgeschuetzt());
    EXPECT_TRUE(form->gib_schreiber_check()->isChecked());
    EXPECT_TRUE(form->gib_schreiber_check()->isEnabled());
    o2_zevav::MSchreibbNetzAntwort antwort;
    ASSERT_TRUE(bernd.sperre_netz(fnetz_id, antwort).ok());
    EXPECT_FALSE(antwort.trylock_success());
    EXPECT_EQ(antwort.namelock(), "anna");
    EXPECT_FALSE(form->gib_bemerkungstext()->isReadOnly());
    // The key of the network edited last.
    EXPECT_EQ(gib_erfassungsjahr(), netz->schluessel.jahr);
    EXPECT_EQ(gib_text_einstellung("/Orvesta/evu_zuletzt_verwendet"), netz->schluessel.evunummer);
    EXPECT_EQ(gib_text_einstellung("/Orvesta/netz_zuletzt_verwendet"), netz->schluessel.netz_nr);
    // Checking again keeps the form's own lock.
    form->Slotschreibberechtigung_toggled(true);
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_TRUE(form->ist_netz_gesperrt());
    EXPECT_FALSE(netz->ist_schreibgeschuetzt());

    // Pages filled and the comment changed, saved once: stored, the lock
    // stays.
    ASSERT_GE(form->gib_tabs()->indexOf(form->gib_leitungen()), 0);
    ASSERT_GE(form->gib_tabs()->indexOf(form->gib_stationen()), 0);
    form->gib_leitungen()->gib_zeile(11)->w_laenge->setText(QStringLiteral("12.5"));
    form->gib_leitungen()->gib_zeile(9)->w_laenge->setText(QStringLiteral("3.25"));
    form->gib_stationen()->gib_zeile(15)->w_anzahl->setValue(4);
    form->gib_allgemein_b()->vNAUn->setText(QStringLiteral("20"));
    form->gib_bemerkungstext()->setPlainText(QStringLiteral("gesichert"));
    form->gib_buttons()->fspeichern->fstoreButton->click();
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    {
        auto gespeichert = CDatenFassade::gib_instanz().holeNetz(fnetz_id);
        ASSERT_NE(gespeichert, nullptr);
        EXPECT_EQ(gespeichert->gib_vdn_kabelisolierungwert(0), 12.5);
        EXPECT_EQ(gespeichert->fkommentar, CQString("gesichert"));
    }
    ASSERT_TRUE(bernd.sperre_netz(fnetz_id, antwort).ok());
    EXPECT_FALSE(antwort.trylock_success());

    // Editing ends: collected, saved with release.
    form->gib_bemerkungstext()->setPlainText(QStringLiteral("beim Freigeben gesichert"));
    form->gib_schreiber_check()->click();
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_FALSE(form->ist_netz_gesperrt());
    EXPECT_TRUE(netz->ist_schreibgeschuetzt());
    EXPECT_TRUE(form->gib_bemerkungstext()->isReadOnly());
    // Editing again in the same form: its own save is no change by others.
    form->gib_schreiber_check()->click();
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_TRUE(form->ist_netz_gesperrt());
    form->gib_schreiber_check()->click();
    EXPECT_FALSE(form->ist_netz_gesperrt());
    form->gib_mdifenster()->close();
    verarbeite();
    EXPECT_TRUE(haupt.fmdi->subWindowList().isEmpty());

    // Reopened from the server: the same values.
    auto wieder = lies_netz(fnetz_id);
    ASSERT_NE(wieder, nullptr);
    const CNetzWerte z = lese_netzwerte(wieder.get(), wieder->schluessel);
    EXPECT_EQ(z.fkabel0, 12.5);
    EXPECT_EQ(z.ffreileitung0, 3.25);
    EXPECT_EQ(z.fstationen[0], 4);
    EXPECT_EQ(z.fnennspannung, CQString("20.000"));
    EXPECT_EQ(z.fstationen_summe, 4);
    form = haupt.oeffne(wieder);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->gib_bemerkungstext()->toPlainText(), QStringLiteral("beim Freigeben gesichert"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(form));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(form->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/netzdaten_am_server.png")));

    // The lock is free again: the second session takes it.
    ASSERT_TRUE(bernd.sperre_netz(fnetz_id, antwort).ok());
    EXPECT_TRUE(antwort.trylock_success()) << antwort.errmsg();

    // Now anna is refused with bernd's name and stays read-only.
    form->gib_schreiber_check()->click();
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Das Netz wird bereits bearbeitet von 'bernd' !")});
    EXPECT_FALSE(form->ist_netz_gesperrt());
    EXPECT_TRUE(wieder->ist_schreibgeschuetzt());
    EXPECT_FALSE(form->gib_schreiber_check()->isChecked());

    // A read-only form does not save; a save without the lock is refused
    // by the server.
    boxen.leere();
    wieder->fkommentar = CQString("ohne Sperre");
    form->SlotSpeichern();
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_FALSE(CImport::SchreibeNetz(wieder, false, false).isEmpty());
    auto gespeichert = CDatenFassade::gib_instanz().holeNetz(fnetz_id);
    ASSERT_NE(gespeichert, nullptr);
    EXPECT_EQ(gespeichert->fkommentar, CQString("beim Freigeben gesichert"));
    gib_netzliste().clear();
}

// A network just created through the server is stored locked for its
// creator: the desktop's record learns the server's id, the form shows it
// in editing with that lock, and clearing the box saves and frees it.
TEST_F(NetzformAmServer, NeuesNetzImFormularGesichertUndFreigegeben)
{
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
    gib_zevav_anbindung().erzeuge_netzform = nullptr;
    registriere_netzform();
    auto& boxen = fboxen;
    CMdiHaupt haupt;
    CKoraKlient bernd(ziel);
    ASSERT_TRUE(bernd.melde_an("bernd", "Kennwort-Bernd").ok());

    CSchluessel k;
    k.jahr = 2024;
    k.evunummer = CQString("10042");
    k.netz_nr = CQString("P7");
    k.spgruppe = static_cast<ESpannungsgruppe>(2);
    const std::shared_ptr<CGGDatensatz> netz = CGGDatensaetze::neuesNetz(k);
    ASSERT_NE(netz, nullptr);
    ASSERT_TRUE(netz->ist_schema_b());
    netz->setze_schreibschutz(false);
    gib_netzliste().clear();
    gib_netzliste().push_back(netz);
    ASSERT_EQ(CImport::erzeugeNetz(netz), CQString());
    int id = -1;
    ASSERT_TRUE(CZevavFassade::gib_instanz().gibNetzID(netz->schluessel, id));
    ASSERT_GT(id, fnetz_id);
    EXPECT_EQ(netz->fiddatenbank, id);

    CNetzDat* form = haupt.oeffne(netz);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_TRUE(form->ist_netz_gesperrt());
    EXPECT_TRUE(form->gib_schreiber_check()->isChecked());
    o2_zevav::MSchreibbNetzAntwort antwort;
    ASSERT_TRUE(bernd.sperre_netz(id, antwort).ok());
    EXPECT_FALSE(antwort.trylock_success());

    form->gib_allgemein_b()->vNANk->setValue(10000);
    form->gib_schreiber_check()->click();
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_FALSE(form->ist_netz_gesperrt());
    EXPECT_TRUE(netz->ist_schreibgeschuetzt());
    auto gespeichert = CDatenFassade::gib_instanz().holeNetz(id);
    ASSERT_NE(gespeichert, nullptr);
    EXPECT_EQ(gespeichert->gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN), 10000.0);
    // Freed: taking it again is not refused with the own name.
    form->gib_schreiber_check()->click();
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_TRUE(form->ist_netz_gesperrt());
    form->gib_schreiber_check()->click();
    EXPECT_FALSE(form->ist_netz_gesperrt());
    // Saved into the row the creation made, not into a second one.
    int noch_eins = -1;
    ASSERT_TRUE(CZevavFassade::gib_instanz().gibNetzID(netz->schluessel, noch_eins));
    EXPECT_EQ(noch_eins, id);
    form->gib_mdifenster()->close();
    verarbeite();
    gib_netzliste().clear();
}
