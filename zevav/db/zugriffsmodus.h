// The choice of an electricity data operation between SQL on the database
// (inside the server, access mode 1) and a call to the server (in its
// client, mode 2). The client test comes first; a program that never set
// the mode (0) gets a failure, never a silent success.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <utility>

namespace CImport {

enum class EZugriffsweg { client, server, keiner };

// The path of the calling process, read from the session context on every
// call.
EZugriffsweg gib_zugriffsweg();

// "Zugriffsmodus nicht gesetzt": the result of a dispatched text operation
// in mode 0.
CQString gib_text_modus_nicht_gesetzt();
// The result of an operation of the server's client called elsewhere: in
// mode 0 the text above, inside the server "Nur im Client des Servers
// möglich".
CQString gib_text_nur_im_client();

// Full dispatch of an operation with an error-text result.
template <class FClient, class FServer>
CQString verteile_text(FClient&& client, FServer&& server)
{
    switch (gib_zugriffsweg()) {
    case EZugriffsweg::client: return std::forward<FClient>(client)();
    case EZugriffsweg::server: return std::forward<FServer>(server)();
    case EZugriffsweg::keiner: break;
    }
    return gib_text_modus_nicht_gesetzt();
}

// Full dispatch of an operation with a database-id result: -1 in mode 0.
template <class FClient, class FServer>
int verteile_id(FClient&& client, FServer&& server)
{
    switch (gib_zugriffsweg()) {
    case EZugriffsweg::client: return std::forward<FClient>(client)();
    case EZugriffsweg::server: return std::forward<FServer>(server)();
    case EZugriffsweg::keiner: break;
    }
    return -1;
}

// Client-only operation: outside the client the text of
// gib_text_nur_im_client, or sonst when the caller names its own.
template <class FClient>
CQString nur_im_client(FClient&& client, const CQString& sonst = CQString())
{
    if (gib_zugriffsweg() == EZugriffsweg::client)
        return std::forward<FClient>(client)();
    return sonst.isEmpty() ? gib_text_nur_im_client() : sonst;
}

// Server-only guard of a yes/no operation: false outside the server.
template <class FServer>
bool nur_im_server(FServer&& server)
{
    return gib_zugriffsweg() == EZugriffsweg::server && std::forward<FServer>(server)();
}

}  // namespace CImport
