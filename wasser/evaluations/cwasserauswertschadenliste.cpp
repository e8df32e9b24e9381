/*
 * Lists single damages by plugging damage-specific steps into the general list evaluation
 * CWasserAuswertListe. The constructor hands the base the columns, a function that registers the
 * filters, and the name of the location catalogue. At the start of a run auswerten turns the
 * chosen filter texts into codes; passt_datensatz then compares these codes with each damage, and
 * fuelle_eigene_zelle adds the id and the catalogue texts. The 2013 list differs in its method
 * number, its location catalogue and its configuration variable.
 */
#include "wasser/evaluations/cwasserauswertschadenliste.h"

#include "wasser/model/cwasserinfobasis.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_auswertungstabellen.h"
#include "wasser/model/wasser_bezeichner.h"

#include "foundation/steuer/cqstringsteuer.h"

ORV_KLASSE_DEF(CWasserAuswertSchadenliste, CWasserAuswertListe)
ORV_KLASSE_DEF(CWasserAuswertSchadenliste_13, CWasserAuswertSchadenliste)

namespace {

constexpr const char* kUrsachen = "Schadensursache";

const std::vector<std::pair<int, bool>>& schadenspalten()
{
    static const std::vector<std::pair<int, bool>> spalten = {{31, false},  {12, false},  {110, false},
                                                              {14, false},  {301, false}, {1601, true},
                                                              {302, false}, {1602, true}};
    return spalten;
}

// Makes one filter out of a catalogue: the first entry opens it, the others are appended under the
// same kennung. auswerten finds the choice again by that number, so 55 and 56 must agree in both
// places. An empty or unknown catalogue registers no filter.
void registriere_katalogfilter(CWasserAuswertListe& liste, int kennung, const CQString& katalog, unsigned spalte)
{
    const auto eintraege = CWasserAuswertSchadenliste::gib_auswahleintraege(katalog);
    if (eintraege.empty()) return;
    liste.setze_auswahl_zwei(eintraege.front().second, false, kennung, 4, gib_wasser_gui_name(spalte), CQString());
    for (size_t i = 1; i < eintraege.size(); ++i) liste.fuege_filtereintrag_an(eintraege[i].second, kennung);
}

void registriere_schadenfilter(CWasserAuswertListe& liste, const char* ortskatalog)
{
    registriere_katalogfilter(liste, 55, CQString(ortskatalog), e_wo_s_so);
    registriere_katalogfilter(liste, 56, CQString(kUrsachen), e_wo_s_su);
    liste.setze_auswahl_zwei(gib_einstellung_text(48), false, 48, 7, CQString(), CQString());
    // The search columns: the damage columns of kind yes/no, text or time.
    bool erste = true;
    for (const auto& [id, aktiv] : schadenspalten()) {
        // Of the eight columns just 301 and 302 lie in this range; 12, 110 or 1601, for example,
        // are passed over before their type is looked at.
        if (id < 300 || id > 339) continue;
        const unsigned typ = gib_wasser_datentyp(static_cast<unsigned int>(id));
        if (typ != 1 && typ != 18 && typ != 21) continue;
        // id is const here, so a modifiable copy is passed by address.
        int kennung = id;
        liste.fuege_suchbegriff_an(&kennung, erste);
        erste = false;
    }
}

}  // namespace

CWasserAuswertSchadenliste::CWasserAuswertSchadenliste(QObject* parent, const CQString& name)
    : CWasserAuswertSchadenliste(parent, name, kMethode, "Schadensort")
{
}

// The base is constructed before fortskatalog, so it gets the catalogue name as an argument. The
// pointer is kept without copying the text: pass a string literal or something else that outlives
// the object.
CWasserAuswertSchadenliste::CWasserAuswertSchadenliste(QObject* parent, const CQString& name, int methode,
                                                       const char* ortskatalog)
    : CWasserAuswertListe(parent, name, methode, schadenspalten(), &registriere_schadenfilter, ortskatalog),
      fortskatalog(ortskatalog)
{
}

std::vector<std::pair<CQString, CQString>> CWasserAuswertSchadenliste::gib_auswahleintraege(const CQString& katalog)
{
    std::vector<std::pair<CQString, CQString>> eintraege;
    const CWasserInfoBasis* basis = CWasserInfoBasis::finde_katalog(katalog);
    if (!basis) return eintraege;
    for (const CWasserInfoEintrag& e : basis->gib_eintragsliste()) {
        if (e.fcode.startsWith(QLatin1Char('#'))) continue;
        // Works on a copy, so the catalogue entry keeps its commas: "a,b" is offered as "a->b".
        QString text = e.ftext;
        eintraege.emplace_back(e.fcode, CQString(text.replace(QLatin1Char(','), QStringLiteral("->"))));
    }
    return eintraege;
}

