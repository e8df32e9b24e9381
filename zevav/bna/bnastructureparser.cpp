/*
 * Turns a stream of XML into interruption records and a few answer texts. The method lese walks
 * the elements once and keeps its state in an SLauf: a start tag opens a record or a value, text
 * is collected, and the end tag stores it. At the end of a record, gib_satz converts the collected
 * texts into one CBNAStoe. The checks throw SEingabefehler, which lese catches, logs and answers
 * with false after dropping the records. The network has to be set before lese, since each record
 * receives it when it is built.
 */
#include "zevav/bna/bnastructureparser.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/nichtgesetzt.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/registrierung.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/bna/cbnastoe.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTime>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace {

// Qt's stream reader keeps one entry per open element: more than this is
// never a BNetzA file whatever the setting says.
constexpr unsigned HOECHSTE_TIEFE = 4096;
// Longest text of one value; the longest BNetzA value has 250 characters.
constexpr int HOECHSTE_TEXTLAENGE = 1 << 20;
// Doubles hold integers exactly up to 2^53; amounts beyond 1e15 cannot
// keep their digits.
constexpr double GROESSTER_BETRAG = 1e15;

// The record texts.
enum EText {
    // The values index SLauf::texte, and ANZAHL_TEXTE has to stay last because it gives the size
    // of that array.
    LFDNR, NTRAFO, NTRAFO_PRODUKT, KTRAFO, KTRAFO_PRODUKT, NETZEBENE, VSU_1_14, VSU_1_15, VSU_1_16, VSU_1_17,
    VSU_1_18, VSU_1_19, VSU_1_36, UNTERBRECHUNGSART, ANLASS, ANZAHL_TEXTE
};

// How the text of an element is converted before it is kept.
enum EUmsetzung { KEINE, NETZEBENE_NR, ART_NR, ANLASS_NR, ZEIT };

// Where the text of an element goes and how it is converted on the way. Two element names may lead
// to the same slot, so gib_satz need not know which of them the file used.
struct SZiel {
    EText text;
    EUmsetzung umsetzung;
};

// The map is built at the first call, and C++ runs that initialisation once even if several
// threads arrive together, so parsers can share it. When a record contains both names of a slot,
// the later element wins because setze_wert overwrites.
const QHash<QString, SZiel>& gib_ziele()
{
    static const QHash<QString, SZiel> ziele = [] {
        QHash<QString, SZiel> z;
        const auto setze = [&z](const char* name, EText text, EUmsetzung u = KEINE) {
            z.insert(QString::fromLatin1(name), SZiel{text, u});
        };
        setze("LfdNr", LFDNR);
        setze("vsu_1_9_N", LFDNR);
        setze("NTrafo", NTRAFO);
        setze("vsu_ntrafo", NTRAFO);
        setze("NTrafo_Produkt", NTRAFO_PRODUKT);
        setze("vsu_ntrafo_produkt", NTRAFO_PRODUKT);
        setze("KTrafo", KTRAFO);
        setze("vsu_ltrafo", KTRAFO);
        setze("KTrafo_Produkt", KTRAFO_PRODUKT);
        setze("vsu_ltrafo_produkt", KTRAFO_PRODUKT);
        setze("NetzebeneID", NETZEBENE);
        setze("vsu_netzebene_id", NETZEBENE, NETZEBENE_NR);
        setze("VSU_1_14", VSU_1_14);
        // Go by the pairs and not by the digits: in this group the second name counts four lower,
        // so vsu_1_10_N belongs to VSU_1_14, while vsu_1_14_N belongs to VSU_1_18.
        setze("vsu_1_10_N", VSU_1_14);
        setze("VSU_1_15", VSU_1_15);
        setze("vsu_1_11_N", VSU_1_15);
        setze("VSU_1_16", VSU_1_16);
        setze("vsu_1_12_N", VSU_1_16);
        setze("VSU_1_17", VSU_1_17);
        setze("vsu_1_13_N", VSU_1_17);
        setze("VSU_1_18", VSU_1_18);
        setze("vsu_1_14_N", VSU_1_18, ZEIT);
        setze("VSU_1_19", VSU_1_19);
        setze("vsu_1_15_N", VSU_1_19);
        setze("VSU_1_36", VSU_1_36);
        setze("vsu_1_32_N", VSU_1_36);
        setze("Unterbrechungsart", UNTERBRECHUNGSART);
        setze("vsu_1_16_N", UNTERBRECHUNGSART, ART_NR);
        setze("StoerungsAnlass", ANLASS);
        setze("vsu_stoerung_id", ANLASS, ANLASS_NR);
        return z;
    }();
    return ziele;
}

