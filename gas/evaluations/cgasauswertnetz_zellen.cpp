/*
 * Turns net and odorisation records into rows of cells, merges rows whose keys match and steps
 * through the finished rows. netz_zellen and odorierung_zellen build one cell per chosen column,
 * in column order, so that rows can later be added by position. CZeilensammler finds the target
 * row by hash as long as all keys leave the same parts open, and falls back to the linear search
 * of fuege_in_zeilen once they differ. The stored type of a new cell decides whether it is summed.
 * The remaining functions supply column headings and formats and lead from a displayed row back to
 * its net.
 */
#include "gas/evaluations/cgasauswertnetz_zellen.h"

#include "gas/cux_gas.h"
#include "gas/forms/gas_formularkopf.h"
#include "gas/gas_registrierung.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/plausi/gas_plausi.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/spaltenbeschreibung.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QHash>

namespace gas_netzzellen {

namespace {

// The class name is the translation context, so these free functions find the texts translated for
// that class.
QString tr_netz(const char* text) { return QCoreApplication::translate("CGasAuswertNetz", text); }
QString tr_odor(const char* text) { return QCoreApplication::translate("CGasAuswertOdorierung", text); }

// The stored type counts, not whether the value could be converted: a text cell "12" is neither
// kind and is therefore not summed.
bool ist_dezimal(const QVariant& wert) { return wert.userType() == QMetaType::Double; }
bool ist_ganzzahl(const QVariant& wert) { return wert.userType() == QMetaType::Int; }

}  // namespace

SStoerungszahlen zaehle_stoerungen(const CGasNetz& netz)
{
    SStoerungszahlen zahlen;
    for (const CGasStoerung* stoerung : netz.gib_stoerungen()) {
        if (!stoerung->ist_bna_oder_dvgw_relevant()) continue;
        // A fault with status 2 counts as faulty and nowhere else. Of three relevant faults with
        // one in status 2, relevant becomes 2 and fehlerhaft 1.
        if (stoerung->gib_pstatus() == 2) {
            ++zahlen.fehlerhaft;
            continue;
        }
        ++zahlen.relevant;
        // Interruption and planned are independent of each other, so one fault can raise both
        // counts.
        if (!stoerung->gib_versorgungsstufen().empty()) ++zahlen.mit_unterbrechung;
        if (stoerung->ist_geplant()) ++zahlen.geplant;
    }
    return zahlen;
}

QString bereinige_pruefungstext(QString text)
{
    // These are four literal characters, backslash n twice, not two line breaks.
    static const QString trenner = QStringLiteral("\\n\\n");
    // The trailing marker goes first; the replacement below would otherwise turn it into a line
    // break at the end of the text.
    if (text.endsWith(trenner)) text.chop(trenner.size());
    text.replace(trenner, QStringLiteral("\n"));
    return text;
}

// Runs a check on first demand and keeps result and text, so the status columns and columns 827
// and 828 share one run per net. art indexes the arrays directly; both callers let only 0 and 1
// through.
void CNetzPruefungen::pruefe(int art)
{
    if (fgeprueft[art]) return;
    fgeprueft[art] = true;
    CQString text;
    ffehler[art] = art == 0 ? plausi_bna(fnetz, text) : plausi_dvgw_netz(fnetz, text);
    ftext[art] = text;
}

bool CNetzPruefungen::hat_fehler(int art)
{
    if (art != 0 && art != 1) return false;
    pruefe(art);
    return ffehler[art];
}

const QString& CNetzPruefungen::gib_text(int art)
{
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const QString leer;
    if (art != 0 && art != 1) return leer;
    pruefe(art);
    return ftext[art];
}

QVariant netz_zelle(CGasNetz& netz, unsigned spalte, bool je_netz, CNetzPruefungen& pruefungen,
                    const SStoerungszahlen& zahlen)
{
    QVariant zelle(0.0);
    // The column type is asked only for ids below the status range; status columns return their
    // own text further down.
    if (spalte < netz_statusspalten_start && CGasmisc::gib_spaltentyp(spalte) < 0) zelle = QString();

    if (spalte >= netz_statusspalten_start) {
        const int art = static_cast<int>(spalte - netz_statusspalten_start);
        if (je_netz && (art == 0 || art == 1))
            return pruefungen.hat_fehler(art) ? tr_netz("Fehler") : tr_netz("ok");
        return QString();
    }
    switch (spalte) {
    case e_gn_r_id:
        // Empty text is given explicitly, since zelle would be 0.0 if the column's type were not
        // negative.
        return je_netz ? QVariant(netz.gib_id()) : QVariant(QString());
    case e_gn_b_lock:
        return je_netz && netz.gib_bool(e_gn_b_lock) ? tr_netz("gelockt") : QString();
    case e_gn_s_ersteller:
        return je_netz ? QVariant(gib_gas_anzeigename(netz.gib_ersteller())) : zelle;
    case e_gn_v_erstelldatum:
        return je_netz ? QVariant(netz.gib_erstelldatum().gib_qdatetime()) : zelle;
    case e_gn_s_aktuellanwender:
        return je_netz ? QVariant(gib_gas_anzeigename(netz.gib_aktuellanwender())) : zelle;
    case e_gn_v_aktuelldatum:
        return je_netz ? QVariant(netz.gib_aktuelldatum().gib_qdatetime()) : zelle;
    case e_gn_s_netzname:
        return je_netz ? QVariant(QString(netz.gib_netzname())) : zelle;
    case e_gn_x_kommentar:
        return je_netz ? QVariant(QString(netz.gib_kommentar())) : zelle;
    case e_gn_i_schema:
        if (!je_netz) return zelle;
        return QString::fromStdString(
            CGasStoerung::gib_erfassungsmodus(static_cast<EGasModus>(netz.gib_erfassungsmodus())));
    case e_gn_s_bnanummer:
    case e_gn_s_bnaevunummer:
    case e_gn_s_mailverteiler:
        // Delivered even without je_netz. When nets are merged, the text of the first one in the
        // row stays, because texts are not summed.
        return QString(netz.gib_string(static_cast<int>(spalte)));
    // One per net as an integer, so merging makes it the number of nets: three nets in a row give
    // 3.
    case 821: return 1;
    // Only a placeholder that reserves the position; CGasAuswertNetz::zaehle_netzbetreiber
    // overwrites it after all nets are merged.
    case 822: return 0;
    case 823: return zahlen.relevant;
    case 824: return zahlen.mit_unterbrechung;
    case 825: return zahlen.geplant;
    case 826: return zahlen.fehlerhaft;
    // As 1 or 0 it adds up to the number of nets in the row whose DVGW check reports an error.
    case 827: return pruefungen.hat_fehler(1) ? 1 : 0;
    case 828:
        if (je_netz && pruefungen.hat_fehler(1)) return bereinige_pruefungstext(pruefungen.gib_text(1));
        return zelle;
    case 829: return netz.gib_leitungslaenge(0);
    default: break;
    }
    // Stored fields without a case of their own: type 0 is read as a whole number, the other types
    // as a decimal.
    if (spalte < 820) {
        if (CGasmisc::gib_spaltentyp(spalte) == 0) return netz.gib_uint(static_cast<int>(spalte), true);
        return netz.gib_double(static_cast<int>(spalte), true);
    }
    return zelle;
}

std::vector<QVariant> netz_zellen(CGasNetz& netz, const QVector<int>& spalten, bool je_netz)
{
    // One object for all columns of the net, so that a check needed by several columns runs once.
    CNetzPruefungen pruefungen(netz);
    SStoerungszahlen zahlen;
    for (int spalte : spalten) {
        // The walk over the net's faults is made once, and only if one of the four count columns
        // is chosen.
        if (spalte >= 823 && spalte <= 826) {
            zahlen = zaehle_stoerungen(netz);
            break;
        }
    }
    std::vector<QVariant> zellen;
    zellen.reserve(static_cast<size_t>(spalten.size()));
    for (int spalte : spalten)
        zellen.push_back(netz_zelle(netz, static_cast<unsigned>(spalte), je_netz, pruefungen, zahlen));
    return zellen;
}

// Null when there is no database access or no structure; zelle_nach_datentyp then returns its
// fallback value.
const CDBTabelle* gib_odorierung_tabelle()
{
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    return struktur ? struktur->gib_tabelle(e_t_odorierung) : nullptr;
}

QVariant odorierung_zelle(COdorierung& odorierung, unsigned spalte, unsigned statusspalten_start, bool je_netz,
                          const CDBTabelle* tabelle)
{
    QVariant zelle(0.0);
    if (spalte >= statusspalten_start) {
        // Only class 1 has a check here; other status columns stay empty. The unsigned subtraction
        // cannot wrap because spalte is at least the start.
        if (je_netz && spalte - statusspalten_start == 1) {
            CQString text;
            return pruefe_plausibilitaet(odorierung, text) ? tr_odor("Fehler") : tr_odor("ok");
        }
        return QString();
    }
    if (CGasmisc::gib_spaltentyp(spalte) < 0) zelle = QString();
    switch (spalte) {
    case e_gno_x_kommentar:
        return je_netz ? QVariant(QString(odorierung.gib_kommentar())) : zelle;
    case e_gno_r_id:
        return je_netz ? QVariant(odorierung.gib_id()) : QVariant(QString());
    case e_gno_b_lock:
        return je_netz && odorierung.gib_bool(e_gno_b_lock) ? tr_odor("gelockt") : QString();
    case e_gno_s_netzname:
        return je_netz ? QVariant(QString(odorierung.gib_string(e_gno_s_netzname))) : zelle;
    default: break;
    }
    return zelle_nach_datentyp(odorierung, spalte, tabelle, zelle, "CGasAuswertOdorierung");
}

// Picks the getter by the column's data type in the table description. Without a table, or for a
// type not listed, the caller's sonst is returned unchanged.
QVariant zelle_nach_datentyp(const CSektorDatensatz& satz, unsigned spalte, const CDBTabelle* tabelle,
                             const QVariant& sonst, const char* kontext)
{
    if (!tabelle) return sonst;
    const int s = static_cast<int>(spalte);
    switch (tabelle->gib_datentyp(spalte)) {
    case 1:
        return satz.gib_bool(s) ? QCoreApplication::translate(kontext, "ja")
                                : QCoreApplication::translate(kontext, "nein");
    case 4: return satz.gib_double(s, true);
    case 5:
    case 8: return satz.gib_uint(s, true);
    case 18: return QString(satz.gib_string(s));
    case 21: return satz.gib_zeit(s).gib_qdatetime();
    default: return sonst;
    }
}

// The result can be null, as zeige_netzmaske below also allows for, so callers have to test it.
CGasNetz* finde_zeilennetz(CGasAuswertungen& auswertung, int zeile)
{
    const SZeilennetz z = lies_zeilennetz(auswertung, zeile);
    return CGasNetze::gib_netz_jahr_evu_nr(z.jahr, z.evu, z.netznr);
}

void zeige_netzmaske(CGasAuswertungen& auswertung, int zeile)
{
    const SZeilennetz z = lies_zeilennetz(auswertung, zeile);
    zeige_netzmaske(z.jahr, z.evu, z.netznr);
}

std::vector<QVariant> odorierung_zellen(COdorierung& odorierung, const QVector<int>& spalten,
                                        unsigned statusspalten_start, bool je_netz, const CDBTabelle* tabelle)
{
    std::vector<QVariant> zellen;
    zellen.reserve(static_cast<size_t>(spalten.size()));
    for (int spalte : spalten)
        zellen.push_back(
            odorierung_zelle(odorierung, static_cast<unsigned>(spalte), statusspalten_start, je_netz, tabelle));
    return zellen;
}

// Adds a net's cells to an existing row by position. Cells that are neither decimal nor integer
// leave the row as it is, so texts and dates keep their first value.
void fuehre_zellen_zusammen(std::vector<QVariant>& zeile, const std::vector<QVariant>& neu)
{
    const size_t n = std::min(zeile.size(), neu.size());
    for (size_t i = 0; i < n; ++i) {
        const QVariant& wert = neu[i];
        if (ist_dezimal(wert)) {
            const double alt = zeile[i].toDouble();
            const double dazu = wert.toDouble();
            // An unset value counts as 0, otherwise its marker would enter the sum. Unset plus 5
            // gives 5, and two unset values give 0, not unset.
            zeile[i] = (alt == nicht_gesetzt ? 0.0 : alt) + (dazu == nicht_gesetzt ? 0.0 : dazu);
        } else if (ist_ganzzahl(wert)) {
            const int alt = zeile[i].toInt();
            const int dazu = wert.toInt();
            zeile[i] = (alt == nicht_gesetzt ? 0 : alt) + (dazu == nicht_gesetzt ? 0 : dazu);
        }
    }
}

// The map's order decides which of several matching rows receives the cells. That row keeps its
// own key; k is stored only if nothing matches.
void fuege_in_zeilen(CGasAuswertungen::ZellenMap& zeilen, const CGasAuswertSchluessel& k,
                     const std::vector<QVariant>& zellen)
{
    // Unset parts match anything, so the first matching row is searched.
    for (auto& [schluessel, zeile] : zeilen) {
        if (schluessel.passt_zu(k)) {
            fuehre_zellen_zusammen(zeile, zellen);
            return;
        }
    }
    zeilen.emplace(k, zellen);
}

// Indexes rows that already exist. fmuster is -1 before the first key, then the common mask of
// open parts, and -2 once two masks differ. The index points at keys inside fzeilen, so no row may
// be removed while the collector is in use.
CZeilensammler::CZeilensammler(CGasAuswertungen::ZellenMap& zeilen) : fzeilen(zeilen)
{
    for (auto it = fzeilen.begin(); it != fzeilen.end(); ++it) {
        const long m = gib_offene_teile(it->first);
        if (fmuster == -1) fmuster = m;
        else if (fmuster != m) fmuster = -2;
        if (fmuster != -2) findex.emplace(&it->first, it);
    }
    // Rows seen before the first differing mask were already indexed; a mixed set is served by
    // linear search alone.
    if (fmuster == -2) findex.clear();
}

// The factors keep equal texts in different fields from cancelling out in the XOR. Parts left out,
// such as fwert1, merely cause collisions, which SGleich resolves. The unsigned casts make large
// values wrap instead of overflowing.
size_t CZeilensammler::SHash::operator()(const CGasAuswertSchluessel* p) const
{
    const CGasAuswertSchluessel& k = *p;
    // The texts and the parts that vary most; equal keys hash equal.
    return qHash(k.fbetreiber) ^ (qHash(k.fnetznr) * 31u) ^ (qHash(k.ftext) * 131u) ^
           static_cast<size_t>(static_cast<uint32_t>(k.fdruckstufe) * 1009u + static_cast<uint32_t>(k.fjahr) * 17u +
                               static_cast<uint32_t>(k.fperiode) * 7u + static_cast<uint32_t>(k.fwert2));
}

// Compares the same eleven parts that gib_offene_teile marks. A new key part has to be added in
// both places, or rows that differ in it would be merged.
bool CZeilensammler::SGleich::operator()(const CGasAuswertSchluessel* pa, const CGasAuswertSchluessel* pb) const
{
    const CGasAuswertSchluessel& a = *pa;
    const CGasAuswertSchluessel& b = *pb;
    return a.fdruckstufe == b.fdruckstufe && a.fjahr == b.fjahr && a.fperiode == b.fperiode &&
           a.fstatistikart == b.fstatistikart && a.fwert1 == b.fwert1 && a.fwert2 == b.fwert2 &&
           a.fwert3 == b.fwert3 && a.fwert4 == b.fwert4 && a.fbetreiber == b.fbetreiber &&
           a.fnetznr == b.fnetznr && a.ftext == b.ftext;
}

// Sets one bit per open part. Year and statistarts are open at 0, texts when empty, the other
// numbers at kOffen. A key with only operator and year set lacks bits 1 and 3 and gives 2047 - 2 -
// 8 = 2037.
unsigned CZeilensammler::gib_offene_teile(const CGasAuswertSchluessel& k)
{
    const int32_t offen = CGasAuswertSchluessel::kOffen;
    return (k.fdruckstufe == offen) | (k.fbetreiber.isEmpty() << 1) | (k.fnetznr.isEmpty() << 2) |
           ((k.fjahr == 0) << 3) | ((k.fperiode == offen) << 4) | ((k.fstatistikart == 0) << 5) |
           (k.ftext.isEmpty() << 6) | ((k.fwert1 == offen) << 7) | ((k.fwert2 == offen) << 8) |
           ((k.fwert3 == offen) << 9) | ((k.fwert4 == offen) << 10);
}

// Adds the cells to the matching row or creates it. A mask is never negative, so after -2 the
// first branch can no longer be taken.
void CZeilensammler::fuege_hinzu(const CGasAuswertSchluessel& k, const std::vector<QVariant>& zellen)
{
    const long m = gib_offene_teile(k);
    if (fmuster == -1 || fmuster == m) {
        // Same open parts on both sides: passt_zu is equality of the
        // compared parts; the row number follows from them.
        fmuster = m;
        auto gefunden = findex.find(&k);
        if (gefunden != findex.end()) {
            fuehre_zellen_zusammen(gefunden->second->second, zellen);
        } else {
            auto it = fzeilen.emplace(k, zellen).first;
            // The pointer must refer to the key stored in the map, because k belongs to the caller
            // and may be gone after the call.
            findex.emplace(&it->first, it);
        }
        return;
    }
    // With different open parts equality is no longer enough: a key without a net number also
    // matches a row that has one, and a hash lookup would miss it.
    fmuster = -2;
    findex.clear();
    fuege_in_zeilen(fzeilen, k, zellen);
}

CQString gib_statusspalte_titel(unsigned spalten_id, unsigned statusspalten_start)
{
    return CGasmisc::gib_pruefungsname(static_cast<int>(spalten_id - statusspalten_start)) + QStringLiteral("-") +
           QObject::tr("Status");
}

CQString gib_spaltentitel(int auswertung, unsigned spalten_id, unsigned statusspalten_start)
{
    // The evaluation's own heading from the gas column description first.
    const QString eigen = gib_spaltenueberschrift(1, auswertung, static_cast<int>(spalten_id));
    if (!eigen.isEmpty()) return CQString(eigen);
    if (spalten_id < statusspalten_start) return CGasmisc::gib_spaltentitel(spalten_id);
    return gib_statusspalte_titel(spalten_id, statusspalten_start);
}

int gib_spaltenformat(unsigned spalten_id, unsigned statusspalten_start)
{
    // Negative means text, as in netz_zelle, which suits the "ok" and "Fehler" of the status
    // columns.
    return spalten_id < statusspalten_start ? CGasmisc::gib_spaltentyp(spalten_id) : -1;
}

CQString gib_spaltentag(unsigned spalten_id, unsigned statusspalten_start)
{
    return spalten_id < statusspalten_start ? CGasmisc::gib_spaltentag(spalten_id) : CQString();
}

void fuege_schluesselwerte_an(QVector<QVariant>& werte, const QVector<int>& arten, int anzahl,
                              const CGasAuswertSchluessel& k)
{
    // Bounded by both anzahl and the list, so a count larger than the list does no harm. Kinds
    // without a case append nothing.
    for (int i = 0; i < anzahl && i < arten.size(); ++i) {
        switch (arten[i]) {
        case 0: werte.append(QString::number(k.fzeilennr)); break;
        case 1: werte.append(QString(k.fbetreiber)); break;
        case 2: werte.append(k.fjahr); break;
        case 4: werte.append(QString(CGasmisc::gib_text_druckstufe(k.fdruckstufe, true, false))); break;
        case 5: werte.append(QString(k.fnetznr)); break;
        default: break;
        }
    }
}

void zeige_netzmaske(int jahr, const CQString& evu, const CQString& netznr)
{
    CGasNetz* netz = CGasNetze::gib_netz_jahr_evu_nr(jahr, evu, netznr);
    CUX_Gas* modul = gib_gas_modul();
    // Without such a net or without the gas module there is nothing to open, and the user hears a
    // tone instead.
    if (!netz || !modul) {
        signalton();
        return;
    }
    modul->zeige_netz(netz, false);
}

// Year and operator start from the evaluation's own settings and are replaced by the row's cells
// where they are grouping variables. A net number can come only from the row and otherwise stays
// empty.
SZeilennetz lies_zeilennetz(CGasAuswertungen& auswertung, int zeile)
{
    SZeilennetz netz;
    netz.jahr = auswertung.auswertejahr;
    netz.evu = auswertung.auswerteevu;
    // Each step of this chain may yield null; without a table the presets are returned.
    auto* control = qobject_cast<CBasisAuswertungControl*>(auswertung.fsteuerung);
    auto* fenster = control ? control->fpresentation.data() : nullptr;
    CTable* tabelle = fenster ? fenster->gib_tabelle() : nullptr;
    if (!tabelle) return netz;
    // The leading table columns are the grouping variables, so i serves as the index into var_typ
    // and as the table column.
    for (int i = 0; i < auswertung.var_col && i < auswertung.var_typ.size(); ++i) {
        const CQString text = tabelle->gib_zellen_text(zeile, i);
        switch (auswertung.var_typ[i]) {
        case 1: netz.evu = text; break;
        case 2: {
            bool ok = false;
            const int jahr = text.trimmed().toInt(&ok, 10);
            // A text that is no number gives year 0 instead of falling back to the preset year.
            netz.jahr = ok ? jahr : 0;
            break;
        }
        case 5: netz.netznr = text; break;
        default: break;
        }
    }
    return netz;
}

// Key values come first, then the cells, the same order as the table columns. At the end position
// the vector stays empty.
void fuelle_werte(CGasAuswertungen& auswertung, CGasAuswertungen::ZellenMap::iterator zeiger)
{
    auswertung.value_vector.clear();
    if (zeiger == auswertung.fzellen.end()) return;
    fuege_schluesselwerte_an(auswertung.value_vector, auswertung.var_typ, auswertung.var_col, zeiger->first);
    for (const QVariant& zelle : zeiger->second) auswertung.value_vector.append(zelle);
}

// Places the caller's iterator on the first row before fuelle_zeile is called. A negative
// num_of_rows means there is no result to read.
bool liefere_erste_zeile(CGasAuswertungen& auswertung, CGasAuswertungen::ZellenMap::iterator& zeiger)
{
    if (auswertung.num_of_rows < 0) return false;
    auswertung.act_row = 1;
    zeiger = auswertung.fzellen.begin();
    // An empty result has no first row to read.
    if (zeiger == auswertung.fzellen.end()) return false;
    auswertung.fuelle_zeile();
    return true;
}

bool liefere_naechste_zeile(CGasAuswertungen& auswertung, CGasAuswertungen::ZellenMap::iterator& zeiger)
{
    if (auswertung.num_of_rows < 0) return false;
    ++auswertung.act_row;
    // Testing for the end before advancing matters, since an end iterator must not be incremented.
    // With three rows act_row goes 1, 2, 3, and the next call makes it 4 and returns false.
    if (auswertung.act_row > auswertung.num_of_rows || zeiger == auswertung.fzellen.end()) return false;
    ++zeiger;
    if (zeiger == auswertung.fzellen.end()) return false;
    auswertung.fuelle_zeile();
    return true;
}

}  // namespace gas_netzzellen
