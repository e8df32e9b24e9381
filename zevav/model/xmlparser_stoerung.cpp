// The fault reader of the exchange XML import: the head of a fault, its
// texts and documents, message and protection records and voltage dips.
#include "zevav/model/xmlparser.h"
#include "zevav/model/xmlparser_werte.h"

#include "zevav/model/cdateninterface.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/meldungsdaten.h"
#include "zevav/model/schutz.h"
#include "zevav/model/spannungseinbruch.h"
#include "zevav/model/strom_datenstruktur.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <cmath>

// No push and pop surround this switch, so it holds from here to the end of the translation unit.
// It stands after the includes so that it covers the code of this file and leaves the headers
// above to the normal warnings.
QT_WARNING_DISABLE_DEPRECATED

namespace {

constexpr int NICHT_GESETZT = 99999999;
// The method name that goes with the reports of this file. lies_zeit and lese_dokument pass it
// too, so a log entry with this name can stem from one of those helpers rather than from
// lese_stoerungsdaten itself.
const char* const METHODE = "lese_stoerungsdaten";

// Looks the text up in the translation context CXmlParser. The source text is the lookup key, so a
// reworded German literal loses its translation until the catalogue follows; an unknown text comes
// back unchanged.
CQString tr(const char* text) { return CQString(QCoreApplication::translate("CXmlParser", text)); }

// The text as UTF-8; an ASCII text without a detour over a byte array.
std::string s8(const CQString& t)
{
    // Works on the raw UTF-16 units. Below 0x80 one unit is exactly one UTF-8 byte, so a buffer of
    // n bytes is enough for as long as the loop runs through.
    const QChar* z = t.constData();
    const int n = t.size();
    std::string ergebnis(static_cast<std::size_t>(n), '\0');
    for (int i = 0; i < n; ++i) {
        const char16_t c = z[i].unicode();
        // The first unit outside ASCII gives up the half-filled buffer and converts the whole text
        // anew, because such a character needs more than one byte. "Störung" has 7 units; the loop
        // stops at index 2, and the conversion yields 8 bytes, two of them for the ö.
        if (c >= 0x80) return t.toStdString();
        ergebnis[static_cast<std::size_t>(i)] = static_cast<char>(c);
    }
    return ergebnis;
}

// The element names accepted within a fault, whether or not a reader here does anything with them.
// Being listed only means that ist_kein_stoerungstag does not call the element foreign. A new
// element therefore needs an entry here as well as a branch in its reader.
const QSet<QString>& stoerungstags()
{
    // Filled once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. The names are compared as whole strings and with their case.
    static const QSet<QString> namen = [] {
        QSet<QString> n;
        for (const char* name : {
    "version", "berichtsjahr", "netzbetreibernummer_xn", "stoerungsnummer_o", "netznummer_n",
    "netznummer_virtuell", "netzname_virtuell", "spannungsgruppe_xu", "regionkennung", "regionname",
    "standortkennung", "standortname", "netzart_xl", "sternpunktbehandlung_xs", "es_erfassung_xe",
    "erfassungsmodus", "stoerungseintritt", "stoerungsbeginn_ta", "stoerungsende",
    "versorgungsunterbrechung_re", "stoerungsanlass_details", "stoerungsanlass_a", "stoerungsanlass_edfs",
    "hoehere_gewalt_hg", "erlaeuterung_hoehere_gewalt_hge", "hoehere_gewalt_text", "stoerungsauswirkung_b",
    "fehlerart_c", "rueckwirkung_hr", "kommentar_ko", "auswirkung_ha", "bemerkungen", "meldetext",
    "naturkatastrophe", "naturkatastrophe_nk", "sonstige_ecg_anmerkung_an", "fehlerorte_stoerungsverlauf",
    "fehlerort", "fehlerort_e", "fehlerort_e_leitungsinformationen", "fehlerort_edfs", "ausfallart_rab",
    "aus_dauer_ed", "schaeden_ei", "fehlerort_schluessel", "fehlerort_schaden", "fehlerort_klartext",
    "fehlerort_anzahl_erfasster_schaeden", "fehlerort_baujahr_elemente", "fehlerort_schadenerfassung",
    "versorgungsunterbrechungen", "versorgungsstufe", "vu_beginn_tva", "vu_ende_tve", "vu_dauer_tvu",
    "unterbrochene_bemessungsscheinleistung_rn2", "unterbrochene_mvamin_ro2", "unterbrochene_energie",
    "ausgefallene_mvamin_ro2", "anzahl_unterbrochner_stationen", "anzahl_unterbrochener_stationen",
    "unterbrochene_stationen_rn4", "unterbrochene_stationenminuten", "unterbrochene_stationsminuten_ro4",
    "unterbrochene_kunden_rt", "unterbrochene_kundenminuten_ro3", "unterbrochene_wirkleistung_rn1",
    "unterbrochene_mwmin_ro1", "unterbrochene_wirkleistung_netzkuppeltransformatoren_rn1",
    "unterbrochene_mwmin_netzkuppeltransformatoren_ro1",
    "unterbrochene_wirkleistung_kundentransformatoren_rn5",
    "unterbrochene_wirkleistung_letztverbrauchertransformatoren_rn5",
    "unterbrochene_mwmin_kundentransformatoren_ro5", "unterbrochene_mwmin_letztverbrauchertransformatoren_ro5",
    "unterbrochene_bemessungsscheinleistung_ortsnetztransformatoren_rn2",
    "unterbrochene_bemessungsscheinleistung_sonstige_rnx", "unterbrochene_mvamin_ortsnetztransformatoren_ro2",
    "unterbrochene_mvamin_sonstige_rox", "unterbrochene_bemessungsscheinleistung_kundentransformatoren_rn4",
    "unterbrochene_bemessungsscheinleistung_letztverbrauchertransformatoren_rn4",
    "unterbrochene_mvamin_kundentransformatoren_ro4",
    "unterbrochene_mvamin_letztverbrauchertransformatoren_ro4", "unterbrochene_letztverbraucher_rt",
    "unterbrochene_letztverbraucherminuten_ro3", "unterbrochene_stationen_ortsnetztransformatoren_rn6",
    "unterbrochene_stationsminuten_ortsnetztransformatoren_ro6",
    "unterbrochene_stationen_kundentransformatoren_rn7",
    "unterbrochene_stationsminuten_kundentransformatoren_ro7", "vutyp",
    "unterbrochene_wirkleistung_weiterverteiler_rn8", "unterbrochene_mwmin_weiterverteiler_ro8",
    "unterbrochene_bemessungsscheinleistung_weiterverteiler_rn7", "unterbrochene_mvamin_weiterverteiler_ro7",
    "unterbrochene_letztverbraucher_weiterverteiler_rn6",
    "unterbrochene_letztverbraucherminuten_weiterverteiler_ro6", "werkslast_vor_stoerung_rw0",
    "unterbrochene_bemessungsscheinleistung_erzeugung_rna", "unterbrochene_mvamin_erzeugung_roa",
    "unterbrochene_letztverbraucherabgaenge_rna", "unterbrochene_letztverbraucherabgaengeminuten_roa",
    "unterbrochene_wirkleistung_erzeugung_rn6", "unterbrochene_mwmin_erzeugung_ro6", "kennung_stationen",
    "name_stationen", "sap_techn_platz", "vu_gemeinde", "vu_abgang", "vu_uw", "kennung_trafo",
    "kennung_sap_trafo", "name_trafo", "egebiet_name", "kennung_fehlerort", "name_fehlerort", "vu_netztrafo",
    "vu_typ", "zusatzid", "zusatzid2", "installierte_sn", "msms-trafo", "ms_ms_transformator_mst",
    "msms_transformator_mst", "vdn-daten", "fnn-daten", "vdn_daten", "xuev-daten", "stoerungsdaten",
    "stoerung", "organisationsinformationen", "organisationsinformation", "netzbeschreibung",
    "anzahl_ausloesungen", "anzahl_awe", "impedanz_fehlerort", "datum", "uhrzeit", "kundenversion",
    "datenbankid", "userersteaenderung", "zeitersteaenderung", "userletzteaenderung", "zeitletzteaenderung",
    "status", "evu-status", "abgeschlossen", "vdnrelevant", "bnarelevant", "gruppeusererst", "spannungsgruppe",
    "nennspannung", "netzname", "netzbetreibername", "obrekt", "vadroeinsatz", "vadroegebiet", "vadrogservice",
    "vadroorg1", "vadroorg2", "vadroorg3", "vadroorg4", "vadroorg5", "vadroorg6", "vadromitarbeiter",
    "vadrofomess", "vadrouebergriff", "vadroausfall", "vadrol1", "vadrol2", "vadrol3", "vadrom", "vadroaus",
    "vadrot1", "vadrozwang", "vadroueber", "vadrousausl", "vadroerflprobesch", "vadrokutastung",
    "vadrodiffschutz", "vadroueberstrtrafo", "vadrobuchholz", "vadrossschutz", "erdschlusserfassung",
    "aggregateinsatz", "hg_verwendet", "murvask_ortung", "murvask_kuppel", "murvask_erddauer", "murvask_l1",
    "murvask_l2", "murvask_l3", "murvask_meldestelle", "murvask_eintreffen", "murvask_eintreffen_vor_vu",
    "murvask_bekanntgabe", "murvask_cbekanntgabe", "auftragstatus", "murvask_schaltversager",
    "murvask_meldung", "murvask_zwangslage", "murvask_fehlbedienung_leitst", "murvask_fehlbedienung_kunde",
    "murvask_fehlbedienung_text", "g3e_fid_uw", "g3e_fid_ab", "hsl_kategorie", "km_leitstelle",
    "km_regzentrum", "km_uwbemerkung", "km_vubeginn", "km_bm", "km_fo", "km_anzstat", "km_anzkunde",
    "km_leistung", "km_gemeinde", "km_bemerkung", "km_sp10", "km_sp20", "km_sp30", "km_sp110", "km_vuende1",
    "km_vuende2", "km_vuende3", "km_vuende", "km_vudauer1", "km_vudauer2", "km_vudauer3", "km_vudauer",
    "km_vugemeinde1", "km_vugemeinde2", "km_vugemeinde3", "km_vugemeinde", "anz_fe", "nummer", "anz_vu",
    "sdauer", "vu_ausfallzeitbeginn", "vu_ausfallzeitende", "vu_sum_unterb_energie", "vu_sum_unterb_kunden",
    "vu_sum_unterb_kundenmin", "vu_sum_unterb_lvwv", "vu_sum_unterb_lvwvmin", "vu_sum_unterb_lvab",
    "vu_sum_unterb_lvabmin", "vu_sum_unterb_sr", "vu_sum_unterb_mvamin", "vu_sum_unterb_sr_netz",
    "vu_sum_unterb_mvamin_netz", "vu_sum_unterb_sr_kunden", "vu_sum_unterb_mvamin_kunden",
    "vu_sum_unterb_sr_wv", "vu_sum_unterb_mvamin_wv", "vu_sum_unterb_ons_stationen",
    "vu_sum_unterb_lv_stationen", "vu_sum_unterb_mw", "vu_sum_unterb_mwmin", "vu_sum_unterb_mw_netz",
    "vu_sum_unterb_mwmin_netz", "vu_sum_unterb_mw_kunden", "vu_sum_unterb_mwmin_kunden", "vu_sum_unterb_mw_wv",
    "vu_sum_unterb_mwmin_wv", "vu_sum_unterb_stat", "vu_sum_unterb_statmin", "vu_sum_unterb_ms_energie",
    "vu_sum_unterb_ms_kunden", "vu_sum_unterb_ms_kundenmin", "vu_sum_unterb_ms_sr", "vu_sum_unterb_ms_mvamin",
    "vu_sum_unterb_ms_stat", "vu_sum_unterb_ms_statmin", "vu_beginn", "vu_ende", "vu_dauer", "vu_dauer_in_min",
    "vu_vdnrelevant", "vu_g3e_fid", "vu_nls_vuid", "vu_schaltnr", "vu_spg", "vu_gemeindeschluessel",
    "vu_tyvok_area", "kundenname", "item", "aus_dauer_edmin", "fehlerursache", "fe_uwsw", "fe_zwischenstat",
    "fe_undstat", "fe_netzgrp", "fe_stkabk", "fe_meldnum", "fe_stknam", "fe_ort", "fe_strasse", "fe_strategie",
    "fe_gebiet", "fe_mast", "fe_mast1", "fe_mast2", "fe_kbaujahr", "fe_g3e_fid", "fe_phase_l1", "fe_phase_l2",
    "fe_phase_l3", "fe_phase_n", "fe_diffschutz", "fe_ssschutz", "fe_buchholz", "fe_ueberstr", "fe_aus",
    "fe_t1", "fe_zwang", "fe_ueber", "fe_usausl", "fe_erflprobesch", "fe_awe", "fe_fehlerorter",
    "fe_uebergriff", "ext_stationen", "keyuw", "uw", "keyleitung", "leitung", "bemerkungen2", "bemerkungen3",
    "moausgefmw", "moart", "motext", "reduzierte_auswahlliste", "betriebsstelle", "droenmel_stationtext",
    "tp_sap_pm", "morbrinleitung", "morbrinkeyleitung", "anz_unterbrochene_kunden_berechnet",
    "vu_gruppiert_nach_stationen", "vu_vdnformat", "murvask_ereignisart", "murvask_einsatz",
    "fe_gbetriebsmittel", "fe_ereignisursache", "fe_betriebsstelle", "fe_feldnamen1", "fe_feldnamen2",
    "fe_feldnamen12", "fe_feldnamen22", "fe_anz_ausloesungen", "fe_anz_awe", "fe_impedanz",
    "fe_generalanregung", "fe_spg", "fe_ltgtyp", "fe_ltglaenge", "fe_gemeinde", "fe_gemeindeschluessel",
    "fe_plz", "netzbereich", "brunvek_nr", "documents", "doc", "kunden_erfasst", "ausgef_zevav", "meldung",
    "zeitpruefung", "userpruefung", "c40_dauer_e", "c40_dauer_de", "c40_zevav_de", "st_delete", "schadennr",
    "vu_stationserfassung", "vu_statid", "vu_statnam", "zeile", "part", "itemp", "url", "orvestaversion",
    "version1", "version2", "version3", "version4", "fe_droenmel", "statnam1", "statken1", "statnam2",
    "statken2", "vu_droenmel", "station", "von", "bis", "ausdauer", "stueck", "wert", "wertmin", "typ",
    "vuorte_droenmel", "verantwortlicher_bez", "plausi_zusatz", "hr_netzbetreiber", "spannungseinbruch_ue",
    "spannungseinbrueche", "se_beginn_tea", "se_dauer_teu", "se_restspannung_res", "se_werkslast_rwl",
    "se_werkslastausfall_rwa", "se_letztverbraucherabgaenge_rla", "se_letztverbraucherabgaenge_netz_rln",
    "se_kommentar_rek", "betroffene_netzbetreiber", "unterbrochene_kunden_staedtisch",
    "unterbrochene_kunden_intermediaer", "unterbrochene_kunden_laendlich", "unterbrochene_kunden_lastgang",
    "unterbrochene_kunden_haushalt", "unterbrochene_kunden_gewerbe", "unterbrochene_kunden_landwirtschaft",
    "unterbrochene_kunden_sonstige", "unterbrochene_kunden_staedtisch_minuten",
    "unterbrochene_kunden_intermediaer_minuten", "unterbrochene_kunden_laendlich_minuten",
    "unterbrochene_kunden_lastgang_minuten", "unterbrochene_kunden_haushalt_minuten",
    "unterbrochene_kunden_gewerbe_minuten", "unterbrochene_kunden_landwirtschaft_minuten",
    "unterbrochene_kunden_sonstige_minuten", "vu_sum_unterbrochene_kunden_staedtisch",
    "vu_sum_unterbrochene_kunden_intermediaer", "vu_sum_unterbrochene_kunden_laendlich",
    "vu_sum_unterbrochene_kunden_lastgang", "vu_sum_unterbrochene_kunden_haushalt",
    "vu_sum_unterbrochene_kunden_gewerbe", "vu_sum_unterbrochene_kunden_landwirtschaft",
    "vu_sum_unterbrochene_kunden_sonstige", "vu_sum_minunterbrochene_kunden_staedtisch",
    "vu_sum_minunterbrochene_kunden_intermediaer", "vu_sum_minunterbrochene_kunden_laendlich",
    "vu_sum_minunterbrochene_kunden_lastgang", "vu_sum_minunterbrochene_kunden_haushalt",
    "vu_sum_minunterbrochene_kunden_gewerbe", "vu_sum_minunterbrochene_kunden_landwirtschaft",
    "vu_sum_minunterbrochene_kunden_sonstige", "auftragsnummer",
             })
            n.insert(QString::fromLatin1(name));
        return n;
    }();
    return namen;
}

// Every name lese_stoerungskopf and lese_stoerungskopf_kunde compare the
// element name with: any other is none of theirs.
bool ist_kopftag_name(const QString& name)
{
    // This set is the gate in front of both comparison chains: lese_stoerungsdaten does not call
    // lese_stoerungskopf for a name missing here. A new branch in either chain stays dead until
    // its name is added to this list too.
    static const QSet<QString> namen = [] {
        QSet<QString> n;
        for (const char* name : {
        "abgeschlossen", "aggregateinsatz", "anzahl_ausloesungen", "anzahl_awe", "auftragsnummer", "ausgef_zevav",
        "bemerkungen", "bemerkungen2", "bemerkungen3", "betriebsstelle", "brunvek_nr", "c40_dauer_de",
        "c40_dauer_e", "c40_zevav_de", "doc", "documents", "erfassungsmodus", "erlaeuterung_hoehere_gewalt_hge",
        "es_erfassung_xe", "fehlerart_c", "g3e_fid_ab", "g3e_fid_uw", "hg_verwendet", "hoehere_gewalt_hg",
        "hoehere_gewalt_text", "hr_netzbetreiber", "hsl_kategorie", "impedanz_fehlerort", "item", "itemp",
        "keyleitung", "keyuw", "km_anzkunde", "km_anzstat", "km_bemerkung", "km_bm", "km_fo", "km_gemeinde",
        "km_leistung", "km_regzentrum", "km_sp10", "km_sp110", "km_sp20", "km_sp30", "km_uwbemerkung",
        "km_vubeginn", "km_vudauer", "km_vudauer1", "km_vudauer2", "km_vudauer3", "km_vuende", "km_vuende1",
        "km_vuende2", "km_vuende3", "km_vugemeinde", "km_vugemeinde1", "km_vugemeinde2", "km_vugemeinde3",
        "kommentar_ko", "leitung", "meldetext", "moart", "moausgefmw", "morbrinkeyleitung", "morbrinleitung",
        "motext", "murvask_bekanntgabe", "murvask_cbekanntgabe", "murvask_einsatz", "murvask_eintreffen",
        "murvask_eintreffen_vor_vu", "murvask_erddauer", "murvask_ereignisart", "murvask_fehlbedienung_kunde",
        "murvask_fehlbedienung_leitst", "murvask_fehlbedienung_text", "murvask_kuppel", "murvask_l1", "murvask_l2",
        "murvask_l3", "murvask_meldestelle", "murvask_meldung", "murvask_ortung", "murvask_schaltversager",
        "murvask_zwangslage", "naturkatastrophe_nk", "netzart_xl", "netzbereich", "netzbetreibernummer_xn",
        "netznummer_n", "plausi_zusatz", "reduzierte_auswahlliste", "rueckwirkung_hr", "sonstige_ecg_anmerkung_an",
        "spannungseinbruch_ue", "spannungsgruppe_xu", "st_delete", "sternpunktbehandlung_xs", "stoerungsanlass_a",
        "stoerungsanlass_details", "stoerungsanlass_edfs", "stoerungsauswirkung_b", "stoerungsbeginn_ta",
        "stoerungseintritt", "stoerungsende", "stoerungsnummer_o", "url", "userersteaenderung",
        "userletzteaenderung", "userpruefung", "uw", "vadroaus", "vadroausfall", "vadrobuchholz", "vadrodiffschutz",
        "vadroegebiet", "vadroeinsatz", "vadroerflprobesch", "vadrofomess", "vadrogservice", "vadrokutastung",
        "vadrol1", "vadrol2", "vadrol3", "vadrom", "vadromitarbeiter", "vadrossschutz", "vadrot1", "vadroueber",
        "vadrouebergriff", "vadroueberstrtrafo", "vadrousausl", "vadrozwang", "vdnrelevant", "verantwortlicher_bez",
        "versorgungsunterbrechung_re", "vu_gruppiert_nach_stationen", "vu_vdnformat", "zeitersteaenderung",
        "zeitletzteaenderung", "zeitpruefung",
             })
            n.insert(QString::fromLatin1(name));
        return n;
    }();
    return namen.contains(name);
}

// Tells whether the table has a column of this name. A missing database structure or an unknown
// table counts as no, so the caller needs no check of its own.
bool ist_spalte(unsigned tabelle, const CQString& name)
{
    const CDBDatenstruktur* ds = gib_db_datenstruktur();
    if (ds == nullptr || !ds->hat_tabelle(tabelle)) return false;
    const CDBTabelle* t = ds->gib_tabelle(tabelle);
    // suche_spaltenname reports a name it cannot find with 99999999 instead of a negative number;
    // lese_spaltenwert tests for the same value. Column 0 is thus a valid hit and must not be read
    // as a failure.
    return t != nullptr && t->suche_spaltenname(name) != 99999999u;
}

// Cause groups of customer version 33.
std::string anlass_edfs(const CQString& text)
{
    // The lookup takes the text exactly as it stands, without trimming. "11" gives EDFS_A, "24"
    // gives EDFS_C, and whatever is not listed, such as "12" or an empty text, ends in EDFS_G, so
    // the caller always gets a group.
    static const QHash<QString, const char*> gruppen = [] {
        QHash<QString, const char*> g;
        g.insert(QStringLiteral("11"), "EDFS_A");
        for (const char* c : {"13", "14", "15", "16", "17", "18", "19"}) g.insert(QLatin1String(c), "EDFS_B");
        for (const char* c : {"23", "24", "27", "29"}) g.insert(QLatin1String(c), "EDFS_C");
        for (const char* c : {"30", "40", "50"}) g.insert(QLatin1String(c), "EDFS_D");
        for (const char* c : {"60", "70", "72"}) g.insert(QLatin1String(c), "EDFS_E");
        for (const char* c : {"81", "82", "89"}) g.insert(QLatin1String(c), "EDFS_F");
        return g;
    }();
    return gruppen.value(text, "EDFS_G");
}

// The file name of a path written on either platform.
QString dateiname(const QString& pfad)
{
    // lastIndexOf yields -1 for a separator that does not occur, so the larger index is the last
    // separator of either kind. For "C:\docs\a.pdf" the indexes are -1 and 7, and the name starts
    // at 8: "a.pdf". Without any separator the cut starts at 0 and the whole text stays; a path
    // that ends in a separator gives an empty name.
    const int i = std::max(pfad.lastIndexOf(QLatin1Char('/')), pfad.lastIndexOf(QLatin1Char('\\')));
    return pfad.mid(i + 1);
}

}  // namespace

