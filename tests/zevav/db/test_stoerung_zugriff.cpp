// Reading, locking, creating, saving and deleting faults through the
// data-access facade on a database set up from the shipped description:
// the server paths (access mode 1), the fallbacks of a program without
// mode (0) and the client paths without an answer from the server (2).

#include "zevav/db/datensatzsperren.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/zugriffsmodus.h"

#include "foundation/einstellungen/anmeldung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/stoerung_zugriff_testhilfen.h"
#include "users/bvsetting/cprotokollitem.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlQuery>

#include <algorithm>
#include <memory>

using orvesta::test::CBVLogSammler;
using orvesta::test::CZevavTestDatenbank;

namespace {

// Drives the fault operations of CImport against real tables and compares three things: the
// returned text, where empty means success, the out flags gelockt and modifiziert, and the row
// itself. Typical cases create faults with the fixture's helpers, call the operation, then read
// single columns back through wert(). A locked row has X in sperre and the holder in namelock; the
// session's user is anna, and sperre_fuer() plants a lock under a given name. Access mode, rights
// source and settings live outside the cases, so the order in which a case changes them matters.
class StoerungZugriff : public orvesta::test::CStoerungZugriffTest {
protected:
    StoerungZugriff() : CStoerungZugriffTest("orv_zugriff") {}
};

// ---- identity, existence and count queries

TEST_P(StoerungZugriff, IdDerLetztenZeileDoppelteWerdenGemeldet)
{
    // Both functions take a finished SELECT plus a label for the message. The id function returns
    // the id of the last row, so the ORDER BY in the query decides that b, the greater id, is
    // expected.
    const auto n = netz("N1");
    CStoerung* a = stoerung(n, QStringLiteral("A1"));
    CStoerung* b = stoerung(n, QStringLiteral("A2"));
    // Asserted, not just expected: without ascending ids the query's last row would not be b and
    // the checks below would mean nothing.
    ASSERT_LT(a->gib_iddatenbank(), b->gib_iddatenbank());
    const CQString alle("SELECT stid FROM ux_stoerungen ORDER BY stid");
    {
        // A collector of its own for each block keeps the two duplicate messages out of the later
        // check for an empty log.
        CBVLogSammler log;
        EXPECT_EQ(CImport::privatGibStoerungID(alle, CQString("Etikett")), b->gib_iddatenbank());
        EXPECT_TRUE(CImport::privatIstStoerungVorhanden(alle, CQString("Etikett")));
        EXPECT_TRUE(log.enthaelt(QStringLiteral(
            "Die Störung Etikett ist 2 mal in der Datenbank vorhanden! Bitte Zel verständigen! "
            "(privatGibStoerungID)")));
        EXPECT_TRUE(log.enthaelt(QStringLiteral("ist 2 mal in der Datenbank vorhanden! Bitte Zel "
                                                "verständigen! (privatIstStoerungVorhanden)")));
    }
    {
        CBVLogSammler log;
        // A valid query that finds no row, as no stored id is negative. That is a normal answer
        // and must not be logged.
        const CQString keine("SELECT stid FROM ux_stoerungen WHERE stid < 0");
        EXPECT_EQ(CImport::privatGibStoerungID(keine, CQString("x")), -1);
        EXPECT_FALSE(CImport::privatIstStoerungVorhanden(keine, CQString("x")));
        EXPECT_TRUE(log.zeilen(300).isEmpty()) << log.alles().toStdString();
    }
    CBVLogSammler log;
    // A failing query returns the same values as one without rows, -1 and false. The log line is
    // what tells the two apart.
    EXPECT_EQ(CImport::privatGibStoerungID(CQString("SELECT stid FROM gibtsnicht"), CQString("x")), -1);
    EXPECT_FALSE(CImport::privatIstStoerungVorhanden(CQString("SELECT stid FROM gibtsnicht"), CQString("x")));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("gibStoerungID: Fehler beim Zugriff auf Tabelle ux_stoerungen")));
    EXPECT_TRUE(log.enthaelt(
        QStringLiteral("privatIstStoerungVorhanden: Fehler beim Zugriff auf Tabelle ux_stoerungen")));
}

TEST_P(StoerungZugriff, AnzahlDerVersorgungsunterbrechungen)
{
    // The last argument of stoerung() sets how many supply interruptions the fault gets, so 3 and
    // the default 0 must come back as counts.
    const auto n = netz("N1");
    CStoerung* mit = stoerung(n, QStringLiteral("V3"), 3);
    CStoerung* ohne = stoerung(n, QStringLiteral("V0"));
    EXPECT_EQ(CImport::gibAnzahlVUPrivat(mit->gib_iddatenbank()), 3);
    EXPECT_EQ(CImport::gibAnzahlVUPrivat(ohne->gib_iddatenbank()), 0);
    EXPECT_TRUE(CImport::ist_datenbank_verbunden());
    // Dropped after the real counts are taken. From here the query fails and the count is 0, the
    // same as for a fault without interruptions; a caller learns of the failure from the log, not
    // from the number.
    sql(QStringLiteral("DROP TABLE ux_versorgu"));
    CBVLogSammler log;
    EXPECT_EQ(CImport::gibAnzahlVUPrivat(mit->gib_iddatenbank()), 0);
    EXPECT_TRUE(log.enthaelt(QStringLiteral("gibAnzahlVUPrivat: Fehler beim Zugriff auf Tabelle ux_versorgu")));
}

