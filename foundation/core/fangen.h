// The fixed shapes of the system's catch handlers, as steps to call inside
// a catch clause, and the services of the GUI and evaluation layers that the
// handlers use. Those services are registered by their layers at start-up;
// until then the defaults do what the program does without them.
//
// Typical use:
//
//     try { ... }
//     catch (CFehlerBasis& f) { fang_protokolliere(f, tr("Fehler beim Import")); }
//
// Texts that a handler builds itself and that are translated are looked up
// with QCoreApplication::translate under the handler's class name (the
// context of its tr); texts beginning with "Exception in" and the like stay
// as they are.
#pragma once

#include "foundation/core/cbasis.h"

#include <QString>

#include <exception>
#include <functional>
#include <string>

class CFehlerBasis;
class CLogBase;
class CQString;
class QTextStream;
class QWidget;

// ---------------------------------------------------------------------------
// Services of later layers

// Button values of QMessageBox::StandardButton.
constexpr int KNOPF_OK = 0x00000400;
constexpr int KNOPF_ABBRECHEN = 0x00400000;

// Application shell: cursor, main widget, program name, log window and the
// message boxes.
class CShellDienste {
public:
    virtual ~CShellDienste();
    // Without a GUI: nothing.
    virtual void setze_wartecursor(bool an, bool* pfeil);
    // The widget stored by setze_hauptwidget (umgebung.h); null until set.
    virtual QWidget* gib_hauptwidget();
    // The name stored by setze_anwendungsname (umgebung.h), else Qt's
    // application name.
    virtual CQString gib_programmname();
    // Without a log window: nothing.
    virtual void zeige_protokollfenster();
    // Without a GUI: the text goes to the log at ERROR; KNOPF_ABBRECHEN.
    virtual int melde_kritisch(QWidget* eltern, const CQString& titel, const CQString& text,
                               int knoepfe, int standard);
    // Without a GUI: the text goes to the log at ERROR; KNOPF_OK.
    virtual int melde_warnung(QWidget* eltern, const CQString& titel, const CQString& text,
                              int knoepfe, int standard);
};
// Not owned; null puts the defaults back.
void setze_shell_dienste(CShellDienste* dienste);
CShellDienste& gib_shell_dienste();

void setze_wartecursor(bool an, bool* pfeil = nullptr);
QWidget* gib_hauptwidget();
CQString gib_programmname();
void zeige_protokollfenster();
int melde_kritisch(QWidget* eltern, const CQString& titel, const CQString& text,
                   int knoepfe = KNOPF_OK, int standard = KNOPF_OK);
int melde_warnung(QWidget* eltern, const CQString& titel, const CQString& text,
                  int knoepfe = KNOPF_OK, int standard = KNOPF_OK);

// The HTML report of a running import: gets each text as one table row
// while it is open. Without one, nothing happens.
using CBerichtszeilenHook = std::function<void(const CQString& text)>;
void setze_berichtszeilen_hook(CBerichtszeilenHook hook);
// True while a service is registered.
bool ist_berichtszeilen_hook_gesetzt();
void haenge_berichtszeile_an(const CQString& text);

// protokolliere_meldung, then the text as a row of the running import's
// report.
void protokolliere_mit_berichtszeile(const int& typ, KlassenId klasse, const CQString& methode,
                                     const CQString& text);

// Excel output: report of a failed automation call (operation, the error's
// source and description). Without the Excel layer nothing is shown.
using CComFehlerHook = std::function<void(const std::string& operation, const std::string& quelle,
                                          const std::string& beschreibung)>;
void setze_com_fehler_hook(CComFehlerHook hook);
// True while a service is registered.
bool ist_com_fehler_hook_gesetzt();
void melde_com_fehler(const std::string& operation, const std::string& quelle,
                      const std::string& beschreibung);

// Evaluation catalogue: display name of an evaluation type. Without the
// catalogue the number itself.
using CAuswertungstypHook = std::function<CQString(int typ)>;
void setze_auswertungstyp_hook(CAuswertungstypHook hook);
// True while a service is registered.
bool ist_auswertungstyp_hook_gesetzt();
CQString auswertungstyp_text(int typ);

// ---------------------------------------------------------------------------
// Handler steps

// Log priorities of the handlers (log4cpp numbers).
constexpr int FANG_FATAL = 0;
constexpr int FANG_ERROR = 300;
constexpr int FANG_INFO = 600;
constexpr int FANG_DEBUG = 700;

// Report: melde(true) of the caught error.
void fang_melde(CFehlerBasis& fehler);
// Log one text through CQCat::gib_instanz(); never throws.
void fang_logge(const CQString& text, int prioritaet = FANG_ERROR);
// Error mark on the job's log (null: nothing).
void fang_markiere_fehler(CLogBase* log);
// "%1" filled with the handler's source line (for "line:%1" and the like).
CQString fang_mit_zeile(const char* text, int zeile);

// Shape B: log the text, then report.
void fang_protokolliere(CFehlerBasis& fehler, const CQString& text, int prioritaet = FANG_ERROR);

