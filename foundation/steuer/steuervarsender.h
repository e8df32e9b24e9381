// Forwarding of changed control variables from the desktop client to its
// server session. The server client registers the sender at start-up;
// without one the client has no server to send to.
#pragma once

#include <functional>
#include <string>

class CVariableBasis;

// Sends the variable under the key; true when the server took it.
using FSteuervarSender = std::function<bool(const std::string& schluessel,
                                            const CVariableBasis& variable)>;

// Registers the sender (an empty function removes it).
void setze_steuervar_sender(FSteuervarSender sender);
// True while a service is registered.
bool ist_steuervar_sender_gesetzt();
// Calls the registered sender. Without one it prints
// "O2 sende_steuervariable(): kein Server angebunden, key: " + key and
// answers false.
bool sende_steuervariable(const std::string& schluessel, const CVariableBasis& variable);
