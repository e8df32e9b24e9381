// The forwarding page of the entry form (customer version 27): to whom the
// fault was passed on and who was notified, each with a time, and three
// closing times. Every edit goes straight into the fault's message record.
#pragma once

#include "zevav/entry/erfassungsseiten.h"
#include "zevav/entry/weiterleitung_form.h"

#include "foundation/widgets/cwidget.h"

#include <array>

class CMeldung;
class CStoerung;
class CStoerungserfassungWidget;
class CZeitVDN;
class QPushButton;

class CWeiterleitung_widget : public CWidget, public CErfassungsseite {
    Q_OBJECT
public:
    CWeiterleitung_widget(QWidget* parent, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());

    // Rows 1 to 9, then the closing rows hazard averted, clearance
    // completed, work done.
    static constexpr int ZEILEN = 12;
    // Message columns.
    static constexpr unsigned MELDEZEIT = 715;
    static constexpr std::array<unsigned, 9> NAMENSPALTEN{730, 731, 732, 733, 734, 735, 736, 737, 738};
    static constexpr std::array<unsigned, ZEILEN> ZEITSPALTEN{739, 740, 741, 742, 743, 744,
                                                              745, 747, 748, 750, 749, 751};
    // The time that the clear buttons store (day 0, month 0, year 3001).
    static CZeitVDN geleerte_zeit();

    // Blocks (true) or releases the signals of the page and its inputs and
    // sets the loading flag.
    void blockiere_signale(bool ablock);
    bool ist_ladend() const { return fladen; }
    CStoerung* gib_stoerung() const { return fstoerung; }
    // False while the fault is locked, not writable or set read-only.
    bool ist_editierbar() const;

    // Page of the form.
    QWidget* gib_widget() override { return this; }
    void zeige_stoerung(CStoerung* astoerung) override { setze_stoerung(astoerung); }
    virtual void setze_editierbar(bool aeditierbar) override;

    ui_Weiterleitung form;

public slots:
    void setze_stoerung(CStoerung* astoerung);
    CStoerungserfassungWidget* gib_erfassungswidget() const { return ferfassungswidget; }
    void setze_erfassungswidget(CStoerungserfassungWidget* aerfassungswidget)
    {
        ferfassungswidget = aerfassungswidget;
    }
    void abgeschlossen_slot(bool aisvalid);
    void gefahrenabwehr_slot(bool aisvalid);
    void arbeit_erledigt_slot(bool aisvalid);
    void um1_slot(bool aisvalid);
    void um2_slot(bool aisvalid);
    void um3_slot(bool aisvalid);
    void um4_slot(bool aisvalid);
    void um5_slot(bool aisvalid);
    void um6_slot(bool aisvalid);
    void um7_slot(bool aisvalid);
    void um8_slot(bool aisvalid);
    void um9_slot(bool aisvalid);
    void an1_slot();
    void an2_slot();
    void an3_slot();
    void an4_slot();
    void an5_slot();
    void an6_slot();
    void an7_slot();
    void an8_slot();
    void an9_slot();
    void uebernahme1Slot();
    void uebernahme2Slot();
    void uebernahme3Slot();
    void uebernahme4Slot();
    void uebernahme5Slot();
    void uebernahme6Slot();
    void uebernahme7Slot();
    void uebernahme8Slot();
    void uebernahme9Slot();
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
    void clearabgeschlossenSlot();
    void cleargefahrenabwehrSlot();
    void cleararbeit_erledigtSlot();
    // Nothing is mandatory on this page.
    void setze_pflicht(CStoerung* astoerung) { (void)astoerung; }

private:
    struct SZeile {
        CLineEdit* name = nullptr;
        CComboBox* liste = nullptr;  // rows 1-4, 8, 9
        CDatumLineEdit2* zeit = nullptr;
        QPushButton* uebernahme = nullptr;
        QPushButton* loeschen = nullptr;
    };

    // Index 0-11 as in ZEITSPALTEN.
    void zeit_geaendert(int zeile);
    void name_geaendert(int zeile);
    void uebernimm_jetzt(int zeile);
    void leere_zeit(int zeile);
    // Guarded slots run only with a loaded, editable fault.
    bool darf_schreiben() const;
    // A forwarding row (0-8) that shows its staff list.
    bool ist_mitarbeiterzeile(int zeile) const;
    void zeige_zeit(int zeile, const CZeitVDN& wert);
    void schalte_eingaben();

    std::array<SZeile, ZEILEN> fzeilen;
    bool fladen = true;
    bool feditierbar = true;
    CStoerung* fstoerung = nullptr;
    CMeldung* fmeldung = nullptr;
    CStoerungserfassungWidget* ferfassungswidget = nullptr;
};

// Puts the forwarding page into the entry form's page hooks.
void registriere_weiterleitungsseite();
