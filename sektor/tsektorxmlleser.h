// The reader of the sewage and district-heating exchange XML, one template
// for both: networks or faults with their comment, remark, message text and
// documents. Each record element makes a record in its collection, child
// elements fill the columns named like them, and at the record's end tag the
// key, the twins in memory and in the database decide whether it is taken.
//
// What differs between the sectors comes from the kind Art:
//   types    Netz, Stoerung, Netze (the network collection), Schluessel,
//            Pruefung (the database's twin test, may be absent)
//   names    wurzel ("abwasser-daten"), stoerungselement ("AbwasserStoerung"),
//            zusatznamen (further known names of fault files)
//   columns  tabelle_netze, tabelle_stoerungen; netz_evunr, netz_netz_nr,
//            netz_jahr, netz_id, netz_lock, netz_kommentar, netz_name;
//            st_jahr, st_nummer, st_kommentar, st_netzid, st_lock,
//            st_aktuellanwender, st_pstatus
//   calls    tabelle(nr); setze_gelesen(record, flag); text(record, ende);
//            haenge_an(fault); vorhanden(pruefung, record, fehler*);
//            dokumentpraefix(fault); dokumente(fault); setze_dokumente(fault,
//            pair); fertig(record) (a record taken).
#pragma once

#include "sektor/csektordatensatz.h"
#include "sektor/csektorxml.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPair>
#include <QSet>
#include <QStringList>

#include <initializer_list>
#include <set>
#include <utility>

// Qt marks its SAX classes, such as QXmlAttributes, as deprecated. The warnings are off only up to
// QT_WARNING_POP at the end, so files that include this header keep their own settings.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace sektor_xmlleser {

inline CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

inline bool ist_in(const QString& name, std::initializer_list<const char*> namen)
{
    for (const char* n : namen)
        if (name == QLatin1String(n)) return true;
    return false;
}

inline unsigned jahr_aus(int jahr)
{
    // A negative or unset year becomes 0, which the end tag handlers take as an incomplete key: -5
    // gives 0, 2020 stays 2020.
    return jahr < 0 || jahr == CSektorDatensatz::kNichtGesetzt ? 0u : static_cast<unsigned>(jahr);
}

// The names every network file and every fault file may hold, besides the
// root and record names of the sector.
inline const std::set<QString>& netznamen()
{
    // Names are in lower case because the lookup is exact. A name that is in none of the known
    // sets only draws a warning; reading goes on. The empty name counts as known.
    static const std::set<QString> namen = {
        "", "vdn-daten", "allgemeine_angaben", "version", "netzdaten", "daten", "netz", "item",
        "netzbetreibername", "netzbetreibernummer", "netznummer", "datum", "uhrzeit", "kundenversion",
        "orvestaversion", "version1", "version2", "version3", "version4"};
    return namen;
}

inline const std::set<QString>& stoerungsnamen()
{
    static const std::set<QString> namen = {
        "", "erfassungsjahr", "netzname", "vdn-daten", "allgemeine_angaben", "version", "datum", "uhrzeit",
        "kundenversion", "stoerungsdaten", "daten", "bemerkung", "meldetext", "item", "zeile", "part", "itemp",
        "url", "netzbetreibername", "netzbetreibernummer", "netznummer", "druckstufe", "schaeden", "schaden",
        "versorgungsstufen", "versorgungsstufe", "sdauer", "vu_ausfallzeitbeginn", "vu_ausfallzeitende",
        "vu_beginn", "vu_ende", "vu_dauer", "vu_sum_lv_kg1", "vu_sum_lvmin_kg1", "vu_sum_lv_kg2",
        "vu_sum_lvmin_kg2", "vu_sum_leistung", "dokumente", "doc", "orvestaversion", "version1", "version2",
        "version3", "version4"};
    return namen;
}

}  // namespace sektor_xmlleser

// Reads records from SAX events. Each tag event first hands on the text collected for the element
// before it (gib_zeichen_ab), then goes to the network or fault handlers, depending on fnetzmodus.
// A record's start tag creates it and sets fnetz or fstoerung, text fills its columns, and its end
// tag tests key and twins and either leaves it in the collection or removes and deletes it.
// startDocument must run first, since it loads the columns and the known fault numbers, and the
// mode must be set before it.
template <class A>
class TSektorXmlLeser : public CSektorXmlParser {
public:
    using Art = A;
    using Netz = typename Art::Netz;
    using Stoerung = typename Art::Stoerung;
    using Netze = typename Art::Netze;
    using Schluessel = typename Art::Schluessel;
    using Pruefung = typename Art::Pruefung;

