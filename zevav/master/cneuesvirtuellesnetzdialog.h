// The new virtual-network dialog: report year, operator and base network
// from the loaded real networks, a proposed number and a name; Ok creates
// the virtual network in memory below the base network.
#pragma once

#include "zevav/model/cggdatensatz.h"

#include "foundation/steuer/cqstring.h"

#include <QDialog>

#include <memory>
#include <vector>

class CComboBox;
class CLineEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class CNeuesVirtuellesNetzDialog : public QDialog {
    Q_OBJECT
public:
    explicit CNeuesVirtuellesNetzDialog(QWidget* eltern);
    ~CNeuesVirtuellesNetzDialog() override;

    std::shared_ptr<CGGDatensatzBasis> gib_virtuelles_netz() const { return fnetz; }

    // The form's widgets.
    QLabel* fberichtsjahrLabel = nullptr;
    CComboBox* fjahrCombo = nullptr;
    QLabel* fnetzbetreiberLabel = nullptr;
    CComboBox* fnbCombo = nullptr;
    QLabel* fnetzLabel = nullptr;
    CComboBox* fnetzCombo = nullptr;
    QLabel* lNNnetzid = nullptr;
    CLineEdit* vNNnetzid = nullptr;
    QLabel* textzuletzt = nullptr;
    QLabel* fzuletztVerwendetText = nullptr;
    QLabel* fnetznamelabel = nullptr;
    QLineEdit* fnetzname = nullptr;
    QPushButton* pushButtonOk = nullptr;
    QPushButton* pushButton2 = nullptr;

public slots:
    virtual void ok_clicked_slot();
    virtual void jahrgewaehlt_slot(const QString& as);
    virtual void netzbetreiber_slot(int aidx);
    virtual void make_netznummer();

private:
    void baue_form();
    void richte_ein();
    // The selected base network's key without number; false without one.
    bool gib_basisschluessel(CSchluessel& schluessel) const;

    std::shared_ptr<CGGDatensatzBasis> fnetz;
    std::vector<CQString> fnetzbetreiber;
    std::vector<std::shared_ptr<CGGDatensatz>> fbasisnetze;
};
