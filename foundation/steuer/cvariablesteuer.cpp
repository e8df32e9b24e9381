/*
 * Reads and writes the value of a control variable along one ladder: the control-variable
 * interface if the variable has a number, then the scope, then client or server mode. It ends at
 * the own member, the selected session's map or a refusal. gib_wert, gib_wert_direkt and
 * setze_wert each spell out this ladder and must stay in step, or a value is written to one place
 * and read from another. Not-set is a special value of T, which gib_wert replaces by the default.
 * Templates built once create further variables by key, and two base-class methods export the
 * effective value.
 */
#include "foundation/steuer/cvariablesteuer.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"
#include "foundation/core/sessionvars.h"
#include "foundation/core/variables/csteuervarinterface.h"
#include "foundation/core/variables/cvariablebeschr.h"
#include "foundation/core/variables/cvariablesteuerui.h"
#include "foundation/core/zahlformat.h"
#include "foundation/steuer/steuervarsender.h"

#include "o2_session_upd.pb.h"

#include <QDebug>
#include <QString>
#include <QVariant>

#include <type_traits>

ORV_RECORD_FUNKTION(cvariablesteuer_klasse, "CVariableSteuer")

namespace {

CString text_steuer(const char* text)
{
    return uebersetze(CString(text), cvariablesteuer_klasse());
}

void melde_zugriff(const char* meldung, const std::string& schluessel)
{
    CSessionVars::melde_konsole(QString::fromUtf8(meldung) + QString::fromStdString(schluessel));
}

// Not-set is recognised by equality with the one value gib_wertleer gives, so writing exactly that
// value clears the variable and lets the default show through again.
template <class T>
bool nicht_gesetzt(const T& wert)
{
    return wert == CVariableBasisTemplate<T>::gib_wertleer();
}

// Form in which setze_wert stores a value in the session map; sitzungswert is its counterpart and
// needs a matching branch for each type. An EBool is stored as a bool: E_JA gives true, every
// other state false.
template <class T>
QVariant als_variant(const T& wert)
{
    if constexpr (std::is_same<T, unsigned int>::value) {
        return QVariant(wert);
    } else if constexpr (std::is_same<T, int>::value) {
        return QVariant(wert);
    } else if constexpr (std::is_same<T, double>::value) {
        return QVariant(wert);
    } else if constexpr (std::is_same<T, EBool>::value) {
        return QVariant(wert == E_JA);
    } else {
        return QVariant(QString::fromStdString(wert));
    }
}

// Value of the key in the selected server session; a key the session does
// not hold gives the not-set value, so that the reader falls back to the
// default.
template <class T>
T sitzungswert(const std::string& schluessel)
{
    const QMap<QString, QVariant>& werte =
        CSessionVars::gib_instanz().gib_aktuelle_session().fsteuervars;
    const auto it = werte.constFind(QString::fromStdString(schluessel));
    if (it == werte.constEnd()) return CVariableBasisTemplate<T>::gib_wertleer();
    // The key exists, so its value counts even if it does not convert: Qt's number conversions
    // then give 0, and the default is not used because of the failure.
    const QVariant& wert = it.value();
    if constexpr (std::is_same<T, unsigned int>::value) {
        return wert.toUInt();
    } else if constexpr (std::is_same<T, int>::value) {
        return wert.toInt();
    } else if constexpr (std::is_same<T, double>::value) {
        return wert.toDouble();
    } else if constexpr (std::is_same<T, EBool>::value) {
        return static_cast<EBool>(wert.toInt());
    } else {
        return wert.toString().toStdString();
    }
}

// Scopes outside the table count as UNDEFINED.
EScope wirksamer_scope(EScope scope)
{
    // The test relies on SERVER_ONLY being the first and LOCAL_ONLY the last valid scope of the
    // enum. The header's constructor casts a plain int to EScope, so values outside this range can
    // arrive here; they are then refused in client and server mode.
    return (scope >= SERVER_ONLY && scope <= LOCAL_ONLY) ? scope : UNDEFINED;
}

}  // namespace

template <class T>
CVariableSteuer<T>::CVariableSteuer(const std::string& schluessel, const T& defaultwert,
                                    const std::string& hilfetext, const std::string& zusatztext)
    : CVariableSteuer(schluessel, defaultwert, CLIENT_AND_SERVER, hilfetext, zusatztext, true)
{
}

