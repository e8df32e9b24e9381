// Moving and deleting faults through the server, the fault flags and the
// faults of the planned-outage treatment.
#include "tests/foundation/widgets/logsammler.h"
#include "tests/zevav/app/fenster_testhilfen.h"
#include "tests/zevav/app/modul_testhilfen.h"
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_stoerungen.h"
#include "zevav/app/zevav_anbindung.h"

#include "zevav/db/client_komponentenbaum.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/sessionvars.h"
#include "foundation/shell/cqtreewidgetitem.h"
#include "foundation/gui/covmisc.h"

#include "o2_ux_zevav.pb.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

using orvesta::test::CMeldungsFaenger;
using orvesta::test::CTestHauptfenster;

namespace {

bool geladen(const CStoerung* s)
{
    const auto& alle = gib_alle_stoerungen();
    return std::find(alle.begin(), alle.end(), s) != alle.end();
}

bool hat_zeile(const CLogSammler& log, const std::string& text)
{
    for (const auto& z : log.zeilen())
        if (z.second == text) return true;
    return false;
}

class Stoerungen : public ClientTest {
protected:
    Stoerungen() : fmodul(&fhaupt, &fhaupt, false), falt(gib_zevav_anbindung())
    {
        fmodul.fmdi = fhaupt.fmdi;
        setze_mit_datenbank(true);
        SZevavAnbindung& a = gib_zevav_anbindung();
        a.erzeuge_stoerungsform = [this](QWidget* eltern, const CQString&, CStoerung* s, int modus) {
            fgeoeffnet.emplace_back(s, modus);
            return new QWidget(eltern);
        };
        a.kopiere_dokumente = [this](CStoerung& von, CStoerung& nach) {
            fkopiert.emplace_back(&von, &nach);
            return fdokumentfehler;
        };
        falt_s = neu("A1");
        falt_s->setze_iddatenbank(12);
    }
    ~Stoerungen() override
    {
        for (QMdiSubWindow* f : fhaupt.fmdi->subWindowList()) delete f;
        for (CStoerung* s : std::vector<CStoerung*>(gib_alle_stoerungen())) delete s;
        gib_zevav_anbindung() = falt;
        setze_mit_datenbank(fmit_datenbank);
        setze_komponentenbaum_dienste({});
    }
    static CStoerung* neu(const char* nummer)
    {
        auto* s = new CStoerung;
        s->setze_o(CQString(nummer));
        gib_alle_stoerungen().push_back(s);
        return s;
    }
    CStoerung* kopie_mit_neuem_schluessel()
    {
        auto* k = new CStoerung(*falt_s);
        k->gib_item_schluessel()->netz_nr = CQString("N2");
        gib_alle_stoerungen().push_back(k);
        return k;
    }
    static o2_zevav::MSchreibeStoeAntwort schreibfehler(const char* text)
    {
        o2_zevav::MSchreibeStoeAntwort a;
        a.set_errmsg(text);
        return a;
    }
    static o2_zevav::MLoescheStoerungAntwort loeschfehler(const char* text)
    {
        o2_zevav::MLoescheStoerungAntwort a;
        a.set_errmsg(text);
        return a;
    }

    bool fmit_datenbank = mit_datenbank();
    CTestHauptfenster fhaupt;
    CUX_Zevav fmodul;
    SZevavAnbindung falt;
    std::vector<std::pair<CStoerung*, int>> fgeoeffnet;
    std::vector<std::pair<CStoerung*, CStoerung*>> fkopiert;
    CQString fdokumentfehler;
    CStoerung* falt_s = nullptr;
};

TEST_F(Stoerungen, VerschiebenSpeichertDieKopieUndLoeschtDasOriginal)
{
    CLogSammler log("fenster_verschieben");
    CMeldungsFaenger boxen;
    CStoerung* kopie = kopie_mit_neuem_schluessel();
    kopie->setze_schreibstatus(true);
    const std::string alter_text = falt_s->gib_schluessel_text().toStdString();
    const std::string neuer_text = kopie->gib_schluessel_text().toStdString();
    CStoerung* alt = falt_s;
    EXPECT_TRUE(fmodul.verschiebe_stoerung(alt, kopie));
    EXPECT_TRUE(boxen.fmeldungen.empty());
    EXPECT_EQ(dienste().anzahl("SchreibeStoerung"), 1);
    const auto schreiben = dienste().letzte_anfrage<o2_zevav::MSchreibeStoeAnfrage>("SchreibeStoerung");
    EXPECT_FALSE(schreiben.strukturupdate());
    EXPECT_EQ(schreiben.stiddb(), -1);
    EXPECT_TRUE(schreiben.unlock());
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MLoescheStoerungAnfrage>("loescheStoerung").dbid(), 12);
    EXPECT_FALSE(geladen(alt));
    EXPECT_TRUE(geladen(kopie));
    EXPECT_TRUE(kopie->ist_schreibgeschuetzt());
    EXPECT_EQ(fkopiert.size(), 1u);
    EXPECT_TRUE(hat_zeile(log, "Störung '" + neuer_text + "' kopiert"));
    EXPECT_TRUE(hat_zeile(log, "Störung '" + alter_text + "' gelöscht"));
    falt_s = nullptr;
}

