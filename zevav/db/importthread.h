// The import/export jobs of the electricity sector: the worker thread that
// runs one operation chosen by its code, the table through which the
// operations register, and the job's log window with its end summary.
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

#include <functional>

class CCBaseLog;
class CCDateiLog;

// Operation codes of the jobs (10, 11, 16 and 17 are not assigned).
enum EImportVorgang : int {
    VORGANG_DB_EINLESEN = 1,
    VORGANG_DB_SPEICHERN = 2,
    VORGANG_NETZE_XML = 3,
    VORGANG_STOERUNGEN_XML = 4,
    VORGANG_NETZE_EXPORT = 5,
    VORGANG_STOERUNGEN_EXPORT = 6,
    VORGANG_STOERUNGEN_CSV = 7,
    VORGANG_FEHLERORTE_CSV = 8,
    VORGANG_VERSORGUNGSSTUFEN_CSV = 9,
    VORGANG_NETZE_EXPORT_FNN_OE = 12,
    VORGANG_STOERUNGEN_EXPORT_FNN_OE = 13,
    VORGANG_NETZE_BINAER = 14,
    VORGANG_STOERUNGEN_BINAER = 15,
    VORGANG_VADRO_STROMKREISE = 18,
    VORGANG_VADRO_GEBIETSSERVICE = 19,
    VORGANG_CSV_EXPORT = 20,
    VORGANG_NETZE_KOPIEREN = 21,
    VORGANG_SCHALTVERSAGER_CSV = 22,
    VORGANG_SAP_NS_STOERUNGEN = 23,
    VORGANG_ANONYMISIEREN = 24,
    VORGANG_VADRO_MS_TRAFOS = 25,
    VORGANG_VADRO_STATIONEN = 26,
    VORGANG_VADRO_HS_TRAFOS = 27,
    VORGANG_NETZE_STOERUNGEN_FNN = 28,
    VORGANG_SCHAEDEN_EXPORT = 29,
    VORGANG_SCHAEDEN_EINLESEN = 30,
    VORGANG_STOERUNGEN_EXCEL = 31,
    VORGANG_STRUKTUREN_EXPORT = 32,
    VORGANG_STRUKTUREN_XML = 33,
    VORGANG_STOERUNGEN_JAHR_LOESCHEN = 34,
    VORGANG_NETZE_EXCEL = 35,
    VORGANG_ANWENDER_EXPORT = 36,
    VORGANG_ANWENDER_EINLESEN = 37,
    VORGANG_PSI_STOERUNGEN = 38,
};

// True for the codes 1 to 38 that name an operation.
bool ist_vorgang_vergeben(int vorgang);

// What an operation receives from its worker. datei is a copy of the
// worker's file name; the references reach the worker's own members.
struct SVorgangsAufruf {
    CCBaseLog* log;          // may be null: then every log call is skipped
    CCDateiLog* protokoll;   // codes 4, 14, 15 when the file could be opened
    CQString datei;
    CQString& dateiname;     // the worker's file name itself (code 38)
    unsigned& jahr;
    CQString& auswahl;       // operator key of the exports, empty = all
    unsigned& format;
    int& schalter;
};

using CVorgangsFunktion = std::function<void(SVorgangsAufruf& aufruf)>;

namespace CImport {

// The operation of a code; an empty function removes it. Operations register
// at start-up; a job whose code has no operation ends with an error line.
void registriere_vorgang(int vorgang, CVorgangsFunktion funktion);
CVorgangsFunktion gib_vorgang(int vorgang);

// The central log call with the given log, then the text as a row of the
// open batch report.
void protokolliere_vorgangsmeldung(const int& typ, KlassenId klasse, const CQString& methode,
                                   const CQString& text, CQLogBase* log = nullptr,
                                   bool ohne_kategorie = false);

}  // namespace CImport

// The worker of one job: runs the operation of fvorgang once.
class CIOThread : public CCThread {
public:
    ORV_NUR_RECORD

    CIOThread(CCBaseLog* log, int vorgang, const CQString& datei);
    CIOThread(CCBaseLog* log, int vorgang, const CQString& datei, int wert, CCDateiLog* protokoll);
    CIOThread(CCBaseLog* log, int vorgang, const CQString& datei, int jahr, const CQString& auswahl,
              unsigned format);
    CIOThread(CCBaseLog* log, int vorgang, const CQString& datei, unsigned jahr, int schalter);

