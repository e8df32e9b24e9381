/*
 * Writes XML documents line by line into an open file. A QXmlStreamWriter collects each line in
 * fpuffer, zeilenende moves it to the file's stream and ends the line, and schreibe_roh writes
 * header parts past the XML writer. fstapel holds the names of the open container elements;
 * callers name a parent, and oeffne_element closes whatever is open below it before it opens the
 * child. The document ends with schliesse_alle, which writes the remaining end tags. The current
 * writer, the switch for empty values and the registered services are shared by the whole program.
 */
#include "foundation/widgets/cxmlschreiber.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/cxmlinfo.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegExp>
#include <QTextCodec>
#include <QTextStream>
#include <QTime>
#include <QUrl>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

// Markers for a missing number. They are compared exactly, so a caller must pass this very value;
// as a whole number of this size it has an exact double form.
const int kein_int = 99999999;
const double kein_double = 99999999.0;

// Points to the writer constructed last and becomes null when that one is destroyed. It does not
// own the writer.
CXmlSchreiber*& aktueller_schreiber()
{
    static CXmlSchreiber* schreiber = nullptr;
    return schreiber;
}

// When on, missing values appear as empty elements; when off, the methods that consult it leave
// such elements out.
bool& leere_werte_schalter()
{
    static bool an = true;
    return an;
}

// Null until services are registered, so the code here tests the pointer before each use. The
// object is not owned.
CXmlSchreiberDienste*& registrierte_dienste()
{
    static CXmlSchreiberDienste* dienste = nullptr;
    return dienste;
}

// Attribute escaping for the parts written past the XML writer.
QString maskiere_attribut(const QString& text)
{
    QString ergebnis = text;
    // The ampersand has to come first, otherwise the one in "&gt;" would be masked again. "a<b"
    // becomes "a&lt;b".
    ergebnis.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    ergebnis.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    ergebnis.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    ergebnis.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    ergebnis.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    return ergebnis;
}

// The name after the last "/" or "\".
QString basisname(const QString& name)
{
    // lastIndexOf gives -1 if nothing is found, so a name without slashes is taken from position
    // 0, that is whole. In "a\b/c.txt" the later separator wins and "c.txt" remains.
    const int stelle = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return name.mid(stelle + 1);
}

// The backslashes must go first, because cleanPath resolves ".." only between separators it knows:
// "a\..\b" becomes "a/../b" and then "b".
QString normiere_pfad(const QString& pfad)
{
    QString ergebnis = pfad;
    ergebnis.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(ergebnis);
}

// pfad lies below verzeichnis (both with either kind of slash).
bool liegt_in(const QString& pfad, const QString& verzeichnis)
{
    QString basis = normiere_pfad(verzeichnis);
    // Without the closing slash, "/a/bc" would count as lying in "/a/b".
    if (!basis.endsWith(QLatin1Char('/')))
        basis += QLatin1Char('/');
    const QString ziel = normiere_pfad(pfad);
    // The directory itself does not count as lying inside; at least one character must follow the
    // slash.
    return ziel.startsWith(basis) && ziel.size() > basis.size();
}


// "yyyy-MM-ddThh:mm:ss" as "%04d-%02d-%02dT%02d:%02d:%02d" gives it; parts
// in their usual ranges without a format call.
QString iso_zeit_text(const CZeitVDN& zeit)
{
    // In the order of output; the loop over the separators relies on it.
    const int teile[] = {zeit.gib_monat(), zeit.gib_tag(), zeit.gib_stunde(), zeit.gib_minute(), zeit.gib_sekunde()};
    // The fast path has fixed places for four and two digits. Anything else goes to the format
    // call, which widens a field instead of cutting digits.
    bool ueblich = zeit.gib_jahr() >= 0 && zeit.gib_jahr() <= 9999;
    for (const int teil : teile)
        ueblich = ueblich && teil >= 0 && teil <= 99;
    if (!ueblich)
        return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", zeit.gib_jahr(), zeit.gib_monat(),
                                 zeit.gib_tag(), zeit.gib_stunde(), zeit.gib_minute(), zeit.gib_sekunde());
    QString text(19, QLatin1Char('0'));
    QChar* z = text.data();
    // The digits of wert right-aligned in stellen places ending before ende.
    const auto ziffern = [](QChar* ende, int wert, int stellen) {
        // Works from the last digit to the first: 7 in two places writes "7", then "0" before it,
        // giving "07".
        for (int i = 0; i < stellen; ++i, wert /= 10)
            *--ende = QLatin1Char(static_cast<char>('0' + wert % 10));
    };
    ziffern(z + 4, zeit.gib_jahr(), 4);
    const char trenner[] = {'-', '-', 'T', ':', ':'};
    // After the year every part takes three characters. For i = 0 the separator stands at 4 and
    // the digits at 5 and 6; for i = 4 they stand at 16, 17 and 18, which fills the 19 characters
    // exactly.
    for (int i = 0; i < 5; ++i) {
        z[4 + 3 * i] = QLatin1Char(trenner[i]);
        ziffern(z + 7 + 3 * i, teile[i], 2);
    }
    return text;
}

}  // namespace

