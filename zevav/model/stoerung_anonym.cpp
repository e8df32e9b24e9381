// The fault side of the anonymising job.
#include "zevav/model/stoerung_xml.h"

#include "zevav/model/stoerung_binaer.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

void melde(int typ, const CQString& text) { protokolliere_meldung(typ, funktion_klasse(), CQString("anonym"), text); }

}  // namespace

// Returns an empty text on success and the general failure text on error. The file name goes only
// into the logged line, not into the returned text. A CFehlerBasis from either export ends here;
// an exception of another type passes through to the caller.
CQString anonymisiere_stoerungen(const CQString& datei, unsigned jahr, bool binaer)
{
    const CQString fehlerhaft = tr("Anonymisieren der Störungsdaten fehlerhaft");
    const CQString fehlerzeile(tr("Anonymisieren der Störungsdaten in Datei %1 fehlerhaft").arg(datei));
    try {
        if (binaer) {
            // The return value is ignored because it is a constant 1, not a count, so the line
            // below names only the file.
            exportiere(datei, jahr);
            melde(E_INFO, CQString(tr("Anonymisieren in %1").arg(datei)));
        } else {
            const int anzahl = exportiere_anonym_xml(datei, jahr);
            melde(E_INFO, CQString(tr("Anonymisieren in %1: %2 Störung(en)").arg(datei).arg(anzahl)));
        }
    } catch (CFehlerBasis& fehler) {
        fehler.melde(true);
        melde(E_EINGABEFEHLER, fehlerzeile);
        return fehlerhaft;
    }
    return CQString();
}
