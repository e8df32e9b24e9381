// Onset, cause and closing fault-level elements of the fault element.
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerung_xmlelement.h"
#include "zevav/model/stoerung_xmltext.h"

#include "foundation/widgets/cxmlschreiber.h"

namespace {

// These two names are the parent arguments of oeffne_element(parent, name). A call with an empty
// name follows once a group of children is done, and so names the level at which writing goes on.
const CQString STOERUNG("Stoerung");
const CQString EINTRITT("Stoerungseintritt");
// Marks an integer field of the fault as unset. It has to be tested before such a value is used as
// a number or a code, as is done for gib_hr() below.
constexpr int NICHT_GESETZT = 99999999;
constexpr int FELD_LEITSTELLE = 324;

// Modes 1 and 3 count as schema B, modes 0 and 2 as schema A. Mode 4 belongs to neither, so "not
// A" does not mean "B" and conditions below have to name mode 4 separately.
bool ist_schema_b(const CStoerung& st) { return st.gib_erfassungsmodus() == 1 || st.gib_erfassungsmodus() == 3; }
bool ist_schema_a(const CStoerung& st) { return st.gib_erfassungsmodus() == 0 || st.gib_erfassungsmodus() == 2; }

// The code folded by the customer rules of the FNN/VDN form.
std::string falte_anlass(const std::string& code, const CStoerung& st, bool eigenformat)
{
    // Must come before code[0] is read, since the rules below decide on the first character alone.
    if (code.empty()) return code;
    const unsigned kunde = gib_kundenversion();
    const char c = code[0];
    const bool kunde_20er = kunde == 20 || kunde == 11 || kunde == 43 || kunde == 17;
    // In schema A these four customers keep only the main group of causes 0 to 2: "13" becomes
    // "10", while "51" is returned as it is. The return at the end of the block matters for
    // customers 43 and 17, which would otherwise go on to the folding of groups 5 and 6 further
    // down.
    if (kunde_20er && !eigenformat && ist_schema_a(st)) {
        if (c == '0') return "00";
        if (c == '1') return "10";
        if (c == '2') return "20";
        return code;
    }
    // Customers without the last rule end here, and so does the own format, in which no code is
    // ever folded. Customers 20 and 11 also arrive here in schema B and keep their code.
    if ((kunde != 2 && kunde != 43 && kunde != 17) || eigenformat) {
        // Customer 3 folds group 0 in every mode but group 2 only in schema A: "24" becomes "20"
        // in mode 0 and stays "24" in mode 1.
        if (kunde == 3 && !eigenformat) {
            if (c == '0') return "00";
            if (c == '2' && ist_schema_a(st)) return "20";
        }
        return code;
    }
    // Reached only in the exchange form, by customer 2 in every mode and by customers 43 and 17
    // outside schema A. "57" becomes "50" and "63" becomes "60", while "21" stays unchanged.
    if (c == '0') return "00";
    if (c == '5') return "50";
    if (c == '6') return "60";
    return code;
}

// Gives the translated German weekday, or an empty text for an invalid date. Qt counts Monday as 1
// and Sunday as 7 and returns 0 for an invalid date, so the range test also keeps the index inside
// the table: day 3 reads TAGE[2], "Mittwoch".
CQString wochentag(const CZeitVDN& zeit)
{
    static const char* const TAGE[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag",
                                       "Freitag", "Samstag", "Sonntag"};
    const int tag = zeit.gib_qdatetime().date().dayOfWeek();
    return tag >= 1 && tag <= 7 ? xml_uebersetzt(TAGE[tag - 1]) : CQString();
}

CQString ja_nein_text(bool wert) { return xml_uebersetzt(wert ? "Ja" : "Nein"); }

// Decides whether hr_netzbetreiber is written. A set HR value is enough; otherwise the first fault
// location decides through its gib_ltg() value. 28 counts only when ist_erfassungsmodus_2_oder_3()
// holds, while 25 to 27 count only for voltage group 0 with a cause that passes
// ist_anlass_rueckwirkung(). A fault without a location gives false.
bool reaktionsregel(const CStoerung& st)
{
    if (st.gib_hr() != NICHT_GESETZT) return true;
    const CVDNFehlerort* erster = st.gib_erster_fehlerort();
    if (!erster) return false;
    const int ltg = erster->gib_ltg();
    const bool oe = st.ist_erfassungsmodus_2_oder_3();
    if (st.schluessel().spgruppe == 0 && st.ist_anlass_rueckwirkung())
        return ltg == 25 || ltg == 26 || ltg == 27 || (oe && ltg == 28);
    return oe && ltg == 28;
}

// Milliseconds need both the own format and the time format setting, so the exchange form never
// gets them, whatever the setting says.
bool millisekunden(const SStoerungXml& x) { return x.eigenformat && ist_zeitformat_millisek(); }

}  // namespace