// Answers true for an element that belongs to no fault record. The fixed list is asked first; only
// then do the tables of two customer versions get their say, because their column names count as
// element names as well.
bool CXmlParser::ist_kein_stoerungstag() const
{
    // An empty element name is not reported as foreign, which fits lese_stoerungsdaten, where an
    // empty name is passed over without any reading.
    if (ftag.isEmpty() ||
        ftag.hat(CElementname::STOERUNGSTAG, [](const QString& name) { return stoerungstags().contains(name); }))
        return false;
    // Versions 27 and 33 may name elements after the columns of the message or the protection
    // table. lese_spaltenwert finds its target by the same column search, so a name accepted here
    // is one that it can place.
    const unsigned kv = gib_kundenversion();
    if (kv == 27 && ist_spalte(CMeldung::TABELLE, ftag)) return false;
    if (kv == 33 && ist_spalte(CSchutz::TABELLE, ftag)) return false;
    return true;
}

// Takes the text of the current element to the record it belongs to. The frame elements come
// first, then the head of the open fault, then each sub-record that is open at the moment. Every
// normal way out returns true; a rejected version number leaves by exception instead.
bool CXmlParser::lese_stoerungsdaten(const CQString& text)
{
    // The name is compared through its number. kXml yields the number of a literal name at compile
    // time, so the long chains below compare integers and not strings.
    const int tagnr = ftag.nummer();
    if (ftag.isEmpty()) return true;
    // 1. to 3.: the frame.
    if (tagnr == kXml<xn("version")>) {
        // A rejected version ends the reading with an exception, unlike an unreadable time, which
        // is only logged: the rest of the data cannot be interpreted without a known version.
        if (!pruefe_version(text))
            throw CQFehler(E_EINGABEFEHLER, kurzausgabe_klasse(), METHODE,
                           CQString(tr("Fehler beim Störungsimport ") + QLatin1Char('\n') +
                                    tr("Falsche Versionsnummer %1").arg(text)));
    } else if (tagnr == kXml<xn("berichtsjahr")>) {
        fberichtsjahr = gib_int(text);
    } else if (tagnr == kXml<xn("stoerung")>) {
        // The element that encloses a fault carries no value of its own. Returning here also keeps
        // it away from sub-records that may still be open.
        return true;
    } else if (fstoerung != nullptr) {
        // Asked only while a fault is open, and before anything is read. The early return
        // therefore spares the head and all sub-records, and the log keeps the name of the element
        // that was left out.
        if (ist_nicht_zu_importieren()) {
            protokolliere_meldung(E_WARNUNG, kurzausgabe_klasse(), CQString("startElement"),
                                  CQString(tr("Tag nicht importiert:%1").arg(ftag)));
            return true;
        }
        // The name gate comes first, so an element that is foreign to the head skips both long
        // chains. A true from the head reader ends the work; a false lets the element go on to the
        // sub-records, which is how keyleitung reaches the fault and an open record as well.
        if (ftag.hat(CElementname::KOPFTAG, ist_kopftag_name) && lese_stoerungskopf(text)) return true;
    }
    // 4. to 8.: the sub-records; one element may reach several of them.
    if (ffehlerort != nullptr) lese_fehlerortdaten(text);
    // One reader serves three kinds of supply interruption record, and one open record of any kind
    // is enough to call it. The tests in this block are separate ifs and not an else chain,
    // because several records can be open at once and each gets its chance at the element.
    if (fvu != nullptr || fvu_kundentrafo != nullptr || fvu_weiterverteiler != nullptr) lese_vu_daten(text);
    // Message and protection records have no chain of names. The element name itself selects the
    // column, so a new column in the table structure can be imported without a change here.
    if (fmeldung != nullptr) lese_spaltenwert(fmeldung->gib_daten(), CMeldung::TABELLE, text);
    if (fschutz != nullptr) lese_spaltenwert(fschutz->gib_daten(), CSchutz::TABELLE, text);
    if (fspannungseinbruch != nullptr) lese_spannungseinbruch(text);
    return true;
}

