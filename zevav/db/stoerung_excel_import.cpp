/*
 * Reads faults row by row from an Excel or CSV file into the global fault list and hands them on
 * for saving. The registered job first loads an import description into a file-wide holder and
 * checks its key columns; the row reader finds that description there and does nothing without it.
 * Each row is matched to a network, then to a new, an already read or a stored fault, depending on
 * the import mode. Its columns are written through one shared row structure, and a closing step
 * drops empty parts and derives flags. Saving follows only after at least one row was read and
 * with a database.
 */
#include "zevav/db/stoerung_excel_import.h"

#include "zevav/db/excel_werte.h"
#include "zevav/db/importthread.h"
#include "zevav/db/stoerung_export.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/spannungseinbruch.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/cimportconfig.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

// Free functions have no tr() of their own, so the context is fixed to "CImport"; the translation
// files must list these texts under that context.
QString tr_ex(const char* text) { return QCoreApplication::translate("CImport", text); }

// Source names put on messages: the first for the job as a whole, the second for reading the rows.
const char* const JOB = "ImpStoerungExcel";
const char* const ZEILEN = "importiere_excel";

// A static inside the function is built on first use, so the services can be set or asked for
// during library load, whatever the order in which other globals are initialised. Services left
// unset are empty functions, which is why callers test them before the call.
CImport::SExcelImportDienste& dienste()
{
    static CImport::SExcelImportDienste d;
    return d;
}

// Holds at most one import description for the whole file. Everyone who asks gets a plain pointer
// into it, which becomes invalid as soon as another description is loaded or this one is dropped.
std::unique_ptr<CImportConfig>& aktuelle_beschreibung()
{
    static std::unique_ptr<CImportConfig> beschreibung;
    return beschreibung;
}

// The five key columns, in the order the job checks them.
const char* const SCHLUESSELFELDER[] = {"edbs_jahr", "edbs_evunummer", "edbs_netz_nr", "edbs_nummer",
                                        "edbs_XU"};

// Compares the whole name, case included, so a trailing '+' has to be cut off before the call.
bool ist_schluesselfeld(const QString& feld)
{
    for (const char* s : SCHLUESSELFELDER)
        if (feld == QLatin1String(s)) return true;
    return false;
}

// Adds the class name for the message source and passes the target on as it is, null included.
void melde(int typ, const char* quelle, const QString& text, CQLogBase* ziel)
{
    protokolliere_meldung(typ, funktion_klasse(), CQString(quelle), CQString(text), ziel);
}

// Writes a line of one space at level 0; without a log nothing happens.
void leerzeile(CQLogBase* log)
{
    if (log) log->schreibe_zeile(CQString(" "), 0);
}

// A line to the window at that level, or without one the central log call.
void fensterzeile(CCBaseLog* fenster, int stufe, int typ, const QString& text)
{
    // Only one of the two gradings counts: the window uses stufe and ignores typ, the central log
    // call uses typ and ignores stufe.
    if (fenster)
        fenster->schreibe_zeile(CQString(text), stufe);
    else
        melde(typ, ZEILEN, text, nullptr);
}

// A fault's identity: its network's key, then its number.
using Schluessel = std::pair<CSchluessel, CQString>;

// The objects of one row that its columns are written into.
struct SZeile {
    // None of these pointers owns its object; the parts are created and removed through the fault.
    // The fault, location and stage have to be set before the first column is applied, and closing
    // the row can null the last two.
    CStoerung* stoerung = nullptr;
    CVDNFehlerort* fehlerort = nullptr;
    CVersorgungsstufen* stufe = nullptr;
    // Stays null when voltage dips are not recorded; the se_ columns are then skipped.
    CSpannungseinbruch* einbruch = nullptr;
    // Stages that received an edbv_RN2 value, in the order of the entries. The row's main stage is
    // among them when it took the first one.
    std::vector<CVersorgungsstufen*> zusatzstufen;
    // True while the current column name ends in '+': remark and street are then extended instead
    // of replaced.
    bool anhaengen = false;
    // These flags tell the first entry of a repeatable column from the later ones. The first fills
    // the object made with the row, each later one gets a new object.
    bool erstes_rn2 = true;
    bool erstes_fe = true;
    bool erster_einbruch = true;
};

using namespace CImport::excel;

// The base is the time the caller already knows: the fault's begin for most columns, the stage's
// present end for edbv_ende, the stage's begin for a voltage dip. Columns that supply a base
// therefore have to be applied before those that use it.
CZeitVDN zeitwert(const CImportConfig& cfg, const CQString& art, const CQString& wert, const CZeitVDN& basis)
{
    return CZeitVDN(kombiniere_zeit(cfg, art, wert, basis.gib_qdatetime()));
}

// The stage of an edbv_RO2 with format k among the row's extra stages.
CVersorgungsstufen* ro2_ziel(const SZeile& z, int k)
{
    // Modes 2 and 3 ignore the stage kind: format 0 takes the first listed stage and formats 1 and
    // 4 find none. In the other modes the kind has to equal the format, so format 4 finds only a
    // stage of kind 4. Any other format gives null, as does an empty list.
    const bool modus23 = z.stoerung->ist_erfassungsmodus_2_oder_3();
    for (CVersorgungsstufen* v : z.zusatzstufen) {
        if (k == 0 && (v->gib_vutyp() == 0 || modus23)) return v;
        if ((k == 1 || k == 4) && !modus23 && v->gib_vutyp() == k) return v;
    }
    return nullptr;
}

