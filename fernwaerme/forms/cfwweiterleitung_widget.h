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

public slots:
    void abgeschlossen_slot(bool) { zeit_geaendert(10); }
    void gefahrenabwehr_slot(bool) { zeit_geaendert(9); }
    void arbeit_erledigt_slot(bool) { zeit_geaendert(11); }
    void um1_slot(bool) { zeit_geaendert(0); }
    void um2_slot(bool) { zeit_geaendert(1); }
    void um3_slot(bool) { zeit_geaendert(2); }
    void um4_slot(bool) { zeit_geaendert(3); }
    void um5_slot(bool) { zeit_geaendert(4); }
    void um6_slot(bool) { zeit_geaendert(5); }
    void um7_slot(bool) { zeit_geaendert(6); }
    void um8_slot(bool) { zeit_geaendert(7); }
    void um9_slot(bool) { zeit_geaendert(8); }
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
    void uebernahmeabgeschlossenSlot() { uebernahme(10); }
    void uebernahmegefahrenabwehrSlot() { uebernahme(9); }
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
    void clearabgeschlossenSlot() { leere(10); }
    void cleargefahrenabwehrSlot() { leere(9); }
    void cleararbeit_erledigtSlot() { leere(11); }

protected:
    void pruefe() override;
    int gib_berichtsjahr() const override;

private:
    CFWStoerung* stoerung = nullptr;
    CFWStoerungErfassungWidget* erfassungswidget = nullptr;
};
