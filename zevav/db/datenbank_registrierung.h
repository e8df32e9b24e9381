// Services that the electricity database layer offers its own hooks: the
// derived fault state of the fault-list load, the voltage-dip switch of the
// Excel import and the creation of imported structure records. Called by
// the desktop's and the server's composition roots.
#pragma once

void registriere_zevav_datenbank();
