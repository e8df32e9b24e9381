/*
 * Builds the "bestand" element of the four inventory requests from the totals records. Each report
 * has a constant table that pairs an element name with a pointer to the record's member and the
 * report years it goes out in; one template walks the table and inserts the values in table order.
 * A new value therefore takes a record field and a table line, but no new code. The report
 * constants give the senders title, SOAP method and dialog date. The builders do not look at
 * fdvgw_fehler: the caller has to check it before calling them.
 */
#include "gas/dvgw/g410_bestandsmeldung.h"

#include "gas/dvgw/cgasdvgwkonvert.h"

#include <variant>

namespace {

// Report years a field is sent in. The limit itself is kG410Bestand_neues_schema; the 2017 in the
// names is only a label, so a changed constant moves the switch without touching the tables.
enum class EAb { immer, vor_2017, ab_2017 };

// One element of "bestand": its name, the record's value and when it goes.
template <class B>
struct SFeld {
    // Points to a string literal made by the FELD macros, so nobody has to own or free it.
    const char* name;
    // A member pointer, not a value: the table is built once and read against whatever record baue
    // gets. The alternative follows from the member's declared type, so a field changed from
    // int32_t to double needs no table edit, while a third type would not compile.
    std::variant<int32_t B::*, double B::*> wert;
    EAb gesendet = EAb::immer;
};

// Operator id and year go in first, then the table's fields. felder is a reference to an array so
// that N is deduced and no length has to be kept in step with the table. A value of 0 is inserted
// like any other; only the year leaves a field out.
template <class B, std::size_t N>
QtSoapStruct baue(const B& bestand, const char* corpid_name, const char* jahr_name, const CQString& corpid,
                  const SFeld<B> (&felder)[N])
{
    QtSoapStruct s(QtSoapQName(QStringLiteral("bestand")));
    s.insert(QtSoapSimpleType(QtSoapQName(QLatin1String(corpid_name)), QString(corpid)));
    s.insert(QtSoapSimpleType(QtSoapQName(QLatin1String(jahr_name)), static_cast<int>(bestand.fjahr)));
    // 2016 gives false and 2017 true; fjahr 0, the record's default, counts as old.
    const bool neu = bestand.fjahr >= kG410Bestand_neues_schema;
    for (const SFeld<B>& f : felder) {
        // vor_2017 and ab_2017 exclude each other, so a field of either kind is in exactly one of
        // the two sets; immer passes both tests.
        if ((f.gesendet == EAb::vor_2017 && neu) || (f.gesendet == EAb::ab_2017 && !neu)) continue;
        const QtSoapQName name{QLatin1String(f.name)};
        // The member type must be known at compile time, hence one branch per alternative. get_if
        // yields a pointer to the member pointer: in bestand.**ganz the first star belongs to the
        // .* operator, the second dereferences ganz. The std::get below finds its alternative, as
        // only double is left.
        if (const auto* ganz = std::get_if<int32_t B::*>(&f.wert))
            s.insert(QtSoapSimpleType(name, static_cast<int>(bestand.**ganz)));
        else
            s.insert(QtSoapSimpleType(name, bestand.*std::get<double B::*>(f.wert)));
    }
    return s;
}

// #name turns the member's name into the element name, so renaming a record field also renames
// what is sent.
#define FELD(B, name) SFeld<B>{#name, &B::name}
// ab is the bare enumerator: vor_2017 becomes EAb::vor_2017.
#define FELD_AB(B, name, ab) SFeld<B>{#name, &B::name, EAb::ab}

// Of the 36 fields the 4 BHA_DN_ANZ ones go out only before 2017 and the 13 BHA_BJ ones only from
// 2017: 23 fields for 2016, 32 for 2017. The order here counts, not the record's:
// BHA_DN_KM_UNBEKANNT precedes BHA_DN_ANZ_UNBEKANNT, though the struct declares them the other way
// round.
const SFeld<BestandHA> kFelderHA[] = {
    FELD(BestandHA, BHA_DN_KM_LE_DN32),
    FELD_AB(BestandHA, BHA_DN_ANZ_LE_DN32, vor_2017),
    FELD(BestandHA, BHA_DN_KM_GT_DN32_LE_DN63),
    FELD_AB(BestandHA, BHA_DN_ANZ_GT_DN32_LE_DN63, vor_2017),
    FELD(BestandHA, BHA_DN_KM_GT_DN63),
    FELD_AB(BestandHA, BHA_DN_ANZ_GT_DN63, vor_2017),
    FELD(BestandHA, BHA_DN_KM_UNBEKANNT),
    FELD_AB(BestandHA, BHA_DN_ANZ_UNBEKANNT, vor_2017),
    FELD(BestandHA, BHA_WS_PVC),
    FELD(BestandHA, BHA_WS_PE_SONSTIGE),
    FELD(BestandHA, BHA_WS_PE80),
    FELD(BestandHA, BHA_WS_PE100),
    FELD(BestandHA, BHA_WS_PEX),
    FELD(BestandHA, BHA_WS_KS_ANDERE),
    FELD(BestandHA, BHA_WS_ST),
    FELD(BestandHA, BHA_WS_GGG),
    FELD(BestandHA, BHA_WS_UNBEKANNT),
    FELD(BestandHA, BHA_MOP_ANZ_LE_100MBAR),
    FELD(BestandHA, BHA_MOP_ANZ_GT_100MBAR_LE_1BAR),
    FELD(BestandHA, BHA_MOP_ANZ_GT_1BAR_LE_5BAR),
    FELD(BestandHA, BHA_MOP_KM_LE_100MBAR),
    FELD(BestandHA, BHA_MOP_KM_GT_100MBAR_LE_1BAR),
    FELD(BestandHA, BHA_MOP_KM_GT_1BAR_LE_5BAR),
    FELD_AB(BestandHA, BHA_BJ_UNBEKANNT, ab_2017),
    FELD_AB(BestandHA, BHA_BJ_LT_1920, ab_2017),
    FELD_AB(BestandHA, BHA_BJ_1920_1929, ab_2017),
    FELD_AB(BestandHA, BHA_BJ_1930_1939, ab_2017),
    FELD_AB(BestandHA, BHA_BJ_1940_1949, ab_2017),
    FELD_AB(BestandHA, BHA_BJ_1950_1959, ab_2017),
    FELD_AB(BestandHA, BHA_BJ_1960_1969, ab_2017),
    FELD_AB(BestandHA, BHA_BJ_1970_1979, ab_2017),
    FELD_AB(BestandHA, BHA_BJ_1980_1989, ab_2017),
    FELD_AB(BestandHA, BHA_BJ_1990_1999, ab_2017),
    FELD_AB(BestandHA, BHA_BJ_2000_2009, ab_2017),
    FELD_AB(BestandHA, BHA_BJ_2010_2019, ab_2017),
    FELD_AB(BestandHA, BHA_BJ_2020_2029, ab_2017),
};

// No year switch here: the same 38 fields go out for every year, the DSO_BJ ones included, unlike
// in the house connection report.
const SFeld<BestandDsoLe16> kFelderDsoLe16[] = {
    FELD(BestandDsoLe16, DSO_MOP_LE_100MBAR),
    FELD(BestandDsoLe16, DSO_MOP_GT_100MBAR_LE_01BAR),
    FELD(BestandDsoLe16, DSO_MOP_GT_01BAR_LE_05BAR),
    FELD(BestandDsoLe16, DSO_MOP_GT_05BAR_LE_16BAR),
    FELD(BestandDsoLe16, DSO_DN_UNBEKANNT),
    FELD(BestandDsoLe16, DSO_DN_LE_0100MM),
    FELD(BestandDsoLe16, DSO_DN_GT_0100MM_LE_0200MM),
    FELD(BestandDsoLe16, DSO_DN_GT_0200MM_LE_0350MM),
    FELD(BestandDsoLe16, DSO_DN_GT_0350MM_LE_0500MM),
    FELD(BestandDsoLe16, DSO_DN_GT_0500MM_LE_0700MM),
    FELD(BestandDsoLe16, DSO_DN_GT_0700MM_LE_1000MM),
    FELD(BestandDsoLe16, DSO_WS_UNBEKANNT),
    FELD(BestandDsoLe16, DSO_WS_PVC),
    FELD(BestandDsoLe16, DSO_WS_PE80),
    FELD(BestandDsoLe16, DSO_WS_PE100),
    FELD(BestandDsoLe16, DSO_WS_PEX),
    FELD(BestandDsoLe16, DSO_WS_PESONSTIGE),
    FELD(BestandDsoLe16, DSO_WS_ST_PE_KKS),
    FELD(BestandDsoLe16, DSO_WS_ST_BIT_KKS),
    FELD(BestandDsoLe16, DSO_WS_ST_PE),
    FELD(BestandDsoLe16, DSO_WS_ST_BIT),
    FELD(BestandDsoLe16, DSO_WS_GGG),
    FELD(BestandDsoLe16, DSO_WS_GG_SAN),
    FELD(BestandDsoLe16, DSO_WS_GG),
    FELD(BestandDsoLe16, DSO_WS_AND_KUNST),
    FELD(BestandDsoLe16, DSO_BJ_UNBEKANNT),
    FELD(BestandDsoLe16, DSO_BJ_LT_1920),
    FELD(BestandDsoLe16, DSO_BJ_1920_1929),
    FELD(BestandDsoLe16, DSO_BJ_1930_1939),
    FELD(BestandDsoLe16, DSO_BJ_1940_1949),
    FELD(BestandDsoLe16, DSO_BJ_1950_1959),
    FELD(BestandDsoLe16, DSO_BJ_1960_1969),
    FELD(BestandDsoLe16, DSO_BJ_1970_1979),
    FELD(BestandDsoLe16, DSO_BJ_1980_1989),
    FELD(BestandDsoLe16, DSO_BJ_1990_1999),
    FELD(BestandDsoLe16, DSO_BJ_2000_2009),
    FELD(BestandDsoLe16, DSO_BJ_2010_2019),
    FELD(BestandDsoLe16, DSO_BJ_2020_2029),
};

// Also the same for every year. All members are double, so baue takes its second branch for each
// of them.
const SFeld<BestandDsoGt16> kFelderDsoGt16[] = {
    FELD(BestandDsoGt16, DSOGT16_MOP_GT_016BAR_LE_025BAR),
    FELD(BestandDsoGt16, DSOGT16_MOP_GT_025BAR_LE_035BAR),
    FELD(BestandDsoGt16, DSOGT16_MOP_GT_035BAR_LE_045BAR),
    FELD(BestandDsoGt16, DSOGT16_MOP_GT_045BAR_LE_055BAR),
    FELD(BestandDsoGt16, DSOGT16_MOP_GT_055BAR_LE_065BAR),
    FELD(BestandDsoGt16, DSOGT16_MOP_GT_065BAR_LE_075BAR),
    FELD(BestandDsoGt16, DSOGT16_MOP_GT_075BAR_LE_085BAR),
    FELD(BestandDsoGt16, DSOGT16_MOP_GT_085BAR_LE_095BAR),
    FELD(BestandDsoGt16, DSOGT16_MOP_GT_095BAR_LE_100BAR),
    FELD(BestandDsoGt16, DSOGT16_MOP_GT_100BAR),
    FELD(BestandDsoGt16, DSOGT16_DN_UNBEKANNT),
    FELD(BestandDsoGt16, DSOGT16_DN_LE_0100MM),
    FELD(BestandDsoGt16, DSOGT16_DN_GT_0100MM_LE_0200MM),
    FELD(BestandDsoGt16, DSOGT16_DN_GT_0200MM_LE_0350MM),
    FELD(BestandDsoGt16, DSOGT16_DN_GT_0350MM_LE_0500MM),
    FELD(BestandDsoGt16, DSOGT16_DN_GT_0500MM_LE_0700MM),
    FELD(BestandDsoGt16, DSOGT16_DN_GT_0700MM_LE_1000MM),
    FELD(BestandDsoGt16, DSOGT16_DN_GT_1000MM),
    FELD(BestandDsoGt16, DSOGT16_WS_UNBEKANNT),
    FELD(BestandDsoGt16, DSOGT16_WS_PE_ANDERE),
    FELD(BestandDsoGt16, DSOGT16_WS_ST_PE_KKS),
    FELD(BestandDsoGt16, DSOGT16_WS_ST_PE),
    FELD(BestandDsoGt16, DSOGT16_WS_ST_BIT_KKS),
    FELD(BestandDsoGt16, DSOGT16_WS_ST_BIT),
    FELD(BestandDsoGt16, DSOGT16_BJ_UNBEKANNT),
    FELD(BestandDsoGt16, DSOGT16_BJ_LT_1920),
    FELD(BestandDsoGt16, DSOGT16_BJ_1920_1929),
    FELD(BestandDsoGt16, DSOGT16_BJ_1930_1939),
    FELD(BestandDsoGt16, DSOGT16_BJ_1940_1949),
    FELD(BestandDsoGt16, DSOGT16_BJ_1950_1959),
    FELD(BestandDsoGt16, DSOGT16_BJ_1960_1969),
    FELD(BestandDsoGt16, DSOGT16_BJ_1970_1979),
    FELD(BestandDsoGt16, DSOGT16_BJ_1980_1989),
    FELD(BestandDsoGt16, DSOGT16_BJ_1990_1999),
    FELD(BestandDsoGt16, DSOGT16_BJ_2000_2009),
    FELD(BestandDsoGt16, DSOGT16_BJ_2010_2019),
    FELD(BestandDsoGt16, DSOGT16_BJ_2020_2029),
};

// 7 fields go out only before 2017, 3 only from 2017 and 31 always: 38 for 2016, 34 for 2017. The
// record has members for both sets whatever its year, so a sum that belongs to the other set is
// silently left out.
const SFeld<BestandGTA> kFelderGTA[] = {
    FELD_AB(BestandGTA, BGA_ARMAT_FS, vor_2017),
    FELD_AB(BestandGTA, BGA_ARMAT_NFS, vor_2017),
    FELD_AB(BestandGTA, BGA_ARMAT_FS_NFS, vor_2017),
    FELD_AB(BestandGTA, BGA_ARMAT_SONSTIGE, vor_2017),
    FELD_AB(BestandGTA, BGA_EGT_LT_100M3H, vor_2017),
    FELD_AB(BestandGTA, BGA_EGT_GE_100M3H_LE_300M3H, vor_2017),
    FELD_AB(BestandGTA, BGA_EGT_GT_300M3H, vor_2017),
    FELD_AB(BestandGTA, BGA_BIO_KE_FLUESSIG_GAS, ab_2017),
    FELD_AB(BestandGTA, BGA_BIO_KE_LUFT, ab_2017),
    FELD_AB(BestandGTA, BGA_BIO_KE_SONSTIGES, ab_2017),
    FELD(BestandGTA, BGA_MOLCHSTAT_FEST),
    FELD(BestandGTA, BGA_MOLCHSTAT_TEMP),
    FELD(BestandGTA, BGA_VERDICHT_ANL_ANZ),
    FELD(BestandGTA, BGA_VERDICHT_WELLENLEISTUNG),
    FELD(BestandGTA, BGA_VERDICHT_EINH_ANZ),
    FELD(BestandGTA, BGA_BIO_KE_LE_350M3H),
    FELD(BestandGTA, BGA_BIO_KE_GT_350M3H_LT_700M3H),
    FELD(BestandGTA, BGA_BIO_KE_GT_700M3H),
    FELD(BestandGTA, BGA_EGS_HR_KAV),
    FELD(BestandGTA, BGA_EGS_HR_BW_FELS),
    FELD(BestandGTA, BGA_EGS_PR_AQUIFER),
    FELD(BestandGTA, BGA_EGS_PR_ERSCH_CH),
    FELD(BestandGTA, BGA_EGS_BH_SCHEIBE),
    FELD(BestandGTA, BGA_EGS_BH_KUGEL),
    FELD(BestandGTA, BGA_EGS_BH_ROEHRE),
    FELD(BestandGTA, BGA_EGS_MAX_AGV),
    FELD(BestandGTA, BGA_EGS_ANZ_PROD_BOHR),
    FELD(BestandGTA, BGA_EGS_ANZ_BEOB_BOHR),
    FELD(BestandGTA, BGA_GDR_HDRG_MOP_LE_100MBAR),
    FELD(BestandGTA, BGA_GDR_HDRG_MOP_GT_100MBAR_LE_1BAR),
    FELD(BestandGTA, BGA_GDR_HDRG_MOP_GT_1BAR_LE_5BAR),
    FELD(BestandGTA, BGA_GDR_GZ),
    FELD(BestandGTA, BGA_GDRA_OEFF_LE_5BAR),
    FELD(BestandGTA, BGA_GDRA_OEFF_GT_5BAR_LE_16BAR),
    FELD(BestandGTA, BGA_GDRA_OEFF_GT_16BAR),
    FELD(BestandGTA, BGA_GMA_OEFF_LE_5BAR),
    FELD(BestandGTA, BGA_GMA_OEFF_GT5BAR_LE_16BAR),
    FELD(BestandGTA, BGA_GMA_OEFF_GT_16BAR),
    FELD(BestandGTA, BGA_KOMBI_OEFF_LE_5BAR),
    FELD(BestandGTA, BGA_KOMBI_OEFF_GT5BAR_LE_16BAR),
    FELD(BestandGTA, BGA_KOMBI_OEFF_GT_16BAR),
};

#undef FELD
#undef FELD_AB

}  // namespace

