// The fault-location check per network: construction, columns, the run and
// the row action.
#include "zevav/evaluations/causwert_p_netz_fe.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertbnastoe.h"
#include "zevav/evaluations/causwerterrlist.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_fehlerorte.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"

#include <QCoreApplication>

#include <exception>

ORV_KLASSE_DEF(CAuswert_p_netz_fe, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(11, CAuswert_p_netz_fe)

namespace {

constexpr int kSparteStrom = 0;
constexpr int32_t kEvuName = 67;
constexpr int32_t kStoerungen = 64;
constexpr int32_t kSoKabel = 74;
constexpr int32_t kSoOns = 75;
constexpr int32_t kSoSa = 76;
constexpr int kAlleUrsachen = 58;
constexpr int kVerfuegbarkeit = 1;
constexpr int kNurErster = 24;
constexpr int kPruefen = 40;
const char* const kKonfiguration = "/Privat/Auswertung/Konfiguration/p_netz_fe";

bool im_bereich(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }


}  // namespace

std::vector<std::pair<int32_t, bool>> CAuswert_p_netz_fe::gib_spaltenliste(bool mit_niederspannung)
{
    std::vector<std::pair<int32_t, bool>> s = {{67, false}, {64, true}, {73, false}, {74, true},
                                               {75, true},  {76, true}, {9, false},  {2, false}};
    if (mit_niederspannung) {
        s.push_back({6, false});
        s.push_back({85, false});
    }
    for (int32_t id : {25, 69, 26, 41, 19, 20, 21}) s.push_back({id, false});
    const auto neu = [&s](int id) {
        if (id == CAuswertungen::NICHT_GESETZT) return;
        for (const auto& e : s)
            if (e.first == id) return;
        s.push_back({id, false});
    };
    const int stationen[] = {15, 13, 14, 10, 11, 7, 8, 16, 26, 20};
    const int schaltanlagen[] = {1, 2, 3, 4, 5, 0};
    for (int art : stationen) neu(gib_anlagen_grundgesamtheit_id(art));
    for (int art : schaltanlagen) neu(gib_anlagen_grundgesamtheit_id(art));
    for (int art : stationen)
        if (art != 20) neu(gib_feld_grundgesamtheit_id(art));
    for (int art : schaltanlagen) neu(gib_feld_grundgesamtheit_id(art));
    for (int id : {15, 12, 13, 11, 14, 16, 17, 18}) neu(id);
    return s;
}

CAuswert_p_netz_fe::CAuswert_p_netz_fe(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    const bool ns = gib_eingebaute_infobasis("Spannungsgruppe").existiert_code(CQString("0"), false);
    ergall.clear();
    for (const auto& [id, aktiv] : gib_spaltenliste(ns)) ergall.append(Ergebnis(id, aktiv));
    erg_all = ergall.size();
    ergall_base.clear();
    baue_aktive_varianten();

    loesche_auswahl_zwei();
    setze_auswahl_zwei(gib_einstellungs_text(kVerfuegbarkeit), false, kVerfuegbarkeit, 4, CQString(), CQString());
    fuege_filtereintrag_an(gib_einstellungs_text(2), kVerfuegbarkeit);
    fuege_filtereintrag_an(gib_einstellungs_text(41), kVerfuegbarkeit);
    setze_auswahl_zwei(gib_einstellungs_text(kNurErster), true, kNurErster, 0, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(kPruefen), true, kPruefen, 3, CQString(), CQString());
    setze_filterwert(gib_einstellungs_text(33), false, kPruefen);

    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), false, 2, 4, CQString(), CQString());
    for (unsigned v : {1u, 5u, 9u}) fuege_variationseintrag_an(gib_variablen_text_einzeilig(v), 2);
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswert_p_netz_fe::~CAuswert_p_netz_fe() = default;

// ---- columns ----

CQString CAuswert_p_netz_fe::gib_aktive_ueberschrift(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size())) return CQString("???");
    return gib_wertname(static_cast<uint32_t>(erg_typ[i]));
}

CQString CAuswert_p_netz_fe::gib_ergebnisueberschrift(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    const QString eigene = gib_spaltenueberschrift(kSparteStrom, METHODE, ergall[i].first);
    if (!eigene.isEmpty()) return CQString(eigene);
    return gib_wertname(static_cast<uint32_t>(ergall[i].first));
}

