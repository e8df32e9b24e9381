// The BNetzA fault view: construction, selection lists, headings, formats,
// configuration, the run, rows and the row action.
#include "zevav/evaluations/causwertbnastoe.h"
#include "zevav/evaluations/ergv_zellentext.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/spaltenbeschreibung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/rechte.h"
#include "zevav/bna/bna_dienste.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnastoe.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/vdncodes.h"

#include <QDateTime>
#include <QtDebug>

#include <iterator>

// Turns BNetzA interruption records into result rows. auswerten reads the settings, prepares the
// filter key and the columns and starts the inherited network loop, which comes back through
// werte_netz_aus for a network. There the records are loaded, keyed, filtered and stored in ergv
// as cells in the order of erg_typ; baue_zeile later puts the key cells in front of them. fbna_xml
// decides whether key and cells come from the record itself or from the stored fault behind it.
// The static helpers work on whatever evaluation they are given, and the row action goes the
// opposite way, from the cell texts of a row back to the fault.
ORV_KLASSE_DEF(CAuswertBNAStoe, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(26, CAuswertBNAStoe)

namespace {

// Filter value that lets records of any voltage pass, even those whose level is unset.
constexpr int kAlleSpannungen = 20;
constexpr int kLetzteEigeneSpalte = 5015;

// Tests the column count and the list size separately, because erg_col and erg_typ are two values
// that need not agree.
bool in_liste(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

// The voltage filter: the key's group, or its level for the year, is the
// filter's value.
bool passt_spannung(int32_t filter, int32_t spgruppe, uint32_t jahr)
{
    if (filter == kAlleSpannungen) return true;
    if (spgruppe == filter) return true;
    // A filter may name a level instead of a group, and the mapping depends on the report year.
    // The key's year must therefore be filled in before this test.
    return static_cast<int32_t>(gib_spannungsebene_zu_gruppe(static_cast<unsigned>(spgruppe),
                                                             static_cast<int>(jahr))) == filter;
}

}  // namespace

CAuswertBNAStoe::CAuswertBNAStoe(QObject* parent, const CQString& name)
    : CBNAAnsicht(parent, name, CQString("/Privat/Auswertung/Konfiguration/BNAStoe"))
{
    setze_aktuelle_auswertung(METHODE);
    fawmode = 0;
    // The two limits split the column ids: below 500 the fault-list catalogue, from 500 to
    // fbna_spaltenstart the network statistics, from there on the view's own columns. Headings,
    // formats and cells are chosen by these ranges.
    fkatalog_grenze = 500;
    fbna_spaltenstart = BNA_SPALTENSTART;

    // Every id listed here has a branch in gib_zelle; a new id without one would show empty cells.
    // 302 is the one catalogue column among them, placed between the customer minutes and the
    // duration.
    registriere_spalten({{5001, false}, {5002, true}, {5003, true}, {5004, true}, {5005, true}, {5006, true},
                         {5007, true}, {302, true}, {5008, true}, {5009, true}, {5010, true}, {5011, true},
                         {5012, true}, {5013, true}, {5014, true}, {5015, true}});

    loesche_auswahl_zwei();
    // The run finds these settings again by id: gib_anlassfilter searches for 144, and auswerten
    // asks for 0 to decide about sequence numbers.
    setze_auswahl_zwei(gib_einstellungs_text(144), false, 144, 15, tr("nur Anlass"), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(129), false, 129, 0, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(0), true, 0, 0, CQString(), CQString());

    registriere_schluesselspalten(*this);
    leere_zaehler_und_schluessel();
}

CAuswertBNAStoe::~CAuswertBNAStoe() = default;

// ---- columns ----

CQString CAuswertBNAStoe::gib_eigenen_spaltentitel(int32_t id)
{
    switch (id) {
    case 5001: return CQString(tr("BNetzA\nBNR-NNR"));
    case 5002: return CQString(tr("BNetzA-\nNummer"));
    case 5003: return CQString(tr("Netz-\nebene"));
    case 5004: return CQString(tr("P/K\nNetz"));
    case 5005: return CQString(tr("P/K\nNetzmin."));
    case 5006: return CQString(tr("P/K\nKunde"));
    case 5007: return CQString(tr("P/K\nKundemin."));
    case 5008: return CQString(tr("Dauer VU\n[min]"));
    case 5009: return CQString(tr("Unterbr.-\nart"));
    case 5010: return CQString(tr("Störungs-\nanlass"));
    case 5011: return CQString(tr("Letztv.\nHöS betr."));
    case 5012: return CQString(tr("Letztv.\nHS betr."));
    case 5013: return CQString(tr("Letztv.\nMS betr."));
    case 5014: return CQString(tr("Letztv.\nNS betr."));
    case 5015: return CQString(tr("Text HG"));
    default: return CQString();
    }
}

CQString CAuswertBNAStoe::gib_katalogtitel(uint32_t id)
{
    return gib_katalogspaltentitel(id, static_cast<uint32_t>(fkatalog_grenze));
}

int CAuswertBNAStoe::gib_spaltenformat_id(int32_t id)
{
    // The unsigned cast sends a negative id past both catalogue limits: -1 becomes 4294967295,
    // reaches the switch and ends at -1, without a catalogue lookup.
    const auto c = static_cast<uint32_t>(id);
    if (c < static_cast<uint32_t>(fkatalog_grenze)) return gib_wert_nachkommastellen(id);
    if (c < static_cast<uint32_t>(fbna_spaltenstart)) return -1;
    switch (id) {
    case 5002:
    case 5008: return 0;
    case 5004:
    case 5005:
    case 5006:
    case 5007: return gib_bna_kommastellen();
    default: return -1;
    }
}

int CAuswertBNAStoe::gib_aktives_format(int i)
{
    // 0 marks a position outside the columns, whereas -1 from gib_spaltenformat_id marks an
    // existing column without a number format.
    if (!in_liste(i, erg_col, erg_typ.size())) return 0;
    return gib_spaltenformat_id(erg_typ[i]);
}

// ---- run ----

bool CAuswertBNAStoe::auswerten()
{
    bildesummen = false;
    b_spannungs_gruppe = true;
    fseq = ist_filter_kennung_gewaehlt(0);
    fanlass = gib_anlassfilter(*this);
    fbna_xml = ist_bna_xml();

    // Ids 1 and 5 are operator and network number. The row action needs the network number in the
    // row, as suche_stoerung_zeile has no other source for it.
    schalte_variationen_ein({1, 5});

    fawschluessel = bilde_schluessel_aus_einstellungen(fseq);
    // Must follow the key's creation, which assigns the whole key. This is the value
    // passt_spannung later compares with.
    fawschluessel.spgruppe = auswertespg;
    baue_spalten();

    // The counter goes by reference through the network loop and into gib_seq; without the reset a
    // second run would continue the numbers of the first.
    fnetzzaehler = 0;
    return werte_netze_aus();
}

// Loads the records of one network, stores a row for those that pass the filters and unloads them
// again. The network is counted first, so one whose records are all filtered out still uses up a
// number.
void CAuswertBNAStoe::werte_bna_stoerungen_aus(CBNANetz& netz, int& netzzaehler)
{
    ++netzzaehler;
    std::vector<CBNAStoe*> saetze;
    netz.lese_stoerungen(saetze, true, false);
    // The filter holds a numeric code but the records carry a text, so the code is translated once
    // before the loop.
    const CQString abkuerzung = fanlass != KEIN_ANLASS ? gib_bna_kategorie_kuerzel(fanlass) : CQString();
    int position = 0;
    for (CBNAStoe* satz : saetze) {
        // Leaves the loop rather than the method, so that loesche_stoerungen still runs after a
        // cancel.
        if (ist_abgebrochen()) break;
        if (!satz) continue;
        CASchluessel zeile;
        if (fbna_xml) {
            zeile.jahr = static_cast<uint32_t>(netz.fjahr);
            zeile.evunummer = netz.fbetriebsnummer;
            zeile.netz_nr = netz.fnetznummer;
            zeile.spgruppe = gib_ebenencode(satz->fnetzebene);
            // Pads the record number to six digits: 42 becomes "000042".
            zeile.spar = CQString(QStringLiteral("%1").arg(satz->flfdnr, 6, 10, QLatin1Char('0')));
        } else if (satz->fstoerung) {
            const CSchluessel& s = satz->fstoerung->schluessel();
            zeile.jahr = s.jahr;
            zeile.evunummer = s.evunummer;
            zeile.netz_nr = s.netz_nr;
            zeile.spgruppe = static_cast<int32_t>(s.spgruppe);
            zeile.spar = gib_stoerungsnummer_text(*satz->fstoerung);
        }
        // Counted before the filters, so a record keeps its position whatever is filtered. If the
        // second of three records drops out, the rows carry 1 and 3.
        ++position;
        if (!passt_spannung(fawschluessel.spgruppe, zeile.spgruppe, zeile.jahr)) continue;
        if (fanlass != KEIN_ANLASS && satz->fanlass != abkuerzung) continue;
        // Same choice as column 5002: the number from the report file, otherwise the place within
        // the network.
        const int64_t laufende = fbna_xml ? satz->flfdnr : position;
        if (fseq) zeile.seq = gib_seq(zeile.jahr, netzzaehler, laufende);
        // The records of one fault share its key: their position within the
        // network keeps each of them in a row of its own.
        zeile.upar = position;

        std::vector<QVariant> werte;
        werte.reserve(static_cast<size_t>(erg_typ.size()));
        // The cells are stored without their ids; baue_zeile relies on this order to place them
        // under the right headings.
        for (int id : erg_typ) werte.push_back(gib_zelle(id, *satz, netz, position));
        ergv[zeile] = std::move(werte);
    }
    // The pointers in saetze are not used beyond this point; the rows hold cell values and no
    // reference to a record.
    netz.loesche_stoerungen();
}

// Numbers are returned as numbers and the rest as text, yes/no texts or a date. An id without a
// branch gives an empty cell.
QVariant CAuswertBNAStoe::gib_zelle(int32_t id, const CBNAStoe& satz, const CBNANetz& netz, int position) const
{
    const auto ja_nein = [this](bool b) { return QVariant(QString(b ? fsja : fsnein)); };
    if (static_cast<uint32_t>(id) >= static_cast<uint32_t>(fbna_spaltenstart)) {
        switch (id) {
        case 5001: return QString(netz.fbetriebsnummer) + QLatin1Char('-') + QString(netz.fnetznummer);
        case 5002: return fbna_xml ? satz.flfdnr : position;
        case 5003: return QString(satz.fnetzebene);
        case 5004: return satz.fntrafo;
        case 5005: return satz.fntrafo_produkt;
        case 5006: return satz.fktrafo;
        case 5007: return satz.fktrafo_produkt;
        case 5008: return static_cast<int>(satz.fdauer);
        case 5009:
            // The type stored in the record is used for report files and for records without a
            // fault; otherwise it is worked out from the fault.
            if (fbna_xml || !satz.fstoerung) return QString(satz.funterbrechungsart);
            return QString(gib_bna_unterbrechungsart(*satz.fstoerung));
        case 5010: return QString(satz.fanlass);
        case 5011: return ja_nein(satz.fhoes);
        case 5012: return ja_nein(satz.fhs);
        case 5013: return ja_nein(satz.fms);
        case 5014: return ja_nein(satz.fns);
        case kLetzteEigeneSpalte: return QString(satz.fhoehere_gewalt);
        default: return QString();
        }
    }
    // Start of the interruption. Outside the report files it comes from the fault, and a missing
    // fault or an invalid time leaves the cell empty.
    if (id == 302) {
        if (fbna_xml) return satz.fbeginn.gib_qdatetime();
        if (!satz.fstoerung) return QVariant();
        const CZeitVDN beginn = satz.fstoerung->gib_vu_beginn(4, 0);
        if (beginn.ist_ungueltig()) return QVariant();
        return beginn.gib_qdatetime();
    }
    return QVariant();
}

// ---- rows ----

bool CAuswertBNAStoe::baue_zeile()
{
    // Cleared before the end test, so that no cells of the previous row remain when there is no
    // further entry.
    value_vector.clear();
    if (ergv_it == ergv.end()) return false;
    // The kinds set up in registriere_schluesselspalten each have a cell in
    // fuege_schluesselzelle_an. A new kind needs both, otherwise the values would move one column
    // to the left.
    for (int i = 0; i < var_col && i < var_typ.size(); ++i)
        fuege_schluesselzelle_an(value_vector, var_typ[i], ergv_it->first);
    for (const QVariant& wert : ergv_it->second) value_vector.append(wert);
    return true;
}

CQString CAuswertBNAStoe::gib_titel()
{
    const CQString name = sauswertungsname;
    return name.isEmpty() ? CQString(tr("BNetzA-Störungen")) : name;
}

// ---- helpers of both views ----

void CAuswertBNAStoe::registriere_schluesselspalten(CAuswertungen& ansicht)
{
    ansicht.loesche_auswahl();
    ansicht.setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    ansicht.setze_auswahl(gib_variablen_text(1), true, 1, 0, CQString(), CQString());
    ansicht.setze_auswahl(gib_variablen_text(5), true, 5, 0, CQString(), CQString());
    ansicht.setze_auswahl(gib_variablen_text(4), false, 4, 0, CQString(), CQString());
    // Only the heading depends on the customer version; the kind stays 9, by which
    // suche_stoerung_zeile recognises the column.
    const CQString nummer =
        gib_ovmisc_kundenversion() == 33 ? gib_variablen_text(9) : CQString(tr("Störungs-\nNummer"));
    ansicht.setze_auswahl(nummer, true, 9, 0, CQString(), CQString());
}

unsigned CAuswertBNAStoe::gib_anlassfilter(CAuswertungen& ansicht)
{
    // The first ticked entry with id 144 decides, and its chosen text is translated into the code.
    for (int i = 0; i < ansicht.num_of_settings; ++i)
        if (ansicht.gib_filterkennung(i) == 144 && ansicht.ist_filter_gewaehlt(i))
            return gib_bna_kategorie_code(ansicht.gib_filterwert(i));
    return KEIN_ANLASS;
}

int32_t CAuswertBNAStoe::gib_ebenencode(const CQString& ebene)
{
    // The comparison is exact and case-sensitive: "hs" gives the unset value, not 12.
    if (ebene == QLatin1String("NS")) return 10;
    if (ebene == QLatin1String("MS")) return 11;
    if (ebene == QLatin1String("HS")) return 12;
    if (ebene == QLatin1String("HoeS")) return 13;
    return CASchluessel::NICHT_GESETZT;
}

CQString CAuswertBNAStoe::gib_katalogspaltentitel(uint32_t id, uint32_t grenze)
{
    // With a limit of 500, id 302 is looked up in the fault list and id 512 as network value 12.
    if (id < grenze) return gib_spalten_ueberschrift(static_cast<int32_t>(id));
    return gib_wertname(id - grenze);
}

int64_t CAuswertBNAStoe::gib_seq(uint32_t jahr, int netz, int64_t nummer)
{
    // Year 2020, network 3, number 7 give 30000000 + 30000 + 7 = 30030007. Numbers stay distinct
    // within a year while the record number is below 10000 and the network count below 100. The
    // year part is unsigned, so a year before 1990 wraps to a large value instead of going
    // negative.
    const uint32_t jahresteil = (jahr - 1990u) * 1000000u;
    return static_cast<int64_t>(jahresteil) + static_cast<int64_t>(netz) * 10000 + nummer;
}

bool CAuswertBNAStoe::fuege_schluesselzelle_an(QVector<QVariant>& zeile, int art, const CASchluessel& k)
{
    switch (art) {
    case 0: zeile.append(QString(formatiere_zahl(k.seq))); return true;
    case 1: zeile.append(QString(k.evunummer)); return true;
    case 2: zeile.append(static_cast<int>(k.jahr)); return true;
    case 3:
    case 4: zeile.append(QString(gib_spannung_text(static_cast<ESpannungsgruppe>(k.spgruppe)))); return true;
    case 5: zeile.append(QString(k.netz_nr)); return true;
    case 9: zeile.append(QString(k.spar)); return true;
    default: return false;
    }
}

// ---- row action ----

void CAuswertBNAStoe::zeige_maske_zeile(int zeile) { oeffne_stoerung_zeile(*this, zeile); }

CQString CAuswertBNAStoe::entferne_nummernzusatz(const CQString& nummer)
{
    // Returns at the first hit, so one ending is removed at most: "12_A_V" becomes "12_A", and
    // "12_17" stays as it is. The bare "_" covers a number whose appended area number is empty.
    for (const char* zusatz : {"_A", "_V", "_AWE", "_"}) {
        if (nummer.endsWith(QLatin1String(zusatz))) return CQString(nummer.left(nummer.size() - qstrlen(zusatz)));
    }
    return nummer;
}

CQString CAuswertBNAStoe::gib_stoerungsnummer_text(const CStoerung& stoerung)
{
    CQString nummer = stoerung.gib_o();
    if (gib_ovmisc_kundenversion() == 33)
        nummer = CQString(QString(nummer) + QLatin1Char('_') + QString(stoerung.gib_kokrs_nr()));
    return nummer;
}

CStoerung* CAuswertBNAStoe::suche_stoerung_zeile(CAuswertungen& auswertung, int zeile)
{
    // Year and operator start from the evaluation's own settings, because their key columns may be
    // hidden; a shown key cell overrides them. Network and fault number come from the cells alone.
    unsigned jahr = static_cast<unsigned>(auswertung.auswertejahr);
    CQString evu = auswertung.auswerteevu;
    CQString netz_nr;
    CQString nummer;
    const int n = auswertung.gib_anzahl_gruppierungen();
    for (int i = 0; i < n; ++i) {
        switch (auswertung.gib_gruppierung(i)) {
        case 1: evu = gib_ergv_zellentext(auswertung, zeile, i); break;
        case 2: {
            bool ok = false;
            const int wert = QString(gib_ergv_zellentext(auswertung, zeile, i)).toInt(&ok, 10);
            // A cell that is not a number gives year 0, not the year of the evaluation.
            jahr = ok ? static_cast<unsigned>(wert) : 0u;
            break;
        }
        case 5: netz_nr = gib_ergv_zellentext(auswertung, zeile, i); break;
        case 9: nummer = gib_ergv_zellentext(auswertung, zeile, i); break;
        default: break;
        }
    }
    if (gib_ovmisc_kundenversion() == 33) nummer = entferne_nummernzusatz(nummer);
    return finde_stoerung(netz_nr, evu, jahr, nummer);
}

void CAuswertBNAStoe::oeffne_stoerung_zeile(CAuswertungen& auswertung, int zeile)
{
    CStoerung* stoerung = suche_stoerung_zeile(auswertung, zeile);
    if (!stoerung) {
        signalton();
        return;
    }
    // The handler is optional; if none is set, the action ends without a signal even though the
    // fault was found.
    if (gib_stoeliste_anbindung().oeffne_stoerung) gib_stoeliste_anbindung().oeffne_stoerung(stoerung);
}