CXmlSchreiberDienste::~CXmlSchreiberDienste() = default;

void setze_xml_schreiber_dienste(CXmlSchreiberDienste* dienste)
{
    registrierte_dienste() = dienste;
}

CXmlSchreiberDienste* gib_xml_schreiber_dienste()
{
    return registrierte_dienste();
}

CVariableSteuer<unsigned int>& gib_sv_methode_xml_bericht()
{
    // The default 2 is among the values for which the report head permits a stylesheet line.
    static CVariableSteuer<unsigned int> variable("/Privat/MethodeXmlBericht", 2u, "", "");
    return variable;
}

CVariableSteuer<EBool>& gib_sv_url_resolve_xml()
{
    // With E_NEIN, multi-line texts go out as one item per line; E_JA makes schreibe_mehrzeilig
    // split each line at its links.
    static CVariableSteuer<EBool> variable("/Privat/UrlResolveXML", E_NEIN,
                                           "URL im XML auflösen", "");
    return variable;
}

// ---------------------------------------------------------------------------
// Construction and end

CXmlSchreiber::CXmlSchreiber(CQIODatei& datei, QTextCodec* codec, const CQString& stylesheet,
                             bool mit_attributen)
{
    // Has to come first, since it provides the stream and the XML writer that all later output
    // uses.
    beginne(datei, mit_attributen);
    schreibe_deklaration(codec, false);
    if (!stylesheet.isEmpty()) {
        // A name that already starts with "." is left as it is; "bericht.xsl" becomes
        // "./bericht.xsl".
        const QString ort = stylesheet.startsWith(QLatin1Char('.')) ? QString() : QStringLiteral("./");
        schreibe_roh(QStringLiteral("<?xml-stylesheet type=\"text/xsl\" href=\"") + ort +
                     maskiere_attribut(stylesheet) + QStringLiteral("\"?>"));
        zeilenende();
    }
}

CXmlSchreiber::CXmlSchreiber(CQIODatei& datei, QTextCodec* codec, unsigned formatart,
                             unsigned berichtsjahr, const CQString& stylesheet,
                             const CQString& objektelement, int sparte, int kundenversion,
                             const CQString& variante, bool nur_lf)
{
    // A formatart above 9 means feigenformat, and only then are attributes written. The fields
    // below must be set before schreibe_berichtskopf, which reads them.
    beginne(datei, formatart > 9, nur_lf);
    feigenformat = formatart > 9;
    fsparte = sparte;
    fstylesheet = stylesheet;
    schreibe_berichtskopf(codec, formatart, berichtsjahr, objektelement, kundenversion, variante);
}

CXmlSchreiber::~CXmlSchreiber()
{
    // Without a preceding schliesse_alle only the buffered rest is written, with no end tags. The
    // stream comes from the file object, which must therefore outlive an unfinished writer.
    if (!fbeendet) {
        zeilenende();
        if (fstream != nullptr)
            fstream->flush();
        fbeendet = true;
    }
    // A writer constructed later may have taken this place; its entry must stay.
    if (aktueller_schreiber() == this)
        aktueller_schreiber() = nullptr;
}

