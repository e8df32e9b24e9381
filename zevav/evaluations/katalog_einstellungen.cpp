/*
 * Translates setting numbers into their stored keys and their display texts, and keys back into
 * numbers. The number links the two switches: a setting has the same number in
 * gib_einstellungs_schluessel and in gib_einstellungs_text. Most texts are translated literals,
 * while months, damage locations and order states are worked out from the number and fetched from
 * other catalogues. Some texts also depend on the Austrian variant, which is asked at each call.
 * Unknown numbers give marker texts instead of an error, and ist_einstellung_ohne_text recognises
 * the marker for a missing display text.
 */
#include "zevav/evaluations/katalog_einstellungen.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/zeittexte.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/schadensorte.h"

#include <QObject>

namespace {

// Asked at every lookup: the customer version may change at run time.
bool oesterreich() {
    return ist_oesterreich_variante();
}

// "FNN" or "nicht FNN", "/OE" in the Austrian variant, a blank and the
// translated "relevant"; only the last word is translated.
CQString relevanz_text(const QString& anfang) {
    // The suffix is added before the blank, so "nicht FNN" becomes "nicht FNN/OE relevant" in the
    // Austrian variant and "nicht FNN relevant" otherwise, unless a translation replaces the last
    // word.
    QString text = anfang;
    if (oesterreich())
        text += QStringLiteral("/OE");
    // These are free functions without a class of their own, so their translations are looked up
    // under the context QObject.
    return text + QLatin1Char(' ') + QObject::tr("relevant");
}

// First damage location of each group (substation, network station,
// cable, overhead line).
constexpr unsigned int SCHADENSORT_GRUPPEN[] = {1, 6, 10, 13};

// Text of the order-state key in the catalogue "Auftragsstatus"; empty when
// the catalogue or the key is missing.
CQString auftragsstatus_text(unsigned int status) {
    // Looked up again at each call, so no pointer to the catalogue is kept between calls. The
    // result may be null and is tested before use.
    const CInfoBasis* katalog = finde_infobasis(CQString("Auftragsstatus"));
    // The catalogue is keyed by text, so the number is written in decimal first: status 3 is
    // looked up as "3".
    return katalog ? katalog->gib_kurztext(CQString(QString::number(status))) : CQString();
}

}  // namespace

