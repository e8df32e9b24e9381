#include "zevav/db/unterdaten_select.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/covmisc.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/spaltenregister.h"

#include <initializer_list>
#include <vector>

using namespace CUnterdatenSpalten;

namespace CImport {

namespace {

// The select list under construction and its registry.
class CAuswahl {
public:
    CAuswahl(ESpaltenregister art, CQString (*name)(unsigned int))
        : fregister(gib_spaltenregister(art)), fname(name)
    {
        fregister.clear();
    }
    void registriere(unsigned int spalte) { fregister.push_back(spalte); }
    void spalte(unsigned int id)
    {
        ftext += QStringLiteral(",%1").arg(fname(id));
        registriere(id);
    }
    void spalten(std::initializer_list<unsigned int> ids)
    {
        for (unsigned int id : ids)
            spalte(id);
    }
    // ",<table>.<column>"
    void qualifiziert(unsigned int id, const CQString& tabelle)
    {
        ftext += QStringLiteral(",%1.%2").arg(tabelle, fname(id));
        registriere(id);
    }
    CQString& text() { return ftext; }

private:
    std::vector<unsigned int>& fregister;
    CQString (*fname)(unsigned int);
    CQString ftext;
};

const std::initializer_list<unsigned int> kFeGemeinsam = {
    edbf_fenum, edbf_FE, edbf_RAB, edbf_ED, edbf_EI, edbf_VDEW_D, edbf_BMkenn, edbf_BMname,
    edbf_schadennr, edbf_schaden(1), edbf_schaden(2), edbf_schaden(3), edbf_schaden(4),
    edbf_schaden(5), edbf_anzschaden(1), edbf_anzschaden(2), edbf_anzschaden(3),
    edbf_anzschaden(4), edbf_anzschaden(5), edbf_jahrschaden(1), edbf_jahrschaden(2),
    edbf_jahrschaden(3), edbf_jahrschaden(4), edbf_jahrschaden(5)};

// Customer columns of the fault-location list; the protection columns of
// version 1 that the all-faults form qualifies come with a flag.
struct SFeSpalte {
    unsigned int id;
    bool qualifiziert;
};

std::vector<SFeSpalte> fe_kundenspalten(unsigned version)
{
    auto plain = [](std::initializer_list<unsigned int> ids) {
        std::vector<SFeSpalte> liste;
        for (unsigned int id : ids)
            liste.push_back({id, false});
        return liste;
    };
    switch (version) {
    case 1:
        return {{edbf_ltgtyp, false}, {edbf_ltglaenge, false}, {edbf_uwsw, false},
                {edbf_zwischenstat, false}, {edbf_undstat, false}, {edbf_netzgrp, false},
                {edbf_stkabk, false}, {edbf_stknam, false}, {edbf_ort, false},
                {edbf_strasse, false}, {edbf_fimpedanz, false}, {edbf_meldnum, false},
                {edbf_phase_l1, false}, {edbf_phase_l2, false}, {edbf_phase_l3, false},
                {edbf_phase_n, false}, {edbf_diffschutz, true}, {edbf_ssschutz, true},
                {edbf_buchholz, true}, {edbf_ueberstr, false}, {edbf_schutz_aus, true},
                {edbf_schutz_t1, true}, {edbf_schutz_zwang, true}, {edbf_schutz_ueber, true},
                {edbf_schutz_usausl, true}, {edbf_schutz_erflprobesch, true},
                {edbf_schutz_awe, false}, {edbf_schutz_fehlerorter, false},
                {edbf_schutz_uebergriff, false}, {edbf_gemeinde, false},
                {edbf_gemeindeschluessel, false}, {edbf_plz, false}};
    case 2:
        return plain({edbf_uwsw, edbf_zwischenstat, edbf_undstat, edbf_netzgrp, edbf_stkabk,
                      edbf_stknam, edbf_ort, edbf_strasse, edbf_strategie, edbf_gemeinde,
                      edbf_gemeindeschluessel});
    case 3:
        return plain({edbf_feldnamen1, edbf_feldnamen12, edbf_feldnamen2, edbf_feldnamen22,
                      edbf_anzahl_awe, edbf_anzahl_ausl, edbf_fimpedanz, edbf_phase_l1,
                      edbf_phase_l2, edbf_phase_l3, edbf_phase_n, edbf_diffschutz,
                      edbf_ssschutz, edbf_buchholz, edbf_generalanregung, edbf_ueberstr});
    case 5:
        return plain({edbf_fimpedanz, edbf_phase_l1, edbf_phase_l2, edbf_phase_l3, edbf_phase_n,
                      edbf_feldnamen1, edbf_feldnamen2, edbf_feldnamen3, edbf_feldnamen12,
                      edbf_feldnamen22, edbf_feldnamen32, edbf_anzahl_awe, edbf_anzahl_ausl1,
                      edbf_anzahl_ausl2, edbf_anzahl_ausl3});
    case 17:
        return plain({edbf_stkabk, edbf_stknam, edbf_ort, edbf_strasse, edbf_meldnum,
                      edbf_gemeindeschluessel, edbf_gemeinde, edbf_plz, edbf_zwischenstat,
                      edbf_undstat, edbf_schutz_fehlerorter, edbf_schutz_uebergriff});
    case 20:
        return plain({edbf_uwsw, edbf_zwischenstat, edbf_undstat, edbf_netzgrp, edbf_stkabk,
                      edbf_stknam, edbf_ort, edbf_strasse});
    case 24:
        return plain({edbf_huvanto_bezirk, edbf_huvanto_gemeinde, edbf_huvanto_nr,
                      edbf_huvanto_bez, edbf_huvanto_text, edbf_huvanto_kabeltyp,
                      edbf_huvanto_kabelfirma, edbf_huvanto_kabelbjahr, edbf_huvanto_G3E_FID,
                      edbf_huvanto_mast, edbf_huvanto_mast1, edbf_huvanto_mast2});
    case 33:
        return plain({edbf_feldnamen1, edbf_feldnamen2, edbf_feldnamen3, edbf_feldnamen12,
                      edbf_feldnamen22, edbf_feldnamen32, edbf_FE_EDFS});
    case 36:
        return plain({edbf_uwsw, edbf_zwischenstat, edbf_undstat, edbf_netzgrp, edbf_stkabk,
                      edbf_ort, edbf_strasse});
    case 43:
        return plain({edbf_netzgrp});
    default:
        return {};
    }
}

std::vector<unsigned int> vu_erweiterung(unsigned version)
{
    switch (version) {
    case 3: case 8: case 17:
        return {edbv_droenmel_station_text};
    case 36:
        return {edbv_droenmel_station_text, edbv_uw, edbv_abgang};
    case 20: case 24:
        return {edbv_droenmel_station_text, edbv_uw, edbv_abgang, edbv_gemeinde};
    case 1:
        return {edbv_droenmel_station_text, edbv_uw, edbv_abgang, edbv_gemeinde, edbv_lvname,
                edbv_gemeindeschl, edbv_spg};
    default:
        return {};
    }
}

std::vector<unsigned int> vu_kundenliste(unsigned version)
{
    switch (version) {
    case 24: return {edbv_G3E_FID, edbv_schaltnr, edbv_NLS_VUID};
    case 2: return {edbv_droenmel_station_text, edbv_trafotyp, edbv_abgang, edbv_gemeindeschl};
    case 1: return {edbv_tsnum, edbv_tstyp, edbv_trafotyp, edbv_lvnum, edbv_lvart};
    case 23: return {edbv_tyvok_area};
    case 43: return {edbv_gemeinde, edbv_gemeindeschl, edbv_uw, edbv_abgang};
    case 44: return {edbv_gemeinde, edbv_gemeindeschl};
    default: return {};
    }
}

bool ist_oracle_verbindung()
{
    CCDataBase* verbindung = gib_zevav_datenbank() ? CIDataBase::gib_datenbank() : nullptr;
    return verbindung && verbindung->gib_typ() == eOracle;
}

}  // namespace

CQString selectFE(bool eineStoerung, int stoerungsId)
{
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_fehl);
    CAuswahl auswahl(ESpaltenregister::Fehlerort, &CIDataBase::gib_spaltenname_fehl);
    CQString& sql = auswahl.text();
    sql = QStringLiteral("SELECT %1,").arg(CIDataBase::gib_spaltenname_fehl(edbf_feid));
    auswahl.registriere(edbf_feid);
    if (eineStoerung)
        sql += CIDataBase::gib_spaltenname_fehl(edbf_stid);
    else
        sql += QStringLiteral(" %1.%2").arg(tabelle, CIDataBase::gib_spaltenname_fehl(edbf_stid));
    auswahl.registriere(edbf_stid);
    auswahl.spalten(kFeGemeinsam);
    for (const SFeSpalte& s : fe_kundenspalten(gib_ovmisc_kundenversion())) {
        if (s.qualifiziert && !eineStoerung)
            auswahl.qualifiziert(s.id, tabelle);
        else
            auswahl.spalte(s.id);
    }
    sql += QStringLiteral(" FROM %1").arg(tabelle);
    if (eineStoerung) {
        sql += QStringLiteral(" WHERE (");
        sql += QStringLiteral("%1=%2)").arg(CIDataBase::gib_spaltenname_fehl(edbf_stid), QString::number(stoerungsId));
        sql += QStringLiteral(" ORDER BY %1;").arg(CIDataBase::gib_spaltenname_fehl(edbf_feid));
    }
    return sql;
}

