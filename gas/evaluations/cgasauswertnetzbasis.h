// What the net and odorisation evaluations share: catalogue columns below
// fstatusspalten_start and check status columns from it on, their
// headings, formats, tags and sum flags, the export option, and the row
// delivery over fzellen.
#pragma once

#include "gas/evaluations/cgasauswertungen.h"

class CGasAuswertNetzBasis : public CGasAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    CGasAuswertNetzBasis(QObject* parent, const CQString& name);
    ~CGasAuswertNetzBasis() override;

    // Heading, format and sum flag of shown column i; "???", 0 and false
    // outside.
    CQString gib_aktive_ueberschrift(int i) override;
    int gib_aktives_format(int i) override;
    bool ist_summierbar(int i) override;
    // Heading and tag of offered column i; "???" outside.
    CQString gib_ergebnisueberschrift(int i) override;
    CQString gib_ergebnisvariable(int i) override;
    // "bei Export spiegeln" chosen.
    bool gib_exportmerker() override;
    bool mit_maske() override { return true; }

    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool fuelle_zeile() override;

    // After the offered columns: the chosen ones become the shown ones; the
    // options "SEQ" and "bei Export spiegeln", the variations year,
    // operator, net number (and, mit_druckstufe, the chosen pressure stage);
    // no key columns, no rows.
    void baue_auswahl(bool mit_druckstufe);

    // Before the rows of a run: "SEQ" chosen (returned) turns the sums off;
    // the row-key template and the columns are built.
    bool bereite_lauf_vor();

    // "<check name>-Status" of a status column id.
    CQString gib_statusspalte_titel(int spalten_id);

    int fstatusspalten_start = 0;

protected:
    CQString gib_spaltentitel_id(unsigned spalten_id);
    ZellenMap::iterator fzeile = fzellen.end();
};
