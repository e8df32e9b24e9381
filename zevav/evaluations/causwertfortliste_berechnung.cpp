// The run of the fault-location list and the station names it keeps for
// customer version 2.
#include "zevav/evaluations/causwertfortliste.h"

#include "evaluations/auswertungsfabrik.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/zugriffsmodus.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertfortliste_anbindung.h"
#include "zevav/evaluations/causwertmeldliste.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/satzliste_gemeinsam.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stromglobal.h"

#include <algorithm>
#include <map>

namespace {

constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;
constexpr unsigned kUngesetzt = 99999999u;

// A cell that needs a customer table: filled on the GUI thread after the
// walk (the worker never uses the GUI's connection).
struct SNachschlag {
    CASchluessel zeile;
    int spalte = -1;       // index into the row
    int art = 0;           // 317, 318 station name; 1001 to 1003 cable data
    CStoerung* stoerung = nullptr;
    size_t fehlerort = 0;
    CQString netz_nr;
    CQString station;      // station key / GIS id as text
    unsigned fid = 0;
    int32_t baujahr = NG;  // recorded cable year (fint3)
    CQString typ;          // recorded cable type (fstrasse)
};

}  // namespace

SFortlisteAnbindung& gib_fortliste_anbindung()
{
    static SFortlisteAnbindung anbindung;
    return anbindung;
}

bool CAuswertFortliste::passt_ortsklasse(const CVDNFehlerort& fe, int klasse)
{
    switch (klasse) {
    case 55: return fe.ist_fehlerort_000();
    case 56: return fe.ist_freileitung();
    case 57: return fe.ist_kabel();
    case 58: return fe.ist_sonstiger_fehlerort();
    case 59: return fe.ist_ortsnetzstation() || fe.ist_schaltanlage();
    case 60: return fe.ist_ortsnetzstation();
    case 61: return fe.ist_schaltanlage();
    case 62: return fe.ist_verteilerfehler();
    case 63: return fe.ist_hausanschlussfehler();
    default: return true;
    }
}

