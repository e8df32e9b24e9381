#include "gas/dvgw/g410_ereignis.h"

#include "gas/dvgw/g410_codelisten.h"
#include "gas/dvgw/gasdvgw_antwort.h"
#include "gas/dvgw/gasdvgw_zugang.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "evaluations/transfer/cdvgwsoap.h"
#include "evaluations/transfer/dvgwzustand.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>
#include <QDate>

#include <cmath>
#include <initializer_list>

namespace {

constexpr int kNichtGesetzt = 99999999;
bool fletztes_angenommen = false;

// Appends the simple elements of one payload in order.
class CEreignisDaten {
public:
    explicit CEreignisDaten(const CGasStoerung& stoerung) : fs(stoerung), fstruct(QtSoapQName(QStringLiteral("ereignis"))) {}

    void text(const char* name, const QString& wert) { fstruct.insert(QtSoapSimpleType(QtSoapQName(QLatin1String(name)), wert)); }
    void ganzzahl(const char* name, int wert) { fstruct.insert(QtSoapSimpleType(QtSoapQName(QLatin1String(name)), wert)); }
    void spalte(const char* name, int spalte) { text(name, fs.gib_string(spalte)); }
    void liste(const char* name, int spalte, CQString (*abbildung)(const CQString&))
    {
        text(name, abbildung(fs.gib_string(spalte)));
    }
    // Present only when set and not 0.
    void optional_ganzzahl(const char* name, int spalte)
    {
        const int wert = fs.gib_uint(spalte, true);
        if (wert != 0 && wert != kNichtGesetzt) ganzzahl(name, wert);
    }
    void optional_double(const char* name, int spalte)
    {
        const double wert = fs.gib_double(spalte, true);
        if (wert != 0.0 && wert != double(kNichtGesetzt))
            fstruct.insert(QtSoapSimpleType(QtSoapQName(QLatin1String(name)), wert));
    }
    // Unset counts as 0.
    void anzahl(const char* name, int spalte) { ganzzahl(name, fs.gib_uint(spalte, false)); }
    // Both or neither, from e_gs_v_ta.
    void datum_und_zeit(const char* datum, const char* zeit)
    {
        const CZeitVDN ta = fs.gib_zeit(e_gs_v_ta);
        if (ta.ist_ungueltig()) return;
        const QDateTime ortszeit = ta.gib_qdatetime();
        text(datum, ortszeit.toString(QStringLiteral("yyyy-MM-dd")));
        text(zeit, ortszeit.toString(QStringLiteral("hh:mm")));
    }
    void kopf(const char* corpid, const char* jahr, const char* name, const char* referenz)
    {
        text(corpid, dvgw_firmen_id);
        text(jahr, dvgw_jahr);
        text(name, fs.gib_nummer());
        text(referenz, fs.gib_netznummer_und_nummer());
    }
    // Postcode, town, street with house number (one blank between them
    // even when a part is empty) and the description of the place.
    void ort(const char* plz, const char* ort, const char* strasse, const char* ortsbez)
    {
        spalte(plz, e_gs_s_stoer_plz);
        spalte(ort, e_gs_s_stoer_ort);
        text(strasse, fs.gib_string(e_gs_s_stoer_strasse) + QLatin1Char(' ') + fs.gib_string(e_gs_s_stoer_hausnr));
        spalte(ortsbez, e_gs_s_unfallortort);
    }
    QString flagge(int spalte) const { return fs.gib_bool(spalte) ? QStringLiteral("true") : QStringLiteral("false"); }
    QString ganzzahl_text(int spalte) const
    {
        const int wert = fs.gib_uint(spalte, true);
        return wert == 0 || wert == kNichtGesetzt ? QString() : QString::number(wert);
    }
    QString zahl_text(int spalte) const
    {
        const double wert = fs.gib_double(spalte, true);
        return wert == 0.0 || wert == double(kNichtGesetzt) ? QString() : QString::number(wert, 'g', 6);
    }
    QString datum_text(int spalte) const
    {
        const CZeitVDN z = fs.gib_zeit(spalte);
        const QDate datum(z.gib_jahr(), z.gib_monat(), z.gib_tag());
        return datum.isValid() ? datum.toString(QStringLiteral("yyyy-MM-dd")) : QString();
    }

