// The dialog of the command "BNetzA Kennzahlen (Excel, $19 EnWG)": network,
// start year, per year reported or current values, the ignore option and
// the output file; "Erzeugen" runs the Excel job in the work-thread dialog.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDialog>

#include <array>

class CCBaseLog;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class CBNAExcelDialog : public QDialog {
    Q_OBJECT
public:
    explicit CBNAExcelDialog(QWidget* eltern = nullptr);
    ~CBNAExcelDialog() override;

    // "<operator number>-<network number>" of the chosen network.
    CQString gib_netzschluessel() const;
    int gib_startjahr() const;
    // Per year "0" (current values) or "1" (reported), three unused "0",
    // then the ignore option ("1" on).
    CQString gib_auswahl() const;
    CQString gib_ausgabedatei() const;

    // Runs the job for the current input; false (with a message) when the
    // input is incomplete. Called by "Erzeugen".
    bool erzeuge();

private:
    void waehle_datei();
    void aktualisiere_jahre();

    QComboBox* fnetz = nullptr;
    QSpinBox* fstartjahr = nullptr;
    std::array<QLabel*, 3> fjahr_texte{};
    std::array<QComboBox*, 3> fjahr_art{};
    QCheckBox* fignoriere = nullptr;
    QLineEdit* fdatei = nullptr;
    QPushButton* fdatei_knopf = nullptr;
    QPushButton* ferzeugen = nullptr;
    QPushButton* fschliessen = nullptr;
};

// The BNetzA networks "<operator number>-<network number>" of the loaded
// network records, sorted and each once.
QStringList gib_bna_excel_netze();

// Opens (or raises) the module's one dialog.
CBNAExcelDialog* oeffne_bna_exceldialog();

// The Excel job of the work-thread dialog (mode 2): jahr is the start year,
// ausgabe the output file, netz the network key, auswahl the selection.
void erzeuge_bna_excelausgabe(CCBaseLog* dialog, int jahr, const CQString& ausgabe, const CQString& netz,
                              const CQString& auswahl);
