/*
 * Turns one network record into XML elements and supplies the labels and component names they
 * need. schreibe_netz_xml is the entry: it fetches the current writer, sends a real network to
 * CNetzElement and a virtual one to schreibe_virtuell. CNetzElement fixes the form, customer
 * version and year rules once in its constructor, then writes its blocks according to the record's
 * schema. Values that are not set reach the writer as 99999999. Component names come from a data
 * structure provided through setze_netzxml_dienste, which has to be called beforehand or the
 * component block stays without entries.
 */
#include "zevav/model/netzxml_element.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/vdnnetzwerte.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/edbenumerator.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QCoreApplication>

#include <cmath>
#include <utility>

namespace {

// Marker for a value that is not set, here for doubles and below for ints. The helpers turn
// unusable numbers into it before they reach the writer.
const double NG = 99999999.0;
const int NG_INT = 99999999;
// Number of components a record must carry, and also the limit for the column names, since both
// lists are matched by position.
const int ANZAHL_KOMPONENTEN = 15;

// A local static is created on first use, so the services can be set at any point of program
// start.
SNetzXmlDienste& dienste()
{
    static SNetzXmlDienste d;
    return d;
}

// Truncated towards zero; not set, not finite or beyond int is no value.
int als_int(double wert)
{
    // Checked before the cast, because converting a double outside the int range is undefined. The
    // limits allow for truncation: 2147483647.9 still becomes 2147483647 and -2147483648.5 becomes
    // -2147483648, while the next whole numbers outwards are refused.
    if (!ist_wert_gesetzt(wert) || !std::isfinite(wert) || wert >= 2147483648.0 || wert <= -2147483649.0)
        return NG_INT;
    return static_cast<int>(wert);
}

// The set terms; not set when neither is.
double summe(double a, double b)
{
    // The marker must not enter the sum: 99999999 + 400 would give 100000399, which looks like a
    // real figure. With one side not set the result is simply 400.
    if (!ist_wert_gesetzt(a)) return b;
    if (!ist_wert_gesetzt(b)) return a;
    return a + b;
}

// An unknown catalogue gives an empty text, not an error; katalog_label relies on this for its
// "?".
CQString katalogtext(const char* katalog, const CQString& code)
{
    const CInfoBasis* k = finde_infobasis(CQString(katalog));
    return k ? k->gib_kurztext(code) : CQString("");
}

// One element being written: the writer, the record, the form and the
// rules that the tables ask for.
class CNetzElement {
public:
    // Members are initialised in the order of their declaration, and summe2012 reads s, voll and
    // kv, so these have to stay declared before it. x, n and s are references; the object must not
    // outlive the writer or the record.
    CNetzElement(CXmlSchreiber& x, const CGGDatensatz& n, bool voll)
        : x(x), n(n), s(n.schluessel), voll(voll), kv(gib_kundenversion()), r2006(n.gilt_ab_2006()),
          r2013_streng(n.gilt_ab_2013(true)), r2013_mild(n.gilt_ab_2013(false)),
          summe2012(s.jahr == 2012 && !voll && kv == 1), hs(n.ist_hochspannung() || n.ist_hoechstspannung()),
          ns(n.ist_niederspannung())
    {
    }

    void schreibe();

private:
    void allgemeine_angaben();
    void angaben_schema_b();
    void komponenten();
    void netzdaten_a();
    void einspeisendes_netz();
    void freileitungen_kabel();
    void ortsnetzstationen();
    void umspannwerke();
    void schaltgeraete();
    void transformatoren();
    void bemerkungen();

    // Attributes belong to the full form. In the short form the map stays empty, so callers may
    // pass labels without testing the form themselves.
    CXmlAttribute attribut(const char* name, const CQString& text) const
    {
        CXmlAttribute a;
        if (voll) a[CQString(name)] = text;
        return a;
    }
    CXmlAttribute label(const CQString& text) const { return attribut("label", text); }

    void text(const char* name, const CQString& wert) { x.schreibe_element_wenn_text(CQString(name), wert); }
    // With a catalogue the full form adds its short text as the attribute "text"; a null catalogue
    // writes the bare code.
    void code(const char* name, const std::string& wert, const char* katalog)
    {
        const CQString c(wert);
        x.schreibe_element_wenn_text(CQString(name), c, katalog ? attribut("text", katalogtext(katalog, c)) : CXmlAttribute());
    }
    // The record supplies counts as doubles; the fraction is cut, so 12.9 is written as 12.
    void ganz(const char* name, double wert, const CXmlAttribute& a = CXmlAttribute())
    {
        x.schreibe_element_int(CQString(name), als_int(wert), a, false);
    }
    // For counts that are ints already and need no conversion.
    void anzahl(const char* name, int wert) { x.schreibe_element_int(CQString(name), wert, CXmlAttribute(), false); }
    // NaN and infinity are replaced by the marker, so they are handled like a value that was never
    // set.
    void zahl(const char* name, double wert, const CXmlAttribute& a = CXmlAttribute())
    {
        x.schreibe_element_double(CQString(name), std::isfinite(wert) ? wert : NG, a);
    }
    // Nothing in this class closes a block. Each new block names Netz as its parent, and that name
    // alone makes the blocks siblings instead of nesting them.
    void oeffne(const char* name) { x.oeffne_element(CQString("Netz"), CQString(name)); }

