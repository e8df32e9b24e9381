// Customer item of customer version 2 for low-voltage faults: place,
// district, street and place abbreviation of a fault location, picked from
// or typed into boxes filled through CMurvask_fe_ns; every change is written
// into the record at once.
#pragma once

#include "zevav/entry/fehlerort_items.h"

#include "foundation/widgets/cwidget.h"

class CComboBox;
class CMurvask_fe_ns;
class QFrame;
class QLabel;
class QLineEdit;

class CFehlerorteItem_ns_murvask : public CWidget, public CFehlerortKundenitem {
    Q_OBJECT
public:
    explicit CFehlerorteItem_ns_murvask(QWidget* eltern);
    ~CFehlerorteItem_ns_murvask() override;

    // The lookup (not owned); before setze_fehlerort. Null: no lists.
    void setze_fe_ns(CMurvask_fe_ns* afe_ns) { ffe_ns = afe_ns; }
    CMurvask_fe_ns* gib_fe_ns() const { return ffe_ns; }

    QWidget* gib_widget() override { return this; }
    // Shows the record; writes nothing into it.
    void setze_fehlerort(CVDNFehlerort* afehlerort) override;
    void setze_nummer(int anr) override;
    // False (or a write-protected fault): the boxes are off and the slots
    // write nothing.
    void setze_bearbeitbar(bool abearbeitbar) override { setze_aktiv(abearbeitbar); }
    virtual void setze_aktiv(bool aaktiv);

    // Refill one box; true when the record's value is among the entries.
    virtual bool fuelle_orte();
    virtual bool fuelle_teilorte();
    virtual bool fuelle_strassen();

    int gib_nummer() const { return fnummer; }

    // The form, by object name.
    QLabel* fnrLabel = nullptr;
    QFrame* line1 = nullptr;
    QLabel* Lort = nullptr;
    CComboBox* cortBox = nullptr;
    QLabel* Lteilort = nullptr;
    CComboBox* cteilortBox = nullptr;
    QLabel* Lortskuerzel = nullptr;
    QLineEdit* fortskuerzel = nullptr;
    QLabel* Lstrasse1 = nullptr;
    CComboBox* cstrasseBox = nullptr;

signals:
    void entferne_item_signal(CFehlerorteItem_ns_murvask* aitem);
    void wert_geandert_signal();

public slots:
    virtual void cortSlot(int aindex);
    virtual void cortTextSlot(const QString& atext);
    virtual void cteilortSlot(int aindex);
    virtual void cteilortTextSlot(const QString& atext);
    virtual void cstrasseSlot(int aindex);
    virtual void cstrasseTextSlot(const QString& atext);
    virtual void ckuerzelTextSlot(const QString& atext);

private:
    bool darf_schreiben() const;
    CQString netz() const;
    static bool fuelle(CComboBox* abox, const QStringList& aeintraege, const CQString& awert);

    CMurvask_fe_ns* ffe_ns = nullptr;
    CVDNFehlerort* ffehlerort = nullptr;
    int fnummer = 0;
    bool fladen = true;
    bool faktiv = true;
};
