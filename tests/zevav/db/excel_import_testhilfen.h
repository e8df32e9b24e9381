// Shared by the tests of the Excel/CSV imports: a job log that keeps its
// lines with their levels, and the files of an import description.
#pragma once

#include "tests/support/testhilfen.h"

#include "foundation/gui/ccbaselog.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QStringList>
#include <QTextDocumentFragment>

#include <string>
#include <utility>
#include <vector>

namespace orvesta::test {

class CImportLog : public CCBaseLog {
public:
    CImportLog() : CCBaseLog(nullptr) { melde_an_loggruppen(); }
    void thread_beendet() override {}
    void setze_fortschritt(const unsigned int&) override {}
    void setze_gesamtschritte(const unsigned int&) override {}
    void schreibe_titelzeile(const CQString& text) override { titel << text; }
    void schreibe_zeile(const CQString& text, const int& typ) override
    {
        const QString klar = text.contains(QLatin1Char('<')) ? QTextDocumentFragment::fromHtml(text).toPlainText()
                                                            : QString(text);
        zeilen.emplace_back(klar, typ);
        if (typ == 2) setze_fehler();
    }
    void neue_textzeile(const CQString&, int) override {}

    // Lines that contain the text, at the level (-1: any). Runs of blanks
    // count as one (the HTML lines lose them).
    int anzahl(const QString& teil, int stufe = -1) const
    {
        const QString gesucht = teil.simplified();
        int n = 0;
        for (const auto& z : zeilen)
            if (z.first.simplified().contains(gesucht) && (stufe < 0 || z.second == stufe)) ++n;
        return n;
    }
    // Error lines, without those of the fault and network checks' missing rules (the
    // rule files are not installed for the tests).
    int fehler() const
    {
        int n = 0;
        for (const auto& z : zeilen)
            if (z.second == 2 && !z.first.contains(QStringLiteral("prüfregel "))) ++n;
        return n;
    }
    void leere()
    {
        zeilen.clear();
        setze_fehler_zurueck();
    }
    QString alles() const
    {
        QStringList l;
        for (const auto& z : zeilen) l << QStringLiteral("%1 %2").arg(z.second).arg(z.first);
        return l.join(QLatin1Char('\n'));
    }

    std::vector<std::pair<QString, int>> zeilen;
    QStringList titel;
};

// Writes the description and the data file into the folder and names the
// description in the setting.
inline QString schreibe_importdateien(TempArbeitsverzeichnis& verz, const char* einstellung,
                                      const std::string& beschreibung, const std::string& daten)
{
    registriere_anwendung_einstellungen();
    schreibe_datei(verz.pfad("import.inf"), beschreibung);
    schreibe_datei(verz.pfad("daten.csv"), daten);
    setze_einstellung_wert(einstellung, CQString(verz.qpfad("import.inf")));
    return verz.qpfad("daten.csv");
}

}  // namespace orvesta::test
