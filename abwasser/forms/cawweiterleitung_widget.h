// The page "Weiterleitung" of the sewage fault form: to whom the first
// response was forwarded, who arrived on site and who was notified, each
// with name and time, and three closing times. Every change goes straight
// into the fault; the form saves it.
#pragma once

#include "abwasser/forms/awweiterleitung_form.h"
#include "sektor/csektorweiterleitungsseite.h"

class CAWStoerung;
class CAWStoerungErfassungWidget;

class CAWWeiterleitung_widget : public CSektorWeiterleitungsseite {
    Q_OBJECT
public:
    // The name and the flag are not used.
    CAWWeiterleitung_widget(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false);
    ~CAWWeiterleitung_widget() override;

    CAWStoerung* gib_stoerung() const { return fstoerung; }
    CAWStoerungErfassungWidget* gib_erfassungswidget() const { return ferfassungswidget; }

    ui_AWWeiterleitung form;

public slots:
    void setze_stoerung(CAWStoerung* astoerung);
    void setze_erfassungswidget(CAWStoerungErfassungWidget* aerfassungswidget) { ferfassungswidget = aerfassungswidget; }

protected:
    void pruefe() override;
    int gib_berichtsjahr() const override;

private:
    CAWStoerung* fstoerung = nullptr;
    CAWStoerungErfassungWidget* ferfassungswidget = nullptr;
};
