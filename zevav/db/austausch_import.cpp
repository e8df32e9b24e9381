/*
 * Runs the imports of networks, structures, damages, users and faults from exchange files as jobs
 * with a log. Each operation is registered under its job name during start-up and passes its
 * reader to lies(), which turns the counters into a summary line and exceptions into error lines.
 * With at least one record read, most imports then start a follow-up step that creates or stores
 * the new records. After a reader has thrown, the counters are 0 and 0, so no follow-up runs. The
 * damage reader is plugged in from outside and guarded by a mutex.
 */
#include "zevav/db/austausch_import.h"

#include "zevav/db/importthread.h"
#include "zevav/db/netze_laden.h"
#include "zevav/db/stoerung_export.h"
#include "zevav/db/strukturen_erzeugen.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stoerung_binaer.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/struktur.h"

#include "users/verwaltung/anwenderverwaltung_xml.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/cbatchlauf.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/ccdateilog.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QDebug>

#include <exception>
#include <iostream>
#include <mutex>
#include <vector>

namespace {

using SZaehler = std::pair<int, int>;

QString tr(const char* text) { return QCoreApplication::translate("CImport", text); }

// A local static, so the mutex exists as soon as it is first needed, even if another file sets the
// services during its own initialisation.
std::mutex& dienste_sperre()
{
    static std::mutex m;
    return m;
}

// Returns a reference to the shared object; callers hold dienste_sperre() while they read or write
// it.
SSchadenImportDienste& schaden_import_dienste()
{
    static SSchadenImportDienste d;
    return d;
}

void leerzeile(CCBaseLog* log)
{
    if (log)
        log->schreibe_zeile(CQString(" "), 0);
}

// An error of the operation: into the job's log (which fails the job) and
// the log category.
void fehlerzeile(CCBaseLog* log, const char* methode, const QString& text)
{
    if (log)
        protokolliere_meldung(2, kurzausgabe_klasse(), CQString(methode), CQString(text), log);
    else
        CQCat::gib_instanz()->error(CQString(text));
}

// The summary line goes to every log window; a warning when the second
// counter is above 0. mit_bericht: also a row of the batch report.
void zusammenfassung(const char* methode, const QString& text, int zweiter, bool mit_bericht)
{
    const int typ = zweiter > 0 ? 4 : 5;
    if (mit_bericht)
        CImport::protokolliere_vorgangsmeldung(typ, kurzausgabe_klasse(), CQString(methode), CQString(text));
    else
        protokolliere_meldung(typ, kurzausgabe_klasse(), CQString(methode), CQString(text));
}

// Reader and summary line. An exception of either ends both with the error
// line; the counters are then those known before it.
template <class Leser, class Text>
SZaehler lies(CCBaseLog* log, const char* methode, const QString& fehlertext, Leser leser, Text text,
              bool mit_bericht = false)
{
    SZaehler z{0, 0};
    try {
        // Assigned before the summary is written, so that an error in the summary still leaves the
        // true counters for the caller's follow-up.
        z = leser();
        zusammenfassung(methode, text(z), z.second, mit_bericht);
    } catch (CFehlerBasis& fehler) {
        // CFehlerBasis comes first because it reports its own details through melde(); other
        // standard exceptions have only what(), which is appended to the line. Anything else
        // passes on to the caller.
        fehlerzeile(log, methode, fehlertext);
        fehler.melde(true);
    } catch (const std::exception& fehler) {
        fehlerzeile(log, methode, fehlertext + QStringLiteral(": ") + QString::fromLocal8Bit(fehler.what()));
    }
    return z;
}

// The fault reader counts in unsigned numbers, while lies() expects a pair of int.
SZaehler als_int(const std::pair<unsigned, unsigned>& z)
{
    return {static_cast<int>(z.first), static_cast<int>(z.second)};
}

// The markers are filled in order: label, first counter, second counter. With 12 and 3 the network
// text reads "gelesen: 12 Netz(e)  - überlesen: 3 Netz(e)".
QString xml_zeile(const char* text, const QString& label, const SZaehler& z)
{
    return tr(text).arg(label).arg(z.first).arg(z.second);
}

QString fehler_xml(const QString& label) { return tr("Fehler beim Import aus %1").arg(label); }

void halte_offen(CCBaseLog* log)
{
    if (log)
        log->setze_offen_halten();
}

// Without a log there is nothing that could have been cancelled, so null counts as not cancelled.
bool ist_abgebrochen(const CCBaseLog* log) { return log && log->ist_abgebrochen(); }

// Exists for its side effect: initialising it enters the six operations into the job registry.
// registriere_vorgang must therefore work during static initialisation, before this file's turn is
// guaranteed relative to others.
const bool kRegistriert = [] {
    using namespace CImport;
    registriere_vorgang(VORGANG_NETZE_XML, [](SVorgangsAufruf& a) { ImpNetzVDN(a.log, a.datei); });
    registriere_vorgang(VORGANG_STRUKTUREN_XML, [](SVorgangsAufruf& a) { ImpStruktur(a.log, a.datei); });
    registriere_vorgang(VORGANG_SCHAEDEN_EINLESEN, [](SVorgangsAufruf& a) { ImpSchaeden(a.log, a.datei); });
    registriere_vorgang(VORGANG_ANWENDER_EINLESEN,
                        [](SVorgangsAufruf& a) { ImpAnwenderverwaltung(a.log, a.datei); });
    registriere_vorgang(VORGANG_NETZE_BINAER,
                        [](SVorgangsAufruf& a) { ImpNetzBin(a.protokoll, a.log, a.datei); });
    registriere_vorgang(VORGANG_STOERUNGEN_BINAER,
                        [](SVorgangsAufruf& a) { ImpStoerungBin(a.protokoll, a.log, a.datei); });
    return true;
}();

}  // namespace

