// The small onset page of customer version 24 inside the gas event page:
// the cause, the order reason that goes with it, the cost-accounting entry
// (chosen in a dialog, shown read-only) and a regional extraordinary event.
#pragma once

#include "gas/forms/gas_seiten.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QStringList>

#include <functional>

class CCDataBase;
class CComboBox;
class CGasStoerung;
class CGasStoerungErfassungWidget;
class CLineEdit;
class CPopupAuswahl;
class QGridLayout;
class QLabel;
class QPushButton;

// The cost-accounting dialog of the customer functions: runs modally for the
// fault and returns whether it was accepted (its OK has then written the
// entry into the fault). An empty slot: the button says it is not available.
using FGasKontierungsdialog = std::function<bool(QWidget* eltern, CGasStoerung* stoerung)>;
void registriere_gas_kontierungsdialog(FGasKontierungsdialog dialog);
const FGasKontierungsdialog& gib_gas_kontierungsdialog();

// Order reasons: mode 1 the single "Ereignisvorfall"; otherwise an empty
// entry, and for a mode other than 0 the trimmed reasons of the table
// ORVESTA_AUFTRAGSGRUND with xu 'G' (without empty texts and
// "Ereignisvorfall"). Without a connection or on a failed query: empty.
QStringList lese_gas_auftragsgruende(int modus, CCDataBase* verbindung);
// BEZEICHNUNG of the ORVESTA_KONTIERUNG row of controlling area, type and
// number; empty for an empty argument, no row or no connection.
CQString gib_gas_abrechnungsbeschreibung(const CQString& kokrs, const CQString& typ, const CQString& nummer,
                                         CCDataBase* verbindung);
// The gas database's connection when it is open, else null (logged).
CCDataBase* gib_gas_kundenverbindung();

class CEintrittHuvanto_widget : public CWidget, public CGasStoerungsseite {
    Q_OBJECT
public:
    CEintrittHuvanto_widget(QWidget* parent = nullptr, const char* name = nullptr,
                            Qt::WindowFlags fl = Qt::WindowFlags());
    ~CEintrittHuvanto_widget() override;

    QWidget* gib_widget() override { return this; }
    void fuelle(CGasStoerung* stoerung) override { setze_stoerung(stoerung); }
    void setze_erfassungswidget(CGasStoerungErfassungWidget* formular) { fformular = formular; }
    // Connects the controls (once), attaches the fault and shows it.
    void setze_stoerung(CGasStoerung* stoerung);
    void blockiere_signale(bool ablockSignals);
    void fuelle_auftragsgruende();

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* fstoerklassLabel = nullptr;
    CPopupAuswahl* fanlassAuswahl = nullptr;
    QLabel* fgrundLabel = nullptr;
    CComboBox* comboBoxGrund = nullptr;
    QPushButton* pBKontierung = nullptr;
    QLabel* LKostenstelle = nullptr;
    QLabel* LAbrechnungsnr = nullptr;
    QLabel* LBeschreibung = nullptr;
    QLabel* fHGEtextLabel = nullptr;
    CLineEdit* lineEditHGE = nullptr;

signals:
    void geaendertAnlass_signal();

private slots:
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void grund_changed_slot();
    void kontierung_slot();
    void HGEtext_slot();

private:
    void zeige_kontierung(bool nachschlagen);

    CGasStoerung* fstoerung = nullptr;
    CGasStoerungErfassungWidget* fformular = nullptr;
    bool fbusy = false;
    bool fverbunden = false;
};
