/*
 * Carries fault locations between database rows and the CVDNFehlerort objects of a fault. A list
 * of column and field pairs, chosen by the customer version, drives both directions, so reading
 * and writing agree on where a customer column belongs. On reading, the fault is found first, then
 * it creates a location, which takes the common columns and after them the customer's. On writing,
 * the values are collected in a row object, the row is executed, and the equipment name follows
 * separately if the row could not take it.
 */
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
    // With both parts empty the field must stay empty; a lone TAB would make it look filled. One
    // empty part keeps its TAB, so "A" and "" give "A" plus TAB, and the writer can still tell
    // which column the text belongs to.
    if (a.isEmpty() && b.isEmpty())
        return CQString();
    return CQString(a + TAB + b);
}

// A location without a fault counts as an ordinary one, so the writer then stores the three codes
// and not the free texts.
bool ist_schaltversager(const CVDNFehlerort& fe)
{
    const CStoerung* st = fe.gib_stoerung();
    return st && st->ist_schaltversager();
}

// One customer column and the field it fills.
struct SFeFeld {
    // The kind decides which members below are used. Impedanz, Gemeinde and Edfs need no member
    // pointer because they go through getters and setters of the location. A new kind needs a case
    // in both lies_kundenspalten and schreibe_kundenspalten.
    enum EArt { Text, Flag, Ganz, Impedanz, Gemeinde, Edfs, Paar };
    EArt art;
    unsigned int id;
    CQString CVDNFehlerort::*text = nullptr;  // Text; Paar: the TAB-joined field
    bool CVDNFehlerort::*flag = nullptr;
    int slot = 0;                              // Ganz: index into fint
    unsigned int id2 = 0;                      // Paar: the column of section 1
};

// These helpers fill SFeFeld by position, with nullptr or 0 for the members that are skipped.
// Reordering the members of the struct would therefore put the values in the wrong places.
SFeFeld T(unsigned int id, CQString CVDNFehlerort::*feld) { return {SFeFeld::Text, id, feld}; }
SFeFeld F(unsigned int id, bool CVDNFehlerort::*feld) { return {SFeFeld::Flag, id, nullptr, feld}; }
SFeFeld G(unsigned int id, int slot) { return {SFeFeld::Ganz, id, nullptr, nullptr, slot}; }
SFeFeld P(unsigned int id, unsigned int id2, CQString CVDNFehlerort::*feld)
{
    return {SFeFeld::Paar, id, feld, nullptr, 0, id2};
}
const SFeFeld kImpedanz{SFeFeld::Impedanz, edbf_fimpedanz};
const SFeFeld kGemeinde{SFeFeld::Gemeinde, edbf_gemeinde};

using V = CVDNFehlerort;

