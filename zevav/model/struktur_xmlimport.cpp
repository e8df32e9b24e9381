// Reading the structure-data exchange file (outside input): a SAX handler
// on the system's XML base handler, which bounds the nesting depth; the
// number of network areas of one file is bounded as well.
#include "zevav/model/struktur.h"

#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/textwert.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cxmlbasishandler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>

#include <cmath>
#include <set>
#include <tuple>
#include <functional>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlSimpleReader>

namespace {

ORV_RECORD_FUNKTION(leser_klasse, "CXmlParser")

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

const QSet<QString>& gueltige_versionen()
{
    static const QSet<QString> versionen = [] {
        QSet<QString> v{QStringLiteral("VDN-2004-01-A"),   QStringLiteral("VDN-2006-01-A"),
                        QStringLiteral("FNN-2013-01-A"),   QStringLiteral("FNN-2016-01-A"),
                        QStringLiteral("FNN-2020-01-A"),   QStringLiteral("FNN-2024-01-A"),
                        QStringLiteral("VDN-2004-01-B"),   QStringLiteral("VDN-2006-01-B"),
                        QStringLiteral("FNN-2013-01-B"),   QStringLiteral("FNN-2016-01-B"),
                        QStringLiteral("FNN-2020-01-B"),   QStringLiteral("FNN-2024-01-B"),
                        QStringLiteral("XÜV-2004-01-Zel"), QStringLiteral("XUEV-2005-01-A"),
                        QStringLiteral("XUEV-2015-01-A"),  QStringLiteral("XUEV-2005-01-B"),
                        QStringLiteral("XUEV-2015-01-B")};
        // The exchange words, also as the system's own writer spells them.
        for (const char* praefix : {"VDN-2004-01-", "VDN-2006-01-", "FNN-2013-01-", "FNN-2016-01-", "FNN-2020-01-",
                                    "FNN-2024-01-", "XUEV-2005-01-", "XUEV-2015-01-"}) {
            v.insert(QLatin1String(praefix) + QLatin1String("Zel"));
            v.insert(QLatin1String(praefix) + QLatin1String("ZEL"));
        }
        return v;
    }();
    return versionen;
}

using CGebietsSchluessel = std::tuple<QString, QString, uint32_t>;

CGebietsSchluessel gebiet(const CSchluessel& k) { return CGebietsSchluessel(k.evunummer, k.netz_nr, k.jahr); }

class CStrukturLeser : public CXmlBasisHandler {
public:
    explicit CStrukturLeser(CQLogBase* log) : flog(log)
    {
        for (const CStruktur* s : CStrukturen::gib_strukturen()) fvorhanden.insert(gebiet(s->gib_schluessel()));
    }

    bool startDocument() override
    {
        CXmlBasisHandler::startDocument();
        fimportiert = 0;
        fnicht_importiert = 0;
        return true;
    }

    bool startElement(const QString& ns, const QString& lokal, const QString& name,
                      const QXmlAttributes& attribute) override
    {
        const QString klein = name.toLower();
        // The text of a container ends where its first child starts.
        if (fsammle) verarbeite_text();
        if (!CXmlBasisHandler::startElement(ns, lokal, name, attribute)) return false;
        if (klein == QLatin1String("netzgebiet")) {
            if (foffen) verwerfe_offene(CQString("startElement"));
            if (++fgebiete > MAX_STRUKTUREN_JE_DATEI) {
                ffehler = tr("Mehr als %1 Netzgebiete in der Datei - Einlesen abgebrochen").arg(MAX_STRUKTUREN_JE_DATEI);
                protokolliere_meldung(E_EINGABEFEHLER, leser_klasse(), CQString("startElement"), CQString(ffehler));
                return false;
            }
            beginne_gebiet();
        } else if (!ist_struktur_element(klein)) {
            protokolliere_meldung(E_WARNUNG, leser_klasse(), CQString("startElement"),
                                  CQString(tr("Falscher Tag: %1").arg(klein)));
        }
        felement = CQString(klein);
        ftext.clear();
        fsammle = true;
        return true;
    }

    bool characters(const QString& text) override
    {
        if (fsammle) ftext += text;
        return true;
    }

