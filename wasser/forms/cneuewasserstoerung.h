// The dialog "Neue Wasserstörung": editor, report year, operator, network
// and fault number of a water fault about to be recorded, new or as a copy.
// The lists depend on each other (years of the loaded networks, the
// operators of the year, their networks); the number is proposed from the
// database's last number of the year and checked against the database on
// OK. In new mode the dialog builds the record; its opener stores it.
#pragma once

#include "foundation/widgets/cdialog.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <vector>

class CComboBox;
class CLineEdit;
class CWasserNetz;
class CWasserSchluessel;
class CWasserStoerung;
class QLabel;
class QPushButton;

class CNeueWasserStoerung : public CDialog {
    Q_OBJECT
public:
    explicit CNeueWasserStoerung(QWidget* eltern);
    // Never deletes the fault it built: the caller took it.
    ~CNeueWasserStoerung() override;

    // New mode.
    void settings();
    // Copy mode for the source fault.
    void setze_stoerung(CWasserStoerung* astoerung);
    // Copy mode after acceptance: year (also stored as entry year),
    // operator, network number and pressure stage; the number entered.
    void results(CWasserSchluessel* schluessel, CQString& astoerungsnr);
    // New mode after acceptance: the new fault, owned by the caller.
    CWasserStoerung* gib_stoerung() const { return fstoerung; }

    void setze_vorschlag();
    CQString gib_evunr() const;
    CQString gib_netznr() const;
    void blockiere_signale(bool ablockSignals);

    int gib_modus() const { return fmodus; }
    const QStringList& gib_evunummern() const { return fevunummern; }
    const std::vector<CWasserNetz*>& gib_netze() const { return fnetze; }

    // The form, by object name.
    QLabel* lAnwender = nullptr;
    CComboBox* eAnwender = nullptr;
    QLabel* fberichtsjahrLabel = nullptr;
    CComboBox* fjahrCombo = nullptr;
    QLabel* fnetzbetreiberLabel = nullptr;
    CComboBox* fnbCombo = nullptr;
    QLabel* lNNevu = nullptr;
    CComboBox* fnetzCombo = nullptr;
    QLabel* lNNnetzid = nullptr;
    CLineEdit* fstoerungsnr = nullptr;
    QLabel* textzuletzt = nullptr;
    QLabel* fzuletztVerwendetText = nullptr;
    QPushButton* bNNOk = nullptr;
    QPushButton* bNNCancel = nullptr;

public slots:
    int check();
    void jahrgewaehlt_slot(const QString& jahr, const QString& aevunrvorgabe = QString());
    void netzbetreiber_slot(int aidx);
    void netz_slot(int aidx);
    void bearbeiter_slot();

private:
    void baue_formular();
    int gib_jahr() const;
    // The entry year to preselect among the listed years.
    int gib_vorjahr() const;

    bool fsignale_blockiert = false;
    CWasserStoerung* fstoerung = nullptr;
    QStringList fevunummern;
    std::vector<CWasserNetz*> fnetze;
    int fmodus = 0;
};