    double netzwert(int k) const { return n.gib_vdn_netzwert(k); }
    double station(int typ) const { return n.gib_vdn_stationstypwert(typ); }
    // Takes the same type constants as station() but reads the number of fields, which lets the
    // tables below use one constant for both.
    double feld(int typ) const { return n.gib_vdn_feldwert(E_VDN_ELEMENT_FELD, typ); }
    double leistung(int k) const { return n.gib_vdn_scheinleistungwert(k); }
    // Under the sum rule of 2012 the further distributors' power is added.
    double leistung_mit_wv(int k) const
    {
        // With 400 for k and 100 for the further distributors the rule yields 500; without it the
        // result is 400. If only one of the two is set, that one is used.
        return summe2012 ? summe(leistung(k), leistung(E_VDN_SL_WEITERVERTEILER)) : leistung(k);
    }
    // The strict 2013 rule is enough in both forms; the mild one counts only in the full form.
    bool weiterverteiler() const { return r2013_streng || (voll && r2013_mild); }
    void netztrafos_je_spannung();

    CXmlSchreiber& x;
    const CGGDatensatz& n;
    const CSchluessel& s;
    const bool voll;
    const unsigned kv;
    const bool r2006;
    const bool r2013_streng;
    const bool r2013_mild;
    const bool summe2012;
    const bool hs;
    const bool ns;
};

// The order of the calls is the order in the file. An OA network gets Komponenten and Netzdaten_A,
// an OB network Komponenten and the five tables of schema B. A record of no known schema still
// gets its general data and, in the full form, its remarks.
void CNetzElement::schreibe()
{
    x.oeffne_element(CQString("Netzdaten"), CQString("Netz"));
    allgemeine_angaben();
    if (n.ist_oe_schema()) komponenten();
    if (n.ist_schema_a()) {
        netzdaten_a();
    } else if (n.ist_schema_b() || n.ist_schema_i()) {
        freileitungen_kabel();
        ortsnetzstationen();
        umspannwerke();
        schaltgeraete();
        transformatoren();
    }
    bemerkungen();
}

// Operator number and name, then region and site as the setting asks.
void schreibe_betreiber_standort(CXmlSchreiber& x, const CGGDatensatzBasis& netz, bool voll)
{
    // Shared by real networks and virtual ones; for the latter the parent network is passed in.
    const CQString& evu = netz.schluessel.evunummer;
    x.schreibe_element_wenn_text(CQString("Netzbetreibernummer"), evu);
    x.schreibe_element_wenn_text(CQString("Netzbetreibername"), CVDNmisc::gib_instanz()->gib_text(evu, false));
    // The region setting writes the site along with the region, the site setting writes the site
    // alone. Neither has an effect in the short form.
    if (voll && verwendet_region()) {
        x.schreibe_element_wenn_text(CQString("Regionkennung"), netz.gib_regionkey());
        x.schreibe_element_wenn_text(CQString("Regionname"), netz.gib_regionname());
        x.schreibe_element_wenn_text(CQString("Standortkennung"), netz.gib_standortkey());
        x.schreibe_element_wenn_text(CQString("Standortname"), netz.gib_standortname());
    }
    if (voll && verwendet_standort()) {
        x.schreibe_element_wenn_text(CQString("Standortkennung"), netz.gib_standortkey());
        x.schreibe_element_wenn_text(CQString("Standortname"), netz.gib_standortname());
    }
}

void CNetzElement::allgemeine_angaben()
{
    x.oeffne_element(CQString("Netz"), CQString("Allgemeine_Angaben"));
    schreibe_betreiber_standort(x, n, voll);
    // The short form has the area number from 2009 on, the full form for all years. An empty
    // number is written as "1".
    if (s.jahr > 2008 || voll) {
        const CQString nr = n.gib_BNA_NetzNr();
        text("Netzgebietsnummer", nr.isEmpty() ? CQString("1") : nr);
    }
    if (voll) text("BNANetzbetreibernummer", n.gib_BNA_EVUNr());
    text("Netznummer", s.netz_nr);
    zahl("Nennspannung", netzwert(E_VDN_NETZ_NENNSPANNUNG));
    code("Spannungsgruppe", gib_vdn_spannungsgruppe_code(s.spgruppe), "Spannungsgruppe_DE");
    code("Netzart", gib_vdn_netzart_code(s.netzart), "Netzart");
    if (voll) {
        text("Erfassungsmodus", CStoerung::gib_erfassungsmodus(static_cast<int>(n.fschema)));
        x.schreibe_element_int(CQString("DatenbankID"), n.fiddatenbank, CXmlAttribute(), false);
        text("Userersteaenderung", n.gib_userersteaenderung());
        x.schreibe_element_zeit(CQString("Zeitersteaenderung"), n.gib_zeitersteaenderung());
        text("Userletzteaenderung", n.gib_userletzteaenderung());
        x.schreibe_element_zeit(CQString("Zeitletzteaenderung"), n.gib_zeitletzteaenderung());
        text("Netzname", n.gib_beschreibung());
        // Two customer versions store different things in the same field of the record: version 11
        // writes it as Betriebsstuetzpunkt, version 24 as Email.
        if (kv == 11) text("Betriebsstuetzpunkt", n.gib_betriebsstuetzpunkt());
        if (kv == 24) text("Email", n.gib_betriebsstuetzpunkt());
    }
    if (n.ist_schema_b() || n.ist_schema_i()) angaben_schema_b();
}

// Adds to the open element Allgemeine_Angaben, so it has to run while that block is still the
// current one.
void CNetzElement::angaben_schema_b()
{
    const bool ob = n.fschema == E_SCHEMA_OE_B;
    code("Sternpunktbehandlung", gib_vdn_sternpunkt_code(s.sternpunkt), "Sternpunktbehandlung");
    code("ES_Erfassung", gib_vdn_erdschluss_code(s.erdschluss), "Erfassung selbsterloeschender Erdschluesse");
    ganz("Anzahl_Netze", n.gib_vdn_schutzwert(E_VDN_SCHUTZ_ANZAHL_NETZE));
    if (voll) {
        // The same figure under two names: Letztverbraucher under the 2006 rules, Netzkunden
        // before. The short form below uses Netzkunden in either case, and only for OB.
        if (r2006)
            ganz("Letztverbraucher", netzwert(E_VDN_NETZ_NETZKUNDEN));
        else
            ganz("Netzkunden", netzwert(E_VDN_NETZ_NETZKUNDEN));
        // Under the 2006 rules only OB still reports the energy; older records report it in every
        // schema that gets here.
        if (ob || !r2006) zahl("Uebertragene_Energie", netzwert(E_VDN_NETZ_UEBERTRAGENE_ENERGIE));
        if (n.ist_schema_i()) {
            // Only 1 and 2 have a meaning here. Any other number, and the marker for a value not
            // set, writes no element at all.
            const int industrie = als_int(netzwert(E_VDN_NETZ_INDUSTRIENETZ));
            if (industrie == 1)
                ganz("Industrienetz", 1, attribut("text", CQString("Reines Industrienetz")));
            else if (industrie == 2)
                ganz("Industrienetz", 2, attribut("text", CQString("Industrienetz und Öffentliches Netz")));
        }
    } else if (ob) {
        zahl("Uebertragene_Energie", netzwert(E_VDN_NETZ_UEBERTRAGENE_ENERGIE));
        ganz("Netzkunden", netzwert(E_VDN_NETZ_NETZKUNDEN));
    }
    if (ns) {
        ganz("Letztverbraucherabgaenge", netzwert(E_VDN_NETZ_LETZTVERBRAUCHERABGAENGE));
        ganz("NS-Verteiler", netzwert(E_VDN_NETZ_NS_VERTEILER));
        ganz("Hausanschluesse", netzwert(E_VDN_NETZ_HAUSANSCHLUESSE));
        // Depends on the strict rule alone, also in the full form, unlike the element of the same
        // name in Netzdaten_A, which asks weiterverteiler().
        if (r2013_streng)
            ganz("Letztverbraucher_Weiterverteiler", netzwert(E_VDN_NETZ_LETZTVERBRAUCHER_WEITERVERTEILER));
    }
    if (ob) {
        // The record works out these two totals itself; they are not read from a single stored
        // value.
        anzahl("Ortsnetzstationen", n.gib_stationen_gesamt());
        anzahl("Umspannwerke_Schaltstationen", n.gib_schaltanlagen());
    }
}

void CNetzElement::komponenten()
{
    // The full form shows the record's own components, the short form the totals that the record
    // calculates.
    const std::vector<int32_t> liste = voll ? n.fkomponenten : n.gib_komponenten_gesamt();
    oeffne("Komponenten");
    // The element is already open at this point, so a list of the wrong length leaves an empty
    // Komponenten instead of none.
    if (liste.size() != static_cast<size_t>(ANZAHL_KOMPONENTEN)) return;
    const SNetzXmlDienste& d = dienste();
    // Names and values are paired by position, so the column order of the table must match the
    // order of the list. Without a data structure there are no names and nothing is written; with
    // 12 names only the first 12 values are.
    const std::vector<CQString> namen = gib_komponenten_elementnamen(d.datenstruktur ? d.datenstruktur() : nullptr);
    for (size_t i = 0; i < namen.size() && i < liste.size(); ++i)
        x.schreibe_element_int(namen[i], liste[i], CXmlAttribute(), false);
}

void CNetzElement::netztrafos_je_spannung()
{
    static const char* const namen[] = {
        "Netztransformatoren_Bemessungsscheinleistung_04", "Netztransformatoren_Bemessungsscheinleistung_10",
        "Netztransformatoren_Bemessungsscheinleistung_20", "Netztransformatoren_Bemessungsscheinleistung_30",
        "Netztransformatoren_Bemessungsscheinleistung_60", "Netztransformatoren_Bemessungsscheinleistung_110",
        "Netztransformatoren_Bemessungsscheinleistung_220"};
    // Counts up from E_VDN_SL_NETZTRAFOS_04, so the seven constants have to be consecutive and in
    // the order of the names: i = 0 is the element ending in 04, i = 6 the one ending in 220.
    for (int i = 0; i < 7; ++i) zahl(namen[i], leistung(E_VDN_SL_NETZTRAFOS_04 + i));
}

// Covers OA and FNN_A. Low voltage and the higher levels share the beginning; low voltage then
// goes on with connections and customers and returns, the others go on with transformer power.
void CNetzElement::netzdaten_a()
{
    const bool oa = n.fschema == E_SCHEMA_OE_A;
    const bool a = n.fschema == E_SCHEMA_FNN_A;
    oeffne("Netzdaten_A");
    zahl("SKL_Freileitung", n.gib_vdn_freileitungwert(E_VDN_FREILEITUNG_SKL));
    zahl("SKL_Kabel", netzwert(E_VDN_NETZ_SKL_KABEL));
    if (!ns) ganz("Felder_Umspannwerke-Schaltstationen", feld(E_VDN_ST_FELDER_UMSPANNWERKE));
    ganz("Ortsnetzstationen", station(E_VDN_ST_ORTSNETZSTATIONEN));
    // Customer stations appear in the full form unless ist_unterbrochene_energie() holds; versions
    // 2 and 3 write them regardless.
    if (voll && (!ist_unterbrochene_energie() || kv == 2 || kv == 3))
        ganz("Kundenstationen", station(E_VDN_ST_KUNDENSTATIONEN));
    if (oa) {
        ganz("Umspannwerke_Schaltstationen", station(E_VDN_ST_SCHALTANLAGEN));
        ganz("Netzkunden", netzwert(E_VDN_NETZ_NETZKUNDEN));
        zahl("Uebertragene_Energie", netzwert(E_VDN_NETZ_UEBERTRAGENE_ENERGIE));
    }
    if (ns) {
        ganz("Hausanschluesse", netzwert(E_VDN_NETZ_HAUSANSCHLUESSE));
        // Must stay the last output of an OA network at low voltage: the nested element is left
        // open, and further values would end up inside it. The branches below apply to FNN_A only.
        if (oa && voll && n.fkeyeinspeisenetz.spgruppe != E_SPG_NICHT_GESETZT) einspeisendes_netz();
        if (a && r2006) {
            const double kunden = netzwert(E_VDN_NETZ_NETZKUNDEN);
            // Under the 2012 rule the further distributors count as customers: 900 and 50 give
            // 950.
            ganz("Letztverbraucher",
                 summe2012 ? summe(kunden, netzwert(E_VDN_NETZ_LETZTVERBRAUCHER_WEITERVERTEILER)) : kunden);
            ganz("NS-Verteiler", netzwert(E_VDN_NETZ_NS_VERTEILER));
            if (weiterverteiler())
                ganz("Letztverbraucher_Weiterverteiler", netzwert(E_VDN_NETZ_LETZTVERBRAUCHER_WEITERVERTEILER));
        } else if (a) {
            ganz("Netzkunden", netzwert(E_VDN_NETZ_NETZKUNDEN));
        }
        // Transformer power is not reported for low-voltage networks.
        return;
    }
    if (voll && ist_kundengenaue_erfassung()) ganz("Letztverbraucher", netzwert(E_VDN_NETZ_NETZKUNDEN));
    if (r2006) {
        // The level decides both name and source: high and extra-high voltage report coupling
        // transformers, all others local network transformers.
        if (hs)
            zahl("Netzkuppeltransformatoren_Bemessungsscheinleistung", leistung_mit_wv(E_VDN_SL_NETZKUPPELTRAFOS));
        else
            zahl("Ortsnetztransformatoren_Bemessungsscheinleistung", leistung_mit_wv(E_VDN_SL_NETZTRAFOS));
        zahl("Letztverbrauchertransformatoren_Bemessungsscheinleistung", leistung(E_VDN_SL_KUNDENTRAFOS));
        if (weiterverteiler())
            zahl("Weiterverteiler_Bemessungsscheinleistung", leistung(E_VDN_SL_WEITERVERTEILER));
    } else {
        // Before the 2006 rules the level makes no difference, and the elements carry the older
        // names.
        zahl("Netztransformatoren_Bemessungsscheinleistung", leistung(E_VDN_SL_NETZTRAFOS));
        zahl("Kundentransformatoren_Bemessungsscheinleistung", leistung(E_VDN_SL_KUNDENTRAFOS));
    }
    if (oa) netztrafos_je_spannung();
}

void CNetzElement::einspeisendes_netz()
{
    const CSchluessel k = n.gib_keyeinspeisenetz();
    // The feeding network may be gone from the collection. Its key is stored in the record, so
    // everything except the name can still be written, and the name is replaced by "- nicht
    // gefunden -".
    const std::shared_ptr<CGGDatensatz> einspeisung = gib_netz_zu_schluessel(k);
    x.oeffne_element(CQString("Netzdaten_A"), CQString("Einspeisendes_Netz"));
    text("Einsp_Name", einspeisung ? einspeisung->gib_nr_anzeigetext(4, true) : CQString("- nicht gefunden -"));
    ganz("Jahr", static_cast<double>(k.jahr));
    text("Netzbetreibernummer", k.evunummer);
    text("Netznummer", k.netz_nr);
    // The null catalogue keeps these as bare codes, even though this block exists only in the full
    // form.
    code("Spannungsgruppe", gib_vdn_spannungsgruppe_code(k.spgruppe), nullptr);
    code("Netzart", gib_vdn_netzart_code(k.netzart), nullptr);
    code("Sternpunktbehandlung", gib_vdn_sternpunkt_code(k.sternpunkt), nullptr);
    code("ES_Erfassung", gib_vdn_erdschluss_code(k.erdschluss), nullptr);
}

void CNetzElement::freileitungen_kabel()
{
    struct SZeile {
        const char* name;
        bool freileitung;
        int schluessel;
        int label;
    };
    // One row per element, in file order. The flag picks the getter, because overhead lines and
    // cables have separate sets of keys; the last number is the index for gib_leitungs_label and
    // is independent of the key.
    static const SZeile zeilen[] = {
        {"SKL_Freileitung", true, E_VDN_FREILEITUNG_SKL, 9},
        {"Trassenlaenge_Mehrfachleitung", true, E_VDN_FREILEITUNG_TRASSE_MEHRFACH, 10},
        {"SKL_Kabel_papierisoliert", false, E_VDN_KABEL_PAPIER, 15},
        {"SKL_Kabel_PE", false, E_VDN_KABEL_PE, 12},
        {"SKL_Kabel_VPE", false, E_VDN_KABEL_VPE, 13},
        {"SKL_Kabel_Kunststoff_sonstige", false, E_VDN_KABEL_KUNSTSTOFF_SONSTIGE, 11},
        {"SKL_Kabel_Oel", false, E_VDN_KABEL_OEL, 14},
        {"SKL_Kabel_Gasaussendruck", false, E_VDN_KABEL_GASAUSSENDRUCK, 16},
        {"SKL_Kabel_Gasinnendruck", false, E_VDN_KABEL_GASINNENDRUCK, 17},
        {"SKL_Kabel_sonstige", false, E_VDN_KABEL_SONSTIGE, 18},
    };
    oeffne("Freileitungen_Kabel");
    for (const SZeile& z : zeilen) {
        const double wert = z.freileitung ? n.gib_vdn_freileitungwert(z.schluessel)
                                          : n.gib_vdn_kabelisolierungwert(z.schluessel);
        // The label is looked up only for the full form; in the short form the text would be
        // thrown away.
        zahl(z.name, wert, voll ? label(gib_leitungs_label(z.label)) : CXmlAttribute());
    }
    if (n.ist_schema_i()) {
        ganz("Endverschluesse", n.gib_vdn_kabelisolierungwert(E_VDN_KABEL_ENDVERSCHLUESSE));
        ganz("Muffen", n.gib_vdn_kabelisolierungwert(E_VDN_KABEL_MUFFEN));
    }
}

void CNetzElement::ortsnetzstationen()
{
    using STyp = std::pair<const char*, int>;
    // The type constant does double duty: it fetches the value and selects the label in
    // gib_stations_label.
    static const STyp stationen[] = {
        {"Maststationen", E_VDN_ST_MAST},
        {"Kompaktstationen_luftisoliert", E_VDN_ST_KOMPAKT_LUFT},
        {"Kompaktstationen_gasisoliert", E_VDN_ST_KOMPAKT_GAS},
        {"Gebaeudestationen_luftisoliert", E_VDN_ST_GEBAEUDE_LUFT},
        {"Gebaeudestationen_gasisoliert", E_VDN_ST_GEBAEUDE_GAS},
        {"Einbaustationen_luftisoliert", E_VDN_ST_EINBAU_LUFT},
        {"Einbaustationen_gasisoliert", E_VDN_ST_EINBAU_GAS},
    };
    // Repeats the station types for their field counts and adds the remaining stations at the end.
    // These rows follow after all station counts and carry no label.
    static const STyp felder[] = {
        {"Felder_Maststationen", E_VDN_ST_MAST},
        {"Felder_Kompaktstationen_luftisoliert", E_VDN_ST_KOMPAKT_LUFT},
        {"Felder_Kompaktstationen_gasisoliert", E_VDN_ST_KOMPAKT_GAS},
        {"Felder_Gebaeudestationen_luftisoliert", E_VDN_ST_GEBAEUDE_LUFT},
        {"Felder_Gebaeudestationen_gasisoliert", E_VDN_ST_GEBAEUDE_GAS},
        {"Felder_Einbaustationen_luftisoliert", E_VDN_ST_EINBAU_LUFT},
        {"Felder_Einbaustationen_gasisoliert", E_VDN_ST_EINBAU_GAS},
        {"Felder_Ortsnetzstationen_sonstige", E_VDN_ST_ORTSNETZ_SONSTIGE},
    };
    oeffne("Ortsnetzstationen");
    for (const STyp& t : stationen) ganz(t.first, station(t.second), label(gib_stations_label(t.second)));
    if (n.gilt_ab_2024()) ganz("Ortsnetzstationen_fernsteuerbar", station(E_VDN_ST_ORTSNETZ_FERNSTEUERBAR));
    ganz("Ortsnetzstationen_sonstige", station(E_VDN_ST_ORTSNETZ_SONSTIGE),
         label(gib_stations_label(E_VDN_ST_ORTSNETZ_SONSTIGE)));
    // In the full form customer stations are missing only if the 2006 rules apply,
    // ist_unterbrochene_energie() holds and the version is neither 2 nor 3. Older records
    // therefore always have them here, whereas Netzdaten_A does not look at the 2006 rules.
    if (voll && !(r2006 && ist_unterbrochene_energie() && kv != 2 && kv != 3))
        ganz("Kundenstationen", station(E_VDN_ST_KUNDENSTATIONEN), label(gib_stations_label(E_VDN_ST_KUNDENSTATIONEN)));
    for (const STyp& t : felder) ganz(t.first, feld(t.second));
}

void CNetzElement::umspannwerke()
{
    using STyp = std::pair<const char*, int>;
    static const STyp anlagen[] = {
        {"Freiluft_SA_luftisoliert", E_VDN_ST_FREILUFT_LUFT},
        {"Innenraum_SA_luftisoliert_offen", E_VDN_ST_INNENRAUM_LUFT_OFFEN},
        {"Innenraum_SA_luftisoliert_metallgekapselt", E_VDN_ST_INNENRAUM_LUFT_METALL},
        {"SA_gasisoliert", E_VDN_ST_SA_GASISOLIERT},
        {"SA_sonstige", E_VDN_ST_SA_SONSTIGE},
    };
    static const STyp felder[] = {
        {"Felder_Freiluft_SA_luftisoliert", E_VDN_ST_FREILUFT_LUFT},
        {"Felder_Innenraum_SA_luftisoliert_offen", E_VDN_ST_INNENRAUM_LUFT_OFFEN},
        {"Felder_Innenraum_SA_luftisoliert_metallgekapselt", E_VDN_ST_INNENRAUM_LUFT_METALL},
        {"Felder_SA_gasisoliert", E_VDN_ST_SA_GASISOLIERT},
        {"Felder_SA_sonstige", E_VDN_ST_SA_SONSTIGE},
    };
    // Ring cable fields exist only in schema I. Count and fields each follow their own table, so
    // the order stays: all stations, then all fields.
    const bool i = n.ist_schema_i();
    oeffne("Umspannwerke");
    for (const STyp& t : anlagen) ganz(t.first, station(t.second), label(gib_stations_label(t.second)));
    if (i)
        ganz("Ringkabelfelder_sonstige", station(E_VDN_ST_RINGKABELFELDER),
             label(gib_stations_label(E_VDN_ST_RINGKABELFELDER)));
    for (const STyp& t : felder) ganz(t.first, feld(t.second));
    if (i) ganz("Felder_Ringkabelfelder_sonstige", feld(E_VDN_ST_RINGKABELFELDER));
}

void CNetzElement::schaltgeraete()
{
    oeffne("Schaltgeraete");
    ganz("Leistungsschalter", n.gib_vdn_leistungsschalterwert(E_VDN_LS_LEISTUNGSSCHALTER));
    // The source of Trenn_Lasttrennschalter depends on the version. Version 23 separates the two
    // kinds of switch; all others have one element, filled from E_VDN_TRENN_TRENNSCHALTER.
    if (kv == 23) {
        ganz("Trenn_Lasttrennschalter", n.gib_vdn_trennschalterwert(E_VDN_TRENN_LASTTRENNSCHALTER));
        ganz("Trenn_Trennschalter", n.gib_vdn_trennschalterwert(E_VDN_TRENN_TRENNSCHALTER));
    } else {
        ganz("Trenn_Lasttrennschalter", n.gib_vdn_trennschalterwert(E_VDN_TRENN_TRENNSCHALTER));
    }
    if (n.ist_schema_i()) ganz("Fahrwagenanlage", n.gib_vdn_trennschalterwert(E_VDN_TRENN_FAHRWAGENANLAGE));
}

// Compared with Netzdaten_A this block also has the number of network transformers, and in the
// full form it lists local and coupling transformers side by side instead of choosing by level.
void CNetzElement::transformatoren()
{
    oeffne("Transformatoren");
    ganz("Netztransformatoren", n.gib_vdn_transformatorwert(E_VDN_TRAFO_NETZTRANSFORMATOREN));
    if (r2006) {
        // In the short form this element is handed to the writer for every level, but outside
        // medium voltage only as a value not set. The coupling transformers below are skipped
        // altogether when they do not apply.
        zahl("Ortsnetztransformatoren_Bemessungsscheinleistung",
             n.ist_mittelspannung() || voll ? leistung_mit_wv(E_VDN_SL_NETZTRAFOS) : NG);
        if (hs || voll)
            zahl("Sonstige_Netzkuppeltransformatoren_Bemessungsscheinleistung",
                 leistung_mit_wv(E_VDN_SL_NETZKUPPELTRAFOS));
        zahl("Letztverbrauchertransformatoren_Bemessungsscheinleistung", leistung(E_VDN_SL_KUNDENTRAFOS));
        // Under the 2006 rules the number of customer transformers remains only for version 3 in
        // the full form; before them it is always passed on.
        if (kv == 3 && voll)
            ganz("Kundentransformatoren", n.gib_vdn_transformatorwert(E_VDN_TRAFO_KUNDENTRANSFORMATOREN));
        if (weiterverteiler())
            zahl("Weiterverteiler_Bemessungsscheinleistung", leistung(E_VDN_SL_WEITERVERTEILER));
    } else {
        ganz("Kundentransformatoren", n.gib_vdn_transformatorwert(E_VDN_TRAFO_KUNDENTRANSFORMATOREN));
        zahl("Netztransformatoren_Bemessungsscheinleistung", leistung(E_VDN_SL_NETZTRAFOS));
        zahl("Kundentransformatoren_Bemessungsscheinleistung", leistung(E_VDN_SL_KUNDENTRAFOS));
    }
    if (n.fschema == E_SCHEMA_OE_B) netztrafos_je_spannung();
}

void CNetzElement::bemerkungen()
{
    if (!voll || n.fkommentar.isEmpty()) return;
    oeffne("Bemerkungen");
    // Works on a copy, so the record keeps its original line ends.
    QString kommentar = n.fkommentar;
    // Two-character line ends are reduced first, then single line feeds, until only carriage
    // returns separate the lines. Empty parts are skipped, so "a\r\nb\n\nc" gives three items a, b
    // and c, and blank lines are lost.
    kommentar.replace(QStringLiteral("\n\r"), QStringLiteral("\r"));
    kommentar.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    kommentar.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    for (const QString& teil : kommentar.split(QLatin1Char('\r'), Qt::SkipEmptyParts))
        x.schreibe_element_wenn_text(CQString("item"), CQString(teil));
}

// The parent network is used without a test, so the caller has to make sure that there is one.
// Operator, site and key come from the parent; only number, name and the schema test come from the
// virtual network itself.
void schreibe_virtuell(CXmlSchreiber& x, const CGGDatensatzVirtuell& v)
{
    const std::shared_ptr<CGGDatensatz> mutter = v.gib_mutternetz();
    x.oeffne_element(CQString("Netzdaten"), CQString("Virtuelles_Netz"));
    const CSchluessel& k = mutter->schluessel;
    // Passes true because virtual networks are written in the full form only.
    schreibe_betreiber_standort(x, *mutter, true);
    x.schreibe_element_wenn_text(CQString("Netznummer"), k.netz_nr);
    x.schreibe_element_wenn_text(CQString("Spannungsgruppe"), gib_vdn_spannungsgruppe_code(k.spgruppe));
    x.schreibe_element_wenn_text(CQString("Netzart"), gib_vdn_netzart_code(k.netzart));
    if (v.ist_schema_b()) {
        x.schreibe_element_wenn_text(CQString("Sternpunktbehandlung"), gib_vdn_sternpunkt_code(k.sternpunkt));
        x.schreibe_element_wenn_text(CQString("ES_Erfassung"), gib_vdn_erdschluss_code(k.erdschluss));
    }
    x.schreibe_element_wenn_text(CQString("Netznummer_virtuell"), v.schluessel.netz_nr);
    x.schreibe_element_wenn_text(CQString("Netzname_virtuell"), v.gib_beschreibung());
}

}  // namespace