    bool endElement(const QString& ns, const QString& lokal, const QString& name) override
    {
        if (fsammle) {
            felement = CQString(name.toLower());
            verarbeite_text();
        }
        CXmlBasisHandler::endElement(ns, lokal, name);
        if (name == QLatin1String("item") && foffen && fitems) {
            if (!fbemerkung.isEmpty()) fbemerkung += QLatin1Char('\n');
            fbemerkung += fitem;
            fitem.clear();
        } else if (name == QLatin1String("Netzgebiet") && foffen) {
            beende_gebiet();
        }
        return true;
    }

    QString errorString() const override
    {
        return ffehler.isEmpty() ? CXmlBasisHandler::errorString() : ffehler;
    }

    CStruktur* gib_offene() const { return foffen; }
    // Logs the two messages of a record that did not end, takes it out and
    // destroys it.
    void verwerfe_offene(const CQString& methode)
    {
        protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), methode,
                              CQString(tr("Struktur %1 unvollständig eingelesen! Struktur wird entfernt.")
                                           .arg(gib_struktur_schluessel_text(foffen->gib_schluessel(), CQString()))));
        protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), methode,
                              tr("Fehlerhafte Datei mit dem Standardbrowser überprüfen."));
        verwirf(foffen);
        foffen = nullptr;
    }

    const std::vector<CStruktur*>& gib_neue() const { return fneue; }
    int gib_anzahl_importiert() const { return fimportiert; }
    int gib_anzahl_nicht_importiert() const { return fnicht_importiert; }

