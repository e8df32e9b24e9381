// The gas-odour and critical-message rules of a gas message.
#include "gas/model/cgasstoerung.h"

#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/gui/covmisc.h"

#include <QCoreApplication>

namespace {

// Decides from the stored columns whether a message counts as gas odour and whether its content is
// critical, and derives the odour category, missing hint ticks, minutes up to a later time and the
// odorant. The questions build on each other: ist_gasgeruch feeds the two leak questions, which
// feed gib_geruchsmeldung_kategorie. Nothing is cached, so a changed column shows at the next
// call. GAS_NICHT_GESETZT marks a numeric result that cannot be given.
QString tr(const char* text) { return QCoreApplication::translate("CGasStoerung", text); }

bool ist_kritische_zahl(int n) { return n == 1 || n == 2 || n == 3 || n == 8 || n == 9; }

int anzahl_gesetzt(const CGasStoerung& s, std::initializer_list<unsigned> spalten)
{
    int n = 0;
    for (unsigned spalte : spalten)
        if (s.gib_bool(static_cast<int>(spalte))) ++n;
    return n;
}

// Ignores case, so "Ja" equals "ja"; an empty column matches neither "ja" nor "nein".
bool undichtigkeit_ist(const CGasStoerung& s, const char* antwort)
{
    return s.gib_string(e_gs_s_undichtigkeit).compare(QLatin1String(antwort), Qt::CaseInsensitive) == 0;
}

}  // namespace

bool CGasStoerung::ist_gasgeruch() const
{
    // The text counts in each customer version, the number codes below in version 1 alone. Code 8
    // is critical but no gas odour.
    if (gib_string(e_gs_s_meld_art) == QLatin1String("Gasgeruch")) return true;
    if (gib_ovmisc_kundenversion() != 1) return false;
    bool ok = false;
    const int n = gib_string(e_gs_s_meld_inhalt).toInt(&ok);
    return ok && (n == 1 || n == 2 || n == 3 || n == 9);
}

bool CGasStoerung::ist_kritischer_meldungsinhalt(const CQString& inhalt) const
{
    bool ok = false;
    const int n = inhalt.toInt(&ok);
    // Text that is no number, the empty one included, counts as critical except in the Austrian
    // variant.
    if (!ok) return !ist_oesterreich_variante();
    return ist_kritische_zahl(n);
}

bool CGasStoerung::ist_kritische_meldung() const { return ist_kritischer_meldungsinhalt(gib_string(e_gs_s_meld_inhalt)); }

std::pair<bool, CQString> CGasStoerung::gib_meldungsinhalt_kritisch() const
{
    const CQString inhalt = gib_string(e_gs_s_meld_inhalt);
    bool ok = false;
    const int n = inhalt.toInt(&ok);
    // The variant is not asked here: content that is no number is reported as critical everywhere.
    return {!ok || ist_kritische_zahl(n), inhalt};
}

bool CGasStoerung::ist_wl_um10_gesetzt() const { return !gib_zeit(e_gs_v_wl_um10).ist_ungueltig(); }

int CGasStoerung::gib_minuten_bis_wl_um2(bool nur_kritisch) const
{
    // 0 means "not critical" here, but also comes out for less than a full minute.
    if (nur_kritisch && !ist_kritische_meldung()) return 0;
    const CZeitVDN meldung = gib_zeit(e_gs_v_meld_zeit);
    if (meldung.ist_ungueltig()) return static_cast<int>(GAS_NICHT_GESETZT);
    CZeitVDN weiter;
    // Customer version 1 prefers e_gs_v_wl_um12 when it is valid and otherwise falls back to
    // e_gs_v_wl_um2 like the others.
    if (gib_ovmisc_kundenversion() == 1 && !gib_zeit(e_gs_v_wl_um12).ist_ungueltig())
        weiter = gib_zeit(e_gs_v_wl_um12);
    else
        weiter = gib_zeit(e_gs_v_wl_um2);
    if (weiter.ist_ungueltig()) return static_cast<int>(GAS_NICHT_GESETZT);
    // Integer division drops the rest: 119 seconds give 1 minute.
    return CZeitVDN::gib_differenz_sekunden(weiter, meldung) / 60;
}

