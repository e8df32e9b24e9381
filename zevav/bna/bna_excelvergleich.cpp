/*
 * Compares the reported records of one year with the stored ones and writes the differences into a
 * sheet. vergleiche_bna_jahr loads both lists, sets fverglichen on records outside NS and MS, has
 * vergleiche_bna_stoerungen pair records, adds those still open as one-sided pairs and sorts the
 * result. The vergleiche_bna_excel functions choose sheet and row writer and share
 * schreibe_differenzen. The result owns both CBNANetz objects beside the raw record pointers in
 * fpaare, and it is kept until the rows are written.
 */
#include "zevav/bna/bna_excelvergleich.h"

#include "foundation/core/cfehler.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/meldung.h"
#include "zevav/bna/bna_abweichungen.h"
#include "zevav/bna/bna_excel.h"
#include "zevav/bna/bna_excel_gemeinsam.h"
#include "zevav/bna/bna_vergleich.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnastoe.h"

#include <QDebug>

#include <cmath>
#include <functional>

namespace {


// A power of 0 with a product over a duration: product / duration, 3 decimals.
void ergaenze_leistung(double& leistung, double produkt, unsigned dauer)
{
    // A power already given is kept, and a duration of 0 is refused before the division. Product
    // 250 over duration 90 gives 2.7777..., stored as 2.778.
    if (leistung != 0.0 || dauer == 0 || !(produkt > 0.0) || produkt == 99999999.0) return;
    leistung = std::round(produkt / dauer * 1000.0) / 1000.0;
}

int offene(const std::vector<CBNAStoe*>& liste)
{
    int n = 0;
    for (const CBNAStoe* s : liste)
        if (s && !s->fverglichen) ++n;
    return n;
}

}  // namespace

BNA_EXCELVERGLEICH::BNA_EXCELVERGLEICH() = default;
BNA_EXCELVERGLEICH::BNA_EXCELVERGLEICH(BNA_EXCELVERGLEICH&&) noexcept = default;
BNA_EXCELVERGLEICH& BNA_EXCELVERGLEICH::operator=(BNA_EXCELVERGLEICH&&) noexcept = default;
BNA_EXCELVERGLEICH::~BNA_EXCELVERGLEICH() = default;

