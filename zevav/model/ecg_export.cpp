// Survey rows and structure totals of the Austrian regulator's survey.
#include "zevav/model/ecg_export.h"

#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/netzxml_datei.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/vdnnetzwerte.h"

#include "foundation/core/zahlformat.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <memory>
#include <set>

ORV_KLASSE_DEF(CECG_Export, CObjekt)

namespace {

// Has to equal the value that the workbook writer tests for, since rows built here carry it there
// as "leave this cell empty".
constexpr int32_t NG = 99999999;
constexpr double NGD = 99999999.0;

// Cause codes of the survey rules.
constexpr int ANLASS_SCHALTVERSAGEN = 24;
constexpr int ANLASS_SONSTIGES_SCHALTEN = 25;
constexpr int ANLASS_UEBERLASTUNG = 33;
// These three repercussion causes allow the supply failure note in anmerkung_zu.
constexpr int ANLASS_RUECKWIRKUNG = 41;
constexpr int ANLASS_RUECKWIRKUNG_EIGEN = 42;
constexpr int ANLASS_RUECKWIRKUNG_FREMD = 44;
// Marks an agreed interruption. It suppresses the stage notes in the remark and, together with
// kind 701, sets feinvernehmlich.
constexpr int ANLASS_EINVERNEHMLICH = 47;

// Prefix of a stage text that names a voltage group. What follows the first colon is compared with
// the group text of the fault.
const QLatin1String dulvem_marke("##dulvem:");

void haenge_an(QString& text, const QString& teil)
{
    if (!text.isEmpty()) text += QStringLiteral(", ");
    text += teil;
}

int32_t als_int(unsigned wert) { return wert == static_cast<unsigned>(NG) ? NG : static_cast<int32_t>(wert); }

CQString anmerkung_zu(const CStoerung& st, const CStoerung::Stufenliste& stufen, int anlass)
{
    // The remark grows from left to right: natural disaster, control system text, failed voltage
    // group, supply failure. Missing parts leave no separator behind.
    QString a = st.gib_naturkatastrophe();
    const QString b = st.gib_leitsystem();
    if (!b.isEmpty()) haenge_an(a, b);

    if (anlass != ANLASS_EINVERNEHMLICH) {
        const QString eigene = gib_spannungsgruppe_text(st.schluessel().spgruppe);
        for (const CVersorgungsstufen* v : stufen) {
            const CQString& sttext = v->gib_sttext();
            if (!sttext.startsWith(dulvem_marke, Qt::CaseSensitive)) continue;
            const QString teil = sttext.section(QLatin1Char(':'), 1);
            // Only a stage that names the fault's own voltage group adds a note; other groups are
            // passed over.
            if (teil.isEmpty() || teil != eigene) continue;
            const QString ausfall = QCoreApplication::translate("QObject", "Ausfall in %1").arg(teil);
            // Several stages of one interruption can carry the same mark, and the test keeps the
            // note from appearing more than once.
            if (!a.contains(ausfall, Qt::CaseSensitive)) haenge_an(a, ausfall);
        }
    }

    const CVDNFehlerort* fe = st.gib_erster_fehlerort();
    if (fe) {
        const int art = fe->gib_ltg();
        const bool rueckwirkungsort = art == 26 || art == 27 || art == 24;
        const bool rueckwirkungsanlass = anlass == ANLASS_RUECKWIRKUNG || anlass == ANLASS_RUECKWIRKUNG_FREMD ||
                                         anlass == ANLASS_RUECKWIRKUNG_EIGEN;
        // Both must agree: the first fault location has to be of type 24, 26 or 27 and the cause
        // has to be a repercussion. One alone adds nothing.
        if (rueckwirkungsort && rueckwirkungsanlass) {
            const QString text = CECG_Export::gib_versorgungsausfall_text(st.gib_hr(), true);
            if (a.isEmpty())
                a = text;
            else if (!a.contains(text, Qt::CaseSensitive))
                haenge_an(a, text);
        }
    }

    // The agreement has its own mark in the row, so the word is taken out of the remark, whatever
    // its case.
    if (anlass == ANLASS_EINVERNEHMLICH) a.remove(QStringLiteral("einvernehmlich"), Qt::CaseInsensitive);
    return CQString(a);
}

int herkunft(const CStoerung& st)
{
    const CVDNFehlerort* fe = st.gib_erster_fehlerort();
    if (!fe) return NG;
    // Translates the type of the first fault location into the code that the workbook turns into
    // text. Types 25 and 26 both give 3. Without a location, or with another type, the origin
    // stays open.
    switch (fe->gib_ltg()) {
    case 28: return 0;
    case 27: return 1;
    case 24: return 2;
    case 25:
    case 26: return 3;
    default: return NG;
    }
}

CQString netzbetreiber(const CStoerung& st, const CStoerung::Stufenliste& stufen, bool rueckwirkung)
{
    QString t;
    const CQString& fremd = st.gib_hr_NB();
    // The foreign operator comes first, but only for a repercussion. It is shown by its alias or,
    // failing that, by its number.
    if (rueckwirkung && !fremd.isEmpty()) {
        const CQString alternativ = gib_betreiberalias(fremd);
        t = alternativ.isEmpty() ? QString(fremd) : QString(alternativ);
    }
    bool angehaengt = false;
    const QStringList teile = QString(st.gib_vu_betroffene_nb(0, 0, stufen)).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& teil : teile) {
        // The flag is needed because an alias may be empty: if A has none, "A;B" gives a comma
        // followed by the alias of B, so each operator keeps its position.
        if (!t.isEmpty() || angehaengt) t += QLatin1Char(',');
        t += gib_betreiberalias(CQString(teil));
        angehaengt = true;
    }
    return CQString(t);
}

