// The page "Ereignis" of the sewage fault form: when the report came in and
// who took it, the caller, the fault site, the report's content and its
// description. Every change goes straight into the fault; the form saves
// it. Customer version 27 enters the addresses through the street
// directory and can take one from a technical installation.
#pragma once

#include "abwasser/forms/awereignis_form.h"
#include "sektor/sektor_adresskette.h"

#include "foundation/steuer/cqstring.h"

#include <QWidget>

class CAWStoerung;
class CAWStoerungErfassungWidget;
class CComboBox;
class CLineEdit;

class CAWEreignis_widget : public QWidget {
    Q_OBJECT
public:
    // The name is not used.
    CAWEreignis_widget(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags fl = Qt::WindowFlags());
    ~CAWEreignis_widget() override;

    void blockiere_signale(bool ablockSignals);
    bool ist_blockiert() const { return fblockiert; }
    CAWStoerung* gib_stoerung() const { return fstoerung; }

    ui_AWEreignis form;

public slots:
    void setze_stoerung(CAWStoerung* astoerung);
    CAWStoerungErfassungWidget* gib_erfassungswidget() const { return ferfassungswidget; }
    void setze_erfassungswidget(CAWStoerungErfassungWidget* aerfassungswidget) { ferfassungswidget = aerfassungswidget; }
    void Meldungszeitpunkt_slot(bool aisvalid);
    void Meldungserfasser_slot();
    void MName_slot();
    void SName_slot();
    void MAnlage_slot();
    void SAnlage_slot();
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

private:
    // One address group: its widgets and its record fields.
    struct SGruppe {
        CLineEdit* name;
        CLineEdit* strasse;
        CLineEdit* hausnummer;
        CLineEdit* plz;
        CLineEdit* ort;
        CLineEdit* ortsteil;
        CComboBox* plzbox;
        CComboBox* ortbox;
        CComboBox* ortsteilbox;
        CComboBox* strassenbox;
        int name_id;
        int strasse_id;
        int hausnr_id;
        int plz_id;
        int ort_id;
        int ortsteil_id;
        bool anrufer;
    };
    SGruppe anrufer() const;
    SGruppe stoerungsort() const;

    bool ist_aktiv() const { return fstoerung && !fblockiert; }
    void pruefe();
    void schreibe(int spalte, const CQString& wert);
    void einfach(CLineEdit* feld, int spalte, bool pruefen);
    // An address item: a simple item, or in customer version 27 the
    // group's cascade.
    void adresse(CLineEdit* feld, int spalte, bool pruefen, void (CAWEreignis_widget::*kaskade)(const SGruppe&),
                 bool ist_anrufer);
    void fuelle_gruppe(const SGruppe& g, CQString plz, const CQString& ort, const CQString& ortsteil,
                       const CQString& strasse);
    void plz_geaendert(const SGruppe& g);
    void ort_geaendert(const SGruppe& g);
    void ortsteil_geaendert(const SGruppe& g);
    void strasse_geaendert(const SGruppe& g);
    void anlage_gewaehlt(const SGruppe& g);
    void faerbe(CComboBox* box, const CQString& wert);
    static SSektorAdresslisten listen(const SGruppe& g);

    CAWStoerung* fstoerung = nullptr;
    CAWStoerungErfassungWidget* ferfassungswidget = nullptr;
    bool fblockiert = false;
    bool fkunde27 = false;
};