// Compares with the same converted texts that the filter offers, since the raw catalogue text
// would not match once it contains a comma. If two codes share a text, the first one wins.
CQString CWasserAuswertSchadenliste::gib_code_zur_auswahl(const CQString& katalog, const CQString& text)
{
    if (text.isEmpty()) return CQString();
    for (const auto& [code, auswahl] : gib_auswahleintraege(katalog))
        if (auswahl == text) return code;
    return CQString();
}

// Unlike the choice texts, the text comes back with its commas, and codes starting with "#" are
// found too.
CQString CWasserAuswertSchadenliste::gib_katalogtext(const CQString& katalog, const CQString& code)
{
    const CWasserInfoBasis* basis = CWasserInfoBasis::finde_katalog(katalog);
    if (!basis || code.isEmpty()) return CQString();
    for (const CWasserInfoEintrag& e : basis->gib_eintragsliste())
        if (e.fcode == code) return e.ftext;
    return CQString();
}

CQStringSteuer& CWasserAuswertSchadenliste::gib_konfigurationsvariable()
{
    return gib_sv_wasser_auswertkonf_schadenliste();
}

// The codes must be set before the base runs, because passt_datensatz reads them during that run.
// They are worked out anew each time, so an earlier choice does not linger; without a choice the
// code is empty and does not restrict the list.
bool CWasserAuswertSchadenliste::auswerten()
{
    CQString ort;
    CQString ursache;
    for (int i = 0; i < num_of_settings; ++i) {
        if (!ist_filter_gewaehlt(i)) continue;
        if (gib_filterkennung(i) == 55) ort = gib_filterwert(i);
        if (gib_filterkennung(i) == 56) ursache = gib_filterwert(i);
    }
    fortscode = gib_code_zur_auswahl(CQString(fortskatalog), ort);
    fursachencode = gib_code_zur_auswahl(CQString(kUrsachen), ursache);
    return CWasserAuswertListe::auswerten();
}

// Hands out pointers to the damages held by the fault, not copies. Only CWasserSchaden objects go
// in, which the static casts in passt_datensatz and fuelle_eigene_zelle rely on.
std::vector<const CSektorDatensatz*> CWasserAuswertSchadenliste::gib_datensaetze(const CWasserStoerung& stoerung)
{
    std::vector<const CSektorDatensatz*> saetze;
    for (const CWasserSchaden* schaden : stoerung.gib_schaeden()) saetze.push_back(schaden);
    return saetze;
}

// Both filters must hold; an empty code lets any value pass.
bool CWasserAuswertSchadenliste::passt_datensatz(const CWasserStoerung&, const CSektorDatensatz& satz)
{
    const auto& schaden = static_cast<const CWasserSchaden&>(satz);
    if (!fortscode.isEmpty() && schaden.gib_schadensort() != fortscode) return false;
    if (!fursachencode.isEmpty() && schaden.gib_string(e_wo_s_su) != fursachencode) return false;
    return true;
}

bool CWasserAuswertSchadenliste::fuelle_eigene_zelle(int id, const CSektorDatensatz& satz, QVariant& zelle,
                                                     const SWasserZellenvorgaben&)
{
    const auto& schaden = static_cast<const CWasserSchaden&>(satz);
    switch (id) {
    case e_wo_r_id: zelle = static_cast<unsigned int>(schaden.gib_id()); return true;
    case 1601: zelle = QString(gib_katalogtext(CQString(fortskatalog), schaden.gib_string(e_wo_s_so))); return true;
    case 1602: zelle = QString(gib_katalogtext(CQString(kUrsachen), schaden.gib_string(e_wo_s_su))); return true;
    // Returning true means the column is dealt with: other ids above 1300 keep the cell as it came
    // in, while lower ones are left to the caller.
    default: return id > 1300;
    }
}

CWasserAuswertSchadenliste_13::CWasserAuswertSchadenliste_13(QObject* parent, const CQString& name)
    : CWasserAuswertSchadenliste(parent, name, kMethode, "Schadensort_13")
{
}

CQStringSteuer& CWasserAuswertSchadenliste_13::gib_konfigurationsvariable()
{
    return gib_sv_wasser_auswertkonf_schadenliste_13();
}
