// The page "Ereignis" of the water fault form: when the report came in and
// who took it, the caller, the fault site, the report's content and its
// description; in customer version 40 also the service time and the
// technical installation. In customer versions 27 and 40 the address parts
// are lists chained over the street directory, and an address can be taken
// from an installation. Every change goes straight into the fault; the form
// saves it.
#pragma once

#include "wasser/forms/wasserereignis_form.h"
#include "sektor/sektor_adresskette.h"

#include "foundation/steuer/cqstring.h"

#include <QWidget>

class CComboBox;
class CLineEdit;
class CWasserStoerung;

class CWasserEreignis_widget : public QWidget {
    Q_OBJECT
public:
    // The name is not used; the object name comes from the form.
    CWasserEreignis_widget(QWidget* parent = nullptr, const char* name = nullptr,
                           Qt::WindowFlags fl = Qt::WindowFlags());
    ~CWasserEreignis_widget() override;

    void setze_stoerung(CWasserStoerung* astoerung);
    CWasserStoerung* gib_stoerung() const { return fstoerung; }
    // The fault form that owns the page; the page keeps it only.
    void setze_erfassungswidget(QWidget* aform) { fstoerungsform = aform; }
    QWidget* gib_erfassungswidget() const { return fstoerungsform; }
    void blockiere_signale(bool ablockSignals);
    bool ist_blockiert() const { return fblockiert != 0; }
    // The installation button of customer version 40 (the form's branch
    // choice enables it).
    void setze_anlage_aktiv(bool aktiv);

    ui_WasserEreignis form;

public slots:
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
    void Anlage_slot();
    void SAnlage_slot();
    void MAnlage_slot();
    void Servicezeit_slot();

private:
    // One side's address widgets and columns.
    struct SSeite {
        CLineEdit* name;
        CLineEdit* hausnr;
        CLineEdit* plz;
        CLineEdit* ort;
        CLineEdit* ortsteil;
        CLineEdit* strasse;
        CComboBox* plz_box;
        CComboBox* ort_box;
        CComboBox* ortsteil_box;
        CComboBox* strasse_box;
        int name_spalte;
        int hausnr_spalte;
        int plz_spalte;
        int ort_spalte;
        int ortsteil_spalte;
        int strasse_spalte;
        bool anrufer;
    };
    SSeite anrufer() const;
    SSeite stoerungsort() const;

    bool ist_aktiv() const { return fstoerung && !fblockiert; }
    // Customer versions 27 and 40: address parts as chained lists.
    static bool mit_verzeichnis();
    void pruefe();
    void schreibe(CLineEdit* feld, int spalte, bool pruefen);

    // The address chain over the street directory.
    static SSektorAdresslisten listen(const SSeite& s);
    void kette_fuellen(const SSeite& s, const CQString& plz, const CQString& ort, const CQString& ortsteil,
                       const CQString& strasse);
    void plz_geaendert(const SSeite& s);
    void ort_geaendert(const SSeite& s);
    void ortsteil_geaendert(const SSeite& s);
    void strasse_geaendert(const SSeite& s);
    void adressslot(const SSeite& s, CLineEdit* feld, int spalte, void (CWasserEreignis_widget::*kette)(const SSeite&),
                    bool pruefen);
    // Mandatory colour for an empty value, else white.
    static void faerbe(CComboBox* box, const CQString& wert);
    // The installation chooser; empty when nothing was chosen.
    CQString waehle_anlage(const CQString& sparte);
    void anlage_uebernehmen(const SSeite& s);

    CWasserStoerung* fstoerung = nullptr;
    QWidget* fstoerungsform = nullptr;
    int fblockiert = 0;
};
