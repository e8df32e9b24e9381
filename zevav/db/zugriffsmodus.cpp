#include "zevav/db/zugriffsmodus.h"

#include "foundation/core/sessionvars.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>

namespace CImport {

EZugriffsweg gib_zugriffsweg()
{
    const CSessionVars& sv = CSessionVars::gib_instanz();
    if (ist_client_modus(sv))
        return EZugriffsweg::client;
    if (ist_server_modus(sv))
        return EZugriffsweg::server;
    return EZugriffsweg::keiner;
}

CQString gib_text_modus_nicht_gesetzt()
{
    return CQString(QCoreApplication::translate("CImport", "Zugriffsmodus nicht gesetzt"));
}

CQString gib_text_nur_im_client()
{
    if (gib_zugriffsweg() == EZugriffsweg::keiner)
        return gib_text_modus_nicht_gesetzt();
    return CQString(QCoreApplication::translate("CImport", "Nur im Client des Servers möglich"));
}

}  // namespace CImport
