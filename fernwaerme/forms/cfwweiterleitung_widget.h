// The page "Weiterleitung" of the district-heating fault form: to whom the
// fault was forwarded or reported and when, in nine rows, and three closing
// times. Every change goes straight into the fault; the form saves it.
#pragma once

#include "fernwaerme/forms/fwweiterleitung_form.h"
#include "sektor/csektorweiterleitungsseite.h"

class CFWStoerung;
class CFWStoerungErfassungWidget;

class CFWWeiterleitung_widget : public CSektorWeiterleitungsseite {
    Q_OBJECT
public:
    // Only the parent is used.
    CFWWeiterleitung_widget(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags fl = Qt::WindowFlags());
    ~CFWWeiterleitung_widget() override;

    void setze_stoerung(CFWStoerung* astoerung);
    void setze_erfassungswidget(CFWStoerungErfassungWidget* aerfassungswidget) { erfassungswidget = aerfassungswidget; }
    CFWStoerungErfassungWidget* gib_erfassungswidget() const { return erfassungswidget; }
    CFWStoerung* gib_stoerung() const { return stoerung; }
    ui_FWWeiterleitung form;

protected:
    void pruefe() override;
    int gib_berichtsjahr() const override;

private:
    CFWStoerung* stoerung = nullptr;
    CFWStoerungErfassungWidget* erfassungswidget = nullptr;
};