template <class T>
CVariableSteuer<T>::CVariableSteuer(const std::string& schluessel, const T& defaultwert,
                                    EScope scope, const std::string& hilfetext,
                                    const std::string& zusatztext, bool registrieren)
    : CVariableBasisTemplate<T>(gib_standard_beschreiber<T>(), scope),
      fschluessel(schluessel),
      fdefaultwert(defaultwert),
      fwert(CVariableBasisTemplate<T>::gib_wertleer()),
      fzusatztext(zusatztext),
      fhilfetext(hilfetext)
{
    // Registration comes last, when key, default and texts are already in place, because it hands
    // out a pointer to this object. With registrieren false the object is built without entering
    // the list.
    if (registrieren) this->ergaenze_steuervar();
}

template <class T>
CVariableSteuer<T>::CVariableSteuer(const unsigned& nummer, const std::string& schluessel)
    : CVariableBasisTemplate<T>(gib_standard_beschreiber<T>(), CLIENT_AND_SERVER),
      fschluessel(schluessel),
      fdefaultwert(CVariableBasisTemplate<T>::gib_wertleer()),
      fwert(CVariableBasisTemplate<T>::gib_wertleer()),
      fhilfetext("Vorlage")
{
    // Enters the object under its number in the list of templates instead of the list of
    // variables. Value and default both stay not-set, since a template serves only to create
    // others through erzeuge_aus_vorlage.
    CVariableBasis::ergaenze_steuervar_vorlage(nummer, this);
}

template <class T>
CVariableSteuer<T>::~CVariableSteuer() = default;

// Any number other than 99999999 makes gib_wert, gib_wert_direkt and setze_wert ask the
// control-variable interface before they look at scope or mode.
template <class T>
void CVariableSteuer<T>::setze_id(int id)
{
    fid = id;
}

template <class T>
void CVariableSteuer<T>::verknuepfe(CBasis*)
{
}

template <class T>
void CVariableSteuer<T>::verknuepfe(CBasis*, CBasis*)
{
}

template <class T>
CVariableBasis* CVariableSteuer<T>::erzeuge_aus_vorlage(const std::string& schluessel,
                                                        const std::string& wert,
                                                        const std::string& hilfetext,
                                                        const std::string& zusatztext,
                                                        int* art) const
{
    int wahl = art ? *art : 0;
    // Kind 0, or a null art, lets the key decide: a key in the control section gives 1, any other
    // key 2. Only 2 builds the user-interface variant; every other number builds a plain variable.
    // The choice is not written back to art.
    if (wahl == 0) wahl = schluessel_im_steuerbereich(schluessel) ? 1 : 2;
    // The new variable gets not-set as its default, because only the value is known here. Until a
    // value is set, ist_leer therefore reports it as empty.
    const T& leer = CVariableBasisTemplate<T>::gib_wertleer();
    CVariableSteuer<T>* neu =
        wahl == 2 ? new CVariableSteuerUI<T>(schluessel, leer, hilfetext, zusatztext)
                  : new CVariableSteuer<T>(schluessel, leer, hilfetext, zusatztext);
    neu->fvorlage = this;
    // The text is set without the check, after the constructor has registered the variable.
    // setze_wert_str belongs to the typed layer, which turns the text into a T.
    neu->setze_wert_str(wert, false);
    return neu;
}

// Writes into ziel and returns that same object, so the result lives as long as the caller's
// string. The index is ignored, as there is one default. For EBool every state but E_JA reads as
// the translated "Nein".
template <class T>
const std::string& CVariableSteuer<T>::gib_defaultwert_str(std::string& ziel, unsigned) const
{
    if constexpr (std::is_same<T, int>::value || std::is_same<T, unsigned int>::value) {
        ziel = itoa(fdefaultwert, 0);
    } else if constexpr (std::is_same<T, double>::value) {
        ziel = itoa(fdefaultwert, 8, 2, 2);
    } else if constexpr (std::is_same<T, EBool>::value) {
        ziel = text_steuer(fdefaultwert == E_JA ? "Ja" : "Nein").als_std_string();
    } else {
        ziel = fdefaultwert;
    }
    return ziel;
}

template <class T>
CString CVariableSteuer<T>::gib_hilfetext() const
{
    // Translated at each call, so fhilfetext keeps the source text that serves as the lookup key.
    return text_steuer(fhilfetext.c_str());
}

// With direkt only the value counts, otherwise a default also makes the variable non-empty.
// Example: value not set and default 5 give true for ist_leer(true) and false for ist_leer(false).
template <class T>
bool CVariableSteuer<T>::ist_leer(bool direkt, bool) const
{
    if (!nicht_gesetzt(gib_wert_direkt())) return false;
    return direkt || nicht_gesetzt(fdefaultwert);
}

