// The record reports of the electricity XML report object: the XML of a
// fault, a structure-data record and a damage read back, the tag export of
// automatic actions, the fault's documents as attachments, and the damage
// report without a damage module.
#include "zevav/evaluations/cixmlbericht.h"

#include "tests/support/logmitschnitt.h"
#include "tests/support/mailattrappe.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/struktur.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"

#include "foundation/shell/registrierung_anwendung.h"
#include "zevav/model/registrierung_strom.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <map>
#include <memory>

using namespace orvesta::test;

namespace {

// Texts of the elements of an XML file by path of element names below the
// root ("Stoerungsdaten/automatische_aktion"), in document order; "!" holds
// the reader's error.
std::multimap<QString, QString> lies_xml(const QString& datei)
{
    // Several elements may share a path, hence a multimap: entries with equal keys keep their
    // order of insertion, which is the order in the document.
    std::multimap<QString, QString> werte;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        // "!" cannot be an element name, so the error entry cannot collide with a path. Callers
        // check for success by counting it.
        werte.emplace(QStringLiteral("!"), QStringLiteral("nicht lesbar"));
        return werte;
    }
    QXmlStreamReader leser(&f);
    QStringList pfad;
    QString text;
    // atEnd() also becomes true on a syntax error, so a broken file ends the loop too and is
    // reported after it.
    while (!leser.atEnd()) {
        leser.readNext();
        if (leser.isStartElement()) {
            pfad << leser.name().toString();
            // Drops text that came before a child element, so a parent does not take over the text
            // of its children. In "<a><b>x</b></a>", b gives "x" and a gives an empty text.
            text.clear();
        } else if (leser.isCharacters()) {
            // The reader may deliver one text in several pieces, so they are joined until the
            // element ends.
            text += leser.text();
        } else if (leser.isEndElement()) {
            // mid(1) leaves out the root's name; the root itself is stored under the empty path.
            werte.emplace(pfad.mid(1).join(QLatin1Char('/')), text.trimmed());
            pfad.removeLast();
            text.clear();
        }
    }
    if (leser.hasError()) werte.emplace(QStringLiteral("!"), leser.errorString());
    return werte;
}

// A path that does not occur gives an empty list, so a test can compare lists without checking for
// presence first.
QStringList alle(const std::multimap<QString, QString>& werte, const QString& pfad)
{
    QStringList liste;
    const auto bereich = werte.equal_range(pfad);
    for (auto it = bereich.first; it != bereich.second; ++it) liste << it->second;
    return liste;
}

// Compares the end of the path, so a test need not know how deep the report nests an element. The
// text must match in full.
bool hat_pfad_mit_ende(const std::multimap<QString, QString>& werte, const QString& ende, const QString& text)
{
    for (const auto& w : werte)
        if (w.first.endsWith(ende) && w.second == text) return true;
    return false;
}

// The program's settings are registered before the fixture reads them, so
// a test passes alone as in the whole binary.
struct SEinstellungenAngemeldet {
    // As the first base class this is constructed before the fixture's members, whose initialisers
    // already read settings.
    SEinstellungenAngemeldet()
    {
        registriere_anwendung_einstellungen();
        registriere_strom_einstellungen();
    }
};

