// Pieces the sectors' export and import jobs share: their log lines without
// class prefix, the end of a job window, and the storing of the records an
// import read into the sector database.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

#include <functional>
#include <utility>

class CCBaseLog;
class CQLogBase;
class CSektorVerbindung;
class QWidget;

// A line through the central log with the short-output record: to the job's
// window, or with alle to every log window.
void melde_sektor_jobzeile(int typ, const QString& text, CQLogBase* log, bool alle, const char* methode);
// An error line (SYNTAXFEHLER) to the job's window; sets its error mark.
void melde_sektor_jobfehler(CQLogBase* log, const QString& text, const char* methode);

// The end of a job window on the GUI thread: wait cursor off, progress to
// maximum, the window closed when it carries no error mark and is not held
// open; then the line beendet, or with an error mark the error line fehler
// to all logs and the signal tone.
void beende_sektor_jobfenster(CCBaseLog& log, QWidget& fenster, unsigned maximum, const QString& beendet,
                              const QString& fehler);

// The records to store: indices 0 .. anzahl - 1, those that ist_neu admits.
struct SSektorDbExport {
    int anzahl = 0;
    std::function<bool(int)> ist_neu;
    std::function<QString(int)> name;
    // fehler is set when the look-up itself failed.
    std::function<bool(int, bool* fehler)> vorhanden;
    // Error texts, empty on success.
    std::function<CQString(int)> erzeuge;
    std::function<CQString(int)> sichere;
    // Messages: %1 the record's name (text_sichern: %2 the error text).
    QString text_vorhanden;
    QString text_nicht_pruefbar;
    QString text_sichern;
    QString text_abgebrochen;
};

struct SSektorDbExportErgebnis {
    int gespeichert = 0;
    int fehler = 0;
    bool abgebrochen = false;
};

// Each new record: a twin in the database, a failed look-up, a failed row
// creation and a failed save are errors (error mark, line in the job's
// window; a failed save also goes to the program log and brings up its
// window); only a record whose data were saved counts as stored. The
// progress runs 1 to 101 and starts again; a cancel request of the log ends
// the walk before the next record (told in the job's window). The progress
// is 100 at the end.
SSektorDbExportErgebnis exportiere_sektor_in_db(const SSektorDbExport& auftrag, CQLogBase* log,
                                                const char* methode);

// ---- the steps of a sector's file jobs; texts translated in the context
// of the sector's job window ----

struct SSektorJobtexte {
    // Translation context of the texts ("CFWImportThread" ...).
    const char* kontext = nullptr;
    QString tr(const char* text) const;
};

// Holds the window open, progress to 100 after the writer: "Export in %1:
// %2 %3" with the count (alle: to every log), or on an error of the writer
// the program error "Fehler beim Export in %1" and the error's report.
void exportiere_sektordatei(const SSektorJobtexte& texte, CQLogBase* log, const QString& label,
                            const QString& mehrzahl, bool alle, const char* methode,
                            const std::function<int()>& schreibe);
// Holds the window open, runs the reader (read, skipped) and reports both
// to every log; the number read, 0 after an error of the reader.
int importiere_sektordatei(const SSektorJobtexte& texte, CQLogBase* log, const QString& label,
                           const QString& mehrzahl, const char* methode,
                           const std::function<std::pair<int, int>()>& lies);
// With a connection and something read: an empty line, then the storing.
void speichere_gelesene_sektordaten(bool verbunden, int gelesen, CQLogBase* log,
                                    const std::function<void(CQLogBase*)>& speichere);
// The title line; false after "Datenbank NICHT verbunden !" without a
// connected database.
bool beginne_sektor_dbexport(const SSektorJobtexte& texte, bool verbunden, const QString& titel, CQLogBase* log,
                             const char* methode);
// "Export in DB: ..." with the stored count and the errors.
void melde_sektor_dbexport(const SSektorJobtexte& texte, const SSektorDbExportErgebnis& ergebnis,
                           const QString& mehrzahl, CQLogBase* log, const char* methode);

// Runs the job on the calling thread through a database connection of its
// own (why none could be opened goes to the job's window and ends it). An
// error escaping the job gives the program error "Fehler beim Import/Export"
// and the window's error mark; a CFehlerBasis then reports itself.
void fuehre_sektorjob_aus(const SSektorJobtexte& texte, CSektorVerbindung& verbindung, CQLogBase* log,
                          const std::function<void()>& job);
