/*
 * Runs two maintenance jobs on one report year: writing an anonymised file of its networks or
 * faults, and deleting its faults from the database. Both are entered in the job registry while
 * static variables are initialised, and both report through the log they are handed, which may be
 * null. The deletion first reads the ids of the year into memory, then checks each fault, and only
 * then opens one transaction in which the dependent rows go before the main row. The network side
 * of the anonymising is a function set from outside and kept behind a mutex.
 */
#include "zevav/db/stoerungen_jahr.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "users/rechte/caclright.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/importthread.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerung_speichern_intern.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/stoerungsspalten.h"
#include "zevav/db/transaktion.h"
#include "zevav/db/zeilensperre.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/db/zugriffsmodus.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerung_xml.h"

#include <QCoreApplication>
#include <QDateTime>

#include <mutex>
#include <vector>

namespace CImport {

namespace {

using namespace stoe_spalte;

QString tr(const char* text) { return QCoreApplication::translate("CImport", text); }

const CQString kMethode("DeleteDB_Stoerungen");

// Guards the function held by netze_anonymisieren(). Both are function-local statics, created on
// first use, so a service may register itself from a static initialiser of another source file
// without depending on the order of initialisation.
std::mutex& hook_sperre()
{
    static std::mutex m;
    return m;
}

CNetzeAnonymisieren& netze_anonymisieren()
{
    static CNetzeAnonymisieren f;
    return f;
}

// A job without a log cannot be cancelled: a null log counts as not cancelled.
bool abgebrochen(CQLogBase* log) { return log && log->ist_abgebrochen(); }
void fortschritt(CQLogBase* log, unsigned schritt)
{
    if (log)
        log->setze_fortschritt(schritt);
}

// The failure of the job: marked, as an error line in the job's log.
void melde_abbruch(CQLogBase* log, const CQString& text)
{
    if (log)
        log->setze_fehler();
    protokolliere_vorgangsmeldung(2, cidatabase_klasse(), kMethode, text, log);
}

// What the deletion keeps of a row: the id to delete by, the network for the write right (-1 when
// the column is NULL) and the number for the refusal message.
struct SJahrStoerung {
    int id = -1;
    int netz_id = -1;
    CQString nummer;
};

// Why the session must not delete the fault; empty when it may.
CQString pruefe_loeschbar(const SJahrStoerung& s)
{
    // The write right is asked for only in server mode; the lock holder is checked in both cases.
    if (CSessionVars::gib_instanz().ist_server_modus() && !o2_server_bdarf_sschreiben(s.netz_id))
        return CQString(tr("Keine Schreibberechtigung für Störung %1").arg(s.nummer));
    return pruefe_sperrhalter_stoerung(s.id);
}

// The main row, only while it is free or held by the session user.
CQString loesche_hauptzeile(CCDataBase* v, int id)
{
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_stoe);
    const SZeilensperre sperre{tabelle, CIDataBase::gib_spaltenname_stoe(edbs_stid),
                               CIDataBase::gib_spaltenname_stoe(edbs_lock),
                               CIDataBase::gib_spaltenname_stoe(edbs_namelock)};
    // The id is bound first because its placeholder comes first in the text; the lock condition
    // gets the same field list for its own values behind it.
    CSqlFelder felder;
    felder.binde(QVariant(id));
    const CQString sql(QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(tabelle, sperre.id_spalte) +
                       gib_sperrbedingung(sperre, felder, QStringList{gib_anwender()}) +
                       QStringLiteral(";"));
    // The lock condition is part of the DELETE itself, so a lock taken by another user after
    // pruefe_loeschbar still keeps the row. It then shows as zero deleted rows and not as a failed
    // statement.
    int geloescht = 0;
    if (!fuehre_gebunden_aus(v, sql, felder, kMethode, tabelle, &geloescht))
        return CQString(tr("Fehler beim Loeschen der Stoerung ID=%1 aus Tabelle '%2'").arg(id).arg(tabelle));
    if (geloescht > 0)
        return CQString();
    // Nothing was deleted: either somebody else holds the lock, and that text is returned, or the
    // row is gone. Both count as failures and make the caller roll back.
    const CQString fehler = pruefe_sperrhalter_stoerung(id);
    return fehler.isEmpty() ? CQString(tr("Stoerungsdatensatz mit id %1 nicht gefunden").arg(id)) : fehler;
}

// The faults of the year; false when the selection failed (reported).
bool lies_jahr(CCDataBase* v, CQLogBase* log, unsigned jahr, std::vector<SJahrStoerung>& stoerungen,
               bool& beendet)
{
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_stoe);
    CSqlFelder felder;
    // The year column holds text.
    felder.binde(QVariant(QString::number(jahr)));
    const CQString sql(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5=? ORDER BY %1;")
                           .arg(CIDataBase::gib_spaltenname_stoe(edbs_stid),
                                CIDataBase::gib_spaltenname_stoe(edbs_netzid),
                                CIDataBase::gib_spaltenname_stoe(edbs_nummer), tabelle,
                                CIDataBase::gib_spaltenname_stoe(edbs_jahr)));
    CSqlAbfrage abfrage(sql, felder, v, true);
    // This failure is marked and reported here, so the caller returns without a second error line.
    if (!abfrage.isActive()) {
        if (log)
            log->setze_fehler();
        CIDataBase::melde_sql_fehler(abfrage, sql, felder, cidatabase_klasse(), kMethode, tabelle);
        return false;
    }
    while (true) {
        // Cancelling while reading returns true with beendet set. It is no error, but the caller
        // must test beendet as well, or it would go on with an incomplete list.
        if (abgebrochen(log)) {
            beendet = true;
            return true;
        }
        if (!abfrage.next())
            break;
        bool ok = false;
        SJahrStoerung s;
        s.id = abfrage.value(0).toInt(&ok);
        // A row whose id is no number cannot be addressed by the deletion and is left out, also
        // from the count written to the log.
        if (!ok)
            continue;
        s.netz_id = abfrage.value(1).isNull() ? -1 : abfrage.value(1).toInt();
        s.nummer = CQString(abfrage.value(2).toString());
        stoerungen.push_back(s);
    }
    return true;
}

