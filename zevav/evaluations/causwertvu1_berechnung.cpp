// The supply-interruption statistics: the run over the loaded faults and
// their interruption stages.
#include "zevav/evaluations/causwertvu1.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/meldung.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_zeilenlisten.h"
#include "zevav/evaluations/katalog_zeilentexte.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/stromglobal.h"

#include <exception>
#include <vector>

namespace {

constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;
// Marks a value cell without an amount. sammle() writes it in place of 0 when it opens a row, and
// the step that forms the means passes over such cells.
constexpr double NGD = 99999999.0;

bool zwischen(int wert, int von, int bis) { return wert >= von && wert <= bis; }

// Stages of a fault: the full fault's stages, else the base stages.
std::vector<CVu_base*> stufen_von(CSt_base& st)
{
    std::vector<CVu_base*> stufen;
    if (CStoerung* voll = st.als_stoerung()) {
        for (CVersorgungsstufen* v : voll->gib_versorgungsstufen()) stufen.push_back(v);
    } else {
        stufen = st.gib_basisvu();
    }
    return stufen;
}

// Null when the fault has no location; berechne() treats that like an empty code and leaves the
// fault out of the fault location figures.
CFe_base* erster_fehlerort(CSt_base& st)
{
    if (CStoerung* voll = st.als_stoerung())
        return voll->gib_fehlerorte().empty() ? nullptr : voll->gib_fehlerorte().front();
    return st.gib_basisfe().empty() ? nullptr : st.gib_basisfe().front();
}

// Span from the earliest begin to the latest end of the relevant stages (any
// stage of a base record) in seconds; 99999999 when a stage lacks a time,
// ends before it begins, or there is none.
uint32_t gesamtdauer(CSt_base& st)
{
    // The span covers overlaps and gaps once: stages from 10:00 to 10:20 and from 10:10 to 11:00
    // give 3600 seconds, not the 4200 of their separate durations.
    const bool voll = st.als_stoerung() != nullptr;
    CZeitVDN beginn;
    CZeitVDN ende;
    bool erste = true;
    for (CVu_base* v : stufen_von(st)) {
        if (!v || (voll && !v->ist_vdnrelevant())) continue;
        const CZeitVDN& b = v->gib_beginn_direkt();
        const CZeitVDN& e = v->gib_ende_direkt();
        // One unusable stage makes the duration of the whole fault unknown, and with a duration
        // class chosen the fault then drops out.
        if (b.ist_ungueltig() || e.ist_ungueltig() || e < b) return CAuswertVU1::KEIN_WERT;
        // The first usable stage sets both ends without a comparison, because beginn and ende hold
        // no real time before it.
        if (erste || b < beginn) beginn = b;
        if (erste || ende < e) ende = e;
        erste = false;
    }
    if (erste) return CAuswertVU1::KEIN_WERT;
    const qint64 s = beginn.gib_qdatetime().secsTo(ende.gib_qdatetime());
    // A negative span must not reach the cast, where it would turn into a huge unsigned duration.
    return s < 0 ? CAuswertVU1::KEIN_WERT : static_cast<uint32_t>(s);
}

// A stage's own duration; 99999999 without begin or end or when it ends
// before it begins.
uint32_t stufendauer(const CVu_base& v)
{
    const CZeitVDN& b = v.gib_beginn_direkt();
    const CZeitVDN& e = v.gib_ende_direkt();
    if (b.ist_ungueltig() || e.ist_ungueltig() || e < b) return CAuswertVU1::KEIN_WERT;
    return v.gib_dauer_sekunden();
}

}  // namespace

bool CAuswertVU1::passt_dauerklasse(uint32_t dauer, uint32_t klasse)
{
    if (klasse == KEIN_WERT) return true;
    // An unknown duration lies in no class.
    if (dauer == KEIN_WERT) return false;
    return ist_dauerklasse(dauer, static_cast<int>(klasse));
}

bool CAuswertVU1::passt_hoehere_gewalt(int modus, bool hoehere_gewalt, int code)
{
    // Modes 2 to 4 compare only the code and do not ask for the flag. Mode 1 has no case of its
    // own and lets everything pass through the default.
    switch (modus) {
    case 0: return !hoehere_gewalt;
    case 9: return hoehere_gewalt;
    case 2:
    case 3:
    case 4: return code == modus;
    default: return true;
    }
}

