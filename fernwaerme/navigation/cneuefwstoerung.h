// The dialog "Neue FWStörung": editor, report year, operator, network and
// fault number of a district-heating fault about to be recorded, new or as
// a copy. The lists depend on each other (years of the loaded networks, the
// operators of the year, their networks); the number is proposed from the
// database's last number of the year and checked against the database too.
// In new mode the dialog builds the record on OK; its opener stores it.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDialog>
#include <QStringList>

#include <set>
#include <vector>

class CComboBox;
class CFWNetz;
class CFWSchluessel;
class CFWStoerung;
class CLineEdit;
class QLabel;
class QPushButton;

class CNeueFWStoerung : public QDialog {
    Q_OBJECT
public:
    // Only the parent is used.
    explicit CNeueFWStoerung(QWidget* eltern, const char* name = nullptr, bool modal = false,
                             Qt::WindowFlags flags = {});
    // Never deletes the fault it built: the caller took it.
    ~CNeueFWStoerung() override;

    // New-fault mode; the key is not used.
    void settings(CFWSchluessel m_key);
    // Copy mode for astoerung (amodus 1); the key is not used.
    void setze_stoerung(CFWStoerung* astoerung, int amodus, CFWSchluessel akey);
    // Copy mode after acceptance: year (also stored as entry year), operator
    // and network number into the key; the fault number as entered.
    void results(CFWSchluessel* schluessel, CQString& astoerungsnr);
    // New mode after acceptance: the new fault, owned by the caller.
    CFWStoerung* gib_stoerung() const { return fmodus == 0 ? fstoerung : nullptr; }

    // The operator and network numbers of the current entries; empty when
    // none is identified.
    CQString gib_netzbetreiber() const;
    CQString gib_netznummer() const;
    void aktualisiere_stoerungsnummer();

    int gib_modus() const { return fmodus; }
    const QStringList& gib_netzbetreiber_liste() const { return fnetzbetreiber; }
    const std::vector<CFWNetz*>& gib_netze() const { return fnetze; }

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

    QStringList fnetzbetreiber;
    std::vector<CFWNetz*> fnetze;
    CFWStoerung* fstoerung = nullptr;
    int fmodus = 0;
};

// The report years of the loaded networks, ascending.
std::set<int> gib_fw_jahre();
// "/Orvesta/Fernwaerme/netz_zuletzt_verwendet" (empty when never set).
QString gib_fw_netz_zuletzt_verwendet();