// The local static is built on the first call and lives until the program ends, so the reference
// may be kept. The sender empties the date through the member pointer before sending, while the
// slot sets it by name after success; both must mean the same member.
const SG410Bestandsmeldung& gib_meldung_bestand_ha()
{
    // The sender reads the title as UTF-8, which its umlauts depend on, and the method name as
    // Latin-1.
    static const SG410Bestandsmeldung m{"Bestandsdaten für Hausanschlüsse (<= 5 bar)", "MeldeBestandHALE5bar",
                                        &CGasDVGWKonvert::fdatum_bestand_ha};
    return m;
}

const SG410Bestandsmeldung& gib_meldung_bestand_dso_le16()
{
    static const SG410Bestandsmeldung m{"Bestandsdaten für Gasleitungen <= 16 bar ohne Hausanschlüsse",
                                        "MeldeBestandDsoLe16bar", &CGasDVGWKonvert::fdatum_bestand_dso_le16};
    return m;
}

const SG410Bestandsmeldung& gib_meldung_bestand_dso_gt16()
{
    static const SG410Bestandsmeldung m{"Bestandsdaten für Gasleitungen > 16 bar ohne Hausanschlüsse",
                                        "MeldeBestandDsoGt16bar", &CGasDVGWKonvert::fdatum_bestand_dso_gt16};
    return m;
}

