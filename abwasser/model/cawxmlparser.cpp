#include "abwasser/model/cawxmlparser.h"

#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawdatenbankzugriff.h"
#include "abwasser/model/cawdokument.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/cawstoerungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QDebug>

#include <set>

QT_WARNING_DISABLE_DEPRECATED

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

CZeitVDN jetzt()
{
    CZeitVDN zeit;
    zeit.setze_jetzt();
    return zeit;
}

bool ist_in(const QString& name, std::initializer_list<const char*> namen)
{
    for (const char* n : namen)
        if (name == QLatin1String(n)) return true;
    return false;
}

// Column names of a sewage table in lower case; taken from the current
// description on every document start.
struct SAWSpalten {
    CSektorSpaltenIndex netz;
    CSektorSpaltenIndex stoerung;
    QString netzname_element;
};

SAWSpalten& aw_spalten()
{
    static SAWSpalten spalten;
    return spalten;
}

const std::set<QString>& bekannte_namen(bool netz)
{
    static const std::set<QString> netze = {
        "", "abwasser-daten", "vdn-daten", "allgemeine_angaben", "version", "netzdaten", "daten", "netz",
        "item", "netzbetreibername", "netzbetreibernummer", "netznummer", "datum", "uhrzeit",
        "kundenversion", "orvestaversion", "version1", "version2", "version3", "version4"};
    static const std::set<QString> stoerungen = {
        "", "erfassungsjahr", "netzname", "abwasser-daten", "vdn-daten", "allgemeine_angaben", "version",
        "datum", "uhrzeit", "kundenversion", "stoerungsdaten", "daten", "abwasserstoerung", "bemerkung",
        "meldetext", "item", "zeile", "part", "itemp", "url", "netzbetreibername", "netzbetreibernummer",
        "netznummer", "druckstufe", "schaeden", "schaden", "versorgungsstufen", "versorgungsstufe", "sdauer",
        "vu_ausfallzeitbeginn", "vu_ausfallzeitende", "vu_beginn", "vu_ende", "vu_dauer", "vu_sum_lv_kg1",
        "vu_sum_lvmin_kg1", "vu_sum_lv_kg2", "vu_sum_lvmin_kg2", "vu_sum_leistung", "dokumente", "doc",
        "orvestaversion", "version1", "version2", "version3", "version4"};
    return netz ? netze : stoerungen;
}

}  // namespace

CAWXmlDatenbankPruefung::~CAWXmlDatenbankPruefung() = default;

CAWXmlParser::CAWXmlParser(CAWXmlDatenbankPruefung* db) : fdb(db) {}

CAWXmlParser::~CAWXmlParser() = default;

bool CAWXmlParser::ist_bekannt_netz(const QString& name)
{
    return bekannte_namen(true).count(name) > 0;
}

bool CAWXmlParser::ist_bekannt_stoerung(const QString& name)
{
    if (bekannte_namen(false).count(name) > 0) return true;
    // The network name that the writer puts under the network column's name.
    const QString& netzname = aw_spalten().netzname_element;
    return !netzname.isEmpty() && name == netzname;
}

bool CAWXmlParser::startDocument()
{
    CSektorXmlParser::startDocument();
    SAWSpalten& s = aw_spalten();
    const CDBTabelle* tn = gib_aw_tabelle(e_t_AWnetze);
    s.netz = CSektorSpaltenIndex(tn);
    s.stoerung = CSektorSpaltenIndex(gib_aw_tabelle(e_t_AWstoerungen));
    s.netzname_element = tn != nullptr ? tn->gib_spaltenname(e_an_s_netzname).toLower() : QString();
    fnetz = nullptr;
    fstoerung = nullptr;
    ftextziel = 0;
    fnummern.clear();
    if (!fnetzmodus)
        for (const CAWStoerung* s : CAWStoerung::gib_stoerungsliste())
            fnummern.insert(qMakePair(s->gib_jahr(), QString(s->gib_nummer())));
    return true;
}

void CAWXmlParser::gib_zeichen_ab()
{
    if (!hat_zeichen()) return;
    const CQString text(nimm_zeichen());
    if (ist_in(felement, {"item", "itemp", "url"})) {
        fitemtext = haenge_an(fitemtext, text);
        return;
    }
    fuehre_aus([&] {
        if (fnetzmodus)
            charactersNetz(text);
        else
            charactersStoerung(text);
    });
}