BNA_EXCELVERGLEICH vergleiche_bna_jahr(int jahr, const CQString& betriebsnummer, const CQString& netznummer,
                                       bool ignoriere, const BNA_VERGLEICHSART& art)
{
    BNA_EXCELVERGLEICH e;
    e.fbericht = std::make_unique<CBNANetz>(CBNANetz::BERICHTSDATEIEN, jahr, betriebsnummer, netznummer);
    // Without a valid report nothing is compared: fgespeichert stays null, fpaare stays empty and
    // fdaten is not set.
    if (!e.fbericht->fgueltig) return e;
    e.fdaten = true;
    e.fgespeichert = std::make_unique<CBNANetz>(CBNANetz::GESPEICHERT, jahr, betriebsnummer, netznummer);

    std::vector<CBNAStoe*> gemeldet;
    std::vector<CBNAStoe*> gespeichert;
    e.fgespeichert->lese_stoerungen(gespeichert, true, art.behalte_text);
    e.fbericht->lese_stoerungen(gemeldet, false, true);

    if (art.setze_nummer) merke_hoechste_bna_nummer(gemeldet);
    int gemeldet_ns_ms = 0;
    for (CBNAStoe* s : gemeldet) {
        if (!s) continue;
        if (!ist_bna_ns_oder_ms(*s)) {
            // Marked as compared, the record is passed over by the later loop that turns open
            // records into differences.
            s->fverglichen = true;
            continue;
        }
        // Only MS records get missing powers filled in, and this precedes the comparison so that
        // it receives the completed values.
        if (s->fnetzebene == QLatin1String("MS")) {
            ergaenze_leistung(s->fktrafo, s->fktrafo_produkt, s->fdauer);
            ergaenze_leistung(s->fntrafo, s->fntrafo_produkt, s->fdauer);
        }
        ++gemeldet_ns_ms;
    }
    melde_bna_excel(QStringLiteral("%1 Anzahl XML: %2 davon NS+MS: %3").arg(jahr).arg(gemeldet.size()).arg(gemeldet_ns_ms));

    int gespeichert_ns_ms = 0;
    for (CBNAStoe* s : gespeichert) {
        if (!s) continue;
        if (ist_bna_ns_oder_ms(*s))
            ++gespeichert_ns_ms;
        else
            s->fverglichen = true;
    }
    melde_bna_excel(QStringLiteral("Anzahl Core: %1 davon NS+MS: %2").arg(gespeichert.size()).arg(gespeichert_ns_ms));

    // Returns the pairs and sets both flags by reference. The first member of a pair is the
    // reported record, the second the stored one.
    std::vector<BNA_ABWEICHUNG> paare =
        vergleiche_bna_stoerungen(gemeldet, gespeichert, ignoriere, art.alle, e.fns_gleich, e.fms_gleich);
    qDebug().noquote() << QStringLiteral("Unbearbeitet XML: %1").arg(offene(gemeldet));
    qDebug().noquote() << QStringLiteral("Unbearbeitet Core: %1").arg(offene(gespeichert));
    const QString anzahl = QStringLiteral("Anzahl Abweichungen: %1").arg(paare.size());
    if (art.protokolliere_abweichungen)
        melde_bna_excel(anzahl);
    else
        qDebug().noquote() << anzahl;

    // A reported record still open has no stored partner. It becomes a pair with a null second
    // member and clears the flag of its level.
    for (CBNAStoe* s : gemeldet) {
        if (!s || s->fverglichen) continue;
        paare.emplace_back(s, nullptr);
        (ist_bna_ns(*s) ? e.fns_gleich : e.fms_gleich) = false;
    }
    // The mirror case: a stored record without a reported partner, so the first member is null.
    for (CBNAStoe* s : gespeichert) {
        if (!s || s->fverglichen) continue;
        paare.emplace_back(nullptr, s);
        (ist_bna_ns(*s) ? e.fns_gleich : e.fms_gleich) = false;
    }

    // NS before the other levels, then by begin; equal keys keep the order.
    BNA_ABWEICHUNG_MAP geordnet;
    for (const BNA_ABWEICHUNG& paar : paare) {
        // At least one member must be set. The reported record leads, so a pair reported at 10:00
        // but stored at 09:00 is sorted under 10:00.
        const CBNAStoe& fuehrend = paar.first ? *paar.first : *paar.second;
        geordnet.emplace(BNA_SORT_KEY(ist_bna_ns(fuehrend) ? 10 : 11, fuehrend.fbeginn), paar);
    }
    e.fpaare.reserve(geordnet.size());
    for (const auto& eintrag : geordnet) e.fpaare.push_back(eintrag.second);
    return e;
}

namespace {

// One difference row: index, stored record, reported record.
using BNA_ZEILE = std::function<void(unsigned index, const CBNAStoe* gespeichert, const CBNAStoe* gemeldet)>;

// The rows of a comparison with a difference into sheet blatt; the flags.
std::pair<bool, bool> schreibe_differenzen(const BNA_EXCELVERGLEICH& e, CQExcel& mappe, const CQString& blatt,
                                           const BNA_ZEILE& zeile)
{
    const std::pair<bool, bool> ergebnis(e.fns_gleich, e.fms_gleich);
    // The flags decide, not the pair count: with both true no row is written, even if fpaare has
    // entries.
    if (ergebnis.first && ergebnis.second) return ergebnis;
    melde_bna_excel(QStringLiteral("Ausgabe in Blatt: %1").arg(blatt));
    if (!mappe.setze_blatt(blatt)) {
        // Logged without a box; the flags still tell the caller that there was a difference.
        melde_bna_blatt_fehlt(blatt, false);
        return ergebnis;
    }
    unsigned index = 1;
    // The pair holds reported before stored, while zeile expects stored before reported, hence the
    // swap. The index starts at 1.
    for (const BNA_ABWEICHUNG& paar : e.fpaare) zeile(index++, paar.second, paar.first);
    return ergebnis;
}

}  // namespace