void fuege_ein(CECG_Zeilenliste& liste, const CECG_Zeilen& zeilen)
{
    for (CECG_VUZeile* z : zeilen)
        liste.emplace(CECG_Sortierschluessel{z->fbeginn, static_cast<int>(z->fschluessel.spgruppe)}, z);
}

}  // namespace

bool CECG_Sortierschluessel::operator<(const CECG_Sortierschluessel& andere) const
{
    // Uses only < on the begin. If neither is earlier the two count as equal, and the voltage
    // group decides, which keeps the order consistent for the container.
    if (beginn < andere.beginn) return true;
    if (andere.beginn < beginn) return false;
    return spgruppe < andere.spgruppe;
}

int CECG_Export::gib_unterbrechungsart(const CStoerung* st) const
{
    if (!st) return NG;
    // The tests form a ranking in which the first hit decides. A natural disaster therefore
    // outranks every cause, and a fault that fits several kinds gets exactly one.
    if (!st->gib_naturkatastrophe().isEmpty()) return 700;
    if (st->pruefe_anlass_kategorie()) return 701;
    const CA_StAnlass* a = st->gib_anlass1();
    const int code = st->gib_anlass_nr();
    if (a && a->ist_atmosphaerisch()) return 702;
    if (a && a->ist_fremde_einwirkung()) return 703;
    // Without a cause object only the numeric codes can still match, so 24, 25 and 33 give 704
    // even then.
    if ((a && (a->ist_hilfseinrichtung() || a->ist_kein_erkennbarer())) || code == ANLASS_SCHALTVERSAGEN ||
        code == ANLASS_SONSTIGES_SCHALTEN || (a && a->ist_fehlbedienung()) || code == ANLASS_UEBERLASTUNG)
        return 704;
    if (a && a->ist_rueckwirkung()) return 705;
    // NG equals none of the kinds, so none of the kind columns is marked for the row.
    return NG;
}

