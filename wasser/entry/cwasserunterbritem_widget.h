// One row of a water fault's supply-interruption page: relevance, begin,
// end, duration and LV of one stage. Every edit goes into the stage at
// once; then the row re-reads, signals the change and the fault's checks
// run. A row of a read-only fault changes nothing.
#pragma once

#include "foundation/widgets/cwidget.h"

class CDatumLineEdit2;
class CLineEdit;
class CWasserUnterbrechungItemStd;
class CWasserVersorgungsstufen;
class CZeitLineEdit;
class QCheckBox;
class QIntValidator;
class QLabel;
class QPushButton;

class CWasserUnterbritem_widget : public CWidget {
    Q_OBJECT
public:
    explicit CWasserUnterbritem_widget(QWidget* eltern = nullptr, const CQString& name = CQString(),
                                       Qt::WindowFlags flags = Qt::WindowFlags());

    // A null stage throws std::bad_alloc. Makes the row's item (kept by the
    // list mode).
    virtual void setze_stufe(CWasserVersorgungsstufen* astufe, bool aneu, QWidget* astoeerf);
    // Re-reads; whether the row can be edited follows the fault's lock.
    virtual void setze_schreibgeschuetzt(bool bwrite);
    virtual void aktualisiere();
    virtual void setze_nummer(unsigned nummer);

    CWasserVersorgungsstufen* gib_stufe() const { return fstufe; }
    CWasserUnterbrechungItemStd* gib_item() const { return fitem; }
    bool ist_schreibgeschuetzt() const;

    QPushButton* fdeleteButton = nullptr;
    QLabel* fnrtextLabel = nullptr;
    QCheckBox* frelevantCheck = nullptr;
    CDatumLineEdit2* fbeginDatumEdit2 = nullptr;
    CDatumLineEdit2* fendeDatumEdit2 = nullptr;
    CZeitLineEdit* fvudauer_anz = nullptr;
    CLineEdit* funtrLVlineEdit = nullptr;

signals:
    void wert_geandert_signal();
    void entferne_item_signal(CWasserUnterbrechungItemStd* aitem);

public slots:
    void entferne_item_slot();
    void begin_geaendert_slot(bool avalid);
    void ende_geaendert_slot(bool avalid);
    void LV_geaendert_slot(bool avalid);
    void relevant_geaendert_slot(bool astate);

private:
    void baue_formular();
    void blockiere(bool an);
    void nach_aenderung();
    void pruefe_stoerung();

    CWasserVersorgungsstufen* fstufe = nullptr;
    CWasserUnterbrechungItemStd* fitem = nullptr;
    bool fneu = false;
    QWidget* fstoeerf = nullptr;
    QIntValidator* fganzzahl = nullptr;
};
