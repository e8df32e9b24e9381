// The rule file of the damage checks ("schadenserfassung_regelwerk.inf"):
// one text per rule code, read into the process-wide rule map that the
// checks and the rule-list evaluation copy.
#include "zevav/model/cschaden.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CSchaeden", text); }

const char* const REGELDATEI = "schadenserfassung_regelwerk.inf";

}  // namespace

// Replaces the process-wide rule table in stages: emptied first, then set to the complete table
// or, after a read error, to the part already read. Errors inside the try block end as the result
// false plus a message instead of reaching the caller. The log may be null.
bool CSchaeden::importiere_regeln(CQLogBase* log)
{
    const char* const funktion = "importiere_regeln";
    bool ok = true;
    CRegeltabelle regeln;
    // Emptied before the file is looked for: if it is missing or cannot be opened, no rules of an
    // earlier import remain and gib_regel reports each code as missing.
    setze_regelwerk_schadenerfassung(regeln);
    if (log) log->schreibe_zeile(CQString(tr("Einlesen Regelwerk Schadenerfassung...")), 0);
    try {
        const QString pfad = suche_support_datei(QString::fromLatin1(REGELDATEI), true, true);
        if (pfad.isEmpty())
            throw CQFehler(E_FATALER_FEHLER, klassen_id(), CQString(funktion),
                           CQString(tr("Datei nicht gefunden: %1").arg(QString::fromLatin1(REGELDATEI))));
        CQIODatei datei{CQString(pfad)};
        if (!datei.oeffne(true, false, true, false, false))
            throw CQFehler(E_FATALER_FEHLER, klassen_id(), CQString(funktion),
                           CQString(tr("Kann nicht zum Lesen geöffnet werden: %1").arg(pfad)));
        // UTF-8 when the content is, else Windows-1252.
        datei.setze_sprache_codec(true);
        try {
            lies_regeldatei(&datei, regeln, klassen_id(), funktion);
        } catch (...) {
            // Keep what was read before the error.
            setze_regelwerk_schadenerfassung(regeln);
            // Passed on so that the outer handlers still report the error and return false; a
            // partly read table does not count as success.
            throw;
        }
        setze_regelwerk_schadenerfassung(regeln);
    } catch (CFehlerBasis& fehler) {
        fehler.melde(0);
        if (log) log->setze_fehler();
        ok = false;
    } catch (...) {
        // Other exception types have no melde to call, so only the general message below reports
        // them.
        ok = false;
    }
    if (ok)
        CQCat::gib_instanz()->info(CQString(tr("Regelwerk Schadenerfassung eingelesen")));
    else
        CQCat::gib_instanz()->error(
            CQString(tr("Fehler beim Lesen der Datei mit dem Regelwerk zur Schadenerfassung")));
    return ok;
}

CQString CSchaeden::gib_regel(const CQString& code, bool mit_leerzeilen, bool mit_code)
{
    QString text;
    if (mit_code) text = code + QStringLiteral(" : ");
    // A local copy, so the iterator found below stays valid whatever happens to the shared table.
    const CRegeltabelle regeln = gib_regelwerk_schadenerfassung();
    const auto it = regeln.find(code);
    if (it == regeln.end())
        protokolliere_meldung(E_EINGABEFEHLER, klassen_id(), CQString("gib_regel"),
                              CQString(tr("Fehlende Regel für Schadenserfassung mit Nummer '%1'").arg(code)));
    else
        text += it->second;
    // Appends four plain characters, backslash and n twice, not two line feeds. Code "12" with
    // rule text "X" and both flags gives "12 : X\n\n" in exactly that spelling, and a missing rule
    // still gets prefix and ending.
    if (mit_leerzeilen) text += QStringLiteral("\\n\\n");
    return CQString(text);
}

CRegeltabelle CSchaeden::gib_regelwerk() { return gib_regelwerk_schadenerfassung(); }
