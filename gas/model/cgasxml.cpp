/*
 * Writes nets and faults into the gas exchange XML, along with the names, catalogue texts and
 * units that go with them. The element functions do not open a file: they use the current
 * CXmlSchreiber and return false without one. Each writes general data by hand first, then leaves
 * the remaining columns to schreibe_sektor_spalten, steered by a set of rules that names the
 * columns already written. Opening an element under a named parent closes what is still open below
 * that parent, so the order of these calls determines the nesting. A fault adds its damages,
 * stages and documents at the end.
 */
#include "gas/model/cgasxml.h"

#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasdokument.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"

namespace {

const CQString& s_text()
{
    static const CQString name("text");
    return name;
}

}  // namespace

// Adds what is the same for every gas file, the sector and the current customer version, to the
// values the caller chooses.
SSektorXmlRahmen gib_gas_xml_rahmen(unsigned formatart, unsigned jahr, const CQString& stylesheet,
                                    const CQString& abschnitt)
{
    SSektorXmlRahmen rahmen;
    rahmen.formatart = formatart;
    rahmen.berichtsjahr = jahr;
    rahmen.stylesheet = stylesheet;
    rahmen.abschnitt = abschnitt;
    rahmen.sparte = GAS_XML_SPARTE;
    rahmen.kundenversion = static_cast<int>(gib_ovmisc_kundenversion());
    return rahmen;
}

namespace {

// Catalogue of a text column of the fault table; empty for none.
CQString gib_stoerungskatalog(const CGasStoerung& stoerung, unsigned spalte)
{
    // Where the catalogue depends on the fault, the fault supplies its name; elsewhere the name is
    // fixed. A new coded text column needs a case here, or it is exported without its readable
    // text.
    switch (spalte) {
    case e_gs_s_a: return stoerung.gib_anlasskatalog_name();
    case e_gs_s_b: return CQString("Stoerungsauswirkung");
    case e_gs_s_re: return CQString("Versorgungsunterbrechung");
    case e_gs_s_hr: return CQString("Druckstufe");
    case e_gs_s_us: return CQString("Unfall/Schaden");
    case e_gs_s_uo: return CQString("Unfallort");
    case e_gs_s_ua: return stoerung.gib_unfallartkatalog_name();
    case e_gs_s_uav: return CQString("Versorgungsart");
    case e_gs_s_uus: return stoerung.gib_unfallursachenkatalog_name();
    case e_gs_s_uar: return stoerung.gib_anlagenartkatalog_name();
    case e_gs_s_urm: return CQString("Rohrmaterial");
    case e_gs_s_unw: return CQString("Nennweite");
    case e_gs_s_meld_inhalt: return CQString("Meldungsinhalt");
    case e_gs_s_mop: return CQString("MOP");
    case e_gs_s_dn: return CQString("Nominaldurchmesser");
    case e_gs_s_material: return CQString("Material");
    case e_gs_s_bjahr: return CQString("Baujahr");
    case e_gs_s_eursache: return CQString("Ereignisursache");
    case e_gs_s_erstmeldung: return CQString("Erstmeldung");
    case e_gs_s_leckage: return CQString("Leckagegroesse");
    case e_gs_s_bauteil: return CQString("Bauteil");
    case e_gs_s_stoerort: return CQString("Stoerungsort");
    case e_gs_s_komp_armaturgr: return CQString("Armaturengruppe");
    case e_gs_s_komp_molchst: return CQString("Molchstation");
    case e_gs_s_komp_tank_ort: return CQString("Betriebsgelaende");
    case e_gs_s_komp_spei_typ: return CQString("Speicherart");
    case e_gs_s_komp_kunde_hausart: return CQString("Gebaeudeart");
    default: return CQString();
    }
}

CXmlAttribute gib_stoerungsattribute(const CGasStoerung& stoerung, unsigned spalte,
                                     const CQString& wert)
{
    // This column is a yes/no flag kept as text and has no catalogue. Only "1" means yes; an empty
    // or different text means no.
    if (spalte == e_gs_s_hg)
        return CXmlAttribute{{s_text(), gib_sektor_ja_nein(wert == QLatin1String("1"))}};
    const CQString katalog = gib_stoerungskatalog(stoerung, spalte);
    // Plain text columns end here and get no attributes.
    if (katalog.isEmpty()) return CXmlAttribute();
    CXmlAttribute attribute = gib_gas_katalog_attribut(katalog, wert);
    const CQString dvgw("DVGW");
    // These three columns get a second attribute with one character of the code: the first for
    // e_gs_s_ua, the second for the other two. A code "E71" gives "E" or "7". A code that is too
    // short gives an empty text and no error.
    if (spalte == e_gs_s_ua) {
        attribute[dvgw] = CQString(wert.left(1));
    } else if (spalte == e_gs_s_uus) {
        attribute[dvgw] = CQString(wert.mid(1, 1));
    } else if (spalte == e_gs_s_uar) {
        attribute[dvgw] = CQString(wert.mid(1, 1));
        // For codes beginning with E7 the pressure range is appended to the catalogue text, for
        // example " > 1 bar bis 5 bar" at pressure level 3. The text entry exists at this point
        // even if the catalogue was not found.
        if (wert.startsWith(QLatin1String("E7")))
            attribute[s_text()] = CQString(
                attribute[s_text()] + gib_gas_druckklasse_suffix(stoerung.gib_schluessel().gib_druckstufe()));
    }
    return attribute;
}

bool ist_einer_von(unsigned spalte, std::initializer_list<unsigned> spalten)
{
    for (unsigned s : spalten) {
        if (s == spalte) return true;
    }
    return false;
}

}  // namespace

