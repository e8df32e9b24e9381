// Faults made from the list of not documented faults on a desktop working
// through a kora_server process: the server creates the fault, and it
// refuses the write once the group's right on the network is gone, even
// when the desktop's copy of the network still says it may write.
#include "tests/zevav/entry/server/am_server_testhilfe.h"

#include "foundation/shell/camisc.h"
#include "zevav/db/client_registrierung.h"
#include "zevav/evaluations/cstoerungsliste.h"
#include "zevav/evaluations/stoerungsliste_anbindung.h"
#include "zevav/model/cggdatensaetze.h"

#include <QCheckBox>
#include <QMdiArea>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <csignal>

namespace {

using entry_am_server::CAnmeldung;
using entry_am_server::CDesktopKundenversion;
using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

// The binding and the fault list are process-wide, so what one test puts there would reach the
// next. TearDown empties both before the base class takes its own state down.
class StoerungslisteNdAmServer : public entry_am_server::NetzAmServer {
protected:
    void TearDown() override
    {
        // The callbacks set by the test capture its local variables by reference. Those are gone
        // once the body has returned, so the binding is replaced before anything here could call
        // them.
        gib_stoerungsliste_anbindung() = SStoerungslisteAnbindung();
        // Works on a copy and empties the global list first: no deleted fault can be found in it,
        // and the loop stays valid whatever a destructor does to that list.
        const std::vector<CStoerung*> alle = gib_alle_stoerungen();
        gib_alle_stoerungen().clear();
        for (CStoerung* s : alle) delete s;
        NetzAmServer::TearDown();
    }
    // Carries the key fields of the fixture's network, by which the list finds that network at the
    // server. Two records made here differ in their id alone.
    CStoerungND satz(uint32_t id) const
    {
        CStoerungND s;
        s.fstndid = id;
        s.fjahr = fschluessel.jahr;
        s.fevunummer = fschluessel.evunummer;
        s.fnetz_nr = fschluessel.netz_nr;
        s.fxu = CQString(QString::fromStdString(fschluessel.gib_vdn_spannungsgruppe_text()));
        s.fta = CZeitVDN(5, 3, 2024, 6, 0, 0, 0);
        s.fte = CZeitVDN(5, 3, 2024, 7, 0, 0, 0);
        s.fkomment = CQString("aus dem Leitsystem");
        s.fkunden = 3;
        return s;
    }
    QString stoerungen() const { return abfrage(QStringLiteral("SELECT stid FROM ux_stoerungen ORDER BY stid")); }
};

TEST_F(StoerungslisteNdAmServer, ServerLegtAnUndPrueftDasRechtErneut)
{
    CDesktopKundenversion desktop(0);
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    QMap<QString, QString> e;
    e.insert(QStringLiteral("OV2-Host"), ziel.section(QLatin1Char(':'), 0, 0));
    e.insert(QStringLiteral("OV2-Port"), ziel.section(QLatin1Char(':'), 1, 1));
    CClientVerbindung::setze_einstellungen_fuer_test(e);
    // A connection bound earlier keeps its old target despite the new settings; the differing port
    // shows it.
    if (QString::number(CClientVerbindung::gib_instanz().gib_ziel().port) != ziel.section(QLatin1Char(':'), 1, 1))
        GTEST_SKIP() << "Verbindung schon zu einem anderen Server: Test allein starten";
    CAnmeldung anna("anna", "Kennwort-Anna", "pc-nichtdokumentiert");
    ASSERT_TRUE(anna.ist_angemeldet());
    registriere_zevav_client();
    // Taken after the client's registration, so it holds the services that ask the server. It
    // serves later as the delegate of the outdated copy and to put the services back.
    const SNetzServerDienste vom_server = gib_netz_server_dienste();

    std::vector<CStoerungND> saetze = {satz(1), satz(2)};
    QStringList warnungen;
    SStoerungslisteAnbindung& a = gib_stoerungsliste_anbindung();
    a.lies_stoerungen_nd = [&](unsigned, const CQString&, bool) { return saetze; };
    a.warnung = [&](const CQString&, const CQString& text) { warnungen << QString(text); };
    // The fixture may already have stored faults, so the later checks compare with this text and
    // not with an empty table.
    const QString vorher = stoerungen();

    // The table's description, as a desktop without database reads it.
    entry_am_server::CInstallation installation;
    ASSERT_TRUE(CIDataBase::lese_datenbeschreibung_ohne_datenbank());
    QMdiArea mdi;
    auto* liste = new CStoerungsliste(&mdi, 3);
    liste->gib_form().NBgt1checkBox->setChecked(false);
    ASSERT_EQ(liste->gib_nd_saetze().size(), 2u);
    ASSERT_EQ(liste->gib_sortiermodell()->rowCount(), 2) << "Netz vom Server nicht gefunden";
    liste->gib_form().tableView->selectRow(0);
    liste->SlotErstellenND();
    ASSERT_TRUE(warnungen.isEmpty()) << warnungen.join('\n').toStdString();
    ASSERT_EQ(gib_alle_stoerungen().size(), 1u);
    const int id = gib_alle_stoerungen().front()->gib_iddatenbank();
    EXPECT_GT(id, 0);
    // Rows come back joined with a bar: "1" before and a new id 2 give "1|2". With nothing stored
    // before, the bar is left out. The new id is expected to sort last.
    const QString nachher = (vorher.isEmpty() ? QString() : vorher + QLatin1Char('|')) + QString::number(id);
    EXPECT_EQ(stoerungen(), nachher);

    // The group's right gone at the server, while the desktop's network
    // copy still says write: the server refuses, nothing is kept.
    ASSERT_TRUE(aendere_bv(QStringLiteral("UPDATE %1 SET %2='R'").arg(frechte_tabelle, frecht_spalte)));
    SNetzServerDienste veraltet = vom_server;
    // Asks the real service and then raises the write flag on the network it returned; a null
    // result is passed on unchanged. The captured services must outlive this function's use.
    veraltet.gib_datensatz_basis = [&vom_server](const CSchluessel& k) -> CNetzZeiger {
        CNetzZeiger netz = vom_server.gib_datensatz_basis(k);
        if (netz) netz->setze_sschreibrechte(true);
        return netz;
    };
    setze_netz_server_dienste(veraltet);
    liste->gib_form().tableView->selectRow(1);
    liste->SlotErstellenND();
    // Put back before the checks: a failing ASSERT leaves the test at once, and the global
    // services would keep a reference to a local that no longer exists.
    setze_netz_server_dienste(vom_server);
    EXPECT_EQ(gib_alle_stoerungen().size(), 1u);
    EXPECT_EQ(stoerungen(), nachher);
    // Must stop the test on a mismatch, since the next lines read the first warning.
    ASSERT_EQ(warnungen.size(), 1);
    EXPECT_TRUE(warnungen[0].contains(QStringLiteral("kann NICHT in Datenbank angelegt werden"))) << warnungen[0].toStdString();
    EXPECT_TRUE(warnungen[0].contains(QStringLiteral("Keine Schreibberechtigung"))) << warnungen[0].toStdString();

    // Deleted while the area it was created in and the variables its callbacks use still exist.
    delete liste;
    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
}

}  // namespace