void setze_schaden_import_dienste(const SSchadenImportDienste& dienste)
{
    std::lock_guard<std::mutex> sperre(dienste_sperre());
    schaden_import_dienste() = dienste;
}

SSchadenImportDienste gib_schaden_import_dienste()
{
    std::lock_guard<std::mutex> sperre(dienste_sperre());
    return schaden_import_dienste();
}

namespace CImport {

// Collects first and removes afterwards, because removing a network while the loop runs over the
// network list could invalidate the iteration. The collected pointers also keep the records alive
// until then. If an exception ends the search, those found so far are still removed; the result is
// their number.
int entferne_neue_leere_netze()
{
    std::vector<CNetzZeiger> weg;
    int kandidaten = 0;
    try {
        for (const CNetzZeiger& netz : gib_netzliste()) {
            // Stored networks, and those not marked as unsaved, stay.
            if (!netz || netz->ist_in_datenbank() || !netz->gib_schreibstatus())
                continue;
            ++kandidaten;
            // Empty means no fault of any cause and, for a full record, no virtual networks
            // either. For other record types the faults alone decide.
            bool leer = netz->gib_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN).empty();
            if (leer) {
                if (const auto* voll = dynamic_cast<const CGGDatensatz*>(netz.get()))
                    leer = CGGDatensatz::gib_virtuelle_netze(voll).empty();
            }
            if (leer) {
                qDebug().noquote() << QStringLiteral("DEL Netz %1").arg(netz->gib_text(0, false));
                weg.push_back(netz);
            }
        }
    } catch (const std::exception& fehler) {
        std::cout << "Standard exception: " << fehler.what() << std::endl;
        CQCat::gib_instanz()->error(CQString(QStringLiteral("Std-Exception in ImpNetzVDN. Line:%1 %2")
                                                 .arg(__LINE__)
                                                 .arg(QString::fromLocal8Bit(fehler.what()))));
    } catch (...) {
        qDebug().noquote() << QStringLiteral("neue Netze; %1").arg(kandidaten);
    }
    // Never stored: no database id names it anywhere, so the record only
    // leaves memory.
    for (const CNetzZeiger& netz : weg)
        CGGDatensaetze::entferne_netz(netz);
    return static_cast<int>(weg.size());
}

// A cancelled import may leave new networks in memory that nothing refers to. They are cleared
// away only when a database is in use and at least one network was read; an import that ran to its
// end keeps its empty networks.
void ImpNetzVDN(CCBaseLog* log, const CQString& datei)
{
    static const char* const METHODE = "ImpNetzVDN";
    halte_offen(log);
    const QString label = tr("XML-Netzdatei");
    const SZaehler z = lies(
        log, METHODE, fehler_xml(label),
        [&] {
            // Serves only as the reader; the clean-up below works on the global network list, not
            // on this object.
            CGGDatensaetze netze;
            return netze.importiere_xml(datei, log);
        },
        [&](const SZaehler& n) {
            return xml_zeile("Import aus %1 - gelesen: %2 Netz(e)  - überlesen: %3 Netz(e)", label, n);
        });
    if (ist_abgebrochen(log) && mit_datenbank() && z.first > 0)
        entferne_neue_leere_netze();
}

