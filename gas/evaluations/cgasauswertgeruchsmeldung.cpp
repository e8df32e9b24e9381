/*
 * Counts odour reports per odorisation record and odorant and collects them under row keys.
 * auswerten settles fnach_mittel and ffiltersatz first, because zaehle_geruchsmeldungen reads both
 * while it fills fzellen; the row methods then walk that map through fzeile. The counter columns
 * have the ids fspalten_basis + 1 to fspalten_basis + 7, and the same offset selects heading and
 * count. The house connections column is no counter and is read from the record itself.
 */
#include "gas/evaluations/cgasauswertgeruchsmeldung.h"

#include "gas/evaluations/cgasauswertnetz_zellen.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QCoreApplication>

#include <array>
#include <limits>

ORV_KLASSE_DEF(CGasAuswertGeruchsmeldung, CGasAuswertungen)

namespace {

// Sizes both the headings and the counter array; offsets 1 to 7 of a column id become indexes 0 to
// 6.
constexpr int kZaehler = 7;
// Odorants are numbered from 1 up to this value. It is independent of kZaehler in spite of the
// equal number.
constexpr int kMittel = 7;

// The order must match zaehler_von. The macro only marks the texts for translation; they are
// translated when a heading is asked for, so a language set later still takes effect.
const char* const kUeberschriften[kZaehler] = {
    QT_TRANSLATE_NOOP("QObject", "Gesamtmeldungen"),
    QT_TRANSLATE_NOOP("QObject", "nicht bestätigte Undichtheiten"),
    QT_TRANSLATE_NOOP("QObject", "bestätigte Undichtheiten"),
    QT_TRANSLATE_NOOP("QObject", "innen liegende Teile des Haussanschlusses"),
    QT_TRANSLATE_NOOP("QObject", "außen liegende Teile des Haussanschlusses"),
    QT_TRANSLATE_NOOP("QObject", "Installationsanlage"),
    QT_TRANSLATE_NOOP("QObject", "Versorgungsleitungen"),
};

// Each position belongs to the heading at the same index: column 5005 has offset 4 and reads index
// 3, the count of the inner parts. Reordering one list alone would put counts under wrong
// headings.
std::array<int, kZaehler> zaehler_von(const COdorierungStatistik& s)
{
    return {s.gib_gesamt(), s.gib_nicht_bestaetigt(), s.gib_bestaetigt(), s.gib_innen(),
            s.gib_aussen(),  s.gib_g600(),            s.gib_versorgungsleitung()};
}

}  // namespace