std::pair<bool, bool> vergleiche_bna_excel_2023(int jahr, const CQString& betriebsnummer,
                                                const CQString& netznummer, CQExcel& mappe,
                                                const CQString& blatt, bool ignoriere)
{
    const BNA_EXCELVERGLEICH e = vergleiche_bna_jahr(jahr, betriebsnummer, netznummer, ignoriere);
    return schreibe_differenzen(e, mappe, blatt, [&](unsigned index, const CBNAStoe* c, const CBNAStoe* r) {
        diffausgabe_excel_2021(index, jahr, mappe, c, r, 6);
    });
}

std::pair<bool, bool> vergleiche_bna_excel_2016(int startjahr, int jahr, const CQString& betriebsnummer,
                                                const CQString& netznummer, CQExcel& mappe, bool& ignoriere)
{
    const BNA_EXCELVERGLEICH e = vergleiche_bna_jahr(jahr, betriebsnummer, netznummer, ignoriere);
    // Returns before the sheet lookup, so an equal year needs no difference sheet in the workbook.
    if (e.fns_gleich && e.fms_gleich) return {true, true};
    const CQString name = gib_abweichungsblatt_vu(startjahr, jahr);
    qDebug().noquote() << name;
    const CQString blatt = gib_bna_blatt_mit_blank(mappe, name);
    return schreibe_differenzen(e, mappe, blatt, [&](unsigned index, const CBNAStoe* c, const CBNAStoe* r) {
        // The year picks the row writer: 2015 goes to diffausgabe_excel_2013, 2016 to
        // diffausgabe_excel_2018.
        if (jahr < 2016)
            diffausgabe_excel_2013(index, mappe, c, r);
        else
            diffausgabe_excel_2018(index, jahr, mappe, c, r, 13);
    });
}

// The sheet names the year alone.
std::pair<bool, bool> vergleiche_bna_excel_2019(int, int jahr, const CQString& betriebsnummer,
                                                const CQString& netznummer, CQExcel& mappe, bool& ignoriere)
{
    // ignoriere is a reference here but is passed on by value, so the caller's flag stays
    // unchanged.
    const BNA_EXCELVERGLEICH e = vergleiche_bna_jahr(jahr, betriebsnummer, netznummer, ignoriere);
    if (e.fns_gleich && e.fms_gleich) return {true, true};
    const CQString name(QStringLiteral("Änderungen_VU_%1").arg(jahr));
    qDebug().noquote() << name;
    // For 2020 the name is Änderungen_VU_2020; the rows go to the sheet that
    // gib_bna_blatt_mit_blank returns for it.
    const CQString blatt = gib_bna_blatt_mit_blank(mappe, name);
    return schreibe_differenzen(e, mappe, blatt, [&](unsigned index, const CBNAStoe* c, const CBNAStoe* r) {
        diffausgabe_excel_2018(index, jahr, mappe, c, r, 10);
    });
}

std::pair<bool, bool> vergleiche_bna_excel_2021(int jahr, const CQString& betriebsnummer,
                                                const CQString& netznummer, CQExcel& mappe, const CQString& blatt,
                                                bool& ignoriere)
{
    const BNA_EXCELVERGLEICH e = vergleiche_bna_jahr(jahr, betriebsnummer, netznummer, ignoriere);
    // Same flow and row writer as vergleiche_bna_excel_2023, but with 5 in place of 6 as the last
    // argument.
    return schreibe_differenzen(e, mappe, blatt, [&](unsigned index, const CBNAStoe* c, const CBNAStoe* r) {
        diffausgabe_excel_2021(index, jahr, mappe, c, r, 5);
    });
}
