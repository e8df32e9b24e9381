/*
 * Writes one fault as the element "Stoerung", either in the own exchange format or in the shorter
 * FNN/VDN form. The frame method fills an SStoerungXml with the form, the anonymising flag and the
 * reference network, and hands it to the section writers one after the other; since they write
 * straight into the current writer, the call order is the element order. The head section lives
 * here, with organisation, network description and customer-specific elements. Display texts come
 * from a shared data interface, which has to be set to the fault before it is asked. A separate
 * short form and the two relevance rules complete the code.
 */
#include "zevav/model/stoerung_xmlelement.h"

#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/meldungsdaten.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/stoerung_xmltext.h"
#include "zevav/model/stromglobal.h"

#include "foundation/widgets/cxmlschreiber.h"

#include <cmath>

namespace {

// The fault's name is used twice, as the element opened under "Stoerungsdaten" and as first
// argument when its blocks are opened, so both uses have to share one spelling.
const CQString STOERUNG("Stoerung");
const CQString ORGANISATION("Organisationsinformationen");
const CQString NETZBESCHREIBUNG("Netzbeschreibung");

// Field ids of the data interface's display texts.
constexpr int FELD_USER_ERST = 109;
constexpr int FELD_GRUPPE_ERST = 111;
constexpr int FELD_USER_LETZT = 112;
constexpr int FELD_EINSATZ = 127;
constexpr int FELD_SERVICE = 129;
constexpr int FELD_USER_PRUEFUNG = 400;

// Without a data interface the text is empty, so callers need no null test of their own for the
// value.
CQString feldtext(CDatenInterface* daten, int feld)
{
    return daten ? daten->gib_stoerungstext(feld) : CQString();
}

CXmlAttribute text_attribut_wenn(CDatenInterface* daten, int feld)
{
    if (!daten) return CXmlAttribute();
    return xml_text_attribut(daten->gib_stoerungstext(feld));
}

// An invalid time drops the whole element; the flag merely decides whether the attributes derived
// from the time go with it.
void schreibe_aenderungszeit(CXmlSchreiber& w, const char* name, const CZeitVDN& zeit, bool mit_attributen)
{
    if (zeit.ist_ungueltig()) return;
    w.schreibe_element_zeit(CQString(name), zeit, mit_attributen ? xml_datum_zeit_attribute(zeit) : CXmlAttribute());
}

// Network number of the anonymised form: voltage-group and network-type
// code, for scheme B the star-point and earth-fault codes.
CQString anonyme_netznummer(const CGGDatensatzBasis& netz) { return CGGDatensatz::gib_summennetz_nummer(netz); }

// Takes a pointer, unlike its neighbour for the network number, because the operator number is
// written even for a fault without a network; the fixed "9998" stands in then.
CQString anonyme_evunummer(const CGGDatensatzBasis* netz)
{
    if (!netz) return CQString("9998");
    return CGGDatensatz::gib_summen_evu(*netz);
}

// Settles three numbers first (operator, network, fault), which both forms share, and then adds
// the administrative elements of the own format. The key is handed in as a copy taken by the
// caller, and daten may be null.
void schreibe_organisation(SStoerungXml& x, const CSchluessel& k, CDatenInterface* daten)
{
    const CStoerung& st = x.stoerung;
    CXmlSchreiber& w = x.schreiber;
    const unsigned kunde = gib_kundenversion();
    const std::shared_ptr<CGGDatensatzBasis> netz = st.gib_gg();
    // A reference network is set by the frame just for virtual networks, so its presence is enough
    // to recognise one here.
    const bool virtuell_fnn = !x.eigenformat && x.referenznetz;
    std::shared_ptr<CGGDatensatz> mutter;
    if (virtuell_fnn) {
        // The mother stays null if the reference network is of another class or has none; the
        // network number then falls through to the next choice below.
        if (auto v = std::dynamic_pointer_cast<CGGDatensatzVirtuell>(x.referenznetz)) mutter = v->gib_mutternetz();
    }

    w.oeffne_element(STOERUNG, ORGANISATION);
    w.schreibe_element_wenn_text(CQString("Netzbetreibernummer_XN"),
                                 x.anonymisieren ? anonyme_evunummer(netz.get()) : k.evunummer);
    // A fault without a network gets no network number element at all, although its key may hold
    // one.
    if (netz) {
        CQString nummer = k.netz_nr;
        if (virtuell_fnn && mutter)
            nummer = mutter->schluessel.netz_nr;
        else if (x.anonymisieren)
            nummer = anonyme_netznummer(*netz);
        w.schreibe_element_wenn_text(CQString("Netznummer_N"), nummer);
    }
    // The fault number has its own order of choice: the running number when anonymising, then the
    // combined number for a virtual network, otherwise the plain one. With network number 12 and
    // fault number 7 the combined text is "12 7", which keeps faults of two virtual networks apart
    // once both carry the mother's network number.
    CQString nummer = st.gib_o();
    if (x.anonymisieren)
        nummer = CQString(QString::number(x.laufnummer));
    else if (virtuell_fnn)
        nummer = CQString(k.netz_nr + QLatin1Char(' ') + st.gib_o());
    w.schreibe_element_wenn_text(CQString("Stoerungsnummer_O"), nummer);
    // The FNN/VDN form ends here with at most three elements; whatever is added below appears in
    // the own format alone.
    if (!x.eigenformat) return;

    w.schreibe_element_int_wenn_wert(CQString("DatenbankID"), st.gib_iddatenbank());
    CQString user = st.gib_userersteaenderung();
    CXmlAttribute user_attribut = text_attribut_wenn(daten, FELD_USER_ERST);
    if (kunde == 2) {
        if (!daten) user = CQString("ANON_USER");
        user_attribut = xml_text_attribut(CQString("ANON_USER"));
    }
    w.schreibe_element_wenn_text(CQString("Userersteaenderung"), user, user_attribut);
    schreibe_aenderungszeit(w, "Zeitersteaenderung", st.gib_zeitersteaenderung(), true);
    w.schreibe_element_wenn_text(CQString("Userletzteaenderung"), st.gib_userletzteaenderung(),
                                 text_attribut_wenn(daten, FELD_USER_LETZT));
    schreibe_aenderungszeit(w, "Zeitletzteaenderung", st.gib_zeitletzteaenderung(), true);
    if (kunde == 1 || kunde == 5) {
        w.schreibe_element_wenn_text(CQString("Userpruefung"), st.gib_userpruefung(),
                                     kunde == 5 ? text_attribut_wenn(daten, FELD_USER_PRUEFUNG) : CXmlAttribute());
        schreibe_aenderungszeit(w, "Zeitpruefung", st.gib_zeitpruefung(), kunde == 5);
    }
    if (kunde == 33) w.schreibe_element_wenn_text(CQString("HSL_Kategorie"), st.gib_kokrs_nr());
    w.schreibe_element(CQString("Status"), gib_pruefstatus_text(st.gib_pruefstatus_vdn()));
    schreibe_xml_ja_nein(w, "abgeschlossen", st.ist_closed());
    const int spg = k.spgruppe;
    // The element is left out for mode 0 with voltage group 5 to 7: mode 0 and group 6 write
    // nothing, mode 1 and group 6 write it.
    if (!(st.gib_erfassungsmodus() == 0 && spg >= 5 && spg <= 7))
        schreibe_xml_ja_nein(w, "vdnrelevant", st.ist_vdnrelevant(false));
    schreibe_xml_ja_nein(w, "bnarelevant", st.ist_bnarelevant());
    // The grouping is stored as a number and just the value 2 counts as yes.
    schreibe_xml_ja_nein(w, "VU_gruppiert_nach_Stationen", st.gib_vu_gruppiert_nach_stationen() == 2);
    if (daten) w.schreibe_element_wenn_text(CQString("gruppeusererst"), feldtext(daten, FELD_GRUPPE_ERST));
}

// Needs a fault with a network, because the own-format part dereferences it untested;
// schreibe_stoerung_kopf checks this before the call.
void schreibe_netzbeschreibung(SStoerungXml& x, const CSchluessel& k)
{
    const CStoerung& st = x.stoerung;
    CXmlSchreiber& w = x.schreiber;
    const std::shared_ptr<CGGDatensatzBasis> netz = st.gib_gg();
    // Modes 1 and 3 are the ones that carry star-point treatment and earth-fault recording; in the
    // others both elements are missing rather than empty.
    const bool schema_b = st.gib_erfassungsmodus() == 1 || st.gib_erfassungsmodus() == 3;

    w.oeffne_element(STOERUNG, NETZBESCHREIBUNG);
    // The same text serves as element value and as key for the catalogue attribute, so the two
    // cannot drift apart.
    const std::string spg = k.gib_vdn_spannungsgruppe_text();
    w.schreibe_element(CQString("Spannungsgruppe_XU"), CQString(spg),
                       xml_katalog_attribut("Spannungsgruppe", CQString(spg)));
    const std::string art = k.gib_netzart_text();
    w.schreibe_element(CQString("Netzart_XL"), CQString(art), xml_katalog_attribut("Netzart", CQString(art)));
    if (schema_b) {
        const std::string stern = k.gib_vdn_sternpunkt_text();
        w.schreibe_element(CQString("Sternpunktbehandlung_XS"), CQString(stern),
                           xml_katalog_attribut("Sternpunktbehandlung", CQString(stern)));
        const std::string erd = k.gib_vdn_erdschluss_text();
        w.schreibe_element(CQString("ES_Erfassung_XE"), CQString(erd),
                           xml_katalog_attribut("Erfassung selbsterloeschender Erdschluesse", CQString(erd)));
    }
    if (x.eigenformat) {
        w.schreibe_element(CQString("Spannungsgruppe"), k.gib_spannungsebene_text(true),
                           xml_text_attribut(CQString("code"), k.gib_spannungsebene_text(false)));
        w.schreibe_element(CQString("Erfassungsmodus"),
                           CStoerung::gib_erfassungsmodus(static_cast<int>(netz->gib_schema())));
        // The nominal voltage of a virtual network is taken from the reference network, while the
        // name and region further down still come from the fault's own network. The reference
        // stays valid because x or the local pointer keeps the network alive.
        const CGGDatensatzBasis& wertenetz = x.referenznetz ? *x.referenznetz : *netz;
        const CGGDatensatz* werte = wertenetz.gib_wertedatensatz();
        // A network without a value record passes on the unset mark 99999999.0, so the writer's
        // rule for empty values decides about the element.
        w.schreibe_element_double(CQString("Nennspannung"), werte ? werte->gib_vdn_netzwert(0) : 99999999.0);
        w.schreibe_element_wenn_text(CQString("Netzname"), netz->gib_beschreibung());
        w.schreibe_element_wenn_text(CQString("Netzbetreibername"), gib_katalogtext(k.evunummer));
        if (verwendet_region()) {
            w.schreibe_element_wenn_text(CQString("Regionkennung"), netz->gib_regionkey());
            w.schreibe_element_wenn_text(CQString("Regionname"), netz->gib_regionname());
        }
        // Using regions switches the location elements on as well, but using locations alone does
        // not bring the region elements.
        if (verwendet_region() || verwendet_standort()) {
            w.schreibe_element_wenn_text(CQString("Standortkennung"), netz->gib_standortkey());
            w.schreibe_element_wenn_text(CQString("Standortname"), netz->gib_standortname());
        }
    }
}

// Called right after the network description, and that position matters: versions 1 and 2 open a
// block of their own, while version 39 opens none and adds its elements where the writer stands at
// that moment.
void schreibe_kundenblock_netz(SStoerungXml& x, CDatenInterface* daten)
{
    const CStoerung& st = x.stoerung;
    CXmlSchreiber& w = x.schreiber;
    switch (gib_kundenversion()) {
    case 1: {
        w.oeffne_element(STOERUNG, CQString("OBREKT"));
        if (daten) {
            w.schreibe_element_wenn_text(CQString("vadroeinsatz"), feldtext(daten, FELD_EINSATZ));
            w.schreibe_element_wenn_text(CQString("vadrogservice"), feldtext(daten, FELD_SERVICE));
        }
        w.schreibe_element_wenn_text(CQString("vadroegebiet"), st.gib_droenmel_betriebsstelle());
        w.schreibe_element_wenn_text(CQString("vadromitarbeiter"), st.gib_vadromitarbeiter());
        w.schreibe_element_wenn_text(CQString("vadrofomess"), st.gib_vadrofomess());
        w.schreibe_element_wenn_text(CQString("vadrouebergriff"), st.gib_vadrouebergriff());
        w.schreibe_element_double(CQString("vadroausfall"), st.gib_vadroausfall());
        // Name and getter stand side by side and the loop writes in table order, so a row's place
        // decides the element's place in the XML.
        const std::pair<const char*, bool> flags[] = {
            {"vadrol1", st.ist_vadrol1()},
            {"vadrol2", st.ist_vadrol2()},
            {"vadrol3", st.ist_vadrol3()},
            {"vadrom", st.ist_vadrom()},
            {"vadroaus", st.ist_vadroaus()},
            {"vadrot1", st.ist_vadrot1()},
            {"vadrozwang", st.ist_vadrozwang()},
            {"vadroueber", st.ist_vadroueber()},
            {"vadrousausl", st.ist_vadrousausl()},
            {"vadroerflprobesch", st.ist_vadroerflprobesch()},
            {"vadrokutastung", st.ist_vadrokutastung()},
            {"vadrodiffschutz", st.ist_vadrodiffschutz()},
            {"vadroueberstrtrafo", st.ist_vadroueberstrtrafo()},
            {"vadrobuchholz", st.ist_vadrobuchholz()},
            {"vadrossschutz", st.ist_vadrossschutz()},
        };
        for (const auto& [name, wert] : flags) w.schreibe_element_ja_nein(CQString(name), wert);
        break;
    }
    case 2:
        w.oeffne_element(STOERUNG, CQString("Erdschlusserfassung"));
        w.schreibe_element_wenn_text(CQString("murvask_ortung"), st.gib_murvask_ortung());
        w.schreibe_element_wenn_text(CQString("murvask_kuppel"), st.gib_murvask_kuppel());
        w.schreibe_element_wenn_text(CQString("murvask_erddauer"), st.gib_murvask_erddauer());
        // These are the same three flags that version 1 writes, here under other element names.
        w.schreibe_element_ja_nein(CQString("murvask_l1"), st.ist_vadrol1());
        w.schreibe_element_ja_nein(CQString("murvask_l2"), st.ist_vadrol2());
        w.schreibe_element_ja_nein(CQString("murvask_l3"), st.ist_vadrol3());
        break;
    case 39:
        w.schreibe_element_wenn_text(CQString("murvask_ortung"), st.gib_murvask_ortung());
        w.schreibe_element_wenn_text(CQString("murvask_kuppel"), st.gib_murvask_kuppel());
        w.schreibe_element_wenn_text(CQString("murvask_meldestelle"), st.gib_murvask_meldestelle());
        break;
    default: break;
    }
}

}  // namespace

