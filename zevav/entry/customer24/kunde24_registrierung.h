// Registers the customer-24 additions of fault entry: the customer fault
// tab, the installation-place list, and the dialogs and catalogues that the
// job-order page calls.
#pragma once

void registriere_zevav_kunde24();
