/*
 * Runs one import or export as a numbered operation on a worker while a log window follows it.
 * Functions are registered under their number in a shared, locked table. A set-up method of the
 * window writes the titles and the step count, builds a CIOThread with the parameters and starts
 * it; its run fetches the function and calls it with an SVorgangsAufruf. Afterwards thread_beendet
 * writes the summary, stores the cancel state for callers and decides whether the window closes. A
 * function must be registered before its job starts, otherwise the job ends with an error.
 */
#include "zevav/db/importthread.h"

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/cbatchlauf.h"
#include "foundation/gui/ccdateilog.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QProgressBar>

#include <atomic>
#include <exception>
#include <map>
#include <mutex>

namespace {

// Window and worker share the translation context CImportThread; a text without a translation
// appears in German as written here.
QString tr_job(const char* text)
{
    return QCoreApplication::translate("CImportThread", text);
}

// Operation number to function. The lock is needed because a worker looks its function up while
// other code may be registering one.
struct SVorgangstabelle {
    std::mutex sperre;
    std::map<int, CVorgangsFunktion> funktionen;
};

SVorgangstabelle& vorgangstabelle()
{
    // Never deleted, so the table stays usable for code that still runs while the program is
    // ending.
    static SVorgangstabelle* tabelle = new SVorgangstabelle();
    return *tabelle;
}

std::atomic<bool>& letzter_vorgang_abgebrochen()
{
    // Lives outside the window, because the window deletes itself and callers ask for the cancel
    // state only after it has closed.
    static std::atomic<bool> flag{false};
    return flag;
}

const char* const PRAEFIX = "Orvesta - ";

// Label of the exports by format: FNN, OE, the own exchange format.
QString exportlabel(unsigned format, const char* fnn, const char* oe, const char* tausch)
{
    switch (format) {
    case 0: return tr_job(fnn);
    // A job without an OE text passes nullptr and shows its FNN text for format 1 too.
    case 1: return oe ? tr_job(oe) : tr_job(fnn);
    case 10:
    case 11:
    case 19: return tr_job(tausch);
    // Any other format gives an empty label. The job still starts, and its window title is then
    // just the prefix.
    default: return QString();
    }
}

QString csv_suffix(bool mit_kennzeichen)
{
    // Needs both the caller's wish and the program's setting. The leading space is part of the
    // suffix, so callers append it directly and an empty suffix leaves no trailing blank.
    return mit_kennzeichen && ist_csv_aufl_kennzeichen()
               ? QStringLiteral(" ") + tr_job("mit Auflösung Kennzeichen")
               : QString();
}

QString csv_titel(const char* was, int schema, bool mit_kennzeichen)
{
    // For "Störungen" this gives "Orvesta - Störungen", then the text of the schema, then "in
    // CSV-Datei exportieren" and, where it applies, the suffix.
    return QLatin1String(PRAEFIX) + tr_job(was) + QStringLiteral(" ")
           + QString(gib_schema_text(static_cast<uint32_t>(schema))) + QStringLiteral(" ")
           + tr_job("in CSV-Datei exportieren") + csv_suffix(mit_kennzeichen);
}

}  // namespace

bool ist_vorgang_vergeben(int vorgang)
{
    // The assigned numbers are 1 to 38 without 10, 11, 16 and 17: 9 and 12 are accepted, 10 and 39
    // are not. CIOThread::run looks up nothing outside this set, so a new operation number must be
    // admitted here as well as registered.
    return vorgang >= 1 && vorgang <= 38 && vorgang != 10 && vorgang != 11 && vorgang != 16
           && vorgang != 17;
}

