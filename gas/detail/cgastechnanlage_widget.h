// The object page "Gastechn. Anlage" of the gas fault form: the cause of
// the event with its free text and the substances involved, and above them
// one installation sub-form chosen by the first character of the
// fault-location code e_gs_s_stoerort. Each sub-form is made on first need
// in the group box and kept.
#pragma once

#include "gas/forms/gas_seiten.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <array>
#include <vector>

class CGasHausregelgeraet_widget;
class CGasSpeicher_widget;
class CGasStoerungErfassungWidget;
class CGastankstelle_widget;
class CLineEdit;
class CPopupAuswahl;
class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;

class CGastechnAnlage_widget : public CWidget, public CGasStoerungsseite {
    Q_OBJECT
public:
    CGastechnAnlage_widget(QWidget* parent = nullptr, const char* name = nullptr,
                           Qt::WindowFlags fl = Qt::WindowFlags());
    ~CGastechnAnlage_widget() override;

    void setze_erfassungswidget(CGasStoerungErfassungWidget* formular) { ferfassungswidget = formular; }
    void setze_stoerung(CGasStoerung* stoerung);
    CGasStoerung* gib_stoerung() const { return fstoerung; }
    // The sub-form for the code; an empty code stands for e_gs_s_stoerort.
    void zeige_anlage(const CQString& code);
    void blockiere_signale(bool ablockSignals);

    QWidget* gib_widget() override { return this; }
    void fuelle(CGasStoerung* stoerung) override { setze_stoerung(stoerung); }

    // The sub-forms made so far (null until first needed).
    CGasHausregelgeraet_widget* gib_hausregelgeraet() const { return fhausregel; }
    CGastankstelle_widget* gib_tankstelle() const { return ftankstelle; }
    CGasSpeicher_widget* gib_speicher() const { return fspeicher; }
    CGasAnlagendetail* gib_anlagendetail(EGasAnlagendetail art) const { return fdetails[static_cast<size_t>(art)]; }

    QGridLayout *gridLayout_5 = nullptr, *gridLayout_4 = nullptr, *gridLayout_2 = nullptr, *gridLayout_3 = nullptr,
                *gridLayout = nullptr;
    QLabel *ueberschrift = nullptr, *LEreignisursache = nullptr, *Lursachen2 = nullptr, *Lmaterialien = nullptr;
    QGroupBox* fplatzhaltergB = nullptr;
    QFrame* line2 = nullptr;
    CPopupAuswahl* fEreignisursacheAuswahl = nullptr;
    CLineEdit* ftextursacheE = nullptr;
    QCheckBox *erdgascB = nullptr, *entzuendungcB = nullptr;

public slots:
    virtual void ursachetext_slot();
    virtual void erdgas_slot(bool wert);
    virtual void entzuendung_slot(bool wert);
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);

private:
    void baue_formular();
    // Hides the other sub-forms, puts a new one into the group box, sets
    // the title and shows it.
    void zeige_unterformular(QWidget* formular, const QString& titel);
    QString gib_druckregel_titel() const;

    bool fblockiert = false;
    CGasStoerung* fstoerung = nullptr;
    CGasStoerungErfassungWidget* ferfassungswidget = nullptr;
    CGasHausregelgeraet_widget* fhausregel = nullptr;
    CGastankstelle_widget* ftankstelle = nullptr;
    CGasSpeicher_widget* fspeicher = nullptr;
    std::array<CGasAnlagendetail*, static_cast<size_t>(EGasAnlagendetail::anzahl)> fdetails{};
    std::vector<QWidget*> funterformulare;
};
