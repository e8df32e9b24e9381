// The fault sheet of one report year of the concession report: one row per
// fault touching the municipality, with its identification, cause, kind,
// interruption duration, shares in the municipality's Qu and Hu, its
// interruption sums, remarks and fault locations with their damages.
#include "zevav/evaluations/konzessionsbericht.h"

#include "foundation/core/nichtgesetzt.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/evaluations/gebietsanteile.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>

#include <algorithm>
#include <exception>
#include <optional>

using disqual_regional::SRegionalsatz;

namespace {

QString tr_j(const char* text) { return QCoreApplication::translate("schreibe_jahresblatt", text); }

// Catalogue ids of the heading row, columns 1 to 39.
constexpr int32_t kSpalten[] = {90,  92,  93,  95,  99,  422, 100, 101, 102, 104, 259, 337, 301,
                                124, 230, 406, 465, 466, 306, 307, 424, 117, 118, 425, 429, 310,
                                311, 427, 121, 122, 428, 430, 362, 363, 164, 125, 127, 128, 129};

QString katalogtext(const char* katalog, const std::string& code)
{
    // An empty or unknown code gives an empty text, which text() turns into an untouched cell. The
    // check comes first so that the catalogue is asked only for codes it has.
    if (code.empty()) return QString();
    const CQString c(QString::fromLatin1(code.c_str()));
    CInfoBasis& basis = gib_eingebaute_infobasis(katalog);
    if (!basis.existiert_code(c, false)) return QString();
    return basis.gib_kurztext(c);
}

// Takes seconds. The time format setting is read at every call, so it is not fixed for the sheet.
CQString dauertext(unsigned sekunden) { return formatiere_dauer_hhmm(sekunden, !ist_zeitformat_standard()); }

// Texts of the set damage entries; entries 2 to 5 each after " | ".
QString schadentext(const CVDNFehlerort& ort)
{
    if (!ort.hat_schadenanzahl()) return QString();
    QString text;
    for (int slot = 1; slot <= 5; ++slot) {
        // The cast makes the signed kind comparable with the unsigned marker for unset. With
        // entries 1 and 3 set to A and C the result is "A | C"; the gap leaves no empty part.
        if (static_cast<uint32_t>(ort.gib_schadenart(slot)) == NICHT_GESETZT_U) continue;
        if (slot > 1) text += QStringLiteral(" | ");
        text += ort.gib_schaden_text(slot, true);
    }
    return text;
}

// Fills the sheet that is selected in Excel when schreibe() is called; it neither creates nor
// selects one. That is done by schreibe_jahresblatt() beforehand.
class CJahresblatt {
public:
    CJahresblatt(CQExcel& excel, int jahr, const std::optional<SRegionalsatz>& gemeinde, bool hg, bool pl)
        : fexcel(excel), fjahr(jahr), fgemeinde(gemeinde), fhg(hg), fpl(pl),
          ffenster(disqual_regional::gib_jahresfenster(jahr))
    {
    }

    void schreibe();

private:
    void text(int zeile, int spalte, const QString& t)
    {
        // An empty text leaves the cell untouched, so callers can pass lookup results on without
        // testing them.
        if (!t.isEmpty()) fexcel.setze_wert(zeile, spalte, CQString(t));
    }
    void zahl(int zeile, int spalte, double wert)
    {
        // Only the marker for unset is skipped; a real 0 is written.
        if (wert != NICHT_GESETZT_D) fexcel.setze_wert(zeile, spalte, wert, 0u);
    }
    void anzahl(int zeile, int spalte, unsigned wert)
    {
        if (wert != NICHT_GESETZT_U) fexcel.setze_wert(zeile, spalte, static_cast<int>(wert));
    }
    void schreibe_zeile(int zeile, CStoerung& st);

