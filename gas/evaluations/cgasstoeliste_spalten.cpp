/*
 * Builds the ordered list of columns a fault list can offer and gives the heading and number
 * format for a single column id. The conditions are first gathered into a struct, and the
 * catalogue depends on that struct alone, so equal conditions give equal lists. Plain ids, text
 * columns shifted by a fixed offset and status columns from 5001 upwards share one number space,
 * and heading and format tell them apart by range. The remaining functions work out cell contents
 * from the values passed in.
 */
#include "gas/evaluations/cgasstoeliste_spalten.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/gas_bezeichner.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The context string is part of the lookup key for translations; changing it would leave these
// texts untranslated.
QString tr(const char* text) { return QCoreApplication::translate("CGasAuswertStoeliste", text); }

// Only an explicit no switches a setting off; any other value counts as on.
bool ist_an(const char* schluessel)
{
    // Both settings default to yes.
    return gib_ebool_einstellung(schluessel) != E_NEIN;
}

// Maps a code column to the column showing its text: column 12 becomes textspalten_versatz + 12.
int text_von(int spalte) { return static_cast<int>(CGasmisc::textspalten_versatz) + spalte; }

// Collects entries in the order of the calls, which is the order of the finished catalogue. The
// list form adds its columns as hidden, so a column shown by default needs a call of its own with
// true.
class CKatalog {
public:
    void add(int spalte, bool gezeigt = false) { feintraege.emplace_back(spalte, gezeigt); }
    void add(std::initializer_list<int> spalten)
    {
        for (int s : spalten) add(s);
    }
    std::vector<std::pair<int, bool>> feintraege;
};

}  // namespace

std::vector<int> gib_gas_stoeliste_plausi_klassen()
{
    // Class 0 is put in first, whatever the setting says. A setting of 4, 0, 4, 2 therefore gives
    // 0, 4, 2.
    std::vector<int> klassen{0};
    for (int k : gib_plausi_klassen())
        if (std::find(klassen.begin(), klassen.end(), k) == klassen.end()) klassen.push_back(k);
    return klassen;
}

SGasStoelisteBedingungen gib_gas_stoeliste_bedingungen()
{
    SGasStoelisteBedingungen b;
    b.kundenversion = gib_ovmisc_kundenversion();
    b.oesterreich = ist_oesterreich_variante();
    b.meldungen = ist_an("/Privat/Meldungen");
    b.versorgungsgebiet = ist_an("/Privat/Gasversorgungsgebiet");
    b.plausi_klassen = gib_gas_stoeliste_plausi_klassen();
    return b;
}

