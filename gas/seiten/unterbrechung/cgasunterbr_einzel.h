// The modal dialog "Versorgungsunterbrechung modifizieren": one supply stage
// of a gas fault in its own list (column head and one row), a button that
// sets the stage's begin from the fault and the switch for moving the end
// with the begin. Usable on its own (a stage in, edits written into it);
// on closing a writable fault it refreshes the calling list's head page and
// table. Deletes itself when closed.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "sektor/csektorunterbr_einzel.h"

class CGasStoerung;
class CGasUnterbrechContainerWidget;
class CGasUnterbrechungModusStd;
class CGasVersorgungsstufen;

class CGasUnterbr_Einzel
    : public TSektorUnterbr_Einzel<CGasStoerung, CGasVersorgungsstufen, CGasUnterbrechContainerWidget,
                                   CGasUnterbrechungModusStd> {
    Q_OBJECT
public:
    // Name, modal flag and window flags are not used; the calling container
    // may be null (nothing to refresh).
    CGasUnterbr_Einzel(QWidget* parent, const CQString& name, bool modal, Qt::WindowFlags fl,
                       CGasVersorgungsstufen* astufe, CGasUnterbrechContainerWidget* acontainer, QWidget* aform);

public slots:
    void EndzeitBoxSlot(int aval);
    void ohneEndzeitBoxSlot(int);
    void beginnButtonSlot();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void aktualisiere_aufrufer();

    bool fgeschlossen = false;
};