// Returns true in every case, also when there is no writer, no network or nothing to write, so the
// result does not tell whether an element was produced.
bool schreibe_netz_xml(const CNetzZeiger& netz, bool vollformat)
{
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    if (!x || !netz) return true;
    if (const auto* real = dynamic_cast<const CGGDatensatz*>(netz.get())) {
        CNetzElement(*x, *real, vollformat).schreibe();
    } else if (const auto* virtuell = dynamic_cast<const CGGDatensatzVirtuell*>(netz.get())) {
        // In the short form, or without a parent network, a virtual network is passed over
        // silently.
        if (vollformat && virtuell->gib_mutternetz()) schreibe_virtuell(*x, *virtuell);
    }
    return true;
}

// ---- labels ----

namespace {

// Shows "?" when the catalogue is missing or has no text for the code, so a label is never empty.
CQString katalog_label(int code)
{
    const CQString text = katalogtext("Fehlerort_B", CQString(QString::number(code)));
    return text.isEmpty() ? CQString("?") : text;
}

}  // namespace

CQString gib_leitungs_label(int index)
{
    // 9 and 10 are answered before the version is looked at, so their texts are the same for all
    // customers.
    switch (index) {
    case 9: return CQString("Stromkreislänge Freileitungen");
    case 10: return CQString("Trassenlänge Mehrfachleitung");
    default: break;
    }
    // Version 23 takes its own catalogue texts for the cables. Index 12 is "PE Kabel" elsewhere,
    // but here whatever the catalogue holds, or "?".
    if (gib_kundenversion() == 23) return katalog_label(index);
    switch (index) {
    case 11: return CQString("Sonst. Kunststoffkabel");
    case 12: return CQString("PE Kabel");
    case 13: return CQString("VPE Kabel");
    case 14: return CQString("ÖL Kabel");
    case 15: return CQString("Papierisoliertes Kabel");
    case 16: return CQString("Gasaussendruckkabel");
    case 17: return CQString("Gasinnendruckkabel");
    case 18: return CQString("Sonstige Kabel");
    default: return katalog_label(index);
    }
}

