// What the onset pages of the gas fault form share: the record, the host
// form and the older accident page they update, the busy flag, the prepared
// selection fields and the rules that the cause sets for the note, force
// majeure and the consequential fault.
#pragma once

#include "gas/forms/gas_katalogauswahl.h"

#include "gas/forms/gas_seiten.h"
#include "gas/model/gas_plausi_dienste.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <functional>
#include <initializer_list>

class CGasStoerung;
class CGasStoerungErfassungWidget;
class CLineEdit;
class CPopupAuswahl;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;

// The caption of the note e_gs_s_ae by the cause.
QString gib_gas_ae_beschriftung(const CQString& anlass, const char* kontext);
// Clears the menu, attaches the catalogue (when loaded) and sets the caption.
void bereite_gas_auswahl_vor(CPopupAuswahl* auswahl, const CQString& katalog, const QString& beschriftung);
// Force majeure e_gs_s_hg, a flag or a text as the description has it.
void setze_gas_hg(CGasStoerung* stoerung, bool an);
// Withdraws the registrations of the columns that hold one of the fields.
void entferne_gas_eingaben(CGasStoerung* stoerung, std::initializer_list<int> spalten,
                           std::initializer_list<CPopupAuswahl*> felder);

class CGasEintrittsseite : public CWidget, public CGasStoerungsseite {
    Q_OBJECT
public:
    CGasEintrittsseite(QWidget* parent, const CQString& name, Qt::WindowFlags fl);

    QWidget* gib_widget() override { return this; }
    void setze_unfallseite(CGasStoerungsseite* unfallseite) override { funfallseite = unfallseite; }
    void setze_unfall_widget(CGasStoerungsseite* unfallseite) { funfallseite = unfallseite; }
    void setze_erfassungswidget(CGasStoerungErfassungWidget* formular) { fformular = formular; }
    CGasStoerung* gib_stoerung() const { return fstoerung; }
    bool ist_beschaeftigt() const { return fbusy; }
    // The busy flag and the signals of the page and its inputs.
    virtual void blockiere_signale(bool ablockSignals) = 0;

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;

protected:
    // A bold label and a field in the grid.
    QLabel* fuege_label_ein(QGridLayout* gitter, int zeile, int spalte, const char* name, const QString& text,
                            int spalten = 1);
    CPopupAuswahl* neue_auswahl(const char* name, int mindestbreite);
    // The note, force majeure and consequential-fault rules after a cause
    // was chosen (hr may be null); the caption follows the cause.
    void wende_anlassregeln_an(QLineEdit* ae, QLabel* aelabel, QCheckBox* hg, CLineEdit* hge, CPopupAuswahl* hr,
                               const char* kontext);
    // Showing: the note when admitted (else disabled), the consequential
    // fault for a cause beginning with "9" (else disabled), force majeure
    // when admitted.
    void zeige_anlassfelder(QLineEdit* ae, QLabel* aelabel, QCheckBox* hg, CLineEdit* hge, CPopupAuswahl* hr,
                            const char* kontext);
    // The page's grid (spacing 3, margins 3) with the inner grid at row 0.
    void baue_gitter();
    // Runs the branch; a rejected key is answered with the warning on the
    // sender, the sender emptied and the log line of the class.
    // With the signals blocked; then the checks run.
    void behandle_auswahl(CPopupAuswahl* sender, const char* klasse, int zeile, const std::function<void()>& zweig);
    // A typed text into its column (nothing while filling), checked when asked.
    void schreibe_text(int spalte, const CQString& text, bool pruefen);
    // A cause beginning with "G" or "99": no effect, interruption "1" or
    // "0", accident code "0", and with mit_unfallseite the accident page
    // cleared.
    void wende_anlass_g_99_an(bool mit_unfallseite);
    // The interruption code: the host's BNA relevance for a first "1".
    void schreibe_re(const CQString& k);
    // The accident code: the host's DVGW relevance for a first code not "0".
    void schreibe_us(const CQString& k);
    // Force majeure ticked or not: the text edit follows, the flag is
    // stored, then the DVGW checks alone or all checks run.
    void schalte_hg(QCheckBox* hg, CLineEdit* hge, bool wert, bool nur_dvgw);
    // The older accident page after a change of e_gs_s_us: inputs off, then
    // its data taken over or cleared.
    void aktualisiere_unfallseite();

    CGasStoerung* fstoerung = nullptr;
    CGasStoerungsseite* funfallseite = nullptr;
    CGasStoerungErfassungWidget* fformular = nullptr;
    bool fbusy = false;
};

class CDatumLineEdit2;
class QFrame;

// Onset pages with the onset time: the rows they share (onset time, the
// damage cause, causer, pipe material, nominal width and accident code of
// customer version 1, a line, cause, note and force majeure) and the slots
// of the onset time and the texts.
class CGasEintrittsseiteTA : public CGasEintrittsseite {
    Q_OBJECT
public:
    CGasEintrittsseiteTA(QWidget* parent, const CQString& name, Qt::WindowFlags fl);

    // Its own texts in the context of the page's class.
    virtual const char* gib_klassenname() const = 0;
    void setze_ae_beschriftung();

    QLabel* fstoereintrittLabel2 = nullptr;
    CDatumLineEdit2* ftimeEdit2 = nullptr;
    QLabel* LSU = nullptr;
    CPopupAuswahl* fSUAuswahl = nullptr;
    QLabel* LVerursacher = nullptr;
    QLineEdit* lineEditVerursacher = nullptr;
    QLabel* LURM = nullptr;
    CPopupAuswahl* fURMAuswahl = nullptr;
    QLabel* LUNW = nullptr;
    CPopupAuswahl* fUNWAuswahl = nullptr;
    QLabel* fULabel_VADRO = nullptr;
    CPopupAuswahl* fUAuswahl_VADRO = nullptr;
    QFrame* line_VADRO = nullptr;
    QLabel* fstoerklassLabel = nullptr;
    CPopupAuswahl* fanlassAuswahl = nullptr;
    QLabel* fAEtextLabel = nullptr;
    QLineEdit* lineEditAE = nullptr;
    QLabel* fHGEtextLabel = nullptr;
    QCheckBox* fHGcheckBox = nullptr;
    CLineEdit* lineEditHGE = nullptr;

public slots:
    void datetime_changed_slot(bool aisvalid);
    void HG_slot(bool wert);
    virtual void AEtext_slot();
    virtual void HGEtext_slot();
    virtual void Verursachertext_slot();

protected:
    // Rows 0 to 9 (span: columns of the input and the line), texts in the
    // form's context.
    void baue_kopfzeilen(const char* formkontext, int spalten);
    // The form's size and the outer grid's spacers.
    void schliesse_layout_ab(int breite, int hoehe);
    // Onset time: the default of the report year into an unset e_gs_v_ta,
    // the edit's year checks, then the time.
    void zeige_eintrittszeit();
    // Customer version 1: the catalogues and captions of the accident code,
    // pipe material, nominal width and damage cause, the line shown;
    // otherwise those rows hidden.
    void bereite_version1_felder_vor(bool version1);
    // Customer version 1: their input registrations with the fault.
    void registriere_version1_eingaben();
    // Customer version 1: accident code, a damage when there is none, pipe
    // material, nominal width and the first damage's cause.
    void zeige_version1_felder();
    // The customer-version-1 selections, cause rules and shared branches
    // (URM, UNW, SU); true when the sender was one of them.
    bool behandle_version1_auswahl(CPopupAuswahl* aauswahl, const CQString& k);
};