bool CAuswertVU1::passt_planmodus(uint32_t modus, int anlass, int unterbrechung, int fehlerart, bool mit_vu)
{
    // Whether a fault counts as planned depends on its cause code alone.
    const bool geplant = zwischen(anlass, 45, 49) || zwischen(anlass, 75, 79);
    // An unset interruption code is not taken as "without interruption"; it fails modes 67 and 69.
    const bool ohne_vu_code = unterbrechung != NG && unterbrechung != 1;
    // Type 5 is deliberately outside this set, so it passes the modes that exclude the others.
    const bool erdschluss = zwischen(fehlerart, 0, 4) || fehlerart == 6;
    // Example: cause 14, interruption code 2 and fault type 3 pass 61 and 67 but fail 69 because
    // of the fault type, and fail 55 because the cause is not planned. KEIN_WERT reaches the
    // default and restricts nothing.
    switch (modus) {
    case 54: return !geplant && mit_vu;
    case 55: return geplant;
    case 61: return !geplant;
    case 67: return !geplant && ohne_vu_code;
    case 68: return !geplant && mit_vu && !erdschluss;
    case 69: return !geplant && ohne_vu_code && !erdschluss;
    default: return true;
    }
}

bool CAuswertVU1::ist_rueckwirkungsanlass(int anlass)
{
    // Code 85 does not belong to the set. The same test also picks sum group 41 under SEQ, so a
    // change here moves both the exclusion filter and that row.
    return zwischen(anlass, 41, 44) || anlass == 84 || anlass == 86 || anlass == 87;
}