    int gib_vorgang() const { return fvorgang; }
    unsigned gib_jahr() const { return fjahr; }
    unsigned gib_format() const { return fformat; }
    int gib_schalter() const { return fschalter; }
    const CQString& gib_datei() const { return fdatei; }
    const CQString& gib_auswahl() const { return fauswahl; }
    CCDateiLog* gib_protokoll() const { return fprotokoll; }

protected:
    void run() override;

private:
    void melde_fehler(const CQString& text);

    CCBaseLog* flog = nullptr;
    CCDateiLog* fprotokoll = nullptr;
    int fvorgang = 0;
    int fschalter = 0;
    unsigned fjahr = 0;
    unsigned fformat = 0;
    CQString fdatei;
    CQString fauswahl;
};

// True when the job of the last job window was cancelled.
bool ist_vorgang_abgebrochen();

// The log window of a job: one set-up method per operation, then the window
// is shown modally; the end summary decides whether it closes itself.
class CImportThread : public CCDiagLog {
    Q_OBJECT
public:
    ORV_NUR_RECORD

    CImportThread(QWidget* eltern = nullptr, const CQString& name = CQString(),
                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~CImportThread() override;

    void db_einlesen();
    void db_speichern();
    void netze_xml_einlesen(const CQString& datei);
    void stoerungen_xml_einlesen(const CQString& datei);
    void netze_exportieren(const CQString& datei, int jahr, unsigned format, const CQString& auswahl);
    void stoerungen_exportieren(const CQString& datei, int jahr, unsigned format, const CQString& auswahl);
    void stoerungen_csv_exportieren(const CQString& datei, int schema);
    void fehlerorte_csv_exportieren(const CQString& datei, int schema);
    void versorgungsstufen_csv_exportieren(const CQString& datei, int schema);
    void netze_binaer_einlesen(const CQString& datei);
    void stoerungen_binaer_einlesen(const CQString& datei);
    void vadro_stromkreise_importieren(const CQString& datei);
    void vadro_gebietsservice_importieren(const CQString& datei);
    void csv_exportieren(const CQString& datei, int schema);
    void netze_kopieren(int jahr, bool ueberschreiben);
    void schaltversager_csv_exportieren(const CQString& datei);
    void sap_ns_stoerungen_einlesen(const CQString& datei);
    void anonymisieren(const CQString& datei, unsigned jahr, int art);
    void vadro_ms_trafos_importieren(const CQString& datei);
    void vadro_stationen_importieren(const CQString& datei);
    void vadro_hs_trafos_importieren(const CQString& datei);
    void netze_stoerungen_fnn_exportieren(const CQString& datei, int jahr, const CQString& auswahl);
    void schaeden_exportieren(const CQString& datei, int jahr, bool tauschformat, const CQString& auswahl);
    void schaeden_einlesen(const CQString& datei);
    void stoerungen_excel_einlesen(const CQString& datei);
    void strukturen_exportieren(const CQString& datei, int jahr, unsigned format, const CQString& auswahl);
    void strukturen_xml_einlesen(const CQString& datei);
    void stoerungen_jahr_loeschen(int jahr);
    void netze_excel_einlesen(const CQString& datei);
    void anwenderverwaltung_exportieren(const CQString& datei);
    void anwenderverwaltung_einlesen(const CQString& datei);
    void psi_stoerungen_einlesen(const CQString& datei);

    void thread_beendet() override;

    int gib_schrittzahl() const { return fgesamtschritte; }
    CCDateiLog* gib_protokoll() const { return fprotokoll; }

private:
    // Titles and step count of the job.
    void richte_ein(const QString& fenstertitel, const QString& titelzeile, int schritte);
    // The same with "Orvesta - " before the title line as window title.
    void richte_ein(const QString& titelzeile, int schritte);
    // The job's protocol file; null when it could not be opened.
    CCDateiLog* erzeuge_protokoll();
    void starte(CIOThread* worker);

    int fgesamtschritte = 0;
    CCDateiLog* fprotokoll = nullptr;
};