private:
    static void verwirf(CStruktur* struktur)
    {
        CStrukturen::entferne_struktur(struktur);
        delete struktur;
    }

    void zeige(const CQString& text)
    {
        if (flog) flog->neue_textzeile(text, 0);
    }

    void melde_fehler(const CQString& text)
    {
        protokolliere_meldung(E_EINGABEFEHLER, leser_klasse(), CQString("lese_strukturdaten"), text);
    }

    void melde_datenfeld()
    {
        protokolliere_meldung(E_EINGABEFEHLER, leser_klasse(), CQString("wandle_int"),
                              CQString(tr("Datenfeld: %1 (Zeile %2, Spalte %3)")
                                           .arg(felement)
                                           .arg(gib_zeilennummer())
                                           .arg(gib_spaltennummer())));
    }

    void beginne_gebiet()
    {
        fitems = false;
        fbemerkung.clear();
        try {
            foffen = CStrukturen::neueStruktur(CSchluessel());
        } catch (CQFehler& fehler) {
            fehler.melde(true);
            foffen = nullptr;
            return;
        }
        // The importing user and the clock are the record's stamps; the
        // file's stamps are not taken over.
        CZeitVDN jetzt;
        jetzt.setze_jetzt();
        const CQString anwender = gib_infobasis_anwender();
        foffen->setze_zeit(edbk_v_credat, jetzt);
        foffen->setze_zeit(edbk_v_aenderung, jetzt);
        foffen->setze_string(edbk_s_crenam, anwender);
        foffen->setze_string(edbk_s_user_letzte_aenderung, anwender);
        foffen->setze_string(edbk_s_netz_nr, CQString("99"));
        foffen->setze_gesichert(false);
        foffen->setze_iddatenbank(-1);
        foffen->setze_uint(edbk_i_jahr, static_cast<int>(fjahr));
        CSchluessel k = foffen->gib_schluessel();
        k.jahr = fjahr;
        k.netz_nr = CQString("99");
        foffen->setze_schluessel(k);
    }

    void beende_gebiet()
    {
        CStruktur* s = foffen;
        foffen = nullptr;
        fitems = false;
        s->setze_string(edbk_s_kommentar, CQString(fbemerkung));
        s->setze_marke(17);
        const CSchluessel& k = s->gib_schluessel();
        if (!k.ist_vollstaendig()) {
            ++fnicht_importiert;
            const CQString text(tr("Nicht importiert (Unvollständiger Schlüssel): Netzgebiet %1").arg(QStringLiteral("UNBEKANNT")));
            protokolliere_meldung(E_SYNTAXFEHLER, leser_klasse(), CQString("ende_strukturdaten"), text);
            zeige(text);
            verwirf(s);
            return;
        }
        // A second record of the same operator, area and year is not added.
        if (!fvorhanden.insert(gebiet(k)).second) {
            ++fnicht_importiert;
            const CQString text(tr("Struktur %1 ist bereits vorhanden !").arg(gib_struktur_schluessel_text(k, CQString())));
            protokolliere_meldung(E_EINGABEFEHLER, leser_klasse(), CQString("ende_strukturdaten"), text);
            zeige(text);
            verwirf(s);
            return;
        }
        ++fimportiert;
        fneue.push_back(s);
        const CQString text(tr("importiert: Netzgebiet %1").arg(k.netz_nr));
        if (flog)
            zeige(text);
        else
            protokolliere_meldung(E_INFO, leser_klasse(), CQString("ende_strukturdaten"), text);
    }

    void setze_schluessel_teil(const std::function<void(CSchluessel&)>& aenderung)
    {
        CSchluessel k = foffen->gib_schluessel();
        aenderung(k);
        foffen->setze_schluessel(k);
    }

    int lies_int(const QString& text)
    {
        bool ok = false;
        const int wert = string_zu_int(text.toStdString(), &ok);
        if (ok) return wert;
        melde_datenfeld();
        return 0;
    }

    double lies_double(const QString& text)
    {
        QString t = text.trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double wert = t.toDouble(&ok);
        if (ok && std::isfinite(wert)) return wert;
        melde_datenfeld();
        return 0.0;
    }

    // The collected text of felement, once.
    void verarbeite_text()
    {
        fsammle = false;
        const QString& name = felement;
        const QString text = ftext;
        ftext.clear();
        if (name == QLatin1String("bemerkungen")) {
            if (!foffen) return;
            if (text.isEmpty() || text.front() == QLatin1Char('\r') || text.front() == QLatin1Char('\n'))
                fitems = true;
            else
                fbemerkung = text;
            return;
        }
        if (name == QLatin1String("item")) {
            fitem = text;
            return;
        }
        if (text.isEmpty()) return;
        if (name == QLatin1String("version")) {
            if (!gueltige_versionen().contains(text))
                melde_fehler(CQString(tr("Fehler beim Strukturdatenimport \nFalsche Versionsnummer %1").arg(text)));
            return;
        }
        if (name == QLatin1String("berichtsjahr")) {
            bool ok = false;
            const int jahr = string_zu_int(text.toStdString(), &ok);
            if (!ok || jahr < 0 || jahr == 99999999) {
                melde_fehler(CQString(tr("Fehler beim Strukturdatenimport \nBerichtsjahr nicht auswertbar %1").arg(text)));
                return;
            }
            fjahr = static_cast<uint32_t>(jahr);
            if (foffen) {
                foffen->setze_uint(edbk_i_jahr, jahr);
                setze_schluessel_teil([this](CSchluessel& k) { k.jahr = fjahr; });
            }
            return;
        }
        if (!foffen) return;
        const CQString wert(text);
        if (name == QLatin1String("netzbetreibernummer")) {
            const CQString nummer = normiere_netzbetreibernummer(wert);
            foffen->setze_string(edbk_s_evunummer, wert);
            setze_schluessel_teil([&nummer](CSchluessel& k) { k.evunummer = nummer; });
        } else if (name == QLatin1String("netzgebietsnummer")) {
            foffen->setze_string(edbk_s_netz_nr, wert);
            setze_schluessel_teil([&wert](CSchluessel& k) { k.netz_nr = wert; });
        } else if (name == QLatin1String("netzname")) {
            foffen->setze_string(edbk_s_netz_name, wert);
        } else {
            const SStrukturFeld* gefunden = suche_struktur_feld(name);
            if (gefunden == nullptr) return;
            const SStrukturFeld& feld = *gefunden;
            if (feld.dezimal)
                foffen->setze_double(feld.spalte, lies_double(text));
            else
                foffen->setze_uint(feld.spalte, lies_int(text));
        }
    }

    CQLogBase* flog;
    CStruktur* foffen = nullptr;
    uint32_t fjahr = 0;
    bool fitems = false;
    bool fsammle = false;
    QString ftext;
    QString fitem;
    // The remarks of the open record, written to it at its end.
    QString fbemerkung;
    QString ffehler;
    int fgebiete = 0;
    int fimportiert = 0;
    int fnicht_importiert = 0;
    std::vector<CStruktur*> fneue;
    std::set<CGebietsSchluessel> fvorhanden;
};

}  // namespace

