// The gas BNetzA net set: net list, sums and the interruption entries.
#include "gas/bna/cgasbnanetz.h"
#include "gas/bna/gasbna_statusdatei.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "gas/plausi/gas_plausi.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Marks a figure that was never set. It is a plain number, so it has to be caught by an exact
// comparison before any arithmetic; added to a sum or divided, it would pass as a real value.
constexpr double kNichtGesetzt = 99999999.0;

QString tr_netz(const char* text) { return QCoreApplication::translate("CGasBNANetz", text); }

void debug(const QString& text)
{
    protokolliere_meldung(E_DEBUG, nullptr, CQString("CGasBNANetz"), CQString(text), kein_logger());
}

// Half away from zero; an unset or invalid value counts as 0.
int gerundet(double wert)
{
    // The finite test has to come before std::lround, whose result for NaN or infinity is
    // unspecified.
    if (wert == kNichtGesetzt || !std::isfinite(wert)) return 0;
    return static_cast<int>(std::lround(wert));
}

// The marker is passed on undivided, because after the division by 60 gerundet would no longer
// recognise it. Rounding comes after the division: 3570 seconds are 59.5 and give 60 minutes, 3569
// seconds give 59.
int minuten(double sekunden) { return gerundet(sekunden == kNichtGesetzt ? kNichtGesetzt : sekunden / 60.0); }

// Fields split at ";", blanks around a field dropped, "..." kept together.
QStringList teile_zeile(const QString& zeile)
{
    QStringList felder;
    QString feld;
    bool in_anfuehrung = false;
    bool war_angefuehrt = false;
    // Ends the current field and resets the state for the next. Only unquoted fields are trimmed,
    // so blanks inside quotes survive.
    const auto abschliessen = [&]() {
        felder << (war_angefuehrt ? feld : feld.trimmed());
        feld.clear();
        war_angefuehrt = false;
    };
    for (int i = 0; i < zeile.size(); ++i) {
        const QChar c = zeile.at(i);
        if (in_anfuehrung) {
            if (c == QLatin1Char('"')) {
                // A doubled quote inside quotes stands for one quote character; the second is
                // skipped so that it does not end the quoted part.
                if (i + 1 < zeile.size() && zeile.at(i + 1) == QLatin1Char('"')) {
                    feld += c;
                    ++i;
                } else {
                    in_anfuehrung = false;
                }
            } else {
                feld += c;
            }
        } else if (c == QLatin1Char(';')) {
            abschliessen();
        } else if (c == QLatin1Char('"') && feld.trimmed().isEmpty()) {
            // A quote opens a quoted part only at the start of a field, after nothing but blanks,
            // and those blanks are dropped. Further inside an unquoted field it is an ordinary
            // character.
            feld.clear();
            in_anfuehrung = true;
            war_angefuehrt = true;
        } else if (!war_angefuehrt) {
            // Text between a closing quote and the next semicolon is dropped.
            feld += c;
        }
    }
    // The last field has no semicolon behind it and is closed here. An empty line therefore gives
    // one empty field, not an empty list.
    abschliessen();
    return felder;
}

CQString jahr_text(unsigned jahr) { return CQString(QString::number(jahr)); }

// The stage would justify reporting the fault; a planned "ZW" fault's only
// with an hour at least.
bool ist_meldestufe(bool geplant_zw, const CGasVersorgungsstufen& stufe)
{
    // Relevance comes first; the hour is then measured in rounded minutes, so a stage of 3570
    // seconds already counts as 60.
    if (!stufe.ist_relevant()) return false;
    return !(geplant_zw && minuten(stufe.gib_dauer_sekunden()) < 60);
}

}  // namespace

bool& netzliste_aus_conf()
{
    static bool flag = false;
    return flag;
}

bool& netzliste_aus_zelconf()
{
    static bool flag = false;
    return flag;
}

// Year 2020, operator A and net 1 give GAS_2020_A_1_netze.conf in the folder. The parts are joined
// unchecked; lese_netzliste tests the two numbers before it opens the file.
CQString gib_gas_bna_netzliste_datei(const CQString& ordner, unsigned jahr, const CQString& betriebsnummer,
                                     const CQString& netznummer)
{
    return CQString(ordner + QStringLiteral("/GAS_") + jahr_text(jahr) + QLatin1Char('_') + betriebsnummer +
                    QLatin1Char('_') + netznummer + QStringLiteral("_netze.conf"));
}