bool ist_satz(const QStringRef& name) { return name == QLatin1String("Unterbrechung") || name == QLatin1String("VU"); }

QString aus_tabelle(const QString& text, std::initializer_list<const char*> codes)
{
    bool ok = false;
    const int nr = text.toInt(&ok, 10);
    if (!ok || nr < 1 || nr > static_cast<int>(codes.size())) return QStringLiteral("??");
    return QString::fromLatin1(*(codes.begin() + (nr - 1)));
}

// Only the word true counts, in upper or lower case; 1, an empty text or true with blanks around
// it give false.
bool ist_wahr(const QString& text) { return text.toLower() == QLatin1String("true"); }

// Ends one parse with its message.
struct SEingabefehler {
    QString text;
};

// An integer text; empty or no number gives 0, a number that does not fit
// an int is an input error.
int als_ganzzahl(const QString& text, const char* element)
{
    // The pattern separates two failures of toInt: 12a is no number and gives 0, whereas
    // 99999999999 is a number that does not fit and must be reported instead of being read as 0.
    static const QRegularExpression ziffern(QStringLiteral("^[+-]?[0-9]+$"));
    const QString t = text.trimmed();
    if (!ziffern.match(t).hasMatch()) return 0;
    bool ok = false;
    const int wert = t.toInt(&ok, 10);
    if (!ok) throw SEingabefehler{QStringLiteral("number out of range in %1").arg(QLatin1String(element))};
    return wert;
}

// An amount: C format, then the system locale; empty or no number gives 0,
// as does the no-value 99999999. A number a double cannot hold to the unit
// is an input error.
double als_betrag(const QString& text, const char* element)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0.0;
    // Used only after a failed conversion: 1e999 has this form and is reported, while abc does not
    // have it and gives 0.
    static const QRegularExpression zahl(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    bool ok = false;
    const double wert = CQString(t).toDouble(&ok);
    // A number in C form that does not convert overflows.
    if (!ok && zahl.match(t).hasMatch())
        throw SEingabefehler{QStringLiteral("number out of range in %1").arg(QLatin1String(element))};
    if (!ok) return 0.0;
    if (!std::isfinite(wert) || std::fabs(wert) >= GROESSTER_BETRAG)
        throw SEingabefehler{QStringLiteral("number out of range in %1").arg(QLatin1String(element))};
    if (wert == NICHT_GESETZT_D) return 0.0;
    return wert;
}

// A begin; empty gives the unset time, a text that is no date and time is an
// input error.
CZeitVDN als_zeit(const QString& text, bool iso)
{
    CZeitVDN zeit;
    const QString t = text.trimmed();
    if (t.isEmpty()) return zeit;
    bool ok = true;
    try {
        if (iso)
            zeit.setze_text_iso(CQString(t));
        else
            zeit.setze_text(CQString(t));
    } catch (...) {
        ok = false;
    }
    // The calendar checks catch parts that are out of range, such as 30 February in QDate or hour
    // 24 in QTime. An exception from the setters ends in the same error through ok.
    ok = ok && !zeit.ist_ungueltig() && QDate(zeit.gib_jahr(), zeit.gib_monat(), zeit.gib_tag()).isValid() &&
         QTime(zeit.gib_stunde(), zeit.gib_minute(), zeit.gib_sekunde()).isValid();
    if (!ok) throw SEingabefehler{QStringLiteral("begin is no date and time: %1").arg(t.left(40))};
    return zeit;
}

QString als_iso(const CZeitVDN& zeit)
{
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", zeit.gib_jahr(), zeit.gib_monat(), zeit.gib_tag(),
                             zeit.gib_stunde(), zeit.gib_minute(), zeit.gib_sekunde());
}

}  // namespace

// The state of one parse.
struct BNAStructureParser::SLauf {
    CBNANetz* netz = nullptr;
    QString texte[ANZAHL_TEXTE];
    // Local name of the element whose text is collected; empty after every
    // end tag.
    QString element;
    QString text;
    // Depth of the open record element; 0 outside a record.
    int satz_tiefe = 0;
    // The collected element is a value of the open record.
    bool satzwert = false;

    void beginne_satz()
    {
        // Without this, a value missing in the new record would be taken over from the one before.
        for (QString& t : texte) t.clear();
    }