template <class T>
std::string CVariableSteuer<T>::gib_schluessel() const
{
    return fschluessel;
}

// Compares the effective value, so a variable that is not set, or whose read is refused, counts as
// equal to its default.
template <class T>
bool CVariableSteuer<T>::ungleich_defaultwert() const
{
    return !(gib_wert() == fdefaultwert);
}

template <class T>
void CVariableSteuer<T>::setze_auf_defaultwert()
{
    // Writes the default as an ordinary value through setze_wert, with the same scope rules,
    // sending and session marking. The variable is not cleared: if the default is set,
    // ist_leer(true) gives false afterwards.
    setze_wert(fdefaultwert);
}

template <class T>
CVariableBasis* CVariableSteuer<T>::gib_vorlage() const
{
    // fvorlage is const because erzeuge_aus_vorlage is a const method that stores its own this. It
    // stays null for variables that were not created from a template.
    return const_cast<CVariableBasis*>(fvorlage);
}

template <class T>
int CVariableSteuer<T>::gib_variablenart() const
{
    return 6;
}

template <class T>
int CVariableSteuer<T>::gib_id() const
{
    return fid;
}

template <class T>
void CVariableSteuer<T>::setze_wert(const T&, int, int)
{
    // Constructed for its error-log entry only.
    const CFehler eintrag(E_PROGRAMMIERFEHLER, cvariablesteuer_klasse(), "setze_wert",
                          text_steuer("Zeile: %1 - Methode nicht implementiert! - nichts passiert")
                              .arg(395)
                              .als_std_string());
    (void)eintrag;
}

template <class T>
const T& CVariableSteuer<T>::gib_wert() const
{
    if (fid != 99999999) {
        // A replacement value overrides everything below, including a scope that would be refused.
        // It counts only if it exists, has exactly this T and holds a value; otherwise the read
        // goes on as usual.
        if (const CWert* ersatz = gib_steuervar_interface()->gib_ersatzwert(this)) {
            if (const auto* typisiert = dynamic_cast<const CWertT<T>*>(ersatz)) {
                if (const T* wert = typisiert->gib_wert()) return *wert;
            }
        }
    }
    const T& eigener = nicht_gesetzt(fwert) ? fdefaultwert : fwert;
    const EScope scope = wirksamer_scope(this->fscope);
    // Decided before CSessionVars is touched, so local variables work the same in every mode and
    // need no session.
    if (scope == LOCAL_ONLY) return eigener;

    CSessionVars& sv = CSessionVars::gib_instanz();
    if (sv.ist_client_modus()) {
        if (scope == UNDEFINED) {
            melde_zugriff("gib_wert(): UNDEFINED nicht erlaubt, key: ", fschluessel);
            // A refused read still has to return a reference, and the default is the member that
            // no write through setze_wert changes.
            return fdefaultwert;
        }
        if (scope == SERVER_ONLY) {
            melde_zugriff("gib_wert(): SERVER_ONLY nicht erlaubt, key: ", fschluessel);
            return fdefaultwert;
        }
        return eigener;
    }
    if (sv.ist_server_modus()) {
        if (scope == UNDEFINED) {
            melde_zugriff("gib_wert(): UNDEFINED nicht erlaubt, key: ", fschluessel);
            return fdefaultwert;
        }
        if (scope == CLIENT_ONLY) {
            melde_zugriff("gib_wert(): CLIENT_ONLY nicht erlaubt, key: ", fschluessel);
            return fdefaultwert;
        }
        if (scope == CLIENT_AND_SERVER && sv.gib_session_gewaehlt()) {
            // The session map holds QVariants, so the converted value needs a place that outlives
            // this call. Each T and each thread has its own buffer; callers that keep the value
            // across another read must copy it.
            static thread_local T puffer;
            puffer = sitzungswert<T>(fschluessel);
            // A session without the key gets the default, not fwert. Example: default 3, fwert 5
            // set while no session was selected; a selected session without the key reads 3.
            return nicht_gesetzt(puffer) ? fdefaultwert : puffer;
        }
        return eigener;
    }
    // No access mode (tools): the variable's own value.
    return eigener;
}

