// Code texts of a fault's coded attributes, the cause entry, the key's
// coded parts, display number, documents and the cause catalogue.
#include "zevav/model/cstoerung.h"

#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerungscodes.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/meldung.h"

namespace {

// Stands for "no value" in the integer fields of a fault. The setters below store it after a
// failed conversion, and gib_hr_code turns it back into the empty text.
constexpr int NICHT_GESETZT = 99999999;

// Stores when the text differs from the stored code, then re-checks.
template <class Gib, class Setze>
void setze_code(CStoerung& st, const std::string& code, bool ohne_pruefung, Gib gib, Setze setze)
{
    // The comparison goes through the getter, so it compares texts and not stored numbers. A field
    // whose value has no code reads as empty, so setting "" on it changes nothing and starts no
    // check.
    if (code == gib()) return;
    // The value has to be stored before pruefe_vdn runs, since the check works on the fault
    // itself. When setze throws, the check is skipped and the exception reaches the caller.
    setze();
    if (!ohne_pruefung) st.pruefe_vdn();
}

// A voltage-group code; an unknown one is logged and gives 99999999.
int spannungsgruppe_zu(const std::string& code, const char* methode)
{
    try {
        return gib_vdn_spannungsgruppe(code);
    } catch (const CFehler& f) {
        protokolliere_meldung(E_WARNUNG, funktion_klasse(), CQString(methode), CQString(f.gib_text()));
        return NICHT_GESETZT;
    }
}

// The code of a stored value; a value without code is logged under the
// getter's name and answers the empty text.
template <class Gib>
std::string code_oder_leer(Gib gib, const char* methode)
{
    try {
        return gib();
    } catch (const CFehler& f) {
        // Logs with the exception's own type, while the two converters for incoming codes log
        // every failure as E_WARNUNG.
        protokolliere_meldung(f.gib_typ(), funktion_klasse(), CQString(methode), CQString(f.gib_text()));
        return std::string();
    }
}

// The value of a code; an inadmissible code is logged under the setter's
// name and gives 99999999.
template <class Lies>
int wert_oder_nicht_gesetzt(Lies lies, const char* methode)
{
    try {
        return lies();
    } catch (const CFehler& f) {
        protokolliere_meldung(E_WARNUNG, funktion_klasse(), CQString(methode), CQString(f.gib_text()));
        return NICHT_GESETZT;
    }
}

}  // namespace

std::string CStoerung::gib_auswirkung_code() const
{
    return code_oder_leer([this] { return gib_vdn_stoerungsauswirkung(fauswirkung); }, "gib_auswirkung_code");
}

void CStoerung::setze_auswirkung_code(const std::string& code, bool ohne_pruefung)
{
    // This conversion is not caught here: a CFehler leaves the setter before the assignment, so
    // fauswirkung keeps its old value.
    setze_code(*this, code, ohne_pruefung, [this] { return gib_auswirkung_code(); },
               [&] { fauswirkung = gib_vdn_stoerungsauswirkung(code, false); });
}

// Unlike the neighbouring getters it lets a CFehler through. setze_fehlerart_code calls it first
// for the comparison, so a stored value without a code can make the setter throw too.
std::string CStoerung::gib_fehlerart_code() const { return gib_vdn_fehlerart(ffehlerart); }

void CStoerung::setze_fehlerart_code(const std::string& code, bool ohne_pruefung)
{
    setze_code(*this, code, ohne_pruefung, [this] { return gib_fehlerart_code(); },
               [&] { ffehlerart = gib_vdn_fehlerart(code); });
}

std::string CStoerung::gib_unterbrechung_code() const
{
    return code_oder_leer([this] { return gib_vdn_unterbrechung(funterbrechung); }, "gib_unterbrechung_code");
}

void CStoerung::setze_unterbrechung_code(const std::string& code, bool ohne_pruefung)
{
    setze_code(*this, code, ohne_pruefung, [this] { return gib_unterbrechung_code(); },
               [&] {
                   // An inadmissible code replaces the old value with 99999999 instead of keeping
                   // it, and the check in setze_code still follows.
                   funterbrechung = wert_oder_nicht_gesetzt([&] { return gib_vdn_unterbrechung(code); },
                                                            "setze_unterbrechung_code");
               });
}

