// What the tests of the report, pipelines and Austrian damage pages share.
#pragma once

#include "gas/model/cgasstoerung.h"

#include "foundation/widgets/czeitvdn.h"

#include <QStringList>

namespace orvesta::test {

// Every value of the record, for comparisons before and after.
inline QStringList gas_stoerungsabbild(const CGasStoerung& s)
{
    QStringList werte;
    for (int spalte = 0; spalte < 400; ++spalte)
        werte << QStringLiteral("%1:%2:%3:%4:%5:%6")
                     .arg(spalte)
                     .arg(s.gib_string(spalte))
                     .arg(s.gib_double(spalte, true))
                     .arg(s.gib_uint(spalte, true))
                     .arg(s.gib_bool(spalte))
                     .arg(s.gib_zeit(spalte).gib_qdatetime().toString(Qt::ISODateWithMs));
    return werte;
}

}  // namespace orvesta::test
