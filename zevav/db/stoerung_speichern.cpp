// The main row of a fault: one INSERT or UPDATE built from the fault's
// members with the column-value builders, run as a prepared statement that
// is reused while its text stays the same, then the long texts one column
// at a time.
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungsspalten.h"
#include "zevav/db/persistenz_register.h"
#include "foundation/core/sessionvars.h"
#include "users/rechte/caclright.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/zeilensperre.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/spaltenwerte.h"
#include "zevav/db/stoerung_speichern_intern.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QStringList>

#include <map>
#include <memory>

namespace CImport {

namespace {

// Looks the text up in the fixed translation context "CImport", because the free functions here
// have no QObject class to supply one. Without a matching translation Qt returns the source text
// itself, so the literals also serve as the fallback message.
QString tr(const char* text) { return QCoreApplication::translate("CImport", text); }

constexpr int kNichtGesetzt = 99999999;
// Counted in QString units (UTF-16), not in bytes. A comment of exactly 500 units stays whole; one
// of 501 loses its last unit and triggers the info message after the main row is written.
constexpr int kKommentarGrenze = 500;
// Used here only for its length of 11 characters: insupStoerungPrivat treats a packed text block
// shorter than that as a failed packing.
const char* const kBlocktrenner = "\n<Zel-EOB>\n";

using namespace stoe_spalte;

// "Störung <voltage> <number>" at ERROR before a failure of the main row.
void melde_stoerung(const CStoerung& stoerung)
{
    CQCat::gib_instanz()->error(CQString(tr("Störung")) + CQString(" ") +
                                gib_spannung_text(stoerung.schluessel().spgruppe) +
                                CQString(" ") + stoerung.gib_o());
}

// Code number of a text code: 99999999 for an empty text, else 1.
int code_fuer_text(const std::string& text) { return text.empty() ? kNichtGesetzt : 1; }

// The builders of one statement.
struct SBau {
    // Handed to each builder, so that the same sequence of column calls can produce either the
    // INSERT or the UPDATE form.
    bool einfuegen;
    // Only a reference: the list belongs to insupStoerungPrivat and must outlive this object. The
    // builders fill it in call order, so the order of the calls below is the column order of the
    // statement.
    CSqlFelder& felder;
    void text(unsigned int spalte, const CQString& wert) { schreibe_stoe_text(einfuegen, felder, spalte, wert); }
    void code(unsigned int spalte, int nummer, const std::string& wert)
    {
        schreibe_stoe_schluessel(einfuegen, felder, spalte, nummer, wert);
    }
    void flag(unsigned int spalte, bool wert) { schreibe_stoe_bool(einfuegen, felder, spalte, wert); }
    void flag3(unsigned int spalte, int wert) { schreibe_stoe_bool3(einfuegen, felder, spalte, wert); }
    void zahl(unsigned int spalte, double wert) { schreibe_stoe_double(einfuegen, felder, spalte, wert); }
    void uint(unsigned int spalte, unsigned int wert) { schreibe_stoe_uint(einfuegen, felder, spalte, wert); }
    // The cast wraps negative numbers: with a 32-bit int, -1 reaches the builder as 4294967295.
    // baue_spalten relies on this path when it passes -1 as the net id of a fault without a net.
    void roh(unsigned int spalte, int wert)
    {
        schreibe_stoe_uint_roh(einfuegen, felder, spalte, static_cast<unsigned int>(wert));
    }
    // The last argument is true only for customer version 29 on an Oracle connection; the other
    // calls leave it at false.
    void zeit(unsigned int spalte, const CZeitVDN& wert, bool ms = false)
    {
        schreibe_stoe_zeit(einfuegen, felder, spalte, wert, ms);
    }
};

bool ist_oracle()
{
    // The connection is asked on each call and nothing is cached. Without a connection the answer
    // is false, which selects the time format without the extra argument.
    CCDataBase* v = CIDataBase::gib_datenbank();
    return v && v->gib_typ() == eOracle;
}

// Customer columns that come before the capture-mode 2/3 columns.
void kundenspalten_vorher(SBau& b, const CStoerung& s, unsigned kunde)
{
    // Customer versions share the members of the fault but give them different columns.
    // gib_vadroideinsatz, for example, goes to edbs_vadroideinsatz for version 1, to
    // edbs_km_vudauer1 for version 2 and, in the second customer block, to edbs_huvantoG3E_FID_UW
    // for version 24. Before changing such a member, check the other cases that write it. A
    // version without a case adds no columns here.
    switch (kunde) {
    case 1:
        // With capture mode 2 or 3 edbs_Leit follows with fleitsystem; the
        // statement names it once.
        if (!s.ist_erfassungsmodus_2_oder_3())
            b.text(edbs_Leit, CQString());
        b.zeit(edbs_TE, s.gib_te());
        b.text(edbs_taetigkeit, s.gib_bemerkung2());
        b.text(edbs_brunvek_nr, s.gib_mostatus());
        b.roh(edbs_vadroideinsatz, s.gib_vadroideinsatz());
        b.text(edbs_vadroegebiet, s.gib_droenmel_betriebsstelle());
        b.roh(edbs_vadroidgservice, s.gib_vadroidgservice());
        b.zahl(edbs_vadroausfall, s.gib_vadroausfall());
        b.flag(edbs_vadrol1, s.ist_vadrol1());
        b.flag(edbs_vadrol2, s.ist_vadrol2());
        b.flag(edbs_vadrol3, s.ist_vadrol3());
        b.flag(edbs_vadrom, s.ist_vadrom());
        b.flag(edbs_vadroaus, s.ist_vadroaus());
        b.flag(edbs_vadrot1, s.ist_vadrot1());
        b.flag(edbs_vadrozwang, s.ist_vadrozwang());
        b.flag(edbs_vadroueber, s.ist_vadroueber());
        b.text(edbs_fvadromitarbeiter, s.gib_vadromitarbeiter());
        b.text(edbs_fvadrofomess, s.gib_vadrofomess());
        b.text(edbs_fvadrouebergriff, s.gib_vadrouebergriff());
        b.flag(ebds_vadrousausl, s.ist_vadrousausl());
        b.flag(ebds_vadroerflprobesch, s.ist_vadroerflprobesch());
        b.flag(ebds_vadrokutastung, s.ist_vadrokutastung());
        b.flag(ebds_vadrodiffschutz, s.ist_vadrodiffschutz());
        b.flag(ebds_vadrobuchholz, s.ist_vadrobuchholz());
        b.flag(ebds_vadrossschutz, s.ist_vadrossschutz());
        b.flag(ebds_vadroueberstrtrafo, s.ist_vadroueberstrtrafo());
        b.flag(edbs_aggregateinsatz, s.ist_aggregateinsatz());
        b.flag(edbs_hg_verwendet, s.ist_hg_verwendet());
        b.zeit(edbs_zeitpruefung, s.gib_zeitpruefung());
        b.text(edbs_userpruefung, s.gib_userpruefung());
        break;
    case 2:
        b.zeit(edbs_murvask_eintreffen, s.gib_murvask_eintreffen());
        b.zeit(edbs_murvask_bekanntgabe, s.gib_murvask_bekanntgabe());
        b.uint(edbs_murvask_cbekanntgabe, static_cast<unsigned int>(s.gib_murvask_cbekanntgabe()));
        b.text(edbs_murvask_meldestelle, s.gib_murvask_meldestelle());
        b.text(edbs_murvask_kuppel, s.gib_murvask_kuppel());
        b.text(edbs_murvask_ortung, s.gib_murvask_ortung());
        // The three flags come from the same members that version 1 writes to edbs_vadrol1 to
        // edbs_vadrol3; only the target columns differ.
        b.flag(edbs_murvask_l1, s.ist_vadrol1());
        b.flag(edbs_murvask_l2, s.ist_vadrol2());
        b.flag(edbs_murvask_l3, s.ist_vadrol3());
        b.text(edbs_murvask_erddauer, s.gib_murvask_erddauer());
        b.flag(edbs_schaltversager, s.ist_schaltversager());
        // The member is an int and goes through flag3, not flag, so that it is not reduced to true
        // or false on the way to the builder.
        b.flag3(edbs_murvask_zwangslage, s.gib_murvask_zwangslage());
        b.flag3(edbs_murvask_meldung, s.gib_murvask_meldung());
        b.flag(edbs_murvask_eintreffen_vor_vu, s.ist_murvask_eintreffen_vor_vu());
        b.flag3(edbs_murvask_fehlbedienung_leitst, s.gib_murvask_fehlbedienung_leitst());
        b.flag3(edbs_murvask_fehlbedienung_kunde, s.gib_murvask_fehlbedienung_kunde());
        b.text(edbs_murvask_fehlbedienung_text, s.gib_murvask_fehlbedienung_text());
        b.zeit(edbs_km_vubeginn, s.gib_km_vubeginn());
        b.zeit(edbs_km_vuende1, s.gib_km_vuende1());
        b.zeit(edbs_km_vuende2, s.gib_km_vuende2());
        b.zeit(edbs_km_vuende3, s.gib_km_vuende3());
        b.zeit(edbs_km_vuende, s.gib_km_vuende());
        // From here on, columns are largely filled from members whose names belong to other uses.
        // gib_motext, for instance, lands in edbs_km_uwbemerkung here, in edbs_motext for version
        // 10 and in edbs_huvantokontierungsnummer for version 24. The column on the left decides
        // the meaning of the value, not the getter.
        b.text(edbs_km_regzentrum, s.gib_droenmel_betriebsstelle());
        b.text(edbs_km_fehlerbeschr, s.gib_bemerkung2());
        b.text(edbs_km_bm, s.gib_vadrofomess());
        b.text(edbs_km_fo, s.gib_vadrouebergriff());
        b.text(edbs_km_uwbemerkung, s.gib_motext());
        b.text(edbs_km_gemeinde, s.gib_moart());
        b.text(edbs_km_vugemeinde1, s.gib_morbrinleitung());
        b.text(edbs_km_vugemeinde2, s.gib_morbrinkeyleitung());
        b.text(edbs_km_vugemeinde3, s.gib_suldrakuw());
        b.text(edbs_km_vugemeinde, s.gib_suldrakkeyuw());
        b.text(edbs_km_bemerkung, s.gib_bemerkung3());
        b.uint(edbs_km_anzstat, s.gib_anzahl_awe_eingabe());
        b.uint(edbs_km_anzkunde, s.gib_anzahl_ausloesungen_eingabe());
        b.uint(edbs_km_vudauer1, static_cast<unsigned int>(s.gib_vadroideinsatz()));
        b.uint(edbs_km_vudauer2, static_cast<unsigned int>(s.gib_vadroidegebiet()));
        b.uint(edbs_km_vudauer3, static_cast<unsigned int>(s.gib_vadroidgservice()));
        b.uint(edbs_km_vudauer, static_cast<unsigned int>(s.gib_km_vudauer()));
        b.zahl(edbs_km_leistung, s.gib_fortimpedanz());
        b.flag(edbs_km_sp10, s.ist_vadroaus());
        b.flag(edbs_km_sp20, s.ist_vadrot1());
        b.flag(edbs_km_sp30, s.ist_vadrozwang());
        b.flag(edbs_km_sp110, s.ist_vadroueber());
        break;
    case 20:
        b.zeit(edbs_ruskel_eintreffen, s.gib_murvask_eintreffen());
        b.zeit(edbs_ruskel_bekanntgabe, s.gib_murvask_bekanntgabe());
        b.uint(edbs_ruskel_cbekanntgabe, static_cast<unsigned int>(s.gib_murvask_cbekanntgabe()));
        b.text(edbs_ruskel_meldestelle, s.gib_murvask_meldestelle());
        b.text(edbs_ruskel_netzbereich, s.gib_netzbereich());
        break;
    case 36:
        b.zeit(edbs_ruskel_eintreffen, s.gib_murvask_eintreffen());
        b.zeit(edbs_ruskel_bekanntgabe, s.gib_murvask_bekanntgabe());
        b.text(edbs_ruskel_meldestelle, s.gib_murvask_meldestelle());
        b.text(edbs_ruskel_netzbereich, s.gib_netzbereich());
        b.text(edbs_fvadromitarbeiter, s.gib_vadromitarbeiter());
        b.text(edbs_murvask_ortung, s.gib_murvask_ortung());
        b.text(edbs_murvask_kuppel, s.gib_murvask_kuppel());
        b.text(edbs_verantwortlicher, s.gib_verantwortlicher_bez());
        b.text(edbs_droenmel_betriebsstelle, s.gib_droenmel_betriebsstelle());
        break;
    case 11:
        b.zeit(edbs_ruskel_eintreffen, s.gib_murvask_eintreffen());
        // Versions 20 and 36 fill this same column from gib_murvask_bekanntgabe, and the next one
        // from gib_murvask_meldestelle. Version 11 keeps these values in other members, so the
        // three cases cannot simply be merged.
        b.zeit(edbs_ruskel_bekanntgabe, s.gib_te());
        b.text(edbs_ruskel_meldestelle, s.gib_moart());
        b.text(edbs_fvadrofomess, s.gib_vadrofomess());
        break;
    case 3:
        // For this version the remark is the second part of the packed block that gib_textblock
        // assigns to edbs_Leit. The comment column itself is therefore written empty.
        b.text(edbs_Coment, CQString());
        b.text(edbs_droenmel_betriebsstelle, s.gib_droenmel_betriebsstelle());
        b.zahl(edbs_ausgef_zevav, s.gib_ausgef_zevav());
        b.zahl(edbs_droenmel_fortimpedanz, s.gib_fortimpedanz());
        b.uint(edbs_droenmel_anzahl_awe, s.gib_anzahl_awe_eingabe());
        b.uint(edbs_droenmel_anzahl_ausloesungen, s.gib_anzahl_ausloesungen_eingabe());
        break;
    default:
        break;
    }
}

// Customer columns that come after the capture-mode 2/3 columns.
void kundenspalten_nachher(SBau& b, const CStoerung& s, unsigned kunde)
{
    // No customer version appears both here and in kundenspalten_vorher, so a version gets at most
    // one of the two blocks. Giving a version cases in both needs a check that no column is named
    // twice in the statement.
    switch (kunde) {
    case 29: {
        // Applies to the two time columns below. baue_spalten uses the same condition for edbs_TA,
        // so the three times of this version keep the same format; change both places together.
        const bool ms = ist_oracle();
        b.text(edbs_huvantoabzweig, s.gib_morbrinleitung());
        b.text(edbs_huvantouw, s.gib_suldrakuw());
        b.text(edbs_murvask_meldestelle, s.gib_murvask_meldestelle());
        b.text(edbs_murvask_kuppel, s.gib_murvask_kuppel());
        b.text(edbs_fvadrofomess, s.gib_vadrofomess());
        b.text(edbs_fvadrouebergriff, s.gib_vadrouebergriff());
        b.zeit(edbs_murvask_eintreffen, s.gib_murvask_eintreffen(), ms);
        b.zeit(edbs_murvask_bekanntgabe, s.gib_murvask_bekanntgabe(), ms);
        b.flag(edbs_vadrol1, s.ist_vadrol1());
        b.flag(edbs_vadrol2, s.ist_vadrol2());
        b.flag(edbs_vadrol3, s.ist_vadrol3());
        b.flag(edbs_vadrom, s.ist_vadrom());
        break;
    }
    case 5:
        b.text(edbs_morbrinleitung, s.gib_morbrinleitung());
        b.text(edbs_morbrinkeyleitung, s.gib_morbrinkeyleitung());
        b.zeit(edbs_zeitpruefung, s.gib_zeitpruefung());
        b.text(edbs_userpruefung, s.gib_userpruefung());
        break;
    case 6:
        b.text(edbs_morbrinleitung, s.gib_morbrinleitung());
        b.text(edbs_morbrinkeyleitung, s.gib_morbrinkeyleitung());
        b.text(edbs_suldrakuw, s.gib_suldrakuw());
        b.text(edbs_suldrakkeyuw, s.gib_suldrakkeyuw());
        b.text(edbs_huvantokontierungskokrs, s.gib_kokrs_nr());
        break;
    case 10:
        // As for version 3, the remark travels inside the block in edbs_Leit, here as the second
        // of two parts, and the comment column is written empty.
        b.text(edbs_Coment, CQString());
        b.text(edbs_motext, s.gib_motext());
        b.text(edbs_moart, s.gib_moart());
        b.zahl(edbs_moausgefmw, s.gib_moausgefmw());
        b.flag(edbs_moredauswahl, s.ist_reduzierte_auswahlliste());
        break;
    case 24:
        b.zahl(edbs_summe_mva, s.gib_vu_summe(0, 0));
        b.zahl(edbs_summe_mvaminuten, s.gib_vu_wert(0, 0));
        b.uint(edbs_summe_netzbenutzer, s.gib_vu_anzahl(0, 0));
        b.zeit(edbs_huvanto_te, s.gib_te());
        b.text(edbs_huvantoabzweig, s.gib_morbrinleitung());
        b.text(edbs_huvantokeyabzweig, s.gib_morbrinkeyleitung());
        b.text(edbs_huvantouw, s.gib_suldrakuw());
        b.text(edbs_huvantokeyuw, s.gib_suldrakkeyuw());
        b.roh(edbs_huvantoG3E_FID_UW, s.gib_vadroideinsatz());
        b.roh(edbs_huvantoG3E_FID_AB, s.gib_vadroidegebiet());
        b.text(edbs_verantwortlicher, s.gib_verantwortlicher_bez());
        b.text(edbs_verantwortlicherId, s.gib_murvask_meldestelle());
        b.text(edbs_verantwortlicherTel, s.gib_verantwortlicher_tel());
        b.text(edbs_huvantomailanfang, s.gib_murvask_kuppel());
        b.text(edbs_huvantomailende, s.gib_murvask_ortung());
        b.text(edbs_huvantomailanfang_ext, s.gib_murvask_erddauer());
        b.text(edbs_huvantomailende_ext, s.gib_murvask_fehlbedienung_text());
        b.text(edbs_huvantoauftragsgrund, s.gib_netzbereich());
        b.text(edbs_huvantokontierungstyp, s.gib_moart());
        b.text(edbs_huvantokontierungsnummer, s.gib_motext());
        b.text(edbs_huvantokontierungskokrs, s.gib_kokrs_nr());
        b.text(edbs_huvantokontierungsbez, s.gib_kokrs_bez());
        b.text(edbs_huvantoAVnummer, s.gib_mostatus());
        b.text(edbs_huvantoAuftMit, s.gib_vadromitarbeiter());
        b.text(edbs_huvantoAuftMitId, s.gib_vadrouebergriff());
        b.text(edbs_huvantoAuftMitTel, s.gib_vadrofomess());
        b.text(edbs_huvantofirma, s.gib_droenmel_betriebsstelle());
        break;
    case 33:
        b.text(edbs_HSL_Kategorie, s.gib_kokrs_nr());
        // This value has a text but no number of its own, so the number is derived from the text:
        // an empty text gives 99999999, any other text gives 1.
        b.code(edbs_St_EDFS, code_fuer_text(s.gib_anlass_edfs()), s.gib_anlass_edfs());
        break;
    case 27:
        // This version's columns are appended by another function straight into the same list. It
        // must be called at this point to keep its columns in their place in the statement.
        schreibe_meldungsdaten(b.einfuegen, b.felder, s);
        break;
    case 39:
        b.text(edbs_murvask_meldestelle, s.gib_murvask_meldestelle());
        b.text(edbs_murvask_kuppel, s.gib_murvask_kuppel());
        b.text(edbs_murvask_ortung, s.gib_murvask_ortung());
        break;
    default:
        break;
    }
}

// Every column but the head, in statement order.
void baue_spalten(SBau& b, CStoerung& s, bool sperren)
{
    // Read once and passed to both customer blocks, so that the whole column list is built for one
    // and the same version.
    const unsigned kunde = gib_ovmisc_kundenversion();
    const CSchluessel& k = s.schluessel();
    schreibe_stoe_lock(b.einfuegen, b.felder, edbs_lock, sperren);
    // The lock user is the last-change user of the fault. insupStoerungPrivat must therefore have
    // set that user before this function runs, or the row would carry the previous one.
    b.text(edbs_namelock, s.gib_userletzteaenderung());
    b.zeit(edbs_aenderung, s.gib_zeitletzteaenderung());
    const CQString ersteller = s.gib_userersteaenderung();
    // A fault without a recorded creator gets the session user in the row only; the fault object
    // itself is not changed and still returns an empty creator.
    b.text(edbs_crenam, ersteller.isEmpty() ? gib_anwender() : ersteller);
    b.zeit(edbs_credat, s.gib_zeitersteaenderung());
    // May be null. The columns that depend on it then behave differently: edbs_schema and
    // edbs_virtid are left out, so an UPDATE keeps their stored values, while edbs_netzid is
    // written as -1.
    const std::shared_ptr<CGGDatensatzBasis> netz = s.gib_gg();
    if (netz)
        b.uint(edbs_schema, static_cast<unsigned int>(s.gib_erfassungsmodus()));
    b.text(edbs_nummer, s.gib_o());
    b.roh(edbs_netzid, netz ? netz->gib_iddatenbank() : -1);
    // The cast yields null both for a fault without a net and for a net of another type, so one
    // test covers both cases.
    if (auto virtuell = std::dynamic_pointer_cast<CGGDatensatzVirtuell>(netz))
        b.roh(edbs_virtid, virtuell->gib_mutternetz_id());
    b.text(edbs_jahr, CQString(QString::number(k.jahr)));
    b.text(edbs_evunummer, k.evunummer);
    b.text(edbs_netz_nr, k.netz_nr);
    b.code(edbs_XU, k.spgruppe, gib_vdn_spannungsgruppe_code(k.spgruppe));
    b.code(edbs_XL, k.netzart, gib_vdn_netzart_code(k.netzart));
    b.code(edbs_XS, k.sternpunkt, gib_vdn_sternpunkt_code(k.sternpunkt));
    b.code(edbs_XE, k.erdschluss, gib_vdn_erdschluss_code(k.erdschluss));
    b.code(edbs_XB, k.erdseil, gib_vdn_erdseil_code(k.erdseil));
    b.zeit(edbs_TA, s.gib_ta(), kunde == 29 && ist_oracle());
    b.code(edbs_St_A, s.gib_anlass_nr(), s.gib_anlass_text());
    // In this case the two columns come from plain texts, whose numbers code_fuer_text derives as
    // 99999999 or 1. Otherwise the members supply number and code together. Both branches write
    // the same two columns, so the statement text keeps the same column list.
    if (s.ist_schaltversager()) {
        b.code(edbs_St_B, code_fuer_text(s.gib_ereignisart()), s.gib_ereignisart());
        b.code(edbs_St_C, code_fuer_text(s.gib_einsatz()), s.gib_einsatz());
    } else {
        b.code(edbs_St_B, s.gib_auswirkung(), s.gib_auswirkung_code());
        b.code(edbs_St_C, s.gib_fehlerart(), s.gib_fehlerart_code());
    }
    b.code(edbs_RE, s.gib_unterbrechung(), s.gib_unterbrechung_code());
    b.code(edbs_HR, s.gib_hr(), s.gib_hr_code());
    // Only the value 2 gives true; any other value, 1 included, is stored as false.
    b.flag(edbs_vu_grup_nach_sta, s.gib_vu_gruppiert_nach_stationen() == 2);
    b.flag(edbs_vdnrelevant, s.ist_vdnrelevant(true));
    b.flag(edbs_closed, s.ist_closed());
    b.uint(edbs_pstatus, static_cast<unsigned int>(s.gib_pruefstatus_vdn()));
    b.text(edbs_keine_plausi, s.gib_keine_plausi());
    b.text(edbs_verursacher, s.gib_verursacher());
    // Decides three things below: which of the force-majeure columns are written, whether the
    // capture-mode columns are added, and, through the same test in kundenspalten_vorher, who
    // names edbs_Leit.
    const bool modus23 = s.ist_erfassungsmodus_2_oder_3();
    // The fault reads take the force-majeure column only outside the
    // Austrian variants (and in 25): there an update leaves the stored value
    // alone instead of writing back the default of a fault read without it.
    const bool mit_hg = b.einfuegen || !ist_oesterreich_variante() || kunde == 25;
    // Three cases. Capture mode 2 or 3 writes only edbs_natur. Under the mode rule
    // edbs_hoeheregewalt takes a code and edbs_natur is not written. Otherwise edbs_hoeheregewalt
    // takes a flag and edbs_natur is written too. A column left out of an UPDATE keeps its stored
    // value. With an Austrian variant of version 1, for example, mit_hg is true for an INSERT and
    // false for an UPDATE.
    if (modus23) {
        b.text(edbs_natur, s.gib_naturkatastrophe());
    } else if (s.gilt_modusregel(true)) {
        if (mit_hg)
            b.code(edbs_hoeheregewalt, s.gib_hg(), s.gib_hg_code());
    } else {
        if (mit_hg)
            b.flag(edbs_hoeheregewalt, s.ist_hoehere_gewalt());
        b.text(edbs_natur, s.gib_naturkatastrophe());
    }
    // Outside capture mode 4 the column is left out, so an UPDATE does not clear a value stored
    // earlier.
    if (s.gib_erfassungsmodus() == 4)
        b.code(edbs_UE, s.gib_spannungseinbruch(), s.gib_spannungseinbruch_code());
    b.text(edbs_HR_NB, s.gib_hr_NB());
    kundenspalten_vorher(b, s, kunde);
    // These columns sit between the two customer blocks. Version 1 leaves edbs_Leit to this step
    // in capture modes 2 and 3; naming a column twice would make the statement invalid.
    if (modus23) {
        b.text(edbs_Leit, s.gib_leitsystem());
        b.zahl(edbs_c40_dauer_e, s.gib_c40_dauer_e());
        b.zahl(edbs_c40_dauer_de, s.gib_c40_dauer_de());
        b.zahl(edbs_c40_zevav_de, s.gib_c40_zevav_de());
    }
    kundenspalten_nachher(b, s, kunde);
}

// The packed block of the customer version (table of column, parts and
// message).
struct STextblock {
    unsigned int spalte;
    // A single part is stored bare, without separators; two or more are packed into one text in
    // this order.
    QStringList teile;
    // The untranslated source text. insupStoerungPrivat passes it through tr only when it returns
    // the error, and the pointer stays valid because it refers to a string literal.
    const char* fehler;
};

STextblock gib_textblock(const CStoerung& s, unsigned kunde)
{
    const char* leitsystem = "Fehler beim Update des Leitsystem textblocks";
    const char* bemerkungen = "Fehler beim Update der Stoerungsdatensatz-Bemerkungen";
    // The order of the parts depends on the version: 1, 2 and 17 put the remark first and store
    // into edbs_Coment, while 10 and 3 put gib_leitsystem first and store into edbs_Leit. A change
    // here has to agree with the column that the customer block of the same version writes empty.
    switch (kunde) {
    case 1:
    case 2:
    case 17: return {edbs_Coment, {s.gib_bemerkung(), s.gib_leitsystem()}, leitsystem};
    case 10: return {edbs_Leit, {s.gib_leitsystem(), s.gib_bemerkung()}, leitsystem};
    case 3:
        return {edbs_Leit, {s.gib_leitsystem(), s.gib_bemerkung(), s.gib_bemerkung2()}, leitsystem};
    case 5:
        return {edbs_Coment, {s.gib_bemerkung(), s.gib_bemerkung2(), s.gib_bemerkung3()},
                bemerkungen};
    case 6: return {edbs_Coment, {s.gib_bemerkung(), s.gib_bemerkung2()}, bemerkungen};
    case 11: return {edbs_Coment, {s.gib_bemerkung(), s.gib_bemerkung3()}, bemerkungen};
    default:
        return {edbs_Coment, {s.gib_bemerkung()},
                "Fehler beim Update des Stoerungsdatensatz-Kommentars"};
    }
}


// The UPDATE's WHERE clause with the lock condition.
CQString mit_sperrbedingung(CQString sql, CSqlFelder& felder, const QStringList& eigene)
{
    // The condition must stand inside the statement, so a closing semicolon is taken off first and
    // put back at the end: "... WHERE x = 5;" becomes "... WHERE x = 5" + condition + ";". The
    // UPDATE text must be complete before this runs, since the condition is appended at its end.
    if (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    return CQString(sql + gib_sperrbedingung(gib_stoerungssperre(), felder, eigene) + QLatin1Char(';'));
}

// The session user; a write that keeps the change data also accepts the
// user it keeps.
QStringList sperrhalter(const CStoerung& stoerung, bool aenderung_behalten)
{
    // The list has at least this one entry. The callers rely on that: a non-empty list tells them
    // that the statement carries the lock condition. With session user A and kept user B the
    // result is A and B when the change data is kept, else only A.
    QStringList eigene{gib_anwender()};
    const CQString gehalten = stoerung.gib_userletzteaenderung();
    if (aenderung_behalten && !eigene.contains(gehalten))
        eigene << gehalten;
    return eigene;
}

CQString pruefe_stoerungszeile(int id, const QStringList& eigene)
{
    // Called when the guarded UPDATE reports no changed row, to tell a missing row from one locked
    // by somebody else. An empty result lets the caller go on, so a count of 0 alone does not fail
    // a save.
    return pruefe_zeile_nach_update(gib_stoerungssperre(), id, eigene,
                                    tr("Stoerungsdatensatz mit id %1 nicht gefunden"),
                                    tr("Stoerungsdatensatz mit id %1 ist gesperrt von %2"),
                                    CQString(tr("Fehler beim Update des Stoerungsdatensatzes")));
}


}  // namespace

bool fuehre_gebunden_aus(CCDataBase* v, const CQString& sql, const CSqlFelder& felder,
                         const CQString& funktion, const CQString& tabelle, int* geaendert)
{
    // A false result here is not yet a failure: the same statement then goes down the prepared
    // path, whose result is the final one. The caller sees false only when both ways have failed.
    // Both receive geaendert, so the count comes from the path that ran last.
    if (v->fuehre_direkt_aus(sql, felder, geaendert))
        return true;
    return CIDataBase::fuehre_vorbereitet_aus(v, sql, felder, cidatabase_klasse(), funktion, tabelle, geaendert);
}

CQString insupStoerungPrivat(bool einfuegen, int id, CStoerung& stoerung, bool sperren,
                             const bool& aenderungBehalten)
{
    // For an UPDATE the id argument is ignored in favour of the fault's own; the later long-text
    // writes use this id as well.
    if (!einfuegen)
        id = stoerung.gib_iddatenbank();
    const CQString fehler_haupt(einfuegen ? tr("Fehler beim Anlegen des Stoerungsdatensatzes")
                                          : tr("Fehler beim Update des Stoerungsdatensatzes"));
    CCDataBase* v = CIDataBase::gib_datenbank();
    if (!v) {
        melde_stoerung(stoerung);
        return fehler_haupt;
    }
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_stoe);
    const CQString id_spalte = CIDataBase::gib_spaltenname_stoe(edbs_stid);

