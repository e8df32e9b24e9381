/*
 * Reads, checks and writes the XML file of additional report data and builds its path. Reading
 * runs through lese_xml, which collects the values together with all facts about the file, and
 * befund, which turns those facts into one error text; lese_BNADatei and darf_ersetzen share both
 * but judge the result differently. Writing builds a DOM document and replaces the target only on
 * a successful commit. schreibe_BNADatei does not itself ask whether the target may be replaced,
 * so a caller that wants this protection calls darf_ersetzen first.
 */
#include "zevav/model/bna_zusatzdaten.h"

#include "foundation/core/cfehler.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cxmlinfo.h"
#include "foundation/steuer/meldung.h"
#include "zevav/model/registrierung_strom.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>

#include <array>

// Deprecation warnings stay off until the matching pop at the end, because CBNALeser and lese_xml
// both use Qt's deprecated SAX classes.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlSimpleReader>

ORV_KLASSE_DEF(CBNAZusatzdaten, CObjekt)

namespace {

const char* const WURZEL = "VDN-Daten";

// The five elements in the order of the record.
const std::array<const char*, 5> ELEMENTE = {"Betriebsnummer", "Kontrollnummer", "Kommentar",
                                             "Massnahmen", "Nichtverfuegbarkeit"};

QString tr_z(const char* text) { return QCoreApplication::translate("CBNAZusatzdaten", text); }

void protokolliere_fehler(const char* methode, const QString& text)
{
    protokolliere_meldung(E_FATALER_FEHLER, kurzausgabe_klasse(), CQString(methode), CQString(text));
}

// CXmlInfo that also notes the root, which of the elements occur and the
// first parse error.
class CBNALeser : public CXmlInfo {
public:
    // The keys are registered in the order of ELEMENTE; lese_BNADatei picks the values by these
    // positions, so the order there must match its indices.
    CBNALeser()
    {
        std::vector<CQString> namen;
        for (const char* e : ELEMENTE) namen.emplace_back(e);
        setze_schluessel(namen);
    }
    bool startElement(const QString& uri, const QString& lokal, const QString& name,
                      const QXmlAttributes& atts) override
    {
        // Looks at the depth before the base class handles the element, while 0 still stands for
        // the root.
        if (gib_tiefe() == 0 && fwurzel.isEmpty()) fwurzel = name;
        // An element counts as seen by its name alone, at whatever depth and even when empty. That
        // lets befund tell a missing element from one without text.
        for (std::size_t n = 0; n < ELEMENTE.size(); ++n)
            if (name == QLatin1String(ELEMENTE[n])) fgesehen[n] = true;
        return CXmlInfo::startElement(uri, lokal, name, atts);
    }
    // Kept for the caller, no log line of its own.
    bool fatalError(const QXmlParseException& e) override
    {
        // Only the first error is kept, since later ones tend to be consequences of it. Returning
        // false ends the parse.
        if (fparsefehler.isEmpty())
            fparsefehler = tr_z("%1 (Zeile %2, Spalte %3)").arg(e.message()).arg(e.lineNumber()).arg(e.columnNumber());
        return false;
    }

    QString fwurzel;
    std::array<bool, 5> fgesehen{};
    QString fparsefehler;
};

struct SGelesen {
    bool geoeffnet = false;
    bool wohlgeformt = false;
    QString wurzel;
    QString parsefehler;
    QStringList fehlende;
    std::vector<CQString> werte;
};

SGelesen lese_xml(const CQString& datei)
{
    SGelesen g;
    // Sized before the file is opened, so that the early return also hands out five empty values.
    g.werte.resize(ELEMENTE.size());
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return g;
    g.geoeffnet = true;
    CBNALeser handler;
    QXmlInputSource quelle(&f);
    QXmlSimpleReader leser;
    leser.setContentHandler(&handler);
    leser.setErrorHandler(&handler);
    g.wohlgeformt = leser.parse(&quelle);
    if (!g.wohlgeformt) {
        g.parsefehler = handler.fparsefehler;
        // Falls back on the handler's general message when the parse failed without fatalError
        // having noted a text.
        if (g.parsefehler.isEmpty()) g.parsefehler = handler.errorString();
    }
    g.wurzel = handler.fwurzel;
    for (std::size_t n = 0; n < ELEMENTE.size(); ++n)
        if (!handler.fgesehen[n]) g.fehlende << QLatin1String(ELEMENTE[n]);
    g.werte = handler.gib_werte();
    // The assignment replaced the vector sized above; padding it again guarantees that the indices
    // 0 to 4 exist even after an aborted parse.
    g.werte.resize(ELEMENTE.size());
    return g;
}

// Empty when the file is a complete additional-data file.
QString befund(const CQString& datei, const SGelesen& g)
{
    // The tests run from the most basic to the most specific and only the first finding is
    // reported: a file broken off in the middle also lacks elements, but its parse error is what
    // the user needs to see.
    if (!g.geoeffnet)
        return tr_z("BNA-Zusatzdatei '%1' kann nicht zum Lesen geöffnet werden").arg(datei);
    if (!g.wohlgeformt)
        return tr_z("BNA-Zusatzdatei '%1' ist keine gültige XML-Datei: %2").arg(datei, g.parsefehler);
    if (g.wurzel != QLatin1String(WURZEL))
        return tr_z("Datei '%1' ist keine BNA-Zusatzdatei: Wurzelelement '%2' statt '%3'")
            .arg(datei, g.wurzel, QLatin1String(WURZEL));
    if (!g.fehlende.isEmpty())
        return tr_z("In BNA-Zusatzdatei '%1' fehlt: %2").arg(datei, g.fehlende.join(QStringLiteral(", ")));
    return QString();
}

// Letters are those of Unicode, so "Süd-1" passes. Dots, blanks and path separators do not, which
// keeps a part such as "../x" from changing the folder.
bool ist_namensteil(const QString& teil)
{
    if (teil.isEmpty()) return false;
    for (const QChar c : teil)
        if (!(c.isLetter() || c.isDigit() || c == QLatin1Char('_') || c == QLatin1Char('-'))) return false;
    return true;
}

// Keeps "no limit" apart from a limit of 0: an absent or blank setting gives nullopt, the text "0"
// gives 0.
std::optional<int> maximum(const char* schluessel)
{
    const QVariant wert = gib_settings_wert(CQString(schluessel));
    if (!wert.isValid() || wert.toString().trimmed().isEmpty()) return std::nullopt;
    return wert.toInt();
}

}  // namespace