// The older form has no GAS_ prefix and another ending: 2020_A_1_netze.zelconf for the same
// values.
CQString gib_gas_bna_netzliste_altdatei(const CQString& ordner, unsigned jahr, const CQString& betriebsnummer,
                                        const CQString& netznummer)
{
    return CQString(ordner + QLatin1Char('/') + jahr_text(jahr) + QLatin1Char('_') + betriebsnummer +
                    QLatin1Char('_') + netznummer + QStringLiteral("_netze.zelconf"));
}

QList<QPair<CQString, CQString>> lese_gas_bna_netzlistendatei(const QString& datei)
{
    QList<QPair<CQString, CQString>> liste;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return liste;
    QTextStream ein(&f);
    // Has to be set before the first line is read, otherwise umlauts would depend on the codec of
    // the system.
    ein.setCodec("UTF-8");
    while (!ein.atEnd()) {
        const QStringList felder = teile_zeile(ein.readLine());
        // Skips blank lines and lines without a semicolon; fields after the second are ignored.
        if (felder.size() < 2) continue;
        liste.append({CQString(felder.at(0)), CQString(felder.at(1))});
    }
    return liste;
}

// ---- fault entry ----

CGasBNAStoe::CGasBNAStoe(CGasStoerung* stoerung) : fstoerung(stoerung)
{
    // A null fault leaves the entry at its defaults, that is invalid with fstoerung null. Each
    // later return also leaves an entry that ermittle_unterbrechungen passes over.
    if (!stoerung) return;
    fgueltig = stoerung->gib_bool(e_gs_b_BNArelevant);
    if (!fgueltig) return;
    fanlass = stoerung->gib_bna_anlass();
    if (fanlass == QLatin1String("NichtGesetzt")) {
        fgueltig = false;
        return;
    }
    // The cause decides which text of the fault is taken and where it goes: FS fills fnb_name,
    // while HG, US and ZW fill fanmerkung. For other causes both stay empty.
    if (fanlass == QLatin1String("FS"))
        fnb_name = stoerung->gib_string(e_gs_s_ae);
    else if (fanlass == QLatin1String("HG"))
        fanmerkung = stoerung->gib_string(e_gs_s_hge);
    else if (fanlass == QLatin1String("US") || fanlass == QLatin1String("ZW"))
        fanmerkung = stoerung->gib_string(e_gs_s_ae);
    // Limits the remark to 1000 characters; fnb_name is not cut.
    fanmerkung = CQString(fanmerkung.left(1000));
    const auto& stufen = stoerung->gib_versorgungsstufen();
    const bool geplant_zw = fanlass == QLatin1String("ZW") && stoerung->ist_geplant();
    // Replaces the flag read above: one qualifying stage is enough, and a fault without stages
    // becomes invalid because any_of over an empty list is false.
    fgueltig = std::any_of(stufen.begin(), stufen.end(), [&](const CGasVersorgungsstufen* stufe) {
        return stufe && ist_meldestufe(geplant_zw, *stufe);
    });
}

// ---- interruption entry ----