void CXmlSchreiber::beginne(CQIODatei& datei, bool mit_attributen, bool nur_lf)
{
    fdatei = &datei;
    fattribute = mit_attributen;
    fstapel.clear();
    fstream = datei.gib_stream();
    // The stream's device is the open file itself.
    const QIODevice* geraet = fstream != nullptr ? fstream->device() : nullptr;
    // Three cases: nur_lf sets neither flag and lines end in LF, a device in text mode sets
    // ftextmodus, everything else sets fcr. Both flags make zeilenende write CR LF, but only
    // ftextmodus also converts line feeds inside raw text.
    ftextmodus = !nur_lf && geraet != nullptr && (geraet->openMode() & QIODevice::Text) != 0;
    fcr = !nur_lf && !ftextmodus;
    // Writes into fpuffer and not into the file; uebertrage_puffer carries the text over.
    fxml.reset(new QXmlStreamWriter(&fpuffer));
    aktueller_schreiber() = this;
}

void CXmlSchreiber::schreibe_deklaration(QTextCodec* codec, bool eigene_zeilenenden)
{
    QString name = QStringLiteral("UTF-8");
    if (fstream != nullptr) {
        // The codec is set before the first character goes out, and the declaration names the same
        // codec, so that the stated encoding and the bytes agree. Without a codec both are UTF-8.
        if (codec != nullptr) {
            fstream->setCodec(codec);
            name = QString::fromLatin1(codec->name());
        } else {
            fstream->setCodec("UTF-8");
        }
    }
    schreibe_roh(QStringLiteral("<?xml version=\"1.0\" encoding=\"") + maskiere_attribut(name) +
                 QStringLiteral("\"?>"));
    // A line feed through schreibe_roh turns into CR LF only in text mode, whereas zeilenende also
    // writes CR LF when fcr is set.
    if (eigene_zeilenenden)
        schreibe_roh(QStringLiteral("\n"));
    else
        zeilenende();
}

void CXmlSchreiber::schreibe_berichtskopf(QTextCodec* codec, unsigned formatart,
                                          unsigned berichtsjahr, const CQString& objektelement,
                                          int kundenversion, const CQString& variante)
{
    CXmlSchreiberDienste* dienste = gib_xml_schreiber_dienste();
    bool stylesheet_erlaubt = false;
    if (dienste != nullptr) {
        const unsigned methode = gib_sv_methode_xml_bericht().gib_wert();
        // Without registered services the stylesheet line is left out, whatever the method.
        stylesheet_erlaubt = methode == 0 || methode == 2 || methode == 3;
    }

    schreibe_deklaration(codec, true);
    if (stylesheet_erlaubt && !fstylesheet.isEmpty())
        schreibe_roh(QStringLiteral("<?xml-stylesheet type=\"text/xsl\" href=\"./") +
                     maskiere_attribut(fstylesheet) + QStringLiteral("\"?>\n"));
    if (dienste != nullptr)
        schreibe_kommentar(dienste->gib_programmkennung());

    // Only the format kinds 0 and 10 use the prefixes that depend on the year; all others share
    // the fixed XUEV prefix.
    const bool oesterreich = formatart != 0 && formatart != 10;
    QString version;
    QString wurzel;
    if (fsparte == 0) {
        QString praefix;
        // The first matching limit wins, so the years must stay in ascending order. For formatart
        // 10 and the year 2018, 2015 is exceeded and 2019 is not, which gives "FNN-2016-01-" and
        // with the suffix "FNN-2016-01-ZEL".
        if (oesterreich)
            praefix = QStringLiteral("XUEV-2015-01-");
        else if (berichtsjahr < 2006)
            praefix = QStringLiteral("VDN-2004-01-");
        else if (berichtsjahr <= 2012)
            praefix = QStringLiteral("VDN-2006-01-");
        else if (berichtsjahr <= 2015)
            praefix = QStringLiteral("FNN-2013-01-");
        else if (berichtsjahr <= 2019)
            praefix = QStringLiteral("FNN-2016-01-");
        else if (berichtsjahr <= 2023)
            praefix = QStringLiteral("FNN-2020-01-");
        else
            praefix = QStringLiteral("FNN-2024-01-");
        QString suffix;
        // In feigenformat the variant has no influence; otherwise only A and B are taken over.
        if (feigenformat)
            suffix = QStringLiteral("ZEL");
        else if (variante == QLatin1String("A") || variante == QLatin1String("B"))
            suffix = variante;
        version = praefix + suffix;
        // The root does not simply follow the version prefix: from 2013 on, formatart 0 gets
        // FNN-Daten, but formatart 10 keeps VDN-Daten.
        if (oesterreich)
            wurzel = QStringLiteral("XUEV-Daten");
        else if (berichtsjahr > 2012 && formatart == 0)
            wurzel = QStringLiteral("FNN-Daten");
        else
            wurzel = QStringLiteral("VDN-Daten");
    } else {
        QString sparte_name;
        QString trenner = QStringLiteral("-");
        // Only case 2 changes the separator of the root: it gives the version "WASSER-2012-01-ZEL"
        // and the root "WASSER_Daten", while case 3 has the root "FERNWAERME-Daten".
        switch (fsparte) {
        case 1: sparte_name = oesterreich ? QStringLiteral("GAS_OE") : QStringLiteral("GAS"); break;
        case 2:
            sparte_name = QStringLiteral("WASSER");
            trenner = QStringLiteral("_");
            break;
        case 3: sparte_name = QStringLiteral("FERNWAERME"); break;
        case 4: sparte_name = QStringLiteral("ABWASSER"); break;
        default: sparte_name = QStringLiteral("ZEL"); break;
        }
        if (fsparte >= 1 && fsparte <= 4) {
            version = sparte_name + QStringLiteral("-2012-01-ZEL");
            wurzel = sparte_name + trenner + QStringLiteral("Daten");
        } else {
            // Reached with the name from the default branch: a variant "X" gives the version
            // "ZELX" and the root "ZEL_XML".
            version = sparte_name + variante;
            wurzel = sparte_name + QStringLiteral("_XML");
        }
    }

    const CQString wurzel_name(wurzel);
    // An empty parent opens the element without closing anything; the root has no parent.
    oeffne_element(CQString(), wurzel_name);
    if (formatart != 0) {
        const QStringList teile =
            dienste != nullptr ? dienste->gib_programmversion_teile() : QStringList();
        // The loop reads exactly four parts by at(), which needs valid indices; with fewer the
        // whole block is dropped.
        if (teile.size() >= 4) {
            oeffne_element(wurzel_name, CQString("OrvestaVersion"));
            for (int i = 0; i < 4; ++i)
                schreibe_element_wenn_text(CQString(QStringLiteral("version%1").arg(i + 1)),
                                           CQString(teile.at(i)));
            // Without a name this only closes down to the root, so that Version becomes its direct
            // child.
            oeffne_element(wurzel_name, CQString());
        }
    }
    schreibe_element_wenn_text(CQString("Version"), CQString(version));
    // Stays open, so the elements that follow land inside it.
    if (!objektelement.isEmpty())
        oeffne_element(wurzel_name, objektelement);
    if (feigenformat) {
        schreibe_element(CQString("datum"),
                         CQString(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)));
        schreibe_element(CQString("uhrzeit"),
                         CQString(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))));
        schreibe_element_int_wenn_wert(CQString("kundenversion"), kundenversion);
    }
}

