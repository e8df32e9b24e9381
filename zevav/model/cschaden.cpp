/*
 * Implements the damage record, its value store, the texts derived from it, its links to faults
 * and fault locations, and the list of loaded records. Column values go through typed accessors
 * into fdaten, which is laid out by the table description that the installed services supply;
 * without one, values for the store are dropped and reads give defaults. The location code sets
 * the cached plant number, on which the plant type queries and several texts rest. Records enter
 * the list by an explicit call and leave it in their destructor.
 */
#include "zevav/model/cschaden.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cinfobasisinterface.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/schadencodes.h"
#include "zevav/model/schadensorte.h"

#include <QCoreApplication>
#include <QObject>

#include <algorithm>

ORV_KLASSE_DEF(CSchaden, CObjekt)

namespace {

constexpr unsigned int TABELLE_SCHAEDEN = 0;
// Marks a missing unsigned value; gib_spaltentext shows it as empty text. The double getter uses
// the same number as its marker.
constexpr unsigned int KEIN_WERT_U = 99999999u;

// Data-type codes of the table description.
enum : unsigned int {
    // The values are compared with what gib_datentyp returns, so they must agree with the table
    // description. Codes without a case in gib_spaltentext give empty text.
    TYP_BOOL = 1,
    TYP_DOUBLE = 4,
    TYP_ENUM = 5,
    TYP_ZEILE = 6,
    TYP_INT = 8,
    TYP_LISTE = 11,
    TYP_SATZID = 17,
    TYP_STRING = 18,
    TYP_ZEIT = 19,
    TYP_DATUMZEIT = 20,
    TYP_STATISTIKZEIT = 21,
    TYP_LANGTEXT = 22,
};

// Gives free functions the translation context of the class, so they share its translated texts.
QString tr(const char* text) { return QCoreApplication::translate("CSchaden", text); }

}  // namespace

bool CSchadenSchluessel::ist_vollstaendig() const
{
    // Voltage group 0 is a real value, low voltage, and so is tested against KEIN_WERT; a year of
    // 0 does count as missing.
    return !schluessel.evunummer.isEmpty() && !schluessel.netz_nr.isEmpty() &&
           schluessel.spgruppe != CSchaden::KEIN_WERT && schluessel.jahr != 0 && !nummer.isEmpty();
}

SSchadenssatzDienste& gib_schadenssatz_dienste()
{
    // Built on first use and returned by reference, so callers install their functions in this one
    // object. Both functions used here may be left unset.
    static SSchadenssatzDienste dienste;
    return dienste;
}

// Null when the service, the structure or the table is missing; a record constructed then has no
// value store for its whole life unless one is set elsewhere.
const CDBTabelle* gib_schadens_tabelle()
{
    const SSchadenssatzDienste& dienste = gib_schadenssatz_dienste();
    const CDBDatenstruktur* struktur = dienste.datenstruktur ? dienste.datenstruktur() : nullptr;
    if (!struktur || !struktur->hat_tabelle(TABELLE_SCHAEDEN)) return nullptr;
    return struktur->gib_tabelle(TABELLE_SCHAEDEN);
}

CSchaden::CSchaden()
{
    fpruefergebnisse[0] = true;
    fpruefergebnisse[4] = true;
    // Must come before the setters below, which discard their value while there is no store.
    if (const CDBTabelle* tabelle = gib_schadens_tabelle()) fdaten = std::make_unique<CDBDaten>(tabelle);
    setze_uint(SPALTE_FO_NR, 0);
    setze_string(SPALTE_IST_STOERUNG, CQString("0"));
    setze_string(SPALTE_IST_FEHLERORT, CQString("0"));
}

CSchaden::CSchaden(const CSchadenSchluessel& schluessel) : CSchaden()
{
    fschluessel = schluessel;
    // A record made from a key starts as "Fehlerhaft". The member alone is set here;
    // setze_pruefstatus also writes the column.
    fpruefstatus = 2;
}