TEST_P(StoerungZugriff, IdUndExistenzNachDatensatzSchluesselUndJahr)
{
    const auto n = netz("N1");
    // The apostrophe would end a quoted SQL text early if the number were pasted into the
    // statement, so finding this fault shows that the number is handed over as a value.
    CStoerung* st = stoerung(n, QStringLiteral("O'Brien"));
    const int id = st->gib_iddatenbank();
    const CSchluessel k = n->schluessel;

    // Not yet stored, linked to its network: number and network id.
    CStoerung neu(0, 2);
    neu.setze_schluessel(k);
    neu.setze_o(CQString("O'Brien"));
    EXPECT_EQ(CImport::gibStoerungID(neu), id) << "unlinked: number and year";
    neu.setze_gg(n);
    EXPECT_EQ(CImport::gibStoerungID(neu), id);
    // The number alone is not enough: the fault is stored under 2024, so the same number in 2023
    // must not be found.
    EXPECT_FALSE(CImport::ist_stoerung_vorhanden(CQString("O'Brien"), 2023u));
    EXPECT_TRUE(CImport::ist_stoerung_vorhanden(CQString("O'Brien"), 2024u));
    EXPECT_TRUE(CImport::ist_stoerung_vorhanden(neu));
    // Any other negative id is an id of its own.
    neu.setze_iddatenbank(-2);
    // The number and key still match the stored fault, yet the answer is -1: the lookup by number
    // starts for the id of an unsaved record, not for negative ids in general.
    EXPECT_EQ(CImport::gibStoerungID(neu), -1);
    neu.setze_iddatenbank(id);
    EXPECT_EQ(CImport::gibStoerungID(neu), id);
    // With an id set, existence is decided by that id: id + 50 belongs to no row, although number
    // and key still fit the stored fault.
    neu.setze_iddatenbank(id + 50);
    EXPECT_FALSE(CImport::ist_stoerung_vorhanden(neu));

    // The voltage group: left out when not given, else its code compared.
    CSchluessel ohne_gruppe = k;
    ohne_gruppe.spgruppe = E_SPG_NICHT_GESETZT;
    CSchluessel andere_gruppe = k;
    andere_gruppe.spgruppe = static_cast<ESpannungsgruppe>(22);
    EXPECT_EQ(CImport::gibStoerungID(CQString("O'Brien"), k), id);
    EXPECT_EQ(CImport::gibStoerungID(CQString("O'Brien"), ohne_gruppe), id);
    EXPECT_EQ(CImport::gibStoerungID(CQString("O'Brien"), andere_gruppe), -1);
    EXPECT_TRUE(CImport::ist_stoerung_vorhanden(CQString("O'Brien"), ohne_gruppe));
    // Pasted between quotes this text would read 'O' OR ''='' and hold for any row. Compared as
    // one value it matches no number.
    EXPECT_FALSE(CImport::ist_stoerung_vorhanden(CQString("O' OR ''='"), ohne_gruppe));
    // The condition holds placeholders and felder collects their values, so both must be built in
    // the same order. The voltage group comes last, and group 22 is bound as its code M, not as a
    // number.
    CSqlFelder felder;
    EXPECT_TRUE(CImport::gib_schluesselbedingung(CQString("x"), andere_gruppe, true, felder)
                    .contains(QStringLiteral("XU=?")));
    EXPECT_EQ(felder.gib_werteliste().last().toString(), QStringLiteral("M"));
}

// ---- reading