    const CGasStoerung& fs;
    QtSoapStruct fstruct;
};

bool ist_code(const QString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == QLatin1String(c)) return true;
    return false;
}

// Pressure bands of the key's pressure level.
enum class EBand { bis_5bar, ueber_5_bis_16bar, ueber_16bar };

bool liegt_im_band(int druckstufe, EBand band)
{
    switch (band) {
    case EBand::bis_5bar: return druckstufe != 4 && druckstufe != 5;
    case EBand::ueber_5_bis_16bar: return druckstufe == 4;
    case EBand::ueber_16bar: return druckstufe == 5;
    }
    return false;
}

struct SKomponente {
    const char* suffix;
    int spalte;
};

}  // namespace

QtSoapStruct baue_ereignis_hausanschluss(const CGasStoerung& s)
{
    CEreignisDaten d(s);
    d.kopf("EHA_SUS_CORPID", "EHA_JAHR", "EHA_NAME", "EHA_REFERNZNR");
    d.liste("EHA_LART", e_gs_s_stoerort, gib_g410_leitungsart);
    d.ort("EHA_HAL_PLZ", "EHA_HAL_ORT", "EHA_HAL_STRASSE", "EHA_ORTSBEZ");
    d.text("EHA_ANSP_NAME", s.gib_ansprechpartner_name());
    d.text("EHA_ANSP_TEL", s.gib_ansprechpartner_telefon());
    d.datum_und_zeit("EHA_DATUM", "EHA_ZEIT");
    d.liste("EHA_LA_MOP", e_gs_s_mop, gib_g410_mop);
    d.optional_double("EHA_LA_MOP_OPT", e_gs_d_mop);
    d.liste("EHA_LA_DN", e_gs_s_dn, gib_g410_dn);
    d.optional_ganzzahl("EHA_LA_DN_OPT", e_gs_i_dn);
    d.liste("EHA_LA_MA_CODEID", e_gs_s_material, gib_g410_werkstoff);
    d.spalte("EHA_LA_MA_OPT", e_gs_s_material_e);
    // House-connection lines carry no construction year.
    if (!ist_code(s.gib_string(e_gs_s_stoerort), {"1", "8"})) {
        d.liste("EHA_LA_BJ", e_gs_s_bjahr, gib_g410_baujahr);
        d.optional_ganzzahl("EHA_LA_BJ_OPT", e_gs_i_ubj);
    }
    d.optional_double("EHA_LA_BD", e_gs_d_druck);
    d.liste("EHA_EU_CODEID", e_gs_s_eursache, gib_g410_ursache_hal);
    d.spalte("EHA_EU_SONSTIGE", e_gs_s_eursache_anm);
    d.liste("EHA_EM", e_gs_s_erstmeldung, gib_g410_em);
    d.liste("EHA_LECKGROESSE", e_gs_s_leckage, gib_g410_leckgroesse);
    d.liste("EHA_BAUTEIL", e_gs_s_bauteil, gib_g410_bauteil);
    d.liste("EHA_EREIG_ART", e_gs_s_ua, gib_g410_ereignisart);
    d.text("EHA_EF_SACHSCHAD", d.flagge(e_gs_b_schaden));
    d.anzahl("EHA_EF_VERLETZTE", e_gs_i_uva);
    d.anzahl("EHA_EF_TOTE", e_gs_i_uta);
    d.anzahl("EHA_EF_TOTE_ERSTICK", e_gs_i_utea);
    d.text("EHA_ZUS_INFO", s.gib_meldetext());
    return d.fstruct;
}