CBNAZusatzdaten::CBNAZusatzdaten() = default;

CBNAZusatzdaten::~CBNAZusatzdaten() = default;

void CBNAZusatzdaten::ausgabe(std::ostream&) const {}

CQString CBNAZusatzdaten::gib_BNADatei(bool markiere_fehlende) const
{
    return gib_bna_datei(markiere_fehlende);
}

void CBNAZusatzdaten::setze_BNADatei(const CQString& datei) const { setze_bna_datei(datei); }

CBNAZusatzSatz CBNAZusatzdaten::lese_BNADatei(const CQString& datei) const
{
    CQString fehler;
    return lese_BNADatei(datei, fehler);
}

CBNAZusatzSatz CBNAZusatzdaten::lese_BNADatei(const CQString& datei, CQString& fehler) const
{
    CBNAZusatzSatz satz;
    const SGelesen g = lese_xml(datei);
    fehler = CQString(befund(datei, g));
    // Only a file that cannot be opened is logged and yields an empty record. With every other
    // finding the assignments below still run, so a filled record does not mean a valid file;
    // fehler has to be looked at.
    if (!g.geoeffnet) {
        protokolliere_fehler("lese_BNADatei", fehler);
        return satz;
    }
    satz.Betriebsnummer = g.werte[0];
    satz.Kontrollnummer = g.werte[1];
    satz.Kommentar = g.werte[2];
    satz.Massnahmen = g.werte[3];
    satz.Nichtverfuegbarkeit = lies_nichtverfuegbarkeit(g.werte[4]);
    return satz;
}

bool CBNAZusatzdaten::schreibe_BNADatei(const CQString& datei, const CBNAZusatzSatz& satz) const
{
    // QSaveFile writes to a temporary file and puts it in the target's place on commit. Each
    // return before that leaves the old file untouched.
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        protokolliere_fehler("schreibe_BNADatei",
                             tr_z("BNA-Zusatzdatei '%1' kann nicht zum Schreiben geöffnet werden").arg(datei));
        return false;
    }
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement wurzel = doc.createElement(QLatin1String(WURZEL));
    doc.appendChild(wurzel);
    // The text goes in as a text node, so the DOM escapes characters such as "<" and "&" on
    // output.
    auto kind = [&doc](QDomElement& eltern, const char* name, const QString& text) {
        QDomElement e = doc.createElement(QLatin1String(name));
        e.appendChild(doc.createTextNode(text));
        eltern.appendChild(e);
    };
    // Stands directly below the root and is not one of ELEMENTE, so reading neither returns it nor
    // reports it as missing.
    kind(wurzel, "Version", QStringLiteral("VDN-2006-01"));
    QDomElement daten = doc.createElement(QStringLiteral("Zusatzdaten"));
    wurzel.appendChild(daten);
    kind(daten, ELEMENTE[0], satz.Betriebsnummer);
    kind(daten, ELEMENTE[1], satz.Kontrollnummer);
    // Joined without a separator: "A" and "B" are stored as "AB" and come back as Kommentar alone.
    // A caller who reads a record, sets the same addition again and writes it gets "ABB".
    kind(daten, ELEMENTE[2], satz.Kommentar + satz.Zusatzkommentar);
    kind(daten, ELEMENTE[3], satz.Massnahmen);
    kind(daten, ELEMENTE[4], formatiere_nichtverfuegbarkeit(satz.Nichtverfuegbarkeit));

    QTextStream aus(&f);
    // Has to precede the first output, as the bytes must match the encoding declared in the XML
    // header.
    aus.setCodec(QTextCodec::codecForName("UTF-8"));
    aus << doc.toString(1) << "\n";
    // Moves the stream's buffered text into the file; without it commit could finish a file that
    // lacks its end.
    aus.flush();
    // With a failed stream commit is not reached, so incomplete content never replaces the old
    // file.
    if (aus.status() != QTextStream::Ok || !f.commit()) {
        protokolliere_fehler("schreibe_BNADatei",
                             tr_z("BNA-Zusatzdatei '%1' kann nicht geschrieben werden").arg(datei));
        return false;
    }
    return true;
}

