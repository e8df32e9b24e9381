// A fault of customer version 33 with several fault locations, protection
// stages and a voltage dip, entered on this desktop (a client without an
// open database), saved through a kora_server process and read back from
// it; a changed and a removed stage come back changed and removed.
#include "tests/zevav/entry/server/am_server_testhilfe.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "zevav/db/anmelde_fassade.h"
#include "zevav/db/austausch_import.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/client_registrierung.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/schutz.h"
#include "zevav/model/spannungseinbruch.h"
#include "zevav/model/strom_datenstruktur.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <csignal>

namespace {

using entry_am_server::CAnmeldung;
using entry_am_server::CInstallation;
using entry_am_server::CDesktopKundenversion;
using entry_am_server::lies;

using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

// Times differ in hour and minute only, on the fixed day 5 March 2024: zeit(6, 7) is 06:07.
CZeitVDN zeit(int stunde, int minute) { return CZeitVDN(5, 3, 2024, stunde, minute, 0, 0); }

class SchutzAmServer : public entry_am_server::NetzAmServer {
protected:
    // The control file is written only when the base SetUp succeeded, since a fatal failure there
    // does not end this function by itself.
    void SetUp() override
    {
        NetzAmServer::SetUp();
        if (HasFatalFailure()) return;
        schreibe_steuerdatei(fstrom_name, 33);
    }
};

// One expected stage. The texts are bare pointers, so they must outlive the record; the string
// literals used here do.
struct SStufe {
    const char* art;
    const char* station;
    const char* feld;
    CZeitVDN beginn;
    CZeitVDN ende;
};

// Compares position by position, so soll must stand in the order that gib_schutz_sortiert gives.
// The count is asserted first because the loop indexes both lists.
void vergleiche_stufen(const std::vector<SStufe>& soll, const CStoerung& ist)
{
    const std::vector<CSchutz*> stufen = ist.gib_schutz_sortiert();
    ASSERT_EQ(stufen.size(), soll.size());
    for (size_t i = 0; i < soll.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "Stufe " << i);
        EXPECT_EQ(stufen[i]->gib_string(CSchutz::SPALTE_ART), CQString(soll[i].art));
        EXPECT_EQ(stufen[i]->gib_string(CSchutz::SPALTE_STATION), CQString(soll[i].station));
        EXPECT_EQ(stufen[i]->gib_string(CSchutz::SPALTE_FELD), CQString(soll[i].feld));
        EXPECT_EQ(stufen[i]->gib_zeit(CSchutz::SPALTE_BEGINN), soll[i].beginn);
        EXPECT_EQ(stufen[i]->gib_zeit(CSchutz::SPALTE_ENDE), soll[i].ende);
        // The id is checked for being positive, not for a value, since the database assigns it;
        // the next line ties the stage to the fault it was read with.
        EXPECT_GT(stufen[i]->gib_int(CSchutz::SPALTE_ID), 0);
        EXPECT_EQ(stufen[i]->gib_int(CSchutz::SPALTE_STOERUNG_ID), ist.gib_iddatenbank());
    }
}

