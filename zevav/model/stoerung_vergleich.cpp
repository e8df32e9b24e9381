// The change history of a fault and the identity test of the import.
#include "zevav/model/stoerung_vergleich.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/historietexte.h"
#include "zevav/model/stoerungscodes.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"

#include <cmath>

namespace {

// The int value for "not set". ja_nein_zahl shows it as an empty text instead of yes or no.
constexpr int NG = 99999999;

// Tolerance for decimal figures: 1.00005 and 1.0 count as equal, 1.001 and 1.0 do not. The test is
// negated, so a NaN on either side also counts as equal.
bool nahe(double a, double b) { return !(std::fabs(a - b) > 0.0001); }

bool gleiche_teile(const CZeitVDN& a, const CZeitVDN& b) { return !(a != b); }

// Each entry of mein equals the entry of dein at the same position or one
// at another position.
template <class T>
bool finden_sich(const std::vector<T*>& mein, const std::vector<T*>& dein)
{
    // Both lists are indexed with i, so dein must be at least as long as mein. ist_identisch
    // ensures this by comparing the sizes first.
    for (size_t i = 0; i < mein.size(); ++i) {
        if (mein[i]->ist_gleich(*dein[i])) continue;
        bool gefunden = false;
        // Leaves out j == i, which the line above has already tested. With mein (A, B) and dein
        // (B, A), A is found at position 1 and B at position 0.
        for (size_t j = 0; j < dein.size() && !gefunden; ++j) gefunden = j != i && mein[i]->ist_gleich(*dein[j]);
        if (!gefunden) return false;
    }
    return true;
}

}  // namespace

// Compares field by field and returns at the first difference. The two sides are not
// interchangeable: a list that is empty in this fault is not compared, so a fault without
// locations can be identical to one that has some, while the reverse call gives false. With
// mit_erfassung, the user and time of the first change must agree as well.
bool CStoerung::ist_identisch(const CStoerung& o, bool mit_erfassung) const
{
    if (!fschluessel.passt_zu(o.fschluessel)) return false;
    if (!gleiche_teile(fta, o.fta)) return false;
    if (mit_erfassung) {
        if (fuserersteaenderung != o.fuserersteaenderung) return false;
        if (!gleiche_teile(fzeitersteaenderung, o.fzeitersteaenderung)) return false;
    }
    if (gib_anlass_text() != o.gib_anlass_text()) return false;
    if (fauswirkung != o.fauswirkung || ffehlerart != o.ffehlerart || funterbrechung != o.funterbrechung ||
        fhr != o.fhr)
        return false;
    // Walks over member pointers, so a new text field takes part once it is added to the list. The
    // members of one such list must have the same type, or the loop variable cannot be deduced;
    // that is why the fields are spread over several loops.
    for (auto m : {&CStoerung::fbemerkung, &CStoerung::fbemerkung2, &CStoerung::fbemerkung3,
                   &CStoerung::fmorbrinleitung, &CStoerung::fmorbrinkeyleitung, &CStoerung::fsuldrakuw,
                   &CStoerung::fsuldrakkeyuw, &CStoerung::fleitsystem, &CStoerung::fvadromitarbeiter,
                   &CStoerung::fvadrouebergriff})
        if (this->*m != o.*m) return false;
    // Decimal figures go through nahe, so that a rounding difference does not make two faults
    // different.
    if (!nahe(fvadroausfall, o.fvadroausfall)) return false;
    if (fvdnrelevant != o.ist_vdnrelevant() || fclosed != o.fclosed || ferfassungsmodus != o.ferfassungsmodus)
        return false;
    for (auto m : {&CStoerung::fvadrol1, &CStoerung::fvadrol2, &CStoerung::fvadrol3, &CStoerung::fvadrom,
                   &CStoerung::fvadroaus, &CStoerung::fvadrot1, &CStoerung::fvadrozwang, &CStoerung::fvadroueber})
        if (this->*m != o.*m) return false;
    if (fvadroideinsatz != o.fvadroideinsatz || fvadroidegebiet != o.fvadroidegebiet ||
        fvadroidgservice != o.fvadroidgservice)
        return false;
    if (!gleiche_teile(fmurvask_eintreffen, o.fmurvask_eintreffen) || fmurvask_cbekanntgabe != o.fmurvask_cbekanntgabe ||
        !gleiche_teile(fmurvask_bekanntgabe, o.fmurvask_bekanntgabe))
        return false;
    for (auto m : {&CStoerung::fmurvask_meldestelle, &CStoerung::fmurvask_kuppel, &CStoerung::fmurvask_ortung,
                   &CStoerung::fmurvask_erddauer, &CStoerung::fdroenmel_betriebsstelle, &CStoerung::fhr_NB})
        if (this->*m != o.*m) return false;
    if (fanzahl_awe != o.fanzahl_awe || fanzahl_ausloesungen != o.fanzahl_ausloesungen ||
        !nahe(ffortimpedanz, o.ffortimpedanz))
        return false;
    if (fnaturkatastrophe != o.fnaturkatastrophe || fhoehere_gewalt != o.fhoehere_gewalt || fhg != o.fhg) return false;
    for (auto m : {&CStoerung::fvadrousausl, &CStoerung::fvadroerflprobesch, &CStoerung::fvadrokutastung,
                   &CStoerung::fvadrodiffschutz, &CStoerung::fvadrobuchholz, &CStoerung::fvadrossschutz,
                   &CStoerung::fvadroueberstrtrafo})
        if (this->*m != o.*m) return false;
    if (!nahe(fmoausgefmw, o.fmoausgefmw) || fmostatus != o.fmostatus || fmotext != o.fmotext || fmoart != o.fmoart)
        return false;
    if (fschaltversager != o.fschaltversager || fhg_verwendet != o.fhg_verwendet ||
        fmurvask_zwangslage != o.fmurvask_zwangslage || fmurvask_meldung != o.fmurvask_meldung ||
        fmurvask_fehlbedienung_leitst != o.fmurvask_fehlbedienung_leitst ||
        fmurvask_fehlbedienung_kunde != o.fmurvask_fehlbedienung_kunde)
        return false;
    // The size test has to stand before finden_sich, which reads o.ffehlerorte at the indexes of
    // the own list. The order of the locations does not matter.
    if (!ffehlerorte.empty() &&
        (ffehlerorte.size() != o.ffehlerorte.size() || !finden_sich(ffehlerorte, o.ffehlerorte)))
        return false;
    // Same rule as for the locations: no own stages means no comparison, otherwise equal count and
    // a partner for every stage in whatever order.
    if (!fversorgungsstufen.empty() &&
        (fversorgungsstufen.size() != o.fversorgungsstufen.size() ||
         !finden_sich(fversorgungsstufen, o.fversorgungsstufen)))
        return false;
    return true;
}

