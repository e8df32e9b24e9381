// A record of the table of not documented faults, its text columns
// (JAHR, EVUNUMMER, NETZ_NR, XU, STNDID) tab-separated: the key of its
// network is made without an exception escaping, and the key keeps the
// record's texts.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/evaluations/cstoerungsliste.h"
#include "zevav/model/cschluessel.h"

#include <QStringList>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QStringList felder =
        QString::fromUtf8(reinterpret_cast<const char*>(daten), static_cast<int>(groesse)).split(QLatin1Char('\t'));
    const auto feld = [&felder](int i) { return i < felder.size() ? felder.at(i).trimmed() : QString(); };
    CStoerungND satz;
    bool ok = false;
    const uint32_t jahr = feld(0).toUInt(&ok, 10);
    if (ok) satz.fjahr = jahr;
    satz.fevunummer = CQString(feld(1));
    satz.fnetz_nr = CQString(feld(2));
    satz.fxu = CQString(feld(3));
    satz.fstndid = feld(4).toUInt();
    const CSchluessel k = gib_nd_schluessel(satz);
    if (k.jahr != satz.fjahr || k.netz_nr != satz.fnetz_nr || k.evunummer != satz.fevunummer) std::abort();
    gib_nd_stoerungsnummer(satz);
    return 0;
}
