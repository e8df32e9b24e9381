// Customer items that place a fault location by municipality and place:
// the low-voltage item of customer version 17 (municipality, place and
// postcode from the customer's municipality table, street, faulty section
// and SAP order number) and the item of customer version 44 (municipality
// from the master list of the report year, place and postcode from the
// customer's table). Every choice is written into the record at once.
#pragma once

#include "zevav/entry/grevtal_hilfen.h"

#include <QStringList>

#include <functional>

class CComboBox;
class CLineEdit;
class QFrame;
class QGridLayout;
class QLabel;

// The municipality master list of the regional lists, read again from the
// database: the municipality names of one report year in list order. Set by
// the regional lists; empty: no master list (no municipalities offered).
std::function<QStringList(int jahr)>& gib_gemeinden_des_jahres();

class CFehlerorteItem_ns_grevtal : public CGrevtalItem {
    Q_OBJECT
public:
    explicit CFehlerorteItem_ns_grevtal(QWidget* eltern);
    ~CFehlerorteItem_ns_grevtal() override;

    // Binds the record (not owned) and fills the boxes; writes nothing.
    void setze_fehlerort(CVDNFehlerort* afehlerort) override;

    // The form, by object name.
    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QFrame* line1 = nullptr;
    QLabel* Lgemeinde = nullptr;
    QLabel* LPLZ = nullptr;
    CComboBox* cgemeindeBox = nullptr;
    QLabel* Lort = nullptr;
    CComboBox* cortBox = nullptr;
    QLabel* Lstrasse = nullptr;
    CLineEdit* fstrasseEdit = nullptr;
    QLabel* LFort = nullptr;
    CLineEdit* ffoEdit = nullptr;
    QLabel* Lauftragsnummer = nullptr;
    CLineEdit* fauftragsnummerEdit = nullptr;

public slots:
    void cgemeindeSlot(int aindex);
    void cortSlot(int aindex);
    void foTextSlot();
    void strasseTextSlot();
    void auftragsnummerTextSlot();

protected:
    // Without the line edits and with a street box (customer version 44).
    CFehlerorteItem_ns_grevtal(QWidget* eltern, bool mit_texten);

    virtual bool lade_cgemeindeBox();
    bool lade_cortBox();
    void setze_eingaben(bool an) override;

    CQString fgemeindeschluessel;
    CQString fgemeinde;
    CQString fort;
    CQString fplz;
    CQString fstrasse;
    CQString ffotext;
    CQString fauftragsnummer;
    bool fmit_texten = true;

private:
    void baue_form();
    void languageChange();
};

class CFehlerorteItem_pravoly : public CFehlerorteItem_ns_grevtal {
    Q_OBJECT
public:
    explicit CFehlerorteItem_pravoly(QWidget* eltern);
    ~CFehlerorteItem_pravoly() override;

    CComboBox* cstrasseBox = nullptr;

public slots:
    // The street row has no source yet.
    void strasseTextSlot() {}

protected:
    bool lade_cgemeindeBox() override;

private:
    void languageChange();
};
