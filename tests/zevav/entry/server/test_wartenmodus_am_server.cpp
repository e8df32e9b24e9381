// The control-room mode window against kora_server as a process: this test
// program is the desktop of "anna" in client mode. A new fault, created on
// the server locked for her, leaves the window saved and released; a fault
// that "bernd" holds is only shown and keeps his lock.
#include "tests/O2_server_Zevav/prozess/kora_testserver.h"
#include "tests/zevav/entry/wartenmodus_testhilfe.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "zevav/db/anmelde_fassade.h"
#include "zevav/db/client_registrierung.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"

#include <QPushButton>

namespace {

using orvesta::test::CKoraKlient;
using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;
using namespace wartenmodus_test;

// This program as anna's desktop at the server; logged off at the end.
class CAnmeldungAnna {
public:
    explicit CAnmeldungAnna(const QString& ziel) : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        CSessionVars::gib_instanz().setze_modus_wert(2);
        QMap<QString, QString> e;
        e.insert(QStringLiteral("OV2-Host"), ziel.section(QLatin1Char(':'), 0, 0));
        e.insert(QStringLiteral("OV2-Port"), ziel.section(QLatin1Char(':'), 1, 1));
        CClientVerbindung::setze_einstellungen_fuer_test(e);
        CAnmeldeFassade& f = CAnmeldeFassade::gib_instanz();
        CInitAntwort init;
        if (!f.holeInit(CQString("anna"), init)) return;
        bool ok = false;
        fangemeldet = f.makeSession(CQString("anna"), init.user_id, CQString("pc-warte"), CQString("Kennwort-Anna")) &&
                      f.login(init.user_id, CQString("pc-warte"), ok) && ok;
        setze_anwender(CQString("anna"));
        setze_mit_datenbank(true);
    }
    ~CAnmeldungAnna()
    {
        if (fangemeldet) CAnmeldeFassade::gib_instanz().logoff(-1);
        setze_mit_datenbank(false);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    bool ist_angemeldet() const { return fangemeldet; }

private:
    int fmodus;
    bool fangemeldet = false;
};

class WartenmodusAmServer : public orvesta::test::KoraServer {
protected:
    // The fixture's network as the desktop holds it after reading it.
    std::shared_ptr<CGGDatensatz> netz() const
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->schluessel.jahr = 2024;
        n->schluessel.evunummer = CQString("10042");
        n->schluessel.netz_nr = CQString("P1");
        n->schluessel.spgruppe = static_cast<ESpannungsgruppe>(2);
        n->schluessel.netzart = static_cast<ENetzart>(2);
        n->schluessel.erdschluss = static_cast<EErdschlusserfassung>(1);
        n->fiddatenbank = fnetz_id;
        n->fnschreibrechte = true;
        n->fsschreibrechte = true;
        return n;
    }
    QString zeile(int id) const
    {
        return zwei_werte(QStringLiteral("SELECT coment, sperre FROM ux_stoerungen WHERE stid=%1").arg(id));
    }
};

TEST_F(WartenmodusAmServer, NeueStoerungGesichertUndFremdeSperreBleibt)
{
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    // The desktop's connection is made once per process: when another test
    // of this program bound it to its server, this one runs on its own
    // (ctest starts every test in a process of its own).
    QMap<QString, QString> e;
    e.insert(QStringLiteral("OV2-Host"), ziel.section(QLatin1Char(':'), 0, 0));
    e.insert(QStringLiteral("OV2-Port"), ziel.section(QLatin1Char(':'), 1, 1));
    CClientVerbindung::setze_einstellungen_fuer_test(e);
    if (QString::number(CClientVerbindung::gib_instanz().gib_ziel().port) != ziel.section(QLatin1Char(':'), 1, 1))
        GTEST_SKIP() << "Verbindung schon zu einem anderen Server: Test allein starten";
    CAnmeldungAnna anna(ziel);
    ASSERT_TRUE(anna.ist_angemeldet());
    registriere_zevav_client();
    CMdiHaupt haupt;
    std::vector<std::unique_ptr<CStoerung>> gespeichert;
    const auto n = netz();

    // The new-fault command: stored on the server, locked for anna.
    auto* st = new CStoerung(0, 2);
    gespeichert.emplace_back(st);
    st->setze_schluessel(n->schluessel);
    st->setze_gg(n);
    st->setze_o(CQString("W-7"));
    ASSERT_EQ(CImport::o2_client_neueStoerung(*st), CQString());
    const int id = st->gib_iddatenbank();
    ASSERT_GT(id, 0);
    EXPECT_EQ(zeile(id).section(QLatin1Char('/'), 1), QStringLiteral("X"));
    st->setze_schreibschutz(false);

    CZOBRELWarteWidgetImpl* f = haupt.oeffne(st, true);
    fuelle_pflicht(*f);
    f->form.fWarteButton->click();
    verarbeite();
    EXPECT_TRUE(haupt.fenster().empty());
    const QString gesichert = zeile(id);
    EXPECT_TRUE(gesichert.contains(QStringLiteral("Ort der Störung:\nUW Nord, Abzweig 3\n")))
        << gesichert.toStdString();
    EXPECT_TRUE(gesichert.contains(QStringLiteral("\n\nStörungsbericht:\nKabelfehler\n"))) << gesichert.toStdString();
    EXPECT_TRUE(gesichert.endsWith(QStringLiteral("/NULL"))) << gesichert.toStdString();
    EXPECT_TRUE(st->ist_schreibgeschuetzt());

    // The fixture's fault, locked by bernd: anna's window asks for the lock,
    // is refused, writes nothing and leaves bernd's lock alone.
    CKoraKlient bernd(ziel);
    ASSERT_TRUE(bernd.melde_an("bernd", "Kennwort-Bernd").ok());
    o2_zevav::MLockStoerungAntwort sperre;
    ASSERT_TRUE(bernd.sperre(fstoerung_id, sperre).ok());
    ASSERT_FALSE(sperre.islocked());
    EXPECT_EQ(sperre_der_stoerung(), QStringLiteral("X/bernd"));
    bool gelockt = false, geaendert = false;
    CStoerung* fremd = nullptr;
    CQString fehler;
    ASSERT_TRUE(CZevavFassade::gib_instanz().LeseEineStoerung(fstoerung_id, CZeitVDN(), false, gelockt, geaendert,
                                                              fremd, fehler));
    ASSERT_NE(fremd, nullptr) << fehler.toStdString();
    gespeichert.emplace_back(fremd);
    EXPECT_TRUE(gelockt);
    fremd->setze_schreibschutz(false);
    haupt.oeffne(fremd, false);
    verarbeite();
    EXPECT_TRUE(fremd->ist_schreibgeschuetzt());
    EXPECT_TRUE(fboxen.texte().contains(QStringLiteral("Die Störung wird bereits BEARBEITET von 'bernd' !")))
        << fboxen.texte().join('|').toStdString();
    for (CZOBRELWarteWidgetImpl* w : haupt.fenster()) {
        EXPECT_FALSE(w->form.fanlage->isEnabled());
        w->gib_subfenster()->close();
    }
    verarbeite();
    EXPECT_TRUE(haupt.fenster().empty());
    EXPECT_EQ(sperre_der_stoerung(), QStringLiteral("X/bernd"));
    EXPECT_EQ(zeile(fstoerung_id).section(QLatin1Char('/'), 0, 0), QStringLiteral("erste Fassung"));
}

}  // namespace
