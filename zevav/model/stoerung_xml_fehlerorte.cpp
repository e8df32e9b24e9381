// Fault locations and interruption sums of the fault element.
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerung_xmlelement.h"
#include "zevav/model/stoerung_xmltext.h"
#include "zevav/model/stromglobal.h"

#include "foundation/widgets/cxmlschreiber.h"

#include <QRegularExpression>

namespace {

// The nesting is Stoerung, then Fehlerorte_Stoerungsverlauf, then one Fehlerort per location;
// Versorgungsunterbrechungen sits directly below Stoerung. The first argument of oeffne_element
// must name the right level of this chain.
const CQString STOERUNG("Stoerung");
const CQString FEHLERORTE("Fehlerorte_Stoerungsverlauf");
const CQString FEHLERORT("Fehlerort");
const CQString VU("Versorgungsunterbrechungen");
// The unset mark for integers. Floating-point fields use the same number as 99999999.0, and
// unsigned fields need a cast before they are compared with it.
constexpr int NICHT_GESETZT = 99999999;
constexpr int FELD_GESAMTDAUER = 124;

// rfind with start position 0 can only match at the very beginning, so a code shorter than the
// prefix simply gives false.
bool beginnt(const std::string& c, const char* praefix) { return c.rfind(praefix, 0) == 0; }

// Modes 1 and 3 use catalogue B, mode 4 catalogue I, and every other mode, an unset one included,
// falls back to catalogue A.
const char* fehlerort_katalog(int modus)
{
    if (modus == 1 || modus == 3) return "Fehlerort_B";
    if (modus == 4) return "Fehlerort_I";
    return "Fehlerort_A";
}

// Rule of customer versions 1, 2 and 20.
std::string code_kunde_1_2_20(const std::string& c, const CVDNFehlerort& fe, const CStoerung& st)
{
    // The fixed codes come first because they hold whatever the location's other fields say.
    if (c == "RSE" || c == "Z00" || c == "H01" || c == "H02") return "H00";
    if (c == "V01" || c == "V02") return "V00";
    // H03 has to leave before the rules below: with no line value and a t3 of 14 it would
    // otherwise become "H09".
    if (c == "H03") return c;
    // Without a value in gib_ltg() only the third character can change. If t1 is set and t3 is 14,
    // 15 or 16, "021" becomes "029". The length test protects the access to neu[2]; shorter codes
    // stay as they are.
    if (fe.gib_ltg() == NICHT_GESETZT) {
        const int t3 = fe.gib_t3();
        if (fe.gib_t1() != NICHT_GESETZT && (t3 == 14 || t3 == 15 || t3 == 16) && c.size() >= 3) {
            std::string neu = c;
            neu[2] = '9';
            return neu;
        }
        return c;
    }
    if (beginnt(c, "01")) return "010";
    if (st.ist_erfassungsmodus_passend()) {
        // Here a 3 in first or second place is enough, so both "31" and "03B" become "030" and the
        // cable kind is lost.
        if ((c.size() >= 1 && c[0] == '3') || (c.size() >= 2 && c[1] == '3')) return "030";
        return c;
    }
    // Shifts the code one place to the right and keeps the kind: "3B1" becomes "03B".
    if (!c.empty() && c[0] == '3') return "0" + c.substr(0, 2);
    return c;
}

// An empty code is not a number. Without that test all_of would return true for it.
bool ist_ganzzahl(const std::string& c)
{
    return !c.empty() && std::all_of(c.begin(), c.end(), [](char z) { return z >= '0' && z <= '9'; });
}

// Cable kind of customer version 43.
std::string kabelart_43(const CVDNFehlerort& fe, const CStoerung& st)
{
    // The type has to match a list entry exactly, including upper and lower case. High voltage
    // gives "03C" whatever the type is, and a type in neither list ends as "03D".
    const QString typ = fe.gib_netzgrp();
    static const QStringList C = {"N2XS(F)2Y", "N2XS2Y", "NA2XS(F)2Y", "NA2XS2Y"};
    static const QStringList B = {"N2XSEY", "N2XSY", "NA2YSY", "A2YHSY"};
    if (st.ist_hochspannung() || C.contains(typ)) return "03C";
    if (B.contains(typ)) return "03B";
    return "03D";
}

// The value of "Fehlerort_E" in the FNN/VDN form; nullopt: not written.
bool fnn_code(const std::string& c, const CVDNFehlerort& fe, const CStoerung& st, std::string& ergebnis)
{
    // The return value says whether the element is written at all, and the code itself comes back
    // in ergebnis. That is preset with the unchanged code, so each case needs to handle only its
    // exceptions.
    const unsigned kunde = gib_kundenversion();
    const bool ns = st.ist_niederspannung();
    ergebnis = c;
    switch (kunde) {
    case 3:
        // Customer 3 folds only low-voltage codes: "012" becomes "010" and "H02" becomes "H00",
        // while at other voltages both stay.
        if (!ns) return true;
        if (beginnt(c, "01"))
            ergebnis = "010";
        else if (beginnt(c, "03"))
            ergebnis = "030";
        else if (beginnt(c, "H0"))
            ergebnis = "H00";
        return true;
    case 1:
    case 2:
    case 20: ergebnis = code_kunde_1_2_20(c, fe, st); return true;
    case 16:
        // Only purely numeric cable codes are folded: "031" becomes "03H", but "03B" already names
        // a kind and stays.
        if (beginnt(c, "01"))
            ergebnis = "010";
        else if (beginnt(c, "03") && ist_ganzzahl(c))
            ergebnis = "03H";
        return true;
    case 17:
        // At low voltage only codes starting with 3 change. At the other levels the second
        // character is kept as the kind, so "3B1" becomes "03B" and a lone "3" becomes "03".
        if (ns) {
            if (!c.empty() && c[0] == '3') ergebnis = "030";
        } else if (beginnt(c, "01")) {
            ergebnis = "010";
        } else if (!c.empty() && c[0] == '3') {
            ergebnis = std::string("03") + (c.size() >= 2 ? c.substr(1, 1) : std::string());
        }
        return true;
    case 43:
        // This customer's codes are tested without a leading zero: "12" becomes "010", whereas
        // "012" stays. For a code starting with 3 above low voltage the cable kind comes from the
        // location's type, not from the code.
        if (!c.empty() && c[0] == '1')
            ergebnis = "010";
        else if (!c.empty() && c[0] == '3')
            ergebnis = ns ? "030" : kabelart_43(fe, st);
        return true;
    case 24:
        // The only case that suppresses the element.
        if (st.pruefe_anlass_kategorie()) return false;
        if (beginnt(c, "01")) ergebnis = "010";
        return true;
    default: return true;
    }
}

// Writes what identifies the location. If ist_schaltversager() holds, that is equipment, event
// cause and operating site, and the early return keeps the location code out. Otherwise the own
// format gets the stored code with its catalogue text, the exchange form the code folded by
// fnn_code without a text.
void schreibe_identitaet(SStoerungXml& x, const CVDNFehlerort& fe)
{
    const CStoerung& st = x.stoerung;
    CXmlSchreiber& w = x.schreiber;
    if (st.ist_schaltversager()) {
        w.schreibe_element_wenn_text(CQString("fe_gbetriebsmittel"), fe.gib_betriebsmittel());
        w.schreibe_element_wenn_text(CQString("fe_ereignisursache"), fe.gib_ereignisursache(),
                                     xml_katalog_attribut("Ereignisursache", fe.gib_ereignisursache()));
        w.schreibe_element_wenn_text(CQString("fe_betriebsstelle"), fe.gib_betriebsstelle(),
                                     xml_katalog_attribut("Betriebsstelle", fe.gib_betriebsstelle()));
        return;
    }
    const std::string c = fe.gib_vdn_code();
    if (x.eigenformat) {
        w.schreibe_element_wenn_text(CQString("Fehlerort_E"), CQString(c),
                                     xml_katalog_attribut(fehlerort_katalog(st.gib_erfassungsmodus()), CQString(c)));
    } else {
        std::string wert;
        if (fnn_code(c, fe, st, wert)) w.schreibe_element_wenn_text(CQString("Fehlerort_E"), CQString(wert));
    }
    const int modus = st.gib_erfassungsmodus();
    if (gib_kundenversion() == 33 && (modus == 1 || modus == 3) && x.eigenformat) {
        const CQString edfs(fe.gib_fe_st_edfs());
        w.schreibe_element_wenn_text(CQString("Fehlerort_EDFS"), edfs, xml_katalog_attribut("Fehlerort EDFS", edfs));
    }
}

// Outage kind, duration and damage of one location. The caller uses it only for modes 1, 3 and 4.
void schreibe_ausfall(SStoerungXml& x, const CVDNFehlerort& fe)
{
    const CStoerung& st = x.stoerung;
    CXmlSchreiber& w = x.schreiber;
    if (fe.gib_ausfallart() != NICHT_GESETZT) {
        const CQString code(fe.gib_ausfallart_code());
        w.schreibe_element_wenn_text(CQString("Ausfallart_RAB"), code, xml_katalog_attribut("Ausfallart", code));
    }
    // An unset duration must not reach the number call as 99999999. It gives an empty element if
    // the writer is set to write empty values, and none otherwise.
    const double dauer = fe.gib_ausdauer();
    const CXmlAttribute dauer_text = xml_text_attribut(fe.gib_ausdauer_text());
    if (dauer != 99999999.0)
        w.schreibe_element_double_null(CQString("Aus_Dauer_ED"), dauer, dauer_text);
    else if (CXmlSchreiber::leere_werte_schreiben())
        w.schreibe_element(CQString("Aus_Dauer_ED"), CQString(), dauer_text);
    // With such a cause and no location code there is nothing the damage could refer to, so the
    // damage element is left out. Kind and duration have been written by then.
    if (st.pruefe_anlass_kategorie() && fe.gib_vdn_code().empty()) return;
    const uint32_t schaden = fe.gib_schaden();
    // The damage element is written even for an unset value, as "-" with the text "Undefiniert". A
    // number other than 0 and 1 is kept, also with "Undefiniert": 2 gives "2".
    const CQString wert = schaden == static_cast<uint32_t>(NICHT_GESETZT) ? CQString("-")
                                                                          : CQString(QString::number(schaden));
    const char* text = schaden == 1 ? "Ja" : schaden == 0 ? "Nein" : "Undefiniert";
    w.schreibe_element(CQString("Schaeden_EI"), wert, xml_text_attribut(xml_uebersetzt(text)));
}

// Values above the unset mark are treated as unset. Without the limit 4294967295 would turn into
// -1 in the cast.
int als_int(uint32_t wert) { return wert > static_cast<uint32_t>(NICHT_GESETZT) ? NICHT_GESETZT : static_cast<int>(wert); }

// Own-format details of one location. It relies on the Fehlerort element being open, because the
// damage groups are opened with it as parent.
void schreibe_eigenes(SStoerungXml& x, const CVDNFehlerort& fe)
{
    const CStoerung& st = x.stoerung;
    CXmlSchreiber& w = x.schreiber;
    const CQString ursache(fe.gib_ursache_code());
    w.schreibe_element_wenn_text(CQString("Fehlerursache"), ursache, xml_katalog_attribut("Fehlerursache", ursache));
    w.schreibe_element_wenn_text(CQString("Fehlerort_Schluessel"), fe.gib_betriebsmittelkenn());
    w.schreibe_element_wenn_text(CQString("Fehlerort_Klartext"), fe.gib_betriebsmittelname());
    if (fe.hat_schadenanzahl()) {
        const int modus = st.gib_erfassungsmodus();
        const char* katalog = (modus == 1 || modus == 3) ? "VDN-Schaden_B" : "VDN-Schaden_A";
        // A location has five damage slots, counted from 1. A slot with count 0 is skipped, so the
        // groups in the file need not match the slot numbers: with slots 1 and 4 filled, two
        // groups appear.
        for (int i = 1; i <= 5; ++i) {
            if (fe.gib_anzschaden(i) == 0) continue;
            w.oeffne_element(FEHLERORT, CQString("Fehlerort_Schaden"));
            w.schreibe_element_int_wenn_wert(CQString("Fehlerort_Anzahl_erfasster_Schaeden"), als_int(fe.gib_anzschaden(i)));
            w.schreibe_element_int_wenn_wert(CQString("Fehlerort_Baujahr_Elemente"), als_int(fe.gib_baujahrschaden(i)));
            const CQString code(fe.gib_schadenart_code(i));
            // A code made up only of blanks counts as missing; the group then has just count and
            // year.
            if (!code.trimmed().isEmpty())
                w.schreibe_element(CQString("Fehlerort_Schadenerfassung"), code, xml_katalog_attribut(katalog, code));
        }
    }
    // Returns from the last damage group to the location, so that the customer elements which the
    // caller adds next belong to the location itself.
    w.oeffne_element(FEHLERORT, CQString());
}

// Mode 0 has no location list for voltage groups 5 to 7: group 6 gives false in mode 0 but true in
// mode 1.
bool hat_fehlerortliste(const CStoerung& st)
{
    const int spg = st.schluessel().spgruppe;
    return !(st.gib_erfassungsmodus() == 0 && spg >= 5 && spg <= 7);
}

}  // namespace

