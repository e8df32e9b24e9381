/*
 * Writes sector records to XML files and reads such files back in. On export,
 * exportiere_sektor_sammlung opens a CSektorXmlDatei and calls back once per record, while helpers
 * put out columns, numbers and line lists. On import, importiere_sektor_datei sets the log and
 * lese_sektor_xml drives a CSektorXmlParser through the SAX reader; the parser collects element
 * text and turns it into column values with setze_wert. Counters and log sit in one static state
 * shared by all parsers, so imports must run one after another.
 */
#include "sektor/csektorxml.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QXmlInputSource>
#include <QXmlSimpleReader>

#include <algorithm>

// QtXml's SAX classes are marked deprecated in newer Qt; this silences those warnings for the rest
// of the file.
QT_WARNING_DISABLE_DEPRECATED

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

struct SLesezustand {
    int importiert = 0;
    int nicht_importiert = 0;
    CQLogBase* log = nullptr;
};

// One import at a time: shared by every sector reader.
SLesezustand& lesezustand()
{
    static SLesezustand zustand;
    return zustand;
}

bool enthalten(const std::vector<unsigned>& liste, unsigned spalte)
{
    return std::find(liste.begin(), liste.end(), spalte) != liste.end();
}

}  // namespace

// ---------------------------------------------------------------------------
// Writer

CSektorXmlDatei::CSektorXmlDatei(const CQString& dateiname, const SSektorXmlRahmen& rahmen,
                                 const CQString& methode)
    : fabschnitt(rahmen.abschnitt)
{
    setze_dezimal_trennzeichen(',');
    fdatei = std::make_unique<CQIODatei>(dateiname);
    // A throw here leaves the constructor unfinished, so the destructor and its beende do not run;
    // fdatei still frees itself.
    if (!fdatei->oeffne(false, true, true, false, true))
        throw CQFehler(E_FATALER_FEHLER, funktion_klasse(), methode,
                       CQString(tr("Kann Datei '%1' nicht zum Schreiben oeffnen").arg(dateiname)));
    // Off before the head is written: a customer version of 0 is left out.
    CXmlSchreiber::setze_leere_werte_schreiben(false);
    fschreiber = std::make_unique<CXmlSchreiber>(*fdatei, nullptr, rahmen.formatart,
                                                 rahmen.berichtsjahr, rahmen.stylesheet,
                                                 rahmen.abschnitt, rahmen.sparte,
                                                 rahmen.kundenversion, CQString(), rahmen.nur_lf);
}

CSektorXmlDatei::~CSektorXmlDatei()
{
    if (!fbeendet) beende();
}

// Only the first call does the work and reports its result; later calls just return true.
bool CSektorXmlDatei::beende()
{
    if (fbeendet) return true;
    fbeendet = true;
    // The order matters: elements are closed while the writer still exists, the flush pushes
    // pending text into the file so that write errors show, and only then is the file's error read
    // and the file closed.
    fschreiber->schliesse_alle();
    QTextStream* stream = fdatei->gib_stream();
    bool gut = true;
    if (stream != nullptr) {
        stream->flush();
        gut = stream->status() == QTextStream::Ok;
    }
    fschreiber.reset();
    gut = fdatei->error() == QFileDevice::NoError && gut;
    fdatei->schliesse();
    return gut;
}

// Returns the number of records handed to schreibe, including those that came back with an error
// text. The texts are gathered and reported together at the end, so one bad record does not stop
// the export. A cancel before the start still creates the file and gives 0.
int exportiere_sektor_sammlung(const CQString& dateiname, const SSektorXmlRahmen& rahmen,
                               const CQString& methode, int anzahl, CQLogBase* fortschritt,
                               const std::function<CQString(int)>& schreibe)
{
    CSektorXmlDatei datei(dateiname, rahmen, methode);
    // Set after the file is open: its constructor may throw, which would leave the wait cursor on.
    setze_wartecursor(true);
    int geschrieben = 0;
    CQString fehler;
    const bool abgebrochen_vorher = fortschritt != nullptr && fortschritt->ist_abgebrochen();
    if (!abgebrochen_vorher) {
        if (fortschritt != nullptr) {
            fortschritt->setze_fortschritt(0u);
            // A negative count must not reach the cast: -1 would become 4294967295 steps.
            fortschritt->setze_gesamtschritte(static_cast<unsigned>(std::max(0, anzahl)));
        }
        for (int i = 0; i < anzahl; ++i) {
            fehler += schreibe(i);
            ++geschrieben;
            if (fortschritt != nullptr) {
                // Asked after the record is written and counted: a cancel during the third of ten
                // gives 3.
                if (fortschritt->ist_abgebrochen()) break;
                fortschritt->setze_fortschritt(static_cast<unsigned>(geschrieben));
            }
        }
    }
    datei.beende();
    setze_wartecursor(false);
    if (!fehler.isEmpty()) {
        protokolliere_meldung(E_FATALER_FEHLER, funktion_klasse(), methode, fehler);
        melde_kritisch(gib_hauptwidget(), gib_programmname(), fehler);
    }
    return abgebrochen_vorher ? 0 : geschrieben;
}

