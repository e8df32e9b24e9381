// Event of the automatic evaluation run, posted to the main widget: the
// step to run (> 0). The main window uses the type 10007 for other events
// too and tells them apart by their class.
#pragma once

#include <QEvent>

class CBasisAuswertEvent : public QEvent {
public:
    static constexpr int TYP = 10007;
    explicit CBasisAuswertEvent(int schritt) : QEvent(static_cast<QEvent::Type>(TYP)), fschritt(schritt) {}
    int gib_schritt() const { return fschritt; }

    int fschritt;
};
