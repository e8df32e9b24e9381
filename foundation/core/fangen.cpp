/*
 * Provides the shared steps of catch blocks and the replaceable services behind them. One
 * process-wide pointer selects the shell object that handles message boxes, wait cursor and
 * program name, and one mutex guards three optional hooks; free functions forward to these. The
 * fang_ functions build on them: they log a text, let the error report itself, reset fields, set
 * error flags or return a message for the caller. Their order of logging and reporting differs,
 * and most swallow the error, while fang_uebersetze throws a new one.
 */
#include "foundation/core/fangen.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/umgebung.h"

#include <QCoreApplication>
#include <QObject>
#include <QTextStream>

#include <atomic>
#include <iostream>
#include <mutex>

namespace {

QString uebersetzt(const char* kontext, const char* text)
{
    // A null kontext falls back to the translation context "QObject".
    return QCoreApplication::translate(kontext ? kontext : "QObject", text);
}

struct SHooks {
    std::mutex sperre;
    CBerichtszeilenHook bericht;
    CComFehlerHook com;
    CAuswertungstypHook auswertungstyp;
};

SHooks& hooks()
{
    // Allocated once and not deleted, so the mutex and hooks stay valid while other static objects
    // are destroyed at exit.
    static SHooks* h = new SHooks();
    return *h;
}

std::atomic<CShellDienste*>& shell_zeiger()
{
    static std::atomic<CShellDienste*>* z = new std::atomic<CShellDienste*>(nullptr);
    return *z;
}

}  // namespace

// ---------------------------------------------------------------------------
// Application shell

CShellDienste::~CShellDienste() = default;

// The default leaves *pfeil untouched.
void CShellDienste::setze_wartecursor(bool, bool*) {}

QWidget* CShellDienste::gib_hauptwidget()
{
    return gib_gespeichertes_hauptwidget();
}

CQString CShellDienste::gib_programmname()
{
    const CQString name = gib_anwendungsname();
    // The application name known to Qt stands in when gib_anwendungsname gives an empty one.
    return name.isEmpty() ? CQString(QCoreApplication::applicationName()) : name;
}

void CShellDienste::zeige_protokollfenster() {}

// Default without a box: the text goes to the error log and title and buttons are ignored. The
// answer is fixed at cancel, even if the caller offered no such button, whereas melde_warnung
// answers OK.
int CShellDienste::melde_kritisch(QWidget*, const CQString&, const CQString& text, int, int)
{
    CQCat::gib_instanz()->error(text);
    return KNOPF_ABBRECHEN;
}

int CShellDienste::melde_warnung(QWidget*, const CQString&, const CQString& text, int, int)
{
    CQCat::gib_instanz()->error(text);
    return KNOPF_OK;
}

// Installs the shell object without taking ownership, so it must outlive its use here. Null brings
// back the default object. The release store pairs with the acquire load in gib_shell_dienste, so
// a thread that sees the pointer also sees the object fully built.
void setze_shell_dienste(CShellDienste* dienste)
{
    shell_zeiger().store(dienste, std::memory_order_release);
}

CShellDienste& gib_shell_dienste()
{
    static CShellDienste* standard = new CShellDienste();
    CShellDienste* d = shell_zeiger().load(std::memory_order_acquire);
    return d ? *d : *standard;
}

void setze_wartecursor(bool an, bool* pfeil)
{
    gib_shell_dienste().setze_wartecursor(an, pfeil);
}

QWidget* gib_hauptwidget()
{
    return gib_shell_dienste().gib_hauptwidget();
}

CQString gib_programmname()
{
    return gib_shell_dienste().gib_programmname();
}

void zeige_protokollfenster()
{
    gib_shell_dienste().zeige_protokollfenster();
}

int melde_kritisch(QWidget* eltern, const CQString& titel, const CQString& text, int knoepfe,
                   int standard)
{
    return gib_shell_dienste().melde_kritisch(eltern, titel, text, knoepfe, standard);
}

int melde_warnung(QWidget* eltern, const CQString& titel, const CQString& text, int knoepfe,
                  int standard)
{
    return gib_shell_dienste().melde_warnung(eltern, titel, text, knoepfe, standard);
}

// ---------------------------------------------------------------------------
// Report of the running import, Excel errors, evaluation names

void setze_berichtszeilen_hook(CBerichtszeilenHook hook)
{
    // An empty hook is allowed and switches the report lines off.
    SHooks& h = hooks();
    std::lock_guard<std::mutex> sperre(h.sperre);
    h.bericht = std::move(hook);
}

bool ist_berichtszeilen_hook_gesetzt()
{
    SHooks& h = hooks();
    std::lock_guard<std::mutex> sperre(h.sperre);
    return static_cast<bool>(h.bericht);
}

