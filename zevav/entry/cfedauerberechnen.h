// Duration calculator of a fault location: the span from begin to end in
// h:mm and decimal hours; "Übernehmen" hands it, in hours, to the location.
#pragma once

#include "zevav/entry/dauer_berechnen_form.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"

#include <cstdint>

class CFe_base;
class CZeitVDN;
class QDateTime;

class CFEDauerBerechnen : public CDialog {
    Q_OBJECT
public:
    CFEDauerBerechnen(QWidget* eltern, const CQString& name);

    // Prefills begin and end from the location and its fault.
    void setze_fehlerort(CFe_base* fehlerort);

    // Seconds from begin to end; false when either is invalid or the end
    // lies before the begin.
    static bool berechne_dauer(const CZeitVDN& beginn, const CZeitVDN& ende, int32_t& sekunden);

    dauer_berechnen form;

public slots:
    void BerechneSlot();
    void UebernehmenSlot();

private:
    bool dauer_der_felder(int32_t& sekunden) const;
    void zeige_dauer(bool bestimmt, int32_t sekunden);

    CFe_base* ffehlerort = nullptr;
};
