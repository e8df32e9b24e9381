/*
 * Puts together the rule texts that the checks quote and fills the rule tables from files.
 * gib_sektor_netzregel takes its text from gib_sektor_regeltext and adds a log entry for a missing
 * number. lade_installierte_sektor_regeldatei finds the file and hands it to
 * lade_sektor_regeldatei, which turns a thrown CFehlerBasis into false.
 */
#include "sektor/sektor_regeln.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

CQString gib_sektor_regeltext(const CRegeltabelle& regeln, const CQString& nummer, bool mit_nummer, bool mit_marke,
                              bool& gefunden)
{
    // With both flags set, a number M01 without a rule still gives "M01 : " and the end mark, so
    // callers must look at gefunden, not at the text.
    QString text = mit_nummer ? nummer + QStringLiteral(" : ") : QString();
    const auto it = regeln.find(nummer);
    gefunden = it != regeln.end();
    if (gefunden)
        text += it->second;
    if (mit_marke)
        text += QStringLiteral("\\n\\n");
    return CQString(text);
}

void importiere_sektor_netzregeln(CRegeltabelle& regeln, const CQString& datei)
{
    // Emptying comes first, so rules of an earlier file do not mix with the new ones.
    regeln.clear();
    const std::unique_ptr<CQIODatei> d = oeffne_regeldatei(datei, kurzausgabe_klasse(), "importiere_netzregel");
    lies_regeldatei(d.get(), regeln, kurzausgabe_klasse(), "importiere_netzregel");
}

CQString gib_sektor_netzregel(const CRegeltabelle& regeln, const CQString& nummer, KlassenId klasse)
{
    bool gefunden = false;
    const CQString text = gib_sektor_regeltext(regeln, nummer, true, true, gefunden);
    if (!gefunden)
        protokolliere_meldung(E_EINGABEFEHLER, klasse, CQString("gib_netzregel"),
                              CQString(QCoreApplication::translate("CSektorRegeln",
                                                                   "Netzprüfregel mit Nummer %1 nicht vorhanden! ")
                                           .arg(nummer)));
    return text;
}

bool lade_sektor_regeldatei(const CQString& datei, const std::function<void(const CQString&)>& importiere)
{
    // Other exception types pass through to the caller.
    try {
        importiere(datei);
        return true;
    } catch (CFehlerBasis& fehler) {
        fehler.melde(false);
        return false;
    }
}

bool lade_installierte_sektor_regeldatei(const QString& name, KlassenId klasse, const char* methode,
                                         const std::function<void(const CQString&)>& importiere)
{
    const QString datei = suche_installationsdatei(name, true, true);
    // importiere runs only for a file that exists.
    if (datei.isEmpty() || !QFileInfo::exists(datei)) {
        protokolliere_meldung(
            E_EINGABEFEHLER, klasse, CQString(methode),
            CQString(QCoreApplication::translate("CSektorRegeln", "Prüfregeln %1 nicht gefunden").arg(name)));
        return false;
    }
    return lade_sektor_regeldatei(CQString(datei), importiere);
}
