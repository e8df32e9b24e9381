// The dialog "Neue Abwasserstörung": editor, report year, operator, network
// and fault number of a sewage fault about to be recorded, new or as a
// copy. The lists depend on each other (years of the loaded networks, the
// operators of the year, their networks); the number is proposed from the
// database's last number of the year. In new mode the dialog builds the
// record on OK, its opener stores it.
#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>
#include <vector>

class CAWNetz;
class CAWSchluessel;
class CAWStoerung;
class CComboBox;
class CLineEdit;
class QLabel;
class QPushButton;

class CNeueAWStoerung : public QDialog {
    Q_OBJECT
public:
    enum EModus { neu = 0, kopie = 1 };

    explicit CNeueAWStoerung(QWidget* eltern);
    ~CNeueAWStoerung() override;

    void initialisiere_neue_stoerung();
    void initialisiere_stoerungskopie(CAWStoerung* quelle);
    // New mode after Accepted: the new record; the caller takes it over.
    CAWStoerung* gib_stoerung();
    // Copy mode after Accepted: year (also stored as capture year),
    // operator and network number into the key; the fault number.
    QString gib_schluessel(CAWSchluessel& schluessel);
    QString gib_evunummer() const;
    QString gib_netznummer() const;
    void aktualisiere_stoerungsnummer_vorschlag();

    int gib_modus() const { return fmodus; }
    const QStringList& gib_evunummern() const { return fevunummern; }
    const std::vector<CAWNetz*>& gib_netze() const { return fnetze; }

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
    void jahrgewaehlt_slot(const QString& jahr);
    void netzbetreiber_slot(int aidx);
    void netz_slot(int aidx);
    void bearbeiter_slot();
    int check();

private:
    void baue_formular();
    int gib_jahr() const;
    void baue_stoerung(int jahr, const QString& evunr, const QString& netznr, const QString& nummer,
                       const QString& bearbeiter);

    int fmodus = neu;
    CAWStoerung* fquelle = nullptr;
    std::unique_ptr<CAWStoerung> fneu;
    QStringList fevunummern;
    std::vector<CAWNetz*> fnetze;
};