// Stage kind from the format of an edbv_RN2 entry, then the value (negative:
// kind 3, absolute value stored).
void setze_rn2(CVersorgungsstufen& v, const CQString& art, double d)
{
    // Formats 0, 1 and 4 are kept as the kind and any other becomes 2, so format 7 gives kind 2.
    // Without a format the stage keeps the kind it has.
    if (!art.isEmpty()) {
        const int k = ganzzahl(art);
        v.setze_vutyp(k == 0 || k == 1 || k == 4 ? k : 2);
    }
    // Comes after the format so that the sign wins: format 1 with -250 ends as kind 3 with 250
    // stored.
    if (d < 0) {
        v.setze_vutyp_3();
        d = -d;
    }
    v.setze_unterbr_scheinleistung(d, false);
}

// The column rule of one entry; false when the identifier has none.
bool wende_an(SZeile& z, const CImportConfig& cfg, const QString& feld, const CQString& art,
              const CQString& wert)
{
    // The chain runs on exact column names, apart from numbered damage columns, whose number is
    // read from the end of the name. The result false means an unknown name and not a failed
    // value; the caller relies on this to pick out edbv_Dauer. Setters may throw, which the caller
    // catches for each entry.
    CStoerung& s = *z.stoerung;
    const auto ist = [&](const char* name) { return feld == QLatin1String(name); };
    const std::string code = wert.toStdString();

    // ---- fault ----
    if (ist("edbs_namelock")) s.setze_userletzteaenderung(wert);
    else if (ist("edbs_crenam")) s.setze_userersteaenderung(wert);
    else if (ist("edbs_credat")) s.setze_zeitersteaenderung(CZeitVDN(wert));
    else if (ist("edbs_TA")) s.setze_ta(zeitwert(cfg, art, wert, s.gib_ta()));
    else if (ist("edbs_St_A")) s.setze_anlass(als_code(wert, false).toStdString(), true);
    else if (ist("edbs_St_B")) s.setze_auswirkung_code(code, true);
    else if (ist("edbs_St_C")) s.setze_fehlerart_code(code, true);
    else if (ist("edbs_natur")) s.setze_naturkatastrophe(wert);
    else if (ist("edbs_Leit")) s.setze_leitsystem(wert);
    else if (ist("edbs_HR_NB")) s.setze_hr_NB(wert);
    else if (ist("edbs_verursacher")) s.setze_verursacher(wert);
    else if (ist("edbs_St_EDFS")) s.setze_anlass_edfs(code);
    else if (ist("edbs_Coment")) s.setze_bemerkung(angehaengt(s.gib_bemerkung(), wert, z.anhaengen));
    else if (ist("edbs_RE")) s.setze_unterbrechung_code(ist_ja_text(wert) ? "1" : "0", true);
    else if (ist("edbs_UE")) s.setze_spannungseinbruch_code(ist_ja_text(wert) ? "1" : "0", true);
    else if (ist("edbs_HR")) s.setze_hr(static_cast<int>(gib_vdn_spannungsgruppe(code)));
    else if (ist("edbs_closed")) s.setze_closed(ist_ja_text(wert));
    else if (ist("edbs_vu_grup_nach_sta")) s.setze_vu_gruppiert(ist_ja_text(wert));
    else if (ist("edbs_vdnrelevant")) s.setze_vdnrelevant(ist_ja_text(wert));
    else if (ist("edbs_pstatus")) s.setze_pruefstatus_vdn(zahl_vorne(wert));
    else if (ist("edbs_hoeheregewalt")) {
        // The same column is read in two ways: as a code where the mode rule applies to this
        // fault, otherwise as a yes/no text.
        if (s.gilt_modusregel(true))
            s.setze_hg_code(code, true);
        else
            s.setze_hoehere_gewalt(ist_ja_text(wert));
    }
    else if (ist("edbs_fvadromitarbeiter")) s.setze_vadromitarbeiter(wert);
    else if (ist("edbs_murvask_meldestelle")) s.setze_murvask_meldestelle(wert);
    else if (ist("edbs_murvask_kuppel")) s.setze_murvask_kuppel(wert);
    else if (ist("edbs_murvask_ortung")) s.setze_murvask_ortung(wert);
    else if (ist("edbs_droenmel_betriebsstelle")) s.setze_droenmel_betriebsstelle(wert);
    else if (ist("edbs_ruskel_netzbereich")) s.setze_netzbereich(wert);
    else if (ist("edbs_murvask_eintreffen")) s.setze_murvask_eintreffen(zeitwert(cfg, art, wert, s.gib_ta()));
    else if (ist("edbs_murvask_bekanntgabe")) s.setze_murvask_bekanntgabe(zeitwert(cfg, art, wert, s.gib_ta()));
    // ---- fault location ----
    else if (ist("edbf_FE")) {
        // The row's location takes the first entry, and each later entry creates a further
        // location that receives just this code. z.fehlerort stays on the first one, so the other
        // edbf_ columns of the row go there.
        CVDNFehlerort* fe = z.fehlerort;
        if (!z.erstes_fe) fe = s.neuer_fehlerort(true);
        z.erstes_fe = false;
        fe->setze_vdn_code(als_code(wert, true).toStdString(), false);
    }
    else if (ist("edbf_RAB")) z.fehlerort->setze_ausfallart_code(code, false);
    else if (ist("edbf_EI")) z.fehlerort->setze_schadenkennung_code(code, false);
    else if (ist("edbf_BMkenn")) z.fehlerort->setze_betriebsmittelkenn(wert);
    else if (ist("edbf_BMname")) z.fehlerort->setze_betriebsmittelname(wert);
    else if (ist("edbf_schadennr")) z.fehlerort->setze_schaedennr_text(wert);
    else if (ist("edbf_uwsw")) z.fehlerort->setze_uwsw(wert);
    else if (ist("edbf_zwischenstat")) z.fehlerort->setze_zwischenstat(wert);
    else if (ist("edbf_undstat")) z.fehlerort->setze_undstat(wert);
    else if (ist("edbf_netzgrp")) z.fehlerort->setze_netzgrp(wert);
    else if (ist("edbf_stkabk")) z.fehlerort->setze_stkabk(wert);
    else if (ist("edbf_ort")) z.fehlerort->setze_ort(wert);
    else if (ist("edbf_VDEW_D")) z.fehlerort->setze_ursache_code(als_code(wert, false).toStdString());
    else if (ist("edbf_ED")) z.fehlerort->setze_ausdauer(dezimal(wert), false);
    else if (ist("edbf_strasse")) z.fehlerort->setze_strasse(angehaengt(z.fehlerort->gib_strasse(), wert, z.anhaengen));
    else if (feld.startsWith(QLatin1String("edbf_schaden")) && nummer_am_ende(feld, "edbf_schaden") > 0)
        z.fehlerort->setze_schadenart_code(nummer_am_ende(feld, "edbf_schaden"), code, false);
    else if (feld.startsWith(QLatin1String("edbf_anzschaden")) && nummer_am_ende(feld, "edbf_anzschaden") > 0)
        z.fehlerort->setze_anzschaden(nummer_am_ende(feld, "edbf_anzschaden"),
                                      static_cast<uint32_t>(zahl_vorne(wert)));
    else if (feld.startsWith(QLatin1String("edbf_jahrschaden")) && nummer_am_ende(feld, "edbf_jahrschaden") > 0)
        z.fehlerort->setze_baujahrschaden(nummer_am_ende(feld, "edbf_jahrschaden"),
                                          static_cast<uint32_t>(zahl_vorne(wert)));
    // ---- stage ----
    else if (ist("edbv_beginn")) z.stufe->setze_beginn(zeitwert(cfg, art, wert, s.gib_ta()), false, false);
    else if (ist("edbv_ende")) z.stufe->setze_ende(zeitwert(cfg, art, wert, z.stufe->gib_ende_direkt()), false);
    else if (ist("edbv_RN1")) {
        // A minus sign marks stage kind 3 and is not stored: -1.5 sets the kind and writes 1.5. A
        // positive value leaves the kind alone.
        double d = dezimal(wert);
        if (d < 0) {
            z.stufe->setze_vutyp_3();
            d = -d;
        }
        z.stufe->setze_unterbr_wirkleistung(d, false);
    }
    else if (ist("edbv_RO1")) z.stufe->setze_ausgef_mwmin(dezimal(wert));
    else if (ist("edbv_RO3")) z.stufe->setze_ausgef_kundenmin(dezimal(wert));
    else if (ist("edbv_RO4")) z.stufe->setze_ausgef_stationenmin(dezimal(wert));
    else if (ist("edbv_energie")) z.stufe->setze_energie(dezimal(wert));
    else if (ist("edbv_RN2")) {
        // Zero entries end here before the first-entry flag is used up. With the entries 0, 400
        // and -250 the zero is skipped, 400 goes into the row's main stage, and -250 creates a
        // second stage of kind 3 holding 250.
        const double d = dezimal(wert);
        if (d == 0) return true;
        CVersorgungsstufen* v = z.stufe;
        if (!z.erstes_rn2) v = s.neue_versorgungsstufe(true);
        z.erstes_rn2 = false;
        setze_rn2(*v, art, d);
        // Recorded so that a later edbv_RO2 can find the stage by its format and closing the row
        // can give it begin and end.
        z.zusatzstufen.push_back(v);
    }
    else if (ist("edbv_RO2")) {
        // Without a format the value belongs to the main stage. With one it looks among the stages
        // that edbv_RN2 has filled so far, so those entries have to come first; if no stage fits,
        // the value is dropped and the column still counts as known.
        CVersorgungsstufen* v = art.isEmpty() ? z.stufe : ro2_ziel(z, ganzzahl(art));
        if (v) v->setze_ausgef_mvamin(dezimal(wert));
    }
    else if (ist("edbv_RT")) z.stufe->setze_anz_unterbr_kunden(static_cast<uint32_t>(zahl_vorne(wert)), false);
    else if (ist("edbv_RN4"))
        z.stufe->setze_anz_unterbr_stationen(static_cast<uint32_t>(std::trunc(dezimal_ohne_komma(wert))), false);
    else if (ist("edbv_msmstrafo")) {
        // The column's meaning depends on the country variant: a yes/no text for the standard kind
        // in the Austrian one, a kind number otherwise.
        if (ist_oesterreich_variante())
            z.stufe->setze_vutyp_standard(ist_ja_text(wert));
        else
            z.stufe->setze_vutyp(zahl_vorne(wert));
    }
    else if (ist("edbv_vdnrelevant")) z.stufe->setze_vdnrelevant(ist_ja_text(wert));
    else if (ist("edbv_RT_berechnet")) z.stufe->setze_anz_unterbr_kunden_berechnet(ist_ja_text(wert));
    else if (ist("edbv_statid")) z.stufe->setze_stkennung(wert);
    else if (ist("edbv_statnam")) z.stufe->setze_sttext(wert);
    else if (ist("edbv_droenmel_station_text")) z.stufe->setze_droenmel_station_text(wert);
    else if (ist("edbv_uw")) z.stufe->setze_uw(wert);
    else if (ist("edbv_abgang")) z.stufe->setze_abgang(wert);
    else if (ist("edbv_gemeinde")) z.stufe->setze_gemeinde(wert);
    else if (ist("edbv_betroffene_nb")) z.stufe->setze_betroffene_nb(wert);
    else if (ist("edbv_rt_r_s")) z.stufe->setze_rt_r_s(ganzzahl(wert));
    else if (ist("edbv_rt_r_i")) z.stufe->setze_rt_r_i(ganzzahl(wert));
    else if (ist("edbv_rt_r_l")) z.stufe->setze_rt_r_l(ganzzahl(wert));
    else if (ist("edbv_rt_k_e")) z.stufe->setze_rt_k_e(ganzzahl(wert));
    else if (ist("edbv_rt_k_h")) z.stufe->setze_rt_k_h(ganzzahl(wert));
    else if (ist("edbv_rt_k_g")) z.stufe->setze_rt_k_g(ganzzahl(wert));
    else if (ist("edbv_rt_k_l")) z.stufe->setze_rt_k_l(ganzzahl(wert));
    else if (ist("edbv_rt_k_s")) z.stufe->setze_rt_k_s(ganzzahl(wert));
    // ---- voltage dip (only while the row carries one) ----
    else if (feld.startsWith(QLatin1String("se_"))) {
        // With dips switched off the column is accepted and ignored, so it is not taken for an
        // unknown name.
        if (!z.einbruch) return true;
        using E = CSpannungseinbruch;
        if (ist("se_v_beginn")) {
            // Like the fault locations: a second begin creates a further dip that gets only its
            // begin time, while the other se_ columns keep writing to the row's first dip.
            CSpannungseinbruch* e = z.einbruch;
            if (!z.erster_einbruch) e = s.neuer_spgeinbruch();
            z.erster_einbruch = false;
            e->setze_zeit(E::SPALTE_BEGINN, zeitwert(cfg, art, wert, z.stufe->gib_beginn_direkt()));
        }
        else if (ist("se_i_dauer")) z.einbruch->setze_uint(E::SPALTE_DAUER, zahl_vorne(wert));
        else if (ist("se_i_lvabgaenge")) z.einbruch->setze_uint(E::SPALTE_LV_ABGAENGE, zahl_vorne(wert));
        else if (ist("se_i_netz_lvabgaenge")) z.einbruch->setze_uint(E::SPALTE_LV_ABGAENGE_NETZ, zahl_vorne(wert));
        else if (ist("se_d_restspg")) z.einbruch->setze_double(E::SPALTE_RESTSPANNUNG, dezimal_ohne_komma(wert));
        else if (ist("se_d_werkslast")) z.einbruch->setze_double(E::SPALTE_WERKSLAST, dezimal_ohne_komma(wert));
        else if (ist("se_d_werkslastausfall"))
            z.einbruch->setze_double(E::SPALTE_WERKSLASTAUSFALL, dezimal_ohne_komma(wert));
        else if (ist("se_s_kommentar")) z.einbruch->setze_string(E::SPALTE_KOMMENTAR, wert);
        else return false;
    }
    else return false;
    return true;
}

