/*
 * Parses a line-oriented fault file in a single pass into blocks of known fields. lies_psa_datei
 * runs a loop with two states, inside or outside a block, told apart by the pointer offen. Lines
 * that are no row tags go through zerlege_feldzeile and are kept when ist_bekanntes_feld knows the
 * name. The first structural error ends the pass, so a caller looks at geoeffnet first, then at
 * fehler, then at the blocks.
 */
#include "zevav/master/lookups/psa_datei.h"

#include "foundation/steuer/cqiodatei.h"

#include <QCoreApplication>

#include <set>

namespace psa {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CKalvendra_Funktionen", text); }

}  // namespace

bool ist_bekanntes_feld(const QString& name)
{
    // Built once on the first call. The names must stay in lower case, because zerlege_feldzeile
    // lowers the name before it is looked up here.
    static const std::set<QString> felder = {
        "jahr", "netzbetreibernummer", "netznummer", "nummer", "spannungsgruppe", "vdnrelevant",
        "erfassungsmodus", "netzart", "sternpunktbehandlung", "erdschlusserfassung", "von", "anlass", "gewalt",
        "hgkommentar", "auswirkung", "fehlerart", "versorgungsunterbrechung", "rueckwirkung", "bemerkung",
        "meldetexte", "letztverbraucherminuten", "mwminuten", "mwminutenmitlv", "anzahlfehlerorte", "fehlerort",
        "ausfallart", "ausfalldauer", "schaeden", "anzvu", "beginn", "ende", "anzahlletztverbraucher",
        "kennungstation", "namestation", "vndrelevant", "weiterverteiler", "leistung", "leistungmitlv",
    };
    return felder.count(name) > 0;
}

bool zerlege_feldzeile(const QString& zeile, SFeld& feld)
{
    // A line such as <f name="Jahr">2011</f> gives the cells <f name="Jahr" and 2011</f and an
    // empty one, hence the name jahr and the value 2011.
    const QStringList zellen = zeile.split(QLatin1Char('>'));
    if (zellen.size() < 2) return false;
    const QString& erste = zellen.at(0);
    const int a = erste.indexOf(QLatin1Char('"'));
    const int b = a < 0 ? -1 : erste.indexOf(QLatin1Char('"'), a + 1);
    // With fewer than two quotes the name is empty, which no known field matches, so the caller
    // skips the line.
    feld.name = b < 0 ? QString() : erste.mid(a + 1, b - a - 1).toLower();
    const QString& zweite = zellen.at(1);
    const int ende = zweite.indexOf(QLatin1String("</"));
    // Position 0 means an empty value and -1 a missing end tag; both leave the field unreadable,
    // but it still counts as a field line and is stored.
    feld.lesbar = ende > 0;
    feld.wert = feld.lesbar ? zweite.left(ende) : QString();
    return true;
}

SDatei lies_psa_datei(const CQString& pfad)
{
    SDatei d;
    CQIODatei datei(pfad);
    if (!datei.oeffne(true, false, true, false, false)) return d;
    d.geoeffnet = true;
    // The message argument is built before the blocks are cleared, so it may still read
    // offen->zeile. geoeffnet stays true, which tells a refused file from one that could not be
    // opened.
    const auto verweigere = [&](const QString& text) {
        d.bloecke.clear();
        d.fehler = text;
        return d;
    };
    CQString text;
    int zaehler = 0;
    int zu_lang = 0;
    // Points into d.bloecke. That holds because no block is appended while one is open; a second
    // <row> is refused before push_back could move the elements.
    SBlock* offen = nullptr;
    while (datei.lese_zeile(text, zaehler, true, HOECHSTE_ZEILENLAENGE, zu_lang)) {
        if (zu_lang > 0)
            return verweigere(tr("Datei %1: Zeile vor Zeile %2 hat mehr als %3 Zeichen")
                                  .arg(pfad)
                                  .arg(zaehler)
                                  .arg(HOECHSTE_ZEILENLAENGE));
        const QString zeile = text;
        if (zeile.size() < 5) continue;
        const auto ort = [&](const QString& was) { return tr("Datei %1, Zeile %2: %3").arg(pfad).arg(zaehler).arg(was); };
        if (zeile.startsWith(QLatin1String("<row>"))) {
            if (offen) return verweigere(ort(tr("<row> vor dem </row> des Blocks ab Zeile %1").arg(offen->zeile)));
            if (static_cast<int>(d.bloecke.size()) >= HOECHSTE_BLOECKE)
                return verweigere(ort(tr("mehr als %1 Blöcke").arg(HOECHSTE_BLOECKE)));
            d.bloecke.push_back(SBlock{zaehler, {}});
            offen = &d.bloecke.back();
            continue;
        }
        if (zeile.startsWith(QLatin1String("</row>"))) {
            if (!offen) return verweigere(ort(tr("</row> ohne <row>")));
            offen = nullptr;
            continue;
        }
        SFeld feld;
        // Unknown names are passed over before the block check, so foreign lines outside a block
        // do no harm. A known field given twice is stored twice, in file order.
        if (!zerlege_feldzeile(zeile, feld) || !ist_bekanntes_feld(feld.name)) continue;
        if (!offen) return verweigere(ort(tr("Feld '%1' außerhalb eines <row>-Blocks").arg(feld.name)));
        if (static_cast<int>(offen->felder.size()) >= HOECHSTE_FELDER_JE_BLOCK)
            return verweigere(ort(tr("mehr als %1 Felder im Block").arg(HOECHSTE_FELDER_JE_BLOCK)));
        feld.zeile = zaehler;
        offen->felder.push_back(feld);
    }
    // An over-long line at the end of the file has no later line at which the loop could notice
    // it.
    if (zu_lang > 0)
        return verweigere(tr("Datei %1: Zeile nach Zeile %2 hat mehr als %3 Zeichen")
                              .arg(pfad)
                              .arg(zaehler)
                              .arg(HOECHSTE_ZEILENLAENGE));
    if (offen)
        return verweigere(tr("Datei %1, Zeile %2: <row> ohne </row>").arg(pfad).arg(offen->zeile));
    return d;
}

}  // namespace psa