// The network, the bookkeeping of the stored row, the check results and
// the views belong to the source; the copy starts editable.
CSchaden::CSchaden(const CSchaden& quelle)
    : CObjekt(quelle),
      CSeItemInterface(),
      fschluessel(quelle.fschluessel),
      fbearbeitbar(true),
      fpruefstatus(quelle.fpruefstatus),
      funterbrechung(quelle.funterbrechung),
      fdatum(quelle.fdatum),
      fbemerkungen(quelle.fbemerkungen),
      fanlagennummer(quelle.fanlagennummer),
      fdokumente(quelle.fdokumente),
      fdokumentbeschreibungen(quelle.fdokumentbeschreibungen)
{
    // The store is copied by value, so changes to the copy do not reach the source. As the network
    // is not taken over, gib_stoerung finds nothing until the copy is given one.
    if (quelle.fdaten) fdaten = std::make_unique<CDBDaten>(*quelle.fdaten);
}

CSchaden::~CSchaden()
{
    // Has no effect for a record that was not listed, so temporary records and copies can be
    // destroyed the same way.
    CSchaeden::entferne_aus_liste(this);
    // A tree item left behind would point at a deleted record.
    delete fbaumeintrag;
}

void CSchaden::ausgabe(std::ostream&) const {}

void CSchaden::setze_schluessel(const CSchadenSchluessel& schluessel) { fschluessel = schluessel; }

void CSchaden::setze_bool(unsigned int id, const bool& wert)
{
    // Like the other setters for the store, drops the value silently when there is none. gib_bool
    // then answers false, which cannot be told from a stored false.
    if (fdaten) fdaten->setze_bool(id, wert);
}
bool CSchaden::gib_bool(unsigned int id) const { return fdaten && fdaten->gib_bool(id); }

void CSchaden::setze_double(unsigned int id, const double& wert)
{
    if (fdaten) fdaten->setze_double(id, wert);
}
// Callers must compare with this marker before calculating, as gib_spaltentext does.
double CSchaden::gib_double(unsigned int id) const { return fdaten ? fdaten->gib_double(id, true) : 99999999.0; }

// The documents and their descriptions are columns of the documents table,
// not of the damage table the value store is laid out by: the record keeps
// them beside the store.
void CSchaden::setze_liste(unsigned int id, QStringList wert)
{
    if (id == e_sd_l_document)
        fdokumente = std::move(wert);
    else if (id == e_sd_l_docdesc)
        fdokumentbeschreibungen = std::move(wert);
    else if (fdaten)
        fdaten->setze_stringlist(id, wert);
}
QStringList CSchaden::gib_liste(unsigned int id) const
{
    if (id == e_sd_l_document) return fdokumente;
    if (id == e_sd_l_docdesc) return fdokumentbeschreibungen;
    return fdaten ? fdaten->gib_stringlist(id) : QStringList();
}

// The location code keeps the plant number in step.
void CSchaden::setze_string(unsigned int id, CQString wert)
{
    // Without a store the plant number is not updated either, so it cannot run ahead of the stored
    // code.
    if (!fdaten) return;
    fdaten->setze_string(id, wert);
    // Computed under the capture scheme in force now. If the scheme changes later, the cached
    // number stays, whereas gib_komponente works it out anew.
    if (id == e_d_s_seort) fanlagennummer = ::gib_anlagennummer(wert, ist_erfassungsschema_c());
}
CQString CSchaden::gib_string(unsigned int id) const { return fdaten ? fdaten->gib_string(id) : CQString(); }

// The damage's int kind is the description's enumerator kind, its unsigned
// kind the description's int kind.
void CSchaden::setze_int(unsigned int id, const int& wert)
{
    if (fdaten) fdaten->setze_enum(id, static_cast<unsigned int>(wert));
}
int CSchaden::gib_int(unsigned int id) const
{
    return fdaten ? static_cast<int>(fdaten->gib_enum(id)) : KEIN_WERT;
}

void CSchaden::setze_uint(unsigned int id, const unsigned& wert)
{
    if (fdaten) fdaten->setze_int(id, static_cast<int>(wert));
}
unsigned CSchaden::gib_uint(unsigned int id) const
{
    return fdaten ? static_cast<unsigned>(fdaten->gib_int(id, true)) : KEIN_WERT_U;
}