TEST_P(StoerungZugriff, EineStoerungLesenSperrenUndAenderung)
{
    const auto n = netz("N1");
    CStoerung* st = stoerung(n, QStringLiteral("L1"));
    const int id = st->gib_iddatenbank();
    // Id and time are copied out before vergiss_stoerungen() drops the faults in memory; st is not
    // used after that.
    const CZeitVDN gelesen_um = st->gib_zeitletzteaenderung();
    vergiss_stoerungen();
    ASSERT_EQ(CImport::gib_zuletzt_gelesene_stoerung(), nullptr);

    // Both flags start as true, so finding them false proves that the call wrote them.
    bool gelockt = true;
    bool modifiziert = true;
    CStoerung* s = nullptr;
    ASSERT_EQ(CImport::LeseEineStoerung(id, gelesen_um, false, gelockt, modifiziert, s), CQString());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gib_o(), CQString("L1"));
    EXPECT_FALSE(gelockt);
    EXPECT_FALSE(modifiziert);
    EXPECT_EQ(CImport::gib_zuletzt_gelesene_stoerung(), s);
    // An invalid time always counts as changed.
    ASSERT_EQ(CImport::LeseEineStoerung(id, CZeitVDN(), false, gelockt, modifiziert, s), CQString());
    EXPECT_TRUE(modifiziert);

    // Set lock: a free fault is locked for the session.
    ASSERT_EQ(CImport::LeseEineStoerung(id, gelesen_um, true, gelockt, modifiziert, s), CQString());
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("X"));
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("anna"));
    // Locked already (by another): reported, nothing written.
    sperre_fuer(id, "bert");
    ASSERT_EQ(CImport::LeseEineStoerung(id, gelesen_um, true, gelockt, modifiziert, s), CQString());
    EXPECT_TRUE(gelockt);
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("bert"));

    // On failure the out pointer is set to null as well, so the fault from the previous call
    // cannot be mistaken for the result of this one.
    EXPECT_EQ(CImport::LeseEineStoerung(id + 99, gelesen_um, false, gelockt, modifiziert, s),
              CQString("Störung nicht gelesen"));
    EXPECT_EQ(s, nullptr);
    // The reference lets go of a fault that is gone.
    delete CImport::gib_zuletzt_gelesene_stoerung();
    EXPECT_EQ(CImport::gib_zuletzt_gelesene_stoerung(), nullptr);
}

TEST_P(StoerungZugriff, StoerungenDesSchluesselsLesen)
{
    const auto n = netz("N1");
    const int a = stoerung(n, QStringLiteral("K1"))->gib_iddatenbank();
    const int b = stoerung(n, QStringLiteral("K2"))->gib_iddatenbank();
    // The lock is planted on the second fault, so the first can still be locked for the session
    // further down.
    sperre_fuer(b, "bert");
    vergiss_stoerungen();

    bool gelockt = false;
    bool modifiziert = false;
    int anzahl = 0;
    // Every fault of the key: the first decides modified, the last locked.
    ASSERT_EQ(CImport::LeseStoerung(CQString(), n->schluessel, CZeitVDN(), false, gelockt, modifiziert, anzahl),
              CQString());
    EXPECT_EQ(anzahl, 2);
    EXPECT_TRUE(modifiziert);
    // After a read of several faults the reference points to the one with the lowest id, not to
    // the one that came last.
    CStoerung* erste = CImport::gib_zuletzt_gelesene_stoerung();
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(erste->gib_iddatenbank(), std::min(a, b));
    // A number narrows the read to one fault, and its own change time makes it unmodified. gelockt
    // is false although the row carries X afterwards: the flag tells of a lock found by the call,
    // not of the one it sets.
    ASSERT_EQ(CImport::LeseStoerung(CQString("K1"), n->schluessel, erste->gib_zeitletzteaenderung(), true,
                                    gelockt, modifiziert, anzahl),
              CQString());
    EXPECT_EQ(anzahl, 1);
    EXPECT_FALSE(modifiziert);
    EXPECT_FALSE(gelockt);
    EXPECT_EQ(wert(a, "sperre"), QStringLiteral("X"));
    // No match is no error here: the text is empty and the count 0. LeseEineStoerung() differs, as
    // it answers a missing id with a text.
    ASSERT_EQ(CImport::LeseStoerung(CQString("fehlt"), n->schluessel, CZeitVDN(), false, gelockt, modifiziert,
                                    anzahl),
              CQString());
    EXPECT_EQ(anzahl, 0);

    // Closing the connection comes last, because the steps before need it. The count of -1 then
    // separates "could not read" from "nothing found".
    schliesse_zevav_datenbank();
    EXPECT_FALSE(CImport::ist_datenbank_verbunden());
    EXPECT_EQ(CImport::LeseStoerung(CQString("K1"), n->schluessel, CZeitVDN(), false, gelockt, modifiziert,
                                    anzahl),
              CQString("Datenbank NICHT verbunden !"));
    EXPECT_EQ(anzahl, -1);
    // Without a connection a fault counts as closed, and it counts as not locked, although row a
    // was given its X above. An empty holder therefore does not prove that the row is free.
    EXPECT_TRUE(CImport::ist_stoerung_abgeschlossen(a));
    EXPECT_EQ(CImport::ist_stoerung_gelockt(a), CQString());
}

// ---- edit lock