    void setze_wert(const SZiel& ziel, const QString& roh)
    {
        QString wert = roh;
        switch (ziel.umsetzung) {
        case NETZEBENE_NR: wert = aus_tabelle(roh.trimmed(), {"HoeS", "HS", "MS", "NS"}); break;
        case ART_NR: wert = aus_tabelle(roh.trimmed(), {"G", "U"}); break;
        case ANLASS_NR: wert = aus_tabelle(roh.trimmed(), {"AE", "ED", "ZBN", "RWS", "HG", "ZW", "S"}); break;
        case ZEIT: {
            // This element's time is read with setze_text and rewritten as ISO, because gib_satz
            // reads the slot as ISO whichever element filled it. An invalid time is stored as an
            // empty text, which als_zeit later turns into the unset time.
            const CZeitVDN zeit = als_zeit(roh, false);
            wert = zeit.ist_ungueltig() ? QString() : als_iso(zeit);
            break;
        }
        case KEINE: break;
        }
        texte[ziel.text] = wert;
    }

    // Conversion waits for the end of the record because the values may come in any order and
    // fkunden needs both the level and KTrafo. If a conversion throws, the half-filled record is
    // freed by its unique_ptr.
    std::unique_ptr<CBNAStoe> gib_satz() const
    {
        auto satz = std::make_unique<CBNAStoe>(netz);
        satz->flfdnr = als_ganzzahl(texte[LFDNR], "LfdNr");
        satz->fnetzebene = CQString(texte[NETZEBENE]);
        satz->funterbrechungsart = CQString(texte[UNTERBRECHUNGSART]);
        satz->fanlass = CQString(texte[ANLASS]);
        satz->fhoes = ist_wahr(texte[VSU_1_14]);
        satz->fhs = ist_wahr(texte[VSU_1_15]);
        satz->fms = ist_wahr(texte[VSU_1_16]);
        satz->fns = ist_wahr(texte[VSU_1_17]);
        const int dauer = als_ganzzahl(texte[VSU_1_19], "VSU_1_19");
        if (dauer < 0) throw SEingabefehler{QStringLiteral("negative duration in VSU_1_19")};
        // The no-value mark would count as a real duration in later sums, so it becomes 0. The
        // sign is checked before the cast, since -1 would turn into 4294967295.
        satz->fdauer = dauer == NICHT_GESETZT ? 0u : static_cast<unsigned>(dauer);
        satz->fbeginn = als_zeit(texte[VSU_1_18], true);
        satz->fhoehere_gewalt = CQString(texte[VSU_1_36]);
        satz->fktrafo = als_betrag(texte[KTRAFO], "KTrafo");
        satz->fntrafo = als_betrag(texte[NTRAFO], "NTrafo");
        satz->fktrafo_produkt = als_betrag(texte[KTRAFO_PRODUKT], "KTrafo_Produkt");
        satz->fntrafo_produkt = als_betrag(texte[NTRAFO_PRODUKT], "NTrafo_Produkt");
        satz->fkunden = 0;
        // At level NS the KTrafo amount also gives the number of customers, cut to a whole number:
        // 12.7 gives 12. The extra limit is needed because als_betrag admits amounts up to 1e15,
        // and converting a double that does not fit an unsigned is undefined in C++.
        if (texte[NETZEBENE] == QLatin1String("NS") && satz->fktrafo > 0) {
            if (satz->fktrafo > 4294967295.0) throw SEingabefehler{QStringLiteral("number out of range in KTrafo")};
            satz->fkunden = static_cast<unsigned>(satz->fktrafo);
        }
        satz->fgueltig = true;
        return satz;
    }
};

BNAStructureParser::BNAStructureParser() = default;
BNAStructureParser::~BNAStructureParser() = default;

namespace {

void melde_fehler(qint64 zeile, qint64 spalte, const QString& meldung)
{
    protokolliere_meldung(E_SYNTAXFEHLER, kurzausgabe_klasse(), CQString("BNAStructureParser::fatalError"),
                          CQString(QStringLiteral("Parse fatal error at line %1, column %2 (%3).")
                                       .arg(zeile)
                                       .arg(spalte)
                                       .arg(meldung)));
}

}  // namespace

bool BNAStructureParser::lese_datei(const CQString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        fdatensaetze.clear();
        ffehler = CQString(f.errorString());
        melde_fehler(0, 0, f.errorString());
        return false;
    }
    return lese(f);
}

