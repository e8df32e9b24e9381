// The network layer behind the low-voltage reference network of the
// network-operator page (einstellungen_bezugsnetz.h).
#pragma once

// Assigns the entries of gib_bezugsnetz_dienste() except anzeigetext (its
// default, the key's year and number, stays): the network in the loaded
// networks, reading and creating it through the database layer, its values,
// the rights of the current user and the operator catalogue.
void registriere_bezugsnetz_dienste();
