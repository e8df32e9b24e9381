// The dialog "Neues Wassernetz": editor, report year, operator, pressure
// stage and network number of a water network about to be created, new or
// as a copy. It proposes the next free number, checks the entry and hands
// the key back; the module creates the network.
#pragma once

#include "wasser/model/cwasserschluessel.h"

#include <QDialog>
#include <QStringList>

class CComboBox;
class CLineEdit;
class CPopupAuswahl;
class CWasserNetz;
class QLabel;
class QPushButton;
class QSpinBox;

class CNeuesWasserNetz : public QDialog {
    Q_OBJECT
public:
    explicit CNeuesWasserNetz(QWidget* eltern);
    ~CNeuesWasserNetz() override;

    // New mode; only the pressure stage of the key is used.
    void settings(CWasserSchluessel schluessel);
    // Copy mode for anetz.
    void setze_netz(CWasserNetz* anetz);
    // Year (also stored as entry year), operator number, pressure stage and
    // network number into the caller's key.
    void results(CWasserSchluessel& schluessel);
    void sperre_signale(bool sperren);
    void aktualisiere_netznummer();

    const QStringList& gib_evunummern() const { return fevunummern; }
    bool ist_kopie() const { return fkopieren; }

    // The form, by object name.
    QLabel* lAnwender = nullptr;
    CComboBox* eAnwender = nullptr;
    QLabel* lNNjahr = nullptr;
    QSpinBox* vNNjahr = nullptr;
    QLabel* lNNevu = nullptr;
    CComboBox* cNNevu = nullptr;
    QLabel* lNNspg = nullptr;
    CPopupAuswahl* cDruckAuswahl = nullptr;
    QLabel* lNNnetzid = nullptr;
    CLineEdit* vNNnetzid = nullptr;
    QLabel* textzuletzt = nullptr;
    QLabel* fzuletztVerwendetText = nullptr;
    QPushButton* bNNOk = nullptr;
    QPushButton* bNNCancel = nullptr;

public slots:
    void jahrgewaehlt_slot(const QString& jahr);
    void netzbetreiber_slot(int aidx);
    void bearbeiter_slot();
    int check();

private:
    void baue_formular();
    // Year, operator and pressure stage chosen; empty network number.
    CWasserSchluessel bilde_schluessel() const;

    bool fsignale_gesperrt = false;
    CWasserNetz* fnetz = nullptr;
    QStringList fevunummern;
    bool fkopieren = false;
};