// The keys are fixed identifiers and are not translated. gib_einstellung_zum_schluessel searches
// through this same function, so a key changed here changes in both directions, and text stored
// under the old key is no longer found.
CQString gib_einstellungs_schluessel(unsigned int einstellung) {
    switch (einstellung) {
    case 0: return QStringLiteral("esetn_seq");
    case 1: return QStringLiteral("esetn_methodea");
    case 2: return QStringLiteral("esetn_methodeb");
    case 3: return QStringLiteral("esetn_stp");
    case 4: return QStringLiteral("esetn_stp_ka");
    case 5: return QStringLiteral("esetn_stp_iso");
    case 6: return QStringLiteral("esetn_stp_kom");
    case 7: return QStringLiteral("esetn_stp_erd");
    case 8: return QStringLiteral("esetn_stp_komerd");
    case 9: return QStringLiteral("esetn_stp_komiso");
    case 10: return QStringLiteral("esetn_erd");
    case 11: return QStringLiteral("esetn_erd_keine");
    // Number 12 has no case and so ends in the default branch; the same holds for 22 further down.
    // The later numbers do not close up, because each number also selects the text.
    case 13: return QStringLiteral("esetn_erd_teil");
    case 14: return QStringLiteral("esetn_erd_voll");
    // The digit in the key does not follow the setting number: 15 is vudauer4 and 16 is vudauer0,
    // while the rest of this family stands at 64 to 68. These keys cannot be computed from the
    // number.
    case 15: return QStringLiteral("esetd_vudauer4");
    case 16: return QStringLiteral("esetd_vudauer0");
    case 17: return QStringLiteral("esetd_gvu1");
    case 18: return QStringLiteral("esetd_gvu2");
    case 19: return QStringLiteral("esetd_restu");
    case 20: return QStringLiteral("esetd_reshu");
    case 21: return QStringLiteral("esetd_resqu");
    case 23: return QStringLiteral("esetd_restw");
    case 24: return QStringLiteral("esetf_feerst");
    case 25: return QStringLiteral("esetf_code");
    case 26: return QStringLiteral("esetf_schaden1");
    case 27: return QStringLiteral("esetf_schaden2");
    case 28: return QStringLiteral("esetd_sto");
    case 29: return QStringLiteral("esetd_aus");
    case 30: return QStringLiteral("esetd_resanz");
    case 31: return QStringLiteral("esetd_resanzb");
    case 32: return QStringLiteral("esetn_gvu");
    case 33: return QStringLiteral("esetf_orte");
    case 34: return QStringLiteral("esetf_ohnetr");
    case 35: return QStringLiteral("esetf_limit");
    case 36: return QStringLiteral("esetg_spiegel");
    case 37: return QStringLiteral("esetd_anzn");
    case 38: return QStringLiteral("esetd_anzd");
    case 39: return QStringLiteral("esetd_vu_ausovu");
    case 40: return QStringLiteral("esetn_pruef");
    case 41: return QStringLiteral("esetn_schema_a");
    case 42: return QStringLiteral("esetn_schema_b");
    case 43: return QStringLiteral("esetv_station");
    case 44: return QStringLiteral("esets_sbegin");
    case 45: return QStringLiteral("esets_tvon");
    case 46: return QStringLiteral("esets_tbis");
    case 47: return QStringLiteral("esets_suchen");
    case 48: return QStringLiteral("esets_lsuchen_in");
    case 49: return QStringLiteral("esetn_netz");
    case 50: return QStringLiteral("esetn_stoerung");
    // The texts of these two and of 143 depend on the Austrian variant; the keys are the same in
    // both variants.
    case 51: return QStringLiteral("esetd_hg1");
    case 52: return QStringLiteral("esetd_hg2");
    case 53: return QStringLiteral("esets_listvu1s");
    case 54: return QStringLiteral("esets_listvu3min");
    case 55: return QStringLiteral("esetf_fo000");
    case 56: return QStringLiteral("esetf_foltg");
    case 57: return QStringLiteral("esetf_fokab");
    case 58: return QStringLiteral("esetf_fonibn");
    case 59: return QStringLiteral("esetf_fostuw");
    case 60: return QStringLiteral("esetf_fost");
    case 61: return QStringLiteral("esetf_fouw");
    case 62: return QStringLiteral("esetf_fonsv");
    case 63: return QStringLiteral("esetf_fohs");
    case 64: return QStringLiteral("esetd_vudauer1");
    case 65: return QStringLiteral("esetd_vudauer2");
    case 66: return QStringLiteral("esetd_vudauer3");
    case 67: return QStringLiteral("esetd_vudauer5");
    case 68: return QStringLiteral("esetd_vudauer6");
    case 69: return QStringLiteral("esets_tmonat");
    // 69 is the heading for the month, and the twelve months follow without a gap. The month is
    // the number minus 69, so 70 gives m01 and 81 gives m12; gib_einstellungs_text relies on this
    // order.
    case 70: return QStringLiteral("esets_m01");
    case 71: return QStringLiteral("esets_m02");
    case 72: return QStringLiteral("esets_m03");
    case 73: return QStringLiteral("esets_m04");
    case 74: return QStringLiteral("esets_m05");
    case 75: return QStringLiteral("esets_m06");
    case 76: return QStringLiteral("esets_m07");
    case 77: return QStringLiteral("esets_m08");
    case 78: return QStringLiteral("esets_m09");
    case 79: return QStringLiteral("esets_m10");
    case 80: return QStringLiteral("esets_m11");
    case 81: return QStringLiteral("esets_m12");
    case 82: return QStringLiteral("esetd_kunden");
    case 83: return QStringLiteral("esetd_mva");
    case 84: return QStringLiteral("esetse_so_uw");
    // 84 to 87 are the four groups of damage locations, in the order of SCHADENSORT_GRUPPEN. Their
    // texts are found by position, so the order here and in that array must agree.
    case 85: return QStringLiteral("esetse_so_ns");
    case 86: return QStringLiteral("esetse_so_ka");
    case 87: return QStringLiteral("esetse_so_fl");
    case 88: return QStringLiteral("esetse_so_uw_ls");
    // The single damage locations run from 88 to 108, and the number minus 87 is the location, 1
    // to 21. The groups begin at 88, 93, 97 and 100, which gives the locations 1, 6, 10 and 13
    // held in SCHADENSORT_GRUPPEN. A number inserted in this run would shift the texts behind it.
    case 89: return QStringLiteral("esetse_so_uw_tr1");
    case 90: return QStringLiteral("esetse_so_uw_tr2");
    case 91: return QStringLiteral("esetse_so_uw_ss");
    case 92: return QStringLiteral("esetse_so_uw_ts");
    case 93: return QStringLiteral("esetse_so_ns_gb");
    case 94: return QStringLiteral("esetse_so_ns_ls");
    case 95: return QStringLiteral("esetse_so_ns_tr");
    case 96: return QStringLiteral("esetse_so_ns_ss");
    case 97: return QStringLiteral("esetse_so_ka_ev");
    case 98: return QStringLiteral("esetse_so_ka_ka");
    case 99: return QStringLiteral("esetse_so_ka_mu");
    case 100: return QStringLiteral("esetse_so_fl_is");
    case 101: return QStringLiteral("esetse_so_fl_ls");
    case 102: return QStringLiteral("esetse_so_fl_mt");
    case 103: return QStringLiteral("esetse_so_fl_ms");
    case 104: return QStringLiteral("esetse_so_fl_bs");
    case 105: return QStringLiteral("esetse_so_fl_ea");
    case 106: return QStringLiteral("esetse_so_fl_fu");
    case 107: return QStringLiteral("esetse_so_fl_tv");
    case 108: return QStringLiteral("esetse_so_fl_so");
    case 109: return QStringLiteral("esetd_kumu1");
    // Five of the intervals stand together here; the sixth, kumu6, has the number 161.
    case 110: return QStringLiteral("esetd_kumu2");
    case 111: return QStringLiteral("esetd_kumu3");
    case 112: return QStringLiteral("esetd_kumu4");
    case 113: return QStringLiteral("esetd_kumu5");
    case 114: return QStringLiteral("eseta_relevant");
    case 115: return QStringLiteral("eseta_nichtrelevant");
    case 116: return QStringLiteral("esetd_nsumsr");
    case 117: return QStringLiteral("esetd_ssumsr");
    case 118: return QStringLiteral("esetd_stoovu");
    case 119: return QStringLiteral("esetd_sto_oe");
    case 120: return QStringLiteral("esetd_stoovu_oe");
    case 121: return QStringLiteral("esets_ohne_rw");
    case 122: return QStringLiteral("esetd_schema_a");
    case 123: return QStringLiteral("esetd_schema_b");
    case 124: return QStringLiteral("esetd_schema_c");
    case 125: return QStringLiteral("esets_zobrel");
    case 126: return QStringLiteral("esetn_virtuell");
    case 127: return QStringLiteral("esets_rw_in_ms");
    case 128: return QStringLiteral("esetn_schaden");
    case 129: return QStringLiteral("esetn_bna_xml");
    case 130: return QStringLiteral("esetauft_undef");
    // The order states 130 to 137 stand for the catalogue keys 0 to 7, so their order must stay in
    // step with the catalogue "Auftragsstatus".
    case 131: return QStringLiteral("esetauft_neu");
    case 132: return QStringLiteral("esetauft_neu_freigegeben");
    case 133: return QStringLiteral("esetauft_aenderung");
    case 134: return QStringLiteral("esetauft_aenderung_freigegeben");
    case 135: return QStringLiteral("esetauft_storniert_freigegeben");
    case 136: return QStringLiteral("esetauft_storniert");
    case 137: return QStringLiteral("esetauft_abgeschl");
    case 138: return QStringLiteral("esetg_expconf");
    case 139: return QStringLiteral("esetg_expformatlab");
    case 140: return QStringLiteral("esetg_expformatxls");
    case 141: return QStringLiteral("esetg_expformatcsv");
    case 142: return QStringLiteral("esetg_expformathtm");
    case 143: return QStringLiteral("esetd_hg3");
    case 144: return QStringLiteral("esets_Anlass");
    case 145: return QStringLiteral("esets_Gemeinde");
    case 146: return QStringLiteral("esets_EGebiet");
    case 147: return QStringLiteral("esetn_bna_ignore");
    case 148: return QStringLiteral("esetd_FNN");
    case 149: return QStringLiteral("esetd_P52");
    case 150: return QStringLiteral("esetd_QElement");
    case 151: return QStringLiteral("esetd_ONT_LV");
    case 152: return QStringLiteral("esetd_LVT");
    case 153: return QStringLiteral("esetd_WV");
    case 154: return QStringLiteral("eseta_zuvrelevant");
    case 155: return QStringLiteral("esetd_hg_sturm");
    case 156: return QStringLiteral("esetd_hg_behoerde");
    case 157: return QStringLiteral("esetd_hg_hwasser");
    case 158: return QStringLiteral("esets_Rueckwirkung");
    case 159: return QStringLiteral("esetd_I");
    case 160: return QStringLiteral("esetd_hg_sonst");
    case 161: return QStringLiteral("esetd_kumu6");
    case 162: return QStringLiteral("esetd_mitPseudoLast");
    case 163: return QStringLiteral("esetf_fe2");
    case 164: return QStringLiteral("esetn_bna_alle");
    case 165: return QStringLiteral("esets_UW");
    case 166: return QStringLiteral("esets_Abzweig");
    case 167: return QStringLiteral("esets_Amt");
    case 168: return QStringLiteral("esets_Kreis");
    // The number is part of the marker, so different unknown settings remain distinguishable: 12
    // gives "?set (12)". The cast to int shows very large values as negative, for example
    // 4294967295 as -1.
    default: return QStringLiteral("?set (%1)").arg(static_cast<int>(einstellung), 0, 10);
    }
}

