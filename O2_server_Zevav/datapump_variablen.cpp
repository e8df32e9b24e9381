/*
 * Handles reads and writes of single session variables that a client sends. An incoming value
 * first passes through nimm_wert, which turns the message into a QVariant. The update methods then
 * hand it to the current session, unless the key is protected or refused. The check methods
 * compare it with the session's own maps and put the server's value into the reply where the two
 * differ. They work on whatever gib_aktuelle_session() returns, so a session has to be selected
 * beforehand; without one they return false, which the service layer reports as CANCELLED.
 */
#include "O2_server_Zevav/datapump_variablen.h"

#include "O2_server_Zevav/cdatapump.h"

#include "users/anmeldung/anmeldung_server.h"

#include <QDebug>

#include <iostream>

namespace {

// Shared body of both nimm_wert overloads; the message type decides which conversion function is
// passed in. The value is cleared first, so a caller never keeps an old one when the result is
// false.
template <class M>
bool nimm(const M& nachricht, QVariant& wert, bool (*umwandlung)(const M&, QVariant&))
{
    wert.clear();
    if (nachricht.value_case() == M::VALUE_NOT_SET) return false;
    // The conversion works on a copy whose valid flag is forced to true, because the flag the
    // client sent must not decide whether its value is read. The received message stays unchanged.
    M kopie(nachricht);
    kopie.set_valid(true);
    return umwandlung(kopie, wert);
}

// A value for a debug line; "<invalid>" where the message said not set.
QString zeige(const QVariant& wert, bool gueltig)
{
    return gueltig ? wert.toString() : QStringLiteral("<invalid>");
}

// Passing the size keeps a zero byte inside the key from cutting it short.
QString text(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

}  // namespace

bool nimm_wert(const o2_session::MSteuerVariant& nachricht, QVariant& wert)
{
    return nimm(nachricht, wert, &steuervariant_nach_variant);
}

bool nimm_wert(const o2_session::MSessionVariant& nachricht, QVariant& wert)
{
    return nimm(nachricht, wert, &sessionvariant_nach_variant);
}

bool ist_geschuetzte_steuervar(const QString& schluessel)
{
    // Only one leading slash is removed: if "x" is protected, "/x" is too, while "//x" is looked
    // up as "/x".
    return ist_geschuetzter_sessionwert(schluessel) ||
           (schluessel.startsWith('/') && ist_geschuetzter_sessionwert(schluessel.mid(1)));
}

bool CDataPump::updateSteuerVar(const o2_session::MSteuerVariant& anfrage, o2_session::MUpdateSteuerVarAntwort&)
{
    const QString schluessel = text(anfrage.schluessel());
    CSessionDaten* session = gib_aktuelle_session();
    bool ok = false;
    QVariant wert;
    if (session != nullptr && !ist_geschuetzte_steuervar(schluessel)) {
        // The result is not tested here: a message without a value field hands an empty QVariant
        // to the session. updateSessionVar, by contrast, refuses such a message.
        nimm_wert(anfrage, wert);
        // Only a key that makeSession brought; names an unknown one on
        // standard output.
        ok = session->aendere_steuervar(schluessel, wert);
    }
    if (ok)
        qDebug() << "Steuervariable" << schluessel << "geupdated. Neuer Wert:" << wert;
    else
        qDebug() << "Steuervariable" << schluessel << " nicht geupdated.";
    return ok;
}

bool CDataPump::updateSessionVar(const o2_session::MUpdateSessionVarAnfrage& anfrage,
                                 o2_session::MUpdateSessionVarAntwort&)
{
    const o2_session::MSessionVariant& var = anfrage.sessvar();
    const QString schluessel = text(var.schluessel());
    CSessionDaten* session = gib_aktuelle_session();
    bool ok = false;
    if (session != nullptr) {
        QVariant wert;
        // The order matters: the value has to be readable before the session is asked to take it,
        // and ok becomes true only after both steps succeeded.
        if (!nimm_wert(var, wert)) {
            qDebug() << "Sessionvariable" << schluessel << "nicht deserialisierbar.";
        } else if (!o2_server_nimm_sessionwert(*session, schluessel, wert)) {
            // The server's own values (user, group, rights) and a module
            // the user may not use are never taken from a client.
            qDebug() << "Sessionvariable" << schluessel << "vom Client nicht änderbar.";
        } else {
            ok = true;
            qDebug() << "Sessionvariable" << schluessel << "geupdated. Neuer Wert:" << zeige(wert, var.valid());
        }
    }
    if (!ok) qDebug() << "Sessionvariable" << schluessel << " nicht geupdated.";
    return ok;
}

namespace {

// Overloads by message type, so that the template below can convert a server value without knowing
// which kind of variable it handles.
bool nach_nachricht(const QVariant& wert, o2_session::MSteuerVariant& m) { return variant_nach_steuervariant(wert, m); }
bool nach_nachricht(const QVariant& wert, o2_session::MSessionVariant& m) { return variant_nach_sessionvariant(wert, m); }

// The common steps of both checks; art is "Steuervariable" or
// "Sessionvariable".
template <class M>
bool pruefe_gleich(const char* art, const QMap<QString, QVariant>& werte, const M& gesendet, bool& ok,
                   M* server_antwort)
{
    ok = false;
    const QString schluessel = text(gesendet.schluessel());
    const auto it = werte.constFind(schluessel);
    // An unknown key ends the check without a log line and leaves server_antwort untouched, just
    // as an unreadable value does after its message.
    if (it == werte.constEnd()) return false;
    QVariant wert;
    if (!nimm_wert(gesendet, wert)) {
        qDebug() << art << schluessel << "nicht deserialisierbar.";
        return false;
    }
    if (it.value() == wert) {
        qDebug() << art << schluessel << "gleich.";
        ok = true;
        return true;
    }
    // Reached only on a difference: the key is copied from the request and the value comes from
    // the session. The session itself is not changed by a check.
    server_antwort->set_schluessel(gesendet.schluessel());
    const bool server_gueltig = it.value().isValid() && !it.value().isNull();
    nach_nachricht(it.value(), *server_antwort);
    qDebug() << art << schluessel << "nicht gleich. Server:" << zeige(it.value(), server_gueltig)
             << "Client:" << zeige(wert, gesendet.valid());
    return false;
}

}  // namespace

bool CDataPump::checkSteuerVar(const o2_session::MCheckSteuerVarAnfrage& anfrage,
                               o2_session::MCheckSteuerVarAntwort& antwort)
{
    qDebug() << "Checking Steuervariable" << text(anfrage.steuervar().schluessel());
    const CSessionDaten* session = gib_aktuelle_session();
    bool ok = false;
    // The && keeps the session's map from being touched when there is no session. With one,
    // mutable_steuervar() creates the field in the reply before the comparison, so it is there but
    // empty when the values are equal.
    const bool gleich = session != nullptr &&
                        pruefe_gleich("Steuervariable", session->fsteuervars, anfrage.steuervar(), ok,
                                      antwort.mutable_steuervar());
    antwort.set_ok(ok);
    return gleich;
}

bool CDataPump::checkSessionVar(const o2_session::MCheckSessionVarAnfrage& anfrage,
                                o2_session::MCheckSessionVarAntwort& antwort)
{
    const CSessionDaten* session = gib_aktuelle_session();
    bool ok = false;
    // Same course as checkSteuerVar, but against fsessionvars; ok is passed by reference and is
    // true exactly when the return value is.
    const bool gleich = session != nullptr &&
                        pruefe_gleich("Sessionvariable", session->fsessionvars, anfrage.sessvar(), ok,
                                      antwort.mutable_sessvar());
    antwort.set_ok(ok);
    return gleich;
}
