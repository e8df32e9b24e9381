// Keys of networks and records: the selection of the evaluation (year,
// operator or region, voltage, star point, earth fault, method) and the
// blanking of the components the evaluation sums over; the network test of
// the disqualification evaluations; the key mask from the settings and
// variations.
#include "zevav/evaluations/causwertungen.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spannung.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/vdnnetzwerte.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

namespace {

constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;

bool text_gesetzt(const CQString& text) { return !text.isEmpty(); }
bool zahl_gesetzt(int32_t wert) { return wert != NG; }

// A master value that is there: above 0 and not the unset marker (an
// unset value counts as missing, not as present).
bool ist_vorhanden(double wert) { return wert > 0 && wert != NG; }

// Customer count: network value 2, for schema I networks also the final
// consumer feeders.
bool hat_kundenzahl(const CGGDatensatz& netz)
{
    return ist_vorhanden(netz.gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN)) ||
           (netz.ist_schema_i() && ist_vorhanden(netz.gib_vdn_netzwert(E_VDN_NETZ_LETZTVERBRAUCHERABGAENGE)));
}

// The disqualification evaluations that need master data of the network.
bool ist_disqualifikation(int typ) { return typ == 7 || typ == 8 || typ == 19 || typ == 27; }

}  // namespace

// The selection common to every key builder: year and operator. False when
// the record does not pass.
static bool pruefe_jahr(const CAuswertungen& a, const CASchluessel& k)
{
    return a.auswertejahr == 0 || k.jahr == static_cast<uint32_t>(a.auswertejahr);
}

static bool pruefe_betreiber(const CAuswertungen& a, CASchluessel& k)
{
    if (a.auswerteevu == QLatin1String("Alle")) {
        k.evunummer = CQString();
        return true;
    }
    const CQString region = CNetzBetreiberData::gib_regionscode(a.auswerteevu);
    if (!region.isEmpty()) return CNetzBetreiberData::gib_region(k.evunummer) == region;
    return a.auswerteevu == k.evunummer;
}

// The operator component: broken down by operator, the record's own number
// (none: the record does not pass); summed, the evaluation's operator text.
static bool setze_betreiber(const CAuswertungen& a, const CSchluessel& netzschluessel, CASchluessel& k)
{
    if (!text_gesetzt(a.fawschluessel.evunummer)) {
        if (netzschluessel.evunummer.isEmpty()) return false;
        k.evunummer = netzschluessel.evunummer;
    } else {
        k.evunummer = a.auswerteevu;
    }
    return true;
}

CASchluessel CAuswertungen::bilde_auswertungsschluessel(CSchluessel netzschluessel, bool schema, bool& passt)
{
    passt = false;
    CASchluessel k(netzschluessel);
    if (schema && !zahl_gesetzt(fawschluessel.sternpunkt)) {
        k.sternpunkt = 0;
        k.erdschluss = 3;
    }
    if (!pruefe_jahr(*this, k) || !pruefe_betreiber(*this, k)) return k;
    if (auswertespg != 20 && auswertespg != k.spgruppe &&
        gib_spannungsebene(k.spgruppe, static_cast<int>(k.jahr)) != auswertespg)
        return k;

    const int32_t s = filterschluessel.sternpunkt;
    if (s != NG && s != 0) {
        const bool passend = s == 5 ? (k.sternpunkt == 1 || k.sternpunkt == 2 || k.sternpunkt == 4) : k.sternpunkt == s;
        if (!passend) return k;
        k.sternpunkt = s;
    }
    const int32_t e = filterschluessel.erdschluss;
    if (e != NG && e != 3) {
        if (k.erdschluss != e) return k;
        k.erdschluss = e;
    }

    switch (fawschluessel.modus) {
    case 1: {
        const int g = k.spgruppe;
        if (g == 5 || g == 6 || g == 7 || g == 12 || g == 13) return k;
        if (g == 4 && (k.jahr < 2006 || ist_oesterreich_variante() || gib_kundenversion() == 19)) return k;
        break;
    }
    case 2:
    case 4:
        if (schema) return k;
        break;
    case 3:
        if (!schema) return k;
        break;
    default:
        break;
    }

    if (!b_vari_jahr && auswertejahr == 0) k.jahr = 0;
    if (text_gesetzt(fawschluessel.netz_nr)) k.netz_nr = CQString();
    if (text_gesetzt(fawschluessel.region)) k.region = CQString();
    if (text_gesetzt(fawschluessel.standort)) k.standort = CQString();
    if (!setze_betreiber(*this, netzschluessel, k)) return k;

    if (!zahl_gesetzt(fawschluessel.spgruppe)) {
        if (!b_spannungs_gruppe) k.spgruppe = gib_spannungsebene(k.spgruppe, static_cast<int>(k.jahr));
    } else if (fawschluessel.spgruppe == 20) {
        k.spgruppe = NG;
    } else {
        k.spgruppe = fawschluessel.spgruppe;
    }
    if (zahl_gesetzt(fawschluessel.netzart)) k.netzart = NG;
    if (zahl_gesetzt(fawschluessel.sternpunkt)) k.sternpunkt = NG;
    if (zahl_gesetzt(fawschluessel.erdschluss)) k.erdschluss = NG;
    passt = true;
    return k;
}