// The own format takes every fault, so the rules below concern the FNN/VDN form alone.
bool CStoerung::wird_xml_geschrieben(bool eigenformat) const
{
    if (eigenformat) return true;
    if (!ist_vdnrelevant(false)) return false;
    // For customer version 3 a fault from 2005 on without effect is left out when its kind is 10
    // to 13. Year 2005 with kind 12 is skipped; the same fault in 2004 is written.
    if (gib_kundenversion() == 3 && fschluessel.jahr > 2004 && fauswirkung == 0 && ffehlerart >= 10 &&
        ffehlerart <= 13)
        return false;
    return true;
}

// Returns true on each path, also when there is no writer or the fault is skipped, so the result
// does not tell whether an element was written.
bool CStoerung::schreibe_stoerung_xml(bool eigenformat, bool anonymisieren, unsigned laufnummer)
{
    CXmlSchreiber* schreiber = CXmlSchreiber::gib_aktuellen();
    if (!schreiber || !wird_xml_geschrieben(eigenformat)) return true;
    SStoerungXml x(*this, *schreiber, eigenformat, anonymisieren, laufnummer);
    // The network is looked up by the fault's key first, and the next line falls back to the
    // fault's own network. For a network that is not virtual the pointer must stay null, since the
    // sections take it as the sign of a virtual one.
    if (fgg && fgg->ist_virtuell()) x.referenznetz = gib_netzdaten_zu_schluessel(fschluessel);
    if (!x.referenznetz && fgg && fgg->ist_virtuell()) x.referenznetz = fgg;

    schreibe_stoerung_kopf(x);
    schreibe_stoerung_eintritt(x);
    schreibe_stoerung_abschluss(x);
    schreibe_stoerung_fehlerorte(x);
    if (!fversorgungsstufen.empty()) {
        // Has to be read before the sums run, because they may switch the write-all state on and
        // the old value would be lost.
        x.alle_werte_vorher = CXmlSchreiber::leere_werte_schreiben();
        const bool weiter = schreibe_stoerung_vu_summen(x);
        if (weiter) {
            if (eigenformat)
                schreibe_stoerung_versorgungsstufen(x);
            else
                schreibe_stoerung_unterbrechungswerte(x);
        }
        // Restored before the early return below, so that a fault ending after the transformer
        // block does not leave the changed state to the next fault.
        CXmlSchreiber::setze_leere_werte_schreiben(x.alle_werte_vorher);
        if (!weiter) return true;
    }
    schreibe_stoerung_stationen(x);
    return true;
}

