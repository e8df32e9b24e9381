/*
 * Checks a fault report record against numbered rules and collects the texts of those it breaks.
 * One function gathers the rule numbers, the other turns them into text and answers whether the
 * record passed. The walk does not stop at the first broken rule, so the user sees all of them at
 * once, in the order of the checks and not of the numbers.
 */
#include "sektor/sektor_meldungspruefung.h"

#include "sektor/csektordatensatz.h"

#include "foundation/widgets/czeitvdn.h"

std::vector<QString> gib_gebrochene_meldungsregeln(const CSektorDatensatz& satz, const SSektorMeldungsspalten& spalten,
                                                   bool vom_anrufer)
{
    std::vector<QString> regeln;
    const auto regel = [&](const char* nummer) { regeln.push_back(QString::fromLatin1(nummer)); };
    const auto leer = [&](int spalte) { return satz.gib_string(spalte).isEmpty(); };
    const auto fehlt = [](const CZeitVDN& zeit) { return zeit.ist_ungueltig(); };

    const CZeitVDN meldezeit = satz.gib_zeit(spalten.meld_zeit);
    const CZeitVDN um1 = satz.gib_zeit(spalten.wl_um1);
    const CZeitVDN um2 = satz.gib_zeit(spalten.wl_um2);
    const CZeitVDN um10 = satz.gib_zeit(spalten.wl_um10);

    if (fehlt(meldezeit))
        regel("M01");
    if (leer(spalten.meld_telefon))
        regel("M02");
    // Just one of the two address blocks is checked, so an empty field in the other one breaks no
    // rule.
    if (vom_anrufer) {
        if (leer(spalten.meld_name)) regel("M03");
        if (leer(spalten.meld_strasse)) regel("M05");
        if (leer(spalten.meld_hausnr)) regel("M06");
        if (leer(spalten.meld_ort)) regel("M07");
        if (leer(spalten.meld_plz)) regel("M04");
    } else {
        if (leer(spalten.stoer_name)) regel("M21");
        if (leer(spalten.stoer_strasse)) regel("M23");
        if (leer(spalten.stoer_hausnr)) regel("M24");
        if (leer(spalten.stoer_ort)) regel("M25");
        if (leer(spalten.stoer_plz)) regel("M22");
    }
    if (leer(spalten.wl_an1))
        regel("M09");
    // A missing time breaks its own rule and is left out of the comparison. With a report at
    // 10:10, a value of 10:05 breaks M11, while 10:10 itself passes.
    if (fehlt(um1))
        regel("M10");
    else if (!fehlt(meldezeit) && um1 < meldezeit)
        regel("M11");
    if (leer(spalten.wl_an2))
        regel("M12");
    // M14 needs both times, and also the report time unless m14_ohne_meldezeit is set.
    if (fehlt(um2))
        regel("M13");
    else if ((spalten.m14_ohne_meldezeit || !fehlt(meldezeit)) && !fehlt(um1) && um2 < um1)
        regel("M14");
    // This time is compared with um2 alone; if um2 is missing, M13 reports that and M17 stays
    // silent.
    if (fehlt(um10))
        regel("M16");
    else if (!fehlt(um2) && um10 < um2)
        regel("M17");
    if (leer(spalten.evunummer))
        regel("M18");
    if (leer(spalten.meld_inhalt))
        regel("M19");
    return regeln;
}

// The texts are appended to meldung without clearing it, so what the caller already put there
// stays in front. The result depends on the rules alone, even if regeltext returns an empty text.
bool pruefe_sektor_meldung(const CSektorDatensatz& satz, const SSektorMeldungsspalten& spalten, bool vom_anrufer,
                           const std::function<CQString(const CQString&)>& regeltext, CQString& meldung)
{
    const std::vector<QString> regeln = gib_gebrochene_meldungsregeln(satz, spalten, vom_anrufer);
    for (const QString& nummer : regeln)
        meldung += regeltext(CQString(nummer));
    return regeln.empty();
}
