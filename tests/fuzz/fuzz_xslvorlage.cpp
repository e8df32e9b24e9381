// A report template (a file beside the program) copied with its text
// variables replaced: any file copies without harm, and a line without "$"
// stays as it is. The first byte chooses the file-reference mode.
#include "tests/fuzz/fuzzhilfe.h"

#include "evaluations/reports/xmlberichtvorlage.h"

#include "foundation/steuer/verzeichnisse.h"

#include <QDir>
#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    if (groesse < 1) return 0;
    const QString vorlage = orvesta_fuzz::schreibe_eingabe(daten + 1, groesse - 1, "vorlage.xsl");
    const QString ordner = QFileInfo(vorlage).absolutePath();
    // Logos are looked for and copied only inside the private folder.
    setze_dokumente_dir(ordner);
    CXmlBerichtVorlage v;
    v.setze_verzeichnisse(ordner, ordner);
    v.setze_protokollseite(ordner + QStringLiteral("/protokoll.html"));
    v.setze_dateireferenz_modus(daten[0] % 3);
    v.setze_xwdir(QStringLiteral("\\\\server\\share"));
    if (!v.kopiere_vorlage(vorlage, ordner + QStringLiteral("/.vorlage.xsl"))) __builtin_trap();
    const QString zeile = QString::fromUtf8(reinterpret_cast<const char*>(daten + 1), static_cast<int>(groesse - 1));
    const QString ergebnis = v.ersetze_variablen(zeile);
    if (!zeile.contains(QLatin1Char('$')) && ergebnis != zeile) __builtin_trap();
    return 0;
}
