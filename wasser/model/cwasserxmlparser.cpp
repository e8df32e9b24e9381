/*
 * Turns the events of the Qt SAX reader into networks or faults, with fnetzmodus choosing the
 * branch at each tag. Text is collected and handed on by gib_zeichen_ab at the next tag, to the
 * characters method that fits the record then open, and the name lookups there decide which column
 * takes it. The pointers fnetz, fdvgw, fstoerung, fschaden and fstufe hold the open records
 * between events. An end tag passes the record to beende_netz or beende_stoerung, which keeps it
 * in its collection or deletes it. Networks must be present before the faults pass, because a
 * fault with a complete key is refused when its network is not found.
 */
#include "wasser/model/cwasserxmlparser.h"

#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/cwasserdokument.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwassernetzopt.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/model/wasser_dvgwtags.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QUrl>

#include <set>

// Qt marks its SAX classes, such as QXmlAttributes, as deprecated; the warnings stay off up to the
// matching pop at the end.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

// The lookups give this value for a name or column they do not know, so it is tested before a
// column is written.
constexpr unsigned int kKeine = 99999999u;
const std::vector<const char*> wahr_texte = {"Ja", "1"};

CQString tr(const char* text)
{
    return CQString(QCoreApplication::translate("CWasserXmlParser", text));
}

// Key of the twin test. The bar keeps the two parts apart: year 2021 and number "15" give
// "2021|15".
QString jahr_und_nummer(const CWasserStoerung& s)
{
    return QString::number(s.gib_jahr()) + QLatin1Char('|') + s.gib_nummer();
}

CZeitVDN jetzt()
{
    CZeitVDN zeit;
    zeit.setze_jetzt();
    return zeit;
}

// Structural names that are accepted although they need not be columns, in lower case like the
// other names compared with gib_element.
const std::set<QString>& bekannte_stoerungsnamen()
{
    static const std::set<QString> namen = {
        "", "erfassungsjahr", "netzname", "wasser-daten", "wasser_daten", "vdn-daten", "allgemeine_angaben",
        "version", "datum", "uhrzeit", "kundenversion", "stoerungsdaten", "daten", "wasserstoerung", "bemerkung",
        "meldetext", "item", "zeile", "part", "itemp", "url", "netzbetreibername", "netzbetreibernummer",
        "netznummer", "druckstufe", "schaeden", "schaden", "versorgungsstufen", "versorgungsstufe", "sdauer",
        "vu_ausfallzeitbeginn", "vu_ausfallzeitende", "vu_beginn", "vu_ende", "vu_dauer", "vu_sum_lv_kg1",
        "vu_sum_lvmin_kg1", "vu_sum_lv_kg2", "vu_sum_lvmin_kg2", "vu_sum_leistung", "dokumente", "doc",
        "fax_energieaufsicht", "fax_dvgw", "orvestaversion", "version1", "version2", "version3", "version4"};
    return namen;
}

// The key is complete: operator number, network number and year given.
bool ist_vollstaendig(const CWasserSchluessel& s)
{
    // The druckstufe is not tested. Year 0 counts as missing, and since the characters methods
    // turn a negative or unset year into 0, a record with such a year is refused at its end tag.
    return !s.gib_evunr().isEmpty() && !s.gib_netz_nr().isEmpty() && s.gib_jahr() != 0;
}

CQString netztext(const CWasserNetz& netz)
{
    return netz.gib_text(0);
}

// The file-name part of a path or file URL in a "doc" element.
QString dateiname_aus(const QString& text)
{
    QString pfad = text;
    if (pfad.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) pfad = QUrl(pfad).toLocalFile();
    // QFileInfo splits at backslashes only on Windows, so they are replaced first:
    // "C:\docs\plan.pdf" gives "plan.pdf" on every platform. A path that ends in a separator gives
    // an empty name, which charactersStoerung drops.
    pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(pfad).fileName();
}

}  // namespace

CWasserXmlDatenbankPruefung::~CWasserXmlDatenbankPruefung() = default;

CWasserXmlParser::CWasserXmlParser(CWasserXmlDatenbankPruefung* db) : fdb(db) {}

CWasserXmlParser::~CWasserXmlParser() = default;

