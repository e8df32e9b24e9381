/*
 * Translates field numbers into values of network records, faults and supply stages, and writes a
 * few of them back. The static per-record forms do the field work; the virtual forms fetch the
 * current network, fault or stage, hand it on and answer an invalid QVariant when it is absent.
 * The text forms run the same value through als_text. A field number has meaning only within its
 * kind of record: 124 is a duration for faults and stages, but goes through the value-group lookup
 * for a network. Regional names come from hooks that may be unset, and the number or the code as
 * entered then takes their place.
 */
#include "zevav/evaluations/covsdateninterface.h"

#include "zevav/evaluations/katalog_netzwerte.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/vdncodes.h"

#include "zevav/db/bolvnek_stationen.h"
#include "zevav/db/datenschnittstelle_hooks.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stoerung_eintraege.h"

#include "users/anmeldung/anwenderabfragen.h"
#include "users/bvsetting/cprotokollitem.h"
#include "users/rechte/caclgroup.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/einstellung.h"
#include "foundation/widgets/rechte.h"
#include "foundation/widgets/zeittexte.h"

namespace {

// "/Orvesta/Zeitformat" not 0: durations with seconds.
bool ist_zeitformat_mit_sekunden() { return gib_einstellung(CQString("/Orvesta/Zeitformat")).toUInt() != 0; }

// The user administration's name of a login; the login when it has none.
CQString benutzername(const CQString& login)
{
    // An empty login is answered here, so the user administration is not asked about a nameless
    // user.
    if (login.isEmpty()) return CQString();
    const CQString name = gib_anwender_langname(login);
    return name.isEmpty() ? login : name;
}

// The result is valid for every number, so a numeric field reads as "no value" only when its
// record or its group is missing.
QVariant zahl(double wert) { return QVariant(wert_oder_null(wert)); }

// An invalid time becomes an invalid QVariant, which als_text turns into an empty text.
QVariant zeit(const CZeitVDN& z) { return z.ist_ungueltig() ? QVariant() : QVariant(z.gib_qdatetime()); }

// A value of one of the record's value groups.
QVariant gruppenwert(const CGGDatensatz& n, int32_t gruppe, int position)
{
    // A position has a different meaning in each group, so the group picks the accessor and the
    // position passes through unchanged. The field group also needs the kind of element.
    switch (gruppe) {
    case E_NWG_NETZ: return zahl(n.gib_vdn_netzwert(position));
    case E_NWG_SCHUTZ: return zahl(n.gib_vdn_schutzwert(position));
    case E_NWG_STATIONEN: return zahl(n.gib_vdn_stationstypwert(position));
    case E_NWG_FELDER: return zahl(n.gib_vdn_feldwert(E_VDN_ELEMENT_FELD, position));
    case E_NWG_KABEL: return zahl(n.gib_vdn_kabelisolierungwert(position));
    case E_NWG_FREILEITUNG: return zahl(n.gib_vdn_freileitungwert(position));
    case E_NWG_TRENNSCHALTER: return zahl(n.gib_vdn_trennschalterwert(position));
    case E_NWG_LEISTUNGSSCHALTER: return zahl(n.gib_vdn_leistungsschalterwert(position));
    case E_NWG_TRANSFORMATOR: return zahl(n.gib_vdn_transformatorwert(position));
    case E_NWG_SCHEINLEISTUNG: return zahl(n.gib_vdn_scheinleistungwert(position));
    default: return QVariant();
    }
}

}  // namespace

SOVSRegionalDienste& gib_ovs_regional_dienste()
{
    // Created on the first call and not deleted, so the hooks outlive other static objects at
    // program end. Access to the hooks is not locked: they have to be set before evaluation
    // threads read them.
    static auto* dienste = new SOVSRegionalDienste();
    return *dienste;
}

COVSDatenInterface::~COVSDatenInterface() = default;

bool COVSDatenInterface::unterstuetzt(int merkmal) { return merkmal == 1; }