// Reads a time without letting a bad one stop the import. Use it for each time value of a record;
// a direct call of gib_zeit would pass its exception on to the caller.
CZeitVDN CXmlParser::lies_zeit(const CQString& text) const
{
    try {
        return gib_zeit(text);
    } catch (CFehlerBasis&) {
        // The log entry names the element with its line and column in the XML, since the caller
        // learns nothing of the failure and gets only a default time.
        protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString(METHODE),
                              CQString(tr("Datenfeld: %1 (Zeile %2, Spalte %3)")
                                           .arg(ftag)
                                           .arg(gib_zeilennummer())
                                           .arg(gib_spaltennummer())));
    }
    // Reached only after a failed conversion. The callers store this default value like any other,
    // so an unreadable time does not leave the field as it was.
    return CZeitVDN();
}

// Writes the text into the column that bears the name of the current element. The type noted in
// the table structure decides on the conversion, so the table must be the one that daten was built
// for; otherwise the column index points to something else.
void CXmlParser::lese_spaltenwert(CDBDaten& daten, unsigned tabelle, const CQString& text)
{
    const CDBDatenstruktur* ds = gib_db_datenstruktur();
    if (ds == nullptr || !ds->hat_tabelle(tabelle)) return;
    const CDBTabelle* t = ds->gib_tabelle(tabelle);
    if (t == nullptr) return;
    const unsigned spalte = t->suche_spaltenname(ftag);
    // No matching column is an ordinary case and not an error: while a record is open it is
    // offered elements that belong to the fault or to other records too.
    if (spalte == 99999999u) return;
    // The type number of the column chooses conversion and setter together, and the two must fit.
    // A type without a case here is skipped silently, so a column of a further type stays empty
    // until it gets its own case.
    switch (t->gib_datentyp(spalte)) {
    case 1: daten.setze_bool(spalte, ist_ja(text)); break;
    case 4: daten.setze_double(spalte, gib_double(text)); break;
    case 5: daten.setze_enum(spalte, static_cast<unsigned>(gib_int(text))); break;
    case 8: daten.setze_int(spalte, gib_int(text)); break;
    case 18: daten.setze_string(spalte, text); break;
    // Times go through lies_zeit, so one unreadable value costs only this column and a log entry,
    // not the record.
    case 21: daten.setze_zeit(spalte, lies_zeit(text)); break;
    default: break;
    }
}

