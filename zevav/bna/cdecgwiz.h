// The data export wizard of the electricity module: report year and
// operator (for the VUV survey also the VUV operator number and the RAE
// choice), the export checks and the proposed output file. It writes no
// export itself; the module reads the choices after acceptance.
//
// Kinds: 0 VUV survey, 1/2 FNN networks/faults, 9/10 OE networks/faults,
// 13/14 Zel networks/faults.
#pragma once

#include "evaluations/reports/ccmeldungwiz.h"

class QLineEdit;

class CdEcgWiz : public CCMeldungWiz {
    Q_OBJECT
public:
    CdEcgWiz(QWidget* eltern, Qt::WindowFlags flags, int art);
    ~CdEcgWiz() override;

    bool ist_nur_rae() const;
    CQString gib_vuv_netzbetreibernummer() const;
    bool zeigt_mastbild() const { return true; }

public slots:
    void slot_ecanummer(const QString& text);
    void slot_nureca();

protected:
    void jahr_geaendert() override;
    void netzbetreiber_geaendert() override;
    void fuelle_netzbetreiber(int& jahr) override;
    void setze_dateiname() override;
    void seite_gezeigt(int seite) override;
    void merke_ausgabedatei() override;
    void pruefe_fertig() override;

private:
    bool richte_seiten_ein();
    bool pruefe_auswahl();

    QLineEdit* fvuv_nummer = nullptr;
    bool fjahr_bearbeitet = false;
};

// The file-name part made from an operator number: letters, digits and '-'
// stay, every other character becomes '-'.
CQString gib_dateiteil_netzbetreiber(const CQString& evunummer);

// Fault check of the exports: the faults of the year's networks of the
// operator (empty = all) in the scope (0 outside the OE schemas, 1 inside,
// 10 inside and only the RAE faults of capture modes 2 and 3, negative all).
// -1 at the first relevant fault marked faulty, else the number counted.
int pruefe_stoerungen_fuer_export(int jahr, const CQString& evunummer, int umfang);

// What the module hands its exporter after the wizard was accepted.
struct SExportAuswahl {
    unsigned jahr = 0;
    CQString datei;
    CQString auswahl;  // operator number; "0000" or empty: every operator
};
SExportAuswahl gib_exportauswahl(const CdEcgWiz& wizard);
