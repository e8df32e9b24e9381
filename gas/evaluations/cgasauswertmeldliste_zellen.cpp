#include "gas/evaluations/cgasauswertmeldliste_zellen.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"
#include "gas/evaluations/cgasstoeliste_spalten.h"
#include "gas/evaluations/gas_ortszellen.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/plausi/gas_plausi.h"

#include <QStringList>

namespace gas_meldliste {

namespace {

void fuege_an(QList<QPair<int, bool>>& katalog, std::initializer_list<int> spalten, bool gezeigt)
{
    for (int spalte : spalten) katalog.append({spalte, gezeigt});
}

CQString katalogtext(const char* katalog, const CQString& code)
{
    const CGasInfoBasis* info = CGasInfoBasis::finde_katalog(CQString(katalog));
    return info ? info->gib_text2_zu_text1(code) : CQString();
}

bool ist_geschlossen(const CGasStoerung& meldung) { return !meldung.gib_zeit(e_gs_v_wl_um10).ist_ungueltig(); }

// The check of a status class (0 as "Fehlertext", not the BNetzA check).
bool pruefe_klasse(CGasStoerung& meldung, int klasse, CQString& text)
{
    switch (klasse) {
    case 0: return plausi_dvgw(meldung, text, true, true, false);
    case 2: return plausi_meldung(meldung, text);
    case 3: return plausi_evu(meldung, text);
    case 4: return plausi_statistik(meldung, text);
    default: return true;
    }
}

}  // namespace

QList<QPair<int, bool>> baue_katalog(const SVariante& v)
{
    const unsigned k = v.kundenversion;
    QList<QPair<int, bool>> c;
    fuege_an(c, {e_gs_r_id, 101, 103, 104, 105, 106, 107}, false);
    if (k == 1) fuege_an(c, {138, 139, 118}, false);
    if (!v.oesterreich) fuege_an(c, {928}, false);
    fuege_an(c, {190}, false);
    if (v.meldungen_und_gebiet) fuege_an(c, {188}, false);
    if (k == 1) fuege_an(c, {178}, false);
    if (k == 24) fuege_an(c, {289, 290, 291, 297, 292, 293, 294, 295, 296}, false);
    fuege_an(c, {177}, false);
    fuege_an(c, {133}, true);
    fuege_an(c, {909, 134, 278}, false);
    fuege_an(c, {175}, true);
    fuege_an(c, {176, 135, 136, 147, 137, 148, 150, 151, 152, 153, 154, 155}, false);
    if (k == 1) fuege_an(c, {910, 911, 912}, false);
    fuege_an(c, {891}, false);
    if (k == 27) fuege_an(c, {194, 195, 196, 197, 289, 290, 198, 199, 200, 201, 202, 203}, false);
    // an1, um1, an2, um2, ... an9, um9
    for (int i = 0; i < 9; ++i) fuege_an(c, {156 + i, 165 + i}, false);
    fuege_an(c, {179}, true);
    if (k == 27 || k == 1) fuege_an(c, {205}, true);
    fuege_an(c, {174}, true);
    if (k == 3 || k == 1) fuege_an(c, {206}, true);
    if (k == 1) fuege_an(c, {110, 193, 191, 192}, false);
    if (!v.oesterreich) fuege_an(c, {221, 124}, false);
    fuege_an(c, {204, 180, 181, 182}, false);
    if (k != 27) fuege_an(c, {183, 184}, false);
    fuege_an(c, {185, 186, 187, 869, 870, 871, 131}, false);
    if (k == 1) fuege_an(c, {913, 914, 915, 916}, false);
    for (int klasse : v.plausiklassen)
        if (klasse == 0 || klasse == 2 || klasse == 3 || klasse == 4) c.append({erste_statusspalte + klasse, false});
    return c;
}

bool passt_zustand(const CGasStoerung& meldung, int modus)
{
    if (modus == 1) return ist_geschlossen(meldung);
    if (modus == 2) return !ist_geschlossen(meldung);
    return true;
}

bool passt_kritikalitaet(const CGasStoerung& meldung, int modus)
{
    switch (modus) {
    case 1: return meldung.ist_kritische_meldung();
    case 2: return !meldung.ist_kritische_meldung();
    case 3: {
        // Non-critical messages count 0; missing times 99999999 (kept).
        const unsigned minuten = static_cast<unsigned>(meldung.gib_minuten_bis_wl_um2(true));
        return minuten >= 31;
    }
    default: return true;
    }
}

unsigned gib_krit_zeit(const CGasStoerung& meldung)
{
    const int minuten = meldung.gib_minuten_bis_wl_um2(false);
    return static_cast<unsigned>(gib_gas_kritische_zeit_zelle(meldung.gib_bool(e_gs_b_wl_keineDaten),
                                                              minuten != static_cast<int>(ungesetzt), minuten));
}

CQString gib_pruefschalter(const CGasStoerung& meldung, int spalte)
{
    const int position = spalte - 913;
    const CQString schalter = meldung.gib_string(e_gs_s_keine_plausi);
    const bool aus = schalter.size() >= 4 && position >= 0 && position < 4 && schalter.at(position) == QLatin1Char('1');
    return CQString(aus ? "N" : "J");
}

CQString bereinige_fehlertext(const CQString& text)
{
    static const QString marke = QStringLiteral("\\n\\n");
    QString t = text;
    if (t.endsWith(marke)) t.chop(marke.size());
    return CQString(t.replace(marke, QStringLiteral("\n")));
}

QVariant gib_zelle(CGasStoerung& m, int spalte, const CDBTabelle* beschreibung, int format)
{
    const QVariant leer = format < 0 ? QVariant(QString()) : QVariant();
    if (spalte >= erste_statusspalte) {
        CQString text;
        return QString(gib_gas_status_text(pruefe_klasse(m, spalte - erste_statusspalte, text)));
    }
    switch (spalte) {
    case e_gs_r_id: return QVariant::fromValue(static_cast<uint>(m.gib_uint(e_gs_r_id, true)));
    case e_gs_b_lock: return m.gib_bool(e_gs_b_lock) ? QVariant(QStringLiteral("gelockt")) : QVariant(QString());
    case e_gs_s_ersteller:
    case e_gs_s_aktuellanwender: return QString(gib_anmeldedienste().gib_anzeigename(m.gib_string(spalte)));
    case e_gs_v_erstelldatum:
    case e_gs_v_aktuelldatum: return m.gib_zeit(spalte).gib_qdatetime();
    case e_gs_s_ua:
        return QString(katalogtext(ist_oesterreich_variante() ? "Unfallart_OE" : "Unfallart", m.gib_string(spalte)));
    case e_gs_x_kommentar: return QString(gib_gas_kommentar_einzeilig(m.gib_kommentar()));
    case e_gs_s_meld_art: return QString(m.gib_string(spalte));
    case e_gs_s_meld_inhalt: return QString(katalogtext("Meldungsinhalt", m.gib_string(spalte)));
    case e_gs_s_stoerort: return QString(katalogtext("Stoerungsort", m.gib_string(spalte)));
    case 869:
    case 870:
    case 871: return QString(gib_gas_kommentarblock(m.gib_kommentar(), spalte - 869));
    case 883: {
        CQString text;
        if (plausi_dvgw(m, text, true, true, false)) return leer;
        return QString(bereinige_fehlertext(text));
    }
    case 891: return QVariant::fromValue(gib_krit_zeit(m));
    case 909: {
        const CZeitVDN zeit = m.gib_zeit(e_gs_v_meld_zeit);
        return zeit.ist_ungueltig() ? leer : QVariant(gib_wochentag(zeit));
    }
    case 910:
    case 911:
    case 912: return gib_gas_ortszelle(m, spalte);
    case 913:
    case 914:
    case 915:
    case 916: return QString(gib_pruefschalter(m, spalte));
    case 928: return m.ist_gasgeruch() ? QStringLiteral("Ja") : QStringLiteral("Nein");
    default: break;
    }
    if (spalte > 819 || !beschreibung) return leer;
    switch (beschreibung->gib_datentyp(static_cast<unsigned>(spalte))) {
    case 1: return m.gib_bool(spalte) ? QStringLiteral("ja") : QStringLiteral("nein");
    case 4: return m.gib_double(spalte, true);
    case 5:
    case 6:
    case 8:
    case 11: return m.gib_uint(spalte, true);
    case 18:
    case 22: return QString(m.gib_string(spalte));
    case 21: return m.gib_zeit(spalte).gib_qdatetime();
    default: return leer;
    }
}

}  // namespace gas_meldliste