    // Not owned; the Excel object must outlive this one.
    CQExcel& fexcel;
    int fjahr;
    // Empty when the municipality has no record in the year. schreibe_zeile() uses it without a
    // test, which holds because without a record there are no faults and so no rows.
    std::optional<SRegionalsatz> fgemeinde;
    bool fhg;
    bool fpl;
    // The limits of the report year, used for the shares in columns 17 and 18.
    disqual_regional::SZeitfenster ffenster;
};

void CJahresblatt::schreibe()
{
    int spalte = 1;
    // The position of an id in the table is its column. schreibe_zeile() addresses columns by
    // fixed numbers, so inserting or moving an id means adapting those too. The headings come
    // first, so a year without faults still has them.
    for (int32_t id : kSpalten) fexcel.setze_wert(1, spalte++, gib_spalten_ueberschrift(id));
    std::vector<CStoerung*> stoerungen;
    if (fgemeinde) stoerungen = gebietsanteile::gib_stoerungen_der_gemeinde(*fgemeinde);
    if (stoerungen.empty()) {
        CQCat::gib_instanz()->info(CQString(tr_j("Keine Störung der Gemeinde %1 im Jahr %2")
                                                .arg(fgemeinde ? QString(fgemeinde->nummer) : QString())
                                                .arg(fjahr)));
        return;
    }
    // The fault with the most locations decides how many column pairs get a heading.
    size_t m = 0;
    for (const CStoerung* st : stoerungen) m = std::max(m, st->gib_fehlerorte().size());
    for (size_t k = 1; k <= m; ++k) {
        const int n = static_cast<int>(k);
        // The pairs follow the 39 fixed columns: location 1 stands in columns 40 and 41, location
        // 2 in 42 and 43. The same formula places the values in schreibe_zeile().
        fexcel.setze_wert(1, 38 + 2 * n, CQString(tr_j("%1. Fehlerort").arg(n)));
        fexcel.setze_wert(1, 39 + 2 * n, CQString(tr_j("Schaden zum %1. Fehlerort").arg(n)));
    }
    int zeile = 2;
    for (CStoerung* st : stoerungen) {
        if (!st) continue;
        // An exception ends only the row of this fault. Cells written before it stay, and the row
        // number still moves on, so the next fault does not mix with them.
        try {
            schreibe_zeile(zeile, *st);
        } catch (const std::exception& e) {
            CQCat::gib_instanz()->error(
                CQString(tr_j("Störung %1: %2").arg(QString(st->gib_anzeigenummer()), QString::fromUtf8(e.what()))));
        } catch (...) {
            CQCat::gib_instanz()->error(CQString(tr_j("Störung %1: %2").arg(QString(st->gib_anzeigenummer()),
                                                                            QStringLiteral("unbekannter Fehler"))));
        }
        ++zeile;
    }
}

void CJahresblatt::schreibe_zeile(int z, CStoerung& st)
{
    // The stages of this fault in this municipality. Duration, shares and sums below are all
    // formed from them and not from the whole fault.
    const std::vector<CVersorgungsstufen*> s = gebietsanteile::gib_versorgungsstufen_der_stoerung(*fgemeinde, st);
    text(z, 1, st.gib_anzeigenummer());
    // Kept in a local variable so that the network object stays alive while the raw pointer taken
    // from it is in use.
    const std::shared_ptr<CGGDatensatzBasis> basis = st.gib_netz();
    // A virtual network names the real one behind it.
    if (const CGGDatensatz* netz = basis ? basis->gib_wertedatensatz() : nullptr) {
        text(z, 2, netz->gib_schluessel_wert().netz_nr);
        text(z, 3, netz->gib_beschreibung());
    }
    text(z, 4, gib_spannung_text(st.schluessel().spgruppe));
    const CZeitVDN& beginn = st.gib_ta();
    if (!beginn.ist_ungueltig()) {
        text(z, 5, QString::fromStdString(beginn.gib_datum_zeit_text(true, true, true)));
        text(z, 6, gib_wochentag(beginn));
    }
    CInfoBasis* anlass = st.gib_anlasskatalog();
    const CQString anlasscode(QString::fromLatin1(st.gib_anlass_text().c_str()));
    // Needs a catalogue, a code and an entry for it; if one is missing, column 7 stays empty.
    if (anlass && !anlasscode.isEmpty() && anlass->existiert_code(anlasscode, false))
        text(z, 7, anlass->gib_kurztext(anlasscode));
    // In the normal recording mode columns 8 and 9 stay empty.
    if (!st.ist_erfassungsmodus_normal()) {
        text(z, 8, katalogtext("Stoerungsauswirkung", st.gib_auswirkung_code()));
        text(z, 9, katalogtext("Fehlerart", st.gib_fehlerart_code()));
    }
    if (static_cast<uint32_t>(st.gib_hr()) != NICHT_GESETZT_U)
        text(z, 10, katalogtext("Spannungsgruppe_DE",
                                gib_vdn_spannungsgruppe_code(static_cast<ESpannungsgruppe>(st.gib_hr()))));
    text(z, 11, st.pruefe_anlass_kategorie() ? QStringLiteral("J") : QStringLiteral("N"));
    text(z, 12, st.gib_bemerkung2());
    // Without force majeure both branches write "N". With it, the mode rule decides between the
    // catalogue text of its code and a plain "J".
    if (st.gilt_modusregel(true))
        text(z, 13, st.ist_hoehere_gewalt() ? katalogtext("Hoehere Gewalt", st.gib_hg_code()) : QStringLiteral("N"));
    else
        text(z, 13, st.ist_hoehere_gewalt() ? QStringLiteral("J") : QStringLiteral("N"));

    // In seconds: 5400 gives 1.5 in column 15 and 90 in column 16. An unset duration leaves all
    // three columns empty.
    const unsigned d = st.gib_unterbrechungsdauer(s, 0, 0);
    if (d != NICHT_GESETZT_U) {
        text(z, 14, dauertext(d));
        zahl(z, 15, d / 3600.0);
        zahl(z, 16, d / 60.0);
    }
    const bool ns = st.ist_niederspannung();
    // With force majeure switched off such a fault keeps its row and its other values; only its
    // two shares are left out.
    if (fhg || !st.ist_hoehere_gewalt()) {
        const gebietsanteile::Stufen basisstufen = gebietsanteile::als_basisstufen(s);
        const gebietsanteile::Gebiete gemeinden{*fgemeinde};
        zahl(z, 17, gebietsanteile::berechne_nichtverfuegbarkeit(ns, gemeinden, basisstufen, ffenster.von,
                                                                 ffenster.bis, 7, 4, fpl));
        zahl(z, 18, gebietsanteile::berechne_unterbrechungshaeufigkeit(ns, gemeinden, basisstufen, ffenster.von,
                                                                       ffenster.bis, 7, 4, fpl));
    }
    if (ns) {
        // Low voltage has no selection 2 and fills columns 23 to 25 and 30 to 32. The other branch
        // fills 19 to 22 and 26 to 29, so the two never share a column and the other group stays
        // empty.
        const int auswahl[] = {1, 3, 7};
        for (int i = 0; i < 3; ++i) {
            anzahl(z, 23 + i, st.gib_vu_anzahl(4, auswahl[i], s));
            zahl(z, 30 + i, st.gib_vu_wert_gefiltert(4, auswahl[i], s));
        }
    } else {
        const int auswahl[] = {1, 2, 3, 7};
        for (int i = 0; i < 4; ++i) {
            zahl(z, 19 + i, st.gib_vu_summe(4, auswahl[i], s));
            zahl(z, 26 + i, st.gib_vu_wert(4, auswahl[i], s));
        }
    }
    text(z, 33, dauertext(st.gib_min_vu_dauer(s)));
    text(z, 34, dauertext(st.gib_max_vu_dauer(s)));
    text(z, 35, st.gib_naturkatastrophe());
    text(z, 36, st.gib_bemerkung());
    // -1 stands for no entry here and in column 39, and is not looked up.
    if (st.gib_vadroideinsatz() != -1) text(z, 37, gib_schluesseltext(st.gib_vadroideinsatz()));
    text(z, 38, st.gib_droenmel_betriebsstelle());
    if (st.gib_vadroidgservice() != -1) text(z, 39, gebietsanteile::gib_gebietsservice_text(st.gib_vadroidgservice()));
    int k = 1;
    for (const CVDNFehlerort* ort : st.gib_fehlerorte()) {
        // A null entry writes nothing but still counts, so the later locations stay under the
        // heading with their number.
        if (ort) {
            CInfoBasis* katalog = ort->gib_fehlerort_katalog();
            const CQString code(QString::fromLatin1(ort->gib_vdn_code().c_str()));
            if (katalog && !code.isEmpty() && katalog->existiert_code(code, false))
                text(z, 38 + 2 * k, katalog->gib_kurztext(code));
            // Written even if the location itself has no catalogue text.
            text(z, 39 + 2 * k, schadentext(*ort));
        }
        ++k;
    }
}

}  // namespace

EJahresblatt schreibe_jahresblatt(CQExcel& excel, int jahr, const CQString& gemeindeschluessel, bool hoehere_gewalt,
                                  bool pseudolasten)
{
    const CQString name(QString::number(jahr));
    if (!excel.neues_blatt(name)) return EJahresblatt::nicht_angelegt;
    if (!excel.setze_blatt(name)) return EJahresblatt::nicht_gesetzt;
    // The record is fetched by key for this very year, since the one the report was started with
    // may belong to another year.
    CJahresblatt blatt(excel, jahr, gebietsanteile::gib_gemeinde_des_jahres(jahr, gemeindeschluessel), hoehere_gewalt,
                       pseudolasten);
    blatt.schreibe();
    // Means that the sheet exists, not that it has rows: a year without record or faults also ends
    // here, with the headings only.
    return EJahresblatt::ok;
}