TEST_P(StoerungZugriff, SperreNurFreiUndUnveraendertLoesenNurDerHalter)
{
    const auto n = netz("N1");
    CStoerung* st = stoerung(n, QStringLiteral("S1"));
    const int id = st->gib_iddatenbank();

    // Starting both flags as true shows that a successful lock resets them.
    bool gelockt = true;
    bool modifiziert = true;
    ASSERT_EQ(CImport::o2_server_lockStoerung(id, gelockt, modifiziert), CQString());
    EXPECT_FALSE(gelockt);
    EXPECT_FALSE(modifiziert);
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("X"));
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("anna"));
    // Locking also updates the record in memory, which now names the session's user as the last to
    // change it.
    EXPECT_EQ(st->gib_userletzteaenderung(), CQString("anna"));
    EXPECT_EQ(CImport::ist_stoerung_gelockt(id), CQString("anna"));
    EXPECT_EQ(CImport::ist_stoerung_gelockt(*st), CQString("anna"));
    // Locked, also by the session's own user: reported, nothing written.
    const QString zeit = wert(id, "aenderung");
    ASSERT_EQ(CImport::o2_server_lockStoerung(id, gelockt, modifiziert), CQString());
    EXPECT_TRUE(gelockt);
    EXPECT_EQ(wert(id, "aenderung"), zeit);

    ASSERT_EQ(CImport::o2_server_loescheLockStoerung(*st), CQString());
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("NULL"));
    EXPECT_EQ(CImport::ist_stoerung_gelockt(id), CQString());
    // Releasing a free fault writes NULL again.
    EXPECT_EQ(CImport::o2_server_loescheLockStoerung(*st), CQString());

    // Another user's lock is neither taken nor released, even when the
    // record in memory names that user.
    sperre_fuer(id, "bert");
    st->setze_userletzteaenderung(CQString("bert"));
    ASSERT_EQ(CImport::o2_server_lockStoerung(id, gelockt, modifiziert), CQString());
    EXPECT_TRUE(gelockt);
    // The two directions report a foreign lock differently: taking it gives an empty text and sets
    // gelockt, while releasing it fails with a text that names the holder. Callers of the lock
    // must therefore look at the flag too.
    EXPECT_EQ(CImport::o2_server_loescheLockStoerung(*st),
              CQString(QStringLiteral("Stoerungsdatensatz mit id %1 ist gesperrt von bert").arg(id)));
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("X"));
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("bert"));
}

TEST_P(StoerungZugriff, SperreErkenntAenderungSeitDemLesen)
{
    const auto n = netz("N1");
    CStoerung* st = stoerung(n, QStringLiteral("S2"));
    const int id = st->gib_iddatenbank();
    bool gelockt = false;
    bool modifiziert = false;
    // Milliseconds do not count without millisecond precision.
    CZeitVDN mit_ms = st->gib_zeitletzteaenderung();
    mit_ms.setze_millisek(345);
    st->setze_zeitletzteaenderung(mit_ms);
    // The case makes sense just with this time format, so it is required before going on.
    ASSERT_FALSE(ist_zeitformat_millisek());
    ASSERT_EQ(CImport::o2_server_lockStoerung(id, gelockt, modifiziert), CQString());
    EXPECT_FALSE(modifiziert);
    ASSERT_EQ(CImport::o2_server_loescheLockStoerung(*st), CQString());

    // Written straight to the row, past the record in memory, which keeps its former time. The
    // mismatch sets modifiziert and no lock is written, though the text stays empty.
    sql(QStringLiteral("UPDATE ux_stoerungen SET aenderung=%1 WHERE stid=%2")
            .arg(CIDataBase::gib_zeit_literal(CZeitVDN(1, 1, 2020, 1, 2, 3, 0)))
            .arg(id));
    ASSERT_EQ(CImport::o2_server_lockStoerung(id, gelockt, modifiziert), CQString());
    EXPECT_TRUE(modifiziert);
    EXPECT_FALSE(gelockt);
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("NULL"));

    // No stored time: not changed, the gap logged, the lock written.
    sql(QStringLiteral("UPDATE ux_stoerungen SET aenderung=NULL WHERE stid=%1").arg(id));
    CBVLogSammler log;
    ASSERT_EQ(CImport::o2_server_lockStoerung(id, gelockt, modifiziert), CQString());
    EXPECT_FALSE(modifiziert);
    EXPECT_TRUE(log.enthaelt(QStringLiteral(
        "Störung 2024 10042 2 N1 S2: fehlender Eintrag für 'letztes Bearbeitungsdatum' (Spalte aenderung)!")));
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("X"));
}