CQString gib_stations_label(int typ)
{
    // Comes before the version test, so customer stations have this fixed label in version 23 too.
    if (typ == E_VDN_ST_KUNDENSTATIONEN) return CQString("Kundenstationen");
    if (gib_kundenversion() == 23) return katalog_label(typ);
    // The callers pass E_VDN_ST constants while the cases are plain numbers: renumbering the
    // constants would attach wrong labels without any compiler error. Numbers with no case, such
    // as 6, 9 or 12, fall back to the catalogue.
    switch (typ) {
    case 0: return CQString("Sonstige");
    case 1: return CQString("Freiluft luftisoliert");
    case 2: return CQString("Innenraum luftisoliert offen");
    case 3: return CQString("Innenraum luftisoliert metallgekapselt");
    case 4: return CQString("Gasisoliert");
    case 5: return CQString("Ringkabel/Anlage");
    case 7: return CQString("Einbau luftisoliert");
    case 8: return CQString("Einbau gasisoliert");
    case 10: return CQString("Gebäude luftisoliert");
    case 11: return CQString("Gebäude gasisoliert");
    case 13: return CQString("Kompakt luftisoliert");
    case 14: return CQString("Kompakt gasisoliert");
    case 15: return CQString("Mast");
    case 16: return CQString("Ortsnetz sonstige");
    case 17: return CQString("Summe Stationen");
    case 26: return CQString("Ortsnetzstationen fernsteuerbar");
    default: return katalog_label(typ);
    }
}

