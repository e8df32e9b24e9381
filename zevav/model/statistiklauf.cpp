/*
 * Runs the equipment statistics: it collects the faults of the networks, prepares copies of the
 * network data, hands each fault to the evaluation instances and writes their rows to the result
 * file. The steps pass their results on through one process-wide SLauf, so two runs cannot
 * overlap. Their order is fixed: netze feeds both the fault list and the copies, and instances and
 * copies have to exist before faults are distributed, since distribution adds to both. An error in
 * a single fault or instance is logged and the run goes on.
 */
#include "zevav/model/statistiklauf.h"

#include "zevav/model/auswertungbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/fortcodes.h"
#include "zevav/model/stoerungscodes.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <map>
#include <ostream>
#include <sstream>
#include <utility>

ORV_RECORD_FUNKTION(statistiklauf_klasse, "Betriebsmittelstatistik")

namespace {

struct SLauf {
    // The instances leave the registry in their destructors: they go out of
    // a moved-out list, never out of the one being destroyed.
    ~SLauf()
    {
        auto weg = std::move(klassen);
        klassen.clear();
        weg.clear();
    }
    std::vector<std::unique_ptr<CAuswertungBasis>> klassen;
    // Not owned: the pointers come from the networks in netze and are usable only while those
    // faults exist.
    std::vector<CStoerung*> stoerungen;
    std::vector<CStoerung*> nicht_behandelt;
    CNetzIndex netze;
    // Copies of the networks, altered by the passes and counters so that the loaded ones in netze
    // keep their values.
    CNetzIndex kumuliert;
    // Null is allowed. Cancel requests come through this log, so without it a run cannot be
    // cancelled.
    CQLogBase* protokoll = nullptr;
    CQLogBase* datei_protokoll = nullptr;
};

SLauf& lauf()
{
    static SLauf l;
    return l;
}

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

void melde(int typ, const char* kategorie, const QString& text, CQLogBase* log)
{
    protokolliere_meldung(typ, statistiklauf_klasse(), CQString(kategorie), CQString(text), log ? log : kein_logger());
}

bool ist_abgebrochen()
{
    CQLogBase* log = lauf().protokoll;
    return log && log->ist_abgebrochen();
}

// Replaces the value of the key, or appends it.
template <class K, class S>
void setze_wert(CVDNWertliste<K>& werte, const S& s, double wert)
{
    // A key already present goes to setze and a new one to haenge_an, so no key is added twice
    // here.
    const K schluessel(s);
    for (const auto& e : werte.eintraege())
        if (e.first == schluessel) {
            werte.setze(schluessel, wert);
            return;
        }
    werte.haenge_an(schluessel, wert);
}

// The six station-kind totals 12, 9, 6, 23, 24 and 25 of a station or bay
// table; gib and setze take the station kind.
template <class Gib, class Setze>
void summiere_stationsarten(Gib gib, Setze setze)
{
    // Unset values count as 0, so a total is always a set number.
    auto s = [&gib](std::initializer_list<int> arten) {
        double summe = 0.0;
        for (int art : arten) {
            const double w = gib(art);
            if (ist_wert_gesetzt(w)) summe += w;
        }
        return summe;
    };
    setze(12, s({13, 14}));
    setze(9, s({10, 11}));
    setze(6, s({7, 8}));
    // The sums read single kinds only, not the totals just written, so nothing is counted twice:
    // 13 = 2, 14 = 3 and 15 = 4 give 5 for kind 12 and 9 for kind 23. Kind 5 has no share in 24,
    // in line with gib_statistik_schaltanlagenarten.
    const double ortsnetz = s({15, 13, 14, 10, 11, 7, 8, 16});
    const double schaltanlagen = s({1, 2, 3, 4, 0});
    setze(23, ortsnetz);
    setze(24, schaltanlagen);
    setze(25, ortsnetz + schaltanlagen);
}

void setze_feldwert(CVDNFeldwerte& werte, int art, double wert) { setze_wert(werte, std::pair<int, int>{1, art}, wert); }

// Runs one pass over the accumulated networks; false when cancelled.
template <class F>
bool durchlauf(F schritt)
{
    // The request is polled before each network and once more at the end, so cancelling during the
    // last one counts too. Networks already handled keep their changes.
    for (auto& [schluessel, netz] : lauf().kumuliert) {
        if (ist_abgebrochen()) return false;
        if (netz) schritt(*netz);
    }
    return !ist_abgebrochen();
}

CQString instanztext(const CAuswertungBasis& b, const char* muster, const QStringList& weitere = {})
{
    QStringList werte{b.gib_name(), gib_spannung_text(b.fschluessel.spgruppe),
                      gib_sternpunkt_bezeichnung(b.fschluessel.sternpunkt)};
    werte += weitere;
    return CQString(fuelle_platzhalter(tr(muster), werte));
}

}  // namespace

