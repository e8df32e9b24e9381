/*
 * Reads a single cell and converts it, logging each failure with row and column. The two number
 * readers pass their conversion to lies_zahl, which gets the text through lies; lese_zelle_text
 * uses lies directly.
 */
#include "zevav/db/zellenleser.h"

#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>

namespace CImport {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CImport", text); }

void melde(const char* text, unsigned int zeile, int spalte)
{
    // The texts need %1 for the row and %2 for the column, in that order.
    CQCat::gib_instanz()->error(CQString(tr(text).arg(zeile).arg(spalte)));
}

// The cell text; false (logged) when the facade reports a failure.
bool lies(CQExcel& excel, unsigned int zeile, int spalte, CQString& text)
{
    text = excel.lese_zelle(static_cast<int>(zeile), spalte);
    if (!excel.hat_fehler())
        return true;
    melde(QT_TRANSLATE_NOOP("CImport", "Lesefehler in Zeile %1 Spalte %2"), zeile, spalte);
    text = CQString();
    return false;
}

// The cell converted; the message when it is no number of that kind.
template <class T, class FWandle>
T lies_zahl(CQExcel& excel, unsigned int zeile, int spalte, bool& ok, const char* meldung,
            FWandle&& wandle)
{
    // Starts as false, so a cell that cannot be read returns T(), that is 0, without a second
    // message about the number format.
    ok = false;
    CQString text;
    if (!lies(excel, zeile, spalte, text))
        return T();
    // The conversion reports through ok; its value counts only when ok is true.
    const T wert = wandle(text, &ok);
    if (ok)
        return wert;
    melde(meldung, zeile, spalte);
    return T();
}

}  // namespace

int lese_zelle_int(CQExcel& excel, unsigned int zeile, int spalte, bool& ok)
{
    return lies_zahl<int>(excel, zeile, spalte, ok,
                          QT_TRANSLATE_NOOP("CImport", "In Zeile %1 Spalte %2 kein Ganzahl-Wert"),
                          [](const CQString& t, bool* o) { return t.toInt(o, 10); });
}

double lese_zelle_double(CQExcel& excel, unsigned int zeile, int spalte, bool& ok)
{
    return lies_zahl<double>(excel, zeile, spalte, ok,
                             QT_TRANSLATE_NOOP("CImport", "In Zeile %1 Spalte %2 kein Gleitkomma-Wert"),
                             [](const CQString& t, bool* o) { return t.toDouble(o); });
}

CQString lese_zelle_text(CQExcel& excel, unsigned int zeile, int spalte, bool& ok)
{
    // An empty cell that was read gives an empty text with ok true; only ok tells it from a failed
    // read.
    ok = false;
    CQString text;
    if (!lies(excel, zeile, spalte, text))
        return CQString();
    ok = true;
    return text;
}

}  // namespace CImport
