// The RUSKEL place selection of the fault filter: one municipality,
// district or street from the customer's place tables (list set 0 of
// CRUSKEL_fe; the full district list from set 1). Cancel and closing the
// window give the empty text.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDialog>

class CComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpacerItem;

class Ui_RUSKEL_auswahl_ortsangabe {
public:
    void setupUi(QDialog* form);
    void retranslateUi(QDialog* form);

    QGridLayout* gridLayout = nullptr;
    QLabel* fgemeindeLabel = nullptr;
    CComboBox* cgemeindeBox = nullptr;
    QLabel* fortsteilLabel = nullptr;
    CComboBox* cortsteilBox = nullptr;
    QLabel* fstrasseLabel = nullptr;
    CComboBox* cstrasseBox = nullptr;
    QSpacerItem* vertikal = nullptr;
    QPushButton* AbbrechenButton = nullptr;
    QSpacerItem* horizontal = nullptr;
    QPushButton* UebernehmenButton = nullptr;
};

class CRUSKEL_auswahl_ortsangabe : public QDialog {
    Q_OBJECT
public:
    CRUSKEL_auswahl_ortsangabe(QWidget* eltern, const CQString& titel);
    ~CRUSKEL_auswahl_ortsangabe() override;

    // 1 municipality, 2 district, any other value street.
    void setze_modus(int modus);
    int gib_modus() const { return fmodus; }
    CQString gib_ergebnis() const { return fergebnis; }

    Ui_RUSKEL_auswahl_ortsangabe form;

public slots:
    virtual void AbbrechenSlot();
    virtual void UebernehmenSlot();
    virtual void GemeindeSlot(int index);
    virtual void OrtsteilSlot(int index);
    virtual void StrasseSlot(int index);

private:
    int fmodus = 0;
    CQString fergebnis;
};

// Registers the dialog as the fault filter's place selection.
void registriere_ruskel_ortsauswahl();
