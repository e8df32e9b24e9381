// Small helpers shared by the translation units of the electricity settings.
#pragma once

#include <QString>

#include <algorithm>
#include <initializer_list>

namespace einstellungen_intern {

inline bool ist_eine_von(unsigned wert, std::initializer_list<unsigned> liste)
{
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

// A widget of the form with its object name.
template <class T, class E>
T* neues_element(E* eltern, const char* name)
{
    auto* w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace einstellungen_intern
