// The quality-element evaluation: construction, column operations, the run
// and the output row.
#include "zevav/evaluations/causwertqelement.h"

#include "zevav/bna/bna_dienste.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/evaluations/katalog_variablen.h"

#include <QCoreApplication>

#include <array>

ORV_KLASSE_DEF(CAuswertQElement, CBNAAnsicht)

ORV_AUSWERTUNG_REGISTRIEREN(31, CAuswertQElement)

namespace {

constexpr int kEinstellungSeq = 0;
constexpr double kNichtGesetzt = 99999999.0;

// Row -> cause index of the totals (HG, AE, ED, ZBN, RWS, S, ZW); -1 for
// the sum rows.
constexpr std::array<int, CAuswertQElement::ANZAHL_ZEILEN> kAnlass = {0, 1, 2, 3, 4, -1, 5, 6, -1, -1};
// Parallel to kAnlass, by row. Weight 0 keeps a cause in the plain Qu columns but out of the
// weighted ones, 0.5 counts half, and -1 marks the sum rows, which have no weight of their own.
constexpr std::array<double, CAuswertQElement::ANZAHL_ZEILEN> kGewicht = {0, 1, 1, 1, 0, -1, 0.5, 0, -1, -1};

// Decides which subtotal a cause row goes into, so it must agree with the row order: 0 to 4 are
// unplanned, while 5 is already their sum.
bool ist_ungeplant(int zeile) { return zeile >= 0 && zeile <= 4; }

// The four Qu columns 5011, 5012, 5014, 5015 of a row.
struct SQu {
    // The weighted parts are stored and added separately, because the rows have different weights
    // and a weighted sum cannot be derived from the plain sum.
    double ns = 0.0;
    double ms = 0.0;
    double ns_gewichtet = 0.0;
    double ms_gewichtet = 0.0;
    SQu& operator+=(const SQu& o)
    {
        ns += o.ns;
        ms += o.ms;
        ns_gewichtet += o.ns_gewichtet;
        ms_gewichtet += o.ms_gewichtet;
        return *this;
    }
};

}  // namespace

// Registers columns, settings and variations. The column ids must stay consecutive: titles,
// formats and cells are all found by the distance of an id from fbna_spaltenstart, so a new column
// needs an entry in each of those places.
CAuswertQElement::CAuswertQElement(QObject* parent, const CQString& name)
    : CBNAAnsicht(parent, name, CQString("/Privat/Auswertung/Konfiguration/Q-Element"))
{
    setze_aktuelle_auswertung(METHODE);
    fbna_spaltenstart = BNA_SPALTENSTART;
    registriere_spalten({{5001, false},
                         {5002, false},
                         {5003, false},
                         {5004, false},
                         {5005, false},
                         {5006, false},
                         {5007, false},
                         {5008, false},
                         {5009, false},
                         {5010, false},
                         {5011, false},
                         {5012, true},
                         {5013, true},
                         {5014, false},
                         {5015, true}});

    loesche_auswahl_zwei();
    setze_auswahl_zwei(gib_einstellungs_text(EINSTELLUNG_BNA_XML), false, EINSTELLUNG_BNA_XML, 0, CQString(),
                       CQString());
    setze_auswahl_zwei(gib_einstellungs_text(kEinstellungSeq), true, kEinstellungSeq, 0, CQString(), CQString());

    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(31), false, 31, 0, CQString(), CQString());

    leere_zaehler_und_schluessel();
}

CAuswertQElement::~CAuswertQElement() = default;

// ---- rows and columns ----

CQString CAuswertQElement::gib_zeilentext(int zeile)
{
    // The macro only marks the texts for the translation tools. The translation happens in the
    // call below, in the language set at that time, and needs the same context name.
    static const char* const texte[ANZAHL_ZEILEN] = {
        QT_TRANSLATE_NOOP("CAuswertQElement", "ungeplant höhere Gewalt (HG)"),
        QT_TRANSLATE_NOOP("CAuswertQElement", "ungeplant atmosph. Einwirkung (AE)"),
        QT_TRANSLATE_NOOP("CAuswertQElement", "ungeplant Einwirkung Dritter (ED)"),
        QT_TRANSLATE_NOOP("CAuswertQElement", "ungeplant Netzbetreiber (ZBN)"),
        QT_TRANSLATE_NOOP("CAuswertQElement", "ungeplant Rückwirkung (RWS)"),
        QT_TRANSLATE_NOOP("CAuswertQElement", "ungeplant Summe"),
        QT_TRANSLATE_NOOP("CAuswertQElement", "geplant Sonstiges (S)"),
        QT_TRANSLATE_NOOP("CAuswertQElement", "geplant Zählerwechsel (ZW)"),
        QT_TRANSLATE_NOOP("CAuswertQElement", "geplant Summe"),
        QT_TRANSLATE_NOOP("CAuswertQElement", "Gesamtergebnis"),
    };
    if (zeile < 0 || zeile >= ANZAHL_ZEILEN) return CQString();
    return CQString(QCoreApplication::translate("CAuswertQElement", texte[zeile]));
}

