// The network selection and the force-majeure input of the fault list's
// move and force-majeure actions.
#pragma once

void registriere_stoeliste_dialoge();