// Opens the fault element, so it must run before the other sections. A fault without a network
// still gets its organisation block.
void schreibe_stoerung_kopf(SStoerungXml& x)
{
    // The const is cast away because the data interface is handed a non-const pointer to the
    // fault.
    CStoerung& st = const_cast<CStoerung&>(x.stoerung);
    const CSchluessel k = st.gib_schluessel();
    CDatenInterface* daten = gib_auswertungs_daten_interface();
    // Must come before schreibe_organisation: feldtext passes just a field id, so the interface
    // would otherwise answer for the fault set earlier.
    if (daten) daten->setze_stoerung(&st);

    x.schreiber.oeffne_element(CQString("Stoerungsdaten"), STOERUNG);
    schreibe_organisation(x, k, daten);
    if (st.gib_gg()) {
        schreibe_netzbeschreibung(x, k);
        if (x.eigenformat) schreibe_kundenblock_netz(x, daten);
    }
    // The intake message of customer version 27 under "Stoerung".
    if (x.eigenformat && gib_kundenversion() == 27 && st.gib_meldung()) {
        x.schreiber.oeffne_element(STOERUNG, CQString());
        st.gib_meldung()->schreibe_xml();
    }
}

// Writes a reduced element directly from the fields, without SStoerungXml and its sections.
// Neither anonymising nor wird_xml_geschrieben plays a part, so the caller decides which faults
// get here and the real numbers are written.
void CStoerung::schreibe_stoerung_xml_kurz()
{
    CXmlSchreiber* w = CXmlSchreiber::gib_aktuellen();
    if (!w) return;
    CDatenInterface* daten = gib_auswertungs_daten_interface();
    // Set first for the same reason as in the long form: the texts below are asked for by field
    // id.
    if (daten) daten->setze_stoerung(this);
    const CSchluessel k = fschluessel;

    w->oeffne_element(CQString("Stoerungsdaten"), STOERUNG);
    w->oeffne_element(STOERUNG, ORGANISATION);
    w->schreibe_element_wenn_text(CQString("Netzbetreibernummer_XN"), k.evunummer);
    w->schreibe_element_wenn_text(CQString("Netznummer_N"), k.netz_nr);
    w->schreibe_element_wenn_text(CQString("Stoerungsnummer_O"), fo);
    w->schreibe_element_int_wenn_wert(CQString("DatenbankID"), fiddatenbank);
    w->schreibe_element_wenn_text(CQString("Userersteaenderung"), fuserersteaenderung,
                                  text_attribut_wenn(daten, FELD_USER_ERST));
    // The times go without the extra attributes that the long form adds.
    schreibe_aenderungszeit(*w, "Zeitersteaenderung", fzeitersteaenderung, false);
    w->schreibe_element_wenn_text(CQString("Userletzteaenderung"), fuserletzteaenderung,
                                  text_attribut_wenn(daten, FELD_USER_LETZT));
    schreibe_aenderungszeit(*w, "Zeitletzteaenderung", fzeitletzteaenderung, false);
    schreibe_xml_ja_nein(*w, "abgeschlossen", fclosed);
    if (daten) w->schreibe_element_wenn_text(CQString("gruppeusererst"), feldtext(daten, FELD_GRUPPE_ERST));
    schreibe_xml_mehrzeilig(*w, "Bemerkungen", fbemerkung);
    if (fmeldung) {
        w->oeffne_element(STOERUNG, CQString());
        fmeldung->schreibe_xml();
    }
    if (!fdokumente.first.isEmpty())
        w->schreibe_dokumente(CInfoBasis::gib_dokumentenordner(), CQString(), fdokumente.first, fdokumente.second);
}

// Three conditions have to hold together: the fault itself is marked relevant, the interruption is
// long enough, and at least one stage qualifies.
bool CStoerung::ist_bnarelevant() const
{
    if (!fvdnrelevant) return false;
    // The seconds are rounded to whole minutes before the comparison: 209 seconds give 3 and fail,
    // 210 seconds give 3.5, round up to 4 and pass.
    if (std::lround(gib_vu_gesamtdauer(0, 0) / 60.0) <= 3) return false;
    // A single stage is enough if it is relevant itself and of type 0 or 1; stages of type 2 do
    // not count, and null entries are passed over.
    for (const CVersorgungsstufen* vu : fversorgungsstufen)
        if (vu && vu->ist_vdnrelevant() && (vu->gib_vutyp() == 0 || vu->gib_vutyp() == 1)) return true;
    return false;
}
