// Streaming writer of the exchange and report XML files: document head,
// element stack with indentation, element writers per value type with the
// conventions for missing values, multi-line texts and document lists.
//
// Tags, text and attributes go through QXmlStreamWriter (escaping; characters
// that XML does not allow are dropped); the layout (one element per line, two
// blanks per level) is the writer's own. Lines end in CR LF.
//
// The writer constructed last is the current writer (gib_aktuellen) while it
// exists. The process-wide switch "write empty values" (on at start) decides
// whether integer and number elements without a value are written empty or
// left out.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/ebool.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

class CQIODatei;
class CZeitVDN;
class QTextCodec;
class QTextStream;
class QXmlStreamWriter;
template <class T>
class CVariableSteuer;

// Attribute name to value, written in ascending name order.
using CXmlAttribute = std::map<CQString, CQString>;

// What the writer needs of the application's misc data interface; the
// application registers it at start-up. Without it the report head writes
// no stylesheet line and no program comment, and electricity numbers
// without given decimals get 3.
class CXmlSchreiberDienste {
public:
    virtual ~CXmlSchreiberDienste();
    // Value of the configuration file (e.g. "Zevav/XMLexport_Kommastellen");
    // invalid when absent.
    virtual QVariant gib_konfigurationswert(const CQString& schluessel) = 0;
    // Program identification text ("PRG 0.0.0.0" before start-up sets it).
    virtual CQString gib_programmkennung() = 0;
    // The program's version number split at "." (leading digits of each part).
    virtual QStringList gib_programmversion_teile() = 0;
};
// Not owned; null removes it.
void setze_xml_schreiber_dienste(CXmlSchreiberDienste* dienste);
CXmlSchreiberDienste* gib_xml_schreiber_dienste();

// "/Privat/MethodeXmlBericht" (2): 0 undefiniert, 1 none, 2 Qt WebEngine,
// 3 external browser.
CVariableSteuer<unsigned int>& gib_sv_methode_xml_bericht();
// "/Privat/UrlResolveXML" (no): multi-line texts are split into links.
CVariableSteuer<EBool>& gib_sv_url_resolve_xml();

class CXmlSchreiber {
public:
    // Declaration (codec name, "UTF-8" without codec) and, for a non-empty
    // name, the stylesheet line; no element is opened. The file is open and
    // stays the caller's.
    CXmlSchreiber(CQIODatei& datei, QTextCodec* codec, const CQString& stylesheet,
                  bool mit_attributen);
    // Writes the complete head of an exchange or report file
    // (schreibe_berichtskopf) and leaves the root, or the object element
    // below it, open. formatart 10 and above: the system's own format.
    // sparte: 0 electricity, 1 gas, 2 water, 3 district heating, 4 sewage.
    // nur_lf: every line ends with LF, also in a file opened as text.
    CXmlSchreiber(CQIODatei& datei, QTextCodec* codec, unsigned formatart, unsigned berichtsjahr,
                  const CQString& stylesheet, const CQString& objektelement, int sparte,
                  int kundenversion, const CQString& variante, bool nur_lf = false);
    CXmlSchreiber(const CXmlSchreiber&) = delete;
    CXmlSchreiber& operator=(const CXmlSchreiber&) = delete;
    // Unfinished: ends the current line; open elements stay open.
    ~CXmlSchreiber();

    static CXmlSchreiber* gib_aktuellen();
    static void setze_leere_werte_schreiben(bool an);
    static bool leere_werte_schreiben();

    // End tags of all open elements, innermost first; the document is
    // finished.
    void schliesse_alle();

