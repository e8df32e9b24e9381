// The dialog "Neues Abwassernetz": editor, report year, operator and network
// number of a sewage network about to be created, new or as a copy. It
// proposes the next free number, checks the entry and hands the key back;
// the sewage module creates the network.
#pragma once

#include <QDialog>
#include <QStringList>

class CAWNetz;
class CAWSchluessel;
class CComboBox;
class CLineEdit;
class QLabel;
class QPushButton;
class QSpinBox;

class CNeuesAWNetz : public QDialog {
    Q_OBJECT
public:
    explicit CNeuesAWNetz(QWidget* eltern);
    ~CNeuesAWNetz() override;

    void initialisiere_neues_netz();
    // The source network plays no further part.
    void initialisiere_netzkopie(CAWNetz* quelle);
    // Year, operator number (unchanged without a current operator) and
    // network number; stores the year as capture year.
    void gib_schluessel(CAWSchluessel& schluessel);
    void aktualisiere_netznummer_vorschlag();

    const QStringList& gib_evunummern() const { return fevunummern; }

    // The form, by object name.
    QLabel* lAnwender = nullptr;
    CComboBox* eAnwender = nullptr;
    QLabel* lNNjahr = nullptr;
    QSpinBox* vNNjahr = nullptr;
    QLabel* lNNevu = nullptr;
    CComboBox* cNNevu = nullptr;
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
    // The key of the chosen year and operator (empty network number).
    CAWSchluessel bilde_schluessel() const;

    QStringList fevunummern;
};
