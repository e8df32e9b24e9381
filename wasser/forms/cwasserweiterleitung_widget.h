// The page "Weiterleitung" of the water fault form: whom the control room
// told of the fault and when, in nine rows (in customer version 40 with
// return times), and three closing times. Names come from the staff lists
// where they exist. Every change goes straight into the fault; the form
// saves it.
#pragma once

#include "wasser/forms/wasserweiterleitung_form.h"
#include "sektor/csektorweiterleitungsseite.h"

class CWasserStoerung;

class CWasserWeiterleitung_widget : public CSektorWeiterleitungsseite {
    Q_OBJECT
public:
    // The name and the flags are not used.
    CWasserWeiterleitung_widget(QWidget* parent = nullptr, const char* name = nullptr,
                                Qt::WindowFlags fl = Qt::WindowFlags());
    ~CWasserWeiterleitung_widget() override;

    void setze_stoerung(CWasserStoerung* astoerung);
    CWasserStoerung* gib_stoerung() const { return fstoerung; }
    // The fault form that owns the page; the page keeps it only.
    void setze_erfassungswidget(QWidget* aform) { fstoerungsform = aform; }
    QWidget* gib_erfassungswidget() const { return fstoerungsform; }
    void blockiere_signale(bool ablockSignals) override;
    // Row 1 to 9 takes its name from its list (else from its line edit).
    bool ist_listenmodus(int zeile) const override;

    ui_WasserWeiterleitung form;

public slots:
    // The return times of rows 2, 3, 4, 7, 8 and 9 (customer version 40).
    void um21_slot(bool) { zeit_geaendert(RUECK); }
    void um31_slot(bool) { zeit_geaendert(RUECK + 1); }
    void um41_slot(bool) { zeit_geaendert(RUECK + 2); }
    void um71_slot(bool) { zeit_geaendert(RUECK + 3); }
    void um81_slot(bool) { zeit_geaendert(RUECK + 4); }
    void um91_slot(bool) { zeit_geaendert(RUECK + 5); }
    void uebernahme21Slot() { uebernahme(RUECK); }
    void uebernahme31Slot() { uebernahme(RUECK + 1); }
    void uebernahme41Slot() { uebernahme(RUECK + 2); }
    void uebernahme71Slot() { uebernahme(RUECK + 3); }
    void uebernahme81Slot() { uebernahme(RUECK + 4); }
    void uebernahme91Slot() { uebernahme(RUECK + 5); }
    void clear21Slot() { leere(RUECK); }
    void clear31Slot() { leere(RUECK + 1); }
    void clear41Slot() { leere(RUECK + 2); }
    void clear71Slot() { leere(RUECK + 3); }
    void clear81Slot() { leere(RUECK + 4); }
    void clear91Slot() { leere(RUECK + 5); }
    void an10_slot();

protected:
    void pruefe() override;
    int gib_berichtsjahr() const override;
    bool zeigt_liste(size_t index) const override;
    unsigned gib_listennummer(size_t index) const override;
    bool lies_an(size_t index, CQString& an) const override;

private:
    // The return times follow the page's twelve times.
    static constexpr size_t RUECK = 12;

    // The staff list of row 1 to 9 (and 10) in customer version 40.
    unsigned listennummer_40(int zeile) const;

    CWasserStoerung* fstoerung = nullptr;
    QWidget* fstoerungsform = nullptr;
};