// The customer columns of the version in the writer's order.
std::vector<SFeFeld> fe_kundenfelder(unsigned version)
{
    // The list is built anew on each call. The same CVDNFehlerort field may stand for different
    // columns in different versions, so a location has to be written under the version it was read
    // with.
    const std::vector<SFeFeld> phasen = {F(edbf_phase_l1, &V::fphase_l1), F(edbf_phase_l2, &V::fphase_l2),
                                         F(edbf_phase_l3, &V::fphase_l3), F(edbf_phase_n, &V::fphase_n)};
    const std::vector<SFeFeld> feldnamen = {
        T(edbf_feldnamen1, &V::fuwsw),    T(edbf_feldnamen2, &V::fnetzgrp),
        T(edbf_feldnamen3, &V::fstkabk),  T(edbf_feldnamen12, &V::fstknam),
        T(edbf_feldnamen22, &V::fzwischenstat), T(edbf_feldnamen32, &V::fundstat)};
    // The first list is taken by value and extended, so phasen and feldnamen stay unchanged and
    // the order is first list, then second.
    auto mit = [](std::vector<SFeFeld> a, const std::vector<SFeFeld>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    switch (version) {
    case 1:
        // Three fields hold two columns each here. A station "UW1" in edbf_uwsw and a name "Nord"
        // in edbf_stknam become "UW1", TAB, "Nord" in fuwsw. In the other versions that list these
        // columns, each has a field of its own.
        return mit(mit({P(edbf_uwsw, edbf_stknam, &V::fuwsw),
                        P(edbf_zwischenstat, edbf_ort, &V::fzwischenstat),
                        P(edbf_undstat, edbf_strasse, &V::fundstat), T(edbf_netzgrp, &V::fnetzgrp),
                        T(edbf_ltgtyp, &V::fltgtyp), T(edbf_ltglaenge, &V::fltglaenge),
                        T(edbf_stkabk, &V::fstkabk), T(edbf_meldnum, &V::fmeldnum), kImpedanz},
                       phasen),
                   {F(edbf_diffschutz, &V::fdiffschutz), F(edbf_ssschutz, &V::fssschutz),
                    F(edbf_buchholz, &V::fbuchholzschutz), F(edbf_ueberstr, &V::fueberstr),
                    F(edbf_schutz_aus, &V::fschutz_aus), F(edbf_schutz_t1, &V::fschutz_t1),
                    F(edbf_schutz_zwang, &V::fschutz_zwang), F(edbf_schutz_ueber, &V::fschutz_ueber),
                    F(edbf_schutz_usausl, &V::fschutz_usausl),
                    F(edbf_schutz_erflprobesch, &V::fschutz_erflprobesch),
                    F(edbf_schutz_awe, &V::fschutz_awe),
                    T(edbf_schutz_fehlerorter, &V::fschutz_fehlerorter),
                    T(edbf_schutz_uebergriff, &V::fschutz_uebergriff), kGemeinde,
                    T(edbf_gemeindeschluessel, &V::fgemeindeschluessel), T(edbf_plz, &V::fplz)});
    case 17:
        return {T(edbf_stkabk, &V::fstkabk), T(edbf_zwischenstat, &V::fzwischenstat),
                T(edbf_schutz_fehlerorter, &V::fschutz_fehlerorter), T(edbf_undstat, &V::fundstat),
                T(edbf_schutz_uebergriff, &V::fschutz_uebergriff), T(edbf_meldnum, &V::fmeldnum),
                T(edbf_stknam, &V::fstknam), T(edbf_ort, &V::fort), T(edbf_strasse, &V::fstrasse),
                kGemeinde, T(edbf_gemeindeschluessel, &V::fgemeindeschluessel), T(edbf_plz, &V::fplz)};
    case 2: case 20: case 36: {
        // Three versions share this base: 36 leaves out the station name and has 7 columns, 20 has
        // 8, and 2 adds three more to reach 11.
        std::vector<SFeFeld> f = {T(edbf_uwsw, &V::fuwsw), T(edbf_netzgrp, &V::fnetzgrp),
                                  T(edbf_stkabk, &V::fstkabk)};
        if (version != 36)
            f.push_back(T(edbf_stknam, &V::fstknam));
        f = mit(f, {T(edbf_zwischenstat, &V::fzwischenstat), T(edbf_undstat, &V::fundstat),
                    T(edbf_ort, &V::fort), T(edbf_strasse, &V::fstrasse)});
        if (version == 2)
            f = mit(f, {F(edbf_strategie, &V::fstrategie), kGemeinde,
                        T(edbf_gemeindeschluessel, &V::fgemeindeschluessel)});
        return f;
    }
    case 24:
        // The general text fields are reused for other contents: the cable type sits in fstrasse
        // and the cable maker in fundstat. The numbers take the slots 0 to 4 of fint.
        return {T(edbf_huvanto_bezirk, &V::fuwsw), T(edbf_huvanto_gemeinde, &V::fnetzgrp),
                T(edbf_huvanto_nr, &V::fstkabk), T(edbf_huvanto_bez, &V::fstknam),
                T(edbf_huvanto_text, &V::fzwischenstat), T(edbf_huvanto_kabeltyp, &V::fstrasse),
                T(edbf_huvanto_kabelfirma, &V::fundstat), G(edbf_huvanto_mast, 0),
                G(edbf_huvanto_mast1, 1), G(edbf_huvanto_mast2, 2), G(edbf_huvanto_kabelbjahr, 3),
                G(edbf_huvanto_G3E_FID, 4)};
    case 3:
        // The slots of fint have no fixed meaning across versions: slot 1 is edbf_anzahl_ausl
        // here, edbf_anzahl_ausl1 in version 5 and edbf_huvanto_mast1 in version 24.
        return mit(mit({T(edbf_feldnamen1, &V::fuwsw), T(edbf_feldnamen2, &V::fnetzgrp),
                        T(edbf_feldnamen12, &V::fstknam), T(edbf_feldnamen22, &V::fzwischenstat),
                        G(edbf_anzahl_awe, 0), G(edbf_anzahl_ausl, 1), kImpedanz},
                       phasen),
                   {F(edbf_diffschutz, &V::fdiffschutz), F(edbf_ssschutz, &V::fssschutz),
                    F(edbf_buchholz, &V::fbuchholzschutz),
                    F(edbf_generalanregung, &V::fgeneralanregung), F(edbf_ueberstr, &V::fueberstr)});
    case 5:
        return mit(mit(mit(feldnamen, {G(edbf_anzahl_awe, 0), kImpedanz}), phasen),
                   {G(edbf_anzahl_ausl1, 1), G(edbf_anzahl_ausl2, 2), G(edbf_anzahl_ausl3, 3)});
    case 33:
        return mit(feldnamen, {{SFeFeld::Edfs, edbf_FE_EDFS}});
    case 43:
        return {T(edbf_netzgrp, &V::fnetzgrp)};
    default:
        // Any other version has no customer columns, so the loops for reading and writing simply
        // do nothing.
        return {};
    }
}

void lies_kundenspalten(const CZeilenleser& z, CVDNFehlerort& fe, const CStoerung& st,
                        unsigned version)
{
    // Columns are handled in list order, which is the writer's order. Reading goes by column id
    // and not by place in the row, so a column that was not selected does not shift the ones after
    // it.
    for (const SFeFeld& s : fe_kundenfelder(version)) {
        switch (s.art) {
        case SFeFeld::Text:
            z.text(s.id, [&](const CQString& t) { fe.*s.text = t; });
            break;
        case SFeFeld::Flag:
            z.flag(s.id, [&](bool b) { fe.*s.flag = b; });
            break;
        case SFeFeld::Ganz:
            // Unset slots are written as NULL: NULL reads back as unset.
            z.ganz_undefiniert(s.id, [&](int i) { fe.fint[static_cast<size_t>(s.slot)] = i; });
            break;
        case SFeFeld::Impedanz:
            z.zahl(s.id, [&](double d) { fe.setze_impedanz(d); });
            break;
        case SFeFeld::Edfs:
            z.text(s.id, [&](const CQString& t) { fe.setze_edfs_code(t); });
            break;
        case SFeFeld::Paar:
            // One selected column is enough, and the other part is then empty: "Nord" in the
            // second column alone gives TAB plus "Nord". With neither selected the field keeps its
            // value instead of being emptied.
            if (z.hat(s.id) || z.hat(s.id2))
                fe.*s.text = zwei_teile(z.hat(s.id) ? CIDataBase::gib_sql_string(z.wert(s.id)) : CQString(),
                                        z.hat(s.id2) ? CIDataBase::gib_sql_string(z.wert(s.id2)) : CQString());
            break;
        case SFeFeld::Gemeinde: {
            // Customer version 1, low voltage: the sub-place read above
            // when there is one.
            const CQString teilort =
                version == 1 && st.ist_niederspannung() ? fe.gib_gemeinde() : CQString();
            // A municipality already present in the location wins in this case and the column is
            // not read. Otherwise teilort is empty and the column decides.
            if (!teilort.isEmpty())
                fe.setze_gemeinde(teilort);
            else
                z.text(s.id, [&](const CQString& t) { fe.setze_gemeinde(t); });
            break;
        }
        }
    }
}

void schreibe_schaeden(bool ein, CSqlFelder& f, const CVDNFehlerort& fe)
{
    // The order is by kind: five codes, then five counts, then five years. The reader goes through
    // the same columns damage by damage, which works because it finds them by id.
    for (int n = 1; n <= 5; ++n)
        schreibe_fehl_text(ein, f, edbf_schaden(n), fe.gib_schadenart_code(n));
    for (int n = 1; n <= 5; ++n)
        schreibe_fehl_uint(ein, f, edbf_anzschaden(n), fe.gib_anzschaden(n));
    for (int n = 1; n <= 5; ++n)
        schreibe_fehl_uint(ein, f, edbf_jahrschaden(n), fe.gib_baujahrschaden(n));
}

// Counterpart of lies_kundenspalten over the same list. The flag ein is passed on to the write
// helpers, so it must match the kind of statement the row object prepares.
void schreibe_kundenspalten(bool ein, CSqlFelder& f, const CVDNFehlerort& fe, unsigned version)
{
    for (const SFeFeld& s : fe_kundenfelder(version)) {
        switch (s.art) {
        case SFeFeld::Text:
            schreibe_fehl_text(ein, f, s.id, fe.*s.text);
            break;
        case SFeFeld::Flag:
            schreibe_fehl_bool(ein, f, s.id, fe.*s.flag);
            break;
        case SFeFeld::Ganz:
            // The slot is passed on as unsigned, so a negative value wraps: -1 arrives as
            // 4294967295.
            schreibe_fehl_uint(ein, f, s.id,
                               static_cast<unsigned int>(fe.fint[static_cast<size_t>(s.slot)]));
            break;
        case SFeFeld::Impedanz:
            schreibe_fehl_double(ein, f, s.id, fe.gib_impedanz());
            break;
        case SFeFeld::Edfs:
            schreibe_fehl_text(ein, f, s.id, fe.gib_edfs_code());
            break;
        case SFeFeld::Paar: {
            // Undoes zwei_teile. A text without a TAB goes to the first column as a whole, and
            // value(1) then yields an empty text instead of reaching past the end of the list.
            const QStringList teile = (fe.*s.text).split(TAB);
            schreibe_fehl_text(ein, f, s.id, CQString(teile.value(0)));
            schreibe_fehl_text(ein, f, s.id2, CQString(teile.value(1)));
            break;
        }
        case SFeFeld::Gemeinde:
            schreibe_fehl_text(ein, f, s.id, fe.gib_gemeinde());
            break;
        }
    }
}

}  // namespace