// Fills the open voltage dip. The pointer is used without a test, so it may be called only while
// fspannungseinbruch is set, as lese_stoerungsdaten ensures. Elements with other names run through
// the chain without effect.
void CXmlParser::lese_spannungseinbruch(const CQString& text)
{
    const int tagnr = ftag.nummer();
    CSpannungseinbruch& e = *fspannungseinbruch;
    if (tagnr == kXml<xn("se_beginn_tea")>)
        e.setze_zeit(CSpannungseinbruch::SPALTE_BEGINN, lies_zeit(text));
    else if (tagnr == kXml<xn("se_dauer_teu")>)
        e.setze_uint(CSpannungseinbruch::SPALTE_DAUER, gib_int(text));
    else if (tagnr == kXml<xn("se_restspannung_res")>)
        e.setze_double(CSpannungseinbruch::SPALTE_RESTSPANNUNG, gib_double(text));
    else if (tagnr == kXml<xn("se_werkslast_rwl")>)
        e.setze_double(CSpannungseinbruch::SPALTE_WERKSLAST, gib_double(text));
    else if (tagnr == kXml<xn("se_werkslastausfall_rwa")>)
        e.setze_double(CSpannungseinbruch::SPALTE_WERKSLASTAUSFALL, gib_double(text));
    else if (tagnr == kXml<xn("se_letztverbraucherabgaenge_rla")>)
        e.setze_uint(CSpannungseinbruch::SPALTE_LV_ABGAENGE, gib_int(text));
    else if (tagnr == kXml<xn("se_letztverbraucherabgaenge_netz_rln")>)
        e.setze_uint(CSpannungseinbruch::SPALTE_LV_ABGAENGE_NETZ, gib_int(text));
    else if (tagnr == kXml<xn("se_kommentar_rek")>)
        e.setze_string(CSpannungseinbruch::SPALTE_KOMMENTAR, text);
}

