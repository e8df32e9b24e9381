/*
 * Holds one process-wide function that passes changed variables on to a server, and reports on the
 * console when none is set.
 */
#include "foundation/steuer/steuervarsender.h"

#include "foundation/core/sessionvars.h"

#include <QString>

namespace {

FSteuervarSender& sender()
{
    // Starts as an empty std::function, which tests as false; calling it in that state would
    // throw, hence the check in sende_steuervariable.
    static FSteuervarSender* registriert = new FSteuervarSender;
    return *registriert;
}

}  // namespace

void setze_steuervar_sender(FSteuervarSender neuer_sender)
{
    sender() = std::move(neuer_sender);
}

bool ist_steuervar_sender_gesetzt()
{
    return static_cast<bool>(sender());
}

bool sende_steuervariable(const std::string& schluessel, const CVariableBasis& variable)
{
    const FSteuervarSender& registriert = sender();
    if (!registriert) {
        CSessionVars::melde_konsole(
            QString::fromUtf8("sende_steuervariable(): kein Server angebunden, key: ") +
            QString::fromStdString(schluessel));
        return false;
    }
    return registriert(schluessel, variable);
}
