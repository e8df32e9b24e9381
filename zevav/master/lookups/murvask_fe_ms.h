// Substations, circuits and stations of one network from the customer table
// "murvask_fe_ms" (columns netz, uw, stk_ab, stk_lang, stat, stat_nam, sr,
// netzgruppe), and the equipment list of "murvask_gb_ms". Every lookup binds
// its values, shows the wait cursor while it runs and hands each row to the
// row trace; a failed query is reported under the class, the operation and
// the table. Without a database connection the lists stay empty and the
// single values are empty.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>

class CMurvask_fe_ms : public CObjekt {
public:
    ORV_KLASSE

    // Reads the substations of the network; an empty number reads nothing.
    explicit CMurvask_fe_ms(const CQString& netz_nr);
    ~CMurvask_fe_ms() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    const CQString& gib_netz() const { return fnetz; }
    // The distinct substations (trimmed), sorted.
    const QStringList& gib_umspannwerke() const { return fumspannwerke; }

    // Kept for the substation last asked for: the distinct abbreviations /
    // the distinct entries "stk_ab<TAB>stk_lang" (a row without either gives
    // a lone TAB), ascending. A substation whose read failed stays
    // remembered with empty lists.
    const QStringList& gib_stk_liste(const CQString& uw);
    const QStringList& gib_stk_popliste(const CQString& uw);
    // The distinct non-empty network groups of the substation, ascending;
    // kept for the substation last asked for.
    const QStringList& gib_netzgruppen_liste(const CQString& uw);
    // The distinct entries "stat<TAB>stat_nam" of substation and circuit,
    // ascending; read at every call into the station list.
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
    // Empties the substation list and the network groups and forgets the
    // substation of the circuit lists.
    void setze_listen_zurueck();

    // The first row of the network with the condition columns; empty when
    // none or the query failed.
    CQString gib_stknam(const CQString& uw, const CQString& stk_ab) const;
    CQString gib_uw(const CQString& stk_ab) const;
    // The table has no transformer column: the long name of a row of the
    // substation.
    CQString gib_trafonam(const CQString& uw) const;
    CQString gib_uwnam(const CQString& stat) const;
    CQString gib_stkabk(const CQString& stat) const;
    CQString gib_stat(const CQString& stat_nam) const;
    bool exist_stat(const CQString& stat) const;
    // The name of the station code in the given network; empty when none.
    static CQString gib_statnam(const CQString& stat, const CQString& netz);

    // Every row of murvask_gb_ms as "code<TAB>name" (both trimmed), distinct,
    // ascending; one list for the whole program, refilled at every call.
    static const QStringList& gib_betriebsmittel_liste();

private:
    void lese_daten();
    bool lese_stromkreise(const CQString& uw);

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
    QStringList fstat_liste;
    QStringList fsr_liste;
    QStringList fstatnam_liste;
    QStringList fstat_sr_liste;
};
