// The gas sector's export and copy wizard: report year and, for the survey
// form (kind 100), operator, BNetzA network number and output file; for the
// copy of last year's networks or odorisation records (kind 103) the target
// year only. It writes nothing; the gas module's commands read the choices
// after acceptance.
#pragma once

#include "evaluations/reports/ccmeldungwiz.h"

class CGasWiz : public CCMeldungWiz {
    Q_OBJECT
public:
    // Valid kinds: 100 to 199.
    static constexpr int ART_MIN = 100;
    static constexpr int ART_MAX = 199;
    static constexpr int ART_ERHEBUNGSBOGEN = 100;
    static constexpr int ART_VORJAHR_KOPIEREN = 103;

    CGasWiz(QWidget* eltern, int art, Qt::WindowFlags flags = {});
    ~CGasWiz() override;

    int gib_berichtsjahr() const { return gib_jahr(); }
    CQString gib_netzbetreiber_nr() const { return gib_netzbetreiber(); }
    CQString gib_netznummer() const { return fnetznr; }
    bool ist_erhebungsbogen() const { return fart == ART_ERHEBUNGSBOGEN; }
    bool ist_abgebrochen() const { return fabbruch; }

protected:
    void jahr_geaendert() override;
    void netzbetreiber_geaendert() override;
    void netznr_geaendert() override;
    void fuelle_netzbetreiber(int& jahr) override;
    void setze_dateiname() override;
    void seite_gezeigt(int seite) override;
    void pruefe_fertig() override;

private:
    bool richte_ein();
    bool uebernimm_netzbetreiber();
    void fuelle_netznummern(int jahr, const CQString& netzbetreiber);
    void setze_netz_beschriftung(const QString& text);
    void setze_kopieren_knopf();
};

struct SGasAssistentErgebnis;

// Runs the wizard of the kind modally and hands back the choices (not
// accepted: angenommen false and nothing else set).
SGasAssistentErgebnis fuehre_gas_assistent_aus(QWidget* eltern, int art);