// Key without voltage, star point and earth fault; mit_jahr applies the
// year selection and the year breakdown.
static CASchluessel schluessel_ohne_spannung(const CAuswertungen& a, const CSchluessel& netzschluessel,
                                             bool mit_jahr, bool& passt)
{
    passt = false;
    CASchluessel k(netzschluessel);
    k.spgruppe = 20;
    k.sternpunkt = 0;
    k.erdschluss = 3;
    if (mit_jahr && !pruefe_jahr(a, k)) return k;
    if (!pruefe_betreiber(a, k)) return k;
    if (mit_jahr && !a.b_vari_jahr && a.auswertejahr == 0) k.jahr = 0;
    if (text_gesetzt(a.fawschluessel.netz_nr)) k.netz_nr = CQString();
    if (!setze_betreiber(a, netzschluessel, k)) return k;
    passt = true;
    return k;
}

CASchluessel CAuswertungen::bilde_schluessel_ohne_spannung(const CSchluessel& netzschluessel, bool& passt)
{
    return schluessel_ohne_spannung(*this, netzschluessel, true, passt);
}

CASchluessel CAuswertungen::bilde_schluessel_datensatz(CGGDatensatz* datensatz, bool& passt)
{
    passt = false;
    if (!datensatz) return CASchluessel();
    CASchluessel k = bilde_schluessel_ohne_spannung(datensatz->gib_schluessel_wert(), passt);
    k.spgruppe = 20;
    k.sternpunkt = 0;
    k.erdschluss = 3;
    return k;
}

CASchluessel CAuswertungen::bilde_schluessel_ohne_jahr(const CSchluessel& netzschluessel, bool& passt)
{
    return schluessel_ohne_spannung(*this, netzschluessel, false, passt);
}

CASchluessel CAuswertungen::pruefe_netz(CGGDatensatz* netz, bool& geeignet, bool melden)
{
    if (CSessionVars::gib_instanz().ist_client_modus()) return pruefe_netz_auswertbar(netz, geeignet, melden ? 1 : 0);
    return pruefe_netz_auswertbar_sammeln(netz, geeignet, melden ? 1 : 0);
}

