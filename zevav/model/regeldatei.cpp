/*
 * Opens a rule file, turns its lines into a table from code to text, and holds the
 * damage-recording rules for the whole process. A reader calls oeffne_regeldatei first and hands
 * the result to lies_regeldatei, which closes the file when it is done. The damage rules sit in
 * one table behind a mutex, and callers exchange whole copies of it.
 */
#include "zevav/model/regeldatei.h"

#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <mutex>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("QObject", text); }

}  // namespace

std::unique_ptr<CQIODatei> oeffne_regeldatei(const CQString& name, KlassenId klasse, const char* funktion)
{
    if (name.isEmpty()) return nullptr;
    auto datei = std::make_unique<CQIODatei>(name);
    if (!datei->oeffne(true, false, true, false, false))
        throw CQFehler(E_FATALER_FEHLER, klasse, CQString(funktion),
                       CQString(tr("Kann Datei %1 nicht zum Lesen oeffnen").arg(name)));
    datei->setze_sprache_codec(true);
    return datei;
}

void lies_regeldatei(CQIODatei* datei, CRegeltabelle& regeln, KlassenId klasse, const char* funktion)
{
    if (!datei) return;
    const CFeldtrennerWechsel trenner(';');
    CQString zeile;
    int zaehler = 0;
    int zu_lang = 0;
    CQIOZeileExcel felder;
    while (datei->lese_zeile(zeile, zaehler, true, MAX_REGEL_ZEILENLAENGE, zu_lang)) {
        felder.lese_zeile(zeile, true);
        if (felder.gib_anzahl() < 2) continue;
        const QString code = felder.gib_element(0);
        // The limit counts distinct codes: once 10000 are held, a new code ends the reading, while
        // a line for a known code still replaces its text. Rules that were in the table before
        // this file count too.
        if (regeln.size() >= static_cast<size_t>(MAX_REGELN_JE_DATEI) && regeln.count(code) == 0) {
            protokolliere_meldung(E_WARNUNG, klasse, CQString(funktion),
                                  CQString(tr("Zu viele Prüfregeln in %1, Rest ignoriert").arg(datei->fileName())));
            break;
        }
        regeln[code] = felder.gib_element(1);
    }
    if (zu_lang > 0)
        protokolliere_meldung(E_WARNUNG, klasse, CQString(funktion),
                              CQString(tr("%1 zu lange Zeilen in %2 übergangen").arg(zu_lang).arg(datei->fileName())));
    datei->schliesse();
}

namespace {

std::mutex& schadensregeln_sperre()
{
    static std::mutex sperre;
    return sperre;
}

CRegeltabelle& schadensregeln()
{
    static CRegeltabelle regeln;
    return regeln;
}

}  // namespace

CRegeltabelle gib_regelwerk_schadenerfassung()
{
    // The return value is copied while the lock is held, so the caller can walk its copy without
    // locking.
    std::lock_guard<std::mutex> lock(schadensregeln_sperre());
    return schadensregeln();
}

void setze_regelwerk_schadenerfassung(const CRegeltabelle& regeln)
{
    std::lock_guard<std::mutex> lock(schadensregeln_sperre());
    schadensregeln() = regeln;
}
