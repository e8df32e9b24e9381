// The element names the fault readers of the exchange XML import compare
// with, as numbers: a reader takes the number of the current name once
// (CElementname::nummer) and compares it with kXml<xn("name")>, which the
// compiler works out; a name missing from the table does not compile.
#pragma once

#include <string_view>

namespace xmlparser_namen {

// In lower case, as the base handler gives the names; each once.
inline constexpr std::string_view NAMEN[] = {
    "abgeschlossen", "aggregateinsatz", "anz_unterbrochene_kunden_berechnet", "anzahl_ausloesungen", "anzahl_awe",
    "anzahl_unterbrochener_stationen", "anzahl_unterbrochner_stationen", "auftragsnummer", "aus_dauer_ed",
    "ausfallart_rab", "ausgef_zevav", "ausgefallene_mvamin_ro2", "bemerkungen", "bemerkungen2", "bemerkungen3",
    "berichtsjahr", "betriebsstelle", "betroffene_netzbetreiber", "brunvek_nr", "c40_dauer_de", "c40_dauer_e",
    "c40_zevav_de", "doc", "documents", "droenmel_stationtext", "einspeisendes_netz", "erfassungsmodus",
    "erlaeuterung_hoehere_gewalt_hge", "es_erfassung_xe", "fe_anz_ausloesungen", "fe_anz_awe", "fe_aus", "fe_awe",
    "fe_betriebsstelle", "fe_buchholz", "fe_diffschutz", "fe_ereignisursache", "fe_erflprobesch", "fe_fehlerorter",
    "fe_feldnamen1", "fe_feldnamen12", "fe_feldnamen2", "fe_feldnamen22", "fe_g3e_fid", "fe_gbetriebsmittel",
    "fe_gemeinde", "fe_gemeindeschluessel", "fe_generalanregung", "fe_impedanz", "fe_kbaujahr", "fe_ltglaenge",
    "fe_ltgtyp", "fe_mast", "fe_mast1", "fe_mast2", "fe_meldnum", "fe_netzgrp", "fe_ort", "fe_phase_l1",
    "fe_phase_l2", "fe_phase_l3", "fe_phase_n", "fe_plz", "fe_spg", "fe_ssschutz", "fe_stkabk", "fe_stknam",
    "fe_strasse", "fe_strategie", "fe_t1", "fe_ueber", "fe_uebergriff", "fe_ueberstr", "fe_undstat", "fe_usausl",
    "fe_uwsw", "fe_zwang", "fe_zwischenstat", "fehlerart_c", "fehlerort", "fehlerort_anzahl_erfasster_schaeden",
    "fehlerort_baujahr_elemente", "fehlerort_e", "fehlerort_e_leitungsinformationen", "fehlerort_edfs",
    "fehlerort_klartext", "fehlerort_schadenerfassung", "fehlerort_schluessel", "fehlerorte_stoerungsverlauf",
    "fehlerursache", "g3e_fid_ab", "g3e_fid_uw", "hg_verwendet", "hoehere_gewalt_hg", "hoehere_gewalt_text",
    "hr_netzbetreiber", "hsl_kategorie", "impedanz_fehlerort", "installierte_sn", "item", "itemp",
    "kennung_sap_trafo", "kennung_stationen", "kennung_trafo", "keyleitung", "keyuw", "km_anzkunde", "km_anzstat",
    "km_bemerkung", "km_bm", "km_fo", "km_gemeinde", "km_leistung", "km_regzentrum", "km_sp10", "km_sp110",
    "km_sp20", "km_sp30", "km_uwbemerkung", "km_vubeginn", "km_vudauer", "km_vudauer1", "km_vudauer2",
    "km_vudauer3", "km_vuende", "km_vuende1", "km_vuende2", "km_vuende3", "km_vugemeinde", "km_vugemeinde1",
    "km_vugemeinde2", "km_vugemeinde3", "kommentar_ko", "komponenten", "kundenname", "leitung", "meldetext",
    "meldung", "moart", "moausgefmw", "morbrinkeyleitung", "morbrinleitung", "motext", "ms_ms_transformator_mst",
    "msms-trafo", "msms_transformator_mst", "murvask_bekanntgabe", "murvask_cbekanntgabe", "murvask_einsatz",
    "murvask_eintreffen", "murvask_eintreffen_vor_vu", "murvask_erddauer", "murvask_ereignisart",
    "murvask_fehlbedienung_kunde", "murvask_fehlbedienung_leitst", "murvask_fehlbedienung_text", "murvask_kuppel",
    "murvask_l1", "murvask_l2", "murvask_l3", "murvask_meldestelle", "murvask_meldung", "murvask_ortung",
    "murvask_schaltversager", "murvask_zwangslage", "name_fehlerort", "name_stationen", "naturkatastrophe_nk",
    "netz", "netzart_xl", "netzbereich", "netzbetreibernummer_xn", "netzgebiet", "netznummer_n", "plausi_zusatz",
    "reduzierte_auswahlliste", "rueckwirkung_hr", "sap_techn_platz", "schadennr", "schaeden_ei", "schutz",
    "schutzdaten", "se_beginn_tea", "se_dauer_teu", "se_kommentar_rek", "se_letztverbraucherabgaenge_netz_rln",
    "se_letztverbraucherabgaenge_rla", "se_restspannung_res", "se_werkslast_rwl", "se_werkslastausfall_rwa",
    "sonstige_ecg_anmerkung_an", "spannungseinbruch", "spannungseinbruch_ue", "spannungsgruppe_xu", "st_delete",
    "sternpunktbehandlung_xs", "stoerung", "stoerungsanlass_a", "stoerungsanlass_details", "stoerungsanlass_edfs",
    "stoerungsauswirkung_b", "stoerungsbeginn_ta", "stoerungseintritt", "stoerungsende", "stoerungsnummer_o",
    "tp_sap_pm", "unterbrochene_bemessungsscheinleistung_erzeugung_rna",
    "unterbrochene_bemessungsscheinleistung_kundentransformatoren_rn4",
    "unterbrochene_bemessungsscheinleistung_letztverbrauchertransformatoren_rn4",
    "unterbrochene_bemessungsscheinleistung_ortsnetztransformatoren_rn2",
    "unterbrochene_bemessungsscheinleistung_rn2", "unterbrochene_bemessungsscheinleistung_sonstige_rnx",
    "unterbrochene_bemessungsscheinleistung_weiterverteiler_rn7", "unterbrochene_energie",
    "unterbrochene_kunden_rt", "unterbrochene_kundenminuten_ro3", "unterbrochene_letztverbraucher_rt",
    "unterbrochene_letztverbraucher_weiterverteiler_rn6", "unterbrochene_letztverbraucherabgaenge_rna",
    "unterbrochene_letztverbraucherabgaengeminuten_roa", "unterbrochene_letztverbraucherminuten_ro3",
    "unterbrochene_letztverbraucherminuten_weiterverteiler_ro6", "unterbrochene_mvamin_erzeugung_roa",
    "unterbrochene_mvamin_kundentransformatoren_ro4", "unterbrochene_mvamin_letztverbrauchertransformatoren_ro4",
    "unterbrochene_mvamin_ortsnetztransformatoren_ro2", "unterbrochene_mvamin_ro2",
    "unterbrochene_mvamin_sonstige_rox", "unterbrochene_mvamin_weiterverteiler_ro7",
    "unterbrochene_mwmin_erzeugung_ro6", "unterbrochene_mwmin_kundentransformatoren_ro5",
    "unterbrochene_mwmin_letztverbrauchertransformatoren_ro5", "unterbrochene_mwmin_netzkuppeltransformatoren_ro1",
    "unterbrochene_mwmin_ro1", "unterbrochene_mwmin_weiterverteiler_ro8",
    "unterbrochene_stationen_kundentransformatoren_rn7", "unterbrochene_stationen_ortsnetztransformatoren_rn6",
    "unterbrochene_stationen_rn4", "unterbrochene_stationenminuten",
    "unterbrochene_stationsminuten_kundentransformatoren_ro7",
    "unterbrochene_stationsminuten_ortsnetztransformatoren_ro6", "unterbrochene_stationsminuten_ro4",
    "unterbrochene_wirkleistung_erzeugung_rn6", "unterbrochene_wirkleistung_kundentransformatoren_rn5",
    "unterbrochene_wirkleistung_letztverbrauchertransformatoren_rn5",
    "unterbrochene_wirkleistung_netzkuppeltransformatoren_rn1", "unterbrochene_wirkleistung_rn1",
    "unterbrochene_wirkleistung_weiterverteiler_rn8", "url", "userersteaenderung", "userletzteaenderung",
    "userpruefung", "uw", "vadroaus", "vadroausfall", "vadrobuchholz", "vadrodiffschutz", "vadroegebiet",
    "vadroeinsatz", "vadroerflprobesch", "vadrofomess", "vadrogservice", "vadrokutastung", "vadrol1", "vadrol2",
    "vadrol3", "vadrom", "vadromitarbeiter", "vadrossschutz", "vadrot1", "vadroueber", "vadrouebergriff",
    "vadroueberstrtrafo", "vadrousausl", "vadrozwang", "vdnrelevant", "verantwortlicher_bez", "version",
    "versorgungsstufe", "versorgungsunterbrechung_re", "versorgungsunterbrechungen", "virtuelles_netz", "vu_abgang",
    "vu_beginn_tva", "vu_dauer_tvu", "vu_ende_tve", "vu_g3e_fid", "vu_gemeinde", "vu_gemeindeschluessel",
    "vu_gruppiert_nach_stationen", "vu_nls_vuid", "vu_schaltnr", "vu_spg", "vu_typ", "vu_tyvok_area", "vu_uw",
    "vu_vdnformat", "vu_vdnrelevant", "werkslast_vor_stoerung_rw0", "zeile", "zeitersteaenderung",
    "zeitletzteaenderung", "zeitpruefung", "zusatzid", "zusatzid2",
};
// Worked out from the array itself, bytes of the whole table divided by bytes of one entry, so
// adding or removing a name needs no second edit. The cast to int matches the signed numbers used
// below, where -1 has to be possible; the valid places run from 0 to ANZAHL - 1.
inline constexpr int ANZAHL = static_cast<int>(sizeof(NAMEN) / sizeof(NAMEN[0]));

// The place of the name in NAMEN, -1 when it is not there.
constexpr int suche(std::string_view name)
{
    // Plain linear search, which costs nothing at run time when the result is a template argument,
    // since the compiler then has to evaluate it. The comparison is exact and case-sensitive:
    // "abgeschlossen" gives 0 and "aggregateinsatz" gives 1, but "Abgeschlossen" finds nothing
    // because the table is in lower case. The first match wins, so a name entered twice would
    // leave its second place unreachable.
    for (int i = 0; i < ANZAHL; ++i)
        if (NAMEN[i] == name) return i;
    // Lies outside the range of real places, so a caller can tell a miss from the first entry,
    // whose number is 0. The search itself accepts a miss; turning it into an error is left to
    // vorhanden().
    return -1;
}

// A place; no constant for a name that is not there.
constexpr int vorhanden(int nummer)
{
    // A throw that is reached while the compiler evaluates a constant makes the expression no
    // constant at all. The initialiser of kXml then fails to compile, and the text of the throw
    // usually shows up near the message. For a number of 0 or more the branch is not reached and
    // the function stays a valid constant expression. Called at run time with -1 it would throw
    // this text as an ordinary exception.
    if (nummer < 0) throw "name not in xmlparser_namen::NAMEN";
    // The number is a position and nothing more: a name inserted in the table shifts all the names
    // after it by one. Comparisons written with kXml follow when they are compiled again, but a
    // number written out by hand or stored outside the program would then mean another name.
    return nummer;
}

}  // namespace xmlparser_namen

// Stands outside the namespace so that the readers can write the short form. It passes a miss on
// as -1 without complaint, so xn() used alone gives no protection against a misspelt name; the
// check comes with kXml around it.
constexpr int xn(std::string_view name) { return xmlparser_namen::suche(name); }
// The parameter is the number and not the name, because a string literal cannot be a template
// argument; xn() does the conversion inside the angle brackets. For example xn("aggregateinsatz")
// is 1, and kXml<1> passes the check and is 1. A misspelt name gives kXml<-1>, whose initialiser
// reaches the throw. The result is a compile-time int, so it can serve as a case label, and as the
// names in the table differ, two different names cannot collide in one switch.
template <int NUMMER>
inline constexpr int kXml = xmlparser_namen::vorhanden(NUMMER);
