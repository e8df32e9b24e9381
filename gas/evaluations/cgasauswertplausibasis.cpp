/*
 * Provides the steps a gas plausibility evaluation runs through and the access to its rows. A run
 * calls starte_lauf, then fuege_befunde_ein for the records, then beende_lauf; meanwhile fzellen
 * collects the rows by key and fbefundnummer numbers the findings. Afterwards erste_zeile and
 * naechste_zeile move fzellenzeiger over fzellen, and fuelle_zeile copies the current row into
 * value_vector. Headings, formats and tags branch on fspalten_basis, which separates catalogue
 * columns from status columns.
 */
#include "gas/evaluations/cgasauswertplausibasis.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/gui/covmisc.h"
#include "gas/model/cgasmisc.h"

#include <QCoreApplication>

#include <algorithm>

ORV_KLASSE_DEF(CGasAuswertPlausiBasis, CGasAuswertungen)

namespace {
// Sector number of the gas headings in the column-heading file.
constexpr int kSparteGas = 1;
}  // namespace

CGasAuswertPlausiBasis::CGasAuswertPlausiBasis(QObject* parent, const CQString& name) : CGasAuswertungen(parent, name)
{
}

CGasAuswertPlausiBasis::~CGasAuswertPlausiBasis() = default;

std::vector<int> CGasAuswertPlausiBasis::gib_aktive_regelwerke()
{
    // Class 0 goes in first whether or not the setting names it, and the search drops repeats: a
    // setting of 2, 0, 2, 3 gives 0, 2, 3.
    std::vector<int> regelwerke{0};
    for (int klasse : gib_plausi_klassen())
        if (std::find(regelwerke.begin(), regelwerke.end(), klasse) == regelwerke.end()) regelwerke.push_back(klasse);
    return regelwerke;
}

bool CGasAuswertPlausiBasis::ist_regelwerk_angeboten(int regelwerk)
{
    if (regelwerk == 5 || regelwerk == NICHT_GESETZT) return false;
    return !(ist_oesterreich_variante() && (regelwerk == 0 || regelwerk == 4));
}