// Writes the location list and numbers the locations in list order. Each location goes through
// identity, outage and, in the own format, details and customer elements. The enclosing element is
// opened even when the list turns out to be empty.
void schreibe_stoerung_fehlerorte(SStoerungXml& x)
{
    const CStoerung& st = x.stoerung;
    CXmlSchreiber& w = x.schreiber;
    if (!hat_fehlerortliste(st)) return;
    w.oeffne_element(STOERUNG, FEHLERORTE);
    const std::vector<CVDNFehlerort*> liste = st.gib_fehlerorte();
    if (x.eigenformat && !liste.empty())
        w.schreibe_element_int_wenn_wert(CQString("anz_fe"), static_cast<int>(liste.size()));
    // Droenmel's own location elements, written by its data interface
    // through the current writer.
    if (x.eigenformat && gib_kundenversion() == 3) schreibe_kunden_fehlerorte(st, w);
    const int modus = st.gib_erfassungsmodus();
    const bool mit_ausfall = modus == 1 || modus == 3 || modus == 4;
    int nummer = 1;
    for (const CVDNFehlerort* fe : liste) {
        if (!fe) continue;
        // In the exchange form a fault in a mode accepted by ist_erfassungsmodus_passend() reports
        // one location only. The number is still 1 until a location has been written, so null
        // entries before it do not use up the place.
        if (!x.eigenformat && st.ist_erfassungsmodus_passend() && nummer != 1) break;
        w.oeffne_element(FEHLERORTE, FEHLERORT);
        if (x.eigenformat) w.schreibe_element_int_wenn_wert(CQString("Nummer"), nummer);
        schreibe_identitaet(x, *fe);
        if (mit_ausfall) schreibe_ausfall(x, *fe);
        if (x.eigenformat) {
            schreibe_eigenes(x, *fe);
            // The context carries the current location only for the duration of this call.
            // Resetting it keeps later users of the same context from working with the location of
            // an earlier pass.
            x.fehlerort = fe;
            schreibe_stoerung_kunden_fehlerorte(x);
            x.fehlerort = nullptr;
        }
        ++nummer;
    }
}

