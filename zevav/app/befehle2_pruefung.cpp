// Walking the fault tree to the next faulty or not closed fault, and the
// check reports over all faults, networks or fault locations in memory.
#include "zevav/app/befehle2_anbindung.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_hilfen.h"

#include "zevav/model/cstoerung.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"

namespace {

// Tree filter 1: faulty; 2: not closed.
void suche_im_baum(CUX_Zevav& modul, bool vorwaerts, int filter, const char* titel, const char* zeile1)
{
    if (CStoerung* gefunden = lies_stoerung_im_baum(vorwaerts, filter)) {
        // Read afresh, so never the record of an open form: a new form.
        modul.oeffne_stoerungsfenster(gefunden, 0, false);
        return;
    }
    const CQString zeile2(vorwaerts ? "evt. in Rückwärtsrichtung versuchen" : "evt. in Vorwärtsrichtung versuchen");
    zeige_ok_hinweis(CQString(titel), CQString(zeile1) + QLatin1Char('\n') + zeile2);
}

void pruefe(CUX_Zevav& modul, int art)
{
    modul.schliesse_datenfenster(false, 0);
    const auto& bericht = gib_datenbefehl_anbindung().pruefbericht;
    if (!bericht) {
        meldung_nicht_implementiert(QStringLiteral("CAuswThread"));
        return;
    }
    bericht(gib_hauptwidget(), art);
}

}  // namespace

void CUX_Zevav::SlotStoerungFehlerNach()
{
    suche_im_baum(*this, true, 1, "Nächster Fehler", "Keine fehlerhaften Störungen in Vorwärtsrichtung vorhanden");
}

void CUX_Zevav::SlotStoerungFehlerVor()
{
    suche_im_baum(*this, false, 1, "Vorheriger Fehler",
                  "Keine fehlerhaften Störungen in Rückwärtsrichtung vorhanden");
}

void CUX_Zevav::SlotStoerungNichtFertigNach()
{
    suche_im_baum(*this, true, 2, "Nächster nicht abgeschlossen",
                  "Keine nicht abgeschlossenen Störungen in Vorwärtsrichtung vorhanden");
}

void CUX_Zevav::SlotStoerungNichtFertigVor()
{
    suche_im_baum(*this, false, 2, "Vorheriger nicht abgeschlossen",
                  "Keine nicht abgeschlossenen Störungen in Rückwärtsrichtung vorhanden");
}

void CUX_Zevav::SlotStoerungPruefberichtAlle() { pruefe(*this, 0); }

void CUX_Zevav::SlotNetzPruefberichtAlle() { pruefe(*this, 2); }

void CUX_Zevav::SlotFEPruefberichtGG() { pruefe(*this, 4); }