// The order of the add calls is the column order, so a new column belongs at the place where it
// should appear. A and D exclude each other, and customer version numbers add or drop single
// groups on top of that.
std::vector<std::pair<int, bool>> baue_gas_stoeliste_katalog(const SGasStoelisteBedingungen& b)
{
    const unsigned kv = b.kundenversion;
    const bool A = b.oesterreich;
    const bool D = !A;
    // The Austrian variant gets the message block even when the message setting is off.
    const bool M = b.meldungen || A;
    CKatalog k;

    k.add({CGasmisc::evall_evuname, e_gn_s_netz_nr, e_gn_s_netzname, e_gn_i_schema, e_gs_r_id});
    if (kv == 1 || A) k.add(e_gs_b_Statistikrelevant);
    if (kv == 24) k.add(e_gs_b_ohneMeldung);
    k.add({e_gs_b_DVGWrelevant, e_gs_b_BNArelevant, e_gs_s_meld_art});
    if (D) k.add(CGasmisc::evall_st_gasgeruch);
    k.add({e_gs_b_lock, e_gs_s_ersteller, e_gs_v_erstelldatum, e_gs_b_abgeschlossen, e_gs_s_aktuellanwender,
           e_gs_v_aktuelldatum});
    if (kv == 1) k.add({e_gs_s_userpruefung, e_gs_v_zeitpruefung});
    k.add(e_gs_s_evunummer);

    if (M) {
        // This tests the setting itself and not M, so the Austrian variant with messages switched
        // off does not get this column.
        if (b.meldungen && b.versorgungsgebiet) k.add(e_gs_s_KC);
        if (kv == 1) k.add(e_gs_s_meld_alarmstufe);
        k.add({e_gs_s_meld_erfasser, e_gs_v_meld_zeit, CGasmisc::evall_meldung_wochentag});
        if (D) k.add(e_gs_s_teilnetz_nr);
        if (kv == 24)
            k.add({e_gs_s_auftragsgrund, e_gs_s_kontierung_typ, e_gs_s_kontierung_nr, e_gs_s_kontierung_kokrs,
                   e_gs_s_kontierung_bez, e_gs_s_verantwortlicher, e_gs_s_Anlage1, e_gs_s_Anlage2, e_gs_s_Anlage3});
        k.add(e_gs_s_meld_inhalt, true);
        k.add(e_gs_s_meld_name);
        if (kv == 25) k.add(e_gs_s_meld_firma);
        k.add({e_gs_s_meld_telefon, e_gs_s_meld_strasse, e_gs_s_meld_hausnr, e_gs_s_meld_plz, e_gs_s_meld_ort,
               e_gs_s_meld_ortsteil, e_gs_s_stoer_name});
        if (kv == 25) k.add({e_gs_s_stoer_firma, e_gs_s_stoer_telefon});
        k.add({e_gs_s_stoer_strasse, e_gs_s_stoer_hausnr, e_gs_s_stoer_plz, e_gs_s_stoer_ort, e_gs_s_stoer_ortsteil});
        if (kv == 1) k.add({CGasmisc::evall_eigentuemer, CGasmisc::evall_gemeindeschluessel, CGasmisc::evall_odorierung});
        if (kv == 24) k.add({e_gs_s_quittmassnameuser, e_gs_v_quittmassnamezeit});
        if (D) k.add(CGasmisc::evall_mablaufkrit);
        if (kv == 27)
            k.add({e_gs_b_hinweis_wie1, e_gs_b_hinweis_wie2, e_gs_b_hinweis_wie3, e_gs_b_hinweis_wo1,
                   e_gs_b_hinweis_wo2, e_gs_b_hinweis_wo3, e_gs_b_hinweis_A_mit, e_gs_b_hinweis_B_mit,
                   e_gs_b_hinweis_C_mit, e_gs_b_hinweis_A_mas, e_gs_b_hinweis_B_mas, e_gs_b_hinweis_C_mas});
        k.add({e_gs_s_wl_an1, e_gs_v_wl_um1, e_gs_s_wl_an2, e_gs_v_wl_um2, e_gs_s_wl_an3, e_gs_v_wl_um3});
        if (D)
            k.add({e_gs_s_wl_an4, e_gs_v_wl_um4, e_gs_s_wl_an5, e_gs_v_wl_um5, e_gs_s_wl_an6, e_gs_v_wl_um6,
                   e_gs_s_wl_an7, e_gs_v_wl_um7, e_gs_s_wl_an8, e_gs_v_wl_um8});
        k.add({e_gs_s_wl_an9, e_gs_v_wl_um9});
        if (D) k.add(e_gs_v_wl_um11);
        // Version 1 gets both of the next two time columns, version 27 only the first and version
        // 3 only the second.
        if (kv == 27 || kv == 1) k.add(e_gs_v_wl_um12, true);
        if (kv == 3 || kv == 1) k.add(e_gs_v_wl_um13, true);
        if (D) k.add(e_gs_v_wl_um10);
        if (kv == 24) k.add({e_gs_s_email_beginn, e_gs_s_email_ende, e_gs_v_ta, text_von(e_gs_s_a)});
    }

    if (D) {
        k.add(e_gs_v_ta, true);
        k.add({text_von(e_gs_s_a), e_gs_s_ae, e_gs_s_hg, e_gs_s_hge, text_von(e_gs_s_b), e_gs_s_re, e_gs_s_hr,
               text_von(e_gs_s_us), e_gs_s_unametechn});
    }
    k.add({e_gs_s_unameansprech, e_gs_s_utelefonansprech});
    // Exactly one of the two contact columns is added: e-mail for Austria, fax otherwise.
    k.add(A ? e_gs_s_uemailansprech : e_gs_s_ufaxansprech);
    if (D) k.add({e_gs_s_stoerort, text_von(e_gs_s_stoerort)});
    k.add({text_von(e_gs_s_uo), e_gs_i_uva, e_gs_i_uta});
    if (D) k.add(e_gs_d_ugs);
    k.add(text_von(e_gs_s_ua));
    if (D) k.add(text_von(e_gs_s_uav));
    k.add({text_von(e_gs_s_uus), text_von(e_gs_s_uar), text_von(e_gs_s_urm)});
    if (D) k.add({text_von(e_gs_s_unw), e_gs_i_ubj});
    if (kv == 1) k.add({e_gs_i_TOLVEX_status, e_gs_v_TOLVEX_moddate, e_gs_s_TOLVEX_schluessel});
    // Again the bare setting decides. An Austrian variant with messages off has the message block
    // above but not these columns.
    if (b.meldungen) {
        k.add({e_gs_s_stoerung, e_gs_s_ursache, e_gs_s_verursacher, e_gs_s_undichtigkeit});
        if (kv != 27) k.add({e_gs_s_spuermethode, e_gs_d_spuerwert});
        k.add({e_gs_s_massnahme, e_gs_s_ergebnis, e_gs_s_HAE});
    }
    k.add({CGasmisc::evall_meldungstext, CGasmisc::evall_bemerkung});
    if (D) k.add({CGasmisc::evall_30minbemerkung, e_gs_x_kommentar});
    k.add(CGasmisc::evall_serrtxt);
    if (D) {
        k.add({e_gs_s_eursache, e_gs_s_eursache_anm, e_gs_b_austritt_erdgas, e_gs_b_entzuendung});
        // Takes every id from the first to the last enumerator, both included. The loop relies on
        // their numbering being contiguous, and an enumerator inserted between them becomes a
        // column without a change here.
        for (int s = e_gs_b_komp_regel; s <= static_cast<int>(e_gs_s_komp_kunde_hausart); ++s) k.add(s);
        k.add({e_gs_s_mop, text_von(e_gs_s_mop), e_gs_s_dn, text_von(e_gs_s_dn), e_gs_s_material,
               text_von(e_gs_s_material), e_gs_s_bjahr, text_von(e_gs_s_bjahr), e_gs_d_mop, e_gs_d_druck, e_gs_i_dn,
               e_gs_s_material_e, e_gs_s_erstmeldung, text_von(e_gs_s_erstmeldung), e_gs_s_leckage,
               text_von(e_gs_s_leckage), e_gs_s_bauteil, text_von(e_gs_s_bauteil)});
    }
    k.add(CGasmisc::evall_anzsch, true);
    k.add({text_von(e_go_s_so), text_von(e_go_s_su)});
    if (A) {
        k.add(e_go_s_druck);
        k.add(text_von(e_go_s_druck), true);
        k.add(e_go_s_kommentar);
        if (kv == 25) k.add(e_go_s_messgeraet);
        if (kv == 24) k.add({e_go_s_code2, text_von(e_go_s_code2)});
    }
    k.add(CGasmisc::evall_anzvu, true);
    k.add({CGasmisc::evall_vbeginn, CGasmisc::evall_vende, CGasmisc::evall_vdauer, CGasmisc::evall_vdauerh,
           CGasmisc::evall_vdauermin, CGasmisc::evall_vlv1, CGasmisc::evall_vlvmin1});
    if (D)
        k.add({CGasmisc::evall_vleistung, CGasmisc::evall_vleistungmin, CGasmisc::evall_vleistung_nb,
               CGasmisc::evall_vleistungmin_nb});
    if (kv == 1)
        k.add({CGasmisc::evall_st_qu1, CGasmisc::evall_st_qu2, CGasmisc::evall_st_qu, CGasmisc::evall_st_hu1,
               CGasmisc::evall_st_hu2, CGasmisc::evall_st_hu, CGasmisc::evall_st_tu1, CGasmisc::evall_st_tu2,
               CGasmisc::evall_st_tu, CGasmisc::evall_ist_plausi_dvgw, CGasmisc::evall_ist_plausi_meldung,
               CGasmisc::evall_ist_plausi_kunde, CGasmisc::evall_ist_plausi_statistik});

    // Classes 5 and 99999999 have no status column, and Austria also leaves out 0 and 4. Classes
    // 0, 2, 4 and 5 give columns 5001, 5003 and 5005, but in Austria only 5003.
    for (int c : b.plausi_klassen) {
        if (c == 5 || c == 99999999) continue;
        if (A && (c == 0 || c == 4)) continue;
        k.add(gas_stoeliste_statusspalte + c);
    }
    return k.feintraege;
}

