/*
 * Builds the fault-related cells of the record lists and finds the fault that belongs to a
 * finished row. The key cells are appended in column order from the row key, while the fault and
 * network cells are chosen by column id from the fault, its network record or the row key.
 * finde_stoerung goes the opposite way, from the texts of a row to the loaded object. It compares
 * numbers through gib_stoerungsnummer_text, so rows must have been filled with that same text.
 */
#include "zevav/evaluations/datensatzliste_zellen.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include <QDebug>

namespace datensatzliste {

namespace {

constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;

// Turns a null string into an empty one, so that an empty text cell holds the same value however
// it came about.
QVariant text(const QString& t) { return QVariant(t.isNull() ? QString(QLatin1String("")) : t); }

}  // namespace

void haenge_schluesselzellen_an(CAuswertungen& a, const CASchluessel& k)
{
    // The second condition keeps the index inside var_typ when var_col is larger than the list.
    for (int i = 0; i < a.var_col && i < a.var_typ.size(); ++i) {
        switch (a.var_typ[i]) {
        case 0: a.value_vector.append(QString::number(static_cast<qlonglong>(k.seq))); break;
        case 1: a.value_vector.append(QString(k.evunummer)); break;
        case 2: a.value_vector.append(static_cast<int>(k.jahr)); break;
        case 3:
        case 4: a.value_vector.append(QString(gib_spannung_text(static_cast<ESpannungsgruppe>(k.spgruppe)))); break;
        case 5: a.value_vector.append(QString(k.netz_nr)); break;
        case 6: a.value_vector.append(QString(gib_netzart_bezeichnung(static_cast<ENetzart>(k.netzart)))); break;
        case 7:
            a.value_vector.append(QString(gib_sternpunkt_bezeichnung(static_cast<ESternpunkt>(k.sternpunkt))));
            break;
        case 9:
        case 20: a.value_vector.append(QString(k.spar)); break;
        case 26:
        case 28:
        case 29: a.value_vector.append(static_cast<int>(k.stime)); break;
        case 27: {
            // Pads the month to two digits so that sorting by text keeps the calendar order: 3
            // becomes " 3", then "03", and the cell reads "03_" followed by the month name.
            // Without the zero, "10_" would sort before "3_".
            const QString nummer =
                QStringLiteral("%1").arg(k.stime, 2, 10, QChar(' ')).replace(QChar(' '), QChar('0'));
            a.value_vector.append(
                QStringLiteral("%1_%2").arg(nummer, QString(gib_monatsname(static_cast<unsigned int>(k.stime)))));
            break;
        }
        case 40: a.value_vector.append(QString(k.region)); break;
        case 41: a.value_vector.append(QString(k.standort)); break;
        default: break;
        }
    }
}

QVariant gib_zeitzelle(const CZeitVDN& zeit)
{
    // Only the years 1 to 3000 give a cell; 0 or 3001 is treated like an invalid time. The result
    // is then an invalid QVariant and not an empty text.
    if (zeit.ist_ungueltig() || zeit.gib_jahr() <= 0 || zeit.gib_jahr() > 3000) return {};
    return QVariant(zeit.gib_qdatetime());
}

bool ist_stoerungsspalte(int32_t id)
{
    // These ids must match the cases of gib_stoerungszelle. An id added only there would not be
    // recognised as a fault column, and one added only here would yield empty cells.
    switch (id) {
    case 414: case 93: case 84: case 86: case 95: case 96: case 97: case 98: case 100: case 99: case 125:
        return true;
    default: return false;
    }
}

QVariant gib_stoerungszelle(int32_t id, const CStoerung& st, const CASchluessel& zeile)
{
    switch (id) {
    case 414: {
        const std::shared_ptr<CGGDatensatz> netz = st.gib_ggdatensatz();
        // The network's name only decides whether the cell is filled. The text itself is looked up
        // with the operator number from the network's key.
        if (!netz || netz->gib_name().isEmpty()) return text(QString());
        return text(CVDNmisc::gib_instanz()->gib_text(netz->gib_schluessel_wert().evunummer, false));
    }
    case 93: {
        const std::shared_ptr<CGGDatensatz> netz = st.gib_ggdatensatz();
        return text(netz ? QString(netz->gib_beschreibung()) : QString());
    }
    case 84: return QVariant(st.gib_iddatenbank());
    case 86: {
        const std::shared_ptr<CGGDatensatzBasis> netz = st.gib_gg();
        if (!netz) return text(QString());
        return text(CStoerung::gib_erfassungsmodus(static_cast<int>(netz->gib_schema())));
    }
    case 95: {
        const std::shared_ptr<CGGDatensatzBasis> netz = st.gib_gg();
        // The key of the attached network record takes precedence; the fault's own key is used
        // only without one. finde_stoerung makes the same choice.
        const CSchluessel s = netz ? netz->gib_schluessel_wert() : st.gib_schluessel();
        return text(gib_spannungsgruppe_text(s.spgruppe));
    }
    // This id and the next two read the row key and not the fault, so the cell agrees with the key
    // the row was built under.
    case 96: return text(gib_netzart_bezeichnung(static_cast<ENetzart>(zeile.netzart)));
    case 97: return text(gib_sternpunkt_bezeichnung(static_cast<ESternpunkt>(zeile.sternpunkt)));
    case 98: return text(gib_erdschluss_bezeichnung(static_cast<EErdschlusserfassung>(zeile.erdschluss)));
    case 100: {
        CInfoBasis* katalog = st.gib_anlasskatalog();
        const CQString code = CQString(QString::fromLatin1(st.gib_anlass_text().c_str()));
        // The short text is requested only for a code the catalogue knows. A missing catalogue, an
        // empty code and an unknown code all end in an empty cell.
        if (!katalog || code.isEmpty() || !katalog->existiert_code(code, false)) return text(QString());
        return text(katalog->gib_kurztext(code));
    }
    case 99: return gib_zeitzelle(st.gib_ta());
    case 125: return text(st.gib_bemerkung());
    default: return text(QString());
    }
}

int gib_spaltenformat(const CDBTabelle* tabelle, unsigned spalte)
{
    if (!tabelle) return -1;
    const unsigned typ = tabelle->gib_datentyp(spalte);
    if (typ == 4) return 1;
    if (typ == 19 || typ == 20 || typ == 21) return -2;
    return -1;
}

CQString gib_spaltentitel(const CDBTabelle* tabelle, unsigned spalte)
{
    return tabelle ? tabelle->gib_gui_name(spalte) : CQString();
}

CQString gib_stoerungsnummer_text(const CStoerung& st)
{
    // Under customer version 33 the number alone does not identify the fault, so the area is
    // joined to it: number 17 in area 4 reads "17_4".
    if (gib_ovmisc_kundenversion() == 33)
        return CQString(QString(st.gib_o()) + QLatin1Char('_') + QString(st.gib_kokrs_nr()));
    return st.gib_o();
}

// Walks the loaded faults in list order and returns the first match, so later duplicates are not
// reached. The pointer is the list's own entry and no copy; the caller must not delete it.
CStoerung* finde_stoerung(const CQString& netz_nr, const CQString& evu, uint32_t jahr, const CQString& nummer)
{
    // Decided once before the loop. The literal is tested beside text_alle(), so a row holding
    // "Alle" matches even where text_alle() returns another wording.
    const bool jeder_betreiber = evu.isEmpty() || evu == QLatin1String("Alle") || evu == text_alle() ||
                                 CAuswertungen::ist_regionsname(evu);
    for (CStoerung* st : gib_alle_stoerungen()) {
        if (!st) continue;
        const std::shared_ptr<CGGDatensatzBasis> netz = st->gib_gg();
        const CSchluessel s = netz ? netz->gib_schluessel_wert() : st->gib_schluessel();
        if (s.netz_nr != netz_nr || s.jahr != jahr) continue;
        if (!jeder_betreiber && s.evunummer != evu) continue;
        // The row shows the number as the key holds it (customer version 33
        // with its area): compare that, not the bare number.
        if (gib_stoerungsnummer_text(*st) != nummer) continue;
        return st;
    }
    return nullptr;
}

void melde_leeres_ergebnis(const char* klasse, int gelesen, int zugelassen)
{
    // The order of the tests matters: with nothing read, nothing was admitted either, and the
    // first message names the earlier cause. Example: 12 read and 0 admitted reports that none of
    // the 12 fits the selection.
    if (gelesen == 0)
        qDebug().noquote() << QStringLiteral("%1: keine Störung im Speicher").arg(QLatin1String(klasse));
    else if (zugelassen == 0)
        qDebug().noquote() << QStringLiteral("%1: keine der %2 Störungen passt zur Auswahl und zu den Filtern")
                                  .arg(QLatin1String(klasse))
                                  .arg(gelesen);
    else
        qDebug().noquote() << QStringLiteral("%1: die %2 passenden Störungen haben keine Datensätze der Liste")
                                  .arg(QLatin1String(klasse))
                                  .arg(zugelassen);
}

}  // namespace datensatzliste
