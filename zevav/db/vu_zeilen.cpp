/*
 * Moves supply-interruption stages between rows of table edbt_vu and CVersorgungsstufen objects.
 * Reading runs from leseVU over readVU, which executes selectVU, to leseVUZeile, which adds a
 * stage to the fault and has lies_stufe and lies_kundenblock fill it. Writing runs through
 * insupVUPrivat, with schreibe_kundenblock as the counterpart of lies_kundenblock. The two
 * customer blocks branch on the same version number and have to agree on which field belongs to
 * which column. In client mode no SQL runs here: the request goes to the function registered with
 * setze_vu_dienste.
 */
#include "zevav/db/vu_zeilen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/spaltenregister.h"
#include "zevav/db/spaltenwerte.h"
#include "zevav/db/unterdaten_select.h"
#include "zevav/db/unterdaten_zeilenleser.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>

#include <array>
#include <exception>

using namespace CUnterdatenSpalten;

namespace CImport {

namespace {

// Looks texts up in the translation context CImport; Qt returns the source text when it finds no
// translation.
QString tr_vu(const char* text) { return QCoreApplication::translate("CImport", text); }

const QChar TAB(QLatin1Char('\t'));

// The static is built on the first call, so services can be registered before or after other
// global objects are initialised. Until then both functions are empty, which the callers test.
SVuDienste& dienste()
{
    static SVuDienste d;
    return d;
}

bool ist_oracle(CCDataBase* verbindung) { return verbindung && verbindung->gib_typ() == eOracle; }

// Used when a version 1 row is read and again when it is written, so a station text that is read
// and saved passes through the translation twice.
CQString uebersetzt(const CStoerung& st, const CQString& text)
{
    const auto& f = dienste().uebersetze_stationstext;
    return f ? f(st.gib_jahr(), text) : text;
}

// Sections joined by TAB; empty when all are.
CQString abschnitte(std::initializer_list<CQString> teile)
{
    // Empty parts still join the list, because a section is found by its position. Example: "",
    // "T1", "" gives TAB T1 TAB, while three empty parts give an empty text instead of two lone
    // TABs.
    bool leer = true;
    QStringList liste;
    for (const CQString& t : teile) {
        leer = leer && t.isEmpty();
        liste << t;
    }
    return leer ? CQString() : CQString(liste.join(TAB));
}

using FZaehler = void (CVersorgungsstufen::*)(int32_t);
using FMinuten = void (CVersorgungsstufen::*)(double);
using GZaehler = int32_t (CVersorgungsstufen::*)() const;
using GMinuten = double (CVersorgungsstufen::*)() const;
// The four tables share one index: entry i must mean the same group in each of them. The loops
// also add i to edbv_rt_r_s and edbv_rt_r_s_min, so the column ids have to follow this order
// without gaps. Example: i = 3 is k_e everywhere.
const std::array<FZaehler, 8> kSetzeRt = {
    &CVersorgungsstufen::setze_rt_r_s, &CVersorgungsstufen::setze_rt_r_i,
    &CVersorgungsstufen::setze_rt_r_l, &CVersorgungsstufen::setze_rt_k_e,
    &CVersorgungsstufen::setze_rt_k_h, &CVersorgungsstufen::setze_rt_k_g,
    &CVersorgungsstufen::setze_rt_k_l, &CVersorgungsstufen::setze_rt_k_s};
const std::array<FMinuten, 8> kSetzeRtMin = {
    &CVersorgungsstufen::setze_rt_r_s_min, &CVersorgungsstufen::setze_rt_r_i_min,
    &CVersorgungsstufen::setze_rt_r_l_min, &CVersorgungsstufen::setze_rt_k_e_min,
    &CVersorgungsstufen::setze_rt_k_h_min, &CVersorgungsstufen::setze_rt_k_g_min,
    &CVersorgungsstufen::setze_rt_k_l_min, &CVersorgungsstufen::setze_rt_k_s_min};
const std::array<GZaehler, 8> kGibRt = {
    &CVersorgungsstufen::gib_rt_r_s, &CVersorgungsstufen::gib_rt_r_i,
    &CVersorgungsstufen::gib_rt_r_l, &CVersorgungsstufen::gib_rt_k_e,
    &CVersorgungsstufen::gib_rt_k_h, &CVersorgungsstufen::gib_rt_k_g,
    &CVersorgungsstufen::gib_rt_k_l, &CVersorgungsstufen::gib_rt_k_s};
const std::array<GMinuten, 8> kGibRtMin = {
    &CVersorgungsstufen::gib_rt_r_s_min, &CVersorgungsstufen::gib_rt_r_i_min,
    &CVersorgungsstufen::gib_rt_r_l_min, &CVersorgungsstufen::gib_rt_k_e_min,
    &CVersorgungsstufen::gib_rt_k_h_min, &CVersorgungsstufen::gib_rt_k_g_min,
    &CVersorgungsstufen::gib_rt_k_l_min, &CVersorgungsstufen::gib_rt_k_s_min};

// Reads the columns whose use depends on the customer version. The same column can feed different
// fields: edbv_trafotyp becomes the customer name in version 2 but a section of the station name
// in version 1. Must run after edbv_statid and edbv_statnam were read, because version 1 extends
// those values.
void lies_kundenblock(const CZeilenleser& z, CVersorgungsstufen& vu, const CStoerung& st,
                      unsigned version)
{
    auto txt = [&](unsigned int id, void (CVersorgungsstufen::*setze)(const CQString&)) {
        z.text(id, [&](const CQString& t) { (vu.*setze)(t); });
    };
    auto ganz = [&](unsigned int id, void (CVersorgungsstufen::*setze)(int32_t)) {
        z.ganz_undefiniert(id, [&](int i) { (vu.*setze)(i); });
    };
    // Gives an empty text when the reader does not have the column, so abschnitte keeps that
    // section's place.
    auto spalte = [&](unsigned int id) {
        return z.hat(id) ? CIDataBase::gib_sql_string(z.wert(id)) : CQString();
    };
    using V = CVersorgungsstufen;
    switch (version) {
    case 3: case 8: case 17:
        txt(edbv_droenmel_station_text, &V::setze_droenmel_station_text);
        break;
    case 20: case 24: case 36:
        txt(edbv_droenmel_station_text, &V::setze_droenmel_station_text);
        txt(edbv_uw, &V::setze_uw);
        txt(edbv_abgang, &V::setze_abgang);
        // Version 36 ends here, version 20 goes on to edbv_gemeinde, and version 24 also reads
        // three numbers.
        if (version == 36)
            break;
        txt(edbv_gemeinde, &V::setze_gemeinde);
        if (version == 24) {
            // The general fields int0 to int2 carry these columns in version 24;
            // schreibe_kundenblock relies on the same assignment.
            ganz(edbv_G3E_FID, &V::setze_int0);
            ganz(edbv_schaltnr, &V::setze_int1);
            ganz(edbv_NLS_VUID, &V::setze_int2);
        }
        break;
    case 2:
        txt(edbv_droenmel_station_text, &V::setze_droenmel_station_text);
        // In version 2 the customer name lives in edbv_trafotyp, for reading and for writing.
        txt(edbv_trafotyp, &V::setze_kundenname);
        txt(edbv_abgang, &V::setze_abgang);
        txt(edbv_gemeindeschl, &V::setze_gemeindeschluessel);
        break;
    case 1:
        // Version 1 translates the station text for the year of the fault before the stage gets
        // it, so txt cannot be used here.
        z.text(edbv_droenmel_station_text,
               [&](const CQString& t) { vu.setze_droenmel_station_text(uebersetzt(st, t)); });
        txt(edbv_uw, &V::setze_uw);
        txt(edbv_abgang, &V::setze_abgang);
        txt(edbv_gemeinde, &V::setze_gemeinde);
        // The plain values of station name and identifier become section 0.
        vu.setze_sttext(abschnitte({vu.gib_sttext(), spalte(edbv_trafotyp)}));
        // Extends the identifier lies_stufe has just taken from edbv_statid. Example: K7, 12 and
        // an empty type give K7 TAB 12 TAB.
        vu.setze_stkennung(abschnitte({vu.gib_stkennung(), spalte(edbv_tsnum), spalte(edbv_tstyp)}));
        vu.setze_kundenname(
            abschnitte({spalte(edbv_lvnum), spalte(edbv_lvname), spalte(edbv_lvart)}));
        txt(edbv_gemeindeschl, &V::setze_gemeindeschluessel);
        // The general field double0 holds edbv_spg in version 1 and is written back from there.
        z.zahl(edbv_spg, [&](double d) { vu.setze_double0(d); });
        break;
    case 43: case 44:
        txt(edbv_gemeinde, &V::setze_gemeinde);
        txt(edbv_gemeindeschl, &V::setze_gemeindeschluessel);
        if (version == 43) {
            txt(edbv_uw, &V::setze_uw);
            txt(edbv_abgang, &V::setze_abgang);
        }
        break;
    // Other versions have no columns of their own in this block.
    default:
        break;
    }
}

// Writes what lies_kundenblock reads, version by version. vu is not const because version 1 may
// replace the station text of the stage while writing it.
void schreibe_kundenblock(bool ein, CSqlFelder& f, CVersorgungsstufen& vu, const CStoerung& st,
                          unsigned version)
{
    auto txt = [&](unsigned int id, const CQString& t) { schreibe_vu_text(ein, f, id, t); };
    // The signed fields go through unsigned int: -1 reaches schreibe_vu_uint as 4294967295.
    auto ganz = [&](unsigned int id, int32_t i) {
        schreibe_vu_uint(ein, f, id, static_cast<unsigned int>(i));
    };
    switch (version) {
    case 3: case 8: case 17:
        txt(edbv_droenmel_station_text, vu.gib_droenmel_station_text());
        break;
    case 20: case 24: case 36:
        txt(edbv_droenmel_station_text, vu.gib_droenmel_station_text());
        txt(edbv_uw, vu.gib_uw());
        txt(edbv_abgang, vu.gib_abgang());
        if (version == 36)
            break;
        txt(edbv_gemeinde, vu.gib_gemeinde());
        if (version == 24) {
            ganz(edbv_G3E_FID, vu.gib_int0());
            ganz(edbv_schaltnr, vu.gib_int1());
            ganz(edbv_NLS_VUID, vu.gib_int2());
        }
        break;
    case 2:
        txt(edbv_droenmel_station_text, vu.gib_droenmel_station_text());
        txt(edbv_trafotyp, vu.gib_kundenname());
        txt(edbv_abgang, vu.gib_abgang());
        txt(edbv_gemeindeschl, vu.gib_gemeindeschluessel());
        break;
    case 1: {
        const CQString station = uebersetzt(st, vu.gib_droenmel_station_text());
        // The translated text also goes back into the stage, so that object and row agree after
        // the save. The setter is skipped when the translation changed nothing.
        if (station != vu.gib_droenmel_station_text())
            vu.setze_droenmel_station_text(station);
        txt(edbv_droenmel_station_text, station);
        txt(edbv_uw, vu.gib_uw());
        txt(edbv_abgang, vu.gib_abgang());
        txt(edbv_gemeinde, vu.gib_gemeinde());
        // Reading joins the eight columns from here to edbv_lvart into station name, identifier
        // and customer name; writing gives each part its own column again. This is why
        // insupVUPrivat leaves out edbv_statid and the long text for version 1.
        txt(edbv_statnam, vu.gib_trafoname());
        txt(edbv_trafotyp, vu.gib_trafotyp());
        txt(edbv_statid, vu.gib_ts_name());
        txt(edbv_tsnum, vu.gib_ts_nummer());
        txt(edbv_tstyp, vu.gib_ts_typ());
        txt(edbv_lvnum, vu.gib_lv_nummer());
        txt(edbv_lvname, vu.gib_lv_name());
        txt(edbv_lvart, vu.gib_branche());
        txt(edbv_gemeindeschl, vu.gib_gemeindeschluessel());
        schreibe_vu_double(ein, f, edbv_spg, vu.gib_double0());
        break;
    }
    case 43: case 44:
        txt(edbv_gemeinde, vu.gib_gemeinde());
        txt(edbv_gemeindeschl, vu.gib_gemeindeschluessel());
        if (version == 43) {
            txt(edbv_uw, vu.gib_uw());
            txt(edbv_abgang, vu.gib_abgang());
        }
        break;
    default:
        break;
    }
}

}  // namespace

// Replaces both services at once: a second call with just one function filled removes the other.
void setze_vu_dienste(const SVuDienste& d) { dienste() = d; }
const SVuDienste& gib_vu_dienste() { return dienste(); }

namespace {

// The columns of the row into the new stage.
void lies_stufe(const CZeilenleser& z, CVersorgungsstufen* vu, CStoerung* st)
{
    const unsigned version = gib_ovmisc_kundenversion();

    z.zeit(edbv_beginn, [&](const CZeitVDN& t) { vu->setze_beginn(t, true, false); });
    z.zeit(edbv_ende, [&](const CZeitVDN& t) { vu->setze_ende(t, true); });
    z.zahl(edbv_RN1, [&](double d) { vu->setze_unterbr_wirkleistung(d, true); });
    z.zahl(edbv_RO1, [&](double d) { vu->setze_ausgef_mwmin(d); });
    z.zahl(edbv_RN2, [&](double d) { vu->setze_unterbr_scheinleistung(d, true); });
    z.zahl(edbv_RO2, [&](double d) { vu->setze_ausgef_mvamin(d); });
    z.ganz_undefiniert(edbv_RT, [&](int i) {
        vu->setze_anz_unterbr_kunden(static_cast<uint32_t>(i), true);
    });
    z.zahl(edbv_RO3, [&](double d) { vu->setze_ausgef_kundenmin(d); });
    z.zahl(edbv_RN4, [&](double d) {
        // In version 25 a stage counts at least one station: 0, 0.4 and the unset mark 99999999
        // become 1, while 3 stays 3.
        if (version == 25 && (d < 1.0 || d == 99999999.0))
            d = 1.0;
        // The unset mark is kept as it is; other values lose their fraction, so 2.9 gives 2.
        const uint32_t anzahl = d == 99999999.0 ? 99999999u : static_cast<uint32_t>(d);
        vu->setze_anz_unterbr_stationen(anzahl, true);
    });
    z.zahl(edbv_RO4, [&](double d) { vu->setze_ausgef_stationenmin(d); });
    // Identifier and name have to be set before lies_kundenblock runs, since version 1 makes them
    // section 0 of a joined text.
    z.text(edbv_statid, [&](const CQString& t) { vu->setze_stkennung(t); });
    z.text(edbv_statnam, [&](const CQString& t) { vu->setze_sttext(t); });
    // The column is a yes/no flag in capture modes 2 and 3 and a type number otherwise.
    // insupVUPrivat makes the same distinction; mixing the two would misread the type.
    if (st->ist_erfassungsmodus_2_oder_3())
        z.flag(edbv_msmstrafo, [&](bool b) { vu->setze_vutyp_standard(b); });
    else
        z.ganz_undefiniert(edbv_msmstrafo, [&](int i) { vu->setze_vutyp(i); });
    lies_kundenblock(z, *vu, *st, version);
    if (st->ist_erfassungsmodus_2_oder_3()) {
        z.flag(edbv_RT_berechnet, [&](bool b) { vu->setze_anz_unterbr_kunden_berechnet(b); });
        z.zahl(edbv_energie, [&](double d) { vu->setze_energie(d); });
        z.text(edbv_betroffene_nb, [&](const CQString& t) { vu->setze_betroffene_nb(t); });
        // i selects column and setter together: i = 3 reads edbv_rt_r_s + 3 into rt_k_e and
        // edbv_rt_r_s_min + 3 into rt_k_e_min.
        for (unsigned int i = 0; i < 8; ++i) {
            z.ganz_undefiniert(edbv_rt_r_s + i, [&](int n) { (vu->*kSetzeRt[i])(n); });
            z.zahl(edbv_rt_r_s_min + i, [&](double d) { (vu->*kSetzeRtMin[i])(d); });
        }
    } else if (st->gib_erfassungsmodus() == 4) {
        z.zahl(edbv_werkslast, [&](double d) { vu->setze_werkslast(d); });
    }
    // The stage is given the area code as text here; for writing, gib_area_code derives it from
    // the stage's area.
    if (version == 23)
        z.text(edbv_tyvok_area, [&](const CQString& t) { vu->setze_area_code(t); });
    z.flag(edbv_vdnrelevant, [&](bool b) { vu->setze_vdnrelevant(b); });
}

}  // namespace

// The query must stand on a row. Without nachschlagen the caller supplies the fault, as readVU
// does; a null fault then also ends without stage and without error text.
CQString leseVUZeile(QSqlQuery& abfrage, bool& gefunden, CStoerung*& stoerung, bool nachschlagen)
{
    // Set before the first return, so the early exits report that no stage was made.
    gefunden = false;
    if (!abfrage.isValid())
        return CQString(tr_vu("Datenbankabfrage (VU) ist nicht valid!"));
    CIDataBase::protokolliere_sql_zeile(abfrage,
                                        gib_anzahl_registrierter_spalten(ESpaltenregister::Vu), false);
    const CZeilenleser z(abfrage, &gib_vu_spaltenposition);
    // A row without the fault id column gives null, just like an id without a registered fault.
    if (nachschlagen)
        stoerung = z.hat(edbv_stid)
                       ? finde_registrierte_stoerung(CIDataBase::gib_sql_int(z.wert(edbv_stid)))
                       : nullptr;
    CStoerung* st = stoerung;
    if (!st)
        return CQString();
    gefunden = true;
    // From here the stage belongs to the fault, which is why a failure while filling it has to
    // take it off again.
    CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
    try {
        lies_stufe(z, vu, st);
    } catch (...) {
        // No half-read stage stays on the fault.
        st->entferne_versorgungsstufe(vu, true);
        // In readVU the exception leaves the row loop: later rows are not read, while the stages
        // of earlier rows stay.
        throw;
    }
    return CQString();
}

// CUnterzeile first settles the row id and whether to insert, then the fields are collected, the
// statement runs, and the station name follows if it did not fit into the row. An error at one
// step ends the function, so later steps can rely on the earlier ones.
CQString insupVUPrivat(CStoerung& stoerung, uint32_t stoerungsId, uint32_t laufnummer,
                       CVersorgungsstufen& stufe)
{
    const CZeilenspalten quelle;
    CCDataBase* verbindung = quelle.gib_verbindung();
    if (!verbindung)
        return CQString(tr_vu("Fehler beim Speichern in die Datenbank VU Störung ID %1: Datenbank "
                              "nicht verbunden!")
                            .arg(stoerungsId));
    CUnterzeile zeile(verbindung, edbt_vu, &CIDataBase::gib_spaltenname_vu, edbv_vuid, edbv_stid,
                      edbv_vunum, stoerungsId, laufnummer);
    if (!zeile.gib_fehler().isEmpty())
        return zeile.gib_fehler();
    const bool ein = zeile.einfuegen();
    CSqlFelder& f = zeile.felder();
    const unsigned version = gib_ovmisc_kundenversion();
    // Times get the special form only when both hold: version 29 on another database writes them
    // like the other versions.
    const bool ms = version == 29 && ist_oracle(verbindung);
    const CVersorgungsstufen& s = stufe;
    // The derived minutes are asked only when they are set (computing them
    // looks at the network).
    auto nur_gesetzt = [&s](bool gesetzt, double (CVersorgungsstufen::*wert)() const) {
        // 99999999 is the mark for "not set" that the row then carries in place of the minutes.
        return gesetzt ? (s.*wert)() : 99999999.0;
    };
    schreibe_vu_zeit(ein, f, edbv_beginn, s.gib_beginn_direkt(), ms);
    schreibe_vu_zeit(ein, f, edbv_ende, s.gib_ende_direkt(), ms);
    schreibe_vu_double(ein, f, edbv_RN1, s.gib_unterbr_wirkleistung_direkt());
    schreibe_vu_double(ein, f, edbv_RO1, nur_gesetzt(s.ist_ausgef_mwmin_gesetzt(), &CVersorgungsstufen::gib_ausgef_mwmin));
    schreibe_vu_double(ein, f, edbv_RN2, s.gib_unterbr_scheinleistung());
    schreibe_vu_double(ein, f, edbv_RO2, nur_gesetzt(s.ist_ausgef_mvamin_gesetzt(), &CVersorgungsstufen::gib_ausgef_mvamin));
    schreibe_vu_uint(ein, f, edbv_RT, s.gib_anz_unterbr_kunden_direkt());
    schreibe_vu_double(ein, f, edbv_RO3,
                       nur_gesetzt(s.ist_ausgef_kundenmin_gesetzt(), &CVersorgungsstufen::gib_ausgef_kundenmin));
    // The mark survives reading and saving unchanged, except in version 25, where lies_stufe has
    // already turned it into 1.
    const uint32_t stationen = s.gib_anz_unterbr_stationen_direkt();
    schreibe_vu_double(ein, f, edbv_RN4, stationen == 99999999u ? 99999999.0 : double(stationen));
    schreibe_vu_double(ein, f, edbv_RO4,
                       nur_gesetzt(s.ist_ausgef_stationenmin_gesetzt(), &CVersorgungsstufen::gib_ausgef_stationenmin));
    // For version 1 the identifier holds joined sections; schreibe_kundenblock writes its first
    // part to edbv_statid, and a second entry here would name the column twice.
    if (version != 1)
        schreibe_vu_text(ein, f, edbv_statid, s.gib_stkennung());
    schreibe_kundenblock(ein, f, stufe, stoerung, version);
    schreibe_vu_bool(ein, f, edbv_vdnrelevant, s.ist_vdnrelevant());
    if (stoerung.ist_erfassungsmodus_2_oder_3()) {
        // Only type 1 is stored as true, so the other types share the value false in capture modes
        // 2 and 3.
        schreibe_vu_bool(ein, f, edbv_msmstrafo, s.gib_vutyp() == 1);
        schreibe_vu_bool(ein, f, edbv_RT_berechnet, s.ist_anz_unterbr_kunden_berechnet());
        schreibe_vu_double(ein, f, edbv_energie, s.gib_energie());
        schreibe_vu_text(ein, f, edbv_betroffene_nb, s.gib_betroffene_nb());
        for (unsigned int i = 0; i < 8; ++i)
            schreibe_vu_uint(ein, f, edbv_rt_r_s + i, static_cast<unsigned int>((s.*kGibRt[i])()));
        for (unsigned int i = 0; i < 8; ++i)
            schreibe_vu_double(ein, f, edbv_rt_r_s_min + i, (s.*kGibRtMin[i])());
    } else {
        schreibe_vu_uint(ein, f, edbv_msmstrafo, static_cast<unsigned int>(s.gib_vutyp()));
    }
    if (stoerung.gib_erfassungsmodus() == 4)
        schreibe_vu_double(ein, f, edbv_werkslast, s.gib_werkslast());
    if (version == 23)
        schreibe_vu_text(ein, f, edbv_tyvok_area, CVersorgungsstufen::gib_area_code(s.gib_area()));

    // Has to come before fuehre_aus, because the name can join the row only while the statement is
    // being built. For version 1 the short circuit keeps nimm_langtext_auf from being called, as
    // the name is already among the fields.
    const bool name_in_zeile = version != 1 && zeile.nimm_langtext_auf(edbv_statnam, s.gib_sttext());

    if (!zeile.fuehre_aus("insupVUPrivat"))
        return CQString(tr_vu("Fehler beim Update Versorgungsunterbrechung %1 Stoerung %2")
                            .arg(laufnummer)
                            .arg(stoerungsId));
    if (version == 1 || name_in_zeile)
        return CQString();
    // The row id is the one chosen above; the station name goes bound.
    const CQString blob = CIDataBase::update_blob(s.gib_sttext(), edbt_vu, edbv_statnam, edbv_vuid,
                                                  zeile.gib_id(), ein);
    // The row itself has been written by now; this text reports a failure of the name alone.
    if (!blob.isEmpty())
        return CQString(tr_vu("Fehler beim Update des Stationsnamens"));
    return CQString();
}

CQString leseVU(CStoerung* stoerung)
{
    const CSessionVars& sv = CSessionVars::gib_instanz();
    // Client mode is tested first and would win if both tests held.
    if (ist_client_modus(sv))
        return o2_client_readVU(stoerung);
    if (ist_server_modus(sv))
        return readVU(stoerung);
    return CQString();
}

// Nothing here removes stages the fault already has, so a second call adds the same rows again. A
// caller that wants them once has to look at the read flag first.
CQString readVU(CStoerung* stoerung)
{
    if (!stoerung)
        return CQString(tr_vu("Keine Störung angegeben"));
    // -1 marks a fault without a database row. The return comes before the read flag is set, so
    // the stages can still be read later.
    if (stoerung->gib_iddatenbank() == -1)
        return CQString(tr_vu("Störung %1 noch nicht aus DB gelesen").arg(stoerung->gib_schluessel_text()));
    // This call also fixes which columns leseVUZeile will find, so no other selectVU may come
    // between it and the row loop.
    CQString sql = selectVU(true, stoerung->gib_iddatenbank());
    sql += QStringLiteral(" ORDER BY %1;").arg(CIDataBase::gib_spaltenname_vu(edbv_vuid));

    CQString fehlertext;
    CSqlAbfrage abfrage(sql, CIDataBase::gib_datenbank(), true);
    if (abfrage.isActive()) {
        if (!stoerung->ist_datengelesen())
            CQCat::gib_instanz()->debug(
                CQString(tr_vu("Versorgungsunterbrechungen einlesen von Störung %1")
                             .arg(stoerung->gib_schluessel_text())));
        CQString id_text;
        bool abgebrochen = false;
        try {
            while (abfrage.next()) {
                if (!abfrage.isValid())
                    continue;
                // The select has to deliver the row id in column 0. It is noted before the row is
                // read, so an error text names the row being worked on.
                const QVariant id = abfrage.value(0);
                if (id.isValid())
                    id_text = CIDataBase::gib_sql_wert(id);
                bool gefunden = false;
                // leseVUZeile takes the pointer by reference; the copy stays equal to stoerung
                // because nothing is looked up.
                CStoerung* st = stoerung;
                leseVUZeile(abfrage, gefunden, st, false);
            }
        } catch (CFehlerBasis& f) {
            // The handlers get abgebrochen, which decides below whether the caller receives an
            // error text.
            fang_lese_fehler(f, "readVU", __LINE__, abgebrochen);
        } catch (const std::exception& e) {
            fang_lese_std(e, "readVUloop", __LINE__, abgebrochen);
        } catch (...) {
            fang_lese_alles("readVU", __LINE__, abgebrochen);
        }
        // arg() fills the lowest-numbered marker, so the lone %2 takes the id.
        if (abgebrochen)
            fehlertext = CQString(tr_vu("Lesefehler nach VU (ID=%2)").arg(id_text) +
                                  tr_vu("\nACHTUNG - Einlesen der VU abgebrochen !"));
    } else {
        CIDataBase::melde_sql_fehler(abfrage, sql, cidatabase_klasse(), CQString("readVU"),
                                     CIDataBase::gib_tabellenname(edbt_vu));
        fehlertext = CQString(tr_vu("Keine Einträge in Tabelle %1 vorhanden")
                                  .arg(CIDataBase::gib_tabellenname(edbt_vu)));
    }
    // Reached after an aborted loop or a failed statement too: the fault then counts as read, and
    // only the returned text tells the difference.
    stoerung->setze_datengelesen(true);
    return fehlertext;
}

CQString o2_client_readVU(CStoerung* stoerung)
{
    if (!stoerung)
        return CQString(tr_vu("Keine Störung angegeben"));
    CQString fehlertext;
    const auto& aufruf = dienste().client_readVU;
    // A missing registration is reported by text and log, without the dialog shown when the server
    // does not answer.
    if (!aufruf) {
        fehlertext = CQString(tr_vu("Versorgungsunterbrechungen nicht gelesen: keine Verbindung "
                                    "zum Server eingerichtet"));
    } else if (!aufruf(stoerung->gib_iddatenbank(), fehlertext)) {
        melde_kritisch(gib_hauptwidget(), CQString("gRPC Failure"),
                       CQString(tr_vu("Keine Antwort vom Server")));
        fehlertext = CQString(tr_vu("Keine Antwort vom Server"));
    }
    // Covers the three error cases together: no registration, no answer, and an error text sent by
    // the server.
    if (!fehlertext.isEmpty())
        protokolliere_meldung(E_EINGABEFEHLER, cidatabase_klasse(), CQString("o2_client_readVU"),
                              fehlertext);
    return fehlertext;
}

}  // namespace CImport