void CSchaden::setze_zeit(unsigned int id, const CZeitVDN& wert)
{
    if (fdaten) fdaten->setze_zeit(id, wert);
}
CZeitVDN CSchaden::gib_zeit(unsigned int id) const { return fdaten ? fdaten->gib_zeit(id) : CZeitVDN(); }

CQString CSchaden::gib_spaltentext(unsigned int id) const
{
    // The remarks are a member beside the store, so they are answered before the check and also
    // without a store.
    if (id == SPALTE_KOMMENTAR) return fbemerkungen;
    if (!fdaten || !fdaten->gib_tabelle()) return CQString();
    // The table's type picks the getter, with the kinds crossed as in the accessors: an enumerator
    // column is read by gib_int, an integer column by gib_uint. Mixing them up would read the
    // wrong kind from the store.
    switch (fdaten->gib_tabelle()->gib_datentyp(id)) {
    case TYP_BOOL: return CQString(gib_bool(id) ? "1" : "0");
    case TYP_DOUBLE: {
        const double d = gib_double(id);
        // The exact comparison works because the marker is a whole number that a double represents
        // exactly.
        return d == 99999999.0 ? CQString() : CQString(QString::number(d));
    }
    case TYP_ENUM: {
        const int i = gib_int(id);
        return i == KEIN_WERT ? CQString() : CQString(QString::number(i));
    }
    case TYP_ZEILE:
    case TYP_INT:
    case TYP_SATZID: {
        const unsigned u = gib_uint(id);
        return u == KEIN_WERT_U ? CQString() : CQString(QString::number(u));
    }
    case TYP_LISTE: return CQString(gib_liste(id).join(QStringLiteral(", ")));
    case TYP_STRING: return gib_string(id);
    case TYP_ZEIT:
    case TYP_DATUMZEIT:
    case TYP_STATISTIKZEIT: {
        const CZeitVDN z = gib_zeit(id);
        // An invalid time gives empty text, in line with the markers of the number columns.
        return z.ist_ungueltig() ? CQString() : CQString(z.gib_datum_zeit_text(true, true, false));
    }
    default: return CQString();
    }
}

void CSchaden::setze_pruefstatus(int status)
{
    // Keeps member and column in step. Views are not told here; zeige_pruefstatus has to be called
    // for that.
    fpruefstatus = status;
    setze_int(SPALTE_PSTATUS, status);
}

QDate CSchaden::gib_datum() const { return fdatum.gib_qdatetime().date(); }

QTime CSchaden::gib_uhrzeit() const { return fdatum.gib_qdatetime().time(); }

bool ist_erfassungsschema_c()
{
    const SSchadenssatzDienste& dienste = gib_schadenssatz_dienste();
    // Scheme C applies as long as no service is installed.
    return dienste.erfassungsschema_c ? dienste.erfassungsschema_c() : true;
}

CSchaden* finde_schaden(uint32_t jahr, const CQString& evunummer, const CQString& netz_nr, const CQString& nummer)
{
    // Searches in the order of loading and returns the first match. The voltage group is not
    // compared, so the overload taking a key ignores that part of it; null entries are passed
    // over.
    for (CSchaden* schaden : CSchaeden::gib_liste()) {
        if (!schaden) continue;
        const CSchluessel& s = schaden->gib_schluessel().schluessel;
        if (s.jahr == jahr && s.evunummer == evunummer && s.netz_nr == netz_nr && schaden->gib_nummer() == nummer)
            return schaden;
    }
    return nullptr;
}

CSchaden* finde_schaden(const CSchluessel& schluessel, const CQString& nummer)
{
    return finde_schaden(schluessel.jahr, schluessel.evunummer, schluessel.netz_nr, nummer);
}

