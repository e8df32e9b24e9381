// Mean interruption count: construction, columns, the run, the row output.
#include "zevav/evaluations/causwertmittlanzahlvu.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertmittlanzahlvu_anbindung.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/registrierung_strom.h"

#include <QDebug>
#include <QDialog>
#include <QMetaObject>

#include <algorithm>

ORV_KLASSE_DEF(CAuswertMittlAnzahlVU, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(46, CAuswertMittlAnzahlVU)

using namespace stoe_gemeinsam;

namespace {

constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;

// Serves two purposes in the constructor: it supplies the columns on offer and decides which
// search columns may become entries of filter 47. A new id also needs a value in gib_zellwert or
// stufenwert.
const std::vector<std::pair<int, bool>>& angebot()
{
    static const std::vector<std::pair<int, bool>> spalten = {
        {559, true},   {558, true},   {560, false}, {548, false}, {549, false}, {550, false}, {551, false},
        {552, false},  {553, false},  {554, false}, {555, false}, {556, false}, {557, false}};
    return spalten;
}

// Cause-kind filters of setting 17.
enum class EArt { alle, stoch_vu, geplant, stochastisch, stoch_ohne_vu, stoch_vu_ohne_es, stoch_ohne_vu_ohne_es };

// The texts must equal, character for character, the ones the constructor registers for setting
// 17. A text that matches none falls through to alle, so a spelling changed in one place would
// switch the filter off without notice.
EArt lies_art(const CQString& text)
{
    if (text == QLatin1String("nur stoch. VU")) return EArt::stoch_vu;
    if (text == QLatin1String("nur GVU")) return EArt::geplant;
    if (text == QLatin1String("nur stochastisch")) return EArt::stochastisch;
    if (text == QLatin1String("nur stoch. ohne VU")) return EArt::stoch_ohne_vu;
    if (text == QLatin1String("nur stoch. VU ohne Erdschluss")) return EArt::stoch_vu_ohne_es;
    if (text == QLatin1String("nur stoch. ohne VU ohne Erdschluss")) return EArt::stoch_ohne_vu_ohne_es;
    return EArt::alle;
}

bool ist_erdschluss(int fehlerart)
{
    // Codes 0 to 4 and 6 count as earth faults; 5 does not.
    return fehlerart == 0 || fehlerart == 1 || fehlerart == 2 || fehlerart == 3 || fehlerart == 4 || fehlerart == 6;
}

bool passt_art(const CStoerung& st, EArt art)
{
    if (art == EArt::alle) return true;
    const bool geplant = st.pruefe_anlass_kategorie();
    const int code = st.gib_unterbrechung();
    // A set code decides by itself: 1 means with interruption, another value without. If the code
    // is unset, having at least one relevant stage counts as with interruption. An unplanned fault
    // with neither code nor relevant stage is in neither group, so it passes stochastisch but
    // fails both stoch_vu and stoch_ohne_vu.
    const bool vu = code == 1 || (code == NG && !CAuswertMittlAnzahlVU::gib_relevante_stufen(st).empty());
    const bool ohne_vu = code != 1 && code != NG;
    const bool es = ist_erdschluss(st.gib_fehlerart());
    switch (art) {
    case EArt::stoch_vu: return !geplant && vu;
    case EArt::geplant: return geplant;
    case EArt::stochastisch: return !geplant;
    case EArt::stoch_ohne_vu: return !geplant && ohne_vu;
    case EArt::stoch_vu_ohne_es: return !geplant && vu && !es;
    case EArt::stoch_ohne_vu_ohne_es: return !geplant && ohne_vu && !es;
    default: return true;
    }
}

// The stage quantity of a value id; 99999999 when not given.
int64_t stufenwert(const CVersorgungsstufen& v, int32_t id)
{
    switch (id) {
    case 548: return v.gib_anz_unterbr_kunden_geregelt();
    case 549: return v.gib_anz_unterbr_stationen_direkt();
    case 550: return v.gib_rt_r_s();
    case 551: return v.gib_rt_r_i();
    case 552: return v.gib_rt_r_l();
    case 553: return v.gib_rt_k_e();
    case 554: return v.gib_rt_k_h();
    case 555: return v.gib_rt_k_g();
    case 556: return v.gib_rt_k_l();
    case 557: return v.gib_rt_k_s();
    // An id without a stage quantity looks like an unset value, so gib_zellwert skips it for all
    // faults and the mean comes out as 0.0.
    default: return NG;
    }
}

}  // namespace

CAuswertMittlAnzahlVU::CAuswertMittlAnzahlVU(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    biete_spalten_an(*this, angebot());

    loesche_auswahl_zwei();
    registriere_fnn_einstellung(*this);
    setze_auswahl_zwei(CQString("UW"), true, 165, 25, CQString(tr("nur UW")), CQString());
    setze_auswahl_zwei(CQString("Abzweig"), true, 166, 26, CQString(tr("nur Abzweig")), CQString());
    // The first text creates setting 17 and the loop adds the alternatives to it. lies_art has to
    // know all six texts.
    setze_auswahl_zwei(CQString("nur GVU"), false, 17, 4, CQString(), CQString());
    for (const char* t : {"nur stoch. VU", "nur stochastisch", "nur stoch. ohne VU", "nur stoch. VU ohne Erdschluss",
                          "nur stoch. ohne VU ohne Erdschluss"})
        fuege_filtereintrag_an(CQString(t), 17);
    setze_auswahl_zwei(gib_einstellungs_text(144), false, 144, 12, CQString(tr("nur Anlass")), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(53), false, 53, 4, CQString(tr("nur")), CQString());
    for (unsigned id : {64u, 65u, 66u, 54u, 67u, 68u}) fuege_filtereintrag_an(gib_einstellungs_text(id), 53);
    registriere_hg_einstellung(*this);
    setze_auswahl_zwei(gib_einstellungs_text(48), false, 48, 7, CQString(), CQString());
    const std::vector<int> such = gib_suchspalten(0);
    if (!such.empty()) {
        setze_auswahl_zwei(gib_spaltenueberschrift_id(such.front()), true, 47, 10, CQString(), CQString());
        fuege_filtereintrag_an(gib_spaltenueberschrift_id(90), 47);
        for (size_t i = 1; i < such.size(); ++i) {
            // Search columns that this evaluation does not offer are left out. Id 90 is not in
            // angebot and was added by hand above.
            const bool angeboten = std::any_of(angebot().begin(), angebot().end(),
                                               [&](const std::pair<int, bool>& a) { return a.first == such[i]; });
            if (angeboten && such[i] != 90) fuege_filtereintrag_an(gib_spaltenueberschrift_id(such[i]), 47);
        }
    }
    setze_auswahl_zwei(gib_einstellungs_text(44), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(45), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(46), false, 46, 9, CQString(), CQString());

    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(1), false, 1, 0, CQString(), CQString());

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertMittlAnzahlVU::~CAuswertMittlAnzahlVU() = default;

int CAuswertMittlAnzahlVU::gib_aktives_format(int i)
{
    // Must come first, since erg_typ is indexed with i right after it.
    if (!ist_aktive_spalte(i)) return 0;
    if (erg_typ[i] == 560) return ist_zeitformat_standard() ? 0 : 3;
    return gib_katalogformat(i);
}

CQString CAuswertMittlAnzahlVU::lese_konfiguration()
{
    return gib_sv_privat_auswertung_konfiguration_mittlanzahlvu().gib_qwert();
}

void CAuswertMittlAnzahlVU::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_mittlanzahlvu().setze_qwert(text);
}