// A long text can arrive in two ways: as the value of its own element, or in pieces inside it. A
// value that starts with real text is stored at once. An empty value, or one that starts with a
// line break, is taken as mere layout, and only the kind of text is noted in ftextart.
void CXmlParser::lese_langtext(int art, const CQString& text)
{
    // at(0) must not be called on an empty text, hence the null character as a substitute. It
    // never decides anything, since the next test asks for emptiness first.
    const QChar erstes = text.isEmpty() ? QChar() : text.at(0);
    if (!text.isEmpty() && erstes != QLatin1Char('\r') && erstes != QLatin1Char('\n')) {
        // A text beyond the limit is cut and its beginning kept, whereas a single piece that no
        // longer fits into fitem_text is dropped whole.
        setze_text(art, text.size() > MAX_TEXTLAENGE ? CQString(text.left(MAX_TEXTLAENGE)) : text);
        return;
    }
    // Kinds 1 to 5 stand for bemerkungen, meldetext, sonstige_ecg_anmerkung_an, bemerkungen2 and
    // bemerkungen3; 6 is set by documents. Each number must stay unique, because ftextart is the
    // only note here of which text is open.
    ftextart = art;
}

// Adds one document to the fault. It counts only inside a documents element, which sets ftextart
// to 6, and only when a description is already at hand; otherwise the element is dropped without a
// message.
void CXmlParser::lese_dokument(const CQString& text)
{
    if (ftextart != 6) return;
    if (!fhat_beschreibung) return;
    const QString beschreibung = fbeschreibung;
    // Both values go into one arg call, which replaces the two markers in a single pass. With
    // chained calls a "%2" inside a file name would be taken for the marker of the description.
    CQCat::gib_instanz()->debug(CQString(tr("doc=%1 desc=%2").arg(text, beschreibung)));
    auto dokumente = fstoerung->gib_dokumente();
    // The limit is tested before anything is appended, so the list never grows past MAX_DOKUMENTE
    // here. Each further document raises its own message and the import goes on.
    if (dokumente.first.size() >= MAX_DOKUMENTE) {
        melde(E_EINGABEFEHLER, METHODE,
              CQString(tr("Störung %1: mehr als %2 Dokumente, weitere werden überlesen")
                           .arg(gib_bezeichnung())
                           .arg(MAX_DOKUMENTE)));
        return;
    }
    // The name is expected to begin with the key of the fault and an underscore. That part is cut
    // off by its length alone, without a comparison. With the key text "K7" the prefix has 3
    // characters, and "docs/K7_plan.pdf" first becomes "K7_plan.pdf" and then "plan.pdf".
    const QString praefix = fstoerung->gib_schluessel_kennung() + QLatin1Char('_');
    // Only the file name counts: no folder of the file reaches the list.
    const QString name = dateiname(text).mid(praefix.size());
    // Names and descriptions are two parallel lists joined by position. Both must grow in the same
    // step, or later descriptions would belong to the wrong files. The lists are worked on as a
    // local copy, so nothing counts until setze_dokumente writes the pair back.
    dokumente.first.append(name);
    dokumente.second.append(beschreibung);
    fstoerung->setze_dokumente(dokumente);
}

