// The common part of the sectors' event pages: the report time with its
// take-over button, the caller's and the fault site's address widgets, the
// items every sector writes the same way, and showing them. Every change
// goes straight into the fault; the form saves it. The sector's page adds
// the report taker, the address lists and the take-over between the sides.
#pragma once

#include "sektor/sektor_adresskette.h"

#include "foundation/steuer/cqstring.h"

#include <QWidget>

class CComboBox;
class CDatumLineEdit2;
class CLineEdit;
class CSektorStoerungsDatensatz;
class CTextEdit;
class QPushButton;

// One address side: its line edits, its lists (null where the form has
// none) and the record's columns.
struct SSektorAdressgruppe {
    CLineEdit* name = nullptr;
    CLineEdit* strasse = nullptr;
    CLineEdit* hausnr = nullptr;
    CLineEdit* plz = nullptr;
    CLineEdit* ort = nullptr;
    CLineEdit* ortsteil = nullptr;
    CComboBox* plz_box = nullptr;
    CComboBox* ort_box = nullptr;
    CComboBox* ortsteil_box = nullptr;
    CComboBox* strasse_box = nullptr;
    int name_spalte = -1;
    int strasse_spalte = -1;
    int hausnr_spalte = -1;
    int plz_spalte = -1;
    int ort_spalte = -1;
    int ortsteil_spalte = -1;
    bool anrufer = false;

    // The four lists for the address chain.
    SSektorAdresslisten listen() const;
};

// The record's columns of one address side.
struct SSektorAdressspalten {
    int name;
    int strasse;
    int hausnr;
    int plz;
    int ort;
    int ortsteil;
};

class CSektorEreignisseite : public QWidget {
    Q_OBJECT
public:
    // The widgets and columns outside the two address sides.
    struct SMeldung {
        CDatumLineEdit2* zeit = nullptr;
        QPushButton* jetzt = nullptr;
        CLineEdit* telefon = nullptr;
        CComboBox* inhalt = nullptr;
        CTextEdit* text = nullptr;
        CLineEdit* erfasser = nullptr;
        QPushButton* uebernehmen = nullptr;
        int zeit_spalte = -1;
        int telefon_spalte = -1;
        int inhalt_spalte = -1;
    };

    CSektorEreignisseite(QWidget* parent, Qt::WindowFlags fl);
    ~CSektorEreignisseite() override;

    bool ist_blockiert() const { return fblockiert; }

public slots:
    void MName_slot();
    void SName_slot();
    void MHausnummer_slot();
    void SHausnummer_slot();
    void MTelefon_slot();
    void Meldungstext_slot();
    void InhaltMeldung_slot();
    void uebernahmeMeldungszeitpunktSlot();
    void MStrasse_slot() { adressteil(fanrufer, STRASSE); }
    void SStrasse_slot() { adressteil(fstoerungsort, STRASSE); }
    void MPLZ_slot() { adressteil(fanrufer, PLZ); }
    void SPLZ_slot() { adressteil(fstoerungsort, PLZ); }
    void MOrt_slot() { adressteil(fanrufer, ORT); }
    void SOrt_slot() { adressteil(fstoerungsort, ORT); }
    void MOrtsteil_slot() { adressteil(fanrufer, ORTSTEIL); }
    void SOrtsteil_slot() { adressteil(fstoerungsort, ORTSTEIL); }
    // What the sectors write differently.
    virtual void Meldungszeitpunkt_slot(bool aisvalid) = 0;
    virtual void Meldungserfasser_slot() = 0;
    virtual void uebernahmeDatenSlot() = 0;

protected:
    // Binds the form's widgets and connects the line edits, the report time,
    // its button, the content, the description and the take-over button;
    // the report time gets its mandatory colour and the button the clock
    // picture. Without the picture the button
    // keeps its text unless text_ohne_bild is false.
    void richte_ein(const SMeldung& meldung, const SSektorAdressgruppe& anrufer,
                    const SSektorAdressgruppe& stoerungsort, bool text_ohne_bild = true);
    void setze_datensatz(CSektorStoerungsDatensatz* datensatz) { fdatensatz = datensatz; }
    void setze_blockiert(bool blockiert) { fblockiert = blockiert; }
    bool ist_aktiv() const { return fdatensatz && !fblockiert; }
    // The report time (an unset one shown as the default day of the report
    // year, not stored) and the report's content list.
    void zeige_meldezeit();
    // The address sides' and the phone's line edits.
    void zeige_adressen();
    // The field's text into the column; with pruefen the checks again.
    void schreibe(CLineEdit* feld, int spalte, bool pruefen);