namespace {

// Rows of one comparison run, all with the run's date and user.
class CHistorieLauf {
public:
    // Fetches the template row once per run. Holds the fault by reference, so the fault must
    // outlive this object.
    explicit CHistorieLauf(CStoerung& stoerung) : fst(stoerung), fvorlage(historie::vorlage()) {}

    // Copies the template, fills in the three texts and appends the copy to the fault at once.
    // Rows are not buffered, so they stay in the history if a later step of the run throws.
    void zeile(const CQString& attribut, const CQString& alt, const CQString& neu)
    {
        CHistorieEintrag e = fvorlage;
        e.fattribut = attribut;
        e.falter_wert = alt;
        e.fneuer_wert = neu;
        fst.fuege_historie_hinzu(e);
    }
    // The caller decides what counts as a change. Both texts are arguments and are therefore built
    // even when no row results. The attribute names contain umlauts and are read as UTF-8.
    void wenn(bool anders, const char* attribut, const CQString& alt, const CQString& neu)
    {
        if (anders) zeile(CQString(QString::fromUtf8(attribut)), alt, neu);
    }
    void texte(const char* attribut, const CQString& alt, const CQString& neu)
    {
        wenn(alt != neu, attribut, alt, neu);
    }
    // Compares as long long, so that key parts, list sizes and other integers can share one method
    // without being narrowed.
    void zahlen(const char* attribut, long long alt, long long neu)
    {
        wenn(alt != neu, attribut, historie::zahl(alt), historie::zahl(neu));
    }
    // Takes the result of the comparison from outside, because the callers test some times with !=
    // and others with the negated ==.
    void zeiten(const char* attribut, const CZeitVDN& alt, const CZeitVDN& neu, bool anders)
    {
        wenn(anders, attribut, historie::zeit_lang(alt), historie::zeit_lang(neu));
    }
    void flags(const char* attribut, bool alt, bool neu)
    {
        wenn(alt != neu, attribut, historie::ja_nein(alt), historie::ja_nein(neu));
    }
    // A yes/no number: not 0 is yes; not set shows as empty.
    void ja_nein_zahl(const char* attribut, int alt, int neu)
    {
        // The test for the unset value must come first, since 99999999 is not 0 and would
        // otherwise read as yes. A change from 99999999 to 0 gives a row from empty to no.
        auto text = [](int w) { return w == NG ? CQString(QLatin1String("")) : historie::ja_nein(w != 0); };
        wenn(alt != neu, attribut, text(alt), text(neu));
    }
    // Only the fact of a change of a free text.
    void geaendert(const char* attribut, const CQString& alt, const CQString& neu, const char* hinweis)
    {
        // The hint goes into the column of the old value and the new value stays empty, so neither
        // version of the text itself is copied into the history.
        wenn(alt != neu, attribut, CQString(QString::fromUtf8(hinweis)), CQString(QLatin1String("")));
    }