namespace {

constexpr unsigned int SPALTE_SEORT = 14;
// Missing from the table below because its catalogue depends on the plant type, not on the scheme.
constexpr unsigned int SPALTE_ANL_KONST = 17;

// Catalogue of a coded column: the classic one and the one of scheme C.
struct SCodeKatalog {
    unsigned int spalte;
    EVdnKatalog klassisch;
    EVdnKatalog schema_c;
};

// Rows naming the same catalogue twice are independent of the scheme; it matters for columns 27
// and 43 to 46. A new coded column needs a row here, or gib_codetext returns empty text for it.
const SCodeKatalog CODE_KATALOGE[] = {
    {18, EVdnKatalog::Funktion_AnlageNS, EVdnKatalog::Funktion_AnlageNS},
    {20, EVdnKatalog::Mastmaterial, EVdnKatalog::Mastmaterial},
    {21, EVdnKatalog::Typ_Kabelanlage, EVdnKatalog::Typ_Kabelanlage},
    {25, EVdnKatalog::Schadensanlass, EVdnKatalog::Schadensanlass},
    {26, EVdnKatalog::Erforderliche_Massnahme, EVdnKatalog::Erforderliche_Massnahme},
    {27, EVdnKatalog::SchadensursacheALT, EVdnKatalog::Schadensursache},
    {29, EVdnKatalog::Schadenspotential, EVdnKatalog::Schadenspotential},
    {30, EVdnKatalog::letzte_Massnahme, EVdnKatalog::letzte_Massnahme},
    {32, EVdnKatalog::naechste_Massnahme, EVdnKatalog::naechste_Massnahme},
    {34, EVdnKatalog::Schadensschaetzzeit, EVdnKatalog::Schadensschaetzzeit},
    {43, EVdnKatalog::KonstruktionstypALT, EVdnKatalog::Konstruktionstyp},
    {44, EVdnKatalog::FunktionstypALT, EVdnKatalog::Funktionstyp},
    {45, EVdnKatalog::AntriebstypALT, EVdnKatalog::Antriebstyp},
    {46, EVdnKatalog::SchadensortALT, EVdnKatalog::Schadensort},
    {48, EVdnKatalog::Tageshoechstlast, EVdnKatalog::Tageshoechstlast},
    {50, EVdnKatalog::Kabeltyp, EVdnKatalog::Kabeltyp},
    {53, EVdnKatalog::Isolatortyp, EVdnKatalog::Isolatortyp},
    {54, EVdnKatalog::Masttyp, EVdnKatalog::Masttyp},
    {56, EVdnKatalog::Betriebsbedingungen, EVdnKatalog::Betriebsbedingungen},
    {57, EVdnKatalog::feststellbare_Massnahme, EVdnKatalog::feststellbare_Massnahme},
    {59, EVdnKatalog::Ausfallmodell, EVdnKatalog::Ausfallmodell},
    {62, EVdnKatalog::Fahrwagen, EVdnKatalog::Fahrwagen},
    {63, EVdnKatalog::LS_Sicherung_Kombination, EVdnKatalog::LS_Sicherung_Kombination},
    {64, EVdnKatalog::Einbauort, EVdnKatalog::Einbauort},
    {65, EVdnKatalog::Verbinder, EVdnKatalog::Verbinder},
    {66, EVdnKatalog::Aufhaengeart, EVdnKatalog::Aufhaengeart},
};

}  // namespace

int CSchaden::gib_komponente() const
{
    // Derived afresh from the stored location code, while the type queries below use the cached
    // fanlagennummer.
    return ::gib_anlagennummer(gib_string(SPALTE_SEORT), ist_erfassungsschema_c());
}

bool CSchaden::ist_umspannwerk() const { return ::ist_umspannwerk(fanlagennummer, ist_erfassungsschema_c()); }
bool CSchaden::ist_netzstation() const { return ::ist_netzstation(fanlagennummer, ist_erfassungsschema_c()); }
bool CSchaden::ist_kabelanlage() const { return ::ist_kabelanlage(fanlagennummer, ist_erfassungsschema_c()); }
bool CSchaden::ist_freileitung() const { return ::ist_freileitung(fanlagennummer, ist_erfassungsschema_c()); }

CQString CSchaden::gib_anlagentyp_text() const
{
    return CQString(::gib_anlagentyp_text(fanlagennummer, ist_erfassungsschema_c()));
}

CQString CSchaden::gib_anlagencode() const { return CQString(::gib_anlagencode(fanlagennummer, ist_erfassungsschema_c())); }