// Gives each test a working directory with its own copies of the templates, and puts every global
// value it changes back in the destructor.
class XmlBerichtDatensaetze : private SEinstellungenAngemeldet, public ImTempVerzeichnis {
protected:
    // The old mode, directory and settings are read in the initialiser list, before the body
    // changes any of them.
    XmlBerichtDatensaetze()
        : fmodus(CSessionVars::gib_instanz().gib_modus()), falt(gib_arbeitsverzeichnis_dir().absolutePath()),
          fdokumentordner(gib_text_einstellung("/Orvesta/DocUploadFolder")),
          fmethode(gib_uint_einstellung("/Privat/MethodeXmlBericht"))
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        leere_netze();
        setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
        // The reports look for their templates in the working directory. Working on copies lets a
        // test delete one without touching the original.
        for (const char* name : {"stoerung.xsl", "meldung.xsl", "struktur.xsl", "schaden.xsl"})
            QFile::copy(QString::fromStdString(quellpfad(std::string("support/") + name)),
                        fverz.qpfad(QString::fromLatin1(name)));
    }
    ~XmlBerichtDatensaetze() override
    {
        // The hook set by the damage test refers to a local variable of that test, which no longer
        // exists here, so it must not stay in the process-wide services.
        gib_schadenssatz_dienste().schreibe_xml = nullptr;
        // The faults refer to networks, so they are released before the networks are emptied.
        fstoerungen.clear();
        leere_netze();
        setze_einstellung_wert("/Orvesta/DocUploadFolder", fdokumentordner);
        setze_einstellung_wert("/Privat/MethodeXmlBericht", fmethode);
        // The process leaves the temporary directory before the base class that provides it is
        // destroyed.
        setze_arbeitsverzeichnis(CQString(falt));
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

    static CSchluessel schluessel(const char* nr)
    {
        CSchluessel k;
        k.jahr = 2024;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString(nr);
        k.spgruppe = static_cast<ESpannungsgruppe>(2);
        return k;
    }
    // The fixture owns the fault and the returned pointer stays valid for the whole test: when the
    // vector grows, it moves the unique_ptr objects, not the faults.
    CStoerung* stoerung(const char* nummer)
    {
        auto s = std::make_unique<CStoerung>(0, 2);
        const CSchluessel k = schluessel("N1");
        s->setze_schluessel(k);
        s->setze_netz(CGGDatensaetze::neuesNetz(k));
        s->setze_o(CQString(nummer));
        // Contains characters that XML must escape, so reading the file back shows whether the
        // writer does so.
        s->setze_bemerkung(CQString("Kabel <defekt> & \"getauscht\""));
        fstoerungen.push_back(std::move(s));
        return fstoerungen.back().get();
    }
    bool gibt(const char* name) const { return QFile::exists(fverz.qpfad(QString::fromLatin1(name))); }

    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    CBoxSchliesser fboxen;

private:
    int fmodus;
    QString falt;
    CQString fdokumentordner;
    unsigned fmethode;
};

TEST_F(XmlBerichtDatensaetze, StoerungsberichtWirdGeschriebenUndGelesen)
{
    CStoerung* s = stoerung("F17");
    CIXmlBericht b(nullptr, CQString("Bericht"));
    // Asserted and not just expected, because the lines further down use the window.
    ASSERT_TRUE(b.erzeuge_stoerungsbericht(s, CBerichtParameter(), CQString("meldung.xsl")));
    // The caller's template is copied beside the report; the files keep
    // the fault report's base name.
    EXPECT_TRUE(gibt(".meldung.xsl"));
    EXPECT_FALSE(gibt(".stoerung.xsl"));
    const auto xml = lies_xml(fverz.qpfad(".stoerungsbericht.xml"));
    EXPECT_EQ(xml.count(QStringLiteral("!")), 0u) << alle(xml, "!").join(' ').toStdString();
    EXPECT_TRUE(hat_pfad_mit_ende(xml, QStringLiteral("Stoerungsnummer_O"), QStringLiteral("F17")));
    bool bemerkung = false;
    // Looks for the remark in all elements, so the check does not depend on where the report
    // places it.
    for (const auto& w : xml) bemerkung |= w.second.contains(QStringLiteral("Kabel <defekt> & \"getauscht\""));
    EXPECT_TRUE(bemerkung);
    ASSERT_TRUE(b.gib_fenster());
    EXPECT_EQ(b.gib_fenster()->gib_browser()->gib_ausgabedatei(), fverz.qpfad(".stoerungsbericht.html"));
    EXPECT_EQ(QString(b.gib_betreff()), QStringLiteral("Bericht zur Störung F17 (Netz 20 kV)"));
    // The test deletes the window itself, while the report object still exists.
    delete b.gib_fenster();
}