bool CAWXmlParser::characters(const QString& text) { return CSektorXmlParser::characters(text); }

bool CAWXmlParser::startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                                const QXmlAttributes& atts)
{
    gib_zeichen_ab();
    if (!CXmlBasisHandler::startElement(namespaceURI, localName, qName, atts)) return false;
    fattribute = atts;
    const CQString name = felement;
    if (name == QLatin1String("item")) {
        fitemtext = CQString();
        if (fnetzmodus) return true;
    }
    fuehre_aus([&] {
        if (fnetzmodus)
            startElementNetz(name);
        else
            startElementStoerung(name);
    });
    return true;
}

bool CAWXmlParser::endElement(const QString& namespaceURI, const QString& localName, const QString& qName)
{
    gib_zeichen_ab();
    CXmlBasisHandler::endElement(namespaceURI, localName, qName);
    felement = CQString();
    const QString& name = qName.isEmpty() ? localName : qName;
    fuehre_aus([&] {
        if (fnetzmodus)
            endElementNetz(name);
        else
            endElementStoerung(name);
    });
    return true;
}

void CAWXmlParser::verwirf_offenen()
{
    if (fnetz != nullptr) {
        melde(E_EINGABEFEHLER, CQString("importiere_xml"),
              CQString(tr("Netz %1 unvollständig eingelesen! Netz wird entfernt.").arg(fnetz->gib_anzeigetext(3))));
        CAWNetz* netz = fnetz;
        fnetz = nullptr;
        CAWNetze::entferne_netz(netz);
        delete netz;
    }
    if (fstoerung != nullptr) {
        melde(E_EINGABEFEHLER, CQString("importiere_xml"),
              CQString(tr("Störung %1 unvollständig eingelesen! Störung wird entfernt.").arg(fstoerung->gib_name())));
        CAWStoerung* stoerung = fstoerung;
        fstoerung = nullptr;
        CAWStoerung::entferne_stoerung(stoerung);
        delete stoerung;
    }
}

// ---------------------------------------------------------------------------
// Networks

void CAWXmlParser::startElementNetz(const CQString& name)
{
    if (name == QLatin1String("netz")) {
        verwirf_offenen();
        beginne_datensatz();
        fnetz = CAWNetze::neuesNetz(CAWSchluessel(CQString(), CQString(), 0));
        fnetz->setze_id(-1);
        const CZeitVDN zeit = jetzt();
        fnetz->setze_erstelldatum(zeit);
        fnetz->setze_aktuelldatum(zeit);
        fnetz->setze_ersteller(gib_anwender());
        fnetz->setze_aktuellanwender(gib_anwender());
        fnetz->setze_daten_gelesen(false);
        fnetz->setze_schreibschutz(true);
        ftextziel = 0;
        return;
    }
    if (!ist_bekannt_netz(name) && !aw_spalten().netz.hat(name))
        melde(E_WARNUNG, CQString("startElement"), CQString(tr("Falscher Tag :%1").arg(name)));
}

void CAWXmlParser::charactersNetz(const CQString& text)
{
    if (fnetz == nullptr) return;
    const QString& name = felement;
    const unsigned spalte = aw_spalten().netz.suche(name);
    CAWSchluessel schluessel = fnetz->gib_schluessel();
    if (name == QLatin1String("netzbetreibernummer")) {
        schluessel.setze_evunr(text);
        fnetz->setze_schluessel(schluessel);
        fnetz->setze_string(e_an_s_evunr, text);
    } else if (name == QLatin1String("netznummer")) {
        schluessel.setze_netz_nr(text);
        fnetz->setze_schluessel(schluessel);
        fnetz->setze_string(e_an_s_netz_nr, text);
    } else if (name == QLatin1String("erfassungsjahr") || spalte == e_an_i_jahr) {
        const int jahr = gib_int(text);
        const unsigned wert = jahr < 0 || jahr == CSektorDatensatz::kNichtGesetzt ? 0u : static_cast<unsigned>(jahr);
        schluessel.setze_jahr(wert);
        fnetz->setze_schluessel(schluessel);
        if (spalte != 99999999u) fnetz->setze_uint(static_cast<int>(spalte), wert);
    } else if (spalte == 99999999u || spalte == e_an_r_id || spalte == e_an_b_lock) {
        return;
    } else if (spalte == e_an_x_kommentar) {
        ftextziel = 1;
    } else {
        setze_wert(fnetz->gib_daten(), spalte, text, {"Ja", "1"});
    }
}