CQString gib_sektor_ja_nein(bool wert) { return wert ? tr("Ja") : tr("Nein"); }

namespace {

// The element names of a table's columns kind by kind, without the
// columns left out: taken once per table and list of left-out columns.
struct SSpaltengruppen {
    const CDBTabelle* tabelle = nullptr;
    int anzahl_spalten = -1;
    unsigned erste = 0;
    unsigned letzte = 0;
    std::vector<unsigned> ausser;
    using CListe = std::vector<std::pair<unsigned, CQString>>;
    CListe zeiten, bools, doubles, ints, texte;
};

void fuelle(SSpaltengruppen::CListe& ziel, const CDBTabelle& t, const std::vector<unsigned>& ids,
            const std::vector<unsigned>& ausser)
{
    for (unsigned spalte : ids) {
        if (!enthalten(ausser, spalte)) ziel.emplace_back(spalte, t.gib_spaltenname(spalte));
    }
}

// The left-out list is compared in its order, so {3, 7} and {7, 3} give two entries. The returned
// reference survives growth of the store, as each group has its own place on the heap, but ends
// when its entry is dropped; do not keep it across later calls.
const SSpaltengruppen& gib_spaltengruppen(const CDBTabelle& t, const std::vector<unsigned>& ausser)
{
    thread_local std::vector<std::unique_ptr<SSpaltengruppen>> ablage;
    for (const auto& g : ablage) {
        // A table built anew at the same place shows in its columns.
        if (g->tabelle == &t && g->anzahl_spalten == t.gib_anzahl_spalten() && g->ausser == ausser &&
            g->erste == t.gib_enum_an(0) && g->letzte == t.gib_enum_an(g->anzahl_spalten - 1))
            return *g;
    }
    auto g = std::make_unique<SSpaltengruppen>();
    g->tabelle = &t;
    g->anzahl_spalten = t.gib_anzahl_spalten();
    g->ausser = ausser;
    g->erste = t.gib_enum_an(0);
    g->letzte = t.gib_enum_an(g->anzahl_spalten - 1);
    fuelle(g->zeiten, t, t.gib_ids_zeit(), ausser);
    fuelle(g->bools, t, t.gib_ids_bool(), ausser);
    fuelle(g->doubles, t, t.gib_ids_double(), ausser);
    fuelle(g->ints, t, t.gib_ids_uint(), ausser);
    fuelle(g->texte, t, t.gib_ids_string(), ausser);
    // A few tables and exports per thread; older entries go.
    if (ablage.size() >= 32) ablage.erase(ablage.begin());
    ablage.push_back(std::move(g));
    return *ablage.back();
}

}  // namespace

// Elements come out kind by kind: times, truth values, doubles, whole numbers, texts. Within a
// kind they follow the table's list of column numbers, so the sequence in the file is not the
// table's overall column order.
void schreibe_sektor_spalten(CXmlSchreiber& x, const CDBDaten& daten,
                             const SSektorXmlSpaltenregeln& regeln)
{
    const CDBTabelle* tabelle = daten.gib_tabelle();
    if (tabelle == nullptr) return;
    const SSpaltengruppen& g = gib_spaltengruppen(*tabelle, regeln.ausser);
    const CQString attribut_text("text");

    for (const auto& s : g.zeiten) x.schreibe_element_zeit(s.second, daten.gib_zeit(s.first));
    if (regeln.ja_nein) {
        const CXmlAttribute ja{{attribut_text, gib_sektor_ja_nein(true)}};
        const CXmlAttribute nein{{attribut_text, gib_sektor_ja_nein(false)}};
        for (const auto& s : g.bools) {
            const bool wert = daten.gib_bool(s.first);
            x.schreibe_element_ja_nein(s.second, wert, wert ? ja : nein);
        }
    } else {
        for (const auto& s : g.bools) x.schreibe_element_01(s.second, daten.gib_bool(s.first));
    }
    for (const auto& s : g.doubles) {
        double wert = daten.gib_double(s.first, true);
        if (regeln.double_wert) wert = regeln.double_wert(s.first, wert);
        schreibe_sektor_zahl(x, s.second, wert, CXmlAttribute(), regeln.dezimalzeichen);
    }
    for (const auto& s : g.ints) {
        const int wert = daten.gib_int(s.first, true);
        // A given schreibe_int takes over completely, including the decision whether an element is
        // written.
        if (regeln.schreibe_int)
            regeln.schreibe_int(x, s.second, s.first, wert);
        else
            x.schreibe_element_int_wenn_wert(s.second, wert);
    }
    const CXmlAttribute keine;
    for (const auto& s : g.texte) {
        const CQString text = daten.gib_string(s.first);
        // An empty text gives no element, whatever the writer's switch for empty values says.
        if (text.isEmpty()) continue;
        if (regeln.text_attribute)
            x.schreibe_element(s.second, text, regeln.text_attribute(s.first, text));
        else
            x.schreibe_element(s.second, text, keine);
    }
}