// Reads an element of the fault head. True means that the element is dealt with, even where it
// changes nothing; false can only come from the customer chain at the end. The caller must have an
// open fault, since fstoerung is used without a test.
bool CXmlParser::lese_stoerungskopf(const CQString& text)
{
    const int tagnr = ftag.nummer();
    CStoerung& s = *fstoerung;
    // A reference into the fault, not a copy: assignments to k change the key of the fault
    // directly, without a setter in between.
    CSchluessel& k = s.schluessel();

    if (tagnr == kXml<xn("netzbetreibernummer_xn")>) {
        QString nr = text;
        bool ok = false;
        const int wert = text.trimmed().toInt(&ok);
        // Outside Austria a positive number is brought to four digits: " 12" becomes "012" and
        // then "0012". A longer number is not shortened. A text that is no number, zero or a
        // negative value keeps its spelling, as does every Austrian number.
        if (!ist_oesterreich() && ok && wert > 0) {
            nr.replace(QLatin1Char(' '), QLatin1Char('0'));
            nr = nr.rightJustified(4, QLatin1Char('0'));
        }
        k.evunummer = CQString(nr);
    } else if (tagnr == kXml<xn("netznummer_n")>) {
        k.netz_nr = text;
    } else if (tagnr == kXml<xn("stoerungsnummer_o")>) {
        s.setze_o(CQString(text.trimmed()));
    } else if (tagnr == kXml<xn("userersteaenderung")>) {
        // Users and times of the file are kept for the record's completion
        // only: the importing user and the clock stamp the fault.
        fuserersteaenderung = text;
    } else if (tagnr == kXml<xn("userletzteaenderung")>) {
        // Only remembered in the parser. Nothing is written to the fault here, so the stamps from
        // the file cannot replace those of the import.
        fuserletzteaenderung = text;
    } else if (tagnr == kXml<xn("zeitersteaenderung")>) {
        fzeitersteaenderung = text;
    } else if (tagnr == kXml<xn("zeitletzteaenderung")>) {
        fzeitletzteaenderung = text;
    } else if (tagnr == kXml<xn("userpruefung")> || tagnr == kXml<xn("zeitpruefung")>) {
        // The check stamps come from the check after the import.
    } else if (tagnr == kXml<xn("spannungsgruppe_xu")>) {
        // The lookup functions of the codes take UTF-8, hence s8. The group stored here is used
        // again by rueckwirkung_hr, which may derive its value from it, so this element has to
        // come first in the file.
        k.spgruppe = gib_vdn_spannungsgruppe(s8(text));
    } else if (tagnr == kXml<xn("netzart_xl")>) {
        // The text is kept in the parser beside the converted key value, because the conversion
        // alone would not show what the file said. The same goes for the two elements that follow.
        fnetzart_xl = text;
        k.netzart = gib_vdn_netzart(s8(text));
    } else if (tagnr == kXml<xn("sternpunktbehandlung_xs")>) {
        fsternpunktbehandlung_xs = text;
        k.sternpunkt = gib_vdn_sternpunkt(s8(text));
    } else if (tagnr == kXml<xn("es_erfassung_xe")>) {
        fes_erfassung_xe = text;
        k.erdschluss = gib_vdn_erdschluss(s8(text));
        // The earth fault value lives in the key and in a field of the fault. Both are set from
        // the same conversion so that they cannot drift apart.
        s.setze_eserfassung(static_cast<int>(k.erdschluss));
    } else if (tagnr == kXml<xn("erfassungsmodus")>) {
        s.setze_erfassungsmodus_nr(CStoerung::gib_erfassungsmodus(text));
    } else if (tagnr == kXml<xn("stoerungseintritt")>) {
    } else if (tagnr == kXml<xn("stoerungsbeginn_ta")>) {
        // The begin also supplies the date for the km_ times, which carry none of their own. It
        // must therefore be read before them.
        s.setze_ta(lies_zeit(text));
    } else if (tagnr == kXml<xn("stoerungsende")>) {
        s.setze_te(lies_zeit(text));
    } else if (tagnr == kXml<xn("stoerungsanlass_details")> || tagnr == kXml<xn("stoerungsanlass_a")>) {
        // Both elements fill the same cause, so if a file has both, they are applied in file
        // order.
        s.setze_anlass(s8(text), true);
        // Only version 33 derives the cause group, and only from stoerungsanlass_a: "24" gives
        // EDFS_C. The details element leaves the group alone. A file can also state the group
        // itself through stoerungsanlass_edfs, which is taken over as it is.
        if (tagnr == kXml<xn("stoerungsanlass_a")> && gib_kundenversion() == 33) s.setze_anlass_edfs(anlass_edfs(text));
    } else if (tagnr == kXml<xn("stoerungsanlass_edfs")>) {
        s.setze_anlass_edfs(s8(text));
    } else if (tagnr == kXml<xn("hoehere_gewalt_hg")>) {
        // The mode rule decides how the same element is read: as a code where the rule applies,
        // and as a plain yes or no where it does not. Whatever the rule depends on has to be set
        // in the fault before this element arrives.
        if (s.gilt_modusregel(true)) {
            s.setze_hg_code(s8(text), true);
        } else {
            s.setze_hoehere_gewalt(ist_ja(text));
            s.setze_texthg_mod(true);
        }
    } else if (tagnr == kXml<xn("erlaeuterung_hoehere_gewalt_hge")> || tagnr == kXml<xn("hoehere_gewalt_text")> ||
               tagnr == kXml<xn("naturkatastrophe_nk")>) {
        // Three element names lead to one field. Line breaks are removed without a blank in their
        // place, so a text wrapped between two words comes out joined: "Sturm", a break and
        // "Hagel" give "SturmHagel".
        QString t = text;
        t.remove(QLatin1Char('\n'));
        t.remove(QLatin1Char('\r'));
        s.setze_naturkatastrophe(CQString(t));
    } else if (tagnr == kXml<xn("stoerungsauswirkung_b")>) {
        s.setze_auswirkung_code(s8(text), true);
    } else if (tagnr == kXml<xn("fehlerart_c")>) {
        s.setze_fehlerart_code(s8(text), true);
    } else if (tagnr == kXml<xn("versorgungsunterbrechung_re")>) {
        s.setze_unterbrechung_code(s8(text), true);
    } else if (tagnr == kXml<xn("spannungseinbruch_ue")>) {
        s.setze_spannungseinbruch_code(s8(text), true);
    } else if (tagnr == kXml<xn("rueckwirkung_hr")>) {
        // The reaction uses the same code table as the voltage group, so the result is first a
        // group number. Apart from 22 it is stored as it is.
        int hr = static_cast<int>(gib_vdn_spannungsgruppe(s8(text)));
        if (hr == 22) {
            // For 22 the value follows from the voltage group of the fault itself: group 0 gives
            // 1, groups 1 to 4 give 5, and groups 5 to 7 give 7. A fault of group 3 is thus stored
            // with 5. For any other group the field stays untouched, yet the element counts as
            // read.
            const int g = static_cast<int>(k.spgruppe);
            if (g == 0)
                hr = 1;
            else if (g >= 1 && g <= 4)
                hr = 5;
            else if (g >= 5 && g <= 7)
                hr = 7;
            else
                return true;
        }
        s.setze_hr(hr);
    } else if (tagnr == kXml<xn("kommentar_ko")>) {
        s.setze_kommentar_ko(text);
    } else if (tagnr == kXml<xn("vu_gruppiert_nach_stationen")>) {
        // Stored as a number and not as a bool: 2 for yes, 1 for every other text.
        s.setze_vu_gruppiert_nach_stationen(ist_ja(text) ? 2u : 1u);
    } else if (tagnr == kXml<xn("vu_vdnformat")>) {
        // The text of the element is not looked at: its mere presence switches the flag on, except
        // in customer version 1. Nothing in this reader switches it off again.
        if (gib_kundenversion() != 1) fvu_fnn_werte = true;
    } else if (tagnr == kXml<xn("vdnrelevant")>) {
        // The flag belongs to the fault only while no fvu is open. Without this test an element of
        // the same name inside that record would overwrite the value of the whole fault.
        if (fvu == nullptr) {
            fvdnrelevant = text;
            s.setze_vdnrelevant(ist_ja(text));
        }
    } else if (tagnr == kXml<xn("abgeschlossen")>) {
        fabgeschlossen = text;
        s.setze_closed(ist_ja(text));
    } else if (tagnr == kXml<xn("st_delete")>) {
        s.setze_b_delete(ist_ja(text));
    } else if (tagnr == kXml<xn("documents")>) {
        // Opens the document list: lese_dokument ignores each doc element that arrives while
        // ftextart holds another kind.
        ftextart = 6;
    } else if (tagnr == kXml<xn("doc")>) {
        lese_dokument(text);
    } else if (tagnr == kXml<xn("bemerkungen")>) {
        lese_langtext(1, text);
    } else if (tagnr == kXml<xn("bemerkungen2")>) {
        lese_langtext(4, text);
    } else if (tagnr == kXml<xn("bemerkungen3")>) {
        lese_langtext(5, text);
    } else if (tagnr == kXml<xn("meldetext")>) {
        lese_langtext(2, text);
    } else if (tagnr == kXml<xn("sonstige_ecg_anmerkung_an")>) {
        lese_langtext(3, text);
    } else if (tagnr == kXml<xn("hr_netzbetreiber")>) {
        s.setze_hr_nb(text, false);
    } else if (tagnr == kXml<xn("item")> || tagnr == kXml<xn("itemp")> || tagnr == kXml<xn("url")>) {
        // Pieces are joined without a separator. One that would pass the limit is dropped whole,
        // not cut: with 10 characters left, a piece of 12 is lost while a later one of 8 is still
        // added.
        if (fitem_text.size() + text.size() <= MAX_TEXTLAENGE) fitem_text += text;
    } else {
        // The common names are tested first, and only the rest goes to the customer chain, whose
        // answer is passed on unchanged. A name handled above never gets there, so a customer
        // meaning for it has to be built into its branch here.
        return lese_stoerungskopf_kunde(text);
    }
    return true;
}

