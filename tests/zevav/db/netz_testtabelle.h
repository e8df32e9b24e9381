// The network table of the tests: its description lines and its CREATE
// TABLE from one column list (physical name = identifier without "edbn_",
// "nlock" and "nschema" for the two names MySQL reserves).
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace orvesta::test {

struct SNetzTestspalte {
    const char* name;
    char typ;  // r id, i int, d double, s text, u time, x long text
    int groesse;
};

inline const std::vector<SNetzTestspalte>& netz_testspalten()
{
    static const std::vector<SNetzTestspalte> spalten = {
        {"edbn_netzid", 'r', 0}, {"edbn_ggid", 'i', 0}, {"edbn_lock", 's', 1},
        {"edbn_namelock", 's', 50}, {"edbn_aenderung", 'u', 0}, {"edbn_crenam", 's', 50},
        {"edbn_credat", 'u', 0}, {"edbn_schema", 'i', 0}, {"edbn_virtid", 'i', 0},
        {"edbn_jahr", 's', 4}, {"edbn_evunummer", 's', 20}, {"edbn_netz_nr", 's', 20},
        {"edbn_BNA_EVUNr", 's', 20}, {"edbn_BNA_NetzNr", 's', 20}, {"edbn_XU", 's', 2},
        {"edbn_XL", 's', 2}, {"edbn_XS", 's', 2}, {"edbn_XE", 's', 2}, {"edbn_XB", 's', 2},
        {"edbn_beschr", 's', 255}, {"edbn_unenn", 'd', 0}, {"edbn_anz_netze", 'i', 0},
        {"edbn_energie", 'd', 0}, {"edbn_betriebsstuetzpunkt", 's', 100},
        {"edbn_a_summe_kabel", 'd', 0}, {"edbn_s_a_summe_ortsnetzstation", 'd', 0},
        {"edbn_anz_haus", 'd', 0}, {"edbn_anz_kunden", 'd', 0}, {"edbn_anz_verteiler", 'i', 0},
        {"edbn_fs_a_umspann_schaltstation", 'd', 0}, {"edbn_einfachleitung", 'd', 0},
        {"edbn_trasse_mfl", 'd', 0}, {"edbn_mehrfachleitung", 'd', 0}, {"edbn_pvc_kabel", 'd', 0},
        {"edbn_pe_kabel", 'd', 0}, {"edbn_vpe_kabel", 'd', 0}, {"edbn_oel_kabel", 'd', 0},
        {"edbn_masse_kabel", 'd', 0}, {"edbn_gasinnendruck_kabel", 'd', 0},
        {"edbn_gasaussendruck_kabel", 'd', 0}, {"edbn_sonstige_kabel", 'd', 0},
        {"edbn_s_m_maststation", 'd', 0}, {"edbn_s_kl_kompaktstation", 'd', 0},
        {"edbn_s_kg_kompaktstation", 'd', 0}, {"edbn_s_gl_gebaeudestation", 'd', 0},
        {"edbn_s_gg_gebaeudestation", 'd', 0}, {"edbn_s_el_einbaustation", 'd', 0},
        {"edbn_s_eg_einbaustation", 'd', 0}, {"edbn_s_t_sonstige_ortsnetzstation", 'd', 0},
        {"edbn_s_u_kunden_station", 'd', 0}, {"edbn_fs_m_maststation", 'd', 0},
        {"edbn_fs_kl_kompaktstation", 'd', 0}, {"edbn_fs_kg_kompaktstation", 'd', 0},
        {"edbn_fs_gl_gebaeudestation", 'd', 0}, {"edbn_fs_gg_gebaeudestation", 'd', 0},
        {"edbn_fs_el_einbaustation", 'd', 0}, {"edbn_fs_eg_einbaustation", 'd', 0},
        {"edbn_fs_t_sonstige_ortsnetzstation", 'd', 0}, {"edbn_s_2_freiluftschaltanlage", 'd', 0},
        {"edbn_s_5_innenraumschaltanlage_offen", 'd', 0},
        {"edbn_s_6_innenraumschaltanlage_metallgekapselt", 'd', 0},
        {"edbn_s_7_schaltanlage", 'd', 0}, {"edbn_s_s_schaltanlage_sonstige", 'd', 0},
        {"edbn_fs_2_freiluftschaltanlage", 'd', 0},
        {"edbn_fs_5_innenraumschaltanlage_offen", 'd', 0},
        {"edbn_fs_6_innenraumschaltanlage_metallgekapselt", 'd', 0},
        {"edbn_fs_7_schaltanlage", 'd', 0}, {"edbn_fs_s_schaltanlage_sonstige", 'd', 0},
        {"edbn_summe_leistungsschalter", 'd', 0}, {"edbn_trennschalter", 'd', 0},
        {"edbn_lasttrennschalter", 'd', 0}, {"edbn_netztransformator", 'd', 0},
        {"edbn_kundentransformator", 'd', 0}, {"edbn_leistung_netztransformator", 'd', 0},
        {"edbn_leistung_kundentransformator", 'd', 0}, {"edbn_leistung_kuppeltrafo", 'd', 0},
        {"edbn_anz_kunden_wv", 'd', 0}, {"edbn_leistung_wv", 'd', 0}, {"edbn_Coment", 'x', 0},
        {"edbn_s_a_summe_schaltanlagen", 'd', 0}, {"edbn_leistung_netztrafo_04", 'd', 0},
        {"edbn_leistung_netztrafo_10", 'd', 0}, {"edbn_leistung_netztrafo_20", 'd', 0},
        {"edbn_leistung_netztrafo_30", 'd', 0}, {"edbn_leistung_netztrafo_60", 'd', 0},
        {"edbn_leistung_netztrafo_110", 'd', 0}, {"edbn_leistung_netztrafo_220", 'd', 0},
        {"edbn_anz_muffen", 'i', 0}, {"edbn_anz_endverschluesse", 'i', 0},
        {"edbn_fahrwagenanlage", 'i', 0}, {"edbn_s_8_ringkabelfeld", 'i', 0},
        {"edbn_fs_8_ringkabelfeld", 'd', 0}, {"edbn_anz_lvabgaenge", 'i', 0},
        {"edbn_feinspeisenetz", 'i', 0}, {"edbn_industrienetz", 'i', 0},
        {"edbn_standortid", 'i', 0}, {"edbn_s_t_fernsteuerbare_ortsnetzstation", 'd', 0},
    };
    return spalten;
}

// "lock" and "schema" are reserved words in MySQL.
inline QString netz_physname(const char* name)
{
    const QString kurz = QString::fromLatin1(name).mid(5);
    if (kurz == QLatin1String("lock") || kurz == QLatin1String("schema"))
        return QLatin1Char('n') + kurz;
    return kurz;
}

// The description lines of edbt_netze (table "netze").
inline QString netz_testbeschreibung()
{
    QString text;
    bool erste = true;
    for (const SNetzTestspalte& s : netz_testspalten()) {
        text += QStringLiteral("edbt_netze;%1;%2;%3;%4;%5")
                    .arg(erste ? QStringLiteral("netze") : QString(), QLatin1String(s.name),
                         QString(QLatin1Char(s.typ)), netz_physname(s.name), netz_physname(s.name));
        if (s.groesse > 0)
            text += QStringLiteral(";;%1").arg(s.groesse);
        text += QLatin1Char('\n');
        erste = false;
    }
    return text;
}

// CREATE TABLE of "netze" without the columns named in ohne.
inline QString netz_testtabelle(bool mariadb, const QStringList& ohne = {})
{
    QStringList spalten;
    for (const SNetzTestspalte& s : netz_testspalten()) {
        const QString name = netz_physname(s.name);
        if (ohne.contains(name))
            continue;
        QString typ;
        switch (s.typ) {
        case 'r': typ = mariadb ? QStringLiteral("INT NOT NULL AUTO_INCREMENT PRIMARY KEY")
                                : QStringLiteral("INTEGER PRIMARY KEY");
            break;
        case 'i': typ = QStringLiteral("INTEGER"); break;
        case 'd': typ = QStringLiteral("DOUBLE"); break;
        case 's': typ = QStringLiteral("VARCHAR(%1)").arg(s.groesse); break;
        case 'u': typ = QStringLiteral("DATETIME"); break;
        default: typ = mariadb ? QStringLiteral("LONGTEXT") : QStringLiteral("TEXT"); break;
        }
        spalten << name + QLatin1Char(' ') + typ;
    }
    return QStringLiteral("CREATE TABLE netze (%1)%2")
        .arg(spalten.join(QStringLiteral(", ")), mariadb ? QStringLiteral(" ENGINE=InnoDB") : QString());
}

}  // namespace orvesta::test
