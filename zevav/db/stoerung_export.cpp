/*
 * Stores the faults held in memory in the database, or deletes those marked for it, through one
 * run object shared by ExpDBStoerung and CStoerungsExport. A run goes through beginne (lock, id
 * counters, transaction), exportiere once per fault, and beende, which commits or rolls back,
 * gives up the lock and writes the closing line. For a fault, the delete mark, the id found and
 * the force flag decide between deleting, saving and refusing. In client mode the server does the
 * writing and the run opens no transaction. When faults come in parts, their lines are buffered,
 * because the head line needs the final count.
 */
#include "zevav/db/stoerung_export.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/meldung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/netz_zugriff.h"
#include "zevav/db/netzfilter.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungsliste_dienste.h"
#include "zevav/db/stoerungsspalten.h"
#include "zevav/db/transaktion.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/filtereinstellungen.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>
#include <vector>

namespace CImport {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CImport", text); }

constexpr unsigned int kFehlerortId = 334;  // edbf_feid
constexpr unsigned int kVuId = 396;         // edbv_vuid

// Built on the first call, so the setter can already run while libraries load, whatever the order
// of their static objects.
SStoerungslisteDienste& dienste()
{
    static SStoerungslisteDienste d;
    return d;
}

void melde(int typ, const QString& text, CQLogBase* ziel)
{
    protokolliere_meldung(typ, funktion_klasse(), CQString("ExpDBStoerung"), CQString(text), ziel);
}

// The next free ids of the three tables whose rows the export writes; false
// when one could not be read.
bool fuelle_export_ids()
{
    CCDataBase* v = CIDataBase::gib_datenbank();
    if (!v)
        return false;
    const struct {
        unsigned int tabelle;
        CQString spalte;
    } tabellen[] = {{edbt_stoe, CIDataBase::gib_spaltenname_stoe(stoe_spalte::edbs_stid)},
                    {edbt_fehl, CIDataBase::gib_spaltenname_fehl(kFehlerortId)},
                    {edbt_vu, CIDataBase::gib_spaltenname_vu(kVuId)}};
    for (const auto& t : tabellen) {
        int id = 0;
        // NewRecordId answers with an error text, empty on success. One failure is enough for
        // false: nimm passes it to setze_exportmodus, so the export mode stays off even if an
        // earlier counter was already set.
        if (!v->NewRecordId(CIDataBase::gib_tabellenname(t.tabelle), t.spalte, id).isEmpty())
            return false;
        setze_export_id(t.tabelle, id);
    }
    return true;
}

// Saves the fault as the process's access mode says: through the server in
// the client, with SQL in the server.
CQString speichere(CStoerung& stoerung, bool strukturupdate, int id)
{
    const CSessionVars& sv = CSessionVars::gib_instanz();
    if (ist_client_modus(sv))
        return o2_client_SchreibeStoerung(stoerung, strukturupdate, id, true);
    // With neither mode set nothing is written; the text counts as a failed save in exportiere.
    if (!ist_server_modus(sv))
        return CQString(tr("Zugriffsmodus nicht gesetzt"));
    const bool behalten = strukturupdate;
    const bool freigeben = true;
    int bekannt = id;
    return aktualisiereStoerungPrivat(stoerung, behalten, bekannt, freigeben);
}

// Deletes the stored fault: the server in the client (its right and lock
// holder checks, without taking a lock), elsewhere SQL on this connection.
CQString loesche(CStoerung& stoerung)
{
    if (!ist_client_modus(CSessionVars::gib_instanz()))
        return loescheStoerungPrivat(stoerung);
    return o2_client_loescheStoerung(stoerung.gib_iddatenbank(), stoerung.gib_zeitletzteaenderung(), false);
}

// The user's global lock and the export mode of this export, given up
// however the export ends.
class CExportSperre {
public:
    // Only stores the pointer. The lock is taken by nimm, so a forced run carries this object
    // without ever holding the lock.
    explicit CExportSperre(CIDataBase* db) : fdb(db) {}
    ~CExportSperre() { gib_frei(); }
    // Not copyable: two owners would give the same lock up twice.
    CExportSperre(const CExportSperre&) = delete;
    CExportSperre& operator=(const CExportSperre&) = delete;
    void nimm()
    {
        // Without a database or when the lock is refused, the run goes on unlocked and the export
        // mode stays off.
        if (!fdb || !fdb->global_lock(true, false, false))
            return;
        fgehalten = true;
        // The counters are used only under the lock: without it the
        // database's own ids are taken.
        setze_exportmodus(fuelle_export_ids());
    }
    // May be called repeatedly: beende calls it, the destructor calls it again, and fgehalten
    // turns the second call into nothing.
    void gib_frei()
    {
        if (!fgehalten)
            return;
        fgehalten = false;
        // The export mode ends before the lock does, since the counters count only while the lock
        // is held.
        setze_exportmodus(false);
        fdb->global_lock(false, false, false);
    }

private:
    // Not owned. fgehalten can be true only when this is not null, which is why gib_frei uses it
    // unchecked.
    CIDataBase* fdb;
    bool fgehalten = false;
};

// A write of this run that a rollback takes back.
struct SGeschrieben {
    // Borrowed; beende writes to it after a rollback, so the fault must still exist then.
    CStoerung* stoerung;
    int alte_id;
};

}  // namespace

