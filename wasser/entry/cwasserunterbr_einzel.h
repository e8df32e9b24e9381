// The modal dialog "Versorgungsunterbrechung modifizieren": one stage of a
// water fault as a row under its header. On closing a writable fault it
// refreshes the calling page's summary block and table. Deletes itself
// when closed.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "sektor/csektorunterbr_einzel.h"

class CWasserStoerung;
class CWasserUnterbrechContainerWidget;
class CWasserUnterbrechungModusStd;
class CWasserVersorgungsstufen;

class CWasserUnterbr_Einzel
    : public TSektorUnterbr_Einzel<CWasserStoerung, CWasserVersorgungsstufen, CWasserUnterbrechContainerWidget,
                                   CWasserUnterbrechungModusStd> {
    Q_OBJECT
public:
    // Name, modal flag and window flags have no effect; the calling
    // container may be null (nothing to refresh).
    CWasserUnterbr_Einzel(QWidget* parent, const CQString& name, bool modal, Qt::WindowFlags fl,
                          CWasserVersorgungsstufen* astufe, CWasserUnterbrechContainerWidget* acontainer,
                          QWidget* aform);

public slots:
    void SchliessenSlot() override;
};