// Duration in minutes from the fault's begin, before the stage's own times.
void wende_dauer_an(SZeile& z, const CQString& wert)
{
    // Uses the begin the fault has at this moment, so edbs_TA has to be applied earlier; without a
    // valid begin the duration is ignored. With a begin of 10:00 and the value 90, 5400 seconds
    // are added and the stage runs from 10:00 to 11:30.
    const CZeitVDN& beginn = z.stoerung->gib_ta();
    if (beginn.ist_ungueltig()) return;
    CZeitVDN ende(beginn);
    ende.addiere_sekunden(zahl_vorne(wert) * 60);
    z.stufe->setze_beginn(beginn, false, false);
    z.stufe->setze_ende(ende, false);
}

// Has to run once after all columns of the row, since it judges the row's objects by what the
// columns left in them. Removed objects are also nulled in z, so nothing can reach them through it
// afterwards.
void schliesse_zeile_ab(SZeile& z)
{
    CStoerung& s = *z.stoerung;
    if (z.einbruch) {
        // The dip made for the row decides the code, which overrides what edbs_UE has set. If dips
        // are not recorded there is no such object and the value of edbs_UE stands.
        if (z.einbruch->ist_leer()) {
            s.setze_spannungseinbruch_code("0", true);
            s.entferne_spgeinbruch(z.einbruch);
            z.einbruch = nullptr;
        } else {
            s.setze_spannungseinbruch_code("1", true);
        }
    }
    if (z.stufe->ist_leer()) {
        // The main stage may also be in this list, through its first edbv_RN2 entry. It is taken
        // out before the fault removes the stage, so the list keeps no pointer to a removed
        // object.
        z.zusatzstufen.erase(std::remove(z.zusatzstufen.begin(), z.zusatzstufen.end(), z.stufe),
                             z.zusatzstufen.end());
        s.entferne_versorgungsstufe(z.stufe, true);
        z.stufe = nullptr;
    } else {
        // In modes 2 and 3 the customer count is the sum of the stage's rt_r values; a count
        // written from edbv_RT is replaced here.
        if (s.ist_erfassungsmodus_2_oder_3()) z.stufe->setze_anz_unterbr_kunden(
            static_cast<uint32_t>(z.stufe->gib_summe_rt_r()), false);
        // The edbv_beginn, edbv_ende and edbv_Dauer columns write to the main stage alone, so the
        // stages added by edbv_RN2 take their times from it. The main stage itself can be in the
        // list and is passed over.
        for (CVersorgungsstufen* v : z.zusatzstufen) {
            if (v == z.stufe) continue;
            v->setze_beginn(z.stufe->gib_beginn_direkt(), false, false);
            v->setze_ende(z.stufe->gib_ende_direkt(), false);
        }
    }
    if (z.fehlerort->ist_leer()) {
        s.entferne_fehlerort(z.fehlerort, true);
        z.fehlerort = nullptr;
    }
    // Derives the interruption code from whether the fault still has a stage. It has to follow the
    // removal of an empty stage, otherwise the stage created for the row would turn every such
    // fault into an interruption.
    if (!s.ist_erfassungsmodus_passend())
        s.setze_unterbrechung_code(s.gib_versorgungsstufen().empty() ? "0" : "1", true);
    CQString meldungen{QLatin1String("")};
    s.pruefe_plausibilitaet(meldungen, false);
    s.setze_es(6);
}

