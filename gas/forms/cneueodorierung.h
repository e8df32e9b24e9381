// The new odorisation record dialog: editor, report year and operator of a
// record about to be created, new or as a copy; it proposes the
// sub-network number, checks it and hands the key back.
#pragma once

#include "gas/forms/cgasneuanlagedialog.h"
#include "gas/model/cgasschluessel.h"

class CComboBox;
class CLineEdit;
class COdorierung;
class QLabel;
class QPushButton;
class QSpinBox;

class CNeueOdorierung : public CGasNeuanlageDialog {
    Q_OBJECT
public:
    CNeueOdorierung(QWidget* eltern, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CNeueOdorierung() override;

    bool ist_kopie() const { return fkopie; }

    QLabel* lAnwender = nullptr;
    CComboBox* eAnwender = nullptr;
    QLabel* lNNjahr = nullptr;
    QSpinBox* vNNjahr = nullptr;
    QLabel* lNNevu = nullptr;
    CComboBox* cNNevu = nullptr;
    QLabel* lNNnetzid = nullptr;
    CLineEdit* vNNnetzid = nullptr;
    QLabel* textzuletzt = nullptr;
    QLabel* fzuletztVerwendetText = nullptr;
    QPushButton* bNNOk = nullptr;
    QPushButton* bNNCancel = nullptr;

public slots:
    void setze_odorierung(COdorierung* aodorierung);
    void jahrgewaehlt_slot(const QString& as);
    void netzbetreiber_slot(int aidx);
    void bearbeiter_slot();
    void settings(CGasSchluessel m_key);
    void results(CGasSchluessel* m_key);
    int check();

private:
    void aktualisiere_vorschlag();
    CGasSchluessel bilde_schluessel() const;

    COdorierung* fquelle = nullptr;
    bool fkopie = false;
};
