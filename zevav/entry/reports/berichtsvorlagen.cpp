#include "zevav/entry/reports/berichtsvorlagen.h"

#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/entry/reports/berichtsvariablen.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>

namespace {

CStoerung*& aktuelle_stoerung()
{
    static CStoerung* stoerung = nullptr;
    return stoerung;
}

const CVariablentabelle& tabelle()
{
    static const CVariablentabelle t = [] {
        CVariablentabelle neu;
        fuege_allgemeine_variablen_hinzu(neu);
        fuege_stufenvariablen_hinzu(neu);
        fuege_kundenvariablen_hinzu(neu);
        return neu;
    }();
    return t;
}

// The path of the candidate when the search finds an existing file.
QString gefunden(const QString& name, bool mit_support)
{
    const QString pfad = suche_support_datei(name, mit_support, true);
    return !pfad.isEmpty() && QFileInfo::exists(pfad) ? pfad : QString();
}

void protokolliere(const QString& text) { CQCat::gib_instanz()->error(CQString(text)); }

}  // namespace

CStoerung* gib_aktuelle_stoerung() { return aktuelle_stoerung(); }

void setze_aktuelle_stoerung(CStoerung* stoerung) { aktuelle_stoerung() = stoerung; }

QStringList& gib_berichtsbilder()
{
    static QStringList bilder;
    return bilder;
}

CQString gib_berichtsvorlage(const CQString& abschnitt, int nach_spannungsebene, int neues_format)
{
    const CStoerung* st = aktuelle_stoerung();
    QString auswahl = QStringLiteral("_b");
    bool oesterreich = false;
    if (st) {
        if (nach_spannungsebene)
            auswahl = st->ist_mittelspannung() ? QStringLiteral("_ms")
                      : st->ist_niederspannung() ? QStringLiteral("_ns")
                                                 : QStringLiteral("_hs");
        else
            auswahl = st->ist_erfassungsmodus_normal() ? QStringLiteral("_a") : QStringLiteral("_b");
        oesterreich = st->ist_erfassungsmodus_2_oder_3();
    }
    const QString basis = QString(abschnitt) + auswahl;
    const QString oe = basis + QStringLiteral("_oe.html");
    const QString alt = basis + QStringLiteral("_2004.html");
    const QString neu = basis + QStringLiteral(".html");
    const QString html = QString(abschnitt) + QStringLiteral(".html");
    const bool format = neues_format != 0 && !oesterreich;
    const QString gewaehlt = format ? neu : alt;

    QString pfad;
    const auto finde = [&pfad](const QString& name, bool mit_support) {
        pfad = gefunden(name, mit_support);
        return !pfad.isEmpty();
    };
    if (!(oesterreich && finde(oe, false)) && !finde(gewaehlt, false) && !finde(html, false) &&
        !(oesterreich && finde(oe, true)) && !finde(gewaehlt, true) && !(!format && finde(neu, true)))
        pfad = suche_support_datei(html, true, true);
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("Bericht-html %1").arg(pfad)));
    return CQString(pfad);
}

const CQString& gib_zeittext(const CZeitVDN& zeit)
{
    static CQString puffer;
    puffer = CQString();
    if (!zeit.ist_ungueltig()) puffer = CQString(zeit.gib_datum_zeit_text(true, false, false));
    return puffer;
}

CQString zahl_als_text(int wert) { return CQString(QString::number(wert)); }

CQString gib_mapi_empfaenger() { return gib_text_einstellung("/Privat/MapiTo"); }

SBerichtswert gib_berichtswert(const CQString& name, int index, bool& bekannt)
{
    bekannt = true;
    const CStoerung* st = aktuelle_stoerung();
    if (!st) return {};
    const SVariablenkontext kontext{*st, index, ist_csv_dezimalpunkt() ? QStringLiteral("%1") : QStringLiteral("%L1")};
    const auto eintrag = tabelle().constFind(name);
    if (eintrag != tabelle().constEnd()) return eintrag.value()(kontext);
    SBerichtswert wert;
    const unsigned version = gib_ovmisc_kundenversion();
    if (gib_versionsvariable(version, name, kontext, wert)) return wert;
    bekannt = false;
    if (version == 24) return {};
    return berichtswerte::text(QString(name) + QLatin1Char(' ') + berichtswerte::tr("ist unbekannt."));
}

CQString gib_variablenwert(const CQString& name, int index)
{
    bool bekannt = true;
    return gib_berichtswert(name, index, bekannt).text;
}