// Without a decimal sign of its own the number goes through the writer's double method. Otherwise
// it is formatted here and the sign exchanged: with ',' as the output sign and '.' asked for,
// "12,5" becomes "12.5".
void schreibe_sektor_zahl(CXmlSchreiber& x, const CQString& name, double wert,
                          const CXmlAttribute& attribute, QChar dezimalzeichen)
{
    if (dezimalzeichen.isNull()) {
        x.schreibe_element_double(name, wert, attribute);
        return;
    }
    // 0 and 99999999 both count as no value here; they give an empty element or none, depending on
    // the writer's switch.
    if (wert == 0.0 || wert == 99999999.0) {
        if (CXmlSchreiber::leere_werte_schreiben()) x.schreibe_element(name, CQString(), attribute);
        return;
    }
    QString text = CQString::formatiere_zahl(wert, 99999999u);
    text.replace(gib_ausgabe_dezimalzeichen(false), dezimalzeichen);
    x.schreibe_element(name, CQString(text), attribute);
}

// The order of the replacements keeps blank lines: "a\r\n\r\nb" first becomes "a\r\r\nb", then
// "a\r\rb", and splits into "a", "" and "b". Replacing single '\n' first would count each pair as
// two breaks.
QStringList teile_sektor_zeilen(const QString& text)
{
    QString normiert = text;
    normiert.replace(QLatin1String("\n\r"), QLatin1String("\r"));
    normiert.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    normiert.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return normiert.split(QLatin1Char('\r'));
}

void schreibe_sektor_zeilen(CXmlSchreiber& x, const CQString& parent, const CQString& name,
                            const QString& text)
{
    x.oeffne_element(parent, name);
    const CQString item("item");
    // An empty text still writes one item, since split then returns a single empty part.
    for (const QString& zeile : teile_sektor_zeilen(text))
        x.schreibe_element(item, CQString(zeile));
}

// ---------------------------------------------------------------------------
// Reader

CSektorSpaltenIndex::CSektorSpaltenIndex(const CDBTabelle* tabelle)
{
    if (tabelle == nullptr) return;
    // Names are kept in lower case so that the search ignores case; of two names differing only in
    // case, the first column stays.
    for (unsigned spalte : tabelle->gib_enumeratoren()) {
        CQString name;
        unsigned typ = 0;
        int groesse = 0;
        if (tabelle->gib_spaltenangaben(spalte, name, typ, groesse) && !name.isEmpty() &&
            !fspalten.contains(name.toLower()))
            fspalten.insert(name.toLower(), spalte);
    }
}

unsigned int CSektorSpaltenIndex::suche(const QString& name) const
{
    // 99999999 means no such column; setze_wert refuses it.
    return fspalten.value(name.toLower(), 99999999u);
}

CSektorXmlParser::CSektorXmlParser() = default;
CSektorXmlParser::~CSektorXmlParser() = default;

int CSektorXmlParser::gib_anzahl_importiert() { return lesezustand().importiert; }
int CSektorXmlParser::gib_anzahl_nicht_importiert() { return lesezustand().nicht_importiert; }
void CSektorXmlParser::setze_log(CQLogBase* log) { lesezustand().log = log; }
CQLogBase* CSektorXmlParser::gib_log() { return lesezustand().log; }
void CSektorXmlParser::zaehle_importiert() { ++lesezustand().importiert; }
void CSektorXmlParser::zaehle_nicht_importiert() { ++lesezustand().nicht_importiert; }