CGasBNAUnterbrechung::CGasBNAUnterbrechung(const std::shared_ptr<CGasBNAStoe>& stoe, int kundengruppe)
{
    // Without a fault the entry keeps its defaults and is invalid. Otherwise it shares the
    // CGasBNAStoe, while fstoerung is a plain pointer that does not keep the fault alive.
    if (!stoe || !stoe->fstoerung) return;
    const CGasStoerung& st = *stoe->fstoerung;
    fgueltig = stoe->fgueltig;
    fanlass = stoe->fanlass;
    fstoerung = stoe->fstoerung;
    fbna_stoe = stoe;
    // The duration over all stages decides only for planned "ZW"; a valid
    // entry takes that of its group.
    if (fanlass == QLatin1String("ZW") && st.ist_geplant()) {
        // Even when one stage passed the hour test in CGasBNAStoe, the entry falls away if this
        // overall duration is below 60 minutes.
        fdauer = minuten(st.gib_vu_dauer(0, 0));
        if (fdauer < 60) fgueltig = false;
    }
    if (!fgueltig) return;

    fart = CQString("Letztverbraucher");
    // Every group other than 1 is handled as group 2, here and below.
    fbeginn = st.gib_vu_beginn(0, kundengruppe == 1 ? 1 : 2);
    fdauer = minuten(st.gib_vu_dauer(0, kundengruppe == 1 ? 1 : 2));
    if (kundengruppe == 1) {
        fkundengruppe = CQString("1");
        // Group 1 takes its customer minutes straight from the fault, whereas group 2 multiplies
        // its amount by the duration further down.
        fausmass = gerundet(st.gib_anzahl_lv(0, 0));
        fkundenminuten = gerundet(st.gib_lvmin(0, 0));
        return;
    }
    fkundengruppe = CQString("2");
    const int l = gerundet(st.gib_leistung_lv(0));
    const int n = gerundet(st.gib_leistung_nb(0));
    if (n > 0) {
        // The share of the downstream operators is kept in its own fields, whether or not final
        // customers are affected too.
        fausmass_nb = n;
        fkundenminuten_nb = gerundet(st.gib_leistungmin_nb(0));
        fart = CQString("nachgelagerterNetzbetreiber");
    }
    int anzahl = 0;
    // With l = 300, n = 200 and 90 minutes the entry has fausmass 300, fkundenminuten 27000 and
    // fausmass_nb 200, and fnb_anteil asks fuege_eintraege_hinzu for a second entry. With l = 0 it
    // has fausmass 200, 18000 minutes and the kind nachgelagerterNetzbetreiber. If neither is
    // positive, the amount is 0.
    if (l > 0 && n > 0) {
        fart = CQString("Letztverbraucher");
        fnb_anteil = true;
        anzahl = l;
    } else {
        anzahl = n > 0 ? n : (l > 0 ? l : 0);
    }
    fausmass = anzahl;
    fkundenminuten = anzahl * fdauer;
    // The first stage outside group 1 decides, even if its code is empty; later stages are not
    // looked at.
    for (const CGasVersorgungsstufen* stufe : st.gib_versorgungsstufen())
        if (stufe && !stufe->ist_kundengruppe_1()) {
            feic = stufe->gib_string(e_gv_s_ETSO_EIC);
            break;
        }
}

// ---- net set ----

CGasBNANetz::CGasBNANetz(unsigned jahr, const CQString& betriebsnummer, const CQString& netznummer)
    : fbetriebsnummer(betriebsnummer), fnetznummer(netznummer), fjahr(jahr)
{
    // lese_netzliste uses the year and both numbers, which the initialiser list has already set.
    // It returns its own list, so fuege_netz_hinzu may change the numbers during the loop.
    for (const auto& paar : lese_netzliste()) {
        debug(QStringLiteral("CGasBNANetz: %1 %2 %3 -- %4 %5")
                  .arg(jahr)
                  .arg(betriebsnummer, netznummer, paar.first, paar.second));
        CGasNetz* netz = CGasNetze::gib_netz_jahr_evu_nr(static_cast<int>(jahr), paar.first, paar.second);
        if (netz)
            fuege_netz_hinzu(netz);
        else
            ffehlende_netze << paar.first + QLatin1Char(';') + paar.second;
    }
}

// The year stays 0 here, and ermittle_unterbrechungen builds the period of its quotas from fjahr.
CGasBNANetz::CGasBNANetz(CGasNetz* netz) { fuege_netz_hinzu(netz); }

CGasBNANetz::~CGasBNANetz() = default;

bool CGasBNANetz::pruefe_regeln(CGasStoerung& stoerung, CQString& text) { return plausi_bna(stoerung, text, false); }