TEST_P(StoerungZugriff, SperreFehlerfaelleUndRecht)
{
    const auto n = netz("N1");
    CStoerung* st = stoerung(n, QStringLiteral("S3"));
    const int id = st->gib_iddatenbank();
    bool gelockt = false;
    bool modifiziert = false;
    EXPECT_EQ(CImport::o2_server_lockStoerung(-1, gelockt, modifiziert),
              CQString("Störung nicht aus Datenbank gelesen"));
    // An id that is unknown altogether gives "nicht gefunden". Further down the record still
    // exists in memory and just its row is gone, which ends in the access error instead.
    EXPECT_EQ(CImport::o2_server_lockStoerung(id + 77, gelockt, modifiziert), CQString("Störung nicht gefunden"));
    CStoerung ungespeichert(0, 2);
    EXPECT_EQ(CImport::o2_server_loescheLockStoerung(ungespeichert),
              CQString("Störung nicht aus Datenbank gelesen !"));
    // An unsaved fault has no row to ask. The answer is not empty, since an empty text would mean
    // that nobody holds a lock.
    EXPECT_EQ(CImport::ist_stoerung_gelockt(ungespeichert), CQString("???"));

    // Without the session's fault right nothing is locked.
    setze_sitzungsrechte_quelle([] { return SSitzungsrechte{7, ACL_KEIN}; });
    EXPECT_EQ(CImport::o2_server_lockStoerung(id, gelockt, modifiziert),
              CQString("Keine Schreibberechtigung für Störung S3"));
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("NULL"));

    // Row gone: the read fails with the access error.
    sql(QStringLiteral("DELETE FROM ux_stoerungen WHERE stid=%1").arg(id));
    CBVLogSammler log;
    EXPECT_EQ(CImport::o2_server_lockStoerung(id, gelockt, modifiziert),
              CQString("Fehler beim Zugriff auf Stoerungsdaten"));
    // After a failed read the record counts as changed, so a caller that looks at the flags does
    // not take its copy for current.
    EXPECT_TRUE(modifiziert);
    EXPECT_TRUE(log.enthaelt(QStringLiteral("lockStoerung: Fehler beim Zugriff auf Tabelle ux_stoerungen")));
}

TEST_P(StoerungZugriff, AdministratorEntferntFremdeSperre)
{
    const auto n = netz("N1");
    const int id = stoerung(n, QStringLiteral("S4"))->gib_iddatenbank();
    sperre_fuer(id, "bert");
    // The switch is saved here and put back at the end, as it is not part of the fixture's fault
    // data.
    const bool bv = mit_benutzerverwaltung();
    setze_mit_benutzerverwaltung(true);
    // The session's user by the user table: no administrator.
    setze_sitzungsrechte_quelle([] { return SSitzungsrechte{7, 3}; });
    EXPECT_EQ(CImport::o2_server_entferneLock(int(EEntsperrart::stoerung), id), CQString("Funktion nur für Administratoren verfügbar."));
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("X"));
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("bert"));

    // Same first value, but 5 in place of 3 in the second: that value alone turns the refusal
    // above into a success.
    setze_sitzungsrechte_quelle([] { return SSitzungsrechte{7, 5}; });
    EXPECT_EQ(CImport::o2_server_entferneLock(int(EEntsperrart::stoerung), id), CQString());
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("NULL"));
    // The lock is gone, yet namelock now holds the one who removed it. A name in this column does
    // not mean that the row is locked; sperre decides.
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("anna"));
    setze_sitzungsrechte_quelle(FSitzungsrechte());
    setze_mit_benutzerverwaltung(bv);
}

TEST_P(StoerungZugriff, AbgeschlosseneStoerung)
{
    const auto n = netz("N1");
    CStoerung* offen = stoerung(n, QStringLiteral("C0"));
    CStoerung* zu = stoerung(n, QStringLiteral("C1"));
    sql(QStringLiteral("UPDATE ux_stoerungen SET closed='1' WHERE stid=%1").arg(zu->gib_iddatenbank()));
    EXPECT_TRUE(CImport::ist_stoerung_abgeschlossen(zu->gib_iddatenbank()));
    EXPECT_FALSE(CImport::ist_stoerung_abgeschlossen(offen->gib_iddatenbank()));
    // A missing row counts as not closed, whereas a missing connection counts as closed.
    EXPECT_FALSE(CImport::ist_stoerung_abgeschlossen(zu->gib_iddatenbank() + 50));
}

// ---- access modes

