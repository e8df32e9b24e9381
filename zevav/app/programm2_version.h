// The version report of the help menu's "Info": an HTML page made from a
// template of the support folder whose $-placeholders are replaced by facts
// of the running program; the small about dialog when there is no template.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDialog>
#include <QObject>
#include <QStringList>

#include <functional>

class QTextStream;

// Writes the report into a text stream; support files named by placeholders
// are written into the same stream.
class CHtmlVersion : public QObject {
public:
    // False when the template cannot be opened.
    bool schreibe_bericht(QTextStream& ausgabe);
    // The line with its placeholders replaced (support files are written to
    // the stream during the call).
    CQString ersetze_platzhalter(const CQString& zeile);
    // False when the file cannot be opened. A file already being written
    // (it names itself, directly or through others) is not written again.
    bool fuege_supportdatei_ein(const CQString& name);

private:
    CQString gib_wert(const QString& platzhalter);

    QTextStream* fausgabe = nullptr;
    // Support files being written, outermost first.
    QStringList fsupportdateien;
};

// The fixed about dialog "version".
class CBversion : public QDialog {
public:
    CBversion(QWidget* eltern = nullptr, const char* name = nullptr, bool modal = false,
              Qt::WindowFlags flags = Qt::WindowFlags());
};

// What the report needs of later layers; an empty entry: the service is
// absent (the sector databases count as not connected, the report goes to a
// plain HTML window).
struct SVersionsAnbindung {
    // Row count of a table of a sector database (sektor 1 gas, 2 water,
    // 3 district heating, 4 sewage; tabelle 0 networks, 1 faults, 2 damages,
    // 3 supply interruptions); negative while that database is not open.
    std::function<int(int sektor, int tabelle)> zaehle_sektortabelle;
    // The HTML report viewer (parent, title), not yet shown.
    std::function<QDialog*(QWidget* eltern, const CQString& titel)> erzeuge_berichtsfenster;
    // Writes the page to the viewer's output file under the name and shows it.
    std::function<void(QDialog* fenster, const CQString& html, const CQString& name)> schreibe_berichtsseite;
    // The viewer's report name.
    std::function<void(QDialog* fenster, const CQString& berichtsname)> setze_berichtsname;
};

SVersionsAnbindung& gib_versions_anbindung();
