// The data dock's trees reach the electricity module: a network or fault
// read for an activated row opens in its form, and the module finds the
// dock's trees. Registered by the program's composition root.
#pragma once

class CStoerung;
class CGGDatensatzBasis;
class CUX_Zevav;

// Sets the component tree's services (networks to the network form, faults
// to the fault entry form, the trees of the module's data dock). modul is
// the module they go to while it lives; null: the program's module.
void registriere_datenbaum_dienste(CUX_Zevav* modul = nullptr);

// After a record was written to the server: the dock's fault tree (faults)
// or network tree (networks) is read again and the open fault-list windows
// are rebuilt. Nothing without a dock.
void melde_stoerung_gesichert(const CStoerung& stoerung);
void melde_netz_gesichert(const CGGDatensatzBasis& netz);
