#include "zevav/db/fehlerort_zeilen.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/spaltenregister.h"
#include "zevav/db/spaltenwerte.h"
#include "zevav/db/unterdaten_select.h"
#include "zevav/db/unterdaten_zeilenleser.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include <QCoreApplication>

using namespace CUnterdatenSpalten;

namespace CImport {

namespace {

QString tr_fe(const char* text) { return QCoreApplication::translate("CImport", text); }

const QChar TAB(QLatin1Char('\t'));

// Two columns joined by a TAB; empty when both are.
CQString zwei_teile(const CQString& a, const CQString& b)
{
    if (a.isEmpty() && b.isEmpty())
        return CQString();
    return CQString(a + TAB + b);
}

bool ist_schaltversager(const CVDNFehlerort& fe)
{
    const CStoerung* st = fe.gib_stoerung();
    return st && st->ist_schaltversager();
}

void lies_kundenspalten(const CZeilenleser& z, CVDNFehlerort& fe, const CStoerung& st,
                        unsigned version)
{
    auto txt = [&](unsigned int id, CQString& feld) {
        z.text(id, [&](const CQString& t) { feld = t; });
    };
    auto flg = [&](unsigned int id, bool& feld) { z.flag(id, [&](bool b) { feld = b; }); };
    // The integer slots are unset by default and written as NULL when
    // unset: NULL reads back as unset, not as 0.
    auto ganz = [&](unsigned int id, int32_t& feld) {
        z.ganz_undefiniert(id, [&](int i) { feld = i; });
    };
    auto impedanz = [&] { z.zahl(edbf_fimpedanz, [&](double d) { fe.setze_impedanz(d); }); };
    auto paar = [&](unsigned int a, unsigned int b, CQString& feld) {
        if (z.hat(a) || z.hat(b))
            feld = zwei_teile(z.hat(a) ? CIDataBase::gib_sql_string(z.wert(a)) : CQString(),
                              z.hat(b) ? CIDataBase::gib_sql_string(z.wert(b)) : CQString());
    };
    auto gemeinde = [&] {
        z.text(edbf_gemeinde, [&](const CQString& t) { fe.setze_gemeinde(t); });
    };
    switch (version) {
    case 1: {
        paar(edbf_uwsw, edbf_stknam, fe.fuwsw);
        paar(edbf_zwischenstat, edbf_ort, fe.fzwischenstat);
        paar(edbf_undstat, edbf_strasse, fe.fundstat);
        txt(edbf_netzgrp, fe.fnetzgrp);
        txt(edbf_ltgtyp, fe.fltgtyp);
        txt(edbf_ltglaenge, fe.fltglaenge);
        txt(edbf_stkabk, fe.fstkabk);
        txt(edbf_meldnum, fe.fmeldnum);
        impedanz();
        flg(edbf_phase_l1, fe.fphase_l1);
        flg(edbf_phase_l2, fe.fphase_l2);
        flg(edbf_phase_l3, fe.fphase_l3);
        flg(edbf_phase_n, fe.fphase_n);
        flg(edbf_diffschutz, fe.fdiffschutz);
        flg(edbf_ssschutz, fe.fssschutz);
        flg(edbf_buchholz, fe.fbuchholzschutz);
        flg(edbf_ueberstr, fe.fueberstr);
        flg(edbf_schutz_aus, fe.fschutz_aus);
        flg(edbf_schutz_t1, fe.fschutz_t1);
        flg(edbf_schutz_zwang, fe.fschutz_zwang);
        flg(edbf_schutz_ueber, fe.fschutz_ueber);
        flg(edbf_schutz_usausl, fe.fschutz_usausl);
        flg(edbf_schutz_erflprobesch, fe.fschutz_erflprobesch);
        flg(edbf_schutz_awe, fe.fschutz_awe);
        txt(edbf_schutz_fehlerorter, fe.fschutz_fehlerorter);
        txt(edbf_schutz_uebergriff, fe.fschutz_uebergriff);
        // Municipality: a low-voltage fault takes the sub-place read above
        // when there is one.
        const CQString teilort = st.ist_niederspannung() ? fe.gib_gemeinde() : CQString();
        if (!teilort.isEmpty())
            fe.setze_gemeinde(teilort);
        else
            gemeinde();
        txt(edbf_gemeindeschluessel, fe.fgemeindeschluessel);
        txt(edbf_plz, fe.fplz);
        break;
    }
    case 17:
        txt(edbf_stkabk, fe.fstkabk);
        txt(edbf_zwischenstat, fe.fzwischenstat);
        txt(edbf_schutz_fehlerorter, fe.fschutz_fehlerorter);
        txt(edbf_undstat, fe.fundstat);
        txt(edbf_schutz_uebergriff, fe.fschutz_uebergriff);
        txt(edbf_meldnum, fe.fmeldnum);
        txt(edbf_stknam, fe.fstknam);
        txt(edbf_ort, fe.fort);
        txt(edbf_strasse, fe.fstrasse);
        gemeinde();
        txt(edbf_gemeindeschluessel, fe.fgemeindeschluessel);
        txt(edbf_plz, fe.fplz);
        break;
    case 2: case 20: case 36:
        txt(edbf_uwsw, fe.fuwsw);
        txt(edbf_netzgrp, fe.fnetzgrp);
        txt(edbf_stkabk, fe.fstkabk);
        if (version != 36)
            txt(edbf_stknam, fe.fstknam);
        txt(edbf_zwischenstat, fe.fzwischenstat);
        txt(edbf_undstat, fe.fundstat);
        txt(edbf_ort, fe.fort);
        txt(edbf_strasse, fe.fstrasse);
        if (version == 2) {
            flg(edbf_strategie, fe.fstrategie);
            gemeinde();
            txt(edbf_gemeindeschluessel, fe.fgemeindeschluessel);
        }
        break;
    case 24:
        txt(edbf_huvanto_bezirk, fe.fuwsw);
        txt(edbf_huvanto_gemeinde, fe.fnetzgrp);
        txt(edbf_huvanto_nr, fe.fstkabk);
        txt(edbf_huvanto_bez, fe.fstknam);
        txt(edbf_huvanto_text, fe.fzwischenstat);
        txt(edbf_huvanto_kabeltyp, fe.fstrasse);
        txt(edbf_huvanto_kabelfirma, fe.fundstat);
        ganz(edbf_huvanto_mast, fe.fint[0]);
        ganz(edbf_huvanto_mast1, fe.fint[1]);
        ganz(edbf_huvanto_mast2, fe.fint[2]);
        ganz(edbf_huvanto_kabelbjahr, fe.fint[3]);
        ganz(edbf_huvanto_G3E_FID, fe.fint[4]);
        break;
    case 3:
        txt(edbf_feldnamen1, fe.fuwsw);
        txt(edbf_feldnamen2, fe.fnetzgrp);
        txt(edbf_feldnamen12, fe.fstknam);
        txt(edbf_feldnamen22, fe.fzwischenstat);
        ganz(edbf_anzahl_awe, fe.fint[0]);
        ganz(edbf_anzahl_ausl, fe.fint[1]);
        impedanz();
        flg(edbf_phase_l1, fe.fphase_l1);
        flg(edbf_phase_l2, fe.fphase_l2);
        flg(edbf_phase_l3, fe.fphase_l3);
        flg(edbf_phase_n, fe.fphase_n);
        flg(edbf_diffschutz, fe.fdiffschutz);
        flg(edbf_ssschutz, fe.fssschutz);
        flg(edbf_buchholz, fe.fbuchholzschutz);
        flg(edbf_generalanregung, fe.fgeneralanregung);
        flg(edbf_ueberstr, fe.fueberstr);
        break;
    case 5: case 33:
        txt(edbf_feldnamen1, fe.fuwsw);
        txt(edbf_feldnamen2, fe.fnetzgrp);
        txt(edbf_feldnamen3, fe.fstkabk);
        txt(edbf_feldnamen12, fe.fstknam);
        txt(edbf_feldnamen22, fe.fzwischenstat);
        txt(edbf_feldnamen32, fe.fundstat);
        if (version == 33) {
            z.text(edbf_FE_EDFS, [&](const CQString& t) { fe.setze_edfs_code(t); });
            break;
        }
        ganz(edbf_anzahl_awe, fe.fint[0]);
        impedanz();
        flg(edbf_phase_l1, fe.fphase_l1);
        flg(edbf_phase_l2, fe.fphase_l2);
        flg(edbf_phase_l3, fe.fphase_l3);
        flg(edbf_phase_n, fe.fphase_n);
        ganz(edbf_anzahl_ausl1, fe.fint[1]);
        ganz(edbf_anzahl_ausl2, fe.fint[2]);
        ganz(edbf_anzahl_ausl3, fe.fint[3]);
        break;
    case 43:
        txt(edbf_netzgrp, fe.fnetzgrp);
        break;
    default:
        break;
    }
}

void schreibe_schaeden(bool ein, CSqlFelder& f, const CVDNFehlerort& fe)
{
    for (int n = 1; n <= 5; ++n)
        schreibe_fehl_text(ein, f, edbf_schaden(n), fe.gib_schadenart_code(n));
    for (int n = 1; n <= 5; ++n)
        schreibe_fehl_uint(ein, f, edbf_anzschaden(n), fe.gib_anzschaden(n));
    for (int n = 1; n <= 5; ++n)
        schreibe_fehl_uint(ein, f, edbf_jahrschaden(n), fe.gib_baujahrschaden(n));
}

void schreibe_kundenspalten(bool ein, CSqlFelder& f, const CVDNFehlerort& fe, unsigned version,
                            bool vor_schaeden)
{
    auto txt = [&](unsigned int id, const CQString& t) { schreibe_fehl_text(ein, f, id, t); };
    auto flg = [&](unsigned int id, bool b) { schreibe_fehl_bool(ein, f, id, b); };
    auto ganz = [&](unsigned int id, int32_t i) {
        schreibe_fehl_uint(ein, f, id, static_cast<unsigned int>(i));
    };
    const bool vorn = version == 1 || version == 17 || version == 2;
    if (vorn != vor_schaeden)
        return;
    switch (version) {
    case 1:
        txt(edbf_uwsw, fe.gib_uwsw_name());
        txt(edbf_stknam, fe.gib_uwsw_kenn());
        txt(edbf_zwischenstat, fe.gib_zwischenstat_name());
        txt(edbf_ort, fe.gib_zwischenstat_kenn());
        txt(edbf_undstat, fe.gib_undstat_name());
        txt(edbf_strasse, fe.gib_undstat_kenn());
        txt(edbf_netzgrp, fe.fnetzgrp);
        txt(edbf_ltgtyp, fe.fltgtyp);
        txt(edbf_ltglaenge, fe.fltglaenge);
        txt(edbf_stkabk, fe.fstkabk);
        txt(edbf_meldnum, fe.fmeldnum);
        schreibe_fehl_double(ein, f, edbf_fimpedanz, fe.gib_impedanz());
        flg(edbf_phase_l1, fe.fphase_l1);
        flg(edbf_phase_l2, fe.fphase_l2);
        flg(edbf_phase_l3, fe.fphase_l3);
        flg(edbf_phase_n, fe.fphase_n);
        flg(edbf_diffschutz, fe.fdiffschutz);
        flg(edbf_ssschutz, fe.fssschutz);
        flg(edbf_buchholz, fe.fbuchholzschutz);
        flg(edbf_ueberstr, fe.fueberstr);
        flg(edbf_schutz_aus, fe.fschutz_aus);
        flg(edbf_schutz_t1, fe.fschutz_t1);
        flg(edbf_schutz_zwang, fe.fschutz_zwang);
        flg(edbf_schutz_ueber, fe.fschutz_ueber);
        flg(edbf_schutz_usausl, fe.fschutz_usausl);
        flg(edbf_schutz_erflprobesch, fe.fschutz_erflprobesch);
        flg(edbf_schutz_awe, fe.fschutz_awe);
        txt(edbf_schutz_fehlerorter, fe.fschutz_fehlerorter);
        txt(edbf_schutz_uebergriff, fe.fschutz_uebergriff);
        txt(edbf_gemeinde, fe.gib_gemeinde());
        txt(edbf_gemeindeschluessel, fe.fgemeindeschluessel);
        txt(edbf_plz, fe.fplz);
        break;
    case 17:
        txt(edbf_stkabk, fe.fstkabk);
        txt(edbf_zwischenstat, fe.fzwischenstat);
        txt(edbf_schutz_fehlerorter, fe.fschutz_fehlerorter);
        txt(edbf_undstat, fe.fundstat);
        txt(edbf_schutz_uebergriff, fe.fschutz_uebergriff);
        txt(edbf_meldnum, fe.fmeldnum);
        txt(edbf_stknam, fe.fstknam);
        txt(edbf_ort, fe.fort);
        txt(edbf_strasse, fe.fstrasse);
        txt(edbf_gemeinde, fe.gib_gemeinde());
        txt(edbf_gemeindeschluessel, fe.fgemeindeschluessel);
        txt(edbf_plz, fe.fplz);
        break;
    case 2: case 20: case 36:
        txt(edbf_uwsw, fe.fuwsw);
        txt(edbf_netzgrp, fe.fnetzgrp);
        txt(edbf_stkabk, fe.fstkabk);
        if (version != 36)
            txt(edbf_stknam, fe.fstknam);
        txt(edbf_zwischenstat, fe.fzwischenstat);
        txt(edbf_undstat, fe.fundstat);
        txt(edbf_ort, fe.fort);
        txt(edbf_strasse, fe.fstrasse);
        if (version == 2) {
            flg(edbf_strategie, fe.fstrategie);
            txt(edbf_gemeinde, fe.gib_gemeinde());
            txt(edbf_gemeindeschluessel, fe.fgemeindeschluessel);
        }
        break;
    case 24:
        txt(edbf_huvanto_bezirk, fe.fuwsw);
        txt(edbf_huvanto_gemeinde, fe.fnetzgrp);
        txt(edbf_huvanto_nr, fe.fstkabk);
        txt(edbf_huvanto_bez, fe.fstknam);
        txt(edbf_huvanto_text, fe.fzwischenstat);
        txt(edbf_huvanto_kabeltyp, fe.fstrasse);
        txt(edbf_huvanto_kabelfirma, fe.fundstat);
        ganz(edbf_huvanto_mast, fe.fint[0]);
        ganz(edbf_huvanto_mast1, fe.fint[1]);
        ganz(edbf_huvanto_mast2, fe.fint[2]);
        ganz(edbf_huvanto_kabelbjahr, fe.fint[3]);
        ganz(edbf_huvanto_G3E_FID, fe.fint[4]);
        break;
    case 3:
        txt(edbf_feldnamen1, fe.fuwsw);
        txt(edbf_feldnamen2, fe.fnetzgrp);
        txt(edbf_feldnamen12, fe.fstknam);
        txt(edbf_feldnamen22, fe.fzwischenstat);
        ganz(edbf_anzahl_awe, fe.fint[0]);
        ganz(edbf_anzahl_ausl, fe.fint[1]);
        schreibe_fehl_double(ein, f, edbf_fimpedanz, fe.gib_impedanz());
        flg(edbf_phase_l1, fe.fphase_l1);
        flg(edbf_phase_l2, fe.fphase_l2);
        flg(edbf_phase_l3, fe.fphase_l3);
        flg(edbf_phase_n, fe.fphase_n);
        flg(edbf_diffschutz, fe.fdiffschutz);
        flg(edbf_ssschutz, fe.fssschutz);
        flg(edbf_buchholz, fe.fbuchholzschutz);
        flg(edbf_generalanregung, fe.fgeneralanregung);
        flg(edbf_ueberstr, fe.fueberstr);
        break;
    case 5: case 33:
        txt(edbf_feldnamen1, fe.fuwsw);
        txt(edbf_feldnamen2, fe.fnetzgrp);
        txt(edbf_feldnamen3, fe.fstkabk);
        txt(edbf_feldnamen12, fe.fstknam);
        txt(edbf_feldnamen22, fe.fzwischenstat);
        txt(edbf_feldnamen32, fe.fundstat);
        if (version == 33) {
            schreibe_fehl_text(ein, f, edbf_FE_EDFS, fe.gib_edfs_code());
            break;
        }
        ganz(edbf_anzahl_awe, fe.fint[0]);
        schreibe_fehl_double(ein, f, edbf_fimpedanz, fe.gib_impedanz());
        flg(edbf_phase_l1, fe.fphase_l1);
        flg(edbf_phase_l2, fe.fphase_l2);
        flg(edbf_phase_l3, fe.fphase_l3);
        flg(edbf_phase_n, fe.fphase_n);
        ganz(edbf_anzahl_ausl1, fe.fint[1]);
        ganz(edbf_anzahl_ausl2, fe.fint[2]);
        ganz(edbf_anzahl_ausl3, fe.fint[3]);
        break;
    case 43:
        txt(edbf_netzgrp, fe.fnetzgrp);
        break;
    default:
        break;
    }
}

}  // namespace

CQString leseFEZeile(QSqlQuery& abfrage, bool& gefunden, CStoerung*& stoerung, bool nachschlagen)
{
    gefunden = false;
    if (!abfrage.isValid())
        return CQString(tr_fe("Datenbankabfrage (Fehlerorte) ist nicht valid!"));
    CIDataBase::protokolliere_sql_zeile(
        abfrage, gib_anzahl_registrierter_spalten(ESpaltenregister::Fehlerort), false);
    const CZeilenleser z(abfrage, &gib_fe_spaltenposition);

    CStoerung* st = stoerung;
    if (nachschlagen)
        st = z.hat(edbf_stid) ? finde_registrierte_stoerung(CIDataBase::gib_sql_int(z.wert(edbf_stid)))
                              : nullptr;
    if (!st)
        return CQString();
    gefunden = true;
    CVDNFehlerort* fe = st->neuer_fehlerort(true);

    z.ganz(edbf_feid, [&](int id) { fe->setze_iddatenbank(id); });
    if (st->ist_schaltversager()) {
        z.text(edbf_FE, [&](const CQString& t) { fe->fbetriebsmittel = t; });
        z.text(edbf_RAB, [&](const CQString& t) { fe->fereignisursache = t; });
        z.text(edbf_VDEW_D, [&](const CQString& t) { fe->fbetriebsstelle = t; });
    } else {
        z.std_text(edbf_FE, [&](const std::string& t) { fe->setze_vdn_code(t, true); });
        z.std_text(edbf_RAB, [&](const std::string& t) { fe->setze_ausfallart_code(t, true); });
        z.std_text(edbf_VDEW_D, [&](const std::string& t) { fe->setze_ursache_code(t); });
    }
    z.zahl(edbf_ED, [&](double d) { fe->setze_ausdauer(d, true); });
    z.std_text(edbf_EI, [&](const std::string& t) { fe->setze_schadenkennung_code(t, true); });
    z.text(edbf_BMkenn, [&](const CQString& t) { fe->fbetriebsmittelkenn = t; });
    z.text(edbf_BMname, [&](const CQString& t) { fe->fbetriebsmittelname = t; });
    z.text(edbf_schadennr, [&](const CQString& t) {
        if (!t.isEmpty())
            fe->setze_schaedennr_text(t);
    });
    for (int n = 1; n <= 5; ++n) {
        z.std_text_getrimmt(edbf_schaden(n),
                            [&](const std::string& t) { fe->setze_schadenart_code(n, t, true); });
        z.ganz(edbf_anzschaden(n), [&](int i) { fe->setze_anzschaden(n, static_cast<uint32_t>(i)); });
        z.ganz(edbf_jahrschaden(n),
               [&](int i) { fe->setze_baujahrschaden(n, static_cast<uint32_t>(i)); });
    }
    lies_kundenspalten(z, *fe, *st, gib_ovmisc_kundenversion());
    return CQString();
}

CQString insupFEPrivat(uint32_t stoerungsId, uint32_t laufnummer, CVDNFehlerort& fehlerort)
{
    CIDataBase* db = gib_zevav_datenbank();
    CCDataBase* verbindung = db ? CIDataBase::gib_datenbank() : nullptr;
    if (!verbindung)
        return CQString(tr_fe("Fehler beim Speichern in die Datenbank FE Störung ID %1: Datenbank "
                              "nicht verbunden!")
                            .arg(stoerungsId));
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_fehl);
    const CQString id_spalte = CIDataBase::gib_spaltenname_fehl(edbf_feid);
    int id = -1;
    bool ein = false;
    const CQString fehler = waehle_zeilen_id(verbindung, edbt_fehl, id_spalte, id, ein);
    if (!fehler.isEmpty())
        return fehler;