TEST_P(StoerungZugriff, OhneZugriffsmodusScheitertJedeVerteilteOperation)
{
    const auto n = netz("N1");
    CStoerung* st = stoerung(n, QStringLiteral("M0"));
    const int id = st->gib_iddatenbank();
    // Changed after the fault was created and its id taken, so that the setup runs in the mode the
    // fixture provides.
    CSessionVars::gib_instanz().setze_modus_wert(0);
    // The flags start with different values, because a refused call must leave both as they were.
    bool gelockt = true;
    bool modifiziert = false;
    EXPECT_EQ(CImport::lockStoerung(id, gelockt, modifiziert), CQString("Zugriffsmodus nicht gesetzt"));
    EXPECT_TRUE(gelockt);
    EXPECT_FALSE(modifiziert);
    EXPECT_EQ(CImport::o2_client_lockStoerung(*st, gelockt, modifiziert), CQString("--"));
    // The three calls run while the list is built, before the first comparison.
    for (const CQString& text : {CImport::o2_client_loescheLockStoerung(*st), CImport::o2_client_neueStoerung(*st),
                                 CImport::o2_client_SchreibeStoerung(*st, false, id, true)})
        EXPECT_EQ(text, CQString("Zugriffsmodus nicht gesetzt"));
    // verteile_id() picks one of two functions by the mode. Without a mode it returns -1, the
    // usual "no id"; in mode 1, further down, the second function's value 2 comes back.
    EXPECT_EQ(CImport::verteile_id([] { return 1; }, [] { return 2; }), -1);
    EXPECT_FALSE(CImport::nur_im_server([] { return true; }));
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("NULL"));

    // Inside the server the client's operations do nothing and say so.
    CSessionVars::gib_instanz().setze_modus_wert(1);
    EXPECT_EQ(CImport::o2_client_lockStoerung(*st, gelockt, modifiziert), CQString("--"));
    EXPECT_EQ(CImport::o2_client_SchreibeStoerung(*st, false, id, true),
              CQString("Nur im Client des Servers möglich"));
    EXPECT_EQ(CImport::verteile_id([] { return 1; }, [] { return 2; }), 2);
}

// The client paths while no server answers (the local connection is open).
TEST_P(StoerungZugriff, ClientOhneAntwortDesServers)
{
    const auto n = netz("N1");
    CStoerung* st = stoerung(n, QStringLiteral("M2"));
    const int id = st->gib_iddatenbank();
    CSessionVars::gib_instanz().setze_modus_wert(2);
    const CQString keine(KEINE_ANTWORT_VOM_SERVER);
    // Without an answer nothing is known about the lock, so the flags must keep the values the
    // caller put in.
    bool gelockt = true;
    bool modifiziert = true;
    EXPECT_EQ(CImport::lockStoerung(id, gelockt, modifiziert), keine);
    EXPECT_TRUE(gelockt);
    EXPECT_TRUE(modifiziert);
    // The id is checked before a request is made, which is why this text differs from the missing
    // answer in the calls after it.
    EXPECT_EQ(CImport::o2_client_lockStoerung(-1, gelockt, modifiziert),
              CQString("CImport::o2_client_lockStoerung() Störung nicht aus Datenbank gelesen"));
    EXPECT_EQ(CImport::o2_client_lockStoerung(*st, gelockt, modifiziert), keine);
    EXPECT_EQ(CImport::o2_client_loescheLockStoerung(*st), keine);
    EXPECT_EQ(CImport::o2_client_neueStoerung(*st), keine);
    EXPECT_EQ(CImport::o2_client_SchreibeStoerung(*st, false, id, true), keine);
    EXPECT_EQ(CImport::o2_client_loescheStoerung(id, st->gib_zeitletzteaenderung(), true), keine);
    // The local connection is open and would allow these operations. The untouched row shows that
    // the client paths do not fall back to it.
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("NULL"));

    // The desktop's deletion with lock check: the lock request fails,
    // nothing is deleted.
    CBVLogSammler log;
    EXPECT_EQ(CImport::loescheStoerung(*st, true), keine);
    EXPECT_TRUE(log.enthaelt(keine));
    EXPECT_EQ(anzahl_stoerungen(), 1u);
    // Without it the server deletes too: no answer, nothing deleted on the
    // desktop's own connection.
    EXPECT_EQ(CImport::loescheStoerung(*st, false), keine);
    EXPECT_EQ(anzahl_stoerungen(), 1u);
}

// ---- creating, saving and deleting in the server

// The protocol's rows as "action|number|status", in order.
QStringList protokoll()
{
    QStringList zeilen;
    // The entries belong to the caller: each is deleted once its line is built. Sorting by id
    // gives the order in which the expected lists are written.
    std::vector<CProtokollItem*> liste = lese_protokoll();
    std::sort(liste.begin(), liste.end(), [](CProtokollItem* a, CProtokollItem* b) { return a->gib_id() < b->gib_id(); });
    for (CProtokollItem* e : liste) {
        zeilen << QStringLiteral("%1|%2|%3").arg(e->gib_aktion(), e->gib_nummer(), e->gib_status());
        delete e;
    }
    return zeilen;
}

