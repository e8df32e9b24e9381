// Base of the sectors' report, export and copy wizards: report year (and
// operator, network number), BNetzA networks, output file. The sector
// wizards fill the lists and run the export through the hooks below.
//
// Type codes the base reacts to: below 100 no network-number row; 11 keeps
// the BNetzA page (BNetzA year rule, Excel file, help); 13 and 14 honour
// "Alle Jahre" and "Alle Netzbetreiber".
#pragma once

#include "evaluations/reports/meldungwiz_form.h"
#include "foundation/steuer/cqstring.h"

#include <QWizard>

#include <set>

class QAbstractButton;

class CCMeldungWiz : public QWizard {
    Q_OBJECT
public:
    CCMeldungWiz(QWidget* eltern, Qt::WindowFlags flags, int art);
    ~CCMeldungWiz() override;

    // 0 for codes 13 and 14 with "Alle Jahre" checked.
    int gib_jahr() const;
    // The operator number (text before the first blank); empty for codes 13
    // and 14 with "Alle Netzbetreiber" checked.
    CQString gib_netzbetreiber() const;
    CQString gib_ausgabedatei() const { return fdateiname; }
    bool ist_ok() const { return !fabbruch; }

    // Years within [von, bis] into the year list; the preselected year or
    // -1 (empty set, or no BNetzA data for code 11).
    int setze_jahre(const std::set<int>& jahre, int von, int bis);
    // Every year; false for an empty set.
    bool setze_alle_jahre(const std::set<int>& jahre);
    void entferne_bnetza_seite();
    void entferne_dateiseite();
    void zeige_alle_netzbetreiber(bool an);
    void zeige_alle_jahre(bool an);
    void zeige_netzbetreiber(bool an);
    void zeige_netznr(bool an);
    void zeige_jahrauswahl(bool an);
    void zeige_jahreingabe(bool an);
    // fjahr first, so the spin box's signal finds no change.
    void setze_jahr(int jahr);
    void zeige_dateiname();
    void erlaube_weiter(bool an);
    void erlaube_fertig(bool an);
    // Kind 0 hides the line, 1 blue, 2 red, others keep the colour.
    void zeige_meldung(const CQString& text, int art);
    void setze_untertitel(int seite, const CQString& text);
    void setze_hinweis(int seite, const CQString& text);
    // Watermark of page 1 from the support folder.
    void setze_bild(const CQString& datei);

public slots:
    void accept() override;
    void cancelButton_clicked_slot();
    void finishButton_clicked_slot();
    void changefile_slot();
    void pageselected_slot(int seite);
    void jahrgewaehlt_slot();
    void netzbetreiber_slot();
    void netznr_slot();
    void netzauswahl_slot();
    void HilfeSlot();

protected:
    // Hooks of the sector wizards; empty here.
    virtual void jahr_geaendert() {}
    virtual void netzbetreiber_geaendert() {}
    virtual void netznr_geaendert() {}
    virtual void fuelle_netzbetreiber(int& jahr) { (void)jahr; }
    virtual void setze_dateiname() {}
    virtual void seite_gezeigt(int seite) { (void)seite; }
    virtual void merke_ausgabedatei() {}
    virtual void pruefe_fertig() {}
    virtual void netzauswahl_geaendert() {}

    // Relabel these with setButtonText: the wizard puts the buttons' own
    // texts back on every page change.
    QAbstractButton* fhilfe_button = nullptr;
    QAbstractButton* ffertig_button = nullptr;
    QAbstractButton* fweiter_button = nullptr;
    CQString fdateiname;
    CQString fnetzbetreiber;
    CQString fnetznr;
    bool fauswahl_ok = false;
    bool fneu = true;
    bool ffertig_ok = false;
    bool fabbruch = false;
    int fart;
    int fjahr = -1;
    ui_meldungwiz ui;
    bool fmit_bnetza_seite = true;
    bool fdatei_bestaetigt = false;
    bool fohne_datei = false;

private:
    bool initialisiere();
    bool ist_letzte_seite(int seite) const;
    void melde_seiten_aenderung();
    int schritt_nummer(int seite) const;
    QWizardPage* gib_seite_fuer(int seite) const;

    bool fweiter_erlaubt = true;
    bool ffertig_erlaubt = true;
};
