// Loggers, logger groups and the central message calls.
//
// Levels (what loggers receive): 0 information, 1 warning, 2 error,
// 3 debug. Types (what callers pass) are EFehlerTyp values: 0..3 errors,
// 4 warning, 5 information, 6 debug.
#pragma once

#include "foundation/core/cbasis.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

class CQString;
class CQLogBase;

// Target logger value "no logger at all" of protokolliere_meldung (all bits
// set); null means every logger of the group.
inline CQLogBase* kein_logger()
{
    return reinterpret_cast<CQLogBase*>(~static_cast<std::uintptr_t>(0));
}

// ---------------------------------------------------------------------------
// Loggers

// Abstract logger with standard-string texts. Enters the core group when
// constructed and leaves it when destroyed.
class CLogBase : public CObjekt {
public:
    ORV_KLASSE

    CLogBase();
    // With anmelden = false the logger enters no group yet: a logger that
    // other threads may reach enters once it is fully built.
    explicit CLogBase(bool anmelden);
    CLogBase(const CLogBase&) = delete;
    CLogBase& operator=(const CLogBase&) = delete;
    ~CLogBase() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Passes the step on to setze_fortschritt(const unsigned int&).
    virtual void setze_fortschritt(int schritt);
    virtual void setze_fortschritt(const unsigned int& schritt) = 0;
    virtual void schreibe_zeile(const std::string& text, const int& level) = 0;
    // Both call schreibe_zeile.
    virtual void schreibe_zeile_2(const std::string& text, const int& level);
    virtual void schreibe_zeile_3(const std::string& text, const int& level);
    // Text of the logger's information field.
    virtual void setze_text(const std::string& text) = 0;
    virtual void schreibe_titelzeile(const std::string& text) = 0;
    // false: the logger takes plain text only.
    virtual bool versteht_html() const;
    // Does nothing.
    virtual void setze_gesamtschritte(const unsigned int& anzahl);
    virtual void setze_status_zurueck();
    virtual void setze_fehler();
    virtual bool ist_fehlerfrei() const;
    virtual void setze_warnung();
    virtual bool ist_warnungsfrei() const;
    virtual void setze_offen_halten();
    virtual bool ist_offen_halten() const;
    virtual void markiere();
    virtual bool ist_bereit() const = 0;

protected:
    // Written by the job's thread, read by the window's thread.
    std::atomic<bool> ffehler{false};
    std::atomic<bool> fwarnung{false};
    std::atomic<bool> foffen_halten{false};
    std::atomic<bool> fmarkiert{false};
};

// Logger with CQString texts, the base of the concrete loggers. Enters the
// Qt group as well. It has a record of its own ("CQLogBase") but answers the
// type protocol as CLogBase.
class CQLogBase : public CLogBase {
public:
    ORV_NUR_RECORD

    CQLogBase();
    explicit CQLogBase(bool anmelden);
    ~CQLogBase() override;

    // Enters the core group and the Qt group (for loggers built with
    // anmelden = false, at the end of their most derived constructor).
    void melde_an_loggruppen();

    using CLogBase::schreibe_zeile;
    using CLogBase::setze_text;
    using CLogBase::schreibe_titelzeile;

    // The standard-string forms convert from UTF-8 and call the CQString forms.
    void schreibe_zeile(const std::string& text, const int& level) override;
    void setze_text(const std::string& text) override;
    void schreibe_titelzeile(const std::string& text) override;
    // true
    bool ist_bereit() const override;

    virtual void schreibe_zeile(const CQString& text, const int& level) = 0;
    virtual void setze_text(const CQString& text) = 0;
    virtual void schreibe_titelzeile(const CQString& text) = 0;
    virtual void setze_titeldaten(const CQString& text) = 0;
    // Appends the text as one line of the given kind (0: a plain line); the
    // log windows of the jobs show it. The base writes it as an information
    // line (schreibe_zeile with level 0).
    virtual void neue_textzeile(const CQString& text, int art);
    virtual bool ist_abgebrochen() const;
    virtual void setze_ergebnis(int ergebnis);
    virtual int gib_ergebnis() const;

protected:
    std::atomic<bool> fabbruch{false};
    std::atomic<int> fergebnis{-1};
};

// ---------------------------------------------------------------------------
// Logger groups

