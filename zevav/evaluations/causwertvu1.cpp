// The supply-interruption statistics: construction, headings, the row
// output and the request message.
#include "zevav/evaluations/causwertvu1.h"

#include "evaluations/auswertungswert_nachricht.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/zeittexte.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/evaluations/katalog_zeilentexte.h"
#include "zevav/model/vdncodes.h"

#include "o2_zevav_auswertung.pb.h"

#include <QtDebug>

ORV_KLASSE_DEF(CAuswertVU1, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(28, CAuswertVU1)

namespace {

constexpr int kSparteStrom = 0;
// Column type whose cells hold text instead of a number. berechne() writes the same type as a
// literal 258, so both places have to change together.
constexpr int32_t kKennziffer = 258;
const char* const kKonfiguration = "/Privat/Auswertung/Konfiguration/VU1";

// Tests the index against the stated count and the real list length, because the two are kept
// separately: index 2 with count 3 but a list of 2 entries is refused.
bool in_liste(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

// Customer versions 91 and 92 get neither filter group 114 nor the period entries 27 to 29.
bool ohne_auswertungsteile(unsigned kv) { return kv == 91 || kv == 92; }

}  // namespace

// Lays out the columns, filters and variations that berechne() later reads back. Groups are
// recognised there by their number, but the entry chosen within a group by its text, so an entry
// added here also needs its id in the matching table of berechne().
CAuswertVU1::CAuswertVU1(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    const unsigned kv = gib_ovmisc_kundenversion();
    const bool oesterreich = ist_oesterreich_variante();

    ergall.clear();
    ergall_base.clear();
    // The flag tells whether a column starts active; 231 and the key figure do not. A new type
    // must also be admitted in ist_nachricht_gueltig(), which accepts just these five types and at
    // most five entries.
    for (const auto& spalte : {std::pair<int32_t, bool>{407, true}, {408, true}, {231, false}, {402, true},
                               {kKennziffer, false}}) {
        ergall.append(Ergebnis(spalte.first, spalte.second));
        ergall_base.append(Ergebnis(spalte.first, spalte.second));
    }
    erg_all = ergall.size();
    baue_aktive_varianten();

    const auto ft = [](unsigned id) { return gib_einstellungs_text(id); };
    loesche_auswahl_zwei();
    if (!ohne_auswertungsteile(kv)) {
        setze_auswahl_zwei(ft(114), true, 114, 4, CQString(tr("nur")), CQString());
        fuege_filtereintrag_an(ft(115), 114);
    }
    setze_auswahl_zwei(ft(1), false, 1, 4, CQString(), CQString());
    fuege_filtereintrag_an(ft(2), 1);
    setze_auswahl_zwei(ft(17), false, 17, 4, CQString(), CQString());
    for (unsigned id : {18u, 28u, 118u, 119u, 120u}) fuege_filtereintrag_an(ft(id), 17);
    // Both branches offer the same seven duration classes and differ only in which one leads the
    // group: 53 for customer version 23, otherwise 54. The order does not affect the result, since
    // berechne() maps the text to its class.
    if (kv == 23) {
        setze_auswahl_zwei(ft(53), false, 15, 4, CQString(), CQString());
        for (unsigned id : {64u, 65u, 66u, 54u, 67u, 68u}) fuege_filtereintrag_an(ft(id), 15);
    } else {
        setze_auswahl_zwei(ft(54), false, 15, 4, CQString(), CQString());
        for (unsigned id : {53u, 64u, 65u, 66u, 67u, 68u}) fuege_filtereintrag_an(ft(id), 15);
    }
    setze_auswahl_zwei(ft(51), false, 51, 5, CQString(), CQString());
    fuege_filtereintrag_an(ft(52), 51);
    fuege_filtereintrag_an(ft(143), 51);
    // Entries 155 to 157 select force majeure by code 2, 3 or 4. The Austrian variant goes without
    // them, except for customer version 25.
    if (!oesterreich || kv == 25)
        for (unsigned id : {155u, 156u, 157u}) fuege_filtereintrag_an(ft(id), 51);
    // The composed texts of 121 and 127 are for display only; berechne() looks just at whether
    // these two filters are chosen.
    setze_auswahl_zwei(CQString(tr("nur ohne %1").arg(ft(121))), false, 121, 0, CQString(), CQString());
    setze_auswahl_zwei(CQString(tr("nur HS/HöS mit %1").arg(ft(127))), false, 127, 0, CQString(), CQString());
    setze_auswahl_zwei(ft(0), false, 0, 0, CQString(), CQString());

    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(26), false, 26, 4, CQString(), CQString());
    if (!ohne_auswertungsteile(kv))
        for (unsigned id : {27u, 28u, 29u}) fuege_variationseintrag_an(gib_variablen_text(id), 26);
    setze_auswahl(gib_variablen_text(1), false, 1, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(3), true, 3, 2, CQString(), CQString());
    setze_variationswert(gib_variablen_text(4), true, 3);
    // The lead entry 13 stands for the fault location; 11, 12 and 10 switch the key figure to
    // effect, fault type and cause.
    setze_auswahl(gib_variablen_text(13), false, 13, 4, CQString(), CQString());
    for (unsigned id : {11u, 12u, 10u}) fuege_variationseintrag_an(gib_variablen_text(id), 13);

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertVU1::~CAuswertVU1() = default;

// ---- headings and columns ----

CQString CAuswertVU1::gib_spaltenueberschrift_id(int32_t typ)
{
    // The heading made for this evaluation wins, then the fixed word for the key figure, and the
    // general column catalogue answers for the rest.
    const QString eigen = gib_spaltenueberschrift(kSparteStrom, aktuelle_auswertung, typ);
    if (!eigen.isEmpty()) return CQString(eigen);
    if (typ == kKennziffer) return CQString(tr("Kennziffer"));
    return gib_spalten_ueberschrift(typ);
}

bool CAuswertVU1::ist_summierbar(int i)
{
    if (!in_liste(i, erg_col, erg_typ.size()) || !bildesummen) return false;
    const int32_t typ = erg_typ[i];
    // 231 and 402 hold means after the run, and means cannot be added: 60 minutes over 1 stage and
    // 20 minutes over 3 stages would sum to 80, while the mean of the four stages is 30. The key
    // figure is text.
    if (typ == 231 || typ == kKennziffer || typ == 402) return false;
    return ist_summenspalte_wert(typ);
}

CQString CAuswertVU1::lese_konfiguration() { return gib_text_einstellung(kKonfiguration); }

void CAuswertVU1::schreibe_konfiguration(CQString text) { setze_einstellung_wert(kKonfiguration, text); }

// ---- rows ----

void CAuswertVU1::fuelle_zeile()
{
    // Cleared before the end test, so a call past the last row leaves an empty vector. Variation
    // cells come first, then the values. A new variation type needs its own case below, because
    // the default appends nothing and the later cells would move one column to the left.
    value_vector.clear();
    if (ergv_it == ergv.end()) return;
    const CASchluessel& k = ergv_it->first;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0: value_vector.append(QString::number(k.seq)); break;
        case 1: value_vector.append(QString(k.evunummer)); break;
        case 2: value_vector.append(static_cast<int>(k.jahr)); break;
        case 3:
        case 4: value_vector.append(QString(gib_spannung_text(static_cast<ESpannungsgruppe>(k.spgruppe)))); break;
        case 10:
            // Catalogue causes (customer version 23) keep their code in spar.
            value_vector.append(k.upar == NICHT_GESETZT ? QString(k.spar) : QString(gib_anlass_zeilentext(k.upar, false)));
            break;
        case 11: value_vector.append(QString(gib_auswirkung_zeilentext(k.upar1))); break;
        case 12: value_vector.append(QString(gib_fehlerart_zeilentext(k.upar2))); break;
        case 13: value_vector.append(QString(gib_fehlerort_zeilentext(k.spar))); break;
        case 26:
        case 28:
        case 29:
            // Periods 0 and -1 both go out as NICHT_GESETZT, so the reader has one value to test
            // for a missing period.
            value_vector.append(k.stime == 0 || k.stime == -1 ? static_cast<int>(NICHT_GESETZT) : k.stime);
            break;
        case 27:
            // The month number is padded to two digits so that sorting by text keeps calendar
            // order: 2 becomes "02_..." and stays ahead of "10_...".
            value_vector.append(QStringLiteral("%1_%2")
                                    .arg(k.stime, 2, 10, QLatin1Char('0'))
                                    .arg(QString(gib_monatsname(static_cast<unsigned>(k.stime)))));
            break;
        default: break;
        }
    }
    for (const QVariant& wert : ergv_it->second) value_vector.append(wert);
}

