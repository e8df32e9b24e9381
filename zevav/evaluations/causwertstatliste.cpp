// The station list: construction, headings and formats, the run with its
// station choice and row merging, the row output and the row action.
#include "zevav/evaluations/causwertstatliste.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertstoeliste.h"
#include "zevav/evaluations/datensatzliste_zellen.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/registrierung_strom.h"

#include <QDebug>

#include <algorithm>

ORV_KLASSE_DEF(CAuswertStatliste, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(15, CAuswertStatliste)

namespace {

constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;

// The choices of setting 17. stoch_vu is the narrowest: the fault must be unplanned and also pass
// ist_unterbrechung_vdn.
enum class EGeplant { alle, stoch_vu, geplant, stochastisch };

// The offered columns depend on the customer version and the Austrian variant. A column added here
// also needs a case in the cell switch of berechne, otherwise its cells stay empty; 56, 57 and 58
// are filled in a second pass there instead.
std::vector<std::pair<int, bool>> angebot()
{
    std::vector<std::pair<int, bool>> s = {{221, false}, {222, false}, {55, true},
                                           {56, false},  {57, false},  {58, false}};
    if (gib_ovmisc_kundenversion() == 2)
        for (int id : {388, 338, 223, 315}) s.emplace_back(id, false);
    if (ist_oesterreich_variante()) s.emplace_back(215, false);
    return s;
}

QString ohne_tabs(const QString& t)
{
    QString r = t;
    return r.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

// The stage passes the search and interrupts: it counts for its station.
bool zaehlt(const CVersorgungsstufen& v) { return v.gib_dauer_sekunden() != 0; }

// Null text becomes empty text, so a text cell always holds a real string and differs from the
// invalid QVariant that stands for an absent number.
QVariant text(const QString& t) { return QVariant(t.isNull() ? QString(QLatin1String("")) : t); }

}  // namespace

// This key decides which stages belong to the same station, both when a fault's stages are chosen
// and when rows are matched. Outside customer version 17 the station text stands in for an empty
// station key; if that is empty too, berechne skips the stage.
CQString CAuswertStatliste::gib_stationsschluessel(const CVersorgungsstufen& v)
{
    if (gib_ovmisc_kundenversion() == 17) return v.gib_droenmel_station_text();
    return v.gib_stkennung().isEmpty() ? v.gib_sttext() : v.gib_stkennung();
}

// Forms the union of two comma-separated lists and keeps the order of first appearance: "TS 1,TS
// 2" with "TS 2,TS 3" gives "TS 1,TS 2,TS 3". Parts are not trimmed, so a leading blank makes a
// part different.
CQString CAuswertStatliste::vereine_stationstexte(const CQString& alt, const CQString& neu)
{
    // Whole parts are compared: "TS 1" is not held by "TS 12".
    QStringList teile = QString(alt).split(QLatin1Char(','));
    // Splitting an empty text yields one empty part; if it stayed, the joined result would begin
    // with a comma.
    if (alt.isEmpty()) teile.clear();
    for (const QString& teil : QString(neu).split(QLatin1Char(','))) {
        if (teil.isEmpty() || teile.contains(teil)) continue;
        teile << teil;
    }
    return CQString(teile.join(QLatin1Char(',')));
}

CAuswertStatliste::CAuswertStatliste(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    const std::vector<std::pair<int, bool>> spalten = angebot();
    stoe_gemeinsam::biete_spalten_an(*this, spalten);

    loesche_auswahl_zwei();
    stoe_gemeinsam::registriere_fnn_einstellung(*this);
    stoe_gemeinsam::registriere_methoden_einstellung(*this);
    // Texts 17, 18 and 28 are the choices of one setting with id 17. berechne recognises the
    // choice by comparing it with the same gib_einstellungs_text results, so the texts offered
    // here and those compared there must stay the same.
    setze_auswahl_zwei(gib_einstellungs_text(17), false, 17, 4, CQString(), CQString());
    fuege_filtereintrag_an(gib_einstellungs_text(18), 17);
    fuege_filtereintrag_an(gib_einstellungs_text(28), 17);
    stoe_gemeinsam::registriere_hg_einstellung(*this);
    setze_auswahl_zwei(gib_einstellungs_text(48), false, 48, 7, CQString(), CQString());
    const std::vector<int> such = gib_suchspalten(0);
    if (!such.empty()) {
        setze_auswahl_zwei(gib_spaltenueberschrift_id(such.front()), true, 47, 10, CQString(), CQString());
        fuege_filtereintrag_an(gib_spaltenueberschrift_id(90), 47);
        for (size_t i = 1; i < such.size(); ++i) {
            // A further search column is added only if this list offers it as a column; 215, for
            // example, would be left out where ist_oesterreich_variante() is false.
            const bool angeboten = std::any_of(spalten.begin(), spalten.end(),
                                               [&](const std::pair<int, bool>& a) { return a.first == such[i]; });
            if (angeboten) fuege_filtereintrag_an(gib_spaltenueberschrift_id(such[i]), 47);
        }
    }
    setze_auswahl_zwei(gib_einstellungs_text(44), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(45), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(46), false, 46, 9, CQString(), CQString());

    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), true, 2, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(26), false, 26, 4, CQString(), CQString());
    for (unsigned v : {27u, 28u, 29u}) fuege_variationseintrag_an(gib_variablen_text(v), 26);
    setze_auswahl(gib_variablen_text(1), false, 1, 0, CQString(), CQString());

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertStatliste::~CAuswertStatliste() = default;

// ---- headings, formats, configuration ----

int CAuswertStatliste::gib_aktives_format(int i)
{
    // The check comes before i is used as an index into erg_typ. The three figures computed by
    // this class have fixed formats; every other column takes its format from the catalogue.
    if (!ist_aktive_spalte(i)) return 0;
    switch (erg_typ[i]) {
    case 56: return 3;
    case 57: return 0;
    case 58: return 2;
    default: return gib_katalogformat(i);
    }
}

CQString CAuswertStatliste::lese_konfiguration()
{
    return gib_sv_privat_auswertung_konfiguration_statliste().gib_qwert();
}

void CAuswertStatliste::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_statliste().setze_qwert(text);
}

