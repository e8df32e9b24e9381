// Services that the electricity data model offers its own lower parts: the
// announcement catalogue of a fault (the firm table), the send-status label
// of a fault and the equipment statistics of the fault list. Called by the
// desktop's and the server's composition roots.
#pragma once

void registriere_zevav_modell();