// Only the server stores the copy: elsewhere the move must not delete the
// original after a write that stored nothing.
TEST_F(Stoerungen, VerschiebenAusserhalbDesClientsBehaeltDasOriginal)
{
    for (int modus : {0, 1}) {
        CSessionVars::gib_instanz().setze_modus_wert(modus);
        CMeldungsFaenger boxen;
        CStoerung* kopie = kopie_mit_neuem_schluessel();
        EXPECT_FALSE(fmodul.verschiebe_stoerung(falt_s, kopie)) << modus;
        CSessionVars::gib_instanz().setze_modus_wert(2);
        EXPECT_TRUE(geladen(falt_s));
        EXPECT_FALSE(geladen(kopie));
        ASSERT_EQ(boxen.fmeldungen.size(), 1u);
        EXPECT_TRUE(boxen.fmeldungen[0].text.contains("kann NICHT in Datenbank angelegt werden")) << modus;
        EXPECT_TRUE(fkopiert.empty());
    }
    EXPECT_EQ(dienste().anzahl(), 0);
}

TEST_F(Stoerungen, VerschiebenScheitertSchrittweise)
{
    struct Fall {
        std::function<void()> vorbereiten;
        QString titel;          // of the box
        bool kopie_bleibt;
        int loeschanfragen;
        bool wieder_geoeffnet;
    };
    const std::vector<Fall> faelle = {
        {[this] { dienste().antworte("SchreibeStoerung", schreibfehler("Platte voll")); }, "", false,
         0, false},
        {[this] { fdokumentfehler = CQString("Ordner fehlt"); }, "Fehler beim Umbenennen der Störung",
         true, 0, false},
        {[this] { dienste().antworte("loescheStoerung", loeschfehler("gesperrt von maier")); },
         "Fehler beim Löschen der Störung aus DB", true, 1, true},
    };
    for (const Fall& fall : faelle) {
        dienste().zuruecksetzen();
        fdokumentfehler.clear();
        fgeoeffnet.clear();
        fall.vorbereiten();
        CMeldungsFaenger boxen;
        CStoerung* kopie = kopie_mit_neuem_schluessel();
        EXPECT_FALSE(fmodul.verschiebe_stoerung(falt_s, kopie));
        EXPECT_TRUE(geladen(falt_s));
        EXPECT_EQ(geladen(kopie), fall.kopie_bleibt) << fall.titel.toStdString();
        EXPECT_EQ(dienste().anzahl("loescheStoerung"), fall.loeschanfragen);
        ASSERT_EQ(boxen.fmeldungen.size(), 1u);
        if (!fall.titel.isEmpty()) EXPECT_EQ(boxen.fmeldungen[0].titel, fall.titel);
        EXPECT_EQ(fgeoeffnet.size(), fall.wieder_geoeffnet ? 1u : 0u);
        if (fall.wieder_geoeffnet) EXPECT_EQ(fgeoeffnet[0], std::make_pair(falt_s, 0));
    }
}

TEST_F(Stoerungen, OhneDokumentdienstBleibtDasOriginal)
{
    gib_zevav_anbindung().kopiere_dokumente = nullptr;
    CMeldungsFaenger boxen;
    CStoerung* kopie = kopie_mit_neuem_schluessel();
    EXPECT_FALSE(fmodul.verschiebe_stoerung(falt_s, kopie));
    EXPECT_TRUE(geladen(falt_s));
    EXPECT_EQ(dienste().anzahl("loescheStoerung"), 0);
}