CQString gib_gas_stoeliste_ueberschrift(int spalte, bool oesterreich)
{
    (void)oesterreich;
    // Status ids are computed and must be caught before the lookup by column. Id 5003 is class 2,
    // so its heading is the name of class 2 followed by "-Status".
    if (spalte >= gas_stoeliste_statusspalte)
        return CQString(QString(CGasmisc::gib_plausi_klassen_name(spalte - gas_stoeliste_statusspalte)) +
                        QLatin1Char('-') + tr("Status"));
    // Has to come before the cast, which would turn -1 into a very large column number.
    if (spalte < 0) return CQString(QStringLiteral("???"));
    return CGasmisc::gib_spaltentitel(static_cast<unsigned>(spalte));
}

// Status columns and negative ids count as text; the column tables decide for the rest.
int gib_gas_stoeliste_format(int spalte)
{
    if (spalte >= gas_stoeliste_statusspalte || spalte < 0) return -1;
    return CGasmisc::gib_spaltentyp(static_cast<unsigned>(spalte));
}

namespace {
// Splitting and flattening share this one separator, so both see the same block borders. It
// includes the line breaks around the mark; a mark inside a line does not separate.
const QString& block_trenner()
{
    static const QString t = QStringLiteral("\n<Zel-EOB>\n");
    return t;
}
}  // namespace

