// The new-network dialog: editor, report year, operator, voltage group and
// network number of a new network (mode 0, also for a copy), or the region
// and site of an existing network (mode 1). It proposes the next free number
// and hands the result back as a key and a site; the caller creates the
// network.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cschluessel.h"

#include "foundation/steuer/cqstring.h"

#include <QDialog>

#include <memory>

class CComboBox;
class CLineEdit;
class CPopupAuswahl;
class CRegion;
class CStandort;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

class CNeuesNetz : public QDialog {
    Q_OBJECT
public:
    CNeuesNetz(QWidget* eltern, int modus);
    ~CNeuesNetz() override;

    void setze_schluessel(CSchluessel schluessel);
    void setze_kopiervorlage(const std::shared_ptr<CGGDatensatzBasis>& netz);
    // Writes the result into the key and remembers year, operator and number.
    void gib_schluessel(CSchluessel& schluessel);
    // The number with the keys of the chosen region and site in front; a
    // number already composed stays as it is.
    CQString bilde_netznummer(const CQString& nummer) const;
    CStandort* gib_standort() const { return fstandort; }

    // The form's widgets.
    QLabel* lAnwender = nullptr;
    CComboBox* eAnwender = nullptr;
    QLabel* lNNjahr = nullptr;
    QSpinBox* vNNjahr = nullptr;
    QLabel* lNNevu = nullptr;
    QLabel* cNNevu = nullptr;
    QToolButton* bNNAuswahlNB = nullptr;
    QLabel* lRegion = nullptr;
    CComboBox* eRegion = nullptr;
    QLabel* lStandort = nullptr;
    CComboBox* eStandort = nullptr;
    QLabel* lNNspg = nullptr;
    CPopupAuswahl* cNetzauswahl1 = nullptr;
    QLabel* lNNnetzid = nullptr;
    CLineEdit* vNNnetzid = nullptr;
    QLabel* LneuerNetzname = nullptr;
    QLabel* textzuletzt = nullptr;
    QLabel* fzuletztVerwendetText = nullptr;
    QPushButton* bNNOk = nullptr;
    QPushButton* bNNCancel = nullptr;

public slots:
    virtual int check();
    virtual void jahrgewaehlt_slot(const QString& as);
    virtual void spannung_geandert_slot(CPopupAuswahl* aauswahl);
    virtual void make_netznummer();
    virtual void bearbeiter_slot();
    virtual void region_slot();
    virtual void standort_slot();
    virtual void auswahlNB_slot();
    void vwtg_netznummer_slot();

private:
    void baue_form();
    void richte_modus0_ein();
    void richte_modus1_ein();
    // Region box, region, site box and site for the operator, nothing
    // preselected.
    void waehle_betreiberstandorte();
    void fuelle_standorte(const CRegion* region, const CQString& aktuell);
    CSchluessel bilde_schluessel() const;
    bool ist_kopie_erlaubt() const;
    bool frage_schema_a();

    int fmodus = 0;
    std::shared_ptr<CGGDatensatzBasis> fnetz;
    bool fkopieren = false;
    CQString fevunummer;
    CQString fevuname;
    CStandort* fstandort = nullptr;
    CRegion* fregion = nullptr;
};

// The voltage level (10 to 13) of a group in a year; year 0 is no year.
int gib_spannungsebene_im_jahr(int gruppe, unsigned jahr);