std::vector<std::unique_ptr<CAuswertungBasis>>& gib_auswertungsklassen() { return lauf().klassen; }
std::vector<CStoerung*>& gib_auswertungs_stoerungen() { return lauf().stoerungen; }
std::vector<CStoerung*>& gib_nicht_behandelte_stoerungen() { return lauf().nicht_behandelt; }
CNetzIndex& gib_statistik_netze() { return lauf().netze; }
CNetzIndex& gib_kumulierte_netze() { return lauf().kumuliert; }
CQLogBase* gib_statistik_protokoll() { return lauf().protokoll; }
CQLogBase* gib_statistik_dateiprotokoll() { return lauf().datei_protokoll; }

void setze_statistik_protokolle(CQLogBase* protokoll, CQLogBase* datei_protokoll)
{
    lauf().protokoll = protokoll;
    lauf().datei_protokoll = datei_protokoll;
}

CSchluessel gib_auswertungsschluessel(int spgruppe, int sternpunkt)
{
    CSchluessel s;
    s.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
    s.sternpunkt = static_cast<ESternpunkt>(sternpunkt);
    return s;
}

const std::vector<int>& gib_statistik_spannungsgruppen()
{
    // Groups 0 and 4 are left out here. The sequence decides in which order instances are created
    // and so the order of their rows.
    static const std::vector<int> werte{1, 2, 3, 5, 6, 7};
    return werte;
}
const std::vector<int>& gib_statistik_alle_spannungsgruppen()
{
    static const std::vector<int> werte{0, 1, 2, 3, 4, 5, 6, 7};
    return werte;
}
const std::vector<int>& gib_statistik_sternpunkte()
{
    static const std::vector<int> werte{0, 1, 2, 3, 4};
    return werte;
}
const std::vector<int>& gib_statistik_stationsarten()
{
    // 6, 9 and 12 are totals from summiere_stationsarten and stand beside the single kinds that
    // they sum.
    static const std::vector<int> werte{6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    return werte;
}
const std::vector<int>& gib_statistik_ms_gruppen()
{
    static const std::vector<int> werte{1, 2, 3};
    return werte;
}
const std::vector<int>& gib_statistik_hs_gruppen()
{
    static const std::vector<int> werte{5, 6, 7};
    return werte;
}
const std::vector<int>& gib_statistik_schaltanlagenarten()
{
    static const std::vector<int> werte{0, 1, 2, 3, 4};
    return werte;
}

QString gib_ergebnisdatei()
{
    const QString name = gib_text_einstellung("/VDN-Statistik/Ergebnisdatei");
    // The default is a relative name, so the file lands in the current working directory.
    return name.isEmpty() ? QStringLiteral("zuv.txt") : name;
}

// Works on the networks already in netze and does not build that list, so baue_netzliste has to
// have run before. A cancelled run returns early and leaves its intermediate results in place.
void ermittle_kenngroessen(const QString& datei, CQLogBase* protokoll, CQLogBase* zweites_protokoll)
{
    setze_statistik_protokolle(protokoll, zweites_protokoll ? zweites_protokoll : protokoll);
    // Instances of an earlier run have to go before new ones are created, or their rows would be
    // written as well.
    loesche_auswertungsklassen();
    erzeuge_auswertungsklassen();
    melde(E_INFO, "auswertung", tr("Störungen laden ..."), lauf().protokoll);
    lade_stoerungen();
    if (ist_abgebrochen()) return;
    melde(E_INFO, "auswertung", tr("Netzdaten kummulieren ..."), lauf().protokoll);
    if (kumuliere_netzdaten() || ist_abgebrochen()) return;
    melde(E_INFO, "auswertung", tr("Auswerten ..."), lauf().protokoll);
    // The result is true even after a cancelled evaluation, hence the separate test below.
    const bool mit_stoerungen = werte_stoerungen_aus();
    // Without a fault there is no result: no empty file is left behind and
    // an earlier result file stays as it was.
    if (!mit_stoerungen || ist_abgebrochen() || datei.isEmpty()) return;
    melde(E_INFO, "auswertung", tr("Ausgabe ..."), lauf().protokoll);
    schreibe_ergebnisdatei(datei);
}

void ermittle_kenngroessen_ohne_dialog()
{
    // With null logs the messages go to kein_logger and cancelling is impossible, so the steps
    // below need no cancel tests.
    setze_statistik_protokolle(nullptr, nullptr);
    loesche_auswertungsklassen();
    erzeuge_auswertungsklassen();
    lade_netze_und_stoerungen();
    kumuliere_netzdaten();
    if (werte_stoerungen_aus()) schreibe_ergebnisdatei(gib_ergebnisdatei());
}

void loesche_auswertungsklassen()
{
    // Moved out first, so that the instances' destructors find no registry
    // entry of their own.
    auto klassen = std::move(lauf().klassen);
    lauf().klassen.clear();
    klassen.clear();
    // These faults belong to the last distribution; kept, they would mix two runs in the closing
    // summary.
    lauf().nicht_behandelt.clear();
}

void lade_netze_und_stoerungen()
{
    baue_netzliste();
    lade_stoerungen();
}

void baue_netzliste()
{
    CNetzIndex& netze = lauf().netze;
    netze.clear();
    for (const CNetzZeiger& eintrag : gib_netzliste()) {
        auto netz = std::dynamic_pointer_cast<CGGDatensatz>(eintrag);
        if (!netz) continue;
        const uint32_t schema = netz->gib_schema();
        // Of two networks with the same key the later one replaces the earlier. The record is
        // shared with the network list, not copied.
        if (schema == 1 || schema == 3) netze[*netz->gib_schluessel()] = netz;
    }
}

void lade_stoerungen()
{
    auto& stoerungen = lauf().stoerungen;
    stoerungen.clear();
    for (const auto& [schluessel, netz] : lauf().netze) {
        // A cancel leaves a partly filled list, so the caller has to test for it before going on.
        if (ist_abgebrochen()) return;
        if (!netz) continue;
        for (CStoerung* st : netz->gib_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN)) {
            if (ist_abgebrochen()) return;
            const int status = st->gib_pruefstatus_vdn();
            if (status != 0 && status != 2) stoerungen.push_back(st);
        }
    }
}