// The fault in memory with the number under the row's key, its voltage
// group included (two networks may differ only in it).
CStoerung* finde_im_speicher(const CSchluessel& k, const CQString& nummer)
{
    // The list may contain null entries, and the first match is returned. Null means not loaded,
    // which says nothing about the database.
    for (CStoerung* s : gib_alle_stoerungen()) {
        if (!s || s->gib_o() != nummer) continue;
        const CSchluessel& t = s->schluessel();
        if (t.jahr == k.jahr && t.evunummer == k.evunummer && t.netz_nr == k.netz_nr && t.spgruppe == k.spgruppe)
            return s;
    }
    return nullptr;
}

// A new fault of the network record for the row.
CStoerung* neue_stoerung(const CNetzZeiger& netz, const CQString& nummer)
{
    // The capture mode comes from the network's schema and not from the file, so the network has
    // to be found before a fault can be created.
    const int modus = static_cast<int>(netz->gib_schema());
    auto* st = new CStoerung(modus, static_cast<int>(gib_vdn_spannungsgruppe(
                                        netz->gib_schluessel_wert().gib_vdn_spannungsgruppe_text())));
    st->setze_schluessel(netz->gib_schluessel_wert());
    st->setze_gg(netz);
    st->setze_erfassungsmodus_nr(modus);
    st->setze_o(nummer);
    // From here on the fault is reachable through the global list, and the pointer returned is
    // just a second way to it. Key, network and number are set beforehand, since they are what a
    // search in the list and the linking below can go by.
    gib_alle_stoerungen().push_back(st);
    st->verknuepfe();
    // A negative id stands for not yet stored: the lock check in the row reader asks only for ids
    // from 0 upwards. An overwriting import replaces it afterwards with the id of the stored
    // fault.
    st->setze_iddatenbank(-1);
    const CQString anwender = gib_anwender();
    st->setze_userersteaenderung(anwender);
    st->setze_userletzteaenderung(anwender);
    const CZeitVDN jetzt(QDateTime::currentDateTime());
    st->setze_zeitersteaenderung(jetzt);
    st->setze_zeitletzteaenderung(jetzt);
    // A new fault comes with one location for its first row, so the caller must not add another
    // for that row.
    st->neuer_fehlerort(true);
    return st;
}

}  // namespace

