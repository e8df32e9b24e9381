#include "fernwaerme/model/cfwxmlparser.h"

#include "fernwaerme/model/cfwdatenbankzugriff.h"
#include "fernwaerme/model/cfwdokument.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/fw_bezeichner.h"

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

// Column names of the district-heating tables; taken from the current
// description on every document start.
struct SFWSpalten {
    CSektorSpaltenIndex netz;
    CSektorSpaltenIndex stoerung;
    QString netzname_element;
};

SFWSpalten& fw_spalten()
{
    static SFWSpalten spalten;
    return spalten;
}

const std::set<QString>& bekannte_namen(bool netz)
{
    static const std::set<QString> netze = {
        "", "fernwaerme-daten", "vdn-daten", "allgemeine_angaben", "version", "netzdaten", "daten", "netz",
        "item", "netzbetreibername", "netzbetreibernummer", "netznummer", "datum", "uhrzeit",
        "kundenversion", "orvestaversion", "version1", "version2", "version3", "version4"};
    static const std::set<QString> stoerungen = {
        "", "erfassungsjahr", "netzname", "fernwaerme-daten", "vdn-daten", "allgemeine_angaben", "version",
        "datum", "uhrzeit", "kundenversion", "stoerungsdaten", "daten", "fernwaermestoerung", "bemerkung",
        "meldetext", "item", "zeile", "part", "itemp", "url", "netzbetreibername", "netzbetreibernummer",
        "netznummer", "druckstufe", "schaeden", "schaden", "versorgungsstufen", "versorgungsstufe", "sdauer",
        "vu_ausfallzeitbeginn", "vu_ausfallzeitende", "vu_beginn", "vu_ende", "vu_dauer", "vu_sum_lv_kg1",
        "vu_sum_lvmin_kg1", "vu_sum_lv_kg2", "vu_sum_lvmin_kg2", "vu_sum_leistung", "dokumente", "doc",
        "fax_energieaufsicht", "fax_dvgw", "orvestaversion", "version1", "version2", "version3", "version4"};
    return netz ? netze : stoerungen;
}

unsigned jahr_aus(int jahr) { return jahr < 0 || jahr == CSektorDatensatz::kNichtGesetzt ? 0u : static_cast<unsigned>(jahr); }

}  // namespace

CFWXmlDatenbankPruefung::~CFWXmlDatenbankPruefung() = default;

CFWXmlParser::CFWXmlParser(CFWXmlDatenbankPruefung* db) : fdb(db) {}

CFWXmlParser::~CFWXmlParser() = default;

bool CFWXmlParser::istFalscherTagNetz(const QString& name)
{
    return bekannte_namen(true).count(name) == 0 && !fw_spalten().netz.hat(name);
}

bool CFWXmlParser::istFalscherTagStoerung(const QString& name)
{
    if (bekannte_namen(false).count(name) > 0 || fw_spalten().stoerung.hat(name)) return false;
    // The network name that the writer puts under the network column's name.
    const QString& netzname = fw_spalten().netzname_element;
    return netzname.isEmpty() || name != netzname;
}

bool CFWXmlParser::startDocument()
{
    CSektorXmlParser::startDocument();
    SFWSpalten& s = fw_spalten();
    const CDBTabelle* tn = gib_fw_tabelle(e_t_FWnetze);
    s.netz = CSektorSpaltenIndex(tn);
    s.stoerung = CSektorSpaltenIndex(gib_fw_tabelle(e_t_FWstoerungen));
    s.netzname_element = tn != nullptr ? tn->gib_spaltenname(e_fn_s_netzname).toLower() : QString();
    fnetz = nullptr;
    fstoerung = nullptr;
    ftextziel = 0;
    fnummern.clear();
    if (!fnetzimport)
        for (const CFWStoerung* st : CFWStoerung::gib_stoerungsliste())
            fnummern.insert(qMakePair(st->gib_jahr(), QString(st->gib_nummer())));
    return true;
}