CQString CAuswert_p_netz_fe::gib_ergebnisvariable(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    const QString eigene = gib_spaltenueberschrift(kSparteStrom, METHODE, ergall[i].first);
    if (!eigene.isEmpty()) return CQString(eigene);
    return gib_netzwert_schluessel(static_cast<uint32_t>(ergall[i].first));
}

int CAuswert_p_netz_fe::gib_aktives_format(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size())) return 0;
    return erg_typ[i] == kEvuName ? -1 : 0;
}

bool CAuswert_p_netz_fe::ist_summierbar(int i)
{
    return im_bereich(i, erg_col, erg_typ.size()) && erg_typ[i] != kEvuName;
}

CQString CAuswert_p_netz_fe::lese_konfiguration() { return gib_text_einstellung(kKonfiguration); }

void CAuswert_p_netz_fe::schreibe_konfiguration(CQString text) { setze_einstellung_wert(kKonfiguration, text); }

// ---- the run ----

namespace {

// A counted row joins the first stored row whose key matches it (unset
// fields match anything): counts add up, other cells are replaced.
void trage_ein(CAuswertungen::VariantMap& ergv, const CASchluessel& schluessel, const std::vector<QVariant>& zeile)
{
    for (auto& [k, werte] : ergv) {
        if (!k.passt_zu(schluessel)) continue;
        for (size_t i = 0; i < werte.size() && i < zeile.size(); ++i) {
            if (werte[i].type() == QVariant::UInt && zeile[i].type() == QVariant::UInt)
                werte[i] = QVariant(werte[i].toUInt() + zeile[i].toUInt());
            else if (werte[i].type() == QVariant::UInt)
                continue;
            else
                werte[i] = zeile[i];
        }
        return;
    }
    ergv[schluessel] = zeile;
}

}  // namespace

