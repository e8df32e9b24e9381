// One row of the switching and protection times: shows one protection stage
// of the fault and writes every change straight into it.
#pragma once

#include "foundation/widgets/cwidget.h"

#include <vector>

class CComboBox;
class CDatumLineEdit2;
class CSchutz;
class CStoerung;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;

class ui_SchutzItem {
public:
    void setupUi(QWidget* item);
    void retranslateUi(QWidget* item);

    QGridLayout* gridLayout = nullptr;
    QPushButton* fdeleteButton = nullptr;
    QFrame* line4 = nullptr;
    QLabel* fnrLabel = nullptr;
    CDatumLineEdit2* fbeginDatumEdit2 = nullptr;
    CDatumLineEdit2* fendeDatumEdit2 = nullptr;
    CComboBox* cUABox = nullptr;
    CComboBox* cFeldBox = nullptr;
    CComboBox* fartcomboBox = nullptr;
    QCheckBox* cBLSaus = nullptr;
    QCheckBox* cBAWEmE = nullptr;
    QCheckBox* cBAWEoE = nullptr;
    QCheckBox* cBL1 = nullptr;
    QCheckBox* cBL2 = nullptr;
    QCheckBox* cBL3 = nullptr;
    QCheckBox* cB0 = nullptr;
    QCheckBox* cBHandaus = nullptr;
};

class CSchutzItem : public CWidget {
    Q_OBJECT
public:
    // Column of the flags 858 to 865, by box.
    static constexpr unsigned SPALTE_LS_AUS = 858;
    static constexpr unsigned SPALTE_AWE_OHNE = 859;
    static constexpr unsigned SPALTE_AWE_MIT = 860;
    static constexpr unsigned SPALTE_L1 = 861;
    static constexpr unsigned SPALTE_L2 = 862;
    static constexpr unsigned SPALTE_L3 = 863;
    static constexpr unsigned SPALTE_ERDE = 864;
    static constexpr unsigned SPALTE_HAND_AUS = 865;

    CSchutzItem(QWidget* eltern, const CQString& name);
    ~CSchutzItem() override;

    // Binds the row to the record (not owned) and shows it; writes nothing.
    void setze_schutz(CSchutz* aschutz);
    void setze_nummer(int anummer);
    // Inputs and remove button follow the flag; a row that is not editable
    // writes nothing.
    void setze_bearbeitbar(bool abearbeitbar);
    void setze_stoerung(CStoerung* astoerung);

    CSchutz* gib_schutz() const { return fschutz; }
    int gib_nummer() const { return fnummer; }
    bool ist_bearbeitbar() const { return fbearbeitbar; }

    ui_SchutzItem form;

signals:
    void entferne_item_signal(CSchutzItem* aitem);

public slots:
    void entferne_item();
    void Schutzart_slot();
    void begin_geaendert_slot(bool avalid);
    void ende_geaendert_slot(bool avalid);
    void UA_slot(int aindex);
    void Feld_slot(int aindex);
    void LSaus_slot(bool awert);
    void AWEmE_slot(bool awert);
    void AWEoE_slot(bool awert);
    void L1_slot(bool awert);
    void L2_slot(bool awert);
    void L3_slot(bool awert);
    void L0_slot(bool awert);
    void Handaus_slot(bool awert);

private:
    // A record is bound, the row is editable and not being filled.
    bool darf_schreiben() const;
    void setze_flag(unsigned spalte, bool wert);
    void fuelle();

    CSchutz* fschutz = nullptr;
    CStoerung* fstoerung = nullptr;
    int fnummer = 0;
    bool fbearbeitbar = true;
    bool fladend = false;
};