TEST_F(XmlBerichtDatensaetze, AutomatischeAktionenAlsTagExport)
{
    CMailAttrappe mailer(fverz.qpfad());
    const QString wurzel = gib_orvesta_root().absolutePath();
    // The root is process-wide, so it is pointed at the temporary directory for this test and
    // restored at the end.
    setze_orvesta_root(CQString(fverz.qpfad()));
    const CQString presse = gib_text_einstellung("/Privat/MapiToPresse");
    const CQString an_alle = gib_text_einstellung("/Privat/MapiTo");
    // Two different addresses, so the recorded mail shows which of the two settings supplied the
    // recipients.
    setze_einstellung_wert("/Privat/MapiToPresse", CQString("presse@netz.example"));
    setze_einstellung_wert("/Privat/MapiTo", CQString("alle@netz.example"));
    CLogMitschnitt log;
    // Every pair should become an element named after its key. "<item>" ends a piece:
    // "a<item>b<item>" splits into "a", "b" and an empty rest, and the rest is dropped.
    const CBerichtParameter aktionen{{CQString("automatische_aktion"), CQString("senden_an_presse")},
                                     {CQString("liste"), CQString("a<item>b<item>")},
                                     {CQString("leer"), CQString("<item>")},
                                     {CQString("speicherort"), CQString("x <&> \"y\"")},
                                     {CQString("kein name"), CQString("z")}};
    CIXmlBericht b(nullptr, CQString("Bericht"));
    ASSERT_TRUE(b.erzeuge_stoerungsbericht(stoerung("F18"), aktionen));
    // "senden_an_presse" gives code 1, while plain "senden_an" in the next test gives 0.
    EXPECT_EQ(b.gib_aktionscode(), 1u);
    // With actions to export, the XML goes to a file with another base name, and the normal fault
    // report is not written.
    EXPECT_TRUE(gibt(".bericht.xml"));
    EXPECT_FALSE(gibt(".stoerungsbericht.xml"));
    const auto xml = lies_xml(fverz.qpfad(".bericht.xml"));
    EXPECT_EQ(xml.count(QStringLiteral("!")), 0u) << alle(xml, "!").join(' ').toStdString();
    EXPECT_EQ(alle(xml, "Stoerungsdaten/automatische_aktion"), QStringList{"senden_an_presse"});
    EXPECT_EQ(alle(xml, "Stoerungsdaten/liste/item"), (QStringList{"a", "b"}));
    // "<item>" alone: two empty pieces, only the last one dropped.
    EXPECT_EQ(alle(xml, "Stoerungsdaten/leer/item"), QStringList{""});
    // The special characters come back unchanged, so the value was escaped when it was written.
    EXPECT_EQ(alle(xml, "Stoerungsdaten/speicherort"), QStringList{"x <&> \"y\""});
    // A key that is no element name is left out, with a log line.
    EXPECT_TRUE(alle(xml, "Stoerungsdaten/kein name").isEmpty());
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("kein name")).size() == 1) << log.zeilen.join('\n').toStdString();
    // The send flag of the action mails the report through the mail hook,
    // to the recipients of the press.
    ASSERT_EQ(mailer.schnittstellen.size(), 1);
    EXPECT_TRUE(mailer.schnittstellen[0].contains(QStringLiteral("presse@netz.example")));
    EXPECT_FALSE(mailer.schnittstellen[0].contains(QStringLiteral("alle@netz.example")));
    delete b.gib_fenster();
    setze_einstellung_wert("/Privat/MapiToPresse", presse);
    setze_einstellung_wert("/Privat/MapiTo", an_alle);
    setze_orvesta_root(CQString(wurzel));
}