void CFWXmlParser::gib_zeichen_ab()
{
    if (!hat_zeichen()) return;
    const CQString text(nimm_zeichen());
    if (ist_in(felement, {"item", "itemp", "url"})) {
        fitemtext = haenge_an(fitemtext, text);
        return;
    }
    fuehre_aus([&] {
        if (fnetzimport)
            charactersNetz(text);
        else
            charactersStoerung(text);
    });
}

bool CFWXmlParser::characters(const QString& text) { return CSektorXmlParser::characters(text); }

bool CFWXmlParser::startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                                const QXmlAttributes& atts)
{
    gib_zeichen_ab();
    if (!CXmlBasisHandler::startElement(namespaceURI, localName, qName, atts)) return false;
    fattribute = atts;
    const CQString name = felement;
    if (name == QLatin1String("item")) {
        fitemtext = CQString();
        if (fnetzimport) return true;
    }
    fuehre_aus([&] {
        if (fnetzimport)
            startElementNetz(name);
        else
            startElementStoerung(name);
    });
    return true;
}

bool CFWXmlParser::endElement(const QString& namespaceURI, const QString& localName, const QString& qName)
{
    gib_zeichen_ab();
    CXmlBasisHandler::endElement(namespaceURI, localName, qName);
    felement = CQString();
    const QString& name = qName.isEmpty() ? localName : qName;
    fuehre_aus([&] {
        if (fnetzimport)
            endElementNetz(name);
        else
            endElementStoerung(name);
    });
    return true;
}

void CFWXmlParser::verwirf_offenen()
{
    if (fnetz != nullptr) {
        melde(E_EINGABEFEHLER, CQString("importiere_xml"),
              CQString(tr("Netz %1 unvollständig eingelesen! Netz wird entfernt.").arg(fnetz->gib_text(3))));
        CFWNetz* netz = fnetz;
        fnetz = nullptr;
        CFWNetze::entferne_netz(netz);
        delete netz;
    }
    if (fstoerung != nullptr) {
        melde(E_EINGABEFEHLER, CQString("importiere_xml"),
              CQString(tr("Störung %1 unvollständig eingelesen! Störung wird entfernt.").arg(fstoerung->gib_text())));
        CFWStoerung* stoerung = fstoerung;
        fstoerung = nullptr;
        CFWStoerung::entferne_stoerung(stoerung);
        delete stoerung;
    }
}

// ---------------------------------------------------------------------------
// Networks

void CFWXmlParser::startElementNetz(const CQString& name)
{
    if (name == QLatin1String("netz")) {
        verwirf_offenen();
        beginne_datensatz();
        fnetz = CFWNetze::neuesNetz(CFWSchluessel(CQString(), CQString(), 0));
        fnetz->setze_id(-1);
        const CZeitVDN zeit = jetzt();
        fnetz->setze_erstelldatum(zeit);
        fnetz->setze_aktuelldatum(zeit);
        fnetz->setze_ersteller(gib_anwender());
        fnetz->setze_aktuellanwender(gib_anwender());
        fnetz->setze_geladen(false);
        fnetz->setze_schreibschutz(true);
        ftextziel = 0;
        return;
    }
    if (istFalscherTagNetz(name))
        melde(E_WARNUNG, CQString("startElement"), CQString(tr("Falscher Tag :%1").arg(name)));
}

void CFWXmlParser::charactersNetz(const CQString& text)
{
    if (fnetz == nullptr) return;
    const QString& name = felement;
    const unsigned spalte = fw_spalten().netz.suche(name);
    CFWSchluessel schluessel = fnetz->gib_schluessel();
    if (name == QLatin1String("netzbetreibernummer")) {
        schluessel.setze_evunr(text);
        fnetz->setze_schluessel(schluessel);
        fnetz->setze_string(e_fn_s_evunr, text);
    } else if (name == QLatin1String("netznummer")) {
        schluessel.setze_netz_nr(text);
        fnetz->setze_schluessel(schluessel);
        fnetz->setze_string(e_fn_s_netz_nr, text);
    } else if (name == QLatin1String("erfassungsjahr") || spalte == e_fn_i_jahr) {
        const unsigned jahr = jahr_aus(gib_int(text));
        schluessel.setze_jahr(jahr);
        fnetz->setze_schluessel(schluessel);
        if (spalte != FW_NICHT_GESETZT) fnetz->setze_uint(static_cast<int>(spalte), jahr);
    } else if (spalte == FW_NICHT_GESETZT || spalte == e_fn_r_id || spalte == e_fn_b_lock) {
        return;
    } else {
        // Flags as the writer writes them ("1") and as older files do ("Ja").
        setze_wert(fnetz->gib_daten(), spalte, text, {"Ja", "1"});
    }
}