namespace {

// The columns of the row into the new location.
void lies_fehlerort(const CZeilenleser& z, CVDNFehlerort* fe, CStoerung* st)
{

    z.ganz(edbf_feid, [&](int id) { fe->setze_iddatenbank(id); });
    // The same three columns have two meanings. For a fault with ist_schaltversager they hold free
    // texts that go straight into fields, otherwise codes that pass through setters. insupFEPrivat
    // makes the same distinction, and both must change together.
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
    // An empty column does not overwrite the text that the location already has.
    z.text(edbf_schadennr, [&](const CQString& t) {
        if (!t.isEmpty())
            fe->setze_schaedennr_text(t);
    });
    // Damages are numbered from 1 to 5, not from 0, in the column ids as well as in the setters.
    for (int n = 1; n <= 5; ++n) {
        z.std_text_getrimmt(edbf_schaden(n),
                            [&](const std::string& t) { fe->setze_schadenart_code(n, t, true); });
        z.ganz(edbf_anzschaden(n), [&](int i) { fe->setze_anzschaden(n, static_cast<uint32_t>(i)); });
        z.ganz(edbf_jahrschaden(n),
               [&](int i) { fe->setze_baujahrschaden(n, static_cast<uint32_t>(i)); });
    }
    // The customer columns come last because they may look at what the location already holds, as
    // the municipality of version 1 does.
    lies_kundenspalten(z, *fe, *st, gib_ovmisc_kundenversion());
}

}  // namespace