TEST_F(Stoerungen, LoeschenMitUndOhneDatenbank)
{
    CLogSammler log("fenster_loeschen");
    CMeldungsFaenger boxen;
    auto* form = new QWidget;
    fhaupt.fmdi->addSubWindow(form);
    CStoerung* b = neu("B1");
    const std::string text_b = b->gib_schluessel_text().toStdString();
    setze_mit_datenbank(false);
    EXPECT_TRUE(fmodul.loesche_stoerung(b, true));
    EXPECT_FALSE(geladen(b));
    EXPECT_EQ(dienste().anzahl(), 0);
    EXPECT_TRUE(hat_zeile(log, "Störung '" + text_b + "' gelöscht"));

    setze_mit_datenbank(true);
    dienste().antworte("loescheStoerung", loeschfehler("Die Störung wird bereits BEARBEITET von maier"));
    EXPECT_FALSE(fmodul.loesche_stoerung(falt_s, false));
    EXPECT_TRUE(geladen(falt_s));
    ASSERT_FALSE(boxen.fmeldungen.empty());
    EXPECT_EQ(boxen.fmeldungen.back().titel, "Fehler beim Löschen der Störung aus DB");
    EXPECT_EQ(boxen.fmeldungen.back().text, "Die Störung wird bereits BEARBEITET von maier");
    EXPECT_EQ(fgeoeffnet, (std::vector<std::pair<CStoerung*, int>>{{falt_s, 0}}));

    dienste().zuruecksetzen();
    EXPECT_TRUE(fmodul.loesche_stoerung(falt_s, false));
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MLoescheStoerungAnfrage>("loescheStoerung").dbid(), 12);
    falt_s = nullptr;
}

TEST_F(Stoerungen, LoeschenUeberDenServerNachId)
{
    CLogSammler log("fenster_loeschen_id");
    CClientKomponentenBaum baum(nullptr, CQString(), CClientKomponentenBaum::STOERUNGSBAUM);
    SKomponentenbaumDienste baumdienste;
    baumdienste.gib_dockbaum = [&baum](int modus) { return modus == 1 ? &baum : nullptr; };
    setze_komponentenbaum_dienste(baumdienste);
    auto* zeile = new CQTreeWidgetItem(&baum, CQString("42"), 4);
    zeile->fwert1 = 42;

    CMeldungsFaenger boxen;
    dienste().antworte("loescheStoerung", loeschfehler("unbekannt"));
    const CZeitVDN zeit(1, 3, 2024, 10, 0, 0, 0);
    EXPECT_FALSE(fmodul.loesche_stoerung_ueber_server(42, zeit, true));
    ASSERT_EQ(boxen.fmeldungen.size(), 1u);
    EXPECT_EQ(boxen.fmeldungen[0].titel, "Fehler beim Löschen der Störung");
    EXPECT_EQ(boxen.fmeldungen[0].text, "unbekannt");
    EXPECT_TRUE(hat_zeile(log, "Fehler beim Löschen der Störung '42'"));
    EXPECT_EQ(baum.topLevelItemCount(), 1);

    // Sent in every access mode.
    dienste().zuruecksetzen();
    CSessionVars::gib_instanz().setze_modus_wert(1);
    EXPECT_TRUE(fmodul.loesche_stoerung_ueber_server(42, zeit, false));
    CSessionVars::gib_instanz().setze_modus_wert(2);
    const auto a = dienste().letzte_anfrage<o2_zevav::MLoescheStoerungAnfrage>("loescheStoerung");
    EXPECT_EQ(a.dbid(), 42);
    EXPECT_FALSE(a.mitlockmechanismus());
    EXPECT_TRUE(hat_zeile(log, "Störung '42' gelöscht"));
    EXPECT_EQ(baum.topLevelItemCount(), 0);
}

TEST_F(Stoerungen, GemeindezeilenNurBeiKundenversion24)
{
    const unsigned alte_version = gib_ovmisc_kundenversion();
    std::vector<int> gemeinden;
    gib_zevav_anbindung().entferne_stoerungsgemeinden = [&gemeinden](int id) { gemeinden.push_back(id); };
    CMeldungsFaenger boxen;
    setze_kundenversion(1);
    EXPECT_TRUE(fmodul.loesche_stoerung_ueber_server(40, CZeitVDN(), false));
    setze_kundenversion(24);
    // The rows stay deleted when the fault delete fails.
    dienste().antworte("loescheStoerung", loeschfehler("gesperrt"));
    EXPECT_FALSE(fmodul.loesche_stoerung_ueber_server(41, CZeitVDN(), false));
    EXPECT_FALSE(fmodul.loesche_stoerung(falt_s, true));
    setze_kundenversion(alte_version);
    EXPECT_EQ(gemeinden, (std::vector<int>{41, 12}));
}

TEST_F(Stoerungen, AlleLoeschenIstNichtGebaut)
{
    CMeldungsFaenger boxen;
    EXPECT_TRUE(fmodul.loescheAlleStoerungen(nullptr, true));
    EXPECT_TRUE(geladen(falt_s));
    EXPECT_EQ(dienste().anzahl(), 0);
}

}  // namespace