// ---- the run ----

bool CAuswertStatliste::berechne()
{
    summiere_geaendert(false);

    EGeplant geplant_modus = EGeplant::alle;
    // These defaults apply when no setting in the loop changes them: no restriction by planned or
    // unplanned, and mode 1.
    int32_t hg_modus = 1;
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned id = gib_filterkennung(i);
        const CQString gewaehlt = gib_filtername(i, false);
        if (id == 17 && ist_filter_gewaehlt(i)) {
            if (gewaehlt == gib_einstellungs_text(18)) geplant_modus = EGeplant::stoch_vu;
            else if (gewaehlt == gib_einstellungs_text(17)) geplant_modus = EGeplant::geplant;
            else if (gewaehlt == gib_einstellungs_text(28)) geplant_modus = EGeplant::stochastisch;
        } else if (stoe_gemeinsam::ist_hg_kennung(id)) {
            // Unlike setting 17, this one is read whether or not it is switched on; the mode found
            // so far is passed along as the second argument.
            hg_modus = stoe_gemeinsam::lies_hg_modus(gewaehlt, hg_modus);
        }
    }

    const bool mit_filter = set_stoerungs_filter();
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    fawschluessel.upar = fawschluessel.upar1 = fawschluessel.upar2 = fawschluessel.upar3 = 0;
    // Placeholders only: the network number is later taken from each record, and the station key
    // from each chosen station.
    fawschluessel.netz_nr = CQString("?");
    fawschluessel.spar = CQString("?");
    bool mit_evu = false;
    for (int i = 0; i < num_of_variation; ++i)
        if (ist_variation_gewaehlt(i) && gib_variationskennung(i) == 1) mit_evu = true;
    // If the selection covers more than one operator and the operator variation is off, the
    // operator filter is emptied and grouping 1 is added. With "Alle" and no variation 1, for
    // example, evunummer becomes empty and the operator becomes a grouping of its own.
    if (!mit_evu && (fawschluessel.evunummer == QLatin1String("Alle") || fawschluessel.evunummer == text_alle() ||
                     ist_regionsname(fawschluessel.evunummer))) {
        fawschluessel.evunummer = CQString();
        fuege_gruppierung_ein(1, -1);
    }
    // The groupings have to be in place before baue_spalten sets up the columns. zeige_maske later
    // passes the same id 20 to read the station back from a row.
    for (int id : {5, 3, 20}) fuege_gruppierung_ein(id, -1);
    baue_spalten();
    // ergv and fsummen share their keys and are therefore emptied together. With the iterator at
    // the end, fuelle_zeile delivers no cells until a row is selected.
    ergv.clear();
    ergv_it = ergv.end();
    fsummen.clear();
    num_of_rows = 0;

    const int kv = static_cast<int>(gib_ovmisc_kundenversion());
    // For customer versions 5, 25 and 41 a station's texts are not collected; the cell then shows
    // the text of the stage chosen last.
    const bool vereinen = kv != 5 && kv != 25 && kv != 41;
    const bool mit_zeit = stoe_gemeinsam::ist_zeitschnitt(fawschluessel.stime);
    // Bounds the column loops by both the column count and the actual length of erg_typ, so that
    // neither can lead to an index past the end.
    const int spalten = std::min(erg_col, static_cast<int>(erg_typ.size()));
    // If the column is not shown, find returns the end of the range and the index equals spalten,
    // a value the column loops never reach. The comparisons with textspalte and anzahlspalte in
    // the merge then simply never match. The same holds for the next line.
    const int textspalte = static_cast<int>(std::find(erg_typ.begin(), erg_typ.begin() + spalten, 222) - erg_typ.begin());
    const int anzahlspalte = static_cast<int>(std::find(erg_typ.begin(), erg_typ.begin() + spalten, 55) - erg_typ.begin());
    CDatenInterface* schnittstelle = gib_auswertungs_daten_interface();

    // A copy: the list may grow while the GUI thread loads faults.
    const std::vector<CStoerung*> alle = gib_alle_stoerungen();
    bool abgebrochen = false;
    int gelesen = 0;
    int zugelassen = 0;
    for (CStoerung* st : alle) {
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        if (!st) continue;
        ++gelesen;
        // A return inside the lambda leaves only the current fault. An interruption therefore sets
        // abgebrochen, which is tested after the call to end the outer loop as well.
        stoe_gemeinsam::fange_je_stoerung(st, "CAuswertStatliste::berechne", [&] {
            const std::shared_ptr<CGGDatensatzBasis> netz = st->gib_gg();
            // If the fault has a network record, both the permission check and the key come from
            // that record, otherwise from the fault itself.
            if (netz ? !darf_netz_auswerten(netz.get()) : !darf_stoerung_auswerten(st)) return;
            const CSchluessel satz = netz ? netz->gib_schluessel_wert() : st->gib_schluessel();
            bool passt = false;
            CASchluessel k = bilde_auswertungsschluessel(satz, st->ist_erfassungsmodus_passend(), passt);
            if (!passt) return;
            // These parts are copied from the record over whatever the key builder returned,
            // because they take part in matching rows.
            k.spgruppe = static_cast<int32_t>(satz.spgruppe);
            k.netz_nr = satz.netz_nr;
            k.netzart = static_cast<int32_t>(satz.netzart);
            k.erdschluss = static_cast<int32_t>(satz.erdschluss);
            k.sternpunkt = static_cast<int32_t>(satz.sternpunkt);
            // The operator always takes part in the key: a station of one
            // operator's network never joins another operator's row.
            if (k.evunummer.isEmpty()) k.evunummer = satz.evunummer;

            const bool geplant = st->pruefe_anlass_kategorie();
            switch (geplant_modus) {
            case EGeplant::geplant: if (!geplant) return; break;
            case EGeplant::stochastisch: if (geplant) return; break;
            case EGeplant::stoch_vu: if (geplant || !ist_unterbrechung_vdn(st)) return; break;
            default: break;
            }
            // The filter is tested here for the fault as a whole and again below for each stage,
            // so a fault can pass while some of its stages are dropped.
            if (mit_filter && !pruefe_stoerungsfilter(st, nullptr, nullptr)) return;
            if (!stoe_gemeinsam::passt_hg_modus(*st, hg_modus)) return;
            if (mit_zeit) k.stime = gib_periodennummer(fawschluessel.stime, st->gib_ta());
            if (schnittstelle) schnittstelle->setze_stoerung(st);
            // Counts faults that passed every fault-level test, even if none of their stages
            // yields a station. The number is used only in the message for an empty result.
            ++zugelassen;

            // Station choice: the last counting stage of each station key.
            std::map<QString, CVersorgungsstufen*> stationen;
            // Keeps every counting stage, while stationen keeps one per key. Stages of stations A,
            // A and B give two entries in stationen and three here; the station text column needs
            // all three.
            std::vector<CVersorgungsstufen*> gezaehlt;
            for (CVersorgungsstufen* v : st->gib_versorgungsstufen()) {
                if (ist_abgebrochen()) {
                    abgebrochen = true;
                    return;
                }
                if (!v) continue;
                if (mit_filter && !pruefe_stoerungsfilter(st, nullptr, v)) continue;
                const CQString schluessel = gib_stationsschluessel(*v);
                if (!zaehlt(*v) || schluessel.isEmpty()) continue;
                stationen[schluessel] = v;
                gezaehlt.push_back(v);
            }

            // Each station contributes once per fault, with the values of its chosen stage. If
            // station A has stages of 600 and then 300 seconds, this fault adds a count of 1 and
            // 300 seconds to its row.
            for (const auto& [station, stufe] : stationen) {
                if (ist_abgebrochen()) {
                    abgebrochen = true;
                    return;
                }
                CASchluessel z = k;
                // The station key becomes part of the row key, so each station gets its own row
                // within the same operator, network and period.
                z.spar = CQString(station);
                std::vector<QVariant> zellen;
                zellen.reserve(static_cast<size_t>(spalten));
                for (int c = 0; c < spalten; ++c) {
                    switch (erg_typ[c]) {
                    case 221: zellen.push_back(text(stufe->gib_stkennung())); break;
                    case 222: {
                        if (!vereinen) {
                            zellen.push_back(text(ohne_tabs(stufe->gib_sttext())));
                            break;
                        }
                        // Collects the texts of all counting stages of this station in the fault,
                        // not just that of the chosen stage.
                        QStringList texte;
                        for (const CVersorgungsstufen* v : gezaehlt) {
                            // Customer version 17 too: the stages of this very key.
                            if (gib_stationsschluessel(*v) == station) texte << ohne_tabs(v->gib_sttext());
                        }
                        zellen.push_back(text(texte.join(QLatin1Char(','))));
                        break;
                    }
                    case 55: zellen.push_back(QVariant(1)); break;
                    case 215: {
                        // The value is unsigned, so the marker for an unset number is cast before
                        // the comparison; an unset number gives an empty cell instead of a huge
                        // one.
                        const uint32_t n = stufe->gib_anz_unterbr_kunden_geregelt();
                        zellen.push_back(n == static_cast<uint32_t>(NG) ? QVariant() : QVariant(n));
                        break;
                    }
                    case 223: zellen.push_back(text(stufe->gib_droenmel_station_text())); break;
                    case 315: zellen.push_back(text(stufe->gib_abgang())); break;
                    case 338: zellen.push_back(text(stufe->gib_kundenname())); break;
                    case 388: zellen.push_back(text(stufe->gib_gemeindeschluessel())); break;
                    // Columns 56 to 58 land here and stay empty for now, since they depend on
                    // totals known only after the last fault.
                    default: zellen.push_back(QVariant()); break;
                    }
                }
                const int64_t sekunden = stufe->gib_dauer_sekunden();
                // Rows match by their whole key: stations of other networks,
                // voltage levels or operators never merge.
                auto it = ergv.find(z);
                if (it == ergv.end()) {
                    // The cells are moved into the result here, so the merge below must not be
                    // reached with them; the continue ensures that.
                    ergv.emplace(z, std::move(zellen));
                    // Holds the number of contributions and their total seconds per row. Every key
                    // in ergv needs its entry here, because the second pass looks the totals up by
                    // the same key.
                    fsummen[z] = {1, sekunden};
                    continue;
                }
                // Merges a further fault into an existing row: the count rises by one, station
                // texts are united, and every other column takes the newer value. A row with count
                // 1 and text "TS 1" that meets "TS 2" becomes count 2 and "TS 1,TS 2".
                std::vector<QVariant>& alt = it->second;
                for (int c = 0; c < spalten && c < static_cast<int>(alt.size()); ++c) {
                    if (c == anzahlspalte)
                        alt[static_cast<size_t>(c)] = QVariant(alt[static_cast<size_t>(c)].toInt() + 1);
                    else if (c == textspalte && vereinen)
                        alt[static_cast<size_t>(c)] = text(vereine_stationstexte(
                            CQString(alt[static_cast<size_t>(c)].toString()), CQString(zellen[static_cast<size_t>(c)].toString())));
                    else
                        alt[static_cast<size_t>(c)] = zellen[static_cast<size_t>(c)];
                }
                std::pair<int64_t, int64_t>& summe = fsummen[z];
                summe.first += 1;
                summe.second += sekunden;
            }
        });
        if (abgebrochen) break;
    }

    if (!abgebrochen) {
        // The second pass over the rows is needed only if at least one of the three computed
        // columns is shown.
        const bool kennzahlen = std::any_of(erg_typ.begin(), erg_typ.begin() + spalten,
                                            [](int id) { return id == 56 || id == 57 || id == 58; });
        for (auto& [z, zellen] : ergv) {
            if (!kennzahlen) break;
            if (ist_abgebrochen()) break;
            const std::pair<int64_t, int64_t>& s = fsummen[z];
            // Converts seconds to minutes. Two contributions of 600 and 1200 seconds give 1800
            // seconds, so qu is 30: column 56 shows the mean 15, column 57 the count 2 and column
            // 58 the total 30.
            const double qu = static_cast<double>(s.second) / 60.0;
            for (int c = 0; c < spalten && c < static_cast<int>(zellen.size()); ++c) {
                switch (erg_typ[c]) {
                // No contributions: no mean (shown empty, never 99999999).
                case 56: zellen[static_cast<size_t>(c)] = s.first > 0 ? QVariant(qu / static_cast<double>(s.first)) : QVariant(); break;
                case 57: zellen[static_cast<size_t>(c)] = QVariant(static_cast<int>(s.first)); break;
                case 58: zellen[static_cast<size_t>(c)] = QVariant(qu); break;
                default: break;
                }
            }
        }
    }
    // Set after an interruption too, so the rows gathered up to then are counted.
    num_of_rows = static_cast<int>(ergv.size());
    if (num_of_rows == 0) datensatzliste::melde_leeres_ergebnis("CAuswertStatliste", gelesen, zugelassen);
    return !abgebrochen;
}