void setze_stoerungsliste_dienste(const SStoerungslisteDienste& d) { dienste() = d; }
const SStoerungslisteDienste& gib_stoerungsliste_dienste() { return dienste(); }

// One export run: ExpDBStoerung's steps, over one list or over parts.
struct CStoerungsExport::SLauf {
    struct SZeile {
        int typ;
        QString text;
        CQLogBase* ziel;
        bool nur_ziel;
    };

    // The fault lines go to the second log if there is one, else to the job log. sperre is built
    // from db, which works only because db is declared before it.
    SLauf(CQLogBase* zweit, CQLogBase* job, bool erzw, bool struktur, bool teile)
        : zweitlog(zweit), log(job), zeilenlog(zweit ? zweit : job), erzwingen(erzw), strukturupdate(struktur),
          in_teilen(teile), verbunden(ist_datenbank_verbunden()), db(gib_zevav_datenbank()), sperre(db)
    {
    }

    // Buffers the line while the run is in parts, else writes it. beende clears in_teilen before
    // it replays the buffer through this same method.
    void melde_zeile(int typ, const QString& text, CQLogBase* ziel, bool nur_ziel = false)
    {
        if (in_teilen) {
            zeilen.push_back({typ, text, ziel, nur_ziel});
            return;
        }
        if (nur_ziel)
            protokolliere_meldung(typ, funktion_klasse(), CQString("ExpDBStoerung"), CQString(text), ziel, true);
        else
            melde(typ, text, ziel);
    }

    // Counts by the test with which exportiere later refuses a fault, so it has to run first:
    // exportiere write-protects the faults it takes, and they would no longer be counted.
    void zaehle(const std::vector<CStoerung*>& stoerungen)
    {
        for (const CStoerung* s : stoerungen) {
            if (!s || s->ist_schreibgeschuetzt())
                continue;
            ++anzahl;
            mit_loeschen = mit_loeschen || s->ist_b_delete();
        }
    }

    void melde_kopf()
    {
        const QString kopf = (mit_loeschen ? tr("Export/Löschen von %1 Störungen")
                                           : tr("Export von %1 Störungen"))
                                 .arg(anzahl);
        melde(5, kopf, log);
        if (zweitlog)
            protokolliere_meldung(5, funktion_klasse(), CQString("ExpDBStoerung"), CQString(kopf),
                                  zweitlog, true);
    }

    void beginne()
    {
        // When set, exportiere asks the database for the id of each fault instead of using the one
        // in the object.
        nachschlagen = erzwingen || ist_netzfilter_aktiv(false) || !ist_filter_neutral();
        if (!erzwingen && verbunden)
            sperre.nimm();
        // Outside the client the SQL writes of the whole export are one
        // transaction.
        const bool mit_sql = verbunden && !ist_client_modus(CSessionVars::gib_instanz());
        // The lock is taken before the transaction begins and, in beende, given up after it has
        // ended.
        if (mit_sql) {
            transaktion = std::make_unique<CTransaktion>(CIDataBase::gib_datenbank());
            // The unopened transaction object stays in place on purpose: exportiere sees that it
            // is not open and refuses each fault instead of writing outside a transaction.
            if (!transaktion->ist_offen()) {
                melde_zeile(2, tr("Export in DB: Transaktion nicht begonnen"), log);
                ergebnis = false;
            }
            // The rows of the export run through the connection's own
            // handle where it has one (SQLite).
            direkt = std::make_unique<CDirekteAnweisungen>(CIDataBase::gib_datenbank());
        }
    }

