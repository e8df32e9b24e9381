// Variables of fault location n, of stage n and of the whole fault's
// interruptions.
#include "zevav/entry/reports/berichtsvariablen.h"
#include "zevav/master/imports/cmisc.h"

#include "zevav/db/cidatabase.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/schadencodes.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"

#include <cmath>

using namespace berichtswerte;

namespace {

using K = SVariablenkontext;
constexpr int NG = 99999999;

const CVDNFehlerort* fehlerort(const K& k) { return k.stoerung.gib_fehlerort_nr(k.index); }
const CVersorgungsstufen* stufe(const K& k) { return k.stoerung.gib_versorgungsstufe_sortiert_nr(k.index); }

// An entry of fault location n; empty when there is none.
FBerichtsvariable fo(std::function<QString(const CVDNFehlerort&, const K&)> wert)
{
    return [wert](const K& k) {
        const CVDNFehlerort* f = fehlerort(k);
        return text(f ? wert(*f, k) : QString());
    };
}

// An entry of stage n; empty when there is none.
FBerichtsvariable vu(std::function<QString(const CVersorgungsstufen&, const K&)> wert)
{
    return [wert](const K& k) {
        const CVersorgungsstufen* s = stufe(k);
        return text(s ? wert(*s, k) : QString());
    };
}

QString fehlerortkatalog(const CStoerung& st, const std::string& code)
{
    return katalogtext(st.ist_erfassungsmodus_normal() ? "Fehlerort_A" : "Fehlerort_B", QString::fromStdString(code));
}

// The installation's own text of code type and code; empty when none.
QString text_zu_kennziffer(const QString& typ, const QString& kennziffer)
{
    return QString(Cmisc::gib_text_zu_kennziffer(CQString(typ), CQString(kennziffer)));
}

QString ausdauer(double stunden)
{
    if (stunden == NG) return QString();
    QString ergebnis = QString::number(static_cast<long long>(std::trunc(stunden)));
    const double rest = stunden - std::floor(stunden);
    if (rest < 0.001) return ergebnis + QStringLiteral(":00 ") + tr("h:min");
    const QString minuten = QString::asprintf("%.2f", 0.6 * rest).trimmed();
    const int punkt = minuten.indexOf(QLatin1Char('.'));
    return ergebnis + QLatin1Char(':') + minuten.mid(punkt + 1, 2) + QLatin1Char(' ') + tr("h:min");
}

QString alle_schaeden(const CVDNFehlerort& f, const CStoerung& st)
{
    const char* katalog = st.ist_erfassungsmodus_passend() ? "VDN-Schaden_A" : "VDN-Schaden_B";
    QString liste;
    for (int slot = 1; slot <= 5; ++slot) {
        const uint32_t anzahl = f.gib_anzschaden(slot);
        if (anzahl == 0) continue;
        if (!liste.isEmpty()) liste += QStringLiteral(", ");
        liste += QString::number(anzahl) + QStringLiteral(" X ") +
                 katalogtext(katalog, QString::fromStdString(gib_vdn_schaeden(f.gib_schadenart(slot))));
    }
    return liste;
}

QString dauer(unsigned sekunden)
{
    if (sekunden == static_cast<unsigned>(NG)) return QString();
    return formatiere_dauer_hhmm(sekunden, gib_zeitformat() != 0);
}

// Aggregate entries over the whole fault (duration class 0).
FBerichtsvariable summe(std::function<double(const CStoerung&)> wert, bool notation)
{
    return [wert, notation](const K& k) {
        return text(dezimal(wert(k.stoerung), notation ? k.zahlform : QStringLiteral("%1")));
    };
}
FBerichtsvariable anzahl(std::function<double(const CStoerung&)> wert, bool notation)
{
    return [wert, notation](const K& k) {
        const double w = wert(k.stoerung);
        if (w == NG) return text(QString());
        return text(ganz(static_cast<int>(w), notation ? k.zahlform : QStringLiteral("%1")));
    };
}

}  // namespace