CQString CECG_Export::gib_versorgungsausfall_text(int spgruppe, bool mit_ms)
{
    const char* text = "";
    switch (spgruppe) {
    case 0: text = "Versorgungsausfall aus NS"; break;
    case 1:
    case 2:
    case 3:
    // 11 stands for the three medium voltage groups together, as in gib_leistung. Without mit_ms
    // the medium voltage yields an empty text.
    case 11: text = mit_ms ? "Versorgungsausfall aus MS" : ""; break;
    case 4:
    case 5: text = "Versorgungsausfall aus HS"; break;
    case 6:
    case 7: text = "Versorgungsausfall aus HÖSP"; break;
    default: break;
    }
    if (*text == '\0') return CQString("");
    return CQString(QCoreApplication::translate("QObject", text));
}

CECG_Zeilen CECG_Export::gib_unterbrechungen(const CStoerung& st) const
{
    // The check stands apart from bilde_zeilen because gib_unterbrechungsliste filters the
    // original faults by its own rule and calls that method directly. Only the substitute faults
    // pass through here.
    if (!st.ist_eca_relevant()) return CECG_Zeilen();
    return bilde_zeilen(st);
}

CECG_Zeilen CECG_Export::bilde_zeilen(const CStoerung& st) const
{
    CECG_Zeilen zeilen;
    const int art = gib_unterbrechungsart(&st);
    const int anlass = st.gib_anlass_nr();
    // Interruptions are numbered from 1, and the first number without stages ends the loop. One
    // that does not count is skipped without ending it, since a later one may count.
    for (unsigned n = 1;; ++n) {
        const CStoerung::Stufenliste stufen = st.gib_unterbrechungsstufen(n);
        if (stufen.empty()) break;
        const CVersorgungsstufen* erste = stufen.front();
        if (!erste->ist_zaehlende_unterbrechung()) continue;

        // Held by a smart pointer until the row is complete, so an exception on the way does not
        // leak it.
        auto z = std::make_unique<CECG_VUZeile>();
        z->fschluessel = st.gib_schluessel();
        z->fo = st.gib_o();
        z->fart700 = art == 700;
        z->fart701 = art == 701;
        z->fart702 = art == 702;
        z->fart703 = art == 703;
        z->fart704 = art == 704;
        z->fart705 = art == 705;

        // The interruption's own begin: every stage of it starts then.
        if (!erste->gib_beginn_direkt().ist_ungueltig()) z->fbeginn = erste->gib_beginn_direkt();
        // Taken from the first stage: 90 seconds are 1.5 minutes. For years before 2013 the value
        // is rounded to whole minutes. This goes by the year of the fault, not by the layout of
        // the template.
        z->fdauer = erste->gib_dauer_sekunden() / 60.0;
        if (st.gib_jahr() < 2013) z->fdauer = runde_int(z->fdauer);

        z->fanzahl_stationen = als_int(st.gib_stationen_summe(stufen));
        // Medium voltage faults add up the apparent power of the stages, all others the
        // transformer power.
        z->ftrafoleistung =
            st.ist_mittelspannung() ? st.gib_scheinleistung_summe(stufen) : st.gib_trafoleistung_summe(stufen);
        z->fanzahl_netzbenutzer = als_int(st.gib_kunden_summe(stufen));

        const CQString anmerkung = anmerkung_zu(st, stufen, anlass);
        if (!anmerkung.isEmpty()) z->fanmerkung = anmerkung;
        z->feinvernehmlich = z->fart701 && anlass == ANLASS_EINVERNEHMLICH;

        int32_t* kunden[] = {&z->fkunden_staedtisch, &z->fkunden_intermediaer, &z->fkunden_laendlich,
                             &z->fkunden_lastgang,   &z->fkunden_haushalt,     &z->fkunden_gewerbe,
                             &z->fkunden_landwirtschaft, &z->fkunden_sonstige};
        // The array order is tied to the class numbers 5 to 12: the urban field gets class 5, the
        // last field class 12. Moving an entry would silently swap customer classes.
        for (int k = 0; k < 8; ++k) *kunden[k] = st.gib_unterbrochene_kunden(5 + k, 0, 1, stufen);

        z->fherkunft = z->fart705 ? herkunft(st) : NG;
        z->fnetzbetreiber = netzbetreiber(st, stufen, z->fart705);
        // The voltage the repercussion came from is given only when its origin is the own network,
        // code 2.
        z->fherkunft_spannungsgruppe = z->fart705 && z->fherkunft == 2 ? st.gib_hr() : NG;
        // From here on the vector holds the only pointer, and the caller must take the row over.
        zeilen.push_back(z.release());
    }
    return zeilen;
}