QtSoapStruct baue_ereignis_kundenanlage(const CGasStoerung& s)
{
    CEreignisDaten d(s);
    d.kopf("EKA_SUS_CORPID", "EKA_JAHR", "EKA_NAME", "EKA_REFERNZNR");
    d.liste("EKA_HA_IA", e_gs_s_stoerort, gib_g410_ha_ia);
    d.spalte("EKA_ANSP_NAME", e_gs_s_unameansprech);
    d.spalte("EKA_ANSP_TEL", e_gs_s_utelefonansprech);
    d.datum_und_zeit("EKA_DATUM", "EKA_ZEIT");
    d.spalte("EKA_ORT", e_gs_s_unfallortort);
    d.text("EKA_BJ", d.ganzzahl_text(e_gs_i_ubj));
    d.liste("EKA_GA", e_gs_s_komp_kunde_hausart, gib_g410_gebaeudeart);
    d.liste("EKA_EAKA", e_gs_s_ua, gib_g410_ereignisart_ka);
    d.liste("EKA_EU", e_gs_s_uus, gib_g410_ursache_ka);
    d.text("EKA_BA_RV", gib_g410_bauteil_ka(s.gib_string(e_gs_s_uar), s.gib_uint(e_gs_i_jahr, true)));
    d.anzahl("EKA_VERLETZTE", e_gs_i_uva);
    d.anzahl("EKA_TOTE", e_gs_i_uta);
    const double gasmenge = s.gib_double(e_gs_d_ugs, true);
    d.text("EKA_GSS", gasmenge > 0.0 && gasmenge != double(kNichtGesetzt)
                          ? QString::number(static_cast<long long>(std::llround(gasmenge)))
                          : QString());
    d.liste("EKA_GAS", e_gs_s_uav, gib_g410_gasart);
    d.text("EKA_ERLAEUT", s.gib_meldetext());
    return d.fstruct;
}