CGasAuswertGeruchsmeldung::CGasAuswertGeruchsmeldung(QObject* parent, const CQString& name)
    : CGasAuswertungen(parent, name)
{
    setze_auswertungsnummer(NUMMER);
    ergall.clear();
    ergall.append({static_cast<int>(e_gno_i_anzahl_ha), false});
    // Yields the ids 5002 to 5008; 5001 itself is no column. Only the first, the total of reports,
    // starts out chosen.
    for (int n = 1; n <= kZaehler; ++n) ergall.append({fspalten_basis + n, n == 1});
    erg_all = ergall.size();
    baue_aktive_varianten();
    loesche_auswahl_zwei();
    loesche_auswahl();
    for (int id : {2, 1, 5}) setze_auswahl(CGasmisc::gib_variablentitel(id), false, id, 0, CQString(), CQString());
    // This variable has its own caption and is treated separately in auswerten and fuelle_zeile,
    // which both recognise it by VARIABLE_MITTEL.
    setze_auswahl(CQString("Odorierungsmittel"), true, VARIABLE_MITTEL, 0, CQString(), CQString());
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CGasAuswertGeruchsmeldung::~CGasAuswertGeruchsmeldung() = default;

bool CGasAuswertGeruchsmeldung::auswerten(int*)
{
    // The flags only, as this runs on the worker thread.
    b_summiere = true;
    bildesummen = true;
    fnach_mittel = false;
    CGasAuswertSchluessel vorlage;
    // Has to be set before the counting, which takes from its net number whether the cells are
    // wanted per net.
    ffiltersatz = baue_schluesselvorlage(vorlage, false);
    baue_spalten();
    for (int i = 0; i < num_of_variation; ++i)
        if (static_cast<int>(gib_variationskennung(i)) == VARIABLE_MITTEL && ist_variation_gewaehlt(i))
            fnach_mittel = true;
    // When grouped by odorant, the text of a row key holds the odorant's name, so the filter
    // record must not carry another text.
    if (fnach_mittel) ffiltersatz.ftext = CQString();
    zaehle_geruchsmeldungen();
    return true;
}

void CGasAuswertGeruchsmeldung::zaehle_geruchsmeldungen()
{
    fzellen.clear();
    fzeile = fzellen.end();
    num_of_rows = 0;
    const CDBTabelle* tabelle = gas_netzzellen::gib_odorierung_tabelle();
    const bool je_netz = ffiltersatz.fnetznr.isEmpty();
    for (COdorierung* odorierung : COdorierungen::gib_alle()) {
        if (!odorierung) continue;
        bool zaehlt = false;
        CGasAuswertSchluessel k;
        k = gib_satz_zeilenschluessel(k, odorierung, zaehlt);
        if (!zaehlt) continue;
        // gib_statistik is asked by odorant only, without a record. The figures must therefore be
        // computed for this record before the loop below reads them.
        COdorierungen::berechne_statistik(odorierung->gib_schluessel());
        for (unsigned mittel = 1; mittel <= kMittel; ++mittel) {
            // Starts at zero for each odorant and stays so if the record does not use it or has no
            // statistics; the zeros are still passed on to the row.
            std::array<int, kZaehler> zaehler{};
            k.ftext = fnach_mittel ? COdorierung::gib_odoriermittel_name(mittel) : CQString();
            const COdorierungStatistik* statistik = COdorierungen::gib_statistik(static_cast<int>(mittel));
            if (odorierung->ist_odoriermittel_gewaehlt(mittel) && statistik) zaehler = zaehler_von(*statistik);
            std::vector<QVariant> zellen;
            zellen.reserve(static_cast<size_t>(erg_typ.size()));
            // Without the odorant the seven contributions share one row:
            // the record's own fields enter with the first only.
            const bool mit_feldern = fnach_mittel || mittel == 1;
            // The cells must follow erg_typ one to one, so a field that is withheld still gets an
            // empty cell. Example: column 5003 has offset 2 and takes index 1, the unconfirmed
            // leaks.
            for (int spalte : erg_typ) {
                const int n = spalte - fspalten_basis;
                if (n >= 1 && n <= kZaehler)
                    zellen.emplace_back(zaehler[static_cast<size_t>(n - 1)]);
                else if (!mit_feldern)
                    zellen.emplace_back();
                else
                    zellen.push_back(gas_netzzellen::odorierung_zelle(*odorierung, static_cast<unsigned>(spalte),
                                                                      std::numeric_limits<unsigned>::max(), je_netz,
                                                                      tabelle));
            }
            // Ungrouped, the key is the same for all seven odorants: 3 reports for one and 2 for
            // another add up to 5 in one row. Grouped, the name in the key keeps them apart.
            gas_netzzellen::fuege_in_zeilen(fzellen, k, zellen);
        }
    }
    num_of_rows = static_cast<int>(fzellen.size());
    fzeile = fzellen.end();
}

// Accepts the offsets 1 to 7 only; 5001 has offset 0 and gives "?".
CQString CGasAuswertGeruchsmeldung::gib_zusatzspalten_ueberschrift(int spalten_id) const
{
    const int n = spalten_id - fspalten_basis;
    if (n < 1 || n > kZaehler) return CQString("?");
    return QCoreApplication::translate("QObject", kUeberschriften[n - 1]);
}

// A stored heading wins. Of the built-in ones, only the house connections come from CGasmisc; any
// other id is treated as a counter and ends as "?" if it is none.
CQString CGasAuswertGeruchsmeldung::gib_spaltentitel_id(int spalten_id) const
{
    const QString eigen = gib_spaltenueberschrift(1, aktuelle_auswertung, spalten_id);
    if (!eigen.isEmpty()) return CQString(eigen);
    if (spalten_id == e_gno_i_anzahl_ha) return CGasmisc::gib_spaltentitel(static_cast<unsigned>(spalten_id));
    return gib_zusatzspalten_ueberschrift(spalten_id);
}

CQString CGasAuswertGeruchsmeldung::gib_aktive_ueberschrift(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return CQString("???");
    return gib_spaltentitel_id(erg_typ[i]);
}

// Counters share the format 0 with an index out of range, so 0 does not tell the two apart.
int CGasAuswertGeruchsmeldung::gib_aktives_format(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size() || erg_typ[i] > fspalten_basis) return 0;
    return CGasmisc::gib_spaltentyp(static_cast<unsigned>(erg_typ[i]));
}

