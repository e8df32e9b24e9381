// One row of the gas supply-interruption list: shows and edits one supply
// stage. Every change goes into the stage at once; most are followed by a
// re-read of the row, wert_geandert_signal and the fault's checks.
#pragma once

#include "gas/model/gas_plausi_dienste.h"

#include "foundation/widgets/cwidget.h"

class CComboBox;
class CDatumLineEdit2;
class CGasUnterbrechungItemStd;
class CGasVersorgungsstufen;
class CLineEdit;
class CZeitLineEdit;
class QCheckBox;
class QIntValidator;
class QLabel;
class QPushButton;

class CUnterbritem_widget : public CWidget {
    Q_OBJECT
public:
    explicit CUnterbritem_widget(QWidget* eltern = nullptr, const CQString& name = CQString(),
                                 Qt::WindowFlags flags = Qt::WindowFlags());

    // A null stage throws std::bad_alloc. Makes the row's list entry (kept
    // by the list mode).
    virtual void setze_unterbrechung(CGasVersorgungsstufen* aversorgungsstufe, bool aneu, QWidget* astoeerf);
    // Disables the edits the row's customer group does not use; the flag is
    // not evaluated.
    virtual void setze_schreibgeschuetzt(bool bwrite);
    virtual void lese_werte_neu();
    virtual void setze_nummer(unsigned nummer);
    virtual void ohne_wirkung() {}

    CGasVersorgungsstufen* gib_versorgungsstufe() const { return fstufe; }
    CGasUnterbrechungItemStd* gib_item() const { return fitem; }

    QPushButton* fdeleteButton = nullptr;
    QLabel* fnrtextLabel = nullptr;
    QCheckBox* frelevantCheck = nullptr;
    CDatumLineEdit2* fbeginDatumEdit2 = nullptr;
    CDatumLineEdit2* fendeDatumEdit2 = nullptr;
    CZeitLineEdit* fvudauer_anz = nullptr;
    CLineEdit* funtrLVlineEdit = nullptr;
    CLineEdit* funtrSrLVLineEdit = nullptr;
    CLineEdit* funtrSrNBLineEdit = nullptr;
    CComboBox* fKGcomboBox = nullptr;
    CLineEdit* fcodeEdit = nullptr;
    CLineEdit* fKommentarEdit = nullptr;
    QCheckBox* FremdverursachtcB = nullptr;

signals:
    void wert_geandert_signal();
    void entferne_item_signal(CGasUnterbrechungItemStd* aitem);

public slots:
    void entferne_item_slot();
    void begin_geaendert_slot(bool avalid);
    void ende_geaendert_slot(bool avalid);
    void LV_geaendert_slot(bool avalid);
    void vertrSrLV_geaendert_slot(bool avalid);
    void vertrSrNB_geaendert_slot(bool avalid);
    void kg_geaendert_slot();
    void relevant_geaendert_slot(bool astate);
    void fremdverursacht_geaendert_slot(bool astate);
    void code_geaendert_slot();
    void kommentar_geaendert_slot();

private:
    void baue_formular();
    void fuelle_kg_auswahl();
    void blockiere(bool an);
    // The number of an edit, unset when it is not valid or no number.
    static int zahl(CLineEdit* edit, bool avalid);
    void schreibe_zahl(int spalte, CLineEdit* edit, bool avalid);
    // Re-read, tell the list, run the checks.
    void nach_aenderung(bool mit_pruefung);

    CGasVersorgungsstufen* fstufe = nullptr;
    CGasUnterbrechungItemStd* fitem = nullptr;
    bool fladen = false;
    bool fneu = false;
    QWidget* fstoeerf = nullptr;
    QIntValidator* fganzzahl = nullptr;
};
