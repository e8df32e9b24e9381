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
    void um1_slot(bool /*aisvalid*/) { zeit_geaendert(0); }
    void um2_slot(bool /*aisvalid*/) { zeit_geaendert(1); }
    void um3_slot(bool /*aisvalid*/) { zeit_geaendert(2); }
    void um4_slot(bool /*aisvalid*/) { zeit_geaendert(3); }
    void um5_slot(bool /*aisvalid*/) { zeit_geaendert(4); }
    void um6_slot(bool /*aisvalid*/) { zeit_geaendert(5); }
    void um7_slot(bool /*aisvalid*/) { zeit_geaendert(6); }
    void um8_slot(bool /*aisvalid*/) { zeit_geaendert(7); }
    void um9_slot(bool /*aisvalid*/) { zeit_geaendert(8); }
    void gefahrenabwehr_slot(bool /*aisvalid*/) { zeit_geaendert(9); }
    void abgeschlossen_slot(bool /*aisvalid*/) { zeit_geaendert(10); }
    void arbeit_erledigt_slot(bool /*aisvalid*/) { zeit_geaendert(11); }
    void an1_slot() { an_geaendert(0); }
    void an2_slot() { an_geaendert(1); }
    void an3_slot() { an_geaendert(2); }
    void an4_slot() { an_geaendert(3); }
    void an5_slot() { an_geaendert(4); }
    void an6_slot() { an_geaendert(5); }
    void an7_slot() { an_geaendert(6); }
    void an8_slot() { an_geaendert(7); }
    void an9_slot() { an_geaendert(8); }
    void uebernahme1Slot() { uebernahme(0); }
    void uebernahme2Slot() { uebernahme(1); }
    void uebernahme3Slot() { uebernahme(2); }
    void uebernahme4Slot() { uebernahme(3); }
    void uebernahme5Slot() { uebernahme(4); }
    void uebernahme6Slot() { uebernahme(5); }
    void uebernahme7Slot() { uebernahme(6); }
    void uebernahme8Slot() { uebernahme(7); }
    void uebernahme9Slot() { uebernahme(8); }
    void uebernahmegefahrenabwehrSlot() { uebernahme(9); }
    void uebernahmeabgeschlossenSlot() { uebernahme(10); }
    void uebernahmearbeit_erledigtSlot() { uebernahme(11); }
    void clear1Slot() { leere(0); }
    void clear2Slot() { leere(1); }
    void clear3Slot() { leere(2); }
    void clear4Slot() { leere(3); }
    void clear5Slot() { leere(4); }
    void clear6Slot() { leere(5); }
    void clear7Slot() { leere(6); }
    void clear8Slot() { leere(7); }
    void clear9Slot() { leere(8); }
    void cleargefahrenabwehrSlot() { leere(9); }
    void clearabgeschlossenSlot() { leere(10); }
    void cleararbeit_erledigtSlot() { leere(11); }

protected:
    void pruefe() override;
    int gib_berichtsjahr() const override;

private:
    CAWStoerung* fstoerung = nullptr;
    CAWStoerungErfassungWidget* ferfassungswidget = nullptr;
};