bool CAuswertFortliste::berechne()
{
    summiere_geaendert(false);
    SFortlisteLauf lauf;
    lauf.kundenversion = static_cast<int>(gib_ovmisc_kundenversion());
    lauf.erfassungsmodus = gib_erfassungsmodus();
    lauf.zeit_standard = ist_zeitformat_standard();

    // Force majeure: 1 all, 0 without, 9 only, 2/3/4 that kind, 5 kind 9.
    const std::pair<unsigned, int32_t> hg_labels[] = {{51, 1}, {52, 0}, {143, 9}, {155, 2},
                                                      {160, 5}, {156, 3}, {157, 4}};
    int32_t hg_modus = 1;
    int ortsklasse = NG;
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned id = gib_filterkennung(i);
        const CQString text = gib_filtername(i, false);
        if (stoe_gemeinsam::ist_hg_kennung(id) || id == 160) {
            // Read also while switched off.
            for (const auto& [label, modus] : hg_labels)
                if (text == gib_einstellungs_text(label)) hg_modus = modus;
        } else if (id >= 55 && id <= 63) {
            if (!ist_filter_gewaehlt(i)) continue;
            for (unsigned label = 55; label <= 63; ++label)
                if (text == gib_einstellungs_text(label)) ortsklasse = static_cast<int>(label);
        } else if (id == 148 || id == 149 || id == 150) {
            lauf.methode = text == gib_einstellungs_text(150) ? 8 : text == gib_einstellungs_text(149) ? 7 : 0;
        }
    }

    const bool mit_filter = set_stoerungs_filter();
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    fawschluessel.upar = fawschluessel.upar1 = fawschluessel.upar2 = fawschluessel.upar3 = 0;
    fawschluessel.netz_nr = CQString("?");
    fawschluessel.spar = CQString("?");
    bool mit_evu = false, mit_region = false, mit_standort = false;
    for (int i = 0; i < num_of_variation; ++i) {
        if (!ist_variation_gewaehlt(i)) continue;
        switch (gib_variationskennung(i)) {
        case 1: mit_evu = true; break;
        case 40: mit_region = true; break;
        case 41: mit_standort = true; break;
        default: break;
        }
    }
    if (!mit_evu && (fawschluessel.evunummer == text_alle() || fawschluessel.evunummer == QLatin1String("Alle") ||
                     ist_regionsname(fawschluessel.evunummer))) {
        fawschluessel.evunummer = CQString();
        fuege_gruppierung_ein(1, -1);
    }
    fuege_gruppierung_ein(5, -1);
    fuege_gruppierung_ein(9, -1);
    baue_spalten();
    ergv.clear();
    num_of_rows = 0;
    fstationsnamen.clear();

    const auto aktiv = [this](int id) { return erg_typ.mid(0, erg_col).contains(id); };
    if (aktiv(460) || aktiv(461) || aktiv(390) || aktiv(391))
        for (const CNetzZeiger& n : gib_netzliste())
            if (n && darf_netz_auswerten(n.get())) lauf.netze.push_back(n);
    const bool mit_stationsnamen = lauf.kundenversion == 2 && (aktiv(317) || aktiv(318));
    const bool mit_kabeldaten = lauf.kundenversion == 24 && (aktiv(1001) || aktiv(1002) || aktiv(1003));
    std::vector<SNachschlag> nachschlaege;

    satzliste::SLaufzaehler zaehler;
    bool abgebrochen = false;
    // A copy: the GUI thread may load faults while the run reads them.
    const std::vector<CStoerung*> alle = gib_alle_stoerungen();
    for (CStoerung* st : alle) {
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        if (!st) continue;
        ++zaehler.stoerungen;
        stoe_gemeinsam::fange_je_stoerung(st, "berechne", [&] {
            const std::shared_ptr<CGGDatensatzBasis> netz = st->gib_gg();
            if (!netz || !darf_stoerung_auswerten(st)) return;
            ++zaehler.mit_netz;
            const CSchluessel netzschluessel = netz->gib_schluessel_wert();
            bool passt = false;
            CASchluessel k = bilde_auswertungsschluessel(netzschluessel, st->ist_erfassungsmodus_passend(), passt);
            if (mit_region) k.region = netz->gib_regionname();
            if (mit_standort) k.standort = netz->gib_standortname();
            if (!passt || !stoe_gemeinsam::passt_hg_modus(*st, hg_modus == 5 ? 9 : hg_modus)) return;
            if (hg_modus == 5 && st->gib_hg() != 9) return;
            ++zaehler.ausgewaehlt;
            k.netz_nr = netzschluessel.netz_nr;
            k.netzart = static_cast<int32_t>(netzschluessel.netzart);
            k.erdschluss = static_cast<int32_t>(netzschluessel.erdschluss);
            k.sternpunkt = static_cast<int32_t>(netzschluessel.sternpunkt);
            k.spar = CAuswertMeldliste::gib_stoerungsnummer_text(*st);
            if (fawschluessel.stime != NG) k.stime = gib_periodennummer(fawschluessel.stime, st->gib_ta());
            // Two faults whose numbers compare equal keep their rows apart.
            k.upar1 = st->gib_iddatenbank();
            k.upar2 = 0;
            const std::vector<CVDNFehlerort*> orte = st->gib_fehlerorte();
            if (!orte.empty()) ++zaehler.mit_saetzen;
            for (size_t p = 0; p < orte.size(); ++p) {
                if (ist_abgebrochen()) {
                    abgebrochen = true;
                    return;
                }
                CVDNFehlerort* fe = orte[p];
                if (!fe || !passt_ortsklasse(*fe, ortsklasse)) continue;
                if (mit_filter && !pruefe_stoerungsfilter(st, fe, nullptr)) continue;
                k.upar = static_cast<int32_t>(p);
                std::vector<QVariant> zellen(static_cast<size_t>(std::max(erg_col, 0)));
                for (int c = 0; c < erg_col && c < erg_typ.size(); ++c)
                    zellen[static_cast<size_t>(c)] = gib_zelle(erg_typ[c], *st, *fe, k, lauf);
                const CASchluessel zeile = satzliste::trage_ein(ergv, k, std::move(zellen));
                for (int c = 0; c < erg_col && c < erg_typ.size(); ++c) {
                    const int id = erg_typ[c];
                    SNachschlag n;
                    n.zeile = zeile;
                    n.spalte = c;
                    n.art = id;
                    n.stoerung = st;
                    n.fehlerort = p;
                    if (mit_stationsnamen && (id == 317 || id == 318) && st->ist_mittelspannung()) {
                        const CQString& bisher = id == 317 ? fe->gib_ort() : fe->gib_strasse();
                        if (!bisher.isEmpty()) continue;
                        n.netz_nr = netzschluessel.netz_nr;
                        n.station = id == 317 ? fe->gib_zwischenstat() : fe->gib_undstat();
                        if (!n.station.isEmpty()) nachschlaege.push_back(n);
                    } else if (mit_kabeldaten && id >= 1001 && id <= 1003 && fe->ist_kabel()) {
                        n.fid = static_cast<unsigned>(fe->gib_int4());
                        n.baujahr = fe->gib_int3();
                        n.typ = fe->gib_strasse();
                        nachschlaege.push_back(n);
                    }
                }
            }
        });
        if (abgebrochen) break;
    }

    // The customer tables are read on the GUI thread (its connection); in a
    // server run there is neither GUI nor write-back.
    if (!nachschlaege.empty() && !abgebrochen && !CAuswertungsfabrik::gib_laufende_sitzung()) {
        std::vector<QVariant> werte(nachschlaege.size());
        std::vector<SStationsname> namen;
        fuehre_im_gui_thread_aus([&] {
            const SFortlisteAnbindung& anbindung = gib_fortliste_anbindung();
            std::map<unsigned, QPair<int, CQString>> kabel;
            for (size_t i = 0; i < nachschlaege.size(); ++i) {
                const SNachschlag& n = nachschlaege[i];
                if (n.art == 317 || n.art == 318) {
                    const CQString name =
                        anbindung.gib_stationsname ? anbindung.gib_stationsname(n.netz_nr, n.station) : CQString();
                    if (name.isEmpty()) continue;
                    werte[i] = QString(name);
                    SStationsname s;
                    s.stoerung = n.stoerung;
                    s.stoerung_id = n.stoerung ? n.stoerung->gib_iddatenbank() : -1;
                    s.fehlerort = n.fehlerort;
                    s.strasse = n.art == 318;
                    s.name = name;
                    namen.push_back(s);
                    continue;
                }
                const bool ohne_id = n.fid == 0 || n.fid == kUngesetzt;
                QPair<int, CQString> daten(0, CQString());
                if (!ohne_id) {
                    auto it = kabel.find(n.fid);
                    if (it == kabel.end())
                        it = kabel.emplace(n.fid, anbindung.gib_kabeldaten ? anbindung.gib_kabeldaten(n.fid)
                                                                            : QPair<int, CQString>(0, CQString()))
                                 .first;
                    daten = it->second;
                }
                if (n.art == 1001) werte[i] = QString(daten.second);
                if (n.art == 1002) werte[i] = daten.first == 0 ? QVariant() : QVariant(daten.first);
                if (n.art == 1003)
                    werte[i] = ohne_id ? QString()
                               : daten.first == n.baujahr && daten.second == n.typ ? tr("Nein")
                                                                                   : tr("Ja");
            }
            schreibe_stationsnamen(namen);
        });
        for (size_t i = 0; i < nachschlaege.size(); ++i) {
            auto it = ergv.find(nachschlaege[i].zeile);
            if (it == ergv.end() || werte[i].isNull()) continue;
            const size_t c = static_cast<size_t>(nachschlaege[i].spalte);
            if (c < it->second.size()) it->second[c] = werte[i];
        }
        fstationsnamen = std::move(namen);
    }

    num_of_rows = static_cast<int>(ergv.size());
    if (num_of_rows == 0 && !abgebrochen) satzliste::melde_leeres_ergebnis(*this, "berechne", zaehler, mit_filter);
    return !abgebrochen;
}