QList<QPair<CQString, CQString>> CGasBNANetz::lese_netzliste() const
{
    // Three sources are tried in turn: the current list file, the loaded nets with matching
    // numbers, then the older list file. Both flags are cleared first, so if both are still false
    // afterwards, the list came from the loaded nets or is empty.
    netzliste_aus_conf() = false;
    netzliste_aus_zelconf() = false;
    const CQString ordner = gib_sv_gas_bna_gas_ausgabeordner().gib_qwert();
    const CQString datei = gib_gas_bna_netzliste_datei(ordner, fjahr, fbetriebsnummer, fnetznummer);
    debug(QStringLiteral("BNetzA Netz-Konfiguration: '%1'").arg(datei));
    // No folder, or a name part that would leave it: no list file.
    const bool mit_datei = !ordner.isEmpty() && ist_gas_bna_namensteil(fbetriebsnummer) &&
                           ist_gas_bna_namensteil(fnetznummer);
    auto liste = mit_datei ? lese_gas_bna_netzlistendatei(datei) : QList<QPair<CQString, CQString>>();
    netzliste_aus_conf() = !liste.isEmpty();
    if (liste.isEmpty()) {
        std::vector<CGasNetz*> netze;
        for (CGasNetz* netz : CGasNetze::gib_netze_jahr(static_cast<int>(fjahr))) {
            const CQString bnr = netz->gib_string(e_gn_s_bnaevunummer);
            const CQString nnr = netz->gib_string(e_gn_s_bnanummer);
            // Empty numbers never match, otherwise a report without numbers would collect all nets
            // that lack them.
            if (!bnr.isEmpty() && !nnr.isEmpty() && bnr == fbetriebsnummer && nnr == fnetznummer)
                netze.push_back(netz);
        }
        // Orders by pressure level, then by net number; the stable sort leaves nets with equal
        // keys in the order in which they were delivered.
        std::stable_sort(netze.begin(), netze.end(), [](CGasNetz* a, CGasNetz* b) {
            const auto& ka = a->gib_schluessel();
            const auto& kb = b->gib_schluessel();
            if (ka.gib_druckstufe() != kb.gib_druckstufe()) return ka.gib_druckstufe() < kb.gib_druckstufe();
            return ka.gib_netznummer() < kb.gib_netznummer();
        });
        // The pairs hold the operator and net number of the net's own key, not the BNetzA numbers
        // compared above, because the constructor looks the nets up by that key.
        for (CGasNetz* netz : netze)
            liste.append({netz->gib_schluessel().gib_evunummer(), netz->gib_schluessel().gib_netznummer()});
    }
    // The older file is a last resort: it is read only when neither the current file nor the
    // loaded nets gave a pair.
    if (liste.isEmpty() && mit_datei) {
        liste = lese_gas_bna_netzlistendatei(gib_gas_bna_netzliste_altdatei(ordner, fjahr, fbetriebsnummer, fnetznummer));
        netzliste_aus_zelconf() = !liste.isEmpty();
    }
    return liste;
}

void CGasBNANetz::fuege_netz_hinzu(CGasNetz* netz)
{
    if (!netz) return;
    const CQString bnr = netz->gib_string(e_gn_s_bnaevunummer);
    const CQString nnr = netz->gib_string(e_gn_s_bnanummer);
    // Each added net overwrites the numbers of the set, but only with non-empty ones; the operator
    // name follows the last net added.
    if (!bnr.isEmpty()) fbetriebsnummer = bnr;
    if (!nnr.isEmpty()) fnetznummer = nnr;
    fnetzbetreibername = CGasNetze::gib_netzbetreibername(netz->gib_schluessel().gib_evunummer());
    fnetze.push_back(netz);
    const int lv = netz->gib_uint(e_gn_i_anzahl_lv, true);
    // The unset marker also occurs as an integer and must not enter the count.
    if (lv != static_cast<int>(kNichtGesetzt)) fanzahl_lv += lv;
    // Adds a figure only if it is set and finite, since a single NaN would spoil the whole sum. A
    // net passed twice is counted twice.
    const auto addiere = [&](double& summe, int spalte) {
        const double wert = netz->gib_double(spalte);
        if (wert != kNichtGesetzt && std::isfinite(wert)) summe += wert;
    };
    addiere(fsumme_leistung, e_gn_d_leistung);
    addiere(fsumme_kap_vor, e_gn_d_kapa_vorgel_nb);
    addiere(fsumme_kap_nach, e_gn_d_kapa_nachgel_nb);
}

void CGasBNANetz::fuege_eintraege_hinzu(const std::shared_ptr<CGasBNAStoe>& stoe, int kundengruppe)
{
    auto eintrag = std::make_unique<CGasBNAUnterbrechung>(stoe, kundengruppe);
    // Left before the counter is raised, so an invalid entry uses up no number and the sequence
    // has no gaps.
    if (!eintrag->fgueltig) return;
    eintrag->flfd_nr = ++fanzahl_unterbrechungen;
    // The second of a pair has the same figures: copied, not computed again.
    std::unique_ptr<CGasBNAUnterbrechung> zweiter;
    // Both figures present means two consecutive entries, say 5 and 6. The copy is made while
    // fnb_anteil is still set and the flag is then cleared in the first, so the second alone
    // stands for the operators' share.
    if (eintrag->fnb_anteil) {
        zweiter = std::make_unique<CGasBNAUnterbrechung>(*eintrag);
        zweiter->flfd_nr = ++fanzahl_unterbrechungen;
        eintrag->fnb_anteil = false;
    }
    funterbrechungen.push_back(std::move(eintrag));
    if (zweiter) funterbrechungen.push_back(std::move(zweiter));
}