CQString jetzt() { return CQString(QDateTime::currentDateTime().toString(Qt::TextDate)); }

void loesche_jahr_im_server(CQLogBase* log, unsigned jahr)
{
    CCDataBase* v = CIDataBase::gib_datenbank();
    if (!v) {
        melde_abbruch(log, CQString(tr("Datenbank NICHT verbunden !")));
        return;
    }
    // The list is read completely before anything is deleted, so that all faults can be checked
    // ahead of the first DELETE.
    std::vector<SJahrStoerung> stoerungen;
    bool beendet = false;
    if (!lies_jahr(v, log, jahr, stoerungen, beendet) || beendet)
        return;
    if (log)
        log->schreibe_zeile(CQString(QStringLiteral("Anzahl Störungen in DB (Jahr %1): %2")
                                         .arg(jahr)
                                         .arg(stoerungen.size())),
                            0);
    // The total is still the 100 steps set by DeleteDB_Stoerungen, so 100 means finished.
    if (stoerungen.empty()) {
        fortschritt(log, 100);
        return;
    }
    // The whole year or nothing: a refused fault keeps every other one.
    for (const SJahrStoerung& s : stoerungen) {
        const CQString fehler = pruefe_loeschbar(s);
        if (!fehler.isEmpty()) {
            melde_abbruch(log, fehler);
            return;
        }
    }
    if (log) {
        log->setze_gesamtschritte(static_cast<unsigned>(stoerungen.size()));
        log->schreibe_zeile(CQString(QStringLiteral("%1 - Löschen Beginn").arg(jetzt())), 0);
    }
    CQString fehler;
    {
        // The inner block ends the transaction object's life before the outcome is reported below.
        CTransaktion transaktion(v);
        if (!transaktion.ist_offen())
            fehler = CQString(tr("Fehler beim Löschen der Störungen: Transaktion nicht begonnen"));
        // The loop stops at the first error text. If the transaction did not open, fehler is
        // already set and not a single fault is touched.
        for (size_t i = 0; fehler.isEmpty() && i < stoerungen.size(); ++i) {
            if (abgebrochen(log))
                break;
            // An empty record that carries only the id is enough here; the fault is not loaded.
            // The dependent rows go first, and if the main row is then refused, the rollback is to
            // bring them back.
            CStoerung stoerung;
            stoerung.setze_iddatenbank(stoerungen[i].id);
            fehler = loesche_stoerungsunterdaten(stoerung);
            if (fehler.isEmpty())
                fehler = loesche_hauptzeile(v, stoerungen[i].id);
            if (fehler.isEmpty())
                fortschritt(log, static_cast<unsigned>(i));
        }
        // Three outcomes: an error rolls back, a complete run commits, and a cancelled run commits
        // as well, since the loop is left only between two faults and fehler is empty.
        if (transaktion.ist_offen()) {
            // A cancelled run keeps the faults deleted whole before it.
            if (!fehler.isEmpty())
                transaktion.verwirf();
            else if (!transaktion.bestaetige())
                fehler = CQString(tr("Fehler beim Löschen der Störungen: Transaktion nicht abgeschlossen"));
        }
    }
    if (!fehler.isEmpty())
        melde_abbruch(log, fehler);
    if (log)
        log->schreibe_zeile(CQString(QStringLiteral("%1 - Löschen Ende").arg(jetzt())), 0);
    // A cancelled job keeps the step it had reached.
    if (!abgebrochen(log))
        fortschritt(log, 100);
}

