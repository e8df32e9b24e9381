// Fixture of the gas exchange XML tests: the test access with a database
// whose answers a test sets, a job log that keeps its lines, records made
// with a few values, and the files as text.
#pragma once

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/cgasxmlparser.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/czeitvdn.h"
#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/testhilfen.h"

#include <QFile>
#include <QTextDocumentFragment>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace gas_xml_test {

// A database that knows the keys and numbers a test gives it.
class CDbAttrappe : public orvesta::test::CGasTestZugriff {
public:
    // Compares the network number alone: with "02" in netze, the keys of 2019 and 2020 both count
    // as present, whatever their pressure stage and supplier number.
    bool istNetzVorhanden(const CGasSchluessel& s) override
    {
        return netze.count(s.gib_netznummer()) != 0;
    }
    // The throw comes before the lookup, so wirft also hits numbers that are known. Otherwise the
    // key is ignored: with "17" in stoerungen, "17" gives 42 and "18" gives 99999999.
    unsigned int gib_stoerungsid(const CGasSchluessel&, const CQString& nummer) override
    {
        if (wirft) throw CQFehler(E_FATALER_FEHLER, CQString("Verbindung verloren"));
        return stoerungen.count(nummer) != 0 ? 42u : 99999999u;
    }
    // Same text for every id. Unless a test sets sperrer the answer is empty, not the "not
    // available" text of the base class.
    CQString ist_stoerung_gelockt(unsigned int) override { return sperrer; }
    // With lesefehler set, the record stays untouched and the text is returned. Otherwise the
    // record gets a recognisable text and one damage entry, so a test can tell values read here
    // from values of the file. This override hides the base overloads for networks and odorations,
    // hence the using declaration after it.
    CQString read_from_db(CGasStoerung& stoerung) override
    {
        if (!lesefehler.isEmpty()) return lesefehler;
        stoerung.setze_string(e_gs_s_hr, CQString("aus der DB"));
        stoerung.neuer_schaden(true)->setze_string(e_go_s_so, CQString("P0A"));
        return CQString();
    }
    using orvesta::test::CGasTestZugriff::read_from_db;
    std::set<QString> netze;
    std::set<QString> stoerungen;
    // Stays in force for every later lookup until the test clears it.
    bool wirft = false;
    CQString sperrer;
    CQString lesefehler;
};

// Both kinds of text line go into one list in the order of the calls; progress, titles and plain
// set texts are dropped and cannot be found by enthaelt.
class CZeilenLog : public CQLogBase {
public:
    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const CQString& text, const int&) override { zeilen << text; }
    void neue_textzeile(const CQString& text, int) override { zeilen << text; }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    // Compares the plain text of each line, so a match may run across formatting and escaped
    // characters count as what they show. A text spread over two log lines is not found.
    bool enthaelt(const QString& text) const
    {
        for (const QString& z : zeilen)
            if (QTextDocumentFragment::fromHtml(z).toPlainText().contains(text)) return true;
        return false;
    }
    QStringList zeilen;
};

inline CGasSchluessel schluessel(int druckstufe, const char* evu, const char* netz, int jahr)
{
    return CGasSchluessel(druckstufe, CQString(evu), CQString(netz), jahr);
}

// A file that cannot be opened and an empty one give the same empty text, so a comparison of two
// files should also check that there is content.
inline QString lies(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

inline void schreibe(const QString& datei, const QString& text)
{
    QFile f(datei);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(text.toUtf8());
}

// Lines without the date and time of the export.
inline QString ohne_zeitstempel(const QString& text)
{
    QStringList zeilen = text.split(QLatin1Char('\n'));
    zeilen.erase(std::remove_if(zeilen.begin(), zeilen.end(),
                                [](const QString& z) {
                                    // The whole line is dropped, so whatever else stands on it is
                                    // left out of the comparison too.
                                    return z.contains(QLatin1String("<datum>")) ||
                                           z.contains(QLatin1String("<uhrzeit>"));
                                }),
                 zeilen.end());
    return zeilen.join(QLatin1Char('\n'));
}

// QString::count also counts overlapping matches: "aa" occurs twice in "aaa".
inline int zaehle(const QString& text, const QString& teil) { return text.count(teil); }

// Import modes, faults and networks are kept outside the fixture and outlive a test, so the modes
// are set on the way in and everything is cleared on the way out.
class GasXml : public orvesta::test::ImTempVerzeichnis {
protected:
    GasXml()
    {
        setze_gas_netz_importmodus(0);
        setze_gas_stoerung_importmodus(0);
    }
    ~GasXml() override
    {
        // Faults go before networks, because those made by stoerung() refer to their network.
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        CGasNetze::loesche_netzbetreibernamen();
        setze_gas_netz_importmodus(0);
        setze_gas_stoerung_importmodus(0);
    }

    CGasNetz* netz(const char* nummer, int jahr = 2020, int druckstufe = 3, const char* evu = "9870001")
    {
        // The order of the values changes here: netz("02") gives the key (3, "9870001", "02",
        // 2020). Creation and last change get different times and users, so a mix-up shows in the
        // file.
        CGasNetz* n = CGasNetze::neuesNetz(schluessel(druckstufe, evu, nummer, jahr));
        n->setze_erstelldatum(CZeitVDN(1, 2, 2020, 8, 0, 0, 0));
        n->setze_aktuelldatum(CZeitVDN(2, 2, 2020, 9, 30, 0, 0));
        n->setze_ersteller(CQString("anna"));
        n->setze_aktuellanwender(CQString("ben"));
        return n;
    }

    CGasStoerung* stoerung(CGasNetz* n, const char* nummer)
    {
        auto* s = new CGasStoerung(n->gib_schluessel());
        s->setze_nummer(CQString(nummer));
        // Year and supplier number are repeated from the network's key, so the fields of the fault
        // agree with the key it was made with.
        s->setze_uint(e_gs_i_jahr, n->gib_schluessel().gib_jahr());
        s->setze_string(e_gs_s_evunummer, n->gib_schluessel().gib_evunummer());
        s->setze_netz(n);
        s->setze_id(-1);
        s->setze_erstelldatum(CZeitVDN(1, 2, 2020, 8, 0, 0, 0));
        s->setze_aktuelldatum(CZeitVDN(2, 2, 2020, 9, 30, 0, 0));
        s->setze_ersteller(CQString("anna"));
        s->setze_aktuellanwender(CQString("ben"));
        // Hands the new fault to the list of loaded faults, which the fixture's destructor
        // empties; the test just borrows the returned pointer.
        CGasStoerung::fuege_geladene_stoerung_hinzu(s);
        return s;
    }

    std::pair<int, int> importiere_netze(const QString& datei, bool db = false)
    {
        return CGasNetze::importiere_xml(CQString(datei), &flog, db);
    }
    std::pair<int, int> importiere_stoerungen(const QString& datei, bool db = false)
    {
        return CGasStoerungen::importiere_xml(CQString(datei), &flog, db);
    }

    // As a member it is registered before the constructor body runs and still is during the
    // destructor body, when the records are deleted.
    CDbAttrappe fdb;
    // Collects over all imports of one test, so enthaelt also finds lines of an earlier import.
    CZeilenLog flog;
};

}  // namespace gas_xml_test