namespace CImport {

// Replaces the whole set, so a service missing in d is empty afterwards even if it was set before.
void setze_excel_import_dienste(const SExcelImportDienste& d) { dienste() = d; }
const SExcelImportDienste& gib_excel_import_dienste() { return dienste(); }

// Loads the description named in the settings, with separate entries for network and fault import.
// If the setting is empty the result is false and a description loaded earlier stays in place.
bool lade_importbeschreibung(bool netz, const CQString& datei, CQLogBase* log)
{
    const CQString beschreibung =
        gib_text_einstellung(netz ? "/Orvesta/KonfigZevavNetzimport" : "/Orvesta/KonfigStromimport");
    if (beschreibung.isEmpty()) return false;
    // Releases the old description before the new one is built; the assignment alone would keep
    // both alive until the new one is complete.
    verwirf_importbeschreibung();
    aktuelle_beschreibung() = std::make_unique<CImportConfig>(beschreibung, datei, log);
    return true;
}

// Null as long as nothing is loaded. The caller must not delete the pointer or keep it beyond the
// next load or discard.
CImportConfig* gib_importbeschreibung() { return aktuelle_beschreibung().get(); }

void verwirf_importbeschreibung() { aktuelle_beschreibung().reset(); }

// On success the description stays loaded for the import that follows. The check ends at the first
// missing column, so one run reports one column at most, together with its hints.
bool pruefe_excel_beschreibung(CCBaseLog* log, bool netz, const CQString& datei, const char* quelle,
                               const QStringList& schluesselfelder, const QStringList& hinweise)
{
    if (!lade_importbeschreibung(netz, datei, log)) {
        leerzeile(log);
        melde(3, quelle, tr_ex("Fehler : Beschreibungsdatei fehlt"), nullptr);
        melde(3, quelle, tr_ex("Ohne diese Datei ist ein Import aus einer Excel/CSV-Datei nicht möglich!"), nullptr);
        return false;
    }
    const CImportConfig* cfg = gib_importbeschreibung();
    for (const QString& feld : schluesselfelder) {
        if (cfg->ist_feld_vorhanden(CQString(feld))) continue;
        leerzeile(log);
        melde(3, quelle, tr_ex("Fehler : Definition von %1 fehlt").arg(feld), nullptr);
        // A hint may or may not contain %1. A plain replacement leaves hints without it unchanged,
        // where arg() would warn about a missing placeholder.
        for (const QString& hinweis : hinweise) melde(3, quelle, QString(hinweis).replace(QLatin1String("%1"), feld), nullptr);
        return false;
    }
    return true;
}

// Builds the column names from prefix and ending, so "edbs" reads edbs_jahr and so on. The
// returned text is empty both for a valid key and for a row without one; callers must look at
// still first. Of several problems only the first is returned.
CQString lies_zeilenschluessel(const CImportConfig& cfg, const char* praefix, int zeile, const char* quelle,
                               CQLogBase* ziel, bool mit_kategorie, CSchluessel& schluessel, bool& still)
{
    const auto wert = [&](const char* feld) {
        return cfg.gib_wert(CQString(QLatin1String(praefix) + QLatin1String(feld)), CQString());
    };
    // Starts from a fresh key, so nothing of the previous row survives. If the voltage group below
    // cannot be read, the key keeps its initial one.
    schluessel = CSchluessel();
    schluessel.jahr = static_cast<unsigned>(ganzzahl(wert("_jahr")));
    schluessel.netz_nr = wert("_netz_nr");
    schluessel.evunummer = fuelle_evunummer(wert("_evunummer"));
    try {
        schluessel.spgruppe = gib_vdn_spannungsgruppe(wert("_XU").toStdString());
    } catch (CFehlerBasis& f) {
        const QString text = tr_ex("Fehler beim Import/Export");
        if (mit_kategorie)
            CQCat::gib_instanz()->error(CQString(text));
        else
            melde(3, quelle, text, ziel);
        // The exception ends here: one unreadable voltage group must not break off the whole
        // import, and the checks below still run for the row.
        f.melde(true);
    }
    // All three parts have to be missing for a silent skip; the voltage group does not count. A
    // row with network number 12 but no year is an error instead: row 7 gives "Jahr ist 0 in Zeile
    // 7".
    still = schluessel.jahr == 0 && schluessel.netz_nr.isEmpty() && schluessel.evunummer.isEmpty();
    if (still) return CQString();
    if (schluessel.jahr == 0) return CQString(tr_ex("Jahr ist 0 in Zeile %1").arg(zeile));
    if (schluessel.netz_nr.isEmpty()) return CQString(tr_ex("Netznummer ist leer in Zeile %1").arg(zeile));
    if (schluessel.evunummer.isEmpty()) return CQString(tr_ex("EVU-Nummer ist leer in Zeile %1").arg(zeile));
    if (schluessel.spgruppe == E_SPG_NICHT_GESETZT)
        return CQString(tr_ex("Spannungsgruppe in Zeile %1 nicht vorhanden").arg(zeile));
    return CQString();
}

// Joins the steps of the job: description check, import, save. The import and the save are passed
// as functions, so the shared runner can do the reporting and decide whether to save at all.
void ImpStoerungExcel(CCBaseLog* log, const CQString& datei)
{
    if (log) log->setze_offen_halten();
    QStringList schluessel;
    for (const char* feld : SCHLUESSELFELDER) schluessel << QLatin1String(feld);
    if (!pruefe_excel_beschreibung(log, false, datei, JOB, schluessel,
                                   {tr_ex("Ohne diese Spalte ist ein Erzeugen einer Störung nicht möglich!"),
                                    tr_ex("oder es fehlt die entsprechende Spalte in der Excel/CSV-Datei")}))
        return;
    fuehre_excel_import_aus(
        log, datei, JOB, tr_ex("Import aus %1 - gelesen: %2 Störungen  - überlesen: %3 Störungen"),
        [&]() -> std::pair<int, int> {
            // Customer version 33 has its own reader, which must be registered as a service.
            // Without it the result is 0 read, so nothing is saved.
            if (gib_ovmisc_kundenversion() != 33) return importiere_excel(datei, log, log);
            if (dienste().importiere_excel_kunde33) return dienste().importiere_excel_kunde33(datei, log, log);
            melde(3, JOB, tr_ex("Der Import der Kundenversion 33 ist nicht verfügbar"), log);
            return {0, 0};
        },
        // The modes that take a stored fault save over it.
        [&] { ExpDBStoerung(nullptr, log, gib_mode_stoerungs_import() >= 2, false); });
}

void schreibe_importkopf(CCBaseLog* fenster, CQLogBase* log, const char* quelle, const QString& text,
                         const QString& titel)
{
    if (fenster) {
        fenster->schreibe_zeile(CQString(""), 0);
        fenster->schreibe_zeile(CQString(text), 0);
        fenster->schreibe_titelzeile(CQString(titel));
    } else {
        melde(5, quelle, text, log);
    }
}

// Runs an import and then its save. The import's pair holds rows read and rows skipped; the three
// placeholders of the result line are filled with file, read and skipped in that order.
void fuehre_excel_import_aus(CCBaseLog* log, const CQString& datei, const char* quelle,
                             const QString& ergebniszeile, const std::function<std::pair<int, int>()>& importiere,
                             const std::function<void()>& speichere)
{
    // Stays at 0 and 0 if the import throws, so the condition for saving below fails and a
    // broken-off import is not written to the database, although faults read before the error
    // remain in memory.
    std::pair<int, int> ergebnis(0, 0);
    try {
        ergebnis = importiere();
        leerzeile(log);
        // Skipped rows change the message type from 5 to 4: 12 read and 0 skipped gives 5, 12 read
        // and 1 skipped gives 4.
        melde(ergebnis.second == 0 ? 5 : 4, quelle,
              QString(ergebniszeile).arg(datei).arg(ergebnis.first).arg(ergebnis.second), nullptr);
    } catch (CFehlerBasis& fehler) {
        melde(3, quelle, tr_ex("Fehler beim Import aus %1").arg(datei), log);
        fehler.melde(true);
    }
    leerzeile(log);
    if (mit_datenbank() && ergebnis.first > 0) {
        // Outside the try block, so an exception thrown by the save reaches the caller.
        speichere();
        leerzeile(log);
        leerzeile(log);
    }
}

// Returns rows read and rows skipped. Several rows with the same key and number build one fault,
// each adding a location and a stage, so the first figure counts rows and not faults.
std::pair<int, int> importiere_excel(const CQString& datei, CQLogBase* log, CCBaseLog* fenster)
{
    const unsigned modus = gib_mode_stoerungs_import();
    const bool mit_einbruch =
        dienste().spannungseinbrueche_erfassen && dienste().spannungseinbrueche_erfassen();
    schreibe_importkopf(fenster, log, ZEILEN, tr_ex("Importiere Störungen aus %1").arg(datei),
                        tr_ex("Importieren aus Excel-Datei"));
    CImportConfig* cfg = gib_importbeschreibung();
    if (!cfg) return {0, 0};

    int gelesen = 0;
    int ueberlesen = 0;
    // Keyed by the number as it stands in the file and not by the final one. After a rename of 17
    // to Z17, the next row with 17 still finds the same fault here.
    std::map<Schluessel, CStoerung*> dieser_lauf;
    std::set<CStoerung*> beruehrt;
    const auto fehler = [&](const QString& text) { melde(3, ZEILEN, text, log); };

    // Starts below the header and has no upper limit; the first row without any values ends the
    // reading. A row that has values but no key is skipped and the reading goes on.
    for (int n = cfg->gib_kopfzeile() + 1;; ++n) {
        // Has to come first in each pass: the row values and every single value asked for below
        // refer to the row read last.
        cfg->lese_zeile(n);
        const CImportConfig::Werte werte = cfg->gib_zeilenwerte();
        if (werte.empty()) break;

        const auto wert = [&](const char* feld) { return cfg->gib_wert(CQString(feld), CQString()); };
        CSchluessel schluessel;
        bool still = false;
        const CQString pruefung = lies_zeilenschluessel(*cfg, "edbs", n, ZEILEN, log, false, schluessel, still);
        if (still) continue;
        const auto ueberlies = [&](const QString& text) {
            fehler(text);
            ++ueberlesen;
        };
        if (!pruefung.isEmpty()) {
            ueberlies(pruefung);
            continue;
        }

        const CQString gelesene_nummer = wert("edbs_nummer");
        CQString nummer = gelesene_nummer;
        // Faults are attached to a network already in memory; it is not loaded here, and a row
        // without one is skipped.
        const CNetzZeiger netz = gib_netzdaten_zu_schluessel(schluessel);
        if (!netz) {
            ueberlies(tr_ex("Netz %1 für Störung %2 ist nicht im Arbeitsspeicher")
                          .arg(gib_netztext(schluessel, CQString(), 3, false), nummer));
            continue;
        }
        const QString netzname = netz->gib_text(3, false);
        const Schluessel laufschluessel(schluessel, gelesene_nummer);
        const auto bekannt = dieser_lauf.find(laufschluessel);
        CStoerung* stoerung = bekannt == dieser_lauf.end() ? nullptr : bekannt->second;
        bool gebaut = false;
        // In mode 2 the fault built by an earlier row replaces the stored one:
        // its further rows are not checked against the database again.
        if (!(modus == 2 && stoerung) && ist_stoerung_vorhanden(nummer, schluessel)) {
            if (modus == 0) {
                ueberlies(tr_ex("Störung %1 (Netz %2) bereits in DB vorhanden!").arg(nummer, netzname));
                continue;
            }
            if (modus == 1) {
                fensterzeile(fenster, 1, 2,
                             tr_ex("Störung %1  bereits vorhanden im Netz %2").arg(nummer, netzname));
                // Looks for a free number by putting Z in front: 17 becomes Z17 and, if that is
                // taken, ZZ17. The search gives up once the candidate grows beyond 100 characters,
                // which also bounds the loop.
                QString kandidat = QLatin1Char('Z') + nummer;
                bool frei = true;
                while (ist_stoerung_vorhanden(CQString(kandidat), schluessel)) {
                    kandidat.prepend(QLatin1Char('Z'));
                    if (kandidat.size() > 100) {
                        frei = false;
                        break;
                    }
                }
                if (!frei) {
                    fensterzeile(fenster, 0, 5, tr_ex("Störung wird nicht importiert"));
                    ++ueberlesen;
                    continue;
                }
                fensterzeile(fenster, 0, 5, tr_ex("Störung umbenennen:: %1 -> %2").arg(nummer, kandidat));
                nummer = CQString(kandidat);
            } else {
                // Modes from 2 upwards need the stored fault as an object. It is looked for in
                // memory first and read from the database only if absent, which avoids a second
                // copy of it in the list.
                CStoerung* vorhanden = finde_im_speicher(schluessel, nummer);
                if (!vorhanden) {
                    bool gelockt = false;
                    bool modifiziert = false;
                    int anzahl = 0;
                    const CQString text =
                        LeseStoerung(nummer, schluessel, CZeitVDN(), false, gelockt, modifiziert, anzahl);
                    if (!text.isEmpty())
                        fehler(text);
                    else if (anzahl > 0)
                        vorhanden = finde_im_speicher(schluessel, nummer);
                }
                if (!vorhanden) {
                    fensterzeile(fenster, 1, 2,
                                 tr_ex("Störung %1 im Netz %2 konnte nicht gefunden werden").arg(nummer, netzname) +
                                     QLatin1Char('\n') + tr_ex("Programmfehler:Das darf nicht vorkommen!"));
                    ++ueberlesen;
                    continue;
                }
                // A fault another user edits is left alone.
                const CQString halter =
                    vorhanden->gib_iddatenbank() >= 0 ? ist_stoerung_gelockt(vorhanden->gib_iddatenbank()) : CQString();
                if (!halter.isEmpty() && halter != gib_anwender()) {
                    ueberlies(tr_ex("Störung %1 wird gerade von %2 bearbeitet und wird nicht importiert")
                                  .arg(nummer, halter));
                    continue;
                }
                // Mode 2 rebuilds the fault from the file, but not if this run has already written
                // to it, since that would lose the earlier rows. Higher modes keep the stored
                // fault and add the row to it.
                if (modus == 2 && beruehrt.count(vorhanden) == 0) {
                    // The stored fault stays in the database until the save
                    // writes the rebuilt one over it, in one transaction.
                    const int id = vorhanden->gib_iddatenbank();
                    delete vorhanden;
                    stoerung = neue_stoerung(netz, nummer);
                    // Gives the rebuilt fault the old id, noted before the delete, in place of the
                    // -1 of a new one, so that the save addresses the same record.
                    stoerung->setze_iddatenbank(id);
                    gebaut = true;
                    fensterzeile(fenster, 0, 5,
                                 tr_ex("Störung '%1' wird beim Speichern überschrieben").arg(nummer));
                } else {
                    stoerung = vorhanden;
                }
            }
        }
        // A fault built above has its first location already.
        if (!gebaut) {
            // A fault that existed before this row gets a further location, a new one brings its
            // own. Either way the last location is the one for this row, which the code below
            // depends on.
            if (stoerung)
                stoerung->neuer_fehlerort(true);
            else
                stoerung = neue_stoerung(netz, nummer);
        }
        // Also stores the fault when it was found in the database or rebuilt, so later rows of the
        // same number continue with it.
        dieser_lauf[laufschluessel] = stoerung;

        SZeile z;
        z.stoerung = stoerung;
        z.fehlerort = stoerung->gib_fehlerorte().back();
        // Lifted before the setters run, because a stored fault may be write-protected.
        stoerung->setze_schreibschutz(false);
        // Created for every row, even if no column fills it; closing the row removes it again if
        // it is still empty.
        z.stufe = stoerung->neue_versorgungsstufe(true);
        if (mit_einbruch) z.einbruch = stoerung->neuer_spgeinbruch();
        beruehrt.insert(stoerung);

        for (const auto& eintrag : werte) {
            QString feld = eintrag.first.first;
            const CQString& art = eintrag.first.second;
            const CQString& text = eintrag.second;
            z.anhaengen = feld.endsWith(QLatin1Char('+'));
            // "edbs_Coment+" becomes "edbs_Coment" with appending switched on. The cut has to come
            // before the key check and the column rules, which know just the bare names.
            if (z.anhaengen) feld = feld.left(feld.indexOf(QLatin1Char('+')));
            // An empty cell leaves the present value as it is, so it cannot clear a field of a
            // stored fault. The key columns are left out because network and number are already
            // fixed.
            if (text.isEmpty() || ist_schluesselfeld(feld)) continue;
            // Guards each entry by itself: a bad value loses that column, while the remaining ones
            // are still applied and the row counts as read.
            try {
                if (!wende_an(z, *cfg, feld, art, text) && feld == QLatin1String("edbv_Dauer"))
                    wende_dauer_an(z, text);
            } catch (CFehlerBasis& f) {
                fehler(tr_ex("Fehler beim Auswerten der Exceldatei Zeile %1").arg(n));
                f.melde(true);
            }
        }
        schliesse_zeile_ab(z);
        ++gelesen;
        fensterzeile(fenster, 0, 5,
                     tr_ex("Störung %1 (Netz %2) gelesen")
                         .arg(stoerung->gib_o(), gib_netztext(stoerung->gib_schluessel(), CQString(), 3, false)));
    }
    cfg->schliessen();
    // Posted and not sent: the window handles the event later in its own event loop. Qt takes over
    // the event object and deletes it.
    if (QWidget* haupt = gib_hauptwidget()) QCoreApplication::postEvent(haupt, new CMainWindowEvent(2));
    return {gelesen, ueberlesen};
}

// The entry can be made again at any time, for instance after the job table was emptied. The
// lambda captures nothing and takes log and file from the call.
void registriere_excel_import()
{
    registriere_vorgang(VORGANG_STOERUNGEN_EXCEL, [](SVorgangsAufruf& a) { ImpStoerungExcel(a.log, a.datei); });
}

}  // namespace CImport

namespace {
// The value itself is not used; the comma expression lets the registration run as an initialiser
// when the library is loaded.
const bool registriert = (CImport::registriere_excel_import(), true);
}
