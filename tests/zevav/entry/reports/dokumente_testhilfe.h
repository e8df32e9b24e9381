// Pieces of the report tests: a fault in a temporary program tree (working
// folder = current folder for the templates, program root for the logos, an
// own output folder), both customer versions kept and restored, stages and
// fault locations, and the comparison with a kept expected page.
#pragma once

#include "tests/support/testhilfen.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/entry/erfassung_berichte.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTextStream>

#include <string>

namespace dokumente_test {

inline CZeitVDN zeit(int tag, int monat, int jahr, int stunde, int minute, int sekunde = 0)
{
    CZeitVDN z;
    z.setze_werte(tag, monat, jahr, stunde, minute, sekunde, 0);
    return z;
}

class DokumenteTest : public erfassung_test::ErfassungTest {
protected:
    DokumenteTest()
        : fkv(gib_ovmisc_kundenversion()), falt_arbeit(gib_arbeitsverzeichnis_dir().absolutePath()),
          falt_root(gib_orvesta_root().absolutePath()), falt_dokumente(gib_dokumente_dir().absolutePath()),
          fschreiber(gib_berichtsschreiber())
    {
        QDir().mkpath(fverz.qpfad(QStringLiteral("programm")));
        QDir().mkpath(fverz.qpfad(QStringLiteral("arbeit")));
        QDir().mkpath(fverz.qpfad(QStringLiteral("dokumente")));
        setze_orvesta_root(CQString(fverz.qpfad(QStringLiteral("programm"))));
        setze_arbeitsverzeichnis(CQString(fverz.qpfad(QStringLiteral("arbeit"))));
        setze_dokumente_dir(fverz.qpfad(QStringLiteral("dokumente")));
        setze_einstellung_wert("/Orvesta/Zeitformat", 0u);
        // "%L1" figures are written in the user's locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~DokumenteTest() override
    {
        gib_berichtsschreiber() = fschreiber;
        QLocale::setDefault(falt_locale);
        setze_kundenversion(fkv);
        setze_dokumente_dir(falt_dokumente);
        setze_orvesta_root(CQString(falt_root));
        setze_arbeitsverzeichnis(CQString(falt_arbeit));
    }

    // Customer version of the misc object and of the catalogues.
    static void version(unsigned kv)
    {
        setze_kundenversion(kv);
        kunde(kv);
    }
    // A file in the current folder, where the templates are looked up first.
    void datei(const QString& name, const std::string& inhalt)
    {
        orvesta::test::schreibe_datei(fverz.pfad(name.toStdString()), inhalt);
    }
    // A file below the program root.
    void programmdatei(const QString& name, const std::string& inhalt)
    {
        orvesta::test::schreibe_datei(fverz.pfad("programm/" + name.toStdString()), inhalt);
    }
    std::string arbeitsdatei(const QString& name) const
    {
        QFile f(fverz.qpfad(QStringLiteral("arbeit/") + name));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<fehlt>");
    }

    static CVersorgungsstufen* stufe(CStoerung* s, const CZeitVDN& beginn, const CZeitVDN& ende, int vutyp = 0)
    {
        CVersorgungsstufen* vu = s->neue_versorgungsstufe(true);
        vu->setze_beginn_direkt(beginn);
        vu->setze_ende_direkt(ende);
        vu->setze_vutyp(vutyp);
        vu->setze_vdnrelevant(true);
        return vu;
    }
    static CVDNFehlerort* fehlerort(CStoerung* s, const char* code, const char* name = "")
    {
        CVDNFehlerort* fe = s->neuer_fehlerort(true);
        fe->setze_fe_st_direkt(code);
        fe->setze_betriebsmittelname(CQString(name));
        return fe;
    }

    // Both pages of the fault report as the registered writer makes them.
    static std::pair<QString, QString> bericht(CStoerung& s)
    {
        QString t1, t2;
        {
            QTextStream s1(&t1, QIODevice::WriteOnly | QIODevice::Text);
            QTextStream s2(&t2, QIODevice::WriteOnly | QIODevice::Text);
            gib_berichtsschreiber().schreibe_stoerbericht_html(s1, s2, s);
        }
        return {t1, t2};
    }

    orvesta::test::TempArbeitsverzeichnis fverz;

private:
    unsigned fkv;
    QLocale falt_locale;
    QString falt_arbeit;
    QString falt_root;
    QString falt_dokumente;
    SBerichtsschreiber fschreiber;
};

// Compares the page with the kept file daten/<name>; with the environment
// variable ORVESTA_ERWARTUNG_SCHREIBEN set the file is written instead (and
// the test fails, so that a new file is always looked at).
inline void vergleiche_mit_datei(const QString& seite, const std::string& name)
{
    const std::string pfad = orvesta::test::quellpfad("tests/zevav/entry/reports/daten/" + name);
    if (qEnvironmentVariableIsSet("ORVESTA_ERWARTUNG_SCHREIBEN")) {
        orvesta::test::schreibe_datei(pfad, seite.toStdString());
        ADD_FAILURE() << "written " << pfad;
        return;
    }
    QFile f(QString::fromStdString(pfad));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pfad;
    EXPECT_EQ(seite.toStdString(), f.readAll().toStdString()) << name;
}

}  // namespace dokumente_test