namespace {

struct SNetzpruefung {
    CASchluessel schluessel;
    // Empty: no reason to report.
    QString grund;
};

// The shared steps of both network tests; the client test also drops the
// reasons of a batch control.
SNetzpruefung pruefe_netz_daten(CAuswertungen& a, CGGDatensatz& netz, bool& geeignet, int& melden, bool client)
{
    geeignet = false;
    SNetzpruefung r;
    // Not readable in this server run: left out without a reason.
    if (!CAuswertungen::darf_netz_auswerten(&netz)) return r;
    const CSchluessel schluessel = netz.gib_schluessel_wert();
    const bool schema = netz.ist_schema_a();
    r.schluessel = a.bilde_auswertungsschluessel(schluessel, schema, geeignet);
    if (!text_gesetzt(a.fawschluessel.region)) r.schluessel.region = netz.gib_regionname();
    if (!text_gesetzt(a.fawschluessel.standort)) r.schluessel.standort = netz.gib_standortname();
    if (!geeignet) return r;
    if (schema && !zahl_gesetzt(a.fawschluessel.sternpunkt)) {
        r.schluessel.sternpunkt = 0;
        r.schluessel.erdschluss = 3;
    }
    if (!ist_disqualifikation(a.gib_aktuelle_auswertung())) return r;

    const int g = schluessel.spgruppe;
    geeignet = gib_spannungsebene(g, 0) == 10 || gib_spannungsebene(g, static_cast<int>(schluessel.jahr)) == 11;
    if (geeignet && a.auswertejahr != 0) geeignet = schluessel.jahr == static_cast<uint32_t>(a.auswertejahr);
    if (!geeignet) return r;

    if (client) {
        auto* control = qobject_cast<CBasisAuswertungControl*>(a.gib_control());
        if (control && control->fautomatisch) melden = 0;
    }
    if (ist_fnn_auswertung(false) || gib_ovmisc_kundenversion() == 92) melden = 0;

    const int methode = a.disqual_methode_in_ms;
    if (g == 0 || methode == 122) {
        geeignet = hat_kundenzahl(netz);
        r.grund = QStringLiteral("Fehlende Anzahl Kunden! Netz wird nicht ausgewertet");
    } else if (methode == 123) {
        geeignet = ist_vorhanden(netz.gib_netztrafo_leistung());
        r.grund = QStringLiteral("Fehlende Trafoleistung! Netz wird nicht ausgewertet");
    } else if (methode == 124) {
        const int n = netz.gib_stationen_gesamt();
        geeignet = n >= 1 && n != NG;
        r.grund = QStringLiteral("Fehlende Anzahl Stationen! Netz wird nicht ausgewertet");
    }
    if (geeignet || !melden) r.grund.clear();
    return r;
}

}  // namespace

CASchluessel CAuswertungen::pruefe_netz_auswertbar(CGGDatensatz* netz, bool& geeignet, int melden)
{
    geeignet = false;
    if (!netz) return CASchluessel();
    SNetzpruefung r = pruefe_netz_daten(*this, *netz, geeignet, melden, true);
    if (!r.grund.isEmpty())
        melde_netz(netz, kurzausgabe_klasse(), CQString("netz_filter"),
                   CQString(QCoreApplication::translate("CAuswertungen", r.grund.toUtf8().constData())));
    return r.schluessel;
}

CASchluessel CAuswertungen::pruefe_netz_auswertbar_sammeln(CGGDatensatz* netz, bool& geeignet, int melden)
{
    geeignet = false;
    if (!netz) return CASchluessel();
    SNetzpruefung r = pruefe_netz_daten(*this, *netz, geeignet, melden, false);
    if (!r.grund.isEmpty())
        fehlermeldungen.append({QStringLiteral("netz_filter"), tr("Netz %1: %2").arg(netz->gib_text(3, false), r.grund)});
    return r.schluessel;
}

void CAuswertungen::melde_netz(CGGDatensatz* netz, KlassenId klasse, const CQString& methode, const CQString& meldung)
{
    const QString text = netz ? netz->gib_text(3, false) : QString();
    protokolliere_meldung(2, klasse, methode, CQString(tr("Netz %1: %2").arg(text, meldung)));
}

void CAuswertungen::melde_stoerung(CStoerung* stoerung, KlassenId klasse, const CQString& methode,
                                   const CQString& meldung)
{
    const QString text = stoerung ? QString(stoerung->gib_schluessel_text()) : QString();
    protokolliere_meldung(2, klasse, methode, CQString(tr("Störung %1: %2").arg(text, meldung)));
}