// ---- request ----

void CAuswertVU1::rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage)
{
    if (!anfrage) return;
    // Touching the submessage is enough to set the oneof case, even with no field filled in.
    // rpcDeserialize() checks for that case in the request carried by the answer.
    anfrage->mutable_vu1();
    CAuswertungen::rpcSerialize(anfrage);
}

void CAuswertVU1::rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort)
{
    if (antwort.anfrage().speziell_case() != o2_zevav::MAuswertungAnfrage::kVu1) {
        qDebug() << "Typ der Auswertung falsch in CAuswertVU1::rpcDeserialize()";
        return;
    }
    if (!ist_nachricht_gueltig(antwort)) {
        qDebug() << "Nachricht ungueltig in CAuswertVU1::rpcDeserialize()";
        return;
    }
    CAuswertungen::rpcDeserialize(antwort);
}

bool CAuswertVU1::ist_nachricht_gueltig(const o2_zevav::MAuswertungAntwort& antwort)
{
    const o2_zevav::MBasisAuswertungen& b = antwort.anfrage().basis();
    const auto eigen = [](uint32_t typ) {
        return typ == 407 || typ == 408 || typ == 231 || typ == 402 || typ == static_cast<uint32_t>(kKennziffer);
    };
    // The counts sent along must agree with the real list lengths, since they later serve as loop
    // limits and column indexes. An answer without rows is valid; otherwise every row must be
    // exactly erg_col values wide.
    if (b.erg_all_anz() != b.ergall_size() || b.ergall_size() > 5) return false;
    for (const o2_zevav::MErgall& e : b.ergall())
        if (!eigen(e.key())) return false;
    if (b.erg_col() != b.erg_typ_size() || b.erg_typ_size() > b.ergall_size()) return false;
    for (uint32_t typ : b.erg_typ())
        if (!eigen(typ)) return false;
    if (b.var_col() != b.var_typ_size()) return false;
    const o2_zevav::MErgebnisZeilen& zeilen = antwort.anfrage().auswertung().ergv();
    for (int k = 0; k < zeilen.schluessel_size(); ++k)
        if (gib_zeilenbreite(zeilen, k) != b.erg_col()) return false;
    return true;
}