// ---- component columns ----

std::vector<CQString> gib_komponenten_elementnamen(const CDBDatenstruktur* struktur)
{
    std::vector<CQString> namen;
    // A missing data structure, an unknown table or a null table all give an empty list, which the
    // component block takes as nothing to write.
    if (!struktur) return namen;
    const unsigned tabelle_id = gib_e_enumerator(QStringLiteral("e_t_netz_komponenten"));
    if (!struktur->hat_tabelle(tabelle_id)) return namen;
    const CDBTabelle* tabelle = struktur->gib_tabelle(tabelle_id);
    if (!tabelle) return namen;
    // The order of the ids becomes the order of the names, and komponenten() matches it with the
    // values by position.
    for (unsigned spalte : tabelle->gib_ids_uint()) {
        const unsigned typ = tabelle->gib_datentyp(spalte);
        if (typ == 17 || typ == 6) continue;  // record id, reference to the network
        namen.push_back(tabelle->gib_spaltenname(spalte));
        // Further columns of the table are ignored once there is a name for each component.
        if (namen.size() == static_cast<size_t>(ANZAHL_KOMPONENTEN)) break;
    }
    return namen;
}

// ---- services ----

void setze_netzxml_dienste(const SNetzXmlDienste& d) { dienste() = d; }

// Returns the live object, not a copy: a later setze_netzxml_dienste shows through a reference
// obtained earlier.
const SNetzXmlDienste& gib_netzxml_dienste() { return dienste(); }
