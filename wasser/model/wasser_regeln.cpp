/*
 * Keeps four rule tables in memory, loads them from files and turns single rules into text for the
 * network and fault look-ups. One mutex covers all four tables: loading holds it while a set is
 * emptied and refilled, and look-ups hold it while they search or copy. The enabled check classes
 * take a separate path: they live as semicolon-separated text in a setting, which is parsed again
 * on each query, and do not use the mutex.
 */
#include "wasser/model/wasser_regeln.h"

#include "wasser/model/registrierung_wasser.h"

#include "sektor/sektor_plausiklassen.h"
#include "sektor/sektor_regeln.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

namespace {

// In both arrays index 0 is set A and index 1 is set B, the same numbers callers pass as art.
struct SRegelsaetze {
    std::mutex sperre;
    std::array<CRegeltabelle, 2> netz;
    std::array<CRegeltabelle, 2> stoerung;
};

// Never destroyed: the start-up job may still read while the program ends.
SRegelsaetze& saetze()
{
    // The language runs this initialisation once, even when two threads make the first call
    // together.
    static auto* s = new SRegelsaetze();
    return *s;
}

// Works on the tables by reference, so the caller must hold sperre. Logging also happens under
// that lock; since std::mutex is not recursive, nothing reached from the logging may call these
// look-ups again.
CQString regeltext(const std::array<CRegeltabelle, 2>& tabellen, int art, const CQString& nummer, bool mit_umbruch,
                   bool mit_nummer, const char* fehlertext, KlassenId klasse, const char* methode)
{
    // Checked before the cast below, where -1 would turn into a huge index. An unknown kind is
    // answered from an empty table, and no message is logged.
    if (art != 0 && art != 1) {
        bool egal = false;
        return gib_sektor_regeltext(CRegeltabelle(), nummer, mit_nummer, mit_umbruch, egal);
    }
    bool gefunden = false;
    const CQString text =
        gib_sektor_regeltext(tabellen[static_cast<size_t>(art)], nummer, mit_nummer, mit_umbruch, gefunden);
    if (!gefunden)
        protokolliere_meldung(E_EINGABEFEHLER, klasse, CQString(methode),
                              CQString(QCoreApplication::translate("QObject", fehlertext)
                                           .arg(art == 0 ? QStringLiteral("A") : QStringLiteral("B"), nummer)));
    return text;
}

}  // namespace

// Each file is opened just before it is read, after both sets were emptied. If B cannot be opened,
// A is already loaded and B stays empty; the lock is released by the exception.
void importiere_wasser_netzregeln(const CQString& datei_a, const CQString& datei_b, KlassenId klasse)
{
    SRegelsaetze& s = saetze();
    std::lock_guard<std::mutex> lock(s.sperre);
    s.netz[0].clear();
    s.netz[1].clear();
    const CQString dateien[] = {datei_a, datei_b};
    for (size_t i = 0; i < 2; ++i) {
        const std::unique_ptr<CQIODatei> d = oeffne_regeldatei(dateien[i], klasse, "importiere_netzregel");
        lies_regeldatei(d.get(), s.netz[i], klasse, "importiere_netzregel");
    }
}

CQString gib_wasser_netzregel(int art, const CQString& nummer, KlassenId klasse)
{
    SRegelsaetze& s = saetze();
    std::lock_guard<std::mutex> lock(s.sperre);
    // QT_TRANSLATE_NOOP just marks the text for the translation files; regeltext translates it
    // when a rule is missing.
    return regeltext(s.netz, art, nummer, true, true,
                     QT_TRANSLATE_NOOP("QObject", "Netzprüfregel %1 mit Nummer %2 nicht vorhanden! "), klasse,
                     "gib_netzregel");
}

// The number becomes plain decimal text without leading zeros, so 7 looks for the rule "7".
CQString gib_wasser_netzregel(int art, int nummer, KlassenId klasse)
{
    return gib_wasser_netzregel(art, CQString(QString::number(nummer)), klasse);
}

void importiere_wasser_stoerregeln(const CQString& datei_a, const CQString& datei_b, KlassenId klasse)
{
    // Both files are opened before anything changes.
    const std::unique_ptr<CQIODatei> a = oeffne_regeldatei(datei_a, klasse, "importiere_regeln");
    // If this open throws, the first file is released by its unique_ptr and neither set has
    // changed. The lock is taken afterwards, so look-ups do not wait while files are opened.
    const std::unique_ptr<CQIODatei> b = oeffne_regeldatei(datei_b, klasse, "importiere_regeln");
    SRegelsaetze& s = saetze();
    std::lock_guard<std::mutex> lock(s.sperre);
    s.stoerung[0].clear();
    s.stoerung[1].clear();
    lies_regeldatei(a.get(), s.stoerung[0], klasse, "importiere_regeln");
    lies_regeldatei(b.get(), s.stoerung[1], klasse, "importiere_regeln");
}

CQString gib_wasser_stoerregel(int art, const CQString& nummer, bool mit_umbruch, bool mit_nummer, KlassenId klasse)
{
    SRegelsaetze& s = saetze();
    std::lock_guard<std::mutex> lock(s.sperre);
    return regeltext(s.stoerung, art, nummer, mit_umbruch, mit_nummer,
                     QT_TRANSLATE_NOOP("QObject", "Störungsprüfregel %1 mit Nummer %2 nicht vorhanden! "), klasse,
                     "gib_regel");
}

CRegeltabelle gib_wasser_netzregeln(int art)
{
    SRegelsaetze& s = saetze();
    std::lock_guard<std::mutex> lock(s.sperre);
    // The returned copy is made before the lock guard is destroyed, so a reload cannot change the
    // table halfway through copying.
    return art == 0 || art == 1 ? s.netz[static_cast<size_t>(art)] : CRegeltabelle();
}

CRegeltabelle gib_wasser_stoerregeln(int art)
{
    SRegelsaetze& s = saetze();
    std::lock_guard<std::mutex> lock(s.sperre);
    return art == 0 || art == 1 ? s.stoerung[static_cast<size_t>(art)] : CRegeltabelle();
}

std::vector<int> gib_wasser_plausi_klassen()
{
    return gib_plausiklassen_aus_text(gib_sv_wasser_plausi_classes().gib_qwert());
}

bool ist_wasser_plausi_klasse(int klasse)
{
    const std::vector<int> klassen = gib_wasser_plausi_klassen();
    return std::find(klassen.begin(), klassen.end(), klasse) != klassen.end();
}

void setze_wasser_plausi_klasse(int klasse, bool an)
{
    // Class 0 cannot be switched, and an unchanged state does not write the setting.
    if (klasse == 0 || ist_wasser_plausi_klasse(klasse) == an) return;
    QString text;
    // Rebuilds the whole list without the class, then appends it when enabling. From 0, 3 and 7,
    // enabling 5 gives "0;3;7;5", while disabling 3 gives "0;7;" with the closing semicolon kept.
    for (int n : gib_wasser_plausi_klassen()) {
        if (n == klasse) continue;
        text += QString::number(n) + QLatin1Char(';');
    }
    if (an) text += QString::number(klasse);
    gib_sv_wasser_plausi_classes().setze_qwert(CQString(text));
}