namespace CImport {

void registriere_vorgang(int vorgang, CVorgangsFunktion funktion)
{
    SVorgangstabelle& t = vorgangstabelle();
    std::lock_guard<std::mutex> sperre(t.sperre);
    // An empty function removes the entry, after which run reports the operation as not available.
    // A second registration under the same number replaces the first.
    if (funktion)
        t.funktionen[vorgang] = std::move(funktion);
    else
        t.funktionen.erase(vorgang);
}

CVorgangsFunktion gib_vorgang(int vorgang)
{
    SVorgangstabelle& t = vorgangstabelle();
    std::lock_guard<std::mutex> sperre(t.sperre);
    auto it = t.funktionen.find(vorgang);
    // Returns a copy, so the operation runs without holding the lock and is not disturbed if its
    // entry is replaced meanwhile. An unknown number gives an empty function and leaves no entry
    // behind in the table.
    return it == t.funktionen.end() ? CVorgangsFunktion() : it->second;
}

void protokolliere_vorgangsmeldung(const int& typ, KlassenId klasse, const CQString& methode,
                                   const CQString& text, CQLogBase* log, bool ohne_kategorie)
{
    // The text goes to two places: first to the given log with its type and origin, then as a bare
    // line to the protocol of the batch run.
    protokolliere_meldung(typ, klasse, methode, text, log, ohne_kategorie);
    gib_batchlauf().schreibe_protokollzeile(text);
}

}  // namespace CImport

// ---------------------------------------------------------------------------
// Worker

ORV_NUR_RECORD_DEF(CIOThread, "CIOThread")

CIOThread::CIOThread(CCBaseLog* log, int vorgang, const CQString& datei)
    : flog(log), fvorgang(vorgang), fdatei(datei)
{
}

// wert travels in fformat, which is how the CSV exports pass their schema: schema 3 arrives as
// format 3. The fault XML import is fixed to format 0 whatever wert says. The protocol is only
// borrowed; the window owns it.
CIOThread::CIOThread(CCBaseLog* log, int vorgang, const CQString& datei, int wert,
                     CCDateiLog* protokoll)
    : flog(log), fprotokoll(protokoll), fvorgang(vorgang),
      fformat(vorgang == VORGANG_STOERUNGEN_XML ? 0u : static_cast<unsigned>(wert)), fdatei(datei)
{
}

// For exports limited to a year and a selection. The year is kept unsigned, as in the other
// constructors.
CIOThread::CIOThread(CCBaseLog* log, int vorgang, const CQString& datei, int jahr,
                     const CQString& auswahl, unsigned format)
    : flog(log), fvorgang(vorgang), fjahr(static_cast<unsigned>(jahr)), fformat(format),
      fdatei(datei), fauswahl(auswahl)
{
}

// Told apart from the constructor with the protocol pointer by its unsigned year, so callers
// holding an int year cast it. schalter carries a flag or a kind, such as overwriting when
// networks are copied.
CIOThread::CIOThread(CCBaseLog* log, int vorgang, const CQString& datei, unsigned jahr,
                     int schalter)
    : flog(log), fvorgang(vorgang), fschalter(schalter), fjahr(jahr), fdatei(datei)
{
}

// An error line of the frame itself: to the job's window, or without a
// window to the program log.
void CIOThread::melde_fehler(const CQString& text)
{
    protokolliere_meldung(E_SYNTAXFEHLER, klassen_id(), CQString("run"), text,
                          flog ? static_cast<CQLogBase*>(flog) : kein_logger());
    // The message alone is not relied on: the window is also marked as failed, so that its end
    // summary does not report a success.
    if (flog) flog->setze_fehler();
}

void CIOThread::run()
{
    // An unassigned number and an assigned one without a registered function both leave this
    // empty; the branch below asks again to choose the fitting message.
    CVorgangsFunktion funktion = ist_vorgang_vergeben(fvorgang) ? CImport::gib_vorgang(fvorgang)
                                                                : CVorgangsFunktion();
    if (!funktion) {
        // Nothing ran: the job must not end as a success.
        if (ist_vorgang_vergeben(fvorgang))
            melde_fehler(CQString(tr_job("Der Vorgang %1 ist in diesem Programm nicht verfügbar.")
                                      .arg(fvorgang)));
        else
            melde_fehler(CQString(tr_job("Unbekannter Vorgang %1.").arg(fvorgang)));
        return;
    }
    // Filled by position, so the order must follow the fields of SVorgangsAufruf. The file name is
    // passed twice, for the third and the fourth field.
    SVorgangsAufruf aufruf{flog,   fprotokoll, fdatei,   fdatei,
                           fjahr,  fauswahl,   fformat,  fschalter};
    // No exception of the operation leaves run. The program's own error type comes first and
    // reports itself through melde; the other two kinds go through melde_fehler, which also marks
    // the window as failed.
    try {
        funktion(aufruf);
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr_job("Fehler beim Import/Export")));
        fehler.melde(true);
    } catch (const std::exception& fehler) {
        CQCat::gib_instanz()->error(CQString(tr_job("Fehler beim Import/Export")));
        // The text of a standard exception is taken as being in the local 8-bit encoding, so
        // umlauts in system messages survive.
        melde_fehler(CQString(tr_job("Fehler beim Import/Export: %1")
                                  .arg(QString::fromLocal8Bit(fehler.what()))));
    } catch (...) {
        CQCat::gib_instanz()->error(CQString(tr_job("Fehler beim Import/Export")));
        melde_fehler(CQString(tr_job("Fehler beim Import/Export")));
    }
}