const SG410Bestandsmeldung& gib_meldung_bestand_gta()
{
    static const SG410Bestandsmeldung m{"Bestandsdaten für Gastechnische Anlagen",
                                        "MeldeBestandGasTechnischeAnlagen", &CGasDVGWKonvert::fdatum_bestand_gta};
    return m;
}

// Handed to sende_bestand as a function pointer next to ermittle_bestand_ha; the template deduces
// B from both, so their record types must agree.
QtSoapStruct baue_bestand_ha(const BestandHA& bestand, const CQString& corpid)
{
    return baue(bestand, "BHA_SUS_CORPID", "BHA_JAHR", corpid, kFelderHA);
}

QtSoapStruct baue_bestand_dso_le16(const BestandDsoLe16& bestand, const CQString& corpid)
{
    return baue(bestand, "DSO_SUS_CORPID", "DSO_JAHR", corpid, kFelderDsoLe16);
}

QtSoapStruct baue_bestand_dso_gt16(const BestandDsoGt16& bestand, const CQString& corpid)
{
    return baue(bestand, "DSOGT16_SUS_CORPID", "DSOGT16_JAHR", corpid, kFelderDsoGt16);
}

QtSoapStruct baue_bestand_gta(const BestandGTA& bestand, const CQString& corpid)
{
    return baue(bestand, "BGA_SUS_CORPID", "BGA_JAHR", corpid, kFelderGTA);
}

// Outer spaces are dropped and base 10 is fixed: " 2016 " gives 2016, "2016a" and an empty text
// give 0. A sign is accepted, so "-5" gives -5 and not 0.
int gib_bestand_jahr(const CQString& jahr)
{
    bool ok = false;
    const int wert = jahr.trimmed().toInt(&ok, 10);
    return ok ? wert : 0;
}
