// The control-system fault file of customer version 3 and the station-name
// table read beside it: the input is read as both. A refused file leaves the
// fault as it was and its message names the file and the line; a file read
// gives one stage per distinct stage line.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/master/imports/droenmel_leitsystem.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzbetreiber.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "stoerung.txt"));
    CNetzBetreiberData::umsetztabelle().clear();
    CNetzBetreiberData::lese_umsetztabelle(pfad);
    CNetzBetreiberData::setze_um(CQString("UW Nord 7"));

    CStoerung st(1, 2);
    st.setze_o(CQString("4711"));
    const CQString fehler = lese_leitsystem_datei(st, pfad);
    if (!fehler.isEmpty()) {
        const bool benannt = fehler.contains(pfad) &&
                             (fehler.contains(QStringLiteral(" Zeile ")) || fehler.startsWith(QStringLiteral("Kann Datei")));
        if (!benannt || !st.gib_fehlerorte().empty() || !st.gib_leitsystem().isEmpty() ||
            !st.gib_versorgungsstufen().empty())
            std::abort();
    } else if (st.gib_fehlerorte().empty()) {
        std::abort();
    }
    CQString nummer;
    ist_leitsystem_kopfzeile(CQString(QString::fromLatin1(reinterpret_cast<const char*>(daten),
                                                          static_cast<int>(groesse > 200 ? 200 : groesse))),
                             nummer);
    CNetzBetreiberData::umsetztabelle().clear();
    return 0;
}