CQString COVSDatenInterface::als_text(const QVariant& wert)
{
    // Besides an invalid QVariant, one that has a type but is null counts as no value too.
    if (!wert.isValid() || wert.isNull()) return CQString();
    return CQString(wert.toString());
}

// ---- network values ----

QVariant COVSDatenInterface::gib_netzdatenwert(const CGGDatensatzBasis& netz, int feld)
{
    // These fields come from the base record and its key. They are answered first because a
    // network without a value record still has a name, change times and a region.
    switch (feld) {
    case 55: return QVariant(QString(netz.gib_name()));
    case 56: return QVariant(static_cast<int>(netz.gib_iddatenbank()));
    case 58: return QVariant(QString(CStoerung::gib_erfassungsmodus(static_cast<int>(netz.gib_schema()))));
    case 60: return QVariant(QString(netz.gib_userersteaenderung()));
    case 61: return zeit(netz.gib_zeitersteaenderung());
    case 62: return QVariant(QString(netz.gib_userletzteaenderung()));
    case 63: return zeit(netz.gib_zeitletzteaenderung());
    case 67: return QVariant(QString(gib_katalogtext(netz.gib_schluessel_wert().evunummer)));
    case 71: return QVariant(QString(CNetzBetreiberData::gib_region(netz.gib_schluessel_wert().evunummer)));
    case 72:
        // The operator number in the key gives the region, and the region gives its text; field 71
        // stops after the first step.
        return QVariant(QString(
            CNetzBetreiberData::gib_regionstext(CNetzBetreiberData::gib_region(netz.gib_schluessel_wert().evunummer))));
    case 88: return QVariant(QString(netz.gib_betriebsstuetzpunkt()));
    default: break;
    }

    // From here on every field needs the value record; without it the answer is "no value", not
    // zero.
    const CGGDatensatz* n = netz.gib_wertedatensatz();
    if (!n) return QVariant();
    switch (feld) {
    case 1:
        // Each length goes through wert_oder_null before the addition, so the substitution applies
        // to each part and not to the finished sum.
        return QVariant(wert_oder_null(n->gib_vdn_freileitungwert(0)) + wert_oder_null(n->gib_kabellaenge()));
    case 2: return zahl(n->gib_kabellaenge());
    case 3: {
        // The nominal voltage comes from the key; group 1 position 3 is the
        // cable total of value 4.
        const double kv = gib_nennspannung_kv(netz.gib_schluessel_wert().spgruppe);
        // A negative voltage is raised to zero: -1 gives 0.0, while 20 stays 20.
        return QVariant(kv < 0 ? 0.0 : kv);
    }
    case 25: return QVariant(static_cast<double>(n->gib_ortsnetzstationen()));
    case 26: return QVariant(static_cast<double>(n->gib_schaltanlagen()));
    case 41: return QVariant(static_cast<double>(n->gib_schaltanlagen_felder()));
    case 69: return QVariant(static_cast<double>(n->gib_ortsnetzstationen_felder()));
    // The group is fixed for this field; only its position is looked up.
    case 115: return gruppenwert(*n, E_NWG_NETZ, gib_netzwert_index(115));
    // Answered here so that the field does not reach the group lookup below.
    case 95: return QVariant();
    default: break;
    }
    // Has to precede the cast: -1 as uint32_t would be looked up as field 4294967295.
    if (feld < 0) return QVariant();
    const int32_t gruppe = gib_netzwert_gruppe(static_cast<uint32_t>(feld));
    if (gruppe < E_NWG_NETZ || gruppe > E_NWG_SCHEINLEISTUNG) return QVariant();
    return gruppenwert(*n, gruppe, gib_netzwert_index(feld));
}

QVariant COVSDatenInterface::gib_netzwert(const CGGDatensatzBasis& netz, int feld) const
{
    return gib_netzdatenwert(netz, feld);
}