CQString leseFEZeile(QSqlQuery& abfrage, bool& gefunden, CStoerung*& stoerung, bool nachschlagen)
{
    // Reset before any exit, so an invalid query and an unknown fault both report false. The two
    // differ in the returned text: the first gives an error, the second an empty one.
    gefunden = false;
    // A query is valid only while it stands on a record, so the caller must have moved to the row
    // before the call.
    if (!abfrage.isValid())
        return CQString(tr_fe("Datenbankabfrage (Fehlerorte) ist nicht valid!"));
    CIDataBase::protokolliere_sql_zeile(
        abfrage, gib_anzahl_registrierter_spalten(ESpaltenregister::Fehlerort), false);
    const CZeilenleser z(abfrage, &gib_fe_spaltenposition);

    // The work is done on a local pointer, so a look-up does not change the caller's stoerung.
    CStoerung* st = stoerung;
    // The look-up needs the fault id among the selected columns; without it the row is skipped
    // like one of an unregistered fault. Without nachschlagen the caller's fault is taken, and a
    // null pointer there also ends in "not found".
    if (nachschlagen)
        st = z.hat(edbf_stid) ? finde_registrierte_stoerung(CIDataBase::gib_sql_int(z.wert(edbf_stid)))
                              : nullptr;
    if (!st)
        return CQString();
    gefunden = true;
    // The location is created on the fault before it is filled, so from here on the fault has it
    // in its list. That is why a failure while reading has to take it out again.
    CVDNFehlerort* fe = st->neuer_fehlerort(true);
    try {
        lies_fehlerort(z, fe, st);
    } catch (...) {
        // No half-read location stays on the fault.
        st->entferne_fehlerort(fe, true);
        throw;
    }
    return CQString();
}

