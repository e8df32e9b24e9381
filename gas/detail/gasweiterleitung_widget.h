// The page "Weiterleitung" of the gas fault form: to whom the fault was
// forwarded and whom the control room notified, each with its time, the
// closing times, the no-data flag, the remark for an exceeded 30-minute
// limit and, in customer version 24, the pass-on and send buttons. Every
// edit goes straight into the fault; the form saves it.
#pragma once

#include "gas/detail/gasweiterleitung_form.h"
#include "gas/forms/gas_seiten.h"

#include <QWidget>

#include <memory>
#include <vector>

class CGasStoerung;
class CSSGasInterface;
class CZeitVDN;

class GasWeiterleitung_widget : public QWidget, public CGasStoerungsseite {
    Q_OBJECT
public:
    // The name is not used.
    GasWeiterleitung_widget(QWidget* parent = nullptr, const char* name = nullptr,
                            Qt::WindowFlags fl = Qt::WindowFlags());
    ~GasWeiterleitung_widget() override;

    // The time a "C" button stores (day 0, month 0, year 3001).
    static CZeitVDN gib_leere_zeit();

    // ---- CGasStoerungsseite
    QWidget* gib_widget() override { return this; }
    void fuelle(CGasStoerung* stoerung) override { setze_stoerung(stoerung); }
    void setze_bearbeitbar(bool bearbeitbar) override { setze_schreibberechtigung(bearbeitbar); }
    QString gib_meldungstext() const override;
    bool hat_meldungstext() const override;

    void blockiere_signale(bool ablockSignals);
    void setze_schreibberechtigung(bool berechtigung);
    bool ist_ladend() const { return fladen; }
    CGasStoerung* gib_stoerung() const { return fstoerung; }
    CSSGasInterface* gib_beginn_status() const { return fbeginn_status.get(); }
    CSSGasInterface* gib_ende_status() const { return fende_status.get(); }

    ui_GasWeiterleitung form;
    // Customer version 24: the buttons in place of the captions (null
    // otherwise).
    QPushButton* pBWeitergabe = nullptr;
    QPushButton* pBWeitergabe2 = nullptr;
    QPushButton* pBvorOrt = nullptr;
    QPushButton* pBSchadenbehoben = nullptr;
    QPushButton* pBSendenBeginn = nullptr;
    QPushButton* pBSendenEnde = nullptr;

public slots:
    void setze_stoerung(CGasStoerung* astoerung);
    CGasStoerungErfassungWidget* gib_erfassungswidget() const { return ferfassungswidget; }
    void setze_erfassungswidget(CGasStoerungErfassungWidget* aerfassungswidget)
    {
        ferfassungswidget = aerfassungswidget;
    }
    void abgeschlossen_slot(bool aisvalid);
    void gefahrenabwehr_slot(bool aisvalid);
    void arbeit_erledigt_slot(bool aisvalid);
    void f_um13_slot(bool aisvalid);
    void um1_slot(bool aisvalid);
    void um2_slot(bool aisvalid);
    void um3_slot(bool aisvalid);
    void um4_slot(bool aisvalid);
    void um5_slot(bool aisvalid);
    void um6_slot(bool aisvalid);
    void um7_slot(bool aisvalid);
    void um8_slot(bool aisvalid);
    void um9_slot(bool aisvalid);
    void um10_slot(bool aisvalid);
    void um12_slot(bool aisvalid);
    void um13_slot(bool aisvalid);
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
    void uebernahme10Slot();
    void uebernahme12Slot();
    void uebernahme13Slot();
    void uebernahmeabgeschlossenSlot();
    void uebernahmegefahrenabwehrSlot();
    void uebernahmearbeit_erledigtSlot();
    void uebernahme_um13Slot();
    void clear1Slot();
    void clear2Slot();
    void clear3Slot();
    void clear4Slot();
    void clear5Slot();
    void clear6Slot();
    void clear7Slot();
    void clear8Slot();
    void clear9Slot();
    void clear10Slot();
    void clear12Slot();
    void clear13Slot();
    void clearabgeschlossenSlot();
    void cleargefahrenabwehrSlot();
    void cleararbeit_erledigtSlot();
    void clear_um13Slot();
    void Meldungstext_slot();
    void setze_pflicht(CGasStoerung* astoerung) override;
    void keineDatenSlot(bool atoggle);
    void textvorlageSlot();
    void pBWeitergabeSlot();
    void pBWeitergabe2Slot();
    void pBpBvorOrtSlot();
    void pBSchadenbehobenSlot();
    void pBSendenBeginnSlot();
    void pBSendenEndeSlot();

private:
    // Follow-ups of a time edit: rule checks, message list, traffic light.
    enum EFolge : unsigned { keine = 0, R = 1, M = 2, T = 4 };
    struct SZeitziel {
        CDatumLineEdit2* feld;
        unsigned spalte;
        unsigned nach_aenderung, nach_jetzt, nach_leeren;
        // "aZ" without the field's own change slot and follow-up.
        bool jetzt_gesperrt;
    };
    struct SNamensziel {
        CLineEdit* name;
        CComboBox* liste;
        unsigned mitarbeiterliste;  // 0: none
        unsigned spalte;
        int zeitziel;
        bool pruefen;
    };
    void baue_ziele();
    void zeit_geaendert(int ziel);
    void uebernimm_jetzt(int ziel);
    void leere_zeit(int ziel);
    void name_geaendert(int schritt);
    void folge(unsigned folgen);
    void zeige_zeit(CDatumLineEdit2* feld, const CZeitVDN& wert);
    void weitergabe(const char* einstellung, CLineEdit* feld, unsigned spalte);
    void sende(int art, CSSGasInterface* handle);
    QPushButton* ersetze_beschriftung(QLabel* label, const QString& text);
    bool darf_schreiben() const { return fstoerung && !fladen; }

    std::vector<SZeitziel> fzeitziele;
    std::vector<SNamensziel> fnamensziele;
    bool fladen = true;
    CGasStoerung* fstoerung = nullptr;
    CGasStoerungErfassungWidget* ferfassungswidget = nullptr;
    std::unique_ptr<CSSGasInterface> fbeginn_status;
    std::unique_ptr<CSSGasInterface> fende_status;
};
