// Substations and circuits of one network from the customer table
// "murvask_fe_ms" (columns netz, uw, stk_ab, stk_lang, stat, stat_nam, sr).
// Every lookup binds its values and shows the wait cursor while it runs;
// without a database connection the lists stay empty.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

class CMurvask_fe_ms {
public:
    // Reads the substations of the network; an empty number reads nothing.
    explicit CMurvask_fe_ms(const CQString& netz_nr);

    // The distinct substations (trimmed), sorted.
    const QStringList& gib_umspannwerke() const { return fumspannwerke; }
    // The distinct circuit abbreviations of the substation, sorted.
    QStringList lese_stromkreise(const CQString& uw) const;
    // The long name of the circuit at the substation; empty when there is
    // no row or the query fails (logged).
    CQString gib_stknam(const CQString& uw, const CQString& stk_ab) const;

private:
    void lese_daten();

    CQString fnetz;
    QStringList fumspannwerke;
};