QVariant COVSDatenInterface::gib_wert(int feld)
{
    // The local shared pointer keeps the network alive until its value has been built.
    const std::shared_ptr<CGGDatensatzBasis> netz = gib_netz();
    return netz ? gib_netzdatenwert(*netz, feld) : QVariant();
}

CQString COVSDatenInterface::gib_text(int feld) { return als_text(gib_wert(feld)); }

void COVSDatenInterface::protokolliere(int art, const CQString& text, CObjekt* objekt)
{
    // The network handed in, else the current one.
    const CGGDatensatzBasis* netz = dynamic_cast<const CGGDatensatzBasis*>(objekt);
    // Held to the end of the method, because netz may point into it as a raw pointer. With neither
    // a network handed in nor a current one, the entry is dropped silently.
    const std::shared_ptr<CGGDatensatzBasis> aktuell = gib_netz();
    if (!netz) netz = aktuell.get();
    if (!netz) return;
    CProtokollItem eintrag(art, CQString(), text, netz->gib_text(3, false));
}

// ---- fault values ----

QVariant COVSDatenInterface::gib_stoerungsdatenwert(const CSt_base& stoerung, int feld)
{
    // A full fault sums its own stages (CStoerung's duration; the base
    // record's knows only the base stages).
    const auto* voll = dynamic_cast<const CStoerung*>(&stoerung);
    const unsigned sekunden = voll ? voll->gib_vu_gesamtdauer(0, 0) : stoerung.gib_vu_gesamtdauer(0, 0);
    // The sentinel is cast to the type of the duration, so both sides of the comparison are
    // unsigned.
    const bool dauer_gesetzt = sekunden != static_cast<unsigned>(CSt_base::NICHT_GESETZT);
    switch (feld) {
    case 124:
        return dauer_gesetzt ? QVariant(QString(formatiere_dauer_hhmm(sekunden, ist_zeitformat_mit_sekunden())))
                             : QVariant(QString());
    // Decimal hours here, decimal minutes in 406: 5400 seconds give 1.5 and 90.0. An unset
    // duration gives 99999999.0 instead of the empty text of 124, so a caller that sums or
    // averages has to filter that number out.
    case 230: return QVariant(dauer_gesetzt ? sekunden / 3600.0 : 99999999.0);
    case 406: return QVariant(dauer_gesetzt ? sekunden / 60.0 : 99999999.0);
    default: break;
    }
    // The duration fields above also work on a base record; the ones below need a full fault.
    const auto* st = dynamic_cast<const CStoerung*>(&stoerung);
    if (!st) return QVariant();
    switch (feld) {
    case 109: return QVariant(QString(benutzername(st->gib_userersteaenderung())));
    // The group is looked up by the raw login, not by the name benutzername returns.
    case 111: return QVariant(QString(gib_gruppe(st->gib_userersteaenderung())));
    case 112: return QVariant(QString(benutzername(st->gib_userletzteaenderung())));
    case 127: return QVariant(QString(gib_schluesseltext(st->gib_vadroideinsatz())));
    case 128: return QVariant(QString(st->gib_droenmel_betriebsstelle()));
    case 129: {
        const int id = st->gib_vadroidgservice();
        if (id == -1) return QVariant(QString());
        if (id == -2) return QVariant(QStringLiteral("???"));
        const auto& name = gib_ovs_regional_dienste().gebietsservice_name;
        const CQString text = name ? name(id) : CQString();
        // An id without a name is shown as its number, so 17 reads as "17".
        return QVariant(text.isEmpty() ? QString::number(id) : QString(text));
    }
    case 157: {
        const auto& text = gib_stoerung_eintrag_dienste().bekanntgabe_text;
        return QVariant(text ? QString(text(st->gib_murvask_cbekanntgabe())) : QString());
    }
    case 160: return QVariant(QString(st->gib_murvask_erddauer()));
    case 324: return QVariant(QString());
    case 400: return QVariant(QString(benutzername(st->gib_userpruefung())));
    case 491: return QVariant(QString(st->gib_hr_NB()));
    default: return QVariant();
    }
}

