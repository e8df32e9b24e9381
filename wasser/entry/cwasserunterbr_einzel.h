// The modal dialog "Versorgungsunterbrechung modifizieren": one stage of a
// water fault as a row under its header. On closing a writable fault it
// refreshes the calling page's summary block and table. Deletes itself
// when closed.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDialog>

class CWasserStoerung;
class CWasserUnterbrechContainerWidget;
class CWasserUnterbrechungModusStd;
class CWasserVersorgungsstufen;
class QCheckBox;
class QFrame;
class QGridLayout;
class QPushButton;

class CWasserUnterbr_Einzel : public QDialog {
    Q_OBJECT
public:
    // Name, modal flag and window flags have no effect; the calling
    // container may be null (nothing to refresh).
    CWasserUnterbr_Einzel(QWidget* parent, const CQString& name, bool modal, Qt::WindowFlags fl,
                          CWasserVersorgungsstufen* astufe, CWasserUnterbrechContainerWidget* acontainer,
                          QWidget* aform);

    CWasserVersorgungsstufen* gib_stufe() const { return fstufe; }
    CWasserUnterbrechungModusStd* gib_modus() const { return fmodus; }
    CWasserUnterbrechContainerWidget* gib_container() const { return fcontainer; }

    QGridLayout* gridLayout = nullptr;
    QFrame* frame = nullptr;
    QPushButton* beginnButton = nullptr;
    QCheckBox* endzeitBox = nullptr;
    QCheckBox* ohneEndzeitBox = nullptr;
    QCheckBox* mitZeitenBox = nullptr;
    QPushButton* buttonCancel = nullptr;

public slots:
    void SchliessenSlot();

private:
    void baue_formular();

    CWasserVersorgungsstufen* fstufe = nullptr;
    CWasserStoerung* fstoerung = nullptr;
    CWasserUnterbrechContainerWidget* faufrufer = nullptr;
    QWidget* fform = nullptr;
    CWasserUnterbrechContainerWidget* fcontainer = nullptr;
    CWasserUnterbrechungModusStd* fmodus = nullptr;
};