QtSoapStruct baue_ereignis_gastechnische_anlage(const CGasStoerung& s)
{
    CEreignisDaten d(s);
    const QString ort = s.gib_string(e_gs_s_stoerort);
    const int stufe = s.gib_schluessel().gib_druckstufe();
    const QString leer;
    const QString wahr = QStringLiteral("true");

    d.kopf("EGA_SUS_CORPID", "EGA_JAHR", "EGA_NAME", "EGA_REFERNZNR");
    d.liste("EGA_SCHAD_HKOMP", e_gs_s_stoerort, gib_g410_hauptkomponente);
    d.ort("EGA_GTA_PLZ", "EGA_GTA_ORT", "EGA_GTA_STRASSE", "EGA_ORTSBEZ");
    d.spalte("EGA_ANSP_NAME", e_gs_s_unameansprech);
    d.spalte("EGA_ANSP_TEL", e_gs_s_utelefonansprech);
    d.datum_und_zeit("EGA_DATUM", "EGA_ZEIT");
    d.liste("EGA_EU_CODEID", e_gs_s_eursache, gib_g410_ursache_gta);
    d.spalte("EGA_EU_SONSTIGE", e_gs_s_eursache_anm);

    // Pressure regulators and meters: marks.
    const bool regler = ist_code(ort, {"11", "15", "16"});
    d.text("EGA_GDRMA_HDRMG_LE_100MBAR", regler && (stufe == 0 || stufe == 1) ? wahr : leer);
    d.text("EGA_GDRMA_HDRMG_GT_100MBAR_LE_1BAR", regler && stufe == 2 ? wahr : leer);
    d.text("EGA_GDRMA_HDRMG_GT_1BAR_LE_5BAR", regler && stufe == 3 ? wahr : leer);
    d.text("EGA_GDRMA_HDRMG_GZ", ort == QLatin1String("12") ? wahr : leer);

    // Regulating and metering installations: a row per band, filled only
    // for the fault's installation and band.
    const std::initializer_list<SKomponente> regelung = {
        {"GDRG", e_gs_b_komp_regel},  {"FA", e_gs_b_komp_filter},     {"GVA", e_gs_b_komp_vorw},
        {"SE", e_gs_b_komp_sicher},   {"AE", e_gs_b_komp_absperr},    {"EL", e_gs_b_komp_elektrik},
        {"AB", e_gs_b_komp_ausbl}};
    const std::initializer_list<SKomponente> messung = {
        {"MESS", e_gs_b_komp_mess},  {"FA", e_gs_b_komp_filter},      {"SE", e_gs_b_komp_sicher},
        {"AE", e_gs_b_komp_absperr}, {"EL", e_gs_b_komp_elektrik},    {"AB", e_gs_b_komp_ausbl}};
    const std::initializer_list<SKomponente> kombi = {
        {"GDRG", e_gs_b_komp_regel},  {"MESS", e_gs_b_komp_mess},     {"FA", e_gs_b_komp_filter},
        {"GVA", e_gs_b_komp_vorw},    {"SE", e_gs_b_komp_sicher},     {"AE", e_gs_b_komp_absperr},
        {"EL", e_gs_b_komp_elektrik}, {"AB", e_gs_b_komp_ausbl}};
    struct SGruppe {
        const char* praefix;
        const std::initializer_list<SKomponente>* komponenten;
        const char* code;
    };
    const SGruppe gruppen[] = {{"EGA_GDRA_OV_MOP_", &regelung, "21"},
                               {"EGA_GMA_OV_MOP_", &messung, "22"},
                               {"EGA_GDRA_KOMBI_MOP_", &kombi, "23"}};
    const std::pair<const char*, EBand> baender[] = {{"LE_5BAR_", EBand::bis_5bar},
                                                     {"GT_5BAR_LE_16BAR_", EBand::ueber_5_bis_16bar},
                                                     {"GT_16BAR_", EBand::ueber_16bar}};
    for (const SGruppe& g : gruppen) {
        for (const auto& band : baender) {
            const bool gilt = ort == QLatin1String(g.code) && liegt_im_band(stufe, band.second);
            for (const SKomponente& k : *g.komponenten) {
                const QByteArray name = QByteArray(g.praefix) + band.first + k.suffix;
                d.text(name.constData(), gilt ? d.flagge(k.spalte) : leer);
            }
        }
    }

    // The other installations: filled only for their own code.
    auto fuer = [&](std::initializer_list<const char*> codes, const QString& wert) {
        return ist_code(ort, codes) ? wert : leer;
    };
    d.text("EGA_AG_FS", fuer({"30", "31"}, gib_g410_ag_fs(s.gib_string(e_gs_s_komp_armaturgr))));
    d.text("EGA_MS", fuer({"40"}, gib_g410_ms(s.gib_string(e_gs_s_komp_molchst))));
    d.text("EGA_BIOG_ERSTINBETR", fuer({"50"}, d.datum_text(e_gs_v_komp_inbetrieb)));
    d.text("EGA_BIOG_MOP", fuer({"50"}, d.zahl_text(e_gs_d_komp_mop)));
    const SKomponente biogas[] = {
        {"EGA_BIOG_EAA", e_gs_b_komp_bio_armat},     {"EGA_BIOG_KOND", e_gs_b_komp_bio_kond},
        {"EGA_BIOG_VERD", e_gs_b_komp_bio_verd},     {"EGA_BIOG_MENGENMESS", e_gs_b_komp_bio_mengem},
        {"EGA_BIOG_GB", e_gs_b_komp_bio_beschm},     {"EGA_BIOG_GDR", e_gs_b_komp_bio_dreg},
        {"EGA_BIOG_GR", e_gs_b_komp_bio_filter},     {"EGA_BIOG_SAV", e_gs_b_komp_bio_sav},
        {"EGA_BIOG_EL", e_gs_b_komp_bio_elektrik},   {"EGA_BIOG_SE", e_gs_b_komp_bio_steuer},
        {"EGA_BIOG_SONST", e_gs_b_komp_bio_sonst}};
    for (const SKomponente& k : biogas) d.text(k.suffix, fuer({"50"}, d.flagge(k.spalte)));
    d.text("EGA_EGT_ERSTINBETR", fuer({"60"}, d.datum_text(e_gs_v_komp_inbetrieb)));
    d.text("EGA_EGT_SO", fuer({"60"}, gib_g410_egt_so(s.gib_string(e_gs_s_komp_tank_ort))));
    const SKomponente tankstelle[] = {
        {"EGA_EGT_AS", e_gs_b_komp_tank_vent},   {"EGA_EGT_BL", e_gs_b_komp_tank_ltg},
        {"EGA_EGT_BD", e_gs_b_komp_tank_dbeh},   {"EGA_EGT_TG", e_gs_b_komp_tank_schla},
        {"EGA_EGT_SA", e_gs_b_komp_tank_abreis}, {"EGA_EGT_DFK", e_gs_b_komp_tank_fkupp},
        {"EGA_EGT_DZK", e_gs_b_komp_tank_zkupp}, {"EGA_EGT_UND", e_gs_b_komp_tank_undi},
        {"EGA_EGT_GAUAT", e_gs_b_komp_tank_ueberd}};
    for (const SKomponente& k : tankstelle) d.text(k.suffix, fuer({"60"}, d.flagge(k.spalte)));
    d.text("EGA_VA_SRLS", fuer({"70"}, d.flagge(e_gs_b_komp_verd_rohrltg)));
    d.text("EGA_VA_VE", fuer({"70"}, d.flagge(e_gs_b_komp_verd_einheit)));
    d.text("EGA_VA_ZE", fuer({"70"}, d.flagge(e_gs_b_komp_verd_zeinh)));
    d.text("EGA_VA_IG", fuer({"70"}, d.ganzzahl_text(e_gs_i_komp_verd_instleist)));
    d.text("EGA_VA_LEIST_VE", fuer({"70"}, d.ganzzahl_text(e_gs_i_komp_verd_leist)));
    d.text("EGA_ESS_SA", fuer({"80"}, gib_g410_speicherart(s.gib_string(e_gs_s_komp_spei_typ))));
    const SKomponente speicher[] = {
        {"EGA_ESS_MAV", e_gs_i_komp_spei_vol},     {"EGA_ESS_PB", e_gs_i_komp_spei_apbohr},
        {"EGA_ESS_GFBB", e_gs_i_komp_spei_bpbohr}, {"EGA_ESS_KGV", e_gs_i_komp_spei_kissen},
        {"EGA_ESS_MEE", e_gs_i_komp_spei_einsp},   {"EGA_ESS_MEA", e_gs_i_komp_spei_aussp},
        {"EGA_ESS_EMV", e_gs_i_komp_spei_einmv},   {"EGA_ESS_AMV", e_gs_i_komp_spei_ausmv},
        {"EGA_ESS_MAXP", e_gs_i_komp_spei_mdruck}, {"EGA_ESS_TL", e_gs_i_komp_spei_tiefe}};
    for (const SKomponente& k : speicher) d.text(k.suffix, fuer({"80"}, d.ganzzahl_text(k.spalte)));

    // Consequences, for every fault.
    d.text("EGA_AUSTRITT_EG", d.flagge(e_gs_b_austritt_erdgas));
    d.text("EGA_UNKONTR_ENTZ", d.flagge(e_gs_b_entzuendung));
    d.liste("EGA_EREIG_ART", e_gs_s_ua, gib_g410_ereignisart);
    d.text("EGA_EF_SACHSCHAD", d.flagge(e_gs_b_schaden));
    d.anzahl("EGA_EF_VERLETZTE", e_gs_i_uva);
    d.anzahl("EGA_EF_TOTE", e_gs_i_uta);
    d.anzahl("EGA_EF_TOTE_ERSTICK", e_gs_i_utea);
    d.text("EGA_EGT_ZUS_INFOS", s.gib_meldetext());
    return d.fstruct;
}