// Counts from 0: a comment with blocks A and B gives A for 0, B for 1 and an empty text for 2. An
// empty block and a missing one look the same to the caller.
CQString gib_gas_kommentarblock(const CQString& kommentar, int n)
{
    const QString text = kommentar;
    if (text.isEmpty() || n < 0) return CQString();
    const QStringList bloecke = text.split(block_trenner());
    return n < bloecke.size() ? CQString(bloecke.at(n)) : CQString();
}

CQString gib_gas_kommentar_einzeilig(const CQString& kommentar)
{
    QString text = kommentar;
    text.replace(block_trenner(), QStringLiteral(" | "));
    return CQString(text);
}

// Each group has one character at its own position, and "1" switches that check off: "0100"
// disables group 1 only. A text shorter than four characters disables nothing, not even with "1"
// in it, and an unknown group counts as in force.
bool ist_gas_pruefung_in_kraft(const CQString& keine_plausi, int gruppe)
{
    const QString text = keine_plausi;
    if (text.size() < 4 || gruppe < 0 || gruppe > 3) return true;
    return text.at(gruppe) != QLatin1Char('1');
}

CQString gib_gas_gasgeruch_text(const CQString& meld_art, const CQString& meld_inhalt, unsigned kundenversion)
{
    bool geruch = QString(meld_art) == QLatin1String("Gasgeruch");
    // Customer version 1 also accepts a non-zero number as message content. " 3 " gives "Ja",
    // while "0" and "abc" give "Nein", because a text that is no number converts to 0.
    if (!geruch && kundenversion == 1) geruch = QString(meld_inhalt).trimmed().toInt() != 0;
    return CQString(geruch ? QStringLiteral("Ja") : QStringLiteral("Nein"));
}

CQString gib_gas_status_text(bool bestanden) { return CQString(bestanden ? tr("ok") : tr("Fehler")); }

// Missing data is tested first, so bestimmbar has no effect then. The two large values serve as
// marks, and real minutes must stay below them.
int gib_gas_kritische_zeit_zelle(bool keine_daten, bool bestimmbar, int minuten)
{
    if (keine_daten) return 99999999;
    if (!bestimmbar) return 99999998;
    return minuten == 0 ? 99999999 : minuten;
}