// Writes the onset element in a fixed sequence; the order of the calls is the order of the
// elements in the file. Most conditions combine the form (x.eigenformat), the recording mode and
// the customer version, so a change to one of them has to be checked against both forms and modes
// 0 to 4.
void schreibe_stoerung_eintritt(SStoerungXml& x)
{
    const CStoerung& st = x.stoerung;
    CXmlSchreiber& w = x.schreiber;
    const unsigned kunde = gib_kundenversion();
    const bool schema_b = ist_schema_b(st);
    const bool oe = st.ist_erfassungsmodus_2_oder_3();
    const int modus = st.gib_erfassungsmodus();

    w.oeffne_element(STOERUNG, EINTRITT);
    // In the exchange form the start time appears only in modes 1 and 3. An invalid time is left
    // out in both forms.
    if (!st.gib_ta().ist_ungueltig() && (x.eigenformat || schema_b)) {
        // An anonymised fault keeps only its year: a fault of 17 May 2010 is written with 1
        // January 2010, 00:00. The weekday attribute is left out on this path as well, because it
        // would tell something about the real date.
        if (x.anonymisieren) {
            CZeitVDN neujahr;
            neujahr.setze_qdatetime(QDateTime(QDate(static_cast<int>(st.gib_jahr()), 1, 1), QTime(0, 0)));
            w.schreibe_element_zeit(CQString("Stoerungsbeginn_TA"), neujahr);
        } else {
            // The weekday goes only into the own format; the exchange form gets an empty attribute
            // list and, through millisekunden(), no milliseconds.
            w.schreibe_element_zeit(CQString("Stoerungsbeginn_TA"), st.gib_ta(),
                                    x.eigenformat ? xml_text_attribut(CQString("wochentag"), wochentag(st.gib_ta()))
                                                  : CXmlAttribute(),
                                    millisekunden(x));
        }
    }
    const std::string anlass = st.gib_anlass_text();
    if (!anlass.empty()) {
        // The text is looked up with the stored code, not the folded one. For customer 2 the cause
        // "57" is therefore written as "50" in the exchange form, together with the catalogue text
        // of "57". Without a catalogue the text is empty.
        const CInfoBasis* katalog = st.gib_anlasskatalog();
        w.schreibe_element(CQString("Stoerungsanlass_A"), CQString(falte_anlass(anlass, st, x.eigenformat)),
                           xml_text_attribut(katalog ? katalog->gib_text_zu_schluessel(CQString(anlass)) : CQString()));
    }
    if (kunde == 33 && schema_b && x.eigenformat)
        w.schreibe_element_wenn_text(CQString("Stoerungsanlass_EDFS"), CQString(st.gib_anlass_edfs()),
                                     xml_katalog_attribut("Stoerungsanlass EDFS", CQString(st.gib_anlass_edfs())));
    // The force majeure elements need the 2006 schema and a cause for which
    // pruefe_anlass_kategorie() is false. The mode rule then picks the form of the value: a
    // catalogue code with its text, or a plain 0/1 flag with "Ja" or "Nein".
    if (st.ist_schema_2006() && !st.pruefe_anlass_kategorie()) {
        if (st.gilt_modusregel(true)) {
            const std::string hg = st.gib_hg_code();
            w.schreibe_element_wenn_text(CQString("Hoehere_Gewalt_HG"), CQString(hg),
                                         xml_katalog_attribut("Hoehere Gewalt", CQString(hg)));
        } else {
            const bool hg = st.ist_hoehere_gewalt();
            w.schreibe_element_01(CQString("Hoehere_Gewalt_HG"), hg, xml_text_attribut(ja_nein_text(hg)));
        }
        // The explanation is free text and could identify the event, so an anonymised file gets a
        // fixed wording instead. The element itself still appears only when an explanation was
        // entered.
        if (st.ist_hoehere_gewalt() && !st.gib_naturkatastrophe().isEmpty())
            w.schreibe_element(CQString("Erlaeuterung_Hoehere_Gewalt_HGE"),
                               x.anonymisieren ? CQString("Höhere Gewalt") : st.gib_naturkatastrophe());
    }
    // Modes 1, 3 and 4 carry these elements. A fault for which ist_schaltversager() holds gets
    // event kind and use instead of effect, fault kind and supply interruption, never both sets.
    if (schema_b || modus == 4) {
        if (st.ist_schaltversager()) {
            w.schreibe_element_wenn_text(CQString("murvask_ereignisart"), CQString(st.gib_ereignisart()),
                                         xml_katalog_attribut("Ereignisart", CQString(st.gib_ereignisart())));
            w.schreibe_element_wenn_text(CQString("murvask_einsatz"), CQString(st.gib_einsatz()),
                                         xml_katalog_attribut("Einsatz", CQString(st.gib_einsatz())));
        } else {
            const std::string auswirkung = st.gib_auswirkung_code();
            w.schreibe_element_wenn_text(CQString("Stoerungsauswirkung_B"), CQString(auswirkung),
                                         xml_katalog_attribut("Stoerungsauswirkung", CQString(auswirkung)));
            const std::string fehlerart = st.gib_fehlerart_code();
            w.schreibe_element_wenn_text(CQString("Fehlerart_C"), CQString(fehlerart),
                                         xml_katalog_attribut("Fehlerart", CQString(fehlerart)));
            // The element's value comes from the code, its text from the number. An unset number
            // is shown as "Ja" just like 1, and any other number as "Nein"; the voltage dip below
            // follows the same rule.
            const int u = st.gib_unterbrechung();
            w.schreibe_element_wenn_text(CQString("Versorgungsunterbrechung_RE"), CQString(st.gib_unterbrechung_code()),
                                         xml_text_attribut(ja_nein_text(u == 1 || u == NICHT_GESETZT)));
        }
    }
    if (modus == 4) {
        const int e = st.gib_spannungseinbruch();
        w.schreibe_element_wenn_text(CQString("Spannungseinbruch_UE"), CQString(st.gib_spannungseinbruch_code()),
                                     xml_text_attribut(ja_nein_text(e == 1 || e == NICHT_GESETZT)));
    }
    // An unset value leaves the element out. A value that is set but has an empty code is still
    // written, with "--" in place of a catalogue text, so the two cases stay distinguishable in
    // the file.
    if (st.gib_hr() != NICHT_GESETZT) {
        const CQString code(st.gib_hr_code());
        w.schreibe_element(CQString("Rueckwirkung_HR"), code,
                           xml_text_attribut(code.isEmpty() ? CQString("--")
                                                            : xml_katalogtext("Spannungsgruppe", code)));
    }
    // The lower and upper bound together keep out mode 4 as well as negative and unset modes.
    if (modus >= 0 && modus <= 3 && !st.gib_kommentar_ko().isEmpty())
        w.schreibe_element(CQString("Kommentar_KO"), CQString(st.gib_kommentar_ko()));
    if (x.eigenformat && reaktionsregel(st))
        w.schreibe_element_wenn_text(CQString("hr_netzbetreiber"), st.gib_hr_NB(), xml_text_attribut(st.gib_hr_nb_text()));
    if (oe) {
        w.schreibe_element_wenn_text(CQString("Naturkatastrophe_NK"), st.gib_naturkatastrophe());
        // The same field is written as "Meldetext" by schreibe_stoerung_abschluss in the other
        // modes, so the two conditions have to stay opposites or the text appears twice or not at
        // all.
        if (!st.gib_leitsystem().isEmpty()) {
            const CQString name("Sonstige_ECG_Anmerkung_AN");
            if (x.eigenformat) {
                // The own format keeps the line structure by writing one "item" per line, while
                // the exchange form takes the whole text as one value.
                w.oeffne_element(EINTRITT, name);
                for (const QString& zeile : xml_zeilen(st.gib_leitsystem())) w.schreibe_element(CQString("item"), CQString(zeile));
                // Goes back to the onset level after the items, so that the elements that follow
                // do not end up inside the list.
                w.oeffne_element(EINTRITT, CQString());
            } else {
                w.schreibe_element(name, st.gib_leitsystem());
            }
        }
        if (st.gib_fehlerart() == 6) {
            w.schreibe_element_double(CQString("c40_dauer_e"), st.gib_c40_dauer_e());
            w.schreibe_element_double(CQString("c40_dauer_de"), st.gib_c40_dauer_de());
            w.schreibe_element_double(CQString("c40_zevav_de"), st.gib_c40_zevav_de());
        }
    }
    // Ends the onset element by returning to the fault level, where the next part of the fault is
    // to be added.
    w.oeffne_element(STOERUNG, CQString());
}