std::string CStoerung::gib_spannungseinbruch_code() const
{
    // The leading :: selects the free conversion function and bypasses any class member of that
    // name.
    return code_oder_leer([this] { return ::gib_spannungseinbruch(fspannungseinbruch); },
                          "gib_spannungseinbruch_code");
}

void CStoerung::setze_spannungseinbruch_code(const std::string& code, bool ohne_pruefung)
{
    setze_code(*this, code, ohne_pruefung, [this] { return gib_spannungseinbruch_code(); },
               [&] {
                   fspannungseinbruch = wert_oder_nicht_gesetzt([&] { return ::gib_spannungseinbruch(code); },
                                                                "setze_spannungseinbruch_code");
               });
}

std::string CStoerung::gib_hr_code() const
{
    // The unset value is sorted out before the cast, because 99999999 is not a voltage group that
    // could be converted to a code.
    return fhr == NICHT_GESETZT ? std::string() : gib_vdn_spannungsgruppe_code(static_cast<ESpannungsgruppe>(fhr));
}

void CStoerung::setze_hr_code(const std::string& code, bool ohne_pruefung)
{
    setze_code(*this, code, ohne_pruefung, [this] { return gib_hr_code(); },
               [&] { setze_hr(spannungsgruppe_zu(code, "setze_hr_code")); });
}

std::string CStoerung::gib_hg_code() const
{
    return code_oder_leer([this] { return gib_vdn_hg(fhg); }, "gib_hg_code");
}

void CStoerung::setze_hg_code(const std::string& code, bool ohne_pruefung)
{
    setze_code(*this, code, ohne_pruefung, [this] { return gib_hg_code(); },
               [&] { setze_hg(gib_vdn_hg(code, false)); });
}

std::string CStoerung::gib_anlass_text() const { return fanlass1->gib_text(); }

// Keeps the number in two places, fanlass and the cause entry fanlass1. Outside customer version
// 23 the entry's text is derived from the number as well; a number without a text is logged and
// leaves the text empty.
void CStoerung::setze_anlass_nr(const int& nr)
{
    fanlass = nr;
    fanlass1->setze_anlass(nr);
    if (gib_kundenversion() != 23)
        fanlass1->setze_text(code_oder_leer([nr] { return gib_vdn_stoerungsanlass(nr); }, "setze_anlass_nr"));
}

// In customer version 23 the cause is identified by its text alone, so the answer is 0 even if the
// entry holds a number.
int CStoerung::gib_anlass_nr() const { return gib_kundenversion() == 23 ? 0 : fanlass1->gib_anlass(); }

// Customer version 23 stores the text as given once it is admissible; the other versions first
// convert it to a number. An unchanged text returns early without a check.
void CStoerung::setze_anlass(const std::string& text, bool ohne_pruefung)
{
    if (text == gib_anlass_text()) return;
    if (gib_kundenversion() != 23) {
        // setze_anlass_nr also writes the text belonging to the number, so the caller's text must
        // be set after it or it would be overwritten. If the text cannot be converted, the
        // exception leaves before anything is stored.
        setze_anlass_nr(gib_vdn_stoerungsanlass(text));
        fanlass1->setze_text(text);
    } else {
        // An empty text is ignored in version 23: the old cause stays and pruefe_vdn is not
        // called.
        if (text.empty()) return;
        // ohne_pruefung skips the admissibility test as well as the final check, so the text is
        // then taken over unseen.
        bool zulaessig = ohne_pruefung;
        if (!zulaessig) {
            try {
                zulaessig = ist_stoerungsanlass(text, ist_nicht_variante_23(), ist_erfassungsmodus_passend(),
                                                ist_ab_2006_nicht_oe());
            } catch (const CFehler& f) {
                protokolliere_meldung(E_WARNUNG, funktion_klasse(), CQString("setze_anlass"), CQString(f.gib_text()));
            }
        }
        // A text that is refused, or whose test threw, leaves the old cause in place; pruefe_vdn
        // still runs afterwards.
        if (zulaessig) {
            fanlass1->setze_text(text);
            fanlass = 0;
        }
    }
    if (!ohne_pruefung) pruefe_vdn();
}