    enum Adressteil { STRASSE, PLZ, ORT, ORTSTEIL };
    // An address part's line edit or list changed: its line edit, column
    // and whether the checks run again (all but the district).
    virtual void adresse_geaendert(const SSektorAdressgruppe& g, Adressteil teil, CLineEdit* feld, int spalte,
                                   bool pruefen) = 0;

    // The sector's check run, the fault's report year and its description.
    virtual void pruefe() = 0;
    virtual int gib_berichtsjahr() const = 0;
    virtual void schreibe_meldungstext(const CQString& text) = 0;

    // The parts of a sector's event form, whose widgets carry the same
    // names in every sector.
    template <typename Form>
    static SMeldung meldung_aus(const Form& form, int zeit_spalte, int telefon_spalte, int inhalt_spalte)
    {
        return {form.fMeldungszeitpunkt2, form.fMeldungszeitpunkt2pB, form.fMTelefon,
                form.eInhaltMeldung,      form.fMeldungstext,          form.fMErfasser,
                form.fuebernehmenAnruferpB, zeit_spalte,               telefon_spalte,
                inhalt_spalte};
    }
    template <typename Form>
    static SSektorAdressgruppe anrufer_aus(const Form& form, const SSektorAdressspalten& sp)
    {
        return gruppe(form.fMName, form.fMStrasse, form.fMHausnummer, form.fMPLZ, form.fMOrt, form.fMOrtsteil, sp,
                      true);
    }
    template <typename Form>
    static SSektorAdressgruppe stoerungsort_aus(const Form& form, const SSektorAdressspalten& sp)
    {
        return gruppe(form.fSName, form.fSStrasse, form.fSHausnummer, form.fSPLZ, form.fSOrt, form.fSOrtsteil, sp,
                      false);
    }
    // The same with the address lists of forms that have them.
    template <typename Form>
    static SSektorAdressgruppe anrufer_mit_listen(const Form& form, const SSektorAdressspalten& sp)
    {
        return mit_listen(anrufer_aus(form, sp), form.fMPLZCombo, form.fMOrtCombo, form.fMOrtsteilCombo,
                          form.fMStrasseCombo);
    }
    template <typename Form>
    static SSektorAdressgruppe stoerungsort_mit_listen(const Form& form, const SSektorAdressspalten& sp)
    {
        return mit_listen(stoerungsort_aus(form, sp), form.fSPLZCombo, form.fSOrtCombo, form.fSOrtsteilCombo,
                          form.fSStrasseCombo);
    }

    const SSektorAdressgruppe& anrufer() const { return fanrufer; }
    const SSektorAdressgruppe& stoerungsort() const { return fstoerungsort; }

private:
    void adressteil(const SSektorAdressgruppe& g, Adressteil teil);
    static SSektorAdressgruppe gruppe(CLineEdit* name, CLineEdit* strasse, CLineEdit* hausnr, CLineEdit* plz,
                                      CLineEdit* ort, CLineEdit* ortsteil, const SSektorAdressspalten& sp,
                                      bool anrufer);
    static SSektorAdressgruppe mit_listen(SSektorAdressgruppe g, CComboBox* plz, CComboBox* ort, CComboBox* ortsteil,
                                          CComboBox* strasse);

    SMeldung fmeldung;
    SSektorAdressgruppe fanrufer;
    SSektorAdressgruppe fstoerungsort;
    CSektorStoerungsDatensatz* fdatensatz = nullptr;
    bool fblockiert = false;
};