std::vector<CVersorgungsstufen*> CAuswertMittlAnzahlVU::gib_relevante_stufen(const CStoerung& stoerung)
{
    std::vector<CVersorgungsstufen*> stufen = stoerung.gib_versorgungsstufen_sortiert();
    // Null entries and stages that are not relevant are removed and the rest move up, keeping
    // their order. The position in this list is the stage number used for the rows: if the second
    // of three stages is not relevant, the third becomes stage 2.
    stufen.erase(std::remove_if(stufen.begin(), stufen.end(),
                                [](const CVersorgungsstufen* v) { return !v || !v->ist_vdnrelevant(); }),
                 stufen.end());
    return stufen;
}

// Computes one cell for stage number n over the selected faults. Id 559 is the stage number
// itself, 558 the count of faults that have such a stage, 560 their mean duration in minutes, and
// the other ids are means of a stage quantity.
QVariant CAuswertMittlAnzahlVU::gib_zellwert(int32_t id, const std::vector<CStoerung*>& auswahl, int n)
{
    if (id == 559) return QVariant(n);
    // anzahl counts faults that have stage n, gegeben counts the values that went into the sum.
    // They differ as soon as a stage has an unset quantity: 10, unset and 20 give anzahl 3 but a
    // mean of 30 / 2 = 15.
    unsigned anzahl = 0;
    int64_t summe = 0;
    unsigned gegeben = 0;
    for (const CStoerung* st : auswahl) {
        const std::vector<CVersorgungsstufen*> stufen = gib_relevante_stufen(*st);
        // The test for n below 1 precedes the cast, because a negative n would turn into a huge
        // size_t. Faults with fewer than n stages contribute nothing to this row.
        if (n < 1 || static_cast<size_t>(n) > stufen.size()) continue;
        const CVersorgungsstufen& v = *stufen[static_cast<size_t>(n - 1)];
        ++anzahl;
        if (id == 560) {
            summe += v.gib_dauer_sekunden();
            ++gegeben;
            continue;
        }
        const int64_t w = stufenwert(v, id);
        // An unset value is neither summed nor counted.
        if (w == NG || w < 0) continue;
        summe += w;
        ++gegeben;
    }
    if (id == 558) return QVariant(anzahl);
    // The mean is cut to whole seconds before the change to minutes: 100 s and 201 s give 301 / 2
    // = 150 s, which is 2.5. The mean below keeps its fraction. Without a value both yield 0.0
    // instead of dividing by zero.
    if (id == 560) return QVariant(gegeben == 0 ? 0.0 : static_cast<double>(summe / gegeben) / 60.0);
    return QVariant(gegeben == 0 ? 0.0 : static_cast<double>(summe) / gegeben);
}

