// The dialog "Auswahl Jahr" of the FNN evaluation mode: the report years
// whose anonymised files "netz.dat" and "stoerungen.dat" are installed below
// the directory "daten"; taking one over checks its files, stores their
// paths, empties the loaded data and loads the year.
#pragma once

#include "foundation/widgets/cdialog.h"

#include <QString>

class CComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

// The data directory: "daten" below the program's root.
QString gib_anonym_datenverzeichnis();
// Why the two files of a year cannot be loaded; empty when both read (the
// network file must be a readable, non-empty file, the fault file must read
// completely).
QString pruefe_anonyme_jahresdaten(const QString& netzdatei, const QString& stoerungsdatei);

class CAuswahl_anonym : public CDialog {
    Q_OBJECT
public:
    explicit CAuswahl_anonym(QWidget* eltern = nullptr);
    ~CAuswahl_anonym() override;

    CComboBox* gib_jahre() const { return comboBoxJahr; }
    // The last take-over stored the paths and started the load.
    bool ist_uebernommen() const { return fuebernommen; }

public slots:
    void UebernehmenSlot();

private:
    void baue_formular();
    void fuelle_jahre();

    QGridLayout* gridLayout = nullptr;
    QLabel* NetzLabel_2 = nullptr;
    CComboBox* comboBoxJahr = nullptr;
    QPushButton* ButtonAbbruch = nullptr;
    QPushButton* buttonOk = nullptr;
    bool fuebernommen = false;
};