    CSqlFelder felder;
    if (einfuegen) {
        CIDataBase::beginne_insert(felder, id);
        // Column names and values are appended by separate calls, so each name must be followed
        // directly by its value. An extra name or a missing value would shift the rest against
        // each other.
        felder.haenge_spalte_an(CIDataBase::gib_spaltenname_stoe(edbs_ggid));
        CIDataBase::schreibe_wert(true, felder, CQString("1"));
    } else {
        felder.haenge_spalte_an(CIDataBase::gib_spaltenname_stoe(edbs_ggid));
        CIDataBase::schreibe_wert(false, felder, CQString("1"));
    }
    // Must come before baue_spalten, which copies user and time from the fault into the row. The
    // fault object keeps the new values even if the write fails afterwards.
    if (!aenderungBehalten) {
        stoerung.setze_userletzteaenderung(gib_anwender());
        stoerung.setze_zeitletzteaenderung(CZeitVDN(QDateTime::currentDateTime()));
    }
    SBau bau{einfuegen, felder};
    {
        // Not used by name: the inner block limits its lifetime to baue_spalten, so it is
        // destroyed before the long-text columns are added.
        const CZeilenspalten quelle;
        baue_spalten(bau, stoerung, sperren);
    }

    // Long texts: an INSERT leaves an empty one out; where the connection
    // takes them in the row, a new row carries them itself.
    QString kommentar = stoerung.gib_kommentar_ko();
    const bool kommentar_gekuerzt = kommentar.size() > kKommentarGrenze;
    if (kommentar_gekuerzt)
        kommentar.truncate(kKommentarGrenze);
    const STextblock block = gib_textblock(stoerung, gib_ovmisc_kundenversion());
    CQString text;
    bool block_fehlt = false;
    // Only a real packing of several parts can fail the length test. A single part may be short or
    // empty, because it is stored without separators.
    if (block.teile.size() == 1) {
        text = CQString(block.teile.front());
    } else {
        text = packe_textbloecke(block.teile);
        // A packed block always holds its separators.
        block_fehlt = text.size() < static_cast<int>(qstrlen(kBlocktrenner));
    }
    // An UPDATE never carries the long texts in the row; they follow through update_blob. For an
    // INSERT each text is decided separately, so a filled comment can travel in the row while an
    // empty block does not.
    const bool in_zeile = einfuegen && v->nimmt_langtext_direkt();
    const bool kommentar_in_zeile = in_zeile && !kommentar.isEmpty();
    const bool text_in_zeile = in_zeile && !block_fehlt && !text.isEmpty();
    if (kommentar_in_zeile) {
        felder.haenge_spalte_an(CIDataBase::gib_spaltenname_stoe(edbs_KO));
        haenge_wert_an(true, felder, platzhalter_text(), QVariant(kommentar), CQString());
    }
    if (text_in_zeile) {
        felder.haenge_spalte_an(CIDataBase::gib_spaltenname_stoe(block.spalte));
        haenge_wert_an(true, felder, platzhalter_text(), QVariant(QString(text)), CQString());
    }

