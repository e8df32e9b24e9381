// Vocabulary of the gas sector: evaluation columns, options, grouping
// variables and evaluation kinds; texts and codes of pressure stages,
// reporting schemes, check classes, capture schemes, odorisation kinds and
// house-connection parts; DVGW material codes and damage causes; and the
// switchable check classes kept in "/Orvesta/Gas/plausi_classes".
// Texts are translated in the context "CGasmisc". Nothing here fails: an
// unknown number gives a fallback text ("?gui?", "?tag?", "?klasse",
// "?set?", "?var", "?vare", "?aw?", "?pn?", "???", "?").
#pragma once

#include "foundation/steuer/cqstring.h"

#include <vector>

class CGasmisc {
public:
    CGasmisc() = delete;

    // ---- evaluation columns
    // Ids up to 820 are the column enumerators of the gas table description;
    // 820 + n is the text column of code column n; these are the computed
    // columns.
    enum ESpalte : unsigned {
        textspalten_versatz = 820,
        evaln_anzahl = 821,
        evaln_sanznb = 822,
        evaln_sanzahl = 823,
        evaln_svu = 824,
        evaln_sgvu = 825,
        evaln_sfehler = 826,
        evaln_nfehler = 827,
        evall_nerrtxt = 828,
        evaln_summe_stromkreise = 829,
        evall_meldungstext = 869,
        evall_bemerkung = 870,
        evall_30minbemerkung = 871,
        evall_anzsch = 872,
        evall_anzvu = 873,
        evall_vbeginn = 874,
        evall_vende = 875,
        evall_vdauer = 876,
        evall_vdauerh = 877,
        evall_vlv1 = 878,
        evall_vlvmin1 = 879,
        evall_vleistung_nb = 880,
        evall_vleistungmin_nb = 881,
        evall_vleistung = 882,
        evall_serrtxt = 883,
        evald_sanzahl = 884,
        evald_udauer = 885,
        evald_uhaefig = 886,
        evald_nverfueg = 887,
        evall_vudauer = 888,
        evall_vudauerh = 889,
        evall_vleistungmin = 890,
        evall_mablaufkrit = 891,
        evald_nanzahl = 892,
        evald_sanzd1 = 893,
        evald_uhaefig_1 = 894,
        evald_nverfueg_1 = 895,
        evald_udauer_1 = 896,
        evald_sanzd2 = 897,
        evald_uhaefig_2 = 898,
        evald_nverfueg_2 = 899,
        evald_udauer_2 = 900,
        evald_nsumku = 901,
        evald_nsumkapnach = 902,
        evald_nsumleist = 903,
        evald_ssumku = 904,
        evald_ssumleist = 905,
        evald_ssumkumin = 906,
        evald_ssumleistmin = 907,
        evall_evuname = 908,
        evall_meldung_wochentag = 909,
        evall_eigentuemer = 910,
        evall_gemeindeschluessel = 911,
        evall_odorierung = 912,
        evall_ist_plausi_dvgw = 913,
        evall_ist_plausi_meldung = 914,
        evall_ist_plausi_kunde = 915,
        evall_ist_plausi_statistik = 916,
        evall_vdauermin = 917,
        evall_vudauermin = 918,
        evall_st_qu = 919,
        evall_st_hu1 = 920,
        evall_st_hu2 = 921,
        evall_st_hu = 922,
        evall_st_tu1 = 923,
        evall_st_tu2 = 924,
        evall_st_tu = 925,
        evall_st_qu1 = 926,
        evall_st_qu2 = 927,
        evall_st_gasgeruch = 928,
    };

    // Record kinds of a column.
    enum ESpaltenklasse : int {
        klasse_netz = 1,
        klasse_stoerung = 2,
        klasse_schaeden = 3,
        klasse_vu = 4,
        klasse_odorierung = 5,
        klasse_statistik = 999,
        klasse_unbekannt = 99999999,
    };

    // Heading of a column id; the text column of code column n has the
    // heading of n followed by " TEXT".
    static CQString gib_spaltentitel(unsigned spalten_id);
    // Identifier text; the text column of n: the tag of n and " + 820".
    static CQString gib_spaltentag(unsigned spalten_id);
    // Type code: -2 date and time, -1 text, 0 whole number, N > 0 decimal
    // with N places; -1 for an unknown database column.
    static int gib_spaltentyp(unsigned spalten_id);
    // The type of the computed-column table; 0 for an id it lacks.
    static int gib_katalog_spaltentyp(unsigned spalten_id);
    // Whether the sum row adds the column up.
    static bool ist_summierbar(unsigned spalten_id);
    // ESpaltenklasse of a column id.
    static int gib_spaltenklasse(int spalten_id);
    // "Netz", "Störung", "Schäden", "VU", "Odorierung", else "?klasse".
    static CQString gib_text_spaltenklasse(int spalten_id);
    // Whether the id (above 820) is the text column of a code column.
    static bool ist_textspalte(unsigned spalten_id);
    // Display name, tag and data-type code of a column of the gas table
    // description, asked table by table; "?gui?", "?tag?" and 99999999 when
    // no table knows it (also without a loaded description).
    static QString gib_db_spaltentitel(int spalte);
    static QString gib_db_spaltentag(int spalte);
    static int gib_db_datentyp(int spalte);

    // ---- evaluation options and grouping variables
    // Text of an option id; "?set?" when the id has none.
    static CQString gib_settingtext(int setting_id);
    // Always -1 (text).
    static int gib_settingtyp(int setting_id);
    // Heading of a grouping variable ("\n" breaks lines); "?vare" for
    // 99999999, "?var" for any other id without entry.
    static CQString gib_variablentitel(int variable_id);
    // The heading with its line breaks removed.
    static CQString gib_variablentitel_einzeilig(int variable_id);
    // 0 for variable 2 ("Jahr"), -1 for every other.
    static int gib_variablentyp(int variable_id);