// The initialiser runs for its side effect, entering both jobs in the registry at program start;
// the value itself carries no information. It happens only in programs into which this source is
// linked.
const bool kRegistriert = [] {
    registriere_vorgang(VORGANG_ANONYMISIEREN, [](SVorgangsAufruf& a) {
        Anonymisieren(a.log, a.datei, a.jahr, a.schalter);
    });
    registriere_vorgang(VORGANG_STOERUNGEN_JAHR_LOESCHEN,
                        [](SVorgangsAufruf& a) { DeleteDB_Stoerungen(a.log, a.jahr); });
    return true;
}();

}  // namespace

void setze_netze_anonymisieren(CNetzeAnonymisieren funktion)
{
    std::lock_guard<std::mutex> sperre(hook_sperre());
    netze_anonymisieren() = std::move(funktion);
}

bool ist_netze_anonymisieren_gesetzt()
{
    std::lock_guard<std::mutex> sperre(hook_sperre());
    return static_cast<bool>(netze_anonymisieren());
}

void Anonymisieren(CQLogBase* log, const CQString& datei, unsigned jahr, int art)
{
    if (log) {
        log->setze_offen_halten();
        log->setze_gesamtschritte(100);
    }
    CQString ergebnis;
    try {
        if (art == 1 || art == 3) {
            CNetzeAnonymisieren netze;
            {
                // The function is copied under the lock and called after its release. A long run
                // therefore does not block setze_netze_anonymisieren, and replacing the service
                // meanwhile does not disturb the copy in use.
                std::lock_guard<std::mutex> sperre(hook_sperre());
                netze = netze_anonymisieren();
            }
            if (netze) {
                // The last argument chooses the format: true (binary) for art 1, false (FNN) for
                // art 3. The fault branch does the same with art 2 and 4.
                ergebnis = netze(datei, jahr, art == 1);
            } else {
                ergebnis = CQString(tr("Anonymisieren der Netze ist in diesem Programm nicht verfügbar."));
                melde_abbruch(log, ergebnis);
            }
        } else if (art == 2 || art == 4) {
            ergebnis = anonymisiere_stoerungen(datei, jahr, art == 2);
        }
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(
            CQString(tr("Fehler beim Anonymisieren in %1").arg(datei) + QStringLiteral("\n") + ergebnis));
        fehler.melde(true);
    }
    if (!abgebrochen(log))
        fortschritt(log, 100);
}

void DeleteDB_Stoerungen(CQLogBase* log, unsigned jahr)
{
    if (log) {
        log->setze_offen_halten();
        log->setze_gesamtschritte(100);
    }
    // The deletion reports its own failures to the log and hands back an empty text, so only the
    // client's refusal reaches melde_abbruch below.
    const CQString fehler = verteile_text(
        [] { return CQString(tr("Das Löschen der Störungen eines Jahres ist im Client nicht verfügbar.")); },
        [&] {
            loesche_jahr_im_server(log, jahr);
            return CQString();
        });
    if (!fehler.isEmpty())
        melde_abbruch(log, fehler);
}

}  // namespace CImport
