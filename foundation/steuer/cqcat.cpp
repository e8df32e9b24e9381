/*
 * Wraps log4cpp categories so that logging cannot throw into the calling code. The text overloads
 * convert to a UTF-8 std::string and end in one log call, which does nothing without a category.
 * Default-constructed objects share one category, named by the standard name in force when it is
 * first created; gib_instanz supplies a process-wide object of this kind. The output switches at
 * the end live in settings variables, apart from the categories.
 */
#include "foundation/steuer/cqcat.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/kernvariablen.h"

#include <log4cpp/Category.hh>

#include <atomic>
#include <mutex>

ORV_KLASSE_DEF(CQCat, CObjekt)

namespace {

// Process-wide values, built on first use.
struct CQCatWerte {
    // Guards standardname and gemeinsam; instanz is atomic and is read without it.
    std::mutex sperre;
    CQString standardname;
    log4cpp::Category* gemeinsam = nullptr;
    std::atomic<CQCat*> instanz{nullptr};
};

CQCatWerte& werte()
{
    // Never destroyed: code may log while static objects go away.
    static CQCatWerte* w = new CQCatWerte();
    return *w;
}

log4cpp::Category* kategorie_zu(const std::string& name)
{
    try {
        log4cpp::Category* k = log4cpp::Category::exists(name);
        if (!k) {
            log4cpp::Category& neu = log4cpp::Category::getInstance(name);
            // Prefers the pointer from the lookup and uses the reference from getInstance only if
            // the lookup still finds nothing.
            k = log4cpp::Category::exists(name);
            if (!k) k = &neu;
        }
        return k;
    } catch (...) {
        // A null category is a valid result: the object then discards its messages.
        return nullptr;
    }
}

std::string utf8(const CQString& text)
{
    const QByteArray b = text.toUtf8();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

}  // namespace

CQCat::CQCat()
{
    CQCatWerte& w = werte();
    std::lock_guard<std::mutex> sperre(w.sperre);
    // The category is fixed by the first success. After an exception it stays null, and the next
    // default-constructed object tries again.
    if (!w.gemeinsam) {
        const std::string name = utf8(w.standardname);
        try {
            log4cpp::Category& neu = log4cpp::Category::getInstance(name);
            w.gemeinsam = log4cpp::Category::exists(name);
            if (!w.gemeinsam) w.gemeinsam = &neu;
        } catch (...) {
            w.gemeinsam = nullptr;
        }
    }
    fkategorie = w.gemeinsam;
}

CQCat::CQCat(const std::string& name) : fkategorie(kategorie_zu(name)) {}

CQCat::~CQCat() = default;

void CQCat::ausgabe(std::ostream&) const {}

CQCat* CQCat::erzeuge(const std::string& name)
{
    // The caller owns the new object.
    return new CQCat(name);
}

CQCat* CQCat::gib_instanz()
{
    CQCatWerte& w = werte();
    CQCat* i = w.instanz.load(std::memory_order_acquire);
    if (i) return i;
    // A mutex of its own is needed because the CQCat constructor locks werte().sperre; holding
    // that one here would lock it twice in the same thread.
    static std::mutex erzeugen;
    std::lock_guard<std::mutex> sperre(erzeugen);
    // Checked again under the lock, as another thread may have created the object meanwhile. The
    // release store below pairs with the acquire load, so readers see it fully built.
    i = w.instanz.load(std::memory_order_acquire);
    if (!i) {
        i = new CQCat();
        w.instanz.store(i, std::memory_order_release);
    }
    return i;
}

void CQCat::setze_instanz(CQCat* instanz)
{
    // The former object is not deleted here. After a null, the next gib_instanz creates a new one.
    werte().instanz.store(instanz, std::memory_order_release);
}

void CQCat::setze_standardname(const CQString& name)
{
    CQCatWerte& w = werte();
    std::lock_guard<std::mutex> sperre(w.sperre);
    // Works only before the first default-constructed CQCat has fixed the shared category; later
    // calls change just the stored name. "orvesta" is kept as "ORVESTA".
    w.standardname = name.toUpper();
}

CQString CQCat::gib_standardname()
{
    CQCatWerte& w = werte();
    std::lock_guard<std::mutex> sperre(w.sperre);
    return w.standardname;
}

void CQCat::log(int prioritaet, const std::string& text)
{
    try {
        if (fkategorie) fkategorie->log(prioritaet, text);
    } catch (...) {
    }
}

void CQCat::log(int prioritaet, const CQString& text)
{
    // The conversion to UTF-8 can throw too, for instance for lack of memory, so it needs a try of
    // its own.
    try {
        log(prioritaet, utf8(text));
    } catch (...) {
    }
}

void CQCat::log(int prioritaet, const char* text)
{
    try {
        // A null text is logged as an empty one, since std::string must not be built from null.
        log(prioritaet, std::string(text ? text : ""));
    } catch (...) {
    }
}

// The numbers are log4cpp priorities, where a smaller value is more urgent: 0 fatal up to 700
// debug.
void CQCat::fatal(const std::string& text) { log(0, text); }
void CQCat::fatal(const CQString& text) { log(0, text); }
void CQCat::fatal(const char* text) { log(0, text); }
void CQCat::crit(const std::string& text) { log(200, text); }
void CQCat::crit(const CQString& text) { log(200, text); }
void CQCat::crit(const char* text) { log(200, text); }
void CQCat::error(const std::string& text) { log(300, text); }
void CQCat::error(const CQString& text) { log(300, text); }
void CQCat::error(const char* text) { log(300, text); }
void CQCat::warn(const std::string& text) { log(400, text); }
void CQCat::warn(const CQString& text) { log(400, text); }
void CQCat::warn(const char* text) { log(400, text); }
void CQCat::info(const std::string& text) { log(600, text); }
void CQCat::info(const CQString& text) { log(600, text); }
void CQCat::info(const char* text) { log(600, text); }
void CQCat::debug(const std::string& text) { log(700, text); }
void CQCat::debug(const CQString& text) { log(700, text); }
void CQCat::debug(const char* text) { log(700, text); }

bool CQCat::ist_debug() const
{
    try {
        // Lets callers skip building costly debug texts; without a category the answer is false.
        return fkategorie && fkategorie->isPriorityEnabled(700);
    } catch (...) {
        return false;
    }
}

// ---------------------------------------------------------------------------
// Output switches

bool ist_debug_ausgabe()
{
    // Only E_JA counts as on; any other value of the variable means off.
    return gib_sv_debug_ausgabe().gib_wert() == E_JA;
}

void setze_debug_ausgabe(bool an)
{
    gib_sv_debug_ausgabe().setze_wert(an ? E_JA : E_NEIN);
}

bool ist_ascii_ausgabe()
{
    return gib_sv_ascii_ausgabe().gib_wert() == E_JA;
}