bool kumuliere_netzdaten()
{
    CNetzIndex& kumuliert = lauf().kumuliert;
    kumuliert.clear();
    for (const auto& [schluessel, netz] : lauf().netze)
        if (netz) kumuliert[schluessel] = std::make_shared<CGGDatensatz>(*netz);

    // The passes are joined by &&, so a cancelled one keeps the later ones from starting.
    const bool fertig =
        durchlauf([](CGGDatensatz& n) {
            const double laenge = n.gib_kabellaenge();
            setze_wert(n.fkabelisolierung, 8, ist_wert_gesetzt(laenge) && laenge > 0 ? laenge : 0.0);
        }) &&
        durchlauf([](CGGDatensatz& n) {
            setze_wert(n.ftransformator, 8, n.ftransformator.gib(E_VDN_TRAFO_NETZTRANSFORMATOREN));
        }) &&
        durchlauf([](CGGDatensatz& n) {
            for (int art : {23, 24, 25, 6, 9, 12})
                if (!ist_wert_gesetzt(n.ffelder.gib({1, art}))) setze_feldwert(n.ffelder, art, 0.0);
            // Totals delivered with the network are overwritten by the sums of the single kinds.
            summiere_stationsarten([&n](int art) { return n.ffelder.gib({1, art}); },
                                   [&n](int art, double wert) { setze_feldwert(n.ffelder, art, wert); });
        }) &&
        durchlauf([](CGGDatensatz& n) {
            for (int art : {23, 24, 25, 6, 9, 12})
                if (!ist_wert_gesetzt(n.fstationstyp.gib(art))) setze_wert(n.fstationstyp, art, 0.0);
            summiere_stationsarten([&n](int art) { return n.fstationstyp.gib(art); },
                                   [&n](int art, double wert) { setze_wert(n.fstationstyp, art, wert); });
        }) &&
        durchlauf([](CGGDatensatz& n) {
            double s = 0.0;
            for (double w : {n.fleistungsschalter.gib(E_VDN_LS_LEISTUNGSSCHALTER),
                             n.ftrennschalter.gib(E_VDN_TRENN_TRENNSCHALTER)})
                if (ist_wert_gesetzt(w)) s += w;
            setze_wert(n.fschalter, 2, s);
        }) &&
        durchlauf([](CGGDatensatz& n) {
            // Counters 0 to 3 are the ones verteile_stoerung adds to; a value brought along by the
            // copy would otherwise be counted in. Unset counters stay unset.
            for (int k = 0; k <= 3; ++k)
                if (ist_wert_gesetzt(n.fschutz.gib(k))) n.fschutz.setze(k, 0.0);
        }) &&
        durchlauf([](CGGDatensatz& n) {
            const double anzahl = n.fschutz.gib(E_VDN_SCHUTZ_ANZAHL_NETZE);
            // A record stands for at least one network: unset or 0 becomes 1, 3 stays 3.
            if (!ist_wert_gesetzt(anzahl) || anzahl < 1) setze_wert(n.fschutz, E_VDN_SCHUTZ_ANZAHL_NETZE, 1.0);
        });
    // The result is inverted: true means cancelled, while durchlauf returns true when complete.
    return !fertig;
}