CXmlSchreiber* CXmlSchreiber::gib_aktuellen()
{
    return aktueller_schreiber();
}

void CXmlSchreiber::setze_leere_werte_schreiben(bool an)
{
    leere_werte_schalter() = an;
}

bool CXmlSchreiber::leere_werte_schreiben()
{
    return leere_werte_schalter();
}

void CXmlSchreiber::schliesse_alle()
{
    // One end tag for each open container, innermost first; the XML writer knows the names from
    // its own stack, so fstapel only supplies the count.
    for (size_t i = fstapel.size(); i > 0; --i) {
        schreibe_endtag();
        zeilenende();
    }
    // The stream buffers; the finished document is in the file.
    if (fstream != nullptr)
        fstream->flush();
    // Tells the destructor that nothing is left to write.
    fbeendet = true;
}

// ---------------------------------------------------------------------------
// Layout

void CXmlSchreiber::schreibe_roh(const QString& text)
{
    // Without a stream the output is dropped, here as in zeilenende, and the other methods need no
    // test of their own.
    if (fstream == nullptr)
        return;
    if (ftextmodus && text.contains(QLatin1Char('\n'))) {
        // Text mode: every line feed as CR LF, the line end of these files.
        QString zeilen = text;
        zeilen.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        *fstream << zeilen;
    } else {
        *fstream << text;
    }
}

void CXmlSchreiber::uebertrage_puffer()
{
    if (fpuffer.isEmpty())
        return;
    schreibe_roh(fpuffer);
    // Keeps the buffer's memory for the next line.
    fpuffer.resize(0);
}