unsigned int gib_einstellung_zum_schluessel(const CQString& schluessel) {
    // Passes the forward function as a callback instead of keeping a second table, so keys and
    // numbers cannot drift apart. The number of settings goes along as the bound for the search.
    return katalog_suche_schluessel(schluessel, EINSTELLUNGEN_ANZAHL, gib_einstellungs_schluessel);
}

// Settings with a fixed wording have their own case, and those that form a run are handled in the
// default branch. An explicit case takes precedence, so adding one inside a run replaces the
// computed text for that number. Translation happens at each call, so a translator installed later
// affects the texts fetched after it. The source text is the lookup key for the translation, so
// even a small change to the German wording needs the translation files to follow.
CQString gib_einstellungs_text(unsigned int einstellung) {
    switch (einstellung) {
    case 0: return QObject::tr("SEQ");
    case 1: return QObject::tr("Verfügbarkeitsstatistik");
    case 2: return QObject::tr("Störungsstatistik");
    // 3 is left out here although it has a key, and so are 10, 47, 144 and 158. These settings
    // give "?set?", as do 12 and 22, which have no key either.
    case 4: return QObject::tr("Sternp. k.A.");
    case 5: return QObject::tr("Sternp. isoliert");
    case 6: return QObject::tr("Sternp. kompensiert");
    case 7: return QObject::tr("Sternp. geerdet");
    case 8: return QObject::tr("Sternp. komp/erd");
    case 9: return QObject::tr("Sternp. komp/iso");
    case 11: return QObject::tr("Erdschl. Erf. keine");
    case 13: return QObject::tr("Erdschl. Erf. teil");
    case 14: return QObject::tr("Erdschl. Erf. voll");
    case 15: return QObject::tr("Disqual org (VU>3Min)");
    case 16: return QObject::tr("Disqual ähnl. (VU>1s)");
    case 17: return QObject::tr("nur GVU");
    case 18: return QObject::tr("nur stoch. VU");
    case 19: return QObject::tr("Tu [min]");
    case 20: return QObject::tr("Hu [1/a]");
    case 21: return QObject::tr("Qu [min/a]");
    case 23: return QObject::tr("Tw [min]");
    case 24: return QObject::tr("nur 1. Fehlerort");
    case 25: return QObject::tr("mit FE Code");
    case 26: return QObject::tr("nur mit Schaden");
    case 27: return QObject::tr("nur ohne Schaden");
    case 28: return QObject::tr("nur stochastisch");
    case 29: return QObject::tr("nur Ausschaltung");
    case 30: return QObject::tr("Anzahl");
    case 31: return QObject::tr("Anzahl bez.");
    case 32: return QObject::tr("mit GVU Erfassung");
    case 33: return QObject::tr("Liste Fehlerorte");
    case 34: return QObject::tr("ohne Tr bei UW/ONS");
    case 35: return QObject::tr("< 500 h");
    case 36: return QObject::tr("bei Exp. spiegeln");
    case 37: return QObject::tr("Anzahl (Netz)");
    case 38: return QObject::tr("Anzahl (Dis.)");
    case 39: return QObject::tr("mit VU oder Aus ohne VU");
    case 40: return QObject::tr("Prüfen");
    case 41: return QObject::tr("Erf.-Schema A");
    case 42: return QObject::tr("Erf.-Schema B");
    case 43: return QObject::tr("Station");
    case 44: return QObject::tr("Störungsbeginn");
    case 45: return QObject::tr("von");
    case 46: return QObject::tr("bis");
    case 48: return QObject::tr("Suchen in:");
    case 49: return QObject::tr("Netze");
    case 50: return QObject::tr("Störungen");
    case 53: return QObject::tr("VU>1s");
    case 54: return QObject::tr("VU>3Min");
    case 55: return QObject::tr("FO nicht gefunden");
    case 56: return QObject::tr("Freileitung");
    case 57: return QObject::tr("Kabel");
    case 58: return QObject::tr("FO nicht im betr. Netz");
    case 59: return QObject::tr("Station + Schaltanlage");
    case 60: return QObject::tr("Station");
    case 61: return QObject::tr("Schaltanlage");
    case 62: return QObject::tr("NS-Verteiler");
    case 63: return QObject::tr("Hausanschluss");
    case 64: return QObject::tr("VU<=1Min");
    case 65: return QObject::tr("VU>1Min");
    case 66: return QObject::tr("VU<=3Min");
    case 67: return QObject::tr("VU<=5Min");
    case 68: return QObject::tr("VU>5Min");
    case 69: return QObject::tr("Monat");
    case 82: return QObject::tr("Unterbr. LV");
    case 83: return QObject::tr("Unterbr. MVA");
    case 109: return QObject::tr("täglich");
    case 110: return QObject::tr("wöchentlich");
    case 111: return QObject::tr("monatlich");
    case 112: return QObject::tr("zweimonatlich");
    case 113: return QObject::tr("vierteljährlich");
    // Not a plain tr call, because the beginning stays untranslated and takes the suffix of the
    // Austrian variant.
    case 114: return relevanz_text(QStringLiteral("FNN"));
    case 115: return relevanz_text(QStringLiteral("nicht FNN"));
    case 116: return QObject::tr("Summe Sr (Netz)");
    case 117: return QObject::tr("Summe Sr (Störungen)");
    case 118: return QObject::tr("nur stoch. ohne VU");
    case 119: return QObject::tr("nur stoch. VU ohne Erdschluss");
    case 120: return QObject::tr("nur stoch. ohne VU ohne Erdschluss");
    case 121: return QObject::tr("Anlass Rückwirkung");
    case 122: return QObject::tr("a Unterbrochene Kunden");
    case 123: return QObject::tr("b Unterbrochene Leistung");
    case 124: return QObject::tr("c Unterbr. Umspannstationen");
    case 125: return QObject::tr("nur Filter ZOBREL");
    case 126: return QObject::tr("virtuelle Netze anzeigen");
    case 127: return QObject::tr("Folgestörung Rückwirkung in MS");
    case 128: return QObject::tr("Schäden");
    case 129: return QObject::tr("Daten aus BNetzA-XML");
    case 138: return QObject::tr("Konf. übernehmen");
    case 139: return QObject::tr("Export Format");
    case 140: return QObject::tr("Excel");
    case 141: return QObject::tr("CSV");
    case 142: return QObject::tr("HTML");
    case 145: return QObject::tr("Gemeinde");
    case 146: return QObject::tr("E-Gebiet");
    case 147: return QObject::tr("ignoriere Unterschiede, wenn...");
    case 149: return QObject::tr("§ 52");
    case 150: return QObject::tr("Q-Element");
    case 151: return QObject::tr("ON-Trafo/LV");
    case 152: return QObject::tr("LV-Trafo");
    case 153: return QObject::tr("Weiterverteiler");
    case 154: return QObject::tr("ZUVKenn relevant");
    // The four kinds of force majeure, 155 to 157 and 160, keep the same wording in both variants,
    // unlike 51, 52 and 143.
    case 155: return QObject::tr("nur Höhere Gewalt Sturm");
    case 156: return QObject::tr("nur Höhere Gewalt Beh. Anordn.");
    case 157: return QObject::tr("nur Höhere Gewalt Hochwasser");
    case 159: return QObject::tr("Industrie");
    case 160: return QObject::tr("nur Höhere Gewalt Sonstiges");
    case 161: return QObject::tr("halbjährlich");
    case 162: return QObject::tr("mit Pseudolast");
    case 163: return QObject::tr("nicht 1. Fehlerort");
    case 164: return QObject::tr("alle Störungen");
    case 165: return QObject::tr("UW");
    case 166: return QObject::tr("Abzweig");
    case 167: return QObject::tr("Amt");
    case 168: return QObject::tr("Kreis");
    case 51:
        // Both wordings are separate tr literals, so that each can be found and translated on its
        // own. The variant is read at the moment of the call; a text already fetched does not
        // change with it.
        return oesterreich() ? QObject::tr("mit Reg. außerg. Ereignis") : QObject::tr("mit Höhere Gewalt");
    case 52:
        return oesterreich() ? QObject::tr("ohne Reg. außerg. Ereignis") : QObject::tr("ohne Höhere Gewalt");
    case 143:
        return oesterreich() ? QObject::tr("nur Reg. außerg. Ereignis") : QObject::tr("nur Höhere Gewalt");
    case 148:
        return oesterreich() ? QObject::tr("OE") : QObject::tr("FNN");
    default:
        // The month is counted from 1: 70 gives 1 and 81 gives 12. The heading at 69 has its own
        // case above and does not get here.
        if (einstellung >= 70 && einstellung <= 81)
            return gib_monatsname(einstellung - 69);
        // The range test also guards the array access: 84 gives index 0 and 87 gives index 3, the
        // last of the four entries. A wider range needs more entries in SCHADENSORT_GRUPPEN. For
        // 86 the index is 2, the entry 10, and the text is that of the group containing location
        // 10.
        if (einstellung >= 84 && einstellung <= 87)
            return gib_schadensort_gruppe_text(SCHADENSORT_GRUPPEN[einstellung - 84]);
        // Locations are counted from 1, hence 87 and not 88 is subtracted: 88 gives 1 and 108
        // gives 21.
        if (einstellung >= 88 && einstellung <= 108)
            return gib_schadensort_text(einstellung - 87);
        // States are counted from 0: 130 gives 0 and 137 gives 7. If the catalogue or the key is
        // missing, the text is empty and not "?set?", so ist_einstellung_ohne_text returns false
        // for it.
        if (einstellung >= 130 && einstellung <= 137)
            return auftragsstatus_text(einstellung - 130);
        // Left untranslated because ist_einstellung_ohne_text compares with exactly this text;
        // both places must change together. It carries no number, unlike the marker for an unknown
        // key.
        return QStringLiteral("?set?");
    }
}

// Expects the result of gib_einstellungs_text. The marker "?set (12)" from
// gib_einstellungs_schluessel does not match, and neither does an empty text.
bool ist_einstellung_ohne_text(const QString& text) { return text == QLatin1String("?set?"); }

// The parameter has no name because the answer does not depend on the setting: it is -1 for each
// number, including unknown ones.
int gib_einstellungs_genauigkeit(unsigned int) {
    return -1;
}
