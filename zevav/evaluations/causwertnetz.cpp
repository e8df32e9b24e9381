// The network statistics: construction, headings, formats, configuration,
// rows, row action and request fields.
#include "zevav/evaluations/causwertnetz.h"

#include "O2_protos/o2_zevav_auswertung.pb.h"
#include "evaluations/spaltenbeschreibung.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/czevavawinterface.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stationsarten.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include <QtDebug>

#include <initializer_list>

// Sets up the network statistics and presents their finished rows; the calculation itself is not
// done here. The constructor takes the offered columns from gib_angebotene_spalten and derives the
// active ones from them, then registers filters and grouping variables. Column ids fall into
// ranges: catalogue values from 0, a block offset by ioff_oe2015 (500) and check columns from
// u_plausi_start (5001). Headings, formats, summing and the validation of answers all branch on
// these limits, so a new column has to fit them everywhere. fuelle_zeile joins the key fields and
// values of the current ergv row, and rpcDeserialize accepts an answer only after checking its
// type, columns and offsets.
ORV_KLASSE_DEF(CAuswertNetz, CAuswertungen)

namespace {

constexpr int kSparteStrom = 0;
const char* const kKonfiguration = "/Privat/Auswertung/Konfiguration/Netz";

bool in_liste(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

// The network-catalogue column of a station or switchgear type (group 3)
// or of its bays (group 4); -1 when the catalogue has none.
int spalte_zur_stationsart(int32_t gruppe, int art)
{
    // Linear search over the whole catalogue; the lowest matching id wins. Callers must test for
    // -1 before using the result as a column.
    for (uint32_t id = 0; id < ANZAHL_NETZWERTE; ++id)
        if (gib_netzwert_gruppe(id) == gruppe && gib_netzwert_index(id) == art) return static_cast<int>(id);
    return -1;
}

bool hat_spannungsgruppe_null()
{
    // A missing catalogue counts as a missing code, so columns 6 and 85 are then not offered.
    const CInfoBasis* katalog = finde_infobasis(CQString("Spannungsgruppe"));
    return katalog && katalog->existiert_code(CQString("0"), false);
}

}  // namespace

CAuswertNetz::CAuswertNetz(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    bgvu = false;
    bvirtuell = false;
    // gib_angebotene_spalten, called below, adds these offsets to form its ids, so they have to be
    // set by then.
    ioff_oe2015 = IOFF_OE2015;
    u_plausi_start = U_PLAUSI_START;

    ergall.clear();
    for (const Ergebnis& e : gib_angebotene_spalten()) ergall.append(e);
    erg_all = ergall.size();

    erg_typ.clear();
    ergall_base.clear();
    // Splits the offer in two: erg_typ receives the ids active at the start, in offer order (0, 9,
    // 4, 2, 1), while ergall_base keeps every offered id as inactive.
    for (const Ergebnis& e : ergall) {
        if (e.second) erg_typ.append(e.first);
        ergall_base.append(Ergebnis(e.first, false));
    }
    erg_col = erg_typ.size();

    const bool auswertung_only = ist_auswertungsversion();
    loesche_auswahl_zwei();
    setze_auswahl_zwei(gib_einstellungs_text(1), false, 1, 4, CQString(), CQString());
    // Attaches entry 2 to the filter with id 1 instead of opening a filter of its own; 149 and 150
    // are attached to 148 in the same way below.
    fuege_filtereintrag_an(gib_einstellungs_text(2), 1);
    setze_auswahl_zwei(gib_einstellungs_text(32), false, 32, 0, CQString(), CQString());
    if (!auswertung_only) setze_auswahl_zwei(gib_einstellungs_text(126), false, 126, 0, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(0), false, 0, 0, CQString(), CQString());
    if (!auswertung_only) {
        const CQString tipp(tr("FNN: Auswertung nach FNN\n"
                               "§ 52:Auswertung nach BNA, keine Berücksichtigung von Weiterverteilern\n"
                               "Q-Element:Auswertung nach BNA, ohne Rückw., ohne HG, ohne Zählerwechsel, GVU mit "
                               "50%, keine Berücksichtigung von Weiterverteilern\n"));
        setze_auswahl_zwei(gib_einstellungs_text(148), true, 148, 5, tr("Disqual nach"), tipp);
        fuege_filtereintrag_an(gib_einstellungs_text(149), 148);
        fuege_filtereintrag_an(gib_einstellungs_text(150), 148);
    }
    setze_auswahl_zwei(gib_einstellungs_text(36), false, 36, 0, CQString(), CQString());

    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(1), false, 1, 0, CQString(), CQString());
    if (verwendet_region()) setze_auswahl(gib_variablen_text(40), false, 40, 0, CQString(), CQString());
    // Variable 41 is offered with either setting, 40 only with the region. Columns 117 and 118
    // follow the same rule in gib_angebotene_spalten.
    if (verwendet_region() || verwendet_standort())
        setze_auswahl(gib_variablen_text(41), false, 41, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(5), false, 5, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(3), true, 3, 2, CQString(), CQString());
    // Variable 4 is added as a variation of 3. Both show the voltage group of the key, which is
    // why fuelle_zeile handles them in one case.
    setze_variationswert(gib_variablen_text(4), true, 3);
    for (unsigned int v : {6u, 7u, 8u}) setze_auswahl(gib_variablen_text(v), false, static_cast<int>(v), 0, CQString(), CQString());

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertNetz::~CAuswertNetz() = default;

std::vector<CBasisAuswertungen::Ergebnis> CAuswertNetz::gib_angebotene_spalten() const
{
    const unsigned kv = gib_ovmisc_kundenversion();
    const bool auswertung_only = kv == 91 || kv == 92;
    const bool oesterreich = ist_oesterreich_variante();
    // A ranking: 2 with regions, 1 with sites only, 0 with neither. Level 2 yields columns 118 and
    // 117, level 1 only 117. Regions win when both are in use.
    const int standort_region = verwendet_region() ? 2 : (verwendet_standort() ? 1 : 0);
    std::vector<Ergebnis> s;
    // Appends ids as offered but inactive. The order of the calls is the order of the offer, so
    // moving a line moves its columns.
    const auto a = [&s](std::initializer_list<int> ids) {
        for (int id : ids) s.emplace_back(id, false);
    };

    a({67, 71});
    if (kv != 23) a({72});
    if (standort_region == 2) a({118});
    if (standort_region >= 1) a({117});
    if (!auswertung_only) {
        a({55, 96, 97});
        if (kv == 11) a({88});
        a({56});
    }
    a({58, 115});
    if (!auswertung_only) a({60, 61, 62, 63});
    // These are the only columns switched on at the start; the constructor copies exactly these
    // into erg_typ.
    for (int id : {0, 9, 4, 2, 1}) s.emplace_back(id, true);
    a({8, 7, 99, 114});
    if (hat_spannungsgruppe_null()) a({6, 85});
    a({94, 25, 69, 26, 95, 41, 19});
    if (kv == 23) a({93});
    a({20, 116, 21});
    if (kv != 23) a({22});

    // Station, switchgear and bay columns by type (customer version 23:
    // its own type list).
    for (int art : gib_stationsarten(false, false)) {
        // Types without a catalogue column are left out, since -1 must not enter the column list.
        const int id = spalte_zur_stationsart(E_NWG_STATIONEN, art);
        if (id >= 0) a({id});
    }
    for (int art : gib_stationsarten(true, false)) {
        const int id = spalte_zur_stationsart(E_NWG_STATIONEN, art);
        if (id >= 0) a({id});
    }
    for (int art : gib_stationsarten(false, false)) {
        // Type 20 can have a station column but gets no bay column from this list.
        if (art == 20) continue;
        const int id = spalte_zur_stationsart(E_NWG_FELDER, art);
        if (id >= 0) a({id});
    }
    for (int art : gib_stationsarten(true, false)) {
        const int id = spalte_zur_stationsart(E_NWG_FELDER, art);
        if (id >= 0) a({id});
    }
    a({10});
    // Line type codes serve directly as column ids, without the catalogue search that station
    // types need.
    for (int art : gib_leitungsarten()) a({art});
    a({109, 110});
    if (kv != 23) a({5});
    if (oesterreich) a({102, 103, 104, 105, 106, 107, 108});
    a({23});
    if (!oesterreich) a({100});
    a({84, 24, 70});
    if (!auswertung_only) a({90});
    a({98, 64, 65, 66});
    if (!auswertung_only) a({68, 59});
    if (oesterreich) {
        // The ids are the offset plus n, so n = 31 gives 531 and n = 50 gives 550.
        // ist_bekannte_spalte encodes the same set as a rule; a change here has to be made there
        // too, or answers with the new column are refused.
        for (int n : {1, 2, 3, 11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 42, 43, 4, 5, 6, 14, 15, 16, 24, 25, 26, 34, 35,
                      36, 44, 45, 46, 50})
            a({static_cast<int>(ioff_oe2015) + n});
    }
    if (!auswertung_only) {
        for (int k : gib_plausiklassen())
            if (k == 0 || k == 2 || k == 3) a({static_cast<int>(u_plausi_start) + k});
    }
    return s;
}

// ---- headings and formats ----

CQString CAuswertNetz::gib_eigener_titel(int32_t id)
{
    // Takes the offset off again to get the class: 5003 leads to class 2.
    return CQString(gib_plausiklassen_name(id - static_cast<int32_t>(u_plausi_start)) + QStringLiteral("-") +
                    tr("Status"));
}

CQString CAuswertNetz::gib_spaltenueberschrift_id(int32_t id)
{
    // Looks in the heading table first. Without an entry, ids from 0 to 5000 take their catalogue
    // name, which includes the block from 500 on; other ids are treated as check columns.
    const QString tabelle = gib_spaltenueberschrift(kSparteStrom, aktuelle_auswertung, id);
    if (!tabelle.isEmpty()) return tabelle;
    if (id >= 0 && id < static_cast<int32_t>(u_plausi_start)) return gib_wertname(static_cast<uint32_t>(id));
    return gib_eigener_titel(id);
}

int CAuswertNetz::gib_aktives_format(int i)
{
    if (!in_liste(i, erg_col, erg_typ.size())) return 0;
    const int id = erg_typ[i];
    // Only ids below 500 ask the catalogue for their precision. Column 531 falls through to 0, and
    // check columns such as 5003 return -1.
    if (id >= 0 && id < static_cast<int>(ioff_oe2015)) return gib_netzwert_genauigkeit(static_cast<uint32_t>(id));
    if (id >= static_cast<int>(u_plausi_start)) return -1;
    return 0;
}

CQString CAuswertNetz::gib_ergebnisvariable(int i)
{
    if (!in_liste(i, erg_all, ergall.size())) return QStringLiteral("???");
    const int id = ergall[i].first;
    if (id >= 0 && id < static_cast<int>(u_plausi_start)) return gib_netzwert_schluessel(static_cast<uint32_t>(id));
    return CQString();
}

bool CAuswertNetz::ist_summierbar(int i)
{
    // Without bildesummen no column counts as summable, whatever the catalogue says.
    if (!in_liste(i, erg_col, erg_typ.size()) || !bildesummen) return false;
    const int id = erg_typ[i];
    // Check columns hold texts.
    if (id < 0 || id >= static_cast<int>(u_plausi_start)) return false;
    return ist_netzwert_summierbar(static_cast<uint32_t>(id));
}

// The flag has no storage of its own; it mirrors filter entry 36, which the constructor registers.
bool CAuswertNetz::gib_exportmerker() { return ist_filter_kennung_gewaehlt(36); }

// ---- configuration ----

CQString CAuswertNetz::lese_konfiguration() { return gib_text_einstellung(kKonfiguration); }

void CAuswertNetz::schreibe_konfiguration(CQString text) { setze_einstellung_wert(kKonfiguration, text); }

// ---- rows ----

void CAuswertNetz::fuelle_zeile()
{
    // Emptied before the end test, so that a cursor past the last row leaves an empty line and not
    // the previous one.
    value_vector.clear();
    if (ergv_it == ergv.end()) return;
    const CASchluessel& k = ergv_it->first;
    // Key cells come first, in the order of var_typ, so they line up with the grouping columns in
    // front of the results.
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0: value_vector.append(QString::number(static_cast<qlonglong>(k.seq))); break;
        case 1: value_vector.append(QString(k.evunummer)); break;
        case 2: value_vector.append(static_cast<int>(k.jahr)); break;
        case 3:
        case 4: value_vector.append(QString(gib_spannung_text(static_cast<ESpannungsgruppe>(k.spgruppe)))); break;
        case 5: value_vector.append(QString(k.netz_nr)); break;
        case 6: value_vector.append(QString(gib_netzart_bezeichnung(static_cast<ENetzart>(k.netzart)))); break;
        case 7:
            value_vector.append(QString(gib_sternpunkt_bezeichnung(static_cast<ESternpunkt>(k.sternpunkt))));
            break;
        case 8:
            value_vector.append(
                QString(gib_erdschluss_bezeichnung(static_cast<EErdschlusserfassung>(k.erdschluss))));
            break;
        case 9: value_vector.append(QString(k.spar)); break;
        case 40: value_vector.append(QString(k.region)); break;
        case 41: value_vector.append(QString(k.standort)); break;
        // An unhandled variable adds no cell and would shift the results one column to the left.
        // Each variable offered in the constructor therefore needs a case here.
        default: break;
        }
    }
    for (const QVariant& v : ergv_it->second) value_vector.append(v);
}