void CXmlSchreiber::zeilenende()
{
    // The collected text has to reach the stream before its line end does.
    uebertrage_puffer();
    // CR LF in text mode and with own line ends, else LF.
    if (fstream != nullptr)
        *fstream << ((fcr || ftextmodus) ? QLatin1String("\r\n") : QLatin1String("\n"));
    // The next tag is the first on its line and gets the indentation.
    fzeilenanfang = true;
}

void CXmlSchreiber::schreibe_einrueckung()
{
    // Blanks belong only at the start of a line. The end tag of a text element follows its text
    // directly, and blanks there would become part of the content.
    if (!fzeilenanfang)
        return;
    if (!feinrueckung.isEmpty())
        fxml->writeCharacters(feinrueckung);
    fzeilenanfang = false;
}

void CXmlSchreiber::schreibe_starttag(const CQString& name, const CXmlAttribute& attribute)
{
    schreibe_einrueckung();
    fxml->writeStartElement(name);
    // Callers may pass attributes in any case; a document without them drops them here.
    if (fattribute) {
        for (const auto& eintrag : attribute)
            fxml->writeAttribute(eintrag.first, eintrag.second);
    }
    // Closes the start tag at once, so an empty element reads <a></a>.
    fxml->writeCharacters(QString());
    // Deepens the indentation for the children; schreibe_endtag takes the same step back, so every
    // start tag needs its end tag.
    feinrueckung.resize(feinrueckung.size() + feinrueckschritt, QLatin1Char(' '));
}

void CXmlSchreiber::schreibe_endtag()
{
    // Only blanks: shortening from the end is the same.
    feinrueckung.chop(feinrueckschritt);
    // Comes after the shortening, so that the end tag stands under its start tag.
    schreibe_einrueckung();
    fxml->writeEndElement();
}

CQString CXmlSchreiber::gib_innerstes() const
{
    return fstapel.empty() ? CQString() : fstapel.back();
}

void CXmlSchreiber::schliesse_bis(const CQString& parent)
{
    // The parent itself stays open. An empty parent closes everything, and so does a name that is
    // not on the stack.
    while (!fstapel.empty() && (parent.isEmpty() || fstapel.back() != parent)) {
        schreibe_endtag();
        zeilenende();
        fstapel.pop_back();
    }
}

// ---------------------------------------------------------------------------
// Elements

void CXmlSchreiber::oeffne_element(const CQString& parent, const CQString& name,
                                   const CXmlAttribute& attribute)
{
    // Opens the element inside the innermost one and closes nothing, which also serves an empty
    // stack.
    if (parent.isEmpty()) {
        fstapel.push_back(name);
        schreibe_starttag(name, attribute);
        zeilenende();
        return;
    }
    // With A, B and C open and A as parent, C is closed, then B, and the new element opens inside
    // A. If a name is open twice, the inner one counts as the parent.
    while (!fstapel.empty() && fstapel.back() != parent) {
        schreibe_endtag();
        zeilenende();
        fstapel.pop_back();
    }
    // An empty name is a pure closing call: the parent remains the innermost open element.
    if (!name.isEmpty()) {
        fstapel.push_back(name);
        schreibe_starttag(name, attribute);
        zeilenende();
    }
}

void CXmlSchreiber::schreibe_element(const CQString& name, const CQString& text,
                                     const CXmlAttribute& attribute)
{
    // Such an element never enters fstapel, since start tag, text and end tag are written in one
    // go on one line. It lands in whatever container is open, and writeCharacters masks special
    // characters in the text.
    schreibe_starttag(name, attribute);
    fxml->writeCharacters(text);
    schreibe_endtag();
    zeilenende();
}

void CXmlSchreiber::schreibe_element_wenn_text(const CQString& name, const CQString& text,
                                               const CXmlAttribute& attribute)
{
    if (!text.isEmpty())
        schreibe_element(name, text, attribute);
}

void CXmlSchreiber::schreibe_element_wenn_text(const CQString& name, const std::string& text,
                                               const CXmlAttribute& attribute)
{
    schreibe_element_wenn_text(name, CQString(text), attribute);
}

void CXmlSchreiber::schreibe_element_int_wenn_wert(const CQString& name, int wert,
                                                   const CXmlAttribute& attribute)
{
    // With the switch off, the marker and 0 are both left out. With it on, the marker gives an
    // empty element and 0 gives "0".
    if (!leere_werte_schalter() && (wert == kein_int || wert == 0))
        return;
    schreibe_element(name, wert == kein_int ? CQString() : CQString(QString::number(wert)),
                     attribute);
}

