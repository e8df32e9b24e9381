// Weak stand-ins for writers that other parts of the persistence provide.
// They are replaced by the real definitions and this file goes away then.
// None of them pretends to have written anything: the ones with an error
// text return "nicht verfügbar", the others do nothing.
#include "zevav/db/stoerung_speichern_intern.h"

#define ORV_PLATZHALTER __attribute__((weak))

namespace CImport {

namespace {
CQString nicht_verfuegbar(const char* was)
{
    return CQString(QStringLiteral("%1 nicht verfügbar").arg(QLatin1String(was)));
}
}  // namespace

ORV_PLATZHALTER CQString insupFEPrivat(uint32_t, uint32_t, CVDNFehlerort&)
{
    return nicht_verfuegbar("insupFEPrivat");
}

ORV_PLATZHALTER CQString insupVUPrivat(CStoerung&, uint32_t, uint32_t, CVersorgungsstufen&)
{
    return nicht_verfuegbar("insupVUPrivat");
}

ORV_PLATZHALTER void schreibe_auftraege(CStoerung&) {}
ORV_PLATZHALTER void loesche_auftraege(unsigned int) {}
ORV_PLATZHALTER void schreibe_schutzdaten(CStoerung&) {}
ORV_PLATZHALTER void loesche_schutzdaten(unsigned int) {}
ORV_PLATZHALTER void schreibe_spannungseinbrueche(CStoerung&) {}
ORV_PLATZHALTER void schreibe_TextHG(CStoerung&, int) {}

// Deletes nothing, as the real one does without a description of the text
// table.
ORV_PLATZHALTER CQString loesche_TextHG(CStoerung&, int) { return CQString(); }

ORV_PLATZHALTER void loesche_historie(unsigned int) {}
ORV_PLATZHALTER void schreibe_SmartMeterVUId(int, int) {}

// Empty: the save treats a block without separators as not written.
ORV_PLATZHALTER CQString packe_textbloecke(const QStringList&) { return CQString(); }

}  // namespace CImport
