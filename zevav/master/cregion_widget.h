// The name page of the region and site entry forms: a bold "Name" label and
// one line edit whose text goes straight into the record.
#pragma once

#include "foundation/widgets/cwidget.h"

class CLineEdit;
class CRegion;
class CStandort;
class QGridLayout;
class QLabel;

class CNamensseite : public CWidget {
    Q_OBJECT
public:
    CNamensseite(QWidget* eltern, const CQString& name, const char* kontext);
    ~CNamensseite() override;

    void blockiere_signale(bool ablockSignals);

    QGridLayout* gridLayout = nullptr;
    CLineEdit* fNameE = nullptr;
    QLabel* LName = nullptr;

public slots:
    virtual void name_slot();

protected:
    // The record's name column, and the record shown (null: none).
    virtual void schreibe_name(const CQString& name) = 0;
    void zeige_name(const CQString& name);

    bool fsignale_blockiert = false;
};

class CRegion_widget : public CNamensseite {
    Q_OBJECT
public:
    CRegion_widget(QWidget* eltern, const CQString& name);
    void setze_region(CRegion* region);

protected:
    void schreibe_name(const CQString& name) override;

private:
    CRegion* fregion = nullptr;
};

class CStandort_widget : public CNamensseite {
    Q_OBJECT
public:
    CStandort_widget(QWidget* eltern, const CQString& name);
    void setze_standort(CStandort* standort);

protected:
    void schreibe_name(const CQString& name) override;

private:
    CStandort* fstandort = nullptr;
};
