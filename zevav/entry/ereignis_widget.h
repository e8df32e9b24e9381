// The report intake page (tab "Ereignis"): when the report came in and who
// took it, the caller's and the fault location's addresses with the street
// directory, the network operator, the content and the description. Every
// edit goes straight into the fault's report record; a fault that is locked
// or may not be written is shown read-only.
#pragma once

#include "zevav/entry/ereignis_form.h"
#include "zevav/entry/erfassungsseiten.h"

#include "foundation/widgets/cwidget.h"

#include <QList>

class CCDataBase;
class CComboBox;
class CMeldung;
class CStoerung;
class CStoerungserfassungWidget;

class CEreignis_widget : public CWidget, public CErfassungsseite {
    Q_OBJECT
public:
    CEreignis_widget(QWidget* parent, const CQString& name);
    ~CEreignis_widget() override;

    QWidget* gib_widget() override { return this; }
    void zeige_stoerung(CStoerung* astoerung) override { setze_stoerung(astoerung); }
    // False: the page writes nothing and its inputs are disabled.
    void setze_editierbar(bool aeditierbar) override;
    // The page may write into its fault now.
    bool ist_editierbar() const;

    // Loading state: the flag, and the signals of the page and its inputs.
    void blockiere_signale(bool on);
    bool ist_ladend() const { return fladend; }

    CStoerung* gib_stoerung() const { return fstoerung; }
    // The operator number of each item of fnbCombo.
    const QList<CQString>& gib_betreibernummern() const { return fbetreibernummern; }

    ui_Ereignis form;

public slots:
    void setze_stoerung(CStoerung* astoerung);
    CStoerungserfassungWidget* gib_erfassungswidget();
    void setze_erfassungswidget(CStoerungserfassungWidget* aerfassungswidget);
    void Meldungszeitpunkt_slot(bool aisvalid);
    void Meldungserfasser_slot();
    void MName_slot();
    void SName_slot();
    void MStrasse_slot();
    void SStrasse_slot();
    void MHausnummer_slot();
    void SHausnummer_slot();
    void MTelefon_slot();
    void MOrt_slot();
    void SOrt_slot();
    void MOrtsteil_slot();
    void SOrtsteil_slot();
    void MPLZ_slot();
    void SPLZ_slot();
    void Meldungstext_slot();
    void uebernahmeMeldungszeitpunktSlot();
    void uebernahmeDatenSlot();
    void InhaltMeldung_slot();
    void netzbetreiber_slot(int aidx);

private:
    // One address block: its boxes and their columns.
    struct SBlock {
        CComboBox* plz;
        CComboBox* ort;
        CComboBox* ortsteil;
        CComboBox* strasse;
        unsigned int spalte_plz;
        unsigned int spalte_ort;
        unsigned int spalte_ortsteil;
        unsigned int spalte_strasse;
        bool anrufer;
    };

    // Fault, report record, not loading, editable.
    bool darf_schreiben() const;
    CMeldung* meldung() const;
    void schreibe(unsigned int spalte, const CQString& text);
    // The guarded write of an input's text.
    void schreibe_eingabe(unsigned int spalte, const CQString& text);
    void adressslot(void (CEreignis_widget::*schritt)(const SBlock&), bool anrufer_block);
    CQString lies(unsigned int spalte) const;
    void lade_block(const SBlock& b, CCDataBase* db, CQString plz, const CQString& ort, const CQString& ortsteil,
                    const CQString& strasse);
    void lade_netzbetreiber();
    void uebernimm(CComboBox* box, unsigned int spalte, const CQString& wert);
    void markiere(CComboBox* box, bool leer);
    void markiere_block(const SBlock& b, const CQString& plz, const CQString& ort, const CQString& ortsteil,
                        const CQString& strasse);
    void strasse_geaendert(const SBlock& b);
    void ort_geaendert(const SBlock& b);
    void ortsteil_geaendert(const SBlock& b);
    void plz_geaendert(const SBlock& b);
    void aktualisiere_eingaben();
    SBlock anrufer() const;
    SBlock stoerungsort() const;

    bool fladend = false;
    bool feditierbar = true;
    CStoerung* fstoerung = nullptr;
    QList<CQString> fbetreibernummern;
    CStoerungserfassungWidget* ferfassungswidget = nullptr;
};

// Puts the report intake page into the form's page hooks.
void registriere_ereignisseite();