double CAuswertQElement::gib_gewichtung(int zeile)
{
    // The result -1 is ambiguous: it stands for a row outside the table as well as for the sum
    // rows 5, 8 and 9.
    if (zeile < 0 || zeile >= ANZAHL_ZEILEN) return -1.0;
    return kGewicht[static_cast<size_t>(zeile)];
}

CQString CAuswertQElement::gib_eigenen_spaltentitel(int32_t id)
{
    static const char* const titel[] = {
        "Gesamtdauer\nNS [min]",
        "Anzahl\nNS",
        "Summe LV",
        "Summe LV*Min\n[min]",
        "Gesamtdauer\nMS [min]",
        "Anzahl\nMS",
        "Summe LVT\n[MVA]",
        "Summe LVT*Min\n[MVAmin]",
        "Summe NKT\n[MVA]",
        "Summe NKT*Min\n[MVAmin]",
        "Qu NS\n[min/a]",
        "Qu MS\n[min/a]",
        "Gewichtung",
        "Qu NS\ngewichtet [min/a]",
        "Qu MS\ngewichtet [min/a]",
    };
    // The unsigned cast lets one comparison cover both ends: an id one below the start becomes
    // 4294967295 and gives an empty title, like one past the last entry.
    const auto n = static_cast<uint32_t>(id - fbna_spaltenstart);
    if (n >= sizeof(titel) / sizeof(titel[0])) return CQString();
    return CQString(QString::fromUtf8(titel[n]));
}

int CAuswertQElement::gib_spaltentyp_id(int32_t id)
{
    const auto c = static_cast<uint32_t>(id);
    // Ids below the start are ordinary network values with their own precision. A negative id
    // becomes a huge unsigned number, passes this test and ends in the default with -1.
    if (c < static_cast<uint32_t>(fbna_spaltenstart)) return gib_netzwert_genauigkeit(c);
    switch (c - static_cast<uint32_t>(fbna_spaltenstart)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: return 0;
    case 6:
    case 7:
    case 8:
    case 9: return gib_bna_kommastellen();
    case 10:
    case 11:
    case 13:
    case 14: return 6;
    case 12: return 1;
    default: return -1;
    }
}

int CAuswertQElement::gib_aktives_format(int i)
{
    int32_t id = 0;
    if (!gib_gezeigte_id(i, id)) return 0;
    return gib_spaltentyp_id(id);
}

// ---- run ----

bool CAuswertQElement::auswerten()
{
    // The sum rows are written by werte_netz_aus itself, so both summing switches are off for this
    // run.
    b_summiere = false;
    bildesummen = false;
    const bool seq = ist_filter_kennung_gewaehlt(kEinstellungSeq);
    fbna_xml = ist_bna_xml();
    schalte_variationen_ein({31});

    fawschluessel = bilde_schluessel_aus_einstellungen(seq);
    // Adds the row text as a further key column. It has to come before baue_spalten, and
    // baue_zeile later fills it from upar1.
    fuege_gruppierung_ein(SCHLUESSEL_ZEILE, -1);
    baue_spalten();
    // Must be stored before the networks are walked, since werte_netz_aus reads it for each of
    // them.
    fmit_seq = seq;

    return werte_netze_aus();
}

