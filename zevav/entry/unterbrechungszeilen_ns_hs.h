// Registration of the low- and high-voltage supply-interruption rows.
#pragma once

void registriere_unterbrechungszeilen_ns_hs();