bool CBNAZusatzdaten::darf_ersetzen(const CQString& datei, CQString& fehler)
{
    fehler = CQString();
    if (!QFileInfo::exists(datei)) return true;
    const SGelesen g = lese_xml(datei);
    // Missing elements do not matter here: the root alone shows that the file is of this kind, so
    // an incomplete one may be replaced.
    if (g.geoeffnet && g.wohlgeformt && g.wurzel == QLatin1String(WURZEL)) return true;
    fehler = CQString(tr_z("%1. Die Datei wird nicht überschrieben.").arg(befund(datei, g)));
    return false;
}

// Both outputs are emptied first, so after false no path from an earlier call is left in datei.
// For "2023", "123" and "N1" the name is "2023_123_N1_zusatz.xml".
bool CBNAZusatzdaten::bilde_BNA_Zusatzdatei(const CQString& ordner, const CQString& jahr,
                                           const CQString& betriebsnummer, const CQString& netzbereich,
                                           CQString& datei, CQString& fehler)
{
    datei = CQString();
    fehler = CQString();
    if (ordner.isEmpty()) {
        fehler = CQString(tr_z("Für die BNA-Zusatzdatei ist kein Ordner angegeben"));
        return false;
    }
    for (const CQString* teil : {&jahr, &betriebsnummer, &netzbereich})
        if (!ist_namensteil(*teil)) {
            fehler = CQString(tr_z("Ungültiger Namensteil '%1' der BNA-Zusatzdatei: erlaubt sind nur "
                                   "Buchstaben, Ziffern, '_' und '-'")
                                  .arg(*teil));
            return false;
        }
    const QString name = jahr + QLatin1Char('_') + betriebsnummer + QLatin1Char('_') + netzbereich +
                         QStringLiteral("_zusatz.xml");
    const QDir dir(ordner);
    const QString pfad = QDir::cleanPath(dir.absoluteFilePath(name));
    // Both sides are absolute and cleaned, so comparing them as text is enough to show that the
    // file lies directly in the folder. A relative folder is accepted too; datei is then still
    // absolute.
    if (QFileInfo(pfad).absolutePath() != QDir::cleanPath(dir.absolutePath())) {
        fehler = CQString(tr_z("BNA-Zusatzdatei '%1' liegt nicht im Ordner '%2'").arg(name, ordner));
        return false;
    }
    datei = CQString(pfad);
    return true;
}

// 12.34567 becomes "12.3457". 1234567 would be "1.23457e+06" and is therefore formatted again as
// "1234567"; a tiny value such as 0.00001 takes the same way and becomes "0".
CQString CBNAZusatzdaten::formatiere_nichtverfuegbarkeit(double wert)
{
    QString text = QString::number(wert, 'g', 6);
    if (text.contains(QLatin1Char('e'))) text = QString::number(wert, 'f', 0);
    return CQString(text);
}

// "12.5" is read by the first attempt, "12,5" by the German one. "1.234" gives 1.234, because the
// point is tried as decimal sign first; "1.234,5" fails in both and gives 0.
double CBNAZusatzdaten::lies_nichtverfuegbarkeit(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    double wert = t.toDouble(&ok);
    if (ok) return wert;
    // "12,250" is the decimal comma, never a group separator.
    QLocale deutsch(QLocale::German, QLocale::Germany);
    deutsch.setNumberOptions(deutsch.numberOptions() | QLocale::RejectGroupSeparator);
    wert = deutsch.toDouble(t, &ok);
    return ok ? wert : 0.0;
}

std::optional<int> CBNAZusatzdaten::gib_max_kommentar() { return maximum("BNetzA/Zevav/BNetzA_VSU_1_9_max"); }

std::optional<int> CBNAZusatzdaten::gib_max_massnahmen()
{
    return maximum("BNetzA/Zevav/BNetzA_VSU_1_11_1_max");
}

// Must stay behind the last use of the SAX classes.
QT_WARNING_POP
