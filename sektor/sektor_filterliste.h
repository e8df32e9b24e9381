// What the sectors' filter settings share: the stored bounds of the fault
// filter's time range, the bounds of its time condition, and the network
// filter's list text "id;id;...".
#pragma once

#include "foundation/widgets/czeitvdn.h"

#include <QString>

#include <set>
#include <string>

class QDate;

// A stored bound; empty, of no supported form or with fields out of range
// gives an invalid time.
CZeitVDN lies_sektor_filterzeit(const std::string& text);

// The bounds of a fault-list time condition.
struct SSektorStoerungsfilterZeitraum {
    CZeitVDN von;
    CZeitVDN bis;
    // Window with future faults: only the lower bound counts, exclusive.
    bool ohne_ende = false;
};

// The condition at heute for mode art (1 range von..bis, 2 window of
// monate months up to today); false for another mode or a range bound
// that cannot be read.
bool gib_sektor_stoerungsfilter_zeitraum(unsigned int art, const CZeitVDN& von, const CZeitVDN& bis,
                                         unsigned int monate, bool zukuenftige, const QDate& heute,
                                         SSektorStoerungsfilterZeitraum& zeitraum);

// The list text as a set of ids: split at ";", the piece behind the last
// ";" ignored, blanks around a piece dropped, empty pieces and pieces that
// are no decimal number skipped.
std::set<int> lies_sektor_netzfilter_ids(const QString& text);
// The list with "id;" appended unless it holds that id already (as a whole
// word followed by ";").
QString sektor_netzfilter_mit(const QString& liste, const QString& id);
// The list without the entry of id and its ";".
QString sektor_netzfilter_ohne(const QString& liste, const QString& id);
// The list with every ";;" run made one ";".
QString sektor_netzfilter_normalisiert(const QString& liste);
