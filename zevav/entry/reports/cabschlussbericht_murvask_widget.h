// Summary of the extent of a fault's supply interruptions before the fault
// is marked as completed (customer version 2). Result 1: the entries are
// correct, the caller sets the completed flag; 0 otherwise. The dialog
// deletes itself when closed.
#pragma once

#include <QDialog>

class CStoerung;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The form "Abschlussbericht_murvask".
class CAbschlussberichtMurvaskForm {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QVBoxLayout* vboxLayout = nullptr;
    QGroupBox* gBkeineVU = nullptr;
    QLabel* fkeineVU = nullptr;
    QGroupBox* gBmitVU = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* netzentgelt = nullptr;
    QLabel* fnetzentgelt = nullptr;
    QLabel* trafoanzahl = nullptr;
    QLabel* fanzahlONS = nullptr;
    QLabel* fanzahlLVT = nullptr;
    QLabel* fanzahlWV = nullptr;
    QLabel* VUdauer = nullptr;
    QLabel* fdauerONS = nullptr;
    QLabel* fdauerLVT = nullptr;
    QLabel* fdauerWV = nullptr;
    QPushButton* fpBOK = nullptr;
    QPushButton* fpBFALSCH = nullptr;
};

class CAbschlussbericht_murvask_widget : public QDialog, public CAbschlussberichtMurvaskForm {
    Q_OBJECT
public:
    explicit CAbschlussbericht_murvask_widget(QWidget* eltern = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Remembers the fault (not owned) and fills the form; once, before the
    // dialog runs.
    void zeige_vu_umfang(CStoerung& stoerung);

    // The test limits "/Orvesta/Pruefgrenze/int_1" (losses in euro), "int_2"
    // (durations in hours) and "int_3" (counts).
    static unsigned gib_pruefgrenze_1();
    static unsigned gib_pruefgrenze_2();
    static unsigned gib_pruefgrenze_3();

public slots:
    void ok_slot();
    void falsch_slot();

private:
    CStoerung* fstoerung = nullptr;
};