namespace {

// Writer operations of the sums: Z integer rule, A always (unset empty),
// D number (0 no value).
void z(CXmlSchreiber& w, const char* name, unsigned wert)
{
    // als_int brings the unsigned value into the int range first, so an unset count reaches the
    // writer as exactly 99999999.
    w.schreibe_element_int_wenn_wert(CQString(name), als_int(wert));
}
void a(CXmlSchreiber& w, const char* name, int wert)
{
    w.schreibe_element(CQString(name), wert == NICHT_GESETZT ? CQString() : CQString(QString::number(wert)));
}
void d(CXmlSchreiber& w, const char* name, double wert, const CXmlAttribute& attribut = CXmlAttribute())
{
    w.schreibe_element_double(CQString(name), wert, attribut);
}

// Medium-voltage transformer block of the Austrian FNN/VDN form; false when
// the fault ends after it.
bool schreibe_trafoblock(SStoerungXml& x)
{
    const CStoerung& st = x.stoerung;
    CXmlSchreiber& w = x.schreiber;
    // Opens an interruption element of its own, filled entirely from the figures with last
    // argument 2. If the fault goes on, the caller opens a second one next to it.
    w.oeffne_element(STOERUNG, VU);
    w.schreibe_element_zeit(CQString("VU_Beginn_TVA"), st.gib_vu_beginn(0, 2));
    w.schreibe_element_zeit(CQString("VU_Ende_TVE"), st.gib_vu_ende_netto(0, 2));
    d(w, "Unterbrochene_Bemessungsscheinleistung_RN2", st.gib_vu_summe(0, 2));
    d(w, "Unterbrochene_MVAmin_RO2", st.gib_vu_wert(0, 2));
    z(w, "Unterbrochene_Stationen_RN4", st.gib_vu_stationen(0, 2));
    d(w, "Unterbrochene_StationsMinuten_RO4", st.gib_vu_stationenmin(0, 2));
    w.schreibe_element_int(CQString("Unterbrochene_Kunden_RT"), als_int(st.gib_vu_anzahl(0, 2)), CXmlAttribute(),
                           true);
    d(w, "Unterbrochene_KundenMinuten_RO3", st.gib_vu_wert_gefiltert(0, 2));
    d(w, "Unterbrochene_Energie", st.gib_vu_energie({}, 0, 2));
    w.schreibe_element(CQString("MS_MS_Transformator_MST"), CQString("Ja"));
    // Without a valid start for the figures with last argument 1 there is no further interruption
    // to report, and false tells the caller to stop.
    return !st.gib_vu_beginn(0, 1).ist_ungueltig();
}

void schreibe_oe_summen(SStoerungXml& x)
{
    const CStoerung& st = x.stoerung;
    CXmlSchreiber& w = x.schreiber;
    const int spg = st.schluessel().spgruppe;
    // Three cases: medium voltage writes two sets, from last argument 1 and, under the "ms" names,
    // from 2; other groups except 0 write power instead of apparent power, from 0; group 0 has
    // only customers and customer minutes.
    if (spg != 0 && st.ist_mittelspannung()) {
        z(w, "vu_sum_unterb_kunden", st.gib_vu_anzahl(0, 1));
        d(w, "vu_sum_unterb_kundenmin", st.gib_vu_wert_gefiltert(0, 1));
        d(w, "vu_sum_unterb_sr", st.gib_vu_summe(0, 1));
        d(w, "vu_sum_unterb_mvamin", st.gib_vu_wert(0, 1));
        z(w, "vu_sum_unterb_stat", st.gib_vu_stationen(0, 1));
        d(w, "vu_sum_unterb_statmin", st.gib_vu_stationenmin(0, 1));
        z(w, "vu_sum_unterb_ms_kunden", st.gib_vu_anzahl(0, 2));
        d(w, "vu_sum_unterb_ms_kundenmin", st.gib_vu_wert_gefiltert(0, 2));
        d(w, "vu_sum_unterb_ms_sr", st.gib_vu_summe(0, 2));
        d(w, "vu_sum_unterb_ms_mvamin", st.gib_vu_wert(0, 2));
        z(w, "vu_sum_unterb_ms_stat", st.gib_vu_stationen(0, 2));
        d(w, "vu_sum_unterb_ms_statmin", st.gib_vu_stationenmin(0, 2));
        d(w, "vu_sum_unterb_ms_energie", st.gib_vu_energie({}, 0, 2));
    } else if (spg != 0) {
        z(w, "vu_sum_unterb_kunden", st.gib_vu_anzahl(0, 0));
        d(w, "vu_sum_unterb_kundenmin", st.gib_vu_wert_gefiltert(0, 0));
        d(w, "vu_sum_unterb_mw", st.gib_vu_wirkleistung(0, 0));
        d(w, "vu_sum_unterb_mwmin", st.gib_vu_mwmin(0, 0));
        z(w, "vu_sum_unterb_stat", st.gib_vu_stationen(0, 0));
        d(w, "vu_sum_unterb_statmin", st.gib_vu_stationenmin(0, 0));
    } else {
        z(w, "vu_sum_unterb_kunden", st.gib_vu_anzahl(0, 0));
        d(w, "vu_sum_unterb_kundenmin", st.gib_vu_wert_gefiltert(0, 0));
    }
    d(w, "vu_sum_unterb_energie", st.gib_vu_energie({}, 0, 1));
    // The network may be missing. The unset mark then stands in for its group, so the test below
    // does not hold and the customer classes are still written.
    const auto netz = st.gib_gg();
    const int netzgruppe = netz ? static_cast<int>(netz->schluessel.spgruppe) : NICHT_GESETZT;
    if (netzgruppe == 6 || netzgruppe == 7) return;
    static const char* const KLASSEN[] = {"staedtisch", "intermediaer", "laendlich", "lastgang",
                                          "haushalt",   "gewerbe",      "landwirtschaft", "sonstige"};
    // The position in KLASSEN fixes the number passed on: "staedtisch" is 5 and "sonstige" 12.
    // Reordering or inserting a name would put figures under the wrong class. Through a(), an
    // unset count still gives an element, an empty one.
    for (int i = 0; i < 8; ++i)
        a(w, ("vu_sum_unterbrochene_kunden_" + std::string(KLASSEN[i])).c_str(),
          st.gib_unterbrochene_kunden(5 + i, 0, 1, {}));
    for (int i = 0; i < 8; ++i)
        d(w, ("vu_sum_minunterbrochene_kunden_" + std::string(KLASSEN[i])).c_str(),
          st.gib_vu_kundengruppe_minuten(5 + i, 0, 1));
}

void schreibe_summen_ab_2006(SStoerungXml& x)
{
    const CStoerung& st = x.stoerung;
    CXmlSchreiber& w = x.schreiber;
    const int spg = st.schluessel().spgruppe;
    // Decides in all three voltage cases whether the additional "wv" figures are written. They
    // come from last argument 3, while 1 and 2 supply the figures before them.
    const bool modusregel = st.gilt_modusregel(false);
    if (spg != 0 && st.ist_mittelspannung()) {
        d(w, "vu_sum_unterb_sr_netz", st.gib_vu_summe(0, 1));
        d(w, "vu_sum_unterb_mvamin_netz", st.gib_vu_wert(0, 1));
        d(w, "vu_sum_unterb_sr_kunden", st.gib_vu_summe(0, 2));
        d(w, "vu_sum_unterb_mvamin_kunden", st.gib_vu_wert(0, 2));
        if (modusregel) {
            d(w, "vu_sum_unterb_sr_wv", st.gib_vu_summe(0, 3));
            d(w, "vu_sum_unterb_mvamin_wv", st.gib_vu_wert(0, 3));
        }
        // Customer sums at medium voltage exist only when the setting for exact customer recording
        // is on. They cover last argument 0, unlike the split figures above.
        if (ist_kundengenaue_erfassung()) {
            const unsigned kunden = st.gib_vu_anzahl(0, 0);
            // The count goes through the floating-point call here, whose unset mark is 99999999.0.
            d(w, "vu_sum_unterb_kunden", kunden == static_cast<unsigned>(NICHT_GESETZT) ? 99999999.0 : kunden);
            d(w, "vu_sum_unterb_kundenmin", st.gib_vu_wert_gefiltert(0, 0));
        }
    } else if (spg != 0) {
        d(w, "vu_sum_unterb_mw_netz", st.gib_vu_wirkleistung(0, 1));
        d(w, "vu_sum_unterb_mwmin_netz", st.gib_vu_mwmin(0, 1));
        d(w, "vu_sum_unterb_mw_kunden", st.gib_vu_wirkleistung(0, 2));
        d(w, "vu_sum_unterb_mwmin_kunden", st.gib_vu_mwmin(0, 2));
        if (modusregel) {
            d(w, "vu_sum_unterb_mw_wv", st.gib_vu_wirkleistung(0, 3));
            d(w, "vu_sum_unterb_mwmin_wv", st.gib_vu_mwmin(0, 3));
        }
    } else {
        // Voltage group 0 counts customers instead of power, and its element names carry no "netz"
        // suffix although the figures again come from last argument 1.
        z(w, "vu_sum_unterb_kunden", st.gib_vu_anzahl(0, 1));
        d(w, "vu_sum_unterb_kundenmin", st.gib_vu_wert_gefiltert(0, 1));
        if (modusregel) {
            z(w, "vu_sum_unterb_lvwv", st.gib_vu_anzahl(0, 3));
            d(w, "vu_sum_unterb_lvwvmin", st.gib_vu_wert_gefiltert(0, 3));
        }
    }
    if (gib_kundenversion() == 3) schreibe_kunden_versorgungsunterbrechungen(st, w);
    // The station counts come in addition to the medium-voltage sums above, split by last argument
    // 1 and 2.
    if (gib_kundenversion() == 2 && st.ist_mittelspannung()) {
        z(w, "vu_sum_unterb_ons_stationen", st.gib_vu_stationen(0, 1));
        z(w, "vu_sum_unterb_lv_stationen", st.gib_vu_stationen(0, 2));
    }
}

// The older schema knows no split, so every figure comes from last argument 0. The voltage only
// decides between apparent power and real power; group 0 has neither power nor stations.
void schreibe_summen_vor_2006(SStoerungXml& x)
{
    const CStoerung& st = x.stoerung;
    CXmlSchreiber& w = x.schreiber;
    const int spg = st.schluessel().spgruppe;
    if (spg != 0) {
        if (st.ist_mittelspannung()) {
            d(w, "vu_sum_unterb_sr", st.gib_vu_summe(0, 0));
            d(w, "vu_sum_unterb_mvamin", st.gib_vu_wert(0, 0));
        } else {
            d(w, "vu_sum_unterb_mw", st.gib_vu_wirkleistung(0, 0));
            d(w, "vu_sum_unterb_mwmin", st.gib_vu_mwmin(0, 0));
        }
        z(w, "vu_sum_unterb_kunden", st.gib_vu_anzahl(0, 0));
        d(w, "vu_sum_unterb_kundenmin", st.gib_vu_wert_gefiltert(0, 0));
        z(w, "vu_sum_unterb_stat", st.gib_vu_stationen(0, 0));
        d(w, "vu_sum_unterb_statmin", st.gib_vu_stationenmin(0, 0));
    } else {
        z(w, "vu_sum_unterb_kunden", st.gib_vu_anzahl(0, 0));
        d(w, "vu_sum_unterb_kundenmin", st.gib_vu_wert_gefiltert(0, 0));
    }
}

}  // namespace

