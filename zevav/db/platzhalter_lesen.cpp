// Weak stand-ins for functions of the neighbouring persistence modules that
// are not in this tree yet. Each does nothing or fails with a clear text;
// the real definitions replace them, and this file goes with the merge.
#include "zevav/db/platzhalter_lesen.h"

#include <QCoreApplication>

namespace CImport {

namespace {
CQString fehlt(const char* funktion)
{
    return CQString(QCoreApplication::translate("CImport", "%1: nicht verfügbar")
                        .arg(QLatin1String(funktion)));
}
}  // namespace

__attribute__((weak)) CQString selectFE(bool, int) { return CQString(); }
__attribute__((weak)) CQString selectVU(bool, int) { return CQString(); }
__attribute__((weak)) CQString selectSchutz() { return CQString(); }
__attribute__((weak)) CQString leseFEZeile(QSqlQuery&, bool& gefunden, CStoerung*&, bool)
{
    gefunden = false;
    return fehlt("leseFEZeile");
}
__attribute__((weak)) CQString leseVUZeile(QSqlQuery&, bool& gefunden, CStoerung*&, bool)
{
    gefunden = false;
    return fehlt("leseVUZeile");
}
__attribute__((weak)) CQString leseVU(CStoerung*) { return fehlt("leseVU"); }
__attribute__((weak)) void lese_auftraege(CStoerung&) {}
__attribute__((weak)) void lese_schutzdaten(CStoerung&) {}
__attribute__((weak)) void lese_meldungen(CStoerung&) {}
__attribute__((weak)) CQString lese_schutz_zeile(QSqlQuery&, bool& gefunden, CStoerung*&, bool)
{
    gefunden = false;
    return fehlt("lese_schutz_zeile");
}
__attribute__((weak)) CQString selectBL(int) { return CQString(); }
__attribute__((weak)) CQString leseBLZeile(QSqlQuery&, bool& gefunden, CStoerung*&, bool)
{
    gefunden = false;
    return fehlt("leseBLZeile");
}
__attribute__((weak)) void lese_TextHG(CStoerung&) {}
__attribute__((weak)) void lese_spannungseinbrueche(CStoerung&) {}

}  // namespace CImport