void CStoerung::setze_spannungsgruppe_code(const std::string& code, bool ohne_pruefung)
{
    // The key is changed on a copy and handed over whole through setze_schluessel, as in the three
    // setters that follow. None of them compares with the old code, so an unchanged code is also
    // stored and checked again.
    CSchluessel s = fschluessel;
    s.spgruppe = static_cast<ESpannungsgruppe>(spannungsgruppe_zu(code, "setze_spannungsgruppe_code"));
    setze_schluessel(s);
    if (!ohne_pruefung) pruefe_vdn();
}

void CStoerung::setze_netzart_code(const std::string& code, bool ohne_pruefung)
{
    CSchluessel s = fschluessel;
    // If the code cannot be converted, the exception leaves before setze_schluessel, and the fault
    // keeps its complete old key.
    s.netzart = gib_vdn_netzart(code);
    setze_schluessel(s);
    if (!ohne_pruefung) pruefe_vdn();
}

void CStoerung::setze_sternpunkt_code(const std::string& code, bool ohne_pruefung)
{
    CSchluessel s = fschluessel;
    s.sternpunkt = gib_vdn_sternpunkt(code);
    setze_schluessel(s);
    if (!ohne_pruefung) pruefe_vdn();
}

void CStoerung::setze_erdschluss_code(const std::string& code, bool ohne_pruefung)
{
    CSchluessel s = fschluessel;
    s.erdschluss = gib_vdn_erdschluss(code);
    setze_schluessel(s);
    if (!ohne_pruefung) pruefe_vdn();
}

CQString CStoerung::gib_anzeigenummer() const
{
    if (gib_kundenversion() != 33) return fo;
    // Version 33 appends the second number: fo "17" and fkokrs_nr "4" give "17_4".
    return CQString(QString(fo) + QLatin1Char('_') + QString(fkokrs_nr));
}

// Brings the second list to the length of the first, so both can be read with the same index. With
// three entries against one, two empty texts are added; surplus entries of the second list are
// dropped.
void CStoerung::setze_dokumente(std::pair<QStringList, QStringList> dokumente)
{
    QStringList zweite;
    for (int i = 0; i < dokumente.first.size(); ++i)
        zweite.append(i < dokumente.second.size() ? dokumente.second.at(i) : QString());
    // The first list may be moved only now, since the loop above still needs its size.
    fdokumente = std::make_pair(std::move(dokumente.first), std::move(zweite));
    fdokumente_gelesen = true;
}

// Chooses the name from customer version, capture mode and report year. Version 25 with mode 1 and
// year 2004 gives "Stoerungsanlass_DE_2005_B"; mode 0 and year 2008 in version 7 gives
// "Stoerungsanlass_A_2006". Modes 2 and 3 use the names without a year, whatever the version.
CQString CStoerung::gib_anlasskatalog_name() const
{
    const bool oe = ferfassungsmodus == 2 || ferfassungsmodus == 3;
    // Modes 0 and 2 take the A catalogues; every other value, including one outside 0 to 3, falls
    // to B.
    const bool a = ferfassungsmodus == 0 || ferfassungsmodus == 2;
    const bool vor_2006 = fschluessel.jahr < 2006;
    const char* name = nullptr;
    if (gib_kundenversion() == 25 && !oe)
        name = vor_2006 ? (a ? "Stoerungsanlass_DE_2005_A" : "Stoerungsanlass_DE_2005_B")
                        : (a ? "Stoerungsanlass_DE_A" : "Stoerungsanlass_DE_B");
    else if (oe || vor_2006)
        name = a ? "Stoerungsanlass_A" : "Stoerungsanlass_B";
    else
        name = a ? "Stoerungsanlass_A_2006" : "Stoerungsanlass_B_2006";
    return CQString(name);
}

CInfoBasis* CStoerung::gib_anlasskatalog() const { return finde_infobasis(gib_anlasskatalog_name()); }