void ImpStruktur(CCBaseLog* log, const CQString& datei)
{
    static const char* const METHODE = "ImpStruktur";
    // In a batch run nobody is there to close the log window, so it is kept open only in
    // interactive use.
    if (!gib_batchlauf().ist_batch())
        halte_offen(log);
    const QString label = tr("XML-Strukturdatei");
    const SZaehler z = lies(
        log, METHODE, fehler_xml(label), [&] { return CStrukturen::importiere_xml(datei, log); },
        [&](const SZaehler& n) {
            return xml_zeile("Import aus %1 - gelesen: %2 Stuktur(en)  - überlesen: %3 Stuktur(en)", label, n);
        },
        true);
    // Structures read from the file are at first only in memory; this step creates the new ones,
    // after a blank line that separates its output from the import's.
    if (mit_datenbank() && z.first > 0) {
        leerzeile(log);
        erzeugeNeueStrukturen(log);
    }
}

void ImpSchaeden(CCBaseLog* log, const CQString& datei)
{
    static const char* const METHODE = "ImpSchaeden";
    halte_offen(log);
    const QString label = tr("Zel-Schadensdatei");
    SSchadenImportDienste dienste;
    {
        // The services are copied under the lock and used after it is released. The import can
        // take long, and holding the lock would block the setter; a call of it from within the
        // import would even deadlock, since the mutex is not recursive.
        std::lock_guard<std::mutex> sperre(dienste_sperre());
        dienste = schaden_import_dienste();
    }
    // Without a registered reader the job ends with an error line instead of calling an empty
    // function.
    if (!dienste.importiere_xml) {
        fehlerzeile(log, METHODE, fehler_xml(label) + QStringLiteral(": ") + tr("kein Schadensmodul vorhanden"));
        return;
    }
    const SZaehler z = lies(
        log, METHODE, fehler_xml(label), [&] { return dienste.importiere_xml(datei, log); },
        [&](const SZaehler& n) {
            return xml_zeile("Import aus %1 - gelesen: %2 Schäden  - überlesen: %3 Schäden", label, n);
        },
        true);
    // As with the structures, only records actually read give the follow-up step something to
    // create.
    if (mit_datenbank() && z.first > 0) {
        leerzeile(log);
        erzeugeNeueSchaeden(log);
    }
}

// Has no follow-up step, and its second counter is a number of users read, not of records skipped.
void ImpAnwenderverwaltung(CCBaseLog* log, const CQString& datei)
{
    halte_offen(log);
    const QString label = tr("Anwenderverwaltung");
    lies(
        log, "ImpAnwenderverwaltung", fehler_xml(label), [&] { return importiere_anwenderverwaltung_xml(datei); },
        [&](const SZaehler& n) {
            return xml_zeile("Import aus %1 - gelesen: %2 Gruppen  - gelesen: %3 Anwender", label, n);
        });
}

void ImpNetzBin(CCDateiLog*, CCBaseLog* log, const CQString& datei)
{
    halte_offen(log);
    const SZaehler z = lies(
        log, "ImpNetzBin", tr("Fehler beim Import aus binärer Netzdatei"),
        [&] {
            CGGDatensaetze netze;
            return netze.importiere_binaer(datei, 0);
        },
        [](const SZaehler& n) {
            return tr("Import aus binärer Netzdatei - gelesen: %1 Netz(e)  - überlesen: %2 Netz(e)")
                .arg(n.first)
                .arg(n.second);
        });
    // Networks read are passed on to the database export only if a database is in use.
    if (mit_datenbank() && z.first > 0) {
        leerzeile(log);
        ExpDBNetz(log, false);
    }
}

void ImpStoerungBin(CCDateiLog* protokoll, CCBaseLog* log, const CQString& datei)
{
    halte_offen(log);
    // The interactive import: the faults read become writable for the save,
    // and without their stored ids.
    const SZaehler z = lies(
        log, "ImpStoerungBin", tr("Fehler beim Import aus binärer Störungsdatei"),
        [&] { return als_int(importiere_binaer(datei, true, false, log, protokoll)); },
        [](const SZaehler& n) {
            return tr("Import aus binärer Störungsdatei - gelesen: %1 Störung(en)  - überlesen: %2 Störung(en)")
                .arg(n.first)
                .arg(n.second);
        });
    if (z.first > 0) {
        leerzeile(log);
        // Import mode 2 makes the save overwrite faults already stored; every other mode leaves
        // the flag false.
        const bool ueberschreiben = gib_mode_stoerungs_import() == 2;
        // The save runs first in the condition, so it takes place with or without a log. The extra
        // error line is added only if the log has no error yet: it makes the job fail when the
        // save failed without writing a reason, and does not repeat one already there.
        if (!ExpDBStoerung(nullptr, log, ueberschreiben, false) && log && log->ist_fehlerfrei())
            fehlerzeile(log, "ImpStoerungBin",
                        tr("Die Störungen wurden nicht vollständig in der Datenbank gespeichert"));
    }
}

}  // namespace CImport