// Clears what the last document left, so one handler can read several files. The log stays,
// because it is set before the parse.
bool CSektorXmlParser::startDocument()
{
    CXmlBasisHandler::startDocument();
    felement = CQString();
    lesezustand().importiert = 0;
    lesezustand().nicht_importiert = 0;
    ftextziel = 0;
    fzeilen = 0;
    fitemtext = CQString();
    fzeile = 0;
    fspalte = 0;
    fdatensatz_fehler = false;
    flaenge_gemeldet = false;
    fparsefehler.clear();
    fzeichen.clear();
    return true;
}

// SAX may deliver one text in several pieces, so they are collected until nimm_zeichen takes them.
// The sum is capped: with room for 10 characters, a piece of 25 adds its first 10. Returning true
// lets the parse go on.
bool CSektorXmlParser::characters(const QString& text)
{
    if (fzeichen.size() + text.size() <= MAX_TEXTLAENGE)
        fzeichen += text;
    else
        fzeichen += text.left(std::max(0, MAX_TEXTLAENGE - fzeichen.size()));
    return true;
}

// The swap hands out the collected text and empties the buffer in one step, so nothing carries
// over into the next element.
QString CSektorXmlParser::nimm_zeichen()
{
    QString text;
    text.swap(fzeichen);
    return text;
}

// Unlike characters, this appends the addition whole or not at all: beyond the limit the old text
// comes back unchanged. The warning comes once per record, as beginne_datensatz resets
// flaenge_gemeldet.
CQString CSektorXmlParser::haenge_an(const CQString& text, const QString& zusatz)
{
    if (text.size() + zusatz.size() <= MAX_TEXTLAENGE) return CQString(text + zusatz);
    if (!flaenge_gemeldet) {
        flaenge_gemeldet = true;
        melde(E_WARNUNG, CQString("characters"),
              CQString(tr("Text länger als %1 Zeichen (Zeile %2): der Rest wird überlesen")
                           .arg(MAX_TEXTLAENGE)
                           .arg(gib_zeilennummer())));
    }
    return text;
}

// The reader's message is kept because errorString may be empty; lese_sektor_xml then falls back
// on it.
bool CSektorXmlParser::fatalError(const QXmlParseException& exception)
{
    fparsefehler = exception.message();
    return CXmlBasisHandler::fatalError(exception);
}

void CSektorXmlParser::melde(int typ, const CQString& kontext, const CQString& text)
{
    protokolliere_meldung(typ, kurzausgabe_klasse(), kontext, text, lesezustand().log);
}

void CSektorXmlParser::melde_info_zeile(const CQString& kontext, const CQString& text)
{
    if (CQLogBase* log = lesezustand().log)
        log->neue_textzeile(text, 0);
    else
        protokolliere_meldung(E_INFO, kurzausgabe_klasse(), kontext, text);
}

// Keeps a failing step from unwinding through the running parse: the error is reported, the call
// returns false, and fdatensatz_fehler stays set until the next record or document begins.
// Exceptions of other types than the two caught pass through.
bool CSektorXmlParser::fuehre_aus(const std::function<void()>& schritt)
{
    try {
        schritt();
        return true;
    } catch (CFehlerBasis& fehler) {
        fehler.melde(true);
    } catch (std::exception& fehler) {
        melde(E_FATALER_FEHLER, CQString("fuehre_aus"), CQString(QString::fromUtf8(fehler.what())));
    }
    fdatensatz_fehler = true;
    return false;
}

// Must run at the start of each record, or the error mark of the one before would stick to it.
// Negative positions are raised to 0, as the cast would wrap them.
void CSektorXmlParser::beginne_datensatz()
{
    fdatensatz_fehler = false;
    flaenge_gemeldet = false;
    fzeile = static_cast<unsigned>(std::max(0, gib_zeilennummer()));
    fspalte = static_cast<unsigned>(std::max(0, gib_spaltennummer()));
}

