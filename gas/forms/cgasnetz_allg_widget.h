// The page "Allgemein" of the gas net form: nominal pressure, final
// consumers, contracted power and booked capacities of one net. Every
// entry goes straight into the net in memory.
#pragma once

#include "foundation/widgets/cwidget.h"

class CGasNetz;
class CLineEdit;
class QDoubleValidator;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

// Shows one net and writes edits back through one slot per field. The page holds two states, the
// net pointer and the blocking flag, and a slot writes only if a net is set and the flag is off.
class CGasNetz_allg_widget : public CWidget {
    Q_OBJECT
public:
    // aflag is not used.
    CGasNetz_allg_widget(QWidget* parent = nullptr, const char* name = nullptr, int aflag = 0,
                         Qt::WindowFlags fl = Qt::WindowFlags());
    ~CGasNetz_allg_widget() override;

    // Null until setze_netz has been given a net; the page does not own it.
    CGasNetz* gib_netz() const { return netz; }
    bool sind_signale_blockiert() const { return signale_blockiert; }

    // The widgets are created in baue_formular and belong to the page as their Qt parent, so
    // outside code may use but not delete them.
    QLabel* fdruckLabel = nullptr;
    CLineEdit* fdruckEdit = nullptr;
    QLabel* fEinheitBarLabel = nullptr;
    QLabel* fAnzahlLVLabel = nullptr;
    QLineEdit* fAnzahlLVEdit = nullptr;
    QLabel* fEinheitm0Label = nullptr;
    QLabel* fLeistungLabel = nullptr;
    QLineEdit* fLeistungEdit = nullptr;
    QLabel* fEinheitm1Label = nullptr;
    QLabel* fKapazitaetvorgelNBLabel = nullptr;
    QLineEdit* fKapazitaetvorgelNBEdit = nullptr;
    QLabel* fEinheitm2Label = nullptr;
    QLabel* fKapazitaetnachgelNBLabel = nullptr;
    QLineEdit* fKapazitaetnachgelNBEdit = nullptr;
    QLabel* fEinheitm3Label = nullptr;
    QLabel* fanzNetzeLabel = nullptr;
    QSpinBox* fAnzahlNetzeEdit = nullptr;

public slots:
    void setze_netz(CGasNetz* anetz);
    void druck_slot();
    void leistung_slot();
    void KapazitaetvorgelNB_slot();
    void KapazitaetnachgelNB_slot();
    void anzahlLV_slot();
    void anzahlNetze_slot();

private:
    void baue_formular();
    void blockiere_signale(bool ablockSignals);
    // The common gate of the slots; it has to come before any access to netz.
    bool darf_schreiben() const { return netz && !signale_blockiert; }
    void schreibe_double(int spalte, const QString& text);

    // True while fields are being built or filled, so that programmatic changes are not taken for
    // user input.
    bool signale_blockiert = false;
    CGasNetz* netz = nullptr;
    QDoubleValidator* fdruckValidator = nullptr;
    QDoubleValidator* fwertValidator = nullptr;
};