bool CAuswert_p_netz_fe::auswerten()
{
    fehlermeldungen.clear();
    bool pruefmodus = true;
    bool schemafilter = false;
    bool schema_a = false;
    bool nur_erster = false;
    for (int i = 0; i < num_of_settings; ++i) {
        switch (gib_filterkennung(i)) {
        case kVerfuegbarkeit: {
            if (!ist_filter_gewaehlt(i) || gib_filterart(i) != 4) break;
            const CQString text = gib_filtername(i, false);
            if (text == gib_einstellungs_text(1) || text == gib_einstellungs_text(2)) {
                schemafilter = false;
            } else if (text == gib_einstellungs_text(41) || text == gib_einstellungs_text(42)) {
                schemafilter = true;
                schema_a = text == gib_einstellungs_text(41);
            }
            break;
        }
        case kNurErster: nur_erster = ist_filter_gewaehlt(i); break;
        case kPruefen:
            pruefmodus = !(i < checked_buttsettings_vector.size() && checked_buttsettings_vector[i]);
            break;
        default: break;
        }
    }

    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    fstufe = 0;
    for (int i = 0; i < num_of_variation; ++i) {
        if (!ist_variation_gewaehlt(i) || gib_variationskennung(i) != 2) continue;
        const CQString text = gib_variationsname(i, false);
        if (text == gib_variablen_text_einzeilig(1))
            fstufe = 2;
        else if (text == gib_variablen_text_einzeilig(5))
            fstufe = 3;
        else if (text == gib_variablen_text_einzeilig(3))
            fstufe = 4;
        else if (text == gib_variablen_text_einzeilig(9))
            fstufe = 5;
        else
            fstufe = 1;
    }
    const bool mit_betreiber = fstufe > 1;
    const bool mit_netz = fstufe > 2;
    const bool mit_stoerung = fstufe > 4;
    if (mit_betreiber) fuege_gruppierung_ein(1, -1);
    if (mit_netz) fuege_gruppierung_ein(5, -1);
    fuege_gruppierung_ein(3, -1);
    fawschluessel.spgruppe = NICHT_GESETZT;
    setze_spannungs_gruppe(false);
    if (mit_stoerung) fuege_gruppierung_ein(9, -1);

    baue_spalten();
    ergv.clear();
    ergv_it = ergv.end();
    num_of_rows = 0;
    bool abgebrochen = false;

    const std::vector<CNetzZeiger> netze(gib_netzliste().begin(), gib_netzliste().end());
    for (const CNetzZeiger& basis : netze) {
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        const std::shared_ptr<CGGDatensatz> netz = std::dynamic_pointer_cast<CGGDatensatz>(basis);
        if (!netz) continue;
        bool geeignet = false;
        CASchluessel schluessel = pruefe_netz(netz.get(), geeignet, true);
        if (geeignet && schemafilter && schema_a) geeignet = netz->ist_schema_a();
        if (!geeignet) continue;
        if (mit_netz) schluessel.netz_nr = netz->gib_schluessel_wert().netz_nr;
        const CQString betreibername = gib_katalogtext(netz->gib_schluessel_wert().evunummer);

        for (CStoerung* st : netz->gib_stoerungen(kAlleUrsachen)) {
            if (abgebrochen || ist_abgebrochen()) {
                abgebrochen = true;
                break;
            }
            if (!st || !darf_stoerung_auswerten(st)) continue;
            if (!st->ist_vdnrelevant(false) || st->gib_pruefstatus_vdn() == 2) continue;
            if (mit_stoerung) schluessel.spar = CAuswertBNAStoe::gib_stoerungsnummer_text(*st);
            const std::vector<CVDNFehlerort*> orte = st->gib_fehlerorte();
            int k = 0;
            for (CVDNFehlerort* fe : orte) {
                if (ist_abgebrochen()) {
                    abgebrochen = true;
                    break;
                }
                ++k;
                if (!fe) continue;
                try {
                    std::vector<QVariant> zeile(static_cast<size_t>(erg_typ.size()));
                    bool treffer = false;
                    for (int i = 0; i < erg_typ.size(); ++i) {
                        const int32_t id = erg_typ[i];
                        QVariant& zelle = zeile[static_cast<size_t>(i)];
                        switch (id) {
                        case kEvuName:
                            if (mit_betreiber) zelle = QString(betreibername);
                            break;
                        case kSoKabel:
                            if (fe->ist_kabel() && pruefe_kabel_grundgesamtheit(*fe, netz)) {
                                zelle = 1u;
                                treffer = true;
                            }
                            break;
                        case kSoOns:
                            if (fe->ist_ortsnetzstation() && pruefe_stations_grundgesamtheit(*fe, netz)) {
                                zelle = 1u;
                                treffer = true;
                            }
                            break;
                        case kSoSa:
                            if (fe->ist_schaltanlage() && pruefe_schaltanlagen_grundgesamtheit(*fe, netz)) {
                                zelle = 1u;
                                treffer = true;
                            }
                            break;
                        default: {
                            const int r = hat_grundgesamtheit(netz, *fe, id);
                            if ((pruefmodus && r == 0) || (!pruefmodus && r != -1)) {
                                treffer = true;
                                zelle = (id == kStoerungen && k > 1) ? 0u : 1u;
                            }
                            break;
                        }
                        }
                    }
                    if (treffer) trage_ein(ergv, schluessel, zeile);
                } catch (const std::exception& e) {
                    melde_stoerung(st, klassen_id(), CQString("auswerten"), CQString(QString::fromUtf8(e.what())));
                } catch (const CFehler& e) {
                    melde_stoerung(st, klassen_id(), CQString("auswerten"),
                                   CQString(QString::fromStdString(e.gib_text())));
                }
                if (nur_erster) break;
            }
        }
        if (abgebrochen) break;
    }
    num_of_rows = static_cast<int>(ergv.size());
    return !abgebrochen;
}

// ---- rows ----

void CAuswert_p_netz_fe::fuelle_zeile() { CAuswertErrlist::fuelle_ergv_zeile(*this); }

void CAuswert_p_netz_fe::zeige_maske(int zeile)
{
    CStoerung* stoerung = CAuswertBNAStoe::suche_stoerung_zeile(*this, zeile);
    if (stoerung && gib_stoeliste_anbindung().oeffne_stoerung) gib_stoeliste_anbindung().oeffne_stoerung(stoerung);
}