// Runs in four steps: read the chosen filters and variations into the run state, fix the columns,
// add every accepted stage to its rows through sammle(), and finally turn the duration sums into
// means. Filters on the fault come before the stage loop, so a rejected fault costs no work on its
// stages. The steps depend on each other: rows are as wide as the columns fixed before them, and
// means need complete sums.
bool CAuswertVU1::berechne()
{
    // State of the run.
    fseq = false;
    // The members keep their values between runs, and the loop below mostly sets them only for
    // chosen filters. Without the reset a filter that was switched off would go on working.
    fhoehere_gewalt = 1;
    fohne_rueckwirkung = false;
    fhs_folgestoerung = false;
    fdauerklasse = KEIN_WERT;
    fplanmodus = KEIN_WERT;
    fkennziffer = 0;
    summiere_geaendert(true);

    const auto ft = [](unsigned id) { return gib_einstellungs_text(id); };
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned kennung = gib_filterkennung(i);
        const bool an = ist_filter_gewaehlt(i);
        const CQString text = gib_filtername(i, false);
        switch (kennung) {
        case 0:
            if (an) fseq = true;
            break;
        case 15:
            if (an) {
                // The table ties the text id to the class number, which do not follow the same
                // order: 66 is class 3, 54 is class 4 and 67 is class 5. If no text matches, the
                // class stays KEIN_WERT and nothing is filtered.
                const struct {
                    unsigned id;
                    uint32_t klasse;
                } klassen[] = {{53, 0}, {64, 1}, {65, 2}, {66, 3}, {54, 4}, {67, 5}, {68, 6}};
                for (const auto& k : klassen)
                    if (text == ft(k.id)) {
                        fdauerklasse = k.klasse;
                        break;
                    }
            }
            break;
        case 17:
            if (an) {
                const struct {
                    unsigned id;
                    uint32_t modus;
                } modi[] = {{18, 54}, {17, 55}, {28, 61}, {118, 67}, {119, 68}, {120, 69}};
                for (const auto& m : modi)
                    if (text == ft(m.id)) {
                        fplanmodus = m.modus;
                        break;
                    }
            }
            break;
        // Unlike groups 15 and 17 this one is read without asking whether it is chosen; its
        // current text decides. The lead entry 51 gives mode 1, the same as the preset.
        case 51: {
            const struct {
                unsigned id;
                int modus;
            } modi[] = {{51, 1}, {52, 0}, {143, 9}, {155, 2}, {156, 3}, {157, 4}};
            for (const auto& m : modi)
                if (text == ft(m.id)) {
                    fhoehere_gewalt = m.modus;
                    break;
                }
            break;
        }
        case 121: fohne_rueckwirkung = an; break;
        case 127: fhs_folgestoerung = an; break;
        default: break;
        }
    }

    fsuchfilter = set_stoerungs_filter();
    // Replaces the whole key, so the parts set by hand have to follow it. The cause, effect and
    // type parts start at 0 and the text part empty; the loop below then marks just the part of
    // the chosen key figure, with NG or "?".
    fawschluessel = bilde_schluessel_aus_einstellungen(fseq);
    filterschluessel.erdschluss = NG;
    fawschluessel.upar = 0;
    fawschluessel.upar1 = 0;
    fawschluessel.upar2 = 0;
    fawschluessel.upar3 = 0;
    fawschluessel.spar = CQString();
    for (int i = 0; i < num_of_variation; ++i) {
        if (gib_variationskennung(i) != 13 || !ist_variation_gewaehlt(i)) continue;
        // With a key figure under SEQ the total and group rows are filled directly from the
        // stages, so summing is switched off; adding up the finished rows would count a stage
        // several times.
        summiere_geaendert(!fseq);
        const CQString text = gib_variationsname(i, false);
        if (text == gib_variablen_text(10)) {
            fkennziffer = 2;
            fawschluessel.upar = NG;
        } else if (text == gib_variablen_text(11)) {
            fkennziffer = 3;
            fawschluessel.upar1 = NG;
        } else if (text == gib_variablen_text(12)) {
            fkennziffer = 4;
            fawschluessel.upar2 = NG;
        } else {
            fkennziffer = 1;
            fawschluessel.spar = CQString("?");
        }
    }
    var_col = var_typ.size();

    // The means need the stage count.
    const auto aktiv = [this](int32_t typ) { return erg_typ.contains(typ); };
    // With only 231 or 402 active, the last loop would find no count and leave plain sums in the
    // mean columns. Column 408 is therefore switched on and stays in the result as an additional
    // column.
    if ((aktiv(231) || aktiv(402)) && !aktiv(408)) {
        for (int i = 0; i < erg_all && i < ergall.size(); ++i)
            if (ergall[i].first == 408) setze_ergebnis_aktiv(i, true);
        baue_aktive_varianten();
    }
    baue_spalten();
    ergv.clear();
    num_of_rows = 0;
    // The numbered layout is set up before the first fault is read, so sammle() finds its rows
    // there and a row without any fault still appears.
    if (fseq) erzeuge_ergebniszeilen(NG, NG, false, true);

    const bool kv23 = gib_ovmisc_kundenversion() == 23;
    // When true, the class is tested twice: the total span of the fault must pass first, and then
    // each stage whose own duration fails is left out.
    const bool je_stufe = fdauerklasse != KEIN_WERT && ist_disqualgrenze_je_vustufe();

    // Adds the stage's values to the first matching row, or a new row.
    const auto sammle = [this](const CASchluessel& k, const std::vector<QVariant>& werte) {
        // Asks passt_zu() row by row instead of looking the key up in the map, so the key's own
        // matching rule decides. The search stops at the first hit, and one call changes one row
        // only.
        for (auto& [schluessel, zeile] : ergv) {
            if (!schluessel.passt_zu(k)) continue;
            for (size_t i = 0; i < werte.size() && i < zeile.size(); ++i) {
                const QVariant& neu = werte[i];
                if (i < static_cast<size_t>(erg_typ.size()) && erg_typ[static_cast<int>(i)] == 258) {
                    zeile[i] = neu;
                    continue;
                }
                // Only doubles are added up; any other type replaces the old cell. Numeric columns
                // must therefore be delivered as double, because an int would overwrite the sum.
                if (neu.userType() != QMetaType::Double) {
                    zeile[i] = neu;
                    continue;
                }
                const double w = neu.toDouble();
                if (w == 0.0 || w == NGD) continue;
                const double alt = zeile[i].toDouble();
                // The marker must not enter the sum: NGD plus 1.0 gives 1.0, and a further 1.0
                // gives 2.0.
                zeile[i] = (alt == NGD ? 0.0 : alt) + w;
            }
            return;
        }
        std::vector<QVariant> zeile;
        zeile.reserve(werte.size());
        for (size_t i = 0; i < werte.size(); ++i) {
            const QVariant& neu = werte[i];
            const bool text = neu.userType() != QMetaType::Double;
            const double w = text ? 0.0 : neu.toDouble();
            // A 0 opens the cell as NGD, so a column that never receives an amount reads as "no
            // value" and not as zero.
            zeile.push_back(text ? neu : QVariant(w == 0.0 || w == NGD ? NGD : w));
        }
        ergv.emplace(k, std::move(zeile));
    };

    std::vector<CSt_base*> quelle;
    // The base records take precedence and the full faults serve only when there are none; the two
    // lists are never mixed.
    if (!gib_alle_stoerungsbasen().empty()) {
        quelle = gib_alle_stoerungsbasen();
    } else {
        for (CStoerung* st : gib_alle_stoerungen()) quelle.push_back(st);
    }

    bool abgebrochen = false;
    for (CSt_base* st : quelle) {
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        if (!st) continue;
        // An exception costs only the rest of this fault: it is logged and the run goes on with
        // the next one. Stages already added by sammle() stay in their rows.
        try {
            CStoerung* voll = st->als_stoerung();
            const std::shared_ptr<CGGDatensatz> netz = st->gib_ggdatensatz();
            if (!netz || !darf_netz_auswerten(netz.get())) continue;
            bool passt = false;
            CASchluessel k = bilde_auswertungsschluessel(netz->gib_schluessel_wert(), netz->ist_schema_a(), passt);
            if (!passt) continue;
            if (!passt_hoehere_gewalt(fhoehere_gewalt, st->ist_hoehere_gewalt(), st->gib_hg())) continue;
            const bool mit_vu = voll ? ist_unterbrechung_vdn(voll) : ist_unterbrechung_basis(st);
            // A fault without a supply interruption matches no duration class, whatever times its
            // stages carry.
            if (fdauerklasse != KEIN_WERT && (!mit_vu || !passt_dauerklasse(gesamtdauer(*st), fdauerklasse)))
                continue;
            // Checks the fault as a whole, with no stage given. For a full fault each stage is
            // checked again in the loop below; a base record gets only this one check.
            if (fsuchfilter && !(voll ? pruefe_stoerungsfilter(voll, nullptr, nullptr) : pruefe_stoerungsfilter_basis(st)))
                continue;
            const int anlass = voll ? voll->gib_anlass_nr() : st->gib_anlass();
            if (!passt_planmodus(fplanmodus, anlass, st->gib_unterbrechung(), st->gib_fehlerart(), mit_vu)) continue;
            if (fohne_rueckwirkung) {
                bool rueckwirkung = ist_rueckwirkungsanlass(anlass);
                // For customer version 23 an assigned catalogue cause overrides the code in both
                // directions: a text starting with R counts as feedback even with cause 14, and
                // another text does not even with cause 42.
                if (kv23 && voll && voll->gib_anlass1())
                    rueckwirkung = QString::fromStdString(voll->gib_anlass1()->gib_text()).startsWith(QLatin1Char('R'));
                if (rueckwirkung) continue;
            }
            // Voltage groups 5 to 7 stay only if a medium-voltage fault of the same operator and
            // year lies in the time window of 3600 and 300 seconds. Faults of other groups pass
            // without this test.
            if (fhs_folgestoerung && zwischen(static_cast<int>(st->schluessel().spgruppe), 5, 7)) {
                bool gefunden = false;
                for (CSt_base* andere : gib_alle_stoerungsbasen()) {
                    if (!andere || andere == st || !andere->ist_mittelspannung()) continue;
                    if (andere->gib_jahr() != st->gib_jahr() ||
                        andere->schluessel().evunummer != st->schluessel().evunummer)
                        continue;
                    if (st->liegt_beginn_im_fenster(andere->gib_ta(), -3600, 300)) {
                        gefunden = true;
                        break;
                    }
                }
                if (!gefunden) continue;
            }

            // Counts the stages that passed the filters, not their position. Column 407 adds the
            // fault at n == 1, so a fault whose first stage is filtered out is still counted
            // exactly once.
            int n = 0;
            for (CVu_base* stufe : stufen_von(*st)) {
                if (ist_abgebrochen()) {
                    abgebrochen = true;
                    break;
                }
                if (!stufe) continue;
                if (je_stufe && !passt_dauerklasse(stufendauer(*stufe), fdauerklasse)) continue;
                if (fsuchfilter && voll && !pruefe_stoerungsfilter(voll, nullptr, stufe)) continue;
                ++n;
                // For the period NG means "not wanted", unlike the key figure parts, where it
                // marks the chosen one. The time comes from the fault, so all its stages fall into
                // the same period. It has to be set before gib_seq_basis(), which receives k.
                if (fawschluessel.stime != NG) k.stime = gib_periodennummer(fawschluessel.stime, st->gib_ta());
                const uint64_t basis = fseq ? gib_seq_basis(fawschluessel, k) : 0;

                // Key figure and the sum rows it adds to under SEQ.
                CQString kennzahl;
                std::vector<CASchluessel> schluessel;
                // A break inside the switch leaves only the switch, so this flag carries the
                // refusal outside. There it ends the stage loop, since the code belongs to the
                // fault and the next stage would be refused as well.
                bool weiter = true;
                switch (fkennziffer) {
                case 1: {
                    // Only the first location counts, even if a full fault has several.
                    CFe_base* fe = erster_fehlerort(*st);
                    const CQString code = fe ? CQString(QString::fromLatin1(fe->gib_vdn_code().c_str())) : CQString();
                    if (code.isEmpty()) {
                        weiter = false;
                        break;
                    }
                    k.spar = code;
                    if (fseq) {
                        if (!setze_fe_code(basis, k)) {
                            weiter = false;
                            break;
                        }
                    } else {
                        k.seq = static_cast<int64_t>(gib_fehlerort_position(code));
                    }
                    kennzahl = k.spar;
                    schluessel.push_back(k);
                    if (fseq) {
                        CASchluessel summe = k;
                        summe.spar = CQString("008");
                        if (setze_fe_code(basis, summe)) schluessel.push_back(summe);
                    }
                    break;
                }
                case 2: {
                    bool ok = false;
                    // Customer version 23 works with the cause text, taken from the catalogue
                    // entry or, without one, from the code. The text then sits in spar while upar
                    // stays NG, which is how the key figure is read back below.
                    if (kv23) {
                        const CQString text = voll && voll->gib_anlass1()
                                                  ? CQString(QString::fromStdString(voll->gib_anlass1()->gib_text()))
                                                  : gib_anlass_zeilentext(anlass, false);
                        ok = setze_anlass_text(basis, k, text, -1);
                    } else {
                        ok = setze_anlass(basis, k, anlass);
                    }
                    if (!ok) {
                        weiter = false;
                        break;
                    }
                    kennzahl = k.upar == NG ? k.spar : gib_anlass_zeilentext(k.upar, false);
                    schluessel.push_back(k);
                    // Under SEQ a stage goes to its own row, to the total and to its group: cause
                    // 14 adds to its own row, to 57 and to 13. Causes 24 to 33 have no group and
                    // reach only the first two. A row that setze_anlass() refuses is left out.
                    if (fseq && !kv23) {
                        CASchluessel summe = k;
                        if (setze_anlass(basis, summe, 57)) schluessel.push_back(summe);
                        int gruppe = NG;
                        if (zwischen(anlass, 1, 12)) gruppe = 1;
                        else if (zwischen(anlass, 13, 23)) gruppe = 13;
                        else if (zwischen(anlass, 34, 40)) gruppe = 34;
                        else if (ist_rueckwirkungsanlass(anlass)) gruppe = 41;
                        CASchluessel g = k;
                        if (gruppe != NG && setze_anlass(basis, g, gruppe)) schluessel.push_back(g);
                    }
                    break;
                }
                case 3: {
                    const int wert = st->gib_auswirkung();
                    if (!setze_upar1(basis, k, wert)) {
                        weiter = false;
                        break;
                    }
                    kennzahl = gib_auswirkung_zeilentext(wert);
                    schluessel.push_back(k);
                    // The row codes are separate for each key figure: here 55 is the total and 57
                    // a group, while 57 is the total for causes. Effect 18 adds to its own row, to
                    // 55 and to 58.
                    if (fseq) {
                        CASchluessel summe = k;
                        if (setze_upar1(basis, summe, 55)) schluessel.push_back(summe);
                        const int gruppe = zwischen(wert, 1, 17) ? 57 : (zwischen(wert, 18, 21) ? 58 : NG);
                        CASchluessel g = k;
                        if (gruppe != NG && setze_upar1(basis, g, gruppe)) schluessel.push_back(g);
                    }
                    break;
                }
                case 4: {
                    const int wert = st->gib_fehlerart();
                    if (!setze_upar2(basis, k, wert)) {
                        weiter = false;
                        break;
                    }
                    kennzahl = gib_fehlerart_zeilentext(wert);
                    schluessel.push_back(k);
                    // Type 8 adds to its own row, to total 21 and to group 18; types 0 to 6 have
                    // no group.
                    if (fseq) {
                        CASchluessel summe = k;
                        if (setze_upar2(basis, summe, 21)) schluessel.push_back(summe);
                        int gruppe = NG;
                        if (zwischen(wert, 7, 9)) gruppe = 18;
                        else if (zwischen(wert, 10, 13)) gruppe = 19;
                        else if (zwischen(wert, 14, 16)) gruppe = 20;
                        CASchluessel g = k;
                        if (gruppe != NG && setze_upar2(basis, g, gruppe)) schluessel.push_back(g);
                    }
                    break;
                }
                default:
                    // Without a key figure the base number already is the row number.
                    if (fseq) k.seq = static_cast<int64_t>(basis);
                    schluessel.push_back(k);
                    break;
                }
                if (!weiter) break;

                const uint32_t dauer = stufe->gib_dauer_sekunden();
                // Preset with doubles so that sammle() treats the cells as amounts; an int 0 would
                // replace sums already collected.
                std::vector<QVariant> werte(static_cast<size_t>(erg_col), QVariant(0.0));
                for (int i = 0; i < erg_col && i < erg_typ.size(); ++i) {
                    switch (erg_typ[i]) {
                    // 231 collects hours and 402 minutes: 5400 seconds give 1.5 and 90. Both are
                    // sums at this point and become means only after the last fault.
                    case 231: werte[i] = QVariant(dauer / 3600.0); break;
                    case 258: werte[i] = QVariant(QString(kennzahl)); break;
                    case 402: werte[i] = QVariant(dauer / 60.0); break;
                    case 407: werte[i] = QVariant(n == 1 ? 1.0 : 0.0); break;
                    case 408: werte[i] = QVariant(1.0); break;
                    default: break;
                    }
                }
                for (const CASchluessel& s : schluessel) sammle(s, werte);
            }
        } catch (const std::exception& e) {
            protokolliere_meldung(E_WARNUNG, klassen_id(), CQString("berechne"),
                                  CQString(tr("Störung %1: %2").arg(QString(st->gib_o()), QString::fromUtf8(e.what()))));
        } catch (...) {
            protokolliere_meldung(E_WARNUNG, klassen_id(), CQString("berechne"),
                                  CQString(tr("Störung %1: Fehler bei der Auswertung").arg(QString(st->gib_o()))));
        }
        if (abgebrochen) break;
    }
    // Leaves before the means are formed, so after a cancel ergv can hold plain sums and must not
    // be shown as a result.
    if (abgebrochen) return false;

    // Means per stage and the rows' key-figure texts.
    const int p408 = erg_typ.indexOf(408);
    for (auto& [k, zeile] : ergv) {
        const double anzahl = p408 >= 0 && static_cast<size_t>(p408) < zeile.size() ? zeile[p408].toDouble() : 0.0;
        for (int i = 0; i < erg_col && i < erg_typ.size() && static_cast<size_t>(i) < zeile.size(); ++i) {
            const int32_t typ = erg_typ[i];
            // Divides the sum by the stage count of the same row: 30 and 90 minutes over 2 stages
            // give 60. Cells holding NGD are left alone, otherwise the marker would turn into an
            // apparently real duration.
            if ((typ == 231 || typ == 402) && anzahl > 0 && anzahl != NGD && zeile[i].toDouble() != NGD &&
                zeile[i].isValid())
                zeile[i] = zeile[i].toDouble() * (1.0 / anzahl);
            if (typ == 258) {
                // Set again from the row's own key, because sammle() wrote the text of the last
                // stage into total and group rows too, and rows laid out in advance may never have
                // received one.
                switch (fkennziffer) {
                case 1: zeile[i] = QString(k.spar); break;
                case 2:
                    zeile[i] = k.upar == NG || k.upar == -1 ? QString(k.spar) : QString(gib_anlass_zeilentext(k.upar, false));
                    break;
                case 3: zeile[i] = QString(gib_auswirkung_zeilentext(k.upar1)); break;
                case 4:
                    zeile[i] = k.upar2 == -1 ? QString() : QString(gib_fehlerart_zeilentext(k.upar2));
                    break;
                default: break;
                }
            }
        }
    }
    num_of_rows = static_cast<int>(ergv.size());
    return true;
}