unsigned gib_gas_xml_formatart(bool erweitert)
{
    return erweitert ? GAS_XML_ERWEITERT : GAS_XML_EINFACH;
}

// Formats 0 and 10 share one word and every other number gets the second one, so a new format
// falls under "GAS_OE" unless it is added here.
CQString gib_gas_sektorwort(unsigned formatart)
{
    return CQString(formatart == 0 || formatart == 10 ? "GAS" : "GAS_OE");
}

// The frame is built first and handed to the base class, which does the file work; this class only
// supplies the gas settings.
CGasXml::CGasXml(const CQString& dateiname, unsigned formatart, unsigned berichtsjahr,
                 const CQString& stylesheet, const CQString& abschnitt, const CQString& methode)
    : CSektorXmlDatei(dateiname, gib_gas_xml_rahmen(formatart, berichtsjahr, stylesheet, abschnitt), methode)
{
}

// The records' look-up of their table (cgasnetz.cpp).
const CDBTabelle* gib_gas_datensatz_tabelle(unsigned int tabelle);

// The result can be null, so callers test it before asking for column names.
const CDBTabelle* gib_gas_tabelle(unsigned int tabelle) { return gib_gas_datensatz_tabelle(tabelle); }

CQString gib_gas_spaltenname(unsigned int tabelle, unsigned int spalte)
{
    const CDBTabelle* t = gib_gas_tabelle(tabelle);
    // An unknown table yields a visible placeholder instead of a crash. The element functions
    // below use the same text.
    return t != nullptr ? t->gib_spaltenname(spalte) : CQString("?col index?");
}

// The attribute is set in every case, with an empty text if the catalogue is unknown.
// gib_stoerungsattribute relies on this when it appends to the text.
CXmlAttribute gib_gas_katalog_attribut(const CQString& katalog, const CQString& code)
{
    const CGasInfoBasis* k = CGasInfoBasis::finde_katalog(katalog);
    return CXmlAttribute{{s_text(), k != nullptr ? k->gib_text2_zu_text1(code) : CQString()}};
}

// The leading blank is part of the result because callers append it directly to a catalogue text.
// Levels 0 to 2 share the lowest range, and any number above 4 counts as the highest.
CQString gib_gas_druckklasse_suffix(unsigned int druckstufe)
{
    switch (druckstufe) {
    case 0:
    case 1:
    case 2: return CQString(" <= 1 bar");
    case 3: return CQString(" > 1 bar bis 5 bar");
    case 4: return CQString(" > 5 bar bis 16 bar");
    default: return CQString(" > 16 bar");
    }
}