    // Handed to the fault locations, so that they can stamp their own rows with the same date and
    // user as the rows of this run.
    const CHistorieEintrag& vorlage() const { return fvorlage; }

private:
    CStoerung& fst;
    CHistorieEintrag fvorlage;
};

// Code texts arrive as std::string, which fromStdString reads as UTF-8.
CQString als_text(const std::string& text) { return CQString(QString::fromStdString(text)); }

}  // namespace

// Throughout, v supplies the old value and st the new one. The order of the steps fixes the order
// of the rows: noted rows, attributes of the fault, locations, and last the row for a bare change
// of the modification time.
void vergleiche_stoerung(CStoerung& st, const CStoerung* vergleich)
{
    // Must come before the null test as well, so that a repeated run does not add to the rows of
    // the previous one.
    st.gib_historie().clear();
    if (!vergleich) {
        // This row is built without CHistorieLauf and so does not take its date and user from
        // historie::vorlage().
        CHistorieEintrag e;
        e.fattribut = CQString("Vergleich nicht vorhanden");
        st.fuege_historie_hinzu(e);
        return;
    }
    const CStoerung& v = *vergleich;
    CHistorieLauf lauf(st);
    // Noted rows enter the history first and also count for the empty test at the end: with one
    // noted row, the fallback row is not written.
    for (const CHistorieEintrag& e : st.gib_historie_vorgemerkt()) lauf.zeile(e.fattribut, e.falter_wert, e.fneuer_wert);

    const CSchluessel& sa = v.schluessel();
    const CSchluessel& sn = st.schluessel();
    // The key parts are compared one by one, so that the row names the part that changed.
    lauf.zahlen("Schlüssel Erdschlusserfassung", sa.erdschluss, sn.erdschluss);
    lauf.zahlen("Schlüssel Netzart", sa.netzart, sn.netzart);
    lauf.zahlen("Schlüssel Sternpunkt", sa.sternpunkt, sn.sternpunkt);
    lauf.texte("Ersterfasser", v.gib_userersteaenderung(), st.gib_userersteaenderung());
    lauf.texte("Letzterfasser", v.gib_userletzteaenderung(), st.gib_userletzteaenderung());
    lauf.zeiten("Störungsbeginn TA", v.gib_ta(), st.gib_ta(), v.gib_ta() != st.gib_ta());
    lauf.zeiten("Störungsende", v.gib_te(), st.gib_te(), v.gib_te() != st.gib_te());
    lauf.texte("Anlass A", als_text(v.gib_anlass_text()), als_text(st.gib_anlass_text()));
    lauf.texte("Auswirkung B", als_text(v.gib_auswirkung_code()), als_text(st.gib_auswirkung_code()));
    lauf.texte("Fehlerart C", als_text(v.gib_fehlerart_code()), als_text(st.gib_fehlerart_code()));
    lauf.texte("Unterbrechung RE", als_text(v.gib_unterbrechung_code()), als_text(st.gib_unterbrechung_code()));
    lauf.texte("Rückwirkung HR", als_text(gib_vdn_spannungsgruppe_code(static_cast<ESpannungsgruppe>(v.gib_hr()))),
               als_text(gib_vdn_spannungsgruppe_code(static_cast<ESpannungsgruppe>(st.gib_hr()))));
    lauf.geaendert("Bemerkung", v.gib_bemerkung(), st.gib_bemerkung(), "modifizierte Bemerkung");
    lauf.geaendert("Sonstiges (Text)", v.gib_leitsystem(), st.gib_leitsystem(), "modifizierter Text (Sonstiges)");
    // Both codes are translated before they are compared, so a code without VDN code ends the run
    // even if it has not changed. The rows above are already in the history by then.
    lauf.texte("Höhere Gewalt", als_text(gib_vdn_hg(v.gib_hg())), als_text(gib_vdn_hg(st.gib_hg())));
    lauf.geaendert("Text zu HG", v.gib_naturkatastrophe(), st.gib_naturkatastrophe(), "modifizierter Text zu HG");
    lauf.zeiten("Eintreffen am Störungsort", v.gib_murvask_eintreffen(), st.gib_murvask_eintreffen(),
                !(v.gib_murvask_eintreffen() == st.gib_murvask_eintreffen()));
    lauf.flags("Eintreffen vor VU", v.ist_murvask_eintreffen_vor_vu(), st.ist_murvask_eintreffen_vor_vu());
    lauf.zeiten("Zeitpunkt Bekanngabe GVU", v.gib_murvask_bekanntgabe(), st.gib_murvask_bekanntgabe(),
                !(v.gib_murvask_bekanntgabe() == st.gib_murvask_bekanntgabe()));
    lauf.texte("Meldende Stelle", v.gib_murvask_meldestelle(), st.gib_murvask_meldestelle());
    // The codes decide, not their texts, and the texts are fetched just for a real change. That is
    // why wenn gets true here.
    if (v.gib_murvask_cbekanntgabe() != st.gib_murvask_cbekanntgabe()) {
        lauf.wenn(true, "Bekanntgabe GVU", v.gib_murvask_cbekanntgabe_text(), st.gib_murvask_cbekanntgabe_text());
    }
    lauf.texte("110 kV Netzgruppenkupplung", v.gib_murvask_kuppel(), st.gib_murvask_kuppel());
    lauf.texte("110 kV Ortung von Erdschlüssen", v.gib_murvask_ortung(), st.gib_murvask_ortung());
    lauf.texte("110 kV Erdschluss-Dauer", v.gib_murvask_erddauer(), st.gib_murvask_erddauer());
    lauf.ja_nein_zahl("Meldung an Holding", v.gib_murvask_meldung(), st.gib_murvask_meldung());
    lauf.ja_nein_zahl("Zwangslage", v.gib_murvask_zwangslage(), st.gib_murvask_zwangslage());
    lauf.ja_nein_zahl("Fehlbedienung durch Leitstelle", v.gib_murvask_fehlbedienung_leitst(),
                      st.gib_murvask_fehlbedienung_leitst());
    lauf.ja_nein_zahl("Fehlbedienung durch Kunde", v.gib_murvask_fehlbedienung_kunde(),
                      st.gib_murvask_fehlbedienung_kunde());
    lauf.texte("Fehlbedienung Text", v.gib_murvask_fehlbedienung_text(), st.gib_murvask_fehlbedienung_text());
    lauf.flags("Stoerung abgeschlossen", v.ist_closed(), st.ist_closed());
    lauf.flags("Stoerung FNN-relevant", v.ist_vdnrelevant(), st.ist_vdnrelevant());
    lauf.texte("Verursacher", v.gib_verursacher(), st.gib_verursacher());

    const auto& jetzt = st.gib_fehlerorte();
    const auto& vorher = v.gib_fehlerorte();
    // A fault that now has no locations gets no location rows at all, not even for the count:
    // going from 2 to 0 leaves no trace here. ist_identisch treats an empty own list in the same
    // way.
    if (!jetzt.empty()) {
        lauf.zahlen("Anzahl Fehlerorte", static_cast<long long>(vorher.size()), static_cast<long long>(jetzt.size()));
        // Pairs by position up to the end of the shorter list and numbers the locations from 1.
        // With 2 locations before and 3 now, the first two are compared and the third shows up in
        // the count row alone.
        for (size_t i = 0; i < jetzt.size() && i < vorher.size(); ++i)
            jetzt[i]->protokolliere_aenderungen(*vorher[i], static_cast<int>(i + 1), lauf.vorlage());
    }

    // Has to stay the last step, because it relies on all other comparisons having found nothing.
    // If anything else changed, the new modification time gets no row of its own.
    if (st.gib_historie().empty())
        lauf.zeiten("nur Schreibschutz geändert", v.gib_zeitletzteaenderung(), st.gib_zeitletzteaenderung(),
                    v.gib_zeitletzteaenderung() != st.gib_zeitletzteaenderung());
}