void haenge_berichtszeile_an(const CQString& text)
{
    CBerichtszeilenHook hook;
    {
        SHooks& h = hooks();
        std::lock_guard<std::mutex> sperre(h.sperre);
        // The hook is copied under the lock and called after it is released. Called inside, a hook
        // that sets or queries hooks itself would block on the non-recursive mutex. A hook
        // replaced in the meantime may therefore still run once more.
        hook = h.bericht;
    }
    if (hook) hook(text);
}

void protokolliere_mit_berichtszeile(const int& typ, KlassenId klasse, const CQString& methode,
                                     const CQString& text)
{
    // The log entry comes first, so it is already written if the hook throws.
    protokolliere_meldung(typ, klasse, methode, text);
    haenge_berichtszeile_an(text);
}

void setze_com_fehler_hook(CComFehlerHook hook)
{
    SHooks& h = hooks();
    std::lock_guard<std::mutex> sperre(h.sperre);
    h.com = std::move(hook);
}

bool ist_com_fehler_hook_gesetzt()
{
    SHooks& h = hooks();
    std::lock_guard<std::mutex> sperre(h.sperre);
    return static_cast<bool>(h.com);
}

// Passes the three texts to the hook, copied out under the lock as in haenge_berichtszeile_an.
// Without a hook the error is dropped and not logged here.
void melde_com_fehler(const std::string& operation, const std::string& quelle,
                      const std::string& beschreibung)
{
    CComFehlerHook hook;
    {
        SHooks& h = hooks();
        std::lock_guard<std::mutex> sperre(h.sperre);
        hook = h.com;
    }
    if (hook) hook(operation, quelle, beschreibung);
}

void setze_auswertungstyp_hook(CAuswertungstypHook hook)
{
    SHooks& h = hooks();
    std::lock_guard<std::mutex> sperre(h.sperre);
    h.auswertungstyp = std::move(hook);
}

bool ist_auswertungstyp_hook_gesetzt()
{
    SHooks& h = hooks();
    std::lock_guard<std::mutex> sperre(h.sperre);
    return static_cast<bool>(h.auswertungstyp);
}

CQString auswertungstyp_text(int typ)
{
    CAuswertungstypHook hook;
    {
        SHooks& h = hooks();
        std::lock_guard<std::mutex> sperre(h.sperre);
        hook = h.auswertungstyp;
    }
    if (hook) return hook(typ);
    // Without a hook the number itself serves as the name: 7 gives "7".
    return CQString(QString::number(typ));
}

// ---------------------------------------------------------------------------
// Handler steps

void fang_melde(CFehlerBasis& fehler)
{
    fehler.melde(true);
}

void fang_logge(const CQString& text, int prioritaet)
{
    CQCat::gib_instanz()->log(prioritaet, text);
}

void fang_markiere_fehler(CLogBase* log)
{
    // Null is allowed for callers that keep no log object.
    if (log) log->setze_fehler();
}

CQString fang_mit_zeile(const char* text, int zeile)
{
    // The text needs a "%1" for the line number: "Exception in main. Line:%1" with 42 gives
    // "Exception in main. Line:42".
    return CQString(QString::fromUtf8(text).arg(zeile));
}

void fang_protokolliere(CFehlerBasis& fehler, const CQString& text, int prioritaet)
{
    fang_logge(text, prioritaet);
    fang_melde(fehler);
}

void fang_zentral(CFehlerBasis& fehler, int typ, const CQString& methode, const CQString& text,
                  bool bericht_zuerst, bool mit_berichtszeile)
{
    // bericht_zuerst decides whether the error reports itself before or after the log entry; the
    // two opposite conditions make sure it does so once.
    if (bericht_zuerst) fang_melde(fehler);
    if (mit_berichtszeile)
        protokolliere_mit_berichtszeile(typ, kurzausgabe_klasse(), methode, text);
    else
        protokolliere_meldung(typ, kurzausgabe_klasse(), methode, text);
    if (!bericht_zuerst) fang_melde(fehler);
}

// For handlers without a CFehlerBasis object: only the log entry is written, as there is nothing
// to call melde on.
void fang_zentral_std(int typ, KlassenId klasse, const CQString& methode, const CQString& text)
{
    protokolliere_meldung(typ, klasse, methode, text);
}

