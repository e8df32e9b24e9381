// The page "Ereignis" of the sewage fault form: when the report came in and
// who took it, the caller, the fault site, the report's content and its
// description. Every change goes straight into the fault; the form saves
// it. Customer version 27 enters the addresses through the street
// directory and can take one from a technical installation.
#pragma once

#include "abwasser/forms/awereignis_form.h"
#include "sektor/csektorereignisseite.h"

#include "foundation/steuer/cqstring.h"

#include <QWidget>

class CAWStoerung;
class CAWStoerungErfassungWidget;
class CComboBox;
class CLineEdit;

class CAWEreignis_widget : public CSektorEreignisseite {
    Q_OBJECT
public:
    // The name is not used.
    CAWEreignis_widget(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags fl = Qt::WindowFlags());
    ~CAWEreignis_widget() override;

    void blockiere_signale(bool ablockSignals);
    CAWStoerung* gib_stoerung() const { return fstoerung; }

    ui_AWEreignis form;

public slots:
    void setze_stoerung(CAWStoerung* astoerung);
    CAWStoerungErfassungWidget* gib_erfassungswidget() const { return ferfassungswidget; }
    void setze_erfassungswidget(CAWStoerungErfassungWidget* aerfassungswidget) { ferfassungswidget = aerfassungswidget; }
    void MAnlage_slot();
    void SAnlage_slot();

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
    using CSektorEreignisseite::schreibe;
    void schreibe(int spalte, const CQString& wert);
    void fuelle_gruppe(const SSektorAdressgruppe& g, CQString plz, const CQString& ort, const CQString& ortsteil,
                       const CQString& strasse);
    void plz_geaendert(const SSektorAdressgruppe& g);
    void ort_geaendert(const SSektorAdressgruppe& g);
    void ortsteil_geaendert(const SSektorAdressgruppe& g);
    void strasse_geaendert(const SSektorAdressgruppe& g);
    void anlage_gewaehlt(const SSektorAdressgruppe& g);
    void faerbe(CComboBox* box, const CQString& wert);

    CAWStoerung* fstoerung = nullptr;
    CAWStoerungErfassungWidget* ferfassungswidget = nullptr;
    bool fkunde27 = false;
};