CQString CSchaden::gib_schadenort_text() const
{
    const bool schema_c = ist_erfassungsschema_c();
    const int komponente = fanlagennummer;
    // Only substations and network stations under scheme C get the two-part text; the rest are
    // described by the plant number alone.
    if (!schema_c || !(::ist_umspannwerk(komponente, true) || ::ist_netzstation(komponente, true)))
        return CQString(gib_anlagennummer_text(komponente, schema_c));
    QString code = gib_string(SPALTE_SEORT);
    if (code.size() <= 2) return CQString(QStringLiteral("??"));
    // The third character must be read before the dot replaces it. "12A4" gives the place "A" and
    // the code "12.4"; each is looked up in its own catalogue and the texts are joined by a comma.
    const QString ort = code.mid(2, 1);
    code[2] = QLatin1Char('.');
    return CQString(QString(gib_schadenstext(EVdnKatalog::AnlageSchadensort, CQString(code))) + QStringLiteral(", ") +
                    QString(gib_schadenstext(EVdnKatalog::Ort_UW_ONS, CQString(ort))));
}

CQString CSchaden::gib_anlagen_konstruktion_text() const
{
    // Every plant that is not a substation uses the second catalogue, including cable systems and
    // overhead lines.
    return gib_schadenstext(ist_umspannwerk() ? EVdnKatalog::Konstruktion_AnlageUW : EVdnKatalog::Konstruktion_AnlageNS,
                            gib_string(SPALTE_ANL_KONST));
}

CQString CSchaden::gib_codetext(unsigned int id) const
{
    // Handled ahead of the table, which has no row for this column.
    if (id == SPALTE_ANL_KONST) return gib_anlagen_konstruktion_text();
    for (const SCodeKatalog& k : CODE_KATALOGE)
        if (k.spalte == id) return gib_schadenstext(ist_erfassungsschema_c() ? k.schema_c : k.klassisch, gib_string(id));
    return CQString();
}

// ---- identity and derived texts ----

CQString CSchaden::gib_bezeichnung() const
{
    const CSchluessel& s = fschluessel.schluessel;
    return CQString(QString::number(s.jahr) + QLatin1Char(' ') + s.evunummer + QLatin1Char(' ') +
                    s.gib_spannung_sternpunkt_text() + QLatin1Char(' ') + fschluessel.nummer);
}

CQString CSchaden::gib_bezeichnung_unterstrich() const
{
    // Replaces every blank, also those inside a part such as the voltage text, so the parts cannot
    // be split apart again reliably.
    return CQString(QString(gib_bezeichnung()).replace(QLatin1Char(' '), QLatin1Char('_')));
}

CQString CSchaden::gib_pruefstatus_text() const
{
    switch (fpruefstatus) {
    case 0: return CQString(tr("Ungeprüft"));
    case 1: return CQString(tr("Ok"));
    case 2: return CQString(tr("Fehlerhaft"));
    default: return CQString(tr("Unbekannt"));
    }
}

// The group is 0 for low voltage, so an unset group, which is KEIN_WERT, does not count as such.
bool CSchaden::ist_niederspannung() const { return static_cast<int>(fschluessel.schluessel.spgruppe) == 0; }

// The 60 kV level counts as medium voltage only after 2005 and outside the
// customer versions 19 and 23 and the Austrian variants.
bool CSchaden::ist_mittelspannung() const
{
    // Groups 1 to 3 count without further conditions. For group 4 the year 2005 still fails and
    // 2006 passes, provided customer version and variant allow it.
    const int gruppe = static_cast<int>(fschluessel.schluessel.spgruppe);
    if (gruppe >= 1 && gruppe <= 3) return true;
    if (gruppe != 4) return false;
    const unsigned kunde = gib_kundenversion();
    return kunde != 19 && kunde != 23 && !ist_oesterreich_variante() && fschluessel.schluessel.jahr > 2005;
}

bool CSchaden::ist_nieder_oder_mittelspannung() const { return ist_niederspannung() || ist_mittelspannung(); }

bool CSchaden::ist_stoerung() const { return gib_string(SPALTE_IST_STOERUNG) == QLatin1String("1"); }