// Handles an invalid key in a selection field: warn the user, reset the field, log, report the
// error, then release the signals. The release comes last so that the reset runs before the
// field's signals are let through again. Both callbacks may be empty.
void fang_auswahl(CFehlerBasis& fehler, QWidget* feld, const CQString& schluessel,
                  const std::function<void()>& zuruecksetzen, const char* formklasse, int zeile,
                  int prioritaet, const std::function<void()>& signale_frei)
{
    const CQString text(uebersetzt(formklasse, "%1 ist keine gültige Kennziffer!").arg(schluessel));
    melde_warnung(feld, CQString(uebersetzt(formklasse, "Fehler in Auswahl")), text, KNOPF_OK,
                  KNOPF_OK);
    if (zuruecksetzen) zuruecksetzen();
    fang_logge(CQString(QStringLiteral("Exception in ") + QString::fromUtf8(formklasse)
                        + QStringLiteral(". line:%1").arg(zeile)),
               prioritaet);
    fang_melde(fehler);
    if (signale_frei) signale_frei();
}

void fang_element(CFehlerBasis& fehler, const char* klassenname, int zeile,
                  const std::function<void()>& zuruecksetzen, int prioritaet)
{
    // The field is reset before anything is logged; unlike fang_auswahl, no warning box is shown.
    if (zuruecksetzen) zuruecksetzen();
    fang_logge(CQString(QStringLiteral("Exception in ") + QString::fromUtf8(klassenname)
                        + QStringLiteral(". line:%1").arg(zeile)),
               prioritaet);
    fang_melde(fehler);
}

void fang_schritt(CFehlerBasis& fehler, const CQString& text, CLogBase* log)
{
    fang_logge(text, FANG_ERROR);
    fang_melde(fehler);
    // The log object is marked last, after the error has reported itself.
    fang_markiere_fehler(log);
}

void fang_schritt_zentral(CFehlerBasis& fehler, const CQString& methode, const CQString& text,
                          CLogBase* log)
{
    // Uses the central log with the type E_SYNTAXFEHLER where fang_schritt writes through
    // fang_logge.
    protokolliere_meldung(E_SYNTAXFEHLER, kurzausgabe_klasse(), methode, text);
    fang_melde(fehler);
    fang_markiere_fehler(log);
}

void fang_import(CFehlerBasis& fehler, const CQString& datei, const char* kontext)
{
    fang_protokolliere(fehler, CQString(uebersetzt(kontext, "Fehler beim Import aus %1").arg(datei)));
}

void fang_export(CFehlerBasis& fehler, const CQString& datei, const char* kontext)
{
    fang_protokolliere(fehler, CQString(uebersetzt(kontext, "Fehler beim Export in %1").arg(datei)));
}

int fang_bericht_export(CFehlerBasis& fehler, const CQString& datei, QTextStream& bericht,
                        const char* kontext)
{
    const CQString text(uebersetzt(kontext, "Fehler beim Export in %1").arg(datei));
    fang_logge(text, FANG_ERROR);
    // The same text goes into the report stream, with "<BR>" as its HTML line break.
    bericht << text << "<BR>" << "\n";
    fang_melde(fehler);
    // The fixed 1 lets a handler pass the result on as its error code.
    return 1;
}

void fang_lese_fehler(CFehlerBasis& fehler, const char* operation, int zeile, bool& fehlerflag)
{
    fang_logge(CQString(QStringLiteral("Exception in ") + QString::fromUtf8(operation)
                        + QStringLiteral(". Line:%1").arg(zeile)));
    // Set before fang_melde, so the caller's flag stands even if reporting throws.
    fehlerflag = true;
    fang_melde(fehler);
}

void fang_lese_std(const std::exception& e, const char* operation, int zeile, bool& fehlerflag)
{
    const char* was = e.what() ? e.what() : "";
    std::cout << "Standard exception: " << was << "\n";
    // Flushed at once so that the line is out even if the program ends abruptly afterwards.
    std::cout.flush();
    fang_logge(CQString(QStringLiteral("Std-Exception in ") + QString::fromUtf8(operation)
                        + QStringLiteral(". Line:%1 %2").arg(zeile).arg(QString::fromUtf8(was))));
    fehlerflag = true;
}

void fang_lese_alles(const char* operation, int zeile, bool& fehlerflag)
{
    fang_logge(CQString(QStringLiteral("Exception in ") + QString::fromUtf8(operation)
                        + QStringLiteral(". Line:%1").arg(zeile)));
    fehlerflag = true;
}

namespace {
QString record_text(const char* kontext, const char* text, const CQString& id)
{
    // The id is inserted after the lookup, so the translation key stays the constant text with its
    // "%1".
    return uebersetzt(kontext, text).arg(id);
}
}  // namespace

CQString fang_record_fehler(CFehlerBasis& fehler, const char* operation, const CQString& id,
                            const char* kontext)
{
    // operation must not be null, since a std::string is built from it. "lese" gives
    // "lese:CFehlerBasis", which is also the key for the translation.
    const std::string log = std::string(operation) + ":CFehlerBasis";
    fang_logge(CQString(uebersetzt(kontext, log.c_str())));
    fang_melde(fehler);
    return CQString(record_text(kontext, "Fehler beim Lesen eines Störungs Records (ID=%1) aus DB", id));
}