bool CWasserXmlParser::ist_falscher_tag_stoerung(const QString& name)
{
    if (bekannte_stoerungsnamen().count(name)) return false;
    // Without a registered access or its structure no column can be looked up, and every name
    // outside the fixed set counts as wrong.
    if (const CWasserDatenbankZugriff* zugriff = gib_wasser_datenbank_zugriff())
        if (const CDBDatenstruktur* struktur = zugriff->gib_datenstruktur())
            return gib_spalte_zu_name_alle(*struktur, name) == kKeine;
    return true;
}

const CSektorSpaltenIndex& CWasserXmlParser::spalten(unsigned int tabelle)
{
    // All indexes are built at the first call, in the order of the table ids, so that the id is
    // also the position in the vector. A table id beyond the last one built makes at() throw. The
    // returned reference holds until startDocument clears the vector.
    if (fspalten.empty())
        for (unsigned int t = 0; t <= e_t_wassernetzedvgw_13fz; ++t)
            fspalten.push_back(std::make_unique<CSektorSpaltenIndex>(gib_wasser_tabelle(t)));
    return *fspalten.at(tabelle);
}

bool CWasserXmlParser::startDocument()
{
    CSektorXmlParser::startDocument();
    // Indexes and known numbers may be stale from an earlier parse with the same object, so both
    // are gathered anew. A record left open by that parse is only forgotten here, not deleted; a
    // caller that wants to deal with it must fetch it before.
    fspalten.clear();
    fnummern.clear();
    fnummern_bereit = false;
    fnetz = nullptr;
    fdvgw = nullptr;
    fstoerung = nullptr;
    fschaden = nullptr;
    fstufe = nullptr;
    ftextblock = 0;
    fpuffer.clear();
    // The cast gives null when the registered access does not implement the test, and the database
    // tests are then skipped. A pointer found here is kept for later parses, so the access must
    // outlive them.
    if (fdb == nullptr) fdb = dynamic_cast<CWasserXmlDatenbankPruefung*>(gib_wasser_datenbank_zugriff());
    return true;
}

bool CWasserXmlParser::characters(const QString& text)
{
    // Collected whole; handed on when the next element starts or ends.
    return CSektorXmlParser::characters(text);
}

// Must run first in startElement and endElement, while gib_element still names the element in
// which the text stood; later the text would be credited to the wrong element.
void CWasserXmlParser::gib_zeichen_ab()
{
    if (!hat_zeichen()) return;
    const CQString text(nimm_zeichen());
    const QString& name = gib_element();
    // Text of these elements waits in fpuffer, because only the end tag decides where it is
    // appended.
    if (name == QLatin1String("item") || name == QLatin1String("itemp") || name == QLatin1String("url")) {
        fpuffer = text;
        return;
    }
    fuehre_aus([&] {
        if (fnetzmodus) {
            if (fdvgw != nullptr)
                charactersDVGW(text);
            else
                charactersNetz(text);
        } else if (fschaden != nullptr) {
            // The inner record goes first: while a damage or stage is open, its text does not
            // reach the fault, even where a column name occurs in both tables.
            charactersSchaden(text);
        } else if (fstufe != nullptr) {
            charactersVersorgungsstufe(text);
        } else {
            charactersStoerung(text);
        }
    });
}

