// Input of the force-majeure code and text that the fault-list evaluations
// set on the selected faults. Austrian customer versions ask for the text
// only. Code and text are read after exec, however the dialog was closed.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"

class CPopupAuswahl;
class QLabel;
class QLineEdit;
class QPushButton;

class CEingabe_HG : public CDialog {
    Q_OBJECT
public:
    // The title text is not used.
    CEingabe_HG(QWidget* eltern, const CQString& titel);
    ~CEingabe_HG() override;

    CQString gib_kennziffer() const { return fkennziffer; }
    CQString gib_text() const { return ftext; }

    QLabel* Linfo = nullptr;
    QLabel* fHGtextLabel = nullptr;
    CPopupAuswahl* fHGAuswahl = nullptr;
    QLineEdit* HGlineEdit = nullptr;
    QPushButton* bNNOk = nullptr;

public slots:
    void OkSlot();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);

private:
    CQString fkennziffer;
    CQString ftext;
};
