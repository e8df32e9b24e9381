// Customer fields of the fault and the entries of customer versions 25
// and 24.
#include "zevav/entry/reports/berichtsvariablen.h"
#include "zevav/entry/reports/berichtsvorlagen.h"

#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/master/lookups/czobrel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/steuer/cqhtml.h"
#include "foundation/widgets/czeitvdn.h"

#include <QSet>

using namespace berichtswerte;

namespace {

using K = SVariablenkontext;
constexpr int NG = 99999999;

// Mast numbers: 0 and 99999999 give an empty text.
QString mast(int32_t nummer) { return nummer == 0 || nummer == NG ? QString() : QString::number(nummer); }

bool zobrel_wert(const QString& name, const CStoerung& st, SBerichtswert& wert)
{
    static const QSet<QString> NAMEN{
        QStringLiteral("$zobrel_ort_stoerung"),     QStringLiteral("$zobrel_stoerungsbehebung"),
        QStringLiteral("$zobrel_stoerungsbericht"), QStringLiteral("$zobrel_anlage_1"),
        QStringLiteral("$zobrel_anlage_2"),         QStringLiteral("$zobrel_anlage_3"),
        QStringLiteral("$zobrel_abzweig_1"),        QStringLiteral("$zobrel_abzweig_2"),
        QStringLiteral("$zobrel_abzweig_3"),        QStringLiteral("$zobrel_anzahl_1"),
        QStringLiteral("$zobrel_anzahl_2"),         QStringLiteral("$zobrel_anzahl_3")};
    if (!NAMEN.contains(name)) return false;
    wert = {};
    const std::unique_ptr<CStoerungsberichtTeile> anlage = Czobrel::lese_stoerungsbericht(st);
    if (!anlage) return true;
    const int nr = name.right(1).toInt() - 1;
    if (name == QLatin1String("$zobrel_ort_stoerung"))
        wert = text(anlage->ort_stoerung);
    else if (name == QLatin1String("$zobrel_stoerungsbehebung"))
        wert = text(anlage->stoerungsbehebung);
    else if (name == QLatin1String("$zobrel_stoerungsbericht"))
        wert = text(anlage->stoerungsbericht);
    else if (name.startsWith(QLatin1String("$zobrel_anlage_")))
        wert = text(anlage->anlage[nr]);
    else if (name.startsWith(QLatin1String("$zobrel_abzweig_")))
        wert = text(anlage->abzweig[nr]);
    else
        wert = text(zahl_als_text(anlage->anzahl[nr]));
    return true;
}

using FFehlerort = QString (*)(const CVDNFehlerort&);

bool huvanto_wert(const QString& name, const CStoerung& st, SBerichtswert& wert)
{
    wert = {};
    if (name == QLatin1String("$huvanto_netzbezirk") || name == QLatin1String("$huvanto_bezirk_uw")) {
        wert = text(CHUVANTO_fe::gib_bezirk(st.gib_vadroideinsatz()));
    } else if (name == QLatin1String("$huvanto_uw")) {
        wert = text(st.gib_suldrakuw());
    } else if (name == QLatin1String("$huvanto_nr_uw")) {
        wert = text(st.gib_suldrakkeyuw());
    } else if (name == QLatin1String("$huvanto_abzweig_uw")) {
        wert = text(st.gib_morbrinleitung());
    } else if (name == QLatin1String("$huvanto_nr_abzweig")) {
        wert = text(st.gib_morbrinkeyleitung());
    } else if (name == QLatin1String("$huvanto_gemeinden")) {
        wert = text(CHUVANTO_fe::gib_stoerungsgemeinden(st.gib_iddatenbank()));
    } else if (name == QLatin1String("$huvanto_verantw")) {
        wert = text(st.gib_murvask_meldestelle());
    } else if (name == QLatin1String("$huvanto_bez_verantw")) {
        wert = text(st.gib_verantwortlicher_bez());
    } else if (name == QLatin1String("$huvanto_tel_verantw")) {
        wert = text(st.gib_verantwortlicher_tel());
    } else if (name.startsWith(QLatin1String("$if_huvanto_fe_typ")) || name == QLatin1String("$if_uw_bezirk") ||
               name == QLatin1String("$ifNot_uw_bezirk") || name == QLatin1String("$if_huvanto_A_geplant") ||
               name == QLatin1String("$ifNot_huvanto_A_geplant") || name == QLatin1String("$if_huvanto_first_sent") ||
               name == QLatin1String("$ifNot_huvanto_first_sent")) {
        static const QSet<QString> TYPEN{QStringLiteral("$if_huvanto_fe_typ1"), QStringLiteral("$if_huvanto_fe_typ2"),
                                         QStringLiteral("$if_huvanto_fe_typ3"), QStringLiteral("$if_huvanto_fe_typ4"),
                                         QStringLiteral("$if_huvanto_fe_typ5")};
        if (name.startsWith(QLatin1String("$if_huvanto_fe_typ")) && !TYPEN.contains(name)) return false;
        wert = text(name);
    } else {
        static const QHash<QString, FFehlerort> FEHLERORT{
            {QStringLiteral("$huvanto_fe_gemeinde"), [](const CVDNFehlerort& f) { return QString(f.gib_netzgrp()); }},
            {QStringLiteral("$huvanto_fe_nr"), [](const CVDNFehlerort& f) { return QString(f.gib_stkabk()); }},
            {QStringLiteral("$huvanto_fe_bez"), [](const CVDNFehlerort& f) { return QString(f.gib_stknam()); }},
            {QStringLiteral("$huvanto_fe_mast"), [](const CVDNFehlerort& f) { return mast(f.gib_int0()); }},
            {QStringLiteral("$huvanto_fe_1mast"), [](const CVDNFehlerort& f) { return mast(f.gib_int1()); }},
            {QStringLiteral("$huvanto_fe_2mast"), [](const CVDNFehlerort& f) { return mast(f.gib_int2()); }},
            {QStringLiteral("$huvanto_fe_zusatz"),
             [](const CVDNFehlerort& f) { return QString(f.gib_zwischenstat()); }}};
        const auto eintrag = FEHLERORT.constFind(name);
        const CVDNFehlerort* f = st.gib_erster_fehlerort();
        if (eintrag == FEHLERORT.constEnd()) return false;
        if (f) wert = text(eintrag.value()(*f));
    }
    return true;
}

}  // namespace

