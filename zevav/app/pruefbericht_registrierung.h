// The check reports of the module (all faults, all networks, fault
// locations without a network population): fills the command hook with the
// check dialog of the evaluations (unless a hook is set).
#pragma once

void registriere_pruefberichte();