// ---------------------------------------------------------------------------
// Log window

bool ist_vorgang_abgebrochen()
{
    // The answer belongs to the latest job window: its constructor resets the flag and
    // thread_beendet sets it. Ask before another window is created.
    return letzter_vorgang_abgebrochen().load();
}

ORV_NUR_RECORD_DEF(CImportThread, "CImportThread")

CImportThread::CImportThread(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CCDiagLog(eltern, name, flags)
{
    // Without this reset, a cancel of the previous job would still be reported while this one
    // runs.
    letzter_vorgang_abgebrochen() = false;
    setze_abbruch_knopf(true);
}

CImportThread::~CImportThread()
{
    // The worker writes into the protocol: it must be gone first.
    verlasse_loggruppen();
    delete fprotokoll;
    fprotokoll = nullptr;
}

void CImportThread::richte_ein(const QString& fenstertitel, const QString& titelzeile, int schritte)
{
    setWindowTitle(fenstertitel);
    schreibe_titelzeile(CQString(titelzeile));
    // Remembered so that thread_beendet can fill the bar at the end. With 0 neither place touches
    // the total.
    fgesamtschritte = schritte;
    if (schritte > 0) setze_gesamtschritte(static_cast<unsigned>(schritte));
}

void CImportThread::richte_ein(const QString& titelzeile, int schritte)
{
    // Short form for jobs whose heading also serves as window title: "Schäden exportieren" would
    // become "Orvesta - Schäden exportieren" in the title and stay bare in the log.
    richte_ein(QLatin1String(PRAEFIX) + titelzeile, titelzeile, schritte);
}

CCDateiLog* CImportThread::erzeuge_protokoll()
{
    // The window owns at most one protocol; an earlier one is deleted before the new one is
    // created.
    delete fprotokoll;
    fprotokoll = new CCDateiLog();
    const CQString name = fprotokoll->oeffne();
    // An empty name means that the file could not be opened. The job then runs without a protocol:
    // the worker receives nullptr and the end summary leaves out the protocol part.
    if (name.isEmpty()) {
        delete fprotokoll;
        fprotokoll = nullptr;
        return nullptr;
    }
    // Only an opened protocol switches its button on, which is given the file's name.
    setze_protokoll_knopf(true, name);
    return fprotokoll;
}

void CImportThread::starte(CIOThread* worker)
{
    starte_thread(worker);
}

void CImportThread::db_einlesen()
{
    richte_ein(tr_job("Orvesta - Datenbank einlesen"), tr_job("DB einlesen"), 110);
    starte(new CIOThread(this, VORGANG_DB_EINLESEN, CQString()));
}

void CImportThread::db_speichern()
{
    // One step per fault held when the job starts. With no faults the total is 0 and the bar is
    // left alone.
    richte_ein(tr_job("Orvesta - Datenbank speichern"), tr_job("DB speichern"),
               static_cast<int>(gib_alle_stoerungen().size()));
    starte(new CIOThread(this, VORGANG_DB_SPEICHERN, CQString()));
}

void CImportThread::netze_xml_einlesen(const CQString& datei)
{
    richte_ein(tr_job("Orvesta - XML Netze einlesen"), tr_job("Netze aus XML-Datei einlesen"), 110);
    starte(new CIOThread(this, VORGANG_NETZE_XML, datei));
}

void CImportThread::stoerungen_xml_einlesen(const CQString& datei)
{
    // With 0 steps no total is set here, and thread_beendet does not fill the bar.
    richte_ein(tr_job("Störungen aus XML-Datei einlesen"), 0);
    // Created before the worker, which takes the pointer in its constructor and cannot be given
    // one later.
    CCDateiLog* protokoll = erzeuge_protokoll();
    starte(new CIOThread(this, VORGANG_STOERUNGEN_XML, datei, 0, protokoll));
}

void CImportThread::netze_exportieren(const CQString& datei, int jahr, unsigned format,
                                      const CQString& auswahl)
{
    richte_ein(exportlabel(format, "Netze exportieren (FNN-Format)", "Netze exportieren (OE-Format)",
                           "Netze exportieren (Zel-Tauschformat)"),
               110);
    // Formats below 10 (0 FNN, 1 OE) and the exchange formats from 10 on are two separate
    // operations: format 1 starts VORGANG_NETZE_EXPORT_FNN_OE, format 19 VORGANG_NETZE_EXPORT. The
    // boundary must agree with the cases in exportlabel.
    const int vorgang = format < 10 ? VORGANG_NETZE_EXPORT_FNN_OE : VORGANG_NETZE_EXPORT;
    starte(new CIOThread(this, vorgang, datei, jahr, auswahl, format));
}

void CImportThread::stoerungen_exportieren(const CQString& datei, int jahr, unsigned format,
                                           const CQString& auswahl)
{
    richte_ein(exportlabel(format, "Störungen exportieren (FNN-Format)",
                           "Störungen exportieren (OE-Format)",
                           "Störungen exportieren (Zel-Tauschformat)"),
               110);
    // The same boundary at 10 as for the networks; a new format has to be fitted into both.
    const int vorgang = format < 10 ? VORGANG_STOERUNGEN_EXPORT_FNN_OE : VORGANG_STOERUNGEN_EXPORT;
    starte(new CIOThread(this, vorgang, datei, jahr, auswahl, format));
}

void CImportThread::stoerungen_csv_exportieren(const CQString& datei, int schema)
{
    richte_ein(csv_titel("Störungen", schema, true), tr_job("Störungen in CSV-Datei exportieren"), 110);
    // The schema takes the place of wert and reaches the operation as its format; nullptr says
    // that there is no protocol.
    starte(new CIOThread(this, VORGANG_STOERUNGEN_CSV, datei, schema, nullptr));
}

void CImportThread::fehlerorte_csv_exportieren(const CQString& datei, int schema)
{
    richte_ein(QLatin1String(PRAEFIX) + tr_job("Fehlerorte Schema B in CSV-Datei exportieren")
                   + csv_suffix(true),
               tr_job("Fehlerorte in CSV-Datei exportieren"), 110);
    starte(new CIOThread(this, VORGANG_FEHLERORTE_CSV, datei, schema, nullptr));
}

void CImportThread::versorgungsstufen_csv_exportieren(const CQString& datei, int schema)
{
    // false keeps the suffix about resolved codes out of this title even when the setting is on.
    richte_ein(csv_titel("Versorgungsstufen", schema, false),
               tr_job("Versorgungsstufen in CSV-Datei exportieren"), 110);
    starte(new CIOThread(this, VORGANG_VERSORGUNGSSTUFEN_CSV, datei, schema, nullptr));
}

void CImportThread::netze_binaer_einlesen(const CQString& datei)
{
    richte_ein(tr_job("Orvesta - binäre Netze einlesen"), tr_job("Binäre Netze einlesen"), 110);
    CCDateiLog* protokoll = erzeuge_protokoll();
    starte(new CIOThread(this, VORGANG_NETZE_BINAER, datei, 0, protokoll));
}

void CImportThread::stoerungen_binaer_einlesen(const CQString& datei)
{
    richte_ein(tr_job("Orvesta - binäre Störungen einlesen"), tr_job("Binäre Störungen einlesen"), 110);
    CCDateiLog* protokoll = erzeuge_protokoll();
    starte(new CIOThread(this, VORGANG_STOERUNGEN_BINAER, datei, 0, protokoll));
}

void CImportThread::vadro_stromkreise_importieren(const CQString& datei)
{
    richte_ein(tr_job("Orvesta - Stromkreisdaten importieren"),
               tr_job("VADRO Stromkreisdaten aus Excel importieren"), 110);
    starte(new CIOThread(this, VORGANG_VADRO_STROMKREISE, datei));
}

void CImportThread::vadro_gebietsservice_importieren(const CQString& datei)
{
    richte_ein(tr_job("Orvesta - Mitarbeiter Gebietsservice importieren"),
               tr_job("VADRO Mitarbeiter Gebietsservice aus Excel importieren"), 110);
    starte(new CIOThread(this, VORGANG_VADRO_GEBIETSSERVICE, datei));
}

void CImportThread::csv_exportieren(const CQString& datei, int schema)
{
    // The window title equals that of stoerungen_csv_exportieren; only the heading and the
    // operation number tell the two jobs apart.
    richte_ein(csv_titel("Störungen", schema, true), tr_job("Export in CSV-Datei"), 110);
    starte(new CIOThread(this, VORGANG_CSV_EXPORT, datei, schema, nullptr));
}

void CImportThread::netze_kopieren(int jahr, bool ueberschreiben)
{
    richte_ein(tr_job("Orvesta - Netze kopieren"),
               tr_job("Kopiere Netze von %1 nach %2").arg(jahr - 1).arg(jahr), 110);
    // The job has no file, so the word "leer" fills that parameter. The overwrite choice travels
    // as switch 1 or 0.
    starte(new CIOThread(this, VORGANG_NETZE_KOPIEREN, CQString("leer"), static_cast<unsigned>(jahr),
                         ueberschreiben ? 1 : 0));
}

void CImportThread::schaltversager_csv_exportieren(const CQString& datei)
{
    richte_ein(tr_job("Orvesta - Schaltversager in CSV-Datei exportieren") + csv_suffix(true),
               tr_job("Schaltversager in CSV-Datei exportieren"), 110);
    starte(new CIOThread(this, VORGANG_SCHALTVERSAGER_CSV, datei));
}

void CImportThread::sap_ns_stoerungen_einlesen(const CQString& datei)
{
    richte_ein(tr_job("SAP Niederspannungs-Störungen einlesen"), 110);
    starte(new CIOThread(this, VORGANG_SAP_NS_STOERUNGEN, datei));
}

void CImportThread::anonymisieren(const CQString& datei, unsigned jahr, int art)
{
    QString label;
    switch (art) {
    case 1: label = tr_job("Netze anonymisieren (Binarformat)"); break;
    case 2: label = tr_job("Störungen anonymisieren (Binarformat)"); break;
    case 3: label = tr_job("Netze anonymisieren (FNN-Format)"); break;
    case 4: label = tr_job("Störungen anonymisieren (FNN-Format)"); break;
    default: break;
    }
    // An art outside 1 to 4 leaves the titles as they are, but the job starts all the same and
    // receives the value. richte_ein is not used because it would set the titles in every case.
    if (!label.isEmpty()) {
        setWindowTitle(label);
        schreibe_titelzeile(CQString(label));
    }
    // The part of richte_ein that is still needed: thread_beendet fills the bar from this field.
    fgesamtschritte = 110;
    setze_gesamtschritte(110u);
    starte(new CIOThread(this, VORGANG_ANONYMISIEREN, datei, jahr, art));
}

void CImportThread::vadro_ms_trafos_importieren(const CQString& datei)
{
    richte_ein(tr_job("Orvesta - MS-Transformatordaten importieren"),
               tr_job("VADRO MS-Transformatordaten aus Excel importieren"), 110);
    starte(new CIOThread(this, VORGANG_VADRO_MS_TRAFOS, datei));
}

void CImportThread::vadro_stationen_importieren(const CQString& datei)
{
    richte_ein(tr_job("Orvesta - Stationsdaten importieren"),
               tr_job("VADRO Stationsdaten aus Excel importieren"), 110);
    starte(new CIOThread(this, VORGANG_VADRO_STATIONEN, datei));
}

void CImportThread::vadro_hs_trafos_importieren(const CQString& datei)
{
    richte_ein(tr_job("Orvesta - HS-Transformatordaten importieren"),
               tr_job("VADRO HS-Transformatordaten aus Excel importieren"), 110);
    starte(new CIOThread(this, VORGANG_VADRO_HS_TRAFOS, datei));
}

void CImportThread::netze_stoerungen_fnn_exportieren(const CQString& datei, int jahr,
                                                     const CQString& auswahl)
{
    richte_ein(tr_job("Netze und Störungen exportieren (FNN-Format)"), 110);
    starte(new CIOThread(this, VORGANG_NETZE_STOERUNGEN_FNN, datei, jahr, auswahl, 0u));
}

void CImportThread::schaeden_exportieren(const CQString& datei, int jahr, bool tauschformat,
                                         const CQString& auswahl)
{
    richte_ein(tr_job("Schäden exportieren (Zel-Tauschformat)"), 110);
    // Here the format is a plain yes or no, 1 for the exchange format, unlike the codes from 10 on
    // in the network and fault exports.
    starte(new CIOThread(this, VORGANG_SCHAEDEN_EXPORT, datei, jahr, auswahl, tauschformat ? 1u : 0u));
}

void CImportThread::schaeden_einlesen(const CQString& datei)
{
    richte_ein(tr_job("Orvesta - Schäden einlesen"), tr_job("Schäden aus XML-Datei einlesen"), 110);
    starte(new CIOThread(this, VORGANG_SCHAEDEN_EINLESEN, datei));
}

void CImportThread::stoerungen_excel_einlesen(const CQString& datei)
{
    richte_ein(tr_job("Störungen aus Excel-Datei einlesen"), 110);
    starte(new CIOThread(this, VORGANG_STOERUNGEN_EXCEL, datei));
}

void CImportThread::strukturen_exportieren(const CQString& datei, int jahr, unsigned format,
                                           const CQString& auswahl)
{
    // There is no OE text, so format 1 shows the FNN label. A single operation serves all formats
    // and tells them apart by the value handed on.
    richte_ein(exportlabel(format, "Strukturdaten exportieren (FNN-Format)", nullptr,
                           "Strukturdaten exportieren (Zel-Tauschformat)"),
               110);
    starte(new CIOThread(this, VORGANG_STRUKTUREN_EXPORT, datei, jahr, auswahl, format));
}

void CImportThread::strukturen_xml_einlesen(const CQString& datei)
{
    richte_ein(tr_job("Orvesta - XML Strukturdatensätze einlesen"),
               tr_job("Strukturdatensätze aus XML-Datei einlesen"), 110);
    starte(new CIOThread(this, VORGANG_STRUKTUREN_XML, datei));
}

void CImportThread::stoerungen_jahr_loeschen(int jahr)
{
    richte_ein(tr_job("Störungen in Datenbank löschen"),
               tr_job("Alle Störungen des Jahres %1 in der Datenbank löschen.").arg(jahr), 110);
    // The cast is required: an int year with a literal 0 would fit the constructor with the
    // protocol pointer equally well, and the call would be ambiguous.
    starte(new CIOThread(this, VORGANG_STOERUNGEN_JAHR_LOESCHEN, CQString("leer"),
                         static_cast<unsigned>(jahr), 0));
}

void CImportThread::netze_excel_einlesen(const CQString& datei)
{
    richte_ein(tr_job("Netze aus Excel-Datei einlesen"), 110);
    starte(new CIOThread(this, VORGANG_NETZE_EXCEL, datei));
}

void CImportThread::anwenderverwaltung_exportieren(const CQString& datei)
{
    richte_ein(tr_job("Anwenderverwaltung exportieren"), 110);
    starte(new CIOThread(this, VORGANG_ANWENDER_EXPORT, datei));
}

void CImportThread::anwenderverwaltung_einlesen(const CQString& datei)
{
    richte_ein(tr_job("Orvesta - Anwenderverwaltung einlesen"),
               tr_job("Anwenderverwaltung aus XML-Datei einlesen"), 110);
    starte(new CIOThread(this, VORGANG_ANWENDER_EINLESEN, datei));
}

void CImportThread::psi_stoerungen_einlesen(const CQString& datei)
{
    richte_ein(tr_job("PSIcommand Störungen einlesen"), 110);
    starte(new CIOThread(this, VORGANG_PSI_STOERUNGEN, datei));
}

// ---------------------------------------------------------------------------
// End summary

void CImportThread::thread_beendet()
{
    // Takes back the wait cursor that starte_db_einlesen switches on before its job; jobs that set
    // none pass by here.
    if (ist_wartecursor_an()) ::setze_wartecursor(false);

    CQString protokollname;
    // Closed before the summary is built. The returned name is kept for the line that points the
    // user to the file.
    if (fprotokoll) protokollname = fprotokoll->schliesse_datei();

    const bool abgebrochen = ist_abgebrochen();
    // Stored before the window can close, since starte_db_einlesen reads it right after exec has
    // returned.
    letzter_vorgang_abgebrochen() = abgebrochen;

    // A completed job shows a full bar even if the operation reported fewer steps than the total
    // set at the start.
    if (!abgebrochen && fgesamtschritte > 0) {
        const unsigned schritte = static_cast<unsigned>(fgesamtschritte);
        setze_gesamtschritte(schritte);
        setze_fortschritt(schritte);
    } else if (abgebrochen && fprogressbar) {
        // The log base fills the bar after this summary: a cancelled job
        // keeps the step it reached.
        QCoreApplication::sendPostedEvents(this, EREIGNIS_LOG_FORTSCHRITT);
        QCoreApplication::sendPostedEvents(this, EREIGNIS_LOG_GESAMTSCHRITTE);
        // The waiting progress events are delivered first, so the bar holds the step really
        // reached. A job cancelled at 40 of 110 then posts 40 again, and this event is handled
        // after the base has filled the bar.
        poste(new CCbaseLogFortschrittGeaendert(fprogressbar->value()));
    }

    bool ok = ist_fehlerfrei();
    bool sauber = ist_warnungsfrei();
    // The protocol is consulted only while the window itself is free of errors; otherwise the
    // outcome is already settled.
    if (ok && fprotokoll) {
        // The protocol's lines count as well; its own warnings only are
        // named after it (a warning of the window stays the window's).
        const bool protokoll_ok = fprotokoll->ist_fehlerfrei();
        const bool protokoll_sauber = fprotokoll->ist_warnungsfrei();
        if (!protokoll_ok)
            schreibe_zeile(CQString(tr_job("- Achtung Fehler siehe Vorgangsprotokoll -")), 2);
        else if (!protokoll_sauber)
            schreibe_zeile(CQString(tr_job("- Achtung Warnungen siehe Vorgangsprotokoll -")), 1);
        if (!protokoll_ok || !protokoll_sauber)
            schreibe_zeile(CQString(QStringLiteral("(%1)").arg(protokollname)), 0);
        ok = protokoll_ok;
        // A warning from either side is enough: a window with warnings stays unclean although its
        // protocol has none. ok could simply be replaced above because it was true on entry.
        sauber = sauber && protokoll_sauber;
    }

    // Errors and a cancel do not exclude each other, and such a job gets both lines. The line
    // about the finished job appears only when neither applies.
    if (!ok) {
        protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString("thread_beendet"),
                              CQString(tr_job("ACHTUNG - Es sind Fehler aufgetreten !")));
        signalton();
    } else if (!abgebrochen) {
        schreibe_zeile(CQString(tr_job("- Vorgang beendet -")), 0);
    }
    if (abgebrochen) schreibe_zeile(CQString(tr_job("- Vorgang wurde abgebrochen !! -")), 2);

    CBatchLauf& batch = gib_batchlauf();
    // A batch run has nobody to close the window, so it closes whatever the outcome; an error is
    // first marked in the batch run, which would otherwise not learn of it here.
    if (batch.ist_batch()) {
        if (!ok) batch.markiere_fehler(true, QStringLiteral("CImportThread::thread_beendet()"));
        close();
    } else if (ok && sauber && !ist_offen_halten()) {
        // With a user present, the window closes by itself only without errors and warnings and
        // when it is not to be held open; a cancelled job that meets this closes too. Closing ends
        // the exec call in importstarter.cpp.
        close();
    }
}