// ---- row action ----

std::shared_ptr<CGGDatensatzBasis> CAuswertNetz::suche_netz_zeile(int zeile)
{
    const SZeilenbezug b = lies_zeilenbezug(zeile, true, -1);
    return gib_netz_jahr_betreiber_nummer(b.jahr, b.evu, b.netz_nr);
}

void CAuswertNetz::zeige_maske(int zeile)
{
    const std::shared_ptr<CGGDatensatzBasis> netz = suche_netz_zeile(zeile);
    // Tests netz before dereferencing it; the tone sounds if either the network or its data record
    // is not found.
    if (!netz || !gib_netzdaten_zu_schluessel(netz->gib_schluessel_wert())) signalton();
}

// ---- request fields ----

bool CAuswertNetz::ist_bekannte_spalte(int id)
{
    // Inside the catalogue range an id is known only if it has a key, so gaps in the numbering are
    // rejected.
    if (id >= 0 && id < static_cast<int>(ANZAHL_NETZWERTE))
        return !gib_netzwert_schluessel(static_cast<uint32_t>(id)).isEmpty();
    const int n = id - static_cast<int>(IOFF_OE2015);
    if (n == 50) return true;
    // Accepts tens 0 to 4 with last digits 1 to 6: n = 31 passes, while 10 (digit 0) and 37 (digit
    // 7) fail. Together with 50 this matches the list in gib_angebotene_spalten.
    if (n >= 1 && n <= 46 && n % 10 >= 1 && n % 10 <= 6) return true;
    const int k = id - static_cast<int>(U_PLAUSI_START);
    return k == 0 || k == 2 || k == 3;
}

