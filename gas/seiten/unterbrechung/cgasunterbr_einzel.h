// The modal dialog "Versorgungsunterbrechung modifizieren": one supply stage
// of a gas fault in its own list (column head and one row), a button that
// sets the stage's begin from the fault and the switch for moving the end
// with the begin. Usable on its own (a stage in, edits written into it);
// on closing a writable fault it refreshes the calling list's head page and
// table. Deletes itself when closed.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDialog>

class CGasStoerung;
class CGasUnterbrechContainerWidget;
class CGasUnterbrechungModusStd;
class CGasVersorgungsstufen;
class QCheckBox;
class QFrame;
class QGridLayout;
class QPushButton;

// "/Orvesta/Auto_VUEnde" is not "no".
bool gib_auto_vu_ende_einstellung();

class CGasUnterbr_Einzel : public QDialog {
    Q_OBJECT
public:
    // Name, modal flag and window flags are not used; the calling container
    // may be null (nothing to refresh).
    CGasUnterbr_Einzel(QWidget* parent, const CQString& name, bool modal, Qt::WindowFlags fl,
                       CGasVersorgungsstufen* astufe, CGasUnterbrechContainerWidget* acontainer, QWidget* aform);

    CGasVersorgungsstufen* gib_stufe() const { return fstufe; }
    CGasUnterbrechungModusStd* gib_modus() const { return fmodus; }
    CGasUnterbrechContainerWidget* gib_container() const { return fcontainer; }

    QGridLayout* gridLayout = nullptr;
    QFrame* frame = nullptr;
    QPushButton* beginnButton = nullptr;
    QCheckBox* endzeitBox = nullptr;
    QCheckBox* ohneEndzeitBox = nullptr;
    QCheckBox* mitZeitenBox = nullptr;
    QPushButton* buttonCancel = nullptr;

public slots:
    void SchliessenSlot();
    void EndzeitBoxSlot(int aval);
    void ohneEndzeitBoxSlot(int);
    void beginnButtonSlot();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void baue_formular();
    void aktualisiere_aufrufer();

    CGasVersorgungsstufen* fstufe = nullptr;
    CGasStoerung* fstoerung = nullptr;
    CGasUnterbrechContainerWidget* faufrufer = nullptr;
    QWidget* fform = nullptr;
    CGasUnterbrechContainerWidget* fcontainer = nullptr;
    CGasUnterbrechungModusStd* fmodus = nullptr;
    bool fgeschlossen = false;
};
