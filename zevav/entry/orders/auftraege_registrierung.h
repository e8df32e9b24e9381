// Registers the job-order page (customer version 24) with the fault entry
// form.
#pragma once

void registriere_zevav_auftraege();