    // Built only now because the text names the columns collected so far; a column added to felder
    // later would be missing from the statement.
    CQString sql = einfuegen ? CIDataBase::gib_insert_text(felder, tabelle, id_spalte)
                             : CIDataBase::gib_update_text(felder, tabelle, id_spalte, id);
    // A row locked by another user is not written (the bulk export holds
    // the global lock instead).
    QStringList eigene;
    // For an INSERT and in export mode the list stays empty. That leaves out both the lock
    // condition here and the check of the row count below.
    if (!einfuegen && !ist_exportmodus()) {
        eigene = sperrhalter(stoerung, aenderungBehalten);
        sql = mit_sperrbedingung(sql, felder, eigene);
    }
    int geaendert = 0;
    if (!fuehre_gebunden_aus(v, sql, felder, CQString("insupStoerungPrivat"), tabelle, &geaendert)) {
        melde_stoerung(stoerung);
        return fehler_haupt;
    }
    // A count of 0 means that no row matched or was changed. pruefe_stoerungszeile finds the
    // reason, and the save stops only if it returns a text.
    if (!eigene.isEmpty() && geaendert <= 0) {
        const CQString fehler = pruefe_stoerungszeile(id, eigene);
        if (!fehler.isEmpty()) {
            melde_stoerung(stoerung);
            return fehler;
        }
    }

