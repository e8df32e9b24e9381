// Deleting marked faults of the fault list per municipality on the desktop
// of a kora_server process: the deletion goes through the server, which
// refuses a fault another user has locked; the refusal counts.
#include "tests/O2_server_Zevav/prozess/kora_testserver.h"
#include "tests/support/boxantworten.h"
#include "tests/zevav/entry/server/am_server_testhilfe.h"

#include "zevav/db/daten_fassade.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/evaluations/causwertstoegemeindeliste.h"
#include "zevav/evaluations/disqual_regional.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzliste.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace disqual_regional;
using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

// Deletes a fault from the municipality list and checks the result on the server, once while
// another user holds the lock and once after its release. The set-up replaces two global callback
// objects: one supplies a single municipality, the other confirms questions, collects messages and
// sends deletions to the server. The test then builds a list with exactly one row and deletes that
// row twice. The tear-down unhooks the faults and puts the saved callbacks back before the base
// class cleans up.
class StoeGemeindelisteAmServer : public orvesta::test::KoraServer {
protected:
    void SetUp() override
    {
        orvesta::test::KoraServer::SetUp();
        falt_regional = gib_regionallisten_anbindung();
        // Knows one municipality, "TP1", and gives it for year 0 or 2024; another list or a year
        // such as 2023 gets an empty result.
        gib_regionallisten_anbindung().gib_saetze = [](EListe liste, int jahr) {
            std::vector<SRegionalsatz> r;
            if (liste != EListe::gemeinden || (jahr != 0 && jahr != 2024)) return r;
            SRegionalsatz s;
            s.jahr = 2024;
            s.nummer = CQString("TP1");
            s.sr_on = 10;
            s.sr_lv = 10;
            r.push_back(s);
            return r;
        };
        falt_liste = gib_stoeliste_anbindung();
        SStoelisteAnbindung& a = gib_stoeliste_anbindung();
        // Reset to the default first, so only the three callbacks set below are active and none
        // from an earlier user remains.
        a = SStoelisteAnbindung();
        // Answers each question with yes, so the deletion goes ahead without anyone at the screen.
        a.frage = [](const CQString&, const CQString&) { return true; };
        // Keeps kind and text together, as in "2:1 Fehler ...". The lambda holds a pointer to the
        // fixture and therefore has to be gone from the global object before the fixture is
        // destroyed.
        a.melde = [this](int art, const CQString&, const CQString& text) {
            fmeldungen << QString::number(art) + QLatin1Char(':') + text;
        };
        // The module's deletion: through the server, the lock asked first.
        a.loesche_stoerung = [](CStoerung* st, bool mitlock) {
            // A null fault counts as failed without a call. Otherwise an empty message means
            // success, and any text, such as the server's refusal, becomes false, which the list
            // counts as an error.
            return st && CImport::loescheStoerung(*st, mitlock).isEmpty();
        };
    }
    void TearDown() override
    {
        auto& alle = gib_alle_stoerungen();
        // The raw pointers leave the global list before the owners are cleared, or the list would
        // point to freed faults. A fault no longer in the list does no harm, as nothing is then
        // erased.
        for (const auto& st : fablage) alle.erase(std::remove(alle.begin(), alle.end(), st.get()), alle.end());
        fablage.clear();
        gib_stoeliste_anbindung() = falt_liste;
        gib_regionallisten_anbindung() = falt_regional;
        gib_netzliste().clear();
        orvesta::test::KoraServer::TearDown();
    }
    // Delete the list's only row as the presentation calls it.
    static void loesche_zeile_0(CAuswertStoeGemeindeliste& a)
    {
        // The calls with -1 name no row; they frame the deletion as its start and end, so the
        // sequence has to stay complete and in this order.
        a.loesche_zeile(-1);
        a.loesche_zeile(0);
        a.loesche_zeile(-1);
    }
    QString anzahl_im_server() const
    {
        // The helper expects two columns, hence the constant 0; "1/0" is cut to "1".
        return zwei_werte(QStringLiteral("SELECT COUNT(*), 0 FROM ux_stoerungen WHERE stid=%1").arg(fstoerung_id))
            .section(QLatin1Char('/'), 0, 0);
    }