CQString gib_gas_dauer_text(int sekunden)
{
    // Negative values are raised to 0 before the conversion, since -1 would otherwise become
    // 4294967295 seconds. The time format decides whether seconds are shown, as it does for the
    // times of day of a stage.
    return formatiere_dauer_hhmm(static_cast<unsigned>(sekunden < 0 ? 0 : sekunden),
                                 gib_zeitformat() != 0);
}

// Writes key data and administration fields by hand, then the remaining columns, then the comment.
// The net element is still open on return; opening the next one under "Netzdaten" closes it.
bool schreibe_gas_netz_element(const CGasNetz& netz)
{
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    const CDBTabelle* t = netz.gib_daten().gib_tabelle();
    if (x == nullptr) return false;
    // Tag names come from the table description, so renaming a column there also changes the XML.
    const auto name = [t](unsigned spalte) {
        return t != nullptr ? t->gib_spaltenname(spalte) : CQString("?col index?");
    };
    const CQString netz_element("Netz");
    x->oeffne_element(CQString("Netzdaten"), netz_element);
    x->oeffne_element(netz_element, CQString("Allgemeine_Angaben"));

    const CGasSchluessel& schluessel = netz.gib_schluessel();
    x->schreibe_element_int_wenn_wert(name(e_gn_i_jahr), schluessel.gib_jahr());
    x->schreibe_element_wenn_text(name(e_gn_s_evunr), schluessel.gib_evunummer());
    // The name of the operator is not taken from the net's columns but looked up by its number.
    x->schreibe_element_wenn_text(CQString("Netzbetreibername"),
                                  CGasNetze::gib_netzbetreibername(schluessel.gib_evunummer()));
    x->schreibe_element_wenn_text(name(e_gn_s_netz_nr), schluessel.gib_netznummer());
    x->schreibe_element_wenn_text(name(e_gn_s_netzname), netz.gib_netzname());
    const CQString druckstufe = schluessel.gib_kz_druckstufe();
    x->schreibe_element_wenn_text(CQString("Druckstufe"), druckstufe,
                                  gib_gas_katalog_attribut(CQString("Druckstufe"), druckstufe));
    // Written without a condition, so that mode 0, which is a real setting, appears in the file
    // too.
    x->schreibe_element(name(e_gn_i_schema), CQString(QString::number(netz.gib_erfassungsmodus())));
    x->schreibe_element_int_wenn_wert(name(e_gn_r_id), netz.gib_id());
    x->schreibe_element_int_wenn_wert(name(e_gn_i_pstatus), netz.gib_uint_roh(e_gn_i_pstatus));
    x->schreibe_element_int_wenn_wert(name(e_gn_g_anwenderid), netz.gib_uint_roh(e_gn_g_anwenderid));
    x->schreibe_element_zeit(name(e_gn_v_erstelldatum), netz.gib_zeit(e_gn_v_erstelldatum));
    x->schreibe_element_zeit(name(e_gn_v_aktuelldatum), netz.gib_zeit(e_gn_v_aktuelldatum));
    x->schreibe_element_01(name(e_gn_b_lock), netz.gib_bool(e_gn_b_lock));
    x->schreibe_element_wenn_text(name(e_gn_s_ersteller), netz.gib_string(e_gn_s_ersteller));
    x->schreibe_element_wenn_text(name(e_gn_s_aktuellanwender), netz.gib_string(e_gn_s_aktuellanwender));

    // Naming the net element as parent closes the general data first, so both blocks lie side by
    // side.
    x->oeffne_element(netz_element, CQString("Daten"));
    SSektorXmlSpaltenregeln regeln;
    // These columns were already written above, the pressure level under its own tag. A column
    // added to the general data must be entered here as well, or it appears twice.
    regeln.ausser = {e_gn_v_erstelldatum, e_gn_v_aktuelldatum, e_gn_b_lock,
                     e_gn_i_jahr,         e_gn_r_id,           e_gn_i_schema,
                     e_gn_i_pstatus,      e_gn_g_anwenderid,   e_gn_s_druckstufe,
                     e_gn_s_evunr,        e_gn_s_netz_nr,      e_gn_s_netzname,
                     e_gn_s_ersteller,    e_gn_s_aktuellanwender};
    regeln.dezimalzeichen = QLatin1Char(GAS_XML_DEZIMALZEICHEN);
    schreibe_sektor_spalten(*x, netz.gib_daten(), regeln);

    if (!netz.gib_kommentar().isEmpty())
        schreibe_sektor_zeilen(*x, netz_element, name(e_gn_x_kommentar), netz.gib_kommentar());
    return true;
}