    CSqlFelder f;
    if (ein) {
        f.binde(QVariant(id));
        f.binde(QVariant(static_cast<qlonglong>(stoerungsId)));
        f.binde(QVariant(static_cast<qlonglong>(laufnummer)));
    } else {
        f.binde(QVariant(static_cast<qlonglong>(stoerungsId)));
        schreibe_spalte_uint(false, f, CIDataBase::gib_spaltenname_fehl(edbf_fenum), laufnummer);
    }
    const unsigned version = gib_ovmisc_kundenversion();
    if (ist_schaltversager(fehlerort)) {
        schreibe_fehl_text(ein, f, edbf_FE, fehlerort.fbetriebsmittel);
        schreibe_fehl_text(ein, f, edbf_RAB, fehlerort.fereignisursache);
        schreibe_fehl_text(ein, f, edbf_VDEW_D, fehlerort.fbetriebsstelle);
    } else {
        schreibe_fehl_text(ein, f, edbf_FE, fehlerort.gib_vdn_code());
        schreibe_fehl_text(ein, f, edbf_RAB, fehlerort.gib_ausfallart_code());
        schreibe_fehl_text(ein, f, edbf_VDEW_D, fehlerort.gib_ursache_code());
    }
    schreibe_fehl_double(ein, f, edbf_ED, fehlerort.gib_ausdauer());
    schreibe_fehl_text(ein, f, edbf_EI, fehlerort.gib_schadenkennung_code());
    schreibe_fehl_text(ein, f, edbf_BMkenn, fehlerort.fbetriebsmittelkenn);
    schreibe_kundenspalten(ein, f, fehlerort, version, true);
    schreibe_schaeden(ein, f, fehlerort);
    schreibe_kundenspalten(ein, f, fehlerort, version, false);
    schreibe_fehl_text(ein, f, edbf_schadennr, fehlerort.gib_schaedennr_text());