// The column's data type picks the conversion and the setter. The result tells whether the column
// was set: false for a null table, an unknown column, a type without a case, and type 6 unless
// mit_verweis allows it.
bool CSektorXmlParser::setze_wert(CDBDaten& daten, unsigned spalte, const CQString& text,
                                  const std::vector<const char*>& wahr_texte, bool mit_verweis)
{
    const CDBTabelle* tabelle = daten.gib_tabelle();
    if (tabelle == nullptr || spalte == 99999999u) return false;
    switch (tabelle->gib_datentyp(spalte)) {
    case 1: {
        // Compared exactly: with "Ja" and "1" as the true texts, "ja" stores false, and an empty
        // list makes every text false.
        bool wahr = false;
        for (const char* w : wahr_texte) wahr = wahr || text == QLatin1String(w);
        daten.setze_bool(spalte, wahr);
        return true;
    }
    case 4: daten.setze_double(spalte, gib_double(text)); return true;
    case 5: daten.setze_enum(spalte, static_cast<unsigned>(gib_int(text))); return true;
    case 6:
        if (!mit_verweis) return false;
        daten.setze_int(spalte, gib_int(text));
        return true;
    case 8: daten.setze_int(spalte, gib_int(text)); return true;
    case 18: daten.setze_string(spalte, text); return true;
    case 21: {
        CZeitVDN zeit;
        // A time that cannot be read is reported with its place and a default-built one is stored;
        // the result is still true, so the column counts as set.
        try {
            zeit = gib_zeit(text);
        } catch (CFehlerBasis&) {
            melde(E_EINGABEFEHLER, CQString("characters"),
                  CQString(tr("Datenfeld: %1 (Zeile %2, Spalte %3)")
                               .arg(felement)
                               .arg(gib_zeilennummer())
                               .arg(gib_spaltennummer())));
            zeit = CZeitVDN();
        }
        daten.setze_zeit(spalte, zeit);
        return true;
    }
    default: return false;
    }
}

// Backslashes become slashes first, as QFileInfo takes them for separators only on Windows. The
// prefix is cut by its length, and a name no longer than that stays whole: with "abc_",
// "x\abc_12.xml" gives "12.xml", while "abc" stays "abc".
CQString CSektorXmlParser::gib_dokumentname(const CQString& pfad, const CQString& praefix)
{
    QString name = pfad;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = QFileInfo(name).fileName();
    if (name.size() > praefix.size()) name = name.mid(praefix.size());
    return CQString(name);
}

std::pair<int, int> importiere_sektor_datei(const CQString& dateiname, CSektorXmlParser& handler,
                                            CQLogBase* log, const SSektorXmlImport& auftrag)
{
    const CQString methode("importiere_xml");
    if (log != nullptr)
        log->neue_textzeile(auftrag.start_text, 0);
    else
        protokolliere_meldung(E_INFO, funktion_klasse(), methode, auftrag.start_text);
    CSektorXmlParser::setze_log(log);
    CQString fehler;
    if (!lese_sektor_xml(dateiname, handler, &fehler))
        protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), methode, fehler, log);
    // Asked after a good parse as well as a failed one: a name returned here is that of a record
    // left incomplete. It is reported first and then removed through the callback, if there is
    // one.
    const CQString offen = auftrag.offener_name ? auftrag.offener_name() : CQString();
    if (!offen.isEmpty()) {
        protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), methode,
                              CQString(QString(auftrag.unvollstaendig_text).arg(offen)), log);
        protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), methode,
                              tr("Fehlerhafte Datei mit dem Standardbrowser überprüfen."), log);
        if (auftrag.entferne_offenen) auftrag.entferne_offenen();
    }
    const std::pair<int, int> zaehler(CSektorXmlParser::gib_anzahl_importiert(),
                                      CSektorXmlParser::gib_anzahl_nicht_importiert());
    // The log is the caller's, so the shared state must not hold its pointer beyond the import.
    CSektorXmlParser::setze_log(nullptr);
    return zaehler;
}

bool lese_sektor_xml(const CQString& dateiname, CSektorXmlParser& handler, CQString* fehler)
{
    QFile datei(dateiname);
    if (!datei.open(QIODevice::ReadOnly)) {
        if (fehler != nullptr)
            *fehler = CQString(tr("Kann Datei '%1' nicht lesen").arg(dateiname));
        return false;
    }
    QXmlInputSource quelle(&datei);
    handler.bereite_vor(&quelle, dateiname);
    QXmlSimpleReader leser;
    // The same object serves as error handler, so that fatalError receives the reader's message.
    leser.setContentHandler(&handler);
    leser.setErrorHandler(&handler);
    const bool gut = leser.parse(&quelle, false);
    if (!gut && fehler != nullptr) {
        // The reason is sought in steps: the handler's errorString, then the message kept by
        // fatalError, then a fixed text.
        QString grund = handler.errorString();
        if (grund.isEmpty()) grund = handler.gib_parsefehler();
        *fehler = CQString(tr("Fehlerhafte XML-Datei '%1' (Zeile %2, Spalte %3): %4")
                               .arg(dateiname)
                               .arg(handler.gib_zeilennummer())
                               .arg(handler.gib_spaltennummer())
                               .arg(grund.isEmpty() ? tr("nicht wohlgeformt") : grund));
    }
    return gut;
}
