// The composition root of kora_server: the one place where the server plugs
// the services of the layers it shares with the desktop into their hooks.
// The start object runs it; the service test runs it the same way.
#pragma once

// Registers every service and setting of the server, before the
// configuration is read; a second call assigns the same again.
void registriere_kora_server_dienste();