    CQString sql;
    if (ein) {
        sql = QStringLiteral("INSERT INTO %1 (%2, %3, %4")
                  .arg(tabelle, id_spalte, CIDataBase::gib_spaltenname_fehl(edbf_stid),
                       CIDataBase::gib_spaltenname_fehl(edbf_fenum));
        sql += f.spalten() + QStringLiteral(") VALUES (?,?,?") + f.werte() + QStringLiteral(");");
    } else {
        sql = QStringLiteral("UPDATE %1 SET %2=?").arg(tabelle, CIDataBase::gib_spaltenname_fehl(edbf_stid));
        sql += f.spalten() + QStringLiteral(" WHERE (%1=?);").arg(id_spalte);
        f.binde(QVariant(id));
    }
    QSqlQuery* abfrage = nullptr;
    if (!fuehre_zeile_aus(verbindung, sql, f, abfrage)) {
        CIDataBase::melde_sql_fehler(*abfrage, sql, f, cidatabase_klasse(),
                                     CQString("insupFEPrivat"), tabelle);
        const char* text = ein ? "Fehler beim Schreiben Fehlerort %1 Stoerung %2"
                               : "Fehler beim Update Fehlerort %1 Stoerung %2";
        return CQString(tr_fe(text).arg(laufnummer).arg(stoerungsId));
    }
    // The row id is the one chosen above (NeuerDatensatz or the export
    // counter); the UPDATE wrote exactly that row.
    const CQString blob = CIDataBase::update_blob(fehlerort.fbetriebsmittelname, edbt_fehl,
                                                  edbf_BMname, edbf_feid, id, ein);
    if (!blob.isEmpty())
        return CQString(tr_fe("Fehler beim Update des Betriebsmittelnames"));
    return CQString();
}

}  // namespace CImport