CQString CGasAuswertGeruchsmeldung::lese_konfiguration()
{
    return gib_sv_gas_auswertkonf_geruchsmeldungen().gib_qwert();
}

void CGasAuswertGeruchsmeldung::schreibe_konfiguration(CQString text)
{
    gib_sv_gas_auswertkonf_geruchsmeldungen().setze_qwert(text);
}

CQString CGasAuswertGeruchsmeldung::gib_ergebnisueberschrift(int i)
{
    if (i < 0 || i >= erg_all || i >= ergall.size()) return CQString("???");
    return gib_spaltentitel_id(ergall[i].first);
}

// A counter is named by its built-in heading, not by a stored one, while the house connections use
// the CGasmisc tag.
CQString CGasAuswertGeruchsmeldung::gib_ergebnisvariable(int i)
{
    if (i < 0 || i >= erg_all || i >= ergall.size()) return CQString("???");
    const int id = ergall[i].first;
    if (id > fspalten_basis) return gib_zusatzspalten_ueberschrift(id);
    return CGasmisc::gib_spaltentag(static_cast<unsigned>(id));
}

// Depends on bildesummen, which a run turns on. The house connections are refused before CGasmisc
// is asked, so its answer for that column has no effect.
bool CGasAuswertGeruchsmeldung::ist_summierbar(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size() || !bildesummen) return false;
    const int id = erg_typ[i];
    if (id > fspalten_basis) return true;
    if (id == e_gno_i_anzahl_ha) return false;
    return CGasmisc::ist_summierbar(static_cast<unsigned>(id));
}

bool CGasAuswertGeruchsmeldung::erste_zeile() { return gas_netzzellen::liefere_erste_zeile(*this, fzeile); }

bool CGasAuswertGeruchsmeldung::naechste_zeile() { return gas_netzzellen::liefere_naechste_zeile(*this, fzeile); }

// Key values come first in the order of var_typ, then the cells in the order of erg_typ. At the
// end position the vector stays empty and the result is still true.
bool CGasAuswertGeruchsmeldung::fuelle_zeile()
{
    value_vector.clear();
    if (fzeile == fzellen.end()) return true;
    const CGasAuswertSchluessel& k = fzeile->first;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        // The odorant's name lies in the key text. The other variables are converted one at a
        // time, which keeps the order of var_typ even when the odorant stands between them.
        if (var_typ[i] == VARIABLE_MITTEL)
            value_vector.append(QString(k.ftext));
        else
            gas_netzzellen::fuege_schluesselwerte_an(value_vector, QVector<int>{var_typ[i]}, 1, k);
    }
    for (const QVariant& zelle : fzeile->second) value_vector.append(zelle);
    return true;
}
