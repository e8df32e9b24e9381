/*
 * Describes the columns of a result table in five parallel lists, where the same index means the
 * same column. Both loops append to every list once per column; a skipped append would shift all
 * later entries.
 */
#include "evaluations/spaltenaufbau.h"

#include "evaluations/cbasisauswertungen.h"

int gib_spaltentypcode(int format)
{
    switch (format) {
    case -4: return 14;
    case -3: return 15;
    case -2: return 16;
    case -1: return 10;
    case 0: return 2;
    default: return 6;
    }
}

void baue_spalten_aus_formaten(CBasisAuswertungen& a)
{
    a.start_summe_col = a.var_col;
    // With two key columns and three results there are five columns; the results take indexes 2 to
    // 4, and start_summe_col is 2.
    a.num_of_colums = a.var_col + a.erg_col;
    a.name_vector.clear();
    a.info_vector.clear();
    a.type_vector.clear();
    a.precision_vector.clear();
    a.bsumme_vector.clear();
    for (int i = 0; i < a.var_col; ++i) {
        const int f = a.gib_gruppierungsformat(i);
        a.name_vector.append(a.gib_gruppierungsueberschrift(i));
        a.info_vector.append(CQString());
        a.bsumme_vector.append(false);
        a.precision_vector.append(f);
        a.type_vector.append(gib_spaltentypcode(f));
    }
    for (int i = 0; i < a.erg_col; ++i) {
        const int f = a.gib_aktives_format(i);
        a.name_vector.append(a.gib_aktive_ueberschrift(i));
        a.info_vector.append(a.gib_ergebnisbedeutung(a.gib_ergebnisindex(i)));
        a.bsumme_vector.append(a.ist_summierbar(i));
        a.precision_vector.append(f);
        a.type_vector.append(gib_spaltentypcode(f));
    }
}