bool CWasserXmlParser::startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                                    const QXmlAttributes& atts)
{
    gib_zeichen_ab();
    // The Qt reader stops parsing when a handler returns false, so a refusal by the base class
    // ends the import.
    if (!CSektorXmlParser::startElement(namespaceURI, localName, qName, atts)) return false;
    // Copied because the "desc" of a "doc" element is needed only when its text is handed on,
    // after this call has ended.
    fattribute = atts;
    const QString name = gib_element();
    if (name == QLatin1String("item")) {
        // An empty item would otherwise append the text of the one before it again.
        fpuffer.clear();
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

void CWasserXmlParser::verwirf_offenes_netz()
{
    if (fnetz == nullptr) return;
    melde(E_EINGABEFEHLER, CQString("startElementNetz"),
          CQString(tr("Nicht importiert (Unvollständig eingelesen): Netz %1").arg(netztext(*fnetz))));
    // The message above still needs the network. After it the pointers are cleared and the network
    // leaves the collection before it is deleted, so that nothing keeps a pointer to freed memory.
    CWasserNetz* alt = fnetz;
    fnetz = nullptr;
    fdvgw = nullptr;
    CWasserNetze::entferne_netz(alt);
    delete alt;
    zaehle_nicht_importiert();
}

void CWasserXmlParser::verwirf_offene_stoerung()
{
    if (fstoerung == nullptr) return;
    melde(E_EINGABEFEHLER, CQString("startElementStoerung"),
          CQString(tr("Nicht importiert (Unvollständig eingelesen): Störung %1").arg(fstoerung->gib_id())));
    CWasserStoerung* alt = fstoerung;
    // The damage and the stage were made by this fault, so their pointers must not outlive it.
    fstoerung = nullptr;
    fschaden = nullptr;
    fstufe = nullptr;
    CWasserStoerungen::melde_stoerung_ab(alt);
    delete alt;
    zaehle_nicht_importiert();
}

void CWasserXmlParser::startElementNetz(const QString& name)
{
    if (name == QLatin1String("netz")) {
        // A network left open by a missing end tag is not kept half read.
        verwirf_offenes_netz();
        beginne_datensatz();
        // The key starts with empty numbers and year 0, so the network is refused at its end tag
        // unless the file supplies all three.
        CWasserSchluessel schluessel(99, CQString(), CQString(), 0);
        CWasserNetz* netz = CWasserNetze::neuesNetz(schluessel);
        fnetz = netz;
        fdvgw = nullptr;
        netz->setze_id(-1);
        // One time stamp serves both dates, so they are equal unless columns of the file replace
        // them.
        const CZeitVDN zeit = jetzt();
        netz->setze_erstelldatum(zeit);
        netz->setze_aktuelldatum(zeit);
        netz->setze_ersteller(gib_anwender());
        netz->setze_aktuellanwender(gib_anwender());
        netz->setze_daten_gelesen(false);
        netz->setze_gespeichert(false);
    } else if (name == QLatin1String("datendvgw")) {
        // From here to the end tag "DatenDVGW" text goes to charactersDVGW. If the network has no
        // such part, fdvgw is null and the text goes to charactersNetz instead.
        if (fnetz != nullptr) fdvgw = fnetz->gib_dvgw();
    }
}

void CWasserXmlParser::startElementStoerung(const QString& name)
{
    if (name == QLatin1String("item") || name == QLatin1String("zeile") || name == QLatin1String("itemp") ||
        name == QLatin1String("url")) {
        fpuffer.clear();
        if (fstoerung == nullptr) return;
        // The break is put before a line, not after it, so the block gets no trailing one. With
        // items "A" and "B", fzeilen is 0 at the first start tag and 1 at the second, which gives
        // "A", a break and "B".
        if ((name == QLatin1String("item") || name == QLatin1String("zeile")) && fzeilen != 0)
            haenge_an_textblock(CQString("\n"));
        return;
    }
    if (name == QLatin1String("wasserstoerung")) {
        verwirf_offene_stoerung();
        beginne_datensatz();
        auto* stoerung = new CWasserStoerung();
        // Registered before anything is read, so each path that drops the fault must call
        // melde_stoerung_ab before it deletes it.
        CWasserStoerungen::melde_stoerung_an(stoerung);
        fstoerung = stoerung;
        stoerung->setze_id(-1);
        const CZeitVDN zeit = jetzt();
        stoerung->setze_erstelldatum(zeit);
        stoerung->setze_aktuelldatum(zeit);
        stoerung->setze_ersteller(gib_anwender());
        stoerung->setze_aktuellanwender(gib_anwender());
        stoerung->setze_geladen(false);
        stoerung->setze_bearbeitbar(false);
        fnetz = nullptr;
        fschaden = nullptr;
        fstufe = nullptr;
        // Selects where finished lines go: 0 is the report text, 1 the remark. With 6 lines are
        // dropped and "doc" elements are accepted.
        ftextblock = 0;
        return;
    }
    // Damages and stages of one fault are bounded; beyond the bound their
    // elements are passed over.
    if (name == QLatin1String("schaden")) {
        if (fstoerung != nullptr && fstoerung->gib_schaeden().size() < static_cast<size_t>(MAX_UNTERDATENSAETZE))
            fschaden = fstoerung->neuer_schaden(true);
        return;
    }
    if (name == QLatin1String("versorgungsstufe")) {
        if (fstoerung != nullptr &&
            fstoerung->gib_versorgungsstufen().size() < static_cast<size_t>(MAX_UNTERDATENSAETZE))
            fstufe = fstoerung->neue_versorgungsstufe(true);
        return;
    }
    // The block is chosen at its start tag, so that lines without white
    // space before them still reach it.
    if (name == QLatin1String("bemerkung")) {
        if (fstoerung == nullptr) return;
        // A repeated element replaces the earlier text instead of adding to it, and the line count
        // restarts so that the new text does not begin with a break.
        fstoerung->setze_bemerkung(CQString());
        fzeilen = 0;
        ftextblock = 1;
        return;
    }
    if (name == QLatin1String("meldetext")) {
        if (fstoerung == nullptr) return;
        fstoerung->setze_meldetext(CQString());
        fzeilen = 0;
        ftextblock = 0;
        return;
    }
    if (name == QLatin1String("dokumente")) {
        if (fstoerung != nullptr) ftextblock = 6;
        return;
    }
    // An unknown name is only logged and the parse goes on.
    if (ist_falscher_tag_stoerung(name))
        melde(E_WARNUNG, CQString("startElement"), CQString(tr("Falscher Tag :%1").arg(name)));
}

// Tries the meanings of an element name in a fixed order: part of the key, column of the network
// table, DVGW tag, column name behind a prefix. The first match takes the text, and a name without
// a match is dropped silently.
void CWasserXmlParser::charactersNetz(const CQString& text)
{
    if (fnetz == nullptr) return;
    const QString& name = gib_element();
    CWasserNetz& netz = *fnetz;
    if (name == QLatin1String("netzbetreibernummer") || name == QLatin1String("netznummer") ||
        name == QLatin1String("druckstufe") || name == QLatin1String("erfassungsjahr")) {
        // The key is changed in a copy and handed back by setze_schluessel, while the matching
        // text columns are set beside it so that key and row agree.
        CWasserSchluessel schluessel = netz.gib_schluessel();
        if (name == QLatin1String("netzbetreibernummer")) {
            schluessel.setze_evunr(text);
            netz.setze_string(e_wn_s_evunr, text);
        } else if (name == QLatin1String("netznummer")) {
            schluessel.setze_netz_nr(text);
            netz.setze_string(e_wn_s_netz_nr, text);
        } else if (name == QLatin1String("druckstufe")) {
            schluessel.setze_druckstufe(gib_int(text));
            netz.setze_string(e_wn_s_druckstufe, text);
        } else {
            const int jahr = gib_int(text);
            // A plain cast would turn -1 into 4294967295, which ist_vollstaendig would accept as a
            // year; 0 makes the key incomplete instead.
            schluessel.setze_jahr(jahr < 0 || jahr == CSektorDatensatz::kNichtGesetzt ? 0u : static_cast<unsigned>(jahr));
            if (spalten(e_t_wassernetze).suche(name) == e_wn_i_jahr) netz.setze_int(e_wn_i_jahr, jahr);
        }
        netz.setze_schluessel(schluessel);
        return;
    }
    unsigned int spalte = spalten(e_t_wassernetze).suche(name);
    // The comment's text comes in "item" elements, which endElementNetz joins; text directly
    // inside this element is not stored.
    if (spalte == e_wn_x_kommentar) {
        ftextblock = 1;
        return;
    }
    // Id and lock are not taken from the file, so the network keeps the id -1 it got at its start
    // tag.
    if (spalte == e_wn_r_id || spalte == e_wn_b_lock) return;
    if (spalte != kKeine) {
        // Only a main network takes these three columns; for others the text is dropped.
        if ((spalte == e_wn_i_alter || spalte == e_wn_s_dvgw_melder || spalte == e_wn_s_dvgw_melder_tel) &&
            !netz.ist_hauptnetz())
            return;
        // Naming one of these flags creates the option record, whatever the flag's text says. The
        // option branches at the end of this method write only into an existing record, so a flag
        // has to come before the values that belong to it.
        if (spalte == e_wn_b_optgrauguss || spalte == e_wn_b_optguss || spalte == e_wn_b_optpe) {
            if (netz.gib_opt1() == nullptr) netz.setze_opt1(new CWasserNetzOpt1(&netz));
        } else if (spalte == e_wn_b_optstahl) {
            if (netz.gib_opt2() == nullptr) netz.setze_opt2(new CWasserNetzOpt2(&netz));
        }
        setze_wert(netz.gib_daten(), spalte, text, wahr_texte);
        return;
    }
    spalte = gib_spalte_zu_dvgw_tag(name);
    // The writer names a column the tag file gives no tag by its column
    // name, also behind "AWST_" or "STRUK_".
    for (const char* praefix : {"awst_", "struk_"}) {
        // Does nothing once a column is known, so a real DVGW tag wins over a prefixed column
        // name.
        if (spalte != kKeine || !name.startsWith(QLatin1String(praefix))) continue;
        // "awst_" has 5 characters, so "awst_x" is looked up as "x"; "struk_" drops 6.
        spalte = spalten(e_t_wassernetze).suche(name.mid(static_cast<int>(qstrlen(praefix))));
        // The columns barred above stay barred behind a prefix.
        if (spalte == e_wn_r_id || spalte == e_wn_b_lock || spalte == e_wn_x_kommentar) spalte = kKeine;
        if (spalte != kKeine) {
            if ((spalte == e_wn_i_alter || spalte == e_wn_s_dvgw_melder || spalte == e_wn_s_dvgw_melder_tel) &&
                !netz.ist_hauptnetz())
                return;
            setze_wert(netz.gib_daten(), spalte, text, wahr_texte);
            return;
        }
    }
    if (spalte == kKeine) return;
    // The owner of the tag's column, tables in this order.
    if (const CDBTabelle* t = gib_wasser_tabelle(e_t_wassernetze); t != nullptr && t->gib_datentyp(spalte) != kKeine) {
        setze_wert(netz.gib_daten(), spalte, text, wahr_texte);
        return;
    }
    // gib_datentyp gives kKeine for a column the table does not have, so each of these tests asks
    // whether its table owns the column. A value for a missing DVGW record is dropped.
    if (const CDBTabelle* t = gib_wasser_tabelle(e_t_wassernetzedvgw); t != nullptr && t->gib_datentyp(spalte) != kKeine) {
        if (netz.gib_dvgw() != nullptr) setze_wert(netz.gib_dvgw()->gib_daten(), spalte, text, wahr_texte);
        return;
    }
    if (const CDBTabelle* t = gib_wasser_tabelle(e_t_wassernetzedvgw_13fz); t != nullptr && t->gib_datentyp(spalte) != kKeine) {
        // The two 2013 records are created by their first value, unlike the option records,
        // because no flag announces them here.
        if (netz.gib_dvgw_13fz() == nullptr) netz.setze_dvgw_13fz(new CWasserNetzDVGW_13FZ(&netz));
        setze_wert(netz.gib_dvgw_13fz()->gib_daten(), spalte, text, wahr_texte);
        return;
    }
    if (const CDBTabelle* t = gib_wasser_tabelle(e_t_wassernetzedvgw_13); t != nullptr && t->gib_datentyp(spalte) != kKeine) {
        if (netz.gib_dvgw_13so() == nullptr) netz.setze_dvgw_13so(new CWasserNetzDVGW_13So(&netz));
        setze_wert(netz.gib_dvgw_13so()->gib_daten(), spalte, text, wahr_texte);
        return;
    }
    if (const CDBTabelle* t = gib_wasser_tabelle(e_t_wassernetzeopt1); t != nullptr && t->gib_datentyp(spalte) != kKeine) {
        if (netz.gib_opt1() != nullptr) setze_wert(netz.gib_opt1()->gib_daten(), spalte, text, wahr_texte);
        return;
    }
    if (const CDBTabelle* t = gib_wasser_tabelle(e_t_wassernetzeopt2); t != nullptr && t->gib_datentyp(spalte) != kKeine) {
        if (netz.gib_opt2() != nullptr) setze_wert(netz.gib_opt2()->gib_daten(), spalte, text, wahr_texte);
    }
}

void CWasserXmlParser::charactersDVGW(const CQString& text)
{
    const QString& name = gib_element();
    if (name == QLatin1String("id")) return;
    const unsigned int spalte = spalten(e_t_wassernetzedvgw).suche(name);
    // The record's own id and its link to the network are not taken from the file. fdvgw needs no
    // test, as gib_zeichen_ab comes here only while it is set.
    if (spalte == kKeine || spalte == e_wn1_r_id || spalte == e_wn1_g_netzid) return;
    setze_wert(fdvgw->gib_daten(), spalte, text, wahr_texte);
}

void CWasserXmlParser::charactersStoerung(const CQString& text)
{
    if (fstoerung == nullptr) return;
    CWasserStoerung& s = *fstoerung;
    const QString& name = gib_element();
    if (name == QLatin1String("netzbetreibernummer")) {
        s.gib_schluessel().setze_evunr(text);
        // 99 stands until a "druckstufe" element replaces it, so that element has to follow this
        // one. If 99 remains, beende_stoerung can take the fault as a report without network.
        s.gib_schluessel().setze_druckstufe(99);
        return;
    }
    if (name == QLatin1String("netznummer")) {
        s.gib_schluessel().setze_netz_nr(text);
        return;
    }
    if (name == QLatin1String("dokumente")) {
        ftextblock = 6;
        return;
    }
    if (name == QLatin1String("doc")) {
        // A document counts only inside "dokumente" and with a "desc" attribute.
        if (ftextblock != 6 || fattribute.index(QStringLiteral("desc")) < 0) return;
        const QString beschreibung = fattribute.value(QStringLiteral("desc"));
        qDebug().noquote() << QStringLiteral("doc=%1 desc=%2").arg(text, beschreibung);
        // Exported names start with the fault's file identifier and "_":
        // only that prefix is removed, and only the file's own name is kept.
        QString dokument = dateiname_aus(text);
        // With the identifier "A7", "A7_plan.pdf" becomes "plan.pdf", while "A70_plan.pdf" stays
        // whole because the underscore belongs to the prefix.
        const QString praefix = s.gib_dateiid() + QLatin1Char('_');
        if (dokument.startsWith(praefix)) dokument = dokument.mid(praefix.size());
        if (dokument.isEmpty()) return;
        CWasserDokument& dokumente = s.gib_dokumente();
        // A copy of two parallel lists: the same position holds a name and its description, so
        // both must grow together. Documents beyond MAX_DOKUMENTE are dropped.
        auto paar = dokumente.gib_dokumentliste();
        if (paar.first.size() >= MAX_DOKUMENTE) return;
        paar.first << dokument;
        paar.second << beschreibung;
        // The changed copy has to be written back twice, as the pair and into the two list
        // columns.
        dokumente.setze_dokumentliste(paar);
        dokumente.setze_liste_spalte(e_wd_l_document, paar.first);
        dokumente.setze_liste_spalte(e_wd_l_docdesc, paar.second);
        return;
    }
    if (name == QLatin1String("druckstufe")) {
        s.gib_schluessel().setze_druckstufe(gib_int(text));
        return;
    }
    if (name == QLatin1String("bemerkung")) {
        ftextblock = 1;
        return;
    }
    if (name == QLatin1String("meldetext")) {
        ftextblock = 0;
        return;
    }
    const unsigned int spalte = spalten(e_t_wasserstoerungen).suche(name);
    if (spalte == e_ws_i_jahr) {
        const int jahr = gib_int(text);
        s.gib_schluessel().setze_jahr(jahr < 0 || jahr == CSektorDatensatz::kNichtGesetzt ? 0u
                                                                                        : static_cast<unsigned>(jahr));
        // The fault gets the year as read, while the key above gets 0 for a negative or unset one.
        s.setze_jahr(jahr);
        return;
    }
    if (spalte == e_ws_s_nummer) {
        s.setze_nummer(text);
        return;
    }
    if (spalte == e_ws_x_kommentar) {
        ftextblock = 0;
        return;
    }
    // The network link is set by beende_stoerung and the last user at the start tag, so the file
    // must not overwrite them; lock and pstatus are left alone too.
    if (spalte == kKeine || spalte == e_ws_g_netzid || spalte == e_ws_b_lock || spalte == e_ws_s_aktuellanwender ||
        spalte == e_ws_i_pstatus)
        return;
    setze_wert(s.gib_daten(), spalte, text, wahr_texte);
}

void CWasserXmlParser::charactersSchaden(const CQString& text)
{
    const unsigned int spalte = spalten(e_t_wasserschadensort).suche(gib_element());
    if (spalte == kKeine) return;
    setze_wert(fschaden->gib_daten(), spalte, text, wahr_texte);
}

void CWasserXmlParser::charactersVersorgungsstufe(const CQString& text)
{
    const unsigned int spalte = spalten(e_t_wasserversorgu).suche(gib_element());
    // Id, fault link and stored minutes are not read. Without stored minutes gib_lvmin works from
    // the times: 1800 seconds and 5 consumers give 1800 / 60 * 5 = 150.
    if (spalte == kKeine || spalte == e_wv_r_id || spalte == e_wv_g_stid || spalte == e_wv_d_lvmin) return;
    setze_wert(fstufe->gib_daten(), spalte, text, wahr_texte);
}

void CWasserXmlParser::haenge_an_textblock(const CQString& text)
{
    if (fstoerung == nullptr) return;
    if (ftextblock == 0)
        fstoerung->setze_meldetext(haenge_an(fstoerung->gib_meldetext(), text));
    else if (ftextblock == 1)
        fstoerung->setze_bemerkung(haenge_an(fstoerung->gib_bemerkung(), text));
}

bool CWasserXmlParser::endElement(const QString& namespaceURI, const QString& localName, const QString& qName)
{
    gib_zeichen_ab();
    CSektorXmlParser::endElement(namespaceURI, localName, qName);
    // Text between this end tag and the next tag is then no longer credited to the closed element.
    felement.clear();
    // End tags only in the writer's spelling.
    const QString name = localName.isEmpty() ? qName : localName;
    fuehre_aus([&] {
        if (fnetzmodus)
            endElementNetz(name);
        else
            endElementStoerung(name);
    });
    return true;
}

void CWasserXmlParser::endElementNetz(const QString& name)
{
    if (name == QLatin1String("Netz")) {
        // A kept network stays in CWasserNetze and only the pointer is cleared; a refused one is
        // already deleted when this call returns.
        if (fnetz != nullptr) beende_netz();
        fnetz = nullptr;
        fdvgw = nullptr;
        ftextblock = 0;
        fpuffer.clear();
    } else if (name == QLatin1String("DatenDVGW")) {
        fdvgw = nullptr;
    } else if (name == QLatin1String("item") && fnetz != nullptr) {
        const CQString& alt = fnetz->gib_kommentar();
        // The break depends on the comment being non-empty, not on a line count as for faults, so
        // empty items at the start leave no blank lines.
        fnetz->setze_kommentar(alt.isEmpty() ? fpuffer : haenge_an(alt, QStringLiteral("\n") + fpuffer));
        fpuffer.clear();
    }
}

void CWasserXmlParser::beende_netz()
{
    CWasserNetz* netz = fnetz;
    const CWasserSchluessel& s = netz->gib_schluessel();
    // Taken before any removal, since the messages use it and the network may be gone by then.
    const CQString text = netztext(*netz);
    // Deletes the network, so each call is followed by a return and nothing may touch netz or s
    // afterwards.
    const auto entferne = [&](const CQString& meldung) {
        melde(E_EINGABEFEHLER, CQString("endElementNetz"), meldung);
        fnetz = nullptr;
        CWasserNetze::entferne_netz(netz);
        delete netz;
        zaehle_nicht_importiert();
    };
    if (!ist_vollstaendig(s)) {
        entferne(CQString(tr("Nicht importiert (Unvollständiger Schlüssel): Netz %1").arg(text)));
        return;
    }
    // Memory is tested before the database, so a twin found here costs no query.
    if (!CWasserNetz::ist_netznummer_frei(s.gib_netz_nr(), s, netz)) {
        entferne(CQString(tr("Nicht importiert (Netz bereits vorhanden): Netz %1").arg(text)));
        return;
    }
    bool fehler = false;
    // The query runs before fehler is read, and || keeps that order. A failed query counts as a
    // hit, since an unanswered test must not let a twin in.
    if (fdb != nullptr && (fdb->istNetzVorhanden(*netz, &fehler) || fehler)) {
        entferne(CQString(tr("Nicht importiert (Netz bereits vorhanden): Netz %1").arg(text)));
        return;
    }
    CQString meldung;
    // Neither the result nor the message of this check decides anything here; the network is kept
    // and counted either way.
    netz->pruefe(meldung, true);
    melde_info_zeile(CQString("endElementNetz"), CQString(tr("importiert: Netz %1").arg(text)));
    zaehle_importiert();
}

void CWasserXmlParser::endElementStoerung(const QString& name)
{
    if (name == QLatin1String("WasserStoerung")) {
        if (fstoerung != nullptr) beende_stoerung();
        fstoerung = nullptr;
        fnetz = nullptr;
        fdvgw = nullptr;
        fschaden = nullptr;
        fstufe = nullptr;
        ftextblock = 0;
        fpuffer.clear();
        return;
    }
    if (name == QLatin1String("Schaden")) {
        fschaden = nullptr;
        return;
    }
    if (name == QLatin1String("Versorgungsstufe")) {
        fstufe = nullptr;
        return;
    }
    if (fstoerung == nullptr) return;
    if (name == QLatin1String("item") || name == QLatin1String("zeile")) ++fzeilen;
    // "itemp" and "url" do not raise fzeilen, so they continue the current line: item "A", itemp
    // "B" and item "C" in sequence give "AB", a break and "C".
    if (name == QLatin1String("item") || name == QLatin1String("itemp") || name == QLatin1String("url"))
        haenge_an_textblock(fpuffer);
}

bool CWasserXmlParser::ist_nummer_frei(const CWasserStoerung& stoerung)
{
    if (!fnummern_bereit) {
        // The tested fault is already registered and would otherwise be found as its own twin.
        for (const CWasserStoerung* s : CWasserStoerungen::gib_alle())
            if (s != &stoerung) fnummern.insert(jahr_und_nummer(*s));
        fnummern_bereit = true;
    }
    return !fnummern.contains(jahr_und_nummer(stoerung));
}

// Keeps a fault in two cases: its key is complete and its network is loaded, or it is a report
// with an operator number and a year but no network number. In both, the twin tests come before
// the fault is counted.
void CWasserXmlParser::beende_stoerung()
{
    CWasserStoerung* st = fstoerung;
    CWasserSchluessel& s = st->gib_schluessel();
    const auto entferne = [&](const QString& meldung) {
        melde(E_EINGABEFEHLER, CQString("endElementStoerung"), CQString(meldung.arg(st->gib_id())));
        fstoerung = nullptr;
        CWasserStoerungen::melde_stoerung_ab(st);
        delete st;
        zaehle_nicht_importiert();
    };
    // Twins in memory and in the database.
    const auto ist_doppelt = [&](CWasserNetz* netz) {
        // When ist_doppelt returns true, entferne has already deleted the fault, so its callers
        // return at once without using st or s.
        if (!ist_nummer_frei(*st)) {
            entferne(tr("Nicht importiert (Störung ist bereits vorhanden): Störung %1"));
            return true;
        }
        bool fehler = false;
        if (fdb != nullptr) {
            CWasserNetz* alt = st->gib_netz();
            // The fault gets the network just for the query, so that the database test sees the
            // link it would be stored with. The old link is put back, and the final one is set
            // only after all tests are passed.
            if (netz != nullptr) st->setze_netz(netz);
            const bool vorhanden = fdb->istStoerungVorhanden(*st, &fehler);
            if (netz != nullptr) st->setze_netz(alt);
            if (vorhanden || fehler) {
                entferne(tr("Nicht importiert (Störung ist in DB bereits vorhanden): Störung %1"));
                return true;
            }
        }
        return false;
    };
    if (ist_vollstaendig(s)) {
        CWasserNetz* netz = CWasserNetze::gib_netz(s);
        if (netz == nullptr) {
            entferne(tr("Nicht importiert (Netz ist nicht eingelesen): Störung %1"));
            return;
        }
        if (ist_doppelt(netz)) return;
        st->setze_netz(netz);
        // Entered only now, so a refused fault does not block a later one with the same year and
        // number.
        fnummern.insert(jahr_und_nummer(*st));
        CQString meldung;
        st->pruefe(meldung);
        melde_info_zeile(CQString("endElementStoerung"), CQString(tr("importiert: Störung %1").arg(st->gib_id())));
        zaehle_importiert();
        return;
    }
    if (s.gib_druckstufe() == 99 && !s.gib_evunr().isEmpty()) {
        // A report without network.
        s.setze_netz_nr(CQString(" Meldung"));
        // Operator and network number are filled by now, so only a missing year can fail here.
        if (!ist_vollstaendig(s)) {
            entferne(tr("Nicht importiert (Unvollständiger Schlüssel): Störung %1"));
            return;
        }
        // There is no network to link, so the fault is tested with the link it has.
        if (ist_doppelt(nullptr)) return;
        fnummern.insert(jahr_und_nummer(*st));
        melde_info_zeile(CQString("endElementStoerung"), tr("importiert: Meldung"));
        zaehle_importiert();
        return;
    }
    // Reached when the operator number is missing, or when the key is incomplete although a
    // druckstufe other than 99 was given.
    entferne(tr("Nicht importiert (Unvollständiger Schlüssel): Störung %1"));
}

QT_WARNING_POP