bool ist_struktur_element(const QString& name)
{
    static const QSet<QString> namen = [] {
        QSet<QString> n;
        for (const char* name :
             {"vdn-daten", "fnn-daten", "orvestaversion", "version1", "version2", "version3", "version4", "version",
              "strukturdaten", "datum", "uhrzeit", "kundenversion", "berichtsjahr", "netzgebiet",
              "allgemeine_angaben", "netzbetreibernummer", "netzbetreibername", "netzgebietsnummer", "datenbankid",
              "status", "userersteaenderung", "zeitersteaenderung", "userletzteaenderung", "zeitletzteaenderung",
              "netzname", "bnanetzbetreibernummer", "bemerkungen", "item", "netz", ""})
            n.insert(QLatin1String(name));
        for (const SStrukturFeld& feld : gib_struktur_felder()) {
            n.insert(QString::fromLatin1(feld.name).toLower());
            n.insert(QString::fromLatin1(feld.block).toLower());
        }
        return n;
    }();
    return namen.contains(name);
}

const SStrukturFeld* suche_struktur_feld(const QString& name)
{
    static const QHash<QString, const SStrukturFeld*> felder = [] {
        QHash<QString, const SStrukturFeld*> f;
        for (const SStrukturFeld& feld : gib_struktur_felder()) f[QString::fromLatin1(feld.name).toLower()] = &feld;
        return f;
    }();
    return felder.value(name, nullptr);
}

// Unless the Austrian catalogue is on, a whole number that is not negative
// keeps its text, and one above 0 has its blanks made "0" and is padded to
// four characters.
CQString normiere_netzbetreibernummer(const CQString& text)
{
    if (ist_oesterreich()) return text;
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok, 10);
    if (!ok || wert < 0) return text;
    bool gelesen = false;
    if (string_zu_int(text.toStdString(), &gelesen) <= 0 || !gelesen) return text;
    QString ergebnis = text;
    ergebnis.replace(QLatin1Char(' '), QLatin1Char('0'));
    if (ergebnis.size() < 4) ergebnis.prepend(QString(4 - ergebnis.size(), QLatin1Char('0')));
    return CQString(ergebnis);
}

std::pair<int, int> lies_struktur_xml(QIODevice& geraet, CQLogBase* log)
{
    static const char* const METHODE = "importiere_xml";
    CStrukturen::CIndexAufschub aufschub;
    CStrukturLeser leser(log);
    QXmlSimpleReader xml;
    xml.setContentHandler(&leser);
    xml.setErrorHandler(&leser);
    QXmlInputSource quelle(&geraet);
    const bool gelesen = xml.parse(&quelle, false);
    if (leser.gib_offene()) leser.verwerfe_offene(CQString(METHODE));
    if (!gelesen) {
        // A file that does not read to its end imports nothing.
        for (auto it = leser.gib_neue().rbegin(); it != leser.gib_neue().rend(); ++it) {
            CStrukturen::entferne_struktur(*it);
            delete *it;
        }
        protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString(METHODE),
                              tr("Datei ist keine vollständige XML-Datei - keine Struktur eingelesen"));
        protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString(METHODE),
                              tr("Fehlerhafte Datei mit dem Standardbrowser überprüfen."));
        return {0, leser.gib_anzahl_importiert() + leser.gib_anzahl_nicht_importiert()};
    }
    return {leser.gib_anzahl_importiert(), leser.gib_anzahl_nicht_importiert()};
}

std::pair<int, int> CStrukturen::importiere_xml(const CQString& datei, CQLogBase* log)
{
    static const char* const METHODE = "importiere_xml";
    const CQString zeile(tr("Importiere Strukturdatensätze aus %1").arg(datei));
    if (log)
        log->neue_textzeile(zeile, 0);
    else
        protokolliere_meldung(E_INFO, kurzausgabe_klasse(), CQString(METHODE), zeile);
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString(METHODE),
                              CQString(tr("Datei %1 kann nicht gelesen werden - nichts eingelesen").arg(datei)));
        return {0, 0};
    }
    return lies_struktur_xml(f, log);
}

QT_WARNING_POP