void CAWXmlParser::lehne_netz_ab(const CQString& text)
{
    zaehle_nicht_importiert();
    melde(E_SYNTAXFEHLER, CQString("endElementNetz"), text);
    CAWNetz* netz = fnetz;
    fnetz = nullptr;
    CAWNetze::entferne_netz(netz);
    delete netz;
}

void CAWXmlParser::endElementNetz(const QString& name)
{
    if (fnetz == nullptr) return;
    if (name == QLatin1String("item")) {
        const CQString& kommentar = fnetz->gib_kommentar();
        fnetz->setze_kommentar(kommentar.isEmpty() ? fitemtext : haenge_an(kommentar, "\n" + fitemtext));
        fitemtext = CQString();
        return;
    }
    if (name != QLatin1String("Netz")) return;
    const CAWSchluessel& s = fnetz->gib_schluessel();
    const CQString anzeige = fnetz->gib_anzeigetext(3);
    if (s.gib_evunr().isEmpty() || s.gib_netz_nr().isEmpty() || s.gib_jahr() == 0) {
        lehne_netz_ab(CQString(tr("Nicht importiert (Unvollständiger Schlüssel): Netz %1").arg(anzeige)));
    } else {
        bool doppelt = ist_datensatz_fehlerhaft();
        for (CAWNetz* n : CAWNetze::gib_netzliste()) {
            if (n == fnetz) continue;
            if (n->gib_schluessel().ist_gleich(s)) doppelt = true;
        }
        bool db_fehler = false;
        if (!doppelt && fdb != nullptr) doppelt = fdb->ist_netz_vorhanden(*fnetz, &db_fehler) || db_fehler;
        if (doppelt) {
            lehne_netz_ab(CQString(tr("Nicht importiert (Netz bereits vorhanden): Netz %1").arg(anzeige)));
        } else {
            zaehle_importiert();
            melde_info_zeile(CQString("endElementNetz"), CQString(tr("importiert: Netz %1").arg(anzeige)));
        }
    }
    fnetz = nullptr;
    ftextziel = 0;
}

// ---------------------------------------------------------------------------
// Faults

void CAWXmlParser::startElementStoerung(const CQString& name)
{
    if (ist_in(name, {"item", "zeile", "itemp", "url"})) {
        fitemtext = CQString();
        if (fstoerung != nullptr && fzeilen > 0 && (name == QLatin1String("item") || name == QLatin1String("zeile"))) {
            if (ftextziel == 0) fstoerung->setze_meldetext(haenge_an(fstoerung->gib_meldetext(), "\n"));
            if (ftextziel == 1) fstoerung->setze_bemerkung(haenge_an(fstoerung->gib_bemerkung(), "\n"));
        }
        return;
    }
    if (name == QLatin1String("abwasserstoerung")) {
        verwirf_offenen();
        beginne_datensatz();
        auto* stoerung = new CAWStoerung();
        CAWStoerung::fuege_stoerung_an(stoerung);
        stoerung->setze_id(-1);
        const CZeitVDN zeit = jetzt();
        stoerung->setze_zeit(e_as_v_erstelldatum, zeit);
        stoerung->setze_zeit(e_as_v_aktuelldatum, zeit);
        stoerung->setze_string(e_as_s_ersteller, gib_anwender());
        stoerung->setze_string(e_as_s_aktuellanwender, gib_anwender());
        stoerung->setze_daten_gelesen(false);
        stoerung->setze_schreibschutz(true);
        fstoerung = stoerung;
        fnetz = nullptr;
        ftextziel = 0;
        return;
    }
    if (fstoerung != nullptr && name == QLatin1String("bemerkung")) {
        fstoerung->setze_bemerkung(CQString());
        fzeilen = 0;
        ftextziel = 1;
        return;
    }
    if (fstoerung != nullptr && name == QLatin1String("meldetext")) {
        fstoerung->setze_meldetext(CQString());
        fzeilen = 0;
        ftextziel = 0;
        return;
    }
    if (name == QLatin1String("dokumente")) {
        ftextziel = 6;
        return;
    }
    if (!ist_bekannt_stoerung(name) && !aw_spalten().stoerung.hat(name))
        melde(E_WARNUNG, CQString("startElement"), CQString(tr("Falscher Tag :%1").arg(name)));
}