TEST_F(XmlBerichtDatensaetze, NurSendenAnGibtDenNormalenBericht)
{
    CMailAttrappe mailer(fverz.qpfad());
    const QString wurzel = gib_orvesta_root().absolutePath();
    setze_orvesta_root(CQString(fverz.qpfad()));
    CIXmlBericht b(nullptr, CQString("Bericht"));
    // "senden_an" as the only action asks for the mail alone: there is no tag export, the normal
    // report is written, and the mail carries its subject.
    ASSERT_TRUE(b.erzeuge_stoerungsbericht(stoerung("F19"), {{CQString("automatische_aktion"), CQString("senden_an")}}));
    EXPECT_TRUE(gibt(".stoerungsbericht.xml"));
    EXPECT_FALSE(gibt(".bericht.xml"));
    EXPECT_EQ(b.gib_aktionscode(), 0u);
    ASSERT_EQ(mailer.betreffe.size(), 1);
    EXPECT_EQ(mailer.betreffe[0], QStringLiteral("Bericht zur Störung F19 (Netz 20 kV)"));
    delete b.gib_fenster();
    setze_orvesta_root(CQString(wurzel));
}

TEST_F(XmlBerichtDatensaetze, TagExportOhneSchreibbareDateiWirft)
{
    CIXmlBericht b(nullptr, CQString("Bericht"));
    // The folder "fehlt" does not exist, so the file cannot be opened. The export signals this by
    // an exception and not by a return value.
    EXPECT_THROW(b.exportiere_tags_xml({{CQString("a"), CQString("b")}}, CQString(fverz.qpfad("fehlt/x.xml")), CQString()),
                 CFehlerBasis);
}

TEST_F(XmlBerichtDatensaetze, DokumenteAlsAnlagenBleibenInIhrenOrdnern)
{
    QDir(fverz.qpfad()).mkpath(QStringLiteral("dok"));
    const QString ordner = fverz.qpfad("dok");
    setze_einstellung_wert("/Orvesta/DocUploadFolder", CQString(ordner));
    CStoerung* s = stoerung("F20");
    // On disk the documents carry the fault's key and an underscore in front of their name; the
    // list in the record holds the bare names.
    const QString praefix = QString(s->gib_schluessel_kennung()) + QLatin1Char('_');
    schreibe_datei((ordner + QLatin1Char('/') + praefix + QStringLiteral("foto.jpg")).toStdString(), "jpg");
    schreibe_datei((ordner + QLatin1Char('/') + praefix + QStringLiteral("a b<c>.pdf")).toStdString(), "pdf");
    schreibe_datei(fverz.pfad("geheim.txt"), "geheim");
    // Two names that exist in the folder, one with path parts and one without a file, so each way
    // of handling a name occurs.
    s->gib_dokumente().first = QStringList{"foto.jpg", "a b<c>.pdf", "../../geheim.txt", "fehlt.doc"};

    struct Fall {
        unsigned methode;
        QStringList anlagen;
    };
    const QString w = fverz.qpfad() + QLatin1Char('/');
    // The safe form of the prefix, which goes into the names of the copies. It no longer contains
    // the underscore, as checked further down.
    const QString sicher = gib_sicheren_namensteil(praefix);
    const Fall faelle[] = {
        // Attached from the document folder by name, a missing one too.
        {2, {ordner + '/' + praefix + "foto.jpg", ordner + '/' + praefix + "a b<c>.pdf", ordner + '/' + praefix + "fehlt.doc"}},
        // Copied as hidden files into the working directory under safe names.
        {3, {w + '.' + sicher + "foto.jpg", w + '.' + sicher + "a-b-c-.pdf"}},
    };
    for (const Fall& f : faelle) {
        setze_einstellung_wert("/Privat/MethodeXmlBericht", f.methode);
        CLogMitschnitt log;
        // Each case needs a fresh report object; the fault stays the same.
        CIXmlBericht b(nullptr, CQString("Bericht"));
        ASSERT_TRUE(b.erzeuge_stoerungsbericht(s, CBerichtParameter()));
        EXPECT_EQ(b.gib_dokumentanlagen(), f.anlagen) << f.methode;
        for (const QString& a : b.gib_dokumentanlagen())
            if (f.methode == 3) EXPECT_TRUE(QFile::exists(a)) << a.toStdString();
        EXPECT_FALSE(sicher.contains(QLatin1Char('_')));
        // The name with path parts is attached by neither method and leaves exactly one log line.
        EXPECT_EQ(log.zeilen.filter(QStringLiteral("geheim.txt")).size(), 1) << log.zeilen.join('\n').toStdString();
        delete b.gib_fenster();
    }
    // No hidden copy was made of the file outside the document folder.
    EXPECT_FALSE(QFile::exists(fverz.qpfad(".geheim.txt")));
}

