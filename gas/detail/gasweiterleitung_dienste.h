// What the forwarding and old-data pages ask of the later gas customer
// functions: the remark templates of the mapping table and the begin and
// end notification mails (the free fault lists: gasstoerungsmeldung_dienste.h).
// Until a subsystem registers them the lists are empty and sending says
// that it is not available.
#pragma once

#include "gas/model/gas_plausi_dienste.h"

#include <QString>
#include <QStringList>

#include <functional>

class CGasStoerung;
class CSSGasInterface;

struct SGasWeiterleitungDienste {
    // The descriptions of the kind of ux_vadrogas_tolvexmapping, trimmed,
    // in the order read.
    std::function<QStringList(int art)> vorlagetexte;
    // Saves the fault and sends its begin (art 0) or end (1) mail; the
    // handle's label later shows the state. An empty result is success,
    // otherwise the text of the failure.
    std::function<QString(CGasStoerung* stoerung, int art, CSSGasInterface* handle)> sende_statusmail;
};

SGasWeiterleitungDienste& gib_gas_weiterleitung_dienste();