// Shape C: central log with type and method under kurzausgabe_klasse(), then
// report; bericht_zuerst reverses the two; mit_berichtszeile also adds the
// row to the running import's report.
void fang_zentral(CFehlerBasis& fehler, int typ, const CQString& methode, const CQString& text,
                  bool bericht_zuerst = false, bool mit_berichtszeile = false);
// Shape C for a standard exception (the gib_stoerungen family): central log
// with the class's own record; no report.
void fang_zentral_std(int typ, KlassenId klasse, const CQString& methode, const CQString& text);

// Shape D: rejected selection in an entry form. Warning box
// "Fehler in Auswahl" on the field, reset of the field, log
// "Exception in <form>. line:<zeile>" at the given priority, report, then
// signale_frei when given (unblocks the form's signals).
void fang_auswahl(CFehlerBasis& fehler, QWidget* feld, const CQString& schluessel,
                  const std::function<void()>& zuruecksetzen, const char* formklasse, int zeile,
                  int prioritaet = FANG_ERROR, const std::function<void()>& signale_frei = {});

// Shape E: item log. Reset when given, log "Exception in <item>. line:<zeile>"
// (DEBUG unless another priority is given), report.
void fang_element(CFehlerBasis& fehler, const char* klassenname, int zeile,
                  const std::function<void()>& zuruecksetzen = {}, int prioritaet = FANG_DEBUG);

// Shape F: job step. Log the text at ERROR, report, error mark.
void fang_schritt(CFehlerBasis& fehler, const CQString& text, CLogBase* log);
// Shape F with central log type 2 and the method name.
void fang_schritt_zentral(CFehlerBasis& fehler, const CQString& methode, const CQString& text,
                          CLogBase* log);

// Shape G: file job. "Fehler beim Import aus %1" / "Fehler beim Export in %1"
// (translated under kontext) at ERROR, report.
void fang_import(CFehlerBasis& fehler, const CQString& datei, const char* kontext);
void fang_export(CFehlerBasis& fehler, const CQString& datei, const char* kontext);

// Shape H: report export. "Fehler beim Export in %1" at ERROR, the text,
// "<BR>" and a line end into the report, report; result 1.
int fang_bericht_export(CFehlerBasis& fehler, const CQString& datei, QTextStream& bericht,
                        const char* kontext);

// Shape I: the three handlers of a read loop; each sets the error flag.
void fang_lese_fehler(CFehlerBasis& fehler, const char* operation, int zeile, bool& fehlerflag);
void fang_lese_std(const std::exception& e, const char* operation, int zeile, bool& fehlerflag);
void fang_lese_alles(const char* operation, int zeile, bool& fehlerflag);

// Shape J: record reader with error text. id: the record's key ID;
// operation: "leseStoerungPrivat" or "leseSt_base". Each returns the
// reader's result text.
CQString fang_record_fehler(CFehlerBasis& fehler, const char* operation, const CQString& id,
                            const char* kontext);
CQString fang_record_int(int code, const CQString& id, const char* kontext);
CQString fang_record_std(const std::exception& e, const CQString& id, const char* kontext);
CQString fang_record_alles(const char* operation, int zeile, const CQString& id,
                           const char* kontext);

// Shape K: report, then throw a CQFehler of type 3 with the method and text.
[[noreturn]] void fang_uebersetze(CFehlerBasis& fehler, const CQString& methode,
                                  const CQString& text, KlassenId klasse = nullptr);

// Shape L: runs f; any exception is swallowed. false when one was caught.
template <class F>
bool fang_schlucke(F&& f) noexcept
{
    try {
        f();
        return true;
    } catch (...) {
        return false;
    }
}

// Shape M: runs f; on any exception runs aufraeumen and passes it on.
template <class F, class G>
void fang_raeume_auf(F&& f, G&& aufraeumen)
{
    try {
        f();
    } catch (...) {
        aufraeumen();
        throw;
    }
}

// Shape N: COM error report with the operation's name; returns ergebnis.
template <class T>
T fang_com(const std::string& operation, const std::string& quelle,
           const std::string& beschreibung, T ergebnis)
{
    melde_com_fehler(operation, quelle, beschreibung);
    return ergebnis;
}

// Shape O: program end. Runs the program (start-up and event loop) and
// returns the exit code: the loop's code, or -1 after a CFehlerBasis or any
// other exception, each with the console text "\n-<name> Programmende mit
// Fehlern (...)-\n" (shown only with a console).
int fang_programm(const std::function<int()>& programm, int zeile);
// The console text of the program end; art: "catch CFehlerBasis",
// "catch ..." or "exec".
CQString fang_programmende_text(const char* art);

// Shape P: evaluation crash. Logs "Absturz in 'action_tabelle' Auswertung
// %1 (%2)" (type's display name, evaluation's name) at ERROR.
void fang_auswertung_absturz(int typ, const CQString& name, const char* kontext);

// Shape Q: log and report as shape B, then the critical box with the
// program name as title on the main widget.
void fang_meldungsbox(CFehlerBasis& fehler, const CQString& text, const CQString& boxtext);