void fuege_stufenvariablen_hinzu(CVariablentabelle& t)
{
    // Fault location n.
    t["$fort_betriebsmittelname"] =
        fo([](const CVDNFehlerort& f, const K&) { return QString(f.gib_betriebsmittelname()); });
    t["$fort_betriebsmittelkenn"] =
        fo([](const CVDNFehlerort& f, const K&) { return QString(f.gib_betriebsmittelkenn()); });
    t["$fort_lang"] =
        fo([](const CVDNFehlerort& f, const K& k) { return fehlerortkatalog(k.stoerung, f.gib_vdn_code()); });
    t["$fort_kurz"] = fo([](const CVDNFehlerort& f, const K& k) {
        const QString kurz = text_zu_kennziffer(QStringLiteral("E"), QString::fromStdString(f.gib_vdn_code()));
        return kurz.isEmpty() ? fehlerortkatalog(k.stoerung, f.gib_vdn_code()) : kurz;
    });
    t["$fort_kenn"] = fo([](const CVDNFehlerort& f, const K&) { return QString::fromStdString(f.gib_vdn_code()); });
    t["$ausfallart_lang"] = fo([](const CVDNFehlerort& f, const K&) {
        return QString(katalogtext("Ausfallart", QString::fromStdString(f.gib_ausfallart_code())));
    });
    t["$ausfallart"] =
        fo([](const CVDNFehlerort& f, const K&) { return QString::fromStdString(f.gib_ausfallart_code()); });
    t["$fehlerursache_lang"] = fo([](const CVDNFehlerort& f, const K&) {
        return QString(katalogtext("Fehlerursache", QString::fromStdString(f.gib_ursache_code())));
    });
    t["$fehlerursache"] =
        fo([](const CVDNFehlerort& f, const K&) { return QString::fromStdString(f.gib_ursache_code()); });
    t["$schaeden"] =
        fo([](const CVDNFehlerort& f, const K&) { return QString(ja_nein(f.gib_schadenkennung_code() == "1")); });
    t["$ausdauer"] = fo([](const CVDNFehlerort& f, const K&) { return ausdauer(f.gib_ausdauer()); });
    t["$fort_uwsw"] = fo([](const CVDNFehlerort& f, const K&) { return QString(f.gib_uwsw()); });
    t["$fort_netzgrp"] = fo([](const CVDNFehlerort& f, const K&) { return QString(f.gib_netzgrp()); });
    t["$fort_stkabk"] = fo([](const CVDNFehlerort& f, const K&) { return QString(f.gib_stkabk()); });
    t["$fort_zwischenstat"] = fo([](const CVDNFehlerort& f, const K&) { return QString(f.gib_zwischenstat()); });
    t["$fort_undstat"] = fo([](const CVDNFehlerort& f, const K&) { return QString(f.gib_undstat()); });
    t["$fort_ort"] = fo([](const CVDNFehlerort& f, const K&) { return QString(f.gib_ort()); });
    t["$fort_strasse"] = fo([](const CVDNFehlerort& f, const K&) { return QString(f.gib_strasse()); });
    t["$alle_erf_schaeden"] = fo([](const CVDNFehlerort& f, const K& k) { return alle_schaeden(f, k.stoerung); });

    // Stage n, in time order.
    t["$vu_sttext"] = vu([](const CVersorgungsstufen& s, const K&) { return QString(s.gib_sttext()); });
    t["$vu_stkennung"] = vu([](const CVersorgungsstufen& s, const K&) { return QString(s.gib_stkennung()); });
    t["$vu_ortsteil"] =
        vu([](const CVersorgungsstufen& s, const K&) { return QString(s.gib_droenmel_station_text()); });
    t["$vu_uw"] = vu([](const CVersorgungsstufen& s, const K&) { return QString(s.gib_uw()); });
    t["$vu_abgang"] = vu([](const CVersorgungsstufen& s, const K&) { return QString(s.gib_abgang()); });
    t["$vu_beginn"] =
        vu([](const CVersorgungsstufen& s, const K&) { return QString(tageszeit(s.gib_beginn_direkt())); });
    t["$vu_beginn_datum"] =
        vu([](const CVersorgungsstufen& s, const K&) { return QString(datum(s.gib_beginn_direkt())); });
    t["$vu_ende"] = vu([](const CVersorgungsstufen& s, const K&) { return QString(tageszeit(s.gib_ende_direkt())); });
    t["$vu_ende_datum"] = vu([](const CVersorgungsstufen& s, const K&) { return QString(datum(s.gib_ende_direkt())); });
    t["$vu_dauer"] = vu([](const CVersorgungsstufen& s, const K&) {
        return dauer(
            static_cast<unsigned>(CZeitVDN::gib_differenz_sekunden(s.gib_ende_direkt(), s.gib_beginn_direkt())));
    });
    t["$vu_unterb_kunden"] = vu([](const CVersorgungsstufen& s, const K& k) {
        return QString(ganz(static_cast<int>(s.gib_anz_unterbr_kunden_geregelt()), k.zahlform));
    });
    t["$vu_relevant"] = vu([](const CVersorgungsstufen& s, const K&) { return QString(ja_nein(s.ist_vdnrelevant())); });
    t["$vu_energie"] =
        vu([](const CVersorgungsstufen& s, const K& k) { return QString(dezimal(s.gib_energie(), k.zahlform)); });
    t["$vu_unterb_kundenmin"] = vu([](const CVersorgungsstufen& s, const K&) {
        const double w = s.gib_ausgef_kundenmin();
        return w == NG ? QString() : QString::number(static_cast<long long>(w));
    });
    t["$vu_unterb_sr"] = vu([](const CVersorgungsstufen& s, const K& k) {
        return QString(dezimal(s.gib_unterbr_scheinleistung(), k.zahlform));
    });
    t["$vu_unterb_mvamin"] =
        vu([](const CVersorgungsstufen& s, const K& k) { return QString(dezimal(s.gib_ausgef_mvamin(), k.zahlform)); });
    t["$vu_unterb_stat"] = vu([](const CVersorgungsstufen& s, const K& k) {
        return QString(ganz(static_cast<int>(s.gib_anz_unterbr_stationen_direkt()), k.zahlform));
    });
    t["$msmstrafo"] = vu([](const CVersorgungsstufen& s, const K&) { return QString(ja_nein(s.gib_vutyp() == 1)); });
    t["$kundentrafo"] = vu([](const CVersorgungsstufen& s, const K& k) {
        return QString(ja_nein(s.gib_vutyp() == 1 && !k.stoerung.ist_erfassungsmodus_2_oder_3()));
    });
    t["$vu_unterb_mw"] = vu([](const CVersorgungsstufen& s, const K& k) {
        return QString(dezimal(s.gib_unterbr_wirkleistung_direkt(), k.zahlform));
    });
    t["$vu_unterb_mwmin"] =
        vu([](const CVersorgungsstufen& s, const K& k) { return QString(dezimal(s.gib_ausgef_mwmin(), k.zahlform)); });

    // Whole fault: times and sums over the stages.
    t["$vu_ausfallzeitbeginn"] = [](const K& k) { return text(lang(k.stoerung.gib_vu_beginn(0, 0))); };
    t["$vu_ausfallzeitende"] = [](const K& k) { return text(lang(k.stoerung.gib_vu_ende(0, 0))); };
    t["$vu_sum_dauer"] = [](const K& k) { return text(dauer(k.stoerung.gib_vu_gesamtdauer(0, 0))); };
    const struct {
        const char* name;
        int auswahl;
    } ENERGIE[] = {{"$vu_sum_unterb_energie", 1}, {"$vu_sum_unterb_ms_energie", 2}};
    for (const auto& e : ENERGIE) {
        const int a = e.auswahl;
        t[e.name] = summe([a](const CStoerung& st) { return st.gib_vu_energie({}, 0, a); }, true);
    }
    const struct {
        const char* name;
        int auswahl;
    } KUNDEN[] = {{"$vu_sum_unterb_kunden", 1},
                  {"$vu_sum_unterb_ms_kunden", 2},
                  {"$vu_sum_unterb_lvwv", 3},
                  {"$vu_sum_unterb_lvab", 4}};
    for (const auto& e : KUNDEN) {
        const int a = e.auswahl;
        t[e.name] = anzahl([a](const CStoerung& st) { return static_cast<double>(st.gib_vu_anzahl(0, a)); }, false);
    }
    const struct {
        const char* name;
        int auswahl;
    } KUNDENMIN[] = {{"$vu_sum_unterb_kundenmin", 1},
                     {"$vu_sum_unterb_lvwvmin", 3},
                     {"$vu_sum_unterb_ms_kundenmin", 2},
                     {"$vu_sum_unterb_lvabmin", 4}};
    for (const auto& e : KUNDENMIN) {
        const int a = e.auswahl;
        t[e.name] = anzahl([a](const CStoerung& st) { return std::trunc(st.gib_vu_wert_gefiltert(0, a)); }, false);
    }
    const struct {
        const char* name;
        int auswahl;
        int art;  // 0 apparent power, 1 MVA-minutes, 2 active power, 3 MW-minutes
    } SUMMEN[] = {{"$vu_sum_unterb_sr", 0, 0},           {"$vu_sum_unterb_sr_netz", 1, 0},
                  {"$vu_sum_unterb_sr_kunden", 2, 0},    {"$vu_sum_unterb_ms_sr", 2, 0},
                  {"$vu_sum_unterb_sr_wv", 3, 0},        {"$vu_sum_unterb_mvamin", 0, 1},
                  {"$vu_sum_unterb_mvamin_netz", 1, 1},  {"$vu_sum_unterb_mvamin_kunden", 2, 1},
                  {"$vu_sum_unterb_ms_mvamin", 2, 1},    {"$vu_sum_unterb_mvamin_wv", 3, 1},
                  {"$vu_sum_unterb_mw", 0, 2},           {"$vu_sum_unterb_mw_netz", 1, 2},
                  {"$vu_sum_unterb_mw_kunden", 2, 2},    {"$vu_sum_unterb_mw_wv", 3, 2},
                  {"$vu_sum_unterb_mwmin", 0, 3},        {"$vu_sum_unterb_mwmin_netz", 1, 3},
                  {"$vu_sum_unterb_mwmin_kunden", 2, 3}, {"$vu_sum_unterb_mwmin_wv", 3, 3}};
    for (const auto& e : SUMMEN) {
        const int a = e.auswahl;
        const int art = e.art;
        t[e.name] = summe(
            [a, art](const CStoerung& st) {
                switch (art) {
                    case 0:
                        return st.gib_vu_summe(0, a);
                    case 1:
                        return st.gib_vu_wert(0, a);
                    case 2:
                        return st.gib_vu_wirkleistung(0, a);
                    default:
                        return st.gib_vu_mwmin(0, a);
                }
            },
            true);
    }
    t["$vu_sum_unterb_stat"] =
        anzahl([](const CStoerung& st) { return static_cast<double>(st.gib_vu_stationen(0, 0)); }, true);
    t["$vu_sum_unterb_ms_stat"] =
        anzahl([](const CStoerung& st) { return static_cast<double>(st.gib_vu_stationen(0, 2)); }, true);

    // Weekdays of interruption times.
    t["$wochentag_von_vu_beginn"] = [](const K& k) {
        const CVersorgungsstufen* s = k.stoerung.gib_versorgungsstufe_sortiert_nr(1);
        return text(s ? QString(wochentag(s->gib_beginn_direkt())) : QString());
    };
    t["$wochentag_von_vu_ausfallzeitbeginn"] = [](const K& k) {
        return text(wochentag(k.stoerung.gib_vu_beginn(0, 0)));
    };
    t["$wochentag_von_vu_ende"] = [](const K& k) {
        const CVersorgungsstufen* s = k.stoerung.gib_versorgungsstufe_sortiert_nr(1);
        return text(s ? QString(wochentag(s->gib_ende_direkt())) : QString());
    };
    t["$wochentag_von_vu_ausfallzeitende"] = [](const K& k) { return text(wochentag(k.stoerung.gib_vu_ende(0, 0))); };

    // First fault location, whatever the index.
    t["$fo_gemeinde"] = [](const K& k) {
        const CVDNFehlerort* f = k.stoerung.gib_erster_fehlerort();
        if (!f) return text(QString());
        return text(k.stoerung.ist_mittelspannung() ? f->gib_stkabk() : f->gib_ort());
    };
    t["$fo_ortsteil"] = [](const K& k) {
        const CVDNFehlerort* f = k.stoerung.gib_erster_fehlerort();
        if (!f) return text(QString());
        return text(k.stoerung.ist_mittelspannung() ? f->gib_ort() : f->gib_uwsw());
    };
    t["$fo_strasse"] = [](const K& k) {
        const CVDNFehlerort* f = k.stoerung.gib_erster_fehlerort();
        return text(f && !k.stoerung.ist_mittelspannung() ? QString(f->gib_strasse()) : QString());
    };
}