bool CGasStoerung::pruefe_gasgeruch_hinweise(CQString& text) const
{
    QString o;
    if (anzahl_gesetzt(*this, {e_gs_b_hinweis_wo1, e_gs_b_hinweis_wo2, e_gs_b_hinweis_wo3}) != 1)
        o += tr("Genau ein Haken für Gasgeruch WO ist NICHT gesetzt!\n");
    if (anzahl_gesetzt(*this, {e_gs_b_hinweis_wie1, e_gs_b_hinweis_wie2, e_gs_b_hinweis_wie3}) != 1)
        o += tr("Genau ein Haken für Gasgeruch WIE ist NICHT gesetzt!\n");
    struct SOrt {
        unsigned wo;
        unsigned mit;
        unsigned mas;
        const char* text_mit;
        const char* text_mas;
    };
    // The table holds the untranslated texts; tr runs at each use, so the language set at that
    // moment applies.
    static const SOrt orte[] = {
        {e_gs_b_hinweis_wo1, e_gs_b_hinweis_A_mit, e_gs_b_hinweis_A_mas,
         "Haken für Gasgeruch Im Haus für Mitteilung an den Anrufer ist NICHT gesetzt!\n",
         "Haken für Gasgeruch Im Haus für Eigene Maßnahmen ist NICHT gesetzt!\n"},
        {e_gs_b_hinweis_wo2, e_gs_b_hinweis_B_mit, e_gs_b_hinweis_B_mas,
         "Haken für Gasgeruch Im Freien für Mitteilung an den Anrufer ist NICHT gesetzt!\n",
         "Haken für Gasgeruch Im Freien für Eigene Maßnahmen ist NICHT gesetzt!\n"},
        {e_gs_b_hinweis_wo3, e_gs_b_hinweis_C_mit, e_gs_b_hinweis_C_mas,
         "Haken für Gasgeruch Bauselle vor dem Haus für Mitteilung an den Anrufer ist NICHT gesetzt!\n",
         "Haken für Gasgeruch Bauselle vor dem Haus für Eigene Maßnahmen ist NICHT gesetzt!\n"},
    };
    // Checks the first ticked place and stops. With wo1 and wo2 both ticked, the count message
    // above appears and just the two ticks of wo1 are examined; with no place ticked, neither is.
    for (const SOrt& ort : orte) {
        if (!gib_bool(static_cast<int>(ort.wo))) continue;
        if (!gib_bool(static_cast<int>(ort.mit))) o += tr(ort.text_mit);
        if (!gib_bool(static_cast<int>(ort.mas))) o += tr(ort.text_mas);
        break;
    }
    text = CQString(o);
    return o.isEmpty();
}

bool CGasStoerung::ist_gasgeruch_mit_undichtigkeit() const { return ist_gasgeruch() && undichtigkeit_ist(*this, "ja"); }

bool CGasStoerung::ist_gasgeruch_ohne_undichtigkeit() const
{
    // The true makes an empty accident kind count as excluded, so such a gas odour is "without
    // leak" even if the leak column is empty.
    return ist_gasgeruch() && (undichtigkeit_ist(*this, "nein") || ist_ausgeschlossene_unfallart(gib_string(e_gs_s_ua), true));
}

unsigned CGasStoerung::gib_geruchsmeldung_kategorie() const
{
    // The leak question comes first because both can be true at once, for instance "ja" with an
    // empty accident kind. Location "11" then gives 1 and "31" gives 2; a location that is no
    // number becomes 0 and ends in default.
    if (ist_gasgeruch_mit_undichtigkeit()) {
        switch (gib_string(e_gs_s_stoerort).toInt()) {
        case 1: case 11: case 12: case 15: case 16: return 1;
        case 8: case 31: return 2;
        case 4: case 5: return 3;
        case 2: case 3: case 9: return 4;
        default: return GAS_NICHT_GESETZT;
        }
    }
    return ist_gasgeruch_ohne_undichtigkeit() ? 0 : GAS_NICHT_GESETZT;
}

int CGasStoerung::gib_odoriermittel() const
{
    const CQString teilnetz = gib_string(e_gs_s_teilnetz_nr);
    const COdorierung* gefunden = nullptr;
    for (const COdorierung* o : COdorierungen::gib_alle()) {
        const CGasSchluessel& k = o->gib_schluessel();
        if (k.gib_jahr() != fschluessel.gib_jahr() || k.gib_evunummer() != gib_evunummer()) continue;
        // An empty subnet number does not filter: the first entry of the same year and evunummer
        // is taken.
        if (!teilnetz.isEmpty() && k.gib_netznummer() != teilnetz) continue;
        gefunden = o;
        break;
    }
    if (!gefunden) return static_cast<int>(GAS_NICHT_GESETZT);
    // The odorant depends on the date: e_gs_v_ta first, then the message time, and at last 1
    // January of the fault's year, so that a fault without times still gets an answer.
    CZeitVDN bezug = gib_zeit(e_gs_v_ta);
    if (bezug.ist_ungueltig()) bezug = gib_zeit(e_gs_v_meld_zeit);
    if (bezug.ist_ungueltig()) bezug = CZeitVDN(1, 1, fschluessel.gib_jahr(), 1, 0, 0, 0);
    return static_cast<int>(gefunden->gib_odoriermittel_zu_datum(bezug));
}