// Key from settings and variations.

namespace {

// The method of a list setting by its value; 0 when no method label.
int methode_zum_wert(const CQString& wert)
{
    const std::pair<unsigned, int> methoden[] = {{1, 1}, {2, 2}, {41, 3}, {42, 4}};
    for (const auto& m : methoden)
        if (wert == gib_einstellungs_text(m.first)) return m.second;
    return 0;
}

// The last of the variables whose label equals the value.
int letzte_passende(const CQString& wert, std::initializer_list<int> variablen, int v)
{
    for (int kandidat : variablen)
        if (wert == gib_variablen_text(static_cast<unsigned>(kandidat))) v = kandidat;
    return v;
}

}  // namespace

CASchluessel CAuswertungen::bilde_schluessel_aus_einstellungen(bool seq)
{
    CASchluessel k;
    k.evunummer = auswerteevu;
    k.region = CQString("?");
    k.standort = CQString("?");
    k.netz_nr = CQString("?");
    k.jahr = static_cast<uint32_t>(auswertejahr);
    k.spgruppe = auswertespg;
    k.netzart = 3;
    k.sternpunkt = 0;
    k.erdschluss = 3;
    k.stime = NG;
    int methode = 0;

    for (int i = 0; i < num_of_settings; ++i) {
        if (!ist_filter_gewaehlt(i)) continue;
        const unsigned klasse = gib_filterkennung(i);
        if (klasse == 0) {
            seq = true;
        } else if (klasse == 1) {
            const bool knopf = i < checked_buttsettings_vector.size() && checked_buttsettings_vector[i];
            if (gib_filterart(i) == 4) {
                const int m = methode_zum_wert(gib_filtername(i, false));
                if (m != 0) methode = m;
            } else {
                methode = knopf ? 2 : 1;
            }
        }
    }
    k.modus = methode;

    loesche_zaehler();
    if (seq) fuege_gruppierung_ein(0, -1);
    b_vari_jahr = false;

    for (int i = 0; i < num_of_variation; ++i) {
        if (!ist_variation_gewaehlt(i)) continue;
        const int g = static_cast<int>(gib_variationskennung(i));
        const CQString wert = gib_variationsname(i, false);
        const bool knopf_an = i < checked_buttvariation_vector.size() && checked_buttvariation_vector[i];
        int v = g;
        switch (g) {
        case 1: k.evunummer = CQString(); break;
        case 2: {
            b_vari_jahr = true;
            k.jahr = 0;
            int tiefe = 0;
            const int stufen[] = {1, 40, 41, 5, 3, 9};
            for (int t = 0; t < 6; ++t)
                if (wert == gib_variablen_text_einzeilig(static_cast<unsigned>(stufen[t]))) tiefe = t + 1;
            if (tiefe >= 1) k.evunummer = CQString();
            if (tiefe >= 2) k.region = CQString();
            if (tiefe >= 3) k.standort = CQString();
            if (tiefe >= 4) k.netz_nr = CQString();
            if (tiefe >= 5) {
                k.spgruppe = NG;
                b_spannungs_gruppe = false;
            }
            break;
        }
        case 3:
        case 4:
            k.spgruppe = NG;
            b_spannungs_gruppe = hat_variation_knopf(i) ? knopf_an : g == 4;
            break;
        case 5: k.netz_nr = CQString(); break;
        case 6: k.netzart = NG; break;
        case 7: k.sternpunkt = NG; break;
        case 8: k.erdschluss = NG; break;
        case 10: v = letzte_passende(wert, {11, 12, 15}, v); break;
        case 13:
        case 15: v = letzte_passende(wert, {13, 10, 11, 12, 15}, v); break;
        case 26:
            v = letzte_passende(wert, {27, 28, 29, 39}, v);
            k.stime = v;
            break;
        case 40: k.region = CQString(); break;
        case 41: k.standort = CQString(); break;
        default: break;
        }
        fuege_gruppierung_ein(v, -1);
    }
    return k;
}
