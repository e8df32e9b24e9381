// Pieces of occurrence page B: a catalogue view that leaves out keys of
// given prefixes, and the entries and dialog of the network-operator
// selection.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class CInfoBasisInterface;
class QWidget;

// The catalogue without the entries whose key begins with one of the
// prefixes (the catalogue is not owned and may be null).
std::unique_ptr<CInfoBasisInterface> erzeuge_katalog_ohne(const CInfoBasisInterface* katalog,
                                                          const QStringList& praefixe);

struct SNetzbetreiberAuswahl {
    // (number, name) in the order offered.
    std::vector<std::pair<QString, QString>> eintraege;
    QStringList vorauswahl;
};

// The entries offered for the stored HR value (numbers separated by ";"):
// a stored value the operator list does not know comes first, as number and
// name, and is preselected; then every operator but the fault's own one,
// those of the stored value preselected.
SNetzbetreiberAuswahl gib_netzbetreiber_auswahl(const QString& gespeichert, const QString& eigener,
                                                const std::map<CQString, CQString>& namen);

// Shows the selection modally ("Netzbetreiberauswahl"); the chosen numbers,
// empty when cancelled or nothing is chosen.
QStringList waehle_netzbetreiber(QWidget* eltern, const SNetzbetreiberAuswahl& auswahl);