QVariant COVSDatenInterface::gib_stoerungswert(int feld)
{
    CSt_base* st = gib_stoerung();
    return st ? gib_stoerungsdatenwert(*st, feld) : QVariant();
}

CQString COVSDatenInterface::gib_stoerungstext(int feld) { return als_text(gib_stoerungswert(feld)); }

void COVSDatenInterface::setze_stoerungsdatenwert(CSt_base& stoerung, int feld, const QVariant& wert)
{
    // A record that is not a full fault is left unchanged without a message.
    auto* st = dynamic_cast<CStoerung*>(&stoerung);
    if (!st) return;
    const CQString text(wert.toString());
    switch (feld) {
    case 127: {
        // Decided before the list is fetched, so this mark can be stored even when there is no
        // list.
        if (text == CQString("???")) {
            st->setze_vadroideinsatz(-2);
            break;
        }
        const std::shared_ptr<const CServiceGruppenListe> liste = gib_servicegruppenliste();
        if (!liste) break;
        // The service group named as the first-change user's user group.
        const CQString benutzergruppe = gib_gruppe(st->gib_userersteaenderung());
        // First pass: find the id of the group that belongs to the user. If none matches, -1
        // remains and lifts the group restriction in the second pass.
        int gruppe = -1;
        for (const auto& e : *liste)
            if (e && e->gib_schaltleitung() == benutzergruppe) {
                gruppe = e->gib_gruppen_id();
                break;
            }
        // Second pass: the first entry with the wanted text wins. With gruppe 4 an entry of group
        // 7 is passed over even if its text matches; with gruppe -1 it is taken. Without a match
        // the stored id stays as it was.
        for (const auto& e : *liste)
            if (e && e->gib_kc() == text && (gruppe == -1 || e->gib_gruppen_id() == gruppe)) {
                st->setze_vadroideinsatz(e->gib_id());
                break;
            }
        break;
    }
    case 128: st->setze_droenmel_betriebsstelle(text); break;
    case 129: {
        if (text == CQString("???")) {
            st->setze_vadroidgservice(-2);
            break;
        }
        const auto& suche = gib_ovs_regional_dienste().gebietsservice_id;
        const int id = suche ? suche(text) : -1;
        // An unknown name or an unset hook gives -1 and leaves the old id in place.
        if (id != -1) st->setze_vadroidgservice(id);
        break;
    }
    case 491: st->setze_hr_NB(text); break;
    default: break;
    }
}

void COVSDatenInterface::setze_stoerungswert(int feld, const QVariant& wert)
{
    if (CSt_base* st = gib_stoerung()) setze_stoerungsdatenwert(*st, feld, wert);
}

void COVSDatenInterface::protokolliere_stoerung(int art, const CQString& text, CObjekt*, const QVariant& daten)
{
    // The current fault is only a precondition; neither it nor the object handed in goes into the
    // entry.
    if (!gib_stoerung()) return;
    // daten: the second and third text.
    const QStringList weitere = daten.toStringList();
    // QStringList::value gives an empty string past the end, so a list with fewer than two texts
    // needs no check. The entry is only constructed here; writing it is left to CProtokollItem.
    CProtokollItem eintrag(art, text, CQString(weitere.value(0)), CQString(weitere.value(1)));
}

// ---- stage values ----

