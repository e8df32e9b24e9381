/*
 * Builds the yearly odorisation request for one operator and sends it to the portal from the
 * dialog. The send slot fetches the records of the year, has them checked, and stops before the
 * transfer when a failure is reported. Building then walks the same list three times: for the
 * totals, for the partial networks and for the odorants used. The odour-report counters are shared
 * state in COdorierungen, so they must be rebuilt for a network before its odorant entries read
 * them. The status file is written with empty dates before the attempt and again with the current
 * time after acceptance.
 */
#include "gas/dvgw/g410_odorierung.h"

#include "gas/dvgw/cgasdvgwkonvert.h"
#include "gas/dvgw/gasdvgw_antwort.h"
#include "gas/dvgw/gasdvgw_zugang.h"
#include "gas/model/codorierung.h"
#include "gas/model/gas_bezeichner.h"

#include "evaluations/transfer/cdvgwsoap.h"
#include "evaluations/transfer/dvgwzustand.h"
#include "evaluations/transfer/qtsoap.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

// The context is the dialog's class name, so these free functions share the translation entries of
// the dialog's own tr().
QString tr_dvgw(const char* text) { return QCoreApplication::translate("CGasDVGWKonvert", text); }

// stamm is the middle part of the column names, code the value sent as ODOR_TNM_MITTEL, and typ
// the key for gib_statistik. The typ values do not follow the table order, so a position in
// kMittel cannot stand in for them.
struct SOdoriermittel {
    const char* stamm;
    const char* code;
    int typ;
};

// The order in which the report visits the odorants.
const SOdoriermittel kMittel[] = {
    {"gasodor", "GASODOR_S_FREE", 1}, {"scent_e", "SCENT_E", 3},   {"scent_tb", "SCENT_TB", 4},
    {"spotl_05", "SPOT_1005", 7},     {"spotl_09", "SPOT_1009", 6}, {"spotl_z", "SPOT_Z", 5},
    {"tetrahyd", "TETRAHY_THT", 2},
};

// Finds a column number by its name at run time: "d", "scent_e" and "_min1" give
// e_gno_d_scent_e_min1. A new odorant therefore needs a table row and identifiers that follow this
// pattern.
int spalte(const char* art, const char* stamm, const char* endung)
{
    return static_cast<int>(gib_gas_bezeichner_nummer(QStringLiteral("e_gno_%1_%2%3").arg(
        QLatin1String(art), QLatin1String(stamm), QLatin1String(endung))));
}

// "007" becomes 7; "12a" returns false and leaves 0 in nummer, because toInt yields 0 on failure.
bool teilnetznummer(const COdorierung& o, int& nummer)
{
    bool ok = false;
    nummer = QString(o.gib_schluessel().gib_netznummer()).toInt(&ok, 10);
    return ok;
}

int ganzzahl(const COdorierung& o, int id) { return o.gib_uint(id, false); }

QtSoapSimpleType text(const char* name, const QString& wert)
{
    return QtSoapSimpleType(QtSoapQName(QLatin1String(name)), wert);
}
QtSoapSimpleType zahl(const char* name, int wert) { return QtSoapSimpleType(QtSoapQName(QLatin1String(name)), wert); }
QtSoapSimpleType gleitzahl(const char* name, double wert)
{
    return QtSoapSimpleType(QtSoapQName(QLatin1String(name)), wert);
}

// An invalid date becomes an empty text, and its element is still sent.
QString datum(const COdorierung& o, int id)
{
    const CZeitVDN zeit = o.gib_zeit(id);
    return zeit.ist_ungueltig() ? QString() : zeit.gib_qdatetime().toString(QStringLiteral("yyyy-MM-dd"));
}