bool CSchaden::ist_fehlerort() const { return gib_string(SPALTE_IST_FEHLERORT) == QLatin1String("1"); }

namespace {

CQString ja_nein_text(const QString& wert)
{
    if (wert == QLatin1String("1")) return CQString(tr("Ja"));
    if (wert == QLatin1String("0")) return CQString(tr("Nein"));
    return CQString(QStringLiteral("??"));
}

}  // namespace

CQString CSchaden::gib_ist_stoerung_text() const { return ja_nein_text(gib_string(SPALTE_IST_STOERUNG)); }

CQString CSchaden::gib_ist_fehlerort_text() const { return ja_nein_text(gib_string(SPALTE_IST_FEHLERORT)); }

// ---- fault links ----

bool CSchaden::hat_stoerungsnummer() const { return !gib_string(e_d_s_stoerungsnr).isEmpty(); }

// Resolves the stored fault number within the record's own network. Null when there is no number,
// the network is missing or of another type, or no fault there has the number. The search runs on
// each call, so the result follows changes to the network.
CStoerung* CSchaden::gib_stoerung() const
{
    const CQString nummer = gib_string(e_d_s_stoerungsnr);
    if (nummer.isEmpty()) return nullptr;
    const auto* netz = dynamic_cast<const CGGDatensatz*>(fnetz.get());
    if (!netz) return nullptr;
    for (CStoerung* st : netz->gib_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN))
        if (st && st->gib_o() == nummer) return st;
    return nullptr;
}

CFe_base* CSchaden::suche_fehlerort() const
{
    // Goes through the fault, so the locations searched belong to this record's network and
    // comparing the damage number is enough. The match is returned without changing ffehlerort.
    const CStoerung* st = gib_stoerung();
    if (!st) return nullptr;
    for (CVDNFehlerort* fo : st->gib_fehlerorte())
        if (fo && fo->hat_schadennr(fschluessel.nummer)) return fo;
    return nullptr;
}

// Free when the linked location lists no damage, lists this one first, or
// its first damage is not loaded for this network.
bool CSchaden::ist_fehlerort_frei() const
{
    // Without a linked location there is nothing to be free, so the answer is false.
    if (!ffehlerort) return false;
    const auto* fo = dynamic_cast<const CVDNFehlerort*>(ffehlerort);
    // A location of another type keeps no damage list that could be asked and counts as free. The
    // test for an empty list also protects the front() below.
    if (!fo || fo->gib_schaedennr().isEmpty()) return true;
    const CQString erste(fo->gib_schaedennr().front());
    if (erste == fschluessel.nummer) return true;
    return finde_schaden(fschluessel.schluessel, erste) == nullptr;
}

// ---- input interfaces ----

namespace {

// Offset that gives a role a second place in the map: role 14 under scheme C would be filed as
// 1014. Role numbers must stay below the offset to avoid collisions.
constexpr unsigned int SCHEMA_C_ROLLE = 1000;

bool haengt_vom_schema_ab(unsigned int rolle)
{
    return rolle == e_d_s_seort || rolle == e_d_s_ursache || rolle == e_d_s_so_konst || rolle == e_d_s_so_funktion ||
           rolle == e_d_s_so_antrieb || rolle == e_d_s_so_ort;
}

unsigned int rollenschluessel(unsigned int rolle)
{
    // The scheme is asked on each call, so an interface registered under one scheme is not found
    // under the other for these roles. Other roles keep their number.
    return haengt_vom_schema_ab(rolle) && ist_erfassungsschema_c() ? rolle + SCHEMA_C_ROLLE : rolle;
}

}  // namespace

void CSchaden::setze_eingabeschnittstelle(unsigned int rolle, CEingabeInterface* schnittstelle)
{
    // A second registration for the same key replaces the first, and passing null has the effect
    // of removing it. The destructor does not delete the interfaces.
    feingabeinterfaces[rollenschluessel(rolle)] = schnittstelle;
}

CEingabeInterface* CSchaden::gib_eingabeschnittstelle(unsigned int rolle) const
{
    // find instead of the index operator, so that asking for an unknown role does not add an
    // entry.
    const auto it = feingabeinterfaces.find(rollenschluessel(rolle));
    return it == feingabeinterfaces.end() ? nullptr : it->second;
}

