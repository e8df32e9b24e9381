/*
 * Runs the CSV exports of faults as operations of a job and reports the number each writer returns
 * to the job's log. ExpStoerungCSV writes two or three files in a row, depending on the schema;
 * the other exports write one file each through einzeldatei. All writers run inside geschuetzt,
 * which turns a CFehlerBasis into log entries instead of passing it on. The log may be null; the
 * export then still runs, without these lines and without progress. A static initialiser at the
 * end registers the operations, so no explicit call is needed.
 */
#include "zevav/db/stoerung_csv_export.h"

#include "zevav/db/importthread.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/stoerung_csv.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QStringList>

#include <functional>

namespace {

QString tr_csv(const char* text) { return QCoreApplication::translate("CImport", text); }

// An information line of the operation to the job's log only.
void info(CCBaseLog* log, const char* quelle, const QString& text)
{
    if (log) protokolliere_meldung(E_INFO, nullptr, CQString(quelle), CQString(text), log, true);
}

void leerzeile(CCBaseLog* log)
{
    if (log) log->schreibe_zeile(CQString(" "), 0);
}

void fortschritt(CCBaseLog* log, unsigned schritt)
{
    if (log) log->setze_fortschritt(schritt);
}

// Runs the writer; on an error of the system's own kind the error line goes
// to the log category and the error reports itself (which marks the job
// failed). False after an error.
bool geschuetzt(const char* fehlerzeile, const std::function<void()>& arbeit)
{
    // Only CFehlerBasis and its derived types stop here; other exceptions, such as std::bad_alloc,
    // pass on to the caller.
    try {
        arbeit();
        return true;
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr_csv(fehlerzeile)));
        fehler.melde(true);
        return false;
    }
}

// These texts are keys for tr_csv: a changed wording needs the same change in the translations.
// "%1" is filled in after the translation.
const char* const FEHLER_STOERUNGEN = "Fehler beim Export in CSV-Störungsdatei";
const char* const FEHLER_SCHALTVERSAGER = "Fehler beim Export in CSV-Schaltversagerdatei";
const char* const ZEILE_STOERUNGEN = "Export in CSV-Störungsdatei: %1 Störung(en)";
const char* const ZEILE_FEHLERORTE = "Export in CSV-Fehlerortdatei: %1 Fehlerort(e)";
const char* const ZEILE_STUFEN = "Export in CSV-Versorgunsstufendatei: %1 Versorgunsstufe(n)";

void beginne(CCBaseLog* log)
{
    if (!log) return;
    log->setze_offen_halten();
    // With 100 steps in total, the progress values set later read as percentages.
    log->setze_gesamtschritte(100);
}

void beende(CCBaseLog* log)
{
    // After an abort the progress stays where it was. After an error caught by geschuetzt it still
    // goes to 100.
    if (log && !log->gib_abbruch()) log->setze_fortschritt(100);
}

// The pattern of the single-file exports: the writer without log, then its
// count line.
void einzeldatei(CCBaseLog* log, const char* quelle, const char* zeile, const char* fehlerzeile,
                 const std::function<int()>& schreibe)
{
    beginne(log);
    // schreibe() is evaluated as an argument, before info is entered. The file is therefore
    // written even without a log, and no count line appears when the writer throws.
    geschuetzt(fehlerzeile, [&] { info(log, quelle, tr_csv(zeile).arg(schreibe())); });
    beende(log);
}

}  // namespace

