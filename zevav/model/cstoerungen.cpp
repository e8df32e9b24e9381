/*
 * Keeps five process-wide rule tables that map a code to a message text, fills them from rule
 * files and hands out the texts by kind and code. Loading and emptying change the tables and
 * advance a shared counter. The lookup by plain C string keeps finished texts per thread and
 * compares that counter to notice when they are stale. The tables have no lock, so loading must
 * not overlap with lookups in other threads. Two independent text helpers fill placeholders and
 * look for a five-digit run.
 */
#include "zevav/model/cstoerungen.h"

#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/regeldatei.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <string>
#include <unordered_map>

ORV_KLASSE_DEF(CStoerungen, CObjekt)

namespace {

QString tr(const char* text) { return QCoreApplication::translate("QObject", text); }

// The index is not checked here, so callers must keep art within 0 to 4. The tables are built at
// the first call and shared by all threads.
CRegeltabelle& regelwerk(int art)
{
    static CRegeltabelle regelwerke[5];
    return regelwerke[art];
}

// Counts the changes of the sets: a thread's texts of an older state go.
std::atomic<unsigned>& regelstand()
{
    static std::atomic<unsigned> stand{0};
    return stand;
}

// The text still holds %1, which the caller fills with the code after translation. Kinds A and OA
// share a wording, as do B and OB.
const char* satzname(int art)
{
    switch (art) {
    case E_REGELWERK_A:
    case E_REGELWERK_OA: return "Störungsprüfregel A mit Nummer %1 nicht vorhanden! ";
    case E_REGELWERK_B:
    case E_REGELWERK_OB: return "Störungsprüfregel B mit Nummer %1 nicht vorhanden! ";
    default: return "Störungsprüfregel I mit Nummer %1 nicht vorhanden! ";
    }
}

QString finde(const char* name) { return suche_installationsdatei(QString::fromLatin1(name), true, true); }

void melde(CQLogBase* log, const char* text)
{
    if (log) log->neue_textzeile(CQString(tr(text)), 0);
}

}  // namespace

CStoerungen::CStoerungen(const CStoerungen& other) : CObjekt(other)
{
    throw CFehler(E_PROGRAMMIERFEHLER, klassen_id(), "Copy-Konstruktor", "Copy-Konstruktor ist noch nicht implementiert!");
}

void CStoerungen::importiere_regeln(const CQString& datei_1, const CQString& datei_2, const CQString& datei_3,
                                    bool oesterreich)
{
    const char* const funktion = "importiere_regeln";
    const std::unique_ptr<CQIODatei> d1 = oeffne_regeldatei(datei_1, klassen_id(), funktion);
    const std::unique_ptr<CQIODatei> d2 = oeffne_regeldatei(datei_2, klassen_id(), funktion);
    const std::unique_ptr<CQIODatei> d3 = oeffne_regeldatei(datei_3, klassen_id(), funktion);
    // The counter moves before the first clear and again on every way out. From 3 it goes to 4
    // during the load and to 5 afterwards, so a text cached in between under 4 is dropped as well.
    ++regelstand();
    // Also when a file fails half-way: the sets have changed.
    struct SStand {
        ~SStand() { ++regelstand(); }
    } nachher;
    if (oesterreich) {
        regelwerk(E_REGELWERK_OA).clear();
        regelwerk(E_REGELWERK_OB).clear();
        lies_regeldatei(d1.get(), regelwerk(E_REGELWERK_OA), klassen_id(), funktion);
        lies_regeldatei(d2.get(), regelwerk(E_REGELWERK_OB), klassen_id(), funktion);
        if (d3) d3->schliesse();
        return;
    }
    // Clearing first makes a reload replace the old rules instead of mixing with them.
    for (int art : {E_REGELWERK_A, E_REGELWERK_B, E_REGELWERK_I}) regelwerk(art).clear();
    lies_regeldatei(d1.get(), regelwerk(E_REGELWERK_A), klassen_id(), funktion);
    lies_regeldatei(d2.get(), regelwerk(E_REGELWERK_B), klassen_id(), funktion);
    lies_regeldatei(d3.get(), regelwerk(E_REGELWERK_I), klassen_id(), funktion);
}

CQString CStoerungen::gib_regel(int art, const CQString& code, bool mit_zeilenende, bool mit_code)
{
    QString text;
    if (mit_code) text = code + QStringLiteral(" : ");
    // The check protects the unchecked index in regelwerk; another kind yields just the optional
    // code prefix and line end.
    if (art >= 0 && art <= 4) {
        const CRegeltabelle& satz = regelwerk(art);
        const auto it = satz.find(code);
        static const CQString funktion("gib_regel");
        if (it == satz.end())
            protokolliere_meldung(E_EINGABEFEHLER, klassen_id(), funktion, CQString(tr(satzname(art)).arg(code)));
        else
            text += it->second;
    }
    if (mit_zeilenende) text += QStringLiteral("\\n\\n");
    return CQString(text);
}

