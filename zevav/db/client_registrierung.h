// Plugs the server client into the hooks that the lower layers declared for
// it (XML import, network and fault records, fault list, network writes,
// supply-interruption reads, the database session, the login interface, the
// rights questions and the variable senders). Idempotent; called once client
// mode is set.
#pragma once

void registriere_zevav_client();