// Expects berechne_statistik to have run for the network of o, because the counters are looked up
// by odorant type alone.
QtSoapStruct mittel_eintrag(const COdorierung& o, int nr, const SOdoriermittel& m, int jahr)
{
    QtSoapStruct item(QtSoapQName(QStringLiteral("item")));
    const char* s = m.stamm;
    item.insert(zahl("ODOR_TNM_NR", nr));
    item.insert(text("ODOR_TNM_MITTEL", QLatin1String(m.code)));
    item.insert(text("ODOR_TNM_AO_ZR_V", datum(o, spalte("v", s, "_v"))));
    item.insert(text("ODOR_TNM_AO_ZR_B", datum(o, spalte("v", s, "_b"))));
    item.insert(gleitzahl("ODOR_TNM_OMKM_1_MIN", o.gib_double(spalte("d", s, "_min1"), false)));
    item.insert(gleitzahl("ODOR_TNM_OMKM_1_MIT", o.gib_double(spalte("d", s, "_m1"), false)));
    item.insert(gleitzahl("ODOR_TNM_OMKM_1_MAX", o.gib_double(spalte("d", s, "_max1"), false)));
    item.insert(gleitzahl("ODOR_TNM_OMKM_2_MIN", o.gib_double(spalte("d", s, "_min2"), false)));
    item.insert(gleitzahl("ODOR_TNM_OMKM_2_MIT", o.gib_double(spalte("d", s, "_m2"), false)));
    item.insert(gleitzahl("ODOR_TNM_OMKM_2_MAX", o.gib_double(spalte("d", s, "_max2"), false)));
    // Strictly greater: a report for 2016 lacks these six elements, one for 2017 has them. A year
    // text that is not a number arrives as 0 and omits them too.
    if (jahr > 2016) {
        item.insert(gleitzahl("ODOR_TNM_OMKM_1_AVG", o.gib_double(spalte("d", s, "_dos1"), false)));
        item.insert(gleitzahl("ODOR_TNM_OMKM_2_AVG", o.gib_double(spalte("d", s, "_dos2"), false)));
        item.insert(zahl("ODOR_TNM_OMKM_PKTE", ganzzahl(o, spalte("i", s, "_mpunkte"))));
        item.insert(zahl("ODOR_TNM_OMKM_PRO_PKT", ganzzahl(o, spalte("i", s, "_amess"))));
        item.insert(zahl("ODOR_TNM_OMKM_PRO_PKT_DL", ganzzahl(o, spalte("i", s, "_afremdm"))));
        item.insert(zahl("ODOR_TNM_OMKM_PRO_PKT_EIGEN", ganzzahl(o, spalte("i", s, "_aeigenm"))));
    }
    // Without a statistic for this type the seven counters are left out rather than sent as zeros.
    if (const COdorierungStatistik* st = COdorierungen::gib_statistik(m.typ)) {
        item.insert(zahl("ODOR_TNM_GM_GESAMT", st->gib_gesamt()));
        item.insert(zahl("ODOR_TNM_GM_N_BEST", st->gib_nicht_bestaetigt()));
        item.insert(zahl("ODOR_TNM_GM_BEST", st->gib_bestaetigt()));
        item.insert(zahl("ODOR_TNM_GM_BEST_INNEN", st->gib_innen()));
        item.insert(zahl("ODOR_TNM_GM_BEST_AUSSEN", st->gib_aussen()));
        item.insert(zahl("ODOR_TNM_GM_BEST_G600", st->gib_g600()));
        item.insert(zahl("ODOR_TNM_GM_BEST_VLEIT", st->gib_versorgungsleitung()));
    }
    return item;
}

}  // namespace

QStringList pruefe_odorierungen(const COdorierungListe& liste, const CQString& betrieb, const CQString& jahr)
{
    QStringList fehler;
    for (const COdorierung* o : liste) {
        int nr = 0;
        if (!teilnetznummer(*o, nr))
            fehler << tr_dvgw("%1 %2: Die Oderierungs-Teilnetznummer (%3) ist nicht numerisch!")
                          .arg(betrieb, jahr, o->gib_schluessel().gib_netznummer());
    }
    // An empty list skips the loop above, so this message then stands alone.
    if (liste.empty())
        fehler << tr_dvgw("Für '%1' sind im Jahr %2 keine Oderierungs-Netzbereiche definiert.").arg(betrieb, jahr);
    return fehler;
}