void CFWXmlParser::lehne_netz_ab(const CQString& text)
{
    zaehle_nicht_importiert();
    melde(E_SYNTAXFEHLER, CQString("endElementNetz"), text);
    CFWNetz* netz = fnetz;
    fnetz = nullptr;
    CFWNetze::entferne_netz(netz);
    delete netz;
}

void CFWXmlParser::endElementNetz(const QString& name)
{
    if (fnetz == nullptr) return;
    if (name == QLatin1String("item")) {
        const CQString& kommentar = fnetz->gib_kommentar();
        fnetz->setze_kommentar(kommentar.isEmpty() ? fitemtext : haenge_an(kommentar, "\n" + fitemtext));
        fitemtext = CQString();
        return;
    }
    if (name != QLatin1String("Netz")) return;
    const CFWSchluessel& s = fnetz->gib_schluessel();
    const CQString anzeige = fnetz->gib_text(2);
    if (s.gib_evunr().isEmpty() || s.gib_netz_nr().isEmpty() || s.gib_jahr() == 0) {
        lehne_netz_ab(CQString(tr("Nicht importiert (Unvollständiger Schlüssel): Netz %1").arg(anzeige)));
    } else {
        bool doppelt = ist_datensatz_fehlerhaft();
        for (CFWNetz* n : CFWNetze::gib_netzliste())
            if (n != fnetz && n->gib_schluessel().ist_gleich(s)) doppelt = true;
        bool db_fehler = false;
        if (!doppelt && fdb != nullptr) doppelt = fdb->istNetzVorhanden(*fnetz, &db_fehler) || db_fehler;
        if (doppelt) {
            lehne_netz_ab(CQString(tr("Nicht importiert (Netz bereits vorhanden): Netz %1").arg(anzeige)));
        } else {
            zaehle_importiert();
            melde_info_zeile(CQString("endElementNetz"), CQString(tr("importiert: Netz %1").arg(anzeige)));
            fnetz->setze_pruefstatus(5, true);
        }
    }
    fnetz = nullptr;
    ftextziel = 0;
}

// ---------------------------------------------------------------------------
// Faults

void CFWXmlParser::startElementStoerung(const CQString& name)
{
    if (ist_in(name, {"item", "zeile", "itemp", "url"})) {
        fitemtext = CQString();
        if (fstoerung != nullptr && fzeilen > 0 && (name == QLatin1String("item") || name == QLatin1String("zeile"))) {
            if (ftextziel == 0) fstoerung->setze_meldetext(haenge_an(fstoerung->gib_meldetext(), "\n"));
            if (ftextziel == 1) fstoerung->setze_bemerkung(haenge_an(fstoerung->gib_bemerkung(), "\n"));
        }
        return;
    }
    if (name == QLatin1String("fernwaermestoerung")) {
        verwirf_offenen();
        beginne_datensatz();
        auto* stoerung = new CFWStoerung();
        haenge_stoerung_an(stoerung);
        stoerung->setze_id(-1);
        const CZeitVDN zeit = jetzt();
        stoerung->setze_erstelldatum(zeit);
        stoerung->setze_aktuelldatum(zeit);
        stoerung->setze_ersteller(gib_anwender());
        stoerung->setze_aktuellanwender(gib_anwender());
        stoerung->setze_geladen(false);
        stoerung->setze_schreibschutz(true);
        fstoerung = stoerung;
        ftextziel = 0;
        return;
    }
    // The target is chosen by the start tag, so a file without line breaks
    // inside these elements reads the same.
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
    if (istFalscherTagStoerung(name))
        melde(E_WARNUNG, CQString("startElement"), CQString(tr("Falscher Tag :%1").arg(name)));
}