bool werte_stoerungen_aus()
{
    const auto& stoerungen = lauf().stoerungen;
    if (stoerungen.empty()) {
        melde(E_FATALER_FEHLER, "auswertung", tr("Keine Stoerungen fuer Auswertung vorhanden !"), lauf().protokoll);
        return false;
    }
    melde(E_INFO, "auswertung",
          fuelle_platzhalter(tr("Auswertung von %1 Stoerungen (%2 Netze) ..."),
                             {QString::number(stoerungen.size()), QString::number(lauf().netze.size())}),
          lauf().protokoll);
    // The loop runs over a copy, so a change to the list during evaluation cannot invalidate it.
    for (CStoerung* st : std::vector<CStoerung*>(stoerungen)) {
        if (ist_abgebrochen()) break;
        try {
            // verteile_stoerung handles CFehlerBasis itself; only one thrown inside its own
            // handler gets out to this level.
            verteile_stoerung(*st);
        } catch (CFehlerBasis& fehler) {
            fehler.melde(false);
        }
    }
    return true;
}

void verteile_stoerung(CStoerung& st)
{
    try {
        bool genommen = false;
        // The loop goes on after a hit, so several instances can take the same fault.
        for (size_t i = 0; i < lauf().klassen.size(); ++i)
            if (lauf().klassen[i]->werte_stoerung_aus(st)) genommen = true;
        if (!genommen) lauf().nicht_behandelt.push_back(&st);

        const CSchluessel schluessel = st.gib_schluessel();
        const int auswirkung = st.gib_auswirkung();
        const int art = st.gib_fehlerart();
        const bool common_mode = st.gib_ausfallart_erster_fehlerort() == 100000002;
        // Impact 1 raises counter 0 only, 2 to 17 raise counters 0 and 1. Common-mode faults count
        // here, unlike in counters 2 and 3.
        if (auswirkung >= 1 && auswirkung <= 17) {
            addiere_netzzaehler(schluessel, 0, 1.0);
            if (auswirkung != 1) addiere_netzzaehler(schluessel, 1, 1.0);
        }
        if (ist_fehlerart_11_bis_20(art) && auswirkung != 0 && !common_mode) addiere_netzzaehler(schluessel, 2, 1.0);
        // This branch does not ask for an impact. With impact 5, no common mode and
        // ist_fehlerart_11_bis_20 false, such a fault raises counters 0, 1, 2 and 3 by 1 each.
        if (ist_fehlerart_40(art) && !common_mode) {
            addiere_netzzaehler(schluessel, 2, 1.0);
            addiere_netzzaehler(schluessel, 3, 1.0);
        }
    } catch (CFehlerBasis& fehler) {
        // What was done before the error stays: instances that took the fault keep it, while the
        // counters not yet reached are skipped.
        melde(E_FATALER_FEHLER, "auswertung_durchfuehren",
              fuelle_platzhalter(tr("Fehler bei Stoerung %1"), {st.gib_schluessel_text()}), lauf().datei_protokoll);
        fehler.melde(false);
    }
}

void addiere_netzzaehler(const CSchluessel& schluessel, int zaehler, double wert)
{
    for (auto& [netzschluessel, netz] : lauf().kumuliert) {
        // Only the first matching network is counted, so a key that fits several does not raise
        // the counter more than once; without a match the value is dropped.
        if (!netz || !netzschluessel.passt_zu(schluessel)) continue;
        netz->fschutz.addiere(zaehler, wert);
        return;
    }
}