template <class T>
const T& CVariableSteuer<T>::gib_wert_direkt() const
{
    if (fid != 99999999) {
        if (const CWert* ersatz = gib_steuervar_interface()->gib_ersatzwert(this)) {
            if (const auto* typisiert = dynamic_cast<const CWertT<T>*>(ersatz)) {
                if (const T* wert = typisiert->gib_wert()) return *wert;
            }
        }
    }
    const EScope scope = wirksamer_scope(this->fscope);
    if (scope == LOCAL_ONLY) return fwert;

    CSessionVars& sv = CSessionVars::gib_instanz();
    if (sv.ist_client_modus()) {
        if (scope == UNDEFINED) {
            melde_zugriff("gib_wert_direkt(): UNDEFINED nicht erlaubt, key: ", fschluessel);
            return fdefaultwert;
        }
        if (scope == SERVER_ONLY) {
            melde_zugriff("gib_wert_direkt(): SERVER_ONLY nicht erlaubt, key: ", fschluessel);
            return fdefaultwert;
        }
        return fwert;
    }
    if (sv.ist_server_modus()) {
        if (scope == UNDEFINED) {
            melde_zugriff("gib_wert_direkt(): UNDEFINED nicht erlaubt, key: ", fschluessel);
            return fdefaultwert;
        }
        if (scope == CLIENT_ONLY) {
            melde_zugriff("gib_wert_direkt(): CLIENT_ONLY nicht erlaubt, key: ", fschluessel);
            return fdefaultwert;
        }
        if (scope == CLIENT_AND_SERVER && sv.gib_session_gewaehlt()) {
            // This buffer is separate from the one in gib_wert, so a direct read, for instance
            // through ist_leer, leaves a reference obtained from gib_wert intact.
            static thread_local T puffer;
            puffer = sitzungswert<T>(fschluessel);
            return puffer;
        }
        return fwert;
    }
    return fwert;
}

template <class T>
void CVariableSteuer<T>::setze_wert(const T& neu)
{
    if (fid != 99999999) {
        CSteuerVarInterface* hook = gib_steuervar_interface();
        if (hook->ist_aktiv()) {
            // Unless the interface wants every value, one equal to the effective value is dropped.
            // Otherwise the value goes to melde_wert and the method ends: neither the scope check
            // nor the assignment to fwert below is reached.
            if (!hook->meldet_jeden_wert() && gib_wert() == neu) return;
            melde_wert(hook, this, neu);
            return;
        }
    }
    const EScope scope = wirksamer_scope(this->fscope);
    if (scope == LOCAL_ONLY) {
        fwert = neu;
        return;
    }
    CSessionVars& sv = CSessionVars::gib_instanz();
    if (sv.ist_client_modus()) {
        if (scope == UNDEFINED) {
            melde_zugriff("setze_wert(): UNDEFINED nicht erlaubt, key: ", fschluessel);
            return;
        }
        if (scope == SERVER_ONLY) {
            melde_zugriff("setze_wert(): SERVER_ONLY nicht erlaubt, key: ", fschluessel);
            return;
        }
        // Assigned before sending, because sende_steuervariable receives the variable itself and
        // not the new value.
        fwert = neu;
        // Keys beginning with the 13 characters "/Privat/Zevav" change locally but are not sent. A
        // shorter key such as "/Privat" is compared at its own length, differs and is sent.
        // Without an active session the change also stays local.
        if (scope == CLIENT_AND_SERVER && fschluessel.compare(0, 13, "/Privat/Zevav") != 0 &&
            sv.gib_session_aktiv()) {
            // The answer does not undo the local change.
            sende_steuervariable(fschluessel, *this);
        }
        return;
    }
    if (sv.ist_server_modus()) {
        if (scope == UNDEFINED) {
            melde_zugriff("setze_wert(): UNDEFINED nicht erlaubt, key: ", fschluessel);
            return;
        }
        if (scope == CLIENT_ONLY) {
            melde_zugriff("setze_wert(): CLIENT_ONLY im Server nicht erlaubt, key: ", fschluessel);
            return;
        }
        if (scope == CLIENT_AND_SERVER && sv.gib_session_gewaehlt()) {
            // The value goes only into the selected session and is marked there as changed. fwert
            // stays untouched, so one session's setting does not reach the others through this
            // variable.
            sv.setze_steuervar(fschluessel, als_variant(neu));
            sv.markiere_steuervar_geaendert(fschluessel);
            return;
        }
        // Reached for SERVER_ONLY, and for CLIENT_AND_SERVER while no session is selected; the
        // reads take fwert in the same cases.
        fwert = neu;
        return;
    }
    fwert = neu;
}