CECG_Zeilenliste CECG_Export::gib_unterbrechungsliste(unsigned jahr, const CQString& evunummer, bool nur_rae)
{
    CECG_Zeilenliste liste;
    // Report and marks belong to a single run. Left from an earlier call, they would mix another
    // year or operator into this one.
    fbericht = CQString("");
    frelevant.clear();
    setze_vuv_melde_ns(melde_ns_stoerungen());

    const auto passt = [nur_rae](const CStoerung& st) { return !nur_rae || st.ist_rae(); };
    // A fault is taken once, also when a virtual network repeats it.
    std::vector<CStoerung*> stoerungen;
    std::set<CStoerung*> gesehen;
    for (const std::shared_ptr<CGGDatensatz>& netz : gib_netze_des_jahres(jahr)) {
        if (netz->schluessel.evunummer != evunummer || !netz->ist_oe_schema()) continue;
        for (CStoerung* st : netz->gib_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN)) {
            // insert tells whether the fault is new, so a repeated one is neither marked nor
            // collected again.
            if (!st || !gesehen.insert(st).second) continue;
            // Only this run's marks count: the repercussion chains read them.
            if (passt(*st) && st->ist_vuv_relevant(false)) frelevant.insert(st);
            stoerungen.push_back(st);
        }
    }

    // Filled by the call below with the faults that belong to a repercussion chain. The
    // substitutes it returns are new objects, owned here until their rows have been built.
    std::set<CStoerung*> in_kette;
    std::vector<std::unique_ptr<CStoerung>> ersatz;
    for (CStoerung* st : CStoerung::bilde_rueckwirkungsstoerungen(static_cast<int>(jahr), evunummer, fbericht,
                                                                  in_kette, &frelevant))
        ersatz.emplace_back(st);

    for (CStoerung* st : stoerungen) {
        if (!frelevant.count(st) || !passt(*st)) continue;
        // A fault within a chain is normally represented by its substitute alone. High voltage
        // faults still get their own rows, and so do low voltage faults whose first location is
        // not in the own network.
        if (!in_kette.count(st) || st->ist_hochspannung() ||
            (st->ist_niederspannung() && !st->ist_erster_fehlerort_eigenes_netz()))
            fuege_ein(liste, bilde_zeilen(*st));
    }
    for (const std::unique_ptr<CStoerung>& st : ersatz) fuege_ein(liste, gib_unterbrechungen(*st));
    return liste;
}

// ---- structure totals ----

int32_t CECG_Export::addiere_komponenten(std::vector<int32_t>& ebene, const CGGDatensatz& netz) const
{
    const std::vector<int32_t> komponenten = netz.gib_komponenten_gesamt();
    // The shorter of the two lists sets the limit, and missing values are left out, so the totals
    // of the level never contain NG.
    for (size_t i = 0; i < komponenten.size() && i < ebene.size(); ++i)
        if (komponenten[i] != NG) ebene[i] += komponenten[i];
    // The components have been added by now. An incomplete list only withholds the number of
    // users, and the caller then keeps the figure it already had.
    if (netz.gib_komponenten(false).size() != static_cast<size_t>(CGGDatensatz::ANZAHL_KOMPONENTEN)) return NG;
    return netz.gib_kunden(0, komponenten);
}