bool CAuswertMittlAnzahlVU::auswerten()
{
    setze_summiere(true);
    setze_schwelle_stoerung(53);
    EArt art = EArt::alle;
    int32_t hg_modus = 1;
    // If several entries of setting 17 are chosen, the last one read wins. Without a matching
    // entry the defaults above hold, so no kind of cause is excluded.
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned id = gib_filterkennung(i);
        if (id == 17 && ist_filter_gewaehlt(i) && gib_filterart(i) == 4) {
            const CQString text = gib_filtername(i, false);
            qDebug() << QStringLiteral("Auswahl Stoerungsart: '%1'").arg(text);
            art = lies_art(text);
        } else if (ist_hg_kennung(id)) {
            hg_modus = lies_hg_modus(gib_filtername(i, false), hg_modus);
        }
    }
    // set_stoerungs_filter stands on the left of the or, so it runs even when a search text alone
    // would make the result true. The two texts come from filteraktion.
    const bool filter = set_stoerungs_filter() || !suchUW.isEmpty() || !suchAbzweig.isEmpty();
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    fawschluessel.upar = 0;

    setze_summiere(false);
    baue_spalten();
    ergv.clear();
    num_of_rows = 0;

    // The work needs two passes: the number of rows depends on the longest stage list, which is
    // known only after all faults have been tested.
    std::vector<CStoerung*> auswahl;
    bool abgebrochen = false;
    fuer_jede_stoerung([&](CSt_base* basis, CStoerung* st) {
        if (ist_abgebrochen()) {
            // The return below leaves just the lambda, so this flag carries the cancel out to
            // auswerten.
            abgebrochen = true;
            return false;
        }
        if (!st) return true;
        // The returns in the inner lambda reject a single fault; the outer lambda then returns
        // true and the walk goes on.
        fange_je_stoerung(basis, "CAuswertMittlAnzahlVU::auswerten", [&] {
            if (!darf_stoerung_auswerten(st)) return;
            const std::shared_ptr<CGGDatensatz> netz = st->gib_ggdatensatz();
            // Unlike the report list, this evaluation needs a linked network: a fault without one
            // is dropped, and the session must be allowed to evaluate both the fault and the
            // network.
            if (!netz || !darf_netz_auswerten(netz.get())) return;
            bool passt = false;
            // The returned key is not used, only the verdict in passt; the rows get keys of their
            // own further down.
            bilde_auswertungsschluessel(netz->gib_schluessel_wert(), st->ist_erfassungsmodus_passend(), passt);
            if (!passt) return;
            if (!passt_hg_modus(*st, hg_modus)) return;
            if (!passt_art(*st, art)) return;
            if (filter && !pruefe_stoerungsfilter(st, nullptr, nullptr)) return;
            auswahl.push_back(st);
        });
        return true;
    });
    // ergv was cleared and num_of_rows set to 0 before the walk, so a cancel here leaves an empty
    // result.
    if (abgebrochen) return false;

    size_t stufen = 0;
    // Faults with 2, 5 and 3 relevant stages give five rows, and row 4 then rests on the second
    // fault alone. An empty selection gives no rows but still counts as a completed run.
    for (const CStoerung* st : auswahl) stufen = std::max(stufen, gib_relevante_stufen(*st).size());
    num_of_rows = static_cast<int>(stufen);
    if (auswahl.empty()) qDebug() << "CAuswertMittlAnzahlVU: keine Störung passt zu den Filtern";

    const int spalten = std::min(erg_col, static_cast<int>(erg_typ.size()));
    for (int n = 1; n <= num_of_rows; ++n) {
        if (ist_abgebrochen()) return false;
        // The rows carry the evaluation's own key, ordered by stage number.
        CASchluessel k = fawschluessel;
        k.netz_nr = CQString(QString::number(n));
        // The year field is unsigned, so a zero or negative evaluation year is stored as 0 instead
        // of wrapping to a large number.
        k.jahr = auswertejahr > 0 ? static_cast<uint32_t>(auswertejahr) : 0u;
        k.seq = n;
        std::vector<QVariant> zellen;
        zellen.reserve(static_cast<size_t>(spalten));
        for (int c = 0; c < spalten; ++c) zellen.push_back(gib_zellwert(erg_typ[c], auswahl, n));
        ergv[k] = std::move(zellen);
    }
    return true;
}