void CAuswertNetz::rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage)
{
    if (!anfrage) return;
    // Selects the oneof case that rpcDeserialize expects, besides giving access to the fields.
    o2_zevav::MAuswertungNetz* n = anfrage->mutable_netz();
    n->set_bgvu(bgvu);
    n->set_bvirtuell(bvirtuell);
    n->set_u_plausi_start(u_plausi_start);
    n->set_ioff_oe2015(ioff_oe2015);
    n->set_disqualtyp(disqualtyp);
    CAuswertungen::rpcSerialize(anfrage);
}

void CAuswertNetz::rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort)
{
    if (antwort.anfrage().speziell_case() != o2_zevav::MAuswertungAnfrage::kNetz) {
        qDebug() << "Typ der Auswertung falsch in CAuswertNetz::rpcDeserialize()";
        return;
    }
    const o2_zevav::MAuswertungNetz& n = antwort.anfrage().netz();
    // Every column of the request must be one of the class's column ids.
    const o2_zevav::MBasisAuswertungen& b = antwort.anfrage().basis();
    // All checks come before the first assignment, so a refused answer leaves the members set
    // below and the base class data as they were.
    for (int id : b.erg_typ()) {
        if (!ist_bekannte_spalte(id)) {
            qDebug() << "Unbekannte Spalte" << id << "in CAuswertNetz::rpcDeserialize()";
            return;
        }
    }
    for (const auto& e : b.ergall()) {
        if (!ist_bekannte_spalte(static_cast<int>(e.key()))) {
            qDebug() << "Unbekannte Spalte in CAuswertNetz::rpcDeserialize()";
            return;
        }
    }
    // The column offsets are fixed by the class; a type outside the three
    // standards is refused.
    const int typ = n.disqualtyp();
    // The id ranges in this class rest on the two offsets; an answer built with other values would
    // have its columns misread.
    if (n.u_plausi_start() != U_PLAUSI_START || n.ioff_oe2015() != IOFF_OE2015 || (typ != 0 && typ != 7 && typ != 8)) {
        qDebug() << "Ungültige Werte in CAuswertNetz::rpcDeserialize()";
        return;
    }
    bgvu = n.bgvu();
    bvirtuell = n.bvirtuell();
    u_plausi_start = n.u_plausi_start();
    ioff_oe2015 = n.ioff_oe2015();
    disqualtyp = typ;
    // Runs last, so the shared data is loaded only from an answer that has passed every check
    // above.
    CAuswertungen::rpcDeserialize(antwort);
}

// The literal equals METHODE; keep the two in step.
ORV_AUSWERTUNG_REGISTRIEREN(0, CAuswertNetz)