namespace {

// The short helpers from here on only turn the name into a CQString and pick the writer call for
// the kind of value. They keep the long customer lists below readable as name and field.
void text(CXmlSchreiber& w, const char* name, const CQString& wert) { w.schreibe_element_wenn_text(CQString(name), wert); }
void zeit(CXmlSchreiber& w, const char* name, const CZeitVDN& wert, bool ms = false)
{
    w.schreibe_element_zeit(CQString(name), wert, CXmlAttribute(), ms);
}
void uhrzeit(CXmlSchreiber& w, const char* name, const CZeitVDN& wert) { w.schreibe_element_uhrzeit(CQString(name), wert); }
void zahl(CXmlSchreiber& w, const char* name, int wert) { w.schreibe_element_int_wenn_wert(CQString(name), wert); }
void kommazahl(CXmlSchreiber& w, const char* name, double wert) { w.schreibe_element_double(CQString(name), wert); }
void flag(CXmlSchreiber& w, const char* name, bool wert) { w.schreibe_element_ja_nein(CQString(name), wert); }
// 1 "Ja", 0 "Nein", other values nothing.
void eins_null(CXmlSchreiber& w, const char* name, int wert)
{
    if (wert == 0 || wert == 1) flag(w, name, wert == 1);
}

// Adds the elements that exist for one customer version only; versions not listed add nothing.
// Many fields are reused with a different meaning per customer, so the element name, not the
// getter, tells what a value means: gib_suldrakkeyuw() is "km_vugemeinde" for customer 2 but
// "keyuw" for customers 6 and 24. Changing a getter therefore affects several customers.
void schreibe_kundenelemente(const SStoerungXml& x)
{
    const CStoerung& st = x.stoerung;
    CXmlSchreiber& w = x.schreiber;
    switch (gib_kundenversion()) {
    case 3:
        text(w, "betriebsstelle", st.gib_droenmel_betriebsstelle());
        zahl(w, "Anzahl_Ausloesungen", st.gib_anzahl_ausloesungen());
        zahl(w, "Anzahl_AWE", st.gib_anzahl_awe());
        kommazahl(w, "Impedanz_Fehlerort", st.gib_fortimpedanz());
        kommazahl(w, "Ausgef_Zevav", st.gib_ausgef_zevav());
        break;
    case 1:
        text(w, "BRUNVEK_Nr", st.gib_mostatus());
        flag(w, "Aggregateinsatz", st.ist_aggregateinsatz());
        flag(w, "HG_verwendet", st.ist_hg_verwendet());
        break;
    case 2: {
        text(w, "murvask_meldestelle", st.gib_murvask_meldestelle());
        zeit(w, "murvask_eintreffen", st.gib_murvask_eintreffen());
        zeit(w, "murvask_bekanntgabe", st.gib_murvask_bekanntgabe());
        text(w, "murvask_cbekanntgabe", st.gib_murvask_cbekanntgabe_text());
        flag(w, "murvask_schaltversager", st.ist_schaltversager());
        // These fields have a third state besides yes and no. eins_null leaves the element out for
        // it, whereas flag would have to write one of the two answers.
        eins_null(w, "murvask_meldung", st.gib_murvask_meldung());
        eins_null(w, "murvask_zwangslage", st.gib_murvask_zwangslage());
        flag(w, "murvask_eintreffen_vor_vu", st.ist_murvask_eintreffen_vor_vu());
        eins_null(w, "murvask_fehlbedienung_leitst", st.gib_murvask_fehlbedienung_leitst());
        eins_null(w, "murvask_fehlbedienung_kunde", st.gib_murvask_fehlbedienung_kunde());
        // The free text belongs to cause number 63 and is left out for other causes, even when the
        // field still holds something.
        if (st.gib_anlass_nr() == 63) text(w, "murvask_fehlbedienung_text", st.gib_murvask_fehlbedienung_text());
        text(w, "km_regzentrum", st.gib_droenmel_betriebsstelle());
        // The control centre text comes from the data interface, not from the fault itself.
        // Without an interface the element is missing.
        if (CDatenInterface* daten = gib_auswertungs_daten_interface())
            text(w, "km_leitstelle", daten->gib_stoerungstext(FELD_LEITSTELLE));
        text(w, "km_uwbemerkung", st.gib_motext());
        text(w, "km_bm", st.gib_vadrofomess());
        text(w, "km_fo", st.gib_vadrouebergriff());
        text(w, "km_gemeinde", st.gib_moart());
        text(w, "km_bemerkung", st.gib_bemerkung3());
        text(w, "km_vugemeinde1", st.gib_morbrinleitung());
        text(w, "km_vugemeinde2", st.gib_morbrinkeyleitung());
        text(w, "km_vugemeinde3", st.gib_suldrakuw());
        text(w, "km_vugemeinde", st.gib_suldrakkeyuw());
        // These five are written as times of day, unlike the murvask times above, which go through
        // the full time element.
        uhrzeit(w, "km_vubeginn", st.gib_km_vubeginn());
        uhrzeit(w, "km_vuende1", st.gib_km_vuende1());
        uhrzeit(w, "km_vuende2", st.gib_km_vuende2());
        uhrzeit(w, "km_vuende3", st.gib_km_vuende3());
        uhrzeit(w, "km_vuende", st.gib_km_vuende());
        flag(w, "km_sp10", st.ist_vadroaus());
        flag(w, "km_sp20", st.ist_vadrot1());
        flag(w, "km_sp30", st.ist_vadrozwang());
        flag(w, "km_sp110", st.ist_vadroueber());
        zahl(w, "km_vudauer", st.gib_km_vudauer());
        // Durations 1 to 3 are held in the vadroid fields, only the total has a field of its own.
        // Customer 24 exports two of the same fields as g3e_fid_uw and g3e_fid_ab.
        zahl(w, "km_vudauer1", st.gib_vadroideinsatz());
        zahl(w, "km_vudauer2", st.gib_vadroidegebiet());
        zahl(w, "km_vudauer3", st.gib_vadroidgservice());
        zahl(w, "km_anzstat", st.gib_anzahl_awe());
        zahl(w, "km_anzkunde", st.gib_anzahl_ausloesungen());
        kommazahl(w, "km_leistung", st.gib_fortimpedanz());
        break;
    }
    case 6:
        text(w, "auftragsnummer", st.gib_kokrs_nr());
        text(w, "keyuw", st.gib_suldrakkeyuw());
        text(w, "uw", st.gib_suldrakuw());
        text(w, "keyleitung", st.gib_morbrinkeyleitung());
        text(w, "leitung", st.gib_morbrinleitung());
        break;
    case 10:
        kommazahl(w, "moausgefmw", st.gib_moausgefmw());
        text(w, "moart", st.gib_moart());
        text(w, "motext", st.gib_motext());
        flag(w, "reduzierte_auswahlliste", st.ist_reduzierte_auswahlliste());
        break;
    case 11:
        text(w, "vadrofomess", st.gib_vadrofomess());
        text(w, "moart", st.gib_moart());
        zeit(w, "murvask_eintreffen", st.gib_murvask_eintreffen());
        zeit(w, "Stoerungsende", st.gib_te());
        zeit(w, "Stoerungsbeginn_TA", st.gib_ta());
        break;
    case 20:
        text(w, "murvask_meldestelle", st.gib_murvask_meldestelle());
        zeit(w, "murvask_eintreffen", st.gib_murvask_eintreffen());
        text(w, "Netzbereich", st.gib_netzbereich());
        break;
    case 36:
        text(w, "betriebsstelle", st.gib_droenmel_betriebsstelle());
        text(w, "murvask_meldestelle", st.gib_murvask_meldestelle());
        text(w, "Netzbereich", st.gib_netzbereich());
        text(w, "murvask_kuppel", st.gib_murvask_kuppel());
        text(w, "murvask_ortung", st.gib_murvask_ortung());
        text(w, "vadromitarbeiter", st.gib_vadromitarbeiter());
        text(w, "verantwortlicher_bez", st.gib_verantwortlicher_bez());
        zeit(w, "murvask_eintreffen", st.gib_murvask_eintreffen());
        zeit(w, "murvask_bekanntgabe", st.gib_murvask_bekanntgabe());
        break;
    case 29:
        text(w, "uw", st.gib_suldrakuw());
        text(w, "leitung", st.gib_morbrinleitung());
        text(w, "murvask_kuppel", st.gib_murvask_kuppel());
        text(w, "murvask_meldestelle", st.gib_murvask_meldestelle());
        text(w, "vadrofomess", st.gib_vadrofomess());
        text(w, "vadrouebergriff", st.gib_vadrouebergriff());
        // Customer 29 is the only one whose additional times follow the millisecond setting; the
        // other customers use the default without milliseconds.
        zeit(w, "murvask_eintreffen", st.gib_murvask_eintreffen(), millisekunden(x));
        zeit(w, "murvask_bekanntgabe", st.gib_murvask_bekanntgabe(), millisekunden(x));
        flag(w, "vadrol1", st.ist_vadrol1());
        flag(w, "vadrol2", st.ist_vadrol2());
        flag(w, "vadrol3", st.ist_vadrol3());
        flag(w, "vadrom", st.ist_vadrom());
        break;
    case 5:
        text(w, "morbrinleitung", st.gib_morbrinleitung());
        text(w, "morbrinkeyleitung", st.gib_morbrinkeyleitung());
        break;
    case 24:
        text(w, "keyuw", st.gib_suldrakkeyuw());
        text(w, "uw", st.gib_suldrakuw());
        text(w, "keyleitung", st.gib_morbrinkeyleitung());
        text(w, "leitung", st.gib_morbrinleitung());
        zahl(w, "g3e_fid_uw", st.gib_vadroideinsatz());
        zahl(w, "g3e_fid_ab", st.gib_vadroidegebiet());
        zeit(w, "Stoerungsende", st.gib_te());
        text(w, "murvask_ortung", st.gib_murvask_ortung());
        text(w, "murvask_kuppel", st.gib_murvask_kuppel());
        text(w, "murvask_meldestelle", st.gib_murvask_meldestelle());
        break;
    default: break;
    }
}

}  // namespace

