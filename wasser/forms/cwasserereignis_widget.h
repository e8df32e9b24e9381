// The page "Ereignis" of the water fault form: when the report came in and
// who took it, the caller, the fault site, the report's content and its
// description; in customer version 40 also the service time and the
// technical installation. In customer versions 27 and 40 the address parts
// are lists chained over the street directory, and an address can be taken
// from an installation. Every change goes straight into the fault; the form
// saves it.
#pragma once

#include "wasser/forms/wasserereignis_form.h"
#include "sektor/csektorereignisseite.h"

#include "foundation/steuer/cqstring.h"

#include <QWidget>

class CComboBox;
class CLineEdit;
class CWasserStoerung;

class CWasserEreignis_widget : public CSektorEreignisseite {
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
    // The installation button of customer version 40 (the form's branch
    // choice enables it).
    void setze_anlage_aktiv(bool aktiv);

    ui_WasserEreignis form;

public slots:
    void Anlage_slot();
    void SAnlage_slot();
    void MAnlage_slot();
    void Servicezeit_slot();

public:
    void Meldungszeitpunkt_slot(bool aisvalid) override;
    void Meldungserfasser_slot() override;
    void uebernahmeDatenSlot() override;

protected:
    void adresse_geaendert(const SSektorAdressgruppe& g, Adressteil teil, CLineEdit* feld, int spalte,
                           bool pruefen) override;
    void pruefe() override;
    int gib_berichtsjahr() const override;
    void schreibe_meldungstext(const CQString& text) override;

private:
    // Customer versions 27 and 40: address parts as chained lists.
    static bool mit_verzeichnis();

    // The address chain over the street directory.
    void kette_fuellen(const SSektorAdressgruppe& s, const CQString& plz, const CQString& ort,
                       const CQString& ortsteil, const CQString& strasse);
    void plz_geaendert(const SSektorAdressgruppe& s);
    void ort_geaendert(const SSektorAdressgruppe& s);
    void ortsteil_geaendert(const SSektorAdressgruppe& s);
    void strasse_geaendert(const SSektorAdressgruppe& s);
    // Mandatory colour for an empty value, else white.
    static void faerbe(CComboBox* box, const CQString& wert);
    // The installation chooser; empty when nothing was chosen.
    CQString waehle_anlage(const CQString& sparte);
    void anlage_uebernehmen(const SSektorAdressgruppe& s);

    CWasserStoerung* fstoerung = nullptr;
    QWidget* fstoerungsform = nullptr;
};