CQString fang_record_int(int code, const CQString& id, const char* kontext)
{
    fang_logge(CQString(record_text(kontext, "Fehler beim Lesen eines Störungs Records (ID=%1)", id)));
    fang_logge(CQString(QStringLiteral("C-Exception: %1").arg(code)));
    // The suffix in brackets tells which kind of handler caught the error; the text is returned
    // for the caller to show or store, not logged here.
    return CQString(record_text(kontext,
                                "Fehler beim Lesen eines Störungs Records (ID=%1) aus DB (catch int)", id));
}

CQString fang_record_std(const std::exception& e, const CQString& id, const char* kontext)
{
    fang_logge(CQString(record_text(kontext, "Fehler beim Lesen eines Störungs Records (ID=%1)", id)));
    // A null from what() is replaced by "" before the conversion.
    fang_logge(CQString(QStringLiteral("Standard exception handling: %1")
                            .arg(QString::fromUtf8(e.what() ? e.what() : ""))));
    return CQString(record_text(
        kontext, "Fehler beim Lesen eines Störungs Records (ID=%1) aus DB (catch exception)", id));
}

CQString fang_record_alles(const char* operation, int zeile, const CQString& id,
                           const char* kontext)
{
    fang_logge(CQString(record_text(kontext, "Fehler beim Lesen eines Störungs Records (ID=%1)", id)));
    // Nothing is known about the exception itself, so operation and line are logged in place of
    // its text.
    fang_logge(CQString(QStringLiteral("Exception in ") + QString::fromUtf8(operation)
                        + QStringLiteral(", Zeile:%1").arg(zeile)));
    return CQString(
        record_text(kontext, "Fehler beim Lesen eines Störungs Records (ID=%1) aus DB (catch ...)", id));
}

void fang_uebersetze(CFehlerBasis& fehler, const CQString& methode, const CQString& text,
                     KlassenId klasse)
{
    fang_melde(fehler);
    // Does not return: the old error is reported first, then a new input error with the caller's
    // text goes to an outer handler.
    throw CQFehler(E_EINGABEFEHLER, klasse, methode, text);
}

CQString fang_programmende_text(const char* art)
{
    // With art "exec" the line reads "-", program name, " Programmende mit Fehlern (exec)-",
    // framed by line breaks.
    return CQString(QStringLiteral("\n-") + gib_programmname() + QStringLiteral(" ")
                    + QObject::tr("Programmende mit Fehlern") + QStringLiteral(" (")
                    + QString::fromUtf8(art) + QStringLiteral(")-\n"));
}

// Runs the whole program and turns its outcome into an exit code. A normal return passes the code
// through, and a value other than 0 is also logged and shown on the console. An exception gives
// -1, so a program that returns -1 itself looks the same to the caller.
int fang_programm(const std::function<int()>& programm, int zeile)
{
    try {
        const int code = programm();
        if (code != 0) {
            const CQString text = fang_programmende_text("exec");
            fang_logge(text, FANG_INFO);
            zeige_konsolenmeldung(text.toStdString());
        }
        return code;
    } catch (CFehlerBasis& f) {
        fang_logge(fang_mit_zeile("Exception in main. Line:%1", zeile));
        fang_melde(f);
        zeige_konsolenmeldung(fang_programmende_text("catch CFehlerBasis").toStdString());
        // CFehlerBasis is caught ahead of the general handler because only here can the error
        // report its own details.
        return -1;
    } catch (...) {
        fang_logge(CQString("Exception in main"));
        zeige_konsolenmeldung(fang_programmende_text("catch ...").toStdString());
        return -1;
    }
}

void fang_auswertung_absturz(int typ, const CQString& name, const char* kontext)
{
    // Both values are inserted in one arg call, so a "%2" inside the evaluation's name is not
    // replaced. Without a hook "%1" becomes the bare type number.
    fang_logge(CQString(uebersetzt(kontext, "Absturz in 'action_tabelle' Auswertung %1 (%2)")
                            .arg(auswertungstyp_text(typ), name)));
}

void fang_meldungsbox(CFehlerBasis& fehler, const CQString& text, const CQString& boxtext)
{
    // Log and report come before the box, so they do not wait for the user to close it. The box
    // has its own text, and its answer is ignored.
    fang_protokolliere(fehler, text);
    melde_kritisch(gib_hauptwidget(), gib_programmname(), boxtext, KNOPF_OK, KNOPF_OK);
}