    // The export of one fault; false when it stays unsaved.
    bool exportiere(CStoerung* s)
    {
        if (!s || s->ist_schreibgeschuetzt())
            return false;
        // Counts writable faults only, like anzahl, so in ExpDBStoerung the progress ends at the
        // total number of steps.
        ++position;
        if (log) {
            // Asked before the fault is touched, so the one at which the run stops stays writable.
            // What was written before is not taken back: beende still commits it.
            if (log->ist_abgebrochen()) {
                abgebrochen = true;
                return false;
            }
            // In parts the progress is the reader's.
            if (!in_teilen)
                log->setze_fortschritt(position);
        }
        // Protected before the write; nicht_gespeichert lifts this again. A stored fault keeps it,
        // so a second pass over the same fault skips it.
        s->setze_schreibschutz(true);
        if (!verbunden)
            return false;
        if (transaktion && !transaktion->ist_offen()) {
            // The export's transaction is gone: nothing more is written.
            nicht_gespeichert(s);
            return false;
        }
        // -1 stands for a fault that is not in the database.
        int id = -1;
        // A deletion looks the id up even when the run does not otherwise. If the lookup finds
        // nothing, the object keeps its own id, but the local id stays -1 and steers the decisions
        // below.
        if (nachschlagen || s->ist_b_delete()) {
            id = gibStoerungID(*s);
            if (id >= 0)
                s->setze_iddatenbank(id);
        } else {
            id = s->gib_iddatenbank();
        }
        // Taken after the lookup, so a rollback returns to the id found in the database, not to
        // the one the object carried before.
        const int alte_id = s->gib_iddatenbank();
        // Fetched now because the success line of a deletion needs it after loesche has run.
        const QString schluessel = s->gib_schluessel_text();
        // Counts the failure and marks the job log, but does not end the run; the caller of the
        // lambda decides what happens to the fault.
        auto fehlschlag = [&](const QString& text) {
            ++fehler_anzahl;
            ergebnis = false;
            if (log)
                log->setze_fehler();
            melde_zeile(2, text, zeilenlog);
        };
        if (id >= 0 && s->ist_b_delete()) {
            const CQString fehler = loesche(*s);
            if (!fehler.isEmpty()) {
                fehlschlag(fehler);
                nicht_gespeichert(s);
                return false;
            }
            geschrieben(s, alte_id);
            melde_zeile(4, tr("Störung '%1' wurde in DB gelöscht!").arg(schluessel), zeilenlog);
            return true;
        }
        // Id -1 is saved as new. Id 17 is saved over the stored fault when forced; without force
        // it falls through to the refusal at the end.
        if (id < 0 || erzwingen) {
            const CQString fehler = speichere(*s, strukturupdate, id);
            if (!fehler.isEmpty()) {
                fehlschlag(fehler);
                // Puts back the id from before the save, so a failed save leaves no new id in the
                // object.
                s->setze_iddatenbank(alte_id);
                nicht_gespeichert(s);
                return false;
            }
            geschrieben(s, alte_id);
            if (db) {
                // A failure here makes the result false, but the fault still counts as stored and
                // fehler_anzahl does not rise.
                const CQString dokumente = db->save_documents_db(s, nachschlagen);
                if (!dokumente.isEmpty()) {
                    melde_zeile(2, dokumente, zeilenlog);
                    ergebnis = false;
                }
            }
            return true;
        }
        fehlschlag(tr("Fehler beim Export - Störung '%1' bereits in DB!").arg(schluessel));
        return false;
    }

    // The order matters: buffered lines first, then commit or rollback, then the objects of a lost
    // export reset, then the lock, and last the closing line, which needs the final counts.
    bool beende()
    {
        if (in_teilen) {
            // The buffer is emptied by the swap and in_teilen cleared before the replay; otherwise
            // melde_zeile would append the lines again instead of writing them.
            std::vector<SZeile> gepuffert;
            gepuffert.swap(zeilen);
            in_teilen = false;
            if (verbunden)
                melde(5, tr("Störungen exportieren in DB ..."), log);
            melde_kopf();
            for (const SZeile& z : gepuffert)
                melde_zeile(z.typ, z.text, z.ziel, z.nur_ziel);
        }
        bool zurueckgerollt = false;
        // bestaetige is tried only on an open transaction. A lost transaction counts as rolled
        // back only if something had been written, so an empty run does not report faults taken
        // back.
        if (transaktion && (!transaktion->ist_offen() || !transaktion->bestaetige())) {
            transaktion->verwirf();
            zurueckgerollt = erledigt > 0;
        }
        // The direct statements end before the transaction object, in the reverse order of their
        // creation.
        direkt.reset();
        transaktion.reset();
        if (zurueckgerollt) {
            // Nothing of this export reached the database.
            for (const SGeschrieben& g : geschriebene) {
                g.stoerung->setze_iddatenbank(g.alte_id);
                g.stoerung->setze_schreibschutz(false);
            }
            melde(2, tr("Export in DB zurückgenommen: %1 Störung(en) nicht gespeichert").arg(erledigt), log);
            erledigt = 0;
            ergebnis = false;
        }
        if (ungespeichert)
            ergebnis = false;

        // Given up after the commit, so the next holder of the lock finds the rows and ids of this
        // export in the database.
        sperre.gib_frei();

        if (log && !log->ist_abgebrochen()) {
            log->setze_gesamtschritte(100);
            log->setze_fortschritt(100);
        }
        // elapsed gives milliseconds: 1500 becomes 1.5. The clock starts before beginne, so
        // waiting for the lock is included.
        const QString zeit =
            QStringLiteral(" ( %1 sek)")
                .arg(QString::fromStdString(gib_sekunden_text(uhr.elapsed() / 1000.0)));
        QString schluss;
        if (!verbunden)
            schluss = tr("Störungen geprüft");
        else if (fehler_anzahl == 0 && !zurueckgerollt)
            schluss = tr("Export in DB: %1 Störung(en)").arg(erledigt);
        else
            schluss = tr("Export in DB: %1 Störung(en) Fehler: %2").arg(erledigt).arg(fehler_anzahl);
        melde(5, schluss + zeit, log);
        return ergebnis;
    }