CQString selectVU(bool eineStoerung, int stoerungsId)
{
    const unsigned version = gib_ovmisc_kundenversion();
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_vu);
    CAuswahl auswahl(ESpaltenregister::Vu, &CIDataBase::gib_spaltenname_vu);
    CQString& sql = auswahl.text();
    sql = QStringLiteral("SELECT %1, %2.%3")
              .arg(CIDataBase::gib_spaltenname_vu(edbv_vuid), tabelle,
                   CIDataBase::gib_spaltenname_vu(edbv_stid));
    auswahl.registriere(edbv_vuid);
    auswahl.registriere(edbv_stid);

    // Customer version 29 reads the milliseconds of begin and end from
    // Oracle as text.
    const bool millisekunden = version == 29 && ist_oracle_verbindung();
    auswahl.spalte(edbv_vunum);
    for (unsigned int zeit : {edbv_beginn, edbv_ende}) {
        if (millisekunden) {
            sql += QStringLiteral(",to_char(%1,'YYYY-MM-DD HH24:MI:SS,FF3')")
                       .arg(CIDataBase::gib_spaltenname_vu(zeit));
            auswahl.registriere(zeit);
        } else {
            auswahl.spalte(zeit);
        }
    }
    auswahl.spalten({edbv_RN1, edbv_RO1, edbv_RN2, edbv_RO2, edbv_RT, edbv_RO3, edbv_RN4,
                     edbv_RO4, edbv_msmstrafo, edbv_vdnrelevant, edbv_statid, edbv_statnam});
    for (unsigned int id : vu_erweiterung(version))
        auswahl.spalte(id);
    if (ist_oesterreich_variante()) {
        auswahl.spalten({edbv_RT_berechnet, edbv_energie, edbv_betroffene_nb});
        for (unsigned int i = 0; i < 8; ++i)
            auswahl.spalte(edbv_rt_r_s + i);
        for (unsigned int i = 0; i < 8; ++i)
            auswahl.spalte(edbv_rt_r_s_min + i);
    }
    auswahl.spalte(edbv_werkslast);
    for (unsigned int id : vu_kundenliste(version))
        auswahl.spalte(id);
    sql += QStringLiteral(" FROM %1").arg(tabelle);
    if (eineStoerung)
        sql += QStringLiteral(" WHERE (%1=%2)").arg(CIDataBase::gib_spaltenname_vu(edbv_stid), QString::number(stoerungsId));
    return sql;
}

CQString selectSchutz()
{
    CIDataBase* db = gib_zevav_datenbank();
    CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    const CDBTabelle* beschreibung = struktur ? struktur->gib_tabelle(e_t_schutz) : nullptr;
    if (!beschreibung)
        return CQString();
    const CQString tabelle = struktur->gib_tabellenname(e_t_schutz);
    QStringList spalten;
    for (unsigned int id : beschreibung->gib_enumeratoren()) {
        switch (beschreibung->gib_datentyp(id)) {
        case 1: case 4: case 5: case 8: case 17: case 18: case 21:  // b d e i r s v
            spalten << beschreibung->gib_spaltenname(id);
            break;
        case ZEVAV_TYP_LINK:  // g
            spalten << tabelle + QLatin1Char('.') + beschreibung->gib_spaltenname(id);
            break;
        default:  // l t u x
            break;
        }
    }
    return CQString(QStringLiteral("SELECT ") + spalten.join(QLatin1Char(',')) +
                    QStringLiteral(" FROM %1").arg(tabelle));
}

}  // namespace CImport
