// Shared helpers of the catalogue tests: a collector of log lines, a fixture
// in a temporary folder that keeps the capture mode, the file names of the
// catalogue unit and the entries of every catalogue, and catalogue names
// unique within the test program.
#pragma once

#include "zevav/model/cinfobasis.h"
#include "zevav/model/erfassungsmodus.h"

#include "foundation/steuer/meldung.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QString>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace infobasis_test {

// Collects the lines that reach the Qt logger group.
class Sammler : public CQLogBase {
public:
    std::vector<std::pair<QString, int>> zeilen;
    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const CQString& text, const int& level) override { zeilen.emplace_back(text, level); }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    bool versteht_html() const override { return true; }
    // Lines that contain the text.
    int zaehle(const QString& text) const
    {
        int n = 0;
        for (const auto& z : zeilen) n += z.first.contains(text);
        return n;
    }
};

// A catalogue name not used before in this program.
inline CQString neuer_name(const char* stamm)
{
    static int zaehler = 0;
    return CQString(QStringLiteral("%1 H%2").arg(QLatin1String(stamm)).arg(++zaehler));
}

class InfoBasisTest : public orvesta::test::ImTempVerzeichnis {
protected:
    InfoBasisTest()
        : fmodus(gib_erfassungsmodus()),
          fstatistik(CInfoBasis::gib_statistik_datei()),
          fred(CInfoBasis::gib_statistik_red_datei())
    {
        for (CInfoBasis* k : gib_infobasis_liste())
            fkataloge[k] = {k->gib_name(), k->ist_einzeln_gelesen(), k->gib_eintraege()};
        CInfoBasis::setze_statistik_red_datei(CQString());
    }
    ~InfoBasisTest() override
    {
        // Catalogues stay registered for the whole program: those the test
        // filled or created get back what they held before. One read on its
        // own during the test keeps what it read: it is never read again.
        for (CInfoBasis* k : gib_infobasis_liste()) {
            const auto alt = fkataloge.find(k);
            const bool bekannt = alt != fkataloge.end() && alt->second.name == k->gib_name();
            if (k->ist_einzeln_gelesen() && !(bekannt && alt->second.einzeln_gelesen)) continue;
            k->setze_eintraege(bekannt ? alt->second.eintraege : CInfoEintraege());
        }
        setze_erfassungsmodus(fmodus);
        CInfoBasis::setze_statistik_datei(fstatistik);
        CInfoBasis::setze_statistik_red_datei(fred);
    }

    // Writes the file into the test folder and returns its path.
    CQString datei(const std::string& name, const std::string& inhalt)
    {
        orvesta::test::schreibe_datei(fverz.pfad(name), inhalt);
        return CQString(fverz.qpfad(QString::fromStdString(name)));
    }

    unsigned fmodus;
    CQString fstatistik;
    CQString fred;
    struct SKatalog {
        CQString name;
        bool einzeln_gelesen;
        CInfoEintraege eintraege;
    };
    std::map<CInfoBasis*, SKatalog> fkataloge;
};

// The eight texts of an entry as one line, for compact comparisons.
inline std::string als_text(const CInfoEintrag& e)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(e.fvater, e.fcode, e.flangtext, e.fkurztext, e.fhtmltext, e.fzusatztext, e.fkennung, e.fmodusflags)
        .toStdString();
}

// An entry with short, HTML and additional text "k-", "h-", "z-" + code.
inline CInfoEintrag eintrag(const char* vater, const char* code, const char* lang, const char* flags = "",
                            const char* kennung = "")
{
    CInfoEintrag e;
    e.fvater = CQString(vater);
    e.fcode = CQString(code);
    e.flangtext = CQString(lang);
    e.fkurztext = CQString(QStringLiteral("k-%1").arg(QLatin1String(code)));
    e.fhtmltext = CQString(QStringLiteral("h-%1").arg(QLatin1String(code)));
    e.fzusatztext = CQString(QStringLiteral("z-%1").arg(QLatin1String(code)));
    e.fkennung = CQString(kennung);
    e.fmodusflags = CQString(flags);
    return e;
}

inline std::vector<std::string> codes(const CInfoBasis& k)
{
    std::vector<std::string> c;
    for (const CInfoEintrag& e : k.eintraege()) c.push_back(e.fcode.toStdString());
    return c;
}

inline std::vector<std::string> texte(const CInfoBasis& k)
{
    std::vector<std::string> t;
    for (const CInfoEintrag& e : k.eintraege()) t.push_back(als_text(e));
    return t;
}

}  // namespace infobasis_test