void schreibe_ergebnis(std::ostream& os)
{
    CQLogBase* datei_log = lauf().datei_protokoll;
    for (size_t i = 0; i < lauf().klassen.size(); ++i) {
        if (ist_abgebrochen()) break;
        const CAuswertungBasis& b = *lauf().klassen[i];
        melde(b.fstoerungen.empty() ? E_WARNUNG : E_INFO, "ausgabe",
              instanztext(b, "%1 %2 kV %3: %4 (%5)",
                          {QString::number(b.fstoerungen.size()), QString::number(b.fanz_relevant)}),
              datei_log);
        // A row is built whole before it reaches the stream, so a failing
        // instance leaves nothing behind.
        std::ostringstream zeile;
        try {
            b.ausgabe(zeile);
            os << zeile.str();
        } catch (CFehlerBasis& fehler) {
            melde(E_FATALER_FEHLER, "ausgabe", instanztext(b, "Fehler bei Auswertungsklasse %1 %2 kV %3"), datei_log);
            fehler.melde(false);
            melde(E_FATALER_FEHLER, "ausgabe", tr("Auswertungsklasse wird ignoriert!"), datei_log);
        }
    }

    const auto& nicht_behandelt = lauf().nicht_behandelt;
    melde(E_INFO, "ausgabe", fuelle_platzhalter(tr("Nicht behandelt: %1"), {QString::number(nicht_behandelt.size())}),
          lauf().protokoll);
    // Ordered maps give the lines in ascending number. Unless cancelled, each map counts every
    // relevant unhandled fault once: with 10 unhandled and 4 not relevant, both add up to 6.
    std::map<int, int> je_spannung;
    std::map<int, int> je_fehlerort;
    int nicht_relevant = 0;
    for (CStoerung* st : nicht_behandelt) {
        if (ist_abgebrochen()) break;
        const CVDNFehlerort* erster = st->gib_erster_fehlerort();
        // A fault without a first location has no place in the split by location and counts as not
        // relevant.
        if (!st->zaehlt_fuer_betriebsmittelstatistik() || !erster) {
            ++nicht_relevant;
            continue;
        }
        ++je_spannung[st->gib_schluessel().spgruppe];
        ++je_fehlerort[erster->gib_ltg()];
    }
    melde(E_INFO, "ausgabe", fuelle_platzhalter(tr("Davon nicht Zuv-relevant: %1"), {QString::number(nicht_relevant)}),
          lauf().protokoll);
    melde(E_INFO, "ausgabe", tr("Aufteilung der zuv-relevanten Stoerungen: siehe Vorgangsprotokoll"), lauf().protokoll);
    melde(E_INFO, "ausgabe", tr("Aufteilung der zuv-relevanten Stoerungen:"), datei_log);
    for (const auto& [gruppe, anzahl] : je_spannung)
        melde(E_INFO, "ausgabe",
              fuelle_platzhalter(QStringLiteral("%1 kV: %2"), {gib_spannung_text(static_cast<ESpannungsgruppe>(gruppe)),
                                                              QString::number(anzahl)}),
              datei_log);
    for (const auto& [ort, anzahl] : je_fehlerort)
        melde(E_INFO, "ausgabe",
              fuelle_platzhalter(QStringLiteral("%1: %2"),
                                 {QString::fromStdString(gib_name_fort_art(ort)), QString::number(anzahl)}),
              datei_log);
}

bool schreibe_ergebnisdatei(const QString& datei)
{
    std::ostringstream inhalt;
    schreibe_ergebnis(inhalt);
    // A cancelled output is incomplete: the file stays as it was.
    if (ist_abgebrochen()) return false;
    // QSaveFile writes to a temporary file and replaces the target on commit; leaving without a
    // commit keeps the old file.
    QSaveFile ausgabe(datei);
    if (ausgabe.open(QIODevice::WriteOnly)) {
        const std::string text = inhalt.str();
        // The order matters: commit runs only after all bytes were accepted. A short write or a
        // failed commit ends at the message below, just like a failed open.
        if (ausgabe.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
            ausgabe.commit())
            return true;
    }
    melde(E_FATALER_FEHLER, "ausgabe",
          fuelle_platzhalter(tr("Ergebnisdatei %1 kann nicht geschrieben werden: %2"), {datei, ausgabe.errorString()}),
          lauf().protokoll);
    return false;
}