    // db may be null (not owned).
    explicit TSektorXmlLeser(Pruefung* db = nullptr) : fdb(db) {}

    // True: a network file; false: a fault file.
    void setze_netzmodus(bool netze) { fnetzmodus = netze; }
    bool ist_netzmodus() const { return fnetzmodus; }

    // The record still open; none after its end tag.
    Netz* gib_aktuelles_netz() const { return fnetz; }
    Stoerung* gib_aktuelle_stoerung() const { return fstoerung; }

    // Names (lower case) that draw no "Falscher Tag" warning in each mode.
    static bool ist_bekannt_netz(const QString& name)
    {
        // The column names of the current description are known only after startDocument, which
        // fills spalten().
        return sektor_xmlleser::netznamen().count(name) > 0 || name == QLatin1String(Art::wurzel) ||
               spalten().netz.hat(name);
    }
    static bool ist_bekannt_stoerung(const QString& name)
    {
        if (sektor_xmlleser::stoerungsnamen().count(name) > 0 || name == QLatin1String(Art::wurzel) ||
            name == QString::fromLatin1(Art::stoerungselement).toLower() || spalten().stoerung.hat(name))
            return true;
        for (const char* zusatz : Art::zusatznamen())
            if (name == QLatin1String(zusatz)) return true;
        // The network name that the writer puts under the network column's name.
        return !spalten().netzname_element.isEmpty() && name == spalten().netzname_element;
    }

