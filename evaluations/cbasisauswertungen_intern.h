// Index check shared by the source files of the evaluation object.
#pragma once

#include <QVector>

namespace basisauswertung {

// True when i indexes both the first anzahl entries and the list itself.
template <typename T>
bool im_bereich(const QVector<T>& v, int i, int anzahl)
{
    return i >= 0 && i < anzahl && i < v.size();
}

}  // namespace basisauswertung