CQString CStoerungen::gib_regel(int art, const char* code, bool mit_zeilenende, bool mit_code)
{
    const CQString kode(QString::fromLatin1(code));
    // These kinds would index outside the cache array, so they go straight to the uncached form.
    if (art < 0 || art > 4) return gib_regel(art, kode, mit_zeilenende, mit_code);
    // The checks ask the same few rules for every fault: the texts made are
    // kept per thread while the sets stay as they are.
    struct SSpeicher {
        unsigned stand = 0;
        bool belegt = false;
        std::unordered_map<std::string, CQString> texte[5][4];
    };
    thread_local SSpeicher sp;
    // Read before the lookup: if the sets change while a text is made, it is stored under the
    // older number and goes at the next call.
    const unsigned stand = regelstand().load();
    if (!sp.belegt || sp.stand != stand) {
        for (auto& je_art : sp.texte)
            for (auto& t : je_art) t.clear();
        sp.stand = stand;
        sp.belegt = true;
    }
    // Each combination of the two flags has its own map: line end counts 2 and code 1, so both
    // together give index 3.
    auto& texte = sp.texte[art][(mit_zeilenende ? 2 : 0) + (mit_code ? 1 : 0)];
    // Kept between calls so that its buffer can be reused for the next key.
    thread_local std::string schluessel;
    schluessel.assign(code);
    const auto it = texte.find(schluessel);
    if (it != texte.end()) return it->second;
    // A missing rule is logged at every request.
    const CRegeltabelle& satz = regelwerk(art);
    if (satz.find(kode) == satz.end()) return gib_regel(art, kode, mit_zeilenende, mit_code);
    return texte.emplace(schluessel, gib_regel(art, kode, mit_zeilenende, mit_code)).first->second;
}

// The number becomes plain decimal digits, so 12 finds the rule "12" but not "012". Code prefix
// and line end are both switched on.
CQString CStoerungen::gib_regel(int art, int nummer)
{
    return gib_regel(art, CQString(QString::number(nummer)), true, true);
}

bool CStoerungen::lade_regelwerke(CQLogBase* log)
{
    melde(log, "Einlesen Regelwerk Störungsdaten...");
    try {
        const QString datei_3 = finde("vdn_regelwerk_stoerdaten_i.inf");
        // Customer version 23 passes an empty name for file 1, so set A stays empty there.
        const QString datei_1 = gib_kundenversion() == 23 ? QString() : finde("vdn_regelwerk_stoerdaten_a.inf");
        importiere_regeln(CQString(datei_1), CQString(finde("vdn_regelwerk_stoerdaten_b.inf")), CQString(datei_3),
                          false);
        if (ist_oesterreich_variante())
            importiere_regeln(CQString(finde("xuev_regelwerk_stoerdaten_a.inf")),
                              CQString(finde("xuev_regelwerk_stoerdaten_b.inf")), CQString(datei_3), true);
    } catch (const CFehlerBasis&) {
        melde(log, "Fehler beim Lesen der Regelwerk Störungsdaten-Dateien");
        return false;
    }
    melde(log, "Regelwerk Störungsdaten eingelesen");
    return true;
}

void CStoerungen::leere()
{
    for (int art = 0; art < 5; ++art) regelwerk(art).clear();
    ++regelstand();
}

QString fuelle_platzhalter(const QString& text, const QStringList& werte)
{
    if (werte.isEmpty()) return text;
    int prozent = text.indexOf(QLatin1Char('%'));
    if (prozent < 0) return text;
    QString ergebnis;
    ergebnis.reserve(text.size() + 16);
    // The runs between placeholders are copied whole.
    int von = 0;
    // A '%' as the last character has no digit after it, so it ends the loop and is copied with
    // the rest.
    while (prozent >= 0 && prozent + 1 < text.size()) {
        const int n = text.at(prozent + 1).digitValue();
        // digitValue gives -1 for a non-digit, so "%x" and "%0" stay. Only one digit is read:
        // "%10" is value 1 followed by "0".
        if (n >= 1 && n <= 9 && n <= werte.size()) {
            ergebnis.append(text.constData() + von, prozent - von);
            ergebnis += werte.at(n - 1);
            von = prozent + 2;
            prozent = text.indexOf(QLatin1Char('%'), von);
        } else {
            prozent = text.indexOf(QLatin1Char('%'), prozent + 1);
        }
    }
    // Copies what follows the last replacement. "A%1B%3" with the single value "x" leaves von at
    // 3, and the tail "B%3" makes "AxB%3".
    ergebnis.append(text.constData() + von, text.size() - von);
    return ergebnis;
}

bool enthaelt_postleitzahl(const QString& text)
{
    int lauf = 0;
    // One step past the end acts as a non-digit and closes a run at the end of the text: "Ort
    // 12345" is found, while "123456" is a run of six and is not.
    for (int i = 0; i <= text.size(); ++i) {
        const bool ziffer = i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
        if (ziffer) {
            ++lauf;
            continue;
        }
        if (lauf == 5) return true;
        lauf = 0;
    }
    return false;
}

// These hand out the live tables, not copies: a later load or leere changes what the caller sees
// and ends its iterators.
const CRegeltabelle& gib_regelwerk_stoerdaten_fnn_a() { return regelwerk(E_REGELWERK_A); }
const CRegeltabelle& gib_regelwerk_stoerdaten_fnn_b() { return regelwerk(E_REGELWERK_B); }
const CRegeltabelle& gib_regelwerk_stoerdaten_xuev_a() { return regelwerk(E_REGELWERK_OA); }
const CRegeltabelle& gib_regelwerk_stoerdaten_xuev_b() { return regelwerk(E_REGELWERK_OB); }