void CXmlSchreiber::schreibe_element_int(const CQString& name, int wert,
                                         const CXmlAttribute& attribute, bool null_schreiben)
{
    // Here 0 counts as missing, unlike in schreibe_element_int_wenn_wert: with the switch on it
    // gives an empty element, with the switch off nothing, unless null_schreiben asks for "0".
    if (wert != 0) {
        schreibe_element_int_wenn_wert(name, wert, attribute);
    } else if (leere_werte_schalter()) {
        schreibe_element(name, CQString(), attribute);
    } else if (null_schreiben) {
        // The called method would leave out the 0 while the switch is off, so it is turned on for
        // this one call. Setting it back to false restores the old state, as this branch is
        // reached only with the switch off.
        leere_werte_schalter() = true;
        schreibe_element_int_wenn_wert(name, 0, attribute);
        leere_werte_schalter() = false;
    }
}

void CXmlSchreiber::schreibe_element_int_immer(const CQString& name, int wert,
                                               const CXmlAttribute& attribute)
{
    // Does not depend on the switch: an element is written every time, with "0" for the marker.
    schreibe_element(name, CQString(QString::number(wert == kein_int ? 0 : wert)), attribute);
}

void CXmlSchreiber::schreibe_zahl(const CQString& name, double wert,
                                  const CXmlAttribute& attribute, unsigned nachkommastellen)
{
    if (!leere_werte_schalter() && wert == kein_double)
        return;
    // Reached with the marker only when the switch is on; the element then stands empty instead of
    // showing the marker as a number.
    if (wert == kein_double) {
        schreibe_element(name, CQString(), attribute);
        return;
    }
    QString text;
    if (fsparte == 0) {
        unsigned stellen = nachkommastellen;
        // This value asks for the configured number of decimal places, or 3 if no services are
        // registered. It is resolved only for fsparte 0.
        if (stellen == 99999999u) {
            CXmlSchreiberDienste* dienste = gib_xml_schreiber_dienste();
            stellen = dienste != nullptr
                          ? static_cast<unsigned>(
                                dienste->gib_konfigurationswert(CQString("Zevav/XMLexport_Kommastellen"))
                                    .toInt())
                          : 3u;
        }
        // Electricity documents write the decimal comma.
        text = CQString::formatiere_zahl(wert, stellen);
        text.replace(gib_ausgabe_dezimalzeichen(false), QLatin1Char(','));
    } else {
        text = CQString::formatiere_zahl(wert, nachkommastellen);
    }
    schreibe_element(name, CQString(text), attribute);
}

void CXmlSchreiber::schreibe_element_double(const CQString& name, double wert,
                                            const CXmlAttribute& attribute,
                                            unsigned nachkommastellen)
{
    // A 0.0 is turned into the marker and so treated as missing: an empty element or none,
    // depending on the switch.
    schreibe_zahl(name, wert == 0.0 ? kein_double : wert, attribute, nachkommastellen);
}

void CXmlSchreiber::schreibe_element_double_null(const CQString& name, double wert,
                                                 const CXmlAttribute& attribute,
                                                 unsigned nachkommastellen)
{
    // The reverse of schreibe_element_double: the marker becomes 0.0, so a number is written
    // whatever the switch says.
    schreibe_zahl(name, wert == kein_double ? 0.0 : wert, attribute, nachkommastellen);
}

void CXmlSchreiber::schreibe_element_bool(const CQString& name, bool wert,
                                          const CXmlAttribute& attribute)
{
    schreibe_element(name, CQString(wert ? "true" : "false"), attribute);
}

void CXmlSchreiber::schreibe_element_ja_nein(const CQString& name, bool wert,
                                             const CXmlAttribute& attribute)
{
    schreibe_element(name, CQString(wert ? "Ja" : "Nein"), attribute);
}

void CXmlSchreiber::schreibe_element_01(const CQString& name, bool wert,
                                        const CXmlAttribute& attribute)
{
    schreibe_element(name, CQString(wert ? "1" : "0"), attribute);
}

void CXmlSchreiber::schreibe_element_zeit(const CQString& name, const CZeitVDN& zeit,
                                          const CXmlAttribute& attribute, bool mit_millisekunden)
{
    // An invalid time leaves the element out even when empty values are to be written; the other
    // methods for CZeitVDN do the same.
    if (zeit.ist_ungueltig())
        return;
    schreibe_element_wenn_text(name, zeit.gib_datum_zeit_text(true, true, mit_millisekunden),
                               attribute);
}