// ---- rows ----

void CAuswertStatliste::fuelle_zeile()
{
    // Cleared before the end test, so a call without a current row leaves no cells of the previous
    // row behind.
    value_vector.clear();
    if (ergv_it == ergv.end()) return;
    // The key cells come first and the result cells follow in the order of erg_typ, as berechne
    // stored them.
    datensatzliste::haenge_schluesselzellen_an(*this, ergv_it->first);
    for (const QVariant& v : ergv_it->second) value_vector.append(v);
}

// ---- row action: the fault list of the station ----

CAuswertStatliste::SStationsliste CAuswertStatliste::bilde_stationsliste(const CQString& station)
{
    // Date range of this list (switched-on "von" / "bis" with a value).
    CQString von;
    CQString bis;
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned id = gib_filterkennung(i);
        // The index is also checked against combo_settings_vector, because its length need not
        // match num_of_settings.
        if ((id != 45 && id != 46) || !ist_filter_gewaehlt(i) || i >= combo_settings_vector.size()) continue;
        const CQString wert = CQString(combo_settings_vector[i].value(0));
        (id == 45 ? von : bis) = wert;
    }

    // The fault list's own stored station-filter configuration, else its
    // default; the search entry is set on the new list, not in the text.
    QStringList zellen;
    const CQString gespeichert =
        gib_text_einstellung(CAuswertStoeliste::gib_konfigurationsschluessel(2).toStdString());
    for (const QString& z : QString(gespeichert).split(QLatin1Char(';'))) zellen << z.trimmed();
    // Parts 0 to 7 are all used below, so a stored text with fewer than eight parts is replaced as
    // a whole by the default and not mixed with it.
    if (gespeichert.isEmpty() || zellen.size() < 8) {
        zellen.clear();
        for (const QString& z : QString(CAuswertStoeliste::gib_konf_stoerungsliste_station()).split(QLatin1Char(';')))
            zellen << z.trimmed();
    }
    QStringList filter;
    bool mit_suche = false;
    for (const QString& eintrag : zellen.value(6).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool zahl = false;
        // An entry is either a bare id or an id followed by a colon and more text: "46:x" is not a
        // number as a whole, so the part before the colon gives 46.
        int id = eintrag.toInt(&zahl);
        if (!zahl) id = eintrag.section(QLatin1Char(':'), 0, 0).toInt();
        if (id == 47) {
            // The search entry is written once and without any stored value, since the station is
            // filled in later by vorbereiten.
            if (!mit_suche) filter << QStringLiteral("47");
            mit_suche = true;
            continue;
        }
        // A stored date entry gives way only if this list supplies its own date. With von set and
        // bis empty, "45,46:x,47" becomes "46:x,47,45": the old 45 is dropped and appended anew,
        // while 46 keeps its stored value.
        if ((id == 45 && !von.isEmpty()) || (id == 46 && !bis.isEmpty())) continue;
        filter << eintrag;
    }
    if (!mit_suche) filter << QStringLiteral("47");
    if (!von.isEmpty()) filter << QStringLiteral("45");
    if (!bis.isEmpty()) filter << QStringLiteral("46");
    // All eight parts go into a single arg call, so a percent sign with a digit inside a stored
    // part is not taken for a placeholder.
    const QString konftext = QStringLiteral("%1;%2;%3;%4;%5;%6;%7;%8")
                                 .arg(zellen.value(0), zellen.value(1), zellen.value(2), zellen.value(3),
                                      zellen.value(4), zellen.value(5), filter.join(QLatin1Char(',')),
                                      zellen.value(7));
    protokolliere_meldung(E_DEBUG, klassen_id(), CQString("zeige_maske"),
                          CQString(QStringLiteral("Stoerungsliste von SF Konf:%1").arg(konftext)));

    SStationsliste ergebnis;
    ergebnis.konfiguration.reset(konf_from_string(CQString(konftext)));
    // Without a usable configuration the result is returned early with vorbereiten unset; the
    // caller has to test konfiguration before using either.
    if (!ergebnis.konfiguration) return ergebnis;
    ergebnis.konfiguration->setze_nummer(1);
    ergebnis.konfiguration->setze_evu(auswerteevu);
    ergebnis.konfiguration->setze_spg(auswertespg);
    ergebnis.konfiguration->setze_awmode(2);

    const CQString spalte = gib_spaltenueberschrift_id(221);
    // All values are captured by copy, so the callback does not refer to this list when it runs on
    // the new one.
    ergebnis.vorbereiten = [station, spalte, von, bis](CAuswertungen* liste) {
        if (!liste) return;
        for (int i = 0; i < liste->num_of_settings; ++i) {
            const unsigned id = liste->gib_filterkennung(i);
            if (id == 47) {
                liste->setze_filter_gewaehlt(i, true);
                liste->setze_filtertext(i, station);
                liste->waehle_filterwert(i, spalte);
            } else if ((id == 45 && !von.isEmpty()) || (id == 46 && !bis.isEmpty())) {
                liste->setze_filter_gewaehlt(i, true);
                liste->setze_filtertext(i, id == 45 ? von : bis);
            }
        }
    };
    return ergebnis;
}

void CAuswertStatliste::zeige_maske(int zeile)
{
    const SZeilenbezug b = lies_zeilenbezug(zeile, true, 20);
    qDebug().noquote() << QStringLiteral("Jahr:%1: EVU:%2: Netz:%3: Station:%4:")
                              .arg(b.jahr)
                              .arg(QString(b.evu), QString(b.netz_nr), QString(b.nummer));
    // A row without station (or no row): nothing to restrict the list to.
    if (zeile < 0 || b.nummer.isEmpty()) {
        signalton();
        return;
    }
    SStationsliste liste = bilde_stationsliste(b.nummer);
    if (!liste.konfiguration) {
        signalton();
        return;
    }
    bool zeigen = true;
    bool rechnen = true;
    int modus = 3;
    // Ownership leaves the unique_ptr here. The object is deleted below only if the call returns
    // false and evaluation class 1 is not registered; in every other case this method must not
    // touch it again.
    CBasisAuswertKonf* konf = liste.konfiguration.release();
    if (!CAutoAuswert::fuehre_auswertung_aus(konf, auswertejahr, auswerteevu, true, &zeigen, &rechnen, &modus,
                                             liste.vorbereiten) &&
        !ist_auswertungsklasse_registriert(1))
        delete konf;
}