void CGasBNANetz::ermittle_unterbrechungen(CQLogBase* log)
{
    // Everything a run produces is reset, so it can be repeated; the nets, their sums and
    // ffehlende_netze stay.
    fanzahl_stoerungen = 0;
    fanzahl_unterbrechungen = 0;
    fanzahl_fehler = 0;
    fanzahl_warnungen = 0;
    fquote_kg1 = 0.0;
    fquote_kg2 = 0.0;
    funterbrechungen.clear();
    std::set<CGasStoerung*> gemeldet;

    // A listed net without data would be reported as empty.
    for (const QString& fehlend : ffehlende_netze) {
        ++fanzahl_fehler;
        if (log)
            protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString("CGasBNANetz"),
                                  CQString(tr_netz("Netz %1 der Netzliste ist nicht geladen").arg(fehlend)), log);
    }

    // Each net is handled in two passes: first the rule check, which collects the passing faults,
    // then the entries in order of time. The running numbers therefore follow the nets first and
    // the time within each net.
    for (CGasNetz* netz : fnetze) {
        struct SWartend {
            CZeitVDN zeit;
            CQString name;
            CGasStoerung* stoerung;
        };
        std::vector<SWartend> warteschlange;
        for (CGasStoerung* st : netz->gib_stoerungen()) {
            if (!st) continue;
            CQString text;
            const bool bestanden = pruefe_regeln(*st, text);
            if (bestanden) {
                warteschlange.push_back({st->gib_zeit(e_gs_v_ta), st->gib_name(), st});
                continue;
            }
            // A failed fault is counted even without a log and gets no entry, nor does it enter
            // the quotas.
            ++fanzahl_fehler;
            if (log)
                protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString("CBNAStoe"),
                                      CQString(QStringLiteral("%1: %2").arg(st->gib_name(), text)), log);
        }
        // Equal times in the order of the fault names, so runs repeat.
        std::sort(warteschlange.begin(), warteschlange.end(), [](const SWartend& a, const SWartend& b) {
            // Compares times with the less-than operator in both directions; only when neither is
            // earlier does the name decide.
            if (a.zeit < b.zeit) return true;
            if (b.zeit < a.zeit) return false;
            return a.name < b.name;
        });
        for (const SWartend& wartend : warteschlange) {
            CGasStoerung* st = wartend.stoerung;
            auto stoe = std::make_shared<CGasBNAStoe>(st);
            // A fault that passed the rules but need not be reported is skipped without counting
            // as an error.
            if (!stoe->fgueltig) continue;
            ++fanzahl_stoerungen;
            gemeldet.insert(st);
            // The pair holds the number of stages for group 1 and group 2. One fault gives at most
            // three entries: one for group 1 and up to two for group 2.
            const auto gruppen = st->zaehle_versorgungsstufen(0);
            if (gruppen.first > 0) fuege_eintraege_hinzu(stoe, 1);
            if (gruppen.second > 0) fuege_eintraege_hinzu(stoe, 2);
        }
    }

    const int jahr = static_cast<int>(fjahr);
    // The quotas cover the whole calendar year, from the first to the last second, and only the
    // faults collected in gemeldet.
    const CZeitVDN von(1, 1, jahr, 0, 0, 0, 0);
    const CZeitVDN bis(31, 12, jahr, 23, 59, 59, 0);
    // A quota that is not finite is reported as 0.
    const auto quote = [](double wert) { return std::isfinite(wert) ? wert : 0.0; };
    fquote_kg1 = quote(CGasNetze::kennzahl_dauer(1, fnetze, gemeldet, von, bis, 0).first);
    fquote_kg2 = quote(CGasNetze::kennzahl_dauer(2, fnetze, gemeldet, von, bis, 0).first);
}
