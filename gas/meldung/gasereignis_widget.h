// The event page "Ereignis" of the gas fault form: when a gas message came
// in and who took it, the caller and the fault location with their
// addresses (street directory in customer versions 24 and 27, place table in
// version 1), the operator, network code and area, the message content,
// alarm level and first-measures confirmation, the description and the
// forwarding of the first deployment. Every slot writes its field into the
// record at once; the form saves the record.
#pragma once

#include "gas/forms/gas_seiten.h"
#include "gas/meldung/gasereignis_form.h"
#include "gas/meldung/gasereignis_strassen.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QIcon>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

class CComboBox;
class CGasStoerung;
class CGasStoerungErfassungWidget;
class CLineEdit;
class CPopupAuswahl;
class CSSGasInterface;
class QPushButton;

class GasEreignis_widget : public CWidget, public CGasStoerungsseite {
    Q_OBJECT
public:
    GasEreignis_widget(QWidget* parent, const CQString& name, Qt::WindowFlags fl = Qt::WindowFlags());
    ~GasEreignis_widget() override;

    // ---- CGasStoerungsseite
    QWidget* gib_widget() override { return this; }
    void fuelle(CGasStoerung* stoerung) override { setze_stoerung(stoerung); }
    void setze_bearbeitbar(bool bearbeitbar) override;

    // Blocks (true) or frees the signals of the page and its inputs; the
    // flag keeps every slot inert meanwhile.
    void sperre_signale(bool sperren);
    bool ist_gesperrt() const { return signale_gesperrt; }
    CGasStoerung* gib_stoerung() const { return stoerung; }
    const QStringList& gib_netzbetreiber_nummern() const { return netzbetreiber_nummern; }
    CComboBox* gib_telefon_quelle() const { return telefonQuelleCombo; }
    CSSGasInterface* gib_ssgasinterface() const { return ssGasInterface.get(); }
    // Offers the distinct values of the place-table rows in the fault
    // location's boxes (customer version 1).
    void fuelle_ortsauswahl(const std::vector<SGasPlzEintrag>& liste);
    // The first-measures confirmation of a content code (customer version 24).
    void bestaetige_erstmassnahmen(const CQString& code);

    ui_GasEreignis form;

public slots:
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void setze_stoerung(CGasStoerung* astoerung);
    CGasStoerungErfassungWidget* gib_erfassungswidget();
    void setze_erfassungswidget(CGasStoerungErfassungWidget* aerfassungswidget);
    QWidget* gib_EintrittHuvanto_widget();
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
    void MFirma_slot();
    void STelefon_slot();
    void SFirma_slot();
    void KC_slot();
    void Gebiet_slot();
    void Meldungstext_slot();
    void uebernahmeMeldungszeitpunktSlot();
    void uebernahmeDatenSlot();
    void netzbetreiber_slot(int);
    void an1_slot();
    void um1_slot(bool aisvalid);
    void uebernahme1Slot();
    void clear1Slot();
    void pBErfasstvonSlot();
    void pBWeitergabeSlot();
    void pBSendenBeginnSlot();
    void pBNameFirmaSlot();
    void cbTelefonQuelleSlot();
    void pBAnlageStationSlot();
    void aendernBestaetigungSlot();

private:
    // One address group: its widgets and columns.
    struct SGruppe {
        CLineEdit* name;
        CLineEdit* strasse_feld;
        CLineEdit* hausnr;
        CLineEdit* firma;
        CLineEdit* plz_feld;
        CLineEdit* ort_feld;
        CLineEdit* ortsteil_feld;
        CComboBox* plz;
        CComboBox* ort;
        CComboBox* ortsteil;
        CComboBox* strasse;
        int sp_name, sp_strasse, sp_hausnr, sp_firma, sp_plz, sp_ort, sp_ortsteil;
        bool anrufer;
    };
    SGruppe anrufer() const;
    SGruppe stoerungsort() const;

    bool darf_schreiben() const { return stoerung && !signale_gesperrt; }
    void schreibe(int spalte, const CQString& text);
    void pruefe();
    void aktualisiere_meldungsliste();
    void aktualisiere_ampel();
    // Refills the fault tree; mit_auswahl: fault tab and the record selected.
    void aktualisiere_baum(bool mit_auswahl);
    void markiere(QWidget* box, bool leer);
    void uebernimm_plz(const SGruppe& g, const CQString& plz);
    void fuelle_box(CComboBox* box, const std::set<CQString>& werte, const CQString& aktuell);
    bool mit_verzeichnis() const;
    void strasse_geaendert(const SGruppe& g);
    void ort_geaendert(const SGruppe& g);
    void ortsteil_geaendert(const SGruppe& g);
    void plz_geaendert(const SGruppe& g);
    void adressslot(void (GasEreignis_widget::*schritt)(const SGruppe&), const SGruppe& g, CLineEdit* feld,
                    int spalte, bool mit_pruefung);
    void ort_aus_liste(int modus);
    void lade_gruppe(const SGruppe& g, CQString plz, const CQString& ort, const CQString& ortsteil,
                     const CQString& strasse, const SGruppe* vorbild);
    void lade_netzbetreiber();
    void zeige_bestaetigung();
    CQString waehle_mitarbeiter(const char* einstellung, const char* vorgabe);
    void setze_zeiten(const class CZeitVDN& zeit);

    bool signale_gesperrt = false;
    CGasStoerung* stoerung = nullptr;
    QStringList netzbetreiber_nummern;
    QPointer<CGasStoerungErfassungWidget> erfassungswidget;
    QPointer<QWidget> eintrittHuvanto_widget;
    CGasStoerungsseite* eintrittHuvanto_seite = nullptr;
    std::unique_ptr<CSSGasInterface> ssGasInterface;
    CComboBox* telefonQuelleCombo = nullptr;
    std::unique_ptr<CGasStrassenverzeichnis> verzeichnis;
    unsigned kunde = 0;
    QIcon uhr;
};