TEST_F(XmlBerichtDatensaetze, VorlagennameOhnePfadUndMaskierteFehlerseite)
{
    // A name with a path would make the copy overwrite the template itself.
    QDir(fverz.qpfad()).mkpath(QStringLiteral("sub"));
    // Makes the second case resolvable. The copy's name is a dot plus the template's name, so
    // "sub/../stoerung.xsl" becomes ".sub/../stoerung.xsl", which leads back to stoerung.xsl
    // itself.
    QDir(fverz.qpfad()).mkpath(QStringLiteral(".sub"));
    struct Fall {
        const char* vorlage;
        const char* auf_der_seite;
    };
    const Fall faelle[] = {{"<b>x.xsl", "&lt;b&gt;x.xsl"}, {"sub/../stoerung.xsl", "/.sub/../stoerung.xsl"}};
    CStoerung* s = stoerung("F21");
    for (const Fall& f : faelle) {
        CIXmlBericht b(nullptr, CQString("Bericht"));
        // Refused before anything is produced: no report window and no XML, just an error page
        // that shows the name escaped.
        EXPECT_FALSE(b.erzeuge_stoerungsbericht(s, CBerichtParameter(), CQString(f.vorlage)));
        EXPECT_FALSE(b.gib_fenster());
        EXPECT_FALSE(gibt(".stoerungsbericht.xml")) << f.vorlage;
        const QString seite = QString::fromStdString(lese_datei(QString(b.gib_protokollseite()).toStdString()));
        EXPECT_TRUE(seite.contains(QString::fromUtf8(f.auf_der_seite))) << seite.toStdString();
        EXPECT_FALSE(seite.contains(QStringLiteral("<b>x"))) << seite.toStdString();
        // The error page has a window of its own, separate from gib_fenster(), which is null here.
        delete b.gib_fehlerfenster();
    }
    // A copy onto itself could have left the template empty.
    EXPECT_GT(QFileInfo(fverz.qpfad("stoerung.xsl")).size(), 0);
}

TEST_F(XmlBerichtDatensaetze, StoerungsvorlageVorhanden)
{
    const EBool alt = gib_ebool_einstellung("/Privat/XML_Stoerungsbericht");
    // Without the support folders only the working folder counts.
    setze_einstellung_wert("/Privat/XML_Stoerungsbericht", false);
    EXPECT_TRUE(CIXmlBericht::ist_stoerungsbericht_xsl_vorhanden());
    // Removes the copy in the working directory. The second query must then say no, so the first
    // answer may not be kept.
    QFile::remove(fverz.qpfad("stoerung.xsl"));
    EXPECT_FALSE(CIXmlBericht::ist_stoerungsbericht_xsl_vorhanden());
    setze_einstellung_wert("/Privat/XML_Stoerungsbericht", alt);
}

TEST_F(XmlBerichtDatensaetze, StrukturberichtWirdGeschriebenUndGelesen)
{
    CStruktur st(schluessel("7"));
    CIXmlBericht b(nullptr, CQString("Bericht"));
    // A structure record goes the same way as a fault: the template is copied under a hidden name,
    // the XML is written, and the HTML is shown in the window.
    ASSERT_TRUE(b.erzeuge_strukturbericht(st));
    EXPECT_TRUE(gibt(".struktur.xsl"));
    const auto xml = lies_xml(fverz.qpfad(".strukturbericht.xml"));
    EXPECT_EQ(xml.count(QStringLiteral("!")), 0u) << alle(xml, "!").join(' ').toStdString();
    EXPECT_TRUE(hat_pfad_mit_ende(xml, QStringLiteral("Netzbetreibernummer"), QStringLiteral("10042")));
    EXPECT_TRUE(hat_pfad_mit_ende(xml, QStringLiteral("Netzgebietsnummer"), QStringLiteral("7")));
    ASSERT_TRUE(b.gib_fenster());
    EXPECT_EQ(b.gib_fenster()->windowTitle(), QStringLiteral("Strukturdatenbericht"));
    EXPECT_TRUE(QString(b.gib_mailtext()).startsWith(QStringLiteral("Bericht zu Strukturdaten ")));
    EXPECT_EQ(b.gib_fenster()->gib_browser()->gib_ausgabedatei(), fverz.qpfad(".strukturbericht.html"));
    delete b.gib_fenster();
}