QStringList CGasAuswertPlausiBasis::zerlege_befunde(QString text)
{
    // The separator is the four visible characters backslash, n, backslash, n, not two line
    // breaks. Findings A and B, each followed by it, lose the last separator, become A, line
    // break, B and come out as two entries. A real line break inside a finding splits it as well.
    const QString trenner = QStringLiteral("\\n\\n");
    if (text.endsWith(trenner)) text.chop(trenner.size());
    text.replace(trenner, QStringLiteral("\n"));
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void CGasAuswertPlausiBasis::uebernimm_spalten(const std::vector<int>& ids, const std::vector<int>& gezeigt,
                                               bool mit_status)
{
    std::vector<std::pair<int, bool>> katalog;
    for (int id : ids) katalog.emplace_back(id, std::find(gezeigt.begin(), gezeigt.end(), id) != gezeigt.end());
    // Must be set before the status ids are formed from it: class 3 becomes column 5004. Status
    // columns are offered but not shown by default, hence the false below.
    fspalten_basis = SPALTEN_BASIS;
    if (mit_status)
        for (int regelwerk : gib_aktive_regelwerke())
            if (ist_regelwerk_angeboten(regelwerk)) katalog.emplace_back(fspalten_basis + regelwerk, false);
    uebernimm_katalog(*this, katalog);
}

void CGasAuswertPlausiBasis::baue_variationen(const std::vector<SVariation>& variationen)
{
    loesche_auswahl();
    for (const SVariation& v : variationen) {
        setze_auswahl(CGasmisc::gib_variablentitel(v.id), v.aktiv, v.id, 0, CQString(), CQString());
        if (v.markiert) markiere_variante(v.id);
    }
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
}

void CGasAuswertPlausiBasis::starte_lauf(bool mit_betreiberspalte)
{
    // Set here, not through the sum switch: this runs on the worker.
    b_summiere = false;
    bildesummen = false;
    CGasAuswertSchluessel vorlage;
    setze_filtersatz(baue_schluesselvorlage(vorlage, false));
    if (mit_betreiberspalte) {
        bool mit_betreiber = false;
        for (int i = 0; i < gib_anzahl_gruppierungen(); ++i) mit_betreiber = mit_betreiber || gib_gruppierung(i) == 1;
        // With all operators selected and no grouping by operator, the key columns would not show
        // the operator. Grouping 1 is therefore inserted here, before baue_spalten sets up the
        // columns.
        if (!mit_betreiber && auswerteevu == CQString("Alle")) {
            ffiltersatz.fbetreiber.clear();
            fuege_gruppierung_ein(1, -1);
        }
    }
    baue_spalten();
    fzellen.clear();
    // Clearing the map invalidates an iterator to one of its rows, so the cursor must be set again
    // before it is used.
    fzellenzeiger = fzellen.end();
    num_of_rows = 0;
    fbefundnummer = 0;
}

std::vector<int> CGasAuswertPlausiBasis::gib_gezeigte_spalten()
{
    std::vector<int> spalten;
    for (int i = 0; i < gib_anzahl_aktive_ergebnisse(); ++i)
        spalten.push_back(static_cast<int>(gib_ergebnisnummer(gib_ergebnisindex(i))));
    return spalten;
}

void CGasAuswertPlausiBasis::fuege_befunde_ein(const CGasAuswertSchluessel& k, const QStringList& befunde,
                                               const std::vector<int>& spalten,
                                               const std::function<QVariant(int)>& zelle,
                                               const std::vector<int>& weiterzaehlend)
{
    for (const QString& befund : befunde) {
        std::vector<QVariant> zellen(spalten.size());
        for (size_t i = 0; i < spalten.size(); ++i) {
            const int id = spalten[i];
            // Status ids are not looked up in the catalogue and count as text. Text cells start as
            // an empty string, so they hold a valid value even when the callback has none to give.
            const int art = id >= fspalten_basis ? -1 : CGasmisc::gib_spaltentyp(static_cast<unsigned>(id));
            if (art < 0) zellen[i] = QString();
            if (id == CGasmisc::evall_serrtxt) {
                zellen[i] = befund;
            } else {
                // Asked anew for each finding, so a callback that runs a check for a status column
                // repeats it for every finding of the record.
                const QVariant wert = zelle(id);
                if (wert.isValid()) zellen[i] = wert;
            }
            if (id == CGasmisc::evall_serrtxt ||
                std::find(weiterzaehlend.begin(), weiterzaehlend.end(), id) != weiterzaehlend.end())
                ++fbefundnummer;
        }
        CGasAuswertSchluessel zeile = k;
        // The number is read only after all cells are done, so a row gets the value reached by its
        // last counting column. emplace leaves a row already stored under the same key untouched.
        zeile.fzeilennr = fbefundnummer;
        fzellen.emplace(zeile, std::move(zellen));
    }
}

void CGasAuswertPlausiBasis::beende_lauf()
{
    num_of_rows = static_cast<int>(fzellen.size());
    fzellenzeiger = fzellen.end();
}

SGasZeilenidentitaet CGasAuswertPlausiBasis::lies_zeilenidentitaet(int zeile)
{
    return lies_zeile(
        gib_schluesselspalten(*this), [&](int spalte) { return gib_zellentext(*this, fzellenzeiger, zeile, spalte); },
        auswerteevu, auswertejahr);
}

CQString CGasAuswertPlausiBasis::gib_zusatzspalten_ueberschrift(int spalten_id)
{
    // Id 5003 gives the name of check 2, a hyphen and the translated word Status.
    return CQString(QString(CGasmisc::gib_pruefungsname(spalten_id - fspalten_basis)) + QStringLiteral("-") +
                    QCoreApplication::translate("QObject", "Status"));
}

CQString CGasAuswertPlausiBasis::gib_titel_id(int spalten_id)
{
    // A heading from the file wins; only when it is empty does the id decide between the catalogue
    // title and the status heading.
    const QString datei = gib_spaltenueberschrift(kSparteGas, aktuelle_auswertung, spalten_id);
    if (!datei.isEmpty()) return CQString(datei);
    if (spalten_id < fspalten_basis) return CGasmisc::gib_spaltentitel(static_cast<unsigned>(spalten_id));
    return gib_zusatzspalten_ueberschrift(spalten_id);
}

CQString CGasAuswertPlausiBasis::gib_aktive_ueberschrift(int i)
{
    if (i < 0 || i >= gib_anzahl_aktive_ergebnisse()) return CQString("???");
    return gib_titel_id(static_cast<int>(gib_ergebnisnummer(gib_ergebnisindex(i))));
}

CQString CGasAuswertPlausiBasis::gib_ergebnisueberschrift(int i)
{
    if (i < 0 || i >= ergall.size()) return CQString("???");
    return gib_titel_id(ergall.at(i).first);
}

int CGasAuswertPlausiBasis::gib_aktives_format(int i)
{
    if (i < 0 || i >= gib_anzahl_aktive_ergebnisse()) return 0;
    const int id = static_cast<int>(gib_ergebnisnummer(gib_ergebnisindex(i)));
    return id < fspalten_basis ? CGasmisc::gib_spaltentyp(static_cast<unsigned>(id)) : -1;
}

CQString CGasAuswertPlausiBasis::gib_ergebnisvariable(int i)
{
    if (i < 0 || i >= ergall.size()) return CQString("???");
    const int id = ergall.at(i).first;
    return id < fspalten_basis ? CGasmisc::gib_spaltentag(static_cast<unsigned>(id)) : CQString();
}

bool CGasAuswertPlausiBasis::erste_zeile()
{
    // With no rows the cursor stands at the end, so a following naechste_zeile returns false too.
    fzellenzeiger = fzellen.begin();
    if (fzellenzeiger == fzellen.end()) return false;
    return fuelle_zeile();
}

bool CGasAuswertPlausiBasis::naechste_zeile()
{
    // Advancing an end iterator is undefined, so a cursor already there stops here. Calls after
    // the last row therefore keep returning false.
    if (fzellenzeiger == fzellen.end()) return false;
    ++fzellenzeiger;
    if (fzellenzeiger == fzellen.end()) return false;
    return fuelle_zeile();
}

bool CGasAuswertPlausiBasis::fuelle_zeile()
{
    // Cleared before the test, so a call without a current row leaves no old values behind.
    // Otherwise the key values come first and the cells follow in shown order.
    value_vector.clear();
    if (fzellenzeiger == fzellen.end()) return false;
    const std::vector<int> schluessel = gib_schluesselspalten(*this);
    for (int kennung : schluessel)
        if (kennung == 0) value_vector.append(static_cast<qulonglong>(fzellenzeiger->first.fzeilennr));
        else fuege_schluesselwerte_an(value_vector, fzellenzeiger->first, {kennung});
    for (const QVariant& zelle : fzellenzeiger->second) value_vector.append(zelle);
    return true;
}