// Opens the interruption element and, in the own format, fills in the sums. False means that the
// fault ends after the transformer block. A fault without supply stages returns true with nothing
// opened, so true alone does not tell whether the element is open.
bool schreibe_stoerung_vu_summen(SStoerungXml& x)
{
    const CStoerung& st = x.stoerung;
    CXmlSchreiber& w = x.schreiber;
    if (st.gib_versorgungsstufen().empty()) return true;
    const bool oe = st.ist_erfassungsmodus_2_oder_3();
    // The order of the conditions matters: schreibe_trafoblock writes to the file and may run only
    // when the three tests before it hold.
    if (!x.eigenformat && oe && st.hat_vutyp_1() && !schreibe_trafoblock(x)) return false;
    w.oeffne_element(STOERUNG, VU);
    // The exchange form gets no sums. The element just opened is left open for whatever is written
    // next.
    if (!x.eigenformat) return true;

    // Set on the writer class, not on w, and still on when this function returns. schreibe_ausfall
    // reads the same switch when it decides about an empty duration element.
    CXmlSchreiber::setze_leere_werte_schreiben(true);
    z(w, "anz_vu", static_cast<unsigned>(st.gib_versorgungsstufen_sortiert().size()));
    w.schreibe_element(CQString("vu_ausfallzeitbeginn"), CQString(st.gib_vu_beginn(0, 0).gib_datum_zeit_text(true, true, false)));
    w.schreibe_element(CQString("vu_ausfallzeitende"),
                       CQString(st.gib_vu_ende_netto(0, 0).gib_datum_zeit_text(true, true, false)));
    const unsigned dauer = st.gib_vu_gesamtdauer(0, 0);
    CXmlAttribute dauer_text;
    // Without a data interface the duration is written without its text attribute.
    if (CDatenInterface* daten = gib_auswertungs_daten_interface())
        dauer_text = xml_text_attribut(daten->gib_stoerungstext(FELD_GESAMTDAUER));
    // The duration is divided down to hours: 5400 gives 1.5. The divisor has to be a
    // floating-point number, as whole-number division would give 1. The unset mark is passed on
    // undivided so that it is still recognised.
    d(w, "sdauer", dauer == static_cast<unsigned>(NICHT_GESETZT) ? 99999999.0 : dauer / 3600.0, dauer_text);

    const int modus = st.gib_erfassungsmodus();
    // The test for modes 2 and 3 comes first, so those faults get their own sums whichever schema
    // applies; only the others are split by schema.
    if (oe)
        schreibe_oe_summen(x);
    else if (st.ist_schema_2006())
        schreibe_summen_ab_2006(x);
    else
        schreibe_summen_vor_2006(x);
    // Mode 4 at low voltage adds one more pair, from last argument 4, after the sums of either
    // schema.
    if (!oe && modus == 4 && st.ist_niederspannung()) {
        z(w, "vu_sum_unterb_lvab", st.gib_vu_anzahl(0, 4));
        d(w, "vu_sum_unterb_lvabmin", st.gib_vu_wert_gefiltert(0, 4));
    }
    return true;
}