    // A fault that is not stored stays in memory and can be exported again.
    void nicht_gespeichert(CStoerung* s)
    {
        ungespeichert = true;
        s->setze_schreibschutz(false);
    }
    // A write that a rollback takes back; the faults of parts are their
    // caller's, who may have freed them by then.
    void geschrieben(CStoerung* s, int alte_id)
    {
        ++erledigt;
        if (!in_teilen)
            geschriebene.push_back({s, alte_id});
    }

    CQLogBase* zweitlog;
    CQLogBase* log;
    CQLogBase* zeilenlog;
    bool erzwingen;
    bool strukturupdate;
    bool in_teilen;
    bool verbunden;
    CIDataBase* db;
    // Declared before transaktion and direkt and therefore destroyed after them: a run dropped
    // without beende ends its transaction first and gives the lock up last.
    CExportSperre sperre;
    QElapsedTimer uhr;
    std::vector<SZeile> zeilen;
    bool ergebnis = true;
    int anzahl = 0;
    bool mit_loeschen = false;
    bool nachschlagen = false;
    std::unique_ptr<CTransaktion> transaktion;
    std::unique_ptr<CDirekteAnweisungen> direkt;
    std::vector<SGeschrieben> geschriebene;
    bool ungespeichert = false;
    bool abgebrochen = false;
    int position = 0;
    int erledigt = 0;
    int fehler_anzahl = 0;
};

bool ExpDBStoerung(CQLogBase* zweitlog, CQLogBase* log, bool erzwingen, bool strukturupdate)
{
    CStoerungsExport::SLauf lauf(zweitlog, log, erzwingen, strukturupdate, false);
    if (lauf.verbunden)
        melde(5, tr("Störungen exportieren in DB ..."), log);
    lauf.uhr.start();
    if (log) {
        log->setze_gesamtschritte(100);
        log->setze_fortschritt(0);
    }
    lauf.zaehle(gib_alle_stoerungen());
    // Written before beginne, as the count is already known here; a run in parts can write its
    // head only in beende.
    lauf.melde_kopf();
    if (log)
        log->setze_gesamtschritte(static_cast<unsigned int>(lauf.anzahl));
    lauf.beginne();
    // A copy: a fault the loop visits stays in the list, but the list must
    // not move under the loop.
    const std::vector<CStoerung*> alle = gib_alle_stoerungen();
    for (CStoerung* s : alle) {
        lauf.exportiere(s);
        if (lauf.abgebrochen)
            break;
    }
    return lauf.beende();
}

CStoerungsExport::CStoerungsExport(CQLogBase* zweitlog, CQLogBase* log, bool erzwingen, bool strukturupdate)
    : flauf(std::make_unique<SLauf>(zweitlog, log, erzwingen, strukturupdate, true))
{
    // Lock and transaction begin here and last until beende or the destructor, so they span the
    // caller's whole reading between the parts.
    flauf->uhr.start();
    flauf->beginne();
}

// Defined here because unique_ptr needs the complete SLauf to delete it, and the header only
// declares that type.
CStoerungsExport::~CStoerungsExport() = default;

std::vector<bool> CStoerungsExport::exportiere(const std::vector<CStoerung*>& stoerungen)
{
    std::vector<bool> durch(stoerungen.size(), false);
    if (!flauf)
        return durch;
    flauf->zaehle(stoerungen);
    // A cancel ends the loop and later calls too. If it comes at index 2 of 5, entries 0 and 1
    // tell what happened to their faults and 2 to 4 stay false.
    for (std::size_t i = 0; i < stoerungen.size() && !flauf->abgebrochen; ++i)
        durch[i] = flauf->exportiere(stoerungen[i]);
    return durch;
}

bool CStoerungsExport::beende()
{
    // A second call finds no run and returns false, whatever the first one returned.
    if (!flauf)
        return false;
    const bool ergebnis = flauf->beende();
    flauf.reset();
    return ergebnis;
}

}  // namespace CImport