namespace {

// Customer version 24: the conditional blocks of the line.
struct SBlockmarke {
    const char* marke;
    int nummer;
};

// One marker: the block stays (without its brackets) or goes with its
// content. A marker without a following "]" leaves the line as it is.
void werte_block_aus(QString& zeile, const QString& marke, int nummer, int wert, const QString& original)
{
    const int pos = zeile.indexOf(marke);
    if (pos < 0) return;
    const bool bleibt = wert >= 77 ? true : wert < 0 ? false : wert == nummer || (nummer == 3 && wert == 4);
    const int ende = zeile.indexOf(QLatin1Char(']'), pos);
    if (ende < 0) {
        protokolliere(QStringLiteral("Bedingter Block %1 ohne schliessende Klammer ] in Berichtszeile: %2")
                          .arg(marke, original));
        return;
    }
    if (bleibt) {
        zeile.remove(ende, 1);
        zeile.remove(marke);
    } else {
        zeile.remove(zeile.mid(pos, ende - pos + 1));
    }
}

void werte_bloecke_aus(QString& zeile, const CStoerung& st)
{
    if (!zeile.contains(QLatin1String("$if"))) return;
    const QString original = zeile;
    if (zeile.contains(QLatin1String("$if_huvanto_fe_typ"))) {
        const CVDNFehlerort* fo = st.gib_erster_fehlerort();
        const int typ = fo ? fo->gib_fe_typ() : -1;
        static const SBlockmarke TYPEN[] = {{"$if_huvanto_fe_typ1[", 1}, {"$if_huvanto_fe_typ2[", 2},
                                            {"$if_huvanto_fe_typ3[", 3}, {"$if_huvanto_fe_typ4[", 5},
                                            {"$if_huvanto_fe_typ5[", 6}};
        for (const SBlockmarke& m : TYPEN) werte_block_aus(zeile, QLatin1String(m.marke), m.nummer, typ, original);
    }
    const bool geplant = st.pruefe_anlass_kategorie();
    bool erstes_senden = true;
    if (const auto* anzeige = qobject_cast<const QLabel*>(st.gib_sendestatus_anzeige()))
        erstes_senden = anzeige->text() == berichtswerte::tr("noch nicht gesendet");
    bool bezirk = false;
    const int id = st.gib_iddatenbank();
    if (zeile.contains(QLatin1String("uw_bezirk[")) && id >= 0 && id != 99999999)
        bezirk = !CHUVANTO_fe::gib_bezirk(st.gib_vadroideinsatz()).isEmpty();
    const struct {
        const char* marke;
        bool an;
        bool umgekehrt;
    } MARKEN[] = {{"$if_uw_bezirk[", bezirk, false},
                  {"$ifNot_uw_bezirk[", bezirk, true},
                  {"$if_huvanto_A_geplant[", geplant, false},
                  {"$ifNot_huvanto_A_geplant[", geplant, true},
                  {"$if_huvanto_first_sent[", erstes_senden, false},
                  {"$ifNot_huvanto_first_sent[", erstes_senden, true}};
    for (const auto& m : MARKEN) {
        const bool bleibt = m.umgekehrt ? !m.an : m.an;
        werte_block_aus(zeile, QLatin1String(m.marke), 1, bleibt ? 77 : -1, original);
    }
}

}  // namespace

CQString& ersetze_variablen(CQString& zeile, int index, bool leer_als_nbsp)
{
    // Blocks are decided on the template text itself, so that no value
    // inserted later can open or close one.
    const CStoerung* st = aktuelle_stoerung();
    if (st && gib_ovmisc_kundenversion() == 24) werte_bloecke_aus(zeile, *st);

    static const QRegularExpression WORT(QStringLiteral("(\\$\\w*)"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    // One pass: every word is replaced where it stands, and inserted values
    // are never scanned again.
    QHash<QString, QString> werte;
    QString ergebnis;
    int pos = 0;
    auto treffer = WORT.globalMatch(zeile);
    while (treffer.hasNext()) {
        const QRegularExpressionMatch m = treffer.next();
        ergebnis += QStringRef(&zeile, pos, m.capturedStart() - pos);
        pos = m.capturedEnd();
        const QString wort = m.captured(1);
        auto vorhanden = werte.constFind(wort);
        if (vorhanden == werte.constEnd()) {
            bool bekannt = true;
            const SBerichtswert wert = gib_berichtswert(CQString(wort), index, bekannt);
            if (!bekannt)
                protokolliere(QStringLiteral("Unbekannte Berichtsvariable %1 in Berichtszeile: %2").arg(wort, zeile));
            QString text = leer_als_nbsp && !wert.html ? wert.text.toHtmlEscaped() : QString(wert.text);
            if (leer_als_nbsp && text.isEmpty()) text = QStringLiteral("&nbsp;");
            vorhanden = werte.insert(wort, text);
        }
        ergebnis += vorhanden.value();
    }
    ergebnis += QStringRef(&zeile, pos, zeile.size() - pos);
    zeile = CQString(ergebnis);
    return zeile;
}

CQString ersetze_variablen_text(const char* text)
{
    CQString zeile(text);
    return ersetze_variablen(zeile, 0, true);
}