CQString insupFEPrivat(uint32_t stoerungsId, uint32_t laufnummer, CVDNFehlerort& fehlerort)
{
    const CZeilenspalten quelle;
    CCDataBase* verbindung = quelle.gib_verbindung();
    if (!verbindung)
        return CQString(tr_fe("Fehler beim Speichern in die Datenbank FE Störung ID %1: Datenbank "
                              "nicht verbunden!")
                            .arg(stoerungsId));
    // The row object gets the key columns and both numbers here and reports a failure through
    // gib_fehler. That must be checked before any value is added.
    CUnterzeile zeile(verbindung, edbt_fehl, &CIDataBase::gib_spaltenname_fehl, edbf_feid,
                      edbf_stid, edbf_fenum, stoerungsId, laufnummer);
    if (!zeile.gib_fehler().isEmpty())
        return zeile.gib_fehler();
    const bool ein = zeile.einfuegen();
    // This is a reference into zeile, not a copy: what the write helpers add is what fuehre_aus
    // later sends.
    CSqlFelder& f = zeile.felder();
    const CVDNFehlerort& fe = fehlerort;
    if (ist_schaltversager(fe)) {
        schreibe_fehl_text(ein, f, edbf_FE, fe.fbetriebsmittel);
        schreibe_fehl_text(ein, f, edbf_RAB, fe.fereignisursache);
        schreibe_fehl_text(ein, f, edbf_VDEW_D, fe.fbetriebsstelle);
    } else {
        schreibe_fehl_text(ein, f, edbf_FE, fe.gib_vdn_code());
        schreibe_fehl_text(ein, f, edbf_RAB, fe.gib_ausfallart_code());
        schreibe_fehl_text(ein, f, edbf_VDEW_D, fe.gib_ursache_code());
    }
    schreibe_fehl_double(ein, f, edbf_ED, fe.gib_ausdauer());
    schreibe_fehl_text(ein, f, edbf_EI, fe.gib_schadenkennung_code());
    schreibe_fehl_text(ein, f, edbf_BMkenn, fe.fbetriebsmittelkenn);
    // The damage columns follow the blocks of versions 1, 17 and 2 and come
    // before those of the others.
    const unsigned version = gib_ovmisc_kundenversion();
    const bool block_zuerst = version == 1 || version == 17 || version == 2;
    // Exactly one of the two calls with the customer columns runs, depending on block_zuerst. A
    // further version that needs its block before the damages belongs in that condition.
    if (block_zuerst)
        schreibe_kundenspalten(ein, f, fe, version);
    schreibe_schaeden(ein, f, fe);
    if (!block_zuerst)
        schreibe_kundenspalten(ein, f, fe, version);
    schreibe_fehl_text(ein, f, edbf_schadennr, fe.gib_schaedennr_text());
    // Must come before fuehre_aus, since the name may still go into the row itself. True means
    // that it did and that the separate update below is not needed.
    const bool name_in_zeile = zeile.nimm_langtext_auf(edbf_BMname, fe.fbetriebsmittelname);

    // On failure the function ends here, because the long text needs the stored row to attach to.
    if (!zeile.fuehre_aus("insupFEPrivat")) {
        const char* text = ein ? "Fehler beim Schreiben Fehlerort %1 Stoerung %2"
                               : "Fehler beim Update Fehlerort %1 Stoerung %2";
        // The running number of the location fills %1 and the fault id %2, the reverse of the
        // parameter order.
        return CQString(tr_fe(text).arg(laufnummer).arg(stoerungsId));
    }
    // The row id is the one chosen for the row (NeuerDatensatz or the
    // export counter): no second look-up by fault and running number.
    if (!name_in_zeile &&
        !CIDataBase::update_blob(fe.fbetriebsmittelname, edbt_fehl, edbf_BMname, edbf_feid, zeile.gib_id(), ein)
             .isEmpty())
        return CQString(tr_fe("Fehler beim Update des Betriebsmittelnames"));
    return CQString();
}

}  // namespace CImport