// ---- station names kept for customer version 2 ----

int CAuswertFortliste::schreibe_stationsnamen(const std::vector<SStationsname>& namen)
{
    // In the order the faults first appear.
    std::vector<CStoerung*> reihenfolge;
    for (const SStationsname& n : namen)
        if (std::find(reihenfolge.begin(), reihenfolge.end(), n.stoerung) == reihenfolge.end())
            reihenfolge.push_back(n.stoerung);
    const std::vector<CStoerung*>& geladen = gib_alle_stoerungen();
    int geschrieben = 0;
    for (CStoerung* st : reihenfolge) {
        // The fault may have gone (or been replaced) since the walk.
        if (!st || std::find(geladen.begin(), geladen.end(), st) == geladen.end()) continue;
        const CQString text = st->gib_schluessel_text();
        auto verweigere = [&text](const QString& grund) {
            CQCat::gib_instanz()->warn(
                CQString(tr("Stationsname nicht übernommen, Störung '%1': %2").arg(QString(text), grund)));
        };
        std::vector<const SStationsname*> eintraege;
        for (const SStationsname& n : namen)
            if (n.stoerung == st && n.stoerung_id == st->gib_iddatenbank() &&
                n.fehlerort < st->gib_fehlerorte().size() && st->gib_fehlerorte()[n.fehlerort])
                eintraege.push_back(&n);
        if (eintraege.empty()) continue;
        if (!st->ist_schreibrechte()) {
            verweigere(tr("keine Rechte"));
            continue;
        }
        if (!st->ist_schreibgeschuetzt()) {
            verweigere(tr("wird gerade bearbeitet"));
            continue;
        }
        if (st->ist_closed()) {
            const std::shared_ptr<CGGDatensatzBasis> netz = st->gib_gg();
            if (!netz || !netz->ist_nschreibrechte()) {
                verweigere(tr("Bearbeitung abgeschlossen, keine Rechte"));
                continue;
            }
        }
        const bool mit_db = mit_datenbank();
        if (mit_db) {
            // The edit lock first: the server refuses a fault locked by
            // another user or changed since it was read.
            bool gelockt = false;
            bool modifiziert = false;
            const CQString fehler = CImport::lockStoerung(st->gib_iddatenbank(), gelockt, modifiziert);
            if (!fehler.isEmpty() || gelockt || modifiziert) {
                verweigere(!fehler.isEmpty() ? QString(fehler)
                           : gelockt        ? tr("von einem anderen Anwender gesperrt")
                                            : tr("inzwischen geändert"));
                continue;
            }
        }
        std::vector<std::pair<CVDNFehlerort*, std::pair<CQString, CQString>>> vorher;
        for (const SStationsname* n : eintraege) {
            CVDNFehlerort* fe = st->gib_fehlerorte()[n->fehlerort];
            vorher.emplace_back(fe, std::make_pair(fe->gib_ort(), fe->gib_strasse()));
            if (n->strasse)
                fe->setze_strasse(n->name);
            else
                fe->setze_ort(n->name);
        }
        if (mit_db) {
            const CQString fehler =
                CImport::nur_im_client([st] { return CImport::o2_client_SchreibeStoerung(*st, false, -1, true); });
            if (!fehler.isEmpty()) {
                for (auto& [fe, alt] : vorher) {
                    fe->setze_ort(alt.first);
                    fe->setze_strasse(alt.second);
                }
                CImport::nur_im_client([st] { return CImport::o2_client_loescheLockStoerung(*st); });
                verweigere(fehler);
                continue;
            }
        }
        ++geschrieben;
    }
    return geschrieben;
}