TEST_P(StoerungZugriff, AnlegenUndSpeichernImServerMitProtokoll)
{
    // The protocol needs this second database, so it must be ready before the setting is switched
    // on. The setting goes off again at the end of the case, while bv still exists.
    orvesta::test::CBVTestDatenbank bv;
    ASSERT_TRUE(bv.ist_bereit());
    setze_einstellung_wert("/BV-DB/Protokollierung", true);
    const auto n = netz("N1");

    CStoerung* st = neue_stoerung(n, "P1");
    // The second argument decides whether the new row stays locked for its creator: true leaves X
    // in sperre, false, as for P2 below, leaves NULL.
    ASSERT_EQ(CImport::o2_server_neueStoerung(*st, true), CQString());
    const int id = st->gib_iddatenbank();
    ASSERT_GE(id, 0);
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("X"));
    CStoerung* xml = neue_stoerung(n, "P2");
    // Both values end up in the protocol: action 4 replaces the text "Störung neu", and check
    // status 1 gives "Ok". P1 sets neither before its creation and is entered as "Störung neu"
    // with "Fehler".
    xml->setze_protokollaktion(4);
    xml->setze_pruefstatus_vdn(1);
    ASSERT_EQ(CImport::o2_server_neueStoerung(*xml, false), CQString());
    EXPECT_EQ(wert(xml->gib_iddatenbank(), "sperre"), QStringLiteral("NULL"));

    // The save releases the lock; its entry carries the check status.
    st->setze_pruefstatus_vdn(0);
    st->setze_bemerkung(CQString("neu"));
    ASSERT_EQ(CImport::o2_server_SchreibeStoerung(*st, false, -1, true), CQString());
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("NULL"));
    // Sync: saved, no entry.
    ASSERT_EQ(CImport::o2_server_SyncStoerung(*st), CQString());
    // Another user's lock stops a save that keeps the record's change data
    // (the record may name that user).
    sperre_fuer(id, "bert");
    st->setze_userletzteaenderung(CQString("bert"));
    const CQString gesperrt(QStringLiteral("Stoerungsdatensatz mit id %1 ist gesperrt von bert").arg(id));
    EXPECT_EQ(CImport::o2_server_SchreibeStoerung(*st, true, -1, true), gesperrt);
    EXPECT_EQ(CImport::o2_server_SyncStoerung(*st).isEmpty(), false);
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("bert"));

    // An import's global lock stops the creation.
    const CQString sitzungen = CIDataBase::gib_tabellenname(ei_t_session);
    // The global lock is a session row with X in selock, planted here for a session other than the
    // test's own. It blocks a creation even though no fault row is involved.
    sql(QStringLiteral("INSERT INTO %1 (serid, seuser, selock) VALUES (900, 'imp', 'X')").arg(sitzungen));
    CStoerung* gesperrt_neu = neue_stoerung(n, "P3");
    EXPECT_EQ(CImport::o2_server_neueStoerung(*gesperrt_neu, false),
              CQString("Störungs-Tabellen gelockt. Wiederholen Sie den Vorgang später"));
    // The id stays at -1, so the record still counts as unsaved after the refusal.
    EXPECT_EQ(gesperrt_neu->gib_iddatenbank(), -1);

    // Seven server calls leave four entries: the creations of P1 and P2, the save, and the refused
    // save, whose status is the error text. Both syncs and the creation of P3 stopped by the
    // global lock leave none.
    EXPECT_EQ(protokoll(),
              (QStringList{QStringLiteral("Störung neu|P1|Fehler"),
                           QStringLiteral("%1|P2|Ok").arg(QString(gib_protokollaktion_text(4))),
                           QStringLiteral("Störung modifiziert|P1|Fehler"),
                           QStringLiteral("Fehler beim Schreiben der Störung|P1|") + QString(gesperrt)}));
    setze_einstellung_wert("/BV-DB/Protokollierung", false);
}

