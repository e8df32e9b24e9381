// Evaluation types the electricity module offers, in menu order.
#pragma once

#include <QList>

// Built anew on each call from the customer version, the region and site
// switches and the scheme-I switch.
QList<int> gib_auswertungstypen();