namespace CImport {

void ExpStoerungCSV(CCBaseLog* log, const CQString& dateien, const unsigned& schema)
{
    const char* const quelle = "ExpStoerungCSV";
    if (log) log->setze_offen_halten();
    // Expects the names for faults, fault locations and supply levels in this order, separated by
    // tabs. Empty parts are kept: "s.csv", an empty part and "v.csv" still leave "v.csv" at index
    // 2. Missing parts become empty names.
    const QStringList teile = QString(dateien).split(QLatin1Char('\t'));
    const auto teil = [&](int i) { return CQString(i < teile.size() ? teile[i] : QString()); };
    const CQString stoerungsdatei = teil(0);
    const CQString fehlerortdatei = teil(1);
    const CQString stufendatei = teil(2);

    QString titel = tr_csv("Orvesta - Störungen") + QStringLiteral(" ") + QString(gib_schema_text(schema))
                    + QStringLiteral(" ") + tr_csv("in CSV-Datei exportieren");
    if (ist_csv_aufl_kennzeichen()) titel += QStringLiteral(" ") + tr_csv("mit Auflösung Kennzeichen");
    info(log, quelle, titel);
    leerzeile(log);

    // For other schemas the second file name is ignored and the progress goes to 50 instead of 33
    // and 66.
    const bool mit_fehlerorten = schema == 1 || schema == 3;
    if (log) log->setze_gesamtschritte(100);

    // One guard around all the files: the first error skips those that follow, while files already
    // written are not removed here.
    geschuetzt(FEHLER_STOERUNGEN, [&] {
        const auto ankuendigen = [&](const CQString& datei) {
            info(log, quelle, tr_csv("Exportieren in Datei %1").arg(datei));
        };
        ankuendigen(stoerungsdatei);
        // The writer gets the log here, unlike in the single-file exports, which pass null.
        info(log, quelle, tr_csv(ZEILE_STOERUNGEN).arg(exportiere_csv_s(stoerungsdatei, schema, log)));
        if (mit_fehlerorten) {
            fortschritt(log, 33);
            leerzeile(log);
            ankuendigen(fehlerortdatei);
            info(log, quelle, tr_csv(ZEILE_FEHLERORTE).arg(exportiere_csv_f(fehlerortdatei, schema, log)));
            fortschritt(log, 66);
        } else {
            fortschritt(log, 50);
        }
        leerzeile(log);
        ankuendigen(stufendatei);
        info(log, quelle, tr_csv(ZEILE_STUFEN).arg(exportiere_csv_v(stufendatei, schema, log)));
    });
    beende(log);
}

void ExpStoerungCSV_S(CCBaseLog* log, const CQString& datei, const unsigned& schema)
{
    // The lambda may capture the parameters by reference, because einzeldatei runs it before
    // returning and does not keep it.
    einzeldatei(log, "ExpStoerungCSV_S", ZEILE_STOERUNGEN, FEHLER_STOERUNGEN,
                [&] { return exportiere_csv_s(datei, schema, nullptr); });
}

void ExpStoerungCSV_F(CCBaseLog* log, const CQString& datei, const unsigned& schema)
{
    einzeldatei(log, "ExpStoerungCSV_F", ZEILE_FEHLERORTE, FEHLER_STOERUNGEN,
                [&] { return exportiere_csv_f(datei, schema, nullptr); });
}

void ExpStoerungCSV_V(CCBaseLog* log, const CQString& datei, const unsigned& schema)
{
    einzeldatei(log, "ExpStoerungCSV_V", ZEILE_STUFEN, FEHLER_STOERUNGEN,
                [&] { return exportiere_csv_v(datei, schema, nullptr); });
}

void ExpStoerungCSV_SF(CCBaseLog* log, const CQString& datei)
{
    einzeldatei(log, "ExpStoerungCSV_SF", "Export in CSV-Schaltversagerdatei: %1 Störung(en)",
                FEHLER_SCHALTVERSAGER, [&] { return exportiere_csv_sf(datei, nullptr); });
}

void registriere_csv_exporte()
{
    // For this operation a.datei carries the tab-separated list of names that ExpStoerungCSV
    // splits; the others take it as a single file name.
    registriere_vorgang(VORGANG_CSV_EXPORT,
                        [](SVorgangsAufruf& a) { ExpStoerungCSV(a.log, a.datei, a.format); });
    registriere_vorgang(VORGANG_STOERUNGEN_CSV,
                        [](SVorgangsAufruf& a) { ExpStoerungCSV_S(a.log, a.datei, a.format); });
    registriere_vorgang(VORGANG_FEHLERORTE_CSV,
                        [](SVorgangsAufruf& a) { ExpStoerungCSV_F(a.log, a.datei, a.format); });
    registriere_vorgang(VORGANG_VERSORGUNGSSTUFEN_CSV,
                        [](SVorgangsAufruf& a) { ExpStoerungCSV_V(a.log, a.datei, a.format); });
    // This export has no schema, so a.format has no effect on it.
    registriere_vorgang(VORGANG_SCHALTVERSAGER_CSV,
                        [](SVorgangsAufruf& a) { ExpStoerungCSV_SF(a.log, a.datei); });
}

}  // namespace CImport

namespace {
// The comma expression makes the registration run while static objects are initialised, usually
// before main. The order between source files is not fixed there, so registriere_vorgang must not
// depend on a global of another file being constructed already.
const bool registriert = (CImport::registriere_csv_exporte(), true);
}