bool sende_g410_ereignis(CGasStoerung& stoerung, const QString& methode, const CQString& art,
                         const QtSoapStruct& ereignis, bool protokollieren)
{
    fletztes_angenommen = false;
    auto* job = new CDvgwSoap(gib_hauptwidget(), dvgw_benutzer, dvgw_passwort, 1, dvgw_verbose, dvgw_testsystem);
    job->setWindowTitle(QCoreApplication::translate("CGasDVGWKonvert", "Orvesta - GAS Datenübertragung DVGW"));
    job->neue_titelzeile(CQString(QStringLiteral("Sende ") + art));
    QtSoapMessage nachricht;
    nachricht.setMethod(methode, dvgw_proc_pfad);
    // A failed resend must not cost the fault the date of an accepted report.
    const CZeitVDN vorher = stoerung.gib_zeit(e_gs_v_mdvgw);
    stoerung.setze_zeit(e_gs_v_mdvgw, CZeitVDN());
    nachricht.addMethodArgument(ereignis);
    QByteArray antwort;
    job->sende(&nachricht, &antwort);
    if (CDvgwSoap::war_abgebrochen() || CDvgwSoap::hatte_fehler() || pruefe_dvgw_antwort(antwort, art)) {
        stoerung.setze_zeit(e_gs_v_mdvgw, vorher);
        return false;
    }
    if (protokollieren)
        CQCat::gib_instanz()->info(
            CQString(QStringLiteral("Gesendet an DVGW Ereignis %1\n").arg(stoerung.gib_netznummer_und_nummer())));
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    stoerung.setze_zeit(e_gs_v_mdvgw, jetzt);
    fletztes_angenommen = true;
    return true;
}

void setze_g410_ereignis_ergebnis_zurueck() { fletztes_angenommen = false; }
bool war_g410_ereignis_angenommen() { return fletztes_angenommen; }
