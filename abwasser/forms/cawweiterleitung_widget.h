// The page "Weiterleitung" of the sewage fault form: to whom the first
// response was forwarded, who arrived on site and who was notified, each
// with name and time, and three closing times. Every change goes straight
// into the fault; the form saves it.
#pragma once

#include "abwasser/forms/awweiterleitung_form.h"

#include <QWidget>

class CAWStoerung;
class CAWStoerungErfassungWidget;
class CComboBox;
class CDatumLineEdit2;
class CLineEdit;
class CZeitVDN;
class QPushButton;

class CAWWeiterleitung_widget : public QWidget {
    Q_OBJECT
public:
    // The name and the flag are not used.
    CAWWeiterleitung_widget(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false);
    ~CAWWeiterleitung_widget() override;

    // The time a clear button writes (day 0, month 0, year 3001).
    static CZeitVDN gib_leere_zeit();

    void blockiere_signale(bool ablockSignals);
    bool ist_blockiert() const { return fblockiert; }
    CAWStoerung* gib_stoerung() const { return fstoerung; }
    CAWStoerungErfassungWidget* gib_erfassungswidget() const { return ferfassungswidget; }
    // A list row (1 to 4, 8, 9) shows its list instead of its line edit.
    bool ist_listenmodus(int zeile) const;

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
    void an1_slot() { name_geaendert(0); }
    void an2_slot() { name_geaendert(1); }
    void an3_slot() { name_geaendert(2); }
    void an4_slot() { name_geaendert(3); }
    void an5_slot() { name_geaendert(4); }
    void an6_slot() { name_geaendert(5); }
    void an7_slot() { name_geaendert(6); }
    void an8_slot() { name_geaendert(7); }
    void an9_slot() { name_geaendert(8); }
    void uebernahme1Slot() { jetzt_gedrueckt(0); }
    void uebernahme2Slot() { jetzt_gedrueckt(1); }
    void uebernahme3Slot() { jetzt_gedrueckt(2); }
    void uebernahme4Slot() { jetzt_gedrueckt(3); }
    void uebernahme5Slot() { jetzt_gedrueckt(4); }
    void uebernahme6Slot() { jetzt_gedrueckt(5); }
    void uebernahme7Slot() { jetzt_gedrueckt(6); }
    void uebernahme8Slot() { jetzt_gedrueckt(7); }
    void uebernahme9Slot() { jetzt_gedrueckt(8); }
    void uebernahmegefahrenabwehrSlot() { jetzt_gedrueckt(9); }
    void uebernahmeabgeschlossenSlot() { jetzt_gedrueckt(10); }
    void uebernahmearbeit_erledigtSlot() { jetzt_gedrueckt(11); }
    void clear1Slot() { leeren_gedrueckt(0); }
    void clear2Slot() { leeren_gedrueckt(1); }
    void clear3Slot() { leeren_gedrueckt(2); }
    void clear4Slot() { leeren_gedrueckt(3); }
    void clear5Slot() { leeren_gedrueckt(4); }
    void clear6Slot() { leeren_gedrueckt(5); }
    void clear7Slot() { leeren_gedrueckt(6); }
    void clear8Slot() { leeren_gedrueckt(7); }
    void clear9Slot() { leeren_gedrueckt(8); }
    void cleargefahrenabwehrSlot() { leeren_gedrueckt(9); }
    void clearabgeschlossenSlot() { leeren_gedrueckt(10); }
    void cleararbeit_erledigtSlot() { leeren_gedrueckt(11); }

private:
    // One row of the page: widgets, record fields and whether its changes
    // rerun the completeness check.
    struct SZeile {
        CLineEdit* name = nullptr;
        CComboBox* liste = nullptr;
        CDatumLineEdit2* zeit = nullptr;
        QPushButton* jetzt = nullptr;
        QPushButton* leeren = nullptr;
        int name_id = -1;
        int zeit_id = -1;
        int mitarbeiterzeile = 0;
        bool pruefen = false;
        bool listenmodus = false;
    };

    bool ist_aktiv() const { return fstoerung && !fblockiert; }
    void pruefe();
    void verbinde(size_t index);
    void name_geaendert(size_t index);
    void zeit_geaendert(size_t index);
    void jetzt_gedrueckt(size_t index);
    void leeren_gedrueckt(size_t index);

    std::array<SZeile, 12> fzeilen;
    CAWStoerung* fstoerung = nullptr;
    CAWStoerungErfassungWidget* ferfassungswidget = nullptr;
    bool fblockiert = false;
};