CECG_Strukturdaten CECG_Export::gib_strukturdaten(unsigned jahr, const CQString& evunummer) const
{
    CECG_Strukturdaten s;
    // Starting from 0 rather than NG allows plain adding and subtracting later on.
    s.fkomponenten_hs.assign(CGGDatensatz::ANZAHL_KOMPONENTEN, 0);
    s.fkomponenten_ms.assign(CGGDatensatz::ANZAHL_KOMPONENTEN, 0);
    s.fkomponenten_ns.assign(CGGDatensatz::ANZAHL_KOMPONENTEN, 0);
    double energie_hoes = 0.0;
    double energie_hs = 0.0;
    double energie_ms = 0.0;
    double energie_ns = 0.0;
    const std::shared_ptr<CGGDatensatz> sammelnetz = gib_ns_summennetz(jahr, evunummer);

    for (const std::shared_ptr<CGGDatensatz>& netz : gib_netze_des_jahres(jahr)) {
        const CGGDatensatz& n = *netz;
        if (n.schluessel.evunummer != evunummer || !n.ist_oe_schema()) continue;
        const double e = n.gib_vdn_netzwert(E_VDN_NETZ_UEBERTRAGENE_ENERGIE);
        const double energie = e == NGD ? 0.0 : e;
        const double kunden = n.gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN);
        int32_t nutzer = kunden == NGD ? 0 : static_cast<int32_t>(kunden);
        const auto komponenten = [&](std::vector<int32_t>& ebene) {
            const int32_t u = addiere_komponenten(ebene, n);
            // The total from the components replaces the stored number of customers when it is
            // positive. The lambda changes nutzer, so each branch below must call it before adding
            // nutzer to the level.
            if (u != NG && u > 0) nutzer = u;
        };

        if (n.ist_hoechstspannung()) {
            s.fumspannwerke_hoes_hs += n.gib_schaltanlagen();
            energie_hoes += energie;
        } else if (n.ist_hochspannung()) {
            s.fumspannwerke_hs_ms += n.gib_schaltanlagen();
            energie_hs += energie;
            komponenten(s.fkomponenten_hs);
            s.fnetzbenutzer_hs += nutzer;
        } else if (n.ist_mittelspannung()) {
            s.fumspannstationen_ms_ms += n.gib_schaltanlagen();
            s.ftrafostationen_ms_ns += n.gib_stationen_gesamt();
            energie_ms += energie;
            komponenten(s.fkomponenten_ms);
            s.fnetzbenutzer_ms += nutzer;
        } else if (n.ist_niederspannung()) {
            const bool sammel = n.ist_xuev_ns_netz();
            // After 2014 every low voltage network counts. Up to 2014 either the collecting
            // network or the single ones do: if its number of networks is null it counts itself,
            // otherwise the single ones count and it is left out. Adding both would count the same
            // users twice.
            const bool zaehlt = jahr > 2014 || (sammel && n.ist_anzahl_netze_null()) ||
                                (!sammel && sammelnetz && !sammelnetz->ist_anzahl_netze_null());
            if (zaehlt) {
                komponenten(s.fkomponenten_ns);
                s.fnetzbenutzer_ns += nutzer;
                energie_ns += energie;
            }
        }

        const auto addiere = [&n](double& feld, int schluessel) {
            const double wert = n.gib_vdn_scheinleistungwert(schluessel);
            if (wert != NGD) feld += wert;
        };
        double* u = s.fumspannung;
        double* p = s.fleistung_netzbenutzer;
        // The voltage group gives the upper voltage and the key the lower one: 12 is 220 kV, 11 is
        // 110, 10 is 60, 9 is 30, 8 is 20, 7 is 10 and 6 is 0.4. Key 13 is the power of the
        // network users. Group 5 with key 8 is therefore 110/20, slot 5.
        switch (static_cast<int>(n.schluessel.spgruppe)) {
        case 7: addiere(u[0], 12); addiere(u[1], 11); addiere(p[0], 13); break;
        case 6: addiere(u[2], 11); addiere(p[1], 13); break;
        case 5: addiere(u[3], 10); addiere(u[4], 9); addiere(u[5], 8); addiere(u[6], 7); addiere(p[2], 13); break;
        case 4: addiere(u[7], 9); addiere(u[8], 8); addiere(u[9], 7); addiere(p[3], 13); break;
        case 3: addiere(u[10], 8); addiere(u[11], 7); addiere(u[12], 6); addiere(p[4], 13); break;
        case 2: addiere(u[13], 7); addiere(u[14], 6); addiere(p[5], 13); break;
        case 1: addiere(u[15], 6); addiere(p[6], 13); break;
        default: break;
        }
    }

    // Scaled once on the finished totals, so that 2.5 becomes 2500.
    s.fenergie_hoes = 1000.0 * energie_hoes;
    s.fenergie_hs = 1000.0 * energie_hs;
    s.fenergie_ms = 1000.0 * energie_ms;
    s.fenergie_ns = 1000.0 * energie_ns;
    // Medium voltage components include those of the low voltage. They can be taken off only after
    // the loop, when all networks of both levels have been added, whatever their order.
    for (int i = 0; i < CGGDatensatz::ANZAHL_KOMPONENTEN; ++i) s.fkomponenten_ms[i] -= s.fkomponenten_ns[i];
    return s;
}

