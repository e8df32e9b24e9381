// The page "Ereignis" of the district-heating fault form: when the report
// came in and who took it, the caller, the fault site, the report's content
// and its description. Every change goes straight into the fault; the form
// saves it.
#pragma once

#include "fernwaerme/forms/fwereignis_form.h"
#include "sektor/csektorereignisseite.h"

#include "foundation/steuer/cqstring.h"

#include <QWidget>

class CFWStoerung;
class CFWStoerungErfassungWidget;
class CLineEdit;

class CFWEreignis_widget : public CSektorEreignisseite {
    Q_OBJECT
public:
    // The name is not used.
    CFWEreignis_widget(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags fl = Qt::WindowFlags());
    ~CFWEreignis_widget() override;

    void setze_stoerung(CFWStoerung* astoerung);
    void setze_erfassungswidget(CFWStoerungErfassungWidget* aerfassungswidget) { ferfassungswidget = aerfassungswidget; }
    CFWStoerungErfassungWidget* gib_erfassungswidget() const { return ferfassungswidget; }
    CFWStoerung* gib_stoerung() const { return fstoerung; }
    void blockiere_signale(bool ablockSignals);

    ui_FWEreignis form;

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
    // The field's text into the column with the page's signals blocked
    // meanwhile with the page's signals blocked meanwhile.
    void schreibe_angehalten(CLineEdit* feld, int spalte, bool pruefen);

    CFWStoerung* fstoerung = nullptr;
    CFWStoerungErfassungWidget* ferfassungswidget = nullptr;
};