template <class T>
const T* CVariableSteuer<T>::gib_defaultwert() const
{
    return &fdefaultwert;
}

// Only stores the flag. setze_wert writes regardless of it, so code that wants to honour it has to
// ask ist_aenderbar first.
template <class T>
void CVariableSteuer<T>::setze_aenderbar(const bool& aenderbar)
{
    faenderbar = aenderbar;
}

template <class T>
bool CVariableSteuer<T>::ist_aenderbar() const
{
    return faenderbar;
}

// The member functions are defined in this source, so a further T needs a line here and its extern
// counterpart in the header. It also needs branches in als_variant, sitzungswert and
// gib_defaultwert_str, whose last branch assumes std::string.
template class CVariableSteuer<int>;
template class CVariableSteuer<unsigned int>;
template class CVariableSteuer<double>;
template class CVariableSteuer<std::string>;
template class CVariableSteuer<EBool>;

void erzeuge_steuervorlagen()
{
    // Re-entered by the templates' own registration while they are built.
    static bool im_aufbau = false;
    // Must stand before the static below: entering the initialisation of a local static again from
    // within itself is undefined in C++.
    if (im_aufbau) return;
    // Clears the flag on every way out. If a constructor throws, the next call tries again and
    // keeps the templates that were already complete.
    struct SAufbau {
        bool& flag;
        explicit SAufbau(bool& f) : flag(f) { flag = true; }
        ~SAufbau() { flag = false; }
    };
    static const bool fertig = [] {
        SAufbau aufbau(im_aufbau);
        static CVariableSteuer<double> vorlage_double(0u, "double");
        static CVariableSteuer<int> vorlage_int(1u, "int");
        static CVariableSteuer<unsigned int> vorlage_unsigned(2u, "unsigned");
        static CVariableSteuer<std::string> vorlage_string(3u, "string");
        static CVariableSteuer<EBool> vorlage_bool(4u, "bool");
        return true;
    }();
    (void)fertig;
}

// Exports the effective value, so scope, session and default apply as in gib_wert. A variable of
// another value type, such as float, leaves ziel unchanged; callers should pass in a QVariant
// whose content they can tell apart.
void CVariableBasis::gib_wert_als_variant(QVariant& ziel) const
{
    if (const auto* v = dynamic_cast<const CVariableBasisTemplate<unsigned int>*>(this)) {
        ziel = QVariant(v->gib_wert());
    } else if (const auto* v = dynamic_cast<const CVariableBasisTemplate<int>*>(this)) {
        ziel = QVariant(v->gib_wert());
    } else if (const auto* v = dynamic_cast<const CVariableBasisTemplate<double>*>(this)) {
        ziel = QVariant(v->gib_wert());
    } else if (const auto* v = dynamic_cast<const CVariableBasisTemplate<EBool>*>(this)) {
        ziel = QVariant(v->gib_wert() == E_JA);
    } else if (const auto* v = dynamic_cast<const CVariableBasisTemplate<std::string>*>(this)) {
        ziel = QVariant(QString::fromStdString(v->gib_wert()));
    }
}

// Sets the one value field that fits the type and then valid. For a type without a field, such as
// float, valid becomes false and the key is printed, so a receiver has to look at valid before the
// value.
void CVariableBasis::fuelle_nachricht(o2_session::MSteuerVariant& nachricht) const
{
    if (const auto* v = dynamic_cast<const CVariableBasisTemplate<unsigned int>*>(this)) {
        nachricht.set_uintval(v->gib_wert());
    } else if (const auto* v = dynamic_cast<const CVariableBasisTemplate<int>*>(this)) {
        nachricht.set_intval(v->gib_wert());
    } else if (const auto* v = dynamic_cast<const CVariableBasisTemplate<double>*>(this)) {
        nachricht.set_doubleval(v->gib_wert());
    } else if (const auto* v = dynamic_cast<const CVariableBasisTemplate<EBool>*>(this)) {
        nachricht.set_boolval(v->gib_wert() == E_JA);
    } else if (const auto* v = dynamic_cast<const CVariableBasisTemplate<std::string>*>(this)) {
        nachricht.set_strval(v->gib_wert());
    } else {
        qDebug().noquote() << QString::fromUtf8("Schlüssel ") + QString::fromStdString(gib_schluessel()) +
                                  QString::fromUtf8(" unbrauchbar / invalid.");
        nachricht.set_valid(false);
        return;
    }
    nachricht.set_valid(true);
}