    SRegionallistenAnbindung falt_regional;
    SStoelisteAnbindung falt_liste;
    QStringList fmeldungen;
    // Belongs to the fixture and not to the test, so that the tear-down can still unhook the
    // faults when an ASSERT ends the test early.
    std::vector<std::unique_ptr<CStoerung>> fablage;
};

TEST_F(StoeGemeindelisteAmServer, LockedFaultIsRefusedAndCountedThenDeleted)
{
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    entry_am_server::CDesktopAnmeldung carla(ziel, "carla", "Kennwort-Carla", "pc-liste");
    ASSERT_TRUE(carla.ist_angemeldet());
    auto netz = CDatenFassade::gib_instanz().holeNetz(fnetz_id);
    ASSERT_TRUE(netz);
    gib_netzliste().clear();
    gib_netzliste().push_back(netz);
    // The fault as the desktop reads it, with a stage in the municipality.
    CStoerung* st = entry_am_server::lies(fstoerung_id, fablage);
    ASSERT_TRUE(st);
    st->setze_gg(netz);
    st->setze_vdnrelevant(true);
    // The stage is added to the desktop's object only and is not saved here. Its municipality key
    // "TP1" is what ties the fault to the list.
    CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
    vu->setze_beginn_direkt(CZeitVDN(5, 3, 2024, 7, 0, 0, 0));
    vu->setze_ende_direkt(CZeitVDN(5, 3, 2024, 8, 0, 0, 0));
    vu->setze_unterbr_scheinleistung_direkt(2.0);
    vu->setze_gemeindeschluessel(CQString("TP1"));
    vu->setze_vdnrelevant(true);
    gib_alle_stoerungen().push_back(st);

    CAuswertStoeGemeindeliste a;
    a.setze_jahr(2024);
    a.setze_auswertespg(2);
    a.setze_auswerteevu(CQString("10042"));
    for (int i = 0; i < a.num_of_settings; ++i)
        if (a.gib_filterkennung(i) == 145) {
            // The entry is added before it is chosen, with the same text in both calls; its key in
            // brackets is the one the stage carries.
            a.fuege_filtereintrag_an(CQString("Adorf (TP1)"), 145);
            a.waehle_filterwert(i, CQString("Adorf (TP1)"));
        }
    ASSERT_TRUE(a.werte_aus(false));
    ASSERT_EQ(a.num_of_rows, 1);
    // Makes sure that row 0 is this fault, since the deletion below goes by row number.
    ASSERT_EQ(a.gib_stoerung_zur_zeile(0), st);

    // Bernd holds the lock: the server refuses, the refusal counts.
    orvesta::test::CKoraKlient bernd(ziel);
    // Bernd works through a connection of his own to the same server, so the lock is set there and
    // not through carla's desktop.
    ASSERT_TRUE(bernd.melde_an("bernd", "Kennwort-Bernd").ok());
    o2_zevav::MLockStoerungAntwort gesperrt;
    ASSERT_TRUE(bernd.sperre(fstoerung_id, gesperrt).ok());
    {
        orvesta::test::CBoxAntworten boxen;
        loesche_zeile_0(a);
    }
    EXPECT_EQ(anzahl_im_server(), QStringLiteral("1"));
    // One message in total: kind 2, with the count of 1 failed deletion at the start of its text.
    EXPECT_EQ(fmeldungen, (QStringList{"2:1 Fehler beim Löschen der Störungen"}));

    // Free again: deleted on the server, no error.
    o2_zevav::MLoescheLockStoerungAntwort frei;
    ASSERT_TRUE(bernd.gib_frei(fstoerung_id, false, frei).ok());
    // Without clearing, the message of the refused attempt would still be there and the check for
    // no errors would fail.
    fmeldungen.clear();
    {
        orvesta::test::CBoxAntworten boxen;
        // The list is not computed again, so this also shows that the refusal left row 0 usable.
        loesche_zeile_0(a);
    }
    EXPECT_EQ(anzahl_im_server(), QStringLiteral("0")) << kora.ausgabe().toStdString();
    EXPECT_TRUE(fmeldungen.isEmpty()) << fmeldungen.join('\n').toStdString();

    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
}

}  // namespace
