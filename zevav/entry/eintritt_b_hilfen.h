// Pieces of occurrence page B: a catalogue view that leaves out keys of
// given prefixes.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <memory>

class CInfoBasisInterface;

// The catalogue without the entries whose key begins with one of the
// prefixes (the catalogue is not owned and may be null).
std::unique_ptr<CInfoBasisInterface> erzeuge_katalog_ohne(const CInfoBasisInterface* katalog,
                                                          const QStringList& praefixe);