void CXmlSchreiber::schreibe_element_iso_zeit(const CQString& name, const CZeitVDN& zeit,
                                              const CXmlAttribute& attribute)
{
    if (zeit.ist_ungueltig())
        return;
    schreibe_element_wenn_text(
        name,
        CQString(iso_zeit_text(zeit)),
        attribute);
}

void CXmlSchreiber::schreibe_element_uhrzeit(const CQString& name, const CZeitVDN& zeit,
                                             const CXmlAttribute& attribute)
{
    if (zeit.ist_ungueltig())
        return;
    // Pads both parts to two digits, so 7 hours and 5 minutes give "07:05".
    schreibe_element_wenn_text(
        name, CQString(QString::asprintf("%02d:%02d", zeit.gib_stunde(), zeit.gib_minute())),
        attribute);
}

void CXmlSchreiber::schreibe_element_datumzeit(const CQString& name, const QDateTime& zeit,
                                               const CXmlAttribute& attribute)
{
    // The text follows the locale of the computer, in contrast to the fixed form of
    // schreibe_element_iso_zeit.
    schreibe_element(name, CQString(QLocale::system().toString(zeit, QLocale::ShortFormat)),
                     attribute);
}

void CXmlSchreiber::schreibe_kommentar(const CQString& text)
{
    uebertrage_puffer();
    // XML forbids a hyphen directly before the closing marks of a comment; the blank behind the
    // text keeps one at its end apart from them.
    fxml->writeComment(QLatin1Char(' ') + text + QLatin1Char(' '));
    zeilenende();
}

// ---------------------------------------------------------------------------
// Multi-line texts and documents

void CXmlSchreiber::schreibe_mehrzeilig(const CQString& name, const CQString& text,
                                        const CXmlAttribute& attribute)
{
    if (text.isEmpty())
        return;
    // Remembered so that the end of the method can restore the same nesting. If nothing is open it
    // is empty, and closing everything is then right as well.
    const CQString vorher = gib_innerstes();
    oeffne_element(vorher, name);

    QString normiert = text;
    // Pairs are reduced before single characters, so that CR LF counts as one break. "a", CR LF,
    // CR LF, "b" first becomes "a", CR, CR LF, "b", then "a", CR, CR, "b", and splits into "a", an
    // empty line and "b".
    normiert.replace(QLatin1String("\n\r"), QLatin1String("\r"));
    normiert.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    normiert.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    const QStringList zeilen = normiert.split(QLatin1Char('\r'));

    const CQString zeile_name("zeile");
    const CQString part_name("part");
    const CQString itemp_name("itemp");
    // Empty lines yield empty items here, so the number of lines is kept.
    if (gib_sv_url_resolve_xml().gib_wert() != E_JA) {
        for (const QString& zeile : zeilen)
            schreibe_element(CQString("item"), CQString(zeile), attribute);
    } else {
        // Built anew on each call and so follows the present value of the variable.
        QRegExp muster(QString::fromStdString(gib_sv_url_muster().gib_wert()));
        for (const QString& zeile : zeilen) {
            // Naming the outer element as parent also closes the zeile and part of the line
            // before.
            oeffne_element(name, zeile_name);
            // An empty line still gets its zeile with an empty itemp, so that it is not lost.
            if (zeile.isEmpty()) {
                oeffne_element(zeile_name, part_name);
                schreibe_element(itemp_name, CQString(), attribute);
                continue;
            }
            int pos = 0;
            int treffer = muster.indexIn(zeile, pos);
            // Each link gets a part of its own, with the text before it as itemp and the link as
            // url; text behind the last link forms one more part. The test of the length ends the
            // loop for a pattern that matches nothing, since pos would not move on.
            while (treffer >= 0 && muster.matchedLength() > 0) {
                oeffne_element(zeile_name, part_name);
                const QString davor = zeile.mid(pos, treffer - pos);
                if (!davor.isEmpty())
                    schreibe_element(itemp_name, CQString(davor), attribute);
                // Relies on the pattern having the link in group 1.
                schreibe_element(CQString("url"), CQString(muster.cap(1)), attribute);
                pos = treffer + muster.matchedLength();
                treffer = muster.indexIn(zeile, pos);
            }
            // Also takes the whole line if it holds no link, as pos is then still 0.
            if (pos < zeile.size()) {
                oeffne_element(zeile_name, part_name);
                schreibe_element(itemp_name, CQString(zeile.mid(pos)), attribute);
            }
        }
    }
    // Closes part, zeile and the element itself, so the caller finds the nesting it had before.
    schliesse_bis(vorher);
}