// Writes the closing elements of the own format; the exchange form gets none of them. It opens no
// element by name itself, so its simple elements land at whatever level the writer has open when
// it is called.
void schreibe_stoerung_abschluss(SStoerungXml& x)
{
    if (!x.eigenformat) return;
    const CStoerung& st = x.stoerung;
    CXmlSchreiber& w = x.schreiber;
    // The end of the fault is given here only for customer 1 in modes 1 and 3, and only when the
    // interruption code is exactly "0". An empty code does not count as "0".
    if (gib_kundenversion() == 1 && ist_schema_b(st) && st.gib_unterbrechung_code() == "0")
        zeit(w, "Stoerungsende", st.gib_te());
    if (!st.gib_bemerkung().isEmpty()) schreibe_xml_mehrzeilig(w, "Bemerkungen", st.gib_bemerkung());
    if (!st.gib_bemerkung2().isEmpty()) schreibe_xml_mehrzeilig(w, "Bemerkungen2", st.gib_bemerkung2());
    if (!st.gib_bemerkung3().isEmpty()) schreibe_xml_mehrzeilig(w, "Bemerkungen3", st.gib_bemerkung3());
    // In the modes excluded here the text has already gone out with the onset element as
    // "Sonstige_ECG_Anmerkung_AN".
    if (!st.gib_leitsystem().isEmpty() && !st.ist_erfassungsmodus_2_oder_3())
        schreibe_xml_mehrzeilig(w, "Meldetext", st.gib_leitsystem());
    text(w, "plausi_zusatz", st.gib_keine_plausi());
    schreibe_kundenelemente(x);
}