void CAWXmlParser::charactersStoerung(const CQString& text)
{
    if (fstoerung == nullptr) return;
    const QString& name = felement;
    const unsigned spalte = aw_spalten().stoerung.suche(name);
    if (name == QLatin1String("netzbetreibernummer")) {
        fstoerung->gib_schluessel().setze_evunr(text);
    } else if (name == QLatin1String("netznummer")) {
        fstoerung->gib_schluessel().setze_netz_nr(text);
    } else if (name == QLatin1String("bemerkung")) {
        ftextziel = 1;
    } else if (name == QLatin1String("meldetext")) {
        ftextziel = 0;
    } else if (spalte == e_as_i_jahr) {
        const int jahr = gib_int(text);
        fstoerung->setze_jahr(jahr < 0 || jahr == CSektorDatensatz::kNichtGesetzt ? 0 : jahr);
    } else if (spalte == e_as_s_nummer) {
        fstoerung->setze_nummer(text);
    } else if (spalte == e_as_x_kommentar) {
        ftextziel = 0;
    } else if (name == QLatin1String("dokumente")) {
        ftextziel = 6;
    } else if (name == QLatin1String("doc") && ftextziel == 6) {
        const int index = fattribute.index(QStringLiteral("desc"));
        if (index < 0) return;
        const CQString beschreibung(fattribute.value(index));
        qDebug().noquote() << QStringLiteral("doc=%1 desc=%2").arg(text, beschreibung);
        CAWDokument& dokumente = fstoerung->gib_dokumente();
        CAWDokument::Dokumentpaar paar = dokumente.gib_dokumentpaar();
        if (paar.first.size() >= MAX_DOKUMENTE) return;
        const CQString datei = gib_dokumentname(text, CQString(fstoerung->gib_dokumentname() + "_"));
        // Only a plain file name may come from the file.
        if (datei.isEmpty() || datei == QLatin1String(".") || datei == QLatin1String("..") ||
            datei.contains(QLatin1Char('/')) || datei.contains(QLatin1Char('\\')))
            return;
        paar.first.append(datei);
        paar.second.append(beschreibung);
        dokumente.setze_dokumente(paar);
        dokumente.setze_spaltenwerte(e_ad_l_document, dokumente.gib_dokumentpaar().first);
        dokumente.setze_spaltenwerte(e_ad_l_docdesc, dokumente.gib_dokumentpaar().second);
    } else if (spalte == 99999999u || spalte == e_as_g_netzid || spalte == e_as_b_lock ||
               spalte == e_as_s_aktuellanwender || spalte == e_as_i_pstatus) {
        return;
    } else {
        setze_wert(fstoerung->gib_daten(), spalte, text, {"Ja"});
    }
}

void CAWXmlParser::lehne_stoerung_ab(const CQString& text)
{
    zaehle_nicht_importiert();
    melde(E_SYNTAXFEHLER, CQString("endElementStoerung"), text);
    CAWStoerung* stoerung = fstoerung;
    fstoerung = nullptr;
    CAWStoerung::entferne_stoerung(stoerung);
    delete stoerung;
}