// The general data come from the key and the net, the rest from the fault's own columns and its
// lists. Free texts, damages, stages and documents follow as siblings of the column block.
bool schreibe_gas_stoerung_element(const CGasStoerung& stoerung)
{
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    if (x == nullptr) return false;
    const CDBTabelle* t = stoerung.gib_daten().gib_tabelle();
    // The net's fields get their names from the net table, so they carry the same tags here as in
    // the net element.
    const CDBTabelle* tn = gib_gas_tabelle(e_t_gasnetze);
    const auto name = [t](unsigned spalte) {
        return t != nullptr ? t->gib_spaltenname(spalte) : CQString("?col index?");
    };
    const CQString element("GasStoerung");
    x->oeffne_element(CQString("Stoerungsdaten"), element);
    x->oeffne_element(element, CQString("Allgemeine_Angaben"));

    const CGasSchluessel& schluessel = stoerung.gib_schluessel();
    x->schreibe_element_int_wenn_wert(name(e_gs_i_jahr), schluessel.gib_jahr());
    x->schreibe_element_wenn_text(name(e_gs_s_evunummer), schluessel.gib_evunummer());
    x->schreibe_element_wenn_text(CQString("Netzbetreibername"),
                                  CGasNetze::gib_netzbetreibername(schluessel.gib_evunummer()));
    // A fault without a net is still exported, just without these four fields. The net number is
    // among them although it comes from the fault's own key.
    if (const CGasNetz* netz = stoerung.gib_netz(); netz != nullptr && tn != nullptr) {
        x->schreibe_element_wenn_text(tn->gib_spaltenname(e_gn_s_netz_nr), schluessel.gib_netznummer());
        x->schreibe_element_wenn_text(tn->gib_spaltenname(e_gn_s_netzname), netz->gib_netzname());
        schreibe_sektor_zahl(*x, tn->gib_spaltenname(e_gn_d_nenndruck), netz->gib_double(e_gn_d_nenndruck, true),
                             CXmlAttribute(), QLatin1Char(GAS_XML_DEZIMALZEICHEN));
        x->schreibe_element(tn->gib_spaltenname(e_gn_i_schema),
                            CQString(QString::number(netz->gib_erfassungsmodus())));
    }
    const CQString druckstufe = schluessel.gib_kz_druckstufe();
    x->schreibe_element_wenn_text(CQString("Druckstufe"), druckstufe,
                                  gib_gas_katalog_attribut(CQString("Druckstufe"), druckstufe));
    x->schreibe_element_wenn_text(name(e_gs_s_nummer), stoerung.gib_nummer());

    x->oeffne_element(element, CQString("Daten"));
    SSektorXmlSpaltenregeln regeln;
    regeln.ausser = {e_gs_i_jahr, e_gs_s_nummer, e_gs_s_evunummer};
    regeln.ja_nein = true;
    // The element is written in any case, but empty for an unset value. A 0 is also shown as empty
    // except in the four listed columns: 0 in e_gs_i_uva gives "0", in a column not listed nothing
    // between the tags.
    regeln.schreibe_int = [](CXmlSchreiber& s, const CQString& n, unsigned spalte, int wert) {
        const bool null_zeigen = ist_einer_von(spalte, {e_gs_r_id, e_gs_g_netzid, e_gs_i_uva, e_gs_i_uta});
        const bool leer = wert == CSektorDatensatz::kNichtGesetzt || (wert == 0 && !null_zeigen);
        s.schreibe_element(n, leer ? CQString() : CQString(QString::number(wert)));
    };
    // The lambda keeps a reference to the fault, which is fine because the rules are used only
    // within this call.
    regeln.text_attribute = [&stoerung](unsigned spalte, const CQString& text) {
        return gib_stoerungsattribute(stoerung, spalte, text);
    };
    regeln.dezimalzeichen = QLatin1Char(GAS_XML_DEZIMALZEICHEN);
    schreibe_sektor_spalten(*x, stoerung.gib_daten(), regeln);
    // Leaves the column block, so that the free texts become children of the fault and not of
    // "Daten".
    x->oeffne_element(element, CQString());

    const CQString bemerkung = stoerung.gib_bemerkung();
    if (!bemerkung.isEmpty()) {
        x->schreibe_mehrzeilig(CQString("Bemerkung"), bemerkung);
        // Brings the writer back to the fault after the multi-line text. The other two texts are
        // given the parent element in their call instead.
        x->oeffne_element(element, CQString());
    }
    const CQString meldetext = stoerung.gib_meldetext();
    if (!meldetext.isEmpty()) schreibe_sektor_zeilen(*x, element, CQString("Meldetext"), meldetext);
    const CQString bemerkung30 = stoerung.gib_bemerkung_30minuten();
    if (!bemerkung30.isEmpty())
        schreibe_sektor_zeilen(*x, element, CQString("Bemerkung_30minuten"), bemerkung30);

    // Opened even when there are no damages, so the block is present for each fault. The damages
    // fetch the current writer themselves and write into whatever is open.
    x->oeffne_element(element, CQString("Schaeden"));
    for (const CGasSchaden* schaden : stoerung.gib_schaeden()) schaden->schreibe_xml();

    // Each stage closes back to an element of exactly this name, so changing it here means
    // changing it in CGasVersorgungsstufen::schreibe_xml too.
    x->oeffne_element(element, CQString("Versorgungsstufen"));
    x->schreibe_element_zeit(CQString("vu_ausfallzeitbeginn"), stoerung.gib_vu_beginn(0, 0));
    x->schreibe_element_zeit(CQString("vu_ausfallzeitende"), stoerung.gib_vu_ende(0, 0, false));
    const QChar komma = QLatin1Char(GAS_XML_DEZIMALZEICHEN);
    const unsigned dauer = stoerung.gib_vu_dauer(0, 0);
    // No duration element is written for 0 or for the unset marker. Testing before the conversion
    // to int also keeps the marker out of the readable duration text.
    if (dauer != 0 && dauer != 99999999u)
        schreibe_sektor_zahl(*x, CQString("sdauer"), dauer,
                             CXmlAttribute{{s_text(), gib_gas_dauer_text(static_cast<int>(dauer))}}, komma);
    // The counts use 99999999 for unset, whereas the integer output works with the marker of the
    // data record. Without this step the export could show 99999999 consumers.
    const auto anzahl = [](unsigned wert) {
        return wert == 99999999u ? CSektorDatensatz::kNichtGesetzt : static_cast<int>(wert);
    };
    x->schreibe_element_int_wenn_wert(CQString("vu_sum_lv_kg1"), anzahl(stoerung.gib_anzahl_lv(0, 1)));
    schreibe_sektor_zahl(*x, CQString("vu_sum_lvmin_kg1"), stoerung.gib_lvmin(0, 1), CXmlAttribute(), komma);
    x->schreibe_element_int_wenn_wert(CQString("vu_sum_lv_kg2"), anzahl(stoerung.gib_anzahl_lv(0, 2)));
    schreibe_sektor_zahl(*x, CQString("vu_sum_lvmin_kg2"), stoerung.gib_lvmin(0, 2), CXmlAttribute(), komma);
    schreibe_sektor_zahl(*x, CQString("vu_sum_leistung"), stoerung.gib_leistung(0), CXmlAttribute(), komma);
    for (const CGasVersorgungsstufen* stufe : stoerung.gib_versorgungsstufen()) stufe->schreibe_xml();

    // Closes the stages, so that the documents are placed directly under the fault.
    x->oeffne_element(element, CQString());
    stoerung.gib_dokumente().schreibe_dokumente_xml(*x);
    // The fault element stays open here too and is closed by the next element opened further up.
    return true;
}
