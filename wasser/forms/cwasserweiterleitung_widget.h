// The page "Weiterleitung" of the water fault form: whom the control room
// told of the fault and when, in nine rows (in customer version 40 with
// return times), and three closing times. Names come from the staff lists
// where they exist. Every change goes straight into the fault; the form
// saves it.
#pragma once

#include "wasser/forms/wasserweiterleitung_form.h"

#include <QWidget>

#include <array>

class CComboBox;
class CDatumLineEdit2;
class CLineEdit;
class CWasserStoerung;
class CZeitVDN;
class QPushButton;

class CWasserWeiterleitung_widget : public QWidget {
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
    void blockiere_signale(bool ablockSignals);
    bool ist_blockiert() const { return fblockiert; }
    // Row 1 to 9 takes its name from its list (else from its line edit).
    bool ist_listenmodus(int zeile) const;

    ui_WasserWeiterleitung form;

public slots:
    void abgeschlossen_slot(bool);
    void gefahrenabwehr_slot(bool);
    void arbeit_erledigt_slot(bool);
    void um1_slot(bool);
    void um2_slot(bool);
    void um3_slot(bool);
    void um4_slot(bool);
    void um5_slot(bool);
    void um6_slot(bool);
    void um7_slot(bool);
    void um8_slot(bool);
    void um9_slot(bool);
    void um21_slot(bool);
    void um31_slot(bool);
    void um41_slot(bool);
    void um71_slot(bool);
    void um81_slot(bool);
    void um91_slot(bool);
    void an1_slot();
    void an2_slot();
    void an3_slot();
    void an4_slot();
    void an5_slot();
    void an6_slot();
    void an7_slot();
    void an8_slot();
    void an9_slot();
    void an10_slot();
    void uebernahme1Slot();
    void uebernahme2Slot();
    void uebernahme3Slot();
    void uebernahme4Slot();
    void uebernahme5Slot();
    void uebernahme6Slot();
    void uebernahme7Slot();
    void uebernahme8Slot();
    void uebernahme9Slot();
    void uebernahme21Slot();
    void uebernahme31Slot();
    void uebernahme41Slot();
    void uebernahme71Slot();
    void uebernahme81Slot();
    void uebernahme91Slot();
    void uebernahmeabgeschlossenSlot();
    void uebernahmegefahrenabwehrSlot();
    void uebernahmearbeit_erledigtSlot();
    void clear1Slot();
    void clear2Slot();
    void clear3Slot();
    void clear4Slot();
    void clear5Slot();
    void clear6Slot();
    void clear7Slot();
    void clear8Slot();
    void clear9Slot();
    void clear21Slot();
    void clear31Slot();
    void clear41Slot();
    void clear71Slot();
    void clear81Slot();
    void clear91Slot();
    void clearabgeschlossenSlot();
    void cleargefahrenabwehrSlot();
    void cleararbeit_erledigtSlot();

private:
    // One time of the page: the nine row times (0 to 8), the six return
    // times (9 to 14: rows 2, 3, 4, 7, 8, 9), hazard prevention (15),
    // repair finished (16), work done (17).
    struct SZeit {
        CDatumLineEdit2* feld = nullptr;
        int spalte = -1;
        bool pruefen = false;
    };
    static constexpr size_t RUECK = 9;
    static constexpr size_t GEFAHR = 15;
    static constexpr size_t ABGESCHLOSSEN = 16;
    static constexpr size_t ERLEDIGT = 17;

    bool ist_aktiv() const { return fstoerung && !fblockiert; }
    bool ist_aktiv(size_t index) const;
    void pruefe();
    void zeit_geaendert(size_t index);
    void uebernahme(size_t index);
    void leere(size_t index);
    void an_geaendert(int zeile);
    // The staff list of row 1 to 9 (and 10) in customer version 40.
    unsigned listennummer_40(int zeile) const;

    std::array<SZeit, 18> fzeiten{};
    CWasserStoerung* fstoerung = nullptr;
    QWidget* fstoerungsform = nullptr;
    bool fblockiert = false;
};