TEST_F(XmlBerichtDatensaetze, SchadensberichtNurMitSchadensmodul)
{
    CSchadenSchluessel k;
    k.schluessel = schluessel("N1");
    k.nummer = CQString("S7");
    CSchaden schaden(k);
    {
        CLogMitschnitt log;
        CIXmlBericht b(nullptr, CQString("Bericht"));
        // The writer hook is still null, so the report fails with a single log line and creates
        // neither window nor file.
        EXPECT_FALSE(b.erzeuge_schadensbericht(&schaden));
        EXPECT_FALSE(b.gib_fenster());
        EXPECT_FALSE(gibt(".schadensbericht.xml"));
        EXPECT_EQ(log.zeilen.filter(QStringLiteral("Schadensbericht nicht möglich")).size(), 1)
            << log.zeilen.join('\n').toStdString();
    }
    QString verweis;
    // Stands in for the damage module: it writes a minimal document and stores the stylesheet
    // reference it was given. It captures a local variable by reference, so it may be called only
    // while this test runs.
    gib_schadenssatz_dienste().schreibe_xml = [&verweis](const CSchaden& s, const CQString& xml, const CQString& v, bool) {
        verweis = v;
        QFile f(xml);
        if (!f.open(QIODevice::WriteOnly)) return false;
        QXmlStreamWriter w(&f);
        w.writeStartDocument();
        w.writeStartElement(QStringLiteral("Schaeden"));
        w.writeStartElement(QStringLiteral("Schaden"));
        w.writeTextElement(QStringLiteral("Nummer"), s.gib_nummer());
        // Also closes the two elements that are still open, so the document is complete.
        w.writeEndDocument();
        return true;
    };
    setze_einstellung_wert("/Privat/MethodeXmlBericht", 2u);
    CIXmlBericht b(nullptr, CQString("Bericht"));
    ASSERT_TRUE(b.erzeuge_schadensbericht(&schaden));
    // The reference is the bare name of the hidden copy beside the XML and not the original
    // template.
    EXPECT_EQ(verweis, QStringLiteral(".schaden.xsl"));
    EXPECT_TRUE(gibt(".schaden.xsl"));
    // The root "Schaeden" is not part of the path, so it begins with "Schaden".
    EXPECT_EQ(alle(lies_xml(fverz.qpfad(".schadensbericht.xml")), "Schaden/Nummer"), QStringList{"S7"});
    ASSERT_TRUE(b.gib_fenster());
    EXPECT_EQ(b.gib_fenster()->windowTitle(), QStringLiteral("Schadensbericht"));
    // The text joins the parts of the key and the damage number: year 2024, 10042, N1 and S7.
    EXPECT_EQ(QString(b.gib_mailtext()), QStringLiteral("Bericht zum Schaden 2024 10042 N1 S7"));
    const std::string html = lese_datei(fverz.pfad(".schadensbericht.html"));
    EXPECT_NE(html.find("S7"), std::string::npos) << html;
    delete b.gib_fenster();

    // Another report method: the writer gets no stylesheet reference.
    setze_einstellung_wert("/Privat/MethodeXmlBericht", 1u);
    CIXmlBericht c(nullptr, CQString("Bericht"));
    ASSERT_TRUE(c.erzeuge_schadensbericht(&schaden));
    // The variable still held ".schaden.xsl" from the first report, so an empty value shows that
    // the writer was called again without a reference.
    EXPECT_TRUE(verweis.isEmpty());
    delete c.gib_fenster();
}

}  // namespace