double CECG_Netzsummen::gib_leistung(int spgruppe) const
{
    // Groups 1 to 3 are stored at index 0 to 2. Group 11 adds all three, and any other group has
    // no total here and gives NGD.
    if (spgruppe >= 1 && spgruppe <= 3) return fleistung_netztrafos[spgruppe - 1] + fleistung_kundentrafos[spgruppe - 1];
    if (spgruppe != 11) return NGD;
    double summe = 0.0;
    for (int g = 0; g < 3; ++g) summe += fleistung_netztrafos[g] + fleistung_kundentrafos[g];
    return summe;
}

CECG_Netzsummen CECG_Export::gib_netzsummen(unsigned jahr, const CQString& evunummer) const
{
    CECG_Netzsummen s;
    for (const std::shared_ptr<CGGDatensatz>& netz : gib_netze_des_jahres(jahr)) {
        const CGGDatensatz& n = *netz;
        if (n.schluessel.evunummer != evunummer || !n.ist_oe_schema() || !n.ist_mittelspannung()) continue;
        // Users as in the structure totals: the components' total when set.
        const double kunden = n.gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN);
        int32_t nutzer = kunden == NGD ? 0 : static_cast<int32_t>(kunden);
        // Only the number of users is needed from the call. The component totals collected in this
        // vector are discarded.
        std::vector<int32_t> ebene(CGGDatensatz::ANZAHL_KOMPONENTEN, 0);
        const int32_t u = addiere_komponenten(ebene, n);
        if (u != NG && u > 0) nutzer = u;
        s.fnetzbenutzer += nutzer;
        s.fstationen += n.gib_stationen_gesamt();
        const int g = static_cast<int>(n.schluessel.spgruppe);
        // Users and stations are already counted at this point; only the power needs one of the
        // three indexed groups.
        if (g < 1 || g > 3) continue;
        const double gesamt = n.gib_bemessungsscheinleistung(0);
        const double kunde = n.gib_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS);
        const double kundentrafos = kunde == NGD ? 0.0 : kunde;
        // The rated total includes the customers' transformers, so they are taken off: 500 in
        // total with 120 of customers leaves 380, and gib_leistung adds both up to 500 again.
        // Without a total only the customers' part is added.
        if (gesamt != NGD) s.fleistung_netztrafos[g - 1] += gesamt - kundentrafos;
        s.fleistung_kundentrafos[g - 1] += kundentrafos;
    }
    return s;
}
