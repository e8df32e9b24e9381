/*
 * Gives the sector evaluations their common work on results: reading cells, finding columns,
 * adding rows and changing the method shown. The window's table is reached from the evaluation
 * through its control and presentation, and each link may be absent, in which case the text is
 * empty or the table step is skipped. Changing the method depends on order, because the control,
 * the dispatcher's number and the new evaluation must agree before the run starts.
 */
#include "sektor/sektor_auswertungshilfen.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/ctable.h"

namespace {

// qobject_cast gives null for a null pointer as well as for a control of another type, so callers
// only have to test the returned table.
CTable* ergebnistabelle(CBasisAuswertungen& auswertung)
{
    auto* control = qobject_cast<CBasisAuswertungControl*>(auswertung.fsteuerung);
    auto* fenster = control ? control->fpresentation.data() : nullptr;
    return fenster ? fenster->gib_tabelle() : nullptr;
}

}  // namespace

CQString gib_sektor_zellentext(CBasisAuswertungen& auswertung,
                               const std::function<CQString(int zeile, int spalte)>& zellentext, int zeile,
                               int spalte)
{
    if (zellentext) return zellentext(zeile, spalte);
    CTable* tabelle = ergebnistabelle(auswertung);
    return tabelle ? tabelle->gib_zellen_text(zeile, spalte) : CQString();
}

int finde_sektor_suchspalte(CBasisAuswertungen& auswertung, const CQString& text)
{
    int schluessel = 0;
    CDBTabelle* tabelle = auswertung.gib_suchkatalog(&schluessel);
    if (!tabelle) return 99999999;
    // Both limits apply, so a count larger than the list cannot lead to a read past its end.
    for (int i = 0; i < auswertung.erg_all && i < auswertung.ergall.size(); ++i) {
        const int kennung = auswertung.ergall[i].first;
        QString name = tabelle->gib_gui_name(static_cast<unsigned int>(kennung));
        // The search text must carry a blank where the heading breaks: "Netz-\nNummer" is compared
        // as "Netz- Nummer".
        name.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (name == text) return kennung;
    }
    return 99999999;
}

void setze_sektor_summenzeile(CBasisAuswertungen& auswertung, bool b)
{
    auswertung.bildesummen = b;
    if (CTable* tabelle = ergebnistabelle(auswertung)) tabelle->setze_summenzeile(b, true);
}

void addiere_sektor_zellen(std::vector<QVariant>& ziel, const std::vector<QVariant>& neu)
{
    for (size_t j = 0; j < neu.size() && j < ziel.size(); ++j) {
        const QVariant& n = neu[j];
        // The type of the new cell decides, not that of the target: an integer 2 plus a double 0.5
        // becomes the double 2.5. Cells beyond the shorter row are ignored.
        if (n.type() == QVariant::Double)
            ziel[j] = ziel[j].toDouble() + n.toDouble();
        else if (n.type() == QVariant::Int)
            ziel[j] = ziel[j].toInt() + n.toInt();
    }
}

QString gib_sektor_pruefungstext(QString text)
{
    const QString marke = QStringLiteral("\\n\\n");
    // The end is cut before the replacement, otherwise the text would finish with an empty line.
    // With the marker typed out as four characters, "A\n\nB\n\n" becomes A and B on two lines.
    if (text.endsWith(marke)) text.chop(marke.size());
    text.replace(marke, QStringLiteral("\n"));
    return text;
}

void wechsle_sektor_auswertung(CBasisAuswertungen& rahmen, int methode,
                               const std::function<CBasisAuswertungen*(int methode)>& gib_methode,
                               const std::function<void(CBasisAuswertungen& von, CBasisAuswertungen& nach)>& uebertrage,
                               const QString& methodenname)
{
    if (methode == -1 || methode == rahmen.aktuelle_auswertung) return;
    auto* control = qobject_cast<CBasisAuswertungControl*>(rahmen.fsteuerung);
    if (!control) return;
    CBasisAuswertungen* vorher = control->gib_auswertung();
    // Worked out before aktuelle_auswertung is overwritten below; afterwards the first switch
    // could no longer be told from a later one.
    const bool mit_vorher = rahmen.aktuelle_auswertung != static_cast<int>(CBasisAuswertungen::kUngueltig) && vorher;
    CBasisAuswertungen* neu = gib_methode ? gib_methode(methode) : nullptr;
    if (!neu) {
        zeige_auswertungswarnung(CBasisAuswertungen::tr("Auswertungen"),
                                 CBasisAuswertungen::tr("'%1' ist keine gültige Auswertungs-Methode!").arg(methodenname));
        return;
    }
    control->setze_auswertung(neu, methode);
    rahmen.aktuelle_auswertung = methode;
    neu->setze_steuerung(control);
    // An evaluation that serves both methods is not copied onto itself. The transfer comes before
    // the stored configuration, which is therefore applied on top of it.
    if (mit_vorher && uebertrage && vorher != neu) uebertrage(*vorher, *neu);
    neu->uebernehme_konfiguration(nullptr);
    control->starte_auswertung(1);
}