    bool startDocument() override
    {
        CSektorXmlParser::startDocument();
        SSpalten& s = spalten();
        const CDBTabelle* tn = Art::tabelle(Art::tabelle_netze);
        s.netz = CSektorSpaltenIndex(tn);
        s.stoerung = CSektorSpaltenIndex(Art::tabelle(Art::tabelle_stoerungen));
        // Without a network table the name stays empty, and ist_bekannt_stoerung skips an empty
        // one.
        s.netzname_element = tn != nullptr ? tn->gib_spaltenname(Art::netz_name).toLower() : QString();
        fnetz = nullptr;
        fstoerung = nullptr;
        ftextziel = 0;
        fnummern.clear();
        // Only the fault mode needs the numbers. Faults already in memory are entered before the
        // first record, so the file cannot bring in a twin of one of them.
        if (!fnetzmodus)
            for (const Stoerung* st : Stoerung::gib_stoerungsliste())
                fnummern.insert(qMakePair(st->gib_jahr(), QString(st->gib_nummer())));
        return true;
    }

    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& atts) override
    {
        // Must come before the base class call, which sets felement: the waiting text still
        // belongs to the element before, and its handler picks the column by that name.
        gib_zeichen_ab();
        if (!CXmlBasisHandler::startElement(namespaceURI, localName, qName, atts)) return false;
        // nimm_dokument reads the attributes later, when the text of the doc element is handed on,
        // so they are kept until the next start tag.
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

    bool endElement(const QString& namespaceURI, const QString& localName, const QString& qName) override
    {
        // The text of the closing element goes to its column before the end tag handler runs, so a
        // record is complete when it is tested.
        gib_zeichen_ab();
        CXmlBasisHandler::endElement(namespaceURI, localName, qName);
        // Text between this end tag and the next start tag then has no element name, so line
        // breaks and indentation do not reach the column just closed.
        felement = CQString();
        // The name is taken as the file spells it, not in lower case as with start tags; the end
        // handlers therefore compare with Netz and with Art::stoerungselement unchanged.
        const QString& name = qName.isEmpty() ? localName : qName;
        fuehre_aus([&] {
            if (fnetzmodus)
                endElementNetz(name);
            else
                endElementStoerung(name);
        });
        return true;
    }

    bool characters(const QString& text) override { return CSektorXmlParser::characters(text); }

protected:
    void startElementNetz(const CQString& name)
    {
        if (name == QLatin1String("netz")) {
            verwirf_offenen();
            beginne_datensatz();
            // The key starts empty with year 0. Parts that the file leaves out stay that way, and
            // endElementNetz recognises the gap.
            fnetz = Netze::neuesNetz(Schluessel(CQString(), CQString(), 0));
            fnetz->setze_id(-1);
            const CZeitVDN zeit = jetzt();
            fnetz->setze_erstelldatum(zeit);
            fnetz->setze_aktuelldatum(zeit);
            fnetz->setze_ersteller(gib_anwender());
            fnetz->setze_aktuellanwender(gib_anwender());
            Art::setze_gelesen(*fnetz, false);
            fnetz->setze_schreibschutz(true);
            ftextziel = 0;
            return;
        }
        if (!ist_bekannt_netz(name))
            melde(E_WARNUNG, CQString("startElement"), CQString(sektor_xmlleser::tr("Falscher Tag :%1").arg(name)));
    }

    void charactersNetz(const CQString& text)
    {
        if (fnetz == nullptr) return;
        const QString& name = felement;
        const unsigned spalte = spalten().netz.suche(name);
        // The key is changed as a copy and then put back, and each part is also written to its
        // column so that key and columns agree.
        Schluessel schluessel = fnetz->gib_schluessel();
        if (name == QLatin1String("netzbetreibernummer")) {
            schluessel.setze_evunr(text);
            fnetz->setze_schluessel(schluessel);
            fnetz->setze_string(Art::netz_evunr, text);
        } else if (name == QLatin1String("netznummer")) {
            schluessel.setze_netz_nr(text);
            fnetz->setze_schluessel(schluessel);
            fnetz->setze_string(Art::netz_netz_nr, text);
        } else if (name == QLatin1String("erfassungsjahr") || spalte == Art::netz_jahr) {
            // erfassungsjahr sets the year of the key even where the table has no column of that
            // name; the column is written only when suche found one.
            const unsigned jahr = sektor_xmlleser::jahr_aus(gib_int(text));
            schluessel.setze_jahr(jahr);
            fnetz->setze_schluessel(schluessel);
            if (spalte != 99999999u) fnetz->setze_uint(static_cast<int>(spalte), jahr);
        } else if (spalte == 99999999u || spalte == Art::netz_id || spalte == Art::netz_lock) {
            // 99999999 from suche means that no column has this name. Such text is ignored, and
            // the id and lock of the file are not taken over.
            return;
        } else if (spalte == Art::netz_kommentar) {
            // The comment's own text is not written here; endElementNetz puts the comment together
            // from the item elements.
            ftextziel = 1;
        } else {
            // Flags as the writers write them ("1") and as older files do ("Ja").
            setze_wert(fnetz->gib_daten(), spalte, text, {"Ja", "1"});
        }
    }

    void endElementNetz(const QString& name)
    {
        using sektor_xmlleser::tr;
        if (fnetz == nullptr) return;
        if (name == QLatin1String("item")) {
            const CQString& kommentar = fnetz->gib_kommentar();
            // Items are joined by line breaks, without one in front of the first: items a and b
            // give a, a break and b.
            fnetz->setze_kommentar(kommentar.isEmpty() ? fitemtext : haenge_an(kommentar, "\n" + fitemtext));
            fitemtext = CQString();
            return;
        }
        if (name != QLatin1String("Netz")) return;
        const auto& s = fnetz->gib_schluessel();
        const CQString anzeige = Art::text(*fnetz, true);
        // Operator number, network number and year must all be there, or the twin tests below
        // would compare incomplete keys.
        if (s.gib_evunr().isEmpty() || s.gib_netz_nr().isEmpty() || s.gib_jahr() == 0) {
            lehne_netz_ab(CQString(tr("Nicht importiert (Unvollständiger Schlüssel): Netz %1").arg(anzeige)));
        } else {
            // A record that the base class flags as faulty is rejected on the same path as a twin.
            bool doppelt = ist_datensatz_fehlerhaft();
            // The open network is passed over, or it would count as its own twin.
            for (Netz* n : Netze::gib_netzliste())
                if (n != fnetz && n->gib_schluessel().ist_gleich(s)) doppelt = true;
            bool db_fehler = false;
            // The database is asked only when memory shows no twin. An error during the query
            // counts as a twin, so a network that could not be tested is not taken.
            if (!doppelt && fdb != nullptr) doppelt = Art::vorhanden(*fdb, *fnetz, &db_fehler) || db_fehler;
            if (doppelt) {
                lehne_netz_ab(CQString(tr("Nicht importiert (Netz bereits vorhanden): Netz %1").arg(anzeige)));
            } else {
                zaehle_importiert();
                melde_info_zeile(CQString("endElementNetz"), CQString(tr("importiert: Netz %1").arg(anzeige)));
                Art::fertig(*fnetz);
            }
        }
        // An accepted network stays in the collection; only the reader lets go of it. After a
        // rejection the pointer is already null.
        fnetz = nullptr;
        ftextziel = 0;
    }

    void startElementStoerung(const CQString& name)
    {
        if (sektor_xmlleser::ist_in(name, {"item", "zeile", "itemp", "url"})) {
            fitemtext = CQString();
            // From the second line on, the break is added when the line starts, so none trails the
            // last line. Items a and b in meldetext: a is appended and fzeilen becomes 1, the
            // start of b adds the break, its end adds b.
            if (fstoerung != nullptr && fzeilen > 0 &&
                (name == QLatin1String("item") || name == QLatin1String("zeile"))) {
                // ftextziel 0 means the message text and 1 the remark; with 6, inside dokumente,
                // neither is touched.
                if (ftextziel == 0) fstoerung->setze_meldetext(haenge_an(fstoerung->gib_meldetext(), "\n"));
                if (ftextziel == 1) fstoerung->setze_bemerkung(haenge_an(fstoerung->gib_bemerkung(), "\n"));
            }
            return;
        }
        if (name == QString::fromLatin1(Art::stoerungselement).toLower()) {
            verwirf_offenen();
            beginne_datensatz();
            auto* stoerung = new Stoerung();
            Art::haenge_an(stoerung);
            stoerung->setze_id(-1);
            const CZeitVDN zeit = jetzt();
            stoerung->setze_erstelldatum(zeit);
            stoerung->setze_aktuelldatum(zeit);
            stoerung->setze_ersteller(gib_anwender());
            stoerung->setze_aktuellanwender(gib_anwender());
            Art::setze_gelesen(*stoerung, false);
            stoerung->setze_schreibschutz(true);
            fstoerung = stoerung;
            ftextziel = 0;
            return;
        }
        // The target is chosen by the start tag, so a file without line
        // breaks inside these elements reads the same.
        if (fstoerung != nullptr && name == QLatin1String("bemerkung")) {
            // The start tag empties the remark and restarts the line count, so a second bemerkung
            // element replaces the first one.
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
        if (!ist_bekannt_stoerung(name))
            melde(E_WARNUNG, CQString("startElement"), CQString(sektor_xmlleser::tr("Falscher Tag :%1").arg(name)));
    }

    void charactersStoerung(const CQString& text)
    {
        if (fstoerung == nullptr) return;
        const QString& name = felement;
        const unsigned spalte = spalten().stoerung.suche(name);
        if (name == QLatin1String("netzbetreibernummer")) {
            fstoerung->gib_schluessel().setze_evunr(text);
        } else if (name == QLatin1String("netznummer")) {
            fstoerung->gib_schluessel().setze_netz_nr(text);
        } else if (name == QLatin1String("bemerkung")) {
            ftextziel = 1;
        } else if (name == QLatin1String("meldetext")) {
            ftextziel = 0;
        } else if (spalte == Art::st_jahr) {
            fstoerung->setze_jahr(static_cast<int>(sektor_xmlleser::jahr_aus(gib_int(text))));
        } else if (spalte == Art::st_nummer) {
            fstoerung->setze_nummer(text);
        } else if (spalte == Art::st_kommentar) {
            ftextziel = 0;
        } else if (name == QLatin1String("dokumente")) {
            ftextziel = 6;
        } else if (name == QLatin1String("doc") && ftextziel == 6) {
            nimm_dokument(text);
        } else if (spalte == 99999999u || spalte == Art::st_netzid || spalte == Art::st_lock ||
                   spalte == Art::st_aktuellanwender || spalte == Art::st_pstatus) {
            // The file's network id, lock, last user and st_pstatus are not taken over; the last
            // user stays the one set at the start tag.
            return;
        } else {
            // Only Ja is passed as the true word here, unlike for networks, where 1 counts as
            // well.
            setze_wert(fstoerung->gib_daten(), spalte, text, {"Ja"});
        }
    }

    void endElementStoerung(const QString& name)
    {
        using sektor_xmlleser::tr;
        if (fstoerung == nullptr) return;
        if (name != QLatin1String(Art::stoerungselement)) {
            // Counted at the end, so that the first line finds 0 and gets no break in front. A
            // zeile only counts; its text comes from elements such as itemp and url inside it, so
            // itemp x and url y make one line xy.
            if (name == QLatin1String("item") || name == QLatin1String("zeile")) ++fzeilen;
            if (sektor_xmlleser::ist_in(name, {"item", "itemp", "url"})) {
                if (ftextziel == 0) fstoerung->setze_meldetext(haenge_an(fstoerung->gib_meldetext(), fitemtext));
                if (ftextziel == 1) fstoerung->setze_bemerkung(haenge_an(fstoerung->gib_bemerkung(), fitemtext));
                fitemtext = CQString();
            }
            return;
        }
        const auto& s = fstoerung->gib_schluessel();
        const CQString anzeige = Art::text(*fstoerung, true);
        if (s.gib_evunr().isEmpty() || s.gib_netz_nr().isEmpty() || s.gib_jahr() == 0) {
            lehne_stoerung_ab(CQString(tr("Nicht importiert (Unvollständiger Schlüssel): Störung %1").arg(anzeige)));
        } else if (Netz* netz = Netze::gib_netz(s); netz == nullptr) {
            lehne_stoerung_ab(CQString(tr("Nicht importiert (Netz ist nicht eingelesen): Störung %1").arg(anzeige)));
        } else {
            // The network must already be in memory, so network files have to be read before fault
            // files.
            fstoerung->setze_netz(netz);
            bool db_fehler = false;
            // The twin test in memory compares year and number alone, without the network numbers.
            const QPair<unsigned int, QString> kennung(fstoerung->gib_jahr(), QString(fstoerung->gib_nummer()));
            if (ist_datensatz_fehlerhaft() || fnummern.contains(kennung)) {
                lehne_stoerung_ab(
                    CQString(tr("Nicht importiert (Störung ist bereits vorhanden): Störung %1").arg(anzeige)));
            } else if (fdb != nullptr && (Art::vorhanden(*fdb, *fstoerung, &db_fehler) || db_fehler)) {
                lehne_stoerung_ab(
                    CQString(tr("Nicht importiert (Störung ist in DB bereits vorhanden): Störung %1").arg(anzeige)));
            } else {
                zaehle_importiert();
                // Entered only after acceptance, so a rejected fault does not block a later one
                // with the same number.
                fnummern.insert(kennung);
                melde_info_zeile(CQString("endElementStoerung"), CQString(tr("importiert: Störung %1").arg(anzeige)));
                CQString meldung;
                // The check runs after the fault is taken, and its text is not used: broken rules
                // do not keep a fault out.
                fstoerung->pruefe(meldung);
                Art::fertig(*fstoerung);
            }
        }
        fstoerung = nullptr;
        ftextziel = 0;
    }

    // A record element that starts while another is open: the open one is
    // removed as incomplete.
    void verwirf_offenen()
    {
        using sektor_xmlleser::tr;
        if (fnetz != nullptr) {
            melde(E_EINGABEFEHLER, CQString("importiere_xml"),
                  CQString(tr("Netz %1 unvollständig eingelesen! Netz wird entfernt.").arg(Art::text(*fnetz, false))));
            // The reader's pointer is cleared before the record is removed and deleted, so it does
            // not point at a deleted record at any time in between.
            Netz* netz = fnetz;
            fnetz = nullptr;
            Netze::entferne_netz(netz);
            delete netz;
        }
        if (fstoerung != nullptr) {
            melde(E_EINGABEFEHLER, CQString("importiere_xml"),
                  CQString(tr("Störung %1 unvollständig eingelesen! Störung wird entfernt.")
                               .arg(Art::text(*fstoerung, false))));
            Stoerung* stoerung = fstoerung;
            fstoerung = nullptr;
            Stoerung::entferne_stoerung(stoerung);
            delete stoerung;
        }
    }

private:
    struct SSpalten {
        CSektorSpaltenIndex netz;
        CSektorSpaltenIndex stoerung;
        QString netzname_element;
    };
    // Taken from the current description on every document start.
    static SSpalten& spalten()
    {
        // One set per Art, shared by all readers of that kind; this lets the static ist_bekannt
        // functions use it without a reader.
        static SSpalten s;
        return s;
    }

    static CZeitVDN jetzt()
    {
        CZeitVDN zeit;
        zeit.setze_jetzt();
        return zeit;
    }

    // Hands the collected character data of the current element on.
    void gib_zeichen_ab()
    {
        // An XML parser may split one text over several characters() calls, so the pieces are
        // collected and handled once at the next tag. Without text there is nothing to pass on and
        // the handlers are not called.
        if (!hat_zeichen()) return;
        const CQString text(nimm_zeichen());
        if (sektor_xmlleser::ist_in(felement, {"item", "itemp", "url"})) {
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

    // A "doc" with a description: its plain file name without the fault's
    // prefix joins the fault's documents.
    void nimm_dokument(const CQString& text)
    {
        const int index = fattribute.index(QStringLiteral("desc"));
        if (index < 0) return;
        const CQString beschreibung(fattribute.value(index));
        qDebug().noquote() << QStringLiteral("doc=%1 desc=%2").arg(text, beschreibung);
        // File names and descriptions are two lists in step: entry n of one belongs to entry n of
        // the other. The pair is a copy, so it takes effect only through setze_dokumente.
        std::pair<QStringList, QStringList> paar = Art::dokumente(*fstoerung);
        // Once MAX_DOKUMENTE names are held, further ones are dropped.
        if (paar.first.size() >= MAX_DOKUMENTE) return;
        const CQString datei = gib_dokumentname(text, CQString(Art::dokumentpraefix(*fstoerung) + "_"));
        // Only a plain file name may come from the file.
        if (datei.isEmpty() || datei == QLatin1String(".") || datei == QLatin1String("..") ||
            datei.contains(QLatin1Char('/')) || datei.contains(QLatin1Char('\\')))
            return;
        paar.first.append(datei);
        paar.second.append(beschreibung);
        Art::setze_dokumente(*fstoerung, paar);
    }

    void lehne_netz_ab(const CQString& text)
    {
        zaehle_nicht_importiert();
        melde(E_SYNTAXFEHLER, CQString("endElementNetz"), text);
        // The record leaves the collection before it is deleted, so the list holds no pointer to
        // freed memory. The caller must not use the record afterwards.
        Netz* netz = fnetz;
        fnetz = nullptr;
        Netze::entferne_netz(netz);
        delete netz;
    }

    void lehne_stoerung_ab(const CQString& text)
    {
        zaehle_nicht_importiert();
        melde(E_SYNTAXFEHLER, CQString("endElementStoerung"), text);
        Stoerung* stoerung = fstoerung;
        fstoerung = nullptr;
        Stoerung::entferne_stoerung(stoerung);
        delete stoerung;
    }

    // Null means that only the records in memory are tested for twins.
    Pruefung* fdb = nullptr;
    bool fnetzmodus = true;
    Netz* fnetz = nullptr;
    Stoerung* fstoerung = nullptr;
    // (year, number) of the faults in the list, the open one excepted: the
    // twin test of a large file stays linear.
    QSet<QPair<unsigned int, QString>> fnummern;
};

// Reads a network file or a fault file into the sector's collections with
// the reader (the records are not stored): (read, skipped). log may be null.
template <class Leser>
std::pair<int, int> importiere_sektor_xml(const CQString& datei, CQLogBase* log, typename Leser::Pruefung* db,
                                          bool netze)
{
    using Art = typename Leser::Art;
    using sektor_xmlleser::tr;
    // leser has to outlive importiere_sektor_datei, because the callbacks below hold it by
    // reference.
    Leser leser(db);
    leser.setze_netzmodus(netze);
    SSektorXmlImport auftrag;
    auftrag.start_text =
        CQString((netze ? tr("Importiere Netze aus %1") : tr("Importiere Störungen aus %1")).arg(datei));
    // %1 stays open here, as the name of an unfinished record is known only while reading.
    auftrag.unvollstaendig_text = netze ? tr("Netz %1 unvollständig eingelesen! Netz wird entfernt.")
                                        : tr("Störung %1 unvollständig eingelesen! Störung wird entfernt.");
    auftrag.offener_name = [&leser, netze] {
        if (netze) return leser.gib_aktuelles_netz() ? Art::text(*leser.gib_aktuelles_netz(), false) : CQString();
        return leser.gib_aktuelle_stoerung() ? Art::text(*leser.gib_aktuelle_stoerung(), false) : CQString();
    };
    auftrag.entferne_offenen = [&leser, netze] {
        if (netze) {
            auto* netz = leser.gib_aktuelles_netz();
            Leser::Netze::entferne_netz(netz);
            delete netz;
        } else {
            auto* stoerung = leser.gib_aktuelle_stoerung();
            Leser::Stoerung::entferne_stoerung(stoerung);
            delete stoerung;
        }
    };
    const std::pair<int, int> zaehler = importiere_sektor_datei(datei, leser, log, auftrag);
    if (netze) {
        // Runs once after the networks are read. An error here is reported, but the counts are
        // still returned, since the networks are already in memory.
        try {
            Leser::Netze::aktualisiere_felder();
        } catch (CFehlerBasis& fehler) {
            fehler.melde(true);
        }
    }
    return zaehler;
}

QT_WARNING_POP