QVariant COVSDatenInterface::gib_stufendatenwert(const CSt_base& stoerung, const CVu_base& stufe, int feld)
{
    if (feld == 124) {
        const uint32_t sekunden = stufe.gib_dauer_sekunden();
        if (sekunden == static_cast<uint32_t>(CSt_base::NICHT_GESETZT)) return QVariant(QString());
        return QVariant(QString(formatiere_dauer_hhmm(sekunden, ist_zeitformat_mit_sekunden())));
    }
    // This range check is also what lets the default of the last switch stand for 229.
    if (feld < 225 || feld > 229) return QVariant();
    const auto* vs = dynamic_cast<const CVersorgungsstufen*>(&stufe);
    if (!vs) return QVariant();
    CQString uw;
    CQString abg;
    // The split also yields the two raw parts, which serve as fallback for a station that is not
    // found.
    const CQString extern_text = CBolvnek_stationen::zerlege_stationskennung(vs->gib_stkennung(), uw, abg);
    if (feld == 225) return QVariant(QString(extern_text));
    // exist_stat is not given the network, so it has to be set before that call.
    CBolvnek_stationen::setze_netz(stoerung.gib_schluessel().netz_nr);
    CQString uw_name;
    CQString abg_name;
    CQString uw_id;
    CQString abg_id;
    const bool gefunden = CBolvnek_stationen::exist_stat(vs->gib_stkennung(), uw_id, uw_name, abg_id, abg_name);
    switch (feld) {
    // For an unknown station the two ids fall back to the raw parts, while the names in 228 and
    // 229 stay empty.
    case 226: return QVariant(QString(gefunden ? uw_id : uw));
    case 227: return QVariant(QString(gefunden ? abg_id : abg));
    case 228: return QVariant(QString(gefunden ? uw_name : CQString()));
    default: return QVariant(QString(gefunden ? abg_name : CQString()));
    }
}

QVariant COVSDatenInterface::gib_stufenwert(int feld)
{
    CSt_base* st = gib_stoerung();
    CVu_base* stufe = gib_stufe();
    return st && stufe ? gib_stufendatenwert(*st, *stufe, feld) : QVariant();
}

CQString COVSDatenInterface::gib_stufentext(int feld) { return als_text(gib_stufenwert(feld)); }

void COVSDatenInterface::setze_stufendatenwert(const CSt_base& stoerung, CVu_base& stufe, int feld, const QVariant& wert)
{
    if (feld != 404) return;
    auto* vs = dynamic_cast<CVersorgungsstufen*>(&stufe);
    if (!vs) return;
    const CQString code(wert.toString());
    // Starts as the code itself and is replaced only by a non-empty name, so an unknown code is
    // stored as entered. An empty code skips the lookup and is stored as an empty text.
    CQString text = code;
    const auto& name = gib_ovs_regional_dienste().erdschlussgebiet_name;
    if (!code.isEmpty() && name) {
        // The lookup takes the year of the fault along with the code, which is why this method
        // needs the fault besides the stage.
        const CQString gefunden = name(stoerung.gib_jahr(), code);
        if (!gefunden.isEmpty()) text = gefunden;
    }
    vs->setze_droenmel_station_text(text);
}

void COVSDatenInterface::setze_stufenwert(int feld, const QVariant& wert)
{
    CSt_base* st = gib_stoerung();
    CVu_base* stufe = gib_stufe();
    if (st && stufe) setze_stufendatenwert(*st, *stufe, feld, wert);
}

// ---- services ----

int COVSDatenInterface::gib_Dbid(CSt_base* stoerung)
{
    // The cast also gives null for a null pointer, so that case goes to the base class together
    // with the plain records.
    auto* st = dynamic_cast<CStoerung*>(stoerung);
    return st ? CImport::gib_Dbid(*st) : CDatenInterface::gib_Dbid(stoerung);
}

// The leading :: here and in the next method selects the global function; without it the method
// would call itself without end.
QVariant COVSDatenInterface::gib_einstellung(const CQString& schluessel) { return ::gib_einstellung(schluessel); }

QVariant COVSDatenInterface::gib_settings_wert(const CQString& schluessel) { return ::gib_settings_wert(schluessel); }

CQString COVSDatenInterface::lese_vu_bei_bedarf(CSt_base* stoerung)
{
    auto* st = dynamic_cast<CStoerung*>(stoerung);
    if (!st) return CQString();
    const CQString text = CImport::lese_vu_bei_bedarf(*st);
    // The protocol window comes up only when the read returned a text; the caller gets that text
    // as well.
    if (!text.isEmpty()) zeige_protokollfenster();
    return text;
}