// Writes the ten result rows of one network. Year and operator come from fjahr_lauf and
// fkennung_lauf, which must already describe this network, and the running number goes into the
// sequence key.
void CAuswertQElement::werte_netz_aus(CBNANetz& net)
{
    ++fnetznummer;
    CASchluessel zeile;
    zeile.jahr = static_cast<uint32_t>(fjahr_lauf);
    zeile.evunummer = fkennung_lauf;

    const double kunden = net.fkunden;
    const double leistung = net.fwert_ms_1 + net.fwert_ms_2;
    BNA_Statistik summen;
    net.bilde_statistik(summen, {});
    // Without final customers or transformer power there is nothing to
    // divide by: Qu is 0, not the undivided minutes.
    if (!(kunden > 0))
        for (auto& e : summen.fns) e.fkundenminuten = 0.0;
    // Written as a negated comparison so that a value that is not a number is also treated as
    // missing, which a test for <= 0 would let through.
    if (!(leistung > 0))
        for (auto& e : summen.fms) e.fleistungsminuten = 0.0;

    // Both subtotals grow while the rows are walked. This works because each sum row comes after
    // its parts: 5 after 0 to 4, 8 after 6 and 7, and 9 at the end.
    SQu ungeplant;
    SQu geplant;
    const bool seq = fmit_seq;
    for (int z = 0; z < ANZAHL_ZEILEN; ++z) {
        const int a = kAnlass[static_cast<size_t>(z)];
        std::array<QVariant, 15> zelle;
        // The first six cells are whole numbers and take the int marker, the others the double
        // one. Sum rows overwrite only the four Qu cells, so their counts, powers and weight stay
        // unset.
        for (int i = 0; i < 6; ++i) zelle[static_cast<size_t>(i)] = static_cast<int>(NICHT_GESETZT);
        for (size_t i = 6; i < zelle.size(); ++i) zelle[i] = kNichtGesetzt;

        SQu qu;
        if (a >= 0) {
            const BNA_Statistik_NS& ns = summen.fns[static_cast<size_t>(a)];
            const BNA_Statistik_MS& ms = summen.fms[static_cast<size_t>(a)];
            const double gewicht = kGewicht[static_cast<size_t>(z)];
            // Row 6 has weight 0.5, so 3.2 customer minutes appear as 3.2 in the plain column and
            // as 1.6 in the weighted one.
            qu = SQu{ns.fkundenminuten, ms.fleistungsminuten, gewicht * ns.fkundenminuten,
                     gewicht * ms.fleistungsminuten};
            zelle[0] = ns.fdauer;
            zelle[1] = ns.fanzahl;
            zelle[2] = ns.fkunden;
            zelle[3] = ns.fkundenminuten_ganz;
            zelle[4] = ms.fdauer;
            zelle[5] = ms.fanzahl;
            zelle[6] = ms.fktrafo;
            zelle[7] = ms.fktrafo_produkt;
            zelle[8] = ms.fntrafo;
            zelle[9] = ms.fntrafo_produkt;
            zelle[12] = gewicht;
            (ist_ungeplant(z) ? ungeplant : geplant) += qu;
        } else if (z == 5) {
            qu = ungeplant;
        } else if (z == 8) {
            qu = geplant;
        } else {
            // The grand total joins the two subtotals; the rows 5 and 8 are not added again.
            qu = ungeplant;
            qu += geplant;
        }
        zelle[10] = qu.ns;
        zelle[11] = qu.ms;
        zelle[13] = qu.ns_gewichtet;
        zelle[14] = qu.ms_gewichtet;

        // The year, the network number and the row are packed into one sorting number: 2015, the
        // third network and row 5 give 45*10000 + 3*100 + 5 = 450305. Without the SEQ setting it
        // is 0 and the rows are ordered by the other key fields.
        zeile.seq = seq ? static_cast<int64_t>(fjahr_lauf - 1970) * 10000 + fnetznummer * 100 + z : 0;
        zeile.upar1 = z;
        std::vector<QVariant> werte;
        werte.reserve(static_cast<size_t>(erg_col));
        for (int i = 0; i < erg_col && i < erg_typ.size(); ++i) {
            // The chosen columns are picked from the fifteen cells by their distance from the
            // start. An id below the start wraps to a large number and gets the unset marker, so
            // the row keeps one cell per column.
            const auto n = static_cast<uint32_t>(erg_typ[i] - fbna_spaltenstart);
            werte.push_back(n < zelle.size() ? zelle[n] : QVariant(kNichtGesetzt));
        }
        // The row is assigned, not added to an existing one, so the key must differ between
        // networks.
        ergv[zeile] = werte;
    }
}

// ---- output row ----

bool CAuswertQElement::baue_zeile()
{
    // Cleared before the end test, so the caller gets an empty row together with false. The
    // iterator is not moved here; the caller has to advance it.
    value_vector.clear();
    if (ergv_it == ergv.end()) return false;
    const CASchluessel& k = ergv_it->first;
    // The key columns come first, in the order of var_typ, and then the values in the order in
    // which werte_netz_aus stored them.
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0: value_vector.append(QString::number(static_cast<qlonglong>(k.seq))); break;
        case 2: value_vector.append(static_cast<int>(k.jahr)); break;
        case 31: value_vector.append(QString(k.evunummer)); break;
        case SCHLUESSEL_ZEILE: value_vector.append(QString(gib_zeilentext(k.upar1))); break;
        default: break;
        }
    }
    for (const QVariant& wert : ergv_it->second) value_vector.append(wert);
    return true;
}