void CAuswertMittlAnzahlVU::fuelle_zeile()
{
    value_vector.clear();
    if (ergv_it == ergv.end()) return;
    const CASchluessel& k = ergv_it->first;
    // The cases match the two variables registered in the constructor. A further variable needs
    // its own case, or the cells appended below would move one column to the left.
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 1: value_vector.append(QString(k.evunummer)); break;
        case 2: value_vector.append(static_cast<int>(k.jahr)); break;
        default: break;
        }
    }
    for (const QVariant& v : ergv_it->second) value_vector.append(v);
}

SMittlAnzahlVUAnbindung& gib_mittlanzahlvu_anbindung()
{
    // One shared instance, returned as a changeable reference so that hooks set through it are
    // seen by later calls of filteraktion.
    static SMittlAnzahlVUAnbindung anbindung;
    return anbindung;
}

void CAuswertMittlAnzahlVU::filteraktion()
{
    const SMittlAnzahlVUAnbindung& an = gib_mittlanzahlvu_anbindung();
    // Both hooks are optional: without the first the dialog starts with an empty list, without the
    // second it is run by its own exec.
    const QList<CStufenEintrag> abzweige = an.abzweige ? an.abzweige() : QList<CStufenEintrag>();
    COVmisc* misc = COVmisc::gib_instanz();
    CAuswahl_mit_Stufe dialog(misc ? misc->gib_hauptwidget() : nullptr, CQString("CAuswahl_mit_Stufe"), true,
                              Qt::WindowFlags(), abzweige);
    dialog.setze_bezeichnung(CQString(tr("Spannungsebene")), 1);
    dialog.setze_bezeichnung(CQString(tr("UW")), 2);
    dialog.setze_bezeichnung(CQString(tr("Abgang/Leitung")), 3);
    const int ergebnis = an.fuehre_dialog_aus ? an.fuehre_dialog_aus(dialog) : dialog.exec();
    // Leaving the dialog any other way keeps the earlier search texts. The voltage level picked as
    // stage 1 is not stored, and the new texts take effect with the next run of auswerten.
    if (ergebnis == QDialog::Accepted) {
        suchUW = dialog.gib_stufe2();
        suchAbzweig = dialog.gib_stufe3();
    }
    // The view is told even if the dialog was not accepted. The method is looked up by name at run
    // time, so renaming it in the view would not cause a compile error here.
    if (auto* steuerung = qobject_cast<CBasisAuswertungControl*>(gib_control()))
        if (QObject* ansicht = steuerung->gib_presentation())
            QMetaObject::invokeMethod(ansicht, "differenzierung_geaendert");
}