void fuege_kundenvariablen_hinzu(CVariablentabelle& t)
{
    t["$murvask_kuppel"] = [](const K& k) { return text(k.stoerung.gib_murvask_kuppel()); };
    t["$murvask_ortung"] = [](const K& k) { return text(k.stoerung.gib_murvask_ortung()); };
    t["$vadromitarbeiter"] = [](const K& k) { return text(k.stoerung.gib_vadromitarbeiter()); };
    t["$murvask_eintreffen"] = [](const K& k) { return text(kurz(k.stoerung.gib_murvask_eintreffen())); };
    t["$murvask_bekanntgabe"] = [](const K& k) { return text(kurz(k.stoerung.gib_murvask_bekanntgabe())); };
    t["$datum_bekanntgabe"] = [](const K& k) { return text(datum(k.stoerung.gib_murvask_bekanntgabe())); };
    t["$morbrin_leitung"] = [](const K& k) { return text(k.stoerung.gib_morbrinleitung()); };
    t["$suldrak_uw"] = [](const K& k) { return text(k.stoerung.gib_suldrakuw()); };
    t["$trasvel_leistung"] = [](const K& k) { return text(dezimal(k.stoerung.gib_moausgefmw(), k.zahlform)); };

    t["$MAXIMO_auftragstext"] = [](const K& k) { return text(k.stoerung.gib_motext()); };
    t["$MAXIMO_auftragsart"] = [](const K& k) { return text(k.stoerung.gib_moart()); };
    t["$MAXIMO_auftragsstatus"] = [](const K& k) { return text(k.stoerung.gib_mostatus()); };
    t["$MAXIMO_langtext"] = [](const K& k) {
        return html(mit_umbruechen(CQHtml::ersetze_html_zeichen(k.stoerung.gib_leitsystem())));
    };
}

bool gib_versionsvariable(unsigned version, const QString& name, const SVariablenkontext& kontext, SBerichtswert& wert)
{
    if (version == 25) return zobrel_wert(name, kontext.stoerung, wert);
    return version == 24 && huvanto_wert(name, kontext.stoerung, wert);
}