    // ---- evaluation kinds 0 to 28
    enum EAuswertungsTyp : int {
        etypagas_netz = 0,
        etypagas_stoeliste = 1,
        etypagas_vuliste = 2,
        etypagas_schadenliste = 3,
        etypagas_meldliste = 4,
        etypagas_disqual = 5,
        etypagas_dvgw_vltg = 6,
        etypagas_dvgw_altg = 7,
        etypagas_dvgw_hltg = 8,
        etypagas_dvgw_h16ltg = 9,
        etypagas_odorierung = 10,
        etypagas_gasgeruch = 11,
        etypagas_dvgwbest_ha = 12,
        etypagas_dvgwbest_ltg = 13,
        etypagas_dvgwbest_ltg16 = 14,
        etypagas_dvgwbest_gta = 15,
        etypagas_dvgw_erg_hal = 16,
        etypagas_dvgw_erg_gta = 17,
        etypagas_dvgw_erg_ku = 18,
        etypagas_oevgw_hal1 = 19,
        etypagas_oevgw_hal2 = 20,
        etypagas_oevgw_mop1 = 21,
        etypagas_oevgw_mop2 = 22,
        etypagas_stoeliste_ku = 23,
        etypagas_stoeliste_an = 24,
        etypagas_stoeliste_lh = 25,
        etypagas_plausi_netz = 26,
        etypagas_plausi_stoe = 27,
        etypagas_plausi_odo = 28,
    };
    // Display name of kind 0 to 28; "?aw?" for any other number.
    static CQString gib_auswertungsname(int art);
    // Identifier of kind 0 to 25 ("etypagas_..."); "?aw?" from 26 on.
    static CQString gib_auswertungs_id(unsigned art);

    // ---- record codes and texts
    // Display text of a pressure stage; with mit_einheit " bar" follows (not
    // for 11, 12, 13); 99 "Alle", or " Meldung" with als_meldung; 99999999
    // empty; any other code "?pn?".
    static CQString gib_text_druckstufe(int druckstufe, bool mit_einheit = false, bool als_meldung = false);
    // As gib_text_druckstufe, but with alle_leer 99 gives the empty text.
    static CQString gib_druckstufe_text(int code, bool mit_einheit = false, bool alle_leer = false);
    // Decimal code text; empty for 99999999; an unknown code logs a warning
    // and gives an empty text. The code goes to the database as a bound
    // value only.
    static CQString gib_kz_druckstufe(int code);
    // The stage of an exact code text; 99999999 for any other text.
    static int gib_druckstufe_aus_kz(const CQString& text);
    // The pressure stages one evaluation covers: the set stage alone, or
    // for 99999999 the classes von to bis (0 to 5) with low, medium and high
    // pressure beside classes 1, 2 and 4; always 99 in customer version 24.
    static std::vector<int> gib_druckstufenliste(int druckstufe, int von = 0, int bis = 5);
    // "Gas Schema A", "Gas Schema B", "keine Angabe" (99999999) or "?".
    static CQString gib_text_schema(int schema);
    static CQString gib_erfassungsschema_text(unsigned schema);
    // "1" to "7"; empty for 99999999; any other kind logs a warning and
    // gives an empty text.
    static CQString gib_kz_odorierung(int odorierung);
    // 1 to 7 for "1" to "7", otherwise 99999999.
    static int gib_odorierung_aus_kz(const CQString& text);
    // Text of a house-connection part 0 to 4 or 99999999; "?" otherwise.
    static CQString gib_text_hausanschlussteil(int teil);
    // The house-connection part of a gas escape from three free texts;
    // 0 without escape, 99999999 when the combination has none.
    static int gib_hausanschlussteil_aus_angaben(const QString& gasaustritt, const QString& anlagenteil,
                                                 const QString& schadensart);
    // Name of a check class (0 BNetzA, 1 DVGW/ÖVGW, 2 Meldung/Statistik,
    // 3 EVU, 4 Statistik); "?pn?" for others.
    static CQString gib_pruefungsname(int pruefart);
    static CQString gib_plausi_klassen_name(int klasse);
    // 0.0 for a value that means "not set" (99999999), else the value.
    static double gib_wert_oder_null(double wert);

    // ---- DVGW material codes and damage causes
    // Row text of a damage cause; "???" for a code without one.
    static CQString gib_text_schadensursache(int code);
    // The table row of a cause code: 0 to 6, 9 to 13 and 98 themselves,
    // every other 99.
    static int gib_gueltige_schadensursache(unsigned code);
    // 0, 1, 2, 3, 4, 5, 6, 9.
    static std::vector<int> gib_dvgw_schadensursachen();
    // Network column of a material code ("S0A" 43, "S0V" 36 ...);
    // 99999999 when none.
    static int gib_spalte_zu_anlagenkennung(const CQString& kennung);
    // Whether a damage with this material code counts in this network
    // column (numeric codes in the Austrian variants).
    static bool passt_anlagenkennung(const CQString& kennung, int spalte);
    // First report year of a capture scheme: 2011 for "DVGW G 410 (A)",
    // else 0.
    static int gib_regelwerk_startjahr(const QString& regelwerk);
    static int gib_formular_startjahr(const CQString& formular);
};

// The active check classes in the order of the setting, without duplicates;
// parts that are not numbers are skipped.
std::vector<int> gib_plausi_klassen();
bool ist_plausi_klasse_aktiv(int klasse);
// Switches a class on or off; class 0 and calls that change nothing leave
// the setting untouched.
void setze_plausi_klasse(int klasse, bool an);
