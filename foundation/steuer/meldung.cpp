/*
 * Delivers messages to sets of registered loggers, as plain text, as HTML lines or to the console,
 * with two central calls in front that turn a message type into a level, a head and colours.
 * Loggers enter the core group, and the Qt-based ones also the Qt group, and leave them in their
 * destructors. Each delivery runs over a copy of the set without holding the group's lock, so a
 * logger may log or leave while it is being written to. A ticket per delivery lets a leaving
 * logger wait until no other thread can still be using it. Both central calls swallow exceptions.
 */
#include "foundation/steuer/meldung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqhtml.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/dezimaltrennzeichen.h"

#include <QObject>

#include <cstdio>
#include <iostream>
#include <unistd.h>

// ---------------------------------------------------------------------------
// Helpers

namespace {

// Fills "%1" and "%2" in one pass, so that a filled-in value is not scanned
// again.
std::string fuelle(const std::string& muster, const std::string& a1, const std::string& a2 = "")
{
    // With the pattern "%1, %2" and the values "%2" and "x" the result is "%2, x": the inserted
    // "%2" is not filled again. A "%" at the end or before another character is copied as it is.
    std::string ergebnis;
    ergebnis.reserve(muster.size() + a1.size() + a2.size());
    for (size_t i = 0; i < muster.size(); ++i) {
        if (muster[i] == '%' && i + 1 < muster.size() && (muster[i + 1] == '1' || muster[i + 1] == '2')) {
            ergebnis += muster[i + 1] == '1' ? a1 : a2;
            ++i;
        } else {
            ergebnis += muster[i];
        }
    }
    return ergebnis;
}

std::string kern_uebersetzt(const char* text)
{
    return uebersetze_meldung(CString(text), CObjekt::klassen_id()).als_std_string();
}

// Level of a message type; -1 for a type outside 0..6 (then level 0).
int level_zu_typ(int typ)
{
    // The levels do not follow the order of the types: type 4 gives 1, type 5 gives 0 and type 6
    // gives 3. The range test relies on the error types being consecutive.
    if (typ >= E_FATALER_FEHLER && typ <= E_EINGABEFEHLER) return 2;
    if (typ == E_WARNUNG) return 1;
    if (typ == E_INFO) return 0;
    if (typ == E_DEBUG) return 3;
    return -1;
}

// Errors pass whatever the settings are. A type outside the known range meets none of the
// conditions once its level has been set to 0, so it is held back.
bool soll_ausgeben(int typ, int level, bool debug)
{
    return (typ == E_WARNUNG && !ist_warnungen_unterdrueckt())
           || (typ == E_INFO && !ist_infos_unterdrueckt()) || (typ == E_DEBUG && debug)
           || level == 2;
}

void konsole(const std::string& text, int level)
{
    if (level == 2) {
        std::cerr << text << "\n";
        std::cerr.flush();
    } else {
        std::cout << text << "\n";
        std::cout.flush();
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// CLogBase

ORV_KLASSE_DEF_MIT_BASIS(CLogBase, CObjekt, CObjekt::klassen_id())

CLogBase::CLogBase()
{
    gib_kern_loggruppe().fuege_hinzu(this);
}

CLogBase::CLogBase(bool anmelden)
{
    // A logger that has not entered can still be destroyed normally, because entferne returns at
    // once for a logger that is not in the set.
    if (anmelden) gib_kern_loggruppe().fuege_hinzu(this);
}

CLogBase::~CLogBase()
{
    gib_kern_loggruppe().entferne(this);
}

void CLogBase::ausgabe(std::ostream&) const {}

void CLogBase::setze_fortschritt(int schritt)
{
    // The unsigned variable selects the other overload; passing the int on would call this method
    // again without end. A negative step wraps round, so -1 arrives as the largest unsigned value.
    const unsigned int s = static_cast<unsigned int>(schritt);
    setze_fortschritt(s);
}

void CLogBase::schreibe_zeile_2(const std::string& text, const int& level)
{
    // The group's second and third HTML output end here unless a derived logger overrides them,
    // and then look the same as the first.
    schreibe_zeile(text, level);
}

void CLogBase::schreibe_zeile_3(const std::string& text, const int& level)
{
    schreibe_zeile(text, level);
}

bool CLogBase::versteht_html() const { return true; }
void CLogBase::setze_gesamtschritte(const unsigned int&) {}

// Clears the error and warning marks only; foffen_halten and fmarkiert keep their values.
void CLogBase::setze_status_zurueck()
{
    ffehler = false;
    fwarnung = false;
}

void CLogBase::setze_fehler() { ffehler = true; }
bool CLogBase::ist_fehlerfrei() const { return !ffehler; }
void CLogBase::setze_warnung() { fwarnung = true; }
bool CLogBase::ist_warnungsfrei() const { return !fwarnung; }
void CLogBase::setze_offen_halten() { foffen_halten = true; }
bool CLogBase::ist_offen_halten() const { return foffen_halten; }
void CLogBase::markiere() { fmarkiert = true; }

// ---------------------------------------------------------------------------
// CQLogBase

KlassenId CQLogBase::klassen_id()
{
    static const KlassenId record = orv_erzeuge_record("CQLogBase", CLogBase::klassen_id());
    return record;
}

CQLogBase::CQLogBase()
{
    // The base constructor has already entered the core group. The Qt group is tested because
    // setze_qt_loggruppe accepts null.
    if (CLogGruppe* gruppe = gib_qt_loggruppe()) gruppe->fuege_hinzu(this);
}

CQLogBase::CQLogBase(bool anmelden) : CLogBase(anmelden)
{
    if (anmelden)
        if (CLogGruppe* gruppe = gib_qt_loggruppe()) gruppe->fuege_hinzu(this);
}

void CQLogBase::melde_an_loggruppen()
{
    // The groups are sets, so a second call for the same logger changes nothing.
    gib_kern_loggruppe().fuege_hinzu(this);
    if (CLogGruppe* gruppe = gib_qt_loggruppe()) gruppe->fuege_hinzu(this);
}

CQLogBase::~CQLogBase()
{
    // Both groups now: past this point the object is no longer a CQLogBase.
    if (CLogGruppe* gruppe = gib_qt_loggruppe()) gruppe->entferne(this);
    // The base destructor calls entferne for the core group again; it finds nothing and returns
    // without waiting.
    gib_kern_loggruppe().entferne(this);
}

void CQLogBase::schreibe_zeile(const std::string& text, const int& level)
{
    // The conversion to CQString selects the pure virtual overload, so the text reaches the
    // concrete logger.
    schreibe_zeile(CQString(text), level);
}

void CQLogBase::setze_text(const std::string& text)
{
    setze_text(CQString(text));
}

void CQLogBase::schreibe_titelzeile(const std::string& text)
{
    schreibe_titelzeile(CQString(text));
}

bool CQLogBase::ist_bereit() const { return true; }
bool CQLogBase::ist_abgebrochen() const { return fabbruch; }
void CQLogBase::setze_ergebnis(int ergebnis) { fergebnis = ergebnis; }
int CQLogBase::gib_ergebnis() const { return fergebnis; }

void CQLogBase::neue_textzeile(const CQString& text, int)
{
    // The kind is dropped here: whatever value is passed, the line goes out with level 0.
    const int level = 0;
    schreibe_zeile(text, level);
}

// ---------------------------------------------------------------------------
// CLogGruppe

CLogGruppe::CLogGruppe() = default;
CLogGruppe::~CLogGruppe() = default;

void CLogGruppe::fuege_hinzu(CLogBase* logger)
{
    if (!logger) return;
    std::lock_guard<std::mutex> sperre(fsperre);
    flogger.insert(logger);
}

// Takes the logger out and then blocks until the deliveries that may hold it in their copy have
// ended. Call it without holding a lock that a logger needs while writing, or the two threads wait
// for each other.
void CLogGruppe::entferne(CLogBase* logger)
{
    std::unique_lock<std::mutex> sperre(fsperre);
    if (flogger.erase(logger) == 0) return;
    // Later deliveries get higher tickets and copy the set without this logger, so only tickets up
    // to this one matter.
    const std::uint64_t grenze = fletztes_ticket;
    const std::thread::id ich = std::this_thread::get_id();
    // Example: with grenze 7 and running tickets 5 (other thread), 7 (this thread) and 8 (other
    // thread), only 5 is waited for. Ticket 7 is skipped because a logger removed from within a
    // delivery would otherwise wait for itself. The map is sorted by ticket, so the loop can stop
    // at 8. The wait releases the lock, which lets deliveries sign off.
    fzustellung_ende.wait(sperre, [&]() {
        for (const auto& z : flaufende_zustellungen) {
            if (z.first > grenze) break;
            if (z.second != ich) return false;
        }
        return true;
    });
}

CLogGruppe::CZustellung::CZustellung(const CLogGruppe& gruppe) : fgruppe(gruppe)
{
    // Ticket and copy are taken under one lock. A logger is therefore either in the copy of a
    // delivery that entferne can see, or already gone from the set; splitting the steps would open
    // a gap between the two.
    std::lock_guard<std::mutex> sperre(gruppe.fsperre);
    fticket = ++gruppe.fletztes_ticket;
    gruppe.flaufende_zustellungen.emplace(fticket, std::this_thread::get_id());
    flogger = gruppe.flogger;
}

CLogGruppe::CZustellung::~CZustellung()
{
    {
        std::lock_guard<std::mutex> sperre(fgruppe.fsperre);
        fgruppe.flaufende_zustellungen.erase(fticket);
    }
    // Several threads may be waiting for different tickets, so all of them are woken to test their
    // own condition.
    fgruppe.fzustellung_ende.notify_all();
}

bool CLogGruppe::enthaelt(const CLogBase* logger) const
{
    std::lock_guard<std::mutex> sperre(fsperre);
    // The cast only matches the key type of the set; the logger is compared by address and not
    // accessed.
    return flogger.count(const_cast<CLogBase*>(logger)) != 0;
}

bool CLogGruppe::ist_leer() const
{
    std::lock_guard<std::mutex> sperre(fsperre);
    return flogger.empty();
}

int CLogGruppe::gib_anzahl() const
{
    std::lock_guard<std::mutex> sperre(fsperre);
    return static_cast<int>(flogger.size());
}

std::set<CLogBase*> CLogGruppe::gib_logger() const
{
    // The copy gives no protection against destruction; to call the loggers, hold a CZustellung
    // for as long as the pointers are used.
    std::lock_guard<std::mutex> sperre(fsperre);
    return flogger;
}

bool CLogGruppe::alle_bereit() const
{
    CZustellung zustellung(*this);
    // The test with enthaelt skips a logger that has left since the copy was made, for instance
    // because an earlier logger of this loop removed it. The other delivery loops do the same.
    for (CLogBase* l : zustellung.gib_logger())
        if (enthaelt(l) && !l->ist_bereit()) return false;
    return true;
}

void CLogGruppe::schreibe_zeile(const std::string& text, const int& level, const bool& html)
{
    if (level == 3 && !ist_debug_ausgabe()) return;
    CZustellung zustellung(*this);
    for (CLogBase* l : zustellung.gib_logger()) {
        if (!enthaelt(l)) continue;
        // With html false, HTML loggers receive nothing from this call; protokolliere_kernmeldung
        // relies on this and sends them their own version separately.
        if (!l->versteht_html()) {
            l->schreibe_zeile(text, level);
        } else if (html) {
            if (level == 1)
                l->schreibe_zeile(zeile_warnfarbe(text) + "<br>", level);
            else if (level == 2)
                l->schreibe_zeile(zeile_fehlerfarbe(text) + "<br>", level);
            else
                l->schreibe_zeile(text + "<br>", level);
        }
    }
    // The console gets the unchanged text once, whatever loggers there are and whether or not html
    // is set.
    if (ist_ascii_ausgabe()) konsole(text, level);
}

int CLogGruppe::schreibe_html_zeile(const std::string& text, const int& level)
{
    // A suppressed line also gives 0, so the result does not tell whether anything was written.
    if (level == 3 && !ist_debug_ausgabe()) return 0;
    CZustellung zustellung(*this);
    for (CLogBase* l : zustellung.gib_logger())
        if (enthaelt(l) && l->versteht_html()) l->schreibe_zeile(text, level);
    return 0;
}

int CLogGruppe::schreibe_html_zeile_2(const std::string& text, const int& level)
{
    if (level == 3 && !ist_debug_ausgabe()) return 0;
    CZustellung zustellung(*this);
    for (CLogBase* l : zustellung.gib_logger())
        if (enthaelt(l) && l->versteht_html()) l->schreibe_zeile_2(text, level);
    return 0;
}

int CLogGruppe::schreibe_html_zeile_3(const std::string& text, const int& level)
{
    if (level == 3 && !ist_debug_ausgabe()) return 0;
    CZustellung zustellung(*this);
    for (CLogBase* l : zustellung.gib_logger())
        if (enthaelt(l) && l->versteht_html()) l->schreibe_zeile_3(text, level);
    return 0;
}

CLogGruppe& gib_kern_loggruppe()
{
    // Never destroyed: loggers may outlive the static objects.
    static CLogGruppe* gruppe = new CLogGruppe();
    return *gruppe;
}

namespace {
std::atomic<CLogGruppe*>& qt_gruppe()
{
    // Neither the pointer nor the first group is ever destroyed, so loggers can still leave during
    // program end.
    static std::atomic<CLogGruppe*>* zeiger = new std::atomic<CLogGruppe*>(new CLogGruppe());
    return *zeiger;
}
}  // namespace

CLogGruppe* gib_qt_loggruppe()
{
    return qt_gruppe().load(std::memory_order_acquire);
}

void setze_qt_loggruppe(CLogGruppe* gruppe)
{
    // Release here and acquire in gib_qt_loggruppe ensure that a thread which sees the new pointer
    // also sees the finished group. Members of the previous group are not carried over.
    qt_gruppe().store(gruppe, std::memory_order_release);
}

bool ist_logger_angegeben(const CQLogBase* ziel, bool alle_zulassen)
{
    // Null counts as given in this mode, since it stands for all loggers of the group.
    if (alle_zulassen) return ziel != kein_logger();
    return ziel != nullptr && ziel != kein_logger();
}

CQLogBase* gib_logger(CQLogBase* ziel)
{
    // The marker value is no real object and must not be dereferenced. After this call "none" and
    // "all" are both null, so a caller that needs the difference must ask ist_logger_angegeben
    // first.
    return ziel == kein_logger() ? nullptr : ziel;
}

// ---------------------------------------------------------------------------
// Central calls

void meldung(int typ, KlassenId klasse, const std::string& methode, const std::string& text, int code)
{
    protokolliere_kernmeldung(typ, klasse, methode, text, code);
}

void protokolliere_kernmeldung(const int& typ_ref, KlassenId klasse, const std::string& methode,
                               const std::string& text, const int& ziel)
{
    try {
        const int typ = typ_ref;
        const bool kurz = klasse == kurzausgabe_klasse();
        int level = level_zu_typ(typ);
        std::string kopf;
        if (level == 2)
            kopf = kern_uebersetzt("FEHLER: ");
        else if (typ == E_WARNUNG)
            kopf = kern_uebersetzt("WARNUNG: ");
        else if (typ == E_INFO) {
            if (!kurz) kopf = kern_uebersetzt("INFO: ");
        } else if (typ == E_DEBUG)
            kopf = kern_uebersetzt("DEBUG: ");
        else {
            // For an unknown type this notice is all that appears: with level 0 soll_ausgeben
            // refuses the message below. Type 9, for example, gets level -1, then 0, and ends
            // there.
            std::cerr << "\n" << kern_uebersetzt("KEIN GUELTIGER FEHLERTYP") << "\n";
            std::cerr.flush();
            level = 0;
        }

        if (!kurz) {
            if (klasse == nullptr || klasse == funktion_klasse())
                kopf += fuelle(kern_uebersetzt("in Methode oder Funktion  %1: "), methode);
            else
                kopf += fuelle(kern_uebersetzt("in Klasse %1, Methode %2: "), gib_klassenname(klasse),
                               methode);
        }

        const bool debug = ist_debug_ausgabe();
        if (!soll_ausgeben(typ, level, debug)) return;

        CLogGruppe& gruppe = gib_kern_loggruppe();
        // Picks the HTML output by ziel; values other than -1 and 1 use the first one.
        auto schreibe = [&](const std::string& html) {
            if (ziel == -1)
                gruppe.schreibe_html_zeile_2(html, level);
            else if (ziel == 1)
                gruppe.schreibe_html_zeile_3(html, level);
            else
                gruppe.schreibe_html_zeile(html, level);
        };

        if (debug) {
            // The plain line goes first, to plain-text loggers and the console; schreibe then
            // serves the HTML loggers, so that each logger gets the message once.
            protokolliere_text(kopf + "\n" + text, level, false);
            if (typ == E_WARNUNG)
                schreibe(kurz ? text_warnfarbe(kopf + text) : zeile_warnfarbe(kopf + "<br>" + text) + "<p>");
            else if (typ == E_DEBUG)
                schreibe(kurz ? kopf + text : zeile_grau(kopf + "<br>" + text) + "<p>");
            else
                schreibe(kurz ? kopf + text : kopf + "<br>" + text + "<p>");
        } else {
            // Without debug output the head is left out. Debug messages have already been refused,
            // so the last branch below handles errors only.
            protokolliere_text(text, level, false);
            if (typ == E_WARNUNG)
                schreibe(kurz ? text_warnfarbe(text) : zeile_warnfarbe(text) + "<p>");
            else if (typ == E_INFO)
                schreibe(kurz ? text_schwarz(text) : zeile_schwarz(text) + "<p>");
            else
                schreibe(kurz ? text_fehlerfarbe(text) : zeile_fehlerfarbe(text) + "<p>");
        }
    } catch (...) {
        // The message call never interrupts its caller.
    }
}

void protokolliere_meldung(const int& typ_ref, KlassenId klasse, const CQString& methode,
                           const CQString& text, CQLogBase* ziel, bool ohne_kategorie)
{
    try {
        const int typ = typ_ref;
        const bool kurz = klasse == kurzausgabe_klasse();
        int level = level_zu_typ(typ);
        // An unknown type is still shown to the Qt loggers as level 0, but soll_ausgeben keeps it
        // out of the log category.
        const bool bekannt = level == 2 || typ == E_WARNUNG || typ == E_INFO || typ == E_DEBUG;
        if (!bekannt) level = 0;

        // The head is part of the line with debug output only.
        const bool debug = ist_debug_ausgabe();
        QString zeile;
        if (debug) {
            if (level == 2) {
                if (!kurz) zeile = QObject::tr("FEHLER: ");
            } else if (typ == E_WARNUNG) {
                if (!kurz) zeile = QObject::tr("WARNUNG: ");
            } else if (typ == E_INFO) {
                if (!kurz) zeile = QObject::tr("INFO: ");
            } else if (typ == E_DEBUG) {
                // Unlike the other heads, this one stays in the short form too.
                zeile = QObject::tr("DEBUG: ");
            }
            if (!kurz) {
                if (klasse == nullptr || klasse == funktion_klasse())
                    zeile += QObject::tr("in Methode oder Funktion %1: ").arg(methode);
                else
                    zeile += QObject::tr("in Klasse %1, Methode %2: ")
                                 .arg(QString::fromStdString(gib_klassenname(klasse)), methode);
            }
            zeile += text;
        } else {
            zeile = text;
        }

        if (ziel != kein_logger()) {
            if (CLogGruppe* gruppe = gib_qt_loggruppe()) {
                CQString html;
                bool gebaut = false;
                CLogGruppe::CZustellung zustellung(*gruppe);
                for (CLogBase* l : zustellung.gib_logger()) {
                    if (!gruppe->enthaelt(l)) continue;
                    // The group holds CLogBase pointers, while the target comparison and the
                    // CQString overload need a CQLogBase; other loggers are passed over.
                    auto* q = dynamic_cast<CQLogBase*>(l);
                    if (!q || !q->versteht_html()) continue;
                    // The target is compared by address only, so one that is not in the group gets
                    // nothing and is not touched.
                    if (ziel != nullptr && ziel != q) continue;
                    // The HTML line is built for the first logger that takes it and reused for the
                    // rest; without a recipient the work is saved.
                    if (!gebaut) {
                        html = CQHtml::farbige_zeile(level, CQString(zeile), false);
                        gebaut = true;
                    }
                    q->schreibe_zeile(html, level);
                }
            }
        }

        // The settings that suppress warnings and information act on the category only; the
        // loggers above have already been served.
        if (!ohne_kategorie && soll_ausgeben(typ, level, debug)) {
            // Level 3 shares the value 600 with level 0.
            const int prioritaet = level == 2 ? 300 : (level == 1 ? 400 : 600);
            CQCat::gib_instanz()->log(prioritaet, CQString(zeile));
        }
    } catch (...) {
        // The message call never interrupts its caller.
    }
}

void protokolliere_text(const std::string& text, int level, bool html)
{
    CLogGruppe& gruppe = gib_kern_loggruppe();
    // With no loggers the call ends here, so the console line that schreibe_zeile would write is
    // left out as well.
    if (gruppe.ist_leer()) return;
    gruppe.schreibe_zeile(text, level, html);
}

void protokolliere_html(const std::string& html, int level)
{
    gib_kern_loggruppe().schreibe_html_zeile(html, level);
}

// ---------------------------------------------------------------------------
// Console

bool hat_konsole()
{
    // Standard output is not tested, because the prompt goes to standard error and the answer
    // comes from standard input; a redirected output does not prevent the dialogue.
    return isatty(STDIN_FILENO) == 1 && isatty(STDERR_FILENO) == 1;
}

void zeige_konsolenmeldung(const std::string& text)
{
    if (!hat_konsole()) return;
    // Empties both the stream and the C buffer, so that earlier output appears before the prompt.
    std::cout.flush();
    std::fflush(stdout);
    std::cerr << text << "\n" << "Bitte <Enter> druecken" << "\n";
    std::cerr.flush();
    std::fflush(stderr);
    // Reads a single character; anything typed before Enter beyond it remains for the next read of
    // standard input.
    std::getchar();
}