bool CXmlSchreiber::schreibe_dokumente(const CQString& verzeichnis, const CQString& praefix,
                                       const QStringList& dateien,
                                       const QStringList& beschreibungen)
{
    QStringList endungen;
    // The stylesheet supplies, separated by blanks, the file endings whose contents may be
    // embedded. Without a stylesheet the list stays empty and every document is only linked.
    if (!fstylesheet.isEmpty()) {
        CXmlInfoLeser leser(fstylesheet);
        const std::vector<CQString> werte = leser.lies({CQString("xsl:variable name txt_list")});
        if (!werte.empty())
            endungen = werte.front().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    if (dateien.isEmpty())
        return true;

    const CQString dokumente(fsparte == 0 ? "documents" : "Dokumente");
    // The innermost element as parent means that nothing gets closed and the list lands where the
    // caller stands.
    oeffne_element(gib_innerstes(), dokumente);

    for (int i = 0; i < dateien.size(); ++i) {
        // Only the last part of the given name counts: "x/brief.txt" with the prefix "7" leads to
        // "7_brief.txt" in verzeichnis.
        const QString pfad = verzeichnis + QStringLiteral("/") + praefix + QStringLiteral("_") +
                             basisname(dateien.at(i));
        // Tested on the joined path, because the prefix may contain separators or "..". A document
        // outside is reported and left out, and the others still follow.
        if (!liegt_in(pfad, verzeichnis)) {
            protokolliere_meldung(E_WARNUNG, nullptr, CQString("schreibe_dokumente"),
                                  CQString(QStringLiteral("Dokument '%1' liegt nicht in '%2'")
                                               .arg(pfad, verzeichnis)));
            continue;
        }
        // Lower case, so that "A.TXT" matches an entry "txt". Of several endings only the last
        // counts: "a.tar.gz" gives "gz".
        const QString suffix = QFileInfo(normiere_pfad(pfad)).suffix().toLower();
        const QString typ = suffix.isEmpty() ? QStringLiteral("unknown") : suffix;
        // A file URL without host; a drive path of the other platform keeps
        // its drive.
        QString lokal = normiere_pfad(pfad);
        // "C:/a" becomes "/C:/a"; any other path is made absolute, a relative one from the current
        // directory.
        if (lokal.size() >= 2 && lokal.at(0).isLetter() && lokal.at(1) == QLatin1Char(':'))
            lokal.prepend(QLatin1Char('/'));
        else
            lokal = QFileInfo(lokal).absoluteFilePath();
        const QString link = QUrl::fromLocalFile(lokal).toString();

        CXmlAttribute attribute;
        // value() gives an empty string past the end, so the list of descriptions may be shorter
        // than that of the files.
        attribute[CQString("desc")] = CQString(beschreibungen.value(i));
        attribute[CQString("type")] = CQString(typ);

        const bool einbetten = feigenformat && endungen.contains(typ);
        if (!einbetten) {
            schreibe_element(CQString("doc"), CQString(link), attribute);
            continue;
        }
        CQIODatei datei{CQString(pfad)};
        // A file that cannot be opened is still listed, by its link.
        if (!datei.oeffne(true, false, true, false, false)) {
            schreibe_element(CQString("doc"), CQString(link), attribute);
            continue;
        }
        // The content of the element is now the text of the file, so the link moves into an
        // attribute.
        attribute[CQString("dname")] = CQString(link);
        oeffne_element(dokumente, CQString("doc"), attribute);
        if (QTextStream* strom = datei.gib_stream()) {
            // readLine strips the line end, so each item holds one plain line.
            while (!strom->atEnd())
                schreibe_element(CQString("item"), CQString(strom->readLine()));
        }
        datei.schliesse();
        // Closes the doc element, so that the next document becomes its sibling.
        oeffne_element(dokumente, CQString());
    }
    // The list element is still open here; the next call that names an outer parent, or
    // schliesse_alle, closes it. The result is true even if documents were left out.
    return true;
}