void CFWXmlParser::charactersStoerung(const CQString& text)
{
    if (fstoerung == nullptr) return;
    const QString& name = felement;
    const unsigned spalte = fw_spalten().stoerung.suche(name);
    if (name == QLatin1String("netzbetreibernummer")) {
        fstoerung->gib_schluessel().setze_evunr(text);
    } else if (name == QLatin1String("netznummer")) {
        fstoerung->gib_schluessel().setze_netz_nr(text);
    } else if (name == QLatin1String("bemerkung")) {
        ftextziel = 1;
    } else if (name == QLatin1String("meldetext")) {
        ftextziel = 0;
    } else if (spalte == e_fs_i_jahr) {
        fstoerung->setze_jahr(static_cast<int>(jahr_aus(gib_int(text))));
    } else if (spalte == e_fs_s_nummer) {
        fstoerung->setze_nummer(text);
    } else if (spalte == e_fs_x_kommentar) {
        ftextziel = 0;
    } else if (name == QLatin1String("dokumente")) {
        ftextziel = 6;
    } else if (name == QLatin1String("doc") && ftextziel == 6) {
        const int index = fattribute.index(QStringLiteral("desc"));
        if (index < 0) return;
        CFWDokument* dokumente = fstoerung->gib_dokumente();
        if (dokumente == nullptr) return;
        const CQString beschreibung(fattribute.value(index));
        qDebug().noquote() << QStringLiteral("doc=%1 desc=%2").arg(text, beschreibung);
        CFWDokument::Dokumentpaar paar = dokumente->gib_liste();
        if (paar.first.size() >= MAX_DOKUMENTE) return;
        const CQString datei = gib_dokumentname(text, CQString(fstoerung->gib_dokumentpraefix() + "_"));
        // Only a plain file name may come from the file.
        if (datei.isEmpty() || datei == QLatin1String(".") || datei == QLatin1String("..") ||
            datei.contains(QLatin1Char('/')) || datei.contains(QLatin1Char('\\')))
            return;
        paar.first.append(datei);
        paar.second.append(beschreibung);
        dokumente->setze_dokumente(paar);
        dokumente->setze_stringliste(e_fd_l_document, dokumente->gib_liste().first);
        dokumente->setze_stringliste(e_fd_l_docdesc, dokumente->gib_liste().second);
    } else if (spalte == FW_NICHT_GESETZT || spalte == e_fs_g_netzid || spalte == e_fs_b_lock ||
               spalte == e_fs_s_aktuellanwender || spalte == e_fs_i_pstatus) {
        return;
    } else {
        setze_wert(fstoerung->gib_daten(), spalte, text, {"Ja"});
    }
}

void CFWXmlParser::lehne_stoerung_ab(const CQString& text)
{
    zaehle_nicht_importiert();
    melde(E_SYNTAXFEHLER, CQString("endElementStoerung"), text);
    CFWStoerung* stoerung = fstoerung;
    fstoerung = nullptr;
    CFWStoerung::entferne_stoerung(stoerung);
    delete stoerung;
}