// Three fault objects take part: st is entered and saved, wieder is read back, changed and saved
// in its turn, and dritte is read last. Each comparison thus looks at a freshly read object, not
// at the one that was just written.
TEST_F(SchutzAmServer, SchutzstufenUndEinbruchGespeichertUndGleichGelesen)
{
    CDesktopKundenversion desktop(33);
    // The desktop's start: no database here, the description from the
    // installation's support file.
    ASSERT_EQ(gib_zevav_datenbank(), nullptr);
    // The installation has to stand before the description is read, as it provides the support
    // file. It stays alive to the end of the test.
    const CInstallation installation;
    ASSERT_TRUE(CIDataBase::lese_datenbeschreibung_ohne_datenbank());
    // Both table descriptions are asserted here because the flag lookup below dereferences the one
    // for stages without a further check.
    ASSERT_NE(gib_db_tabelle(CSchutz::TABELLE), nullptr);
    ASSERT_NE(gib_db_tabelle(CSpannungseinbruch::TABELLE), nullptr);

    std::vector<std::unique_ptr<CStoerung>> ablage;
    const auto netz = std::make_shared<CGGDatensatz>();
    netz->schluessel = fschluessel;
    netz->fiddatenbank = fnetz_id;
    gib_netzliste().push_back(netz);

    // Capture mode 4 carries the voltage dips.
    auto* st = new CStoerung(4, fschluessel.spgruppe);
    ablage.emplace_back(st);
    st->setze_schluessel(fschluessel);
    st->setze_gg(netz);
    st->setze_o(CQString("S-33"));
    st->setze_ta(zeit(6, 7));
    for (const char* code : {"010", "203"}) {
        CVDNFehlerort* fo = st->neuer_fehlerort(true);
        fo->setze_vdn_code(code, true);
        fo->setze_ursache_code("44");
    }
    // The second stage begins and ends at the same minute, and its station holds a quote and SQL
    // words that must be stored as plain text. The list is in the sorted order the comparison
    // needs.
    std::vector<SStufe> stufen = {{"3", "UW Nord", "F1", zeit(6, 7), zeit(6, 9)},
                                  {"6", "O'Brien; DROP TABLE ux_schutzdaten;--", "F2", zeit(6, 8), zeit(6, 8)}};
    for (const SStufe& s : stufen) {
        CSchutz* z = st->neuer_schutz();
        // initialisiere takes begin, station and field; kind and end are set separately
        // afterwards.
        z->initialisiere(s.beginn, CQString(s.station), CQString(s.feld));
        z->setze_string(CSchutz::SPALTE_ART, CQString(s.art));
        z->setze_zeit(CSchutz::SPALTE_ENDE, s.ende);
    }
    // A flag column of the description, set on the first stage.
    const std::vector<unsigned> flaggen = gib_db_tabelle(CSchutz::TABELLE)->gib_ids_bool();
    // flaggen[0] is used here and in the checks after reading, so an empty list must stop the
    // test.
    ASSERT_FALSE(flaggen.empty());
    // Just the first stage gets the flag; the second is later checked to be without it, which
    // would show a flag stored for the wrong stage.
    st->gib_schutz_sortiert()[0]->setze_bool(flaggen[0], true);
    CSpannungseinbruch* einbruch = st->neuer_spgeinbruch();
    einbruch->initialisiere(zeit(6, 10));
    einbruch->setze_uint(CSpannungseinbruch::SPALTE_DAUER, 120);
    einbruch->setze_double(CSpannungseinbruch::SPALTE_RESTSPANNUNG, 45.5);
    einbruch->setze_string(CSpannungseinbruch::SPALTE_KOMMENTAR, CQString("kurz"));

    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    QMap<QString, QString> e;
    e.insert(QStringLiteral("OV2-Host"), ziel.section(QLatin1Char(':'), 0, 0));
    e.insert(QStringLiteral("OV2-Port"), ziel.section(QLatin1Char(':'), 1, 1));
    CClientVerbindung::setze_einstellungen_fuer_test(e);
    // The connection is shared by the whole process, and an earlier test may have fixed it to
    // another port. Skipping keeps this test from saving its fault on a different server.
    if (QString::number(CClientVerbindung::gib_instanz().gib_ziel().port) != ziel.section(QLatin1Char(':'), 1, 1))
        GTEST_SKIP() << "Verbindung schon zu einem anderen Server: Test allein starten";
    // Held by pointer so that the login can be ended before the server is stopped.
    auto anna = std::make_unique<CAnmeldung>("anna", "Kennwort-Anna", "pc-schutz");
    ASSERT_TRUE(anna->ist_angemeldet());
    registriere_zevav_client();

    // Success is an empty text, and st then carries the id given by the database.
    ASSERT_EQ(CImport::o2_client_neueStoerung(*st), CQString());
    const int id = st->gib_iddatenbank();
    ASSERT_GT(id, 0);
    // Sorting by num fixes the row order. abfrage joins the rows with a vertical bar, so two
    // stages give one text with the two stations in turn.
    const QString wo = QStringLiteral(" WHERE stid=%1 ORDER BY num").arg(id);
    EXPECT_EQ(abfrage(QStringLiteral("SELECT anlage FROM ux_schutzdaten") + wo),
              QStringLiteral("UW Nord|O'Brien; DROP TABLE ux_schutzdaten;--"));

    CStoerung* wieder = lies(id, ablage);
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(wieder->gib_fehlerorte().size(), 2u);
    vergleiche_stufen(stufen, *wieder);
    // vergleiche_stufen asserts the count too, but its failure does not end this test; the
    // indexing below needs its own check.
    ASSERT_EQ(wieder->gib_schutz_sortiert().size(), 2u);
    EXPECT_TRUE(wieder->gib_schutz_sortiert()[0]->gib_bool(flaggen[0]));
    EXPECT_FALSE(wieder->gib_schutz_sortiert()[1]->gib_bool(flaggen[0]));
    ASSERT_EQ(wieder->gib_spannungseinbrueche().size(), 1u);
    const CSpannungseinbruch& ew = *wieder->gib_spannungseinbrueche()[0];
    EXPECT_EQ(ew.gib_beginn(), zeit(6, 10));
    EXPECT_EQ(ew.gib_uint(CSpannungseinbruch::SPALTE_DAUER, true), 120);
    EXPECT_DOUBLE_EQ(ew.gib_double(CSpannungseinbruch::SPALTE_RESTSPANNUNG, true), 45.5);
    EXPECT_EQ(ew.gib_string(CSpannungseinbruch::SPALTE_KOMMENTAR), CQString("kurz"));
    // Never set: stored as no value.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT coalesce(werkslast, 'leer') FROM ux_spannungseinbrueche WHERE stid=%1")
                          .arg(id)),
              QStringLiteral("leer"));

    // The first stage changed, the second removed, saved again.
    CSchutz* erste = wieder->gib_schutz_sortiert()[0];
    // An umlaut in the new station also tests that the text keeps its encoding on the way to the
    // database and back.
    erste->setze_string(CSchutz::SPALTE_STATION, CQString("UW Süd"));
    erste->setze_zeit(CSchutz::SPALTE_ENDE, zeit(7, 0));
    // The second stage is removed from the object in memory; its row has to disappear with the
    // save that follows.
    wieder->entferne_schutz(wieder->gib_schutz_sortiert()[1]);
    // wieder is saved under the same id, so the fault is replaced and not entered a second time.
    ASSERT_EQ(CZevavFassade::gib_instanz().SchreibeStoerung(*wieder, false, id, false), CQString());
    // One station without a vertical bar means one row: the removed stage is gone from the table,
    // not just hidden on reading.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT anlage FROM ux_schutzdaten") + wo), QStringLiteral("UW Süd"));

    CStoerung* dritte = lies(id, ablage);
    ASSERT_NE(dritte, nullptr);
    // Kind, field and begin keep their old values; only station and end, now 07:00 instead of
    // 06:09, may differ.
    vergleiche_stufen({{"3", "UW Süd", "F1", zeit(6, 7), zeit(7, 0)}}, *dritte);
    // The dip was not touched, so saving changed stages must neither drop nor double it.
    EXPECT_EQ(dritte->gib_spannungseinbrueche().size(), 1u);

    // The login ends while the server still runs. After that SIGTERM must bring the process to
    // exit code 0 within the 30000 given to the wait.
    anna.reset();
    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
    // Takes this test's network out of the global list so that later tests in the process do not
    // find it.
    auto& netze = gib_netzliste();
    netze.erase(std::remove(netze.begin(), netze.end(), netz), netze.end());
}

}  // namespace