void CAWXmlParser::endElementStoerung(const QString& name)
{
    if (fstoerung == nullptr) return;
    if (name != QLatin1String("AbwasserStoerung")) {
        if (name == QLatin1String("item") || name == QLatin1String("zeile")) ++fzeilen;
        if (ist_in(name, {"item", "itemp", "url"})) {
            if (ftextziel == 0) fstoerung->setze_meldetext(haenge_an(fstoerung->gib_meldetext(), fitemtext));
            if (ftextziel == 1) fstoerung->setze_bemerkung(haenge_an(fstoerung->gib_bemerkung(), fitemtext));
            fitemtext = CQString();
        }
        return;
    }
    const CAWSchluessel& s = fstoerung->gib_schluessel();
    if (s.gib_evunr().isEmpty() || s.gib_netz_nr().isEmpty() || s.gib_jahr() == 0) {
        lehne_stoerung_ab(CQString(
            tr("Nicht importiert (Unvollständiger Schlüssel): Störung %1").arg(fstoerung->gib_name())));
    } else if (CAWNetz* netz = CAWNetze::gib_netz(s); netz == nullptr) {
        lehne_stoerung_ab(CQString(
            tr("Nicht importiert (Netz ist nicht eingelesen): Störung %1").arg(fstoerung->gib_name())));
    } else {
        fstoerung->setze_netz(netz);
        bool db_fehler = false;
        const QPair<unsigned int, QString> kennung(fstoerung->gib_jahr(), QString(fstoerung->gib_nummer()));
        if (ist_datensatz_fehlerhaft() || fnummern.contains(kennung)) {
            lehne_stoerung_ab(CQString(
                tr("Nicht importiert (Störung ist bereits vorhanden): Störung %1").arg(fstoerung->gib_name())));
        } else if (fdb != nullptr && (fdb->ist_stoerung_vorhanden(*fstoerung, &db_fehler) || db_fehler)) {
            lehne_stoerung_ab(CQString(tr("Nicht importiert (Störung ist in DB bereits vorhanden): Störung %1")
                                           .arg(fstoerung->gib_name())));
        } else {
            zaehle_importiert();
            fnummern.insert(kennung);
            melde_info_zeile(CQString("endElementStoerung"),
                             CQString(tr("importiert: Störung %1").arg(fstoerung->gib_name())));
            CQString meldung;
            fstoerung->pruefe(meldung);
        }
    }
    fstoerung = nullptr;
    fnetz = nullptr;
    ftextziel = 0;
}

// ---------------------------------------------------------------------------
// Import

namespace {

std::pair<int, int> importiere(const CQString& datei, CQLogBase* log, CAWXmlDatenbankPruefung* db, bool netze)
{
    CAWXmlParser parser(db);
    parser.setze_netzmodus(netze);
    SSektorXmlImport auftrag;
    auftrag.start_text =
        CQString((netze ? tr("Importiere Netze aus %1") : tr("Importiere Störungen aus %1")).arg(datei));
    auftrag.unvollstaendig_text = netze ? tr("Netz %1 unvollständig eingelesen! Netz wird entfernt.")
                                        : tr("Störung %1 unvollständig eingelesen! Störung wird entfernt.");
    auftrag.offener_name = [&parser, netze] {
        if (netze) return parser.gib_aktuelles_netz() ? parser.gib_aktuelles_netz()->gib_anzeigetext(3) : CQString();
        return parser.gib_aktuelle_stoerung() ? parser.gib_aktuelle_stoerung()->gib_name() : CQString();
    };
    auftrag.entferne_offenen = [&parser, netze] {
        if (netze) {
            CAWNetz* netz = parser.gib_aktuelles_netz();
            CAWNetze::entferne_netz(netz);
            delete netz;
        } else {
            CAWStoerung* stoerung = parser.gib_aktuelle_stoerung();
            CAWStoerung::entferne_stoerung(stoerung);
            delete stoerung;
        }
    };
    const std::pair<int, int> zaehler = importiere_sektor_datei(datei, parser, log, auftrag);
    if (netze) {
        try {
            CAWNetze::aktualisiere_felder();
        } catch (CFehlerBasis& fehler) {
            fehler.melde(true);
        }
    }
    return zaehler;
}

}  // namespace

std::pair<int, int> importiere_aw_netze_xml(const CQString& dateiname, CQLogBase* log, CAWXmlDatenbankPruefung* db)
{
    return importiere(dateiname, log, db, true);
}

std::pair<int, int> importiere_aw_stoerungen_xml(const CQString& dateiname, CQLogBase* log,
                                                 CAWXmlDatenbankPruefung* db)
{
    return importiere(dateiname, log, db, false);
}