// Second half of the head: fields that belong to single customers. True means dealt with. False
// sends the element on to the open sub-records, either because its name is unknown here or because
// they need it as well.
bool CXmlParser::lese_stoerungskopf_kunde(const CQString& text)
{
    const int tagnr = ftag.nummer();
    CStoerung& s = *fstoerung;
    // The three helpers convert only when they are called. Each branch thus reads the text in the
    // one way that suits its field, and a text such as "Ja" is never put through a number
    // conversion on the way down the chain.
    const auto zahl = [&] { return gib_double(text); };
    const auto ganz = [&] { return gib_int(text); };
    const auto ja = [&] { return ist_ja(text); };

    // Several element names share one setter, because customers use the same field of the fault
    // for different things. km_anzkunde, for example, lands in the number of trips. Before
    // changing a field or its setter, look for every name that leads to it.
    if (tagnr == kXml<xn("anzahl_ausloesungen")> || tagnr == kXml<xn("km_anzkunde")>)
        s.setze_anzahl_ausloesungen(static_cast<unsigned>(ganz()));
    else if (tagnr == kXml<xn("anzahl_awe")> || tagnr == kXml<xn("km_anzstat")>)
        s.setze_anzahl_awe(static_cast<unsigned>(ganz()));
    else if (tagnr == kXml<xn("impedanz_fehlerort")> || tagnr == kXml<xn("km_leistung")>)
        s.setze_fortimpedanz(zahl());
    else if (tagnr == kXml<xn("ausgef_zevav")>)
        s.setze_ausgef_zevav(zahl());
    else if (tagnr == kXml<xn("c40_dauer_e")>)
        s.setze_c40_dauer_e(zahl());
    else if (tagnr == kXml<xn("c40_dauer_de")>)
        s.setze_c40_dauer_de(zahl());
    else if (tagnr == kXml<xn("c40_zevav_de")>)
        s.setze_c40_zevav_de(zahl());
    else if (tagnr == kXml<xn("g3e_fid_uw")> || tagnr == kXml<xn("km_vudauer1")>)
        s.setze_vadroideinsatz(ganz());
    else if (tagnr == kXml<xn("g3e_fid_ab")> || tagnr == kXml<xn("km_vudauer2")>)
        s.setze_vadroidegebiet(ganz());
    else if (tagnr == kXml<xn("km_vudauer3")>)
        s.setze_vadroidgservice(ganz());
    else if (tagnr == kXml<xn("km_vudauer")>)
        s.setze_km_vudauer(ganz());
    else if (tagnr == kXml<xn("keyuw")> || tagnr == kXml<xn("km_vugemeinde")>)
        s.setze_suldrakkeyuw(text);
    else if (tagnr == kXml<xn("uw")> || tagnr == kXml<xn("km_vugemeinde3")>)
        s.setze_suldrakuw(text);
    else if (tagnr == kXml<xn("keyleitung")>) {
        // Also read by the records below.
        s.setze_morbrinkeyleitung(text);
        // Here false does not mean unknown: the fault already has its value. With true,
        // lese_stoerungsdaten would stop after the head, and an open record with a column of this
        // name would miss it.
        return false;
    } else if (tagnr == kXml<xn("leitung")> || tagnr == kXml<xn("morbrinleitung")> ||
               tagnr == kXml<xn("km_vugemeinde1")>)
        s.setze_morbrinleitung(text);
    else if (tagnr == kXml<xn("morbrinkeyleitung")> || tagnr == kXml<xn("km_vugemeinde2")>)
        s.setze_morbrinkeyleitung(text);
    else if (tagnr == kXml<xn("auftragsnummer")> || tagnr == kXml<xn("hsl_kategorie")>)
        s.setze_kokrs_nr(text);
    else if (tagnr == kXml<xn("moausgefmw")>)
        s.setze_moausgefmw(zahl());
    else if (tagnr == kXml<xn("moart")> || tagnr == kXml<xn("km_gemeinde")>)
        s.setze_moart(text);
    else if (tagnr == kXml<xn("motext")> || tagnr == kXml<xn("km_uwbemerkung")>)
        s.setze_motext(text);
    else if (tagnr == kXml<xn("reduzierte_auswahlliste")>)
        s.setze_reduzierte_auswahlliste(ja());
    else if (tagnr == kXml<xn("betriebsstelle")> || tagnr == kXml<xn("vadroegebiet")> ||
             tagnr == kXml<xn("km_regzentrum")>)
        s.setze_droenmel_betriebsstelle(text);
    else if (tagnr == kXml<xn("vadroeinsatz")> || tagnr == kXml<xn("vadrogservice")>)
        lese_datenfeld(tagnr == kXml<xn("vadroeinsatz")> ? 127 : 129, text);
    else if (tagnr == kXml<xn("vadromitarbeiter")>)
        s.setze_vadromitarbeiter(text);
    else if (tagnr == kXml<xn("vadrofomess")> || tagnr == kXml<xn("km_bm")>)
        s.setze_vadrofomess(text);
    else if (tagnr == kXml<xn("vadrouebergriff")> || tagnr == kXml<xn("km_fo")>)
        s.setze_vadrouebergriff(text);
    else if (tagnr == kXml<xn("vadroausfall")>)
        s.setze_vadroausfall(zahl());
    else if (tagnr == kXml<xn("vadrol1")> || tagnr == kXml<xn("murvask_l1")>)
        s.setze_vadrol1(ja());
    else if (tagnr == kXml<xn("vadrol2")> || tagnr == kXml<xn("murvask_l2")>)
        s.setze_vadrol2(ja());
    else if (tagnr == kXml<xn("vadrol3")> || tagnr == kXml<xn("murvask_l3")>)
        s.setze_vadrol3(ja());
    else if (tagnr == kXml<xn("vadrom")>)
        s.setze_vadrom(ja());
    else if (tagnr == kXml<xn("vadroaus")> || tagnr == kXml<xn("km_sp10")>)
        s.setze_vadroaus(ja());
    else if (tagnr == kXml<xn("vadrot1")> || tagnr == kXml<xn("km_sp20")>)
        s.setze_vadrot1(ja());
    else if (tagnr == kXml<xn("vadrozwang")> || tagnr == kXml<xn("km_sp30")>)
        s.setze_vadrozwang(ja());
    else if (tagnr == kXml<xn("vadroueber")> || tagnr == kXml<xn("km_sp110")>)
        s.setze_vadroueber(ja());
    else if (tagnr == kXml<xn("vadrousausl")>)
        s.setze_vadrousausl(ja());
    else if (tagnr == kXml<xn("vadroerflprobesch")>)
        s.setze_vadroerflprobesch(ja());
    else if (tagnr == kXml<xn("vadrokutastung")>)
        s.setze_vadrokutastung(ja());
    else if (tagnr == kXml<xn("vadrodiffschutz")>)
        s.setze_vadrodiffschutz(ja());
    else if (tagnr == kXml<xn("vadroueberstrtrafo")>)
        s.setze_vadroueberstrtrafo(ja());
    else if (tagnr == kXml<xn("vadrobuchholz")>)
        s.setze_vadrobuchholz(ja());
    else if (tagnr == kXml<xn("vadrossschutz")>)
        s.setze_vadrossschutz(ja());
    else if (tagnr == kXml<xn("brunvek_nr")>)
        s.setze_mostatus(text);
    else if (tagnr == kXml<xn("aggregateinsatz")>)
        s.setze_aggregateinsatz(ja());
    else if (tagnr == kXml<xn("hg_verwendet")>)
        s.setze_hg_verwendet(ja());
    else if (tagnr == kXml<xn("murvask_ortung")>)
        s.setze_murvask_ortung(text);
    else if (tagnr == kXml<xn("murvask_kuppel")>)
        s.setze_murvask_kuppel(text);
    else if (tagnr == kXml<xn("murvask_erddauer")>)
        s.setze_murvask_erddauer(text);
    else if (tagnr == kXml<xn("murvask_meldestelle")>)
        s.setze_murvask_meldestelle(text);
    else if (tagnr == kXml<xn("netzbereich")>)
        s.setze_netzbereich(text);
    else if (tagnr == kXml<xn("murvask_eintreffen")>) {
        const CZeitVDN z = lies_zeit(text);
        // The setter runs only for a time that differs from the stored one, so reading the same
        // value again leaves the field untouched. murvask_bekanntgabe follows the same rule.
        if (!(z == s.gib_murvask_eintreffen())) s.setze_murvask_eintreffen(z, true);
    } else if (tagnr == kXml<xn("murvask_bekanntgabe")>) {
        const CZeitVDN z = lies_zeit(text);
        if (!(z == s.gib_murvask_bekanntgabe())) s.setze_murvask_bekanntgabe(z, true);
    } else if (tagnr == kXml<xn("murvask_cbekanntgabe")>)
        s.setze_murvask_cbekanntgabe_text(text);
    else if (tagnr == kXml<xn("murvask_schaltversager")>)
        s.setze_schaltversager(ja());
    else if (tagnr == kXml<xn("murvask_meldung")> || tagnr == kXml<xn("murvask_zwangslage")> ||
             tagnr == kXml<xn("murvask_fehlbedienung_leitst")> || tagnr == kXml<xn("murvask_fehlbedienung_kunde")>) {
        // Three outcomes instead of two: yes gives 1, the exact word "Nein" gives 0, and a text
        // that is neither gives -1.
        const int wert = ja() ? 1 : text == "Nein" ? 0 : -1;
        // An undecided text must not be stored as a no. The field keeps its value, and the element
        // still counts as dealt with.
        if (wert < 0) return true;
        if (tagnr == kXml<xn("murvask_meldung")>)
            s.setze_murvask_meldung(wert);
        else if (tagnr == kXml<xn("murvask_zwangslage")>)
            s.setze_murvask_zwangslage(wert);
        else if (tagnr == kXml<xn("murvask_fehlbedienung_leitst")>)
            s.setze_murvask_fehlbedienung_leitst(wert);
        else
            s.setze_murvask_fehlbedienung_kunde(wert);
    } else if (tagnr == kXml<xn("murvask_eintreffen_vor_vu")>)
        s.setze_murvask_eintreffen_vor_vu(ja());
    else if (tagnr == kXml<xn("murvask_fehlbedienung_text")>)
        s.setze_murvask_fehlbedienung_text(text);
    else if (tagnr == kXml<xn("murvask_ereignisart")>)
        s.setze_ereignisart(s8(text));
    else if (tagnr == kXml<xn("murvask_einsatz")>)
        s.setze_einsatz(s8(text));
    else if (tagnr == kXml<xn("km_bemerkung")>)
        s.setze_bemerkung3(text);
    else if (tagnr == kXml<xn("km_vubeginn")> || tagnr == kXml<xn("km_vuende1")> || tagnr == kXml<xn("km_vuende2")> ||
             tagnr == kXml<xn("km_vuende3")> || tagnr == kXml<xn("km_vuende")>) {
        // These elements hold only the time of day, so the date of the fault begin is put in
        // front. With a begin on 5 March, "14:30" becomes 14:30 on 5 March. stoerungsbeginn_ta
        // must have been read by then; the joined text goes through lies_zeit, so a bad one is
        // logged and does not stop the import.
        const CZeitVDN z = lies_zeit(CQString(s.gib_ta().gib_datum_text(false, true) + QLatin1Char(' ') + text));
        if (tagnr == kXml<xn("km_vubeginn")>)
            s.setze_km_vubeginn(z);
        else if (tagnr == kXml<xn("km_vuende1")>)
            s.setze_km_vuende1(z);
        else if (tagnr == kXml<xn("km_vuende2")>)
            s.setze_km_vuende2(z);
        else if (tagnr == kXml<xn("km_vuende3")>)
            s.setze_km_vuende3(z);
        else
            s.setze_km_vuende(z);
    } else if (tagnr == kXml<xn("verantwortlicher_bez")>)
        s.setze_verantwortlicher_bez(text);
    else if (tagnr == kXml<xn("plausi_zusatz")>)
        s.setze_keine_plausi(text);
    else
        return false;
    // Reached from every branch that took the element, except those that return on their own. A
    // new branch therefore needs no return unless the sub-records are to see the element too.
    return true;
}

// Sets a field that is addressed by number: 127 for vadroeinsatz and 129 for vadrogservice. Only
// these two may be passed, because the special case below treats every number other than 127 as
// the second field.
void CXmlParser::lese_datenfeld(int feld, const CQString& text)
{
    // Three question marks are a value of their own. They are stored directly as the id -2 and
    // never reach the data interface, which would otherwise be handed them as an ordinary text.
    if (text == "???") {
        if (feld == 127)
            fstoerung->setze_vadroideinsatz(-2);
        else
            fstoerung->setze_vadroidgservice(-2);
        return;
    }
    CDatenInterface* di = gib_auswertungs_daten_interface();
    // Without a data interface the value is dropped silently; the element still counts as read for
    // the caller.
    if (di == nullptr) return;
    // The interface works on one current fault at a time and may already be in use for another.
    // That one is remembered, the imported fault takes its place for a single assignment, and the
    // former one is put back. Without the last step, later users of the interface would work on
    // the imported fault.
    CSt_base* vorher = di->gib_stoerung();
    di->setze_stoerung(fstoerung);
    di->setze_stoerungswert(feld, QVariant(QString(text)));
    di->setze_stoerung(vorher);
}