TEST_P(StoerungZugriff, LoeschenImServerMitUndOhneSperrpruefung)
{
    orvesta::test::CBVTestDatenbank bv;
    ASSERT_TRUE(bv.ist_bereit());
    setze_einstellung_wert("/BV-DB/Protokollierung", true);
    const auto n = netz("N1");
    const CZeitVDN alt(1, 1, 2020, 1, 2, 3, 0);
    // With the check on, a changed time is tested before the lock: D4 has both and reports
    // "modifiziert". With it off, the time is ignored (D7), but a foreign lock still stops the
    // deletion (D5), while the session's own does not (D6).
    struct {
        const char* nummer;
        const char* halter;  // locked by
        bool geaendert;      // changed since the caller's time
        bool pruefen;
        // Empty for a deletion that succeeds; otherwise the returned text, which is also expected
        // as the status in the protocol.
        const char* ergebnis;
    } faelle[] = {
        {"D1", nullptr, false, true, ""},
        {"D2", "bert", false, true, "loescheStoerung::Störung bereits gelockt"},
        {"D3", nullptr, true, true, "loescheStoerung::Störung wurde modifiziert"},
        {"D4", "bert", true, true, "loescheStoerung::Störung wurde modifiziert"},
        {"D5", "bert", false, false, "loescheStoerung::Störung bereits gelockt"},
        {"D6", "anna", false, false, ""},
        {"D7", nullptr, true, false, ""},
    };
    QStringList erwartet;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nummer);
        CStoerung* st = stoerung(n, QString::fromLatin1(f.nummer));
        const int id = st->gib_iddatenbank();
        if (f.halter)
            sperre_fuer(id, f.halter);
        // The change is played from the caller's side: handing in the 2020 time in place of the
        // record's own makes the row look modified without writing to it.
        const CZeitVDN zeit = f.geaendert ? alt : st->gib_zeitletzteaenderung();
        EXPECT_EQ(CImport::o2_server_loescheStoerung(id, zeit, f.pruefen), CQString(f.ergebnis));
        // wert() gives "-" for a missing row and "NULL" for an empty column, so "-" means deleted.
        // Both sides are truth values: the row must be gone exactly when the expected text is
        // empty.
        EXPECT_EQ(wert(id, "stid") == QStringLiteral("-"), *f.ergebnis == 0);
        if (f.halter && *f.ergebnis) {
            EXPECT_EQ(wert(id, "namelock"), QString::fromLatin1(f.halter));
        }
        // "Fehler" in the line of a successful deletion does not mean that the call failed; failed
        // calls have an action text of their own and their message as status.
        erwartet << (*f.ergebnis ? QStringLiteral("Fehler beim Löschen der Störung|%1|%2").arg(f.nummer, f.ergebnis)
                                 : QStringLiteral("Störung löschen|%1|Fehler").arg(f.nummer));
    }
    // An unknown id is refused without a protocol entry: nothing is added to erwartet for it, and
    // the lists must still be equal.
    EXPECT_EQ(CImport::o2_server_loescheStoerung(999999, CZeitVDN(), true), CQString("Störung nicht gelesen"));
    EXPECT_EQ(protokoll(), erwartet);

    // The desktop's deletion inside the server: the lock request gives
    // "--", nothing is deleted.
    CStoerung* st = stoerung(n, QStringLiteral("D8"));
    EXPECT_EQ(CImport::loescheStoerung(*st, true), CQString("--"));
    EXPECT_NE(wert(st->gib_iddatenbank(), "stid"), QStringLiteral("-"));
    setze_einstellung_wert("/BV-DB/Protokollierung", false);
}

TEST_P(StoerungZugriff, FehlgeschlagenesLoeschenGibtDieSperreFrei)
{
    const auto n = netz("N1");
    CStoerung* st = stoerung(n, QStringLiteral("F1"), 2);
    const int id = st->gib_iddatenbank();
    // The voltage dips (not read in this capture mode) cannot be deleted:
    // the whole delete is rolled back.
    sql(QStringLiteral("DROP TABLE ux_spannungseinbrueche"));
    const CQString fehler = CImport::o2_server_loescheStoerung(id, st->gib_zeitletzteaenderung(), true);
    EXPECT_TRUE(fehler.contains(QStringLiteral("ux_spannungseinbrueche"))) << fehler.toStdString();
    EXPECT_EQ(wert(id, "stid"), QString::number(id));
    // The row was free before the call, so a lock taken for the deletion must not remain, or the
    // fault would stay blocked after the failure.
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("NULL"));
    // A lock the session held before stays after a failed delete.
    sperre_fuer(id, "anna");
    // The invalid time would count as changed, but with the check off it is not compared, so the
    // call gets as far as the deletion itself and fails there.
    EXPECT_TRUE(CImport::o2_server_loescheStoerung(id, CZeitVDN(), false).contains(
        QStringLiteral("ux_spannungseinbrueche")));
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("X"));
}

// A force-majeure text that cannot be written fails the creation as a
// whole.
TEST_P(StoerungZugriff, TextHGNichtGeschriebenNichtsGespeichert)
{
    const auto n = netz("N1");
    CStoerung* st = neue_stoerung(n, "G1");
    st->setze_hg_code("3", true);
    st->setze_naturkatastrophe(CQString("Sturm"));
    // Required first: if the fault did not count as force majeure, the missing text table would
    // not have to matter and the creation could succeed.
    ASSERT_TRUE(st->ist_hoehere_gewalt());
    sql(QStringLiteral("DROP TABLE ux_texthg"));
    EXPECT_EQ(CImport::o2_server_neueStoerung(*st, false),
              CQString("Fehler beim Schreiben des Textes HG in die Datenbank"));
    // The record must not keep an id from the failed attempt. With -1 it still counts as unsaved,
    // which agrees with the empty table checked next.
    EXPECT_EQ(st->gib_iddatenbank(), -1);
    EXPECT_EQ(anzahl_stoerungen(), 0u);
}

// A new TEST_P of this suite runs on both databases without further entry here, so SQL written in
// a case must suit both. Times, for example, go through gib_zeit_literal().
INSTANTIATE_TEST_SUITE_P(Datenbanken, StoerungZugriff,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
