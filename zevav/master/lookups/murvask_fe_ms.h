// Substations, circuits and stations of one network from the customer table
// "murvask_fe_ms" (columns netz, uw, stk_ab, stk_lang, stat, stat_nam, sr,
// netzgruppe). Every lookup binds its values and shows the wait cursor while
// it runs; without a database connection the lists stay empty and the
// single values are empty.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

class CMurvask_fe_ms {
public:
    // Reads the substations of the network; an empty number reads nothing.
    explicit CMurvask_fe_ms(const CQString& netz_nr);

    const CQString& gib_netz() const { return fnetz; }
    // The distinct substations (trimmed), sorted.
    const QStringList& gib_umspannwerke() const { return fumspannwerke; }
    // The distinct circuit abbreviations of the substation, sorted.
    QStringList lese_stromkreise(const CQString& uw) const;
    // The long name of the circuit at the substation; empty when there is
    // no row or the query fails (logged).
    CQString gib_stknam(const CQString& uw, const CQString& stk_ab) const;

    // Kept for the substation last asked for: the distinct abbreviations /
    // the distinct entries "stk_ab<TAB>stk_lang" (a row without either gives
    // a lone TAB), ascending.
    const QStringList& gib_stk_liste(const CQString& uw);
    const QStringList& gib_stk_popliste(const CQString& uw);
    // The distinct non-empty network groups of the substation, ascending;
    // kept for the substation last asked for.
    const QStringList& gib_netzgruppen_liste(const CQString& uw);
    // The distinct entries "stat<TAB>stat_nam" of substation and circuit,
    // ascending; read at every call.
    const QStringList& gib_stat_popliste(const CQString& uw, const CQString& stk_ab);
    // The distinct sr values of the rows (a missing value counts as 0) in
    // ascending numeric order, each with six significant digits.
    const QStringList& gib_sr_liste(const CQString& uw, const CQString& stk_ab, const CQString& stat);
    // The stations of substation and circuit in query order (duplicates
    // kept, empty codes skipped); their names and sr values are kept in
    // parallel lists.
    const QStringList& gib_stat_liste(const CQString& uw, const CQString& stk_ab);
    const QStringList& gib_statnam_liste() const { return fstatnam_liste; }
    const QStringList& gib_stat_sr_liste() const { return fstat_sr_liste; }
    // The station kind of a code: "K-" 1, "N-" 0, "W-" 2, else 99999999.
    static int gib_stationsart(const CQString& stat);

    // The first row of the network with that station code / station name.
    CQString gib_uwnam(const CQString& stat) const;
    CQString gib_stkabk(const CQString& stat) const;
    CQString gib_stat(const CQString& stat_nam) const;
    bool exist_stat(const CQString& stat) const;
    // The name of the station code in the given network; empty when none.
    static CQString gib_statnam(const CQString& stat, const CQString& netz);

private:
    void lese_daten();
    void lade_stromkreise(const CQString& uw);

    CQString fnetz;
    QStringList fumspannwerke;
    bool fstk_geladen = false;
    CQString fstk_uw;
    QStringList fstk_liste;
    QStringList fstk_popliste;
    // The network groups keep their own substation, so that a list is never
    // handed out for another one.
    bool fgruppen_geladen = false;
    CQString fgruppen_uw;
    QStringList fnetzgruppen;
    QStringList fstat_popliste;
    QStringList fsr_liste;
    QStringList fstatnam_liste;
    QStringList fstat_sr_liste;
};