bool BNAStructureParser::lese(QIODevice& eingabe)
{
    ftransaktionsnummer.clear();
    fdatum.clear();
    fmeldung.clear();
    ffunktion.clear();
    fstatus_ws.clear();
    ffehler.clear();
    fdatensaetze.clear();

    // The cast cannot overflow, as the minimum is at most 4096. A setting of 0 refuses even the
    // root element.
    const int grenze = static_cast<int>(std::min(gib_sv_limit_xml_tiefe().gib_wert(), HOECHSTE_TIEFE));
    // Answers are written straight into the members at their end tag, so texts read before an
    // error remain set; only the records are dropped.
    const QHash<QString, QString*> antworten = {
        {QStringLiteral("Transaktionsnummer"), &ftransaktionsnummer},
        {QStringLiteral("Datum"), &fdatum},
        {QStringLiteral("Meldung"), &fmeldung},
        {QStringLiteral("Funktion"), &ffunktion},
        {QStringLiteral("StatusWs"), &fstatus_ws},
    };

    SLauf lauf;
    lauf.netz = fbna_netz;
    QXmlStreamReader xml(&eingabe);
    xml.setNamespaceProcessing(true);
    int tiefe = 0;
    QString fehler;
    try {
        while (!xml.atEnd() && fehler.isEmpty()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::DTD:
                // A document type could define entities that expand to very long texts; without
                // one, only XML's predefined entities and character references can be resolved.
                throw SEingabefehler{QStringLiteral("document type declarations are not accepted")};
            case QXmlStreamReader::EntityReference:
                throw SEingabefehler{QStringLiteral("unresolved entity reference")};
            case QXmlStreamReader::StartElement: {
                if (++tiefe > grenze)
                    throw SEingabefehler{QStringLiteral("elements nested deeper than %1 levels").arg(grenze)};
                const QStringRef name = xml.name();
                if (lauf.satzwert)
                    throw SEingabefehler{
                        QStringLiteral("element %1 inside the value %2").arg(name.toString(), lauf.element)};
                if (ist_satz(name)) {
                    if (lauf.satz_tiefe > 0)
                        throw SEingabefehler{QStringLiteral("record %1 inside a record").arg(name.toString())};
                    lauf.satz_tiefe = tiefe;
                    lauf.beginne_satz();
                }
                // Each start tag replaces the element being collected, and each end tag clears it.
                // So only an element without children delivers its text: when a parent ends, the
                // name is already empty.
                lauf.element = name.toString();
                lauf.text.clear();
                lauf.satzwert = lauf.satz_tiefe > 0 && gib_ziele().contains(lauf.element);
                break;
            }
            case QXmlStreamReader::Characters:
                if (lauf.element.isEmpty()) break;
                // The reader may deliver one text in several pieces, so the limit applies to their
                // sum and is checked before the next piece is appended.
                if (lauf.text.size() + xml.text().size() > HOECHSTE_TEXTLAENGE)
                    throw SEingabefehler{QStringLiteral("text of %1 too long").arg(lauf.element)};
                lauf.text += xml.text();
                break;
            case QXmlStreamReader::EndElement: {
                const QStringRef name = xml.name();
                if (!lauf.element.isEmpty() && name == lauf.element) {
                    const auto antwort = antworten.constFind(lauf.element);
                    if (antwort != antworten.constEnd()) **antwort = lauf.text;
                    const auto ziel = gib_ziele().constFind(lauf.element);
                    if (ziel != gib_ziele().constEnd()) lauf.setze_wert(*ziel, lauf.text);
                }
                // At this point tiefe still counts the element that is ending, so it equals
                // satz_tiefe only at the end tag that matches the record's start tag. Lowering
                // tiefe earlier would break this test.
                if (lauf.satz_tiefe == tiefe && ist_satz(name)) {
                    lauf.satz_tiefe = 0;
                    // A "VU" without network is checked all the same, so that a
                    // file fails alike whether read for a network or not.
                    auto satz = lauf.gib_satz();
                    if (name == QLatin1String("Unterbrechung") || fbna_netz != nullptr)
                        fdatensaetze.push_back(std::move(satz));
                }
                lauf.element.clear();
                lauf.text.clear();
                lauf.satzwert = false;
                --tiefe;
                break;
            }
            default: break;
            }
        }
        // The method atEnd is also true after a syntax error, such as a file that breaks off, so
        // the loop ends normally and the error is picked up here.
        if (xml.hasError()) fehler = xml.errorString();
    } catch (const SEingabefehler& e) {
        fehler = e.text;
    }
    if (fehler.isEmpty()) return true;
    fdatensaetze.clear();
    ffehler = CQString(QStringLiteral("line %1, column %2: %3").arg(xml.lineNumber()).arg(xml.columnNumber()).arg(fehler));
    melde_fehler(xml.lineNumber(), xml.columnNumber(), fehler);
    return false;
}

std::vector<std::unique_ptr<CBNAStoe>> BNAStructureParser::gib_datensaetze() { return std::move(fdatensaetze); }