void CFWXmlParser::endElementStoerung(const QString& name)
{
    if (fstoerung == nullptr) return;
    if (name != QLatin1String("FernwaermeStoerung")) {
        if (name == QLatin1String("item") || name == QLatin1String("zeile")) ++fzeilen;
        if (ist_in(name, {"item", "itemp", "url"})) {
            if (ftextziel == 0) fstoerung->setze_meldetext(haenge_an(fstoerung->gib_meldetext(), fitemtext));
            if (ftextziel == 1) fstoerung->setze_bemerkung(haenge_an(fstoerung->gib_bemerkung(), fitemtext));
            fitemtext = CQString();
        }
        return;
    }
    const CFWSchluessel& s = fstoerung->gib_schluessel();
    const CQString anzeige = fstoerung->gib_text();
    if (s.gib_evunr().isEmpty() || s.gib_netz_nr().isEmpty() || s.gib_jahr() == 0) {
        lehne_stoerung_ab(CQString(tr("Nicht importiert (Unvollständiger Schlüssel): Störung %1").arg(anzeige)));
    } else if (CFWNetz* netz = CFWNetze::gib_netz(s); netz == nullptr) {
        lehne_stoerung_ab(CQString(tr("Nicht importiert (Netz ist nicht eingelesen): Störung %1").arg(anzeige)));
    } else {
        fstoerung->setze_netz(netz);
        bool db_fehler = false;
        const QPair<unsigned int, QString> kennung(fstoerung->gib_jahr(), QString(fstoerung->gib_nummer()));
        if (ist_datensatz_fehlerhaft() || fnummern.contains(kennung)) {
            lehne_stoerung_ab(CQString(tr("Nicht importiert (Störung ist bereits vorhanden): Störung %1").arg(anzeige)));
        } else if (fdb != nullptr && (fdb->istStoerungVorhanden(*fstoerung, &db_fehler) || db_fehler)) {
            lehne_stoerung_ab(
                CQString(tr("Nicht importiert (Störung ist in DB bereits vorhanden): Störung %1").arg(anzeige)));
        } else {
            zaehle_importiert();
            fnummern.insert(kennung);
            melde_info_zeile(CQString("endElementStoerung"), CQString(tr("importiert: Störung %1").arg(anzeige)));
            CQString meldung;
            fstoerung->pruefe(meldung);
            fstoerung->setze_pruefstatus(4, true);
        }
    }
    fstoerung = nullptr;
    ftextziel = 0;
}

// ---------------------------------------------------------------------------
// Import

namespace {

std::pair<int, int> importiere(const CQString& datei, CQLogBase* log, CFWXmlDatenbankPruefung* db, bool netze)
{
    CFWXmlParser parser(db);
    parser.setze_netzimport(netze);
    SSektorXmlImport auftrag;
    auftrag.start_text =
        CQString((netze ? tr("Importiere Netze aus %1") : tr("Importiere Störungen aus %1")).arg(datei));
    auftrag.unvollstaendig_text = netze ? tr("Netz %1 unvollständig eingelesen! Netz wird entfernt.")
                                        : tr("Störung %1 unvollständig eingelesen! Störung wird entfernt.");
    auftrag.offener_name = [&parser, netze] {
        if (netze) return parser.gib_aktuelles_netz() ? parser.gib_aktuelles_netz()->gib_text(3) : CQString();
        return parser.gib_aktuelle_stoerung() ? parser.gib_aktuelle_stoerung()->gib_text() : CQString();
    };
    auftrag.entferne_offenen = [&parser, netze] {
        if (netze) {
            CFWNetz* netz = parser.gib_aktuelles_netz();
            CFWNetze::entferne_netz(netz);
            delete netz;
        } else {
            CFWStoerung* stoerung = parser.gib_aktuelle_stoerung();
            CFWStoerung::entferne_stoerung(stoerung);
            delete stoerung;
        }
    };
    const std::pair<int, int> zaehler = importiere_sektor_datei(datei, parser, log, auftrag);
    if (netze) {
        try {
            CFWNetze::aktualisiere_felder();
        } catch (CFehlerBasis& fehler) {
            fehler.melde(true);
        }
    }
    return zaehler;
}

}  // namespace

std::pair<int, int> importiere_fw_netze_xml(const CQString& dateiname, CQLogBase* log, CFWXmlDatenbankPruefung* db)
{
    return importiere(dateiname, log, db, true);
}

std::pair<int, int> importiere_fw_stoerungen_xml(const CQString& dateiname, CQLogBase* log,
                                                 CFWXmlDatenbankPruefung* db)
{
    return importiere(dateiname, log, db, false);
}