// A set of loggers (not owned), visited in the order of their addresses.
class CLogGruppe {
public:
    CLogGruppe();
    CLogGruppe(const CLogGruppe&) = delete;
    CLogGruppe& operator=(const CLogGruppe&) = delete;
    virtual ~CLogGruppe();

    void fuege_hinzu(CLogBase* logger);
    void entferne(CLogBase* logger);
    bool enthaelt(const CLogBase* logger) const;
    bool ist_leer() const;
    int gib_anzahl() const;
    // A copy of the members, in the group's order.
    std::set<CLogBase*> gib_logger() const;

    // ist_bereit of every logger (true for an empty group).
    virtual bool alle_bereit() const;

    // Plain-text loggers get text and level; with html the HTML loggers too
    // (level 1 warning line, 2 error line, else text + "<br>"). Level 3 only
    // with debug output; with ASCII output also to the console.
    void schreibe_zeile(const std::string& text, const int& level, const bool& html);
    // HTML loggers only, through schreibe_zeile, _2 or _3. Level 3 only with
    // debug output. Result 0.
    int schreibe_html_zeile(const std::string& text, const int& level);
    int schreibe_html_zeile_2(const std::string& text, const int& level);
    int schreibe_html_zeile_3(const std::string& text, const int& level);

    // One delivery to the members, on a copy of the set. A logger that
    // leaves the group (entferne) waits for the deliveries that began before
    // it left, except those of its own thread, so that no logger is
    // destroyed in the middle of a delivery to it.
    class CZustellung {
    public:
        explicit CZustellung(const CLogGruppe& gruppe);
        CZustellung(const CZustellung&) = delete;
        CZustellung& operator=(const CZustellung&) = delete;
        ~CZustellung();
        const std::set<CLogBase*>& gib_logger() const { return flogger; }

    private:
        const CLogGruppe& fgruppe;
        std::uint64_t fticket = 0;
        std::set<CLogBase*> flogger;
    };

private:
    mutable std::mutex fsperre;  // guards the set and the running deliveries
    mutable std::condition_variable fzustellung_ende;
    mutable std::uint64_t fletztes_ticket = 0;
    mutable std::map<std::uint64_t, std::thread::id> flaufende_zustellungen;
    std::set<CLogBase*> flogger;
};

// Every CLogBase from its construction to its destruction.
CLogGruppe& gib_kern_loggruppe();
// Every CQLogBase; a module that adopts the application's context sets the
// main program's group (the previous group is not deleted).
CLogGruppe* gib_qt_loggruppe();
void setze_qt_loggruppe(CLogGruppe* gruppe);

// With alle_zulassen: true unless ziel is kein_logger(); without: true when
// ziel is neither null nor kein_logger().
bool ist_logger_angegeben(const CQLogBase* ziel, bool alle_zulassen);
// Null for kein_logger(), else ziel.
CQLogBase* gib_logger(CQLogBase* ziel);

// ---------------------------------------------------------------------------
// Central message calls

// The message function of the core (standard strings). typ: EFehlerTyp;
// klasse: the reporting class's id, funktion_klasse() or
// kurzausgabe_klasse(); code 0 normal, -1 and 1 the loggers' second and third
// HTML output. Returns normally and raises nothing.
void meldung(int typ, KlassenId klasse, const std::string& methode, const std::string& text,
             int code = 0);
// The same call under its other name.
void protokolliere_kernmeldung(const int& typ, KlassenId klasse, const std::string& methode,
                               const std::string& text, const int& ziel = 0);

// The central call of the Qt-based code: to the loggers of the Qt group
// (ziel null: all; a logger: that one; kein_logger(): none) as coloured HTML,
// and, unless ohne_kategorie, to the log category.
void protokolliere_meldung(const int& typ, KlassenId klasse, const CQString& methode,
                           const CQString& text, CQLogBase* ziel = nullptr,
                           bool ohne_kategorie = false);

// Text line to the core group (see CLogGruppe::schreibe_zeile), when it has
// loggers.
void protokolliere_text(const std::string& text, int level, bool html = false);
inline void protokolliere_kernzeile(const std::string& text, const int& level, const bool& html)
{
    protokolliere_text(text, level, html);
}
// HTML line to the HTML loggers of the core group; level 3 only with debug
// output.
void protokolliere_html(const std::string& html, int level);

// Only when the program has a console (standard input and error are
// terminals): text and line end to standard error, then
// "Bitte <Enter> druecken", and waits for one character.
void zeige_konsolenmeldung(const std::string& text);
bool hat_konsole();
