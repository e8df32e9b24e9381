// The new gas fault dialog: report year, operator, network and number of a
// fault or message about to come into being; also for copying and renaming
// a fault and for turning a message into a fault. It proposes the next free
// number, checks the entry and hands key and number back; for a new record
// it builds the record (unsaved, owned by the caller).
#pragma once

#include "gas/forms/cgasneuanlagedialog.h"
#include "gas/model/cgasschluessel.h"

#include <functional>
#include <vector>

class CComboBox;
class CGasNetz;
class CGasStoerung;
class CLineEdit;
class QCheckBox;
class QLabel;
class QPushButton;

// The nets of a year and operator that a customer's supply area code names
// (all pressure stages for 99); registered by the customer functions, none
// while absent.
using FGasNetzeZuKc =
    std::function<std::vector<CGasNetz*>(int jahr, const CQString& evu, const CQString& kc, int druckstufe)>;
void registriere_gas_netze_zu_kc(FGasNetzeZuKc quelle);
const FGasNetzeZuKc& gib_gas_netze_zu_kc();

class CNeueGasStoerung : public CGasNeuanlageDialog {
    Q_OBJECT
public:
    enum EModus { neu = 0, kopieren = 1, meldung_zu_stoerung = 2, umbenennen = 3 };

    // The modal flag is not used.
    CNeueGasStoerung(QWidget* eltern, const CQString& name, bool modal = true,
                     Qt::WindowFlags flags = Qt::WindowFlags());
    ~CNeueGasStoerung() override;

    int gib_modus() const { return fmodus; }
    bool ist_wartenmodus() const;
    // The operator of the first offered net whose number begins the
    // operator box's text; the net number likewise from the net box.
    CQString gib_netzbetreibernummer() const;
    CQString gib_netznummer() const;
    const std::vector<CGasNetz*>& gib_angebotene_netze() const { return fnetze; }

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
    QLabel* fleitsystemLabel = nullptr;
    QCheckBox* fleitsystemBox = nullptr;
    QPushButton* bNNOk = nullptr;
    QPushButton* bNNCancel = nullptr;

public slots:
    void setze_stoerung(CGasStoerung* astoerung, uint amodus, CGasSchluessel akey = CGasSchluessel());
    void jahrgewaehlt_slot(const QString& as, const QString& aevunrvorgabe = QString());
    void netzbetreiber_slot(int aidx);
    void netz_slot(int aidx);
    void bearbeiter_slot();
    void settings(CGasSchluessel m_key);
    void results(CGasSchluessel* m_key, CQString& astoerungsnr);
    CGasStoerung* gib_stoerung() const { return fstoerung; }
    int check();

private:
    // erzwingen: the proposal replaces what the user typed.
    void aktualisiere_nummernvorschlag(bool erzwingen = false);
    QString gib_netztext(const CGasNetz& netz) const;
    void zeige_netzzeilen(bool zeigen);
    void waehle_jahr(int jahr);
    CGasStoerung* baue_stoerung(const CGasSchluessel& schluessel, CGasNetz* netz, const CQString& nummer,
                                const CQString& bearbeiter) const;

    CGasStoerung* fstoerung = nullptr;
    CGasStoerung* fquelle = nullptr;
    int fmodus = neu;
    std::vector<CGasNetz*> fnetze;
    QString fvorschlag;
};
