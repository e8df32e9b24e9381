// The test client of kora_server: one call chosen by a command, its answer
// on standard output. Calls the test service, the session service's list of
// all sessions and four read calls of the fault service, each under the
// test session's id.
#pragma once

#include <optional>
#include <ostream>
#include <string>

struct STestClientAufruf {
    std::string ziel = "localhost:50061";
    std::string anwender = "nobody";
    std::string befehl;
    std::string id;
    // Sent as "session-id"; the server's "-testsession" value.
    std::string testsession;
};

// "nobody" becomes the login name from USER, then LOGNAME, else "somebody".
std::string gib_anwendername(const std::string& anwender);
// ":50061" becomes "localhost:50061".
std::string gib_vollstaendiges_ziel(const std::string& ziel);
// The calls travel unencrypted: only loopback addresses (and local sockets)
// are used.
bool ist_lokales_ziel(const std::string& ziel);
// The record id: its leading decimal digits (an optional sign first), when
// they make a 32-bit number.
std::optional<int32_t> lies_id(const std::string& text);

// One run: 77 when the target is empty or not local, else 0 (also after a
// failed call). Debug lines go to fehler.
int fuehre_testclient_aus(const STestClientAufruf& aufruf, std::ostream& aus, std::ostream& fehler);
