// The BNetzA comparison view: construction, headings, formats,
// configuration, the comparison per network, rows and colours.
#include "zevav/evaluations/causwertbnacompstoe.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/rechte.h"
#include "zevav/bna/bna_dienste.h"
#include "zevav/bna/bna_schluessel.h"
#include "zevav/bna/bna_vergleich.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnastoe.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertbnastoe.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/vdncodes.h"

#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <iterator>

// Sets the interruptions a network reported beside the ones its stored faults yield and keeps a
// coloured row for each difference. The run reads the settings into members, widens the shown
// columns to x and c, and passes the two sides of a network to vergleiche_netz, which files values
// in ergv and colours in farb under the same key. The row functions then walk both maps in step
// and copy the current entry into value_vector and farb_vector. Between these steps the flag
// fverglichen on a record holds the state: true means settled or filtered out, false still open.
// Rows can be fetched only after a run, because it fills the maps and sets num_of_rows.
ORV_KLASSE_DEF(CAuswertBNACompStoe, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(41, CAuswertBNACompStoe)

namespace {

// Distance from an x column to its c twin, so 5003 belongs to 5013 and 5012 to 5022. The columns
// 5001 and 5002 describe the whole row and have no twin.
constexpr int kZwillingsabstand = 10;

// Tests the index against the separately kept counter as well as the real list length, so a
// counter that runs ahead of its list cannot cause a read past the end.
bool in_liste(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

bool ist_ns_oder_ms(const CQString& text) { return text == QLatin1String("NS") || text == QLatin1String("MS"); }

// Shifts by three places, rounds and shifts back, so 1.66667 becomes 1.667. Halves round away from
// zero.
double auf_drei_stellen(double wert) { return std::round(wert * 1000.0) / 1000.0; }

// One row to be. The pointers are borrowed from the two networks and must not be used after their
// loesche_stoerungen. At least one of them is set, which the sorting relies on.
struct SPaar {
    CBNAStoe* x = nullptr;
    CBNAStoe* c = nullptr;
};

}  // namespace

CAuswertBNACompStoe::CAuswertBNACompStoe(QObject* parent, const CQString& name)
    : CBNAAnsicht(parent, name, CQString("/Privat/Auswertung/Konfiguration/BNACompStoe"))
{
    setze_aktuelle_auswertung(METHODE);
    fkatalog_grenze = 500;
    fbna_spaltenstart = BNA_SPALTENSTART;

    // The c columns 5013 to 5022 are left out on purpose of this list: auswerten adds them behind
    // their x column, so a user's choice always concerns the pair.
    registriere_spalten({{5001, false}, {5002, true}, {5003, true}, {5004, true}, {5005, true}, {5006, true},
                         {5007, true}, {5008, true}, {5009, true}, {5010, true}, {5011, true}, {5012, true}});

    // The ids given here are the keys under which auswerten asks for the settings again: 0 for
    // fseq, 147 for fignoriere and 164 for falle. An id changed here has to change there too.
    loesche_auswahl_zwei();
    setze_auswahl_zwei(gib_einstellungs_text(144), false, 144, 15, tr("nur Anlass"), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(147), false, 147, 0, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(164), false, 164, 0, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(0), true, 0, 0, CQString(), CQString());

    CAuswertBNAStoe::registriere_schluesselspalten(*this);

    leere_zaehler_und_schluessel();
}

CAuswertBNACompStoe::~CAuswertBNACompStoe() = default;

// ---- columns ----

CQString CAuswertBNACompStoe::gib_eigenen_spaltentitel(int32_t id)
{
    // The ids here, in gib_spaltenformat_id and in fuelle_zellen have to stay in step. A heading
    // from 5013 on repeats the one ten ids lower with c in place of x.
    switch (id) {
    case 5001: return CQString(tr("BNetzA\nBNR-NNR"));
    case 5002: return CQString(tr("BNetzA-\nNummer"));
    case 5003: return CQString(tr("x VU Beginn"));
    case 5004: return CQString(tr("x Dauer VU\n[min]"));
    case 5005: return CQString(tr("x Unterbr.-\nart"));
    case 5006: return CQString(tr("x Störungs-\nanlass"));
    case 5007: return CQString(tr("x Text HG"));
    case 5008: return CQString(tr("x Netz-\nebene"));
    case 5009: return CQString(tr("x P/K\nNetz"));
    case 5010: return CQString(tr("x P/K\nNetzmin."));
    case 5011: return CQString(tr("x P/K\nKunde"));
    case 5012: return CQString(tr("x P/K\nKundemin."));
    case 5013: return CQString(tr("c VU Beginn"));
    case 5014: return CQString(tr("c Dauer VU\n[min]"));
    case 5015: return CQString(tr("c Unterbr.-\nart"));
    case 5016: return CQString(tr("c Störungs-\nanlass"));
    case 5017: return CQString(tr("c Text HG"));
    case 5018: return CQString(tr("c Netz-\nebene"));
    case 5019: return CQString(tr("c P/K\nNetz"));
    case 5020: return CQString(tr("c P/K\nNetzmin."));
    case 5021: return CQString(tr("c P/K\nKunde"));
    case 5022: return CQString(tr("c P/K\nKundemin."));
    default: return CQString();
    }
}

CQString CAuswertBNACompStoe::gib_katalogtitel(uint32_t id)
{
    return CAuswertBNAStoe::gib_katalogspaltentitel(id, static_cast<uint32_t>(fkatalog_grenze));
}

int CAuswertBNACompStoe::gib_spaltenformat_id(int32_t id)
{
    // As an unsigned number a negative id becomes very large, passes both limits below and ends in
    // the default branch with -1 instead of being taken for a catalogue column.
    const auto c = static_cast<uint32_t>(id);
    if (c < static_cast<uint32_t>(fkatalog_grenze)) return gib_wert_nachkommastellen(id);
    if (c < static_cast<uint32_t>(fbna_spaltenstart)) return -1;
    // A "c" column has the format of its "x" twin.
    const int32_t x = id >= 5013 && id <= 5022 ? id - kZwillingsabstand : id;
    // Format 0 goes with the whole numbers, -2 with the start time, -1 with plain text. For
    // example 5019 is folded to 5009 and gets the configured decimals, 5014 becomes 5004 and gets
    // 0.
    switch (x) {
    case 5002:
    case 5004: return 0;
    case 5003: return -2;
    case 5009:
    case 5010:
    case 5011:
    case 5012: return gib_bna_kommastellen();
    default: return -1;
    }
}

int CAuswertBNACompStoe::gib_aktives_format(int i)
{
    if (!in_liste(i, erg_col, erg_typ.size())) return 0;
    return gib_spaltenformat_id(erg_typ[i]);
}

// ---- run ----

bool CAuswertBNACompStoe::auswerten()
{
    fseq = ist_filter_kennung_gewaehlt(0);
    fanlass = CAuswertBNAStoe::gib_anlassfilter(*this);
    fignoriere = ist_filter_kennung_gewaehlt(147);
    falle = ist_filter_kennung_gewaehlt(164);
    // Both settings are handed to vergleiche_bna_stoerungen. If both are chosen, 164 wins and 147
    // counts as off.
    if (falle) fignoriere = false;

    schalte_variationen_ein({1, 5});

    fawschluessel = bilde_schluessel_aus_einstellungen(fseq);
    // The chosen voltage is reduced to its level, because a report record knows no finer group.
    // KEINE_EBENE is passed through unconverted, since vergleiche_netz tests for exactly this
    // value to switch the filter off. The year 0 is also used there for the stored records, so
    // both sides of that test come from the same mapping.
    fawschluessel.spgruppe = auswertespg == KEINE_EBENE
                                 ? KEINE_EBENE
                                 : static_cast<int32_t>(gib_spannungsebene_zu_gruppe(
                                       static_cast<unsigned>(auswertespg), 0));

    // Only the own columns stay shown, each "x" column followed by its twin.
    QVector<int> gezeigt;
    // Builds the list anew from the x ids alone. Twins left from an earlier run lie above 5012 and
    // drop out here, so a second run does not double them. From 5001, 5003, 5004 comes 5001, 5003,
    // 5013, 5004, 5014.
    for (int id : erg_typ) {
        if (id < 5001 || id > 5012) continue;
        gezeigt.append(id);
        if (id >= 5003) gezeigt.append(id + kZwillingsabstand);
    }
    // List and counter change together and before baue_spalten. fuelle_zellen later walks this
    // same list, which is what puts every value under its heading.
    erg_typ = gezeigt;
    erg_col = erg_typ.size();
    baue_spalten();

    // Clearing the maps invalidates the iterators of an earlier run, so both are set to the end,
    // the state baue_zeile recognises as no current row.
    ergv.clear();
    farb.clear();
    ergv_it = ergv.end();
    farb_it = farb.end();
    num_of_rows = 0;
    int netzzaehler = 0;

    for (int jahr : gib_jahresliste()) {
        if (ist_abgebrochen()) break;
        // A year 0 in the list is passed over, while 0 in auswertejahr means that no single year
        // was chosen.
        if (jahr == 0 || (auswertejahr != 0 && auswertejahr != jahr)) continue;
        for (const CQString& kennung : gib_bna_netzkennungen(jahr, MODUS_BERICHTSDATEIEN)) {
            if (!alle_netze() && auswerteevu != kennung) continue;
            const auto [betrieb, netznummer] = zerlege_kennung(kennung);
            qDebug().noquote() << QStringLiteral("%1: %2 - %3").arg(jahr).arg(betrieb, netznummer);
            CBNANetz kern(CBNANetz::GESPEICHERT, jahr, betrieb, netznummer);
            // A network is compared only if both sides have data. One with a report but no stored
            // network, or the reverse, therefore gives no rows at all, not a list of one-sided
            // ones.
            if (kern.fnetze.empty()) continue;
            CBNANetz bericht(CBNANetz::BERICHTSDATEIEN, jahr, betrieb, netznummer);
            if (bericht.fnetze.empty()) continue;
            vergleiche_netz(kern, bericht, netzzaehler);
        }
    }
    if (ist_abgebrochen()) return false;
    num_of_rows = static_cast<int>(ergv.size());
    return true;
}

// Works in fixed stages: filter both sides through fverglichen, complete the reported values,
// compare, gather differing pairs and leftovers, sort, and write the rows. The filters must come
// before the comparison, as it gets the full lists and the flag is the only sign that a record is
// out. The records belong to the two networks and are given up at the end, so nothing kept in ergv
// or farb may point to them.
void CAuswertBNACompStoe::vergleiche_netz(CBNANetz& kern, CBNANetz& bericht, int& netzzaehler)
{
    ++netzzaehler;
    const int32_t filter = fawschluessel.spgruppe;
    const CQString abkuerzung = fanlass != KEIN_ANLASS ? gib_bna_kategorie_kuerzel(fanlass) : CQString();
    // True when a reason filter is set and the record has another reason. Without a filter the
    // abbreviation is empty, but the first condition already keeps it from being compared.
    const auto nach_anlass_erledigt = [&](const CBNAStoe& satz) {
        return fanlass != KEIN_ANLASS && satz.fanlass != abkuerzung;
    };

    // Stored side.
    std::vector<CBNAStoe*> gespeichert;
    kern.lese_stoerungen(gespeichert, true, true);
    uint32_t jahr_kern = 0;
    for (CBNAStoe* satz : gespeichert) {
        // The flag is reset first and then only ever raised by the filters, so their order does
        // not matter.
        satz->fverglichen = false;
        // A record without a fault has no key to take a voltage from. It passes the level filter
        // and can be dropped only by its reason or by the NS and MS check further down.
        if (satz->fstoerung) {
            const CSchluessel& s = satz->fstoerung->schluessel();
            jahr_kern = s.jahr;
            if (filter != KEINE_EBENE &&
                static_cast<int32_t>(gib_spannungsebene_zu_gruppe(static_cast<unsigned>(s.spgruppe), 0)) != filter)
                satz->fverglichen = true;
        }
        if (nach_anlass_erledigt(*satz)) satz->fverglichen = true;
    }

    // Reported side.
    std::vector<CBNAStoe*> gemeldet;
    bericht.lese_stoerungen(gemeldet, false, false);
    int hoechste = 0;
    for (CBNAStoe* satz : gemeldet) {
        // Taken before the filters, so the numbers of filtered records count as well and are not
        // given out a second time to stored records below. Values under 1 and from KEINE_NUMMER
        // upward do not count as numbers.
        if (satz->flfdnr >= 1 && satz->flfdnr <= CBNAStoe::KEINE_NUMMER - 1)
            hoechste = std::max(hoechste, satz->flfdnr);
        satz->fverglichen = false;
        if (filter != KEINE_EBENE && CAuswertBNAStoe::gib_ebenencode(satz->fnetzebene) != filter)
            satz->fverglichen = true;
        if (nach_anlass_erledigt(*satz)) satz->fverglichen = true;
    }

    int gemeldet_ns_ms = 0;
    for (CBNAStoe* satz : gemeldet) {
        if (satz->fverglichen) continue;
        // Records of other levels are marked settled, which keeps them out of the comparison and
        // out of the leftovers.
        if (!ist_ns_oder_ms(satz->fnetzebene)) {
            satz->fverglichen = true;
            continue;
        }
        ++gemeldet_ns_ms;
        if (satz->fnetzebene != QLatin1String("MS") || satz->fdauer == 0) continue;
        // A power missing in an MS report is worked back from its product with the duration: 100
        // over 60 minutes gives 1.667. The zero duration was sorted out above, so the division is
        // defined, and a power that was reported stays as it is. This has to happen before the
        // comparison, which would otherwise see 0.
        if (satz->fntrafo == 0.0 && satz->fntrafo_produkt > 0.0)
            satz->fntrafo = auf_drei_stellen(satz->fntrafo_produkt / satz->fdauer);
        if (satz->fktrafo == 0.0 && satz->fktrafo_produkt > 0.0)
            satz->fktrafo = auf_drei_stellen(satz->fktrafo_produkt / satz->fdauer);
    }
    protokolliere_meldung(E_INFO, klassen_id(), CQString("vergleiche_netz"),
                          CQString(QStringLiteral("%1 Anzahl XML: %2 davon NS+MS: %3")
                                       .arg(jahr_kern)
                                       .arg(gemeldet.size())
                                       .arg(gemeldet_ns_ms)));

    int gespeichert_ns_ms = 0;
    for (CBNAStoe* satz : gespeichert) {
        if (satz->fverglichen) continue;
        if (ist_ns_oder_ms(satz->fnetzebene))
            ++gespeichert_ns_ms;
        else
            satz->fverglichen = true;
    }
    protokolliere_meldung(E_INFO, klassen_id(), CQString("vergleiche_netz"),
                          CQString(QStringLiteral("Anzahl Core: %1 davon NS+MS: %2")
                                       .arg(gespeichert.size())
                                       .arg(gespeichert_ns_ms)));

    // The reported list goes in first and the stored one second, and the pairs are unpacked in
    // that order into x and c. What is still open afterwards is listed as present on one side
    // only.
    const std::vector<BNA_PAAR> abweichend = vergleiche_bna_stoerungen(gemeldet, gespeichert, fignoriere, falle);

    const auto offen = [](const std::vector<CBNAStoe*>& liste) {
        return std::count_if(liste.begin(), liste.end(), [](const CBNAStoe* s) { return !s->fverglichen; });
    };
    qDebug().noquote() << QStringLiteral("Unbearbeitet XML: %1").arg(offen(gemeldet));
    qDebug().noquote() << QStringLiteral("Unbearbeitet Core: %1").arg(offen(gespeichert));
    qDebug().noquote() << QStringLiteral("Anzahl Abweichungen: %1").arg(abweichend.size());

    std::vector<SPaar> paare;
    for (const BNA_PAAR& p : abweichend) paare.push_back({p.first, p.second});
    for (CBNAStoe* satz : gemeldet)
        if (!satz->fverglichen) paare.push_back({satz, nullptr});
    for (CBNAStoe* satz : gespeichert)
        if (!satz->fverglichen) paare.push_back({nullptr, satz});

    const auto erster = [](const SPaar& p) { return p.x ? p.x : p.c; };
    // NS comes before MS, and within a level the start decides, taken from the report record if
    // there is one. Being stable, the sort leaves equal entries in the order they were added:
    // pairs, then report only, then stored only. The position found here becomes the row number,
    // and with it part of the key and the colour.
    std::stable_sort(paare.begin(), paare.end(), [&](const SPaar& a, const SPaar& b) {
        const CBNAStoe* sa = erster(a);
        const CBNAStoe* sb = erster(b);
        const int ea = sa->fnetzebene == QLatin1String("NS") ? 10 : 11;
        const int eb = sb->fnetzebene == QLatin1String("NS") ? 10 : 11;
        if (ea != eb) return ea < eb;
        return sa->fbeginn < sb->fbeginn;
    });

    // A row found only in the report has no fault key to read the operator from, so it borrows the
    // one of the first stored network.
    const CQString kern_evu = kern.fnetze.empty() || !kern.fnetze.front()
                                  ? CQString()
                                  : kern.fnetze.front()->gib_schluessel_wert().evunummer;
    int zeile_nr = 0;
    for (const SPaar& p : paare) {
        if (ist_abgebrochen()) break;
        ++zeile_nr;
        // An interruption missing in the report gets the next free number after the reported ones.
        // If the highest was 41, the first such row shows 42, the second 43.
        if (!p.x && p.c) p.c->flfdnr = ++hoechste;

        CASchluessel zeile;
        const CBNAStoe* gespeicherter = p.c;
        // The stored fault supplies the key where there is one, also for matched pairs. Otherwise
        // the report record does, with a made-up fault number: 42 becomes BNA_000042. A stored
        // record with neither fault nor partner keeps the default key apart from the fields set
        // below.
        if (gespeicherter && gespeicherter->fstoerung) {
            const CSchluessel& s = gespeicherter->fstoerung->schluessel();
            zeile.jahr = s.jahr;
            zeile.evunummer = s.evunummer;
            zeile.netz_nr = s.netz_nr;
            zeile.spgruppe = static_cast<int32_t>(s.spgruppe);
            zeile.spar = CAuswertBNAStoe::gib_stoerungsnummer_text(*gespeicherter->fstoerung);
        } else if (p.x) {
            zeile.jahr = static_cast<uint32_t>(bericht.fjahr);
            zeile.evunummer = kern_evu;
            zeile.spgruppe = CAuswertBNAStoe::gib_ebenencode(p.x->fnetzebene);
            zeile.spar = CQString(QStringLiteral("BNA_%1").arg(p.x->flfdnr, 6, 10, QLatin1Char('0')));
        }
        if (fseq) zeile.seq = CAuswertBNAStoe::gib_seq(zeile.jahr, netzzaehler, zeile_nr);
        // Several records of one fault share its key: the row number keeps
        // each of them in a row of its own.
        zeile.upar = zeile_nr;

        // Matched pairs alternate between two colours by row number, one-sided rows have a fixed
        // one. fuelle_zellen replaces the colour in single cells that differ.
        int farbe = FARBE_NUR_GESPEICHERT;
        if (p.x && p.c)
            farbe = zeile_nr % 2 == 1 ? FARBE_UNGERADE : FARBE_GERADE;
        else if (p.x)
            farbe = FARBE_NUR_BERICHT;
        std::vector<QVariant> werte;
        std::vector<int32_t> farben;
        fuelle_zellen(p.x, p.c, kern, bericht, farbe, werte, farben);
        // Both maps get the same key, so they have equal order and length and their iterators can
        // be moved together.
        ergv[zeile] = std::move(werte);
        farb[zeile] = std::move(farben);
    }

    // Must stay behind the loop, as the pairs point into these records. The loop is left with
    // break on a cancel, so this point is reached then too.
    kern.loesche_stoerungen();
    bericht.loesche_stoerungen();
}

// Appends exactly one value and one colour per id in erg_typ, whatever the case, so both vectors
// match the columns. A side that is missing leaves its cells as empty text in the row's colour.
// Differences are marked on the c cell only and need both records.
void CAuswertBNACompStoe::fuelle_zellen(const CBNAStoe* x, const CBNAStoe* c, const CBNANetz& kern,
                                        const CBNANetz& bericht, int farbe, std::vector<QVariant>& werte,
                                        std::vector<int32_t>& farben) const
{
    const bool beide = x && c;
    const bool x_ns = x && x->fnetzebene == QLatin1String("NS");
    for (int id : erg_typ) {
        QVariant wert = QString();
        bool abweichung = false;
        switch (id) {
        case 5001: {
            const CBNANetz& netz = x ? bericht : kern;
            wert = QString(netz.fbetriebsnummer) + QLatin1Char('-') + QString(netz.fnetznummer);
            break;
        }
        case 5002:
            if (x || c) wert = (x ? x : c)->flfdnr;
            break;
        case 5003: if (x) wert = x->fbeginn.gib_qdatetime(); break;
        case 5004: if (x) wert = static_cast<int>(x->fdauer); break;
        case 5005: if (x) wert = QString(gib_unterbrechungsart_text(x->funterbrechungsart)); break;
        case 5006: if (x) wert = QString(gib_bna_kategorie_text(x->fanlass)); break;
        case 5007: if (x) wert = QString(x->fhoehere_gewalt); break;
        case 5008: if (x) wert = QString(x->fnetzebene); break;
        case 5009: if (x) wert = x->fntrafo; break;
        case 5010: if (x) wert = x->fntrafo_produkt; break;
        // NS rows show the number of customers here, other levels the value of fktrafo. Column
        // 5021 makes the same choice for the stored record.
        case 5011: if (x) wert = x_ns ? static_cast<double>(x->fkunden) : x->fktrafo; break;
        case 5012: if (x) wert = x->fktrafo_produkt; break;
        case 5013:
            if (!c) break;
            wert = c->fbeginn.gib_qdatetime();
            abweichung = beide && x->fbeginn != c->fbeginn;
            break;
        case 5014:
            if (!c) break;
            wert = static_cast<int>(c->fdauer);
            // Durations are compared with an allowance of 1, not for equality. The other whole-row
            // facts such as start, kind and reason must be equal.
            abweichung = beide && !ist_gleich_abstand(static_cast<int>(x->fdauer), static_cast<int>(c->fdauer), 1);
            break;
        case 5015:
            if (!c) break;
            wert = QString(gib_unterbrechungsart_text(c->funterbrechungsart));
            abweichung = beide && x->funterbrechungsart != c->funterbrechungsart;
            break;
        case 5016:
            if (!c) break;
            wert = QString(gib_bna_kategorie_text(c->fanlass));
            abweichung = beide && x->fanlass != c->fanlass;
            break;
        case 5017:
            // The text is shown only for reason HG. For any other stored reason the cell stays
            // empty and is not marked, even if the report has a text.
            if (!c || c->fanlass != QLatin1String("HG")) break;
            wert = QString(c->fhoehere_gewalt);
            abweichung = beide && x->fhoehere_gewalt != c->fhoehere_gewalt;
            break;
        case 5018:
            if (!c) break;
            wert = QString(c->fnetzebene);
            abweichung = beide && x->fnetzebene != c->fnetzebene;
            break;
        case 5019:
            if (!c) break;
            wert = c->fntrafo;
            abweichung = beide && !ist_gleich_toleranz(x->fntrafo, c->fntrafo);
            break;
        case 5020:
            if (!c) break;
            wert = c->fntrafo_produkt;
            abweichung = beide && !ist_gleich_toleranz(x->fntrafo_produkt, c->fntrafo_produkt);
            break;
        case 5021:
            if (!c) break;
            wert = c->fnetzebene == QLatin1String("NS") ? static_cast<double>(c->fkunden) : c->fktrafo;
            abweichung = beide && (x_ns ? !ist_gleich_toleranz(x->fkunden, c->fkunden)
                                        : !ist_gleich_toleranz(x->fktrafo, c->fktrafo));
            break;
        case 5022:
            if (!c) break;
            wert = c->fktrafo_produkt;
            abweichung = beide && !ist_gleich_toleranz(x->fktrafo_produkt, c->fktrafo_produkt);
            break;
        default: break;
        }
        werte.push_back(wert);
        farben.push_back(abweichung ? FARBE_ABWEICHUNG : farbe);
    }
}

// ---- rows ----

bool CAuswertBNACompStoe::erste_zeile()
{
    if (num_of_rows < 0 || ergv.empty()) return false;
    act_row = 1;
    ergv_it = ergv.begin();
    farb_it = farb.begin();
    baue_zeile();
    return true;
}

bool CAuswertBNACompStoe::naechste_zeile()
{
    if (num_of_rows < 0 || act_row < 1) return false;
    ++act_row;
    // The counter starts at 1, so with three rows the step to 4 ends the walk.
    if (act_row > num_of_rows) return false;
    // Looks ahead before stepping, so the iterator stays on the last row and is not moved to the
    // end.
    if (ergv_it == ergv.end() || std::next(ergv_it) == ergv.end()) return false;
    ++ergv_it;
    if (farb_it != farb.end()) ++farb_it;
    baue_zeile();
    return true;
}

bool CAuswertBNACompStoe::baue_zeile()
{
    value_vector.clear();
    farb_vector.clear();
    if (ergv_it == ergv.end()) return false;
    const CASchluessel& k = ergv_it->first;
    // The colours count only if their entry has the key of the value entry. Otherwise the key
    // cells get 0 and the value cells no entry, which gib_zellfarbe also answers with 0.
    const bool mit_farben = farb_it != farb.end() && farb_it->first == k;
    // The first value column is always one of 5001 to 5012, because a twin follows its x column.
    // The key cells therefore never take on the colour of a difference.
    const int schluesselfarbe = mit_farben && !farb_it->second.empty() ? farb_it->second.front() : 0;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        farb_vector.append(schluesselfarbe);
        CAuswertBNAStoe::fuege_schluesselzelle_an(value_vector, var_typ[i], k);
    }
    if (mit_farben)
        for (int32_t f : farb_it->second) farb_vector.append(f);
    for (const QVariant& wert : ergv_it->second) value_vector.append(wert);
    return true;
}

int CAuswertBNACompStoe::gib_zellfarbe(int j) const
{
    if (j < 0 || j >= farb_vector.size()) return 0;
    return farb_vector[j];
}

CQString CAuswertBNACompStoe::gib_titel()
{
    const CQString name = sauswertungsname;
    return name.isEmpty() ? CQString(tr("BNetzA Vergleich Störungen")) : name;
}

void CAuswertBNACompStoe::zeige_maske_zeile(int zeile) { CAuswertBNAStoe::oeffne_stoerung_zeile(*this, zeile); }