    // Closes down to the open element parent and opens name below it; an
    // empty parent opens at the top, an empty name only closes. A parent
    // that is not open closes everything.
    void oeffne_element(const CQString& parent, const CQString& name,
                        const CXmlAttribute& attribute = CXmlAttribute());
    void schreibe_element(const CQString& name, const CQString& text,
                          const CXmlAttribute& attribute = CXmlAttribute());
    void schreibe_element_wenn_text(const CQString& name, const CQString& text,
                                    const CXmlAttribute& attribute = CXmlAttribute());
    void schreibe_element_wenn_text(const CQString& name, const std::string& text,
                                    const CXmlAttribute& attribute = CXmlAttribute());
    // 0 and 99999999 are no value.
    void schreibe_element_int(const CQString& name, int wert, const CXmlAttribute& attribute,
                              bool null_schreiben);
    void schreibe_element_int_wenn_wert(const CQString& name, int wert,
                                        const CXmlAttribute& attribute = CXmlAttribute());
    // 99999999 as "0".
    void schreibe_element_int_immer(const CQString& name, int wert,
                                    const CXmlAttribute& attribute = CXmlAttribute());
    // 0.0 counts as no value; nachkommastellen 99999999: the default.
    void schreibe_element_double(const CQString& name, double wert,
                                 const CXmlAttribute& attribute = CXmlAttribute(),
                                 unsigned nachkommastellen = 99999999u);
    // No value is written as 0.
    void schreibe_element_double_null(const CQString& name, double wert,
                                      const CXmlAttribute& attribute = CXmlAttribute(),
                                      unsigned nachkommastellen = 99999999u);
    void schreibe_element_bool(const CQString& name, bool wert,
                               const CXmlAttribute& attribute = CXmlAttribute());
    void schreibe_element_ja_nein(const CQString& name, bool wert,
                                  const CXmlAttribute& attribute = CXmlAttribute());
    void schreibe_element_01(const CQString& name, bool wert,
                             const CXmlAttribute& attribute = CXmlAttribute());
    // "dd.mm.yyyy hh:mm:ss[.zzz]"; nothing for an invalid value.
    void schreibe_element_zeit(const CQString& name, const CZeitVDN& zeit,
                               const CXmlAttribute& attribute = CXmlAttribute(),
                               bool mit_millisekunden = false);
    // "yyyy-MM-ddThh:mm:ss"; nothing for an invalid value.
    void schreibe_element_iso_zeit(const CQString& name, const CZeitVDN& zeit,
                                   const CXmlAttribute& attribute = CXmlAttribute());
    // "hh:mm"; nothing for an invalid value.
    void schreibe_element_uhrzeit(const CQString& name, const CZeitVDN& zeit,
                                  const CXmlAttribute& attribute = CXmlAttribute());
    // The system's short date-and-time form.
    void schreibe_element_datumzeit(const CQString& name, const QDateTime& zeit,
                                    const CXmlAttribute& attribute = CXmlAttribute());
    // One child per line: "item", or with "/Privat/UrlResolveXML" "zeile"
    // elements with "part", "itemp" and "url".
    void schreibe_mehrzeilig(const CQString& name, const CQString& text,
                             const CXmlAttribute& attribute = CXmlAttribute());
    // The documents element of a record; the element stays open. Names are
    // reduced to their base name; a path that would leave verzeichnis is
    // left out (logged).
    bool schreibe_dokumente(const CQString& verzeichnis, const CQString& praefix,
                            const QStringList& dateien, const QStringList& beschreibungen);
    // "<!-- text -->" without indentation.
    void schreibe_kommentar(const CQString& text);

    // Name of the innermost open element; empty when none is open.
    CQString gib_aktuelles_element() const { return gib_innerstes(); }

    bool ist_beendet() const { return fbeendet; }
    int gib_sparte() const { return fsparte; }
    bool ist_eigenformat() const { return feigenformat; }

protected:
    void schreibe_berichtskopf(QTextCodec* codec, unsigned formatart, unsigned berichtsjahr,
                               const CQString& objektelement, int kundenversion,
                               const CQString& variante);

private:
    void beginne(CQIODatei& datei, bool mit_attributen, bool nur_lf = false);
    void schreibe_deklaration(QTextCodec* codec, bool eigene_zeilenenden);
    // Text straight to the stream (LF as CR LF in text mode).
    void schreibe_roh(const QString& text);
    void schreibe_einrueckung();
    void schreibe_starttag(const CQString& name, const CXmlAttribute& attribute);
    void schreibe_endtag();
    void zeilenende();
    void uebertrage_puffer();
    // Closes until parent is innermost (or, for an empty parent, all).
    void schliesse_bis(const CQString& parent);
    void schreibe_zahl(const CQString& name, double wert, const CXmlAttribute& attribute,
                       unsigned nachkommastellen);
    CQString gib_innerstes() const;

    std::vector<CQString> fstapel;
    QTextStream* fstream = nullptr;
    CQIODatei* fdatei = nullptr;
    CQString feinrueckung;
    CQString fstylesheet;
    int feinrueckschritt = 2;
    bool fattribute = false;
    bool fzeilenanfang = true;
    bool fcr = false;
    bool fbeendet = false;
    bool feigenformat = false;
    int fsparte = 99999999;

    bool ftextmodus = false;
    QString fpuffer;
    std::unique_ptr<QXmlStreamWriter> fxml;
};
