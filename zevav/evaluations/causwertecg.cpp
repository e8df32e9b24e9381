// The shared part of the Austrian regulator exports.
#include "zevav/evaluations/causwertecg.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/vdncodes.h"

ORV_KLASSE_DEF(CAuswertECG, CAuswertungen)

namespace {

constexpr int kSparteStrom = 0;

// Checks against the counter as well as the real list length, since the two are kept separately.
bool in_liste(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

}  // namespace

CAuswertECG::CAuswertECG(QObject* parent, const CQString& name, const CQString& konfigurationsschluessel)
    : CAuswertungen(parent, name), fkonfigurationsschluessel(konfigurationsschluessel)
{
}

CAuswertECG::~CAuswertECG() = default;

// ---- operators ----

bool CAuswertECG::ist_oe_netz(const CGGDatensatzBasis& netz) { return netz.ist_oe_schema(); }

// A client leaves the answer to the base class; otherwise the networks in memory are filtered by
// scheme, by permission and, when auswertejahr is above 0, by year. The set reduces an operator
// with several networks to one entry.
std::set<CQString> CAuswertECG::gib_evu_menge()
{
    if (CSessionVars::gib_instanz().ist_client_modus()) return CAuswertungen::gib_evu_menge();
    std::set<CQString> betreiber;
    for (const CNetzZeiger& netz : gib_netzliste()) {
        if (!netz || !ist_oe_netz(*netz) || !darf_netz_auswerten(netz.get())) continue;
        if (auswertejahr > 0 && netz->gib_schluessel_wert().jahr != static_cast<uint32_t>(auswertejahr)) continue;
        betreiber.insert(netz->gib_schluessel_wert().evunummer);
    }
    return betreiber;
}

QMap<CQString, CQString> CAuswertECG::gib_evu_liste()
{
    if (CSessionVars::gib_instanz().ist_client_modus()) return CAuswertungen::gib_evu_liste();
    QMap<CQString, CQString> namen;
    // Going through gib_evu_menge keeps the names and the numbers under the same filter.
    for (const CQString& nummer : gib_evu_menge()) namen.insert(nummer, gib_katalogtext(nummer));
    return namen;
}

std::vector<CQString> CAuswertECG::gib_netzbetreiber_des_jahres(unsigned jahr)
{
    // The export sums and lists all networks of an operator: in a server
    // run an operator with a network the session may not read is left out.
    std::set<CQString> betreiber;
    // An operator can land in both sets: with one readable and one locked network in the year it
    // is in betreiber and in gesperrt, and the final loop drops it. Networks of other years or
    // schemes are skipped earlier and do not lock anyone.
    std::set<CQString> gesperrt;
    for (const CNetzZeiger& netz : gib_netzliste()) {
        if (!netz || netz->gib_schluessel_wert().jahr != jahr || !ist_oe_netz(*netz)) continue;
        const CQString& evu = netz->gib_schluessel_wert().evunummer;
        if (darf_netz_auswerten(netz.get()))
            betreiber.insert(evu);
        else
            gesperrt.insert(evu);
    }
    std::vector<CQString> liste;
    for (const CQString& evu : betreiber)
        if (!gesperrt.count(evu)) liste.push_back(evu);
    return liste;
}

bool CAuswertECG::alle_betreiber() const
{
    // The literal "Alle" is accepted next to text_alle(), so a stored choice is still recognised
    // when that text reads differently.
    return auswerteevu.isEmpty() || auswerteevu == QLatin1String("Alle") || auswerteevu == text_alle();
}

// ---- headings ----

CQString CAuswertECG::gib_spaltentitel(int32_t typ)
{
    const QString gespeichert = gib_spaltenueberschrift(kSparteStrom, aktuelle_auswertung, typ);
    if (!gespeichert.isEmpty()) return CQString(gespeichert);
    // The border is a member rather than the constant, so a subclass can move the start of its own
    // types.
    if (typ < ferster_eigener_typ) return gib_spalten_ueberschrift(typ);
    return gib_eigener_titel(typ);
}

// The base has no types of its own; a subclass overrides this to name its columns, and an empty
// result marks an unknown type.
CQString CAuswertECG::gib_eigener_titel(int32_t) { return CQString(); }

CQString CAuswertECG::gib_ergebnisueberschrift(int i)
{
    if (!in_liste(i, erg_all, ergall.size())) return CQString("???");
    return gib_spaltentitel(ergall[i].first);
}

CQString CAuswertECG::gib_aktive_ueberschrift(int i)
{
    int32_t typ = 0;
    if (!gib_aktiver_typ(i, typ)) return CQString("???");
    return gib_spaltentitel(typ);
}

// typ is left untouched when the index is outside, so callers must test the result before using
// it.
bool CAuswertECG::gib_aktiver_typ(int i, int32_t& typ) const
{
    if (!in_liste(i, erg_col, erg_typ.size())) return false;
    typ = erg_typ[i];
    return true;
}

// The position counts shown columns only; a column that is offered but switched off gives -1.
int CAuswertECG::gib_aktive_position(int32_t typ) const
{
    for (int i = 0; i < erg_col && i < erg_typ.size(); ++i)
        if (erg_typ[i] == typ) return i;
    return -1;
}

// ---- configuration ----

CQString CAuswertECG::lese_konfiguration() { return gib_text_einstellung(fkonfigurationsschluessel.toStdString()); }

void CAuswertECG::schreibe_konfiguration(CQString text)
{
    setze_einstellung_wert(fkonfigurationsschluessel.toStdString(), text);
}

// ---- rows ----

bool CAuswertECG::haenge_schluesselwert_an(const CASchluessel& k, int typ)
{
    switch (typ) {
    case 0: value_vector.append(QString::number(k.seq)); return true;
    case 1: value_vector.append(QString(k.evunummer)); return true;
    case 2: value_vector.append(static_cast<int>(k.jahr)); return true;
    case 3:
    case 4: value_vector.append(QString(gib_spannung_text(static_cast<ESpannungsgruppe>(k.spgruppe)))); return true;
    case 5: value_vector.append(QString(k.netz_nr)); return true;
    case 9: value_vector.append(QString(k.spar)); return true;
    // Nothing is appended here, so a caller that needs a cell for this column must add it itself,
    // or the later cells move one column to the left.
    default: return false;
    }
}

// ---- export report ----

std::vector<CQString> CAuswertECG::zerlege_exportbericht(const CQString& bericht)
{
    // Example: "<p>Fehler : A</p><p>B</p>" becomes "A</p>B</p>" and splits into "A", "B" and an
    // empty rest, which is dropped.
    QString text = bericht;
    text.remove(QStringLiteral("<p>"));
    text.remove(QStringLiteral("Fehler : "));
    std::vector<CQString> teile;
    for (const QString& teil : text.split(QStringLiteral("</p>")))
        if (!teil.isEmpty()) teile.emplace_back(teil);
    return teile;
}

void CAuswertECG::melde_exportbericht(const CQString& bericht, const char* klasse)
{
    for (const CQString& teil : zerlege_exportbericht(bericht))
        protokolliere_meldung(E_SYNTAXFEHLER, kurzausgabe_klasse(), CQString(klasse), teil);
}

// The reason may be empty, as it is for exceptions without a text; operator and year then still
// identify the failed export.
void CAuswertECG::melde_exportfehler(const char* klasse, const CQString& evu, unsigned jahr, const QString& grund)
{
    protokolliere_meldung(E_SYNTAXFEHLER, kurzausgabe_klasse(), CQString(klasse),
                          CQString(tr("Netzbetreiber %1, Jahr %2: %3").arg(QString(evu)).arg(jahr).arg(grund)));
}

// ---- construction ----

void CAuswertECG::registriere_spalten(std::initializer_list<std::pair<int32_t, bool>> spalten)
{
    // Both lists are emptied and refilled together, so ergall_base starts as an equal copy of
    // ergall. erg_all is taken from the filled list before the active columns are built.
    ergall.clear();
    ergall_base.clear();
    for (const auto& spalte : spalten) {
        ergall.append(Ergebnis(spalte.first, spalte.second));
        ergall_base.append(Ergebnis(spalte.first, spalte.second));
    }
    erg_all = ergall.size();
    baue_aktive_varianten();
}

void CAuswertECG::leere_zaehler_und_zeilen()
{
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    // Read after the counters are cleared, so that the first sum column follows the current number
    // of variable columns.
    start_summe_col = var_col;
}