// ---- bookkeeping members with their mirrored attributes ----

void CSchaden::setze_ersteller(const CQString& text)
{
    // Here and in the three setters below, the member and the column are set together. Writing the
    // column through setze_string or setze_zeit directly would leave the member with the old
    // value.
    fersteller = text;
    setze_string(e_d_s_ersteller, text);
}

void CSchaden::setze_aktuellanwender(const CQString& text)
{
    faktuellanwender = text;
    setze_string(e_d_s_aktuellanwender, text);
}

void CSchaden::setze_erstellzeit(const CZeitVDN& zeit)
{
    ferstellzeit = zeit;
    setze_zeit(e_d_v_erstelldatum, zeit);
}

void CSchaden::setze_aenderungszeit(const CZeitVDN& zeit)
{
    faenderungszeit = zeit;
    setze_zeit(e_d_v_aktuelldatum, zeit);
}

void CSchaden::melde_pruefstatus_an(CListViewSeItemInterface* hoerer)
{
    // Null and repeated registrations are ignored, so each listener is notified once per round and
    // one deregistration is enough.
    if (hoerer && std::find(fhoerer.begin(), fhoerer.end(), hoerer) == fhoerer.end()) fhoerer.push_back(hoerer);
}

void CSchaden::melde_pruefstatus_ab(CListViewSeItemInterface* hoerer)
{
    fhoerer.erase(std::remove(fhoerer.begin(), fhoerer.end(), hoerer), fhoerer.end());
}

void CSchaden::zeige_pruefstatus() const
{
    if (fbaumeintrag) fbaumeintrag->zeige_pruefstatus(fpruefstatus);
    // Iterates over a copy, because a listener may register or deregister during its call and so
    // invalidate iterators of fhoerer. All listeners in the copy must stay alive until the loop
    // ends.
    const std::vector<CListViewSeItemInterface*> hoerer = fhoerer;
    for (CListViewSeItemInterface* h : hoerer) h->zeige_pruefstatus(fpruefstatus);
}

// ---- the loaded-damage list ----

ORV_KLASSE_DEF(CSchaeden, CObjekt)

namespace {

std::vector<CSchaden*>& schadensliste()
{
    // Created on first use, so it is ready whenever the first record is added.
    static std::vector<CSchaden*> liste;
    return liste;
}

}  // namespace

void CSchaeden::ausgabe(std::ostream&) const {}

void CSchaeden::fuege_schaden_hinzu(CSchaden* schaden)
{
    // Duplicates are not checked, so a record is to be added once. It must come from new, since
    // loesche_alle_schaeden deletes what is listed.
    if (schaden) schadensliste().push_back(schaden);
}

void CSchaeden::entferne_aus_liste(CSchaden* schaden)
{
    // From the end: emptying the list destroys the damages from the last.
    std::vector<CSchaden*>& liste = schadensliste();
    // Converting a found reverse iterator needs one step further: for the last of three entries,
    // next(it).base() points to index 2, the entry itself. A record that is not listed leaves the
    // list unchanged.
    const auto it = std::find(liste.rbegin(), liste.rend(), schaden);
    if (it != liste.rend()) liste.erase(std::next(it).base());
}

void CSchaeden::loesche_alle_schaeden()
{
    std::vector<CSchaden*>& liste = schadensliste();
    // The list shrinks inside the destructor, so its end is looked up anew in each round instead
    // of iterating.
    while (!liste.empty()) {
        CSchaden* letzter = liste.back();
        delete letzter;  // its destructor removes its entry
        // Applies when the record still stands last after its destructor, for instance because it
        // was listed twice in a row; without this the next round would delete it again. The
        // pointer is only compared here, not followed.
        if (!liste.empty() && liste.back() == letzter) liste.pop_back();
    }
}

// This is the live list, not a copy: deleting or adding a damage while iterating over it
// invalidates the caller's iterators.
const std::vector<CSchaden*>& CSchaeden::gib_liste() { return schadensliste(); }