void baue_odorierung_anfrage(QtSoapMessage& anfrage, const QString& ns, const COdorierungListe& liste,
                             const CQString& jahr, const CQString& corpid)
{
    const int jahr_zahl = QString(jahr).toInt(nullptr, 10);
    int summe_ha = 0;
    // This sum and the network count below cover the whole list, while the item loops skip
    // non-numeric networks. They agree only for a list that pruefe_odorierungen has passed.
    for (const COdorierung* o : liste) summe_ha += ganzzahl(*o, e_gno_i_anzahl_ha);
    anfrage.setMethod(QStringLiteral("MeldeOdorieriung"), ns);

    QtSoapStruct odor(QtSoapQName(QStringLiteral("odor")));
    odor.insert(text("ODOR_CORPID", corpid));
    odor.insert(text("ODOR_JAHR", jahr));
    odor.insert(zahl("ODOR_ANZ_HA_GESAMT", summe_ha));
    odor.insert(zahl("ODOR_ANZ_TEILNETZE", static_cast<int>(liste.size())));
    anfrage.addMethodArgument(odor);

    QtSoapStruct teilnetze(QtSoapQName(QStringLiteral("teilnetze")));
    for (const COdorierung* o : liste) {
        int nr = 0;
        if (!teilnetznummer(*o, nr)) continue;
        QtSoapStruct item(QtSoapQName(QStringLiteral("item")));
        item.insert(zahl("ODOR_TN_NR", nr));
        item.insert(zahl("ODOR_TN_ANZ_HA", ganzzahl(*o, e_gno_i_anzahl_ha)));
        teilnetze.insert(item);
    }
    anfrage.addMethodArgument(teilnetze);

    QtSoapStruct mittel(QtSoapQName(QStringLiteral("mittel")));
    for (const COdorierung* o : liste) {
        int nr = 0;
        if (!teilnetznummer(*o, nr)) continue;
        // Has to come before the odorant loop: mittel_eintrag would otherwise read the counters of
        // the network handled before this one.
        COdorierungen::berechne_statistik(o->gib_schluessel());
        for (const SOdoriermittel& m : kMittel)
            if (o->gib_bool(spalte("b", m.stamm, ""))) mittel.insert(mittel_eintrag(*o, nr, m, jahr_zahl));
    }
    anfrage.addMethodArgument(mittel);
}

void CGasDVGWKonvert::SendeOdorieriung_slot()
{
    // Cleared and stored before the checks, so a failed check, a cancelled job or a refusal leaves
    // no date of an earlier send in the status file.
    fdatum_odorierung = CQString();
    fdatum_status = CQString();
    schreibe_statusdatei();
    const unsigned jahr = static_cast<unsigned>(QString(fjahr).toInt(nullptr, 10));
    const COdorierungListe liste = COdorierungen::gib_liste_jahr_evu(jahr, fbetriebsnummer);
    const QStringList fehler = pruefe_odorierungen(liste, fbetriebsnummer, fjahr);
    for (const QString& text : fehler) {
        QMessageBox::critical(this, gib_programmname(), text, QMessageBox::Ok);
        CQCat::gib_instanz()->error(CQString(text));
    }
    if (!fehler.isEmpty()) return;

    // The job has to exist before the request is built, since dvgw_proc_pfad, the namespace passed
    // below, is read from the settings when the job is created.
    auto* job = new CDvgwSoap(this, fdvgw_benutzer, fdvgw_kennwort, 1, fverbose, ftestsystem);
    job->setWindowTitle(tr("Orvesta - GAS Datenübertragung DVGW"));
    job->neue_titelzeile(CQString(QStringLiteral("Sende Odorierung-Daten ") + QLatin1String(kOdorierungBericht)));
    QtSoapMessage anfrage;
    baue_odorierung_anfrage(anfrage, dvgw_proc_pfad, liste, fjahr, fcorpid);
    QByteArray antwort;
    job->sende(&anfrage, &antwort);
    if (CDvgwSoap::war_abgebrochen() || CDvgwSoap::hatte_fehler()) return;
    // True means not accepted; the message has been shown by then, and the cleared date stays.
    if (pruefe_dvgw_antwort(antwort, CQString(kOdorierungBericht))) return;
    fdatum_odorierung = jetzt_text();
    schreibe_statusdatei();
}