    // Reported only once the main row is written, so a failed save does not announce a shortened
    // comment. The fault object keeps its full comment; only the local copy was cut.
    if (kommentar_gekuerzt) {
        CQCat::gib_instanz()->info(CQString(tr("Bei Störung ")) +
                                   gib_spannung_text(stoerung.schluessel().spgruppe) +
                                   CQString(" ") + stoerung.gib_o() +
                                   CQString(tr(" wurde Kommentar nach ")) +
                                   CQString(QString::number(kKommentarGrenze)) +
                                   CQString(tr(" Zeichen abgeschnitten")));
    }
    // Reached for an UPDATE, for a connection that does not take long texts in the row, and for an
    // empty comment. update_blob returns an error text, so an empty result means success.
    if (!kommentar_in_zeile &&
        !CIDataBase::update_blob(CQString(kommentar), edbt_stoe, edbs_KO, edbs_stid, id, einfuegen)
             .isEmpty()) {
        melde_stoerung(stoerung);
        return CQString(tr("Fehler beim Update des Kommentar Textes"));
    }
    // The failed packing was noticed before the statement ran but is returned only here, after the
    // main row and the comment have been written. The caller must therefore treat the error as a
    // partly written fault.
    if (block_fehlt) {
        melde_stoerung(stoerung);
        return CQString(tr(block.fehler));
    }
    if (!text_in_zeile && !CIDataBase::update_blob(text, edbt_stoe, block.spalte, edbs_stid, id, einfuegen)
             .isEmpty()) {
        melde_stoerung(stoerung);
        return CQString(tr(block.fehler));
    }
    return CQString();
}

CQString pruefe_stoerungsrecht(const CStoerung& stoerung)
{
    // The right is checked only in server mode. There a fault without a net is refused, because
    // the right is looked up by the net's database id.
    if (!CSessionVars::gib_instanz().ist_server_modus())
        return CQString();
    const auto netz = stoerung.gib_gg();
    if (netz && o2_server_bdarf_sschreiben(netz->fiddatenbank))
        return CQString();
    return CQString(tr("Keine Schreibberechtigung für Störung %1").arg(stoerung.gib_o()));
}

CQString lockStoerungPrivat(CStoerung& stoerung, bool sperren, const bool& aenderungBehalten)
{
    // Stands before any change, so a refused call leaves both the fault object and the row as they
    // were.
    const CQString recht = pruefe_stoerungsrecht(stoerung);
    if (!recht.isEmpty())
        return recht;
    // Has to precede the column builders, which read both values back from the fault. As in
    // insupStoerungPrivat, the object keeps them even if the UPDATE fails.
    if (!aenderungBehalten) {
        stoerung.setze_zeitletzteaenderung(CZeitVDN(QDateTime::currentDateTime()));
        stoerung.setze_userletzteaenderung(gib_anwender());
    }
    const CQString fehler(tr("Fehler beim Setzen des Lockeintrages des Stoerungsdatensatzes"));
    CCDataBase* v = CIDataBase::gib_datenbank();
    if (!v)
        return fehler;
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_stoe);
    CSqlFelder felder;
    // The user is not cut to the column width here.
    felder.haenge_spalte_an(CIDataBase::gib_spaltenname_stoe(edbs_namelock));
    CIDataBase::schreibe_wert(false, felder, CQString("?"),
                              QVariant(QString(stoerung.gib_userletzteaenderung())));
    // Adds to the list right after the user; the lock mark follows. Only these three columns are
    // updated, so the rest of the row stays untouched.
    schreibe_stoe_zeit(false, felder, edbs_aenderung, stoerung.gib_zeitletzteaenderung(), false);
    schreibe_stoe_lock(false, felder, edbs_lock, sperren);
    CQString sql = CIDataBase::gib_update_text(
        felder, tabelle, CIDataBase::gib_spaltenname_stoe(edbs_stid), stoerung.gib_iddatenbank());
    // Set and released only by its holder (or a free row).
    QStringList eigene;
    // The same rule as for the main row: outside export mode the UPDATE carries the lock
    // condition, and a non-empty list marks that for the check at the end.
    if (!ist_exportmodus()) {
        eigene = sperrhalter(stoerung, aenderungBehalten);
        sql = mit_sperrbedingung(sql, felder, eigene);
    }
    // Released after every fault an import saves: kept prepared.
    int geaendert = 0;
    if (!CIDataBase::fuehre_vorbereitet_aus(v, sql, felder, cidatabase_klasse(), CQString("lockStoerungPrivat"),
                                            tabelle, &geaendert))
        return fehler;
    // Without a matching row the mark was neither set nor cleared. The check then supplies the
    // text for a missing or locked row, or an empty one if it finds nothing wrong.
    if (!eigene.isEmpty() && geaendert <= 0)
        return pruefe_stoerungszeile(stoerung.gib_iddatenbank(), eigene);
    return CQString();
}

}  // namespace CImport
